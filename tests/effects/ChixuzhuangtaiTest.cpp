/*
 * Puts statuses on units and checks in exact numbers what they do to hit points, mana, shields and
 * attributes. A test makes a unit, adds a status through Tianjiabuff, fires triggers on the unit
 * as a fight would, and reads the result back from the unit and from the status found by id. Two
 * large tables cover the periodic statuses and the attribute statuses; the tests after each table
 * take up kinds whose effect depends on earlier runs, on their source or on several fights.
 * Removal takes two steps throughout: a status is flagged with Qingchu, then Yichubuff drops it
 * and undoes its recorded changes. The talent list, the game mode and the round number outlive a
 * unit, so the table loops put them back before each row.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/Zhandou.h"
#include "core/GameData.h"
#include "core/Hudunchixu.h"
#include "core/Jisuan.h"
#include "core/Renwuid.h"
#include "core/Shuxing.h"
#include "core/Shuxingyuansu.h"
#include "core/Tianfu.h"
#include "effects/Debuffliebiao.h"
#include "effects/Zhuangtai.h"
#include "effects/Zhuangtaiid.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "items/Wupinshuxing.h"
#include "runs/Nanduxuanze.h"
#include "skills/Jinengid.h"
#include "tests/battle/Yingxiongjiaju.h"
#include "tests/battle/Zhandoujiaju.h"

namespace {

using Z = std::shared_ptr<Zhuangtai>;

// Shared helpers for the status tests. The numbers in the tables rest on the unit made here: 10000
// HP makes the 魔气侵蚀 amounts come out as 200 and 150, and 1000 mana makes 魔力侵蚀 take 50, or 25 when
// halved. Changing either value shifts those expected results.
class ChixuzhuangtaiTest : public Zhandoujiaju {
protected:
    // A unit with room for every amount: 10000 HP at full, 1000 MP, no armour.
    std::shared_ptr<Shuxing> Ba(const std::string& name = "靶子") {
        auto s = Diren(name, 10000, 0);
        s->SetGDMP(1000);
        s->SetDQMP(1000);
        s->Pershangxian = 10.0f;
        return s;
    }

    // Returns the very object handed to Tianjiabuff. When the same kind is added twice the owner
    // merges them, so tests that merge read the status from the owner's list and do not rely on
    // this handle.
    static Z Jia(Shuxing& u, const Zhuangtaicanshu& canshu) {
        auto z = std::make_shared<Zhuangtai>(canshu);
        u.Tianjiabuff(z);
        return z;
    }

    // One of the owner's actions ending, as the fight announces it.
    static void Xingdong(Shuxing& u) { u.Chufajinengxiaoguo(Chufa::Xingdongjieshu); }

    // Minus one marks an absent status, which keeps "removed" distinct from "present with zero
    // stacks" in the expected columns.
    static int64_t Ceng(const Shuxing& u, int32_t id) {
        const auto z = Zhaozhuangtai(u, id);
        return z == nullptr ? -1 : z->Mag;
    }

    // Flags `z` and lets the owner remove it, as every removal does.
    static void Yichu(Shuxing& u, const Z& z) {
        // The flag has to come first: Yichubuff removes what is flagged and leaves the rest of the
        // list in place.
        z->Qingchu = true;
        u.Yichubuff();
    }
};

// ---- Periodic statuses: amount lost (negative: healed) and stacks left, action by
// action. -1 stacks: the status is gone. ----

TEST_F(ChixuzhuangtaiTest, PeriodicStatusesActionByAction) {
    // One row of the table. The vectors sunshi and ceng run side by side: entry i holds what
    // action i + 1 took and the stacks found after it, so both need the same length.
    struct Hang {
        const char* ming;
        int32_t id;
        int64_t mag;
        float jianmian;  // the owner's Chixujianmian
        std::function<void(Shuxing& u, const std::shared_ptr<Shuxing>& laiyuan)> zhunbei;
        bool mp;  // measure mana instead of hit points
        std::vector<int64_t> sunshi;
        std::vector<int64_t> ceng;
    };
    const auto wu = [](Shuxing&, const std::shared_ptr<Shuxing>&) {};
    // Half of the 10000 HP leaves room for the healing rows to show their full amount. The halved
    // bleeding row uses it for another reason: bleeding takes more from a wounded owner.
    const auto banxue = [](Shuxing& u, const std::shared_ptr<Shuxing>&) { u.SetDQHP(5000); };
    // Two stacks of 寒霜 spare the frostbite's halving for two actions. Frostbite 8 therefore stays
    // at 8, 8 and then drops to 4, while the third action still deals 8 because the damage is
    // taken before the halving.
    const auto hanshuang = [](Shuxing& u, const std::shared_ptr<Shuxing>&) {
        u.Tianjiabuff(std::make_shared<Zhuangtai>(Zhuangtaicanshu{.id = Zhuangtaiid::Hanshuang, .mag = 2}));
    };
    // The same protection for burning, with one stack: 8 stays 8 after the first action, then goes
    // to 4 and 2.
    const auto chiyan = [](Shuxing& u, const std::shared_ptr<Shuxing>&) {
        u.Tianjiabuff(std::make_shared<Zhuangtai>(Zhuangtaicanshu{.id = Zhuangtaiid::Chiyan, .mag = 1}));
    };
    // Combines both things that make bleeding worse. Ten stacks take 10 from an owner at full
    // health, as the shield test shows, but 16 here.
    const auto shanghen = [](Shuxing& u, const std::shared_ptr<Shuxing>&) {
        u.SetDQHP(5000);
        u.Tianjiabuff(std::make_shared<Zhuangtai>(Zhuangtaicanshu{.id = Zhuangtaiid::Shanghen, .mag = 5}));
    };
    // 星蚀 takes its amount from the owner's armour and not from its 3 stacks: 30 armour gives 30
    // damage, and the row without armour gives 0.
    const auto fangyu = [](Shuxing& u, const std::shared_ptr<Shuxing>&) { u.SetGDDEF(30); };
    // 魔气侵蚀 grows with the round number. In round 5 it takes 150 after halving, so 300 before it,
    // against 200 in round 0 in the shield test.
    const auto huihe5 = [](Shuxing&, const std::shared_ptr<Shuxing>&) { Jisuan::Instance()->Sethuiheshu(5); };
    const auto mp = [](Shuxing& u, const std::shared_ptr<Shuxing>&) { u.SetDQMP(100); };
    // Halving drops the fraction: poison 10 leaves 5, 2, 1 and is then gone. 生命恢复 pays a fifth of
    // what it first held, 20 of 100, and at least 1, as the row with 3 stacks shows. Delayed
    // damage pays a tenth of what is left, 2 of 25, and loses that many stacks, leaving 23. In the
    // reduced rows Chixujianmian cuts the damage and not the stack loss: halved poison deals 5, 2,
    // 1, 0 while its stacks run down exactly as in the plain row.
    const std::vector<Hang> biao = {
        {"poison 10", Zhuangtaiid::Zhongdu, 10, 0.0f, wu, false, {10, 5, 2, 1}, {5, 2, 1, -1}},
        {"frostbite 8 under 寒霜 2", Zhuangtaiid::Dongshang, 8, 0.0f, hanshuang, false, {8, 8, 8}, {8, 8, 4}},
        {"burning 8 under 炽焰 1", Zhuangtaiid::Ranshao, 8, 0.0f, chiyan, false, {8, 8, 4}, {8, 4, 2}},
        {"bleeding 10 at half HP with 伤痕 5",
         Zhuangtaiid::Liuxue,
         10,
         0.0f,
         shanghen,
         false,
         {16, 8},
         {5, 2}},
        {"生命恢复 of 100",
         Zhuangtaiid::Shengminghuifu,
         100,
         0.0f,
         banxue,
         false,
         {-20, -20, -20, -20, -20},
         {80, 60, 40, 20, -1}},
        {"生命恢复 of 3", Zhuangtaiid::Shengminghuifu, 3, 0.0f, banxue, false, {-1, -1, -1}, {2, 1, -1}},
        {"法力恢复 of 100", Zhuangtaiid::Falihuifu, 100, 0.0f, mp, true, {-20, -20}, {80, 60}},
        {"delayed damage 25", Zhuangtaiid::Yanchishanghai, 25, 0.0f, wu, false, {2, 2}, {23, 21}},
        {"再生 10", Zhuangtaiid::Zaisheng, 10, 0.0f, banxue, false, {-10, -5, -2, -1}, {5, 2, 1, -1}},
        {"治愈 10", Zhuangtaiid::Zhiyu, 10, 0.0f, banxue, false, {-10, -10}, {10, 10}},
        {"星蚀 on 0 armour", Zhuangtaiid::Xingshi, 3, 0.0f, wu, false, {0, 0}, {3, 3}},
        // Reduced by half: 1 to 4, 48, 69, 70, 86 and 88.
        {"halved poison", Zhuangtaiid::Zhongdu, 10, 0.5f, wu, false, {5, 2, 1, 0}, {5, 2, 1, -1}},
        {"halved frostbite", Zhuangtaiid::Dongshang, 10, 0.5f, wu, false, {5, 2}, {5, 2}},
        {"halved burning", Zhuangtaiid::Ranshao, 10, 0.5f, wu, false, {5, 2}, {5, 2}},
        {"halved bleeding", Zhuangtaiid::Liuxue, 10, 0.5f, banxue, false, {7, 3}, {5, 2}},
        {"halved melting", Zhuangtaiid::Ronghua, 10, 0.5f, wu, false, {5, 5}, {10, 10}},
        {"halved 魔气侵蚀 in round 5", Zhuangtaiid::Moqiqinshi, 1, 0.5f, huihe5, false, {150, 150}, {1, 1}},
        {"halved 慢性毒素", Zhuangtaiid::Manxingdusu, 100, 0.5f, wu, false, {5, 10, 15}, {100, 100, 100}},
        {"halved 光能侵蚀", Zhuangtaiid::Guangnengqinshi, 1, 0.5f, wu, false, {25, 30, 35}, {1, 1, 1}},
        {"halved 魔力侵蚀", Zhuangtaiid::Moliqinshi, 1, 0.5f, wu, false, {25, 25}, {1, 1}},
        // Not reduced: 0, 54 and 97.
        {"battle fatigue", Zhuangtaiid::Zhandoupilao, 5, 0.5f, wu, false, {100, 100}, {5, 5}},
        {"electrotherapy", Zhuangtaiid::Dianliao, 10, 0.5f, wu, false, {10, 5, 2, 1}, {5, 2, 1, -1}},
        {"星蚀 on 30 armour", Zhuangtaiid::Xingshi, 3, 0.5f, fangyu, false, {30, 30}, {3, 3}},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.ming);
        Qingkong();
        // The round number sits on a singleton and huihe5 sets it to 5, so it is put back here
        // before the next row's preparation runs.
        Jisuan::Instance()->Sethuiheshu(0);
        auto u = Ba();
        auto laiyuan = Yingxiong("施法者", 10000, 100);
        // 光能侵蚀 works from the higher of 1.25 x attack and spell power. Here 125 is below 200, so a
        // quarter of 200 gives 50, halved to 25; the next runs add a fifth of the first amount
        // each, giving 30 and 35.
        laiyuan->SetGDMAG(200);
        u->Chixujianmian = h.jianmian;
        // Preparation comes before the status is added and before hit points are read. 寒霜 or 炽焰 is
        // thus in place for the first action, and lowering the HP is not counted as a loss.
        h.zhunbei(*u, laiyuan);
        // A time of 9 outlasts the longest row, which has five actions, so a status that
        // disappears here has run out of stacks and not out of time.
        Jia(*u, {.id = h.id, .mag = h.mag, .time = 9, .gongjizhe = laiyuan});
        // Stops the test if a row's two columns differ in length, since the loop below indexes
        // both with the same i.
        ASSERT_EQ(h.sunshi.size(), h.ceng.size());
        for (std::size_t i = 0; i < h.sunshi.size(); ++i) {
            SCOPED_TRACE("action " + std::to_string(i + 1));
            // Read again before each action, so the difference is the loss of that one action and
            // not a running total. Healing raises the value and makes the difference negative.
            const int64_t qian = h.mp ? u->DQMP() : u->DQHP();
            Xingdong(*u);
            EXPECT_EQ(qian - (h.mp ? u->DQMP() : u->DQHP()), h.sunshi[i]);
            EXPECT_EQ(Ceng(*u, h.id), h.ceng[i]);
        }
    }
}

// Which periodic damage a shield takes: poison, bleeding, electrotherapy and fatigue pass
// it, and so does the life loss of delayed damage, by its type; the others are absorbed by
// it first.
TEST_F(ChixuzhuangtaiTest, PeriodicDamageAndShields) {
    struct Hang {
        int32_t id;
        int64_t mag;
        // True when the damage passes the shield: the hit points lose the amount and the shield
        // keeps its 1000. False means the reverse.
        bool wushihudun;
        int64_t shuzhi;  // the amount of one run
    };
    // Amounts are for one run on an owner at full health in round 0. The three that do not equal
    // their stacks or a tenth of them come from elsewhere: fatigue takes 100 with 5 stacks, 魔气侵蚀
    // 200 with 1, and 魔力侵蚀 50 with 1.
    const std::vector<Hang> biao = {
        {Zhuangtaiid::Zhandoupilao, 5, true, 100},  {Zhuangtaiid::Zhongdu, 10, true, 10},
        {Zhuangtaiid::Dongshang, 10, false, 10},    {Zhuangtaiid::Ranshao, 10, false, 10},
        {Zhuangtaiid::Liuxue, 10, true, 10},        {Zhuangtaiid::Ronghua, 10, false, 10},
        {Zhuangtaiid::Dianliao, 10, true, 10},      {Zhuangtaiid::Moqiqinshi, 1, false, 200},
        {Zhuangtaiid::Yanchishanghai, 50, true, 5}, {Zhuangtaiid::Moliqinshi, 1, false, 50},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.id);
        Qingkong();
        Jisuan::Instance()->Sethuiheshu(0);
        auto u = Ba();
        // The shield of 1000 is far above the largest amount, 200, so absorbed damage cannot spill
        // over into hit points and blur the two cases.
        u->Tianjiahudun(1000, 5, false, Hudunchixu::Zhandoujieshuqingkong, false);
        // No source is given, which also shows that these statuses do their damage without an
        // attacker.
        Jia(*u, {.id = h.id, .mag = h.mag, .time = 3});
        Xingdong(*u);
        // Both pools are checked because a wrong route would show up twice: one would lose too
        // little and the other too much.
        EXPECT_EQ(10000 - u->DQHP(), h.wushihudun ? h.shuzhi : 0);
        EXPECT_EQ(1000 - u->Hudun(), h.wushihudun ? 0 : h.shuzhi);
    }
}

// Fatigue piles its two changes up on every run and gives all of them back at once.
TEST_F(ChixuzhuangtaiTest, BattleFatiguePilesUpAndIsTakenBackWhole) {
    // The regeneration of 20 leaves room for three losses of 5, so the value read below is 5 and
    // not one cut off at a lower limit.
    auto u = Ba();
    u->SetGDHPH(20);
    const Z z = Jia(*u, {.id = Zhuangtaiid::Zhandoupilao, .mag = 5});
    for (int i = 0; i < 3; ++i) Xingdong(*u);
    EXPECT_EQ(u->DQHPH(), 5);
    // One entry per run. Entries combine by multiplication and not by addition: three of -0.05
    // give 1 - 1.05 x 1.05 x 1.05, about -0.158, where a plain sum would give -0.15.
    EXPECT_EQ(u->LinshiJianshang.size(), 3u);
    EXPECT_NEAR(u->DQjianshang(), 1.0f - 1.05f * 1.05f * 1.05f, 1e-5f);
    Yichu(*u, z);
    // A single removal returns all three changes, 5 + 3 x 5 = 20, and empties the list of
    // reductions.
    EXPECT_EQ(u->DQHPH(), 20);
    EXPECT_TRUE(u->LinshiJianshang.empty());
}

// 寒霜 added while the walk runs still spares the halving: the live list is asked.
TEST_F(ChixuzhuangtaiTest, FrostbiteAsksTheLiveListAndPassesOverAFlaggedFrost) {
    auto u = Ba();
    const Z hanshuang = Jia(*u, {.id = Zhuangtaiid::Hanshuang, .mag = 3});
    // Flagged by hand but still in the list, because no removal has run yet. The frostbite must
    // look at the flag and not merely find the kind.
    hanshuang->Qingchu = true;  // going anyway: it spares nothing
    Jia(*u, {.id = Zhuangtaiid::Dongshang, .mag = 8});
    Xingdong(*u);
    // Halved from 8 to 4. A result of 8 would mean that the flagged 寒霜 had still protected it.
    EXPECT_EQ(Ceng(*u, Zhuangtaiid::Dongshang), 4);
    EXPECT_EQ(Zhaozhuangtai(*u, Zhuangtaiid::Hanshuang), nullptr);
}

// 龙形态 grows 龙之力 by one stack per action, each stack one more record.
TEST_F(ChixuzhuangtaiTest, DragonFormGrowsDragonMightEachAction) {
    auto u = Ba();
    Jia(*u, {.id = Zhuangtaiid::Longxingtai, .mag = 1});
    for (int64_t n = 1; n <= 3; ++n) {
        Xingdong(*u);
        EXPECT_EQ(Ceng(*u, Zhuangtaiid::Longzhili), n);
        EXPECT_NEAR(u->DQzengshang(), 0.05f * static_cast<float>(n), 1e-6f);
        // Growing through separate merges keeps a record for each gained stack, so after three
        // actions the one status holds three records and its removal can return 0.15 in total.
        EXPECT_EQ(Zhaozhuangtai(*u, Zhuangtaiid::Longzhili)->Biandongshuju.size(),
                  static_cast<std::size_t>(n));
    }
}

// 慢性毒素 ramps by a tenth of what it first held, keeps 95 % at the fight's end and
// starts over in the next fight; its source let go meanwhile, it hurts without one.
TEST_F(ChixuzhuangtaiTest, ChronicToxinOverTwoFights) {
    auto u = Ba();
    // Built directly and not through the fixture's helper, so this pointer is its one owner. The
    // reset between the fights then really destroys the source.
    auto laiyuan = std::make_shared<Shuxing>();  // held by nothing but this test
    laiyuan->Cunhuo = true;
    laiyuan->Bodongmin = laiyuan->Bodongmax = 1.0f;
    const Z z = Jia(*u, {.id = Zhuangtaiid::Manxingdusu, .mag = 100, .gongjizhe = laiyuan});
    // The lasting setting was not passed to Jia; it comes from the kind's row in the status table.
    // It is what lets the toxin outlive the cleanup after the fight.
    EXPECT_EQ(z->Yongjiu, Zhuangtaiyongjiu::Chixu);
    u->Chufajinengxiaoguo(Chufa::Zhandoukaishi);
    std::vector<int64_t> sunshi;
    // Eleven actions, one more than the ramp needs: the amount climbs by 10 to 100 at the tenth
    // and the eleventh shows that it stays there.
    for (int i = 0; i < 11; ++i) {
        const int64_t qian = u->DQHP();
        Xingdong(*u);
        sunshi.push_back(qian - u->DQHP());
    }
    EXPECT_EQ(sunshi, (std::vector<int64_t>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 100}));
    // The end trigger fires before the cleanup. Together they leave 95 of the 100 stacks in the
    // same status object, and its MaxMag falls with them, so the next ramp is measured from 95.
    u->Chufajinengxiaoguo(Chufa::Zhandoujieshu);
    zhandou->Buffqingkong(u);
    ASSERT_EQ(Zhaozhuangtai(*u, Zhuangtaiid::Manxingdusu), z);
    EXPECT_EQ(z->Mag, 95);
    EXPECT_EQ(z->MaxMag, 95);

    // Drops the last strong reference. The status holds its source weakly, which the expired check
    // below confirms, and its next runs must do without one.
    laiyuan.reset();
    u->Chongzhilinshi();
    u->Chufajinengxiaoguo(Chufa::Zhandoukaishi);
    EXPECT_TRUE(z->Gongjizhe.expired());
    sunshi.clear();
    for (int i = 0; i < 2; ++i) {
        const int64_t qian = u->DQHP();
        Xingdong(*u);
        sunshi.push_back(qian - u->DQHP());
    }
    // A tenth of 95 is cut to 9 before it is multiplied by the run: 9, then 2 x 9 = 18.
    // Multiplying first would give 19 for the second action.
    EXPECT_EQ(sunshi, (std::vector<int64_t>{9, 18}));
}

// 光能侵蚀 fixes its source's adaptive value at the first run, grows 20 % a run and gives
// the source a stack of 圣光 each time; a source that has died gives no more stacks and is
// no attacker, while the fixed value still holds.
TEST_F(ChixuzhuangtaiTest, LightErosionOverThreeActions) {
    auto u = Ba();
    auto laiyuan = Yingxiong("圣骑士", 10000, 400);  // 1.25 x 400 = 500 above its spell power
    laiyuan->SetGDMAG(100);
    Jia(*u, {.id = Zhuangtaiid::Guangnengqinshi, .mag = 1, .time = 5, .gongjizhe = laiyuan});
    std::vector<int64_t> sunshi, shengguang;
    for (int i = 0; i < 3; ++i) {
        // Were the value not fixed, 1.25 x 4000 = 5000 would make the second action take 1500
        // instead of 150.
        if (i == 1) laiyuan->SetGDATK(4000);  // fixed already: changes nothing
        if (i == 2) {
            // Hit points and the alive flag are both set by hand, since the source does not die
            // through a real hit in this test.
            laiyuan->SetDQHP(0);
            laiyuan->Cunhuo = false;
        }
        const int64_t qian = u->DQHP();
        Xingdong(*u);
        sunshi.push_back(qian - u->DQHP());
        shengguang.push_back(Ceng(*laiyuan, Zhuangtaiid::Shengguang));
    }
    // The growth is linear. A quarter of 500 is 125, and each further run adds a fifth of that,
    // 25; compounding would give 180 at the third run.
    EXPECT_EQ(sunshi, (std::vector<int64_t>{125, 150, 175}));
    EXPECT_EQ(shengguang, (std::vector<int64_t>{1, 2, 2}));
    // The third run is included although the source was dead by then: it stops the 圣光 stacks, not
    // the ramp.
    EXPECT_EQ(Zhaozhuangtai(*u, Zhuangtaiid::Guangnengqinshi)->Teshuzhi2, 3);
}

// ---- Attribute statuses: each row adds its statuses in order, reads the attributes,
// then removes everything and reads them back exactly as they were. ----

double Gongji(Shuxing& u) {
    // Converted to double so that integer and fractional attributes share one function type, which
    // lets a table row name its reader as a plain function pointer.
    return static_cast<double>(u.DQATK());
}
double Fashu(Shuxing& u) {
    return static_cast<double>(u.DQMAG());
}
double Fangyu(Shuxing& u) {
    return static_cast<double>(u.DQDEF());
}
double Kangxing(Shuxing& u) {
    return static_cast<double>(u.DQRES());
}
double Sudu(Shuxing& u) {
    return static_cast<double>(u.DQspeed());
}
double Zengshang(Shuxing& u) {
    return u.DQzengshang();
}
double Jianshang(Shuxing& u) {
    return u.DQjianshang();
}
double Baoji(Shuxing& u) {
    return u.DQPER();
}
double Zhiliao(Shuxing& u) {
    return u.DQzhiliaoxiaoguo();
}
// A template so that an instance such as Yuansu<Shanghaileixing::Huo> is an ordinary function of
// the same type as the readers above, with the element fixed at compile time.
template <Shanghaileixing Y>
double Yuansu(Shuxing& u) {
    return static_cast<double>(u.Huoquyuansu(Y).DQShanghai());
}

TEST_F(ChixuzhuangtaiTest, AttributeStatusesApplyAndGiveBackExactly) {
    // One attribute to check. The expected value is the whole attribute after the adds and not the
    // change: 20 of 防御上升 on 50 armour is written as 70.
    struct Zhi {
        const char* ming;
        double (*du)(Shuxing&);
        double qiwang;
    };
    // One row. The vector tianjia is added in order, so naming the same kind twice tests a merge,
    // and zhunbei sets up the unit before its starting values are taken.
    struct Hang {
        const char* ming;
        std::vector<Zhuangtaicanshu> tianjia;
        std::vector<Zhi> zhi;
        std::size_t jilu = 0;  // records held by the first status, when that matters
        bool kaizhan = false;  // a fight starts after the adds
        std::function<void(Shuxing&)> zhunbei = {};
    };
    using I = Zhuangtaicanshu;
    namespace Id = Zhuangtaiid;
    // Turns the unit into 莉莉丝, the hero for whom talent 39 cancels the drawback of a witch form.
    // The talent goes into the save data, which outlasts the unit.
    const auto lilisi = [](bool tianfu) {
        return [tianfu](Shuxing& u) {
            u.Id = Renwuid::Lilisi;
            if (tianfu) Cundang().Tianfulist = {Tianfu(Renwuid::Lilisi, 39, 1, 5)};
        };
    };
    // Wraps another preparation and then switches the attribute-less mode on. The loop switches it
    // off again before the next row.
    const auto wushuxing = [](std::function<void(Shuxing&)> f) {
        return [f](Shuxing& u) {
            f(u);
            Nanduxuanze::Instance()->wushuxingmoshi = true;
        };
    };
    // Merging follows two rules. A seal records just the added stacks: 光之印 10 and then 5 gives 15
    // light damage. 狂暴 makes its changes again from the new total and keeps the earlier ones: 0.59
    // for 10 stacks plus 0.69 for 20 gives 1.28, and at three changes a time the status ends with
    // 6 records.
    const std::vector<Hang> biao = {
        {"攻击上升 20, again with 30: longer, not stronger",
         {I{.id = Id::Gongjishangsheng, .mag = 20, .time = 3},
          I{.id = Id::Gongjishangsheng, .mag = 30, .time = 2}},
         {{"attack", Gongji, 120}},
         1},
        {"攻击下降", {I{.id = Id::Gongjixiajiang, .mag = 20, .time = 3}}, {{"attack", Gongji, 80}}},
        {"法术强度上升",
         {I{.id = Id::Fashuqiangdushangsheng, .mag = 20, .time = 3}},
         {{"spell", Fashu, 120}}},
        {"法术强度下降", {I{.id = Id::Fashuqiangduxiajiang, .mag = 20, .time = 3}}, {{"spell", Fashu, 80}}},
        {"防御上升", {I{.id = Id::Fangyushangsheng, .mag = 20, .time = 3}}, {{"armour", Fangyu, 70}}},
        {"防御下降", {I{.id = Id::Fangyuxiajiang, .mag = 20, .time = 3}}, {{"armour", Fangyu, 30}}},
        {"法术抗性上升",
         {I{.id = Id::Fashukangxingshangsheng, .mag = 20, .time = 3}},
         {{"resist", Kangxing, 70}}},
        {"法术抗性下降",
         {I{.id = Id::Fashukangxingxiajiang, .mag = 20, .time = 3}},
         {{"resist", Kangxing, 30}}},
        {"魔法盾", {I{.id = Id::Mofadun, .mag = 20, .time = 3}}, {{"resist", Kangxing, 70}}},
        {"伤害上升",
         {I{.id = Id::Shanghaishangsheng, .mag = 20, .time = 3}},
         {{"amplification", Zengshang, 0.2}}},
        {"伤害下降",
         {I{.id = Id::Shanghaixiajiang, .mag = 20, .time = 3}},
         {{"amplification", Zengshang, -0.2}}},
        {"虚弱", {I{.id = Id::Xuruo, .mag = 20, .time = 3}}, {{"amplification", Zengshang, -0.2}}},
        {"免伤上升",
         {I{.id = Id::Mianshangshangsheng, .mag = 20, .time = 3}},
         {{"reduction", Jianshang, 0.2}}},
        {"免伤下降",
         {I{.id = Id::Mianshangxiajiang, .mag = 20, .time = 3}},
         {{"reduction", Jianshang, -0.2}}},
        {"加速", {I{.id = Id::Jiasu, .mag = 5, .time = 3}}, {{"speed", Sudu, 15}}},
        {"迟缓 4 on speed 10", {I{.id = Id::Chihuan, .mag = 4, .time = 3}}, {{"speed", Sudu, 6}}},
        {"龙之力 one stack at a time: one record each",
         {I{.id = Id::Longzhili, .mag = 1}, I{.id = Id::Longzhili, .mag = 1},
          I{.id = Id::Longzhili, .mag = 1}},
         {{"amplification", Zengshang, 0.15}},
         3},
        {"龙之力 with 3 at once: one record",
         {I{.id = Id::Longzhili, .mag = 3}},
         {{"amplification", Zengshang, 0.15}},
         1},
        {"狂暴 10",
         {I{.id = Id::Kuangbao, .mag = 10}},
         {{"amplification", Zengshang, 0.59}, {"reduction", Jianshang, -0.59}, {"crit", Baoji, 0.29}}},
        {"狂暴 10 merged with 10 more: the changes again, of 20",
         {I{.id = Id::Kuangbao, .mag = 10}, I{.id = Id::Kuangbao, .mag = 10}},
         {{"amplification", Zengshang, 0.59 + 0.69},
          {"reduction", Jianshang, 1.0 - 1.59 * 1.69},
          {"crit", Baoji, 0.29 + 0.39}},
         6},
        {"格挡反击", {I{.id = Id::Gedangfanji, .mag = 30, .time = 1}}, {{"reduction", Jianshang, 0.3}}},
        {"失控",
         {I{.id = Id::Shikong, .mag = 1}},
         {{"amplification", Zengshang, 1.0}, {"reduction", Jianshang, -1.0}, {"crit", Baoji, 0.4}}},
        {"生命回流", {I{.id = Id::Shengminghuiliu, .mag = 1, .time = 2}}, {{"reduction", Jianshang, 0.25}}},
        {"强化 before a fight starts: nothing",
         {I{.id = Id::Qianghua, .mag = 30, .time = 5}},
         {{"reduction", Jianshang, 0.0}}},
        {"强化 at a fight's start",
         {I{.id = Id::Qianghua, .mag = 30, .time = 5}},
         {{"reduction", Jianshang, 0.3}, {"amplification", Zengshang, 0.3}},
         2,
         true},
        {"火之印", {I{.id = Id::Huozhiyin, .mag = 50}}, {{"fire", Yuansu<Shanghaileixing::Huo>, 50}}},
        {"冰之印", {I{.id = Id::Bingzhiyin, .mag = 10}}, {{"frost", Yuansu<Shanghaileixing::Bing>, 10}}},
        {"雷之印",
         {I{.id = Id::Leizhiyin, .mag = 10}},
         {{"lightning", Yuansu<Shanghaileixing::Leidian>, 10}}},
        {"毒之印", {I{.id = Id::Duzhiyin, .mag = 10}}, {{"poison", Yuansu<Shanghaileixing::Du>, 10}}},
        {"暗之印", {I{.id = Id::Anzhiyin, .mag = 10}}, {{"dark", Yuansu<Shanghaileixing::Heian>, 10}}},
        {"光之印 merged: the added stacks only",
         {I{.id = Id::Guangzhiyin, .mag = 10}, I{.id = Id::Guangzhiyin, .mag = 5}},
         {{"light", Yuansu<Shanghaileixing::Guangming>, 15}},
         2},
        {"白魔女 on 莉莉丝 without talent 39",
         {I{.id = Id::Baimonv, .mag = 1}},
         {{"healing", Zhiliao, 1.4}, {"amplification", Zengshang, -0.2}},
         2,
         false,
         lilisi(false)},
        {"白魔女 on 莉莉丝 with talent 39: the healing only",
         {I{.id = Id::Baimonv, .mag = 1}},
         {{"healing", Zhiliao, 1.4}, {"amplification", Zengshang, 0.0}},
         1,
         false,
         lilisi(true)},
        {"黑魔女 on 莉莉丝 with talent 39",
         {I{.id = Id::Heimonv, .mag = 1}},
         {{"amplification", Zengshang, 0.4}, {"reduction", Jianshang, 0.0}},
         1,
         false,
         lilisi(true)},
        // The attribute-less mode hides researched talents from Huoqutianfudengji only.
        {"白魔女 with talent 39, attribute-less: still spared",
         {I{.id = Id::Baimonv, .mag = 1}},
         {{"healing", Zhiliao, 1.4}, {"amplification", Zengshang, 0.0}},
         1,
         false,
         wushuxing(lilisi(true))},
        {"黑魔女 with talent 39, attribute-less: not spared",
         {I{.id = Id::Heimonv, .mag = 1}},
         {{"amplification", Zengshang, 0.4}, {"reduction", Jianshang, -0.2}},
         2,
         false,
         wushuxing(lilisi(true))},
        {"黑魔女 on another hero",
         {I{.id = Id::Heimonv, .mag = 1}},
         {{"amplification", Zengshang, 0.4}, {"reduction", Jianshang, -0.2}},
         2},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.ming);
        Qingkong();
        // Talents and game mode are shared state that a row's preparation may have set. Left over,
        // talent 39 would spare the drawback in rows that expect it.
        Cundang().Tianfulist.clear();
        Nanduxuanze::Instance()->wushuxingmoshi = false;
        auto u = Ba();
        u->SetGDATK(100);
        u->SetGDMAG(100);
        u->SetGDDEF(50);
        u->SetGDRES(50);
        u->Speed = 10;
        if (h.zhunbei) h.zhunbei(*u);
        // Taken after the preparation and before the first add, so these are the values that the
        // removal has to restore.
        std::vector<double> qian;
        for (const Zhi& z : h.zhi) qian.push_back(z.du(*u));
        for (const Zhuangtaicanshu& c : h.tianjia) Jia(*u, c);
        // 强化 does nothing when it is added and makes its changes at this trigger, which the two 强化
        // rows tell apart.
        if (h.kaizhan) u->Chufajinengxiaoguo(Chufa::Zhandoukaishi);
        ASSERT_FALSE(u->Zhuangtailist.empty());
        if (h.jilu > 0) {
            const Zhuangtai& z = *u->Zhuangtailist.front();
            // Changes are recorded in two lists, one of them for elements. Adding the sizes lets a
            // row state one count wherever its kind keeps its records.
            EXPECT_EQ(z.Biandongshuju.size() + z.Biandongyuansu.size(), h.jilu);
        }
        for (const Zhi& z : h.zhi) EXPECT_NEAR(z.du(*u), z.qiwang, 1e-5) << z.ming;
        // Flags the whole list first, then one call removes everything, so rows with several
        // statuses are undone in a single pass.
        for (const auto& z : u->Zhuangtailist) z->Qingchu = true;
        u->Yichubuff();
        for (std::size_t i = 0; i < h.zhi.size(); ++i)
            EXPECT_NEAR(h.zhi[i].du(*u), qian[i], 1e-6) << "after removal: " << h.zhi[i].ming;
    }
}

// The seal's stacks are the owner's extra fire damage, added to each fire hit it deals.
TEST_F(ChixuzhuangtaiTest, AFireSealAddsItsStacksToFireHits) {
    auto u = Ba("火法师");
    auto mubiao = Ba("木桩");
    // The plain hit is measured first and serves as the baseline, so the test does not depend on
    // how the target's defences treat the 100. The sealed hit must exceed it by exactly the 50
    // stacks.
    const int64_t qian = mubiao->DQHP();
    mubiao->Zaochengshanghai(100, Shanghaileixing::Huo, u);
    const int64_t wuyin = qian - mubiao->DQHP();
    Jia(*u, {.id = Zhuangtaiid::Huozhiyin, .mag = 50});
    const int64_t zhong = mubiao->DQHP();
    mubiao->Zaochengshanghai(100, Shanghaileixing::Huo, u);
    EXPECT_EQ(zhong - mubiao->DQHP(), wuyin + 50);
}

// 强化 as the first start buff gives it: five fights, a time lost at each fight's end. Each
// fight start makes its changes again on a reset temporary layer, so what earlier fights
// recorded must not be taken back with it.
TEST_F(ChixuzhuangtaiTest, StrengthenedOverFiveFightsLeavesEveryAttributeExact) {
    // Two ways out of the status: a dispel in the third fight, while time is left, or running out
    // when the fifth fight ends.
    for (const bool qusan : {false, true}) {
        SCOPED_TRACE(qusan ? "dispelled in the third fight" : "ends after the fifth fight");
        Qingkong();
        auto u = Yingxiong("勇者", 1000, 100);
        // The hero may start with some amplification, so the checks use the difference from this
        // value. The reduction is compared with plain numbers because it returns to zero.
        const float zeng0 = u->DQzengshang();
        Jia(*u, {.id = Zhuangtaiid::Qianghua,
                 .mag = 20,
                 .time = 5,
                 .chixu = true,
                 .yongjiu = Zhuangtaiyongjiu::Zhandoujieshujianyi,
                 .wenbenxianshi = Wenbenxianshi::Time,
                 .gongjizhe = u});
        for (int changci = 1; changci <= 5; ++changci) {
            SCOPED_TRACE("fight " + std::to_string(changci));
            // What the fight start does for every unit.
            u->Chongzhilinshi();
            // Fired after the temporary layer is reset, so the layer holds one change of 0.2. If a
            // removal in the third fight also took back what the first two recorded, it would
            // subtract 0.6 and leave -0.4.
            u->Chufajinengxiaoguo(Chufa::Zhandoukaishi);
            ASSERT_NE(Zhaozhuangtai(*u, Zhuangtaiid::Qianghua), nullptr);
            EXPECT_NEAR(u->DQzengshang(), zeng0 + 0.2f, 1e-6f);
            EXPECT_NEAR(u->DQjianshang(), 0.2f, 1e-6f);
            if (qusan && changci == 3) {
                // The dispel reports one status taken, and the Yichubuff call after it carries out
                // the removal. The break then skips the fight-end cleanup, so that cannot be what
                // removed the status.
                EXPECT_EQ(u->Qingchubuff(1, false, Zhengfubuff::Zhengmianbuff, false), 1);
                u->Yichubuff();
                break;
            }
            // Takes one off the status's time at each fight's end: 5 before the first, 0 after the
            // fifth, when it disappears.
            zhandou->Buffqingkong(u);
        }
        EXPECT_EQ(Zhaozhuangtai(*u, Zhuangtaiid::Qianghua), nullptr);
        EXPECT_NEAR(u->DQzengshang(), zeng0, 1e-6f);
        EXPECT_NEAR(u->LinshiZengshang(), 0.0f, 1e-6f);
        EXPECT_TRUE(u->LinshiJianshang.empty());
        EXPECT_NEAR(u->DQjianshang(), 0.0f, 1e-6f);
    }
}

// 时间之沙 from the bag in a fight: 50 haste that lasts while the fight does.
TEST_F(ChixuzhuangtaiTest, SandOfTimeHastesTheHeroUntilTheFightEnds) {
    auto u = Yingxiong("莉薇安", 1000, 10, 10);
    Diren("史莱姆", 1000, 0);
    Wupin* wupin = Wupin::Instance();
    // Two are put in the bag so that the count of 1 after the use proves that exactly one was
    // spent.
    wupin->Tianjiawupin(Wupinid::Shijianzhisha, 2);
    zhandou->youxikaishi = true;
    zhandou->zhandoukaishi = true;
    wupin->Dakaibeibao(u);
    wupin->shurukuang->SetText("1");
    Wupinshuxing* sha = nullptr;
    // Taken by reference, so the pointer names the entry in the bag itself and the use works on
    // the real stock.
    for (Wupinshuxing& w : wupin->Wupinlist())
        if (w.Id == Wupinid::Shijianzhisha) sha = &w;
    ASSERT_NE(sha, nullptr);
    wupin->Usewupin(*sha, u, -1, false);
    EXPECT_EQ(wupin->Zongshuliang(Wupinid::Shijianzhisha), 1);

    const Z jiasu = Zhaozhuangtai(*u, Zhuangtaiid::Jiasu);
    ASSERT_NE(jiasu, nullptr);
    EXPECT_EQ(jiasu->Mag, 50);
    EXPECT_TRUE(jiasu->Kequsan);
    // Goes through the fight's own end of action and end of round, where timed statuses would run
    // down. The haste must stay the same object and keep the speed at 10 + 50 = 60.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("action " + std::to_string(i + 1));
        zhandou->Xingdongjieshu(u);
        zhandou->Huihejieshu();
        EXPECT_EQ(Zhaozhuangtai(*u, Zhuangtaiid::Jiasu), jiasu);
        EXPECT_EQ(u->DQspeed(), 60);
    }
    zhandou->Buffqingkong(u);
    EXPECT_EQ(Zhaozhuangtai(*u, Zhuangtaiid::Jiasu), nullptr);
    EXPECT_EQ(u->DQspeed(), 10);
}

// The witch form switched as the form skill switches it (the old form given up, the other
// taken), across fight starts: one form's lasting change on the saved layers, no more.
class MonvxingtaiTest : public Yingxiongjiaju {};

// Casts the form skill four times with a fight start between the casts, then checks that one set
// of changes is left. A form that was not fully undone would remain in the saved values, and a
// repeated one would count twice.
TEST_F(MonvxingtaiTest, SwitchingTheFormThreeTimesLeavesOneFormsChange) {
    Shuxing& u = *yingxiong;
    const float zhiliao0 = u.Zhiliaoxiaoguo, zeng0 = u.Zengshang;
    const std::vector<float> jian0 = u.Jianshang;
    const auto j = Jineng(Jinengid::Monvxingtai);
    // The switch leaves the turn with the caster: the cast answers false.
    Chongfang(j);  // none -> white
    ASSERT_NE(Zhaozhuangtai(u, Zhuangtaiid::Baimonv), nullptr);
    for (const int32_t xin : {Zhuangtaiid::Heimonv, Zhuangtaiid::Baimonv, Zhuangtaiid::Heimonv}) {
        Kaishi();
        // Refills the mana so that the cost of earlier casts cannot stop this one.
        yingxiong->SetDQMP(1000);
        Chongfang(j);
        // The newly taken form stands at the end of the list, so looking at the back confirms that
        // the cast really switched.
        ASSERT_EQ(u.Zhuangtailist.back()->Id, xin);
    }
    // One more fight start after the last switch, to show that it does not add the black form's
    // changes a second time.
    Kaishi();
    EXPECT_EQ(Zhaozhuangtai(u, Zhuangtaiid::Baimonv), nullptr);
    ASSERT_NE(Zhaozhuangtai(u, Zhuangtaiid::Heimonv), nullptr);
    EXPECT_NEAR(u.Zhiliaoxiaoguo, zhiliao0, 1e-6f);
    EXPECT_NEAR(u.Zengshang, zeng0 + 0.4f, 1e-6f);
    // The whole vector is compared: a leftover entry from an earlier form or a second -0.2 would
    // make it longer than expected.
    std::vector<float> jian = jian0;
    jian.push_back(-0.2f);
    EXPECT_EQ(u.Jianshang, jian);
    // The effective values equal the saved ones, so the change is held once and is not repeated in
    // the temporary layer.
    EXPECT_NEAR(u.DQzhiliaoxiaoguo(), zhiliao0, 1e-6f);
    EXPECT_NEAR(u.DQzengshang(), zeng0 + 0.4f, 1e-6f);
}

}  // namespace
