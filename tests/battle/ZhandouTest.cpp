/*
 * Plays whole fights between small fixture units and checks turn order, extra actions, statuses,
 * fatigue, endings and the battle log. In most tests Kaishi starts the fight and runs the chain of
 * turns until a hero has to act or the fight is decided. The test then stands in for the player:
 * Putonggongji or Tiaoguohuihe ends the hero's action and plays everything up to the next input
 * before it returns. So each check after such a call sees the enemies' turns and any round change
 * already done. Tests that need a hook into the chain install Cejiaobeidong and set its daan,
 * which is called at the triggers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/Zhandou.h"
#include "core/Player.h"
#include "core/Shuxing.h"
#include "effects/Chufa.h"
#include "effects/Enemy.h"
#include "effects/Zhuangtaiid.h"
#include "engine/Context.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "runs/Shijieleixing.h"
#include "runs/Zhukongscripts.h"
#include "tests/battle/Zhandoujiaju.h"
#include "tests/core/Cejiaobeidong.h"

namespace {

// A status that only ticks: the trace of an upkeep.
std::shared_ptr<Zhuangtai> Fengyin(int32_t time, Zhuangtaiyongjiu yongjiu = Zhuangtaiyongjiu::Moren) {
    // Time drops by one at each upkeep of the holder, so a status made with 3 that reads 2 later
    // proves exactly one upkeep. Pass Chixu when the status must still be there after the fight
    // has ended.
    return std::make_shared<Zhuangtai>(
        Zhuangtaicanshu{.id = Zhuangtaiid::Fengyin, .time = time, .chixu = false, .yongjiu = yongjiu});
}

// A stun that lasts several upkeeps: made with 3 it still holds after one tick, so its holder is
// controlled at the following turn as well.
std::shared_ptr<Zhuangtai> Xuanyun(int32_t time) {
    return std::make_shared<Zhuangtai>(
        Zhuangtaicanshu{.id = Zhuangtaiid::Xuanyun, .time = time, .chixu = false});
}

// An empty entry becomes a visible marker, so a hole in the order shows up as a readable mismatch
// and not as a null dereference.
std::vector<std::string> Mingzi(const std::vector<std::shared_ptr<Shuxing>>& list) {
    std::vector<std::string> out;
    for (const auto& s : list) out.push_back(s ? s->Name : "<空>");
    return out;
}

using ZhandouXunhuan = Zhandoujiaju;

// Sudupaixu is called directly and no fight is started, so each row tests the sort alone.
TEST_F(ZhandouXunhuan, OrderOfActionByWorldAndEnemiesFirst) {
    struct Hang {
        const char* what;
        Shijieleixing shijie;
        bool xianshou;
        std::vector<int64_t> yingxiongsudu, direnSudu;
        std::vector<std::string> shunxu;
    };
    // In the first row the speeds would give E0 (20), H1 (9), E1 (5), H0 (1), so the expected list
    // order shows that speed plays no part there. In the maze rows E1 leads with 9, H0 and E0 tie
    // at 5, and H1 comes last with 3.
    const std::vector<Hang> biao = {
        {"list order elsewhere",
         Shijieleixing::Yuanshishijie,
         false,
         {1, 9},
         {20, 5},
         {"H0", "H1", "E0", "E1"}},
        {"enemies first", Shijieleixing::Chihunxing, true, {1, 9}, {20, 5}, {"E0", "E1", "H0", "H1"}},
        // Base speed, descending; a tie keeps the hero ahead of the enemy.
        {"base speed in the maze world",
         Shijieleixing::Mojie,
         false,
         {5, 3},
         {5, 9},
         {"E1", "H0", "E0", "H1"}},
        {"the maze world ignores enemies first",
         Shijieleixing::Mojie,
         true,
         {5, 3},
         {5, 9},
         {"E1", "H0", "E0", "H1"}},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        // The units are appended to the shared side lists, so the previous row's units have to go
        // first.
        Qingkong();
        Cundang().DQshijie = h.shijie;
        Cundang().Direnxianshou = h.xianshou;
        for (std::size_t i = 0; i < h.yingxiongsudu.size(); ++i)
            Yingxiong("H" + std::to_string(i), 100, 1, h.yingxiongsudu[i]);
        for (std::size_t i = 0; i < h.direnSudu.size(); ++i)
            Diren("E" + std::to_string(i), 100, 0, h.direnSudu[i]);
        // The current speed does not count: only the base field.
        player->shuxinglist.back()->SetLinshispeed(1000);
        // The last hero, H1, now has a temporary speed of 1000. Were the current speed sorted on,
        // H1 would lead both maze rows instead of closing them.
        EXPECT_EQ(Mingzi(zhandou->Sudupaixu()), h.shunxu);
    }
}

TEST_F(ZhandouXunhuan, EnemiesAheadOfTheFirstHeroActBeforeItsTurn) {
    Cundang().Direnxianshou = true;
    auto h = Yingxiong("勇者", 100, 10);
    Diren("史莱姆", 100, 3);
    // Returns only when the hero has to act, so the slime's attack is already in the hit points
    // (100 - 3 = 97) and in the log.
    Kaishi();
    EXPECT_EQ(Dangqian(), h);
    EXPECT_EQ(h->DQHP(), 97);
    EXPECT_EQ(Rizhi(), (std::vector<std::string>{"第1回合开始", "史莱姆使用了[普通攻击]造成3伤害"}));
    EXPECT_EQ(jisuan->huihe->text, "当前回合数1");
}

TEST_F(ZhandouXunhuan, HeroTurnShowsOnlyItsButtonsAndColoursItsName) {
    auto a = Yingxiong("甲", 100, 0);
    auto b = Yingxiong("乙", 100, 0);
    for (const auto& s : {a, b}) {
        s->Mingchengyanse = ctx.GetScene().CreateObject(s->Name + "颜色")->AddComponent<engine::Image>();
        // Hidden before the fight, so a button found visible later must have been shown by the
        // turn itself.
        s->Wanjiazhushuxing.lock()->anniuobjlist.front()->Button->SetActive(false);
    }
    Diren("史莱姆", 100, 0);
    Kaishi();
    ASSERT_EQ(Dangqian(), a);
    EXPECT_TRUE(Anniuxianshi(a));
    EXPECT_FALSE(Anniuxianshi(b));
    EXPECT_EQ(a->Mingchengyanse->color, (engine::Color{0.25f, 0.7f, 0.5f, 1.0f}));
    EXPECT_TRUE(a->Wanjiazhushuxing.lock()->tiaoguoxingdongbutton->interactable);

    // Both heroes stand ahead of the slime in the order, so skipping hands the turn straight to
    // the second hero within the same round.
    zhandou->Tiaoguohuihe(a);
    ASSERT_EQ(Dangqian(), b);
    EXPECT_FALSE(Anniuxianshi(a));
    EXPECT_TRUE(Anniuxianshi(b));
    EXPECT_EQ(a->Mingchengyanse->color, engine::Color::White());
    EXPECT_EQ(b->Mingchengyanse->color, (engine::Color{0.25f, 0.7f, 0.5f, 1.0f}));
}

TEST_F(ZhandouXunhuan, ExtraActionsActAgainWithoutUpkeep) {
    Cundang().Direnxianshou = true;
    auto h = Yingxiong("勇者", 1000, 10);
    auto e = Diren("史莱姆", 1000, 3);
    // One extra action means two attacks in the enemy's turn: the normal one and the one this
    // count pays for.
    e->Ewaixingdong = 1;
    e->Tianjiabuff(Fengyin(3));
    Kaishi();
    // Two attacks in a row, one upkeep.
    EXPECT_EQ(Jishu("史莱姆使用了[普通攻击]造成3伤害"), 2);
    // From 3 to 2: an upkeep after each of the two attacks would have left 1.
    EXPECT_EQ(Zhaozhuangtai(*e, Zhuangtaiid::Fengyin)->Time, 2);
    ASSERT_EQ(Dangqian(), h);

    // Granted in the middle of the hero's turn. The first attack below spends it and stays in
    // round 1; the second finds none left, so the turn ends, the slime acts and round 2 reaches
    // the hero again.
    h->Ewaixingdong = 1;
    zhandou->Putonggongji(h);
    // The hero keeps its turn and its buttons.
    EXPECT_EQ(Dangqian(), h);
    EXPECT_TRUE(Anniuxianshi(h));
    EXPECT_EQ(jisuan->huiheshu(), 1);
    zhandou->Putonggongji(h);
    EXPECT_EQ(Jishu("勇者使用了[普通攻击]造成10伤害"), 2);
    EXPECT_EQ(Dangqian(), h);
    EXPECT_EQ(jisuan->huiheshu(), 2);
}

// The order of actions with extra actions: before the round's upkeep (counts 0 to 3 on
// an enemy and on the hero) and granted by the upkeep itself. "攻" is an attack, "终" an
// upkeep, "回合" a round start, "|" where the chain returned for the hero's input.
TEST_F(ZhandouXunhuan, ExtraActionsKeepTheOrderOfActions) {
    struct Hang {
        const char* what;
        int32_t e0, h;          // extra actions held at the fight's start
        int32_t e1song, hsong;  // upkeeps of E1 and of the hero that grant one more
        int64_t hp;             // the hero's hit points
        int32_t shuru;          // the hero's inputs
        std::string shunxu;
    };
    // Each bar is one input, so shuru is h + hsong + 1 except in the last row, where the hero
    // falls before it can act. There 2 hit points last for two attacks of 1. In the upkeep row E1
    // is granted an action after its first and second upkeep, which makes three attacks, each with
    // an upkeep of its own. Held and granted actions are used up in round 1, so the second round
    // is plain.
    const std::vector<Hang> biao = {
        {"none", 0, 0, 0, 0, 1000, 1, "回合 E0攻 E0终 E1攻 E1终 | H攻 H终 回合 E0攻 E0终 E1攻 E1终"},
        {"one each", 1, 1, 0, 0, 1000, 2,
         "回合 E0攻 E0攻 E0终 E1攻 E1终 | H攻 | H攻 H终 回合 E0攻 E0终 E1攻 E1终"},
        {"two each", 2, 2, 0, 0, 1000, 3,
         "回合 E0攻 E0攻 E0攻 E0终 E1攻 E1终 | H攻 | H攻 | H攻 H终 回合 E0攻 E0终 E1攻 E1终"},
        {"three each", 3, 3, 0, 0, 1000, 4,
         "回合 E0攻 E0攻 E0攻 E0攻 E0终 E1攻 E1终 | H攻 | H攻 | H攻 | H攻 H终 回合 E0攻 E0终 E1攻 E1终"},
        {"granted by the upkeep", 0, 0, 2, 1, 1000, 2,
         "回合 E0攻 E0终 E1攻 E1终 E1攻 E1终 E1攻 E1终 | H攻 H终 | H攻 H终 回合 E0攻 E0终 E1攻 E1终"},
        {"held and granted", 1, 0, 1, 0, 1000, 1,
         "回合 E0攻 E0攻 E0终 E1攻 E1终 E1攻 E1终 | H攻 H终 回合 E0攻 E0终 E1攻 E1终"},
        // The second attack kills the hero: the fight ends at once, the rest unspent.
        {"an extra action decides the fight", 3, 0, 0, 0, 2, 0, "回合 E0攻 E0攻"},
    };
    auto* beidong = Cejiaobeidong::Anzhuang(ctx);
    for (const Hang& hang : biao) {
        SCOPED_TRACE(hang.what);
        Qingkong();
        Cundang().Direnxianshou = true;
        auto h = Yingxiong("H", hang.hp, 1);
        auto e0 = Diren("E0", 1000, 1);
        auto e1 = Diren("E1", 1000, 1);
        e0->Ewaixingdong = hang.e0;
        h->Ewaixingdong = hang.h;
        int32_t e1song = hang.e1song, hsong = hang.hsong;
        std::string shunxu;
        // Writes the trace as the fight runs. The round start trigger comes for each unit, so only
        // the hero's is written, giving one mark per round. The upkeep trigger also hands out the
        // row's extra actions, to E1 and the hero but not to E0, and counts them down so that the
        // chain comes to an end.
        beidong->daan = [&](Chufa chufa, const std::shared_ptr<Shuxing>& jichu, const Mubiao&) {
            const std::string ming = jichu->Name;
            if (chufa == Chufa::Huihekaishi && jichu->Wanjia) shunxu += " 回合";
            if (chufa == Chufa::Gongji) shunxu += " " + ming + "攻";
            if (chufa == Chufa::Xingdongjieshu) {
                shunxu += " " + ming + "终";
                int32_t& song = jichu->Wanjia ? hsong : e1song;
                if ((jichu == e1 || jichu->Wanjia) && song > 0) {
                    --song;
                    ++jichu->Ewaixingdong;
                }
            }
            return std::optional<Fanhuishuju>(Fanhuishuju());
        };
        Kaishi();
        for (int32_t i = 0; i < hang.shuru; ++i) {
            ASSERT_EQ(Dangqian(), h);
            // Written before the input is given, so the bar sits exactly where the chain handed
            // control back.
            shunxu += " |";
            zhandou->Putonggongji(h);
        }
        // The answer holds references to this row's local variables, so it is removed before they
        // go out of scope.
        beidong->daan = nullptr;
        // Every entry is written with a leading space; the first one is dropped to match the
        // table.
        EXPECT_EQ(shunxu.substr(1), hang.shunxu);
        EXPECT_EQ(zhandou->zhandoukaishi, hang.shuru > 0);
    }
}

// A count of extra actions read from a file neither overflows the stack nor hangs the
// fight: the turn plays the most it may, drops the rest with a warning, and the fight
// goes on to the hero's turn.
TEST_F(ZhandouXunhuan, AMillionExtraActionsReadFromAFileEndAtTheCap) {
    // The slime has to act before the hero, so that its capped turn is over when Kaishi returns.
    Cundang().Direnxianshou = true;
    auto h = Yingxiong("勇者", 1000000, 0);
    auto e = Diren("史莱姆", 1000, 1);
    // Loading from JSON puts the count into the field as a save would, with no limit applied on
    // the way in; the cap has to hold when the turn is played.
    ASSERT_TRUE(engine::Json::Overwrite(R"({"Ewaixingdong":1000000})", *e));
    ASSERT_EQ(e->Ewaixingdong, 1000000);
    Kaishi();
    EXPECT_TRUE(zhandou->zhandoukaishi);
    EXPECT_EQ(Dangqian(), h);
    EXPECT_EQ(e->Ewaixingdong, 0);
    // One normal attack plus 1000 extra ones at 1 damage each: 1000000 - 1001 = 998999. The rest
    // of the count was dropped to 0, so the slime's next turn costs a single point more.
    EXPECT_EQ(h->DQHP(), 1000000 - 1 - Zhandou::kZuiduoewaixingdong);
    EXPECT_EQ(ctx.GetLog().Count(engine::LogLevel::Warning, "extra actions stopped at 1000"), 1u);
    zhandou->Putonggongji(h);
    EXPECT_EQ(Dangqian(), h);
    EXPECT_EQ(jisuan->huiheshu(), 2);
    EXPECT_EQ(h->DQHP(), 1000000 - 2 - Zhandou::kZuiduoewaixingdong);

    // The hero's own count from a file: its turn holds the same cap, one input each.
    ASSERT_TRUE(engine::Json::Overwrite(R"({"Ewaixingdong":1000000})", *h));
    // These 1000 skips use up the permitted extra actions and the round stays at 2. The next skip
    // is the normal end of the turn: it drops what is left of the million and leads to round 3.
    for (int32_t i = 0; i < Zhandou::kZuiduoewaixingdong; ++i) zhandou->Tiaoguohuihe(h);
    EXPECT_EQ(jisuan->huiheshu(), 2);
    zhandou->Tiaoguohuihe(h);
    EXPECT_EQ(jisuan->huiheshu(), 3);
    EXPECT_EQ(h->Ewaixingdong, 0);
    EXPECT_EQ(Dangqian(), h);
}

TEST_F(ZhandouXunhuan, ControlledHeroKeepsItsButtonsAndResistanceControlledEnemyPasses) {
    auto h = Yingxiong("勇者", 1000, 10);
    auto e = Diren("史莱姆", 1000, 3);
    Kaishi();
    ASSERT_EQ(Dangqian(), h);

    // Uncontrolled: resistance falls by 10 at its turn.
    h->SetLinshiKongzhikangxing(100.0f);
    // The skip ends round 1, the slime makes its one attack, and round 2 brings the hero's turn,
    // where 100 becomes 90.
    zhandou->Tiaoguohuihe(h);
    ASSERT_EQ(Dangqian(), h);
    EXPECT_FLOAT_EQ(h->LinshiKongzhikangxing(), 90.0f);

    // Both units are stunned from here on. The hero's skip ticks its own stun from 3 to 2, so it
    // is still controlled when round 3 gives it the turn.
    h->Tianjiabuff(Xuanyun(3));
    e->Tianjiabuff(Xuanyun(3));
    e->SetLinshiKongzhikangxing(100.0f);
    zhandou->Tiaoguohuihe(h);
    // The enemy's stunned turn passed with upkeep: no attack, its stun ticked.
    EXPECT_EQ(Jishu("史莱姆使用了[普通攻击]造成3伤害"), 1);
    EXPECT_EQ(Zhaozhuangtai(*e, Zhuangtaiid::Xuanyun)->Time, 2);
    // A controlled unit keeps its resistance at its turn; the loss of 10 seen above applies to
    // uncontrolled units. The hero's 90 below stays for the same reason.
    EXPECT_FLOAT_EQ(e->LinshiKongzhikangxing(), 100.0f);

    ASSERT_EQ(Dangqian(), h);
    EXPECT_TRUE(h->Shoudaokongzhi);
    EXPECT_TRUE(Anniuxianshi(h));
    EXPECT_TRUE(h->Wanjiazhushuxing.lock()->tiaoguoxingdongbutton->interactable);
    EXPECT_FLOAT_EQ(h->LinshiKongzhikangxing(), 90.0f);
    // The attack refuses; the hero keeps its turn.
    EXPECT_FALSE(zhandou->Gongji(h));
    EXPECT_EQ(Dangqian(), h);
    EXPECT_EQ(e->DQHP(), 1000);
}

// The first enemy dies while it still has a place in the current round's order. Its regeneration
// of 10 and its status are there to expose an upkeep: one would leave 10 hit points and a time of
// 4 in place of 0 and 5.
TEST_F(ZhandouXunhuan, UnitDyingMidRoundIsSkippedWithoutUpkeep) {
    auto h = Yingxiong("勇者", 1000, 100);
    auto e0 = Diren("甲", 50, 7);
    auto e1 = Diren("乙", 1000, 1);
    e0->SetGDHPH(10);
    e0->Tianjiabuff(Fengyin(5));
    Kaishi();
    zhandou->Putonggongji(h);
    EXPECT_FALSE(e0->Cunhuo);
    EXPECT_EQ(Zhaozhuangtai(*e0, Zhuangtaiid::Fengyin)->Time, 5);
    EXPECT_EQ(e0->DQHP(), 0);
    EXPECT_EQ(Jishu("甲使用了[普通攻击]造成7伤害"), 0);
    EXPECT_EQ(Jishu("乙使用了[普通攻击]造成1伤害"), 1);
    // The next round's order holds the living only.
    EXPECT_EQ(Mingzi(zhandou->xingdongshuxinglist), (std::vector<std::string>{"勇者", "乙"}));
    // With the first enemy dead, the survivor moves up to the front position.
    EXPECT_EQ(e1->Zhanwei, 0);
}

TEST_F(ZhandouXunhuan, KillingTheLastEnemyStillRunsTheHerosUpkeep) {
    auto h = Yingxiong("勇者", 100, 100);
    h->SetGDHPH(7);
    Diren("史莱姆", 50, 1);
    Kaishi();
    // Lowered after the start so that regeneration has room below the maximum of 100: 50 + 7 = 57.
    // The slime dies before it can act, so no damage enters the sum.
    h->SetDQHP(50);
    // Kept through the fight's end, so the upkeep's tick stays visible.
    h->Tianjiabuff(Fengyin(3, Zhuangtaiyongjiu::Chixu));
    zhandou->Putonggongji(h);
    EXPECT_FALSE(zhandou->zhandoukaishi);
    EXPECT_EQ(h->DQHP(), 57);
    EXPECT_EQ(Zhaozhuangtai(*h, Zhuangtaiid::Fengyin)->Time, 2);
    const auto rizhi = Rizhi();
    // The index below subtracts 3 from an unsigned size, which would wrap around on a shorter log.
    ASSERT_GE(rizhi.size(), 3u);
    EXPECT_EQ(rizhi[rizhi.size() - 3], "史莱姆被击败了");
    EXPECT_EQ(rizhi.back(), "战斗结束");
    // A won fight pays one point; the defeats in the tests below leave it at 0.
    EXPECT_EQ(h->Jinengdian, 1);
}

TEST_F(ZhandouXunhuan, BothSidesFallenIsADefeatAlsoInAPortalFight) {
    for (const bool chuansongmen : {false, true}) {
        SCOPED_TRACE(chuansongmen ? "portal fight" : "floor fight");
        Qingkong();
        // Qingkong clears only the side lists. The first case ends the game and sets the ending,
        // so both are put back here; starting from Likai, a later Zhanbai must come from this
        // fight.
        zhandou->youxijieshu = false;
        Zhukongscripts::Instance()->jieju = Jieju::Likai;
        Cundang().Chuansongmen.Tiaozhan = chuansongmen;
        auto h = Yingxiong("勇者", 10, 100);
        auto e = Diren("史莱姆", 50, 1);
        e->SetGOLD(30);
        Kaishi(chuansongmen);
        // The hero's own upkeep kills it after it killed the enemy.
        h->SetLinshiHPH(-1000);
        // The attack of 100 kills the slime first, then the upkeep's regeneration of -1000 kills
        // the hero. The negative value is set after the start so that the hero reaches its turn
        // alive.
        zhandou->Putonggongji(h);
        EXPECT_FALSE(h->Cunhuo);
        EXPECT_FALSE(e->Cunhuo);
        EXPECT_TRUE(zhandou->youxijieshu);
        EXPECT_EQ(Zhukongscripts::Instance()->jieju, Jieju::Zhanbai);
        EXPECT_EQ(Jieshuanniu(), (std::vector<std::string>{"结算界面"}));
        // A defeat pays nothing, so the slime's 30 gold is not handed over although it was killed.
        EXPECT_EQ(player->GOLD(), 0);
        EXPECT_EQ(h->Jinengdian, 0);
    }
}

TEST_F(ZhandouXunhuan, EveryoneDeadAtARoundStartEndsTheFightAsADefeat) {
    auto* beidong = Cejiaobeidong::Anzhuang(ctx);
    beidong->daan = [](Chufa chufa, const std::shared_ptr<Shuxing>& jichu, const Mubiao&) {
        // Kills each living unit at its own round start trigger. Other triggers pass through
        // untouched, and so do units that are already dead.
        if (chufa == Chufa::Huihekaishi && jichu->Cunhuo)
            jichu->Zaochengshanghai(1000000, Shanghaileixing::Zhenshi);
        return std::optional<Fanhuishuju>(Fanhuishuju());
    };
    auto h = Yingxiong("勇者", 100, 1);
    Diren("史莱姆", 100, 1);
    Kaishi();
    EXPECT_FALSE(zhandou->zhandoukaishi);
    EXPECT_TRUE(Youhang("战斗结束"));
    EXPECT_EQ(Zhukongscripts::Instance()->jieju, Jieju::Zhanbai);
    EXPECT_EQ(h->Jinengdian, 0);
}

TEST_F(ZhandouXunhuan, AHeroStillGetsItsTurnAfterTheLastEnemyDiedAtRoundStart) {
    auto* beidong = Cejiaobeidong::Anzhuang(ctx);
    beidong->daan = [](Chufa chufa, const std::shared_ptr<Shuxing>& jichu, const Mubiao&) {
        // Strikes the enemy side only, so the hero enters round 1 with nobody left to fight.
        if (chufa == Chufa::Huihekaishi && !jichu->Wanjia && jichu->Cunhuo)
            jichu->Zaochengshanghai(1000000, Shanghaileixing::Zhenshi);
        return std::optional<Fanhuishuju>(Fanhuishuju());
    };
    auto h = Yingxiong("勇者", 100, 1);
    Diren("史莱姆", 100, 1);
    Kaishi();
    // An enemy side emptied at the round start does not end the fight by itself. The hero still
    // gets its turn, and the win is settled once that turn is over.
    EXPECT_TRUE(zhandou->zhandoukaishi);
    EXPECT_EQ(Dangqian(), h);
    zhandou->Tiaoguohuihe(h);
    EXPECT_FALSE(zhandou->zhandoukaishi);
    EXPECT_EQ(h->Jinengdian, 1);
}

TEST_F(ZhandouXunhuan, AFightDecidedBeforeRoundOneStartsNoRoundAndSetsNoCaption) {
    Yingxiong("勇者", 100, 1);
    Diren("史莱姆", 100, 1)->Cunhuo = false;
    // A marker text: if it survives, no round start has written the caption.
    jisuan->cengshu->text = "旧";
    Kaishi();
    EXPECT_FALSE(zhandou->zhandoukaishi);
    EXPECT_EQ(jisuan->huiheshu(), 0);
    EXPECT_EQ(Rizhi(), (std::vector<std::string>{"战斗结束"}));
    EXPECT_EQ(jisuan->cengshu->text, "旧");
}

// Paixu is called directly. Panels are spaced 90 apart from 200, so the four stand at 200, 290,
// 380 and 470, and only the first three positions carry a row label.
TEST_F(ZhandouXunhuan, FormationPlacesPanelsAndRowLabels) {
    std::vector<std::shared_ptr<Shuxing>> yingxiong;
    for (const char* name : {"甲", "乙", "丙", "丁"}) {
        auto s = Yingxiong(name, 100, 1);
        s->Jibenxinxi = ctx.GetScene().CreateObject(std::string(name) + "面板");
        s->Mingchengbutton =
            ctx.GetScene().CreateObject(std::string(name) + "名字")->AddComponent<engine::Text>();
        yingxiong.push_back(s);
    }
    auto e = Diren("史莱姆", 100, 1);
    e->Mingchengbutton = ctx.GetScene().CreateObject("敌名")->AddComponent<engine::Text>();
    // Starts with a leftover row label and a position of 2. A lone unit has to lose the label and
    // return to position 0.
    e->Mingchengbutton->text = "中排\n史莱姆";
    e->Zhanwei = 2;
    zhandou->Paixu();
    const std::vector<std::string> biaoqian = {"前排\n甲", "中排\n乙", "后排\n丙", "丁"};
    for (std::size_t i = 0; i < yingxiong.size(); ++i) {
        EXPECT_EQ(yingxiong[i]->Zhanwei, static_cast<int32_t>(i));
        EXPECT_EQ(yingxiong[i]->Mingchengbutton->text, biaoqian[i]);
        const engine::Vec3 p = yingxiong[i]->Jibenxinxi->GetTransform().localPosition;
        EXPECT_FLOAT_EQ(p.x, -325.0f);
        EXPECT_FLOAT_EQ(p.y, 200.0f + 90.0f * static_cast<float>(i));
    }
    EXPECT_EQ(e->Zhanwei, 0);
    EXPECT_EQ(e->Mingchengbutton->text, "史莱姆");

    // A lone hero gets its row and nothing else.
    player->shuxinglist = {yingxiong[3]};
    // Alone, the fourth hero goes from position 3 to 0, but its panel is not moved: it stays at
    // 470 and does not jump to the first slot at 200.
    yingxiong[3]->Zhanwei = 3;
    zhandou->Paixu();
    EXPECT_EQ(yingxiong[3]->Zhanwei, 0);
    EXPECT_EQ(yingxiong[3]->Mingchengbutton->text, "丁");
    EXPECT_FLOAT_EQ(yingxiong[3]->Jibenxinxi->GetTransform().localPosition.y, 470.0f);
}

TEST_F(ZhandouXunhuan, AHeroWithoutBindingGetsNoButtonsAndTheChainReturns) {
    // Built by hand rather than through Yingxiong, so there is no Playershuxing behind the unit
    // and the turn finds neither skill buttons nor a skip button.
    auto h = std::make_shared<Shuxing>();
    Peizhi(*h, "无名", 100, 10, 0);
    h->Wanjia = true;
    player->shuxinglist.push_back(h);
    auto e = Diren("史莱姆", 100, 3);
    Kaishi();
    EXPECT_EQ(Dangqian(), h);
    EXPECT_TRUE(zhandou->zhandoukaishi);
    EXPECT_EQ(h->DQHP(), 100);
    zhandou->Putonggongji(h);
    EXPECT_EQ(e->DQHP(), 90);
    EXPECT_EQ(Dangqian(), h);
}

TEST_F(ZhandouXunhuan, EmptyEntriesOfTheSideListsAreSkipped) {
    auto h = Yingxiong("勇者", 100, 10);
    // The holes sit at the front of one list and at the end of the other, so the first and the
    // last step of a walk over the units both meet an empty entry.
    player->shuxinglist.insert(player->shuxinglist.begin(), nullptr);
    Diren("史莱姆", 100, 1);
    enemy->shuxinglist.push_back(nullptr);
    Kaishi();
    EXPECT_EQ(Dangqian(), h);
    zhandou->Putonggongji(h);
    EXPECT_EQ(Dangqian(), h);
    EXPECT_EQ(jisuan->huiheshu(), 2);
}

// Fatigue stacks and messages by round, over both schedules. A hero that skips and an
// enemy that deals nothing fight until the last checkpoint.
TEST_F(ZhandouXunhuan, FatigueStacksAndMessagesByRound) {
    struct Hang {
        int32_t huihe;
        int64_t cengshu;  // stacks on each unit after that round's end
        bool diyitiao, diertiao;
    };
    struct Biao {
        bool bosszhan;
        std::vector<Hang> hang;
    };
    // Rows exist only where something changes and just beside it. Normally a stack is added at
    // rounds 20, 30 and 40, then one per round from 51; in a boss fight at 50, 100 and 150, then
    // one per round from 201. The first message comes in one round only, 21 or 51. The second is
    // there from 51 normally, but in a boss fight at 202 and not yet at 201.
    const std::vector<Biao> biaolist = {
        {false,
         {{19, 0, false, false},
          {20, 1, false, false},
          {21, 1, true, false},
          {22, 1, false, false},
          {30, 2, false, false},
          {40, 3, false, false},
          {50, 3, false, false},
          {51, 4, false, true},
          {52, 5, false, true}}},
        {true,
         {{20, 0, false, false},
          {21, 0, false, false},
          {50, 1, false, false},
          {51, 1, true, false},
          {100, 2, false, false},
          {150, 3, false, false},
          {200, 3, false, false},
          {201, 4, false, false},
          {202, 5, false, true}}},
    };
    const std::string diyitiao = "战斗疲劳(双方生命恢复降低)(伤害减免降低)";
    const std::string diertiao = "战斗疲劳(双方生命恢复大幅降低)(伤害减免大幅降低)";
    for (const Biao& biao : biaolist) {
        SCOPED_TRACE(biao.bosszhan ? "boss schedule" : "normal schedule");
        Qingkong();
        zhandou->bosszhan = biao.bosszhan;
        auto h = Yingxiong("勇者", 1000000000, 0);
        auto e = Diren("史莱姆", 1000000000, 0);
        // Fatigue wears units down at every action: a share of the hit points, less
        // regeneration and less reduction, all piling up. Both sides keep their reduction
        // and are healed back each round, so that the schedule runs to its end.
        for (const auto& s : {h, e}) s->Mianyijiangdi.push_back(shuxingleixing::Jianshang);
        Kaishi();
        // Counted by hand next to the fight: each skip by the only hero ends exactly one round, so
        // the two stay in step.
        int32_t huihe = 1;
        const auto manxue = [&] {
            for (const auto& s : {h, e}) s->SetDQHP(s->HP());
        };
        for (const Hang& hang : biao.hang) {
            // Plays the rounds between two checkpoints without looking at them.
            while (huihe < hang.huihe) {
                manxue();
                zhandou->Tiaoguohuihe(h);
                ++huihe;
            }
            manxue();
            // Emptied just before the checked skip, so a message found afterwards belongs to this
            // round's end and not to an earlier one.
            zhandou->Wenbenqingkong();
            zhandou->Tiaoguohuihe(h);
            ++huihe;
            SCOPED_TRACE("round " + std::to_string(hang.huihe));
            ASSERT_TRUE(Youhang("第" + std::to_string(hang.huihe) + "回合结束"));
            for (const auto& s : {h, e}) {
                const auto z = Zhaozhuangtai(*s, Zhuangtaiid::Zhandoupilao);
                // A unit without the status counts as having 0 stacks.
                EXPECT_EQ(z ? z->Mag : 0, hang.cengshu);
            }
            EXPECT_EQ(Youhang(diyitiao), hang.diyitiao);
            EXPECT_EQ(Youhang(diertiao), hang.diertiao);
        }
    }
}

// Nothing resets bosszhan when a fight ends, and the second fight shows it through its fatigue:
// the normal schedule would add a stack at round 20, the boss schedule adds the first at round 50.
TEST_F(ZhandouXunhuan, TheBossScheduleLastsIntoTheNextFight) {
    zhandou->bosszhan = true;
    auto h = Yingxiong("勇者", 100, 100);
    Diren("首领", 50, 0);
    Kaishi();
    zhandou->Putonggongji(h);
    ASSERT_FALSE(zhandou->zhandoukaishi);
    EXPECT_TRUE(zhandou->bosszhan);

    // The dead boss is taken out by hand so that the next fight starts against the slime alone;
    // the hero carries over.
    enemy->shuxinglist.clear();
    Diren("史莱姆", 100, 0);
    Kaishi();
    for (int i = 0; i < 20; ++i) zhandou->Tiaoguohuihe(h);
    EXPECT_EQ(Zhaozhuangtai(*h, Zhuangtaiid::Zhandoupilao), nullptr);
    for (int i = 20; i < 50; ++i) zhandou->Tiaoguohuihe(h);
    ASSERT_NE(Zhaozhuangtai(*h, Zhuangtaiid::Zhandoupilao), nullptr);
    EXPECT_EQ(Zhaozhuangtai(*h, Zhuangtaiid::Zhandoupilao)->Mag, 1);
}

using ZhandouRizhi = Zhandoujiaju;

TEST_F(ZhandouRizhi, TheLogLabelShowsTheLast29LinesWithTheirColours) {
    for (int i = 0; i < 40; ++i) zhandou->Wenbengengxin("<color=#FF0000>行" + std::to_string(i) + "</color>");
    ASSERT_EQ(zhandou->messageQueue.size(), 29u);
    std::string qiwang;
    for (int i = 11; i < 40; ++i) qiwang += "<color=#FF0000>行" + std::to_string(i) + "</color>\n";
    EXPECT_EQ(zhandou->zhandoutext->text, qiwang);
    // The spans are the parsed text: the colour tag has become formatting and is no longer part of
    // the words.
    EXPECT_EQ(zhandou->zhandoutext->Spans().front().text, "行11");
    zhandou->Wenbenqingkong();
    EXPECT_TRUE(zhandou->messageQueue.empty());
    EXPECT_EQ(zhandou->zhandoutext->text, "");
}

TEST_F(ZhandouRizhi, ANewNoticeGetsAFullThreeSeconds) {
    engine::Scene& scene = ctx.GetScene();
    // Adding 0.5 rounds to the nearest frame, since plain truncation could lose one when a product
    // such as 0.6 * 60 falls just under 36.
    auto yunxing = [&scene](float miao) {
        for (int i = 0; i < static_cast<int>(miao * 60.0f + 0.5f); ++i) scene.RunFrame(kZhen);
    };
    zhandou->Youxitongzhi();
    EXPECT_TRUE(zhandou->tongzhiobj->activeSelf());
    yunxing(1.0f);
    zhandou->Youxitongzhi();
    // Now 3.5 seconds after the first notice but only 2.5 after the second: a timer left over from
    // the first would have hidden the panel already. The next 0.6 seconds pass the 3 second mark
    // of the second notice.
    yunxing(2.5f);
    EXPECT_TRUE(zhandou->tongzhiobj->activeSelf());
    yunxing(0.6f);
    EXPECT_FALSE(zhandou->tongzhiobj->activeSelf());
    EXPECT_FALSE(zhandou->xiecheng.IsRunning());
}

TEST_F(ZhandouRizhi, ManaLabelsShowTheCostFromTheNextRoundStart) {
    auto h = Yingxiong("勇者", 100, 0);
    Diren("史莱姆", 100, 0);
    auto jineng = std::make_shared<Jineng>(Jinengcanshu{.id = 1, .mpxh = 30});
    h->Zhudongjinenglist.push_back(jineng);
    auto anniu = h->Wanjiazhushuxing.lock()->anniuobjlist.front();
    anniu->Jineng = jineng;
    anniu->Xiaohaotext = ctx.GetScene().CreateObject("消耗")->AddComponent<engine::Text>();
    Kaishi();
    EXPECT_EQ(anniu->Xiaohaotext->text, "30");
    // A changed cost does not reach the label by itself. It keeps 30 for the rest of the round,
    // and the round start that follows the skip writes 45.
    jineng->Mpxh = 45;
    EXPECT_EQ(anniu->Xiaohaotext->text, "30");
    zhandou->Tiaoguohuihe(h);
    EXPECT_EQ(anniu->Xiaohaotext->text, "45");
}

// The tip speaks for no unit (messages outside a fight) and for heroes; an enemy's
// refusal shows nothing and leaves the popup as it was.
TEST(ZhandouTest, TipShowsForNoUnitAndHeroesOnly) {
    // Uses a bare context instead of the fixture's built scene; the panel and its text are the
    // only parts wired up.
    engine::Context ctx;
    Zhandou* zhandou = Zhandou::Instance();
    engine::Object* panel = ctx.GetScene().CreateObject("提示背景");
    zhandou->Tishibeijingobj = panel;
    zhandou->Tishitext = ctx.GetScene().CreateObject("提示Text", panel)->AddComponent<engine::Text>();
    auto hero = std::make_shared<Shuxing>();
    hero->Wanjia = true;
    auto enemy = std::make_shared<Shuxing>();
    struct Case {
        const char* text;
        std::shared_ptr<Shuxing> jichu;
        bool shown;
        const char* after;
    };
    // The cases share one panel and run in order: for a refused tip the expected text is the one
    // left by the case before it.
    const Case cases[] = {
        {"刷新次数不足", nullptr, true, "刷新次数不足"},
        {"沉默无法使用技能", enemy, false, "刷新次数不足"},
        {"数量不足", hero, true, "数量不足"},
        {"无子弹", enemy, false, "数量不足"},
    };
    panel->SetActive(false);
    for (const Case& c : cases) {
        // Hidden again before an enemy's tip, as the preceding tip left the panel open and it
        // would otherwise look shown. This also means that each tip expected to show starts from a
        // hidden panel.
        if (!c.shown) panel->SetActive(false);
        zhandou->Xianshitishi(c.text, c.jichu);
        EXPECT_EQ(panel->activeSelf(), c.shown) << c.text;
        EXPECT_EQ(zhandou->Tishitext->text, c.after) << c.text;
    }
}

}  // namespace
