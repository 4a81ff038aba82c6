/*
 * Runs the mine: progress builds up on a plot over time and is turned into random items batch by
 * batch when harvested. The constructor fills tables, keyed by world, of what can be mined and
 * what the plot's upgrades add; the harvest draws from the merged pool, and the panel lists it by
 * name. Progress lives in the plot and mastery in the save, so the tables and the panel's
 * references are what this class itself holds here.
 */
#include "homebase/Caikuangchang.h"

#include <algorithm>
#include <vector>

#include "core/Baohejisuan.h"
#include "core/GameData.h"
#include "core/Save.h"
#include "engine/Format.h"
#include "engine/Num.h"
#include "engine/Random.h"
#include "homebase/Kongdi.h"
#include "homebase/Zengzhang.h"
#include "homebase/Zhihuijinengliebiao.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"

namespace {

using W = Shijieleixing;

// Returns a pointer into the live save's list, so experience added through it lands in the save.
// The last matching entry wins, and null means the player has no such mastery.
Zhihuijineng* Caikuangjingtong() {
    Zhihuijineng* zuihou = nullptr;
    for (Zhihuijineng& j : Save::Dangqiancundang().Zhihuilist) {
        if (j.Leixing == Zhihuileixing::Caikuangjingtong) zuihou = &j;
    }
    return zuihou;
}

}  // namespace

Caikuangchang::Caikuangchang() {
    const std::vector<Xiaohaowu> tieding = {Xiaohaowu(Wupinid::Tieding, 200)};
    // The worlds listed for an upgrade have to agree with gaizaochanwuzidian below: upgrade 0 has
    // products in three worlds, upgrade 1 in Chihunxing alone.
    gaizaozidian.Set(
        0, Gaizaolei(0, "液体开采", "为矿机添加液体管道\n可开采液体资源", 0, 1, tieding, std::nullopt,
                     std::nullopt, std::vector<W>{W::Yuanshishijie, W::Chihunxing, W::Guanghuixing}));
    gaizaozidian.Set(1, Gaizaolei(1, "气体开采", "为矿机添加气体管道\n可开采气体资源", 0, 1, tieding,
                                  std::nullopt, std::nullopt, std::vector<W>{W::Chihunxing}));

    // Base pools by world. A harvest picks by position, so the ids in a list share the chance
    // equally, and an id entered twice would come up twice as often.
    caikuangchanwuzidian.Set(W::Yuanshishijie, {36, Wupinid::Shitou, 38, 39, Wupinid::Jinkuangshi, 41, 172});
    caikuangchanwuzidian.Set(W::Chihunxing, {Wupinid::Huoshanyan, 180});
    caikuangchanwuzidian.Set(W::Guanghuixing, {Wupinid::Shitou, 38, 39, Wupinid::Guanghuifenchen});
    caikuangchanwuzidian.Set(W::Duzhangxing, {108, 172, 210, 211});
    caikuangchanwuzidian.Set(W::Shuangqixing, {71, 212, 213, 214});

    // Extra products by world, then by upgrade id. They join the base pool: Chihunxing with both
    // upgrades draws from four ids at 1/4 each instead of two at 1/2.
    engine::OrderedMap<int32_t, std::vector<int32_t>> yuanshi;
    yuanshi.Set(0, {Wupinid::Shui, 170});
    gaizaochanwuzidian.Set(W::Yuanshishijie, yuanshi);
    engine::OrderedMap<int32_t, std::vector<int32_t>> chihun;
    chihun.Set(0, {182});
    chihun.Set(1, {44});
    gaizaochanwuzidian.Set(W::Chihunxing, chihun);
    engine::OrderedMap<int32_t, std::vector<int32_t>> guanghui;
    guanghui.Set(0, {209});
    gaizaochanwuzidian.Set(W::Guanghuixing, guanghui);
}

void Caikuangchang::Start() {
    if (engine::Object* o = caijiobj.Get()) caijibutton = o->GetComponent<engine::Button>();
    // The button passes no plot, so the harvest falls back to the one that is open.
    if (engine::Button* b = caijibutton.Get()) b->onClick.AddListener([this] { Shouhuo(); });
}

// Each mastery level adds 5%: level 10 gives 1.5, and no mastery gives 1.
float Caikuangchang::Jingtongxishu() {
    const Zhihuijineng* jingtong = Caikuangjingtong();
    return jingtong != nullptr ? 1.0f + 0.05f * static_cast<float>(jingtong->Level) : 1.0f;
}

// The plot's level sets both the speed value, Level / 10 + 1, and a bound of Level batches: level
// 25 passes 3 and 25 x Meipi. The product is formed in 64 bits so a high level cannot overflow it.
void Caikuangchang::Shijianbiandong(Kongdi& kongdi, int32_t index) {
    kongdi.Jindu =
        Zengzhang(kongdi.Jindu, index, kongdi.Level / 10 + 1, static_cast<int64_t>(kongdi.Level) * Meipi);
}

std::vector<int32_t> Caikuangchang::Chanwuchi(const Kongdi& kongdi) const {
    const W shijie = Save::Dangqiancundang().DQshijie;
    const std::vector<int32_t>* shijiechi = caikuangchanwuzidian.Find(shijie);
    // A world without a table falls back to stone, so the pool is not empty; the draw in Shouhuo
    // indexes into it and depends on that.
    std::vector<int32_t> chi = shijiechi != nullptr ? *shijiechi : std::vector<int32_t>{Wupinid::Shitou};
    if (const auto* gaizaochi = gaizaochanwuzidian.Find(shijie)) {
        for (const Gaizaolei& g : kongdi.Gaizaolist) {
            if (g.Level < 1) continue;
            if (const std::vector<int32_t>* jia = gaizaochi->Find(g.Id))
                chi.insert(chi.end(), jia->begin(), jia->end());
        }
    }
    return chi;
}

int64_t Caikuangchang::Shouhuo(Kongdi* kongdi) {
    if (kongdi == nullptr) kongdi = Jiayuan::Instance()->DQkongdi();
    if (kongdi == nullptr) return 0;
    // The progress before the harvest is kept, because Jindu falls in the loop and the closing
    // message still has to know whether a batch was ready.
    const int32_t j = kongdi->Jindu;
    const std::vector<int32_t> chi = Chanwuchi(*kongdi);
    Zhihuijineng* jingtong = Caikuangjingtong();
    const float f = Jingtongxishu();
    // ⌊f × Level⌋ + 10, the upper end a batch never reaches.
    const int32_t shangxian = Baohejisuan::Int32(
        static_cast<int64_t>(engine::TruncToInt32(f * static_cast<float>(kongdi->Level))) + 10);

    int64_t zongshu = 0;
    if (j >= Meipi) {
        // Whole batches alone are paid out, and the rest stays on the plot: 2 x Meipi + 7 gives
        // two batches and leaves 7.
        const int32_t pici = j / Meipi;
        Wupin* wupin = Wupin::Instance();
        Wupin::Piliangtianjia tianjia(*wupin);
        for (int32_t i = 0; i < pici; ++i) {
            // At level 20 with a factor of 1.5 the upper end is 40, so a batch gives 5 to 39 of
            // one item, drawn anew for each batch.
            const int32_t n = engine::Random::Range(5, shangxian);
            const int32_t id =
                chi[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(chi.size())))];
            kongdi->Jindu -= Meipi;
            tianjia.Tianjia(id, n, 0);
            zongshu += n;
        }
        // Each batch gives the same experience: added as one sum, the mastery ends as
        // the adds one by one leave it.
        if (jingtong != nullptr)
            Zhihuijinengliebiao::Zengjiajingyan(
                jingtong, Baohejisuan::Cheng(Baohejisuan::Cheng(kongdi->Level, 5), pici));
    }
    // The refresh rewrites the result line with what can be mined, so it comes first:
    // the line then shows this harvest.
    Jiayuangengxin();
    if (engine::Text* t = shouhuot.Get())
        t->text = j >= Meipi ? engine::Format::Compose("采集成功,共获得{0}物品", zongshu) : "采集未完成";
    return zongshu;
}

void Caikuangchang::Jiayuangengxin() {
    const Kongdi* kongdi = Jiayuan::Instance()->DQkongdi();
    if (kongdi == nullptr) return;
    if (engine::Text* t = caikuangdengjit.Get()) t->text = "采矿场" + std::to_string(kongdi->Level);
    if (engine::Text* t = caijijindu.Get()) {
        // Jindu / 1000 × 100 is Jindu / 10, rounded here on the exact value.
        const int64_t q = kongdi->Jindu / 10;
        const int64_t r = kongdi->Jindu % 10;
        int64_t zhi = q;
        if (r > 5 || (r == 5 && (q % 2 != 0))) ++zhi;
        if (r < -5 || (r == -5 && (q % 2 != 0))) --zhi;
        t->text = "开采进度:" + std::to_string(zhi) + "%";
    }
    if (engine::Text* t = shouhuot.Get())
        t->text =
            "升级采矿场可以增加开采上限,收获数量,少量采集速度\n可收集资源:\n" + Shoujiziyuanleixing().first;
}

// Returns the names of what the open plot can yield and how many different ids there are. An id
// found in both the base pool and an upgrade is named once.
std::pair<std::string, int32_t> Caikuangchang::Shoujiziyuanleixing() {
    const W shijie = Save::Dangqiancundang().DQshijie;
    std::vector<int32_t> ids;
    if (const std::vector<int32_t>* chi = caikuangchanwuzidian.Find(shijie)) ids = *chi;
    const Kongdi* kongdi = Jiayuan::Instance()->DQkongdi();
    const auto* gaizaochi = gaizaochanwuzidian.Find(shijie);
    if (kongdi != nullptr && gaizaochi != nullptr) {
        for (const Gaizaolei& g : kongdi->Gaizaolist) {
            if (g.Level < 1) continue;
            if (const std::vector<int32_t>* jia = gaizaochi->Find(g.Id))
                ids.insert(ids.end(), jia->begin(), jia->end());
        }
    }
    std::vector<int32_t> jian;
    std::string text;
    Wupin* wupin = Wupin::Instance();
    for (int32_t id : ids) {
        if (std::find(jian.begin(), jian.end(), id) != jian.end()) continue;
        // The break goes in ahead of the 6th, 11th and later names, so a full line of five does
        // not leave an empty line at the end.
        if (!jian.empty() && jian.size() % 5 == 0) text += "\n";
        jian.push_back(id);
        const Wupinshuxing* w = wupin->Chaxun(id);
        text += "[" + (w != nullptr ? w->Name : std::string()) + "]";
    }
    return {text, static_cast<int32_t>(jian.size())};
}

// Hands the visitor the panel's texts, the harvest object and its button.
void Caikuangchang::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(caikuangdengjit);
    visitor(caijijindu);
    visitor(shouhuot);
    visitor(caijiobj);
    visitor(caijibutton);
}
