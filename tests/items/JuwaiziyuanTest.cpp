/*
 * Checks how Juwaiziyuan displays, spends, saves and loads resources, using a real bag, scene and
 * save record. The fixture hands the singleton its text and object references before a test body
 * runs. Tests then change the bag through Wupin, which refreshes the gold and crystal texts as a
 * side effect, or edit the bag's list directly and call Ziyuangengxin themselves. The saving tests
 * write through Save, parse the stored data back and look at the resource record of slot 0. The
 * loading tests pass a record to LoadResourceData and read the results from the singletons it
 * feeds, such as Zengyi, Player, Zhuangbei and Shangdian.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/Player.h"
#include "core/SX.h"
#include "core/Save.h"
#include "core/SaveFile.h"
#include "core/Zengyi.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "equipment/Zhuangbei.h"
#include "items/Juwaiziyuan.h"
#include "items/Shangdian.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "runs/Shijieleixing.h"
#include "tests/core/SaveFixture.h"

namespace {

// The resource manager with its texts and objects wired on a fresh scene and save.
class JuwaiziyuanTest : public SaveFixture {
protected:
    // The two currency objects start inactive, so a test that finds them active knows that the
    // code under test switched them on. The initializers of ziyuan and wupin below have already
    // run when this body starts, so the singleton can be filled in here.
    JuwaiziyuanTest() {
        engine::Scene& scene = ctx.GetScene();
        engine::Object* root = scene.CreateObject("资源");
        const auto text = [&](const char* name) {
            return scene.CreateObject(name, root)->AddComponent<engine::Text>();
        };
        ziyuan->goldt = text("金币Text");
        ziyuan->crystalt = text("水晶Text");
        goldobj = scene.CreateObject("金币", root);
        crystalobj = scene.CreateObject("水晶", root);
        goldobj->SetActive(false);
        crystalobj->SetActive(false);
        ziyuan->goldobj = goldobj;
        ziyuan->crystalobj = crystalobj;
        ziyuan->youxinianfentext = text("年份Text");
        ziyuan->youxitongguanshutext = text("通关Text");
    }

    // (id, level, quantity) of the current bag.
    std::vector<std::vector<int64_t>> Bag() {
        // Rows keep the bag's own order and include stacks of quantity 0, so a comparison also
        // shows which stack was touched and that an emptied one stays.
        std::vector<std::vector<int64_t>> out;
        for (const Wupinshuxing& w : wupin->Wupinlist()) out.push_back({w.Id, w.Level, w.Shuliang.Value()});
        return out;
    }

    std::string GoldText() const { return ziyuan->goldt->text; }
    std::string CrystalText() const { return ziyuan->crystalt->text; }

    Juwaiziyuan* ziyuan = Juwaiziyuan::Instance();
    Wupin* wupin = Wupin::Instance();
    engine::Object* goldobj = nullptr;
    engine::Object* crystalobj = nullptr;
};

// A month has 20 days: the month is the counter divided by 20, the day is the remainder plus 1. So
// 25 gives month 1 and day 5 + 1 = 6. Months 0 and 1 have names, 2 to 4 show their number, and for
// the other months tested the month part is left out, so 100 (month 5) shows the day alone.
TEST_F(JuwaiziyuanTest, CalendarShowsMonthAndDayOfTheDayCounter) {
    struct Case {
        int32_t youxinian;
        const char* text;
    };
    // The edges follow truncating division. -1 gives month 0 and remainder -1, hence day 0 of the
    // first month; -20 gives month -1 and remainder 0, hence day 1 without a month. The 32-bit
    // maximum 2147483647 leaves 7, hence day 8.
    const std::vector<Case> cases = {
        {0, "和平月1日"},
        {19, "和平月20日"},
        {20, "魔力月1日"},
        {25, "魔力月6日"},
        {40, "2月1日"},
        {60, "3月1日"},
        {99, "4月20日"},
        {100, "1日"},
        // The remainder and the month keep the counter's sign, as the calendar always did.
        {-1, "和平月0日"},
        {-19, "和平月-18日"},
        {-20, "1日"},
        {std::numeric_limits<int32_t>::max(), "8日"},
    };
    for (const Case& c : cases) {
        ziyuan->youxinian = c.youxinian;
        // The clear count gets the same number, so a single refresh is seen to write both texts,
        // and the count is seen to be printed as it is, negatives included.
        ziyuan->youxitongguanshu = c.youxinian;
        ziyuan->Nianfengengxin();
        EXPECT_EQ(ziyuan->youxinianfentext->text, c.text) << c.youxinian;
        EXPECT_EQ(ziyuan->youxitongguanshutext->text, "通关次数:" + std::to_string(c.youxinian));
    }
}

// The calendar starts one below the maximum: the first call reaches it and the second must leave
// it there instead of overflowing. The count still goes from 5 to 7, so a calendar at its limit
// does not hold the count back.
TEST_F(JuwaiziyuanTest, AClearRaisesCalendarAndCountUpToTheIntegerMaximum) {
    ziyuan->youxinian = std::numeric_limits<int32_t>::max() - 1;
    ziyuan->youxitongguanshu = 5;
    ziyuan->Tongguanzengjia();
    ziyuan->Tongguanzengjia();
    EXPECT_EQ(ziyuan->youxinian, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(ziyuan->youxitongguanshu, 7);
}

TEST_F(JuwaiziyuanTest, GoldAtZeroOrAbsentShowsZeroAndKeepsTheLastPositiveCount) {
    wupin->Tianjiawupin(Wupinid::Jinbi, 30);
    wupin->Tianjiawupin(Wupinid::Shuijing, 4);
    EXPECT_EQ(GoldText(), "金币:30");
    EXPECT_EQ(CrystalText(), "水晶:4");
    EXPECT_TRUE(ziyuan->ziyuanxianshi);

    // At 0 the entry is still in the bag.
    ASSERT_TRUE(ziyuan->XiaohaoGold(30));
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    ASSERT_EQ(Bag().front(), (std::vector<int64_t>{Wupinid::Jinbi, 0, 0}));
    EXPECT_EQ(GoldText(), "金币:0");
    EXPECT_EQ(ziyuan->gold, 30);

    // Emptying the list directly does not go through Wupin, so the texts need the explicit refresh
    // that follows.
    wupin->Wupinlist().clear();
    ziyuan->Ziyuangengxin();
    EXPECT_EQ(GoldText(), "金币:0");
    EXPECT_EQ(CrystalText(), "水晶:0");
    // The texts drop to 0 but the fields do not: a refresh writes gold and crystal from positive
    // quantities and leaves them alone otherwise. Code that needs the current amount must not take
    // it from these fields.
    EXPECT_EQ(ziyuan->gold, 30);
    EXPECT_EQ(ziyuan->crystal, 4);
}

TEST_F(JuwaiziyuanTest, TheLastMatchingStackDecidesTheTextAndTheWorldNamesTheCrystal) {
    wupin->Tianjiawupin(Wupinid::Jinbi, 30, 0);
    wupin->Tianjiawupin(Wupinid::Jinbi, 100, 1);
    EXPECT_EQ(GoldText(), "金币:100");
    // This leaves stacks of 30 and 0. The refresh walks them in order: the first sets the text and
    // the field to 30, the second overwrites the text with 0 but not the field.
    wupin->Wupinlist().back().Shuliang.SetValue(0);
    ziyuan->Ziyuangengxin();
    EXPECT_EQ(GoldText(), "金币:0");
    EXPECT_EQ(ziyuan->gold, 30);  // the first stack was the last positive one seen

    // Another world has another crystal item: item 61 is no currency there.
    wupin->SetDQshijie(Shijieleixing::Chihunxing);
    wupin->Tianjiawupin(Wupinid::Shuijing, 9);
    // The name is looked up in the item table, so the test checks that the label follows item 181
    // without fixing its wording.
    const std::string name = wupin->Chaxun(181)->Name;
    EXPECT_EQ(CrystalText(), name + ":0");
    wupin->Tianjiawupin(181, 3);
    EXPECT_EQ(CrystalText(), name + ":3");
}

// The cases share one bag and run in order, so a row's bag is the state after it and the starting
// point of the next. Payment never combines stacks. The first case asks for 50, passes over the
// stack of 30 and takes the stack of 100 down to 50; the second asks for 30, which the first stack
// holds exactly, so that one falls to 0.
TEST_F(JuwaiziyuanTest, PayingTakesTheFirstStackThatHoldsTheWholeAmount) {
    wupin->Tianjiawupin(Wupinid::Jinbi, 30, 0);
    wupin->Tianjiawupin(Wupinid::Jinbi, 100, 1);
    wupin->Tianjiawupin(Wupinid::Shuijing, 20);
    struct Case {
        bool crystal;
        int64_t amount;
        bool paid;
        std::vector<std::vector<int64_t>> bag;
    };
    // A refused payment must leave the bag as it was. Negative amounts are refused, since
    // subtracting one would add to the stack, while 0 counts as paid and changes nothing.
    const std::vector<Case> cases = {
        {false, 50, true, {{0, 0, 30}, {0, 1, 50}, {61, 0, 20}}},
        {false, 30, true, {{0, 0, 0}, {0, 1, 50}, {61, 0, 20}}},
        // Neither stack holds 60, though both together would.
        {false, 60, false, {{0, 0, 0}, {0, 1, 50}, {61, 0, 20}}},
        {false, -5, false, {{0, 0, 0}, {0, 1, 50}, {61, 0, 20}}},
        {false, 0, true, {{0, 0, 0}, {0, 1, 50}, {61, 0, 20}}},
        {true, 20, true, {{0, 0, 0}, {0, 1, 50}, {61, 0, 0}}},
        {true, -1, false, {{0, 0, 0}, {0, 1, 50}, {61, 0, 0}}},
        {true, 1, false, {{0, 0, 0}, {0, 1, 50}, {61, 0, 0}}},
    };
    for (const Case& c : cases) {
        const bool paid = c.crystal ? ziyuan->XiaohaoCrystal(c.amount) : ziyuan->XiaohaoGold(c.amount);
        EXPECT_EQ(paid, c.paid) << c.amount;
        EXPECT_EQ(Bag(), c.bag) << c.amount;
    }
    EXPECT_EQ(GoldText(), "金币:50");
    EXPECT_EQ(CrystalText(), "水晶:0");
}

TEST_F(JuwaiziyuanTest, TheFirstDisplayNamesTheFirstWorldsItemsAndShowsTheObjects) {
    wupin->SetDQshijie(Shijieleixing::Chihunxing);
    // Without a record the call still draws the calendar, but the currency objects stay hidden.
    ziyuan->Kaijujianchaziyuan();
    EXPECT_FALSE(goldobj->activeSelf());
    EXPECT_EQ(ziyuan->youxinianfentext->text, "和平月1日");

    GameData& live = save->gameData;
    live.Wupinlist();  // the world's bag
    wupin->Tianjiawupin(Wupinid::Shuijing, 7);
    wupin->Tianjiawupin(Wupinid::Jinbi, 12);
    // The texts were already written when the items were added. Clearing them proves that the ones
    // checked below come from the next call.
    ziyuan->goldt->text.clear();
    ziyuan->crystalt->text.clear();
    ziyuan->Kaijujianchaziyuan(&live);
    EXPECT_EQ(GoldText(), "金币:12");
    // The current world is still Chihunxing, where a normal refresh would follow item 181. This
    // first display counts item 61 under its own name all the same.
    EXPECT_EQ(CrystalText(), "水晶:7");
    EXPECT_EQ(ziyuan->crystal, 7);
    EXPECT_TRUE(goldobj->activeSelf());
    EXPECT_TRUE(crystalobj->activeSelf());
}

TEST_F(JuwaiziyuanTest, EverySaveFillsTheRecordFromTheLiveStateAndTwoSavesWriteTheSame) {
    Zengyi* zengyi = Zengyi::Instance();
    zengyi->baowulist = {Baowuliebiao{3, 2}};
    zengyi->tongguanlist = {Tongguanjilu{1, 4}};
    // The numbers differ from one another, so a value saved into the wrong field would show up in
    // the checks below.
    ziyuan->youxinian = 45;
    ziyuan->youxitongguanshu = 9;
    ziyuan->youxicishu = 2;
    ziyuan->tilizhitisheng = 50;
    Shangdian::Instance()->yifangwenshangdian = true;
    Zhuangbei::Instance()->buxianshizhuangbeihuoqubool = true;
    Player::Instance()->yuanbanxinxibool = true;
    wupin->Tianjiawupin(Wupinid::Jinbi, 88);
    // The older layout's talents and lists are not kept by a save.
    save->gameData.resourceData.List1 = {Choujiangjineng{4, 1, true}};
    save->gameData.resourceData.tianfujihuo = {Tianfu{}};
    save->gameData.resourceData.kuaijiewupinlist = {3};

    SaveWithCounter(1);
    const std::optional<SaveFile> first = Parsed(Save::Zhucundang);
    ASSERT_TRUE(first);
    // A reference into first, which stays valid because the second save is parsed into its own
    // variable.
    const ZY& r = first->Cundanglist[0]->resourceData;
    EXPECT_EQ(r.baowulist, (std::vector<Baowuliebiao>{{3, 2}}));
    EXPECT_EQ(r.tongguanlist, (std::vector<Tongguanjilu>{{1, 4}}));
    EXPECT_EQ(r.youxinian, 45);
    EXPECT_EQ(r.youxitongguanshu, 9);
    EXPECT_EQ(r.youxicishu, 2);
    EXPECT_EQ(r.tilizhitisheng, 50);
    // The test never sets gold itself: 88 comes from the item added to the bag.
    EXPECT_EQ(r.gold, 88);
    EXPECT_TRUE(r.yifangwenshangdian);
    EXPECT_TRUE(r.buxianshihuoquzhuangbei);
    EXPECT_TRUE(r.Yuanbanxinxi);
    EXPECT_FALSE(r.danweixianshi);
    EXPECT_TRUE(r.List1.empty());
    EXPECT_TRUE(r.tianfujihuo.empty());
    EXPECT_TRUE(r.kuaijiewupinlist.empty());

    SaveWithCounter(1);
    const std::optional<SaveFile> second = Parsed(Save::Zhucundang);
    ASSERT_TRUE(second);
    // Comparing the whole record as text also catches a list that a second save would append to
    // instead of replacing.
    EXPECT_EQ(engine::Json::ToText(second->Cundanglist[0]->resourceData), engine::Json::ToText(r));
}

// An old slot whose resource record still holds owned skills and items of the older
// layout: they are granted on the first load and never again.
TEST_F(JuwaiziyuanTest, TheOlderLayoutsListsAreAppliedOnceAcrossLoadSaveLoad) {
    // Picks the first item in the table whose Feiqi is set, with -1 meaning none was found. The
    // assertion after the loop stops the test in that case, since the old list below would
    // otherwise hold an id that proves nothing.
    int32_t feiqi = -1;
    for (const auto& [id, row] : wupin->wupinzidian()) {
        if (row.Feiqi) {
            feiqi = id;
            break;
        }
    }
    ASSERT_GE(feiqi, 0);

    GameData old;
    old.Jueselist.push_back(SX{});
    ZY& zy = old.resourceData;
    zy.choujiangjinengList = {Choujiangjineng{5, 3, true}, Choujiangjineng{9, 0, false}};
    // These entries give the quantity before the level, the reverse of Bag(): seven of Mucai at
    // level 0 are expected there as id, 0, 7. The Feiqi item must not reach the bag.
    zy.wupin = {Wupinziyuan{Wupinid::Mucai, 7, 0}, Wupinziyuan{feiqi, 5, 0}};
    zy.baowulist = {Baowuliebiao{2, 6}};
    zy.tongguanlist = {Tongguanjilu{0, 3}};
    zy.tianfujihuo = {Tianfu{1, 2, 3, 10}};
    zy.youxinian = 21;

    // What the slot load does: the live record becomes a copy of the slot, and the
    // live record's own resource record is applied.
    const auto load = [&](const GameData& slot) {
        save->gameData.CopyFrom(&slot);
        // The live record itself is passed, not the slot's, so that the lists emptied while
        // loading are also empty in what the next save writes.
        ziyuan->LoadResourceData(save->gameData.resourceData);
    };
    const auto expectOwned = [&](const char* when) {
        SCOPED_TRACE(when);
        const std::vector<Choujiangjineng> owned = save->gameData.Jinenglist;
        EXPECT_EQ(owned, (std::vector<Choujiangjineng>{{5, 3, true}, {9, 0, false}}));
        // The quantity must stay 7 after later loads. Granting the old list a second time would
        // make it 14, or add another row.
        EXPECT_EQ(Bag(), (std::vector<std::vector<int64_t>>{{Wupinid::Mucai, 0, 7}}));
        EXPECT_EQ(Zengyi::Instance()->baowulist, (std::vector<Baowuliebiao>{{2, 6}}));
        EXPECT_EQ(Zengyi::Instance()->tongguanlist, (std::vector<Tongguanjilu>{{0, 3}}));
        EXPECT_EQ(save->gameData.Tianfulist, (std::vector<Tianfu>{{1, 2, 3, 10}}));
        EXPECT_EQ(ziyuan->youxinian, 21);
    };

    load(old);
    expectOwned("first load");
    EXPECT_TRUE(save->gameData.resourceData.wupin.empty());
    EXPECT_TRUE(save->gameData.resourceData.choujiangjinengList.empty());
    EXPECT_TRUE(save->gameData.resourceData.tianfujihuo.empty());

    ASSERT_TRUE(save->SaveGameData());
    std::optional<SaveFile> file = Parsed(Save::Zhucundang);
    ASSERT_TRUE(file);
    // The saved slot must carry empty lists too, or loading it would grant the same things again.
    EXPECT_TRUE(file->Cundanglist[0]->resourceData.wupin.empty());
    EXPECT_TRUE(file->Cundanglist[0]->resourceData.choujiangjinengList.empty());

    // From here the owned skills and items can only come from the newer places in the slot,
    // because the older lists are empty.
    load(*file->Cundanglist[0]);
    expectOwned("second load");
    ASSERT_TRUE(save->SaveGameData());
    file = Parsed(Save::Zhucundang);
    ASSERT_TRUE(file);
    load(*file->Cundanglist[0]);
    expectOwned("third load");
}

TEST_F(JuwaiziyuanTest, LoadingRestoresTheFlagsAndTheirTogglesWithoutRunningTheirHandlers) {
    engine::Scene& scene = ctx.GetScene();
    Player* player = Player::Instance();
    auto* danwei = scene.CreateObject("单位Toggle")->AddComponent<engine::Toggle>();
    auto* zhuangbeitoggle = scene.CreateObject("装备Toggle")->AddComponent<engine::Toggle>();
    int changes = 0;
    // The listener counts notifications. The toggle must end up on while the count stays 0, so
    // loading has to set its state without raising the change event.
    danwei->onValueChanged.AddListener([&](bool) { ++changes; });
    player->danweixianshitoggle = danwei;
    Zhuangbei::Instance()->buxianshihuoqutoggle = zhuangbeitoggle;

    // A record that stands apart from the live save, so the results checked below come from the
    // argument. The gold of 77 is taken from it although no gold was added to the bag.
    ZY data;
    data.danweixianshi = true;
    data.buxianshihuoquzhuangbei = true;
    data.yifangwenshangdian = true;
    data.gold = 77;
    data.shuifenzhitisheng = 12;
    ziyuan->LoadResourceData(data);
    EXPECT_TRUE(player->danweixianshibool);
    EXPECT_TRUE(danwei->IsOn());
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(Zhuangbei::Instance()->buxianshizhuangbeihuoqubool);
    EXPECT_TRUE(zhuangbeitoggle->IsOn());
    EXPECT_TRUE(Shangdian::Instance()->yifangwenshangdian);
    EXPECT_EQ(ziyuan->gold, 77);
    EXPECT_EQ(ziyuan->shuifenzhitisheng, 12);
    // The record that the manager keeps in zylist takes over the loaded flag as well.
    EXPECT_TRUE(ziyuan->zylist.danweixianshi);
}

}  // namespace
