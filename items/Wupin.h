#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Zidanmeiju.h"
#include "engine/Button.h"
#include "engine/InputField.h"
#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/OrderedMap.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "items/Shijiewupin.h"
#include "items/Shipinzhonglei.h"
#include "items/Wupinshuxing.h"
#include "items/Wupinzengjiashuxing.h"
#include "runs/Shijieleixing.h"

class SX;
class Shuxing;

// Where a button finds its bag entry again at click time: the place the entry had when
// the button was built, checked against its id and level. Adds append and payments
// remove, so an entry can move or leave while its button stays on the screen.
struct Wupinweizhi {
    std::size_t weizhi = 0;
    int32_t id = 0;
    int32_t level = 0;
};

// The item manager: the item catalogue and the one way to add items to a world's bag
// and to take them out; using items; the bag window and the quick-use bar of a run.
// None of its operations saves; callers save at their own points.
class Wupin : public engine::Manager<Wupin> {
public:
    using Shipinzhonglei = ::Shipinzhonglei;
    using Wupinzengjiashuxing = ::Wupinzengjiashuxing;

    // ---- The bag window and the quick-use bar, set in the scene. ----
    engine::Ref<engine::Button> cangkubutton;  // opens the window without a unit
    engine::Ref<engine::Object> beibaoobj;
    engine::Ref<engine::Object> content;  // the rows
    // One row: "物品名称Text", "物品数量Text" and the button "物品Button".
    engine::Ref<engine::Object> wupinmuban;
    engine::Ref<engine::InputField> shurukuang;  // how many to use
    engine::Ref<engine::Button> wupinfanhui;     // closes the window
    engine::Ref<engine::Object> xuanzebeijing;   // the target-choice list
    engine::Ref<engine::Object> xuanzejiachengcontent;
    // One target: "按钮Button" and its label "按钮Button/名称Text".
    engine::Ref<engine::Object> xuanzemuban;
    engine::Ref<engine::Object> dianjiwupinbeijing;  // the detail; its buttons are made inside
    engine::Ref<engine::Text> dianjiwupintext;
    engine::Ref<engine::Object> zidingyichuangkouobj;  // part of the detail shown outside a run
    engine::Ref<engine::Object> shedingmubiaoobj;      // the set-target button
    engine::Ref<engine::Text> shedingmubiaotext;
    engine::Ref<engine::Object> kuaijiecontent;  // the quick-use bar of the battle screen
    engine::Ref<engine::Toggle> gaoliangtoggle;  // may be absent

    // ---- What the window shows. ----
    std::vector<engine::Ref<engine::Object>> wupinobjliebiao;  // the rows, in bag order
    std::vector<engine::Ref<engine::Object>> xuanzejiachengobjliebiao;
    std::vector<engine::Ref<engine::Object>> kuaijieobjlist;
    engine::Ref<engine::Object> chuangjianjihuobutton;    // "使用" of the open detail
    engine::Ref<engine::Object> chuangjiankuaijiebutton;  // its quick-use toggle
    engine::RoutineHandle xinjianxiecheng;                // the row build now running
    // The hero chosen as target, by its ID: the roster is rebuilt by every load and slot
    // switch, so a reference into it would not last.
    std::optional<int32_t> mubiaoid;

    // Rows at most per frame.
    static constexpr int32_t kMeizhenhangshu = 15;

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
    // Takes index units of id as Xiaohaowupin does, but gives no by-products: the items
    // are moved elsewhere (into the rocket's cargo), not used up.
    bool Nachuwupin(int32_t id, int64_t index, int32_t level = -1);

    // Rebuilds every entry of the current world's bag from its catalogue row, keeping its
    // quantity, level, quick-use flag and used share; restores formulas lost by saving.
    void Dingyiwupin();

    // ---- Using items. ----
    // Uses the bag entry `wupin` of the current world: on the unit `jichu` when given,
    // else crediting hero `id`; `kuaijieshiyong`: the use came from the quick-use bar.
    // Units are applied one by one up to the count asked for; the first one refused ends
    // the loop, and exactly the units applied are paid and credited.
    void Usewupin(Wupinshuxing& wupin, const std::shared_ptr<Shuxing>& jichu, int32_t id,
                  bool kuaijieshiyong);
    // Credits the grants of one item, used `shiyongcishu` times, to the hero `id` of the
    // live slot; then hides the target-choice list, whether or not the hero was found.
    void Zengjiashuxing(int32_t id, const std::vector<Wupinzengjiashuxing>& zengjialeixing,
                        int64_t shiyongcishu);
    // Adds the experience of `shiyongcishu` uses of one grant to `zhi`, in single
    // precision: more than 100,000 uses add f x n at once; fewer than 1 add nothing;
    // otherwise n additions of max(zuixiaozhi, f), with f = Shuzhi x 0.005.
    static void Jisuanzengjiashuxing(float& zhi, const Wupinzengjiashuxing& zengjia, float zuixiaozhi,
                                     int64_t shiyongcishu);

    // ---- The bag window and the quick-use bar. ----
    // Opens the bag window; `jichu` is the unit that will act, or none.
    void Dakaibeibao(const std::shared_ptr<Shuxing>& jichu);
    void Guanbibeibao();
    // Rebuilds the rows (15 per frame), stopping a build still running.
    void Xinjian(const std::shared_ptr<Shuxing>& jichu);
    // Opens the target-choice list: one button per unlocked hero.
    void Shedingmubiao();
    // Opens the detail of one bag entry, with its "使用" button and, in a run, its
    // quick-use toggle.
    void Chakanwupinshuxing(Wupinshuxing& wupin, const std::shared_ptr<Shuxing>& jichu);
    // Flips the entry's quick-use flag and writes the toggle's new caption into `biaoqian`.
    void Shezhikuaijiewupin(Wupinshuxing& wupin, engine::Text* biaoqian);
    // Recolours the row names after the highlight setting changed.
    void GengxinGaoliang();
    // Rebuilds the quick-use bar; only in a run.
    void Chongjiankuaijiewupin();

    // The chosen target's record in the live slot; nullptr when none is chosen or the
    // slot has no hero of that ID.
    SX* Mubiao() const;
    // The bag entry a button built for `weizhi` acts on now, or nullptr when that entry
    // has left the bag: the entry at the same place when it still has that id and level,
    // else the stack of that id and level wherever it is now.
    Wupinshuxing* Zhaohui(const Wupinweizhi& weizhi);
    // The place of an entry of the current bag; none for a record that is not in it.
    std::optional<Wupinweizhi> Weizhi(const Wupinshuxing& wupin);

    void VisitReferences(engine::ReferenceVisitor& visitor) override;

    // Where the bags live: ShijieBeibaoList and DQshijie of the live slot
    // (Save::Dangqiancundang). Only these functions know it.
    std::vector<Shijiewupin>& ShijieBeibaoList();
    Shijieleixing DQshijie() const;
    void SetDQshijie(Shijieleixing shijie);
    // The current world's bag, appended empty when the world has none yet.
    std::vector<Wupinshuxing>& Wupinlist();

protected:
    void Awake() override;
    void Start() override;

private:
    // Takes the units; the by-products of the first stack taken when `gei` is set.
    bool Nazou(int32_t id, int64_t index, int32_t level, bool gei);
    // What one unit did: took effect, had no effect (an id without a case, or a case
    // acting on a unit when there is none), or was refused with its message shown.
    enum class Yingyongjieguo { Shengxiao, Wuxiao, Jujue };
    // The effect of one unit of item `id` on `jichu` (none: nothing acts on a unit).
    Yingyongjieguo Yingyong(int32_t id, int32_t level, const std::shared_ptr<Shuxing>& jichu, float yaoxiao);
    // The payment of `yingyong` units applied of the entry `yuan` (as it was before the
    // use) that was at `weizhi`: grants, quantity, the detail, the log line.
    void Zhifu(const Wupinweizhi& weizhi, const Wupinshuxing& yuan, const std::shared_ptr<Shuxing>& jichu,
               int32_t jueseid, const std::optional<std::string>& juesename, int64_t yingyong);
    bool Fuwenbaoxiang(int32_t id, int32_t level);
    bool Jinengshu(int32_t id);
    // How many units to use: the count field while it shows, corrected in place.
    int64_t Shiyongshuliang(int64_t shuliang);
    engine::Routine Hangjianli(std::shared_ptr<Shuxing> jichu);
    void Hangyanse(engine::Object* hang, const Wupinshuxing& wupin) const;
    // A button from the shared template under `parent`, named `name` and labelled `label`.
    engine::Object* Anniu(engine::Object* parent, const std::string& name, const std::string& label);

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
