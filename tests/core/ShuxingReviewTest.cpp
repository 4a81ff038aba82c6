#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "core/Shuxing.h"
#include "engine/Context.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A percentage computed as 0/0 somewhere upstream reaches a unit as NaN. One such call
// must not poison the unit for the rest of the run: its hit points read 0 (below the
// floor of 1 that every bar and ratio relies on), its critical cap stops capping, and
// a NaN amplification turns every later hit into 0 damage.
TEST(ShuxingReviewTest, NaNPercentageLeavesTheAttributeAsItWas) {
    struct Li {
        const char* what;
        shuxingleixing leixing;
        bool yongjiu;
        std::function<double(const Shuxing&)> read;
        double expected;
    };
    const std::vector<Li> cases = {
        {"hit points stay at least 1", shuxingleixing::Hp, true, [](const Shuxing& u) { return u.HP(); },
         100},
        {"attack keeps its value", shuxingleixing::Atk, true, [](const Shuxing& u) { return u.ATK(); }, 40},
        {"the critical cap still caps", shuxingleixing::Pershangxian, true,
         [](const Shuxing& u) { return u.DQPER(); }, static_cast<double>(0.25f)},
        {"amplification stays a number", shuxingleixing::Zengshang, false,
         [](const Shuxing& u) { return u.DQzengshang(); }, static_cast<double>(0.5f)},
    };
    for (const Li& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Context ctx;
        Shuxing u;
        u.SetGDHP(100);
        u.SetDQHP(100);
        u.SetGDATK(40);
        u.SetGDPER(0.75f);
        u.Pershangxian = 0.25f;
        u.Zengshang = 0.5f;
        u.Biandongshuxing(c.leixing, 0, kNaN, c.yongjiu, 1, false, false);
        const double got = c.read(u);
        EXPECT_FALSE(std::isnan(got));
        EXPECT_EQ(got, c.expected);
        EXPECT_EQ(u.DQHP(), 100);
    }
}

}  // namespace

#include "core/Save.h"
#include "runs/Nanduxuanze.h"

namespace {

TEST(ShuxingReviewTest, TalentLevelIsTheFirstMatchingEntryOfTheSlot) {
    engine::Context ctx;
    auto& tianfulist = Save::Instance()->gameData.Tianfulist;
    tianfulist.emplace_back(3, 41, 2, 10);  // another talent of the same hero
    tianfulist.emplace_back(4, 42, 9, 10);  // the same talent of another hero
    tianfulist.emplace_back(3, 42, 5, 10);
    tianfulist.emplace_back(3, 42, 7, 10);  // later duplicates are never read
    Shuxing u;
    u.Id = 3;
    EXPECT_EQ(u.Huoqutianfudengji(42), 5);
    EXPECT_EQ(u.Huoqutianfudengji(41), 2);
    EXPECT_EQ(u.Huoqutianfudengji(43), 0);
    Nanduxuanze::Instance()->wushuxingmoshi = true;
    EXPECT_EQ(u.Huoqutianfudengji(42), 0);
}

}  // namespace
