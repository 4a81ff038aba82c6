/*
 * Tests OrderedMap, which finds values by key and iterates in insertion order, with integer and
 * enum keys. The integer keys mix small, negative and very large ids so that every way of storing
 * a position has to agree. Since erasing moves later entries up, lookups are repeated afterwards
 * to show that each key still leads to its own value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/OrderedMap.h"

namespace engine {
namespace {

// Far is 1048576, so the enum keys also mix small values with a large one.
enum class Kind : int32_t { A = 0, B = 3, Far = 1 << 20 };

template <class K, class V>
std::vector<std::pair<K, V>> InOrder(const OrderedMap<K, V>& map) {
    return std::vector<std::pair<K, V>>(map.begin(), map.end());
}

// Small ids, negative ones and ids past the directly indexed range are all found,
// replaced and erased alike, and the walk keeps insertion order throughout.
TEST(OrderedMap, FindsSetsAndErasesAnyKeyInInsertionOrder) {
    OrderedMap<int32_t, std::string> map;
    const std::vector<int32_t> keys = {5, 0, -3, 70000, 65535, 65536, 2, -2147483647 - 1, 2147483647};
    for (int32_t key : keys) map.Set(key, "v" + std::to_string(key));
    ASSERT_EQ(map.Size(), keys.size());
    for (int32_t key : keys) {
        ASSERT_NE(map.Find(key), nullptr) << key;
        EXPECT_EQ(*map.Find(key), "v" + std::to_string(key));
        EXPECT_TRUE(map.Contains(key));
    }
    // Most of these lie right beside stored keys, as 69999 and 70001 do around 70000, so a lookup
    // that is off by one would show.
    for (int32_t absent : {1, 4, 6, -1, 69999, 70001, 65534}) {
        EXPECT_EQ(map.Find(absent), nullptr) << absent;
        EXPECT_FALSE(map.Contains(absent)) << absent;
    }

    map.Set(-3, "again");  // a replaced entry keeps its place
    EXPECT_TRUE(map.Erase(5));
    EXPECT_TRUE(map.Erase(70000));
    EXPECT_FALSE(map.Erase(5));
    EXPECT_EQ(map.Find(5), nullptr);
    EXPECT_EQ(map.Find(70000), nullptr);
    // Entries after the erased ones moved up; each key still finds its own value.
    const std::vector<std::pair<int32_t, std::string>> expected = {
        {0, "v0"},
        {-3, "again"},
        {65535, "v65535"},
        {65536, "v65536"},
        {2, "v2"},
        {-2147483647 - 1, "v-2147483648"},
        {2147483647, "v2147483647"},
    };
    EXPECT_EQ(InOrder(map), expected);
    for (const auto& [key, value] : expected) {
        ASSERT_NE(map.Find(key), nullptr) << key;
        EXPECT_EQ(*map.Find(key), value) << key;
    }

    map.Set(5, "back");
    // Nine keys less two erased leave seven, so setting 5 again makes eight entries and begin() +
    // 7 is the last.
    EXPECT_EQ(map.begin() + 7, map.end() - 1);
    EXPECT_EQ(*map.Find(5), "back");
    map.Clear();
    EXPECT_TRUE(map.Empty());
    for (int32_t key : keys) EXPECT_EQ(map.Find(key), nullptr) << key;
    map.Set(2, "new");
    EXPECT_EQ(*map.Find(2), "new");
    // Before Clear() the first entry was 0, and now it is 2; a stale position kept for 0 would
    // wrongly return "new".
    EXPECT_EQ(map.Find(0), nullptr);
}

TEST(OrderedMap, EnumKeys) {
    OrderedMap<Kind, int> map;
    map.Set(Kind::Far, 1);
    map.Set(Kind::B, 2);
    map.Set(Kind::A, 3);
    EXPECT_EQ(*map.Find(Kind::Far), 1);
    EXPECT_EQ(*map.Find(Kind::B), 2);
    EXPECT_TRUE(map.Erase(Kind::Far));
    EXPECT_EQ(map.Find(Kind::Far), nullptr);
    EXPECT_EQ(*map.Find(Kind::A), 3);
    EXPECT_EQ(map.begin()->first, Kind::B);
}

}  // namespace
}  // namespace engine
