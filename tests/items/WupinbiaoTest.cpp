/*
 * Checks the item catalogue held by the Wupin singleton one column at a time, against values
 * written out by hand. The expected ids of a column are built as a set and compared for equality
 * with the set of rows whose field matches, so a row that lacks a value and a row that wrongly
 * gained one both fail. The first test pins which ids exist and in what order, and the others lean
 * on that when they look rows up by id. Further tests cover the columns that hardly vary, the
 * ammunition bindings and a sample of whole rows. The tests only read the catalogue, so they may
 * run in any order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/Zidan.h"
#include "engine/Context.h"
#include "items/Wupin.h"
#include "items/Wupinbiao.h"

namespace {

// Expands inclusive ranges into one set: {{1, 4}, {6, 7}} gives 1, 2, 3, 4, 6, 7, and a single id
// is written as {5, 5}. Overlapping ranges merge, and a range whose first id is above its last
// adds nothing.
std::set<int32_t> Ids(std::initializer_list<std::pair<int32_t, int32_t>> ranges) {
    std::set<int32_t> out;
    for (auto [a, b] : ranges)
        for (int32_t i = a; i <= b; ++i) out.insert(i);
    return out;
}

class WupinbiaoTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so the context already exists when the next line
    // calls Wupin::Instance(). Keep it first.
    engine::Context ctx;
    // A reference to the singleton's own table, not a copy, so the tests see the rows the game
    // code uses.
    const engine::OrderedMap<int32_t, Wupinshuxing>& zidian = Wupin::Instance()->wupinzidian();

    // Walks the whole catalogue and collects the keys of the rows the predicate accepts. It
    // returns the map key rather than row.Id; the first test checks that the two agree.
    std::set<int32_t> Where(const std::function<bool(const Wupinshuxing&)>& pred) const {
        std::set<int32_t> out;
        for (const auto& [id, row] : zidian)
            if (pred(row)) out.insert(id);
        return out;
    }
};

TEST_F(WupinbiaoTest, HoldsIds0To228Then999InOrder) {
    std::vector<int32_t> expected;
    for (int32_t i = 0; i <= 228; ++i) expected.push_back(i);
    expected.push_back(999);
    // A vector rather than a set, so that a wrong order or a repeated id fails as well as a
    // missing one.
    std::vector<int32_t> seen;
    for (const auto& [id, row] : zidian) {
        seen.push_back(id);
        EXPECT_EQ(row.Id, id);
    }
    EXPECT_EQ(seen, expected);
    // Ids 0 to 228 are 229 rows, and 999 makes 230.
    EXPECT_EQ(zidian.Size(), 230u);
    // 229 is the first id past the unbroken run, and looking it up gives a null pointer. WupinTest
    // uses the same id as its unknown item, so a new row 229 would break both.
    EXPECT_EQ(Wupin::Instance()->Chaxun(229), nullptr);
}

TEST_F(WupinbiaoTest, FlagColumnsHoldExactlyTheirIds) {
    struct Column {
        const char* name;
        std::function<bool(const Wupinshuxing&)> flag;
        std::set<int32_t> ids;
    };
    // The predicate accepts each row, which yields all 230 ids; taking out three leaves the 227
    // expected to have Xiaohaopin set.
    std::set<int32_t> everyButThree = Where([](const Wupinshuxing&) { return true; });
    for (int32_t id : {27, 79, 162}) everyButThree.erase(id);
    const std::vector<Column> columns = {
        {"Keshiyong", [](const Wupinshuxing& w) { return w.Keshiyong; },
         Ids({{1, 23},
              {27, 29},
              {59, 59},
              {64, 64},
              {77, 77},
              {79, 92},
              {94, 94},
              {98, 98},
              {101, 107},
              {111, 161},
              {163, 165},
              {184, 184},
              {199, 199},
              {206, 207},
              {211, 211}})},
        {"Xiaohaopin", [](const Wupinshuxing& w) { return w.Xiaohaopin; }, everyButThree},
        {"Jinyouxishiyong", [](const Wupinshuxing& w) { return w.Jinyouxishiyong; },
         Ids({{1, 23}, {27, 29}, {79, 79}, {98, 98}, {101, 104}, {136, 143}, {163, 165}})},
        {"Yaoshui", [](const Wupinshuxing& w) { return w.Yaoshui; }, Ids({{1, 7}})},
        {"Feiqi", [](const Wupinshuxing& w) { return w.Feiqi; },
         Ids({{5, 5}, {8, 23}, {27, 29}, {79, 79}, {97, 97}, {109, 109}})},
        {"Buwending", [](const Wupinshuxing& w) { return w.Buwending; },
         Ids({{101, 101}, {170, 171}, {178, 178}, {182, 182}, {215, 228}})},
        {"Dute", [](const Wupinshuxing& w) { return w.Dute; }, Ids({{162, 162}})},
    };
    for (const Column& c : columns) EXPECT_EQ(Where(c.flag), c.ids) << c.name;

    // The totals the catalogue is known by.
    EXPECT_EQ(columns[0].ids.size(), 111u);
    // The totals count the hand-written sets, not the rows, and so catch a slip in the ranges
    // themselves. Here 23 + 3 + 1 + 1 + 4 + 8 + 3 = 43. The indices follow the order of the list
    // above, so a column inserted in the middle shifts them.
    EXPECT_EQ(columns[2].ids.size(), 43u);
    // The same 23 that WupinTest counts when it tries to add each obsolete item; the two numbers
    // must change together.
    EXPECT_EQ(columns[4].ids.size(), 23u);
}

TEST_F(WupinbiaoTest, NumberColumnsHoldTheirValues) {
    // Maps a weight to the ids that have it. Weight 1 is left out because it is the default
    // checked further down.
    const std::map<int64_t, std::set<int32_t>> weights = {
        {2, {11, 14, 15,  18,  19,  22,  23,  32,  35,  71,  79,  83,
             88, 94, 108, 109, 111, 112, 114, 123, 138, 174, 182, 183}},
        {3, Ids({{33, 33},
                 {36, 36},
                 {59, 59},
                 {67, 67},
                 {72, 72},
                 {93, 93},
                 {97, 97},
                 {117, 117},
                 {129, 130},
                 {133, 134},
                 {144, 160}})},
        {4, {60, 161, 176}},
        {5, Ids({{28, 28},
                 {30, 30},
                 {37, 37},
                 {61, 61},
                 {170, 171},
                 {178, 178},
                 {181, 181},
                 {201, 205},
                 {207, 207}})},
        {6, {48}},
        {7, {38, 50}},
        {8, {52}},
        {10, Ids({{29, 29},
                  {31, 31},
                  {34, 34},
                  {39, 39},
                  {41, 42},
                  {49, 49},
                  {51, 51},
                  {110, 110},
                  {179, 179},
                  {196, 198},
                  {200, 200},
                  {206, 206},
                  {209, 209}})},
        {12, {40, 166}},
        {20, Ids({{43, 43}, {53, 53}, {168, 169}, {208, 208}, {212, 214}})},
        {40, {180}},
        {50, Ids({{105, 107}, {175, 175}})},
        {100, Ids({{215, 228}})},
        {1000, {210}},
        {3000, {177}},
    };
    std::set<int32_t> notOne;
    for (const auto& [value, ids] : weights) {
        // An id listed under two weights by mistake fails here too, since its row can match only
        // one of them.
        EXPECT_EQ(Where([v = value](const Wupinshuxing& w) { return w.Zhongliang == v; }), ids) << value;
        notOne.insert(ids.begin(), ids.end());
    }
    for (const auto& [id, row] : zidian)
        if (!notOne.count(id)) {
            // Id 0 is in none of the lists, for instance, so it must weigh 1. A new row of another
            // weight fails until it is listed.
            EXPECT_EQ(row.Zhongliang, 1) << id;
        }

    // Keyed the other way round from the weights: id first, then value. {60, 10} means row 60 has
    // a Ranshaozhi of 10, while 61 is absent and must have 0.
    const std::map<int32_t, int64_t> fuel = {{47, 1},   {93, 1},  {108, 1},  {32, 5},   {33, 5},
                                             {60, 10},  {63, 15}, {101, 15}, {35, 20},  {36, 20},
                                             {170, 20}, {98, 35}, {42, 50},  {171, 50}, {200, 200}};
    for (const auto& [id, row] : zidian) {
        const auto f = fuel.find(id);
        EXPECT_EQ(row.Ranshaozhi, f == fuel.end() ? 0 : f->second) << id;
        EXPECT_EQ(row.Molizhi, id == 178 ? 100 : 0) << id;
        EXPECT_EQ(row.Chuansongmendaoju, id == 162 ? 1 : 0) << id;
    }
}

TEST_F(WupinbiaoTest, ColumnsEveryRowSharesAndLotteryWorlds) {
    // The sets must not overlap: the loop below keeps the last world that contains the id, so a
    // shared id would be checked against that one alone.
    const std::map<Shijieleixing, std::set<int32_t>> worlds = {
        {Shijieleixing::Tongyong, Ids({{1, 4}, {6, 7}, {49, 49}, {51, 51}, {53, 53}})},
        {Shijieleixing::Yuanshishijie, Ids({{32, 32}, {36, 40}, {54, 54}, {80, 92}})},
        {Shijieleixing::Chihunxing, Ids({{179, 180}, {182, 183}, {185, 188}})},
        {Shijieleixing::Duzhangxing, Ids({{196, 197}})},
        {Shijieleixing::Guanghuixing, Ids({{199, 199}})},
    };
    for (const auto& [id, row] : zidian) {
        SCOPED_TRACE(id);
        // Rows in none of the sets must hold Wu. Id 5 falls in the gap between {1, 4} and {6, 7},
        // so it expects Wu.
        Shijieleixing expected = Shijieleixing::Wu;
        for (const auto& [w, ids] : worlds)
            if (ids.count(id)) expected = w;
        // The list must hold exactly one world; rows without a world carry a single Wu entry, not
        // an empty list.
        EXPECT_EQ(row.Kejianzaoshijie, std::vector<Shijieleixing>{expected});
        EXPECT_EQ(row.Chouqudengji, 1000);
        // A bag entry starts as a copy of its row, and the row itself holds no quantity.
        EXPECT_EQ(row.Shuliang.Value(), 0);
        EXPECT_FALSE(row.Xuanzemubiao);
        EXPECT_EQ(row.Baoshi + row.Shuifen + row.Jingshen + row.Tili, 0);
        EXPECT_FALSE(row.Youxijieshushiyong);
        EXPECT_EQ(row.Level, 0);
        EXPECT_EQ(row.Shiwuleixing, Shipinzhonglei::feishiwu);
        EXPECT_FALSE(row.Kuaijieshiyong);
        EXPECT_TRUE(row.Kedaizou);
        EXPECT_EQ(row.Yishiyongbaifenbi, 0.0f);
        // Being an ASSERT, this ends the test at the first row with no formula, so later rows and
        // the count below are then not checked.
        ASSERT_TRUE(row.Zidangongshi) << "every row has a formula";
    }
    EXPECT_EQ(Where([](const Wupinshuxing& w) { return !w.Zengjiashuxing.empty(); }).size(), 60u);
}

TEST_F(WupinbiaoTest, AmmunitionRowsBindTheirFormulasFamiliesAndByProducts) {
    struct Ammo {
        int32_t id;
        // Kept as a plain function pointer because two std::function objects cannot be compared
        // with each other.
        Zidangongshihanshu* formula;
        Zidanmeiju family;
        std::vector<int32_t> byProducts;
    };
    const std::vector<Ammo> ammo = {
        {185, &Zidan::Putongzidan, Zidanmeiju::Putong, {}},
        {186, &Zidan::Jianyizidan, Zidanmeiju::Putong, {}},
        {187, &Zidan::Chuanjiazidan, Zidanmeiju::Putong, {}},
        {188, &Zidan::Pojiazidan, Zidanmeiju::Putong, {}},
        {189, &Zidan::Jujizidan, Zidanmeiju::Juji, {}},
        {190, &Zidan::Chuanjiajuji, Zidanmeiju::Juji, {}},
        {191, &Zidan::Huonengdianchi, Zidanmeiju::Nengliang, {192}},
        {193, &Zidan::Jiguangdianchi, Zidanmeiju::Nengliang, {192}},
        {194, &Zidan::Fuhuadianchi, Zidanmeiju::Nengliang, {192}},
        {195, &Zidan::Nianxingdianchi, Zidanmeiju::Nengliang, {192}},
    };
    std::set<int32_t> ammoIds;
    for (const Ammo& a : ammo) {
        SCOPED_TRACE(a.id);
        ammoIds.insert(a.id);
        const Wupinshuxing& row = *zidian.Find(a.id);
        // target() gives the stored pointer only if the row was bound with exactly this function
        // pointer type. A lambda wrapping the same formula would give null, hence the ASSERT
        // before it is read.
        auto* bound = row.Zidangongshi.target<Zidangongshihanshu*>();
        ASSERT_NE(bound, nullptr);
        EXPECT_EQ(*bound, a.formula);
        EXPECT_EQ(row.Zidanleixing, std::vector<Zidanmeiju>{a.family});
        // Consuming a unit hands out one of each id listed here, so the four energy rows each
        // return a 192.
        EXPECT_EQ(row.Xiaohaochanwu, a.byProducts);
    }
    // Everything else, the empty battery 192 included, is no ammunition.
    for (const auto& [id, row] : zidian) {
        // Skips the ten ammunition rows gathered above, which leaves 220 rows to hold the
        // defaults.
        if (ammoIds.count(id)) continue;
        SCOPED_TRACE(id);
        auto* bound = row.Zidangongshi.target<Zidangongshihanshu*>();
        ASSERT_NE(bound, nullptr);
        // Rows that are no ammunition still bind a formula, the default one, and their family list
        // holds a single Wu.
        EXPECT_EQ(*bound, &Wupinshuxing::Morengongshi);
        EXPECT_EQ(row.Zidanleixing, std::vector<Zidanmeiju>{Zidanmeiju::Wu});
        EXPECT_TRUE(row.Xiaohaochanwu.empty());
    }

    const auto& names = Wupin::Instance()->zidanzidian();
    ASSERT_EQ(names.Size(), 4u);
    EXPECT_EQ(*names.Find(Zidanmeiju::Wu), "");
    EXPECT_EQ(*names.Find(Zidanmeiju::Putong), "制式子弹");
    EXPECT_EQ(*names.Find(Zidanmeiju::Juji), "狙击子弹");
    EXPECT_EQ(*names.Find(Zidanmeiju::Nengliang), "能量子弹");
}

TEST_F(WupinbiaoTest, SampleRowsFieldByField) {
    struct Named {
        int32_t id;
        const char* name;
        // Null means the description is not compared for this row, only the name.
        const char* miaoshu;
    };
    // Names are not unique: 12 and 64 share one, and so do 27 and 162. Rows must therefore be told
    // apart by id.
    const std::vector<Named> named = {
        {0, "金币", "充满魔力的神奇金币"},
        {5, "", ""},
        {12, "魔力粉尘", nullptr},
        {64, "魔力粉尘", nullptr},
        {27, "神秘碎片", nullptr},
        {30, "活性水晶", "蕴含生命能量的透明水晶\n可用于扩展家园空间"},
        {98, "绷带",
         "使用后获得<color=#3FA941>(10%已损失生命值)</"
         "color>[再生]并减少300+(60%当前[流血]层数)的[流血]和300+(60%当前[重伤]"
         "层数)的[重伤]"},
        {138, "生命宝物", "使用后本次游戏提高500生命值"},
        {143, "法力核心", "使用后本次游戏提高1200法力值"},
        {146, "《筋膜枪使用指南:从入门到瘫痪》", "迷之书籍"},
        {149, "《烹饪艺术:从食材到厨余》", "使用后增加[厨艺精通]能力经验"},
        {162, "神秘碎片", "打破规则的危险物品,持续扩散魔力"},
        {189, "标准狙击弹",
         "基础效果:造成300+<color=#FF6500>(300%攻击力)</"
         "color>的物理伤害\n附加效果:50%造成150%伤害,15%击晕目标1回合"},
        {216, "火焰碎片", "赤魂星核心碎片"},
        {222, "原始核心", "原始星核心"},
        {999, "暂未开放", "暂未开放"},
    };
    for (const Named& n : named) {
        const Wupinshuxing& row = *zidian.Find(n.id);
        EXPECT_EQ(row.Name, n.name) << n.id;
        if (n.miaoshu != nullptr) {
            EXPECT_EQ(row.Miaoshu, n.miaoshu) << n.id;
        }
    }

    using enum shuxingleixing;
    using G = std::vector<Wupinzengjiashuxing>;
    // These are vector comparisons, so the order of the bonuses counts as well as their values.
    EXPECT_EQ(zidian.Find(64)->Zengjiashuxing, (G{{Mp, 40}, {Mag, 20}}));
    EXPECT_EQ(zidian.Find(94)->Zengjiashuxing, (G{{Hp, 100},
                                                  {Mp, 100},
                                                  {Atk, 60},
                                                  {Mag, 60},
                                                  {Def, 40},
                                                  {Res, 30},
                                                  {Hph, 50},
                                                  {Mph, 30},
                                                  {Hjct, 60},
                                                  {Fsct, 40}}));
    EXPECT_EQ(zidian.Find(207)->Zengjiashuxing, (G{{Atk, 5}, {Mag, 5}, {Def, 180}, {Res, 155}, {Hph, 110}}));
    EXPECT_TRUE(zidian.Find(135)->Zengjiashuxing.empty());

    // 178, the rocket fuel, field by field.
    const Wupinshuxing& fuel = *zidian.Find(178);
    EXPECT_EQ(fuel.Name, "魔力燃料");
    EXPECT_EQ(fuel.Miaoshu, "精炼过的特殊燃料,在航空时可发挥更大作用");
    EXPECT_FALSE(fuel.Keshiyong);
    EXPECT_TRUE(fuel.Xiaohaopin);
    EXPECT_FALSE(fuel.Feiqi);
    EXPECT_TRUE(fuel.Buwending);
    EXPECT_EQ(fuel.Zhongliang, 5);
    EXPECT_EQ(fuel.Molizhi, 100);
    // Its value lies in Molizhi instead: 178 is missing from the Ranshaozhi map above, so it must
    // have 0 there although its name calls it a fuel.
    EXPECT_EQ(fuel.Ranshaozhi, 0);
}

}  // namespace
