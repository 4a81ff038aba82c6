/*
 * Plays the home base through its own buttons on a fully built scene, then reads back the labels,
 * the plots and the bag of the slot in play. The fixture enters a slot and gives it a hero, and
 * its helpers append plots, hand out items, click by path and read texts. Most checks follow one
 * path: open the home screen, click a plot in the grid, press a button on its panel, confirm, and
 * compare what was paid or changed. A few call the manager directly where no click leads to the
 * state wanted. Looped cases share one scene, so they clear what they use and run a frame before
 * the next case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/Zhandou.h"
#include "core/GameData.h"
#include "core/Save.h"
#include "engine/Button.h"
#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "homebase/Caikuangchang.h"
#include "homebase/Jiayuan.h"
#include "homebase/Kongdiid.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "runs/Guaiwuliebiaoscripts.h"
#include "scene/SceneBuilder.h"
#include "tests/Golden.h"

namespace {

using W = Shijieleixing;

constexpr float kStep = 1.0f / 60.0f;
// Every world of the table pays the home base in these two.
constexpr int32_t kA = Wupinid::Huoxingshuijing;
constexpr int32_t kB = Wupinid::Shenxingjingshi;

// The built scene after its first frame, with a slot that holds a game (a hero), so that
// the town offers the home screen. The Start pass runs both ways.
class JiayuanjiemianTest : public ::testing::TestWithParam<bool> {
protected:
    // The start order is chosen before the scene is installed and run, because the first frame
    // already starts the objects. The managers are fetched last, once the scene that holds them
    // exists.
    JiayuanjiemianTest() {
        scene.SetReverseStartOrder(GetParam());
        SceneBuilder::Install(scene);
        // The first frame enters the slot of the new file; the hero goes into that one.
        scene.RunFrame(kStep);
        // The second frame lets the scene take notice of the hero before a test presses the town's
        // home button.
        Slot().Jueselist.emplace_back();
        scene.RunFrame(kStep);
        jiayuan = Jiayuan::Instance();
        wupin = Wupin::Instance();
    }

    static GameData& Slot() { return Save::Dangqiancundang(); }
    // Which list this returns depends on DQshijie: setting another world in the slot switches the
    // plots that later calls see, and the bag goes with it.
    static std::vector<Kongdi>& Plots() { return Slot().Kongdilist(); }

    // A plot of `kind` at `level`, appended to the current world.
    Kongdi& Plot(int32_t kind, int32_t level) {
        // The new plot starts empty and takes just the kind, level, name and description, so
        // progress, cargo and modules keep their empty values. The kind must be in the catalogue,
        // since the result of Find is dereferenced unchecked. The returned reference holds until
        // another plot is added to the same world, which may move the list.
        Kongdi& k = jiayuan->Xinjiankongdi();
        const Kongdi& row = *jiayuan->jianzhuzidian.Find(kind);
        k.Id = kind;
        k.Level = level;
        k.Name = row.Name;
        k.Miaoshu = row.Miaoshu;
        return k;
    }

    // A null root, a wrong path and an object without a button all give null, so a check on the
    // result fails instead of crashing the test run.
    static engine::Button* ButtonAt(engine::Object* root, const char* path) {
        engine::Object* o = root != nullptr ? root->Find(path) : nullptr;
        return o != nullptr ? o->GetComponent<engine::Button>() : nullptr;
    }
    // The placeholder equals none of the labels the tests expect, so a missing text is reported as
    // a failed comparison.
    static std::string TextAt(engine::Object* root, const char* path) {
        engine::Object* o = root != nullptr ? root->Find(path) : nullptr;
        engine::Text* t = o != nullptr ? o->GetComponent<engine::Text>() : nullptr;
        return t != nullptr ? t->text : "<none>";
    }
    // The click the host makes: false when the button is hidden or missing.
    static bool Click(engine::Object* root, const char* path) {
        engine::Button* b = ButtonAt(root, path);
        return b != nullptr && b->Click();
    }
    // For buttons the manager makes at run time, whose clickable part is a child of the object the
    // handle points to.
    static bool Click(const engine::Ref<engine::Object>& made) { return Click(made.Get(), "按钮Button"); }

    // Opens the home screen from the town and plot i from the grid.
    void OpenPlot(std::size_t i) {
        // Opening the home screen fills objlist, so the index can be checked only after that
        // click. A failed assertion here leaves just this helper; the calling test goes on.
        ASSERT_TRUE(jiayuan->jiayuanbutton->Click());
        ASSERT_LT(i, jiayuan->objlist.size());
        ASSERT_TRUE(Click(jiayuan->objlist[i].Get(), "空地Button"));
    }

    std::string Tip() const { return Zhandou::Instance()->Tishitext->text; }
    // Called before an action whose message matters, so that a tip left by an earlier case cannot
    // pass for a new one.
    void ClearTip() const { Zhandou::Instance()->Tishitext->text.clear(); }
    // Level -1 adds up the stacks of every level; another value counts that level alone.
    int64_t Held(int32_t id, int32_t level = -1) const { return wupin->Zongshuliang(id, level); }

    // `n` units of `id`, in one stack or split over two stacks (two levels).
    void Give(int32_t id, int64_t n, bool split) {
        // Splitting puts the smaller half at level 0 and the rest at level 1, so 7 becomes 3 and 4
        // and the total is kept for odd numbers. A single unit is not split, which would leave a
        // stack of nothing.
        if (!split || n < 2) {
            wupin->Tianjiawupin(id, n);
            return;
        }
        wupin->Tianjiawupin(id, n / 2, 0);
        wupin->Tianjiawupin(id, n - n / 2, 1);
    }

    // The context must stay above the scene reference, which is initialised from it; members are
    // built in the order they are declared.
    engine::Context ctx;
    engine::Scene& scene = ctx.GetScene();
    Jiayuan* jiayuan = nullptr;
    Wupin* wupin = nullptr;
};

// Bool() yields false and true, so each test below runs twice, once for each start order.
INSTANTIATE_TEST_SUITE_P(StartOrder, JiayuanjiemianTest, ::testing::Bool());

// ---- Prices ----------------------------------------------------------------------------

// Every price is paid in full or refused with nothing taken, whether the bag holds it in
// one stack or in two.
TEST_P(JiayuanjiemianTest, UpgradesCostTheLevelReached) {
    // The price is the level the building has before the upgrade: a level 7 mine asks for 7
    // crystals and becomes level 8. Holding 10 at level 2 leaves 8, which shows that the price is
    // taken and not the whole stack.
    struct Case {
        int32_t level;
        int64_t held;
        bool split;
        bool paid;
    };
    // The split cases need both stacks to count: 50 is held as 25 and 25 and pays for level 50,
    // while 49, held as 24 and 25, is refused.
    const std::vector<Case> cases = {
        {1, 1, false, true},  {7, 7, false, true},   {7, 7, true, true},   {7, 6, false, false},
        {50, 50, true, true}, {50, 49, true, false}, {2, 10, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "level " << c.level << " holding " << c.held << (c.split ? " split" : ""));
        // One fixture serves the whole loop, so plots and bag are emptied first. The mine added
        // next is then at index 0, and the crystals held are exactly the case's.
        Plots().clear();
        Slot().Wupinlist().clear();
        Plot(Kongdiid::Caikuangchang, c.level);
        Give(kA, c.held, c.split);
        OpenPlot(0);
        // Pressing upgrade only opens a window that names the price; payment happens on the
        // confirm button below.
        ASSERT_TRUE(Click(jiayuan->shengjianniu));
        EXPECT_EQ(jiayuan->shengjitext->text, "升级建筑需要" + std::to_string(c.level) + "[活性水晶]");
        ClearTip();
        ASSERT_TRUE(Click(jiayuan->quedingshengjianniu));
        if (c.paid) {
            EXPECT_EQ(Plots()[0].Level, c.level + 1);
            EXPECT_EQ(Held(kA), c.held - c.level);
            EXPECT_EQ(Tip(), "升级成功\n当前等级" + std::to_string(c.level + 1));
            // The confirm window closes on success and stays open on a refusal, so both branches
            // check it.
            EXPECT_FALSE(jiayuan->shengjibeijing->activeSelf());
        } else {
            EXPECT_EQ(Plots()[0].Level, c.level);
            EXPECT_EQ(Held(kA), c.held);
            EXPECT_EQ(Tip(), "数量不足");
            EXPECT_TRUE(jiayuan->shengjibeijing->activeSelf());
        }
        scene.RunFrame(kStep);
    }
}

// The refund is the sum of the upgrade prices paid so far, level * (level - 1) / 2: level 5 gives
// 1 + 2 + 3 + 4 = 10 and level 2 gives 1. At level 1 nothing was paid for upgrades, and the text
// drops its refund line instead of showing a zero.
TEST_P(JiayuanjiemianTest, DemolishingRefundsOneAdditionPerLevelAndShowsTheRefund) {
    struct Case {
        int32_t level;
        const char* text;
        int64_t refund;
    };
    const std::vector<Case> cases = {
        {5, "拆除后返还10[活性水晶]\n不会返还建造资源\n拆除后变回空地\n确定要拆除吗", 10},
        {2, "拆除后返还1[活性水晶]\n不会返还建造资源\n拆除后变回空地\n确定要拆除吗", 1},
        {1, "拆除不会返还建造资源\n拆除后变回空地\n确定要拆除吗", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Plots().clear();
        Slot().Wupinlist().clear();
        Plot(Kongdiid::Caikuangchang, c.level);
        OpenPlot(0);
        ASSERT_TRUE(Click(jiayuan->chaichuanniu));
        EXPECT_EQ(jiayuan->chaichutext->text, c.text);
        ASSERT_TRUE(Click(jiayuan->quedingchaichuanniu));
        EXPECT_EQ(Held(kA), c.refund);
        // Demolishing keeps the plot in the list and turns it back into an empty one at level 0,
        // so the positions of the other plots do not shift.
        EXPECT_EQ(Plots()[0].Id, Kongdiid::Kongdi);
        EXPECT_EQ(Plots()[0].Level, 0);
        EXPECT_FALSE(jiayuan->chaichubeijing->activeSelf());
        EXPECT_FALSE(jiayuan->caikuangchangobj->activeSelf());
        scene.RunFrame(kStep);
    }
}

// The refund a top-level building shows is past 32 bits.
TEST_P(JiayuanjiemianTest, TheRefundTextOfTheHighestLevelIsNotCutTo32Bits) {
    // By the same sum, 1000000 * 999999 / 2 is 499999500000, while a signed 32-bit number ends at
    // 2147483647. Both the multiplication and the conversion to text have to be done in 64 bits.
    Plot(Kongdiid::Caikuangchang, 1000000);
    OpenPlot(0);
    ASSERT_TRUE(Click(jiayuan->chaichuanniu));
    EXPECT_EQ(jiayuan->chaichutext->text,
              "拆除后返还499999500000[活性水晶]\n不会返还建造资源\n拆除后变回空地\n确定要拆除吗");
}

// With n plots standing, these cases ask for n + 1 of the first item and n - 15 of the second,
// which is left out of the text when it is 0. So 15 plots cost 16 and nothing else, 16 cost 17 and
// 1, and 20 cost 21 and 5. Where both items are the same, the amounts are merged into one price:
// 17 plots in the demon world cost 18 + 2 = 20 gold.
TEST_P(JiayuanjiemianTest, NewPlotsCostMoreFromTheSixteenth) {
    struct Case {
        W world;
        std::size_t plots;
        int64_t a, b;  // held
        bool split;
        const char* text;
        bool bought;
    };
    // The demon world has no home items of its own: both are item 0, gold.
    const std::vector<Case> cases = {
        {W::Yuanshishijie, 15, 16, 0, false, "解锁一块新的空地需要\n[活性水晶]*16", true},
        {W::Yuanshishijie, 15, 15, 0, false, "解锁一块新的空地需要\n[活性水晶]*16", false},
        {W::Yuanshishijie, 15, 16, 0, true, "解锁一块新的空地需要\n[活性水晶]*16", true},
        {W::Yuanshishijie, 16, 17, 1, false, "解锁一块新的空地需要\n[活性水晶]*17和[神性晶石]*1", true},
        {W::Yuanshishijie, 16, 17, 0, false, "解锁一块新的空地需要\n[活性水晶]*17和[神性晶石]*1", false},
        {W::Yuanshishijie, 20, 21, 5, true, "解锁一块新的空地需要\n[活性水晶]*21和[神性晶石]*5", true},
        {W::Yuanshishijie, 20, 20, 5, false, "解锁一块新的空地需要\n[活性水晶]*21和[神性晶石]*5", false},
        {W::Mojie, 17, 20, 0, false, "解锁一块新的空地需要\n[金币]*20", true},
        {W::Mojie, 17, 19, 0, true, "解锁一块新的空地需要\n[金币]*20", false},
        {W::Mojie, 17, 20, 0, true, "解锁一块新的空地需要\n[金币]*20", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.world) << " with " << c.plots << " plots");
        // The world has to be set before the lists are cleared and filled, because plots and bag
        // are both looked up through it.
        Slot().DQshijie = c.world;
        Plots().clear();
        Slot().Wupinlist().clear();
        // Calling the manager directly adds plots without payment, which brings the count to the
        // case's number with an empty bag.
        for (std::size_t i = 0; i < c.plots; ++i) jiayuan->Xinjiankongdi();
        const int32_t a = c.world == W::Mojie ? Wupinid::Jinbi : kA;
        Give(a, c.a, c.split);
        if (c.b > 0) Give(kB, c.b, false);

        ASSERT_TRUE(jiayuan->jiayuanbutton->Click());
        ASSERT_TRUE(jiayuan->jiesuoxinquyu->Click());
        EXPECT_EQ(jiayuan->jiesuoxinquyutext->text, c.text);
        ClearTip();
        ASSERT_TRUE(jiayuan->jiesuoxinquyubutton->Click());
        // This window closes whether or not the purchase went through, unlike the upgrade window,
        // which stays open on a refusal.
        EXPECT_FALSE(jiayuan->jiesuoxinquyuobj->activeSelf());
        if (c.bought) {
            EXPECT_EQ(Plots().size(), c.plots + 1);
            // Every case that succeeds holds exactly the price, so both items must end at zero.
            EXPECT_EQ(Held(a), 0);
            EXPECT_EQ(Held(kB), 0);
            // A successful purchase gives no message; the new plot in the grid, rebuilt at once,
            // is the visible result.
            EXPECT_EQ(Tip(), "");
            EXPECT_EQ(jiayuan->objlist.size(), c.plots + 1);
        } else {
            EXPECT_EQ(Plots().size(), c.plots);
            // The case with 17 of the first item and none of the second matters most here: both
            // amounts must be checked before either is taken, or the 17 would be lost.
            EXPECT_EQ(Held(a), c.a);
            EXPECT_EQ(Held(kB), c.b);
            EXPECT_EQ(Tip(), "数量不足");
        }
        scene.RunFrame(kStep);
    }
}

// The training ground costs 30 gems. One attempt is made with 29 and one with 30, on the same
// plot, so the test also shows that a refused build leaves the plot usable.
TEST_P(JiayuanjiemianTest, ABuildThatCannotBePaidClosesItsWindowsAndTakesNothing) {
    jiayuan->Xinjiankongdi();
    Give(Wupinid::Qianlibaoshi, 29, false);
    OpenPlot(0);
    engine::Object* row = nullptr;
    // Rows are looked up by name because a row's place in the list depends on which kinds are on
    // offer.
    for (const auto& r : jiayuan->xinjianzhuobjliebiao) {
        if (r->name == "训练场") row = r.Get();
    }
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(Click(row, "查看建筑说明Button"));
    EXPECT_EQ(jiayuan->shuomingtext->text, "训练场\n可以提升冒险者的能力\n消耗材料:\n[潜力宝石*30]");
    ASSERT_TRUE(Click(jiayuan->jianzao));
    EXPECT_EQ(Tip(), "数量不足");
    EXPECT_EQ(Held(Wupinid::Qianlibaoshi), 29);
    EXPECT_EQ(Plots()[0].Id, Kongdiid::Kongdi);
    // A refusal closes the description and the build list and drops the rows, so the row pointer
    // found above must not be used again.
    EXPECT_FALSE(jiayuan->shuomingobj->activeSelf());
    EXPECT_FALSE(jiayuan->xinjianobj->activeSelf());
    EXPECT_TRUE(jiayuan->xinjianzhuobjliebiao.empty());

    // With a 30th gem in a stack of its own it is built, and the grid shows its level.
    wupin->Tianjiawupin(Wupinid::Qianlibaoshi, 1, 1);
    scene.RunFrame(kStep);
    // The home screen is still open, so the plot is clicked in the grid directly, and that makes a
    // new build list with new rows.
    ASSERT_TRUE(Click(jiayuan->objlist[0].Get(), "空地Button"));
    for (const auto& r : jiayuan->xinjianzhuobjliebiao) {
        if (r->name == "训练场") {
            ASSERT_TRUE(Click(r.Get(), "查看建筑说明Button"));
        }
    }
    ASSERT_TRUE(Click(jiayuan->jianzao));
    EXPECT_EQ(Held(Wupinid::Qianlibaoshi), 0);
    EXPECT_EQ(Plots()[0].Id, Kongdiid::Xunlianchang);
    EXPECT_EQ(Plots()[0].Level, 1);
    EXPECT_EQ(Plots()[0].Name, "训练场");
    EXPECT_EQ(TextAt(jiayuan->objlist.back().Get(), "空地Button/空地Text"), "训练场\nLevel:1");
}

// Two cases that look alike are kept apart: the mine is a known kind that costs nothing and says
// so, while kind 0, the empty plot, has no entry among the prices.
TEST_P(JiayuanjiemianTest, AFreeKindSaysSoAndAKindWithoutAPriceOnlyLogs) {
    Kongdi& k = jiayuan->Xinjiankongdi();
    jiayuan->Dakaixinjianchuangkou(k, *jiayuan->jianzhuzidian.Find(Kongdiid::Caikuangchang));
    EXPECT_EQ(jiayuan->shuomingtext->text, "采矿场\n可以挖掘各种矿物\n建造不需要资源");
    jiayuan->Xinjianjianzhu(k, *jiayuan->jianzhuzidian.Find(Kongdiid::Kongdi));
    EXPECT_TRUE(ctx.GetLog().Contains("未知的建筑ID: 0"));
    EXPECT_EQ(Plots()[0].Level, 0);
    // Without a price the build stops after logging: the plot keeps level 0 and the description
    // window stays open, unlike a refused payment, which closes it.
    EXPECT_TRUE(jiayuan->shuomingobj->activeSelf());
}

// ---- The build list --------------------------------------------------------------------

TEST_P(JiayuanjiemianTest, TheBuildListOffersWhatTheWorldTheFlagsAndThePlotsAllow) {
    // A kind is offered when its lock is open, the current world allows it, and no building of
    // that kind stands there if it is unique. The flags open the laboratory (7), the rocket (12)
    // and the portal (11); the altar (19) depends on a visited world instead.
    struct Case {
        const char* what;
        W world;
        bool shiyanshi, huojian, chuansongmen, guanghui;
        std::vector<int32_t> existing;   // kinds already standing in the current world
        std::vector<int32_t> elsewhere;  // kinds standing in world Chihunxing
        std::vector<int32_t> offered;
    };
    // Comparing cases shows each rule by itself. Opening every lock adds 7, 11, 12 and 19 to the
    // first list. The fire world still withholds 7 and 11 with their flags set, so a flag does not
    // override the world. The last two cases show that uniqueness is judged per world: a rocket
    // standing here hides 12, while one in another world does not.
    const std::vector<Case> cases = {
        {"home world, nothing unlocked",
         W::Yuanshishijie,
         false,
         false,
         false,
         false,
         {},
         {},
         {1, 2, 3, 4, 5, 6, 8, 9, 10, 13, 14, 15, 17}},
        {"home world, every lock open",
         W::Yuanshishijie,
         true,
         true,
         true,
         true,
         {},
         {},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 19}},
        {"fire world: farm and forge, no lab or portal",
         W::Chihunxing,
         true,
         true,
         true,
         false,
         {},
         {},
         {1, 2, 3, 4, 5, 6, 8, 10, 12, 13, 14, 15, 16, 17}},
        {"swamp world: foundry and washer, no farm",
         W::Duzhangxing,
         false,
         false,
         false,
         false,
         {},
         {},
         {2, 3, 4, 5, 6, 8, 10, 13, 14, 15, 17, 18, 20}},
        {"a rocket and a lab stand here",
         W::Yuanshishijie,
         true,
         true,
         false,
         false,
         {7, 12},
         {},
         {1, 2, 3, 4, 5, 6, 8, 9, 10, 13, 14, 15, 17}},
        {"a rocket stands in another world",
         W::Yuanshishijie,
         false,
         true,
         false,
         false,
         {},
         {12},
         {1, 2, 3, 4, 5, 6, 8, 9, 10, 12, 13, 14, 15, 17}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameData& slot = Slot();
        // Both lists are cleared so that neither buildings nor visited worlds of the case before
        // affect the offer.
        slot.Shijiekongdilist.clear();
        slot.Shijielist.clear();
        // Plots are appended to the current world, so the slot is moved to the other world for
        // these and then to the case's own world before the rest is added.
        slot.DQshijie = W::Chihunxing;
        for (int32_t kind : c.elsewhere) Plot(kind, 1);
        slot.DQshijie = c.world;
        slot.Jiesuoshiyanshi = c.shiyanshi;
        slot.Jiesuohuojian = c.huojian;
        slot.Jiesuochuansongmen = c.chuansongmen;
        // The altar has no flag of its own in the slot. Its lock opens through a record of the
        // radiance world marked as entered.
        if (c.guanghui) {
            Shijie guanghui;
            guanghui.Leixing = W::Guanghuixing;
            guanghui.Yijinru = true;
            slot.Shijielist.push_back(guanghui);
        }
        for (int32_t kind : c.existing) Plot(kind, 1);
        // The empty plot is added last, after the existing buildings, so the reference passed to
        // the build list is not moved by a later addition.
        Kongdi& empty = jiayuan->Xinjiankongdi();
        jiayuan->Xinjianjianzhuliebiao(empty);
        std::vector<int32_t> offered;
        for (const auto& row : jiayuan->xinjianzhuobjliebiao) {
            // A row object carries just its name, so its kind is found by comparing with the
            // catalogue. This relies on names being distinct: two kinds sharing one would both be
            // counted.
            for (const auto& [id, hang] : jiayuan->jianzhuzidian) {
                if (hang.Name == row->name) offered.push_back(id);
            }
        }
        // In catalogue order: the cases hold at most one of the two kinds past 18, so the
        // order is ascending.
        EXPECT_EQ(offered, c.offered);
        scene.RunFrame(kStep);
    }
}

// The second click must replace the rows of the first, not add to them, and start the layout again
// from the first place.
TEST_P(JiayuanjiemianTest, OpeningTheBuildListTwiceListsEachKindOnceFromTheFirstPlace) {
    jiayuan->Xinjiankongdi();
    OpenPlot(0);
    const std::size_t first = jiayuan->xinjianzhuobjliebiao.size();
    ASSERT_TRUE(Click(jiayuan->objlist[0].Get(), "空地Button"));
    ASSERT_EQ(jiayuan->xinjianzhuobjliebiao.size(), first);
    const auto& rows = jiayuan->xinjianzhuobjliebiao;
    EXPECT_EQ(rows[0]->name, "农田");
    // The places fit three columns 200 apart and rows 120 apart: index 4 is the second column of
    // the second row, so x is -200 + 200 = 0 and y is -80 - 120 = -200.
    EXPECT_EQ(rows[0]->GetTransform().AnchoredPosition().x, -200.0f);
    EXPECT_EQ(rows[0]->GetTransform().AnchoredPosition().y, -80.0f);
    EXPECT_EQ(rows[4]->GetTransform().AnchoredPosition().x, 0.0f);
    EXPECT_EQ(rows[4]->GetTransform().AnchoredPosition().y, -200.0f);
    // Children are counted after a frame, so that rows removed by the second opening but still
    // waiting to be destroyed are not included.
    scene.RunFrame(kStep);
    EXPECT_EQ(static_cast<std::size_t>(jiayuan->xinjianzhucontent->ChildCount()), first);
    EXPECT_EQ(jiayuan->xinjianzhucontent->GetTransform().SizeDelta().y, 750.0f);
}

// The catalogue lives on the manager, which a slot switch keeps: the altar opened by one
// slot must not stay open for a slot that never entered the radiance world.
TEST_P(JiayuanjiemianTest, TheAltarLockFollowsTheSlotInPlay) {
    Shijie guanghui;
    guanghui.Leixing = W::Guanghuixing;
    guanghui.Yijinru = true;
    Slot().Shijielist.push_back(guanghui);
    jiayuan->Jianchajiesuo();
    EXPECT_TRUE(jiayuan->jianzhuzidian.Find(Kongdiid::Guanghuijitan)->Jiesuo);

    // Copying another game's data into the slot in play stands for a slot switch. The lock must be
    // worked out from the slot's records each time and be able to close again, not just to open.
    GameData other;
    Slot().CopyFrom(&other);
    jiayuan->Jianchajiesuo();
    EXPECT_FALSE(jiayuan->jianzhuzidian.Find(Kongdiid::Guanghuijitan)->Jiesuo);
}

// ---- The grid and the panels -------------------------------------------------------------

TEST_P(JiayuanjiemianTest, TheGridLabelsPlotsAndEachPanelGetsItsButtons) {
    // One plot of each sort is laid out: upgradable with modules (mine), neither (laboratory),
    // modules only (rocket), empty, and upgradable only (farm). The indexes in the cases below
    // refer to this order.
    EXPECT_FALSE(jiayuan->jiayuanbeijing->activeSelf());
    Slot().Jiasushijian = 90;
    Plot(Kongdiid::Caikuangchang, 3);
    Plot(Kongdiid::Shiyanshi, 1);
    Plot(Kongdiid::Huojian, 1);
    jiayuan->Xinjiankongdi();
    Plot(Kongdiid::Nongtian, 12);
    ASSERT_TRUE(jiayuan->jiayuanbutton->Click());
    EXPECT_TRUE(jiayuan->jiayuanbeijing->activeSelf());
    EXPECT_EQ(jiayuan->jiasushijiantext->text, "加速时间:90");
    ASSERT_EQ(jiayuan->objlist.size(), 5u);
    // A level is shown just for the mine and the farm, the two that can be upgraded. The
    // laboratory and the rocket show their name alone although they are at level 1.
    const std::vector<std::string> labels = {"采矿场\nLevel:3", "实验室", "火箭发射井", "空地",
                                             "农田\nLevel:12"};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(jiayuan->objlist[i]->name, "空地" + std::to_string(i));
        EXPECT_EQ(TextAt(jiayuan->objlist[i].Get(), "空地Button/空地Text"), labels[i]);
    }
    EXPECT_EQ(jiayuan->objlist[4]->GetTransform().AnchoredPosition().x, -270.0f);
    EXPECT_EQ(jiayuan->objlist[4]->GetTransform().AnchoredPosition().y, -230.0f);
    EXPECT_EQ(jiayuan->kongdicontent->GetTransform().SizeDelta().y, 800.0f);

    struct Case {
        std::size_t plot;
        engine::Object* panel;
        bool upgrade;
        bool modules;
    };
    // Index 3, the empty plot, is left out because it opens the build list rather than a panel.
    // The laboratory shares the panel of the manufacturing plant.
    const std::vector<Case> cases = {
        {0, jiayuan->caikuangchangobj.Get(), true, true},
        {1, jiayuan->zhizuogongchangobj.Get(), false, false},
        {2, jiayuan->huojianobj.Get(), false, true},
        {4, jiayuan->nongtianobj.Get(), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plot);
        ASSERT_TRUE(Click(jiayuan->objlist[c.plot].Get(), "空地Button"));
        // Addresses are compared, not contents: the open plot must be the entry in the slot's own
        // list, or changes made through the panel would be lost on a copy.
        EXPECT_EQ(jiayuan->DQkongdi(), &Plots()[c.plot]);
        EXPECT_TRUE(c.panel->activeSelf());
        ASSERT_FALSE(jiayuan->chaichuanniu.IsDestroyed());
        EXPECT_EQ(TextAt(jiayuan->chaichuanniu.Get(), "按钮Button/名称Text"), "拆除");
        EXPECT_EQ(jiayuan->chaichuanniu->GetTransform().AnchoredPosition().y, -960.0f);
        // Handles are shared between panels, so a button from the plot opened before must not
        // survive. The laboratory comes right after the mine, which had both, and is expected to
        // have neither.
        EXPECT_EQ(jiayuan->shengjianniu.IsDestroyed(), !c.upgrade);
        EXPECT_EQ(jiayuan->Gaizaoanniu.IsDestroyed(), !c.modules);
        // The panel's own buttons come first among its children.
        const int made = 1 + (c.upgrade ? 1 : 0) + (c.modules ? 1 : 0);
        for (int i = 0; i < made; ++i) {
            const std::string name = c.panel->GetChild(i)->name;
            EXPECT_TRUE(name == "拆除" || name == "升级" || name == "改造") << name;
        }
        c.panel->SetActive(false);
        scene.RunFrame(kStep);
    }
    // Opening the rocket made it the rocket the slot saves.
    EXPECT_EQ(jiayuan->Huojianjianzhu(), &Plots()[2]);
    EXPECT_TRUE(Jiayuan::Huojianyishezhi(Slot()));

    // A kind past the catalogue only becomes the open plot.
    Plots()[3].Id = 25;
    ASSERT_TRUE(Click(jiayuan->objlist[3].Get(), "空地Button"));
    EXPECT_EQ(jiayuan->DQkongdi(), &Plots()[3]);
    // Not even a demolish button is made for such a kind, which shows that the click stopped
    // before the panel step.
    EXPECT_TRUE(jiayuan->chaichuanniu.IsEmpty());
}

// ---- Modules --------------------------------------------------------------------------------

Gaizaobiao Ceshibiao() {
    // A small table with one row for each rule: a cap of 1, a prerequisite (1 needs 0), a conflict
    // (2 excludes 3) and a limit to one world (4). Row 3 does not name row 2 back, so the conflict
    // has to be found from the other side as well.
    Gaizaobiao biao;
    const std::vector<Xiaohaowu> jiage = {Xiaohaowu(Wupinid::Tieding, 2)};
    biao.Set(0, Gaizaolei(0, "底座", "", 0, 1, jiage, std::nullopt, std::nullopt, std::nullopt));
    biao.Set(1, Gaizaolei(1, "加层", "", 0, 3, jiage, std::vector<int32_t>{0}, std::nullopt, std::nullopt));
    biao.Set(2, Gaizaolei(2, "左翼", "", 0, 2, jiage, std::nullopt, std::vector<int32_t>{3}, std::nullopt));
    biao.Set(3, Gaizaolei(3, "右翼", "", 0, 2, jiage, std::nullopt, std::nullopt, std::nullopt));
    biao.Set(4, Gaizaolei(4, "熔岩管", "", 0, 1, jiage, std::nullopt, std::nullopt,
                          std::vector<Shijieleixing>{Shijieleixing::Chihunxing}));
    return biao;
}

TEST_P(JiayuanjiemianTest, ModulesAreOfferedByCapPrerequisiteAndConflictsBothWays) {
    Plot(Kongdiid::Caikuangchang, 1);
    OpenPlot(0);
    const Gaizaobiao biao = Ceshibiao();
    struct Case {
        const char* what;
        std::vector<std::pair<int32_t, int32_t>> installed;  // id, level
        std::vector<std::string> labels;
        std::vector<bool> available;
    };
    // Modules that cannot be installed are still listed, but one meant for another world is not,
    // so the labels stop at four. An installed module shows its level, as in "*2", or the word for
    // done once a module with a cap of 1 is in place. A storey at level 2 of 3 can still be added
    // to, and so can the left wing at 1 of 2.
    const std::vector<Case> cases = {
        {"nothing installed", {}, {"底座", "加层", "左翼", "右翼"}, {true, false, true, true}},
        {"the base at its cap",
         {{0, 1}},
         {"底座\n[已改造]", "加层", "左翼", "右翼"},
         {false, true, true, true}},
        {"a storey below its cap",
         {{0, 1}, {1, 2}},
         {"底座\n[已改造]", "加层*2", "左翼", "右翼"},
         {false, true, true, true}},
        {"the left wing excludes the right",
         {{2, 1}},
         {"底座", "加层", "左翼*1", "右翼"},
         {true, false, true, false}},
        {"the right wing is excluded by the left's row",
         {{3, 1}},
         {"底座", "加层", "左翼", "右翼*1"},
         {true, false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Kongdi& plot = *jiayuan->DQkongdi();
        plot.Gaizaolist.clear();
        for (const auto& [id, level] : c.installed) {
            // The table row is copied before its level is set, so the table that the next case
            // reads stays unchanged.
            Gaizaolei m = biao.Find(id)->Fuzhi();
            m.Level = level;
            plot.Gaizaolist.push_back(m);
        }
        jiayuan->Xinjiangaizao(biao);
        ASSERT_EQ(jiayuan->gaizaoobjlist.size(), c.labels.size());
        for (std::size_t i = 0; i < c.labels.size(); ++i) {
            EXPECT_EQ(TextAt(jiayuan->gaizaoobjlist[i].Get(), "按钮Button/名称Text"), c.labels[i]);
            ASSERT_TRUE(Click(jiayuan->gaizaoobjlist[i].Get(), "按钮Button"));
            // Whether a module can be installed is read from the install button, shown or hidden
            // each time its row is clicked. The second button, for making, is expected to be
            // visible in every case.
            EXPECT_EQ(jiayuan->jiayuangaizaobutton->GetObject()->activeSelf(), c.available[i]) << i;
            EXPECT_TRUE(jiayuan->jiayuanxinjianbutton->GetObject()->activeSelf());
            EXPECT_EQ(jiayuan->jiayuanxinjianbuttontext->text, "制作");
            // Comparing the id with the loop index works because the listed modules are 0 to 3, in
            // that order. Removal is offered for exactly those installed, even when they can no
            // longer be added to.
            const bool installed = std::any_of(c.installed.begin(), c.installed.end(), [i](const auto& p) {
                return p.first == static_cast<int32_t>(i);
            });
            EXPECT_EQ(jiayuan->jiayuangaizaochaichubutton->GetObject()->activeSelf(), installed) << i;
        }
        scene.RunFrame(kStep);
    }
}

// One module goes through its whole life on a real mine: refused at 199 ingots, installed at 200,
// then removed with nothing given back.
TEST_P(JiayuanjiemianTest, AModuleIsInstalledForItsPriceAndRemovedOneLevelAtATime) {
    Plot(Kongdiid::Caikuangchang, 1);
    OpenPlot(0);
    // The mine's own table: in the first world only the liquid pipe is offered.
    ASSERT_TRUE(Click(jiayuan->Gaizaoanniu));
    EXPECT_TRUE(jiayuan->jiayuangaizaobeijing->activeSelf());
    ASSERT_EQ(jiayuan->gaizaoobjlist.size(), 1u);
    EXPECT_EQ(jiayuan->gaizaoobjlist[0]->name, "液体开采");
    ASSERT_TRUE(Click(jiayuan->gaizaoobjlist[0].Get(), "按钮Button"));
    EXPECT_EQ(jiayuan->jiayuangaizaoshuomingtext->text,
              "液体开采\n为矿机添加液体管道\n可开采液体资源\n所需材料:[铁锭*200]");
    EXPECT_EQ(jiayuan->jiayuangaizaobuttontext->text, "改造");
    EXPECT_FALSE(jiayuan->jiayuangaizaochaichubutton->GetObject()->activeSelf());

    // One ingot short: refused, nothing taken.
    Give(Wupinid::Tieding, 199, false);
    ClearTip();
    ASSERT_TRUE(jiayuan->jiayuangaizaobutton->Click());
    EXPECT_EQ(Tip(), "数量不足");
    EXPECT_EQ(Held(Wupinid::Tieding), 199);
    EXPECT_TRUE(Plots()[0].Gaizaolist.empty());

    Give(Wupinid::Tieding, 1, true);
    // With 199 + 1 = 200 ingots the price is met exactly, so the bag must be empty afterwards. The
    // refused attempt left the description open, which is why the same button can be pressed
    // again.
    ASSERT_TRUE(jiayuan->jiayuangaizaobutton->Click());
    EXPECT_EQ(Tip(), "改造成功");
    EXPECT_EQ(Held(Wupinid::Tieding), 0);
    ASSERT_EQ(Plots()[0].Gaizaolist.size(), 1u);
    EXPECT_EQ(Plots()[0].Gaizaolist[0].Level, 1);
    // Installing builds the module list again, so the label is read from a new row and not from
    // the one clicked before.
    ASSERT_EQ(jiayuan->gaizaoobjlist.size(), 1u);
    EXPECT_EQ(TextAt(jiayuan->gaizaoobjlist[0].Get(), "按钮Button/名称Text"), "液体开采\n[已改造]");

    // Reopened at its cap: no install button, the remove button instead.
    ASSERT_TRUE(Click(jiayuan->gaizaoobjlist[0].Get(), "按钮Button"));
    EXPECT_FALSE(jiayuan->jiayuangaizaobutton->GetObject()->activeSelf());
    ASSERT_TRUE(jiayuan->jiayuangaizaochaichubutton->Click());
    EXPECT_EQ(jiayuan->chaichutext->text, "拆除改造不会返还建造资源,多个改造会拆除一个\n确定要拆除吗");
    // Module removal uses the same window and confirm button as demolishing a building, so the
    // manager must remember which of the two was asked for. The last check of this test, that the
    // plot is still a mine, guards against confusing them.
    ASSERT_TRUE(Click(jiayuan->quedingchaichuanniu));
    // The module was at level 1, so taking one level off removes its entry from the list instead
    // of leaving one at level 0.
    EXPECT_TRUE(Plots()[0].Gaizaolist.empty());
    EXPECT_EQ(Held(Wupinid::Tieding), 0);
    EXPECT_FALSE(jiayuan->chaichubeijing->activeSelf());
    EXPECT_FALSE(jiayuan->jiayuangaizaoshuomingbeijing->activeSelf());
    EXPECT_FALSE(jiayuan->jiayuangaizaobeijing->activeSelf());
    EXPECT_EQ(Plots()[0].Id, Kongdiid::Caikuangchang);
}

// ---- Demolishing the rocket and the altar; the plot handles ----------------------------------

Wupinshuxing Huowu(int32_t id, int64_t n, int32_t level) {
    // Works on a copy of the catalogue item, so setting quantity and level does not touch the
    // catalogue. The id must exist there, since the lookup is dereferenced directly.
    Wupinshuxing w = Wupin::Instance()->Chaxun(id)->Fuzhi();
    w.Shuliang.SetValue(n);
    w.Level = level;
    return w;
}

TEST_P(JiayuanjiemianTest, DemolishingTheRocketEmptiesEveryWorldsRocketIntoItsOwnBag) {
    // The far rocket is set up first, with the fire world made current for it. The empty plot
    // ahead of it puts it at index 1, while the rocket at home is at index 0, so clearing by the
    // same index in each world would miss it.
    Slot().DQshijie = W::Chihunxing;
    jiayuan->Xinjiankongdi();
    Kongdi& far = Plot(Kongdiid::Huojian, 1);
    far.Nengliang = 500;
    far.Neizhiwupin.push_back(Huowu(Wupinid::Huoshanyan, 4, 2));
    Slot().DQshijie = W::Yuanshishijie;
    Kongdi& here = Plot(Kongdiid::Huojian, 1);
    here.Neizhiwupin.push_back(Huowu(Wupinid::Mucai, 3, 0));
    // A module from the mine's table is enough here, since the test just needs something in the
    // list that demolishing has to clear.
    here.Gaizaolist.push_back(Caikuangchang::Instance()->gaizaozidian.Find(0)->Fuzhi());

    OpenPlot(0);
    // Opening the plot is what registers the rocket, and that must have happened before its
    // demolition can be shown to unregister it.
    ASSERT_NE(jiayuan->Huojianjianzhu(), nullptr);
    ASSERT_TRUE(Click(jiayuan->chaichuanniu));
    ASSERT_TRUE(Click(jiayuan->quedingchaichuanniu));

    // Cargo returns to the bag of the world where each rocket stood: the 3 wood arrive here, while
    // none of the far rocket's 4 rocks may.
    EXPECT_EQ(Held(Wupinid::Mucai), 3);
    EXPECT_EQ(wupin->Zongshuliang(Wupinid::Huoshanyan), 0);
    // Both the manager's handle and the slot's saved record must be gone, or a later save could
    // bring back a rocket that no longer stands.
    EXPECT_EQ(jiayuan->Huojianjianzhu(), nullptr);
    EXPECT_EQ(Slot().Huojianjianzhu, nullptr);
    EXPECT_FALSE(jiayuan->huojianobj->activeSelf());
    EXPECT_EQ(Held(kA), 0);  // no refund for the rocket
    EXPECT_EQ(Plots()[0].Id, Kongdiid::Kongdi);
    EXPECT_TRUE(Plots()[0].Gaizaolist.empty());

    // The far rocket's cargo went to the fire world's bag, at its level; its fuel is gone.
    Slot().DQshijie = W::Chihunxing;
    EXPECT_EQ(Held(Wupinid::Huoshanyan, 2), 4);
    EXPECT_EQ(Plots()[1].Id, Kongdiid::Kongdi);
    EXPECT_EQ(Plots()[1].Nengliang, 0);
    EXPECT_TRUE(Plots()[1].Neizhiwupin.empty());
}

TEST_P(JiayuanjiemianTest, DemolishingTheAltarRestoresTheWeightsOfTheCatalogue) {
    const auto& zidian = Guaiwuliebiaoscripts::Instance()->guaiwuzidian;
    ASSERT_GE(zidian.Size(), 2u);
    const Guaiwushuxing& first = zidian.begin()->second;
    Guaiwushuxing a = first;
    // The stored enemy gets a weight 40 above the catalogue's, as a raised value that demolishing
    // has to replace with the original.
    a.Quanzhong = first.Quanzhong + 40.0f;
    Guaiwushuxing gone = first;
    gone.Id = 9999;  // no longer in the catalogue
    gone.Quanzhong = 7.0f;
    Slot().Difanglist = {a, gone};
    Plot(Kongdiid::Guanghuijitan, 3).Nengliang = 2;
    OpenPlot(0);
    EXPECT_TRUE(jiayuan->jianzhuzidian.Find(Kongdiid::Guanghuijitan) != nullptr);
    ASSERT_TRUE(Click(jiayuan->chaichuanniu));
    ASSERT_TRUE(Click(jiayuan->quedingchaichuanniu));
    // Weights are put back by looking up the enemy's id. The entry with id 9999 finds no row and
    // keeps its 7, so an unknown enemy is neither removed nor set to zero.
    EXPECT_EQ(Slot().Difanglist[0].Quanzhong, first.Quanzhong);
    EXPECT_EQ(Slot().Difanglist[1].Quanzhong, 7.0f);
    EXPECT_EQ(Held(kA), 3);  // 1 + 2
}

TEST_P(JiayuanjiemianTest, TheResetLeavesAnEmptyPlot) {
    // Each field gets a value unlike that of an empty plot, so one that the reset forgets shows up
    // in the comparison.
    Kongdi& k = Plot(Kongdiid::Nongtian, 9);
    k.Shiyongzhong = true;
    k.Jindu = 5;
    k.Jindushangxian = 6;
    k.Nengliang = 7;
    k.Teshuzhi2 = 8;
    k.Teshuzhi3 = 9;
    k.Teshuzhi4 = 10;
    k.Shiyongid = 11;
    k.Gaizaolist.emplace_back();
    k.Neizhiwupin.push_back(Huowu(Wupinid::Mucai, 1, 0));
    jiayuan->Chongzhi(k);
    // Comparing the saved forms covers all saved fields at once, including the name, the
    // description and the level cap of 1000000 that an empty plot must have.
    const golden::Tree expected =
        golden::SavedForm(Kongdi(0, 0, false, 0, 0, 0, 0, 0, 0, 0, "空地", "一片空地", false, std::nullopt,
                                 std::nullopt, std::nullopt, 1000000, true));
    EXPECT_EQ(golden::SavedForm(k), expected);
}

TEST_P(JiayuanjiemianTest, TheOpenPlotAndTheRocketStayRightWhenPlotsAreAddedOrTheSlotSwitches) {
    Plot(Kongdiid::Caikuangchang, 2);
    Plot(Kongdiid::Huojian, 1);
    // Opening the rocket makes it both the open plot and the registered rocket, so the two handles
    // can be followed together.
    OpenPlot(1);
    ASSERT_EQ(jiayuan->Huojianjianzhu(), &Plots()[1]);
    // Enough new plots to move the list in memory.
    for (int i = 0; i < 40; ++i) jiayuan->Xinjiankongdi();
    // Growing the list can move its entries, and a raw pointer kept from before would then dangle.
    // Both calls must therefore find the plot again and return its present address.
    EXPECT_EQ(jiayuan->DQkongdi(), &Plots()[1]);
    EXPECT_EQ(jiayuan->Huojianjianzhu(), &Plots()[1]);
    Plots()[1].Nengliang = 42;
    // The slot keeps a separate copy of the rocket for saving. A change to the plot, here 42 fuel,
    // reaches that copy through this call.
    jiayuan->Tongbuhuojianjianzhu();
    EXPECT_EQ(Slot().Huojianjianzhu->Nengliang, 42);

    // Another slot with a rocket at the very same place: neither handle names it.
    GameData other;
    other.Shijiekongdilist.emplace_back(W::Yuanshishijie);
    // The other game gets the same world and the same plots, so world, index and kind all match.
    // The handles must also notice that the slot's contents were replaced, or they would point at
    // a rocket that was never opened in this game.
    other.Shijiekongdilist[0].Kongdilist = Plots();
    Slot().CopyFrom(&other);
    ASSERT_EQ(Plots()[1].Id, Kongdiid::Huojian);
    EXPECT_EQ(jiayuan->DQkongdi(), nullptr);
    EXPECT_EQ(jiayuan->Huojianjianzhu(), nullptr);
    // The saved copy came back from the text as a default record: no rocket.
    EXPECT_FALSE(Jiayuan::Huojianyishezhi(Slot()));
}

}  // namespace
