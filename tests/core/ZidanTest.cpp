#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Shuxing.h"
#include "core/Zidan.h"
#include "effects/Zhuangtai.h"
#include "effects/Zhuangtaiid.h"
#include "engine/Context.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"

namespace {

using Hits = std::vector<Zidanshanghai>;

std::shared_ptr<Shuxing> Unit(int64_t atk, int64_t mag = 0, int64_t def = 0) {
    auto u = std::make_shared<Shuxing>();
    u->SetGDATK(atk);
    u->SetGDMAG(mag);
    u->SetGDDEF(def);
    return u;
}

TEST(ZidanTest, DamageComponents) {
    engine::Context ctx;
    const Wupinshuxing wupin;
    struct Case {
        const char* name;
        Zidangongshihanshu* formula;
        int64_t atk;
        float x;
        Hits expected;
    };
    using enum Shanghaileixing;
    const std::vector<Case> cases = {
        {"Putongzidan", &Zidan::Putongzidan, 1000, 1.7f, {{170, 1700, Wuli}}},
        {"Jianyizidan", &Zidan::Jianyizidan, 999, 1.0f, {{50, 749, Wuli}}},
        {"Jianyizidan scaled", &Zidan::Jianyizidan, 999, 0.5f, {{25, 374, Wuli}}},
        {"Chuanjiazidan", &Zidan::Chuanjiazidan, 1000, 1.0f, {{75, 600, Wuli}, {75, 600, Zhenshi}}},
        {"Pojiazidan", &Zidan::Pojiazidan, 1000, 1.0f, {{90, 850, Wuli}}},
        {"Huonengdianchi", &Zidan::Huonengdianchi, 1000, 1.0f, {{25, 800, Huo}}},
        {"Jiguangdianchi", &Zidan::Jiguangdianchi, 1000, 2.0f, {{90, 1400, Wuli}, {90, 1400, Fashu}}},
        {"Fuhuadianchi", &Zidan::Fuhuadianchi, 1000, 3.0f, {{0, 0, Fashu}}},
        {"Nianxingdianchi", &Zidan::Nianxingdianchi, 1000, 3.0f, {{0, 0, Fashu}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.formula(Unit(c.atk), nullptr, wupin, nullptr, c.x, 1.0f), c.expected) << c.name;
    }
}

// (id, strength) of every status the unit holds, in list order.
std::vector<std::pair<int32_t, int64_t>> Statuses(const Shuxing& u) {
    std::vector<std::pair<int32_t, int64_t>> out;
    for (const auto& z : u.Zhuangtailist) out.emplace_back(z->Id, z->Mag);
    return out;
}

TEST(ZidanTest, SniperRollDecidesTheLuckyShot) {
    engine::Context ctx;
    const Wupinshuxing wupin;
    auto shooter = Unit(1000);
    auto target = Unit(0);
    struct Case {
        Zidangongshihanshu* formula;
        float u;
        Zidanshanghai expected;
    };
    const std::vector<Case> cases = {
        // Lucky (u below one half): [[450 f] x] and [[S 1.5 f] x], S = [3A] or [2.5A].
        {&Zidan::Jujizidan, 0.1f, {900, 9000, Shanghaileixing::Wuli}},
        {&Zidan::Chuanjiajuji, 0.49f, {900, 7500, Shanghaileixing::Zhenshi}},
        // Otherwise the extra factor does not act: [300 x] and [S x].
        {&Zidan::Jujizidan, 0.5f, {300, 3000, Shanghaileixing::Wuli}},
        {&Zidan::Chuanjiajuji, 0.9f, {300, 2500, Shanghaileixing::Zhenshi}},
    };
    for (const Case& c : cases) {
        // The second value is the standard round's stun attempt, which must miss here.
        ctx.GetRandom().SetGameplayScript({c.u, 0.99f});
        EXPECT_EQ(c.formula(shooter, nullptr, wupin, target, 1.0f, 2.0f), Hits{c.expected}) << c.u;
    }
    EXPECT_TRUE(target->Zhuangtailist.empty());
}

TEST(ZidanTest, StandardSniperRoundTriesToStunAfterItsRoll) {
    engine::Context ctx;
    const Wupinshuxing wupin;
    auto shooter = Unit(1000);
    // Chance (1 + DQGailvjiacheng) x 0.15 against no control resistance; the first value
    // is the damage roll, so a lucky-looking 0.1 there must not decide the stun.
    for (const auto& [stun, stunned] : std::vector<std::pair<float, bool>>{{0.14f, true}, {0.15f, false}}) {
        auto target = Unit(0);
        ctx.GetRandom().SetGameplayScript({0.9f, stun});
        Zidan::Jujizidan(shooter, nullptr, wupin, target, 1.0f, 1.0f);
        EXPECT_EQ(ctx.GetRandom().ScriptRemaining(), 0u);
        EXPECT_EQ(target->Zhuangtailist.size(), stunned ? 1u : 0u) << stun;
    }
    // The piercing round never stuns, and without a target the standard one only rolls.
    auto target = Unit(0);
    ctx.GetRandom().SetGameplayScript({0.9f, 0.0f});
    Zidan::Chuanjiajuji(shooter, nullptr, wupin, target, 1.0f, 1.0f);
    EXPECT_TRUE(target->Zhuangtailist.empty());
    EXPECT_EQ(ctx.GetRandom().ScriptRemaining(), 1u);
    ctx.GetRandom().SetGameplayScript({0.9f, 0.0f});
    EXPECT_EQ(Zidan::Jujizidan(shooter, nullptr, wupin, nullptr, 1.0f, 1.0f),
              (Hits{{300, 3000, Shanghaileixing::Wuli}}));
    EXPECT_EQ(ctx.GetRandom().ScriptRemaining(), 1u);
}

TEST(ZidanTest, BatteriesLayStatusesScaledByTheExtraFactor) {
    engine::Context ctx;
    const Wupinshuxing wupin;
    using S = std::vector<std::pair<int32_t, int64_t>>;
    struct Case {
        const char* name;
        Zidangongshihanshu* formula;
        int64_t atk, mag;
        float f;
        std::vector<float> rolls;
        S expected;
    };
    const std::vector<Case> cases = {
        // Burning [0.8 A f]; melt, on the second roll, half the burning.
        {"fire, melt",
         &Zidan::Huonengdianchi,
         1000,
         0,
         1.5f,
         {0.9f, 0.1f},
         {{Zhuangtaiid::Ranshao, 1200}, {Zhuangtaiid::Ronghua, 600}}},
        {"fire, no melt",
         &Zidan::Huonengdianchi,
         1001,
         0,
         1.0f,
         {0.1f, 0.25f},
         {{Zhuangtaiid::Ranshao, 800}}},
        {"laser", &Zidan::Jiguangdianchi, 1000, 0, 2.0f, {}, {{Zhuangtaiid::Ranshao, 600}}},
        {"corrosion", &Zidan::Fuhuadianchi, 999, 0, 0.5f, {}, {{Zhuangtaiid::Manxingdusu, 499}}},
        // [0.6 x adaptive bonus x f]: 1.25 x attack when it is the stronger side, else MAG.
        {"sticky, attack",
         &Zidan::Nianxingdianchi,
         1000,
         0,
         1.0f,
         {},
         {{Zhuangtaiid::Zhongshang, 750}, {Zhuangtaiid::Cuiruo, 750}}},
        {"sticky, spell power",
         &Zidan::Nianxingdianchi,
         800,
         900,
         2.0f,
         {},
         {{Zhuangtaiid::Zhongshang, 1080}, {Zhuangtaiid::Cuiruo, 1080}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto shooter = Unit(c.atk, c.mag);
        auto target = Unit(0);
        ctx.GetRandom().SetGameplayScript(c.rolls);
        c.formula(shooter, nullptr, wupin, target, 3.0f, c.f);
        EXPECT_EQ(ctx.GetRandom().ScriptRemaining(), 0u);
        EXPECT_EQ(Statuses(*target), c.expected);
        for (const auto& z : target->Zhuangtailist) {
            EXPECT_EQ(z->Gongjizhe.lock(), shooter) << z->Id;
            EXPECT_TRUE(z->Kequsan) << z->Id;
            EXPECT_TRUE(z->Chixu) << z->Id;
        }
        // Nothing lands on the shooter, and without a target nothing lands anywhere.
        EXPECT_TRUE(shooter->Zhuangtailist.empty());
        c.formula(shooter, nullptr, wupin, nullptr, 3.0f, c.f);
        EXPECT_TRUE(shooter->Zhuangtailist.empty());
    }
}

TEST(ZidanTest, TargetEffectsLowerAttributesAndOnlyWithATarget) {
    engine::Context ctx;
    const Wupinshuxing wupin;
    auto shooter = Unit(1000);

    auto armoured = Unit(500, 0, 1000);
    Zidan::Pojiazidan(shooter, nullptr, wupin, armoured, 1.0f, 2.0f);
    // Attack, not defence, falls by [0.04 x DEF x f] = 80.
    EXPECT_EQ(armoured->DQATK(), 420);
    EXPECT_EQ(armoured->DQDEF(), 1000);

    auto quick = Unit(0);
    quick->Speed = 100;
    Zidan::Nianxingdianchi(shooter, nullptr, wupin, quick, 1.5f, 1.0f);
    EXPECT_EQ(quick->DQspeed(), 70);

    // Fire resistance falls by 15 % for the fight when the first roll is below 0.25.
    for (const float roll : {0.1f, 0.3f}) {
        auto burnt = Unit(0);
        burnt->Huoquyuansu(Shanghaileixing::Huo).SetKangxing(100);
        ctx.GetRandom().SetGameplayScript({roll, 0.9f});
        Zidan::Huonengdianchi(shooter, nullptr, wupin, burnt, 1.0f, 1.0f);
        EXPECT_EQ(burnt->Huoquyuansu(Shanghaileixing::Huo).LinshiKangxing(), roll < 0.25f ? -15 : 0) << roll;
        EXPECT_EQ(ctx.GetRandom().ScriptRemaining(), 0u) << "both rolls are drawn";
    }

    // Without a target nothing is drawn and nothing else changes.
    ctx.GetRandom().SetGameplayScript({0.1f});
    EXPECT_EQ(Zidan::Huonengdianchi(shooter, nullptr, wupin, nullptr, 1.0f, 1.0f),
              (Hits{{25, 800, Shanghaileixing::Huo}}));
    EXPECT_EQ(ctx.GetRandom().ScriptRemaining(), 1u);
}

TEST(ZidanTest, AdaptiveBonusTakesTheStrongerSide) {
    engine::Context ctx;
    EXPECT_EQ(Zidan::Shiyingjiacheng(*Unit(1000, 1000)), 1000);
    EXPECT_EQ(Zidan::Shiyingjiacheng(*Unit(999, 1200)), 1200);
    EXPECT_EQ(Zidan::Shiyingjiacheng(*Unit(1001, 1000)), 1251);
}

TEST(ZidanTest, CatalogueAmmunitionFiresThroughGongshi) {
    engine::Context ctx;
    const Wupinshuxing& row = *Wupin::Instance()->Chaxun(Wupinid::Putongzidan);
    EXPECT_EQ(row.Gongshi(Unit(1000), nullptr, nullptr, 1.0f, 1.0f),
              (Hits{{100, 1000, Shanghaileixing::Wuli}}));
}

}  // namespace
