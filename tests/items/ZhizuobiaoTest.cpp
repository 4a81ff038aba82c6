// The six recipe tables as data, and copies of their rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Context.h"
#include "items/Wupin.h"
#include "items/Zhizuobiao.h"
#include "items/Zhizuoliebiao.h"

namespace {

using W = Shijieleixing;

// Ids in iteration order and unsorted, because the order in which a table lists its rows is part
// of what is checked.
std::vector<int32_t> Ids(const Peifangbiao& biao) {
    std::vector<int32_t> ids;
    for (const auto& [id, hang] : biao) ids.push_back(id);
    return ids;
}

// Every field of a recipe as one comparable text.
std::string Quanbu(const Zhizuoliebiao& p) {
    // The fields are joined by bars and each list item ends in a comma, so an empty list shows as
    // two bars in a row. Chances print with six decimals, such as 0.500000, and the two yes/no
    // pairs appear as two digits each.
    std::string s = std::to_string(p.Id) + "|" + p.Name + "|" + p.Miaoshu + "|" +
                    std::to_string(p.Xiaohaonengliang) + "|" + std::to_string(p.Shouhuoshuliang) + "|" +
                    std::to_string(p.Shouhuoid) + "|";
    for (const Xiaohaowu& c : p.Xiaohaolist)
        s += std::to_string(c.Id) + "*" + std::to_string(c.Shuliang) + ",";
    s += "|" + std::to_string(p.Xuqiudengji) + "|" + std::to_string(p.Jiesuo) + std::to_string(p.Jiacheng) +
         "|";
    for (W w : p.Kejianzaoshijie) s += std::to_string(static_cast<int32_t>(w)) + ",";
    s += "|";
    for (const Fuchanwuhang& f : p.Fuchanwu)
        s += std::to_string(f.Id) + ":" + std::to_string(f.Jilv) + "*" + std::to_string(f.Shuliang) + ",";
    return s + "|" + std::to_string(p.Zidanlei) + std::to_string(p.Yijieliaoli);
}

TEST(ZhizuobiaoTest, EachTableHoldsItsRowsInTheOrderTheListShowsThem) {
    // The tables keep the order in which rows were added: 14 and 22 stand between 10 and 11, and
    // 18 comes before 17. A container sorted by id would fail here.
    EXPECT_EQ(Ids(Zhizuobiao::Zhizuo()), (std::vector<int32_t>{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 14,
                                                               22, 11, 12, 13, 15, 16, 18, 17, 19, 20, 21}));
    EXPECT_EQ(Ids(Zhizuobiao::Ronglu()), (std::vector<int32_t>{0,  16, 1,  2,  3,  4,  5,  6,  7,  8, 9,
                                                               10, 11, 12, 13, 14, 15, 17, 18, 19, 20}));
    // The ids have a gap, 5 and 6 are not used, so an id cannot serve as a position in the table.
    EXPECT_EQ(Ids(Zhizuobiao::Mofa()), (std::vector<int32_t>{0, 1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(Ids(Zhizuobiao::Fensuiji()), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(Ids(Zhizuobiao::Xikuang()), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    std::vector<int32_t> chufang;
    for (int32_t i = 0; i < 28; ++i) chufang.push_back(i);
    EXPECT_EQ(Ids(Zhizuobiao::Chufang()), chufang);
}

TEST(ZhizuobiaoTest, RowsCarryTheirProductMaterialsByProductsWorldsAndFlags) {
    struct Case {
        const char* biao;
        // A function that builds the table, so the row is read from a table made for this case.
        Peifangbiao (*jianli)();
        int32_t id;
        std::string quanbu;
    };
    // Read row 5 as: 60 energy, yields 10 of item 54, takes 10 of item 55 and 2 of item 172, needs
    // level 0, is unlocked with mastery bonus (11), belongs to world 2, has two by-product lines,
    // and is neither ammunition nor a special recipe (00).
    const std::vector<Case> cases = {
        // An item named twice among the by-products is rolled twice.
        {"zhizuolist", &Zhizuobiao::Zhizuo, 5,
         "5|水源净化|净化为干净的水|60|10|54|55*10,172*2,|0|11|2,|108:1.000000*5,108:0.500000*5,|00"},
        // Yield 0: only by-products.
        {"zhizuolist", &Zhizuobiao::Zhizuo, 22, "22|木材||10|0|32|47*10,|0|11|2,|32:0.250000*1,|00"},
        {"ronglulist", &Zhizuobiao::Ronglu, 13,
         "13|简易熔炼|熔化熔岩矿|200|0|180|180*1,|0|11|3,|49:0.100000*1,51:0.100000*1,53:0.100000*1,"
         "179:1.000000*1,181:0.100000*1,|00"},
        // Listed in no world.
        {"ronglulist", &Zhizuobiao::Ronglu, 10, "10|钻石|将钻石矿石烧成钻石|1000|1|110|41*1,|0|11|12,||00"},
        // No mastery bonus, ammunition.
        {"zhizuolist", &Zhizuobiao::Zhizuo, 17, "17|火能电池||500|30|191|192*30,|0|10|2,||10"},
        {"zhizuolist", &Zhizuobiao::Zhizuo, 18, "18|能量电池||200|30|192|51*10,49*5,60*10,|0|11|2,||10"},
        {"mofalist", &Zhizuobiao::Mofa, 8,
         "8|水晶注能|水晶注入能量|200|0|61|61*1,|0|10|0,|30:0.100000*1,|00"},
        {"chufanglist", &Zhizuobiao::Chufang, 26,
         "26|火焰果烹饪|去除火焰果的热量,变得可食用|30|1|206|183*3,54*1,|0|11|3,||00"},
        {"xikuanglist", &Zhizuobiao::Xikuang, 6, "6|绿水晶||150|1|202|210*1,54*2,|0|11|2,||00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.biao) + " " + std::to_string(c.id));
        // Find returns a pointer into the table, so the table must be held in a variable for as
        // long as the row is used.
        const Peifangbiao biao = c.jianli();
        const Zhizuoliebiao* hang = biao.Find(c.id);
        ASSERT_NE(hang, nullptr);
        EXPECT_EQ(Quanbu(*hang), c.quanbu);
    }
}

TEST(ZhizuobiaoTest, EveryRowIsAvailableAtLevelZeroAndNamesOnlyItemsTheCatalogueHas) {
    engine::Context ctx;
    const Wupin* wupin = Wupin::Instance();
    int32_t hangshu = 0;
    int32_t wujiacheng = 0;
    // The six builder functions differ only in name, so one loop covers them; the two counters run
    // across all six tables.
    for (Peifangbiao (*jianli)() : {&Zhizuobiao::Ronglu, &Zhizuobiao::Zhizuo, &Zhizuobiao::Mofa,
                                    &Zhizuobiao::Chufang, &Zhizuobiao::Fensuiji, &Zhizuobiao::Xikuang}) {
        for (const auto& [id, p] : jianli()) {
            SCOPED_TRACE(p.Name);
            ++hangshu;
            if (!p.Jiacheng) ++wujiacheng;
            EXPECT_EQ(p.Id, id);
            EXPECT_EQ(p.Xuqiudengji, 0);
            EXPECT_TRUE(p.Jiesuo);
            EXPECT_FALSE(p.Yijieliaoli);
            EXPECT_FALSE(p.Name.empty());
            // Chaxun returns null for an id the catalogue lacks, which would leave a recipe with a
            // product, material or by-product that cannot be shown or stored.
            EXPECT_NE(wupin->Chaxun(p.Shouhuoid), nullptr);
            for (const Xiaohaowu& c : p.Xiaohaolist) EXPECT_NE(wupin->Chaxun(c.Id), nullptr) << c.Id;
            for (const Fuchanwuhang& f : p.Fuchanwu) EXPECT_NE(wupin->Chaxun(f.Id), nullptr) << f.Id;
        }
    }
    // The total is 21 + 23 + 12 + 28 + 10 + 6 in the order of the loop. Adding or removing a row
    // means changing this number and the id lists above.
    EXPECT_EQ(hangshu, 100);
    // Four batteries of the crafting works and three rows of the magic institute.
    EXPECT_EQ(wujiacheng, 7);
}

TEST(ZhizuobiaoTest, MissingListsTakeTheirDefaultsAndCopiesNeverChangeTheRow) {
    // Materials, worlds and by-products are passed as std::nullopt. Materials and by-products
    // become empty, but the world list becomes Tongyong, so the recipe is not left without a
    // world.
    const Zhizuoliebiao kong(3, 54, "水", "", 1, 1, std::nullopt, 0, true, true, std::nullopt, std::nullopt,
                             false, false);
    EXPECT_TRUE(kong.Xiaohaolist.empty());
    EXPECT_EQ(kong.Kejianzaoshijie, std::vector<W>{W::Tongyong});
    EXPECT_TRUE(kong.Fuchanwu.empty());

    const Peifangbiao biao = Zhizuobiao::Zhizuo();
    // Row 5 has both materials and by-products, which the changes below need: they write to
    // element 0 of each list.
    const Zhizuoliebiao& yuan = *biao.Find(5);
    const std::string qian = Quanbu(yuan);
    // The three ways to duplicate a row are tested alike: the copy method, the copy constructor
    // and assignment over an existing recipe.
    Zhizuoliebiao fuzhi = yuan.Fuzhi();
    Zhizuoliebiao gouzao(yuan);
    Zhizuoliebiao fuzhi2;
    fuzhi2 = yuan;
    // Each copy must first equal the row and is then changed, so a list shared with the row or
    // with another copy would be noticed.
    for (Zhizuoliebiao* p : {&fuzhi, &gouzao, &fuzhi2}) {
        EXPECT_EQ(Quanbu(*p), qian);
        p->Xiaohaolist[0].Shuliang = 99;
        p->Xiaohaolist.emplace_back(1, 1);
        p->Kejianzaoshijie.push_back(W::Chihunxing);
        // The element is changed before the list is cleared, so sharing of single elements would
        // show as well as sharing of the whole list.
        p->Fuchanwu[0].Jilv = 0.0f;
        p->Fuchanwu.clear();
        p->Shouhuoshuliang = 7;
    }
    EXPECT_EQ(Quanbu(yuan), qian);
}

}  // namespace
