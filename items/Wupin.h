#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Zidanmeiju.h"
#include "engine/Manager.h"
#include "engine/OrderedMap.h"
#include "items/Shijiewupin.h"
#include "items/Shipinzhonglei.h"
#include "items/Wupinshuxing.h"
#include "items/Wupinzengjiashuxing.h"
#include "runs/Shijieleixing.h"

class Shuxing;

// The item manager: the item catalogue and the one way to add items to a world's bag
// and to take them out. None of its operations saves; callers save at their own points.
class Wupin : public engine::Manager<Wupin> {
public:
    using Shipinzhonglei = ::Shipinzhonglei;
    using Wupinzengjiashuxing = ::Wupinzengjiashuxing;

    // Rows by id, read-only: take a copy (Fuzhi) to keep one.
    const engine::OrderedMap<int32_t, Wupinshuxing>& wupinzidian() const { return wupinzidian_; }
    const engine::OrderedMap<Zidanmeiju, std::string>& zidanzidian() const { return zidanzidian_; }
    // The row of an id, or nullptr with a warning.
    const Wupinshuxing* Chaxun(int32_t id) const;

    // Adds shuliang of item id at level to the bag of world shijie (Moren: the current
    // world), stacking onto the first entry of the same id and level. Obsolete items,
    // unknown ids and amounts of 0 or less change nothing.
    void Tianjiawupin(int32_t id, int64_t shuliang, int32_t level = 0,
                      Shijieleixing shijie = Shijieleixing::Moren);

    // Many adds to the current world's bag in a row, for a caller that adds in a tight
    // loop (the lottery's draw-all): each Tianjia follows the rules of Tianjiawupin, but
    // the first stack of an id and level is found through an index of the bag, built at
    // the first add and kept in step with the stacks the adds append. The quick-use bar
    // and the currency display are refreshed once, when the adder is done: no frame is
    // drawn in between, so the screen ends as the same adds made one by one leave it.
    // While an adder lives the bag changes only through it.
    class Piliangtianjia {
    public:
        explicit Piliangtianjia(Wupin& wupin) : wupin_(wupin) {}
        ~Piliangtianjia();
        Piliangtianjia(const Piliangtianjia&) = delete;
        Piliangtianjia& operator=(const Piliangtianjia&) = delete;

        void Tianjia(int32_t id, int64_t shuliang, int32_t level = 0);

    private:
        static uint64_t Jian(int32_t id, int32_t level);

        Wupin& wupin_;
        // Fetched at the first add, as Tianjiawupin fetches it after its checks.
        std::vector<Wupinshuxing>* bag_ = nullptr;
        // Position of the first stack of each id and level in the bag.
        std::unordered_map<uint64_t, std::size_t> diyidui_;
        bool yitianjia_ = false;
    };

    // Does the current world's bag hold k units of id (level -1: any level)? This is
    // the test a caller makes before paying with Xiaohaowupin: both count the same
    // stacks.
    bool Chiyou(int32_t id, int64_t k, int32_t level = -1);
    // Units of id (level -1: any level) in the current world's bag.
    int64_t Zongshuliang(int32_t id, int32_t level = -1);

    // Takes index units of id from the current world's bag, stack after stack in bag
    // order, and gives back one of each by-product per unit taken. A bag that does not
    // hold index units pays nothing and answers false. index 0 or less changes nothing.
    bool Xiaohaowupin(int32_t id, int64_t index, int32_t level = -1);
    // The same for an entry's id (any level); nothing without an entry.
    bool Xiaohaowupin(const Wupinshuxing* wupin, int64_t index);

    // Rebuilds every entry of the current world's bag from its catalogue row, keeping its
    // quantity, level, quick-use flag and used share; restores formulas lost by saving.
    void Dingyiwupin();

    // Rebuilds the quick-use bar of a run. The bar comes with the bag window; until
    // then there is nothing to rebuild.
    void Chongjiankuaijiewupin();
    // Opens the bag window for the hero `jichu`.
    void Dakaibeibao(const std::shared_ptr<Shuxing>& jichu);

    // Where the bags live: ShijieBeibaoList and DQshijie of the live slot
    // (Save::Dangqiancundang). Only these functions know it.
    std::vector<Shijiewupin>& ShijieBeibaoList();
    Shijieleixing DQshijie() const;
    void SetDQshijie(Shijieleixing shijie);
    // The current world's bag, appended empty when the world has none yet.
    std::vector<Wupinshuxing>& Wupinlist();

protected:
    void Awake() override;

private:
    // The row an add of shuliang of id is made from; nullptr when the add changes nothing.
    const Wupinshuxing* Tianjiahang(int32_t id, int64_t shuliang) const;
    // Stacks shuliang onto `dui` (the bag's first stack of the id and level), or appends
    // a new stack copied from `row` when there is none.
    static void Duijia(std::vector<Wupinshuxing>& bag, Wupinshuxing* dui, const Wupinshuxing& row,
                       int64_t shuliang, int32_t level);
    std::vector<Wupinshuxing>& Beibao(Shijieleixing shijie);
    static bool Pipei(const Wupinshuxing& entry, int32_t id, int32_t level);

    engine::OrderedMap<int32_t, Wupinshuxing> wupinzidian_;
    engine::OrderedMap<Zidanmeiju, std::string> zidanzidian_;
};
