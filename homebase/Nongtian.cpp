/*
 * Runs a farm plot from planting to harvest and keeps the farm panel in step with it. The crop's
 * state lives in the plot: planting copies the growth time there, ticks raise the progress, and
 * harvesting takes whole cycles off again and leaves the remainder growing. Choosing a crop takes
 * two windows: the list opens the detail window, which stores the chosen id, and the plant button
 * reads that id when clicked. Changes made through the panel end in Jiayuangengxin, which decides
 * the button to show.
 */
#include "homebase/Nongtian.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "core/Baohejisuan.h"
#include "core/GameData.h"
#include "core/Save.h"
#include "engine/Button.h"
#include "engine/Format.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "engine/Num.h"
#include "engine/Random.h"
#include "homebase/Jiayuan.h"
#include "homebase/Kongdi.h"
#include "homebase/Zengzhang.h"
#include "homebase/Zhihuijinengliebiao.h"
#include "homebase/Zuowubiao.h"
#include "items/Wupin.h"

namespace {

using engine::Format;

void Xianshi(const engine::Ref<engine::Object>& obj, bool xianshi) {
    if (engine::Object* o = obj.Get()) o->SetActive(xianshi);
}

void Bang(const engine::Ref<engine::Object>& obj, std::function<void()> fn) {
    engine::Object* o = obj.Get();
    engine::Button* b = o != nullptr ? o->GetComponent<engine::Button>() : nullptr;
    if (b != nullptr) b->onClick.AddListener(std::move(fn));
}

// Scans the whole list without stopping early, so the last matching entry wins if there are
// several. The result points into the current save's list, which is how experience added through
// it reaches the save; do not keep it across changes to that list.
Zhihuijineng* Zhongzhijingtong() {
    Zhihuijineng* zuihou = nullptr;
    for (Zhihuijineng& j : Save::Dangqiancundang().Zhihuilist) {
        if (j.Leixing == Zhihuileixing::Zhongzhijingtong) zuihou = &j;
    }
    return zuihou;
}

std::string Wupinming(int32_t id) {
    const Wupinshuxing* w = Wupin::Instance()->Chaxun(id);
    return w != nullptr ? w->Name : std::string();
}

// Whole percent of `jindu` over `shangxian`, floored, of the exact quotient.
int64_t Bafenbi(int32_t jindu, int32_t shangxian) {
    // Widened before multiplying, because a progress of 30,000,000 times 100 no longer fits 32
    // bits. C++ division truncates towards zero, so the correction below is needed for negative
    // values: -1 of 3 gives -33 and is lowered to -34. The limit must not be zero, which the
    // caller checks.
    const int64_t a = static_cast<int64_t>(jindu) * 100;
    const int64_t b = shangxian;
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

}  // namespace

Nongtian::Nongtian() : zhiwuzidian(Zuowubiao::Jianli()) {}

void Nongtian::Start() {
    Bang(zhongzhiobj, [this] { Xinjian(); });
    Bang(chanchuobj, [this] { Chanchuzhiwu(); });
    Bang(shouhuoobj, [this] { Shouhuozhiwu(); });
}

// The pointer refers to an entry of zhiwuzidian and is null for an unknown id, for instance one
// from an old save, so callers have to test it.
const Zuowuliebiao* Nongtian::Zuowu(int32_t id) const {
    const Zuowuliebiao* zuowu = zhiwuzidian.Find(id);
    if (zuowu == nullptr)
        engine::Log::Warning("Nongtian: no crop " + std::to_string(id) + " in the catalogue");
    return zuowu;
}

float Nongtian::Jingtongxishu() {
    const Zhihuijineng* jingtong = Zhongzhijingtong();
    return jingtong != nullptr ? 1.0f + 0.05f * static_cast<float>(jingtong->Level) : 1.0f;
}

void Nongtian::Shijianbiandong(Kongdi& kongdi, int32_t index) {
    if (!kongdi.Shiyongzhong) return;
    // Integer division makes speed rise in steps of ten levels: level 25 gains 25 / 10 + 1 = 3 per
    // tick. With a growth time of 40, its limit is 25 × 40 = 1000, worked out in 64 bits so that
    // the product cannot overflow.
    kongdi.Jindu = Zengzhang(kongdi.Jindu, index, kongdi.Level / 10 + 1,
                             static_cast<int64_t>(kongdi.Level) * kongdi.Jindushangxian);
}

// Unplanted plots and unknown crops return 0 before anything is changed. With a crop but no
// complete cycle, progress is kept, the panel is still refreshed and the answer is 0.
int64_t Nongtian::Shouhuozhiwu(Kongdi* kongdi) {
    if (kongdi == nullptr) kongdi = Jiayuan::Instance()->DQkongdi();
    if (kongdi == nullptr || !kongdi->Shiyongzhong) return 0;
    const Zuowuliebiao* zuowu = Zuowu(kongdi->Shiyongid);
    if (zuowu == nullptr) return 0;

    Zhihuijineng* jingtong = Zhongzhijingtong();
    const float f = Jingtongxishu();
    // Progress 250 with a growth time of 100 gives 2 cycles and leaves 50. The test avoids a
    // division by zero, and negative progress counts as no cycle.
    const int64_t c = kongdi->Jindushangxian > 0 ? std::max(0, kongdi->Jindu / kongdi->Jindushangxian) : 0;
    // The yield is truncated per cycle, before multiplying. At mastery level 3 the factor is 1.15,
    // so a crop of 5 gives 5.75, cut to 5; three cycles give 15, not 17.
    const int64_t q = engine::TruncToInt64(f * static_cast<float>(zuowu->Shouhuoshuliang));
    const int64_t zongshu = Baohejisuan::Cheng(q, c);

    // Every cycle takes one growth time and adds q and the same experience: added as one
    // sum, the bag and the mastery end as c adds one by one leave them.
    kongdi->Jindu -= static_cast<int32_t>(c * kongdi->Jindushangxian);
    Wupin* wupin = Wupin::Instance();
    wupin->Tianjiawupin(zuowu->Shouhuoid, zongshu, 0);
    if (jingtong != nullptr && c > 0) {
        // Depends on the plot's level, not the mastery's. A growth time of 100 on a level 10 plot
        // gives 100 × 0.01 × 20 + 5 = 25 per cycle.
        const int64_t jingyan =
            engine::TruncToInt64(static_cast<float>(zuowu->Shengzhangshijian) * 0.01f *
                                     static_cast<float>(2 * static_cast<int64_t>(kongdi->Level)) +
                                 5.0f);
        Zhihuijinengliebiao::Zengjiajingyan(jingtong, Baohejisuan::Cheng(jingyan, c));
    }
    if (c >= 1) {
        // Each by-product gets its own roll per cycle, so several can drop from one cycle. The
        // mastery factor does not apply. Hits are summed first, so the bag receives one addition
        // per kind.
        for (const Fuchanwuhang& fu : *zuowu->Fuchanwu) {
            int64_t zhong = 0;
            for (int64_t i = 0; i < c; ++i) {
                if (engine::Random::Value() < fu.Jilv) zhong = Baohejisuan::Jia(zhong, fu.Shuliang);
            }
            if (zhong > 0) wupin->Tianjiawupin(fu.Id, zhong, 0);
        }
    }

    if (engine::Text* t = shouhuot.Get())
        t->text = Format::Compose("收获了[{0}*{1}]", Wupinming(zuowu->Shouhuoid), zongshu);
    Jiayuangengxin(kongdi);
    return zongshu;
}

void Nongtian::Jiayuangengxin(Kongdi* kongdi) {
    if (kongdi == nullptr) kongdi = Jiayuan::Instance()->DQkongdi();
    if (kongdi == nullptr) return;
    if (engine::Text* t = nongtiandengjit.Get()) t->text = "农田" + std::to_string(kongdi->Level);

    std::string name;
    std::string jindu = "生长进度:";
    // The percentage can pass 100, since a plot stores several cycles: 250 of 100 shows 250%.
    if (kongdi->Shiyongzhong) {
        if (const Zuowuliebiao* zuowu = Zuowu(kongdi->Shiyongid)) name = zuowu->Name;
        // A converted or damaged plot may carry no growth time: it shows nothing grown.
        const int64_t bai = kongdi->Jindushangxian != 0 ? Bafenbi(kongdi->Jindu, kongdi->Jindushangxian) : 0;
        jindu += std::to_string(bai) + "%";
    }
    if (engine::Text* t = zuowumingcheng.Get()) t->text = name;
    if (engine::Text* t = shengzhangjindu.Get()) t->text = jindu;

    // Exactly one of the three conditions below holds: plant on an unused plot, uproot while
    // growing, harvest once a cycle is complete. A ripe crop therefore cannot be uprooted from the
    // panel until it is harvested.
    const bool shoucheng = kongdi->Shiyongzhong && kongdi->Jindu >= kongdi->Jindushangxian;
    Xianshi(zhongzhiobj, !kongdi->Shiyongzhong);
    Xianshi(chanchuobj, kongdi->Shiyongzhong && !shoucheng);
    Xianshi(shouhuoobj, shoucheng);
}

void Nongtian::Xinjian() {
    Jiayuan* jiayuan = Jiayuan::Instance();
    jiayuan->ZhizuoXiaohui();
    Xianshi(jiayuan->jiayuanxinjianbeijing, true);
    const Kongdi* dq = jiayuan->DQkongdi();
    const int32_t level = dq != nullptr ? dq->Level : 0;
    // The upper bound is fixed, so a crop with an id above 24 needs it raised to be listed. Find
    // is used instead of Zuowu so that a gap in the ids does not log a warning.
    for (int32_t id = 0; id <= 24; ++id) {
        const Zuowuliebiao* zuowu = zhiwuzidian.Find(id);
        if (zuowu == nullptr || level < zuowu->Xuqiudengji || !zuowu->Jiesuo ||
            !Jiayuan::Shijiepipeiyange(*zuowu->Kejianzaoshijie))
            continue;
        // The id is captured by value, because the click comes long after the loop variable is
        // gone.
        if (engine::Button* b = jiayuan->Gongxianghang(zuowu->Name))
            b->onClick.AddListener([this, id] { Dakaixinjianchuangkou(id); });
    }
    Jiayuangengxin();
}

void Nongtian::Dakaixinjianchuangkou(int32_t index) {
    const Zuowuliebiao* zuowu = Zuowu(index);
    if (zuowu == nullptr) return;
    Jiayuan* jiayuan = Jiayuan::Instance();
    Xianshi(jiayuan->jiayuanxinjianshuomingbeijing, true);
    // Planting takes no quantity, so the shared window's input field is hidden.
    if (engine::InputField* shuru = jiayuan->jiayuanxinjianshurukuang.Get())
        shuru->GetObject()->SetActive(false);

    std::string fuchanwu;
    if (!zuowu->Fuchanwu->empty()) {
        fuchanwu = "副产物:";
        for (const Fuchanwuhang& fu : *zuowu->Fuchanwu) {
            fuchanwu += fu.Jilv >= 1.0f
                            ? Format::Compose("[{0}*{1}]", Wupinming(fu.Id), fu.Shuliang)
                            : Format::Compose("[{0:P0}{1}*{2}]", fu.Jilv, Wupinming(fu.Id), fu.Shuliang);
        }
        fuchanwu += "\n";
    }
    if (engine::Text* t = jiayuan->jiayuanxinjianshuomingtext.Get()) {
        t->text = Format::Compose("{0}\n{1}\n生长时间:{2}\n收获数量:{3}\n{4}", zuowu->Name, zuowu->Miaoshu,
                                  zuowu->Shengzhangshijian, zuowu->Shouhuoshuliang, fuchanwu);
    }
    if (engine::Button* b = jiayuan->jiayuanxinjianbutton.Get()) {
        // The button is shared with other uses of the window; without clearing, earlier actions
        // would run along with planting.
        b->ClearListeners();
        b->onClick.AddListener([this] { Zhongzhi(); });
    }
    jiayuan->Tongyongshezhi();
    zhongzhiid = index;
}

void Nongtian::Zhongzhi() {
    Jiayuan* jiayuan = Jiayuan::Instance();
    Kongdi* kongdi = jiayuan->DQkongdi();
    const Zuowuliebiao* zuowu = Zuowu(zhongzhiid);
    if (kongdi == nullptr || zuowu == nullptr) return;
    // Written only after both lookups succeed, so a failed one leaves the plot untouched.
    kongdi->Shiyongzhong = true;
    kongdi->Jindushangxian = zuowu->Shengzhangshijian;
    kongdi->Jindu = 0;
    kongdi->Shiyongid = zhongzhiid;
    Xianshi(jiayuan->jiayuanxinjianshuomingbeijing, false);
    Xianshi(jiayuan->jiayuanxinjianbeijing, false);
    Jiayuangengxin();
}

void Nongtian::Chanchuzhiwu() {
    Kongdi* kongdi = Jiayuan::Instance()->DQkongdi();
    if (kongdi == nullptr) return;
    // This flag, not the id, marks a plot as empty, since 0 is also looked up as a crop id. The
    // growth time may stay behind because it is not read here while the flag is false.
    kongdi->Shiyongzhong = false;
    kongdi->Shiyongid = 0;
    kongdi->Jindu = 0;
    Jiayuangengxin();
}

void Nongtian::VisitReferences(engine::ReferenceVisitor& visitor) {
    // A new Ref member has to be added here too, or the visitor will not see it.
    visitor(nongtiandengjit);
    visitor(zuowumingcheng);
    visitor(shengzhangjindu);
    visitor(shouhuot);
    visitor(zhongzhiobj);
    visitor(chanchuobj);
    visitor(shouhuoobj);
}
