/*
 * Pins colour arithmetic: hue conversion, blending and the six-digit text form. Hue results and
 * the blend midpoint are compared within 0.00001, while blend ends and hex readings go through
 * plain equality. Inputs outside the normal range, including not-a-number, have fixed answers too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Color.h"

namespace engine {
namespace {

void ExpectNear(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

TEST(ColorHsv, ConvertsEverySectorOfTheHueWheel) {
    struct Case {
        float h, s, v, alpha;
        Color expected;
    };
    // A worked row: hue 0.75 is 4.5 sixths, halfway from blue to magenta. With value 0.8 and
    // saturation 0.5 the lowest channel is 0.8 * (1 - 0.5) = 0.4, so green is 0.4, blue 0.8 and
    // red midway at 0.6. The last row is just under a full turn, where the trace of blue left is
    // far below the tolerance.
    const Case cases[] = {
        {0.0f, 1, 1, 1, {1, 0, 0, 1}},
        {1.0f / 6, 1, 1, 1, {1, 1, 0, 1}},
        {2.0f / 6, 1, 1, 1, {0, 1, 0, 1}},
        {0.5f, 1, 1, 1, {0, 1, 1, 1}},
        {4.0f / 6, 1, 1, 1, {0, 0, 1, 1}},
        {5.0f / 6, 1, 1, 1, {1, 0, 1, 1}},
        {1.0f / 12, 1, 1, 0.25f, {1, 0.5f, 0, 0.25f}},
        {0.75f, 0.5f, 0.8f, 1, {0.6f, 0.4f, 0.8f, 1}},
        {0.3f, 0, 0.4f, 1, {0.4f, 0.4f, 0.4f, 1}},  // no saturation: grey
        {0.9f, 1, 0, 1, {0, 0, 0, 1}},              // no value: black
        {1.25f, 1, 1, 1, {0.5f, 1, 0, 1}},          // hue wraps into [0, 1)
        {-0.75f, 1, 1, 1, {0.5f, 1, 0, 1}},
        {std::nextafter(1.0f, 0.0f), 1, 1, 1, {1, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "h=" << c.h << " s=" << c.s << " v=" << c.v);
        ExpectNear(Color::FromHSV(c.h, c.s, c.v, c.alpha), c.expected);
    }
}

TEST(ColorHsv, NotANumberHueGivesRedNotGarbage) {
    ExpectNear(Color::FromHSV(std::numeric_limits<float>::quiet_NaN(), 1, 1), Color{1, 0, 0, 1});
}

TEST(ColorBlend, MixesLinearlyAndClampsTheFraction) {
    const Color from{0, 0.2f, 1, 1};
    const Color to{1, 0.6f, 0, 0};
    ExpectNear(Color::Lerp(from, to, 0.25f), Color{0.25f, 0.3f, 0.75f, 0.75f});
    EXPECT_EQ(Color::Lerp(from, to, 0), from);
    EXPECT_EQ(Color::Lerp(from, to, 1), to);
    EXPECT_EQ(Color::Lerp(from, to, -3), from);
    EXPECT_EQ(Color::Lerp(from, to, 7), to);
    EXPECT_EQ(Color::Lerp(from, to, std::numeric_limits<float>::quiet_NaN()), from);
}

TEST(ColorHex, ReadsOnlySixDigitFormsAndWritesThemBack) {
    EXPECT_EQ(Color::FromHex("#FF6500"), (Color{1, 101.0f / 255, 0, 1}));
    EXPECT_EQ(Color::FromHex("#3fa941"), Color::FromHex("#3FA941"));
    // The last entry has the right length; its space would pass a number parser that skips leading
    // blanks.
    for (const char* bad : {"", "#", "FF6500", "#FF650", "#FF65000", "#GG0000", "#FF 500"}) {
        EXPECT_FALSE(Color::FromHex(bad).has_value()) << bad;
    }
    EXPECT_EQ(Color::FromHex("#0066FF")->ToHex(), "#0066FF");
    // Channels are clamped to 0..1; 0.5 * 255 = 127.5 rounds up to 128, which is 80 in hex, and
    // alpha is not written.
    EXPECT_EQ((Color{2, -1, 0.5f, 1}).ToHex(), "#FF0080");
}

}  // namespace
}  // namespace engine
