/*
 * Crafting at the open plot runs in three steps: Xinjian lists recipes as buttons, a row's click
 * opens Dakai with the detail, and the detail's confirm button calls Zhizuo, which spends and pays
 * out. Peifangliebiao ties a plot kind to its recipe table and mastery, and Keliechu filters what
 * is listed. Each button carries its own copy of the recipe and a Laiyuan naming the plot it was
 * listed for, which Zhizuo compares with the plot open at that moment. The public overloads
 * without a Laiyuan use laiyuan_, so Xinjian has to run before them. Shijianbiandong refills a
 * plot's energy separately from all this.
 */
#include "items/Zhizuogongchang.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "battle/Zhandou.h"
#include "core/Baohejisuan.h"
#include "core/Baowuid.h"
#include "core/GameData.h"
#include "core/Renwuid.h"
#include "core/Save.h"
#include "engine/Format.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "engine/Num.h"
#include "engine/Random.h"
#include "homebase/Jiayuan.h"
#include "homebase/Kongdi.h"
#include "homebase/Kongdiid.h"
#include "homebase/Zengzhang.h"
#include "homebase/Zhihuijinengliebiao.h"
#include "items/Juwaiziyuan.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"

namespace {

using engine::Format;

// Begins with a line break because Jiayuangengxin appends it straight to a description.
constexpr const char* kShengji = "\n随时间缓慢地收集制作能量\n升级可以提高能量上限和恢复速度";

// Title and description of the crafting kinds that show their level.
struct Mianban {
    const char* name;
    const char* miaoshu;
};
// Built on the first call and shared afterwards. The recycler has no entry, since Jiayuangengxin
// writes its texts and returns before looking here.
const std::map<int32_t, Mianban>& Mianbanbiao() {
    static const std::map<int32_t, Mianban> biao = {
        {Kongdiid::Ronglu, {"熔炉", "熔炉可以消耗材料冶炼金属"}},
        {Kongdiid::Zhizuogongchang, {"制作工厂", "制作工厂可以消耗材料制作一些高级材料或物品"}},
        {Kongdiid::Mofayanjiusuo, {"魔法研究所", "魔法研究所可以消耗材料制作一些高级药水或魔法道具"}},
        {Kongdiid::Chufang, {"厨房", "厨房可以消耗材料制作一些高级食品"}},
        {Kongdiid::Fensuiji, {"粉碎机", "粉碎机可以消耗材料制作一些基本物品"}},
        {Kongdiid::Molijinglianlu, {"魔力精炼炉", "魔力精炼炉可以消耗燃料和能量制作特殊燃料"}},
        {Kongdiid::Huoshenzhizuochang, {"火神制作厂", "火神制作厂可以消耗材料制作大量高级材料或物品"}},
        {Kongdiid::Xikuangchang, {"洗矿厂", "洗矿厂可以定向洗练并提纯矿石"}},
    };
    return biao;
}

// A reference that resolves to null is skipped, so callers need not check their widgets first.
void Xiewenben(const engine::Ref<engine::Text>& text, std::string s) {
    if (engine::Text* t = text.Get()) t->text = std::move(s);
}

void Xianshi(const engine::Ref<engine::Object>& obj, bool xianshi) {
    if (engine::Object* o = obj.Get()) o->SetActive(xianshi);
}

void Tishi(const std::string& s) {
    if (Zhandou* zhandou = Zhandou::Instance()) zhandou->Xianshitishi(s, nullptr);
}

const Wupinshuxing* Wupinhang(int32_t id) {
    return Wupin::Instance()->Chaxun(id);
}
// An id without a catalogue row gives an empty name, so a line of three such items reads "[*3]"
// instead of failing.
std::string Wupinming(int32_t id) {
    const Wupinshuxing* w = Wupinhang(id);
    return w != nullptr ? w->Name : std::string();
}

// A recipe the bag generates: one item in, one product out, no bonus, no by-products.
Zhizuoliebiao Shengchengpeifang(const Wupinshuxing& wupin, int32_t xiaohao, int32_t shouhuoid,
                                int32_t shouhuoshuliang, int32_t nengliang) {
    return Zhizuoliebiao(wupin.Id, shouhuoid, wupin.Name, wupin.Miaoshu, nengliang, shouhuoshuliang,
                         std::vector<Xiaohaowu>{Xiaohaowu(wupin.Id, xiaohao)}, 0, true, false, std::nullopt,
                         std::nullopt, false, false);
}

// The catalogue rows of the current world's bag, one per item id from its first entry, in
// bag order; an id the catalogue lacks is skipped.
std::vector<const Wupinshuxing*> Beibaohang() {
    // Holds pointers to catalogue rows, not copies, so the result is meant to be used at once and
    // not stored.
    std::vector<const Wupinshuxing*> hang;
    std::unordered_set<int32_t> jianguo;
    for (const Wupinshuxing& entry : Wupin::Instance()->Wupinlist()) {
        // insert reports false for an id already seen, which drops the later stacks of the same
        // item.
        if (!jianguo.insert(entry.Id).second) continue;
        if (const Wupinshuxing* row = Wupinhang(entry.Id)) hang.push_back(row);
    }
    return hang;
}

// The mana refinery: fuel value r; from 100 on one item gives r / 100 fuel, below it
// ⌈100 / r⌉ items give one; r energy per item taken, twice that for scrap.
Peifangbiao Jinglianlu() {
    Peifangbiao liebiao;
    for (const Wupinshuxing* row : Beibaohang()) {
        const int64_t r = row->Ranshaozhi;
        // Skips items that do not burn and also keeps zero out of the division below.
        if (r < 1) continue;
        // Adding 99 before dividing rounds up. With r = 30, 129 / 30 takes 4 items for 1 fuel at
        // 120 energy; with r = 250, one item gives 2 fuel at 250 energy and the remainder of 50 is
        // lost.
        const int64_t xiaohao = r >= 100 ? 1 : (r + 99) / r;
        const int64_t ranliao = r >= 100 ? r / 100 : 1;
        int64_t nengliang = Baohejisuan::Cheng(r, xiaohao);
        if (row->Id == Wupinid::Feiliao) nengliang = Baohejisuan::Cheng(nengliang, 2);
        liebiao.Set(row->Id, Shengchengpeifang(*row, Baohejisuan::Int32(xiaohao), Wupinid::Moliranliao,
                                               Baohejisuan::Int32(ranliao), Baohejisuan::Int32(nengliang)));
    }
    return liebiao;
}

// The recycler: anything but gold, scrap and unique items, one for one scrap, no energy.
Peifangbiao Huishouji() {
    Peifangbiao liebiao;
    for (const Wupinshuxing* row : Beibaohang()) {
        // Scrap is left out because it would only be turned into itself, one for one.
        if (row->Id == Wupinid::Jinbi || row->Id == Wupinid::Feiliao || row->Dute) continue;
        liebiao.Set(row->Id, Shengchengpeifang(*row, 1, Wupinid::Feiliao, 1, 0));
    }
    return liebiao;
}

// True when the current save's character list holds Xialuo unlocked. Xinjian asks once per listing
// and hands the answer to Keliechu for every row.
bool Yingxiong8() {
    const std::vector<SX>& juese = Save::Dangqiancundang().Jueselist;
    return std::any_of(juese.begin(), juese.end(),
                       [](const SX& sx) { return sx.ID == Renwuid::Xialuo && sx.yijiesuo; });
}

// Whether the recipe is listed on a plot of level `level` now.
bool Keliechu(const Zhizuoliebiao& peifang, int32_t level, bool yingxiong8) {
    const GameData& slot = Save::Dangqiancundang();
    // A plot exactly at the required level qualifies.
    if (level < peifang.Xuqiudengji || !peifang.Jiesuo) return false;
    const auto& shijie = peifang.Kejianzaoshijie;
    // One matching world is enough, and Tongyong matches in whichever world is current. A recipe
    // with an empty world list is not shown.
    if (std::none_of(shijie.begin(), shijie.end(),
                     [&slot](Shijieleixing w) { return w == slot.DQshijie || w == Shijieleixing::Tongyong; }))
        return false;
    if (peifang.Yijieliaoli && !slot.JiesuoYijieliaoli) return false;
    // Ammunition and the energy battery it is made from wait for the gunner.
    if (peifang.Zidanlei) return yingxiong8;
    // For the remaining recipes the gunner matters only when the product is the energy battery.
    return yingxiong8 || peifang.Shouhuoid != Wupinid::Nengliangdianchi;
}

float Liebiaogaodu(std::size_t n) {
    // Rows hold three entries and (n - 1) / 3 counts the rows before the last one. 18 entries
    // would give 5 * 120 + 150 = 750, the fixed minimum, so the height grows without a jump to 870
    // at 19. The first branch also takes n = 0, where the unsigned n - 1 would wrap around.
    return n <= 18 ? 750.0f : static_cast<float>((n - 1) / 3) * 120.0f + 150.0f;
}

}  // namespace

// These six tables are fetched once and kept. The refinery, recycler and Vulcan lists are derived
// on request in Peifangliebiao.
Zhizuogongchang::Zhizuogongchang()
    : ronglulist(Zhizuobiao::Ronglu()),
      zhizuolist(Zhizuobiao::Zhizuo()),
      mofalist(Zhizuobiao::Mofa()),
      chufanglist(Zhizuobiao::Chufang()),
      fensuijilist(Zhizuobiao::Fensuiji()),
      xikuanglist(Zhizuobiao::Xikuang()) {}

// The cap is 1000 per level plus the quantity held of one treasure, read from its first entry:
// level 3 with 250 of it gives 3250. Without that treasure the level alone counts.
int64_t Zhizuogongchang::Nengliangshangxian(const Kongdi& kongdi, const GameData& cundang) {
    int64_t baowu = 0;
    for (const Baowuliebiao& b : cundang.resourceData.baowulist) {
        if (b.Id == Baowuid::Nengyuanbaowu) {
            baowu = b.Shuliang;
            break;
        }
    }
    return Baohejisuan::Jia(static_cast<int64_t>(kongdi.Level) * 1000, baowu);
}

void Zhizuogongchang::Shijianbiandong(Kongdi& kongdi, int32_t index) {
    // The fraction is cut off before 1 is added, so low levels still gain something: level 5 gives
    // 1 and level 25 gives 3.
    const int64_t meici = static_cast<int64_t>(static_cast<float>(kongdi.Level) * 0.1f) + 1;
    kongdi.Nengliang =
        Zengzhang(kongdi.Nengliang, index, meici, Nengliangshangxian(kongdi, Save::Dangqiancundang()));
}

// Returns the mastery that applies to a plot kind and, if liebiao is not null, fills in its
// recipes. Dakai and Zhizuo pass no list and so avoid building one. Wu means a crafting plot
// without mastery, while nullopt means the kind does not craft at all and leaves *liebiao
// untouched.
std::optional<Zhihuileixing> Zhizuogongchang::Peifangliebiao(int32_t leixing, Peifangbiao* liebiao) const {
    const auto chao = [liebiao](const Peifangbiao& biao) {
        if (liebiao != nullptr) *liebiao = biao;
    };
    switch (leixing) {
        case Kongdiid::Ronglu:
            chao(ronglulist);
            return Zhihuileixing::Ronglianjingtong;
        case Kongdiid::Zhizuogongchang:
            chao(zhizuolist);
            return Zhihuileixing::Zhizuojingtong;
        case Kongdiid::Mofayanjiusuo:
            chao(mofalist);
            return Zhihuileixing::Lianjinjingtong;
        case Kongdiid::Chufang:
            chao(chufanglist);
            return Zhihuileixing::Chuyijingtong;
        case Kongdiid::Fensuiji:
            chao(fensuijilist);
            return Zhihuileixing::Wu;
        case Kongdiid::Molijinglianlu:
            // Generated from the bag as it is now, so the list has to be requested again to
            // reflect items gained or used up.
            if (liebiao != nullptr) *liebiao = Jinglianlu();
            return Zhihuileixing::Wu;
        case Kongdiid::Huishouji:
            if (liebiao != nullptr) *liebiao = Huishouji();
            return Zhihuileixing::Wu;
        case Kongdiid::Huoshenzhizuochang:
            if (liebiao != nullptr) {
                liebiao->Clear();
                for (const auto& [id, hang] : zhizuolist) {
                    Zhizuoliebiao fuben = hang.Fuzhi();
                    // Only the main yield is doubled, so 3 becomes 6 while materials, energy and
                    // by-products stay as they were. The change is made on the copy, leaving
                    // zhizuolist with its own yields.
                    fuben.Shouhuoshuliang = Baohejisuan::Int32(Baohejisuan::Cheng(fuben.Shouhuoshuliang, 2));
                    liebiao->Set(id, std::move(fuben));
                }
            }
            return Zhihuileixing::Zhizuojingtong;
        case Kongdiid::Xikuangchang:
            chao(xikuanglist);
            return Zhihuileixing::Wu;
        default:
            return std::nullopt;
    }
}

// The yield factor is 1 plus 0.05 per mastery level, so level 4 gives 1.2. A kind of Wu, or a
// mastery missing from the save, leaves it at 1.
float Zhizuogongchang::Jiacheng(Zhihuileixing leixing) {
    float b = 1.0f;
    if (leixing == Zhihuileixing::Wu) return b;
    for (const Zhihuijineng& j : Save::Dangqiancundang().Zhihuilist) {
        // There is no break, so the last matching entry decides. Zhizuo picks the entry that earns
        // experience in the same way, and the two should stay in step.
        if (j.Leixing == leixing) b = 1.0f + 0.05f * static_cast<float>(j.Level);
    }
    return b;
}

// ---- The panel ---------------------------------------------------------------------------

void Zhizuogongchang::Jiayuangengxin() {
    const Kongdi* kongdi = Jiayuan::Instance()->DQkongdi();
    if (kongdi == nullptr) return;
    const std::string nengliang = Format::Compose("能量值{0}/{1}", kongdi->Nengliang,
                                                  Nengliangshangxian(*kongdi, Save::Dangqiancundang()));
    // Recycling costs no energy, so its energy line is blanked and the common ending is skipped.
    if (kongdi->Id == Kongdiid::Huishouji) {
        Xiewenben(zhizuogongchangdengjitext, "回收机");
        Xiewenben(zhizuogongchangmiaoshutext, "回收机可以销毁所有输入的物品\n并转化为废料");
        Xiewenben(nengliangtext, "");
        return;
    }
    // A kind without an entry keeps the title and description already on screen but still gets its
    // energy line.
    const auto it = Mianbanbiao().find(kongdi->Id);
    if (it != Mianbanbiao().end()) {
        Xiewenben(zhizuogongchangdengjitext, it->second.name + std::to_string(kongdi->Level));
        Xiewenben(zhizuogongchangmiaoshutext, std::string(it->second.miaoshu) + kShengji);
    }
    Xiewenben(nengliangtext, nengliang);
}

void Zhizuogongchang::Xinjian() {
    Jiayuan* jiayuan = Jiayuan::Instance();
    jiayuan->ZhizuoXiaohui();
    jiayuan->GaizaoXiaohui();
    Xianshi(jiayuan->jiayuanxinjianbeijing, true);

    const Kongdi* kongdi = jiayuan->DQkongdi();
    if (kongdi == nullptr) {
        engine::Log::Warning("Zhizuogongchang: a recipe list without an open plot");
        return;
    }
    Peifangbiao liebiao;
    const std::optional<Zhihuileixing> leixing = Peifangliebiao(kongdi->Id, &liebiao);
    // On a plot that does not craft, only the panel texts are refreshed; Nenglileixing and
    // laiyuan_ keep the values of the last crafting plot.
    if (!leixing) {
        Jiayuangengxin();
        return;
    }
    Nenglileixing = *leixing;
    laiyuan_ = Laiyuan{.biaoji = kongdi->yinyongbiaoji, .leixing = kongdi->Id};
    const int32_t level = kongdi->Level;
    Jiayuangengxin();
    if (liebiao.Empty()) return;

    const bool yingxiong8 = Yingxiong8();
    // Copied to a local so that each row captures the value. Capturing the member through this
    // would make older rows follow whichever plot was opened last.
    const Laiyuan laiyuan = laiyuan_;
    for (const auto& [id, peifang] : liebiao) {
        if (!Keliechu(peifang, level, yingxiong8)) continue;
        engine::Button* b = jiayuan->Gongxianghang(peifang.Name);
        if (b == nullptr) continue;
        // The row keeps its own copy: the list it came from is made anew at every opening.
        auto fuben = std::make_shared<const Zhizuoliebiao>(peifang);
        b->onClick.AddListener([this, fuben, laiyuan] { Dakai(*fuben, laiyuan); });
    }
    // Comes after the loop because the height depends on how many rows were actually made, not on
    // the size of the recipe list.
    if (engine::Object* content = jiayuan->jiayuanxinjiancontent.Get()) {
        content->GetTransform().EnsureRect();
        content->GetTransform().SetHeight(Liebiaogaodu(jiayuan->objliebiao.size()));
    }
}

// ---- The detail and crafting ---------------------------------------------------------------

void Zhizuogongchang::Dakaixinjianchuangkou(const Zhizuoliebiao& zhizuoliebiao) {
    Dakai(zhizuoliebiao, laiyuan_);
}

void Zhizuogongchang::Dakai(const Zhizuoliebiao& peifang, const Laiyuan& laiyuan) {
    Jiayuan* jiayuan = Jiayuan::Instance();
    Xianshi(jiayuan->jiayuanxinjianshuomingbeijing, true);
    if (engine::InputField* shuru = jiayuan->jiayuanxinjianshurukuang.Get())
        shuru->GetObject()->SetActive(true);

    std::string cailiao;
    for (const Xiaohaowu& hang : peifang.Xiaohaolist)
        cailiao += "[" + Wupinming(hang.Id) + "*" + std::to_string(hang.Shuliang) + "]";
    const float b = Jiacheng(Peifangliebiao(laiyuan.leixing).value_or(Zhihuileixing::Wu));
    const Wupinshuxing* chanwu = Wupinhang(peifang.Shouhuoid);
    // The recipe's own text wins, then the product's catalogue text, then an empty string if the
    // product has no row. The description below follows the same order.
    const std::string name = !peifang.Name.empty() ? peifang.Name : chanwu != nullptr ? chanwu->Name : "";
    const std::string miaoshu = !peifang.Miaoshu.empty() ? peifang.Miaoshu
                                : chanwu != nullptr      ? chanwu->Miaoshu
                                                         : "";
    // Rounded down per unit: a factor of 1.2 on a yield of 3 shows 3, not 3.6. Zhizuo repeats this
    // formula, and both must change together or the panel would promise a different amount from
    // the one paid.
    const int64_t meici = peifang.Jiacheng
                              ? engine::TruncToInt64(b * static_cast<float>(peifang.Shouhuoshuliang))
                              : peifang.Shouhuoshuliang;
    std::string fuchanwu;
    if (!peifang.Fuchanwu.empty()) {
        fuchanwu = "副产物:";
        for (const Fuchanwuhang& fu : peifang.Fuchanwu) {
            // A certain by-product is shown without its chance; below 1 the chance is put before
            // the name as a percentage.
            fuchanwu += fu.Jilv >= 1.0f
                            ? Format::Compose("[{0}*{1}]", Wupinming(fu.Id), fu.Shuliang)
                            : Format::Compose("[{0:P0}{1}*{2}]", fu.Jilv, Wupinming(fu.Id), fu.Shuliang);
        }
        fuchanwu += "\n";
    }
    Xiewenben(
        jiayuan->jiayuanxinjianshuomingtext,
        Format::Compose("{0}\n{1}\n能量消耗:{2}\n收获物品:[{3}*{4}]\n{5}所需材料:{6}", name, miaoshu,
                        peifang.Xiaohaonengliang, Wupinming(peifang.Shouhuoid), meici, fuchanwu, cailiao));

    if (engine::Button* queding = jiayuan->jiayuanxinjianbutton.Get()) {
        // The confirm button is shared by all details. Without clearing it, one click would also
        // craft the recipes opened earlier.
        queding->ClearListeners();
        // The click comes after this call has returned, so the handler owns a copy instead of
        // holding the caller's reference.
        auto fuben = std::make_shared<const Zhizuoliebiao>(peifang);
        queding->onClick.AddListener([this, fuben, laiyuan] { Zhizuo(*fuben, laiyuan); });
    }
    jiayuan->Tongyongshezhi();
}

void Zhizuogongchang::Zhizuo(const Zhizuoliebiao& zhizuoliebiao) {
    Zhizuo(zhizuoliebiao, laiyuan_);
}

// Works out how many units can be made, checks everything, and only then spends materials, adds
// products, takes energy and grants experience. An order larger than stock or energy allows is
// reduced to what is possible, not refused.
void Zhizuogongchang::Zhizuo(const Zhizuoliebiao& peifang, const Laiyuan& laiyuan) {
    Jiayuan* jiayuan = Jiayuan::Instance();
    Kongdi* kongdi = jiayuan->DQkongdi();
    // A mark of 0 stands for no source and is refused. Comparing both mark and kind keeps a detail
    // left open from one plot from spending the energy of another.
    if (kongdi == nullptr || laiyuan.biaoji == 0 || kongdi->yinyongbiaoji != laiyuan.biaoji ||
        kongdi->Id != laiyuan.leixing) {
        engine::Log::Warning("Zhizuogongchang: a recipe of a plot that is no longer open was not crafted");
        return;
    }
    Wupin* wupin = Wupin::Instance();
    // Read before the bag changes, because the experience at the end needs it and the plot pointer
    // is fetched anew by then.
    const int32_t level = kongdi->Level;

    int64_t n = 1;
    if (const engine::InputField* shuru = jiayuan->jiayuanxinjianshurukuang.Get()) {
        // Text that does not parse as a number counts as 1. Zero or a negative number passes
        // through and ends in the n < 1 branch.
        n = engine::Format::ParseInt32(shuru->GetText()).value_or(1);
    }
    // This ceiling also bounds the by-product loop, which runs once per unit.
    n = std::min<int64_t>(n, Zuiduoshuliang);
    // Lines of one item are held together, so two lines of it never count its stock twice.
    std::map<int32_t, int64_t> cailiao;
    for (const Xiaohaowu& hang : peifang.Xiaohaolist) {
        // Lines with no positive quantity are dropped here, which keeps zero out of the division
        // below.
        if (hang.Shuliang > 0) cailiao[hang.Id] = Baohejisuan::Jia(cailiao[hang.Id], hang.Shuliang);
    }
    // No material line: the stock sets no limit.
    std::optional<int64_t> kucun;
    for (const auto& [id, shuliang] : cailiao) {
        // Whole units only, and the scarcest material decides. Two lines of 2 and 3 of one item
        // need 5 per unit, so a stock of 14 allows 2.
        const int64_t s = wupin->Zongshuliang(id) / shuliang;
        kucun = kucun ? std::min(*kucun, s) : s;
    }
    // With 950 energy and a cost of 200, 4 units are possible. A free recipe takes the fixed limit
    // instead, avoiding a division by zero.
    const int64_t nengliang =
        peifang.Xiaohaonengliang != 0 ? kongdi->Nengliang / peifang.Xiaohaonengliang : Wunengliangshangxian;
    if (kucun) n = std::min(n, *kucun);
    n = std::min(n, nengliang);
    if (n < 1) {
        // Missing stock is reported ahead of missing energy. The last text remains for an order
        // below 1 when both would have sufficed.
        Tishi(kucun && *kucun <= 0 ? "数量不足" : nengliang <= 0 ? "能量不足" : "无法制作");
        Jiayuangengxin();
        return;
    }
    // Every material is checked before the first one is spent, so a refusal here leaves the bag as
    // it was.
    for (const auto& [id, shuliang] : cailiao) {
        if (!wupin->Chiyou(id, Baohejisuan::Cheng(shuliang, n))) {
            Tishi("数量不足");
            Jiayuangengxin();
            return;
        }
    }

    for (const Xiaohaowu& hang : peifang.Xiaohaolist)
        wupin->Xiaohaowupin(hang.Id, Baohejisuan::Cheng(hang.Shuliang, n));
    const Zhihuileixing leixing = Peifangliebiao(laiyuan.leixing).value_or(Zhihuileixing::Wu);
    const float b = Jiacheng(leixing);
    // The yield of one unit is made whole before it is multiplied.
    const int64_t meici = peifang.Jiacheng
                              ? engine::TruncToInt64(b * static_cast<float>(peifang.Shouhuoshuliang))
                              : peifang.Shouhuoshuliang;
    // With 5 units, a factor of 1.2 and a yield of 3, this adds 5 * 3 = 15, not the 18 that
    // rounding at the end would give.
    wupin->Tianjiawupin(peifang.Shouhuoid, Baohejisuan::Cheng(n, meici), 0);
    // Read again after the bag changed: nothing is held across a call that may move lists.
    kongdi = jiayuan->DQkongdi();
    // The subtraction does not take more than the plot had, since n was limited to its energy
    // divided by the cost.
    if (kongdi != nullptr)
        kongdi->Nengliang = Baohejisuan::Int32(
            Baohejisuan::Jia(kongdi->Nengliang, -Baohejisuan::Cheng(n, peifang.Xiaohaonengliang)));

    for (const Fuchanwuhang& fu : peifang.Fuchanwu) {
        int64_t zhong = 0;
        // Each unit draws its own chance, and the hits are summed so the bag receives one add per
        // by-product. The mastery factor does not apply here.
        for (int64_t i = 0; i < n; ++i) {
            if (engine::Random::Value() < fu.Jilv) zhong = Baohejisuan::Jia(zhong, fu.Shuliang);
        }
        if (zhong >= 1) wupin->Tianjiawupin(fu.Id, zhong, 0);
    }

    // Found after the adds: the mastery list is read where it stands now.
    Zhihuijineng* jingtong = nullptr;
    if (leixing != Zhihuileixing::Wu) {
        for (Zhihuijineng& j : Save::Dangqiancundang().Zhihuilist) {
            if (j.Leixing == leixing) jingtong = &j;
        }
    }
    if (jingtong != nullptr) {
        // A cost of 200 for 5 units on a level 3 plot gives 200 * 0.01 * 5 * (2 * 3 + 5) = 110
        // experience. Recipes without an energy cost give none.
        const float jingyan = static_cast<float>(peifang.Xiaohaonengliang) * 0.01f * static_cast<float>(n) *
                              (2.0f * static_cast<float>(level) + 5.0f);
        Zhihuijinengliebiao::Zengjiajingyan(jingtong, engine::TruncToInt64(jingyan));
    }

    Tishi("制作成功");
    // Runs after the energy was deducted so that the panel shows what is left.
    Jiayuangengxin();
    if (Juwaiziyuan* ziyuan = Juwaiziyuan::Instance()) ziyuan->Ziyuangengxin();
}
