/*
 * Keeps the bags of the current save slot and runs what the player does with them: adding,
 * counting, paying and using items, and showing them as rows, a detail panel and quick-use
 * buttons. Entries are copies of catalogue rows with a quantity, level and marks of their own. A
 * click on a row opens the detail panel, whose use button leads through Usewupin to Yingyong for
 * the effect of each unit and then to Zhifu for the payment. Adds and removals can move entries,
 * so buttons carry a Wupinweizhi and Zhaohui finds the entry again at the click.
 */
#include "items/Wupin.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "battle/Zhandou.h"
#include "core/Baohejisuan.h"
#include "core/Chabiao.h"
#include "core/GameData.h"
#include "core/Jisuan.h"
#include "core/SX.h"
#include "core/Save.h"
#include "core/Shuxing.h"
#include "core/Shuxingyuansu.h"
#include "core/Wenjian.h"
#include "core/Zidan.h"
#include "effects/Zhuangtai.h"
#include "effects/Zhuangtaiid.h"
#include "engine/Color.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Num.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "equipment/Fuwenliebiao.h"
#include "homebase/Zhihuijinengliebiao.h"
#include "items/Juwaiziyuan.h"
#include "items/Wupinbiao.h"
#include "items/Wupinid.h"

namespace {

// A usable item's name while the highlight setting is on, and every other name.
constexpr engine::Color kKeshiyongyanse{0.2f, 0.5f, 0.7f, 1.0f};
constexpr engine::Color kPutongyanse{0.1f, 0.1f, 0.1f, 1.0f};

constexpr std::string_view kWufashiyong = "当前物品无法使用";
constexpr std::string_view kWufalijie = "无法理解的书籍\n[需要解锁对应技能后使用]";
constexpr std::string_view kZhishizengjia = "奇怪的知识增加了";

// The battle manager is gone while the scene is torn down: then no run is in progress
// and no tip can show.
bool Youxikaishi() {
    const Zhandou* zhandou = Zhandou::Instance();
    return zhandou != nullptr && zhandou->youxikaishi;
}
bool Zhandoukaishi() {
    const Zhandou* zhandou = Zhandou::Instance();
    return zhandou != nullptr && zhandou->zhandoukaishi;
}
void Tishi(std::string_view s) {
    if (Zhandou* zhandou = Zhandou::Instance()) zhandou->Xianshitishi(s, nullptr);
}

// Returns the record inside the save, not a copy, so what Zengjiashuxing writes through it is
// kept. Null when no record has the id; the pointer must not be held while Jueselist can grow or
// shrink.
SX* Chazhaojuese(int32_t id) {
    for (SX& sx : Save::Dangqiancundang().Jueselist)
        if (sx.ID == id) return &sx;
    return nullptr;
}

// A null parent gives null, so callers can chain a failed lookup or creation into this and test
// the result once.
template <class T>
T* Zijian(engine::Object* parent, std::string_view path) {
    return parent == nullptr ? nullptr : parent->FindComponent<T>(path);
}

void Fangzhi(engine::Object* o, float x, float y) {
    o->GetTransform().EnsureRect();
    o->GetTransform().SetAnchoredPosition({x, y});
}
void Gaodu(engine::Object* o, int64_t gao) {
    o->GetTransform().EnsureRect();
    o->GetTransform().SetHeight(static_cast<float>(gao));
}

// Destroys from the last object to the first and skips those already gone. The list must end up
// empty: the builders derive the position of the next row or button from its size.
void Xiaohuiquanbu(std::vector<engine::Ref<engine::Object>>& list) {
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (engine::Object* o = it->Get()) o->Destroy();
    list.clear();
}

// The diminishing experience of one attribute: d = Shuzhi / (k x value + c).
struct Zengjiahang {
    shuxingleixing leixing;
    // The experience field the row feeds, as a pointer to member, which lets Zengjiashuxing serve
    // every listed attribute with one loop.
    float SX::*zhi;
    // Makes the divisor grow with the value already reached, while c is the divisor at 0. For Hp
    // and a Shuzhi of 30, the gain is 30 / 15 = 2 at value 0 and 30 / (0.02 × 750 + 15) = 1 at
    // value 750.
    float k;
    float c;
};
// An attribute without a row here gains nothing from an item's grant. The size in the type must
// equal the number of rows: a larger one would compile and fill the spare slots with null member
// pointers.
constexpr std::array<Zengjiahang, 11> kZengjiabiao = {{
    {shuxingleixing::Hp, &SX::EWAIHP, 0.02f, 15.0f},
    {shuxingleixing::Mp, &SX::EWAIMP, 0.02f, 10.0f},
    {shuxingleixing::Atk, &SX::EWAIATK, 0.05f, 40.0f},
    {shuxingleixing::Mag, &SX::EWAIMAG, 0.04f, 30.0f},
    {shuxingleixing::Def, &SX::EWAIDEF, 0.1f, 55.0f},
    {shuxingleixing::Res, &SX::EWAIRES, 0.12f, 65.0f},
    {shuxingleixing::Hph, &SX::EWAIHPH, 0.15f, 70.0f},
    {shuxingleixing::Mph, &SX::EWAIMPH, 0.15f, 75.0f},
    {shuxingleixing::Hjct, &SX::EWAIHJCT, 0.4f, 80.0f},
    {shuxingleixing::Fsct, &SX::EWAIFSCT, 0.5f, 85.0f},
    {shuxingleixing::Speed, &SX::EWAISpeed, 2.5f, 200.0f},
}};

// The permanent raises of the attribute items: item, attribute, amount.
struct Yongjiuhang {
    int32_t id;
    shuxingleixing leixing;
    int64_t shuzhi;
};
// Searched only after both switches of Yingyong found no case, so an id that also had a case there
// would never reach its row. The amounts are for one unit: using three of item 137 raises Hp by
// 150 three times.
constexpr std::array<Yongjiuhang, 21> kYongjiubiao = {{
    {11, shuxingleixing::Atk, 100}, {12, shuxingleixing::Mag, 3},    {13, shuxingleixing::Mag, 10},
    {14, shuxingleixing::Mag, 40},  {15, shuxingleixing::Mag, 100},  {16, shuxingleixing::Def, 3},
    {17, shuxingleixing::Def, 10},  {18, shuxingleixing::Def, 40},   {19, shuxingleixing::Def, 100},
    {20, shuxingleixing::Res, 3},   {21, shuxingleixing::Res, 10},   {22, shuxingleixing::Res, 40},
    {23, shuxingleixing::Res, 100}, {136, shuxingleixing::Hp, 50},   {137, shuxingleixing::Hp, 150},
    {138, shuxingleixing::Hp, 500}, {139, shuxingleixing::Hp, 1200}, {140, shuxingleixing::Mp, 50},
    {141, shuxingleixing::Mp, 150}, {142, shuxingleixing::Mp, 500},  {143, shuxingleixing::Mp, 1200},
}};

// A status of an item, with the values every item status is made with; the two potion
// statuses outlast the fight.
void Jiazhuangtai(const std::shared_ptr<Shuxing>& jichu, int32_t id, int64_t mag) {
    const bool yaoshui = id == Zhuangtaiid::Shengminghuifu || id == Zhuangtaiid::Falihuifu;
    jichu->Tianjiabuff(std::make_shared<Zhuangtai>(
        Zhuangtaicanshu{.id = id,
                        .mag = mag,
                        .yongjiu = yaoshui ? Zhuangtaiyongjiu::Chixu : Zhuangtaiyongjiu::Moren,
                        .gongjizhe = jichu}));
}

bool Youzhuangtai(const Shuxing& jichu, int32_t id) {
    return std::any_of(jichu.Zhuangtailist.begin(), jichu.Zhuangtailist.end(),
                       [id](const std::shared_ptr<Zhuangtai>& z) { return z != nullptr && z->Id == id; });
}

// A potion: its recovery status unless one is still running.
bool Yaoshui(const std::shared_ptr<Shuxing>& jichu, int32_t zhuangtai, float mag) {
    // Refusing the unit ends the use in Usewupin. Once the status of the first unit is in
    // Zhuangtailist, the second is turned down, so asking for 3 potions at once applies one and
    // pays for one.
    if (Youzhuangtai(*jichu, zhuangtai)) {
        Tishi("药水效果还在生效");
        return false;
    }
    Jiazhuangtai(jichu, zhuangtai, engine::TruncToInt64(mag));
    return true;
}

// Statuses of the listed ids lose their share of their stacks + 300, walking the list
// once in its order: (id, share).
void Jianceng(const Shuxing& jichu, std::initializer_list<std::pair<int32_t, float>> bili) {
    // Over a snapshot: nothing here may change the list, but the rule holds everywhere.
    const std::vector<std::shared_ptr<Zhuangtai>> list = jichu.Zhuangtailist;
    for (const std::shared_ptr<Zhuangtai>& z : list) {
        if (z == nullptr) continue;
        for (const auto& [id, b] : bili) {
            if (z->Id != id) continue;
            // A status of 1000 with share 0.6 loses 0.6 × 1000 + 300 = 900 and keeps 100. Only Mag
            // is written; the status stays in the list whatever is left of it.
            const int64_t jian = engine::TruncToInt64(b * static_cast<float>(z->Mag) + 300.0f);
            z->Mag = Baohejisuan::Jia(z->Mag, -jian);
            break;
        }
    }
}

void Huokang(Shuxing& jichu, int64_t shuzhi) {
    jichu.Huoquyuansu(Shanghaileixing::Huo)
        .Biandongshuxing(Shuxingyuansu::Leixing::Kangxing, shuzhi, 0.0f, false, 1, false);
}

}  // namespace

void Wupin::Awake() {
    wupinzidian_ = Wupinbiao::Jianliwupinzidian();
    zidanzidian_ = Wupinbiao::Jianlizidanzidian();
}

const Wupinshuxing* Wupin::Chaxun(int32_t id) const {
    return Chabiao::Hang(wupinzidian_, id, "Wupin", "item");
}

std::vector<Shijiewupin>& Wupin::ShijieBeibaoList() {
    return Save::Dangqiancundang().ShijieBeibaoList;
}

Shijieleixing Wupin::DQshijie() const {
    return Save::Dangqiancundang().DQshijie;
}

void Wupin::SetDQshijie(Shijieleixing shijie) {
    Save::Dangqiancundang().DQshijie = shijie;
}

// Finds the bag of a world or creates it, so merely asking for a world without a bag adds an empty
// one to the save. The creation can move all bags in memory: a reference to another bag taken
// earlier must not be used after this call.
std::vector<Wupinshuxing>& Wupin::Beibao(Shijieleixing shijie) {
    std::vector<Shijiewupin>& bags = ShijieBeibaoList();
    for (Shijiewupin& bag : bags) {
        if (bag.Leixing == shijie) return bag.Wupinlist;
    }
    bags.emplace_back(shijie);
    return bags.back().Wupinlist;
}

std::vector<Wupinshuxing>& Wupin::Wupinlist() {
    return Save::Dangqiancundang().Wupinlist();
}

// A level of -1 in the request stands for every level: id 12 with -1 matches that item at level 0
// and at level 3, while 12 with 3 matches only the latter.
bool Wupin::Pipei(const Wupinshuxing& entry, int32_t id, int32_t level) {
    return entry.Id == id && (level == -1 || entry.Level == level);
}

// The gate shared by the single and the batch add. Null means nothing is to be added: the id has
// no catalogue row, the row is marked Feiqi, or the amount is 0 or less.
const Wupinshuxing* Wupin::Tianjiahang(int32_t id, int64_t shuliang) const {
    const Wupinshuxing* row = Chaxun(id);
    if (row == nullptr || row->Feiqi) return nullptr;
    // An entry holding nothing would only clutter the bag and the quick-use bar.
    if (shuliang <= 0) return nullptr;
    return row;
}

// Puts the amount on the stack dui, or appends a new entry when dui is null. A given dui must
// point into this same bag. Appending can move the entries, so callers may not use older pointers
// to them afterwards.
void Wupin::Duijia(std::vector<Wupinshuxing>& bag, Wupinshuxing* dui, const Wupinshuxing& row,
                   int64_t shuliang, int32_t level) {
    const int64_t amount = std::min(shuliang, Baohejisuan::kShangxian);
    if (dui != nullptr) {
        // Compared before adding: a quantity read from a damaged file may be anything, and
        // a stack below 0 holds nothing rather than swallowing what is added.
        const int64_t held = std::max<int64_t>(dui->Shuliang.Value(), 0);
        // The limit is moved to the other side of the comparison because held can be as large as
        // the type allows, and held + amount would then overflow. A full stack stays at kShangxian
        // and the excess is dropped.
        dui->Shuliang.SetValue(held >= Baohejisuan::kShangxian - amount ? Baohejisuan::kShangxian
                                                                        : held + amount);
    } else {
        // The new entry starts from the catalogue row, so its marks and texts are the row's; only
        // the quantity and level come from the caller.
        Wupinshuxing copy = row.Fuzhi();
        copy.Shuliang.SetValue(amount);
        copy.Level = level;
        bag.push_back(std::move(copy));
    }
}

// Shijieleixing::Moren stands for the bag in use now; another world's bag is created when it is
// first given something. The level is compared exactly, without the -1 wildcard of Pipei, so the
// same item at two levels makes two stacks. For many adds in a row Piliangtianjia avoids the
// search and refresh after each.
void Wupin::Tianjiawupin(int32_t id, int64_t shuliang, int32_t level, Shijieleixing shijie) {
    const Wupinshuxing* row = Tianjiahang(id, shuliang);
    if (row == nullptr) return;

    std::vector<Wupinshuxing>& bag = shijie == Shijieleixing::Moren ? Wupinlist() : Beibao(shijie);
    auto dui = std::find_if(bag.begin(), bag.end(),
                            [&](const Wupinshuxing& w) { return w.Id == id && w.Level == level; });
    Duijia(bag, dui != bag.end() ? &*dui : nullptr, *row, shuliang, level);

    Chongjiankuaijiewupin();
    // No instance while the scene is torn down: then there is no display to refresh.
    if (Juwaiziyuan* ziyuan = Juwaiziyuan::Instance()) ziyuan->Ziyuangengxin();
}

// Packs both numbers into one map key, the id in the high half: id 5 at level 2 becomes 5 × 2^32 +
// 2. The casts to 32 unsigned bits come first, since a negative level widened directly would fill
// the id half with ones.
uint64_t Wupin::Piliangtianjia::Jian(int32_t id, int32_t level) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(id)) << 32) | static_cast<uint32_t>(level);
}

// The first accepted add indexes the whole bag, and later ones look up their stack in that index.
// It stores positions because appending moves the entries. While the batch lives nothing else may
// remove or reorder entries, or create another world's bag, as positions or the kept bag pointer
// would then be stale.
void Wupin::Piliangtianjia::Tianjia(int32_t id, int64_t shuliang, int32_t level) {
    const Wupinshuxing* row = wupin_.Tianjiahang(id, shuliang);
    if (row == nullptr) return;

    if (bag_ == nullptr) {
        bag_ = &wupin_.Wupinlist();
        // Walked from the end so that the first of several stacks of one id and level
        // (a damaged file may hold them) is the one kept, as the find in Tianjiawupin does.
        for (std::size_t i = bag_->size(); i-- > 0;) diyidui_[Jian((*bag_)[i].Id, (*bag_)[i].Level)] = i;
    }
    // For a new key the stored position is the present size, which is just where Duijia will
    // append the entry. With 4 entries in the bag, the new key maps to 4 and the push fills index
    // 4.
    const auto [found, xin] = diyidui_.try_emplace(Jian(id, level), bag_->size());
    Duijia(*bag_, xin ? nullptr : &(*bag_)[found->second], *row, shuliang, level);
    yitianjia_ = true;
}

// The quick-use bar and the resource display are refreshed once for the whole batch, when it goes
// out of scope. A batch in which no add was accepted refreshes nothing.
Wupin::Piliangtianjia::~Piliangtianjia() {
    if (!yitianjia_) return;
    wupin_.Chongjiankuaijiewupin();
    if (Juwaiziyuan* ziyuan = Juwaiziyuan::Instance()) ziyuan->Ziyuangengxin();
}

// Adds up all matching stacks, counting an empty or negative one as nothing and a single one as
// kShangxian at most. Holding the total at twice kShangxian keeps the sum from overflowing however
// many stacks a file holds.
int64_t Wupin::Zongshuliang(int32_t id, int32_t level) {
    int64_t total = 0;
    for (const Wupinshuxing& entry : Wupinlist()) {
        if (!Pipei(entry, id, level)) continue;
        const int64_t held = entry.Shuliang.Value();
        if (held > 0)
            total = std::min(Baohejisuan::kShangxian * 2, total + std::min(held, Baohejisuan::kShangxian));
    }
    return total;
}

// A k of 0 or less is true even for an item the bag lacks, because the total is never negative;
// Nazou therefore rejects such amounts before asking.
bool Wupin::Chiyou(int32_t id, int64_t k, int32_t level) {
    return Zongshuliang(id, level) >= k;
}

// Consumes the item: its by-products are added to the bag after the payment.
bool Wupin::Xiaohaowupin(int32_t id, int64_t index, int32_t level) {
    return Nazou(id, index, level, true);
}

// Takes the item out without giving its by-products, under the same all-or-nothing rule as
// Xiaohaowupin.
bool Wupin::Nachuwupin(int32_t id, int64_t index, int32_t level) {
    return Nazou(id, index, level, false);
}

// Takes the whole amount or nothing, from the matching stacks in bag order. False leaves every
// quantity as it was. After true, pointers and positions into the bag may be stale, since emptied
// stacks are erased and by-products may be appended.
bool Wupin::Nazou(int32_t id, int64_t index, int32_t level, bool gei) {
    if (index <= 0) return false;
    // The check and the payment count the same stacks, so a caller that found enough
    // pays all of it, and by-products are given only for what was really taken.
    if (!Chiyou(id, index, level)) {
        engine::Log::Warning("the bag does not hold " + std::to_string(index) + " of item " +
                             std::to_string(id));
        // Done on refusal too, so that the quick-use buttons show the quantities the bag really
        // holds.
        Chongjiankuaijiewupin();
        return false;
    }

    std::vector<Wupinshuxing>& bag = Wupinlist();
    std::vector<int32_t> chanwu;
    bool first = true;
    int64_t left = index;
    for (std::size_t i = 0; i < bag.size() && left > 0;) {
        Wupinshuxing& entry = bag[i];
        const int64_t held = entry.Shuliang.Value();
        // Stacks of 0 or less are passed over just as Zongshuliang does not count them; otherwise
        // a negative one would raise what is left to pay.
        if (!Pipei(entry, id, level) || held <= 0) {
            ++i;
            continue;
        }
        if (first && gei) {
            // Copied before the stack can be erased, and from the first stack only. Each id in it
            // later yields as many units as were paid: paying 3 of an item that lists one product
            // adds 3 of that product at level 0.
            chanwu = entry.Xiaohaochanwu;
            first = false;
        }
        // With stacks of 3 and 5 and 4 to pay, the first gives 3 and is erased, then the second
        // gives 1 and keeps 4.
        const int64_t taken = std::min(held, left);
        left -= taken;
        entry.Shuliang.SetValue(held - taken);
        if (held - taken <= 0) {
            // The index is not advanced here: the erase slides the next entry into this position,
            // and stepping on would skip it.
            bag.erase(bag.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }

    // After the stacks were taken: an add can append to the same list.
    for (int32_t product : chanwu) Tianjiawupin(product, index, 0, Shijieleixing::Moren);
    Chongjiankuaijiewupin();
    return true;
}

bool Wupin::Xiaohaowupin(const Wupinshuxing* wupin, int64_t index) {
    if (wupin == nullptr || index <= 0) return false;
    // The entry may be the stack that the payment removes: keep only its id.
    const int32_t id = wupin->Id;
    // With level -1 the payment runs through the stacks of every level in bag order, so it need
    // not come from the entry that was passed in.
    return Xiaohaowupin(id, index, -1);
}

// Rebuilds each entry from its catalogue row, so a changed text or effect reaches items in old
// saves. Only the four values copied below survive; a new field that belongs to the entry must be
// carried over here, or opening the bag resets it. Entries are replaced in place, so positions
// stay valid.
void Wupin::Dingyiwupin() {
    for (Wupinshuxing& entry : Wupinlist()) {
        const Wupinshuxing* row = Chaxun(entry.Id);
        // An id the catalogue no longer has (a damaged or foreign save) keeps its entry as
        // it is rather than losing the player's items.
        if (row == nullptr) continue;
        Wupinshuxing fresh = row->Fuzhi();
        fresh.Shuliang.SetValue(entry.Shuliang.Value());
        fresh.Kuaijieshiyong = entry.Kuaijieshiyong;
        fresh.Yishiyongbaifenbi = entry.Yishiyongbaifenbi;
        fresh.Level = entry.Level;
        entry = std::move(fresh);
    }
}

// ---- Using items. ----

std::optional<Wupinweizhi> Wupin::Weizhi(const Wupinshuxing& wupin) {
    // Compares addresses, not contents: a copy of an entry or a catalogue row gives no position,
    // even with an equal id and level.
    const std::vector<Wupinshuxing>& bag = Wupinlist();
    for (std::size_t i = 0; i < bag.size(); ++i)
        if (&bag[i] == &wupin) return Wupinweizhi{.weizhi = i, .id = wupin.Id, .level = wupin.Level};
    return std::nullopt;
}

// Tries the remembered position first, which tells apart two stacks of one id and level, and falls
// back to the first match when entries have shifted. Null means the item is gone. The pointer
// holds only until the next add or removal.
Wupinshuxing* Wupin::Zhaohui(const Wupinweizhi& weizhi) {
    std::vector<Wupinshuxing>& bag = Wupinlist();
    if (weizhi.weizhi < bag.size() && Pipei(bag[weizhi.weizhi], weizhi.id, weizhi.level))
        return &bag[weizhi.weizhi];
    // Adds stack onto the first entry of an id and level, so that entry is the one.
    for (Wupinshuxing& entry : bag)
        if (Pipei(entry, weizhi.id, weizhi.level)) return &entry;
    return nullptr;
}

// Only the id is remembered and the record is looked up at each call, so a target whose record has
// left the save gives null, as does no choice at all.
SX* Wupin::Mubiao() const {
    return mubiaoid ? Chazhaojuese(*mubiaoid) : nullptr;
}

// How many units to use, corrected in the field as well. With 5 held, typing 8 gives 5, while 0 or
// text that is no number gives 1. A hidden field always gives 1. An empty stack with the field
// visible can give 0, which Usewupin handles apart.
int64_t Wupin::Shiyongshuliang(int64_t shuliang) {
    engine::InputField* field = shurukuang.Get();
    if (field == nullptr || !field->GetObject()->ActiveInHierarchy()) return 1;
    const std::optional<int64_t> n = engine::Format::ParseInt64(field->GetText());
    if (!n || *n < 1) {
        field->SetText("1");
        return 1;
    }
    if (*n > shuliang) {
        field->SetText(std::to_string(shuliang));
        return shuliang;
    }
    return *n;
}

void Wupin::Usewupin(Wupinshuxing& wupin, const std::shared_ptr<Shuxing>& jichu, int32_t id,
                     bool kuaijieshiyong) {
    const std::optional<Wupinweizhi> weizhi = Weizhi(wupin);
    if (!weizhi) {
        // A record outside the bag would be used for nothing.
        engine::Log::Warning("Wupin: item " + std::to_string(wupin.Id) + " is not in the current bag");
        return;
    }
    if (!wupin.Keshiyong) {
        Tishi(kWufashiyong);
        return;
    }
    // What the payment needs, taken now: an effect may add to the bag and move its entries.
    const Wupinshuxing yuan = wupin;
    const int64_t shuliang = Shiyongshuliang(wupin.Shuliang.Value());
    // The unit's own id wins over the passed one, which matters only when the item is used without
    // a unit.
    const int32_t jueseid = jichu != nullptr ? jichu->Id : id;
    // Only the name is kept from this pointer, so nothing later depends on the record staying
    // where it is while effects run.
    const SX* juese = Chazhaojuese(jueseid);
    const std::optional<std::string> juesename = juese != nullptr ? std::optional(juese->NAME) : std::nullopt;

    if (jichu == nullptr && yuan.Jinyouxishiyong) {
        Tishi(kWufashiyong);
    } else {
        // The factor is 1 unless the row is marked Yaoshui, so an item without that mark ignores
        // the unit's Yaoxiao.
        const float yaoxiao = jichu != nullptr && yuan.Yaoshui ? jichu->Yaoxiao : 1.0f;
        // The first refused unit ends the use: every refusal would repeat for the units
        // after it, and what was applied is paid for.
        int64_t yingyong = 0;
        while (yingyong < shuliang) {
            const Yingyongjieguo jieguo = Yingyong(yuan.Id, yuan.Level, jichu, yaoxiao);
            if (jieguo == Yingyongjieguo::Jujue) break;
            // A unit that does nothing is followed by units that do nothing: a stack of
            // any size is used at once rather than walked unit by unit.
            if (jieguo == Yingyongjieguo::Wuxiao) {
                yingyong = shuliang;
                break;
            }
            ++yingyong;
        }
        // A use whose first unit was refused costs nothing. A quantity below 1 still goes through
        // with 0 units, which lets Zhifu drop the empty stack. From here on the wupin reference
        // may point at a moved or erased entry, so it is not read again.
        if (yingyong > 0 || shuliang < 1) Zhifu(*weizhi, yuan, jichu, jueseid, juesename, yingyong);
    }

    if (kuaijieshiyong) {
        Chongjiankuaijiewupin();
    } else {
        Dakaibeibao(jichu);
    }
}

// Credits the hero, takes the units from the stack and closes the detail panel, once for the whole
// use. A missing hero record does not stop the payment: the grant finds nobody and the units are
// still taken.
void Wupin::Zhifu(const Wupinweizhi& weizhi, const Wupinshuxing& yuan, const std::shared_ptr<Shuxing>& jichu,
                  int32_t jueseid, const std::optional<std::string>& juesename, int64_t yingyong) {
    if (!juesename) {
        engine::Log::Warning("Wupin: no hero record " + std::to_string(jueseid) + " to credit for item " +
                             std::to_string(yuan.Id));
    }
    Zengjiashuxing(jueseid, yuan.Zengjiashuxing, yingyong);

    if (Wupinshuxing* entry = Zhaohui(weizhi)) {
        // An item not marked Xiaohaopin keeps its quantity, though its grants were credited above.
        if (yuan.Xiaohaopin) entry->Shuliang.SetValue(Baohejisuan::Jia(entry->Shuliang.Value(), -yingyong));
        if (entry->Shuliang.Value() <= 0) {
            std::vector<Wupinshuxing>& bag = Wupinlist();
            // The position is worked out from the entry's address, which is valid because nothing
            // has changed the bag since Zhaohui returned it.
            bag.erase(bag.begin() + (entry - bag.data()));
            Chongjiankuaijiewupin();
        }
    }
    if (engine::Object* xiangqing = dianjiwupinbeijing.Get()) xiangqing->SetActive(false);

    if (Youxikaishi()) {
        // The bag can be open in a run without a unit: the line then names the hero
        // credited, and there is no line when nobody was.
        const std::optional<std::string> name = jichu != nullptr ? std::optional(jichu->Name) : juesename;
        // Instance needs no null check here: Youxikaishi is true only when it exists.
        if (name) Zhandou::Instance()->Wenbengengxin(*name + "使用了" + yuan.Name);
        if (engine::Object* beibao = beibaoobj.Get()) beibao->SetActive(false);
    }
}

// Applies one unit. Shengxiao counts it, Jujue ends the use unpaid from this unit on, and Wuxiao
// spends the whole amount for its grants. The first switch holds the items that need no unit and
// must stay ahead of the null check; what is added to the second may rely on one.
Wupin::Yingyongjieguo Wupin::Yingyong(int32_t id, int32_t level, const std::shared_ptr<Shuxing>& jichu,
                                      float yaoxiao) {
    const auto Jieguo = [](bool shengxiao) {
        return shengxiao ? Yingyongjieguo::Shengxiao : Yingyongjieguo::Jujue;
    };
    switch (id) {
        case Wupinid::Putongfuwenbaoxiang:
        case Wupinid::Xiyoufuwenbaoxiang:
        case Wupinid::Shishifuwenbaoxiang:
            return Jieguo(Fuwenbaoxiang(id, level));
        case Wupinid::Pengrenshu:
        case Wupinid::Zhuanshishu:
        case Wupinid::Taojiahuanjiashu:
        case Wupinid::Youxicehuashu:
            return Jieguo(Jinengshu(id));
        default:
            break;
    }
    // Every other case acts on the unit. Without one (a dish eaten in town) the item is
    // consumed for its grants alone, as an item without a case is.
    if (jichu == nullptr) return Yingyongjieguo::Wuxiao;
    Shuxing& u = *jichu;
    // Read afresh for each unit, so a unit that raises HP or MP is seen by the next. With HP 2000
    // and yaoxiao 1.5, the 0.1 potion below gets 1.5 × 2000 × 0.1 = 300.
    const auto hp = static_cast<float>(u.HP());
    const auto mp = static_cast<float>(u.MP());
    switch (id) {
        case Wupinid::Shengmingyaoshuixiao:
            return Jieguo(Yaoshui(jichu, Zhuangtaiid::Shengminghuifu, yaoxiao * hp * 0.1f));
        case Wupinid::Shengmingyaoshuida:
            return Jieguo(Yaoshui(jichu, Zhuangtaiid::Shengminghuifu, yaoxiao * hp * 0.25f));
        case Wupinid::Shengmingyaoshuiji:
            return Jieguo(Yaoshui(jichu, Zhuangtaiid::Shengminghuifu, yaoxiao * hp * 1.0f));
        case Wupinid::Faliyaoshuixiao:
            return Jieguo(Yaoshui(jichu, Zhuangtaiid::Falihuifu, yaoxiao * mp * 0.1f));
        case Wupinid::Faliyaoshuida:
            return Jieguo(Yaoshui(jichu, Zhuangtaiid::Falihuifu, yaoxiao * mp * 0.25f));
        case Wupinid::Faliyaoshuiji:
            return Jieguo(Yaoshui(jichu, Zhuangtaiid::Falihuifu, yaoxiao * mp * 1.0f));
        case Wupinid::Bengdai: {
            const int64_t dqhp = u.DQHP();
            // The lost health, HP minus DQHP. The lowest 64-bit value has no positive counterpart,
            // so it is replaced by the largest one before the sum. HP 1000 with DQHP 400 gives
            // 600, and the status below gets a tenth, 60.
            const int64_t sunshi = Baohejisuan::Jia(u.HP(), dqhp == std::numeric_limits<int64_t>::min()
                                                                ? std::numeric_limits<int64_t>::max()
                                                                : -dqhp);
            Jiazhuangtai(jichu, Zhuangtaiid::Zaisheng,
                         engine::TruncToInt64(0.1f * static_cast<float>(sunshi)));
            Jianceng(u, {{Zhuangtaiid::Liuxue, 0.6f}, {Zhuangtaiid::Zhongshang, 0.6f}});
            return Yingyongjieguo::Shengxiao;
        }
        case Wupinid::Huohua:
            Jiazhuangtai(jichu, Zhuangtaiid::Ranshao, 200);
            return Yingyongjieguo::Shengxiao;
        case Wupinid::Binghua:
            Jiazhuangtai(jichu, Zhuangtaiid::Dongshang, 200);
            return Yingyongjieguo::Shengxiao;
        case Wupinid::Tangshangyao: {
            Huokang(u, 30);
            Jianceng(u, {{Zhuangtaiid::Ranshao, 0.6f}, {Zhuangtaiid::Ronghua, 0.3f}});
            return Yingyongjieguo::Shengxiao;
        }
        case Wupinid::Bingjiling:
            Huokang(u, 25);
            return Yingyongjieguo::Shengxiao;
        case Wupinid::Nanguapai:
            Jiazhuangtai(jichu, Zhuangtaiid::Wuligongji, engine::TruncToInt64(hp * 0.05f));
            return Yingyongjieguo::Shengxiao;
        case Wupinid::Shijianzhisha:
            // It lasts the fight: with the catalogue's clear on Time it would leave at once
            // (item statuses have no duration), so it keeps only the dispel, and the
            // fight's end clears it.
            jichu->Tianjiabuff(std::make_shared<Zhuangtai>(
                Zhuangtaicanshu{.id = Zhuangtaiid::Jiasu,
                                .mag = 50,
                                .chixu = true,
                                .zhuangtaiqingchufangshi = {Zhuangtaiqingchufangshi::Kequsan},
                                .gongjizhe = jichu}));
            return Yingyongjieguo::Shengxiao;
        case Wupinid::Jinghuayaoshui:
            u.Qingchubuff(1, true, Zhengfubuff::Fumianbuff, true);
            return Yingyongjieguo::Shengxiao;
        case Wupinid::Chunjingyaoshui:
            u.Qingchubuff(1000, false, Zhengfubuff::Fumianbuff, false);
            return Yingyongjieguo::Shengxiao;
        case Wupinid::Duyao:
            Jiazhuangtai(jichu, Zhuangtaiid::Zhongdu, engine::TruncToInt64(yaoxiao * hp * 0.1f));
            return Yingyongjieguo::Shengxiao;
        default:
            break;
    }
    // Each row is one flat raise by h.shuzhi, with 0 as the percentage argument.
    for (const Yongjiuhang& h : kYongjiubiao) {
        if (h.id == id) {
            u.Biandongshuxing(h.leixing, h.shuzhi, 0.0f, true, 1, false, false);
            return Yingyongjieguo::Shengxiao;
        }
    }
    // Reached by items that have neither a case nor a row, whose only benefit is the grants
    // credited in Zhifu.
    return Yingyongjieguo::Wuxiao;
}

// Each call gives one rune of the chest's rarity, picked anew, so five chests used together are
// five separate draws. False keeps the chest and stops the use.
bool Wupin::Fuwenbaoxiang(int32_t id, int32_t level) {
    const Fuwenxiyoudu xiyoudu = id == Wupinid::Putongfuwenbaoxiang  ? Fuwenxiyoudu::Putong
                                 : id == Wupinid::Xiyoufuwenbaoxiang ? Fuwenxiyoudu::Xiyou
                                                                     : Fuwenxiyoudu::Shishi;
    Fuwenliebiao* fuwen = Fuwenliebiao::Instance();
    std::vector<Fuwenleixing> houxuan;
    if (fuwen != nullptr) {
        for (const auto& [leixing, hang] : fuwen->fuwenzidian())
            if (hang.Yanse != Fuwenyanse::Wuse && hang.Xiyoudu == xiyoudu) houxuan.push_back(hang.Leixing);
    }
    if (houxuan.empty()) {
        // Nothing to give: the chest stays in the bag.
        engine::Log::Warning("Wupin: the rune catalogue has no coloured rune for chest " +
                             std::to_string(id));
        return false;
    }
    const auto k = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(houxuan.size())));
    // Here fuwen cannot be null: without an instance houxuan stays empty and the function has
    // already returned. The chest's level is handed on to the rune.
    fuwen->Tianjiafuwen(houxuan[k], level);
    return true;
}

// Adds to a mastery through Tianjiajineng: two books to a fixed one already known, one to a random
// open one and the last to a random known one. False means the book stays in the bag.
bool Wupin::Jinengshu(int32_t id) {
    Zhihuijinengliebiao* zhihui = Zhihuijinengliebiao::Instance();
    if (zhihui == nullptr) return false;
    const std::vector<Zhihuijineng>& list = Save::Dangqiancundang().Zhihuilist;
    const auto youjineng = [&list](Zhihuileixing leixing) {
        return std::any_of(list.begin(), list.end(),
                           [leixing](const Zhihuijineng& j) { return j.Leixing == leixing; });
    };
    switch (id) {
        case Wupinid::Pengrenshu:
        case Wupinid::Taojiahuanjiashu: {
            const Zhihuileixing leixing =
                id == Wupinid::Pengrenshu ? Zhihuileixing::Chuyijingtong : Zhihuileixing::Jiaoyijingtong;
            if (!youjineng(leixing)) {
                Tishi(kWufalijie);
                return false;
            }
            zhihui->Tianjiajineng(leixing, nullptr);
            return true;
        }
        case Wupinid::Zhuanshishu: {
            std::vector<Zhihuileixing> houxuan;
            // The count stops below Wu, so a mastery can be drawn only if its value lies between 0
            // and Wu. Values without a row or not marked Kaifang are passed over.
            for (int32_t k = 0; k < static_cast<int32_t>(Zhihuileixing::Wu); ++k) {
                const auto leixing = static_cast<Zhihuileixing>(k);
                const Zhihuijineng* hang = zhihui->zhihuizidian.Find(leixing);
                if (hang != nullptr && hang->Kaifang) houxuan.push_back(leixing);
            }
            if (houxuan.empty()) {
                engine::Log::Warning("Wupin: no open mastery for book 151");
                return false;
            }
            const Zhihuileixing leixing =
                houxuan[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(houxuan.size())))];
            // Asked before Tianjiajineng runs, because the answer decides whether the tip
            // announces an unlock; afterwards the mastery could already be in the list.
            if (youjineng(leixing)) {
                Tishi(kZhishizengjia);
                zhihui->Tianjiajineng(leixing, nullptr);
            } else {
                const Zhihuijineng* xin = zhihui->Tianjiajineng(leixing, nullptr);
                Tishi(std::string(kZhishizengjia) + "\n解锁[" + (xin != nullptr ? xin->Name : std::string()) +
                      "]");
            }
            return true;
        }
        // Yingyong passes only four ids, so this is Youxicehuashu. It draws from what the player
        // already has and is refused while that is nothing.
        default: {
            std::vector<Zhihuileixing> houxuan;
            for (const Zhihuijineng& j : list) houxuan.push_back(j.Leixing);
            if (houxuan.empty()) {
                Tishi(kWufalijie);
                return false;
            }
            const Zhihuileixing leixing =
                houxuan[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(houxuan.size())))];
            const Zhihuijineng* jineng = zhihui->Tianjiajineng(leixing, nullptr);
            Tishi(std::string(kZhishizengjia) + "\n增加[" +
                  (jineng != nullptr ? jineng->Name : std::string()) + "]经验");
            return true;
        }
    }
}

// Each grant is matched to its row in kZengjiabiao. When an item grants the same attribute twice,
// the second gain is worked out from the value the first has already raised. The hero choice panel
// is closed even when no record was found.
void Wupin::Zengjiashuxing(int32_t id, const std::vector<Wupinzengjiashuxing>& zengjialeixing,
                           int64_t shiyongcishu) {
    if (SX* sx = Chazhaojuese(id)) {
        for (const Wupinzengjiashuxing& zengjia : zengjialeixing) {
            for (const Zengjiahang& h : kZengjiabiao) {
                if (h.leixing != zengjia.Leixing) continue;
                float& zhi = sx->*h.zhi;
                // From the value before this grant, in single precision.
                const float d = static_cast<float>(zengjia.Shuzhi) / (h.k * zhi + h.c);
                Jisuanzengjiashuxing(zhi, zengjia, d, shiyongcishu);
                break;
            }
        }
    }
    if (engine::Object* beijing = xuanzebeijing.Get()) beijing->SetActive(false);
}

// Adds the gain of all units used together. The per-unit gain is fixed before the first, so using
// 10 at once does not shrink it along the way as 10 separate uses would.
void Wupin::Jisuanzengjiashuxing(float& zhi, const Wupinzengjiashuxing& zengjia, float zuixiaozhi,
                                 int64_t shiyongcishu) {
    const float f = static_cast<float>(zengjia.Shuzhi) * 0.005f;
    // Above this count one multiplication by the floor f replaces the loop, which bounds the loop
    // below to 100000 steps.
    if (shiyongcishu > 100000) {
        zhi += f * static_cast<float>(shiyongcishu);
        return;
    }
    if (shiyongcishu < 1) return;
    // The floor keeps a high value growing. For Hp and a Shuzhi of 30 it is 0.15: at value 15000
    // the formula gives only 30 / 315, about 0.095, so 0.15 is added, while at 0 the formula's 2
    // is used.
    const float meici = std::max(zuixiaozhi, f);
    // Added step by step; a single product would round differently in single precision and give
    // slightly different saved values.
    for (int64_t i = 0; i < shiyongcishu; ++i) zhi += meici;
}

// ---- The bag window and the quick-use bar. ----

void Wupin::Start() {
    // The handlers hold a weak reference because a button can be clicked after this manager is
    // gone; they then do nothing.
    const engine::WeakRef<Wupin> self = this;
    if (engine::Button* b = cangkubutton.Get()) {
        b->onClick.AddListener([self] {
            if (Wupin* w = self.Get()) w->Dakaibeibao(nullptr);
        });
    }
    if (engine::Button* b = shedingmubiaoobj ? shedingmubiaoobj->GetComponent<engine::Button>() : nullptr) {
        b->onClick.AddListener([self] {
            if (Wupin* w = self.Get()) w->Shedingmubiao();
        });
    }
    if (engine::Button* b = wupinfanhui.Get()) {
        b->onClick.AddListener([self] {
            if (Wupin* w = self.Get()) w->Guanbibeibao();
        });
    }
    if (engine::Toggle* t = gaoliangtoggle.Get()) {
        // Set before the listener is attached and without notifying, so showing the saved setting
        // does not write it back.
        t->SetIsOnWithoutNotify(Save::Dangqiancundang().XianshiKeshiyongGaoliang);
        t->onValueChanged.AddListener([self](bool on) {
            Wupin* w = self.Get();
            if (w == nullptr) return;
            Save::Dangqiancundang().XianshiKeshiyongGaoliang = on;
            // A closed bag needs no recolouring: its rows are built anew, with the current
            // setting, at the next opening.
            if (w->beibaoobj && w->beibaoobj->ActiveInHierarchy()) w->GengxinGaoliang();
        });
    }
}

void Wupin::Dakaibeibao(const std::shared_ptr<Shuxing>& jichu) {
    // Comes before the rows are built, so that they and the detail panel show the catalogue's
    // present texts.
    Dingyiwupin();
    if (engine::Toggle* t = gaoliangtoggle.Get())
        t->SetIsOnWithoutNotify(Save::Dangqiancundang().XianshiKeshiyongGaoliang);
    if (engine::Object* o = shedingmubiaoobj.Get()) o->SetActive(true);
    // Without a unit there must be someone to credit, so the first hero record becomes the target
    // when none is chosen or the chosen one is gone. With no hero at all the bag stays shut.
    if (jichu == nullptr && Mubiao() == nullptr) {
        const std::vector<SX>& list = Save::Dangqiancundang().Jueselist;
        if (list.empty()) {
            Tishi("无法打开");
            return;
        }
        mubiaoid = list.front().ID;
    }
    if (Youxikaishi()) {
        if (engine::Object* o = shedingmubiaoobj.Get()) o->SetActive(false);
        // Hiding the field also limits the use: Shiyongshuliang returns 1 while it is inactive, so
        // in a fight each click uses one unit.
        if (Zhandoukaishi() && shurukuang) shurukuang->GetObject()->SetActive(false);
    }
    if (engine::Object* o = beibaoobj.Get()) o->SetActive(true);
    Xinjian(jichu);
}

void Wupin::Guanbibeibao() {
    if (engine::Object* o = beibaoobj.Get()) o->SetActive(false);
}

void Wupin::Xinjian(const std::shared_ptr<Shuxing>& jichu) {
    // A build spread over several frames may still be running; left alive, it would append its
    // rows to the same list as the new one.
    xinjianxiecheng.Stop();
    xinjianxiecheng = StartRoutine(Hangjianli(jichu));
}

void Wupin::Hangyanse(engine::Object* hang, const Wupinshuxing& wupin) const {
    engine::Text* name = Zijian<engine::Text>(hang, "物品名称Text");
    if (name == nullptr) return;
    name->color =
        wupin.Keshiyong && Save::Dangqiancundang().XianshiKeshiyongGaoliang ? kKeshiyongyanse : kPutongyanse;
}

// Builds the rows a few per frame. The unit is taken by value because the routine outlives the
// call that started it, and references to entries are fetched anew in each round, never kept
// across a frame.
engine::Routine Wupin::Hangjianli(std::shared_ptr<Shuxing> jichu) {
    Xiaohuiquanbu(wupinobjliebiao);
    const engine::WeakRef<Wupin> self = this;
    for (std::size_t i = 0;; ++i) {
        // The window may have gone with a reload between two frames, and the bag may
        // have changed: each row reads the bag as it is now.
        engine::Object* rongqi = content.Get();
        engine::Object* muban = wupinmuban.Get();
        if (rongqi == nullptr || muban == nullptr) co_return;
        const std::vector<Wupinshuxing>& bag = Wupinlist();
        if (i >= bag.size()) break;
        const Wupinshuxing& w = bag[i];
        engine::Object* hang = GetScene()->Instantiate(*muban, rongqi);
        hang->name = w.Name;
        // The list size is the number of rows already placed: the first sits at -400, the third at
        // -75 × 2 - 400 = -550.
        Fangzhi(hang, 0.0f, -75.0f * static_cast<float>(wupinobjliebiao.size()) - 400.0f);
        if (engine::Text* t = Zijian<engine::Text>(hang, "物品名称Text"))
            t->text = w.Kuaijieshiyong ? w.Name + "[快捷物品]" : w.Name;
        Hangyanse(hang, w);
        if (engine::Text* t = Zijian<engine::Text>(hang, "物品数量Text"))
            t->text = std::to_string(w.Shuliang.Value());
        if (engine::Button* b = Zijian<engine::Button>(hang, "物品Button")) {
            const Wupinweizhi weizhi{.weizhi = i, .id = w.Id, .level = w.Level};
            // The row remembers position, id and level, since the entry itself may have moved or
            // gone by the time of the click.
            b->onClick.AddListener([self, weizhi, jichu] {
                Wupin* wupin = self.Get();
                if (wupin == nullptr) return;
                if (Wupinshuxing* entry = wupin->Zhaohui(weizhi)) wupin->Chakanwupinshuxing(*entry, jichu);
            });
        }
        wupinobjliebiao.emplace_back(hang);
        // The wait is skipped after the last row, so the height below is set without an extra
        // frame.
        if (wupinobjliebiao.size() % kMeizhenhangshu == 0 && i + 1 < bag.size()) co_await engine::NextFrame{};
    }
    if (engine::Object* rongqi = content.Get()) {
        const auto n = static_cast<int64_t>(Wupinlist().size());
        // Up to 10 rows fit the fixed height; 11 rows need 75 × 11 + 50 = 875.
        Gaodu(rongqi, n <= 10 ? 800 : 75 * n + 50);
    }
}

void Wupin::GengxinGaoliang() {
    const std::vector<Wupinshuxing>& bag = Wupinlist();
    // Rows and entries are paired by index. While the rows are still being built there are fewer
    // of them than entries, and the rest take their colour when they are created.
    const std::size_t n = std::min(wupinobjliebiao.size(), bag.size());
    for (std::size_t i = 0; i < n; ++i)
        if (engine::Object* hang = wupinobjliebiao[i].Get()) Hangyanse(hang, bag[i]);
}

void Wupin::Shedingmubiao() {
    Xiaohuiquanbu(xuanzejiachengobjliebiao);
    if (engine::Object* beijing = xuanzebeijing.Get()) beijing->SetActive(true);
    engine::Object* rongqi = xuanzejiachengcontent.Get();
    engine::Object* muban = xuanzemuban.Get();
    if (rongqi == nullptr || muban == nullptr) {
        engine::Log::Warning("Wupin: the target list has no container or template");
        return;
    }
    const engine::WeakRef<Wupin> self = this;
    for (const SX& sx : Save::Dangqiancundang().Jueselist) {
        if (!sx.yijiesuo) continue;
        const auto n = static_cast<int64_t>(xuanzejiachengobjliebiao.size());
        engine::Object* anniu = GetScene()->Instantiate(*muban, rongqi);
        anniu->name = sx.NAME;
        if (engine::Text* t = Zijian<engine::Text>(anniu, "按钮Button/名称Text")) t->text = sx.NAME;
        if (engine::Button* b = Zijian<engine::Button>(anniu, "按钮Button")) {
            // Id and name are copied for the handler, because the record belongs to the save and
            // may not be there at the click.
            const int32_t id = sx.ID;
            const std::string name = sx.NAME;
            b->onClick.AddListener([self, id, name] {
                Wupin* w = self.Get();
                if (w == nullptr) return;
                w->mubiaoid = id;
                if (engine::Text* t = w->shedingmubiaotext.Get()) t->text = name;
                if (engine::Object* beijing = w->xuanzebeijing.Get()) beijing->SetActive(false);
            });
        }
        // Three buttons to a line: the fifth has n = 4, so x is 200 × 1 - 200 = 0 and y is -120 ×
        // 1 - 80 = -200.
        Fangzhi(anniu, static_cast<float>(200 * (n % 3) - 200), static_cast<float>(-120 * (n / 3) - 80));
        Gaodu(rongqi, n <= 9 ? 400 : 120 * ((n - 1) / 3) + 150);
        xuanzejiachengobjliebiao.emplace_back(anniu);
    }
}

// Copies the button template kept by Wenjian. It returns null, after a warning, when the template
// or the parent is missing, so callers check before placing the button or adding a handler.
engine::Object* Wupin::Anniu(engine::Object* parent, const std::string& name, const std::string& label) {
    Wenjian* wenjian = Wenjian::Instance();
    engine::Object* muban = wenjian != nullptr ? wenjian->anniu.Get() : nullptr;
    if (parent == nullptr || muban == nullptr) {
        engine::Log::Warning("Wupin: no button template or no place for button " + name);
        return nullptr;
    }
    engine::Object* anniu = GetScene()->Instantiate(*muban, parent);
    anniu->name = name;
    if (engine::Text* t = Zijian<engine::Text>(anniu, "按钮Button/名称Text")) t->text = label;
    return anniu;
}

void Wupin::Chakanwupinshuxing(Wupinshuxing& wupin, const std::shared_ptr<Shuxing>& jichu) {
    const std::optional<Wupinweizhi> weizhi = Weizhi(wupin);
    if (!weizhi) {
        engine::Log::Warning("Wupin: item " + std::to_string(wupin.Id) + " is not in the current bag");
        return;
    }
    engine::Object* xiangqing = dianjiwupinbeijing.Get();
    if (xiangqing != nullptr) xiangqing->SetActive(true);

    std::string biaoqian;
    Jisuan* jisuan = Jisuan::Instance();
    for (const Wupinzengjiashuxing& z : wupin.Zengjiashuxing) {
        if (z.Shuzhi == 0) continue;
        const std::string* name =
            jisuan != nullptr ? Chabiao::Hang(jisuan->Shuxingleixingzidian, z.Leixing, "Wupin", "attribute")
                              : nullptr;
        // A negative amount brings its own minus sign, so only a positive one gets a plus: 5 ends
        // in +5 and -5 in -5.
        biaoqian += engine::Format::Compose("[{0}经验{1}{2}]", name != nullptr ? *name : std::string(),
                                            z.Shuzhi >= 1 ? "+" : "", z.Shuzhi);
    }
    if (!biaoqian.empty()) biaoqian += "\n";
    if (wupin.Level > 0) biaoqian += engine::Format::Compose("[等级{0}]", wupin.Level);
    if (wupin.Keshiyong) biaoqian += "[可使用]";
    if (wupin.Jinyouxishiyong) biaoqian += "[战斗使用]";
    if (wupin.Yaoshui) biaoqian += "[药水]";
    if (wupin.Xiaohaopin && wupin.Keshiyong) biaoqian += "[消耗品]";
    for (const Zidanmeiju leixing : wupin.Zidanleixing) {
        if (leixing == Zidanmeiju::Wu) continue;
        const std::string* name = Chabiao::Hang(Zidan::Zidanzidian(), leixing, "Wupin", "ammunition family");
        if (name != nullptr) biaoqian += "[" + *name + "]";
    }
    if (engine::Text* t = dianjiwupintext.Get())
        t->text = wupin.Name + "\n" + biaoqian + "\n" + wupin.Miaoshu;
    const bool youxizhong = Youxikaishi();
    if (engine::Object* o = zidingyichuangkouobj.Get()) o->SetActive(!youxizhong);

    const engine::WeakRef<Wupin> self = this;
    // The previous button goes first; otherwise each item looked at would leave one more button,
    // still bound to the earlier item.
    if (engine::Object* o = chuangjianjihuobutton.Get()) o->Destroy();
    chuangjianjihuobutton = Anniu(xiangqing, "激活", "使用");
    if (engine::Object* jihuo = chuangjianjihuobutton.Get()) {
        Fangzhi(jihuo, 300.0f, -1370.0f);
        if (engine::Button* b = Zijian<engine::Button>(jihuo, "按钮Button")) {
            const Wupinweizhi wz = *weizhi;
            b->onClick.AddListener([self, wz, jichu] {
                Wupin* w = self.Get();
                if (w == nullptr) return;
                Wupinshuxing* entry = w->Zhaohui(wz);
                if (entry == nullptr) return;
                const SX* mubiao = w->Mubiao();
                // The chosen target comes first, then the unit, then -1 for nobody. Usewupin still
                // prefers the unit's own id when there is a unit.
                const int32_t id = mubiao != nullptr ? mubiao->ID : jichu != nullptr ? jichu->Id : -1;
                w->Usewupin(*entry, jichu, id, false);
            });
        }
    }

    // What follows sets up the quick-use button, which matters only in a run:
    // Chongjiankuaijiewupin builds no bar outside one.
    if (!youxizhong) return;
    if (engine::Object* o = chuangjiankuaijiebutton.Get()) o->Destroy();
    chuangjiankuaijiebutton =
        Anniu(xiangqing, "设置快捷", wupin.Kuaijieshiyong ? "移除快捷方式" : "设置快捷方式");
    if (engine::Object* kuaijie = chuangjiankuaijiebutton.Get()) {
        Fangzhi(kuaijie, -280.0f, -350.0f);
        if (engine::Button* b = Zijian<engine::Button>(kuaijie, "按钮Button")) {
            const Wupinweizhi wz = *weizhi;
            // Weak, because the label belongs to a button that is destroyed when another item is
            // opened.
            const engine::WeakRef<engine::Text> biaoqianwenben =
                Zijian<engine::Text>(kuaijie, "按钮Button/名称Text");
            b->onClick.AddListener([self, wz, biaoqianwenben] {
                Wupin* w = self.Get();
                if (w == nullptr) return;
                if (Wupinshuxing* entry = w->Zhaohui(wz)) w->Shezhikuaijiewupin(*entry, biaoqianwenben.Get());
            });
        }
    }
}

void Wupin::Shezhikuaijiewupin(Wupinshuxing& wupin, engine::Text* biaoqian) {
    // The mark lives on the bag entry itself, and Dingyiwupin carries it over when the bag is
    // opened again just below.
    wupin.Kuaijieshiyong = !wupin.Kuaijieshiyong;
    if (biaoqian != nullptr) biaoqian->text = wupin.Kuaijieshiyong ? "移除快捷方式" : "设置快捷方式";
    Chongjiankuaijiewupin();
    Dakaibeibao(nullptr);
    if (engine::Object* xiangqing = dianjiwupinbeijing.Get()) xiangqing->SetActive(false);
}

// Discards the bar and builds it from the marked entries, as their quantities and positions are
// baked into the buttons. Every change to the bag during a run must therefore be followed by this
// call; outside a run it does nothing.
void Wupin::Chongjiankuaijiewupin() {
    if (!Youxikaishi()) return;
    std::vector<Wupinweizhi> kuaijie;
    const std::vector<Wupinshuxing>& bag = Wupinlist();
    for (std::size_t i = 0; i < bag.size(); ++i)
        if (bag[i].Kuaijieshiyong) kuaijie.push_back({.weizhi = i, .id = bag[i].Id, .level = bag[i].Level});
    Xiaohuiquanbu(kuaijieobjlist);
    engine::Object* rongqi = kuaijiecontent.Get();
    if (rongqi == nullptr) return;

    const engine::WeakRef<Wupin> self = this;
    for (const Wupinweizhi& wz : kuaijie) {
        const Wupinshuxing& w = bag[wz.weizhi];
        engine::Object* anniu =
            Anniu(rongqi, w.Name, engine::Format::Compose("{0}\n{1}", w.Name, w.Shuliang.Value()));
        if (anniu == nullptr) return;
        kuaijieobjlist.emplace_back(anniu);
        const auto a = static_cast<int64_t>(kuaijieobjlist.size()) - 1;
        // Three to a line: the fifth button has a = 4, giving x = 260 × 1 - 260 = 0 and y = -90 ×
        // 1 - 50 = -140.
        Fangzhi(anniu, static_cast<float>(260 * (a % 3) - 260), static_cast<float>(-90 * (a / 3) - 50));
        if (engine::Button* b = Zijian<engine::Button>(anniu, "按钮Button")) {
            b->onClick.AddListener([self, wz] {
                Wupin* wupin = self.Get();
                Zhandou* zhandou = Zhandou::Instance();
                if (wupin == nullptr || zhandou == nullptr) return;
                // No unit has the turn before the first one of a round.
                const int32_t k = zhandou->DQxingdong;
                if (k < 0 || static_cast<std::size_t>(k) >= zhandou->xingdongshuxinglist.size()) return;
                // The user is looked up at the click, not when the bar is built, so the item goes
                // to the unit whose turn it is then.
                const std::shared_ptr<Shuxing> jichu =
                    zhandou->xingdongshuxinglist[static_cast<std::size_t>(k)];
                if (jichu == nullptr) return;
                // The -1 is never used as a hero id, since jichu is set here. The final true makes
                // Usewupin rebuild only this bar and leave the bag window closed.
                if (Wupinshuxing* entry = wupin->Zhaohui(wz)) wupin->Usewupin(*entry, jichu, -1, true);
            });
        }
    }
    const auto n = static_cast<int64_t>(kuaijieobjlist.size());
    // Two lines fit into 190. A seventh button starts a third line and gives 280, and each further
    // line adds 90, so ten buttons give 370.
    Gaodu(rongqi, n <= 6 ? 190 : 90 * ((n - 7) / 3) + 280);
}

// Covers the references set in the scene as well as those made at run time: the row, target and
// quick-use lists and the two buttons of the detail panel.
void Wupin::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(cangkubutton);
    visitor(beibaoobj);
    visitor(content);
    visitor(wupinmuban);
    visitor(shurukuang);
    visitor(wupinfanhui);
    visitor(xuanzebeijing);
    visitor(xuanzejiachengcontent);
    visitor(xuanzemuban);
    visitor(dianjiwupinbeijing);
    visitor(dianjiwupintext);
    visitor(zidingyichuangkouobj);
    visitor(shedingmubiaoobj);
    visitor(shedingmubiaotext);
    visitor(kuaijiecontent);
    visitor(gaoliangtoggle);
    visitor(wupinobjliebiao);
    visitor(xuanzejiachengobjliebiao);
    visitor(kuaijieobjlist);
    visitor(chuangjianjihuobutton);
    visitor(chuangjiankuaijiebutton);
}
