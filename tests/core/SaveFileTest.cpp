/*
 * Checks how a SaveFile turns into JSON and back. One test fixes the members a new file writes and
 * their order, one sends three slots, the middle one empty, through a round trip, and one reads
 * damaged texts. Reading is tolerant: a member of the wrong type keeps its default and the rest of
 * the file still loads.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/SaveFile.h"
#include "engine/Context.h"
#include "engine/Json.h"

namespace {

using Tree = nlohmann::ordered_json;

TEST(SaveFileTest, NewFileHasNoSlotsAndWritesItsMembersInOrder) {
    engine::Context ctx;
    const SaveFile file;
    EXPECT_TRUE(file.Cundanglist.empty());

    // Tree is an ordered_json, which keeps members as they were written; the plain json type would
    // sort the keys and hide the order.
    const Tree tree = Tree::parse(engine::Json::ToText(file));
    const std::vector<std::pair<std::string, Tree>> expected = {
        {"Dangqiancundang", 0},   {"Jiesuoduocundang", false}, {"Cundanglist", Tree::array()},
        {"Lianxujiemian", false}, {"Lianxucundangwei", 0},     {"Zongyouxicishu", 0},
    };
    // Must stop on a different count, because the loop indexes expected by position.
    ASSERT_EQ(tree.size(), expected.size());
    size_t i = 0;
    for (auto it = tree.begin(); it != tree.end(); ++it, ++i) {
        EXPECT_EQ(it.key(), expected[i].first);
        EXPECT_EQ(*it, expected[i].second) << it.key();
    }
}

TEST(SaveFileTest, SlotsRoundTripAndAnEmptySlotComesBackAsADefaultSlot) {
    engine::Context ctx;
    SaveFile file;
    file.Dangqiancundang = 2;
    file.Jiesuoduocundang = true;
    file.Lianxujiemian = true;
    file.Lianxucundangwei = 2;
    // Beyond the int32 range, so a 32-bit step on the way would change it.
    file.Zongyouxicishu = 5'000'000'000LL;
    auto first = std::make_shared<GameData>();
    first->banben = 38;
    first->Cundangmingcheng = "第一";
    // This entry, added through Wupinlist(), is looked for in ShijieBeibaoList after reading.
    first->Wupinlist().emplace_back();
    auto third = std::make_shared<GameData>();
    third->banben = 30;
    third->DQshijie = Shijieleixing::Mojie;
    file.Cundanglist = {first, nullptr, third};

    const std::string text = engine::Json::ToText(file);
    // The nullptr slot is written as a default slot instead of null, so the third slot keeps index
    // 2, which Dangqiancundang names.
    EXPECT_EQ(text.find("null"), std::string::npos);
    const std::optional<SaveFile> read = engine::Json::FromText<SaveFile>(text);
    ASSERT_TRUE(read.has_value());
    // Writing the result again must give the same text, which also covers members not compared
    // below.
    EXPECT_EQ(engine::Json::ToText(*read), text);

    EXPECT_EQ(read->Dangqiancundang, 2);
    EXPECT_TRUE(read->Jiesuoduocundang);
    EXPECT_EQ(read->Zongyouxicishu, 5'000'000'000LL);
    ASSERT_EQ(read->Cundanglist.size(), 3u);
    for (const std::shared_ptr<GameData>& slot : read->Cundanglist) ASSERT_NE(slot, nullptr);
    EXPECT_EQ(read->Cundanglist[0]->Cundangmingcheng, "第一");
    EXPECT_EQ(read->Cundanglist[0]->ShijieBeibaoList.size(), 1u);
    // The empty slot was written as a new slot and reads back as one.
    EXPECT_EQ(read->Cundanglist[1]->banben, 1);
    EXPECT_EQ(read->Cundanglist[1]->Zidanid, -1);
    EXPECT_EQ(read->Cundanglist[2]->banben, 30);
    EXPECT_EQ(read->Cundanglist[2]->DQshijie, Shijieleixing::Mojie);
    // The slots read are records of their own, not the ones written.
    EXPECT_NE(read->Cundanglist[0].get(), first.get());
}

TEST(SaveFileTest, DamagedMembersKeepTheDefaults) {
    engine::Context ctx;
    struct Case {
        const char* text;
        int32_t dangqian;
        size_t slots;
    };
    // The string "3" is not taken as a number, nor an object as a list, so both members keep their
    // defaults. The second list keeps its three entries although two are not records, so slot
    // positions do not shift.
    const Case cases[] = {
        {R"({"Dangqiancundang":"3","Cundanglist":{}})", 0, 0},
        {R"({"Dangqiancundang":1,"Cundanglist":[{"banben":7},17,"x"]})", 1, 3},
        {R"({"Unknown":1,"Cundanglist":null})", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<SaveFile> read = engine::Json::FromText<SaveFile>(c.text);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->Dangqiancundang, c.dangqian);
        EXPECT_EQ(read->Cundanglist.size(), c.slots);
    }
    // Entries that are not records stay empty slots, for the loader's repair to mend.
    const std::optional<SaveFile> mixed =
        engine::Json::FromText<SaveFile>(R"({"Cundanglist":[{"banben":7},17,"x"]})");
    ASSERT_TRUE(mixed.has_value());
    // Asserted because the next line dereferences the slot.
    ASSERT_NE(mixed->Cundanglist[0], nullptr);
    EXPECT_EQ(mixed->Cundanglist[0]->banben, 7);
    EXPECT_EQ(mixed->Cundanglist[1], nullptr);
    EXPECT_EQ(mixed->Cundanglist[2], nullptr);
}

}  // namespace
