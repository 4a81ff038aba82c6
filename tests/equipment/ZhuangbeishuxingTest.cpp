/*
 * Checks the equipment record on its own: what a copy made by Fuzhi() carries over or resets, and
 * which fields its JSON form holds. The link to the wearer is left out of both.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "core/Shuxing.h"
#include "engine/Context.h"
#include "engine/Json.h"
#include "equipment/Zhuangbeishuxing.h"

namespace {

TEST(ZhuangbeishuxingTest, FuzhiOwnsItsListsAndDropsTheWearerAndOldSpeed) {
    engine::Context ctx;
    auto wearer = std::make_shared<Shuxing>();
    Zhuangbeishuxing item;
    item.Id = 22;
    item.Beilv = 2.0f;
    item.JCSpeed = 20;
    item.EwaiSpeed = 5;
    item.BfbSpeed = 0.2f;
    // A weak link, kept alive by the local wearer, so the last check can tell the original's live
    // link from the copy's dropped one.
    item.Zhuangbeizhe = wearer;
    item.Zhuangbeizheid = {1};
    item.Zhuangbeijineng.emplace_back();
    item.Yuansulist.emplace_back(Shanghaileixing::Bing, 30, 0.0f, 0.0f, 0, 0.0f, 0);

    Zhuangbeishuxing copy = item.Fuzhi();
    EXPECT_TRUE(copy.Zhuangbeizhe.expired());
    EXPECT_EQ(copy.JCSpeed, 0);
    EXPECT_EQ(copy.EwaiSpeed, 0);
    EXPECT_FLOAT_EQ(copy.BfbSpeed, 0.2f);
    EXPECT_FLOAT_EQ(copy.Beilv, 2.0f);
    EXPECT_EQ(copy.Yuansulist.at(0).Kangxing(), 30);

    // Changing the copy's three lists must not reach the original, so each needs storage of its
    // own.
    copy.Zhuangbeizheid.push_back(4);
    copy.Zhuangbeijineng[0].Level = 9;
    copy.Yuansulist.clear();
    EXPECT_EQ(item.Zhuangbeizheid, std::vector<int32_t>{1});
    EXPECT_EQ(item.Zhuangbeijineng[0].Level, 0);
    EXPECT_EQ(item.Yuansulist.size(), 1u);
    EXPECT_FALSE(item.Zhuangbeizhe.expired());
}

TEST(ZhuangbeishuxingTest, SavedFormLeavesOutTheWearerAndKeepsItsIds) {
    engine::Context ctx;
    Zhuangbeishuxing item;
    item.Zhuangbeizheid = {0, 8};
    const auto tree = nlohmann::ordered_json::parse(engine::Json::ToText(item));
    // Adding or removing a saved field changes this count. ordered_json keeps the keys in text
    // order, which the first and last key checks rely on; plain json would sort them.
    EXPECT_EQ(tree.size(), 67u);
    EXPECT_FALSE(tree.contains("Zhuangbeizhe"));
    EXPECT_EQ(tree.at("Zhuangbeizheid"), nlohmann::ordered_json({0, 8}));
    EXPECT_EQ(tree.begin().key(), "Jiesuo");
    EXPECT_EQ((--tree.end()).key(), "Kouliu");
    // A skill without triggers in the file keeps the catalogue's "use the row" marker.
    const std::optional<Zhuangbeijineng> skill = engine::Json::FromText<Zhuangbeijineng>(R"({"Id":44})");
    ASSERT_TRUE(skill.has_value());
    EXPECT_EQ(skill->Chufa, std::vector<Chufa>{Chufa::Moren});
}

}  // namespace
