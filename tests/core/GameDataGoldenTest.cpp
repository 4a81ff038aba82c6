#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "core/GameData.h"
#include "engine/Context.h"
#include "engine/Json.h"
#include "tests/Golden.h"
#include "tests/core/FullSlot.h"

namespace {

using Tree = nlohmann::ordered_json;

// The saved text is the compact form of the tree the golden file shows, so the file fixes
// every byte the save writes before encrypting, not only the fields.
void ExpectCompactFormOfItsTree(const std::string& text) {
    EXPECT_EQ(Tree::parse(text).dump(-1, ' ', false), text);
}

TEST(GameDataGoldenTest, FullSlotSavesAsTheGoldenText) {
    engine::Context ctx;
    golden::FixCryptoBytes(ctx);
    const std::string text = engine::Json::ToText(fullslot::FullSlot());
    EXPECT_TRUE(golden::Matches("core/FullSlot.json", text));
    ExpectCompactFormOfItsTree(text);
}

TEST(GameDataGoldenTest, NewSlotSavesAsTheGoldenText) {
    engine::Context ctx;
    golden::FixCryptoBytes(ctx);
    const std::string text = engine::Json::ToText(GameData());
    EXPECT_TRUE(golden::Matches("core/NewSlot.json", text));
    ExpectCompactFormOfItsTree(text);
}

}  // namespace
