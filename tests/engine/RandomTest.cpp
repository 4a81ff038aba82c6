/*
 * Tests the random sources of a Context: gameplay draws, shuffle indices and crypto bytes. Drawing
 * from one must not shift the others, and a seed fixes both the gameplay and the shuffle sequence.
 * Some tests call ctx.GetRandom() and others the static Random facade, which draws from the live
 * Context. Scripts can stand in for gameplay and shuffle draws until they are used up, and a
 * callback can replace the crypto source.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <set>
#include <vector>

#include "engine/Context.h"
#include "engine/Random.h"

namespace engine {
namespace {

// A mixed run of gameplay draws, recorded so two runs can be compared.
std::vector<double> GameplayRun(RandomSources& r, int crypto, int shuffles) {
    std::vector<double> out;
    std::array<uint8_t, 8> key{};
    for (int i = 0; i < 40; ++i) {
        // The unrelated draws come before the gameplay draws of each round and their results are
        // dropped, so a shared generator would show up as changed values in the output.
        for (int k = 0; k < crypto; ++k) r.CryptoBytes(key);
        for (int k = 0; k < shuffles; ++k) r.ShuffleIndex(10);
        out.push_back(r.Value());
        out.push_back(r.Range(0, 1000));
        out.push_back(r.Range(-5.0f, 5.0f));
    }
    return out;
}

TEST(RandomSeed, SameSeedSameGameplayWhateverCryptoAndShuffleDrawsHappen) {
    Context ctx;
    RandomSources& r = ctx.GetRandom();
    r.Seed(7);
    const auto plain = GameplayRun(r, 0, 0);
    r.Seed(7);
    EXPECT_EQ(GameplayRun(r, 3, 0), plain);
    r.Seed(7);
    EXPECT_EQ(GameplayRun(r, 0, 2), plain);
    r.Seed(8);
    EXPECT_NE(GameplayRun(r, 0, 0), plain);

    // Through the facade and a fresh Context seeded by option: the same sequence.
    ContextOptions options;
    options.seed = 7;
    // The earlier ctx is still alive and was last seeded with 8, so the facade has to follow the
    // newer Context for its values to equal the seed 7 run.
    Context seeded(options);
    std::vector<double> viaFacade;
    for (int i = 0; i < 40; ++i) {
        std::array<uint8_t, 8> key{};
        Random::CryptoBytes(key);
        // These three draws must keep the order and argument types used in GameplayRun: integer
        // arguments pick the integer Range, float arguments the float one.
        viaFacade.push_back(Random::Value());
        viaFacade.push_back(Random::Range(0, 1000));
        viaFacade.push_back(Random::Range(-5.0f, 5.0f));
    }
    EXPECT_EQ(viaFacade, plain);
}

TEST(RandomSeed, ShuffleSequenceIsSeededToo) {
    Context ctx;
    auto shuffles = [&] {
        std::vector<int> out;
        for (int i = 0; i < 50; ++i) out.push_back(ctx.GetRandom().ShuffleIndex(1000));
        return out;
    };
    ctx.GetRandom().Seed(99);
    const auto first = shuffles();
    ctx.GetRandom().Seed(99);
    ctx.GetRandom().Value();  // gameplay draws do not move the shuffle either
    EXPECT_EQ(shuffles(), first);
}

TEST(RandomSeed, UnseededContextsDiffer) {
    Context a;
    std::vector<float> first;
    for (int i = 0; i < 8; ++i) first.push_back(a.GetRandom().Value());
    Context b;
    std::vector<float> second;
    for (int i = 0; i < 8; ++i) second.push_back(b.GetRandom().Value());
    // Whole lists of eight values are compared, so a single chance match does not fail the test.
    EXPECT_NE(first, second);
    // No seed was given by option or by Seed(), so there is none to report.
    EXPECT_FALSE(b.GetRandom().SeedUsed().has_value());
}

TEST(RandomRange, IntegerRangeExcludesTheUpperEnd) {
    Context ctx;
    ctx.GetRandom().Seed(1);
    struct Case {
        int min, max, expectLo, expectHi;
    };
    // The upper end is excluded, so {-3, 3} yields -3 to 2, and an empty or reversed range such as
    // {5, 3} yields its min. The last case spans nearly the whole int range, whose width does not
    // fit in a 32-bit int.
    const std::vector<Case> cases = {
        {5, 5, 5, 5},
        {5, 3, 5, 5},
        {0, 1, 0, 0},
        {-3, 3, -3, 2},
        {INT_MAX - 1, INT_MAX, INT_MAX - 1, INT_MAX - 1},
        {INT_MIN, INT_MIN + 2, INT_MIN, INT_MIN + 1},
        {INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1},
    };
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.expectLo) << c.min << ".." << c.max;
            ASSERT_LE(v, c.expectHi) << c.min << ".." << c.max;
            seen.insert(v);
        }
        // Small ranges are covered completely.
        if (int64_t{c.expectHi} - c.expectLo < 10) {
            // For {-3, 3} this expects 2 - (-3) + 1 = 6 distinct values, which 2000 draws are
            // ample to hit. The difference is taken in int64_t because the widest case would
            // overflow int.
            EXPECT_EQ(seen.size(), static_cast<std::size_t>(int64_t{c.expectHi} - c.expectLo + 1))
                << c.min << ".." << c.max;
        }
    }
}

TEST(RandomRange, IntegerDrawsAreUniform) {
    Context ctx;
    ctx.GetRandom().Seed(3);
    std::array<int, 7> counts{};
    // Over seven buckets this makes 10000 expected hits each, with a tolerance of 10000 / 20 =
    // 500.
    const int draws = 70000;
    for (int i = 0; i < draws; ++i) ++counts[static_cast<std::size_t>(Random::Range(0, 7))];
    for (int n : counts) {
        EXPECT_NEAR(n, draws / 7, draws / 7 / 20);  // within 5%
    }
    double sum = 0;
    for (int i = 0; i < draws; ++i) sum += Random::Value();
    EXPECT_NEAR(sum / draws, 0.5, 0.01);
}

TEST(RandomRange, ValueStaysBelowOneAndFloatRangeReachesBothEnds) {
    Context ctx;
    ctx.GetRandom().Seed(5);
    for (int i = 0; i < 100000; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        const float f = Random::Range(2.0f, 3.0f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 3.0f);
        // Reversed float bounds still span the values between them, unlike a reversed integer
        // range, which gives only its min.
        const float back = Random::Range(3.0f, -1.0f);
        ASSERT_GE(back, -1.0f);
        ASSERT_LE(back, 3.0f);
    }
    RandomSources& r = ctx.GetRandom();
    // The seven values feed the seven draws below in order. A float range interpolates, so 0.5
    // gives 2.5, and 1 must give the upper end exactly, even for 0.1 to 0.7 where rounding could
    // miss it. The values 7 and -2 lie outside 0 to 1 and land on the ends of the integer range, 9
    // and 0.
    r.SetGameplayScript({0.0f, 1.0f, 0.5f, 1.0f, 1.0f, 7.0f, -2.0f});
    EXPECT_EQ(Random::Range(2.0f, 3.0f), 2.0f);
    EXPECT_EQ(Random::Range(2.0f, 3.0f), 3.0f);
    EXPECT_EQ(Random::Range(2.0f, 3.0f), 2.5f);
    EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.7f);
    // A scripted 1 (or anything past it) keeps Value() and integer ranges inside.
    EXPECT_LT(Random::Value(), 1.0f);
    EXPECT_EQ(Random::Range(0, 10), 9);
    EXPECT_EQ(Random::Range(0, 10), 0);
}

TEST(RandomScript, ScriptedValuesMapToRangesThenTheGeneratorTakesOver) {
    Context ctx;
    RandomSources& r = ctx.GetRandom();
    r.Seed(11);
    // Records what seed 11 yields without a script, to compare with the draws made once the script
    // is spent.
    std::vector<float> expectedAfter;
    for (int i = 0; i < 5; ++i) expectedAfter.push_back(r.Value());

    r.Seed(11);
    // An integer range scales the value by its width and rounds down: 0.25 * 8 gives 2, and 10
    // plus the whole part of 0.999 * 10 gives 19.
    r.SetGameplayScript({0.5f, 0.25f, 0.999f, 0.3f});
    EXPECT_EQ(Random::Value(), 0.5f);
    EXPECT_EQ(Random::Range(0, 8), 2);
    EXPECT_EQ(Random::Range(10, 20), 19);
    EXPECT_FLOAT_EQ(Random::Range(0.0f, 10.0f), 3.0f);
    EXPECT_EQ(r.ScriptRemaining(), 0u);
    // The script drew nothing from the generator.
    std::vector<float> after;
    for (int i = 0; i < 5; ++i) after.push_back(r.Value());
    EXPECT_EQ(after, expectedAfter);
}

TEST(RandomScript, ShuffleDrawsAreScriptedClampedAndMoveNeitherGenerator) {
    Context ctx;
    RandomSources& r = ctx.GetRandom();
    r.Seed(5);
    std::vector<int> shuffles;
    for (int i = 0; i < 4; ++i) shuffles.push_back(r.ShuffleIndex(1000));
    // This is the first gameplay draw after seeding, so it must come up again at the end if no
    // shuffle draw touches that generator.
    const float gameplay = r.Value();

    r.Seed(5);
    r.SetShuffleScript({3, 9, -2, 0});
    // Five calls use up exactly four scripted values, because the first takes none; the 3 is
    // therefore still there for n = 5.
    const struct {
        int n;
        int expected;
    } draws[] = {
        {1, 0},          // no draw for a list of one: the script is not consumed
        {5, 3}, {4, 3},  // 9 clamped to n - 1
        {6, 0},          // -2 clamped to 0
        {2, 0},
    };
    for (const auto& d : draws) EXPECT_EQ(Random::ShuffleIndex(d.n), d.expected) << d.n;
    // Spent: the shuffle generator goes on from where it stood, gameplay never moved.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Random::ShuffleIndex(1000), shuffles[static_cast<size_t>(i)]);
    EXPECT_EQ(Random::Value(), gameplay);
}

TEST(RandomShuffle, IndexCoversZeroToNMinusOne) {
    Context ctx;
    ctx.GetRandom().Seed(2);
    // With nothing to choose from the answer is 0, which is no valid index into an empty list, so
    // callers must check for that case themselves.
    EXPECT_EQ(Random::ShuffleIndex(0), 0);
    EXPECT_EQ(Random::ShuffleIndex(1), 0);
    EXPECT_EQ(Random::ShuffleIndex(-4), 0);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        const int k = Random::ShuffleIndex(5);
        ASSERT_GE(k, 0);
        ASSERT_LT(k, 5);
        seen.insert(k);
    }
    EXPECT_EQ(seen.size(), 5u);
}

TEST(RandomCrypto, SourceIsReplaceableAndDefaultsToTheOs) {
    Context ctx;
    int calls = 0;
    ctx.GetRandom().SetCryptoSource([&](std::span<uint8_t> out) {
        ++calls;
        std::fill(out.begin(), out.end(), uint8_t{0xAB});
    });
    std::array<uint8_t, 8> key{};
    Random::CryptoBytes(key);
    // A single request reaches the callback once, and the check below shows that it was handed the
    // whole buffer to fill.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(std::all_of(key.begin(), key.end(), [](uint8_t b) { return b == 0xAB; }));

    // An empty function brings back the default source, and the count staying at 1 shows that the
    // callback is no longer used. Two equal or all-zero 32-byte results are too improbable to
    // disturb the checks.
    ctx.GetRandom().SetCryptoSource({});
    std::array<uint8_t, 32> a{}, b{};
    Random::CryptoBytes(a);
    Random::CryptoBytes(b);
    EXPECT_EQ(calls, 1);
    EXPECT_NE(a, b);
    EXPECT_FALSE(std::all_of(a.begin(), a.end(), [](uint8_t x) { return x == 0; }));
}

}  // namespace
}  // namespace engine
