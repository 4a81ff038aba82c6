#include "items/Wupin.h"

#include <algorithm>
#include <string>

#include "core/Baohejisuan.h"
#include "core/Chabiao.h"
#include "core/Save.h"
#include "engine/Log.h"
#include "items/Juwaiziyuan.h"
#include "items/Wupinbiao.h"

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

bool Wupin::Pipei(const Wupinshuxing& entry, int32_t id, int32_t level) {
    return entry.Id == id && (level == -1 || entry.Level == level);
}

const Wupinshuxing* Wupin::Tianjiahang(int32_t id, int64_t shuliang) const {
    const Wupinshuxing* row = Chaxun(id);
    if (row == nullptr || row->Feiqi) return nullptr;
    // An entry holding nothing would only clutter the bag and the quick-use bar.
    if (shuliang <= 0) return nullptr;
    return row;
}

void Wupin::Duijia(std::vector<Wupinshuxing>& bag, Wupinshuxing* dui, const Wupinshuxing& row,
                   int64_t shuliang, int32_t level) {
    const int64_t amount = std::min(shuliang, Baohejisuan::kShangxian);
    if (dui != nullptr) {
        // Compared before adding: a quantity read from a damaged file may be anything, and
        // a stack below 0 holds nothing rather than swallowing what is added.
        const int64_t held = std::max<int64_t>(dui->Shuliang.Value(), 0);
        dui->Shuliang.SetValue(held >= Baohejisuan::kShangxian - amount ? Baohejisuan::kShangxian
                                                                        : held + amount);
    } else {
        Wupinshuxing copy = row.Fuzhi();
        copy.Shuliang.SetValue(amount);
        copy.Level = level;
        bag.push_back(std::move(copy));
    }
}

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

uint64_t Wupin::Piliangtianjia::Jian(int32_t id, int32_t level) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(id)) << 32) | static_cast<uint32_t>(level);
}

void Wupin::Piliangtianjia::Tianjia(int32_t id, int64_t shuliang, int32_t level) {
    const Wupinshuxing* row = wupin_.Tianjiahang(id, shuliang);
    if (row == nullptr) return;

    if (bag_ == nullptr) {
        bag_ = &wupin_.Wupinlist();
        // Walked from the end so that the first of several stacks of one id and level
        // (a damaged file may hold them) is the one kept, as the find in Tianjiawupin does.
        for (std::size_t i = bag_->size(); i-- > 0;) diyidui_[Jian((*bag_)[i].Id, (*bag_)[i].Level)] = i;
    }
    const auto [found, xin] = diyidui_.try_emplace(Jian(id, level), bag_->size());
    Duijia(*bag_, xin ? nullptr : &(*bag_)[found->second], *row, shuliang, level);
    yitianjia_ = true;
}

Wupin::Piliangtianjia::~Piliangtianjia() {
    if (!yitianjia_) return;
    wupin_.Chongjiankuaijiewupin();
    if (Juwaiziyuan* ziyuan = Juwaiziyuan::Instance()) ziyuan->Ziyuangengxin();
}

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

bool Wupin::Chiyou(int32_t id, int64_t k, int32_t level) {
    return Zongshuliang(id, level) >= k;
}

bool Wupin::Xiaohaowupin(int32_t id, int64_t index, int32_t level) {
    if (index <= 0) return false;
    // The check and the payment count the same stacks, so a caller that found enough
    // pays all of it, and by-products are given only for what was really taken.
    if (!Chiyou(id, index, level)) {
        engine::Log::Warning("the bag does not hold " + std::to_string(index) + " of item " +
                             std::to_string(id));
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
        if (!Pipei(entry, id, level) || held <= 0) {
            ++i;
            continue;
        }
        if (first) {
            chanwu = entry.Xiaohaochanwu;
            first = false;
        }
        const int64_t taken = std::min(held, left);
        left -= taken;
        entry.Shuliang.SetValue(held - taken);
        if (held - taken <= 0) {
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
    return Xiaohaowupin(id, index, -1);
}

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

void Wupin::Chongjiankuaijiewupin() {}

void Wupin::Dakaibeibao(const std::shared_ptr<Shuxing>& /*jichu*/) {}
