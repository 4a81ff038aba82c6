/*
 * Checks the treasure catalogue, the merging and loading of owned treasures, the two bonus
 * formulas and the rates set when a run starts. Tests that use the singleton create an
 * engine::Context first and then fetch Zengyi::Instance(); what they change does not carry over
 * into the next context. Adding and loading both produce a list with one entry per kind, in order
 * of first appearance. The formulas are static and are tested without a context.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "core/Zengyi.h"
#include "engine/Context.h"
#include "engine/Log.h"

namespace {

TEST(ZengyiTest, TreasureCatalogueRows) {
    engine::Context ctx;
    Zengyi* zengyi = Zengyi::Instance();
    ASSERT_EQ(zengyi->baowuzidian.Size(), 17u);

    // Ids must run from 0 to 16 without a gap in iteration order, so a renumbered or reordered row
    // fails even while the total stays 17.
    int32_t next = 0;
    // Collecting ids into sets pins the exceptions in both directions: a row that joins a group
    // fails just like one that leaves it.
    std::set<int32_t> zeroBonus, tenBonus, withoutPlaceholder;
    for (const auto& [id, row] : zengyi->baowuzidian) {
        EXPECT_EQ(id, next++);
        EXPECT_EQ(row.Id, id);
        EXPECT_EQ(row.Shuliang, 0);
        EXPECT_EQ(row.Baifenbi, 0.0f);
        EXPECT_FALSE(row.Name.empty());
        if (row.Shuzhi == 0) zeroBonus.insert(id);
        if (row.Shuzhi == 10) tenBonus.insert(id);
        if (row.Miaoshu.find("{0}") == std::string::npos) withoutPlaceholder.insert(id);
    }
    EXPECT_EQ(zeroBonus, (std::set<int32_t>{5, 6, 9, 11, 13}));
    EXPECT_EQ(tenBonus, (std::set<int32_t>{0, 1}));
    EXPECT_EQ(withoutPlaceholder, (std::set<int32_t>{9, 11}));
    EXPECT_EQ(zengyi->baowuzidian.Find(13)->Name, "成长宝物");
    EXPECT_EQ(zengyi->baowuzidian.Find(15)->Miaoshu,
              "每个宝物增加采矿场建筑1采集上限\n(每1000为100%采集进度)\n可无限叠加\n当前加成{0}");
}

TEST(ZengyiTest, LookupHandsOutCopies) {
    engine::Context ctx;
    Zengyi* zengyi = Zengyi::Instance();
    auto row = zengyi->Huoqubaowu(4);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->Name, "强化宝物");
    // If the lookup handed out a reference into the catalogue, this write would show in the second
    // lookup.
    row->Name = "changed";
    EXPECT_EQ(zengyi->Huoqubaowu(4)->Name, "强化宝物");

    // 17 is the first id past the catalogue; a miss gives an empty optional and a log entry that
    // names the id.
    EXPECT_FALSE(zengyi->Huoqubaowu(17).has_value());
    EXPECT_TRUE(ctx.GetLog().Contains("17"));
}

TEST(ZengyiTest, AddingTreasuresMergesByKind) {
    engine::Context ctx;
    Zengyi* zengyi = Zengyi::Instance();
    struct Step {
        int32_t id;
        int64_t count;
        std::vector<Baowuliebiao> after;
    };
    // All steps work on one list, so each expectation builds on the previous one. Kind 2 goes from
    // 1 to 1 - 3 = -2 and keeps its entry, neither clamped nor dropped. The last step adds the
    // largest int64_t to 5 and must saturate instead of wrapping.
    const std::vector<Step> steps = {
        {5, 3, {{5, 3}}},
        {5, 2, {{5, 5}}},
        {2, 1, {{5, 5}, {2, 1}}},
        {99, 4, {{5, 5}, {2, 1}, {99, 4}}},  // ids are not tested against the catalogue
        {2, -3, {{5, 5}, {2, -2}, {99, 4}}},
        {5,
         std::numeric_limits<int64_t>::max(),
         {{5, std::numeric_limits<int64_t>::max()}, {2, -2}, {99, 4}}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.id) + " += " + std::to_string(step.count));
        zengyi->Baowuliebiaojiancha(step.id, step.count);
        EXPECT_EQ(zengyi->baowulist, step.after);
    }
    EXPECT_EQ(zengyi->Baowushuliang(2), -2);
    EXPECT_EQ(zengyi->Baowushuliang(7), 0);
}

TEST(ZengyiTest, LoadingASlotRebuildsBothLists) {
    engine::Context ctx;
    Zengyi* zengyi = Zengyi::Instance();
    // Leftovers that the load must replace: neither kind 8 nor the record below may survive it.
    zengyi->Baowuliebiaojiancha(8, 1);
    zengyi->tongguanlist = {{1, 1}};

    // Kind 2 is stored twice, so loading folds 2 + 4 into 6 at the place of its first entry.
    const std::vector<Baowuliebiao> stored = {{2, 2}, {9, 1}, {2, 4}};
    const std::vector<Tongguanjilu> records = {{12, 1}, {3, 2}};
    zengyi->Zairucundang(stored, records);
    EXPECT_EQ(zengyi->baowulist, (std::vector<Baowuliebiao>{{2, 6}, {9, 1}}));
    EXPECT_EQ(zengyi->tongguanlist, records);

    // Reloading from the live lists themselves (what a save then load round trip does).
    zengyi->Zairucundang(zengyi->baowulist, zengyi->tongguanlist);
    // Holds only if the input is read or copied before the members are emptied, and the count must
    // stay 6 rather than double to 12.
    EXPECT_EQ(zengyi->baowulist, (std::vector<Baowuliebiao>{{2, 6}, {9, 1}}));
    EXPECT_EQ(zengyi->tongguanlist, records);
}

TEST(ZengyiTest, GrowthFormulas) {
    struct Li {
        int64_t n;
        float chengzhang;
        float shuaijian;
    };
    // The third column follows 0.055 times the square root of n: 0.055, 0.55 and 5.5 for 1, 100
    // and 10000. Negative counts give 0, down to the smallest int64_t, which has no positive
    // counterpart.
    const Li cases[] = {
        {0, 0.0f, 0.0f},          {1, 0.01818f, 0.055f}, {100, 0.549938f, 0.55f},
        {10000, 16.63542f, 5.5f}, {-4, 0.0f, 0.0f},      {std::numeric_limits<int64_t>::min(), 0.0f, 0.0f},
    };
    for (const Li& c : cases) {
        SCOPED_TRACE(c.n);
        const float chengzhang = Baowuzidian::Chengzhanggongshi(c.n);
        const float shuaijian = Baowuzidian::Shuaijiangongshi(c.n);
        // The tolerance is absolute up to 1 and relative above it: 1e-5 for 0.55, about 1.7e-4 for
        // 16.6.
        EXPECT_NEAR(chengzhang, c.chengzhang, 1e-5f * std::max(1.0f, c.chengzhang));
        EXPECT_NEAR(shuaijian, c.shuaijian, 1e-6f * std::max(1.0f, c.shuaijian));
    }
    // Single precision throughout: the product of the single-precision power.
    EXPECT_EQ(Baowuzidian::Chengzhanggongshi(100), std::pow(100.0f, 0.74036f) * 0.01818f);
    EXPECT_TRUE(std::isfinite(Baowuzidian::Chengzhanggongshi(std::numeric_limits<int64_t>::max())));
}

TEST(ZengyiTest, RunStartResetsTheRates) {
    struct Li {
        int32_t xunlianchang;
        float jingyan;
    };
    // The experience rate is 1 + 0.03 per level: 10 gives 1.3, and -2 gives 0.94, so a negative
    // level is not clamped.
    for (const Li& c : {Li{0, 1.0f}, Li{10, 1.3f}, Li{-2, 0.94f}}) {
        SCOPED_TRACE(c.xunlianchang);
        engine::Context ctx;
        Zengyi* zengyi = Zengyi::Instance();
        EXPECT_EQ(zengyi->jingyanhuoqulv, 0.0f);
        EXPECT_EQ(zengyi->goldhuoqulv, 0.0f);

        // What the previous run left behind.
        zengyi->jingyanhuoqulv = 3.5f;
        zengyi->wupinzengjialv = 0.2f;
        zengyi->wupinhuoqulv = 2.0f;
        zengyi->goldhuoqulv = 7.0f;
        zengyi->shuxingchengzhanglv = 0.0f;
        zengyi->zhuangbeizengjialv = 0.25f;
        zengyi->Chongzhizengyi(c.xunlianchang);

        EXPECT_FLOAT_EQ(zengyi->jingyanhuoqulv, c.jingyan);
        EXPECT_EQ(zengyi->wupinzengjialv, 1.0f);
        EXPECT_EQ(zengyi->wupinhuoqulv, 1.0f);
        EXPECT_EQ(zengyi->goldhuoqulv, 1.0f);
        EXPECT_EQ(zengyi->shuxingchengzhanglv, 1.0f);
        EXPECT_EQ(zengyi->zhuangbeizengjialv, 0.25f);  // no run start touches it
    }
}

}  // namespace
