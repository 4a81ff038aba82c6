/*
 * Checks a 64-bit number that is kept XORed with its own key: Value() undoes the mask, SetValue()
 * masks again under the same key, and construction or copying draws a new one. Keys come from the
 * crypto source of the engine::Context, which Jiami is never handed, so each test builds a context
 * first. CountingSource makes the keys predictable where a test needs exact numbers.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "core/Jiami.h"
#include "engine/Context.h"
#include "engine/Json.h"
#include "engine/Random.h"

namespace {

// A cryptographic source that counts its draws and hands out bytes 1, 2, 3, ... so each
// key is distinct and predictable.
struct CountingSource {
    int draws = 0;
    uint8_t next = 1;
    // The lambda keeps a pointer to this object, so the object must stay alive and in place while
    // ctx still draws keys.
    void Install(engine::Context& ctx) {
        ctx.GetRandom().SetCryptoSource([this](std::span<uint8_t> out) {
            ++draws;
            for (auto& b : out) b = next++;
        });
    }
};

TEST(JiamiTest, ValueRoundTripsAndWritesKeepTheKey) {
    engine::Context ctx;
    const std::vector<int64_t> values = {0,
                                         5,
                                         -1,
                                         1'000'000'000'000'000,
                                         std::numeric_limits<int64_t>::max(),
                                         std::numeric_limits<int64_t>::min()};
    for (int64_t v : values) {
        Jiami j(v);
        EXPECT_EQ(j.Value(), v);
        const int64_t key = j.Key();
        // Halving first keeps the sum in range at both limits: max / 2 + 7 fits, where max + 7
        // would overflow.
        j.SetValue(v / 2 + 7);
        EXPECT_EQ(j.Value(), v / 2 + 7) << v;
        EXPECT_EQ(j.Key(), key) << "writing must not re-key";
    }
}

TEST(JiamiTest, StoresTheValueMaskedWithALittleEndianKey) {
    engine::Context ctx;
    CountingSource source;
    source.Install(ctx);
    Jiami j(1234);
    ASSERT_EQ(source.draws, 1);
    // Bytes 01 02 .. 08 read little-endian.
    EXPECT_EQ(j.Key(), 0x0807060504030201);
    // 1234 is 0x4D2, so only the two low bytes differ from the key: 0x0201 ^ 0x04D2 = 0x06D3.
    EXPECT_EQ(j.Stored(), 1234 ^ 0x0807060504030201);
    EXPECT_NE(j.Stored(), j.Value());
}

TEST(JiamiTest, EveryConstructionAndCopyDrawsANewKey) {
    engine::Context ctx;
    CountingSource source;
    source.Install(ctx);
    Jiami original(77);
    Jiami empty;
    Jiami copied(original);
    Jiami assigned(1);
    assigned = original;
    // The five are original, empty, copied, the construction of assigned, and the assignment to
    // it, which takes over the value but not the key.
    EXPECT_EQ(source.draws, 5);
    EXPECT_EQ(empty.Value(), 0);
    EXPECT_EQ(copied.Value(), 77);
    EXPECT_EQ(assigned.Value(), 77);
    EXPECT_NE(copied.Key(), original.Key());
    EXPECT_NE(assigned.Key(), original.Key());
    EXPECT_NE(assigned.Key(), copied.Key());
}

TEST(JiamiTest, JsonRoundTripKeepsValueAndStoredKey) {
    engine::Context ctx;
    const Jiami j(-987654321012345);
    const std::string text = engine::Json::ToText(j);
    EXPECT_EQ(text, "{\"xorKey\":" + std::to_string(j.Key()) +
                        ",\"encryptedValue\":" + std::to_string(j.Stored()) + "}");
    const auto back = engine::Json::FromText<Jiami>(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Value(), j.Value());
    EXPECT_EQ(back->Key(), j.Key());

    // A file holding only the masked value of a zero key reads as that value.
    const auto plain = engine::Json::FromText<Jiami>("{\"xorKey\":0,\"encryptedValue\":42}");
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(plain->Value(), 42);
}

// Both runs use seed 1, and only the second makes Jiami objects between the rolls. Equal lists
// show that keys do not use up gameplay rolls, so creating or copying values cannot shift a seeded
// game.
TEST(JiamiTest, CreatingValuesDoesNotMoveTheSeededGameplaySequence) {
    std::vector<float> expected;
    {
        engine::Context ctx;
        ctx.GetRandom().Seed(1);
        for (int i = 0; i < 8; ++i) expected.push_back(engine::Random::Value());
    }
    engine::Context ctx;
    ctx.GetRandom().Seed(1);
    std::vector<float> seen;
    for (int i = 0; i < 8; ++i) {
        Jiami a(i);
        Jiami b(a);
        auto c = engine::Json::Copy(b);
        (void)c;
        seen.push_back(engine::Random::Value());
    }
    EXPECT_EQ(seen, expected);
}

}  // namespace
