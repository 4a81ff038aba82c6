/*
 * Feeds strings with colour tags to the parser and compares the whole list of spans it returns, so
 * split points and colours must both match. A recognised tag vanishes from the text, while a piece
 * that fails to parse as one comes back as ordinary characters. The stripping call is held to the
 * same rule.
 */
#include <gtest/gtest.h>

#include "engine/RichText.h"

namespace engine {
namespace {

const Color kOrange = *Color::FromHex("#FF6500");
const Color kBlue = *Color::FromHex("#0066FF");

TEST(RichText, SplitsColouredRunsIncludingNestedOnes) {
    struct Case {
        const char* text;
        std::vector<TextSpan> spans;
    };
    // Colours nest like a stack: after the blue b closes, c is orange again, and d after the last
    // close has no colour.
    const Case cases[] = {
        {"生命值", {{"生命值", std::nullopt}}},
        {"HP <color=#FF6500>120</color>/200",
         {{"HP ", std::nullopt}, {"120", kOrange}, {"/200", std::nullopt}}},
        {"<color=#FF6500>a<color=#0066FF>b</color>c</color>d",
         {{"a", kOrange}, {"b", kBlue}, {"c", kOrange}, {"d", std::nullopt}}},
        {"<color=#ff6500>小写\n换行</color>", {{"小写\n换行", kOrange}}},
        // Same colour on both sides of an empty nested run: one span.
        {"<color=#FF6500>x<color=#0066FF></color>y</color>", {{"xy", kOrange}}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(RichText::Parse(c.text), c.spans) << c.text;
}

TEST(RichText, MalformedTagsStayLiteral) {
    struct Case {
        const char* text;
        std::vector<TextSpan> spans;
    };
    // Four digits, a colour name or a space before the bracket spoil the open tag, and its close,
    // with nothing open, then stays as text in the same span.
    const Case cases[] = {
        {"</color>a", {{"</color>a", std::nullopt}}},
        {"<color=#FF65>a</color>", {{"<color=#FF65>a</color>", std::nullopt}}},
        {"<color=red>a</color>", {{"<color=red>a</color>", std::nullopt}}},
        {"<color=#FF6500 >a", {{"<color=#FF6500 >a", std::nullopt}}},
        {"<b>粗</b> 1 < 2", {{"<b>粗</b> 1 < 2", std::nullopt}}},
        {"<color=#FF6500", {{"<color=#FF6500", std::nullopt}}},
        // Only one close is matched; the second has nothing open.
        {"<color=#FF6500>a</color></color>", {{"a", kOrange}, {"</color>", std::nullopt}}},
        // An open tag never closed colours the rest.
        {"+<color=#0066FF>50", {{"+", std::nullopt}, {"50", kBlue}}},
    };
    for (const Case& c : cases) EXPECT_EQ(RichText::Parse(c.text), c.spans) << c.text;
}

TEST(RichText, PlainTextDropsOnlyRecognisedTags) {
    EXPECT_EQ(RichText::Plain("<color=#FF6500>攻击</color>+<color=#3FA941>5</color>"), "攻击+5");
    EXPECT_EQ(RichText::Plain("</color><i>x</i>"), "</color><i>x</i>");
}

}  // namespace
}  // namespace engine
