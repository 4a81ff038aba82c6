/*
 * Exercises Json's writing, reading, overwriting and copying on small records that list their
 * saved fields with ENGINE_JSON. Every test makes a Context before its first Json call. Simple
 * cases compare against literal text; later ones run two routes over the same input, such as the
 * tree against the event reader or Copy against writing and reading, and compare the results as
 * text. Pseudo-random inputs come from fixed seeds, so a failing case comes back on the next run.
 * The records' default values matter, because many checks tell a fresh record from a changed one
 * by them.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace {

// Blue skips ahead so that writing the position instead of the value would show: the expected text
// has 7, not 2.
enum class Colour { Red = 0, Green = 1, Blue = 7 };

// The defaults 1 and "in" mark a record that was made fresh: the tests look for them after reading
// {} as a list element or writing an absent pointer.
struct Inner {
    int32_t a = 1;
    std::string s = "in";
    ENGINE_JSON(a, s)
};

// Holds a list of a record that is only defined further down: serialisation code must
// not be instantiated until the record is actually written or read.
struct Later;
struct Holder {
    std::vector<Later> items;
    ENGINE_JSON(items)
};
struct Later {
    int32_t v = 4;
    ENGINE_JSON(v)
};

// Brings many kinds of field together. Its defaults are the literal text in the first write test,
// so changing a default or the order of the ENGINE_JSON list changes what that test must expect.
class Everything {
    int64_t hidden = 11;  // private and saved

public:
    bool flag = true;
    int32_t i32 = -5;
    int64_t i64 = 9007199254740993;  // 2^53 + 1: no double holds it
    float f = 0.1f;
    double d = 0.1;
    std::string text = "文字";
    Colour colour = Colour::Blue;
    std::vector<int32_t> numbers{1, 2, 3};
    std::vector<bool> bits{true, false};
    std::vector<std::vector<int32_t>> grid{{1}, {}};
    Inner inner;
    std::vector<Inner> inners{Inner{}, Inner{2, "b"}};
    std::unique_ptr<Inner> owned;
    std::shared_ptr<Inner> shared = std::make_shared<Inner>(Inner{3, "c"});
    engine::Vec2 pos{1.5f, -2.0f};
    std::pair<int, int> cell{3, 4};
    int32_t unsaved = 99;  // not listed

    int64_t Hidden() const { return hidden; }
    void SetHidden(int64_t v) { hidden = v; }

    ENGINE_JSON(hidden, flag, i32, i64, f, d, text, colour, numbers, bits, grid, inner, inners, owned, shared,
                pos, cell)
};

// The number fields start at 1 rather than 0, so that a member left alone can be told from one
// read as zero.
struct Numbers {
    int32_t i32 = 1;
    int64_t i64 = 1;
    float f = 1.0f;
    double d = 1.0;
    Colour colour = Colour::Red;
    uint8_t small = 1;
    ENGINE_JSON(i32, i64, f, d, colour, small)
};

// In the alias entry the field's own name comes first and the other accepted name second; only the
// first is written.
struct Plot {
    int64_t Nengliang = 0;
    int32_t Level = 0;
    ENGINE_JSON(Nengliang, Level)
    ENGINE_JSON_ALIASES({"Nengliang", "Teshuzhi1"})
};

struct Text {
    std::string s;
    ENGINE_JSON(s)
};

struct Floats {
    float f = 0;
    double d = 0;
    ENGINE_JSON(f, d)
};

// 300 saved fields, to hold the macro to records well past 256 fields.
#define JT_DECLARE10(p)                                                                               \
    int32_t p##0 = 0, p##1 = 1, p##2 = 2, p##3 = 3, p##4 = 4, p##5 = 5, p##6 = 6, p##7 = 7, p##8 = 8, \
            p##9 = 9;
// Has to name the same ten fields as JT_DECLARE10 declares. Each field's default is its last
// digit, so fm7 starts at 7.
#define JT_LIST10(p) p##0, p##1, p##2, p##3, p##4, p##5, p##6, p##7, p##8, p##9
// clang-format off
struct Wide {
    // Thirty prefixes of ten fields each give the 300; a prefix has to appear both here and in the
    // ENGINE_JSON list below.
    JT_DECLARE10(fa)
    JT_DECLARE10(fb)
    JT_DECLARE10(fc)
    JT_DECLARE10(fd)
    JT_DECLARE10(fe)
    JT_DECLARE10(ff)
    JT_DECLARE10(fg)
    JT_DECLARE10(fh)
    JT_DECLARE10(fi)
    JT_DECLARE10(fj)
    JT_DECLARE10(fk)
    JT_DECLARE10(fl)
    JT_DECLARE10(fm)
    JT_DECLARE10(fn)
    JT_DECLARE10(fo)
    JT_DECLARE10(fp)
    JT_DECLARE10(fq)
    JT_DECLARE10(fr)
    JT_DECLARE10(fs)
    JT_DECLARE10(ft)
    JT_DECLARE10(fu)
    JT_DECLARE10(fv)
    JT_DECLARE10(fw)
    JT_DECLARE10(fx)
    JT_DECLARE10(fy)
    JT_DECLARE10(fz)
    JT_DECLARE10(fga)
    JT_DECLARE10(fgb)
    JT_DECLARE10(fgc)
    JT_DECLARE10(fgd)
    ENGINE_JSON(JT_LIST10(fa), JT_LIST10(fb), JT_LIST10(fc), JT_LIST10(fd), JT_LIST10(fe),
                JT_LIST10(ff), JT_LIST10(fg), JT_LIST10(fh), JT_LIST10(fi), JT_LIST10(fj),
                JT_LIST10(fk), JT_LIST10(fl), JT_LIST10(fm), JT_LIST10(fn), JT_LIST10(fo),
                JT_LIST10(fp), JT_LIST10(fq), JT_LIST10(fr), JT_LIST10(fs), JT_LIST10(ft),
                JT_LIST10(fu), JT_LIST10(fv), JT_LIST10(fw), JT_LIST10(fx), JT_LIST10(fy),
                JT_LIST10(fz), JT_LIST10(fga), JT_LIST10(fgb), JT_LIST10(fgc), JT_LIST10(fgd))
};
// clang-format on

TEST(JsonWrite, MembersInDeclarationOrderWithExactValues) {
    engine::Context ctx;
    Everything e;
    // owned is null here, yet the text shows a fresh Inner for it. The pair is written with
    // members x and y like the vector, and -2.0 loses its fraction.
    EXPECT_EQ(engine::Json::ToText(e),
              R"({"hidden":11,"flag":true,"i32":-5,"i64":9007199254740993,"f":0.1,"d":0.1,)"
              R"("text":"文字","colour":7,"numbers":[1,2,3],"bits":[true,false],"grid":[[1],[]],)"
              R"("inner":{"a":1,"s":"in"},"inners":[{"a":1,"s":"in"},{"a":2,"s":"b"}],)"
              R"("owned":{"a":1,"s":"in"},"shared":{"a":3,"s":"c"},"pos":{"x":1.5,"y":-2},)"
              R"("cell":{"x":3,"y":4}})");
}

TEST(JsonWrite, RecordsWithMoreThan256Fields) {
    engine::Context ctx;
    Wide wide;
    wide.fgd9 = 12345;
    // ordered_json keeps members in the order of the text, so begin and back really are the first
    // and last fields written.
    const auto tree = nlohmann::ordered_json::parse(engine::Json::ToText(wide));
    ASSERT_EQ(tree.size(), 300u);
    EXPECT_EQ(tree.begin().key(), "fa0");
    EXPECT_EQ(tree.back(), 12345);
    EXPECT_EQ(tree["fm7"], 7);

    const auto read = engine::Json::FromText<Wide>(R"({"fgd9":-1,"fa0":42})");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->fgd9, -1);
    EXPECT_EQ(read->fa0, 42);
    EXPECT_EQ(read->fz5, 5);
}

TEST(JsonWrite, FloatsRoundTripInSinglePrecisionFromTheirShortestText) {
    engine::Context ctx;
    // Shortest means the fewest digits that give the same float back: 0.1f is "0.1" although its
    // widened value is 0.10000000149011612.
    const std::vector<std::pair<float, std::string>> known = {
        {0.1f, "0.1"}, {0.6f, "0.6"}, {100.0f, "100"}, {16777216.0f, "16777216"}, {-2.5e-8f, "-2.5e-08"},
    };
    for (const auto& [value, text] : known) {
        Floats f;
        f.f = value;
        EXPECT_EQ(engine::Json::ToText(f), R"({"f":)" + text + R"(,"d":0})");
    }

    // Any finite float, whatever its bits, must read back bit for bit; a float written
    // through double would show digits of the widened value and still pass this, which
    // is why the known texts above are checked too.
    uint32_t state = 12345;
    for (int i = 0; i < 5000; ++i) {
        // Unsigned arithmetic wraps modulo 2^32, which keeps the sequence the same on every
        // platform; each state is used directly as the bits of a float.
        state = state * 1664525u + 1013904223u;
        const float value = std::bit_cast<float>(state);
        if (!std::isfinite(value)) continue;
        Floats f;
        f.f = value;
        f.d = static_cast<double>(value) / 3.0;
        const auto back = engine::Json::FromText<Floats>(engine::Json::ToText(f));
        ASSERT_TRUE(back.has_value());
        ASSERT_EQ(std::bit_cast<uint32_t>(back->f), std::bit_cast<uint32_t>(value)) << value;
        ASSERT_EQ(back->d, f.d);
    }
}

TEST(JsonWrite, NeverWritesNull) {
    engine::Context ctx;
    struct Case {
        float f;
        double d;
        const char* text;
    };
    // NaN becomes 0, and an infinity becomes the largest finite value of the field's own type,
    // keeping its sign.
    const Case cases[] = {
        {NAN, NAN, R"({"f":0,"d":0})"},
        {INFINITY, INFINITY, R"({"f":3.4028235e+38,"d":1.7976931348623157e+308})"},
        {-INFINITY, -INFINITY, R"({"f":-3.4028235e+38,"d":-1.7976931348623157e+308})"},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so the count of 2 below is one warning for f and one for d.
        ctx.GetLog().Clear();
        Floats f;
        f.f = c.f;
        f.d = c.d;
        EXPECT_EQ(engine::Json::ToText(f), c.text);
        EXPECT_EQ(ctx.GetLog().Count(engine::LogLevel::Warning), 2u) << c.text;
    }

    // Absent records are written as fresh ones and read back as such.
    Everything e;
    e.owned.reset();
    e.shared.reset();
    const std::string text = engine::Json::ToText(e);
    EXPECT_EQ(text.find("null"), std::string::npos);
    const auto back = engine::Json::FromText<Everything>(text);
    ASSERT_TRUE(back.has_value());
    ASSERT_NE(back->owned, nullptr);
    ASSERT_NE(back->shared, nullptr);
    EXPECT_EQ(back->shared->s, "in");
}

TEST(JsonWrite, InvalidUtf8IsReplacedAndTheTextStaysReadable) {
    engine::Context ctx;
    Text t;
    // The pieces are joined with + because a hex escape takes in every hex digit after it: "\xffb"
    // would be a single escape. \xff is never valid UTF-8, and \xe4\xb8 is a three-byte sequence
    // missing its last byte; each becomes one replacement character.
    t.s = std::string("a\xff") + "b\xe4\xb8" + "\"\\\n\x01";
    const std::string text = engine::Json::ToText(t);
    EXPECT_EQ(text,
              "{\"s\":\"a\xef\xbf\xbd"
              "b\xef\xbf\xbd\\\"\\\\\\n\\u0001\"}");
    const auto back = engine::Json::FromText<Text>(text);
    ASSERT_TRUE(back.has_value());
    // The replacement is permanent: the original bytes do not come back, while the quote,
    // backslash, newline and \x01 do.
    EXPECT_EQ(back->s,
              "a\xef\xbf\xbd"
              "b\xef\xbf\xbd\"\\\n\x01");
}

TEST(JsonRead, UnknownMissingNullAndWrongTypedMembersKeepTheValue) {
    engine::Context ctx;
    // Each text touches one member in a way that must not change it.
    const char* texts[] = {
        R"({})",
        R"({"unknown":5,"nested":{"x":[1,2]}})",
        R"({"flag":null,"i32":null,"text":null,"inner":null,"numbers":null,"pos":null})",
        R"({"flag":1,"i32":"7","i64":true,"f":"0.5","text":12,"colour":"Red"})",
        R"({"numbers":{"0":9},"inner":[1],"inners":"x","owned":5,"pos":[1,2],"cell":"3,4"})",
        R"({"hidden":{},"d":[],"bits":false,"grid":7})",
    };
    const std::string before = engine::Json::ToText(Everything{});
    for (const char* text : texts) {
        Everything e;
        // Differs from a fresh Inner, so a reader that replaced the record on meeting "owned":5
        // would be caught.
        e.owned = std::make_unique<Inner>(Inner{8, "own"});
        const std::string expected = engine::Json::ToText(e);
        // A member of the wrong type is skipped without failing the read: "i32":"7" returns true
        // and leaves -5.
        ASSERT_TRUE(engine::Json::Overwrite(text, e)) << text;
        EXPECT_EQ(engine::Json::ToText(e), expected) << text;
    }
    EXPECT_EQ(engine::Json::ToText(Everything{}), before);
}

TEST(JsonRead, NumbersConvertBetweenIntegerAndFloatWithSaturation) {
    engine::Context ctx;
    constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();
    constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();
    struct Case {
        const char* text;
        int32_t i32;
        int64_t i64;
        float f;
        double d;
    };
    // Fractions are cut towards zero, so 3.9 gives 3 and -3.9 gives -3. Values out of range stop
    // at the field's limit: 5000000000 gives 2147483647 in i32. 16777217 is 2^24 + 1, which no
    // float holds, and reads as 16777216.
    const Case cases[] = {
        {R"({"i32":3.9,"i64":-3.9,"f":7,"d":-7})", 3, -3, 7.0f, -7.0},
        {R"({"i32":5000000000,"i64":1e300,"f":1e300,"d":18446744073709551615})", kMax32, kMax64, FLT_MAX,
         18446744073709551615.0},
        {R"({"i32":-5000000000,"i64":-1e300,"f":-1e300,"d":-1e300})", kMin32, kMin64, -FLT_MAX, -1e300},
        {R"({"i32":1e10,"i64":18446744073709551615,"f":16777217,"d":0.1})", kMax32, kMax64, 16777216.0f, 0.1},
        {R"({"i32":-2147483648,"i64":-9223372036854775808,"f":0.1,"d":1e-320})", kMin32, kMin64, 0.1f,
         1e-320},
    };
    for (const Case& c : cases) {
        const auto n = engine::Json::FromText<Numbers>(c.text);
        ASSERT_TRUE(n.has_value()) << c.text;
        EXPECT_EQ(n->i32, c.i32) << c.text;
        EXPECT_EQ(n->i64, c.i64) << c.text;
        EXPECT_EQ(n->f, c.f) << c.text;
        EXPECT_EQ(n->d, c.d) << c.text;
    }

    // 300 stops at 255 instead of wrapping to 44. 2.7 loses its fraction before becoming a Colour,
    // and the result is not checked against the enumerators, none of which is 2.
    const auto small = engine::Json::FromText<Numbers>(R"({"small":300,"colour":2.7})");
    ASSERT_TRUE(small.has_value());
    EXPECT_EQ(small->small, 255);
    EXPECT_EQ(static_cast<int>(small->colour), 2);
}

TEST(JsonRead, MalformedOrNonObjectTextGivesNothing) {
    engine::Context ctx;
    // std::string, not const char*, since the last text has a NUL in the middle; its length of 12
    // is given outright and takes in the literal's own closing NUL.
    const std::string cases[] = {
        "",
        "   ",
        "{",
        "}",
        R"({"i32":})",
        R"({"i32":1,})",
        R"({'i32':1})",
        R"({"i32":1}x)",
        R"({"i32":1}{})",
        R"({"i32":01})",
        R"({"i32":NaN})",
        R"({"d":1e400})",  // past the double range: the parser refuses the text
        R"({"i32":1 /* note */})",
        "{\"s\":\"\xff\"}",
        "[1,2]",
        "42",
        "\"text\"",
        "null",
        "true",
        std::string("{\"i32\":1}\0{", 12),
    };
    for (const std::string& text : cases) {
        EXPECT_FALSE(engine::Json::FromText<Numbers>(text).has_value()) << text;
        Numbers n;
        // Neither the default nor a value in the texts, so a reader that stored members while
        // parsing would show: {"i32":1}x would leave 1 behind.
        n.i32 = 77;
        EXPECT_FALSE(engine::Json::Overwrite(text, n)) << text;
        EXPECT_EQ(n.i32, 77) << text;
    }
}

TEST(JsonRead, AnyObjectReadsAsAnyRecord) {
    engine::Context ctx;
    Everything e;
    e.i32 = 42;
    e.f = 2.5f;
    const auto n = engine::Json::FromText<Numbers>(engine::Json::ToText(e));
    ASSERT_TRUE(n.has_value());
    EXPECT_EQ(n->i32, 42);
    EXPECT_EQ(n->f, 2.5f);
    EXPECT_EQ(n->i64, 9007199254740993);
    EXPECT_EQ(n->small, 1);  // not in the text: keeps its default
}

TEST(JsonRead, OverwriteReadsIntoNestedRecordsAndRebuildsLists) {
    engine::Context ctx;
    Everything e;
    e.inner = Inner{50, "kept"};
    e.owned = std::make_unique<Inner>(Inner{60, "kept too"});
    // Kept to show that the read goes into the record the pointer already holds instead of
    // replacing it.
    Inner* ownedBefore = e.owned.get();
    e.inners = {Inner{7, "old"}, Inner{8, "old"}, Inner{9, "old"}};
    e.SetHidden(-1);
    e.unsaved = 5;

    // Records are merged, lists are replaced: inner gets a new a and keeps s, while three inners
    // shrink to two and numbers is emptied.
    ASSERT_TRUE(engine::Json::Overwrite(
        R"({"inner":{"a":51},"owned":{"s":"new"},"inners":[{"a":70},{}],"numbers":[],"hidden":3})", e));
    EXPECT_EQ(e.inner.a, 51);
    EXPECT_EQ(e.inner.s, "kept");
    EXPECT_EQ(e.owned.get(), ownedBefore);
    EXPECT_EQ(e.owned->a, 60);
    EXPECT_EQ(e.owned->s, "new");
    // Elements come from fresh records, not from the ones the list held.
    ASSERT_EQ(e.inners.size(), 2u);
    EXPECT_EQ(e.inners[0].a, 70);
    EXPECT_EQ(e.inners[0].s, "in");
    EXPECT_EQ(e.inners[1].a, 1);
    EXPECT_TRUE(e.numbers.empty());
    EXPECT_EQ(e.Hidden(), 3);
    EXPECT_EQ(e.unsaved, 5);
}

TEST(JsonRead, CopyIsDeepAndTakesUnsavedFieldsFromAFreshRecord) {
    engine::Context ctx;
    Everything e;
    e.unsaved = 1;
    e.owned = std::make_unique<Inner>(Inner{5, "x"});
    e.SetHidden(123);
    const Everything copy = engine::Json::Copy(e);
    EXPECT_EQ(engine::Json::ToText(copy), engine::Json::ToText(e));
    EXPECT_NE(copy.owned.get(), e.owned.get());
    EXPECT_NE(copy.shared.get(), e.shared.get());
    // The 1 set above is lost: Copy builds a new record and fills in just the listed fields,
    // unlike Overwrite, which left 5 in place in the test before.
    EXPECT_EQ(copy.unsaved, 99);
    EXPECT_EQ(copy.Hidden(), 123);

    Holder holder;
    holder.items = {Later{1}, Later{2}};
    EXPECT_EQ(engine::Json::ToText(holder), R"({"items":[{"v":1},{"v":2}]})");
    EXPECT_EQ(engine::Json::Copy(holder).items.size(), 2u);
}

TEST(JsonRead, AliasIsReadWhenTheExactNameIsAbsent) {
    engine::Context ctx;
    struct Case {
        const char* text;
        int64_t nengliang;
    };
    // The exact name wins in either order, so the reader cannot simply let the later member
    // overwrite the earlier.
    const Case cases[] = {
        {R"({"Teshuzhi1":40})", 40},
        {R"({"Nengliang":5,"Teshuzhi1":40})", 5},
        {R"({"Teshuzhi1":40,"Nengliang":5})", 5},
        {R"({"Level":2})", 0},
    };
    for (const Case& c : cases) {
        const auto plot = engine::Json::FromText<Plot>(c.text);
        ASSERT_TRUE(plot.has_value()) << c.text;
        EXPECT_EQ(plot->Nengliang, c.nengliang) << c.text;
    }
    Plot p;
    p.Nengliang = 9;
    EXPECT_EQ(engine::Json::ToText(p), R"({"Nengliang":9,"Level":0})");
}

// A record that tidies itself once read: it drops empty entries and notes how often it
// ran, so the test sees that the hook runs after the members and once per record read.
struct Tidy {
    std::vector<std::shared_ptr<Inner>> entries;
    int32_t reads = 0;  // not saved
    // Runs once entries is filled, which is why null elements can be removed here.
    void OnJsonRead() {
        std::erase(entries, nullptr);
        ++reads;
    }
    ENGINE_JSON(entries)
};
struct TidyHolder {
    Tidy one;
    std::vector<Tidy> many;
    ENGINE_JSON(one, many)
};

TEST(JsonRead, OnJsonReadRunsOnceAfterTheMembersOfEachRecordRead) {
    engine::Context ctx;
    // The elements null and 7 are not objects and leave null pointers, which the hook drops: four
    // entries become two. The hook runs for the record held directly and for both in the list.
    const auto holder = engine::Json::FromText<TidyHolder>(
        R"({"one":{"entries":[{"a":5},null,7,{"a":6}]},"many":[{"entries":[null]},{"entries":[]}]})");
    ASSERT_TRUE(holder.has_value());
    ASSERT_EQ(holder->one.entries.size(), 2u);
    EXPECT_EQ(holder->one.entries[0]->a, 5);
    EXPECT_EQ(holder->one.entries[1]->a, 6);
    EXPECT_EQ(holder->one.reads, 1);
    ASSERT_EQ(holder->many.size(), 2u);
    EXPECT_TRUE(holder->many[0].entries.empty());
    EXPECT_EQ(holder->many[0].reads, 1);
    EXPECT_EQ(holder->many[1].reads, 1);
    // A text that is not an object reads nothing, and nothing is tidied.
    Tidy untouched;
    EXPECT_FALSE(engine::Json::Overwrite("[1]", untouched));
    EXPECT_EQ(untouched.reads, 0);
}

TEST(JsonRead, DeepNestingAndEnormousTextsDoNotCrash) {
    engine::Context ctx;
    // 200000 open brackets could exhaust the stack of a reader that recursed without a limit, so
    // the read has to fail instead. Numbers has no member x, so the depth of skipped members
    // counts as well.
    const std::string deepArray = R"({"x":)" + std::string(200000, '[') + std::string(200000, ']') + "}";
    EXPECT_FALSE(engine::Json::FromText<Numbers>(deepArray).has_value());
    std::string deepObject;
    for (int i = 0; i < 100000; ++i) deepObject += R"({"a":)";
    deepObject += "1" + std::string(100000, '}');
    EXPECT_FALSE(engine::Json::FromText<Numbers>(deepObject).has_value());

    // Moderate nesting inside an unknown member is fine, and brackets inside strings do
    // not count as nesting.
    const std::string moderate = R"({"i32":3,"x":)" + std::string(400, '[') + std::string(400, ']') + "}";
    const auto n = engine::Json::FromText<Numbers>(moderate);
    ASSERT_TRUE(n.has_value());
    EXPECT_EQ(n->i32, 3);
    Text brackets;
    brackets.s = std::string(100000, '[') + "\\\"{";
    const auto b = engine::Json::FromText<Text>(engine::Json::ToText(brackets));
    ASSERT_TRUE(b.has_value());
    EXPECT_EQ(b->s, brackets.s);

    Text big;
    big.s = std::string(4 * 1024 * 1024, 'z');
    const auto back = engine::Json::FromText<Text>(engine::Json::ToText(big));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->s.size(), big.s.size());
}

// --- reading without a tree, and copying without a text ---------------------------------

// A plot with its energy under an alias, inside a record of every other kind of field.
struct Mixed {
    Everything e;
    std::vector<Plot> plots{Plot{}};
    std::vector<std::shared_ptr<Plot>> shared{nullptr, std::make_shared<Plot>()};
    // A pointer to a plain number: its written form is not an object, so the value does not come
    // back, and the copy test expects null.
    std::unique_ptr<int32_t> boxed;
    uint64_t big = 1;
    uint8_t small = 1;
    std::vector<std::vector<bool>> flags{{true}};
    ENGINE_JSON(e, plots, shared, boxed, big, small, flags)
};

// Random JSON built from the member names the records read, and some they do not: a
// member may be missing, repeated, null, of another type or under its alias.
class TextMaker {
public:
    explicit TextMaker(uint32_t seed) : state_(seed) {}

    // Names are drawn independently, so one may repeat within an object, and a value's type has
    // nothing to do with its name. An object gets up to six members at depths 0 to 3 and up to two
    // below that.
    std::string Object(int depth) {
        static const char* const kNames[] = {
            "e",    "plots", "shared", "boxed",     "big",       "small", "flags",  "hidden",
            "flag", "i32",   "i64",    "f",         "d",         "text",  "colour", "numbers",
            "bits", "grid",  "inner",  "inners",    "owned",     "pos",   "cell",   "a",
            "s",    "x",     "y",      "Nengliang", "Teshuzhi1", "Level", "other",  "",
        };
        std::string out = "{";
        const int members = Below(depth > 3 ? 3 : 7);
        for (int i = 0; i < members; ++i) {
            if (i > 0) out += ',';
            out += '"';
            out += kNames[Below(sizeof kNames / sizeof kNames[0])];
            out += "\":";
            out += Value(depth + 1);
        }
        return out + "}";
    }

private:
    // Gives 0 to n - 1, so n must not be 0. The low eight bits are shifted out because, in a
    // generator of this kind with a power-of-two modulus, they repeat after short cycles.
    int Below(size_t n) {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<int>((state_ >> 8) % n);
    }

    std::string Value(int depth) {
        static const char* const kScalars[] = {
            "null",
            "true",
            "false",
            "0",
            "-0",
            "7",
            "-7",
            "2.5",
            "-3.9",
            "1e30",
            "1e300",
            "-1e300",
            "255",
            "300",
            "-129",
            "2147483648",
            "9223372036854775807",
            "9223372036854775808",
            "18446744073709551615",
            "18446744073709551616",
            "-9223372036854775809",
            "1e-320",
            "16777217",
            "\"\"",
            "\"文字\"",
            "\"a\\u0000b\"",
            "\"\\ud83d\\ude00\"",
            "\"x\\\"y\"",
        };
        // Past depth 4 Below(1) can only give 0, so the value is a scalar and the recursion ends.
        // Before that, 2 and 3 both mean a list, which makes lists about twice as likely as
        // objects.
        const int kind = Below(depth > 4 ? 1 : 4);
        if (kind == 0) return kScalars[Below(sizeof kScalars / sizeof kScalars[0])];
        if (kind == 1) return Object(depth);
        std::string out = "[";
        const int elements = Below(4);
        for (int i = 0; i < elements; ++i) {
            if (i > 0) out += ',';
            out += Value(depth + 1);
        }
        return out + "]";
    }

    uint32_t state_;
};

TEST(JsonRead, ReadingWithoutATreeGivesWhatTheTreeGives) {
    engine::Context ctx;
    std::vector<std::string> texts = {
        R"({"e":{"i32":1},"e":{"i64":2}})",  // a record named twice: only the last one counts
        R"({"e":{"inner":{"a":5}},"e":{"inner":{"s":"t"}}})",
        R"({"plots":[{"Teshuzhi1":3,"Level":1,"Teshuzhi1":4}]})",
        R"({"plots":[{"Nengliang":"x","Teshuzhi1":4}]})",  // the exact name wins even when wrong
        R"({"plots":[{"Teshuzhi1":4,"Nengliang":null}]})",
        R"({"plots":[null,7,[],{"Level":2}],"shared":[null,{},5,{"Level":3}]})",
        R"({"boxed":{},"big":18446744073709551615,"small":-1,"flags":[[1,true,null],{},[[false]]]})",
        R"({"e":{"bits":[true,0,"1",null,[true]],"grid":[[1,2.9,"3"],5,null,{}],"cell":{"x":1e30}}})",
        R"({"e":{"pos":{"x":1,"x":2,"y":"3"},"owned":[],"shared":{"a":9}}})",
        R"({"e":5,"plots":{},"shared":"x","flags":[[],[]]})",
    };
    TextMaker maker(2024);
    for (int i = 0; i < 3000; ++i) texts.push_back(maker.Object(0));

    using Outcome = engine::detail::JsonReader::Outcome;
    int streamed = 0;
    int ambiguous = 0;
    for (const std::string& text : texts) {
        // Overwrite is the yardstick here: Run and FromText are both held to its result.
        Mixed viaTree;
        const bool treeRead = engine::Json::Overwrite(text, viaTree);
        Mixed viaEvents;
        // Run fills viaEvents without building a tree. When it answers Ambiguous, what it left
        // there is not compared; FromText below still has to match the tree.
        switch (engine::detail::JsonReader::Run(text, engine::detail::SlotOf(viaEvents))) {
            case Outcome::Read:
                ++streamed;
                ASSERT_TRUE(treeRead) << text;
                ASSERT_EQ(engine::Json::ToText(viaEvents), engine::Json::ToText(viaTree)) << text;
                break;
            case Outcome::Refused:
                ASSERT_FALSE(treeRead) << text;
                break;
            case Outcome::Ambiguous:
                ++ambiguous;
                break;
        }
        // Whichever way it went, FromText answers what the tree gives.
        const std::optional<Mixed> read = engine::Json::FromText<Mixed>(text);
        ASSERT_EQ(read.has_value(), treeRead) << text;
        if (read) {
            ASSERT_EQ(engine::Json::ToText(*read), engine::Json::ToText(viaTree)) << text;
        }
    }
    // Both ways were taken often enough to mean something.
    EXPECT_GT(streamed, 1000);
    EXPECT_GT(ambiguous, 50);
}

TEST(JsonWrite, StringsAreEscapedAsTheLibraryWritesThem) {
    engine::Context ctx;
    // Bytes that need escaping, that start or break UTF-8 sequences, and plain ones.
    const std::string pieces[] = {
        "a",
        "Z",
        " ",
        "/",
        "\x7f",
        "\"",
        "\\",
        "\b",
        "\f",
        "\n",
        "\r",
        "\t",
        std::string("\0", 1),
        "\x01",
        "\x1f",
        "中",
        "é",
        "😀",
        "\xef\xbf\xbd",
        "\xe2\x80\xa8",
        "\xff",
        "\x80",
        "\xc0\xaf",
        "\xe4\xb8",
        "\xed\xa0\x80",
        "\xf4\x90\x80\x80",
        "\xf0\x9f\x98",
    };
    uint32_t state = 7;
    for (int i = 0; i < 4000; ++i) {
        std::string value;
        const int length = i % 23;
        for (int k = 0; k < length; ++k) {
            state = state * 1664525u + 1013904223u;
            // Joining pieces can also mend a sequence: \xe4\xb8 followed by \x80 is one valid
            // character, while followed by "a" it is broken.
            value += pieces[(state >> 8) % (sizeof pieces / sizeof pieces[0])];
        }
        Text t;
        t.s = value;
        // The arguments ask for compact output, non-ASCII characters left as they are, and broken
        // UTF-8 replaced instead of an exception thrown.
        const std::string library =
            nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        ASSERT_EQ(engine::Json::ToText(t), "{\"s\":" + library + "}") << i;
    }
}

TEST(JsonCopy, CopyIsWhatWritingThenReadingGives) {
    engine::Context ctx;
    Mixed m;
    // From here on the record gets values that the text cannot carry unchanged, among them
    // non-finite numbers, broken UTF-8, absent records, a negative zero and an unsigned number
    // above the int64 range. Copy has to change them in the same way as the text does.
    m.e.f = NAN;
    m.e.d = -INFINITY;
    m.e.text = "bad\xff\xe4\xb8 end";
    m.e.inner.s = "\x01\"\\";
    m.e.inners = {Inner{-1, "\xc0\xaf"}, Inner{}};
    m.e.owned = std::make_unique<Inner>(Inner{4, "o"});
    m.e.shared.reset();
    m.e.pos = {-0.0f, INFINITY};
    m.e.bits = {true, false, true};
    m.e.grid = {{}, {1, 2}, {}};
    m.plots = {Plot{5, 6}, Plot{-7, 8}};
    m.shared = {nullptr, std::make_shared<Plot>(Plot{1, 2}), nullptr};
    m.boxed = std::make_unique<int32_t>(3);
    m.big = std::numeric_limits<uint64_t>::max();
    m.small = 200;
    m.flags = {{}, {false, true}};
    m.e.SetHidden(-5);

    const auto logged = [&ctx](const std::function<void()>& run) {
        ctx.GetLog().Clear();
        run();
        std::vector<std::string> lines;
        for (const engine::LogLine& line : ctx.GetLog().Lines()) lines.push_back(line.text);
        return lines;
    };
    std::optional<Mixed> throughText;
    const auto textLog =
        logged([&] { throughText = engine::Json::FromText<Mixed>(engine::Json::ToText(m)); });
    ASSERT_TRUE(throughText.has_value());
    Mixed copy;
    const auto copyLog = logged([&] { copy = engine::Json::Copy(m); });
    // The same warnings in the same order, not only the same values.
    EXPECT_EQ(copyLog, textLog);
    EXPECT_EQ(copyLog.size(), 3u);  // NaN, -inf and the infinity in pos, each with its member's name
    EXPECT_EQ(engine::Json::ToText(copy), engine::Json::ToText(*throughText));
    EXPECT_FALSE(std::signbit(copy.e.pos.x));  // -0 is written "-0", which reads as the integer 0
    // This unsigned field is capped at the signed limit: 18446744073709551615 comes back as
    // 9223372036854775807.
    EXPECT_EQ(copy.big, static_cast<uint64_t>(std::numeric_limits<int64_t>::max()));
    EXPECT_EQ(copy.boxed, nullptr);  // a pointer reads only an object
    ASSERT_NE(copy.e.shared, nullptr);
    EXPECT_EQ(copy.e.shared->s, "in");
    EXPECT_EQ(copy.e.unsaved, 99);

    // Every float and double, whatever its bits, comes back as the text would bring it.
    uint32_t state = 99;
    for (int i = 0; i < 20000; ++i) {
        state = state * 1664525u + 1013904223u;
        Floats f;
        f.f = std::bit_cast<float>(state);
        // state supplies the high half, with the sign and exponent, and a multiple of it the low
        // half, so the low bits of the mantissa vary as well.
        f.d = std::bit_cast<double>((static_cast<uint64_t>(state) << 32) | (state * 2654435761u));
        if (!std::isfinite(f.f) || !std::isfinite(f.d)) continue;
        const Floats c = engine::Json::Copy(f);
        const auto t = engine::Json::FromText<Floats>(engine::Json::ToText(f));
        ASSERT_TRUE(t.has_value());
        // Compared with the text's result, not with f: a -0 in f comes back as 0 by both routes.
        ASSERT_EQ(std::bit_cast<uint32_t>(c.f), std::bit_cast<uint32_t>(t->f)) << f.f;
        ASSERT_EQ(std::bit_cast<uint64_t>(c.d), std::bit_cast<uint64_t>(t->d)) << f.d;
    }
}

// Like a masked amount: every record made draws a key from the cryptographic source.
struct Keyed {
    // Runs whenever a Keyed is made without a given key, so the number of draws counts the records
    // made, and a key's value tells when its record was made.
    int64_t key = Draw();
    static int64_t Draw() {
        uint8_t byte = 0;
        engine::Random::CryptoBytes(std::span<uint8_t>(&byte, 1));
        return byte;
    }
    ENGINE_JSON(key)
};

struct KeyedBox {
    Keyed own;
    std::unique_ptr<Keyed> inner;
    ENGINE_JSON(own, inner)
};

struct KeyedHolder {
    KeyedBox first;
    // Null, so writing has to make a KeyedBox and, for that box's own null inner, a Keyed, drawing
    // a key for both.
    std::unique_ptr<KeyedBox> absent;
    std::vector<KeyedBox> list = std::vector<KeyedBox>(2);
    std::vector<std::shared_ptr<Keyed>> pointers{nullptr, std::make_shared<Keyed>(), nullptr};
    ENGINE_JSON(first, absent, list, pointers)
};

TEST(JsonCopy, RecordsAreMadeInTheOrderWritingThenReadingMakesThem) {
    engine::Context ctx;
    uint8_t next = 0;
    // next is captured by reference, so the test can read how many keys were drawn and rewind the
    // source by assigning to it.
    ctx.GetRandom().SetCryptoSource([&next](std::span<uint8_t> bytes) {
        for (uint8_t& b : bytes) b = next++;
    });
    // The holder draws 0 for first, 1 and 2 for the list and 3 for the pointer; the inner record
    // added next takes 4, so start is 5.
    KeyedHolder holder;
    holder.list[1].inner = std::make_unique<Keyed>();

    // A copy through the text: the record copied into, then the text, then the read.
    const uint8_t start = next;
    KeyedHolder throughText;
    ASSERT_TRUE(engine::Json::Overwrite(engine::Json::ToText(holder), throughText));
    const uint8_t drawsThroughText = next - start;
    // Rewinds the source so that the copy sees the same keys; equal texts then mean that the
    // records were made in the same order. next is a byte, so the total number of draws has to
    // stay below 256 for the subtraction to count right.
    next = start;
    const KeyedHolder copy = engine::Json::Copy(holder);
    EXPECT_EQ(next - start, drawsThroughText);
    // The keys of the absent records are the fresh ones the writer made: the same draws.
    EXPECT_EQ(engine::Json::ToText(copy), engine::Json::ToText(throughText));
}

struct Node {
    int32_t v = 0;
    std::vector<Node> kids;
    ENGINE_JSON(v, kids)
};

TEST(JsonCopy, TooDeepForTheTextIsTooDeepForTheCopy) {
    engine::Context ctx;
    // Each level nests an object and a list: 256 levels reach the reader's limit of 512.
    for (const int levels : {256, 257}) {
        Node root;
        // Only the kids of the current node grow, and the step down comes afterwards, so at is
        // never left pointing at a node that has moved.
        Node* at = &root;
        // Starts at 1 because root is the first level; the innermost node keeps v at 0.
        for (int i = 1; i < levels; ++i) {
            at->v = i;
            at->kids.emplace_back();
            at = &at->kids.back();
        }
        const Node copy = engine::Json::Copy(root);
        const auto back = engine::Json::FromText<Node>(engine::Json::ToText(root));
        // 256 levels nest 512 deep, the innermost node's empty list included; 257 levels nest 514
        // deep and the read fails.
        EXPECT_EQ(back.has_value(), levels == 256);
        // Past the limit Copy gives a fresh Node, {"v":0,"kids":[]}, rather than the part that
        // would have fitted.
        EXPECT_EQ(engine::Json::ToText(copy),
                  back ? engine::Json::ToText(*back) : engine::Json::ToText(Node{}))
            << levels;
    }
}

}  // namespace
