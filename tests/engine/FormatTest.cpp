/*
 * Pins down the exact text and numbers the static Format functions produce: filling placeholders,
 * rounding and grouping numbers, parsing integers, and trimming, searching and slicing UTF-8 text.
 * Most tests walk a local table of cases in one loop and stream the input or expected text into
 * the failure message. Format is never handed a Context, yet its warnings are counted in the log
 * of the local one, so a test that counts them creates its Context before the first Format call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string_view>

#include "engine/Context.h"
#include "engine/Format.h"
#include "engine/Log.h"

namespace {

using engine::Format;

TEST(FormatCompose, PlaceholdersFormatsAndBraces) {
    engine::Context ctx;
    const std::string name = "铁剑";
    EXPECT_EQ(Format::Compose("[{0}*{1}]", name, 3), "[铁剑*3]");
    // An index may be used more than once, and integer widths may be mixed in one call.
    EXPECT_EQ(Format::Compose("{0}+{0}={1}", 2, int64_t{4}), "2+2=4");
    EXPECT_EQ(Format::Compose("[{0:P0}{1}*{2}]", 0.2f, "木材", 5), "[20%木材*5]");
    // 12.25 is exact in binary, so one decimal is a true tie; it goes away from zero to 12.3,
    // where half-to-even would give 12.2. The percent sign is outside the braces and is copied as
    // plain text.
    EXPECT_EQ(Format::Compose("{0}+{1:0.0}%", std::string_view("攻击"), 12.25), "攻击+12.3%");
    EXPECT_EQ(Format::Compose("{0:F1}|{1:F1}|{2:F0}", 1.25f, 0.05, 2.5), "1.3|0.1|3");
    EXPECT_EQ(Format::Compose("{0:N0}", 1234567.5), "1,234,568");
    EXPECT_EQ(Format::Compose("{0:F2}|{0:N0}|{0:D3}", 7), "7.00|7|007");
    // The magnitude of this value is one more than int64_t can hold, so a formatter cannot simply
    // negate it in that type before grouping the digits.
    EXPECT_EQ(Format::Compose("{0:N0}", std::numeric_limits<int64_t>::min()), "-9,223,372,036,854,775,808");
    // Widened to double, 0.6f would print as roughly 0.60000002, so a float argument has to keep
    // its own type until it becomes text.
    EXPECT_EQ(Format::Compose("{0}", 0.6f), "0.6");
    EXPECT_EQ(Format::Compose("{0}", 0.6), "0.6");
    // Doubled braces stand for one literal brace: the first two give an opening brace, {0} gives
    // 1, and the last two close it.
    EXPECT_EQ(Format::Compose("{{{0}}} {{0}}", 1), "{1} {0}");
    EXPECT_EQ(Format::Compose("{0:F2}", "文字"), "文字");
    EXPECT_EQ(Format::Compose("no placeholders"), "no placeholders");
    // Nothing above may warn, not even the numeric format applied to a text argument, which is
    // simply ignored.
    EXPECT_EQ(ctx.GetLog().Count(engine::LogLevel::Warning), 0u);
}

// Only argument 0 is supplied, so {1} is out of range and stays in the output. A bad placeholder
// does not stop later ones: {x}{0} still fills the 5. An unknown format such as Q warns but falls
// back to the default text, while a lone closing brace is copied silently.
TEST(FormatCompose, PlaceholdersThatCannotBeFilledStayAsWritten) {
    engine::Context ctx;
    const struct {
        const char* format;
        const char* expected;
        bool warns;
    } cases[] = {
        {"a{1}b", "a{1}b", true}, {"{x}{0}", "{x}5", true}, {"{0", "{0", true},   {"{}", "{}", true},
        {"{-1}", "{-1}", true},   {"{ 0}", "{ 0}", true},   {"{0:Q}", "5", true}, {"}", "}", false},
    };
    for (const auto& c : cases) {
        // The cases share one log; without clearing it, warnings from earlier rows would fail the
        // last row, which expects none.
        ctx.GetLog().Clear();
        EXPECT_EQ(Format::Compose(c.format, 5), c.expected) << c.format;
        EXPECT_EQ(ctx.GetLog().Count(engine::LogLevel::Warning) > 0, c.warns) << c.format;
    }
}

// Rounding is decided on the double actually stored, not on the decimal literal in the source.
// Scaling by a power of ten first would add a rounding of its own and could push a value across
// the half.
TEST(FormatNumbers, FixedRoundsTheExactBinaryValueHalfAwayFromZero) {
    engine::Context ctx;
    const struct {
        double value;
        int decimals;
        std::string expected;
    } cases[] = {
        {0.125, 2, "0.13"},  // exact half
        {-0.125, 2, "-0.13"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {0.5, 0, "1"},
        {-0.004, 2, "0.00"},  // rounds to zero: no sign
        {-0.4, 0, "0"},
        {-0.0, 1, "0.0"},
        {-0.005, 2, "-0.01"},  // its double is a hair past the half
        {1.005, 2, "1.00"},    // its double is a hair short of the half
        {2.345, 2, "2.35"},
        {static_cast<double>(0.005f), 2, "0.00"},
        {99.5, 0, "100"},
        {999.96, 1, "1000.0"},
        {-9.96, 1, "-10.0"},
        {123.456, 1, "123.5"},
        {7.0, 2, "7.00"},
        {1e15, 0, "1000000000000000"},
        {std::ldexp(1.0, 70), 0, "1180591620717411303424"},  // every digit of the binary value
        {5e-324, 2, "0.00"},
        {std::nan(""), 2, "NaN"},
        {-INFINITY, 0, "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format::Fixed(c.value, c.decimals), c.expected) << c.value;

    // The digit patterns are the same formats under another name.
    EXPECT_EQ(Format::Compose("{0:0}|{0:0.0}|{0:0.00}", 1234567.125), "1234567|1234567.1|1234567.13");
}

// Percent scales by 100 before rounding, so 0.125 becomes 12.5 and then 13%. A result that rounds
// to zero loses its minus sign, and only N0 inserts group separators.
TEST(FormatNumbers, GroupedAndPercent) {
    engine::Context ctx;
    const struct {
        double value;
        const char* n0;
        const char* p0;
    } cases[] = {
        {0, "0", "0%"},
        {0.2f, "0", "20%"},
        {0.125, "0", "13%"},
        {0.005, "0", "1%"},
        {-0.004, "0", "0%"},
        {0.5, "1", "50%"},
        {999, "999", "99900%"},
        {1000, "1,000", "100000%"},
        {1234567, "1,234,567", "123456700%"},
        {-1234567.5, "-1,234,568", "-123456750%"},
        {1e15, "1,000,000,000,000,000", "100000000000000000%"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Format::N0(c.value), c.n0) << c.value;
        EXPECT_EQ(Format::P0(c.value), c.p0) << c.value;
    }
}

// Floats show at most seven significant digits, even when that no longer identifies the value,
// while doubles show as many as needed to tell them apart, as in 0.1 + 0.2. Neither switches to an
// exponent, and negative zero prints as 0.
TEST(FormatNumbers, DefaultTexts) {
    engine::Context ctx;
    const struct {
        float value;
        std::string expected;
    } floats[] = {
        {0.1f, "0.1"},
        {0.6f, "0.6"},
        {1.5f, "1.5"},
        {100.0f, "100"},
        {-2.25f, "-2.25"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {1e15f, "1000000000000000"},
        {16777217.0f, "16777220"},  // the float is 16777216: seven digits shown
        {123456.789f, "123456.8"},
        {1e-5f, "0.00001"},
        {std::numeric_limits<float>::max(), "3402823" + std::string(32, '0')},
    };
    // Rows are identified by expected text because a streamed float shows only six significant
    // digits by default.
    for (const auto& c : floats) EXPECT_EQ(Format::Default(c.value), c.expected) << c.expected;

    const struct {
        double value;
        const char* expected;
    } doubles[] = {
        {0.1, "0.1"},
        {100.0, "100"},
        {1e15, "1000000000000000"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e-7, "0.0000001"},
        {-16777217.0, "-16777217"},
        {static_cast<double>(0.1f), "0.10000000149011612"},
    };
    for (const auto& c : doubles) EXPECT_EQ(Format::Default(c.value), c.expected) << c.expected;

    // Going through double would turn this into 9223372036854775808, so integers need their own
    // path.
    EXPECT_EQ(Format::Default(std::numeric_limits<int64_t>::max()), "9223372036854775807");
    EXPECT_EQ(Format::Default(-42), "-42");
}

// Ties go to the even neighbour, unlike Fixed. The row 0.49999997 catches floor(x + 0.5): in float
// that sum rounds up to 1, giving 1 instead of 0.
TEST(FormatNumbers, RoundHalfEven) {
    const struct {
        double value;
        double expected;
    } cases[] = {
        {0.5, 0},     {1.5, 2}, {2.5, 2}, {3.5, 4},   {-0.5, 0},       {-1.5, -2},
        {-2.5, -2},   {2.4, 2}, {2.6, 3}, {-2.6, -3}, {0.49999997, 0}, {8388607.5, 8388608},
        {1e20, 1e20},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Format::RoundHalfEven(c.value), c.expected) << c.value;
        // Runs the same row through the float type. Since 0.0 equals -0.0, neither check sees the
        // sign of a zero result.
        EXPECT_EQ(Format::RoundHalfEven(static_cast<float>(c.value)), static_cast<float>(c.expected))
            << c.value;
    }
    // This is 2^52 - 0.5, the largest double with a fractional part; it sits outside the table
    // because a float cannot hold it.
    EXPECT_EQ(Format::RoundHalfEven(4503599627370495.5), 4503599627370496.0);
    // NaN compares unequal even to itself, so an equality check could not pass here.
    EXPECT_TRUE(std::isnan(Format::RoundHalfEven(std::nanf(""))));
    EXPECT_EQ(Format::RoundHalfEven(-INFINITY), -INFINITY);
}

// Each text is parsed at both widths. Overflow yields no value rather than wrapping or clamping,
// so 2147483648 fails as 32-bit but succeeds as 64-bit. White space is accepted around the number
// but not between sign and digits.
TEST(FormatParse, IntegersWithSignAndSurroundingWhiteSpaceOnly) {
    const struct {
        const char* text;
        std::optional<int32_t> i32;
        std::optional<int64_t> i64;
    } cases[] = {
        {"42", 42, 42},
        {" +7 ", 7, 7},
        {"-0", 0, 0},
        {"007", 7, 7},
        {"\t-2147483648\n", std::numeric_limits<int32_t>::min(), -2147483648LL},
        {"2147483647", std::numeric_limits<int32_t>::max(), 2147483647LL},
        {"2147483648", std::nullopt, 2147483648LL},
        {"-2147483649", std::nullopt, -2147483649LL},
        {"9223372036854775807", std::nullopt, std::numeric_limits<int64_t>::max()},
        {"-9223372036854775808", std::nullopt, std::numeric_limits<int64_t>::min()},
        {"9223372036854775808", std::nullopt, std::nullopt},
        {"99999999999999999999", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"   ", std::nullopt, std::nullopt},
        {"+", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"+-1", std::nullopt, std::nullopt},
        {"1 2", std::nullopt, std::nullopt},
        {"12a", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
        {"1.0", std::nullopt, std::nullopt},
        {"1e3", std::nullopt, std::nullopt},
        {"- 1", std::nullopt, std::nullopt},
        {"١٢", std::nullopt, std::nullopt},    // digits of another script
        {"１２", std::nullopt, std::nullopt},  // full-width digits
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Format::ParseInt32(c.text), c.i32) << '"' << c.text << '"';
        EXPECT_EQ(Format::ParseInt64(c.text), c.i64) << '"' << c.text << '"';
    }
}

TEST(FormatText, TrimUpperContainsReplace) {
    engine::Context ctx;
    EXPECT_EQ(Format::Trim("\u3000 文字 a\t\r\n"), "文字 a");
    // Only the ends are trimmed; the wide space between x and y survives.
    EXPECT_EQ(Format::Trim("\u00a0\u2003x\u3000y\u202f"), "x\u3000y");
    EXPECT_EQ(Format::Trim(" \u3000\t"), "");
    EXPECT_EQ(Format::Trim("\xff "), "\xff");  // damaged text is kept, not dropped
    // Only a to z change; the bytes of other characters, é included, pass through untouched.
    EXPECT_EQ(Format::ToUpperAscii("abc中z1é"), "ABC中Z1é");
    EXPECT_TRUE(Format::Contains("兑换码ABC", "ABC"));
    EXPECT_TRUE(Format::Contains("x", ""));
    EXPECT_FALSE(Format::Contains("abc", "abcd"));

    const struct {
        const char* text;
        const char* from;
        const char* to;
        const char* expected;
    } replaces[] = {
        {"aaa", "a", "bb", "bbbbbb"},    {"abab", "ab", "", ""},    {"x", "", "y", "x"},
        {"金币金币", "金币", "G", "GG"}, {"aaaa", "aa", "a", "aa"}, {"", "a", "b", ""},
    };
    // Replacement is a single pass that does not rescan its own output: aaaa with aa to a gives
    // aa, not a. An empty search text leaves the input as it is.
    for (const auto& r : replaces) EXPECT_EQ(Format::ReplaceAll(r.text, r.from, r.to), r.expected) << r.text;
}

TEST(FormatText, BlankIsWhatTrimEmpties) {
    engine::Context ctx;
    const struct {
        // A view carries its length, which the NUL row needs: as a plain C string it would end
        // after the space and count as blank.
        std::string_view text;
        bool blank;
    } cases[] = {
        {"", true},
        {" \t\r\n\v\f", true},
        {"\u3000\u00a0\u2003\u2028\u202f\u205f\u0085\u1680", true},
        {" \u3000x", false},
        {"x \u3000", false},
        {"\u200b", false},                    // zero-width space is not white space
        {"\xff", false},                      // a damaged byte is a character, not a gap
        {" \xe3\x80", false},                 // a cut-off U+3000 is damage, not white space
        {std::string_view(" \0", 2), false},  // NUL is a character
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Format::IsBlank(c.text), c.blank) << '"' << c.text << '"';
        EXPECT_EQ(Format::Trim(c.text).empty(), c.blank) << '"' << c.text << '"';
    }
}

// Offsets here are emoji 0-1, 中 2, 文 3, a 4, b 5. Counting UTF-8 bytes instead would put ab at 10.
TEST(FormatText, PositionsCountSixteenBitUnits) {
    engine::Context ctx;
    const std::string text = "😀中文ab";  // the emoji takes two units
    EXPECT_EQ(Format::Utf16Units(text), 6);
    EXPECT_EQ(Format::Find(text, "ab"), 4);
    EXPECT_EQ(Format::Find(text, "中"), 2);
    EXPECT_EQ(Format::Find(text, "z"), -1);
    EXPECT_EQ(Format::Substring(text, 2, 2), "中文");
    EXPECT_EQ(Format::Substring(text, 0, 2), "😀");
    EXPECT_EQ(Format::Substring(text, 3), "文ab");
    // Has to come before the out-of-range calls below, which do warn.
    EXPECT_EQ(ctx.GetLog().Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(Format::Substring(text, 4, 10), "ab");
    // A negative start is moved to 0 but the length stays 4, so the result covers units 0 to 3
    // rather than shrinking to one unit.
    EXPECT_EQ(Format::Substring(text, -3, 4), "😀中文");
    EXPECT_EQ(Format::Substring(text, 9, 1), "");
    EXPECT_GE(ctx.GetLog().Count(engine::LogLevel::Warning), 3u);

    // A character taking two units stays whole as one element, so the list can be shorter than the
    // unit count: three elements here for four units.
    EXPECT_EQ(Format::SplitUtf16Units("a😀中"), (std::vector<std::string>{"a", "😀", "中"}));
    EXPECT_TRUE(Format::SplitUtf16Units("").empty());
}

}  // namespace
