/*
 * Drives the rocket screen the way a player does and checks what it shows and stores. A case
 * writes plots, bag items and world records straight into the save slot, opens a plot through the
 * home screen, clicks buttons and then reads back the slot, the labels and the tip line. The slot
 * data must be in place before the plot is opened, because the texts are compared right after that
 * click. Fuel and cargo share a single list, input field and confirm button, so the row clicked
 * last decides what a confirm does.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/Zhandou.h"
#include "core/GameData.h"
#include "core/Save.h"
#include "engine/Button.h"
#include "engine/Context.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "homebase/Caikuangchang.h"
#include "homebase/Huojian.h"
#include "homebase/Jiayuan.h"
#include "homebase/Kongdiid.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "runs/Shijie.h"
#include "runs/ShijieLiebiao.h"
#include "runs/Shijieleixing.h"
#include "scene/SceneBuilder.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int32_t kRanliao = Wupinid::Moliranliao;  // 100 fuel a unit, weight 5

// The built scene after its first frame, with a slot that holds a game, the home screen
// open and a rocket plot as plot 0.
class HuojianTest : public ::testing::Test {
protected:
    // The data members below are initialised before this body runs, so the scene is already usable
    // here. The order of steps counts: the scene is installed and run once, then the slot gets its
    // game, then a second frame runs on that slot, and only then are the instances looked up.
    HuojianTest() {
        SceneBuilder::Install(scene);
        scene.RunFrame(kStep);
        Slot().Jueselist.emplace_back();
        scene.RunFrame(kStep);
        jiayuan = Jiayuan::Instance();
        wupin = Wupin::Instance();
        huojian = Huojian::Instance();
    }

    // Returned by reference, so that what a test writes lands in the current slot itself and not
    // in a copy.
    static GameData& Slot() { return Save::Dangqiancundang(); }
    static std::vector<Kongdi>& Plots() { return Slot().Kongdilist(); }

    // The row for the kind is dereferenced without a check, so the kind must be in the table. The
    // returned reference points to an entry of the plot list: adding another plot or clearing the
    // list can leave it dangling, so set up one plot fully before creating the next.
    Kongdi& Plot(int32_t kind) {
        Kongdi& k = jiayuan->Xinjiankongdi();
        const Kongdi& row = *jiayuan->jianzhuzidian.Find(kind);
        k.Id = kind;
        k.Level = 1;
        k.Name = row.Name;
        k.Miaoshu = row.Miaoshu;
        return k;
    }
    // A rocket plot with `ranliaocang` fuel tanks and `huocang` cargo holds, each module
    // at the level given.
    Kongdi& Rocket(const std::vector<int32_t>& ranliaocang, const std::vector<int32_t>& huocang) {
        Kongdi& k = Plot(Kongdiid::Huojian);
        for (int32_t level : ranliaocang) Module(k, 0, level);
        for (int32_t level : huocang) Module(k, 1, level);
        return k;
    }
    // Works on its own copy of the table row, so setting the level leaves the table untouched.
    // Nothing stops the same id from being added twice; the cases with several tanks depend on
    // that.
    void Module(Kongdi& k, int32_t id, int32_t level) {
        Gaizaolei g = huojian->gaizaozidian.Find(id)->Fuzhi();
        g.Level = level;
        k.Gaizaolist.push_back(g);
    }

    // A null root, an unknown path and an object without a button all give null, so that callers
    // can report a failure instead of crashing.
    static engine::Button* ButtonAt(engine::Object* root, const char* path) {
        engine::Object* o = root != nullptr ? root->Find(path) : nullptr;
        return o != nullptr ? o->GetComponent<engine::Button>() : nullptr;
    }
    // False covers both a missing button and a click that the button itself reports as failed.
    static bool Click(engine::Object* root, const char* path) {
        engine::Button* b = ButtonAt(root, path);
        return b != nullptr && b->Click();
    }
    // For objects that carry the button themselves rather than on a child.
    static bool Click(const engine::Ref<engine::Object>& obj) {
        engine::Button* b = obj ? obj->GetComponent<engine::Button>() : nullptr;
        return b != nullptr && b->Click();
    }

    // The home button is pressed only while the home screen is closed, so a test can open several
    // plots in a row. An ASSERT in a helper returns from the helper alone: the calling test goes
    // on after the failure is recorded.
    void OpenPlot(std::size_t i) {
        if (!jiayuan->jiayuanbeijing->activeSelf()) {
            ASSERT_TRUE(jiayuan->jiayuanbutton->Click());
        }
        // The objects stand in the order of the plot list, so plot i is opened through object i.
        // The bound is checked first because the index is used right after.
        ASSERT_LT(i, jiayuan->objlist.size());
        ASSERT_TRUE(Click(jiayuan->objlist[i].Get(), "空地Button"));
    }
    // The row of the shared list labelled with `name` first, clicked.
    void ClickRow(const std::string& name) {
        // Stops after one click. Entries of one item at different levels share a name, so the
        // first of them is the one taken.
        for (const auto& row : jiayuan->objliebiao) {
            if (row && row->name == name) {
                ASSERT_TRUE(Click(row.Get(), "按钮Button"));
                return;
            }
        }
        FAIL() << "no row " << name;
    }
    // A missing row or label becomes a placeholder instead of being dropped, so the positions
    // still match the list and a comparison fails visibly.
    std::vector<std::string> RowLabels() const {
        std::vector<std::string> out;
        for (const auto& row : jiayuan->objliebiao) {
            engine::Object* t = row ? row->Find("按钮Button/名称Text") : nullptr;
            out.push_back(t != nullptr ? t->GetComponent<engine::Text>()->text : "<none>");
        }
        return out;
    }
    // The field and the button are shared by the fuel and the cargo window, so a row has to be
    // clicked before typing and confirming mean anything.
    void Type(const std::string& s) { jiayuan->jiayuanxinjianshurukuang->SetText(s); }
    bool Confirm() { return jiayuan->jiayuanxinjianbutton->Click(); }
    std::string Tip() const { return Zhandou::Instance()->Tishitext->text; }
    // Called before the step under test, so that a tip left by an earlier step or case cannot pass
    // for a new one.
    void ClearTip() const { Zhandou::Instance()->Tishitext->text.clear(); }
    // With the default of -1 the level is ignored: units held at level 2 are counted too. A level
    // of 0 or more counts the units of that level alone.
    int64_t Held(int32_t id, int32_t level = -1) const { return wupin->Zongshuliang(id, level); }
    std::string Name(int32_t id) const { return wupin->Chaxun(id)->Name; }

    // ---- The star map. ----
    static const Shijie& Row(Shijieleixing k) { return *ShijieLiebiao::Instance()->Chaxun(k); }
    // The slot's record of world `k`, a copy of its row; a tag has no row and a bare record.
    static Shijie World(Shijieleixing k, bool jiesuo, bool yijinru = false, int32_t nandu = -1) {
        const Shijie* row = ShijieLiebiao::Instance()->Chaxun(k);
        Shijie w = row != nullptr ? row->Fuzhi() : Shijie();
        // Set again after the copy because a bare record has no kind of its own from a row.
        w.Leixing = k;
        w.Jiesuo = jiesuo;
        w.Yijinru = yijinru;
        w.Zuigaotongguannandu = nandu;
        return w;
    }
    // Names come in the order of the object list, which lets a test check the order of the planets
    // as well as their presence.
    std::vector<std::string> Planets() const {
        std::vector<std::string> out;
        for (const auto& o : huojian->xingqiuobjlist) out.push_back(o ? o->name : "<none>");
        return out;
    }
    void ClickPlanet(const std::string& name) {
        for (const auto& o : huojian->xingqiuobjlist) {
            if (o && o->name == name) {
                ASSERT_TRUE(Click(o.Get(), "按钮Button"));
                return;
            }
        }
        FAIL() << "no planet " << name;
    }
    // Looked up anew on each call because clicking another planet replaces the panel; a pointer
    // kept from before would belong to the old one. Null when there is no panel or it has no text.
    engine::Text* InfoText() const {
        engine::Object* info = huojian->Xingqiuxinxibeijing.Get();
        engine::Object* t = info != nullptr ? info->Find("文本/文本text") : nullptr;
        return t != nullptr ? t->GetComponent<engine::Text>() : nullptr;
    }
    // Null is a meaningful answer here: the panel of the world the player is in has no such
    // button.
    engine::Button* LaunchButton() const {
        return ButtonAt(huojian->Xingqiuxinxibeijing.Get(), "按钮/按钮Button");
    }
    // In the fifth world with the fourth unlocked, a rocket as plot 0 with a tank at level
    // 20, a hold, the parts and the landing module, and 5 units of cargo weighing 15: 1300
    // from the fourth world, 6165 heavy, so a flight costs 8014 (8014.5, halved to even).
    Kongdi& FifthWorldRocket(int32_t fuel) {
        Slot().DQshijie = Shijieleixing::Duzhangxing;
        // Tests reach into this list by position: 0 is the first world, whose best difficulty they
        // vary, and 2 is the destination, whose entered mark they vary.
        Slot().Shijielist = {World(Shijieleixing::Yuanshishijie, true, true),
                             World(Shijieleixing::Duzhangxing, true, true),
                             World(Shijieleixing::Shuangqixing, true)};
        // Dropping the old plots makes the new rocket plot 0 even when a test calls this once per
        // case.
        Plots().clear();
        Kongdi& k = Rocket({20}, {1});
        // Modules 2 and 3 add no weight. The total is 3000 for the bare rocket, 20 x 150 for the
        // tank, 150 for the hold and 15 for the cargo, which is 6165.
        Module(k, 2, 1);
        Module(k, 3, 1);
        k.Nengliang = fuel;
        Wupinshuxing huowu;
        huowu.Id = Wupinid::Yingmu;
        huowu.Shuliang.SetValue(5);
        huowu.Level = 2;
        k.Neizhiwupin.push_back(huowu);
        // The cargo record is pushed directly, not loaded through the window, so the stored weight
        // has to be kept in step by hand: 5 units of weight 3.
        k.Teshuzhi2 = 15;
        return k;
    }

    // Must stay declared before the scene reference, which is taken from it: members are
    // initialised in order of declaration.
    engine::Context ctx;
    engine::Scene& scene = ctx.GetScene();
    Jiayuan* jiayuan = nullptr;
    Wupin* wupin = nullptr;
    Huojian* huojian = nullptr;
};

// ---- The module table and the derived values ------------------------------------------------

TEST_F(HuojianTest, TheModuleTableHoldsTheFourRocketModules) {
    struct Row {
        int32_t id;
        const char* name;
        const char* miaoshu;
        int32_t cap;
        // Pairs of item id and quantity.
        std::vector<std::pair<int32_t, int32_t>> cost;
    };
    const std::vector<Row> rows = {
        {0, "燃料仓", "可添加1000燃料,重量150", 1000000, {{168, 50}, {175, 10}}},
        {1, "货仓", "可承载1000重量的物品,重量150", 1000000, {{168, 50}, {175, 10}}},
        {2, "基础配件", "火箭的各种基础配件,安装后才能启用", 1, {{177, 10}}},
        {3, "降落仓", "允许前往新的星球后降落,安装后才能前往新星球,并且会消耗", 1, {{177, 2}}},
    };
    // Compares the size first, so that a module added to the table without a row here fails the
    // test too.
    ASSERT_EQ(huojian->gaizaozidian.Size(), rows.size());
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        const Gaizaolei* g = huojian->gaizaozidian.Find(r.id);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->Id, r.id);
        EXPECT_EQ(g->Name, r.name);
        EXPECT_EQ(g->Miaoshu, r.miaoshu);
        // Table rows stay at level 0; a level belongs to the copy placed on a plot.
        EXPECT_EQ(g->Level, 0);
        EXPECT_EQ(g->Dengjishangxian, r.cap);
        // Flattened into pairs so that one comparison checks ids, quantities and their order.
        std::vector<std::pair<int32_t, int32_t>> cost;
        for (const Xiaohaowu& x : g->Xiaohaolist) cost.emplace_back(x.Id, x.Shuliang);
        EXPECT_EQ(cost, r.cost);
        EXPECT_TRUE(g->Qianzhigaizaolist.empty());
        EXPECT_TRUE(g->Chongtugaizaolist.empty());
    }
}

// Capacity is 1000 per level, summed over the modules of the same id. Weight is 3000, plus 150 per
// tank or hold level, plus the cargo weight; stored fuel adds nothing.
TEST_F(HuojianTest, TheRefreshShowsCapacitiesAndWeightOfTheOpenRocket) {
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> modules;  // id, level
        int32_t fuel;
        int32_t cargo;
        std::string text;
    };
    // Levels 2, 3 and 4 make 9 x 150 = 1350, so the rocket weighs 4350. In the last case three
    // million tank levels weigh 450000000; with 3000 and a cargo of 2147483647 that is 2597486647,
    // which a signed 32-bit sum could not hold.
    const std::vector<Case> cases = {
        {"bare", {}, 0, 0, "燃料储备:0/0\n物品容量:0/0\n重量:3000"},
        {"one of each, parts weigh nothing",
         {{0, 1}, {1, 1}, {2, 1}, {3, 1}},
         40,
         7,
         "燃料储备:40/1000\n物品容量:7/1000\n重量:3307"},
        {"levels summed over modules",
         {{0, 2}, {0, 3}, {1, 4}},
         0,
         0,
         "燃料储备:0/5000\n物品容量:0/4000\n重量:4350"},
        // Past what 32 bits hold: three tanks at the cap, and a full cargo weight.
        {"past 32 bits",
         {{0, 1000000}, {0, 1000000}, {0, 1000000}},
         2147483647,
         2147483647,
         "燃料储备:2147483647/3000000000\n物品容量:2147483647/0\n重量:2597486647"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Plots().clear();
        Kongdi& k = Plot(Kongdiid::Huojian);
        for (const auto& [id, level] : c.modules) Module(k, id, level);
        // Fuel and cargo are set before the plot is opened, since opening it is what writes the
        // text checked below.
        k.Nengliang = c.fuel;
        k.Teshuzhi2 = c.cargo;
        OpenPlot(0);
        EXPECT_EQ(huojian->zhizuogongchangdengjitext->text, "火箭基座");
        EXPECT_EQ(huojian->nengliangtext->text, c.text);
        EXPECT_TRUE(jiayuan->huojianobj->activeSelf());
    }
}

// ---- Fuel ---------------------------------------------------------------------------------

TEST_F(HuojianTest, FillingTakesWhatTheTankHoldsAndWastesOnlyTheLastUnit) {
    // The units spent are the least of the count typed, the stack held, 10000 and the missing fuel
    // divided by 100 and rounded up. A count below 1 or one that cannot be read becomes 1. A tank
    // at or above its capacity takes nothing and spends nothing.
    struct Case {
        const char* name;
        std::vector<int32_t> tanks;
        int32_t fuel;
        int64_t held;
        std::string typed;
        int32_t fuel_after;
        int64_t held_after;
        std::string tip;
    };
    // With 950 of 1000 in the tank, 50 are missing, so one unit of 100 is spent although 5 were
    // typed, and the fuel stops at 1000. In the last case the capacity is 3000000000, so both
    // units are spent, but 2147483600 + 200 does not fit the 32-bit field and is stored as
    // 2147483647.
    const std::vector<Case> cases = {
        {"a full tank", {1}, 1000, 5, "3", 1000, 5, "燃料已充满"},
        {"over full", {1}, 1200, 5, "3", 1200, 5, "燃料已充满"},
        {"what is missing, the last unit partly wasted", {1}, 950, 10, "5", 1000, 9, "已填充燃料"},
        {"as many as typed", {1}, 0, 10, "4", 400, 6, "已填充燃料"},
        {"at most 10000", {1000000, 1000000}, 0, 20000, "20000", 1000000, 10000, "已填充燃料"},
        {"count 0 is 1", {1}, 0, 5, "0", 100, 4, "已填充燃料"},
        {"a negative count is 1", {1}, 0, 5, "-5", 100, 4, "已填充燃料"},
        {"an unreadable count is 1", {1}, 0, 5, "abc", 100, 4, "已填充燃料"},
        {"a stack smaller than wanted", {5}, 0, 3, "10", 300, 0, "已填充燃料"},
        {"clamped into the field",
         {1000000, 1000000, 1000000},
         2147483600,
         5,
         "2",
         2147483647,
         3,
         "已填充燃料"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Plots().clear();
        // Emptied for each case, or units left over from the previous one would add to the
        // quantity held.
        Slot().Wupinlist().clear();
        Kongdi& k = Rocket(c.tanks, {});
        k.Nengliang = c.fuel;
        wupin->Tianjiawupin(kRanliao, c.held);
        wupin->Tianjiawupin(Wupinid::Mucai, 7);  // not a fuel: no row
        ClearTip();
        OpenPlot(0);
        ASSERT_TRUE(Click(huojian->xuanzepeifangobj));
        // Exactly one row: the other item put in the bag must not be offered as fuel.
        EXPECT_EQ(RowLabels(), std::vector<std::string>{Name(kRanliao) + "\n" + std::to_string(c.held)});
        ClickRow(Name(kRanliao));
        Type(c.typed);
        ASSERT_TRUE(Confirm());
        EXPECT_EQ(Plots()[0].Nengliang, c.fuel_after);
        EXPECT_EQ(Held(kRanliao), c.held_after);
        EXPECT_EQ(Tip(), c.tip);
        // The saved copy keeps what the rocket holds.
        ASSERT_NE(Slot().Huojianjianzhu, nullptr);
        EXPECT_EQ(Slot().Huojianjianzhu->Nengliang, c.fuel_after);
    }
}

TEST_F(HuojianTest, TheFuelWindowShowsTheItemAndTheTank) {
    Kongdi& k = Rocket({2}, {});
    k.Nengliang = 150;
    wupin->Tianjiawupin(kRanliao, 3);
    OpenPlot(0);
    ASSERT_TRUE(Click(huojian->xuanzepeifangobj));
    ClickRow(Name(kRanliao));
    const Wupinshuxing* row = wupin->Chaxun(kRanliao);
    EXPECT_EQ(jiayuan->jiayuanxinjianshuomingtext->text,
              row->Name + "\n[不稳定物质]\n" + row->Miaoshu + "\n每个填充燃料100\n当前燃料150/2000]");
    EXPECT_TRUE(jiayuan->jiayuanxinjianbutton->GetObject()->activeSelf());
    EXPECT_EQ(jiayuan->jiayuanxinjianbuttontext->text, "制作");
    Type("1");
    ASSERT_TRUE(Confirm());
    // A confirm refreshes everything in place: the window text, the quantity in the list and the
    // rocket's own text. One unit takes the fuel from 150 to 250 while the weight stays at 3000 +
    // 2 x 150.
    EXPECT_EQ(jiayuan->jiayuanxinjianshuomingtext->text,
              row->Name + "\n[不稳定物质]\n" + row->Miaoshu + "\n每个填充燃料100\n当前燃料250/2000]");
    EXPECT_EQ(RowLabels(), std::vector<std::string>{Name(kRanliao) + "\n2"});
    EXPECT_EQ(huojian->nengliangtext->text, "燃料储备:250/2000\n物品容量:0/0\n重量:3300");
}

TEST_F(HuojianTest, AWindowOutlivingItsStackFillsAndLoadsNothing) {
    Rocket({5}, {5});
    // Both stacks are just as large as the first confirm takes, so the second confirm finds the
    // window still up and nothing left in the bag.
    wupin->Tianjiawupin(kRanliao, 1);
    wupin->Tianjiawupin(Wupinid::Yingmu, 2);
    OpenPlot(0);

    ASSERT_TRUE(Click(huojian->xuanzepeifangobj));
    ClickRow(Name(kRanliao));
    Type("1");
    ASSERT_TRUE(Confirm());
    // Fixes the state after the first confirm, so that the repeat below is measured from a known
    // value.
    ASSERT_EQ(Plots()[0].Nengliang, 100);
    ClearTip();
    ASSERT_TRUE(Confirm());
    EXPECT_EQ(Plots()[0].Nengliang, 100);
    EXPECT_EQ(Tip(), "");

    ASSERT_TRUE(Click(huojian->xiedaiwupinobj));
    ClickRow(Name(Wupinid::Yingmu));
    Type("2");
    ASSERT_TRUE(Confirm());
    ASSERT_EQ(Plots()[0].Neizhiwupin.size(), 1u);
    ClearTip();
    // Loading reopens the window even though the stack is gone.
    ASSERT_TRUE(Confirm());
    EXPECT_EQ(Plots()[0].Neizhiwupin.size(), 1u);
    // Two units of weight 3 from the first load; the repeat added neither a record nor weight.
    EXPECT_EQ(Plots()[0].Teshuzhi2, 6);
    EXPECT_EQ(Tip(), "");
}

// The rocket's actions act on the open plot only while it is the live rocket plot: another
// plot opened since (a mine, whose first module shares the tank's id) is left alone.
TEST_F(HuojianTest, RocketActionsChangeNothingOnAnotherOpenPlot) {
    Rocket({1}, {1});
    // Taken after the rocket is in the list, and no plot is added afterwards, so this reference
    // stays valid while the modules are pushed.
    Kongdi& mine = Plot(Kongdiid::Caikuangchang);
    mine.Gaizaolist.push_back(Caikuangchang::Instance()->gaizaozidian.Find(0)->Fuzhi());
    mine.Gaizaolist.back().Level = 1;
    mine.Gaizaolist.push_back(Caikuangchang::Instance()->gaizaozidian.Find(1)->Fuzhi());
    mine.Gaizaolist.back().Level = 1;
    wupin->Tianjiawupin(kRanliao, 5);
    wupin->Tianjiawupin(Wupinid::Mucai, 5);
    // The rocket is opened first so that its screen has been in use, then the mine becomes the
    // open plot. The calls below go straight to the methods and so do not depend on which buttons
    // are showing.
    OpenPlot(0);
    OpenPlot(1);
    ClearTip();
    huojian->Tianchong(kRanliao);
    huojian->Xiedai(Wupinid::Mucai);
    // Gives the mine a record that unloading could take. If it were taken, the plot would lose it
    // and the bag would gain a unit; both are checked below.
    Plots()[1].Neizhiwupin.push_back(wupin->Chaxun(Wupinid::Yingmu)->Fuzhi());
    huojian->Quchuwupin();
    huojian->Xinjianranliao();
    EXPECT_EQ(Plots()[1].Nengliang, 0);
    EXPECT_EQ(Plots()[1].Neizhiwupin.size(), 1u);
    EXPECT_EQ(Plots()[1].Teshuzhi2, 0);
    EXPECT_EQ(Plots()[0].Nengliang, 0);
    EXPECT_TRUE(Plots()[0].Neizhiwupin.empty());
    EXPECT_EQ(Held(kRanliao), 5);
    EXPECT_EQ(Held(Wupinid::Mucai), 5);
    EXPECT_EQ(Held(Wupinid::Yingmu), 0);
    EXPECT_EQ(Tip(), "");
    // No fuel rows were built either, so the last call stopped before touching the shared list.
    EXPECT_TRUE(jiayuan->objliebiao.empty());
}

// ---- Cargo --------------------------------------------------------------------------------

TEST_F(HuojianTest, LoadingTakesWhatTheHoldHasRoomFor) {
    // Unlike fuel, a unit must fit whole. The amount loaded is the least of the count typed, the
    // stack held, 10000 and the free weight divided by the unit weight, rounded down; when that
    // leaves no unit, the load is refused with a tip and the bag keeps everything.
    struct Case {
        const char* name;
        std::vector<int32_t> holds;
        int32_t weight;
        int32_t id;
        int64_t held;
        std::string typed;
        int64_t loaded;  // 0: nothing loaded
        int32_t weight_after;
        std::string tip;
    };
    const int32_t jing = Wupinid::Shenxingjingshi;  // weight 10
    const int32_t mu = Wupinid::Yingmu;             // weight 3
    // At 975 of 1000 there is room for 25, so two units of weight 10 go in and the weight becomes
    // 995; at 991 one more would make 1001 and is refused. In the last case all 5 units are
    // loaded, but 2147483640 + 15 is stored as 2147483647.
    const std::vector<Case> cases = {
        {"as many as typed", {1}, 0, mu, 10, "4", 4, 12, ""},
        {"room by weight", {1}, 975, jing, 10, "9", 2, 995, ""},
        {"no room for one more", {1}, 991, jing, 10, "1", 0, 991, "容量不足"},
        {"a full hold", {1}, 1000, mu, 10, "1", 0, 1000, "容量不足"},
        {"no hold", {}, 0, mu, 10, "1", 0, 0, "容量不足"},
        {"the fuel item refused", {1}, 0, kRanliao, 10, "1", 0, 0, "不稳定物质无法放入货仓"},
        {"count 0 is 1", {1}, 0, mu, 10, "0", 1, 3, ""},
        {"a negative count is 1", {1}, 0, mu, 10, "-5", 1, 3, ""},
        {"a stack smaller than wanted", {1}, 0, mu, 3, "10", 3, 9, ""},
        {"at most 10000", {1000000}, 0, mu, 20000, "20000", 10000, 30000, ""},
        {"clamped into the field", {1000000, 1000000, 1000000}, 2147483640, mu, 10, "5", 5, 2147483647, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Plots().clear();
        Slot().Wupinlist().clear();
        Kongdi& k = Rocket({}, c.holds);
        k.Teshuzhi2 = c.weight;
        // Added at level 2, not 0, so that the check on the loaded record shows the level
        // travelling with the item.
        wupin->Tianjiawupin(c.id, c.held, 2);
        ClearTip();
        OpenPlot(0);
        ASSERT_TRUE(Click(huojian->xiedaiwupinobj));
        ClickRow(Name(c.id));
        Type(c.typed);
        ASSERT_TRUE(Confirm());
        const Kongdi& r = Plots()[0];
        EXPECT_EQ(r.Teshuzhi2, c.weight_after);
        EXPECT_EQ(Held(c.id), c.held - c.loaded);
        EXPECT_EQ(Tip(), c.tip);
        // A refused load must leave no record behind, not even one with quantity 0.
        if (c.loaded == 0) {
            EXPECT_TRUE(r.Neizhiwupin.empty());
            continue;
        }
        ASSERT_EQ(r.Neizhiwupin.size(), 1u);
        EXPECT_EQ(r.Neizhiwupin[0].Id, c.id);
        EXPECT_EQ(r.Neizhiwupin[0].Shuliang.Value(), c.loaded);
        EXPECT_EQ(r.Neizhiwupin[0].Level, 2);
        ASSERT_NE(Slot().Huojianjianzhu, nullptr);
        EXPECT_EQ(Slot().Huojianjianzhu->Teshuzhi2, c.weight_after);
        EXPECT_EQ(Slot().Huojianjianzhu->Neizhiwupin.size(), 1u);
        // The window is open again on the same item.
        EXPECT_TRUE(jiayuan->jiayuanxinjianshuomingbeijing->activeSelf());
        // Matched only up to the slash, because the capacity after it differs from case to case.
        EXPECT_NE(jiayuan->jiayuanxinjianshuomingtext->text.find(
                      "每个重量" + std::to_string(wupin->Chaxun(c.id)->Zhongliang) + "\n当前重量" +
                      std::to_string(c.weight_after) + "/"),
                  std::string::npos);
    }
}

TEST_F(HuojianTest, TheCargoListShowsEveryCarriableEntryWithItsQuantity) {
    Rocket({}, {1});
    wupin->Tianjiawupin(Wupinid::Yingmu, 4, 0);
    wupin->Tianjiawupin(Wupinid::Yingmu, 2, 1);
    wupin->Tianjiawupin(kRanliao, 3);
    OpenPlot(0);
    ASSERT_TRUE(Click(huojian->xiedaiwupinobj));
    // Two levels of one item give two rows in the order they were added, without being merged. The
    // fuel item is listed as well; it is turned down only when its load is confirmed.
    EXPECT_EQ(RowLabels(), (std::vector<std::string>{Name(Wupinid::Yingmu) + "\n4",
                                                     Name(Wupinid::Yingmu) + "\n2", Name(kRanliao) + "\n3"}));
    EXPECT_TRUE(jiayuan->jiayuanxinjianbeijing->activeSelf());
}

TEST_F(HuojianTest, ABatteryLoadedAndUnloadedLeavesTheBagAsBefore) {
    Rocket({}, {1});
    wupin->Tianjiawupin(Wupinid::Huonengdianchi, 6, 0);
    OpenPlot(0);
    ASSERT_TRUE(Click(huojian->xiedaiwupinobj));
    ClickRow(Name(Wupinid::Huonengdianchi));
    Type("6");
    ASSERT_TRUE(Confirm());
    ASSERT_EQ(Held(Wupinid::Huonengdianchi), 0);
    // Taking the last of one battery out of the bag must not put any of the other kind in. The
    // same is checked again after unloading, so that the round trip ends with the bag it began
    // with.
    EXPECT_EQ(Held(Wupinid::Nengliangdianchi), 0);
    ASSERT_TRUE(huojian->quchuwupinbutton->Click());
    EXPECT_EQ(Held(Wupinid::Huonengdianchi), 6);
    EXPECT_EQ(Held(Wupinid::Nengliangdianchi), 0);
}

TEST_F(HuojianTest, UnloadingReturnsEveryRecordAtItsLevel) {
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> cargo;  // id and level, 3 units each
        std::string tip;
    };
    // The same item appears at levels 0 and 4, so units merged into one level on their return
    // would fail the count per level.
    const std::vector<Case> cases = {
        {"with cargo",
         {{Wupinid::Yingmu, 0}, {Wupinid::Yingmu, 4}, {Wupinid::Mucai, 1}},
         "已取出所有货仓物品"},
        {"without cargo", {}, "暂无物品可取出"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Plots().clear();
        Slot().Wupinlist().clear();
        Kongdi& k = Rocket({}, {1});
        for (const auto& [id, level] : c.cargo) {
            Wupinshuxing w;
            w.Id = id;
            w.Shuliang.SetValue(3);
            w.Level = level;
            k.Neizhiwupin.push_back(w);
        }
        // Set in the case without cargo too: the stored weight must drop to 0 even when there is
        // no record to return.
        k.Teshuzhi2 = 27;
        OpenPlot(0);
        ASSERT_TRUE(huojian->quchuwupinbutton->Click());
        EXPECT_EQ(Tip(), c.tip);
        EXPECT_TRUE(Plots()[0].Neizhiwupin.empty());
        EXPECT_EQ(Plots()[0].Teshuzhi2, 0);
        for (const auto& [id, level] : c.cargo) EXPECT_EQ(Held(id, level), 3) << id << " at " << level;
        ASSERT_NE(Slot().Huojianjianzhu, nullptr);
        EXPECT_TRUE(Slot().Huojianjianzhu->Neizhiwupin.empty());
        EXPECT_EQ(Slot().Huojianjianzhu->Teshuzhi2, 0);
        // Back to 3000 plus 150 for the hold, which shows that the text was refreshed by the
        // unloading itself.
        EXPECT_EQ(huojian->nengliangtext->text, "燃料储备:0/0\n物品容量:0/1000\n重量:3150");
    }
}

// ---- The star map ------------------------------------------------------------------------

TEST_F(HuojianTest, TheStarMapShowsEachUnlockedWorldARocketFliesToWhereTheTableSetsIt) {
    using W = Shijieleixing;
    // Tags and realms never show, locked worlds neither, and a kind without a row is skipped.
    Slot().Shijielist = {World(W::Guanghuixing, true), World(W::Chihunxing, false),
                         World(W::Mojie, true),        World(W::Yuanshishijie, true),
                         World(W::Moren, true),        World(W::Tongyong, true),
                         World(W::Shenjie, true),      World(W::Wu, true),
                         World(W::Zhushijie, true),    World(W::Shuangqixing, true)};
    // An unlocked record whose kind has no table row. Only the missing row keeps it off the map,
    // so building the map must cope with a lookup that finds nothing.
    Shijie wuming;
    wuming.Leixing = static_cast<Shijieleixing>(99);
    wuming.Jiesuo = true;
    Slot().Shijielist.push_back(wuming);
    Rocket({1}, {});
    OpenPlot(0);
    ASSERT_TRUE(Click(huojian->chakanxingtuobj));
    EXPECT_TRUE(huojian->Xingtubeijing->activeSelf());
    // Planets follow the order of the slot's world list.
    ASSERT_EQ(Planets(), (std::vector<std::string>{"光辉星", "原始星", "霜泣星"}));
    for (const auto& o : huojian->xingqiuobjlist) {
        SCOPED_TRACE(o->name);
        // The planet object carries only a name, so its table row is found by comparing names.
        const Shijie* row = nullptr;
        for (W k : {W::Guanghuixing, W::Yuanshishijie, W::Shuangqixing})
            if (Row(k).Name == o->name) row = &Row(k);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(o->GetParent(), huojian->Xingtutupian.Get());
        // Anchors and pivot are all at the middle, which makes the position from the table an
        // offset from the centre of the map picture.
        const engine::Transform& t = o->GetTransform();
        EXPECT_EQ(t.AnchoredPosition().x, row->Weizhi.x);
        EXPECT_EQ(t.AnchoredPosition().y, row->Weizhi.y);
        EXPECT_EQ(t.localScale.x, row->Size);
        EXPECT_EQ(t.localScale.y, row->Size);
        EXPECT_EQ(t.AnchorMin().x, 0.5f);
        EXPECT_EQ(t.AnchorMin().y, 0.5f);
        EXPECT_EQ(t.AnchorMax().x, 0.5f);
        EXPECT_EQ(t.AnchorMax().y, 0.5f);
        EXPECT_EQ(t.Pivot().x, 0.5f);
        EXPECT_EQ(t.Pivot().y, 0.5f);
        const engine::Object* image = o->Find("图片Image");
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->GetComponent<engine::Image>()->sprite.Name(), row->Name);
    }

    // Opened again after a world was unlocked: the planets of before are gone.
    std::vector<engine::Ref<engine::Object>> before = huojian->xingqiuobjlist;
    // Position 1 is the world that was locked above; its planet now appears between its neighbours
    // instead of at the end.
    Slot().Shijielist[1].Jiesuo = true;
    ASSERT_TRUE(Click(huojian->chakanxingtuobj));
    EXPECT_EQ(Planets(), (std::vector<std::string>{"光辉星", "赤魂星", "原始星", "霜泣星"}));
    // A frame is run first so that a destruction put off until then has taken effect. The
    // references kept above are what allow the old objects to be asked at all.
    scene.RunFrame(kStep);
    for (const auto& o : before) EXPECT_TRUE(o->IsDestroyed());
}

TEST_F(HuojianTest, TheFuelCostIsDistanceTimesWeightOverAThousandInSinglePrecisionHalvesToEven) {
    using W = Shijieleixing;
    // Distances are compared exactly, not within a tolerance, because the rounding cases below
    // depend on the precise single-precision value.
    const float chihun = Huojian::Jisuanjuli(Row(W::Yuanshishijie).Weizhi, Row(W::Chihunxing).Weizhi);
    EXPECT_EQ(chihun, std::sqrt(392500.0f));
    EXPECT_EQ(Huojian::Jisuanjuli(Row(W::Duzhangxing).Weizhi, Row(W::Shuangqixing).Weizhi), 1300.0f);
    struct Case {
        const char* name;
        float juli;
        int64_t zhongliang;
        int64_t xiaohao;
    };
    // 1300 x 3765 / 1000 is 4894.5 and goes to 4894, while 1300 x 3755 / 1000 is 4881.5 and goes
    // to 4882. The negative weight would give -130000 and is raised to 0. The last product is
    // beyond the range of a float, so the result has to be capped before it is converted to an
    // integer.
    const std::vector<Case> cases = {
        {"a plain product", 300.0f, 3450, 1035},
        {"an exact tie goes down to even", 1300.0f, 3765, 4894},
        {"an exact tie goes up to even", 1300.0f, 3755, 4882},
        // In double these are 4338.50006 and 3397.49976, which would round the other way.
        {"a tie only in single precision, down", chihun, 6925, 4338},
        {"a tie only in single precision, up", chihun, 5423, 3398},
        {"no distance", 0.0f, 5000, 0},
        {"a damaged negative weight pays nothing back", 1300.0f, -100000, 0},
        {"past every tank", 1.0e30f, INT64_MAX, INT64_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Huojian::Ranliaoxiaohao(c.juli, c.zhongliang), c.xiaohao);
    }
}

TEST_F(HuojianTest, ThePlanetInformationNamesTheWorldAndPricesAFlightAtTheRocketsWeight) {
    // Less fuel than the 8014 needed: the panel shows the price regardless, and fuel is checked
    // only when launch is pressed.
    FifthWorldRocket(5000);
    OpenPlot(0);
    ASSERT_TRUE(Click(huojian->chakanxingtuobj));
    ClickPlanet("霜泣星");
    engine::Object* info = huojian->Xingqiuxinxibeijing.Get();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->name, "星球信息");
    // The panel hangs on the map's background, while the planets hang on the picture.
    EXPECT_EQ(info->GetParent(), huojian->Xingtubeijing.Get());
    EXPECT_EQ(info->GetTransform().AnchoredPosition().x, 0.0f);
    EXPECT_EQ(info->GetTransform().AnchoredPosition().y, 0.0f);
    engine::Text* t = InfoText();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->text, "霜泣星\n极寒冰封的星球\n距离:1300\n需要燃料8014");
    EXPECT_TRUE(t->enableWordWrapping);
    const engine::Transform& wt = t->GetObject()->GetParent()->GetTransform();
    EXPECT_EQ(wt.SizeDelta().x, 400.0f);
    EXPECT_EQ(wt.SizeDelta().y, 300.0f);
    EXPECT_EQ(wt.AnchoredPosition().x, -50.0f);
    EXPECT_EQ(wt.AnchoredPosition().y, -150.0f);
    engine::Button* fashe = LaunchButton();
    ASSERT_NE(fashe, nullptr);
    const engine::Transform& bt = fashe->GetObject()->GetTransform();
    EXPECT_EQ(bt.SizeDelta().x, 100.0f);
    EXPECT_EQ(bt.SizeDelta().y, 60.0f);
    EXPECT_EQ(bt.AnchoredPosition().x, 200.0f);
    EXPECT_EQ(bt.AnchoredPosition().y, -270.0f);
    EXPECT_EQ(fashe->GetObject()->FindComponent<engine::Text>("名称Text")->text, "火箭发射");

    // The current world: its name and description, and no launch.
    engine::Ref<engine::Object> first = info;
    ClickPlanet("毒瘴星");
    scene.RunFrame(kStep);
    EXPECT_TRUE(first->IsDestroyed());
    ASSERT_NE(InfoText(), nullptr);
    EXPECT_EQ(InfoText()->text, "毒瘴星\n毒雾笼罩的沼泽腐化之地");
    // There is no distance or fuel line either, since the exact text above ends with the
    // description.
    EXPECT_EQ(LaunchButton(), nullptr);

    // The cost follows the cargo: a map opened again prices at the weight of now.
    ClickPlanet("原始星");
    ASSERT_NE(InfoText(), nullptr);
    // The line breaks on both sides make sure that the distance is shown as a whole number.
    EXPECT_NE(InfoText()->text.find("\n距离:559\n"), std::string::npos) << InfoText()->text;
    engine::Ref<engine::Object> old = huojian->Xingqiuxinxibeijing;
    // Changes the weight behind the panel's back. The shown price is now out of date, so opening
    // the map again must remove the panel rather than keep it.
    Plots()[0].Teshuzhi2 += 1000;
    ASSERT_TRUE(Click(huojian->chakanxingtuobj));
    scene.RunFrame(kStep);
    EXPECT_TRUE(old->IsDestroyed()) << "a panel priced at the old weight is gone";
}

TEST_F(HuojianTest, ThePreparationChecksTheFlightAndAsksForConfirmation) {
    const std::string queren = "确定前往目标星球吗\n仅燃料和货仓内物品可带走\n其余物品将留在当前世界\n";
    // Builds the warning of a first visit, with the best difficulty reached so far filled in.
    const auto shouci = [](int32_t m) {
        return "<color=#C81414>首次前往解锁难度为所有星球最高通关难度-5</color>\n(当前最高难度" +
               std::to_string(m) + ")\n";
    };
    const std::string fanhui = "注意:<color=#C81414>当前燃料不足以返回星球</color>";
    const std::string xinxi = "霜泣星\n极寒冰封的星球\n距离:1300\n需要燃料8014";
    struct Case {
        const char* name;
        int32_t fuel;
        bool entered;
        std::vector<int32_t> without;  // modules taken off
        int32_t best;                  // the first world's best difficulty
        std::string tip;
        std::string text;  // after the press
    };
    // Checks run in a fixed order: fuel, then module 2, then module 3. A world entered before
    // needs fuel alone and gets no warnings. Fuel of exactly 8014 is enough to go, but the return
    // warning is left out only above twice the cost: 16028 still shows it and 16029 does not. A
    // best difficulty of -1 is shown as 0.
    const std::vector<Case> cases = {
        {"too little fuel", 8013, false, {}, 12, "燃料不足", xinxi},
        {"too little fuel for a world entered before", 8013, true, {}, 12, "燃料不足", xinxi},
        {"entered before: no parts needed, no warning", 8014, true, {2, 3}, 12, "", queren},
        {"a first visit without the parts", 16028, false, {2}, 12, "需要基础设施", xinxi},
        {"a first visit without the landing module", 16028, false, {3}, 12, "需要降落仓", xinxi},
        {"a first visit without both", 16028, false, {2, 3}, 12, "需要基础设施", xinxi},
        {"a first visit with fuel to return", 16029, false, {}, 12, "", queren + shouci(12)},
        {"a first visit at exactly twice the cost", 16028, false, {}, 12, "", queren + shouci(12) + fanhui},
        {"a first visit with fuel for one way", 8014, false, {}, 3, "", queren + shouci(3) + fanhui},
        {"no world cleared", 16029, false, {}, -1, "", queren + shouci(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kongdi& k = FifthWorldRocket(c.fuel);
        // The other records have -1 here, so this value is the highest of all worlds.
        Slot().Shijielist[0].Zuigaotongguannandu = c.best;
        Slot().Shijielist[2].Yijinru = c.entered;
        // The modules taken off weigh nothing, so the flight still costs 8014 in every case.
        for (int32_t id : c.without)
            std::erase_if(k.Gaizaolist, [id](const Gaizaolei& g) { return g.Id == id; });
        ClearTip();
        OpenPlot(0);
        ASSERT_TRUE(Click(huojian->chakanxingtuobj));
        ClickPlanet("霜泣星");
        ASSERT_NE(LaunchButton(), nullptr);
        // Switched off by hand so that the check below can tell whether the press switched it on.
        InfoText()->enableWordWrapping = false;
        ASSERT_TRUE(LaunchButton()->Click());
        EXPECT_EQ(Tip(), c.tip);
        EXPECT_EQ(InfoText()->text, c.text);
        // Word wrapping goes on once the fuel suffices, before the modules are checked.
        EXPECT_EQ(InfoText()->enableWordWrapping, c.tip != "燃料不足");
        // Asking changes nothing yet.
        EXPECT_EQ(Slot().DQshijie, Shijieleixing::Duzhangxing);
        EXPECT_EQ(Plots()[0].Nengliang, c.fuel);
        // One listener after the press, whether the flight was refused or awaits confirmation.
        // With two, a single further press would run both actions.
        EXPECT_EQ(LaunchButton()->onClick.Count(), 1);
    }
}

// A star map left open belongs to the rocket it was opened on: the plot click closes it,
// and its buttons act on no other plot opened since.
TEST_F(HuojianTest, AStarMapLeftOpenLaunchesNothingFromThePlotOpenedSince) {
    FifthWorldRocket(16029);
    // Plenty of fuel on the mine, so that a launch wrongly charged to it could not be stopped by a
    // shortage and would show in its fuel.
    Plot(Kongdiid::Caikuangchang).Nengliang = 100000;
    OpenPlot(0);
    ASSERT_TRUE(Click(huojian->chakanxingtuobj));
    ClickPlanet("霜泣星");
    // The first press only asks; the button is now waiting for the confirming press, which is the
    // state the rest of the test tries to misuse.
    ASSERT_TRUE(LaunchButton()->Click());
    ASSERT_EQ(InfoText()->text.rfind("确定前往目标星球吗", 0), 0u);

    OpenPlot(1);
    EXPECT_FALSE(huojian->Xingtubeijing->activeSelf());
    // Shown again by hand, its buttons still act on no other plot.
    huojian->Xingtubeijing->SetActive(true);
    ClearTip();
    // The click itself still goes through; what must not happen is the launch behind it.
    ASSERT_TRUE(LaunchButton()->Click());
    // Called directly at a cost of 10, which either plot could pay, so only the check on the open
    // plot can stop these two.
    huojian->Quedingfashe(10, Shijieleixing::Shuangqixing);
    huojian->Huojianfashezhunbei(10, InfoText(), LaunchButton(), Shijieleixing::Shuangqixing);
    // On the rocket's own plot this would replace the panel, and the next call would rebuild the
    // map. The last check, on the panel's text, shows that neither happened.
    ClickPlanet("原始星");
    huojian->Dakaixingtu();
    EXPECT_EQ(Slot().DQshijie, Shijieleixing::Duzhangxing);
    EXPECT_EQ(Plots()[0].Nengliang, 16029);
    EXPECT_EQ(Plots()[1].Nengliang, 100000);
    EXPECT_EQ(Plots().size(), 2u);
    // The destination was not marked as entered, so a later trip there still counts as a first
    // visit.
    EXPECT_FALSE(Slot().Shijielist[2].Yijinru);
    EXPECT_EQ(Tip(), "");
    EXPECT_EQ(InfoText()->text.rfind("确定前往目标星球吗", 0), 0u) << "the old panel is left as it was";
}

}  // namespace
