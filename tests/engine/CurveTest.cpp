/*
 * Checks that a Curve eases smoothly between sorted keys, holds its end values outside them and
 * stays finite for empty, single-key and doubled-key curves.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/Curve.h"

namespace engine {
namespace {

TEST(Curve, EasesBetweenKeysAndHoldsTheEndsOutside) {
    const Curve curve{{0, 0}, {1, 10}, {3, 4}};
    struct Case {
        float time, value;
    };
    // With u the fraction of the way between two keys, the blend is 3u² − 2u³. Time 2.5 lies
    // between keys 1 and 3, so u = 0.75, the blend is 0.84375 and the value 10 − 6 · 0.84375 =
    // 4.9375.
    const Case cases[] = {
        {-5, 0},         {0, 0},   {0.25f, 1.5625f},  // 10 · (3/16 − 2/64)
        {0.5f, 5},       {1, 10},  {2, 7},            // halfway down from 10 to 4
        {2.5f, 4.9375f},                              // 10 − 6 · (27/16 − 54/64)
        {3, 4},          {100, 4},
    };
    for (const Case& c : cases) EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-5f) << "t=" << c.time;
}

TEST(Curve, KeysAddedOutOfOrderAreSorted) {
    Curve curve;
    curve.AddKey(2, 8);
    curve.AddKey(0, 4);
    curve.AddKey(1, 6);
    ASSERT_EQ(curve.Keys().size(), 3u);
    EXPECT_EQ(curve.Keys()[0], (Curve::Key{0, 4}));
    EXPECT_EQ(curve.Keys()[2], (Curve::Key{2, 8}));
    EXPECT_NEAR(curve.Evaluate(0.5f), 5, 1e-6f);
}

TEST(Curve, DegenerateCurvesStayFinite) {
    EXPECT_EQ(Curve{}.Evaluate(1), 0);
    EXPECT_EQ((Curve{{2, 7}}).Evaluate(-1), 7);
    EXPECT_EQ((Curve{{2, 7}}).Evaluate(9), 7);
    // Two keys at one time: a step, never a division by zero.
    const Curve step{{0, 0}, {1, 1}, {1, 5}, {2, 5}};
    // At the shared time the later key wins.
    EXPECT_EQ(step.Evaluate(1), 5);
    EXPECT_NEAR(step.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_EQ(step.Evaluate(std::numeric_limits<float>::quiet_NaN()), 0);
}

}  // namespace
}  // namespace engine
