/*
 * Offers the recipes the open plot allows, shows one in the shared window and makes the piece on
 * confirmation. Xinjian filters and sorts the table into rows, a row's click opens
 * Dakaixinjianchuangkou, and the confirm button there runs Zhizuo, which goes through
 * Jianchacailiao and refreshes the title. Clicks carry a recipe id, and the making step asks for
 * the open plot again, so it works with the state at the moment of the click. Making keeps a fixed
 * order: check the materials, pay the gold, take the materials, create the piece.
 */
#include "equipment/Zhuangbeigongchang.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "battle/Zhandou.h"
#include "core/Baohejisuan.h"
#include "core/GameData.h"
#include "core/Save.h"
#include "engine/Format.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "equipment/Zhuangbei.h"
#include "equipment/Zhuangbeipeifangbiao.h"
#include "homebase/Jiayuan.h"
#include "homebase/Kongdi.h"
#include "items/Juwaiziyuan.h"
#include "items/Wupin.h"
#include "runs/ShijieLiebiao.h"

namespace {

void Tishi(const std::string& s) {
    // Without a battle object there is nowhere to show the tip and it is dropped; the caller's
    // result does not depend on it.
    if (Zhandou* zhandou = Zhandou::Instance()) zhandou->Xianshitishi(s, nullptr);
}

void Ziyuangengxin() {
    Juwaiziyuan::Instance()->Ziyuangengxin();
}

std::string Wupinming(int32_t id) {
    const Wupinshuxing* w = Wupin::Instance()->Chaxun(id);
    // An unknown item gives an empty name, so its material reads "[*5]" and the rest of the text
    // is still built.
    return w != nullptr ? w->Name : std::string();
}

// The recipe's lines with the lines of one item added together, so that two lines of it
// never count its stock twice.
std::map<int32_t, int64_t> Heji(const std::vector<Xiaohaowu>& xiaohaolist) {
    std::map<int32_t, int64_t> heji;
    for (const Xiaohaowu& hang : xiaohaolist) {
        // A new key starts at 0, so lines of 5 and 7 for one item end as 12. With 8 in stock both
        // lines would pass on their own, but the total does not. Lines of zero or less ask for
        // nothing and are skipped.
        if (hang.Shuliang > 0) heji[hang.Id] = Baohejisuan::Jia(heji[hang.Id], hang.Shuliang);
    }
    return heji;
}

}  // namespace

Zhuangbeigongchang::Zhuangbeigongchang() : peifangzidian(Zhuangbeipeifangbiao::Jianli()) {}

void Zhuangbeigongchang::Start() {
    if (engine::Button* b = xuanzepeifangbutton.Get()) b->onClick.AddListener([this] { Xinjian(); });
}

void Zhuangbeigongchang::Jiayuangengxin() {
    const Kongdi* kongdi = Jiayuan::Instance()->DQkongdi();
    // With no open plot the title keeps its last text.
    if (kongdi == nullptr) return;
    if (engine::Text* t = zhizuogongchangdengjitext.Get())
        t->text = "装备工厂" + std::to_string(kongdi->Level);
}

void Zhuangbeigongchang::Xinjian() {
    Jiayuan* jiayuan = Jiayuan::Instance();
    jiayuan->ZhizuoXiaohui();
    // Shown before the plot is checked, so without an open plot the window still appears, with no
    // recipe rows added.
    if (engine::Object* o = jiayuan->jiayuanxinjianbeijing.Get()) o->SetActive(true);
    const Kongdi* kongdi = jiayuan->DQkongdi();
    if (kongdi == nullptr) {
        engine::Log::Warning("Zhuangbeigongchang: a recipe list without an open plot");
        return;
    }
    const GameData& slot = Save::Dangqiancundang();
    const Zhuangbei* zhuangbei = Zhuangbei::Instance();

    // Pointers into peifangzidian, which stay valid because the table is never changed after
    // construction.
    std::vector<const Zhuangbeipeifang*> liebiao;
    for (const auto& [id, peifang] : peifangzidian) {
        const auto& shijie = peifang.Kejianzaoshijie;
        // One matching world is enough, either the current one or Tongyong. A recipe with an empty
        // world list matches nothing and is not offered.
        if (std::none_of(shijie.begin(), shijie.end(), [&slot](Shijieleixing w) {
                return w == slot.DQshijie || w == Shijieleixing::Tongyong;
            }))
            continue;
        // A level 2 plot offers requirements up to and including 2.
        if (kongdi->Level < peifang.Xuqiudengji) continue;
        // A recipe whose template is missing cannot make anything: it is not offered.
        const Zhuangbeishuxing* moban = zhuangbei->Zhuangbeimoban(peifang.Id);
        // The null test has to come first, as the legendary test reads the template.
        if (moban == nullptr || (moban->Chuanshuozhuangbei && !slot.Jiesuochuanshuozhuangbei)) continue;
        liebiao.push_back(&peifang);
    }
    std::stable_sort(
        liebiao.begin(), liebiao.end(), [](const Zhuangbeipeifang* a, const Zhuangbeipeifang* b) {
            // The id breaks ties: level and id pairs (2,7), (1,9), (2,3) come out as (1,9), (2,3),
            // (2,7).
            return a->Xuqiudengji != b->Xuqiudengji ? a->Xuqiudengji < b->Xuqiudengji : a->Id < b->Id;
        });
    for (const Zhuangbeipeifang* peifang : liebiao) {
        engine::Button* b = jiayuan->Gongxianghang(peifang->Name);
        // The id is copied into the listener, because the loop's pointer is gone by the time of
        // the click.
        if (b != nullptr) b->onClick.AddListener([this, id = peifang->Id] { Dakaixinjianchuangkou(id); });
    }
    Jiayuangengxin();
}

void Zhuangbeigongchang::Dakaixinjianchuangkou(int32_t id) {
    const Zhuangbeipeifang* peifang = peifangzidian.Find(id);
    if (peifang == nullptr) {
        engine::Log::Warning("Zhuangbeigongchang: no recipe " + std::to_string(id));
        return;
    }
    Jiayuan* jiayuan = Jiayuan::Instance();
    if (engine::Object* o = jiayuan->jiayuanxinjianshuomingbeijing.Get()) o->SetActive(true);
    // The window is shared with other uses. Making a recipe takes nothing but its id, so the text
    // field is hidden.
    if (engine::InputField* shuru = jiayuan->jiayuanxinjianshurukuang.Get())
        shuru->GetObject()->SetActive(false);

    // Lists the recipe's own lines, not the totals of Heji, so an item named on two lines appears
    // in two brackets.
    std::string cailiao;
    for (const Xiaohaowu& hang : peifang->Xiaohaolist)
        cailiao += "[" + Wupinming(hang.Id) + "*" + std::to_string(hang.Shuliang) + "]";
    // The name of the currency comes from ShijieLiebiao; a recipe without a gold price shows no
    // gold bracket.
    const std::string gold =
        peifang->Gold > 0 ? engine::Format::Compose(
                                "[{0}*{1}]", ShijieLiebiao::Instance()->Shijiegoldwenben(), peifang->Gold)
                          : std::string();
    // The description is of a copy: describing fills an empty name, and a catalogue row
    // is never written.
    std::string miaoshu;
    Zhuangbei* zhuangbei = Zhuangbei::Instance();
    if (const Zhuangbeishuxing* moban = zhuangbei->Zhuangbeimoban(peifang->Id)) {
        Zhuangbeishuxing fuben = moban->Fuzhi();
        miaoshu = zhuangbei->Zhuangbeimiaoshu(&fuben, true).wenben;
        if (!miaoshu.empty()) miaoshu += "\n";
    }
    if (engine::Text* t = jiayuan->jiayuanxinjianshuomingtext.Get())
        t->text = peifang->Name + "\n" + miaoshu + "所需材料:" + gold + cailiao;

    if (engine::Button* queding = jiayuan->jiayuanxinjianbutton.Get()) {
        // The confirm button is shared too. Without clearing it, listeners of recipes viewed
        // earlier would run as well, and one click would make several pieces.
        queding->ClearListeners();
        queding->onClick.AddListener([this, id] { Zhizuo(id); });
    }
    jiayuan->Tongyongshezhi();
}

void Zhuangbeigongchang::Zhizuo(int32_t id) {
    Jianchacailiao(id);
    Jiayuangengxin();
}

void Zhuangbeigongchang::Jianchacailiao(int32_t id) {
    const Zhuangbeipeifang* peifang = peifangzidian.Find(id);
    Zhuangbei* zhuangbei = Zhuangbei::Instance();
    const Kongdi* kongdi = Jiayuan::Instance()->DQkongdi();
    // Checked before anything is paid: a recipe without its template, or without an
    // open plot to give the strength's range, makes nothing.
    if (peifang == nullptr || zhuangbei->Zhuangbeimoban(id) == nullptr || kongdi == nullptr) {
        engine::Log::Warning("Zhuangbeigongchang: recipe " + std::to_string(id) + " cannot be made now");
        return;
    }
    const float level = static_cast<float>(kongdi->Level);

    // Each line counts every stack of its item, the same stacks the payment takes from.
    Wupin* wupin = Wupin::Instance();
    // All materials are checked before anything is taken, so a shortage in the last one leaves the
    // earlier ones untouched.
    for (const auto& [wupinid, shuliang] : Heji(peifang->Xiaohaolist)) {
        if (!wupin->Chiyou(wupinid, shuliang)) {
            Tishi("数量不足");
            Ziyuangengxin();
            return;
        }
    }
    // This call pays as well as tests, so it comes after the material check; the other way round,
    // a missing material would cost the gold.
    if (!Juwaiziyuan::Instance()->XiaohaoGold(peifang->Gold)) {
        Tishi("数量不足");
        Ziyuangengxin();
        return;
    }
    // The recipe's lines can be taken one by one because their totals were checked: 5 and then 7
    // take the same 12.
    for (const Xiaohaowu& hang : peifang->Xiaohaolist) wupin->Xiaohaowupin(hang.Id, hang.Shuliang);
    // Both bounds rise with the plot: level 1 draws between 1.01 and 2.5, level 10 between 1.1 and
    // 7.
    const float beilv = engine::Random::Range(1.0f + 0.01f * level, 2.0f + 0.5f * level);
    zhuangbei->Xinzhuangbei(id, beilv);
    Ziyuangengxin();
}
