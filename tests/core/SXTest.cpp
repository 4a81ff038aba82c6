/*
 * Checks how the four needs of a hero record are clamped, copied and saved. A need's cap is 1000
 * plus the hero's own raise plus an account-wide raise kept in Juwaiziyuan, so the tests create a
 * Context before they touch a record. A table of member pointers lets one test body run over the
 * four needs.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/SX.h"
#include "engine/Context.h"
#include "items/Juwaiziyuan.h"

namespace {

// Ties a need's setter and getter to the two raises that lift its cap; pairing a need with another
// one's raise would fail the 1050 or 1250 case.
struct Need {
    const char* name;
    void (SX::*set)(int32_t);
    int32_t (SX::*get)() const;
    int32_t SX::*ownRaise;
    int32_t Juwaiziyuan::*accountRaise;
};

const Need kNeeds[] = {
    {"baoshidu", &SX::Setbaoshidu, &SX::baoshidu, &SX::baoshitisheng, &Juwaiziyuan::baoshidutisheng},
    {"shuifenzhi", &SX::Setshuifenzhi, &SX::shuifenzhi, &SX::shuifentisheng, &Juwaiziyuan::shuifenzhitisheng},
    {"jingshenzhi", &SX::Setjingshenzhi, &SX::jingshenzhi, &SX::jingshentisheng,
     &Juwaiziyuan::jingshenzhitisheng},
    {"tilizhi", &SX::Settilizhi, &SX::tilizhi, &SX::tilitisheng, &Juwaiziyuan::tilizhitisheng},
};

TEST(SXTest, NeedsAreClampedToZeroAndTheirCap) {
    for (const Need& need : kNeeds) {
        SCOPED_TRACE(need.name);
        engine::Context ctx;
        SX hero;
        struct Case {
            int32_t value, ownRaise, accountRaise, stored;
        };
        // Both raises add up: 5000 is cut to 1000 + 50 + 200 = 1250. Three times INT32_MAX must
        // not overflow the cap, and a raise of -2000 makes the cap negative, where the need ends
        // at 0.
        const Case cases[] = {
            {-5, 0, 0, 0},
            {0, 0, 0, 0},
            {999, 0, 0, 999},
            {5000, 0, 0, 1000},
            {5000, 50, 0, 1050},
            {5000, 50, 200, 1250},
            {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX},
            {500, -2000, 0, 0},
        };
        for (const Case& c : cases) {
            // The raises go in before the value, because the setter clamps against the cap of that
            // moment.
            hero.*need.ownRaise = c.ownRaise;
            Juwaiziyuan::Instance()->*need.accountRaise = c.accountRaise;
            (hero.*need.set)(c.value);
            EXPECT_EQ((hero.*need.get)(), c.stored) << c.value << " " << c.ownRaise << " " << c.accountRaise;
        }
    }
}

TEST(SXTest, CopyKeepsEveryFieldAndClampsNeedsToTheCapsOfNow) {
    engine::Context ctx;
    Juwaiziyuan::Instance()->baoshidutisheng = 500;
    SX hero;
    hero.ID = 3;
    hero.NAME = "莉莉丝";
    hero.atkLevel = 4;
    hero.EWAIHP = 300;
    hero.maxspeedexp = 800;
    hero.level = 2;
    hero.yijiesuo = true;
    hero.tilihuifujiacheng = 1.5f;
    hero.baoshitisheng = 100;
    // Exactly the cap in force: 1000 + 100 + 500.
    hero.Setbaoshidu(1600);
    hero.Setshuifenzhi(700);
    ASSERT_EQ(hero.baoshidu(), 1600);

    const SX same = hero.Fuzhi();
    // Comparing the JSON texts covers the saved fields without naming them one by one.
    EXPECT_EQ(engine::Json::ToText(same), engine::Json::ToText(hero));

    // The account-wide raise is gone now: the copy is held to the lower cap.
    Juwaiziyuan::Instance()->baoshidutisheng = 0;
    const SX copy = hero.Fuzhi();
    EXPECT_EQ(copy.baoshidu(), 1100);
    EXPECT_EQ(copy.shuifenzhi(), 700);
    EXPECT_EQ(copy.NAME, "莉莉丝");
    EXPECT_EQ(copy.atkLevel, 4);
    EXPECT_EQ(copy.maxspeedexp, 800);
    EXPECT_TRUE(copy.yijiesuo);
    EXPECT_FLOAT_EQ(copy.tilihuifujiacheng, 1.5f);
}

TEST(SXTest, NeedsAreSavedUnderTheirPrivateNames) {
    engine::Context ctx;
    const std::optional<SX> read = engine::Json::FromText<SX>(
        R"({"ID":2,"_baoshidu":800,"_shuifenzhi":12,"_jingshenzhi":1,"_tilizhi":999})");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->baoshidu(), 800);
    EXPECT_EQ(read->shuifenzhi(), 12);
    EXPECT_EQ(read->jingshenzhi(), 1);
    EXPECT_EQ(read->tilizhi(), 999);
    const std::string text = engine::Json::ToText(*read);
    // Searching for the whole run fixes the order of the members as well as their names. The input
    // had no yijiesuo, so it is written as false.
    EXPECT_NE(
        text.find(
            R"("yijiesuo":false,"_baoshidu":800,"_shuifenzhi":12,"_jingshenzhi":1,"_tilizhi":999,"baoshihuifu")"),
        std::string::npos)
        << text;
}

}  // namespace
