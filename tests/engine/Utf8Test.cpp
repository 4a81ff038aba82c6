/*
 * Checks how Utf8 turns raw bytes into text, writes text back as bytes and converts to and from
 * code points. One table of byte strings with their expected text goes through both Decode
 * overloads and DecodeInPlace, then again with plain ASCII around it. The shared constant R is the
 * expected replacement wherever input cannot be represented.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/Utf8.h"

namespace engine {
namespace {

const std::string R = "\xEF\xBF\xBD";  // U+FFFD

TEST(Utf8Decode, StripsLeadingBomAndReplacesEachIllFormedSequence) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
    };
    // Ill-formed input gives one R per broken piece, which is not always one per byte. E4 B8 is a
    // proper start of a three-byte character cut short, so it gives one R; in ED A0 80 the A0 may
    // not follow ED, so each of the three bytes gives its own.
    const std::vector<Case> cases = {
        {"plain", "星图 abc", "星图 abc"},
        {"leading BOM", "\xEF\xBB\xBF星图", "星图"},
        {"only the leading BOM goes",
         "\xEF\xBB\xBF\xEF\xBB\xBF"
         "a",
         "\xEF\xBB\xBF"
         "a"},
        {"BOM inside stays", "a\xEF\xBB\xBF", "a\xEF\xBB\xBF"},
        {"four-byte character", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"genuine U+FFFD", R, R},
        {"lone continuation",
         "a\x80"
         "b",
         "a" + R + "b"},
        {"overlong slash", "\xC0\xAF", R + R},
        {"overlong three-byte", "\xE0\x80\x80", R + R + R},
        {"surrogate", "\xED\xA0\x80", R + R + R},
        {"past U+10FFFF", "\xF4\x90\x80\x80", R + R + R + R},
        {"invalid lead", "\xF5\xFF", R + R},
        {"truncated at end", "中\xE4\xB8", "中" + R},
        {"truncated four-byte before ASCII",
         "\xF0\x9F\x98"
         "a",
         R + "a"},
        {"truncated then valid", "\xE4\xB8中", R + "中"},
        {"NUL kept", std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8::Decode(std::string_view(c.bytes)), c.text) << c.name;
        const std::vector<uint8_t> raw(c.bytes.begin(), c.bytes.end());
        EXPECT_EQ(Utf8::Decode(std::span<const uint8_t>(raw)), c.text) << c.name;
        // What Decode gives is always valid, and valid text passes through untouched.
        EXPECT_TRUE(Utf8::IsValid(c.text)) << c.name;
        std::string inPlace = c.bytes;
        Utf8::DecodeInPlace(inPlace);
        EXPECT_EQ(inPlace, c.text) << c.name;
        // Long plain runs around the bytes (read eight at a time) change nothing.
        for (std::size_t before = 0; before <= 17; ++before) {
            const std::string plain(before, 'p');
            // The tail starts with an ASCII letter, so a sequence cut off at the end of c.bytes
            // stays cut off.
            const std::string framed = plain + c.bytes + "tail-of-nine";
            // Only a BOM at the very start goes; these BOM cases are otherwise valid.
            const bool bomLed = c.bytes.rfind("\xEF\xBB\xBF", 0) == 0;
            const std::string expected = plain + (bomLed && before > 0 ? c.bytes : c.text) + "tail-of-nine";
            EXPECT_EQ(Utf8::Decode(std::string_view(framed)), expected) << c.name << " after " << before;
            EXPECT_EQ(Utf8::IsValid(framed), Utf8::IsValid(c.bytes)) << c.name << " after " << before;
        }
    }
}

TEST(Utf8Encode, WritesNoBomAndRepairsInvalidText) {
    const std::string text = "存档 1";
    EXPECT_EQ(Utf8::Encode(text), std::vector<uint8_t>(text.begin(), text.end()));
    const std::string broken = "a\xFF";
    const std::string repaired = "a" + R;
    EXPECT_EQ(Utf8::Encode(broken), std::vector<uint8_t>(repaired.begin(), repaired.end()));
    EXPECT_FALSE(Utf8::IsValid(broken));
    EXPECT_TRUE(Utf8::Encode("").empty());
}

TEST(Utf8CodePoints, RoundTripAndRefuseSurrogates) {
    const std::u32string points = {U'a', 0x7FF, 0x800, 0x4E2D, 0xFFFF, 0x10000, 0x1F600, 0x10FFFF};
    const std::string text = Utf8::FromCodePoints(points);
    // The points sit on the edges between encoded lengths: 0x7FF is the last to fit two bytes,
    // 0x800 the first to need three and 0x10000 the first to need four. Together they take 24
    // bytes.
    EXPECT_EQ(text.size(), 1u + 2 + 3 + 3 + 3 + 4 + 4 + 4);
    EXPECT_EQ(Utf8::ToCodePoints(text), points);
    // A surrogate and a value one past U+10FFFF have no UTF-8 form, so each becomes one R.
    EXPECT_EQ(Utf8::FromCodePoints(std::u32string{0xD800, 0x110000}), R + R);
}

}  // namespace
}  // namespace engine
