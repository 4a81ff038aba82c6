// The equipment factory on the built scene: its recipe table, the list a plot opens, the
// detail window and making a piece from gold and materials.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "engine/InputField.h"
#include "engine/Random.h"
#include "equipment/Zhuangbei.h"
#include "equipment/Zhuangbeigongchang.h"
#include "homebase/Kongdiid.h"
#include "tests/Golden.h"
#include "tests/equipment/Gongchangjiaju.h"

namespace {

using W = Shijieleixing;

class ZhuangbeigongchangTest : public Gongchangjiaju {
protected:
    ZhuangbeigongchangTest() { gongchang = Zhuangbeigongchang::Instance(); }

    // A factory of `level` in `shijie`, opened, and its recipe list shown.
    void Liebiao(int32_t level, W shijie = W::Yuanshishijie) {
        Jianzhu(Kongdiid::Zhuangbeigongchang, level, shijie);
        Dakai();
        ASSERT_TRUE(gongchang->xuanzepeifangbutton->Click());
    }
    // The recipe `name` opened and confirmed once.
    void Zhizuo(const std::string& name) {
        ASSERT_TRUE(ClickRow(name)) << name;
        ASSERT_TRUE(jiayuan->jiayuanxinjianbutton->Click());
    }
    static int64_t Gold() { return Held(Wupinid::Jinbi); }
    static std::size_t Owned() { return Slot().Zhuangbeilist.size(); }

    Zhuangbeigongchang* gongchang = nullptr;
};

TEST(ZhuangbeigongchangGoldenTest, TheRecipeTableMatchesTheGoldenFile) {
    engine::Context ctx;
    golden::Tree rows = golden::Tree::array();
    for (const auto& [id, p] : Zhuangbeigongchang::Instance()->peifangzidian) {
        EXPECT_EQ(p.Id, id);
        golden::Tree shijie = golden::Tree::array();
        for (const W w : p.Kejianzaoshijie) shijie.push_back(static_cast<int>(w));
        rows.push_back({{"Id", p.Id},
                        {"Shouhuoid", p.Shouhuoid},
                        {"Name", p.Name},
                        {"Miaoshu", p.Miaoshu},
                        {"Xiaohaolist", golden::SavedForm(p.Xiaohaolist)},
                        {"Gold", p.Gold},
                        {"Xuqiudengji", p.Xuqiudengji},
                        {"Kejianzaoshijie", shijie}});
    }
    EXPECT_EQ(rows.size(), 41u);
    EXPECT_TRUE(
        golden::Matches("equipment/Peifangzidian.json", golden::Tree{{"peifangzidian", rows}}.dump()));
}

// The list filters by world (or Tongyong), the plot's level and the legendary unlock, and
// sorts by required level, then id; the content grows past 18 buttons.
TEST_F(ZhuangbeigongchangTest, TheListFollowsWorldLevelAndUnlock) {
    struct Case {
        W shijie;
        int32_t level;
        bool chuanshuo;
        std::vector<std::string> exact;  // the whole list, in order, when given
        std::vector<std::string> you;
        std::vector<std::string> wu;
        std::size_t count;
        float height;
    };
    const std::vector<std::string> never = {"月神剑", "星辰盾", "月神指环", "魔法之戒", "月神项链"};
    const std::vector<Case> cases = {
        {W::Shuangqixing,
         5,
         false,
         {"新手剑", "新手法杖", "新手护甲", "幸运之戒", "海豚配饰", "电击之刃", "冰盾", "精灵配饰",
          "丛林祝福", "重甲", "辅助瞄准装置", "辅助射击装置"},
         {},
         {},
         12,
         750.0f},
        // Level 0 in the first world: the five without a required level.
        {W::Yuanshishijie,
         0,
         false,
         {"新手剑", "新手法杖", "新手护甲", "幸运之戒", "海豚配饰"},
         {},
         {},
         5,
         750.0f},
        // The fire world adds its own thirteen from level 0 and its star only from 25.
        {W::Chihunxing,
         24,
         false,
         {},
         {"幸运三叶草", "暗影斗篷", "元素石"},
         {"破坏者天星", "雷极之刃"},
         31,
         1350.0f},
        {W::Chihunxing, 25, false, {}, {"破坏者天星"}, {"天国战甲", "命运轮盘", "神枪"}, 32, 1350.0f},
        {W::Shuangqixing, 100, false, {}, {"奇迹法杖"}, {"幸运三叶草", "破坏者天星", "天国战甲"}, 18, 750.0f},
        // Each legendary piece only with the unlock and only in its own world.
        {W::Guanghuixing, 0, true, {}, {"天国战甲"}, {"命运轮盘", "神枪"}, 6, 750.0f},
        {W::Duzhangxing, 0, true, {}, {"命运轮盘"}, {"天国战甲", "神枪"}, 6, 750.0f},
        {W::Yuanshishijie, 0, true, {}, {"神枪"}, {"天国战甲", "命运轮盘"}, 6, 750.0f},
        {W::Yuanshishijie, 0, false, {}, {}, {"神枪"}, 5, 750.0f},
        {W::Leitingxing, 10, false, {}, {"雷极之刃"}, {}, 19, 870.0f},
        {W::Chihunxing, 1000, true, {}, {"破坏者天星"}, {"天国战甲", "命运轮盘", "神枪"}, 32, 1350.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(static_cast<int>(c.shijie)) + " level " +
                     std::to_string(c.level));
        Slot().Jiesuochuanshuozhuangbei = c.chuanshuo;
        Liebiao(c.level, c.shijie);
        const std::vector<std::string> rows = Rows();
        if (!c.exact.empty()) {
            EXPECT_EQ(rows, c.exact);
        }
        for (const std::string& name : c.you) EXPECT_NE(Row(name), nullptr) << name;
        for (const std::string& name : c.wu) EXPECT_EQ(Row(name), nullptr) << name;
        for (const std::string& name : never) EXPECT_EQ(Row(name), nullptr) << name;
        EXPECT_EQ(rows.size(), c.count);
        EXPECT_EQ(Height(), c.height);
        EXPECT_TRUE(jiayuan->jiayuanxinjianbeijing->activeSelf());
        EXPECT_EQ(gongchang->zhizuogongchangdengjitext->text, "装备工厂" + std::to_string(c.level));
    }
}

// The detail shows the base values of a copy of the template, the gold in the world's
// gold item and the materials; no amount is asked and the confirm reads "制作".
TEST_F(ZhuangbeigongchangTest, TheDetailShowsBaseValuesAndBothCosts) {
    Slot().Jiesuochuanshuozhuangbei = true;
    Liebiao(0, W::Guanghuixing);
    ASSERT_TRUE(ClickRow("新手剑"));
    EXPECT_EQ(Detail(), "新手剑\n装备大小:1\n[攻击力+25]\n[护甲穿透+10]\n技能:无\n\n所需材料:[金币*30]");
    EXPECT_TRUE(jiayuan->jiayuanxinjianshuomingbeijing->activeSelf());
    EXPECT_FALSE(jiayuan->jiayuanxinjianshurukuang->GetObject()->activeSelf());
    EXPECT_TRUE(jiayuan->jiayuanxinjianbutton->GetObject()->activeSelf());
    EXPECT_EQ(jiayuan->jiayuanxinjianbuttontext->text, "制作");

    ASSERT_TRUE(ClickRow("天国战甲"));
    EXPECT_EQ(
        Detail(),
        "天国战甲\n<color=#D66321>[传说]</color>\n装备大小:20\n[生命值+1500]\n[防御+200]\n[法术抗性+200]\n"
        "技能:[祝福][幻光]\n所需材料:[金币*100000][神性晶石*1]");
    // The catalogue row was described through a copy.
    const Zhuangbeishuxing* moban = Zhuangbei::Instance()->Zhuangbeimoban(34);
    ASSERT_NE(moban, nullptr);
    EXPECT_EQ(moban->Name, "天国战甲");
    EXPECT_TRUE(moban->Zhuangbeizheid.empty());
}

// Making the legendary armour pays its gold and its divine crystal once, and adds one
// piece of template 34; making it again with the crystal spent is refused.
TEST_F(ZhuangbeigongchangTest, CraftingPaysGoldAndTheCrystalOnce) {
    Slot().Jiesuochuanshuozhuangbei = true;
    Liebiao(3, W::Guanghuixing);
    Give(Wupinid::Jinbi, 250000);
    Give(Wupinid::Shenxingjingshi, 1);
    const std::size_t before = Owned();
    Zhizuo("天国战甲");
    EXPECT_EQ(Gold(), 150000);
    EXPECT_EQ(Held(Wupinid::Shenxingjingshi), 0);
    ASSERT_EQ(Owned(), before + 1);
    EXPECT_EQ(Slot().Zhuangbeilist.back()->Id, 34);
    EXPECT_GE(Slot().Zhuangbeilist.back()->Beilv, 1.03f);
    EXPECT_LE(Slot().Zhuangbeilist.back()->Beilv, 3.5f);
    EXPECT_EQ(gongchang->zhizuogongchangdengjitext->text, "装备工厂3");

    ClearTip();
    ASSERT_TRUE(jiayuan->jiayuanxinjianbutton->Click());
    EXPECT_EQ(Tip(), "数量不足");
    EXPECT_EQ(Gold(), 150000);
    EXPECT_EQ(Owned(), before + 1);
}

// Every refusal is "数量不足" and leaves gold, materials and owned pieces as they were.
TEST_F(ZhuangbeigongchangTest, EachRefusalChangesNothing) {
    struct Case {
        const char* name;
        std::string recipe;
        int64_t gold;
        int64_t jingshi;
    };
    const std::vector<Case> cases = {
        {"no divine crystal", "天国战甲", 100000, 0},
        {"the crystal without the gold", "天国战甲", 99999, 1},
        {"one gold short", "新手剑", 29, 0},
        {"no gold at all", "新手剑", 0, 3},
    };
    Slot().Jiesuochuanshuozhuangbei = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Liebiao(0, W::Guanghuixing);
        Wupin::Instance()->Wupinlist().clear();
        if (c.gold > 0) Give(Wupinid::Jinbi, c.gold);
        if (c.jingshi > 0) Give(Wupinid::Shenxingjingshi, c.jingshi);
        const std::size_t before = Owned();
        ClearTip();
        Zhizuo(c.recipe);
        EXPECT_EQ(Tip(), "数量不足");
        EXPECT_EQ(Gold(), c.gold);
        EXPECT_EQ(Held(Wupinid::Shenxingjingshi), c.jingshi);
        EXPECT_EQ(Owned(), before);
    }
}

// The strength is drawn over [1 + 0.01 L, 2 + 0.5 L], both ends reached.
TEST_F(ZhuangbeigongchangTest, TheStrengthSpansItsRangeAtBothEnds) {
    struct Case {
        int32_t level;
        float u;
        float beilv;
    };
    const std::vector<Case> cases = {{0, 0.0f, 1.0f}, {0, 1.0f, 2.0f}, {10, 0.0f, 1.1f}, {10, 1.0f, 7.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.u));
        Liebiao(c.level);
        Give(Wupinid::Jinbi, 30);
        ctx.GetRandom().SetGameplayScript({c.u});
        Zhizuo("新手剑");
        ctx.GetRandom().SetGameplayScript({});
        ASSERT_FALSE(Slot().Zhuangbeilist.empty());
        EXPECT_EQ(Slot().Zhuangbeilist.back()->Id, 0);
        EXPECT_FLOAT_EQ(Slot().Zhuangbeilist.back()->Beilv, c.beilv);
    }
}

}  // namespace
