/*
 * Checks how a hit becomes lost hit points. Most tests build units with NewUnit, call
 * Zaochengshanghai on the defender with the attacker as an argument, and compare the returned
 * Fanhuishuju and the units' state with worked numbers. Between them they cover variance and
 * critical hits, the reduction factor, passive answers, shields, lifesteal and death with its
 * announcements. Random draws come from a script whose remaining length shows how many were taken,
 * and Cejiaobeidong records announcements and can answer them. Table tests make a new context for
 * each row, so state does not pass from one row to the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/Zhandou.h"
#include "core/Player.h"
#include "core/Shuxing.h"
#include "effects/Enemy.h"
#include "effects/Zhuangtaiid.h"
#include "engine/Button.h"
#include "engine/Context.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "runs/Nanduxuanze.h"
#include "tests/core/Cejiaobeidong.h"

namespace {

using Danwei = std::shared_ptr<Shuxing>;
using SL = Shanghaileixing;

// A living unit with a fixed variance of 1 and ordinary healing, as the run
// sets them.
Danwei NewUnit(int64_t hp, const char* name = "单位") {
    auto u = std::make_shared<Shuxing>();
    u->Name = name;
    // Maximum and current hit points are equal, so a unit starts at full health; tests that need
    // room for healing lower the current value themselves.
    u->SetGDHP(hp);
    u->SetDQHP(hp);
    u->Cunhuo = true;
    // Equal bounds multiply by 1 and take no random draw, so tests with a scripted source can
    // count the other draws exactly.
    u->Bodongmin = 1.0f;
    u->Bodongmax = 1.0f;
    u->Zhiliaoxiaoguo = 1.0f;
    u->Pershangxian = 1.0f;
    // The critical hit rows reach a chance of 1 and a multiplier of 3, which fit within these two
    // limits.
    u->Perqshangxian = 4.0f;
    return u;
}

// One row of the reduction table. With attacker false the calculation gets a null attacker,
// although setup still receives a unit for it. The factor multiplies the damage: 1 leaves it
// unchanged and 0 stops it.
struct Jianshang {
    const char* name;
    SL leixing;
    bool attacker;
    int32_t nandu;
    std::function<void(Shuxing& a, Shuxing& d)> setup;
    float factor;
};

// The armour rows follow 1 - A / (A + K), where A is the armour left after penetration. K is 100
// at difficulty 0 and 200 at difficulty 10, so armour 100 gives 1 - 100/200 = 0.5 and 1 - 100/300
// = 0.667. Resistances use the same curve, and percentage reductions and amplifications multiply
// the result.
TEST(ZaochengshanghaiTest, ReductionFactor) {
    const Jianshang cases[] = {
        {"armour 100, difficulty 0", SL::Wuli, true, 0, [](Shuxing&, Shuxing& d) { d.SetGDDEF(100); }, 0.5f},
        {"armour 100, difficulty 10", SL::Wuli, true, 10, [](Shuxing&, Shuxing& d) { d.SetGDDEF(100); },
         1.0f - 100.0f / 300.0f},
        {"flat first, then percentage", SL::Wuli, true, 0,
         [](Shuxing& a, Shuxing& d) {
             // Flat penetration comes off first: (1000 - 300) x 0.5 = 350 armour left.
             d.SetGDDEF(1000);
             a.SetGDHJCT(300);
             a.Baifenbihujiachuantou = 0.5f;
         },
         1.0f - 350.0f / 450.0f},
        {"inverted: percentage first", SL::Wuli, true, 0,
         [](Shuxing& a, Shuxing& d) {
             // With the order inverted the same numbers give 1000 x 0.5 - 300 = 200, so this
             // attacker gets through more.
             d.SetGDDEF(1000);
             a.SetGDHJCT(300);
             a.Baifenbihujiachuantou = 0.5f;
             a.FanzhuanHJCT = true;
         },
         1.0f - 200.0f / 300.0f},
        {"inverted below zero counts as no armour", SL::Wuli, true, 0,
         [](Shuxing& a, Shuxing& d) {
             // 1000 x 0.5 - 900 = -400. Put into the formula, that would give a negative factor,
             // so it has to count as 0.
             d.SetGDDEF(1000);
             a.SetGDHJCT(900);
             a.Baifenbihujiachuantou = 0.5f;
             a.FanzhuanHJCT = true;
         },
         1.0f},
        {"percentage penetration above 1 is read as 1", SL::Wuli, true, 0,
         [](Shuxing& a, Shuxing& d) {
             // Taken literally, 3.0 would leave 1000 x (1 - 3) = -2000 armour; read as 1 it leaves
             // 0.
             d.SetGDDEF(1000);
             a.Baifenbihujiachuantou = 3.0f;
         },
         1.0f},
        {"flat penetration at the armour removes it, adds nothing", SL::Wuli, true, 0,
         [](Shuxing& a, Shuxing& d) {
             // 5000 against 1000 leaves 0 armour and no surplus, so the 1.5 comes from the
             // amplification alone.
             d.SetGDDEF(1000);
             a.SetGDHJCT(5000);
             a.Zengshang = 0.5f;
         },
         1.5f},
        {"spell uses resistance and spell penetration", SL::Fashu, true, 0,
         [](Shuxing& a, Shuxing& d) {
             // The large armour is there to be ignored. Resistance gives (300 - 100) x 0.5 = 100,
             // hence 0.5.
             d.SetGDDEF(5000);
             d.SetGDRES(300);
             a.SetGDFSCT(100);
             a.Baifenbifashuchuantou = 0.5f;
         },
         0.5f},
        {"armour penetration does not reach spells", SL::Fashu, true, 0,
         [](Shuxing& a, Shuxing& d) {
             // If armour penetration counted here, it would cancel the 100 resistance and the
             // factor would be 1.
             d.SetGDRES(100);
             a.SetGDHJCT(100);
         },
         0.5f},
        {"no attacker: armour without penetration", SL::Wuli, false, 0,
         [](Shuxing&, Shuxing& d) { d.SetGDDEF(100); }, 0.5f},
        {"reductions combine as a product", SL::Wuli, true, 0,
         [](Shuxing&, Shuxing& d) {
             // One reduction applies to the whole unit, the other to this damage type. They give
             // 0.5 x 0.5 = 0.25; added together they would stop the hit.
             d.Jianshang = {0.5f};
             d.Huoquyuansu(SL::Wuli).Jianshang = 0.5f;
         },
         0.25f},
        {"amplifications add", SL::Wuli, true, 0,
         [](Shuxing& a, Shuxing&) {
             // 1 + 0.5 + 0.5 = 2; multiplying the two would give 2.25.
             a.Zengshang = 0.5f;
             a.Huoquyuansu(SL::Wuli).Zengshang = 0.5f;
         },
         2.0f},
        {"true damage ignores unit-wide values", SL::Zhenshi, true, 0,
         [](Shuxing& a, Shuxing& d) {
             // Reduction, armour and amplification are all present, and none of them may move the
             // factor from 1.
             d.Jianshang = {0.5f};
             d.SetGDDEF(1000);
             a.Zengshang = 2.0f;
         },
         1.0f},
        {"true damage uses its element records", SL::Zhenshi, true, 0,
         [](Shuxing& a, Shuxing& d) {
             // The records kept for the type itself do count: 0.5 x 1.5 = 0.75.
             d.Huoquyuansu(SL::Zhenshi).Jianshang = 0.5f;
             a.Huoquyuansu(SL::Zhenshi).Zengshang = 0.5f;
         },
         0.75f},
        {"life loss without attacker", SL::Shengmingliushi, false, 0,
         [](Shuxing&, Shuxing& d) {
             // Only the type's own 0.25 applies. With the unit-wide 0.5 as well, the factor would
             // be 0.375.
             d.Jianshang = {0.5f};
             d.Huoquyuansu(SL::Shengmingliushi).Jianshang = 0.25f;
         },
         0.75f},
        {"element: resistance and the attacker's element penetration", SL::Huo, true, 0,
         [](Shuxing& a, Shuxing& d) {
             // (300 - 100) x 0.5 = 100 resistance left, hence 0.5. The armour penetration of 1000
             // must have no effect on an element.
             d.Huoquyuansu(SL::Huo).SetKangxing(300);
             a.Huoquyuansu(SL::Huo).CT = 100;
             a.Huoquyuansu(SL::Huo).BFBCT = 0.5f;
             a.SetGDHJCT(1000);
         },
         0.5f},
        {"element without attacker: no penetration", SL::Huo, false, 0,
         [](Shuxing&, Shuxing& d) { d.Huoquyuansu(SL::Huo).SetKangxing(100); }, 0.5f},
        // A reduction entry of 1 stops the damage; above 1 it must not turn into
        // healing.
        {"reduction entry of 1", SL::Wuli, true, 0, [](Shuxing&, Shuxing& d) { d.Jianshang = {1.0f}; }, 0.0f},
        {"reduction entry above 1", SL::Wuli, true, 0,
         [](Shuxing&, Shuxing& d) {
             // Unchecked, the entries would give 0.5 x -0.5 = -0.25, a hit that heals.
             d.Jianshang = {0.5f, 1.5f};
         },
         0.0f},
        {"reduction entry above 1 on true damage", SL::Zhenshi, false, 0,
         [](Shuxing&, Shuxing& d) { d.Jianshang = {2.0f}; }, 1.0f},
    };
    for (const Jianshang& c : cases) {
        engine::Context ctx;
        // Set after the context is made and before the factor is calculated, because the
        // difficulty feeds into the armour curve.
        Nanduxuanze::Instance()->nandu = c.nandu;
        Danwei a = NewUnit(100), d = NewUnit(100);
        c.setup(*a, *d);
        // Asks for the factor alone, without dealing damage. The tolerance absorbs single
        // precision rounding.
        EXPECT_NEAR(d->Jisuanjianshang(c.leixing, c.attacker ? a : nullptr), c.factor, 1e-6f) << c.name;
    }
}

// Follows whole hits down to the hit points. The attacker's extra damage for the type joins the
// amount, variance and the reduction factor multiply it, and the result is cut to a whole number:
// 7 x 0.5 = 3.5 becomes 3.
TEST(ZaochengshanghaiTest, DamageReachesHitPoints) {
    struct Shanghai {
        const char* name;
        int64_t amount;
        SL leixing;
        std::function<void(Shuxing& a, Shuxing& d)> setup;
        int64_t shiji;
    };
    const Shanghai cases[] = {
        {"armour halves", 200, SL::Wuli, [](Shuxing&, Shuxing& d) { d.SetGDDEF(100); }, 100},
        // Single precision: 1 - 50/150 is 0.6666666, and 300 times that truncates to 199.
        {"inverted penetration", 300, SL::Wuli,
         [](Shuxing& a, Shuxing& d) {
             // 300 x 0.5 - 100 = 50 armour left, which gives the 50/150 in the expected value.
             d.SetGDDEF(300);
             a.SetGDHJCT(100);
             a.Baifenbihujiachuantou = 0.5f;
             a.FanzhuanHJCT = true;
         },
         199},
        {"the attacker's extra damage of the type", 100, SL::Huo,
         [](Shuxing& a, Shuxing&) { a.Huoquyuansu(SL::Huo).SetShanghai(50); }, 150},
        {"variance multiplies", 100, SL::Zhenshi,
         [](Shuxing& a, Shuxing&) {
             a.Bodongmin = 1.5f;
             a.Bodongmax = 1.5f;
         },
         150},
        {"truncated toward zero", 7, SL::Wuli, [](Shuxing&, Shuxing& d) { d.SetGDDEF(100); }, 3},
    };
    for (const Shanghai& c : cases) {
        engine::Context ctx;
        Danwei a = NewUnit(1000), d = NewUnit(1000);
        c.setup(*a, *d);
        const Fanhuishuju r = d->Zaochengshanghai(c.amount, c.leixing, a);
        EXPECT_EQ(r.Shiji, c.shiji) << c.name;
        // With no shield or passive answer involved, the two amounts are the same.
        EXPECT_EQ(r.Yuanshi, c.shiji) << c.name;
        EXPECT_EQ(r.Shanghaileixing, c.leixing) << c.name;
        EXPECT_EQ(d->DQHP(), 1000 - c.shiji) << c.name;
    }
}

// The multiplier lies between the bounds at the position of the draw: 0.5 + 0.5 x (1.5 - 0.5) = 1
// gives 100. Swapped bounds with a draw of 1.0 still give the upper value, 1.5. Fear on the
// attacker forces 0.5 whatever was drawn, yet still uses up the draw.
TEST(ZaochengshanghaiTest, VarianceDrawAndFear) {
    struct Bodong {
        const char* name;
        float lo, hi;
        bool kongju;  // Zhuangtaiid::Kongju on the attacker
        float draw;
        int64_t shiji;
        // Entries left of a script of two, so 1 means one draw was taken and 2 means none.
        size_t drawsLeft;
    };
    const Bodong cases[] = {
        {"uniform between the bounds", 0.5f, 1.5f, false, 0.5f, 100, 1},
        {"bounds in either order", 1.5f, 0.5f, false, 1.0f, 150, 1},
        {"fear pins the lower bound after the draw", 0.5f, 1.5f, true, 1.0f, 50, 1},
        {"equal bounds take no draw", 1.2f, 1.2f, false, 0.9f, 120, 2},
    };
    for (const Bodong& c : cases) {
        engine::Context ctx;
        Danwei a = NewUnit(1000), d = NewUnit(1000);
        a->Bodongmin = c.lo;
        a->Bodongmax = c.hi;
        if (c.kongju)
            a->Zhuangtailist.push_back(
                std::make_shared<Zhuangtai>(Zhuangtaicanshu{.id = Zhuangtaiid::Kongju, .mag = 1, .time = 3}));
        // The second entry is a spare: an unwanted extra draw would show as a lower remainder.
        ctx.GetRandom().SetGameplayScript({c.draw, 0.0f});
        const Fanhuishuju r = d->Zaochengshanghai(100, SL::Zhenshi, a);
        EXPECT_EQ(r.Shiji, c.shiji) << c.name;
        EXPECT_EQ(ctx.GetRandom().ScriptRemaining(), c.drawsLeft) << c.name;
    }
}

TEST(ZaochengshanghaiTest, CriticalHits) {
    struct Baoji {
        const char* name;
        bool per;
        float chance, perxiuzheng, perqxiuzheng;
        float draw;
        bool baoji;
        int64_t shiji;
    };
    const Baoji cases[] = {
        {"not allowed", false, 1.0f, 0.0f, 0.0f, 0.0f, false, 100},
        {"draw below the chance", true, 0.5f, 0.0f, 0.0f, 0.49f, true, 200},
        {"draw at the chance", true, 0.5f, 0.0f, 0.0f, 0.5f, false, 100},
        {"correction raises chance and multiplier", true, 0.0f, 0.5f, 1.0f, 0.25f, true, 300},
        {"certain crit", true, 1.0f, 0.0f, 0.0f, 0.99f, true, 200},
    };
    for (const Baoji& c : cases) {
        engine::Context ctx;
        Danwei a = NewUnit(1000), d = NewUnit(1000);
        a->SetGDPER(c.chance);
        // The multiplier is 2 in each row, which makes an uncorrected critical hit 200.
        a->SetGDPERQ(2.0f);
        // Variance takes no draw with NewUnit's equal bounds, so this entry is left for the
        // critical roll. A chance of 1 still uses it.
        ctx.GetRandom().SetGameplayScript({c.draw});
        const Fanhuishuju r =
            d->Zaochengshanghai(100, SL::Zhenshi, a, c.per, false, c.perxiuzheng, c.perqxiuzheng);
        EXPECT_EQ(r.Baoji, c.baoji) << c.name;
        EXPECT_EQ(r.Shiji, c.shiji) << c.name;
        // No draw at all when the hit may not be critical.
        EXPECT_EQ(ctx.GetRandom().ScriptRemaining(), c.per ? 0u : 1u) << c.name;
    }
}

TEST(ZaochengshanghaiTest, NoAttackerMeansNoVarianceCritOrDealtAnswers) {
    engine::Context ctx;
    Cejiaobeidong* beidong = Cejiaobeidong::Anzhuang(ctx);
    Danwei d = NewUnit(1000);
    // Critical hits are allowed in the call below, but without an attacker there is no chance to
    // roll against, so this entry must still be there afterwards.
    ctx.GetRandom().SetGameplayScript({0.0f});
    const Fanhuishuju r = d->Zaochengshanghai(100, SL::Zhenshi, nullptr, true);
    EXPECT_EQ(r.Shiji, 100);
    EXPECT_FALSE(r.Baoji);
    EXPECT_EQ(ctx.GetRandom().ScriptRemaining(), 1u);
    ASSERT_EQ(beidong->Zhi(Chufa::Shoudaoshanghai).size(), 1u);
    // The defender's own announcement is made even without an attacker; only the one for damage
    // dealt has nobody to act on it.
    EXPECT_EQ(beidong->Zhi(Chufa::Shoudaoshanghai)[0].jichu, d.get());
    EXPECT_TRUE(beidong->Zhi(Chufa::Zaochengshanghai).empty());
}

// The two bonuses are summed before they apply: 1 - 0.5 + 0.2 = 0.7 gives 70, while multiplying
// them one after the other would give 60. Two answers of -1 make the factor -1, so the hit of 100
// heals 100, or just the 50 that fit when the unit stands at 950 of 1000.
TEST(ZaochengshanghaiTest, BonusesOfBothSidesAddAndNeverHealPastTheMaximum) {
    struct Jiacheng {
        const char* name;
        float shoudao, zaocheng;
        int64_t ewai5, ewai6;  // extra flat damage in the two answers
        int64_t dqhp;          // before the hit, of 1000
        int64_t shiji;
        int64_t after;
    };
    const Jiacheng cases[] = {
        {"-0.5 and +0.2 give 0.7", -0.5f, 0.2f, 0, 0, 1000, 70, 930},
        {"extra flat damage from both answers", 0.0f, 0.0f, 20, 30, 1000, 150, 850},
        {"both at -1 heal, but only up to the maximum", -1.0f, -1.0f, 0, 0, 950, -50, 1000},
        {"both at -1 on a wounded unit", -1.0f, -1.0f, 0, 0, 500, -100, 600},
    };
    for (const Jiacheng& c : cases) {
        engine::Context ctx;
        Cejiaobeidong* beidong = Cejiaobeidong::Anzhuang(ctx);
        Danwei a = NewUnit(1000, "甲"), d = NewUnit(1000, "乙");
        d->SetDQHP(c.dqhp);
        a->Xixue = 1.0f;
        // Low enough to leave room for the largest gain, 150, so lifesteal shows in full.
        a->SetDQHP(10);
        // Stands in for the passives of both sides. Announcements other than damage taken and
        // damage dealt get an empty answer, which changes nothing.
        beidong->daan = [&](Chufa chufa, const Danwei&, const Mubiao&) -> std::optional<Fanhuishuju> {
            Fanhuishuju f;
            if (chufa == Chufa::Shoudaoshanghai) {
                f.SetJiacheng(c.shoudao);
                // In an answer this field carries extra flat damage: 100 + 20 + 30 = 150 when both
                // sides give some.
                f.Yuanshi = c.ewai5;
            } else if (chufa == Chufa::Zaochengshanghai) {
                f.SetJiacheng(c.zaocheng);
                f.Yuanshi = c.ewai6;
            }
            return f;
        };
        const Fanhuishuju r = d->Zaochengshanghai(100, SL::Zhenshi, a);
        EXPECT_EQ(r.Shiji, c.shiji) << c.name;
        EXPECT_EQ(d->DQHP(), c.after) << c.name;
        // The returned bonus is the defender's answer alone, not the sum with the attacker's.
        EXPECT_FLOAT_EQ(r.Jiacheng(), c.shoudao) << c.name;
        // Lifesteal only on hit points lost.
        EXPECT_EQ(a->DQHP(), c.shiji > 0 ? 10 + c.shiji : 10) << c.name;
    }
}

TEST(ZaochengshanghaiTest, AnnouncementsInOrder) {
    engine::Context ctx;
    Cejiaobeidong* beidong = Cejiaobeidong::Anzhuang(ctx);
    // 50 hit points against a hit of 100, so one call runs through damage, death and kill.
    Danwei a = NewUnit(1000), d = NewUnit(50);
    Enemy::Instance()->shuxinglist = {d};
    d->Zaochengshanghai(100, SL::Zhenshi, a);
    // Healing announcements are filtered out, so the test fixes the order of the other four
    // without depending on them.
    std::vector<std::pair<Chufa, Shuxing*>> order;
    for (const auto& j : beidong->jilu)
        if (j.chufa != Chufa::Zhiliao) order.emplace_back(j.chufa, j.jichu);
    const std::vector<std::pair<Chufa, Shuxing*>> expected = {
        {Chufa::Shoudaoshanghai, d.get()},  // the defender acts on damage taken
        {Chufa::Zaochengshanghai, a.get()},
        {Chufa::Siwang, d.get()},
        {Chufa::Jisha, a.get()},  // the killer acts on its kill
    };
    EXPECT_EQ(order, expected);
    ASSERT_EQ(beidong->Zhi(Chufa::Jisha).size(), 1u);
    // Each record names the acting unit in jichu and the opposite one in mubiao, so the roles swap
    // between damage taken and kill.
    EXPECT_EQ(beidong->Zhi(Chufa::Jisha)[0].mubiao, d.get());
    EXPECT_EQ(beidong->Zhi(Chufa::Shoudaoshanghai)[0].mubiao, a.get());
}

// Arguments for one shield: how much it holds, the Time that decides its turn, and whether it is
// illusory.
struct Dun {
    int64_t shuzhi;
    int32_t time;
    bool xuhuan;
};

// One hit on a unit of 1000 hit points with the given shields. Illusory life is tracked apart from
// the damage: xuhuanshengming is what the unit still holds on loan, quhui what it had to give
// back.
struct Hudunanli {
    const char* name;
    std::vector<Dun> shields;
    int64_t amount;
    SL leixing;
    bool wushihudun;
    std::vector<int64_t> left;  // shields left, in list order
    int64_t shiji;
    int64_t xuhuanshengming;  // stacks of Zhuangtaiid::Xuhuanshengming afterwards
    int64_t quhui;            // illusory life taken back when the last illusory shield broke
};

// Real shields absorb by rising Time, then in the order added, and illusory ones come last. With
// 50 at Time 3 and 30 at Time 1, a hit of 60 empties the 30 first and takes 30 from the other,
// leaving 20. Against a real 20 and an illusory 50, a hit of 40 leaves 30 and lends 20 life.
TEST(ZaochengshanghaiTest, ShieldsInTheirOrder) {
    const Hudunanli cases[] = {
        {"lower Time first", {{50, 3, false}, {30, 1, false}}, 60, SL::Wuli, false, {20}, 0, 0, 0},
        {"ties in the order added", {{30, 1, false}, {30, 1, false}}, 40, SL::Wuli, false, {20}, 0, 0, 0},
        {"through every shield", {{30, 1, false}, {20, 2, false}}, 80, SL::Wuli, false, {}, 30, 0, 0},
        {"illusory after every real shield",
         {{50, 1, true}, {20, 5, false}},
         40,
         SL::Wuli,
         false,
         {30},
         0,
         20,
         0},
        // Its only illusory shield broken, the unit loses the life it lent as well.
        {"illusory 50 against 80", {{50, 1, true}}, 80, SL::Wuli, false, {}, 30, 0, 50},
        {"life loss ignores shields",
         {{50, 1, false}, {50, 1, true}},
         80,
         SL::Shengmingliushi,
         false,
         {50, 50},
         80,
         0,
         0},
        {"ignoring shields", {{50, 1, false}}, 80, SL::Wuli, true, {50}, 80, 0, 0},
        {"a spent shield is removed by the next hit",
         {{0, 1, false}, {10, 1, false}},
         5,
         SL::Wuli,
         false,
         {5},
         0,
         0,
         0},
    };
    for (const Hudunanli& c : cases) {
        engine::Context ctx;
        Danwei d = NewUnit(1000);
        for (const Dun& s : c.shields) d->Tianjiahudun(s.shuzhi, s.time, s.xuhuan, Hudunchixu::Wu, false);
        // Without an attacker there is no variance, critical hit or lifesteal, and the unit has no
        // armour, so the amount meets the shields unchanged.
        const Fanhuishuju r = d->Zaochengshanghai(c.amount, c.leixing, nullptr, false, c.wushihudun);
        std::vector<int64_t> left;
        for (const Hudunlei& h : d->Hudunlist) left.push_back(h.Shuzhi);
        EXPECT_EQ(left, c.left) << c.name;
        EXPECT_EQ(r.Shiji, c.shiji) << c.name;
        // Life taken back is not part of Shiji. For illusory 50 against 80 the hit itself costs 30
        // and the broken shield another 50, leaving 920.
        EXPECT_EQ(d->DQHP(), 1000 - c.shiji - c.quhui) << c.name;
        // Summed over the list; it stays 0 when the status is absent, as after the last illusory
        // shield breaks.
        int64_t mag = 0;
        for (const auto& z : d->Zhuangtailist)
            if (z->Id == Zhuangtaiid::Xuhuanshengming) mag += z->Mag;
        EXPECT_EQ(mag, c.xuhuanshengming) << c.name;
    }
}

// Two hits on the same illusory shield must feed a single status: its Mag grows to 30 + 45 = 75,
// the shield falls to 25, and the hit points stay untouched.
TEST(ZaochengshanghaiTest, IllusoryAbsorptionsAddUp) {
    engine::Context ctx;
    Danwei d = NewUnit(1000);
    d->Tianjiahudun(100, 2, true, Hudunchixu::Wu, false);
    d->Zaochengshanghai(30, SL::Wuli, nullptr);
    d->Zaochengshanghai(45, SL::Wuli, nullptr);
    // Counts the entries as well, because two separate ones of 30 and 45 would hold the same
    // total.
    int count = 0;
    int64_t mag = 0;
    for (const auto& z : d->Zhuangtailist)
        if (z->Id == Zhuangtaiid::Xuhuanshengming) ++count, mag = z->Mag;
    EXPECT_EQ(count, 1);
    EXPECT_EQ(mag, 75);
    EXPECT_EQ(d->Hudun(), 25);
    EXPECT_EQ(d->DQHP(), 1000);
}

TEST(ZaochengshanghaiTest, ShieldCallbacksAndABreakThatHitsAgain) {
    engine::Context ctx;
    Danwei d = NewUnit(1000);
    std::vector<std::string> events;
    // The first shield's break deals more damage to the same unit while the outer
    // hit is still walking the shields; the walk must find its shields again
    // afterwards.
    d->Tianjiahudun(
        30, 1, false, Hudunchixu::Wu, false, [&](Shuxing&) { events.push_back("add1"); },
        [&](Shuxing&) { events.push_back("remove1"); },
        [&](Shuxing& u) {
            events.push_back("break1");
            // True damage without an attacker, so exactly 15 reaches the shields.
            u.Zaochengshanghai(15, SL::Zhenshi, nullptr);
        });
    d->Tianjiahudun(
        40, 2, false, Hudunchixu::Wu, false, nullptr, [&](Shuxing&) { events.push_back("remove2"); },
        [&](Shuxing&) { events.push_back("break2"); });
    // The real shields hold 70 against 50 + 15 = 65, so this illusory one must come out untouched.
    d->Tianjiahudun(100, 3, true, Hudunchixu::Wu, false);
    const Fanhuishuju r = d->Zaochengshanghai(50, SL::Wuli, nullptr);
    // Outer: 30 into shield 1, which breaks; its callback's inner hit skips the
    // spent shield, puts 15 into shield 2 and removes shield 1; the outer hit
    // then puts its last 20 into shield 2. Shield 1 breaks and leaves once,
    // shield 2 never.
    EXPECT_EQ(events, (std::vector<std::string>{"add1", "break1", "remove1"}));
    ASSERT_EQ(d->Hudunlist.size(), 2u);
    // 40 - 15 from the inner hit - 20 from the outer one = 5.
    EXPECT_EQ(d->Hudunlist[0].Shuzhi, 5);
    EXPECT_EQ(d->Hudunlist[1].Shuzhi, 100);
    EXPECT_EQ(r.Shiji, 0);
    EXPECT_EQ(d->DQHP(), 1000);
}

TEST(ZaochengshanghaiTest, AnEmptyShieldBreaksOnceAndAbsorbsNothing) {
    // A shield that holds nothing (or less) still breaks on the next hit, once, even
    // when its break callback hits the unit again; it takes nothing off the hit and
    // adds nothing to it.
    for (const int64_t shuzhi : {int64_t{0}, int64_t{-50}}) {
        engine::Context ctx;
        Danwei d = NewUnit(1000);
        // Each must end at 1: the callback's own hit meets the same shield while it is breaking,
        // and a second break there would call the callback again.
        int breaks = 0, removals = 0;
        d->Tianjiahudun(
            shuzhi, 1, false, Hudunchixu::Wu, false, nullptr, [&](Shuxing&) { ++removals; },
            [&](Shuxing& u) {
                ++breaks;
                u.Zaochengshanghai(5, SL::Zhenshi, nullptr);
            });
        d->Tianjiahudun(100, 2, false, Hudunchixu::Wu, false);
        const Fanhuishuju r = d->Zaochengshanghai(50, SL::Wuli, nullptr);
        EXPECT_EQ(breaks, 1) << shuzhi;
        EXPECT_EQ(removals, 1) << shuzhi;
        ASSERT_EQ(d->Hudunlist.size(), 1u) << shuzhi;
        // 100 - 5 - 50 = 45 for both starting values. If a shield of -50 added to the hit, the
        // second shield would have to take 50 more.
        EXPECT_EQ(d->Hudunlist[0].Shuzhi, 45) << shuzhi;
        EXPECT_EQ(r.Shiji, 0) << shuzhi;
        EXPECT_EQ(d->DQHP(), 1000) << shuzhi;
    }
}

// Healing is the lifesteal share of the hit points lost, after shields: with a shield of 40, a hit
// of 100 costs 60 and returns 30 at 0.5.
TEST(ZaochengshanghaiTest, LifestealOnHitPointsActuallyLost) {
    struct Xixue {
        const char* name;
        float xixue;
        int64_t shield;
        bool self;
        int64_t healed;
    };
    const Xixue cases[] = {
        {"half of the loss", 0.5f, 0, false, 50},
        {"a shield's part does not count", 0.5f, 40, false, 30},
        {"a fully absorbed hit steals nothing", 1.0f, 500, false, 0},
        {"no lifesteal on oneself", 1.0f, 0, true, 0},
        {"negative lifesteal does nothing", -1.0f, 0, false, 0},
        {"beyond the limit counts as the limit", 50000.0f, 0, false, 800},
    };
    for (const Xixue& c : cases) {
        engine::Context ctx;
        Danwei a = NewUnit(1000), d = NewUnit(1000);
        a->Xixue = c.xixue;
        // At 200 of 1000 there is room for 800, which is also the most the row beyond the limit
        // can heal.
        a->SetDQHP(200);
        // Both names now mean the same unit. This comes before the shield and the before value, so
        // they refer to the unit that is really hit.
        if (c.self) d = a;
        if (c.shield > 0) d->Tianjiahudun(c.shield, 1, false, Hudunchixu::Wu, false);
        const int64_t before = d->DQHP();
        d->Zaochengshanghai(100, SL::Zhenshi, a);
        const int64_t expected = c.self ? before - 100 : 200 + c.healed;
        EXPECT_EQ(a->DQHP(), expected) << c.name;
    }
}

// A battle of two heroes against two enemies, with panels and buttons on every
// unit.
struct Zhanchang {
    std::vector<Danwei> heroes, enemies;
};

// Fills both sides and has the battle sort them, so a test can follow a death through lists,
// places, panels and the message queue. The units are also returned, because a fallen one may no
// longer be in its side's list.
Zhanchang NewBattle(engine::Context& ctx) {
    Zhanchang z;
    for (int i = 0; i < 2; ++i) {
        Danwei h = NewUnit(100, i == 0 ? "甲" : "乙");
        // Set for heroes alone. A fallen hero is logged as 已经撤离, a fallen enemy as 被击败了.
        h->Wanjia = true;
        Danwei e = NewUnit(100, i == 0 ? "丙" : "丁");
        for (const Danwei& u : {h, e}) {
            engine::Object* panel = ctx.GetScene().CreateObject("panel");
            u->Jibenxinxi = panel;
            // The button sits on the panel object itself, so hiding the panel hides the button
            // too; interactable is a separate flag, which the death test checks on its own.
            u->Juesebutton = panel->AddComponent<engine::Button>();
        }
        z.heroes.push_back(h);
        z.enemies.push_back(e);
    }
    Player::Instance()->shuxinglist = z.heroes;
    Enemy::Instance()->shuxinglist = z.enemies;
    Zhandou::Instance()->Paixu();
    return z;
}

TEST(ZaochengshanghaiTest, DeathLeavesTheSideAndWritesTheLogOnce) {
    engine::Context ctx;
    Zhanchang z = NewBattle(ctx);
    Danwei front = z.enemies[0], back = z.enemies[1];
    Zhandou* zhandou = Zhandou::Instance();

    // 500 against 100 hit points: the current value must stop at 0 and not go to -400.
    front->Zaochengshanghai(500, SL::Zhenshi, z.heroes[0]);
    EXPECT_FALSE(front->Cunhuo);
    EXPECT_EQ(front->DQHP(), 0);
    EXPECT_FALSE(front->Jibenxinxi->activeSelf());
    EXPECT_FALSE(front->Juesebutton->interactable);
    EXPECT_EQ(Enemy::Instance()->shuxinglist, std::vector<Danwei>{back});
    // The survivor moves up into the place the fallen unit left.
    EXPECT_EQ(back->Zhanwei, 0);
    ASSERT_FALSE(zhandou->messageQueue.empty());
    EXPECT_EQ(zhandou->messageQueue.back(), "丙被击败了");

    // The last one of a side stays in its list.
    back->Zaochengshanghai(500, SL::Zhenshi, z.heroes[0]);
    EXPECT_FALSE(back->Cunhuo);
    EXPECT_EQ(Enemy::Instance()->shuxinglist, std::vector<Danwei>{back});
    EXPECT_TRUE(back->Jibenxinxi->activeSelf());
    EXPECT_EQ(zhandou->messageQueue.back(), "丁被击败了");

    // The attacker has already fallen, yet the hit still lands and the hero leaves its side in the
    // usual way.
    z.heroes[1]->Zaochengshanghai(500, SL::Zhenshi, back);
    EXPECT_EQ(zhandou->messageQueue.back(), "乙已经撤离");
    EXPECT_EQ(Player::Instance()->shuxinglist, std::vector<Danwei>{z.heroes[0]});
}

TEST(ZaochengshanghaiTest, ACompletedDeathIsNotRepeated) {
    engine::Context ctx;
    Cejiaobeidong* beidong = Cejiaobeidong::Anzhuang(ctx);
    Zhanchang z = NewBattle(ctx);
    Danwei e = z.enemies[1];
    e->Zaochengshanghai(500, SL::Zhenshi, z.heroes[0]);
    // Line count after the first death; the repeats below must not add to it.
    const size_t lines = Zhandou::Instance()->messageQueue.size();
    // Emptied so that anything recorded from here on comes from the repeats.
    beidong->jilu.clear();

    const Fanhuishuju again = e->Zaochengshanghai(500, SL::Zhenshi, z.heroes[0]);
    // The second way in: calling death directly must have as little effect as the hit before it.
    e->Siwang(z.heroes[0], true);
    EXPECT_EQ(again.Shiji, 0);
    EXPECT_EQ(e->DQHP(), 0);
    EXPECT_TRUE(beidong->jilu.empty());  // no damage, death or kill announcement
    EXPECT_EQ(Zhandou::Instance()->messageQueue.size(), lines);
}

TEST(ZaochengshanghaiTest, ADeathAbilityRevivesOrKeepsTheUnitAlive) {
    engine::Context ctx;
    Cejiaobeidong* beidong = Cejiaobeidong::Anzhuang(ctx);
    Zhanchang z = NewBattle(ctx);
    Danwei e = z.enemies[0];
    int deaths = 0;
    beidong->daan = [&](Chufa chufa, const Danwei& jichu, const Mubiao&) -> std::optional<Fanhuishuju> {
        // The counter rises only for this unit's death. The first one restores 30 hit points and
        // life, later ones are counted and left to run their course.
        if (chufa == Chufa::Siwang && jichu == e && deaths++ == 0) {
            jichu->SetDQHP(30);
            jichu->Cunhuo = true;
        }
        return Fanhuishuju();
    };
    // Switched off beforehand, so finding it on afterwards shows that the revival enables it.
    e->Juesebutton->interactable = false;
    e->Zaochengshanghai(500, SL::Zhenshi, z.heroes[0]);
    EXPECT_TRUE(e->Cunhuo);
    EXPECT_EQ(e->DQHP(), 30);
    EXPECT_TRUE(e->Juesebutton->interactable);
    // A revived unit is no kill: no announcement to the killer, no removal from the side and no
    // line in the log.
    EXPECT_TRUE(beidong->Zhi(Chufa::Jisha).empty());
    EXPECT_EQ(Enemy::Instance()->shuxinglist.size(), 2u);
    EXPECT_TRUE(Zhandou::Instance()->messageQueue.empty());

    // Alive at or below zero hit points (kept so by some ability): the next hit
    // runs death again, and this time it completes.
    e->SetDQHP(-5);
    // One point is enough, since what counts is that the unit stands at or below zero after the
    // hit.
    e->Zaochengshanghai(1, SL::Zhenshi, z.heroes[0]);
    EXPECT_EQ(deaths, 2);
    EXPECT_FALSE(e->Cunhuo);
    EXPECT_EQ(beidong->Zhi(Chufa::Jisha).size(), 1u);
    EXPECT_EQ(Zhandou::Instance()->messageQueue.back(), "丙被击败了");
}

TEST(ZaochengshanghaiTest, DefeatLineOnlyOnce) {
    engine::Context ctx;
    Zhanchang z = NewBattle(ctx);
    Danwei e = z.enemies[0];
    // Set in advance, as if the defeat line had already been written, so the death must complete
    // without adding one.
    e->Chufacunhuowenben = true;
    // Called directly and without a killer, so no hit is involved in what follows.
    e->Siwang(nullptr, false);
    EXPECT_FALSE(e->Cunhuo);
    EXPECT_TRUE(Zhandou::Instance()->messageQueue.empty());
}

}  // namespace
