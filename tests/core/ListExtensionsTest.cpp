/*
 * Pins down how ListExtensions::Shuffle uses random numbers as well as what it does to a list.
 * Shuffling has its own generator beside the gameplay one, and Seed resets both, so the tests
 * seed, shuffle and then look at the next number of either generator. A change in the number or
 * order of draws would alter every seeded shuffle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ListExtensions.h"
#include "engine/Context.h"
#include "engine/Random.h"

namespace {

// The shuffle generator's next draw, used as a probe of how many numbers a shuffle took.
int Probe() {
    // The wide range makes it very unlikely that two different generator states answer with the
    // same number.
    return engine::Random::ShuffleIndex(1 << 30);
}

// The probe after the draws a Fisher-Yates shuffle of n elements must make: one per
// length from n down to 2.
int ProbeAfterDraws(engine::Context& ctx, uint64_t seed, int n) {
    // Leaves the generator advanced, so the caller has to seed again before the shuffle it wants
    // to compare. For n = 3 the draws are over 3 and then 2; for n = 0 or 1 there are none.
    ctx.GetRandom().Seed(seed);
    for (int m = n; m > 1; --m) engine::Random::ShuffleIndex(m);
    return Probe();
}

TEST(ListExtensionsTest, DrawsOneNumberPerElementAfterTheFirst) {
    for (int n : {0, 1, 2, 3, 10}) {
        SCOPED_TRACE("n = " + std::to_string(n));
        engine::Context ctx;
        const int expected = ProbeAfterDraws(ctx, 7, n);

        ctx.GetRandom().Seed(7);
        std::vector<int> list(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) list[static_cast<std::size_t>(i)] = i;
        ListExtensions::Shuffle(list);
        // Must come straight after the shuffle, as any other draw in between would spoil the
        // comparison.
        EXPECT_EQ(Probe(), expected);

        // Sorting brings back 0 to n - 1 only if the shuffle neither lost nor duplicated an
        // element.
        std::vector<int> sorted = list;
        std::sort(sorted.begin(), sorted.end());
        for (int i = 0; i < n; ++i) EXPECT_EQ(sorted[static_cast<std::size_t>(i)], i);
        if (n < 2) {
            for (int i = 0; i < n; ++i) EXPECT_EQ(list[static_cast<std::size_t>(i)], i);
        }
    }
}

// The first gameplay number after seeding with 3 must be the same whether or not a shuffle ran
// before it.
TEST(ListExtensionsTest, NeverMovesTheGameplayGenerator) {
    engine::Context ctx;
    ctx.GetRandom().Seed(3);
    const float first = engine::Random::Value();

    ctx.GetRandom().Seed(3);
    std::vector<std::string> names = {"a", "b", "c", "d", "e"};
    ListExtensions::Shuffle(names);
    EXPECT_EQ(engine::Random::Value(), first);
}

TEST(ListExtensionsTest, SameSeedGivesSamePermutation) {
    // Each call builds and seeds its own context, so nothing carries over from one shuffle to the
    // next.
    auto shuffled = [](uint64_t seed) {
        engine::Context ctx;
        ctx.GetRandom().Seed(seed);
        std::vector<int> list = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        ListExtensions::Shuffle(list);
        return list;
    };
    EXPECT_EQ(shuffled(11), shuffled(11));

    // The permutation follows the draws: position n - 1 takes the element at the drawn
    // index, from the end down.
    engine::Context ctx;
    ctx.GetRandom().Seed(11);
    std::vector<int> expected = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // The first step draws k from 0 to 9 and swaps positions k and 9; k = 9 leaves the element in
    // place. The last step decides between positions 0 and 1.
    for (int n = 10; n > 1; --n) {
        const int k = engine::Random::ShuffleIndex(n);
        std::swap(expected[static_cast<std::size_t>(k)], expected[static_cast<std::size_t>(n - 1)]);
    }
    EXPECT_EQ(shuffled(11), expected);
}

TEST(ListExtensionsTest, TwoElementsSwapAboutHalfTheTime) {
    engine::Context ctx;
    ctx.GetRandom().Seed(5);
    int swapped = 0;
    constexpr int kRounds = 4000;
    for (int i = 0; i < kRounds; ++i) {
        std::vector<int> pair = {1, 2};
        ListExtensions::Shuffle(pair);
        if (pair[0] == 2) ++swapped;
    }
    // The bounds are 1800 and 2200 around an expected 2000, more than six standard deviations
    // (about 32) each way. A shuffle that could not draw the last index would swap every time and
    // fail.
    EXPECT_GT(swapped, kRounds * 45 / 100);
    EXPECT_LT(swapped, kRounds * 55 / 100);
}

TEST(ListExtensionsTest, ShufflesEnumsAndBoolLists) {
    enum class Leixing : int32_t { A, B, C };
    engine::Context ctx;
    ctx.GetRandom().Seed(2);
    std::vector<Leixing> kinds = {Leixing::A, Leixing::B, Leixing::C};
    ListExtensions::Shuffle(kinds);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), Leixing::B), 1);

    // std::vector<bool> hands out proxy objects instead of bool references, so this also checks
    // that the swap compiles and works for them.
    std::vector<bool> flags = {true, false, false, false};
    ListExtensions::Shuffle(flags);
    EXPECT_EQ(std::count(flags.begin(), flags.end(), true), 1);
}

}  // namespace
