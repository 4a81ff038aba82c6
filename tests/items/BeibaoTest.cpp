/*
 * Drives the bag window, its item detail, the target list and the quick-use bar through the
 * buttons a player would press. Tests fill the roster and the bag first, set the town, run or
 * fight state where it matters, open the window and then compare the built objects with the
 * entries. Rows and buttons outlive changes to the bag, so several tests alter the list behind
 * them and check that a click finds its entry again or does nothing. Frames are run by hand,
 * because rows are built in batches and replaced objects disappear with a delay.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/SX.h"
#include "effects/Zhuangtaiid.h"
#include "engine/Color.h"
#include "engine/InputField.h"
#include "engine/Toggle.h"
#include "engine/Vector.h"
#include "items/Wupinid.h"
#include "tests/items/Beibaochangjing.h"

namespace {

// The first colour marks a usable item's row while the highlight is on; the second is used for
// other rows, and for all rows while it is off.
constexpr engine::Color kLan{0.2f, 0.5f, 0.7f, 1.0f};
constexpr engine::Color kAn{0.1f, 0.1f, 0.1f, 1.0f};

class BeibaoTest : public ::testing::Test, public beibaochangjing::Changjing {
protected:
    // `n` different items in catalogue order, skipping obsolete rows; usable ones first
    // when `keshiyong` asks for them.
    void Tianman(std::size_t n) {
        // The limit counts entries already in the bag, so a caller that wants exactly these items
        // clears the list first. One piece of each distinct id gives one entry, and hence one row,
        // per item.
        for (const auto& [id, row] : wupin->wupinzidian()) {
            if (wupin->Wupinlist().size() >= n) break;
            if (!row.Feiqi) wupin->Tianjiawupin(id, 1);
        }
        // A fatal assertion leaves only this helper, not the calling test, but it still marks the
        // test as failed when the catalogue is too short.
        ASSERT_EQ(wupin->Wupinlist().size(), n);
    }
    std::vector<engine::Object*> Kuaijie() const { return Huode(wupin->kuaijieobjlist); }
    static float Gao(const engine::Ref<engine::Object>& o) { return o->GetTransform().SizeDelta().y; }
    static engine::Color Yanse(const engine::Object* hang) {
        return hang->Find("物品名称Text")->GetComponent<engine::Text>()->color;
    }
};

// The opening call builds the first batch itself, so frame 0 is checked before any frame has run.
// With 31 entries the counts are 15, 30 and 31; with exactly 15 the first batch is also the last,
// and the coroutine must not be left running.
TEST_F(BeibaoTest, RowsAreBuiltFifteenAFrame) {
    Juese(0, "莉薇安");
    struct Case {
        std::size_t entries;
        std::vector<std::size_t> rowsPerFrame;
        float height;
    };
    for (const Case& c :
         {Case{31, {15, 30, 31}, 75.0f * 31 + 50}, Case{15, {15}, 75.0f * 15 + 50}, Case{10, {10}, 800.0f}}) {
        wupin->Wupinlist().clear();
        Tianman(c.entries);
        wupin->Dakaibeibao(nullptr);
        for (std::size_t f = 0; f < c.rowsPerFrame.size(); ++f) {
            EXPECT_EQ(Huode(wupin->wupinobjliebiao).size(), c.rowsPerFrame[f]) << c.entries << " frame " << f;
            // The coroutine may run only while a later batch is still due, so it has to be
            // finished together with the last row and not a frame later.
            EXPECT_EQ(wupin->xinjianxiecheng.IsRunning(), f + 1 < c.rowsPerFrame.size());
            Zhen();
        }
        // The height is 75 a row plus 50: 31 rows give 2375 and 15 give 1175. Ten rows come to 800
        // by the same sum.
        EXPECT_EQ(Gao(wupin->content), c.height) << c.entries;
        const std::vector<engine::Object*> rows = Huode(wupin->wupinobjliebiao);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Wupinshuxing& w = wupin->Wupinlist()[i];
            EXPECT_EQ(rows[i]->name, w.Name);
            EXPECT_EQ(Weizhi(rows[i]), (engine::Vec2{0.0f, -75.0f * static_cast<float>(i) - 400.0f}));
            EXPECT_EQ(Wenzi(rows[i], "物品数量Text"), "1");
        }
    }
}

// The second opening comes while 16 rows of the first build are outstanding. If the first
// coroutine went on, its rows would be added to those of the second.
TEST_F(BeibaoTest, ANewBuildStopsTheOneRunningAndReplacesItsRows) {
    Juese(0, "莉薇安");
    Tianman(31);
    wupin->Dakaibeibao(nullptr);
    wupin->Dakaibeibao(nullptr);
    Zhen();
    Zhen();
    Zhen();
    EXPECT_EQ(Huode(wupin->wupinobjliebiao).size(), 31u);
    // Counting the children as well catches rows of the stopped build that are no longer in the
    // tracked list but still hang under the content.
    EXPECT_EQ(wupin->content->ChildCount(), 31u);
}

TEST_F(BeibaoTest, RowsShowTheQuickUseMarkAndCountAndOpenTheirEntry) {
    Juese(0, "莉薇安");
    Fang(Wupinid::Guaiwurou, 12).Kuaijieshiyong = true;
    Fang(Wupinid::Mucai, 3);
    wupin->Dakaibeibao(nullptr);
    EXPECT_EQ(Hangming(), (std::vector<std::string>{"怪物肉[快捷物品]", "木材"}));
    const std::vector<engine::Object*> rows = Huode(wupin->wupinobjliebiao);
    EXPECT_EQ(Wenzi(rows[0], "物品数量Text"), "12");
    // Wood has no tags, so the tag line between name and description stays empty, which gives the
    // two line breaks in a row.
    ASSERT_TRUE(Dianji(rows[1], "物品Button"));
    EXPECT_TRUE(wupin->dianjiwupinbeijing->activeSelf());
    EXPECT_EQ(wupin->dianjiwupintext->text, "木材\n\n常见的材料,可用于制作");

    // The row of an entry that has left the bag opens nothing.
    wupin->dianjiwupinbeijing->SetActive(false);
    // Only the list changes here; the row object stays on screen with its button, which is the
    // situation the next click tests.
    wupin->Wupinlist().erase(wupin->Wupinlist().begin() + 1);
    ASSERT_TRUE(Dianji(rows[1], "物品Button"));
    EXPECT_FALSE(wupin->dianjiwupinbeijing->activeSelf());
}

TEST_F(BeibaoTest, TheHighlightRecoloursTheRowsWithoutARebuild) {
    Juese(0, "莉薇安");
    Cundang().XianshiKeshiyongGaoliang = false;
    Fang(Wupinid::Guaiwurou, 1);
    Fang(Wupinid::Mucai, 1);
    wupin->Dakaibeibao(nullptr);
    EXPECT_FALSE(wupin->gaoliangtoggle->IsOn());
    const std::vector<engine::Object*> rows = Huode(wupin->wupinobjliebiao);
    EXPECT_EQ(Yanse(rows[0]), kAn);
    EXPECT_EQ(Yanse(rows[1]), kAn);

    ASSERT_TRUE(wupin->gaoliangtoggle->Flip());
    EXPECT_TRUE(Cundang().XianshiKeshiyongGaoliang);
    // Comparing the object pointers proves that the same rows were recoloured; rebuilt rows would
    // have the same texts but other addresses.
    EXPECT_EQ(Huode(wupin->wupinobjliebiao), rows);
    EXPECT_EQ(Yanse(rows[0]), kLan);
    EXPECT_EQ(Yanse(rows[1]), kAn);

    // Stored with the slot, it is what the next opening shows.
    Cundang().XianshiKeshiyongGaoliang = false;
    wupin->Guanbibeibao();
    wupin->Dakaibeibao(nullptr);
    EXPECT_FALSE(wupin->gaoliangtoggle->IsOn());
    EXPECT_EQ(Yanse(Huode(wupin->wupinobjliebiao).at(0)), kAn);
}

TEST_F(BeibaoTest, WhatTheTownARunAndAFightShow) {
    Juese(0, "莉薇安");
    struct Case {
        bool run;
        bool fight;
        bool setTarget;
        bool countField;
    };
    for (const Case& c :
         {Case{false, false, true, true}, Case{true, false, false, true}, Case{true, true, false, false}}) {
        // The field is switched on before each case, so the hidden field in the fight has to
        // result from the steps that follow and not from an earlier case.
        wupin->shurukuang->GetObject()->SetActive(true);
        Youxi(c.run, c.fight);
        wupin->Dakaibeibao(nullptr);
        EXPECT_TRUE(wupin->beibaoobj->activeSelf());
        EXPECT_EQ(wupin->shedingmubiaoobj->activeSelf(), c.setTarget) << c.run << c.fight;
        EXPECT_EQ(wupin->shurukuang->GetObject()->activeSelf(), c.countField) << c.run << c.fight;
    }
}

TEST_F(BeibaoTest, TheTownsBagButtonOpensTheWindowForTheFirstHeroAndItsBackButtonClosesIt) {
    Juese(2, "洛兰");
    Juese(0, "莉薇安");
    Fang(Wupinid::Guaiwurou, 1);
    ASSERT_TRUE(wupin->cangkubutton->Click());
    EXPECT_TRUE(wupin->beibaoobj->ActiveInHierarchy());
    // The first hero is the first in the roster, not the one with the lowest id: hero 2 was added
    // before hero 0.
    EXPECT_EQ(wupin->mubiaoid, 2);
    EXPECT_EQ(Hangming(), (std::vector<std::string>{"怪物肉"}));
    ASSERT_TRUE(wupin->wupinfanhui->Click());
    EXPECT_FALSE(wupin->beibaoobj->activeSelf());
}

// The window needs a target. With an empty roster and no unit passed in, the call reports that it
// cannot open and leaves the window closed.
TEST_F(BeibaoTest, WithoutHeroesTheBagDoesNotOpen) {
    wupin->Dakaibeibao(nullptr);
    EXPECT_EQ(Tishi(), "无法打开");
    EXPECT_FALSE(wupin->beibaoobj->activeSelf());
    // A unit brings its hero with it.
    wupin->Dakaibeibao(Danwei(0, "莉薇安"));
    EXPECT_TRUE(wupin->beibaoobj->activeSelf());
}

// The text is built as name, item bonuses if there are any, tags, then description. A level tag
// appears for the entry of level 2 and is absent at level 0.
TEST_F(BeibaoTest, TheDetailListsTheTagsOfTheEntry) {
    Juese(0, "莉薇安");
    struct Case {
        int32_t id;
        int32_t level;
        std::string text;
    };
    const std::vector<Case> cases = {
        {Wupinid::Shengmingyaoshuixiao, 0,
         "生命药水(小)\n[可使用][战斗使用][药水][消耗品]\n使用后缓慢恢复(10%最大生命值)点生命值"},
        {Wupinid::Putongfuwenbaoxiang, 2,
         "普通符文宝箱\n[等级2][可使用][消耗品]\n打开后获得随机普通符文宝石"},
        {Wupinid::Bingjiling, 0,
         "冰激凌\n[法术强度经验+150][法术穿透经验+25]\n[可使用][消耗品]"
         "\n绵密冰凉的葡萄口味冰激凌\n本场战斗提升25火焰抗性"},
    };
    for (const Case& c : cases) {
        wupin->Chakanwupinshuxing(Fang(c.id, 1, c.level), nullptr);
        EXPECT_EQ(wupin->dianjiwupintext->text, c.text);
    }
    // Standard rounds: no use tags, the family last.
    wupin->Chakanwupinshuxing(Fang(Wupinid::Putongzidan, 1), nullptr);
    const std::string& t = wupin->dianjiwupintext->text;
    // Cutting at the second line break keeps the name and the tag line, so the description is not
    // part of the check.
    EXPECT_EQ(t.substr(0, t.find("\n", t.find("\n") + 1)), "普通子弹\n[制式子弹]");
}

// The detail creates its buttons on each opening, and the set depends on the state: in town the
// use button and the zidingyichuangkouobj window, in a run the use button and the quick-use toggle
// without that window.
TEST_F(BeibaoTest, TheDetailsButtonsInTownAndInARun) {
    Juese(0, "莉薇安");
    Fang(Wupinid::Guaiwurou, 5);
    wupin->Dakaibeibao(nullptr);
    wupin->Chakanwupinshuxing(*Tiaomu(Wupinid::Guaiwurou), nullptr);
    EXPECT_TRUE(wupin->zidingyichuangkouobj->activeSelf());
    ASSERT_TRUE(wupin->chuangjianjihuobutton);
    engine::Object* jihuo = wupin->chuangjianjihuobutton.Get();
    EXPECT_EQ(jihuo->name, "激活");
    EXPECT_EQ(jihuo->GetParent(), wupin->dianjiwupinbeijing.Get());
    EXPECT_EQ(Weizhi(jihuo), (engine::Vec2{300.0f, -1370.0f}));
    EXPECT_EQ(Biaoqian(jihuo), "使用");
    EXPECT_FALSE(wupin->chuangjiankuaijiebutton);

    // Opening again replaces the button; in a run the quick-use toggle comes too.
    Youxi(true);
    wupin->Chakanwupinshuxing(*Tiaomu(Wupinid::Guaiwurou), nullptr);
    // The old button is only marked for destruction, so this pointer can still be read as long as
    // no frame has run since the reopening.
    EXPECT_TRUE(jihuo->IsPendingDestroy());
    EXPECT_FALSE(wupin->zidingyichuangkouobj->activeSelf());
    ASSERT_TRUE(wupin->chuangjiankuaijiebutton);
    engine::Object* kuaijie = wupin->chuangjiankuaijiebutton.Get();
    EXPECT_EQ(kuaijie->name, "设置快捷");
    EXPECT_EQ(Weizhi(kuaijie), (engine::Vec2{-280.0f, -350.0f}));
    EXPECT_EQ(Biaoqian(kuaijie), "设置快捷方式");

    // Buttons of an entry that has left the bag do nothing: no use, no flag on a copy.
    wupin->Wupinlist().clear();
    // Wood now takes the first place, which the meat held. A button that remembered a position
    // instead of its entry would flag or use the wood.
    Fang(Wupinid::Mucai, 1);
    ASSERT_TRUE(Dianji(wupin->chuangjiankuaijiebutton.Get(), "按钮Button"));
    ASSERT_TRUE(Dianji(wupin->chuangjianjihuobutton.Get(), "按钮Button"));
    EXPECT_FALSE(Tiaomu(Wupinid::Mucai)->Kuaijieshiyong);
    EXPECT_EQ(Tishi(), "");
    EXPECT_TRUE(wupin->dianjiwupinbeijing->activeSelf());
    EXPECT_EQ(Cundang().Jueselist[0].EWAIRES, 0.0f);
}

// Hero 1 is locked and gets no button, so button positions and roster positions differ: button 1
// is hero 2 and button 2 is hero 3.
TEST_F(BeibaoTest, TheTargetListOffersTheUnlockedHeroesAndTheChoiceLasts) {
    Juese(0, "莉薇安");
    Juese(1, "幽冥", false);
    Juese(2, "洛兰");
    Juese(3, "莉莉丝");
    Juese(4, "千羽");
    wupin->Dakaibeibao(nullptr);
    EXPECT_EQ(wupin->mubiaoid, 0);
    ASSERT_TRUE(wupin->shedingmubiaoobj->GetComponent<engine::Button>()->Click());
    EXPECT_TRUE(wupin->xuanzebeijing->activeSelf());
    const std::vector<engine::Object*> anniu = Huode(wupin->xuanzejiachengobjliebiao);
    ASSERT_EQ(anniu.size(), 4u);
    EXPECT_EQ(Biaoqian(anniu[1]), "洛兰");
    EXPECT_EQ(anniu[1]->name, "洛兰");
    EXPECT_EQ(Weizhi(anniu[0]), (engine::Vec2{-200.0f, -80.0f}));
    EXPECT_EQ(Weizhi(anniu[2]), (engine::Vec2{200.0f, -80.0f}));
    // Buttons stand three to a row, 200 apart across and 120 down, so the fourth starts the second
    // row at -80 - 120 = -200.
    EXPECT_EQ(Weizhi(anniu[3]), (engine::Vec2{-200.0f, -200.0f}));
    EXPECT_EQ(Gao(wupin->xuanzejiachengcontent), 400.0f);

    ASSERT_TRUE(Dian(anniu[2]));
    EXPECT_EQ(wupin->mubiaoid, 3);
    EXPECT_EQ(wupin->shedingmubiaotext->text, "莉莉丝");
    EXPECT_FALSE(wupin->xuanzebeijing->activeSelf());

    // The roster is rebuilt by a load: the choice is the hero, not the old record.
    const std::vector<SX> kaobei = Cundang().Jueselist;
    // The roster's records are assigned anew, as a load does, so the choice has to survive as an
    // id that is looked up again.
    Cundang().Jueselist = kaobei;
    wupin->Dakaibeibao(nullptr);
    EXPECT_EQ(wupin->mubiaoid, 3);
    Fang(Wupinid::Guaiwurou, 1);
    // The target id is taken from Mubiao, which must resolve to the new roster's record; the
    // locked hero still holds a place there, so hero 3 is at index 3.
    wupin->Usewupin(*Tiaomu(Wupinid::Guaiwurou), nullptr, wupin->Mubiao()->ID, false);
    EXPECT_GT(Cundang().Jueselist[3].EWAIRES, 0.0f);

    // Reopened, the list starts again from the roster.
    ASSERT_TRUE(wupin->shedingmubiaoobj->GetComponent<engine::Button>()->Click());
    // Rows left over from the first opening would make this 8 instead of 4.
    EXPECT_EQ(Huode(wupin->xuanzejiachengobjliebiao).size(), 4u);
}

// Follows the chosen target and the typed amount through one use: button 1 picks hero 2, who is
// second in the roster, and 2 of the 5 meats are spent. Each adds 20/65, about 0.31, to that hero,
// and the first hero gets nothing.
TEST_F(BeibaoTest, TheDetailsUseCreditsTheChosenTarget) {
    Juese(0, "莉薇安");
    Juese(2, "洛兰");
    Fang(Wupinid::Guaiwurou, 5);
    wupin->Dakaibeibao(nullptr);
    ASSERT_TRUE(wupin->shedingmubiaoobj->GetComponent<engine::Button>()->Click());
    ASSERT_TRUE(Dian(Huode(wupin->xuanzejiachengobjliebiao).at(1)));
    wupin->Chakanwupinshuxing(*Tiaomu(Wupinid::Guaiwurou), nullptr);
    wupin->shurukuang->SetText("2");
    ASSERT_TRUE(Dianji(wupin->chuangjianjihuobutton.Get(), "按钮Button"));
    EXPECT_EQ(Shuliang(Wupinid::Guaiwurou), 3);
    EXPECT_EQ(Cundang().Jueselist[0].EWAIRES, 0.0f);
    EXPECT_FLOAT_EQ(Cundang().Jueselist[1].EWAIRES, 2 * (20.0f / 65.0f));
    // The window is open again on the new counts.
    EXPECT_TRUE(wupin->beibaoobj->activeSelf());
    EXPECT_EQ(Wenzi(Huode(wupin->wupinobjliebiao).at(0), "物品数量Text"), "3");
}

// The bar exists only in a run, and flags alone do not bring it up. Buttons go three to a row, 260
// apart across and 90 down, and the height is 90 a row plus 10: two rows for 6 entries give 190,
// three rows for 7 or 9 give 280.
TEST_F(BeibaoTest, TheQuickUseBarLaysOutTheFlaggedEntries) {
    Juese(0, "莉薇安");
    Tianman(9);
    // Outside a run there is no bar.
    for (Wupinshuxing& w : wupin->Wupinlist()) w.Kuaijieshiyong = true;
    wupin->Chongjiankuaijiewupin();
    EXPECT_TRUE(Kuaijie().empty());

    Youxi(true);
    struct Case {
        std::size_t flagged;
        float height;
    };
    for (const Case& c : {Case{6, 190.0f}, Case{7, 280.0f}, Case{9, 280.0f}}) {
        // Sets the first entries and clears the rest, so no flag is carried over from an earlier
        // case, and button i belongs to bag entry i.
        for (std::size_t i = 0; i < 9; ++i) wupin->Wupinlist()[i].Kuaijieshiyong = i < c.flagged;
        wupin->Chongjiankuaijiewupin();
        // A frame lets the buttons of the previous case go, otherwise the child count below could
        // include them.
        Zhen();
        const std::vector<engine::Object*> anniu = Kuaijie();
        ASSERT_EQ(anniu.size(), c.flagged);
        EXPECT_EQ(wupin->kuaijiecontent->ChildCount(), c.flagged);
        EXPECT_EQ(Gao(wupin->kuaijiecontent), c.height) << c.flagged;
        EXPECT_EQ(Weizhi(anniu[0]), (engine::Vec2{-260.0f, -50.0f}));
        EXPECT_EQ(Weizhi(anniu[4]), (engine::Vec2{0.0f, -140.0f}));
        if (c.flagged >= 7) {
            EXPECT_EQ(Weizhi(anniu[6]), (engine::Vec2{-260.0f, -230.0f}));
        }
        const Wupinshuxing& w = wupin->Wupinlist()[2];
        EXPECT_EQ(anniu[2]->name, w.Name);
        EXPECT_EQ(Biaoqian(anniu[2]), w.Name + "\n1");
    }
}

// One press has to keep four places in step: the entry's flag, the button's label, the bag row's
// mark and the bar. The second press undoes all of it, which shows that the toggle works from the
// entry's current flag.
TEST_F(BeibaoTest, FlippingTheQuickUseFlagInARunChangesTheBarAndTheRow) {
    Juese(0, "莉薇安");
    Youxi(true);
    Fang(Wupinid::Shengmingyaoshuixiao, 3);
    wupin->Dakaibeibao(nullptr);
    wupin->Chakanwupinshuxing(*Tiaomu(Wupinid::Shengmingyaoshuixiao), nullptr);
    ASSERT_TRUE(Dianji(wupin->chuangjiankuaijiebutton.Get(), "按钮Button"));
    EXPECT_TRUE(Tiaomu(Wupinid::Shengmingyaoshuixiao)->Kuaijieshiyong);
    EXPECT_EQ(Biaoqian(wupin->chuangjiankuaijiebutton.Get()), "移除快捷方式");
    EXPECT_FALSE(wupin->dianjiwupinbeijing->activeSelf());
    EXPECT_EQ(Hangming(), (std::vector<std::string>{"生命药水(小)[快捷物品]"}));
    ASSERT_EQ(Kuaijie().size(), 1u);
    EXPECT_EQ(Biaoqian(Kuaijie()[0]), "生命药水(小)\n3");

    // The detail closed with the flip; opened again, it offers the removal.
    wupin->Chakanwupinshuxing(*Tiaomu(Wupinid::Shengmingyaoshuixiao), nullptr);
    EXPECT_EQ(Biaoqian(wupin->chuangjiankuaijiebutton.Get()), "移除快捷方式");
    ASSERT_TRUE(Dianji(wupin->chuangjiankuaijiebutton.Get(), "按钮Button"));
    EXPECT_FALSE(Tiaomu(Wupinid::Shengmingyaoshuixiao)->Kuaijieshiyong);
    EXPECT_EQ(Biaoqian(wupin->chuangjiankuaijiebutton.Get()), "设置快捷方式");
    EXPECT_TRUE(Kuaijie().empty());
    EXPECT_EQ(Hangming(), (std::vector<std::string>{"生命药水(小)"}));
}

// A quick-use button settles both its user and its entry when pressed: the user is the unit at
// DQxingdong in the turn list, and the entry is looked for in the bag as it is then.
TEST_F(BeibaoTest, AQuickUseActsOnTheUnitWhoseTurnItIsAndTheEntryInTheBag) {
    Juese(0, "莉薇安");
    Youxi(true, true);
    Fang(Wupinid::Mucai, 1);
    Fang(Wupinid::Shengmingyaoshuixiao, 2).Kuaijieshiyong = true;
    Fang(Wupinid::Guaiwurou, 1).Kuaijieshiyong = true;
    wupin->Chongjiankuaijiewupin();
    Zhen();
    std::vector<engine::Object*> anniu = Kuaijie();
    ASSERT_EQ(anniu.size(), 2u);

    // No unit has the turn: nothing happens.
    const auto u = Danwei(0, "莉薇安");
    zhandou->xingdongshuxinglist = {Danwei(100, "敌人"), u};
    // With two units in the list the valid indices are 0 and 1, so -1 and 2 test the values just
    // outside both ends.
    for (int32_t k : {-1, 2}) {
        zhandou->DQxingdong = k;
        ASSERT_TRUE(Dianji(anniu[0], "按钮Button"));
        EXPECT_EQ(Shuliang(Wupinid::Shengmingyaoshuixiao), 2) << k;
    }

    // The bag changed under the bar: the potion's entry moved up, the meat's left.
    wupin->Wupinlist().erase(wupin->Wupinlist().begin());
    wupin->Wupinlist().pop_back();
    // Index 1 is the hero's unit; the enemy stands at 0.
    zhandou->DQxingdong = 1;
    ASSERT_TRUE(Dianji(anniu[1], "按钮Button"));
    EXPECT_TRUE(u->Zhuangtailist.empty());
    ASSERT_TRUE(Dianji(anniu[0], "按钮Button"));
    ASSERT_EQ(u->Zhuangtailist.size(), 1u);
    EXPECT_EQ(u->Zhuangtailist[0]->Id, Zhuangtaiid::Shengminghuifu);
    EXPECT_EQ(Shuliang(Wupinid::Shengmingyaoshuixiao), 1);
    // A quick use rebuilds the bar rather than opening the bag.
    EXPECT_FALSE(wupin->beibaoobj->activeSelf());
    Zhen();
    // The use rebuilt the bar, so the buttons have to be fetched again; the pointers held before
    // belong to replaced objects.
    anniu = Kuaijie();
    ASSERT_EQ(anniu.size(), 1u);
    EXPECT_EQ(Biaoqian(anniu[0]), "生命药水(小)\n1");

    // The last one: the entry leaves the bag and the bar.
    u->Zhuangtailist.clear();
    ASSERT_TRUE(Dianji(anniu[0], "按钮Button"));
    EXPECT_EQ(Tiaomu(Wupinid::Shengmingyaoshuixiao), nullptr);
    EXPECT_TRUE(Kuaijie().empty());
}

}  // namespace
