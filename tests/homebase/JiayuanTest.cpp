/*
 * Checks the home base's static tables and the conversion of old plot records, without building a
 * scene. The first test turns the building, price, module and mastery tables into one JSON tree
 * and compares it with a golden file, so a change in a saved row shows up there. The second pins
 * the order in which the building table is walked, and the third feeds old records to the
 * converter and compares the result field by field. Each test creates its own engine context
 * before it asks for a manager through Instance().
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Context.h"
#include "homebase/Caikuangchang.h"
#include "homebase/Huojian.h"
#include "homebase/Jiayuan.h"
#include "homebase/KongdiData.h"
#include "homebase/Zhihuijinengliebiao.h"
#include "tests/Golden.h"

namespace {

// The building and mastery catalogues, the build prices and the module tables whole, in the order the game
// walks them.
TEST(JiayuanGoldenTest, BuildingAndMasteryCataloguesMatchTheGoldenFile) {
    engine::Context ctx;
    golden::Tree jianzhu = golden::Tree::array();
    // Rows go into an array, not an object, so the order of the walk is part of what the golden
    // file is compared with.
    for (const auto& [id, row] : Jiayuan::Instance()->jianzhuzidian)
        jianzhu.push_back(golden::SavedForm(row));
    golden::Tree zhihui = golden::Tree::array();
    for (const auto& [leixing, row] : Zhihuijinengliebiao::Instance()->zhihuizidian)
        zhihui.push_back(golden::SavedForm(row));
    // The build prices by kind, 1 to 20.
    golden::Tree xiaohao = golden::Tree::object();
    for (const auto& [id, jiage] : Jiayuan::Instance()->xiaohaozidian)
        xiaohao[std::to_string(id)] = golden::SavedForm(jiage);
    // The two module tables: the mine's and the rocket's.
    golden::Tree gaizao = golden::Tree::object();
    // The first pair spells out its type because the second is a bare braced list, from which no
    // type can be deduced. Pointers are used so that the tables are not copied.
    for (const auto& [name, biao] : {std::pair<const char*, const Gaizaobiao*>{
                                         "Caikuangchang", &Caikuangchang::Instance()->gaizaozidian},
                                     {"Huojian", &Huojian::Instance()->gaizaozidian}}) {
        golden::Tree rows = golden::Tree::array();
        for (const auto& [id, row] : *biao) rows.push_back(golden::SavedForm(row));
        gaizao[name] = rows;
    }
    const golden::Tree catalogue = {{"jianzhuzidian", jianzhu},
                                    {"xiaohaozidian", xiaohao},
                                    {"gaizaozidian", gaizao},
                                    {"zhihuizidian", zhihui}};
    EXPECT_TRUE(golden::Matches("homebase/Jianzhuzhihui.json", catalogue.dump()));
}

// Kind 20 is expected before kind 19, so the table keeps an order of its own and must not be
// sorted by key.
TEST(JiayuanTest, TheBuildListOrderEndsWithTheAltarAfterTheOreWasher) {
    engine::Context ctx;
    std::vector<int32_t> ids;
    for (const auto& [id, row] : Jiayuan::Instance()->jianzhuzidian) {
        ids.push_back(id);
        EXPECT_EQ(row.Id, id);
    }
    EXPECT_EQ(ids, (std::vector<int32_t>{0,  1,  2,  3,  4,  5,  6,  7,  8,  9, 10,
                                         11, 12, 13, 14, 15, 16, 17, 18, 20, 19}));
}

TEST(JiayuanTest, AnOldPlotBecomesAPlotOfItsKind) {
    engine::Context ctx;
    const Jiayuan* jiayuan = Jiayuan::Instance();
    struct Hang {
        KongdiData jiu;
        const char* name;
        const char* miaoshu;
    };
    // All the numbers of the first record are nonzero and differ from each other, so a dropped or
    // swapped field shows. Kind 55 is not in the catalogue, whose kinds run from 0 to 20, and
    // still converts, with an empty name and description.
    const std::vector<Hang> biao = {
        {KongdiData(17, 2, true, 30, 60, 500, 4, 5, 6, 11), "魔力收集器",
         "以缓慢的速度收集魔力\n距离宇宙中心越近效率越高"},
        // The laboratory row is unique, cap 1 and locked: the plot takes none of that.
        {KongdiData(7, 1, false, 0, 0, 0, 0, 0, 0, 0), "实验室", "可以研究新的科技"},
        {KongdiData(55, 1, false, 0, 0, 8, 0, 0, 0, 0), "", ""},
    };
    for (const Hang& h : biao) {
        const Kongdi k = jiayuan->Zhuanhuankongdi(h.jiu);
        EXPECT_EQ(k.Id, h.jiu.Id);
        EXPECT_EQ(k.Level, h.jiu.Level);
        EXPECT_EQ(k.Shiyongzhong, h.jiu.Shiyongzhong);
        EXPECT_EQ(k.Jindu, h.jiu.Jindu);
        EXPECT_EQ(k.Jindushangxian, h.jiu.Jindushangxian);
        EXPECT_EQ(k.Shiyongid, h.jiu.Shiyongid);
        // The old record's first special value becomes Nengliang, so 8 stays 8 for kind 55, while
        // the plot's Teshuzhi2 to Teshuzhi4 start at 0.
        EXPECT_EQ(k.Nengliang, h.jiu.Teshuzhi1);
        EXPECT_EQ(k.Teshuzhi2, 0);
        EXPECT_EQ(k.Teshuzhi3, 0);
        EXPECT_EQ(k.Teshuzhi4, 0);
        EXPECT_EQ(k.Name, h.name);
        EXPECT_EQ(k.Miaoshu, h.miaoshu);
        EXPECT_FALSE(k.Weiyi);
        EXPECT_EQ(k.Kejianzaoshijie, std::vector<Shijieleixing>{Shijieleixing::Tongyong});
        EXPECT_TRUE(k.Gaizaolist.empty());
        EXPECT_TRUE(k.Neizhiwupin.empty());
        EXPECT_EQ(k.Dengjishangxian, 1000000);
        EXPECT_TRUE(k.Jiesuo);
    }
}

}  // namespace
