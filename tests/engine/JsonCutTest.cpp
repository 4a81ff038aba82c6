/*
 * Checks Json::KeepFirstElements, which shortens one named array of the root object in the raw
 * text. The table test compares the exact output, or expects none; the second test cuts a written
 * record and reads the result back, so that cutting the text and trimming the list have to agree.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/Json.h"
#include "engine/JsonCut.h"

namespace engine {
namespace {

struct Slot {
    int32_t n = 0;
    std::string name;
    ENGINE_JSON(n, name)
};

// The fields on both sides of the list show whether the cut leaves its surroundings readable.
struct Root {
    int32_t before = 0;
    std::vector<Slot> list;
    int32_t after = 0;
    ENGINE_JSON(before, list, after)
};

// The cut keeps the first elements and everything around the array exactly as written,
// stepping over strings, escapes and nested brackets.
TEST(JsonCut, KeepsTheFirstElementsAndEverythingAroundThem) {
    const struct {
        const char* name;
        std::string text;
        size_t keep;
        std::optional<std::string> cut;  // nothing: the text is left to the reader as it is
        // Length of the whole array, not of what is kept: cutting five elements to three reports
        // 5. It is not compared where cut is empty.
        size_t elements;
    } cases[] = {
        {"three of five", R"({"a":1,"list":[1,2,3,4,5],"b":2})", 3, R"({"a":1,"list":[1,2,3],"b":2})", 5},
        {"spaces and lines", "{ \"list\" : [ 1 ,\n 2 , 3 ] }", 1, "{ \"list\" : [ 1] }", 3},
        {"none kept", R"({"list":[1,2]})", 0, R"({"list":[]})", 2},
        {"nested and quoted", R"({"list":[{"s":"],[\"{"},[[1],{"x":[]}],"\\",{"t":"\u005d"}],"z":[9]})", 2,
         R"({"list":[{"s":"],[\"{"},[[1],{"x":[]}]],"z":[9]})", 4},
        {"exactly as many", R"({"list":[1,2,3]})", 3, std::nullopt, 0},
        {"fewer", R"({"list":[1]})", 3, std::nullopt, 0},
        {"empty array", R"({"list":[]})", 0, std::nullopt, 0},
        {"no such member", R"({"other":[1,2,3,4]})", 1, std::nullopt, 0},
        {"not an array", R"({"list":{"a":[1,2,3]}})", 1, std::nullopt, 0},
        {"only deeper down", R"({"x":{"list":[1,2,3]}})", 1, std::nullopt, 0},
        {"member twice", R"({"list":[1,2,3],"list":[4]})", 1, std::nullopt, 0},
        {"array at the root", R"([1,2,3])", 1, std::nullopt, 0},
        {"cut off", R"({"list":[1,2,3)", 1, std::nullopt, 0},
        {"unclosed string", R"({"list":[1,2,"3]})", 1, std::nullopt, 0},
        {"brackets that do not match", R"({"list":[1,[2},3]})", 1, std::nullopt, 0},
        {"missing comma", R"({"list":[1 2,3]})", 1, std::nullopt, 0},
        {"text after the root", R"({"list":[1,2,3]} x)", 1, std::nullopt, 0},
        {"NUL in a dropped element", std::string(R"({"list":[1,")") + '\0' + "\"]}", 1, std::nullopt, 0},
        {"too deep in a dropped element",
         R"({"list":[1,)" + std::string(600, '[') + std::string(600, ']') + "]}", 1, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Json::ArrayCut> cut = Json::KeepFirstElements(c.text, "list", c.keep);
        // Stops the test if only one side has a value, so the dereferences below are reached with
        // a result on both sides.
        ASSERT_EQ(cut.has_value(), c.cut.has_value());
        if (!cut) continue;
        EXPECT_EQ(cut->text, *c.cut);
        EXPECT_EQ(cut->elements, c.elements);
    }
}

// What the reader makes of a cut text is what it makes of the whole one, less the
// elements dropped.
TEST(JsonCut, TheCutTextReadsAsTheWholeOneUpToTheLimit) {
    Context ctx;
    Root root;
    root.before = 4;
    root.after = 7;
    // The quote and bracket in each name would end the string or the list too early for a scan
    // that ignored escapes.
    for (int32_t i = 0; i < 50; ++i) root.list.push_back({.n = i, .name = "名 \"]" + std::to_string(i)});
    const std::string text = Json::ToText(root);
    const std::optional<Json::ArrayCut> cut = Json::KeepFirstElements(text, "list", 10);
    ASSERT_TRUE(cut.has_value());
    EXPECT_EQ(cut->elements, 50u);
    const std::optional<Root> read = Json::FromText<Root>(cut->text);
    ASSERT_TRUE(read.has_value());
    Root expected = Json::Copy(root);
    // The same limit applied to the record itself: entries 0 to 9 stay, and before and after keep
    // 4 and 7.
    expected.list.resize(10);
    EXPECT_EQ(Json::ToText(*read), Json::ToText(expected));
}

}  // namespace
}  // namespace engine
