#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Shuxing.h"
#include "core/Zidan.h"
#include "engine/Context.h"
#include "items/Wupin.h"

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
        ctx.GetRandom().SetGameplayScript({c.u});
        EXPECT_EQ(c.formula(shooter, nullptr, wupin, target, 1.0f, 2.0f), Hits{c.expected}) << c.u;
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
    const Wupinshuxing& row = *Wupin::Instance()->Chaxun(185);
    EXPECT_EQ(row.Gongshi(Unit(1000), nullptr, nullptr, 1.0f, 1.0f),
              (Hits{{100, 1000, Shanghaileixing::Wuli}}));
}

}  // namespace
