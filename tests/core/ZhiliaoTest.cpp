/*
 * Checks healing, mana restoring, shields and control effects on a single Shuxing unit. A test
 * creates an engine::Context, builds a unit with NewUnit and calls one of its methods; where
 * triggers matter, a Cejiaobeidong is installed before the call to answer them and record which
 * ones fired. Control tests script the random draws beforehand, so that success or failure is
 * fixed. Results are read from the returned Fanhuishuju and from the unit's own values and lists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Kongzhileixing.h"
#include "core/Shuxing.h"
#include "effects/Zhuangtaiid.h"
#include "engine/Context.h"
#include "tests/core/Cejiaobeidong.h"

namespace {

using Danwei = std::shared_ptr<Shuxing>;

// Builds a living unit with hp as its maximum and dqhp as its current hit points. Both factors are
// set to 1 so that heals and shields keep their plain amounts unless a test changes them; with a
// healing factor of 0, a positive heal would come to nothing.
Danwei NewUnit(int64_t hp, int64_t dqhp) {
    auto u = std::make_shared<Shuxing>();
    u->SetGDHP(hp);
    u->SetDQHP(dqhp);
    u->Cunhuo = true;
    u->Zhiliaoxiaoguo = 1.0f;
    u->Hudunjiacheng = 1.0f;
    return u;
}

// One heal: the unit's state, the arguments of the call, what the listener answers, and the
// expected outcome.
struct Zhiliaoanli {
    const char* name;
    int64_t dqhp;  // of 1000
    int64_t shuzhi;
    // Share of the maximum added to the flat amount: 50 with 0.1 of 1000 makes a raw heal of 150.
    float baifenbi;
    // Switches on effectiveness, the listener's answer and the healing trigger together; without
    // it the raw amount is applied as it is.
    bool xiaoguo;
    float xiuzheng;
    float zhiliaoxiaoguo;
    int64_t answerZhiliao;
    float answerJiacheng;
    // The computed heal before it is cut at the maximum, so it includes the part counted in yichu.
    int64_t shiji;
    int64_t after;
    int64_t yichu;
    bool announced;  // Chufa::Zhiliao was announced
};

TEST(ZhiliaoTest, HealingHitPoints) {
    // In the first case effectiveness comes first, then the extra healing, then the bonus: (100 *
    // 1.2 + 20) * 1.5 = 210. Another order would give another number, such as 216 for (100 + 20) *
    // 1.2 * 1.5. At zero effectiveness a positive heal ends at 0 even though the listener offers
    // 20 extra, while a negative heal ignores effectiveness altogether.
    const Zhiliaoanli cases[] = {
        {"effectiveness, extra healing and bonus", 500, 100, 0.0f, true, 0.0f, 1.2f, 20, 0.5f, 210, 710, 0,
         true},
        {"correction adds to effectiveness", 500, 100, 0.0f, true, 0.5f, 1.0f, 0, 0.0f, 150, 650, 0, true},
        {"share of the maximum", 500, 50, 0.1f, false, 0.0f, 1.0f, 0, 0.0f, 150, 650, 0, false},
        {"without healing effects", 500, 100, 0.0f, false, 0.0f, 1.2f, 20, 0.5f, 100, 600, 0, false},
        {"no effectiveness: positive heal is 0", 500, 100, 0.0f, true, 0.0f, 0.0f, 20, 0.5f, 0, 500, 0, true},
        {"no effectiveness: negative heal stays", 500, -30, 0.0f, true, 0.0f, -1.0f, 0, 0.0f, -30, 470, 0,
         true},
        {"overheal stops at the maximum", 950, 100, 0.0f, true, 0.0f, 1.0f, 0, 0.0f, 100, 1000, 50, true},
        {"negative heal below the current value", 50, -30, 0.0f, false, 0.0f, 1.0f, 0, 0.0f, -30, 20, 0,
         false},
    };
    for (const Zhiliaoanli& c : cases) {
        engine::Context ctx;
        Cejiaobeidong* beidong = Cejiaobeidong::Anzhuang(ctx);
        // The answer depends on the trigger: only the healing trigger gets extra healing and a
        // bonus, and others get a default result that carries neither. The lambda holds references
        // to the current case, so it must not be called after this iteration.
        beidong->daan = [&](Chufa chufa, const Danwei&, const Mubiao& mubiao) -> std::optional<Fanhuishuju> {
            Fanhuishuju f;
            if (chufa == Chufa::Zhiliao) {
                // The healing trigger hands the raw amount to its listeners.
                EXPECT_TRUE(mubiao.Jieguo != nullptr && !mubiao.Jieguo->empty() &&
                            mubiao.Jieguo->front().Yuanshizhiliao == c.shuzhi + (c.baifenbi > 0 ? 100 : 0))
                    << c.name;
                f.Zhiliao = c.answerZhiliao;
                f.SetJiacheng(c.answerJiacheng);
            }
            return f;
        };
        Danwei u = NewUnit(1000, c.dqhp);
        u->Zhiliaoxiaoguo = c.zhiliaoxiaoguo;
        const Fanhuishuju r = u->Zhiliao(c.shuzhi, c.baifenbi, c.xiaoguo, c.xiuzheng, false);
        // Yuanshi is the amount before effectiveness and answers; the 100 is the 0.1 share of
        // 1000.
        EXPECT_EQ(r.Yuanshi, c.shuzhi + (c.baifenbi > 0 ? 100 : 0)) << c.name;
        EXPECT_EQ(r.Shiji, c.shiji) << c.name;
        EXPECT_EQ(r.Zhiliaoyichu, c.yichu) << c.name;
        EXPECT_EQ(u->DQHP(), c.after) << c.name;
        EXPECT_EQ(beidong->Zhi(Chufa::Zhiliao).size(), c.announced ? 1u : 0u) << c.name;
        // Mana has a trigger of its own, which a hit point heal must leave alone.
        EXPECT_TRUE(beidong->Zhi(Chufa::Huifufali).empty()) << c.name;
    }
}

// The boundary of the negative heal: -30 on 50 hit points merely leaves 20, but -50 on 50 kills
// the unit and fires the death trigger once.
TEST(ZhiliaoTest, ANegativeHealAsLargeAsTheHitPointsIsLifeLoss) {
    engine::Context ctx;
    Cejiaobeidong* beidong = Cejiaobeidong::Anzhuang(ctx);
    Danwei u = NewUnit(1000, 50);
    u->Tianjiahudun(500, 3, false, Hudunchixu::Wu, false);
    const Fanhuishuju r = u->Zhiliao(-50, 0.0f, false, 0.0f, false);
    EXPECT_EQ(r.Shiji, -50);
    EXPECT_EQ(r.Zhiliaoyichu, 0);
    EXPECT_FALSE(u->Cunhuo);
    EXPECT_EQ(u->DQHP(), 0);
    EXPECT_EQ(u->Hudun(), 500);  // life loss passes every shield
    EXPECT_EQ(beidong->Zhi(Chufa::Siwang).size(), 1u);
}

TEST(ZhiliaoTest, RestoringMana) {
    struct Fali {
        int64_t dqmp, mp, amount;
        int64_t after, yichu;
    };
    // Overflow is counted only at the top: 80 + 50 stops at 100 with 30 over, while 30 - 50 stops
    // at 0 with none. A unit whose maximum is 0 turns the whole amount into overflow.
    const Fali cases[] = {
        {10, 100, 50, 60, 0},
        {80, 100, 50, 100, 30},
        {30, 100, -50, 0, 0},
        {0, 0, 20, 0, 20},
    };
    for (const Fali& c : cases) {
        engine::Context ctx;
        Cejiaobeidong* beidong = Cejiaobeidong::Anzhuang(ctx);
        Danwei u = NewUnit(1000, 1000);
        u->SetGDMP(c.mp);
        u->SetDQMP(c.dqmp);
        u->Zhiliaoxiaoguo = 3.0f;  // never applies to mana
        const Fanhuishuju r = u->Zhiliao(c.amount, 0.0f, true, 0.0f, true);
        EXPECT_EQ(u->DQMP(), c.after) << c.dqmp << "+" << c.amount;
        // The reported amount is the requested one, even where the limits kept part of it from
        // taking effect.
        EXPECT_EQ(r.Shiji, c.amount);
        EXPECT_EQ(r.Zhiliaoyichu, c.yichu) << c.dqmp << "+" << c.amount;
        EXPECT_EQ(u->DQHP(), 1000);
        EXPECT_TRUE(beidong->Zhi(Chufa::Zhiliao).empty());
        // The mana trigger fires once in each case, even when the mana value does not change.
        EXPECT_EQ(beidong->Zhi(Chufa::Huifufali).size(), 1u);
    }
}

TEST(ZhiliaoTest, AddingShields) {
    engine::Context ctx;
    Danwei u = NewUnit(1000, 1000);
    u->Hudunjiacheng = 1.15f;
    int added = 0;
    // The fifth argument applies the unit's shield factor, 100 * 1.15 = 115; the second shield
    // passes false and stays at 100. The callback runs once, for its own shield, and receives the
    // unit.
    u->Tianjiahudun(100, 2, false, Hudunchixu::Wu, true, [&](Shuxing& s) {
        ++added;
        EXPECT_EQ(&s, u.get());
    });
    u->Tianjiahudun(100, 2, true, Hudunchixu::Baoliu, false);
    EXPECT_EQ(added, 1);
    // Shields are kept as separate entries in the order they were added, not merged into one.
    ASSERT_EQ(u->Hudunlist.size(), 2u);
    EXPECT_EQ(u->Hudunlist[0].Shuzhi, 115);
    EXPECT_EQ(u->Hudunlist[1].Shuzhi, 100);
    EXPECT_TRUE(u->Hudunlist[1].Xuhuanhudun);
    EXPECT_EQ(u->Hudunlist[1].Chixu, Hudunchixu::Baoliu);
    EXPECT_EQ(u->Hudun(), 215);
}

// A shield with its rule and turns, followed through a series of updates; calls and present run in
// parallel and must have the same length.
struct Shouming {
    const char* name;
    Hudunchixu chixu;
    int32_t time;
    std::vector<bool> calls;    // battle end or not, in order
    std::vector<bool> present;  // after each call
};

TEST(ZhiliaoTest, ShieldLifetimes) {
    // Wu loses a turn at each update, so 2 turns end at the second call whether or not a battle
    // ends. Baoliu loses one only at a battle end: in its five calls only the third and fifth
    // count, taking 2 to 1 to 0. With 0 turns it goes at the first update of either sort. The
    // value 9 matches no rule and must behave like the permanent one.
    const Shouming cases[] = {
        {"Wu lasts its turns", Hudunchixu::Wu, 2, {false, false}, {true, false}},
        {"Wu at battle end only ticks", Hudunchixu::Wu, 2, {true, true}, {true, false}},
        {"cleared at battle end", Hudunchixu::Zhandoujieshuqingkong, 5, {false, true}, {true, false}},
        {"kept: one turn per battle end",
         Hudunchixu::Baoliu,
         2,
         {false, false, true, false, true},
         {true, true, true, true, false}},
        {"kept with no turns goes at once", Hudunchixu::Baoliu, 0, {false}, {false}},
        {"permanent", Hudunchixu::Yongjiu, 1, {false, true, true}, {true, true, true}},
        {"unknown rule is permanent", static_cast<Hudunchixu>(9), 1, {false, true}, {true, true}},
    };
    for (const Shouming& c : cases) {
        engine::Context ctx;
        Danwei u = NewUnit(1000, 1000);
        int removed = 0;
        // The last argument is the removal callback; the null before it stands in the place of the
        // callback for adding.
        u->Tianjiahudun(10, c.time, false, c.chixu, false, nullptr, [&](Shuxing&) { ++removed; });
        for (size_t i = 0; i < c.calls.size(); ++i) {
            u->Gengxinhudun(c.calls[i]);
            EXPECT_EQ(!u->Hudunlist.empty(), c.present[i]) << c.name << " call " << i;
        }
        // Removal must be reported exactly once if the shield is gone after the last call, and not
        // at all if it stays.
        EXPECT_EQ(removed, c.present.back() ? 0 : 1) << c.name;
    }
}

// Adds up the magnitude of all illusory life statuses on the unit. A result of 0 may mean no
// status or one of magnitude 0, so a test that needs it gone must also look through the list.
int64_t Xuhuanshengming(const Shuxing& u) {
    int64_t mag = 0;
    for (const auto& z : u.Zhuangtailist)
        if (z->Id == Zhuangtaiid::Xuhuanshengming) mag += z->Mag;
    return mag;
}

TEST(ZhiliaoTest, IllusoryLifeClearsWithTheLastIllusoryShield) {
    engine::Context ctx;
    Danwei u = NewUnit(1000, 1000);
    u->Tianjiahudun(100, 1, true, Hudunchixu::Wu, false);
    u->Tianjiahudun(100, 3, true, Hudunchixu::Wu, false);
    // The 40 damage turns up as illusory life of the same size, which must last as long as one
    // illusory shield does.
    u->Zaochengshanghai(40, Shanghaileixing::Zhenshi, nullptr);
    EXPECT_EQ(Xuhuanshengming(*u), 40);
    u->Gengxinhudun(false);  // the first illusory shield expires, the second holds
    EXPECT_EQ(Xuhuanshengming(*u), 40);
    // The second shield began with 3 turns and has 2 left here, so it takes two more updates to
    // end it.
    u->Gengxinhudun(false);
    u->Gengxinhudun(false);  // the last one expires
    EXPECT_TRUE(u->Hudunlist.empty());
    EXPECT_EQ(Xuhuanshengming(*u), 0);
    for (const auto& z : u->Zhuangtailist) EXPECT_NE(z->Id, Zhuangtaiid::Xuhuanshengming);
}

TEST(ZhiliaoTest, IllusoryLifeWithoutIllusoryShieldIsClearedAtTheNextUpdate) {
    engine::Context ctx;
    Danwei u = NewUnit(1000, 1000);
    // An ordinary shield, which does not keep illusory life alive; it only drops from 5 turns to 4
    // in the update and must still be there afterwards.
    u->Tianjiahudun(50, 5, false, Hudunchixu::Wu, false);
    // Straight into the list, as a save file holds it: added, it would take its life back
    // at once for want of an illusory shield.
    u->Zhuangtailist.push_back(std::make_shared<Zhuangtai>(
        Zhuangtaicanshu{.id = Zhuangtaiid::Xuhuanshengming,
                        .mag = 25,
                        .zhuangtaichufa = {Chufa::Liji},
                        .zhuangtaiqingchufangshi = {Zhuangtaiqingchufangshi::Mag}}));
    ASSERT_EQ(Xuhuanshengming(*u), 25);
    u->Gengxinhudun(false);
    EXPECT_EQ(Xuhuanshengming(*u), 0);
    EXPECT_EQ(u->Hudunlist.size(), 1u);
}

struct Kongzhi {
    const char* name;
    float kangxing;  // lasting resistance
    float jilv;
    // The scripted random number; control succeeds when it is strictly below the chance.
    float draw;
    bool success;
};

TEST(ZhiliaoTest, ControlChance) {
    // The chance is jilv * 100 / (100 + resistance): at resistance 100 a jilv of 1 becomes 0.5, so
    // 0.49 succeeds and 0.5 fails. Unless it counted as 0, a resistance of -250 would make the
    // divisor negative.
    const Kongzhi cases[] = {
        {"resistance 100 halves: just below", 100.0f, 1.0f, 0.49f, true},
        {"resistance 100 halves: at the chance", 100.0f, 1.0f, 0.5f, false},
        {"no resistance", 0.0f, 0.3f, 0.29f, true},
        // Negative resistance counts as none, so -100 does not divide by zero.
        {"resistance -100", -100.0f, 0.3f, 0.29f, true},
        {"resistance -100 at the chance", -100.0f, 0.3f, 0.3f, false},
        {"resistance -250", -250.0f, 0.5f, 0.4f, true},
    };
    for (const Kongzhi& c : cases) {
        engine::Context ctx;
        Danwei u = NewUnit(1000, 1000);
        u->kongzhikangxing = c.kangxing;
        ctx.GetRandom().SetGameplayScript({c.draw});
        u->Tianjiakongzhi(c.jilv, 2, Kongzhileixing::Xuanyun);
        bool stunned = false;
        for (const auto& z : u->Zhuangtailist) stunned = stunned || z->Id == Zhuangtaiid::Xuanyun;
        EXPECT_EQ(stunned, c.success) << c.name;
        // A success adds 50 temporary resistance for each turn of control, here 2 * 50 = 100; a
        // failure adds nothing.
        EXPECT_FLOAT_EQ(u->LinshiKongzhikangxing(), c.success ? 100.0f : 0.0f) << c.name;
    }
}

TEST(ZhiliaoTest, ControlResistanceRisesAfterEachSuccess) {
    engine::Context ctx;
    Danwei u = NewUnit(1000, 1000);
    u->kongzhikangxing = 100.0f;
    // Each attempt takes one draw in this order. The first meets a chance of 100 / 200 = 0.5 and
    // succeeds.
    ctx.GetRandom().SetGameplayScript({0.49f, 0.34f, 0.33f});
    u->Tianjiakongzhi(1.0f, 2, Kongzhileixing::Bingdong);
    EXPECT_FLOAT_EQ(u->LinshiKongzhikangxing(), 100.0f);
    ASSERT_EQ(u->Zhuangtailist.size(), 1u);
    const Zhuangtai& z = *u->Zhuangtailist[0];
    EXPECT_EQ(z.Id, Zhuangtaiid::Bingdong);
    EXPECT_EQ(z.Time, 2);
    EXPECT_TRUE(z.Kequsan);
    EXPECT_EQ(z.Wenbenxianshi, Wenbenxianshi::Time);

    // Resistance is now 200: the chance is 100 / 300.
    u->Tianjiakongzhi(1.0f, 1, Kongzhileixing::Xuanyun);  // 0.34 fails
    EXPECT_FLOAT_EQ(u->LinshiKongzhikangxing(), 100.0f);
    u->Tianjiakongzhi(1.0f, 1, Kongzhileixing::Xuanyun);  // 0.33 succeeds
    // One turn of control adds 50 to the 100 already gained; the failed attempt in between changed
    // nothing.
    EXPECT_FLOAT_EQ(u->LinshiKongzhikangxing(), 150.0f);
}

TEST(ZhiliaoTest, AnImmuneUnitStillGainsResistance) {
    engine::Context ctx;
    Danwei u = NewUnit(1000, 1000);
    u->Mianyizhuangtai = {Zhuangtaiid::Xuanyun};
    // A draw of 0 lies below any positive chance, so the attempt succeeds and only the immunity
    // keeps the status off. Resistance still rises by 3 * 50 = 150.
    ctx.GetRandom().SetGameplayScript({0.0f});
    u->Tianjiakongzhi(1.0f, 3, Kongzhileixing::Xuanyun);
    EXPECT_TRUE(u->Zhuangtailist.empty());
    EXPECT_FLOAT_EQ(u->LinshiKongzhikangxing(), 150.0f);
}

TEST(ZhiliaoTest, UnknownControlKindAddsNothing) {
    engine::Context ctx;
    Danwei u = NewUnit(1000, 1000);
    ctx.GetRandom().SetGameplayScript({0.0f});
    // The value 7 matches no known kind, so there is no status to add, yet the successful draw
    // still raises resistance by 50 for the one turn.
    u->Tianjiakongzhi(1.0f, 1, static_cast<Kongzhileixing>(7));
    EXPECT_TRUE(u->Zhuangtailist.empty());
    EXPECT_FLOAT_EQ(u->LinshiKongzhikangxing(), 50.0f);
}

}  // namespace
