// The training ground on the built scene: the ability catalogue, the hero list, one
// hero's ability list with its prices, training paid in potential gems, and the value
// lines of the trained abilities on the hero sheet.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "battle/Zhandou.h"
#include "core/GameData.h"
#include "core/Renwuid.h"
#include "core/Renwujichushuxingscripts.h"
#include "core/Save.h"
#include "core/Tianfu.h"
#include "engine/Button.h"
#include "engine/Context.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "homebase/Jiayuan.h"
#include "homebase/Kongdiid.h"
#include "homebase/Nengli.h"
#include "homebase/Nengliid.h"
#include "homebase/Xunlianchang.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "runs/Shijieleixing.h"
#include "scene/SceneBuilder.h"
#include "tests/Golden.h"

namespace {

using W = Shijieleixing;
// The length of one frame. Tests run a frame after a list is rebuilt, so that rows already
// destroyed are gone before the next look.
constexpr float kStep = 1.0f / 60.0f;

// The built scene in a new slot with heroes 0, 3, 6 and 9 unlocked and a level-2
// training ground as the only plot, its panel open.
class XunlianchangTest : public ::testing::Test {
protected:
    // The heroes are unlocked between two frames and the plot is added after them. As the one plot
    // it has index 0, and opening it here means that each test starts on the training ground's
    // panel.
    XunlianchangTest() {
        SceneBuilder::Install(scene);
        scene.RunFrame(kStep);
        for (int32_t id : {Renwuid::Liweian, Renwuid::Lilisi, Renwuid::Liuli, Renwuid::Jin})
            Renwujichushuxingscripts::Instance()->Jiesuojuese(id);
        scene.RunFrame(kStep);
        jiayuan = Jiayuan::Instance();
        x = Xunlianchang::Instance();
        Kongdi& k = jiayuan->Xinjiankongdi();
        k.Id = Kongdiid::Xunlianchang;
        k.Level = 2;
        // gtest's ASSERT macros return from the function and cannot be used in a constructor, so
        // these are EXPECTs; a failure is recorded and the test body still runs.
        EXPECT_TRUE(jiayuan->jiayuanbutton->Click());
        EXPECT_TRUE(jiayuan->objlist[0]->Find("空地Button")->GetComponent<engine::Button>()->Click());
    }

    // The live slot by reference, so a record changed here is seen by the panel on its next
    // rebuild.
    static GameData& Slot() { return Save::Dangqiancundang(); }
    // Stacks of potential gems in the current world's bag, one entry each.
    static void Gems(const std::vector<int64_t>& stacks) {
        // Empties the whole bag first, other items included, so the gem count is exactly the sum
        // of `stacks`; an empty list means no gem entry at all.
        Wupin* wupin = Wupin::Instance();
        std::vector<Wupinshuxing>& bag = wupin->Wupinlist();
        bag.clear();
        for (int64_t n : stacks) {
            // A copy of the catalogue row is changed, not the row itself, which the next stack is
            // copied from again.
            Wupinshuxing w = wupin->Chaxun(Wupinid::Qianlibaoshi)->Fuzhi();
            w.Shuliang.SetValue(n);
            bag.push_back(std::move(w));
        }
    }
    static int64_t Gemcount() { return Wupin::Instance()->Zongshuliang(Wupinid::Qianlibaoshi); }
    std::string Tip() const { return Zhandou::Instance()->Tishitext->text; }

    // The hero list opened and hero `name` picked, as the player does.
    void Pick(const std::string& name) {
        // The press rebuilds the hero list before it is searched, so heroes unlocked since the
        // last call are found. The button is looked up by object name, which is the hero's name.
        ASSERT_TRUE(x->xunlianbutton->Click());
        for (const auto& b : x->objliebiao) {
            if (b->name == name) {
                ASSERT_TRUE(b->Find("按钮Button")->GetComponent<engine::Button>()->Click());
                // Leaves straight after the click instead of going on through a list that the
                // click may have changed.
                return;
            }
        }
        FAIL() << "no hero button " << name;
    }
    // Finds a live ability row by name. Null and destroyed entries are passed over, so a row from
    // before a rebuild is not returned; null means the hero is not offered that ability.
    engine::Object* Row(const std::string& name) const {
        for (const auto& r : x->jinengliebiao) {
            if (r.Get() != nullptr && !r->IsDestroyed() && r->name == name) return r.Get();
        }
        return nullptr;
    }
    // A missing row answers with a readable text, so the comparison fails with the row's name in
    // the message instead of a null access.
    std::string Cell(const std::string& row, const char* cell) const {
        engine::Object* r = Row(row);
        if (r == nullptr) return "(no row " + row + ")";
        return r->Find(cell)->GetComponent<engine::Text>()->text;
    }
    // The use button of a row, then the confirm: one training as the player asks for it.
    void Train(const std::string& row) {
        engine::Object* r = Row(row);
        ASSERT_NE(r, nullptr) << row;
        engine::Object* use = r->Find("使用Button");
        // A row at its cap has this button off, so a caller that tries to train past the cap is
        // told here.
        ASSERT_TRUE(use->activeSelf()) << row;
        ASSERT_TRUE(use->GetComponent<engine::Button>()->Click());
        ASSERT_TRUE(x->quedingxunlianbutton->Click());
        // Confirming rebuilds the rows; the frame lets the old ones go before the caller looks
        // again.
        scene.RunFrame(kStep);
    }
    // Turns the rows on screen back into catalogue ids by comparing names, in the order of the
    // rows. It reads the list without the checks Row makes, so it belongs right after Pick.
    std::vector<int32_t> OfferedIds() const {
        std::vector<int32_t> ids;
        for (const auto& r : x->jinengliebiao) {
            for (const auto& [id, row] : x->nenglizidian) {
                if (row.Name == r->name) ids.push_back(id);
            }
        }
        return ids;
    }

    // Declared ahead of `scene`, which is a reference into it; the order of declaration is the
    // order of initialisation.
    engine::Context ctx;
    engine::Scene& scene = ctx.GetScene();
    Jiayuan* jiayuan = nullptr;
    Xunlianchang* x = nullptr;
};

// ---- The catalogue ------------------------------------------------------------------------

TEST(NenglizidianGoldenTest, TheAbilityCatalogueMatchesTheGoldenFile) {
    // The rows are written in the dictionary's own order, so a moved row fails the comparison as a
    // changed one does.
    engine::Context ctx;
    golden::Tree rows = golden::Tree::array();
    for (const auto& [id, row] : Xunlianchang::Instance()->nenglizidian)
        rows.push_back(golden::SavedForm(row));
    EXPECT_TRUE(golden::Matches("homebase/Nenglizidian.json", rows.dump()));
}

// The golden file pins the contents; this test pins the rules between fields and the number of
// rows of each kind, so a careless update of the golden file is still noticed.
TEST(NenglizidianTest, SeventyEightRowsInListOrderWithTheirKindsCounted) {
    engine::Context ctx;
    std::vector<int32_t> ids;
    int guding = 0, zhuanshu = 0, juexing = 0, yishijie = 0, quanbu = 0;
    for (const auto& [id, row] : Xunlianchang::Instance()->nenglizidian) {
        EXPECT_EQ(row.Id, id);
        EXPECT_EQ(row.Level, 0);
        // A fixed-text row carries no format; every other row has one with {0}.
        EXPECT_EQ(row.Jutimiaoshu.empty(), row.Gudingwenben) << id;
        if (!row.Gudingwenben) {
            EXPECT_NE(row.Jutimiaoshu.find("{0}"), std::string::npos) << id;
        }
        ids.push_back(id);
        guding += row.Gudingwenben;
        zhuanshu += row.Zhuanshujineng;
        juexing += row.Juexingxuqiu == 1;
        // Counts the rows tied to particular worlds: an ability open in all of them holds exactly
        // the one entry Tongyong.
        yishijie += row.Kejianzaoshijie != std::vector<W>{W::Tongyong};
        quanbu += row.Kexuexilist == std::vector<int32_t>{Nengli::Suoyourenwu};
    }
    // The ids do not run straight through: 58 to 77 stand before 46 to 57. That makes 46 + 20 + 12
    // = 78 rows, and the offered lists follow this order.
    std::vector<int32_t> order;
    for (int32_t i = 0; i <= 45; ++i) order.push_back(i);
    for (int32_t i = 58; i <= 77; ++i) order.push_back(i);
    for (int32_t i = 46; i <= 57; ++i) order.push_back(i);
    EXPECT_EQ(ids, order);
    EXPECT_EQ(guding, 30);
    EXPECT_EQ(zhuanshu, 4);
    EXPECT_EQ(juexing, 2);
    EXPECT_EQ(yishijie, 12);
    EXPECT_EQ(quanbu, 14);
    // The one description with a line break.
    EXPECT_EQ(Xunlianchang::Instance()->nenglizidian.Find(Nengliid::Yongsheng)->Miaoshu,
              "每5次战斗结束后获得10[复活]和1[不死]\n当[复活]层数达到100,[不死]层数达到3时不再增加");
}

// The heroes' talents read these amounts; a wrong one changes a hero in every fight.
TEST(NenglizidianTest, TheAmountsTheTalentsReadAreTheCataloguesOwn) {
    engine::Context ctx;
    struct Case {
        int32_t id;
        float zengliang;
    };
    // Gain per level by ability id, for the ids that do not form a run of equal values. The two
    // loops below add 0 to 7 and 46 to 57, whose gain is 1.
    std::vector<Case> cases = {{8, 2.0f},   {9, 5.0f},  {10, 1.0f}, {17, 0.5f}, {19, 2.0f}, {20, 3.0f},
                               {24, 10.0f}, {27, 3.0f}, {30, 0.2f}, {32, 1.5f}, {37, 1.0f}, {45, 1.0f},
                               {59, 1.0f},  {61, 1.0f}, {65, 3.0f}, {67, 3.0f}, {68, 2.5f}, {69, 1.0f},
                               {70, 3.0f},  {74, 1.0f}, {76, 0.5f}, {77, 0.5f}};
    for (int32_t id = 0; id <= 7; ++id) cases.push_back({id, 1.0f});
    for (int32_t id = 46; id <= 57; ++id) cases.push_back({id, 1.0f});
    const auto& zidian = Xunlianchang::Instance()->nenglizidian;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const Nengli* row = zidian.Find(c.id);
        ASSERT_NE(row, nullptr);
        // Compared exactly, without a tolerance.
        EXPECT_EQ(row->Zengliang, c.zengliang);
    }
}

// Leaving a list out is not the same as an empty one: the constructor puts in the marker entry for
// everyone, -1 for heroes and Tongyong for worlds. A list that is given is kept as it is.
TEST(NenglizidianTest, ANullHeroOrWorldListMeansEveryHeroOrEveryWorld) {
    const Nengli n(7, "a", "b", 0, 3, 10, std::nullopt, false, 0, "{0}", 1.0f, false, std::nullopt);
    EXPECT_EQ(n.Kexuexilist, std::vector<int32_t>{-1});
    EXPECT_EQ(n.Kejianzaoshijie, std::vector<W>{W::Tongyong});
    const Nengli m(7, "a", "b", 0, 3, 10, std::vector<int32_t>{4}, false, 0, "{0}", 1.0f, false,
                   std::vector<W>{W::Anyingxing});
    EXPECT_EQ(m.Kexuexilist, std::vector<int32_t>{4});
    EXPECT_EQ(m.Kejianzaoshijie, std::vector<W>{W::Anyingxing});
}

// ---- Value lines --------------------------------------------------------------------------

TEST(NenglizidianTest, TheValueLineFillsEveryPlaceholderInSinglePrecisionAndBrightensAtTheCap) {
    engine::Context ctx;
    const auto& zidian = Xunlianchang::Instance()->nenglizidian;
    struct Case {
        int32_t id;
        int32_t level, shangxian;
        const char* line;
    };
    // The number is gain × level: 0.2 × 3 prints as 0.6 in single precision, where double
    // precision would show 0.6000000000000001. A line turns to the brighter colour when the level
    // equals the cap, as 5 of 5 does and 3 of 5 does not. The resistance line has the placeholder
    // twice, and both must be filled.
    const std::vector<Case> cases = {
        {Nengliid::Shengminghuifu, 3, 5, "<color=#B01F0E>每回合恢复0.6%最大生命值</color>\n"},
        {Nengliid::Shengminghuifu, 5, 5, "<color=#D66321>每回合恢复1%最大生命值</color>\n"},
        {Nengliid::Jianjia, 3, 10, "<color=#B01F0E>护盾额外获得4.5%</color>\n"},
        {Nengliid::Kangxingqianghuahuo, 12, 1000000, "<color=#B01F0E>固定火焰抗性+12+12%</color>\n"},
        {Nengliid::Gaowen, 0, 1000000, "<color=#B01F0E>热能上限+0</color>\n"},
        {Nengliid::Zhansha, 1, 1, "<color=#D66321>造成伤害时目标每损失1%生命值伤害+2%</color>\n"},
        // Fixed text even below the cap, and even with an amount.
        {Nengliid::Shikonghongliu, 0, 1,
         "<color=#D66321>造成伤害时,所有冷却未完成的技能每1回合冷却使本次伤害+0.5%</color>\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(zidian.Find(c.id)->Shuzhimiaoshu(c.level, c.shangxian), c.line);
    }
}

// Of the four records two belong to the hero asked for and have a catalogue row; their lines come
// out in record order. The one with id 999 is left out without disturbing the line after it, and a
// hero with no record gets an empty text.
TEST_F(XunlianchangTest, TheHeroTextListsTheHerosTrainedAbilitiesInRecordOrderSkippingUnknownOnes) {
    Slot().Tianfulist = {Tianfu(Renwuid::Xueying, Nengliid::Shengminghuifu, 3, 5),
                         Tianfu(Renwuid::Qianyu, Nengliid::Shejiqianghua, 1, 10),
                         Tianfu(Renwuid::Xueying, 999, 1, 1), Tianfu(Renwuid::Xueying, Nengliid::Yuhe, 1, 1)};
    EXPECT_EQ(Renwujichushuxingscripts::Instance()->Miaoshujiancha(Renwuid::Xueying),
              "<color=#B01F0E>每回合恢复0.6%最大生命值</color>\n<color=#D66321>每损失1%生命值治疗效果+1%</"
              "color>\n");
    EXPECT_EQ(Renwujichushuxingscripts::Instance()->Miaoshujiancha(Renwuid::Luolan), "");
}

// ---- Prices -------------------------------------------------------------------------------

TEST(NenglizidianTest, PricesAreSixtyFourBitAndALevelBelowZeroPricesAsZero) {
    engine::Context ctx;
    const auto& zidian = Xunlianchang::Instance()->nenglizidian;
    // A made-up ability with a high base price and a price that grows with the square of the
    // level, to reach numbers the catalogue does not.
    const Nengli dear(99, "", "", 0, 1000000, 65000, std::nullopt, true, 0, "{0}", 1.0f, false, std::nullopt);
    struct Case {
        const Nengli* row;
        int32_t level;
        int64_t price;
    };
    // The argument is the current level and the result is the price of the next. Level -1 costs
    // 50, as level 0 does, and not 0. 65000 × 1000000 × 1000000 = 65000000000000000 still fits 64
    // bits; at the highest level the next one is 2147483648, its square × 65000 does not fit, and
    // the price stays at the 64-bit maximum.
    const std::vector<Case> cases = {
        {zidian.Find(Nengliid::Shengmingqianghua), -1, 50},
        {zidian.Find(Nengliid::Beidongqianghua), std::numeric_limits<int32_t>::min(), 2000},
        {zidian.Find(Nengliid::Rerong), 999999, 100000000},
        {&dear, 999999, int64_t{65000} * 1000000 * 1000000},
        {&dear, std::numeric_limits<int32_t>::max(), std::numeric_limits<int64_t>::max()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(c.row->Xiayijixiaohao(c.level), c.price);
    }
}

TEST_F(XunlianchangTest, EachTrainingCostsTheNextLevelsPriceUntilTheCap) {
    struct Case {
        const char* hero;
        const char* row;
        std::vector<int64_t> prices;
        bool capped;  // "已满级" after the last
    };
    // Two ways to grow: the first two rows cost base × level², so 2000 then 8000 and 1000, 4000,
    // 9000; the third costs base × level, so 50, 100, 150 and then 200.
    const std::vector<Case> cases = {
        {"莉薇安", "被动强化", {2000, 8000}, true},
        {"琉璃", "觉醒之力", {1000, 4000, 9000}, true},
        {"莉薇安", "生命强化", {50, 100, 150}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        Slot().Tianfulist.clear();
        // Enough for the dearest row, which takes 14000 in all, so no case stops for want of gems.
        Gems({100000});
        Pick(c.hero);
        for (int64_t price : c.prices) {
            // The price is read from a freshly found row in each round, since training replaces
            // the rows.
            EXPECT_EQ(Cell(c.row, "数值Text"), std::to_string(price));
            const int64_t before = Gemcount();
            Train(c.row);
            EXPECT_EQ(before - Gemcount(), price);
        }
        EXPECT_EQ(Cell(c.row, "数值Text"), c.capped ? "已满级" : "200");
        EXPECT_EQ(Row(c.row)->Find("使用Button")->activeSelf(), !c.capped);
    }
}

// ---- The lists ----------------------------------------------------------------------------

TEST_F(XunlianchangTest, ThePanelShowsItsLevelAndItsButtonListsTheUnlockedHeroesInRosterOrder) {
    EXPECT_EQ(x->xunlianchangdengjitext->text, "训练场2");
    EXPECT_TRUE(jiayuan->xunlianchangobj->activeSelf());
    // A locked record in the roster gets no button.
    Slot().Jueselist.insert(Slot().Jueselist.begin() + 1, SX());
    ASSERT_TRUE(x->xunlianbutton->Click());
    EXPECT_TRUE(x->xinjianobj->activeSelf());
    std::vector<std::string> names;
    std::vector<engine::Vec2> places;
    for (const auto& b : x->objliebiao) {
        names.push_back(b->name);
        EXPECT_EQ(b->Find("按钮Button/名称Text")->GetComponent<engine::Text>()->text, b->name);
        places.push_back(b->GetTransform().AnchoredPosition());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"莉薇安", "莉莉丝", "琉璃", "烬"}));
    // Three to a row, 200 apart, and 120 down to the next row, so the fourth hero starts again at
    // the left.
    EXPECT_EQ(places, (std::vector<engine::Vec2>{{-200, -80}, {0, -80}, {200, -80}, {-200, -200}}));
    EXPECT_EQ(x->renwucontent->GetTransform().SizeDelta().y, 750.0f);

    // A second press rebuilds the list instead of adding to it; 19 heroes need more room.
    for (int32_t id = 0; id < 19; ++id) Renwujichushuxingscripts::Instance()->Jiesuojuese(id);
    ASSERT_TRUE(x->xunlianbutton->Click());
    // The old buttons must be gone before the children are counted; objliebiao alone would not
    // show leftovers.
    scene.RunFrame(kStep);
    EXPECT_EQ(x->objliebiao.size(), 19u);
    EXPECT_EQ(x->renwucontent->ChildCount(), 19);
    EXPECT_EQ(x->renwucontent->GetTransform().SizeDelta().y, 870.0f);
}

// An ability is offered when the hero, the current world and the awakening level all allow it. The
// pairs of cases change one of these at a time: the same hero in two worlds swaps 46 and 47 for 48
// and 49, and an awakening level of 1 adds 38 and 39.
TEST_F(XunlianchangTest, TheOfferedRowsFollowTheHeroTheWorldAndTheAwakening) {
    Renwujichushuxingscripts::Instance()->Jiesuojuese(Renwuid::Maoxianzhe);
    struct Case {
        const char* hero;
        W shijie;
        int32_t juexing;
        std::vector<int32_t> ids;
        float gaodu;
    };
    // The content height is 75 a row plus 25, with 750 as the least: 15 rows need 1150, 11 need
    // 850, and 2 stay at 750.
    const std::vector<Case> cases = {
        {"莉薇安", W::Yuanshishijie, 0, {0, 2, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, 1150.0f},
        {"烬", W::Chihunxing, 0, {0, 2, 4, 5, 6, 7, 10, 42, 43, 44, 45, 46, 47}, 1000.0f},
        {"烬", W::Duzhangxing, 0, {0, 2, 4, 5, 6, 7, 10, 42, 43, 44, 45, 48, 49}, 1000.0f},
        {"莉莉丝", W::Yuanshishijie, 0, {0, 1, 3, 5, 6, 7, 10, 12, 14, 25, 26}, 850.0f},
        {"莉莉丝", W::Yuanshishijie, 1, {0, 1, 3, 5, 6, 7, 10, 12, 14, 25, 26, 38, 39}, 1000.0f},
        {"冒险者", W::Yuanshishijie, 0, {0, 10}, 750.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hero) + " in world " + std::to_string(static_cast<int>(c.shijie)));
        // World and awakening level are set before the pick, because the rows are chosen while the
        // list is built.
        Slot().DQshijie = c.shijie;
        Slot().Juexingdengji = c.juexing;
        Pick(c.hero);
        EXPECT_TRUE(x->xinjianjinengobj->activeSelf());
        EXPECT_EQ(OfferedIds(), c.ids);
        for (std::size_t n = 1; n <= x->jinengliebiao.size(); ++n) {
            // The first row sits at -50 and each further one 75 lower.
            EXPECT_EQ(x->jinengliebiao[n - 1]->GetTransform().AnchoredPosition(),
                      (engine::Vec2{0.0f, 25.0f - 75.0f * static_cast<float>(n)}));
        }
        EXPECT_EQ(x->jinengcontent->GetTransform().SizeDelta().y, c.gaodu);
        scene.RunFrame(kStep);
    }
}

TEST_F(XunlianchangTest, ARowShowsTheLevelWithItsCapTheNextPriceOrThatItIsFull) {
    // These levels decide the texts: 3 of 10 makes the next price 180 × 4 = 720, and 7 makes it 50
    // × 8 = 400. An ability with the cap of 1000000 shows its level alone, without a cap behind
    // it.
    Slot().Tianfulist = {Tianfu(Renwuid::Liweian, Nengliid::Zidongzhiliao, 3, 10),
                         Tianfu(Renwuid::Liweian, Nengliid::Shengmingqianghua, 7, 1000000),
                         Tianfu(Renwuid::Liweian, Nengliid::Beidongqianghua, 2, 2),
                         // Another hero's record is not this hero's level.
                         Tianfu(Renwuid::Lilisi, Nengliid::Fangyuqianghua, 4, 1000000)};
    Pick("莉薇安");
    struct Case {
        const char* row;
        const char* dengji;
        const char* shuzhi;
        bool anniu;
    };
    const std::vector<Case> cases = {
        {"自动治疗", "3/10", "720", true},    {"生命强化", "7", "400", true},
        {"被动强化", "2/2", "已满级", false}, {"防御强化", "0", "70", true},
        {"更多选择", "0/2", "2000", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(Cell(c.row, "名称Text"), c.row);
        EXPECT_EQ(Cell(c.row, "数量Text"), c.dengji);
        EXPECT_EQ(Cell(c.row, "数值Text"), c.shuzhi);
        EXPECT_EQ(Row(c.row)->Find("使用Button")->activeSelf(), c.anniu);
    }
}

// The count is the sum over the stacks, 30 + 20 = 50, and an empty bag shows 0. Picking the hero
// again redraws it.
TEST_F(XunlianchangTest, TheGemTextCountsEveryStack) {
    const std::vector<std::pair<std::vector<int64_t>, const char*>> cases = {
        {{}, "当前潜力宝石数量:\n0"},
        {{30, 20}, "当前潜力宝石数量:\n50"},
        {{7}, "当前潜力宝石数量:\n7"},
    };
    for (const auto& [stacks, text] : cases) {
        Gems(stacks);
        Pick("莉薇安");
        EXPECT_EQ(x->qianlibaoshitext->text, text);
    }
}

// ---- Training -----------------------------------------------------------------------------

TEST_F(XunlianchangTest, TheDetailShowsTheAbilityAndTheConfirmTrainsOnlyTheLastPicked) {
    // Two abilities are opened one after the other without confirming the first. The confirm must
    // train the second alone, at its price of 50.
    Gems({1000});
    Pick("莉薇安");
    ASSERT_TRUE(Row("防御强化")->Find("使用Button")->GetComponent<engine::Button>()->Click());
    ASSERT_TRUE(Row("生命强化")->Find("使用Button")->GetComponent<engine::Button>()->Click());
    EXPECT_TRUE(x->xuanzejinengobj->activeSelf());
    EXPECT_TRUE(x->shuomingobj->activeSelf());
    EXPECT_EQ(x->shuomingt->text, "生命强化\n每1级提高1%生命值");
    ASSERT_TRUE(x->quedingxunlianbutton->Click());
    // One record in the whole list: the defence ability opened first has left none.
    EXPECT_EQ(
        Slot().Tianfulist,
        (std::vector<Tianfu>{Tianfu(Renwuid::Liweian, Nengliid::Shengmingqianghua, 1, Nengli::Wushangxian)}));
    EXPECT_EQ(Gemcount(), 950);
    // The list was rebuilt, which closes the detail.
    EXPECT_FALSE(x->xuanzejinengobj->activeSelf());
}

// The price of the first level is 180. The gems are counted over the whole bag before anything is
// taken, so 100 + 80 is enough although no single stack is, and a refusal at 179 leaves both
// stacks untouched.
TEST_F(XunlianchangTest, TrainingPaysFromEveryStackAndRefusesOneGemShort) {
    struct Case {
        const char* what;
        std::vector<int64_t> stacks;
        const char* tip;
        int32_t level;  // after, 0: no record
        int64_t left;
    };
    const std::vector<Case> cases = {
        {"exactly the price", {180}, "升级成功", 1, 0},
        {"one gem short", {179}, "数量不足", 0, 179},
        {"split over two stacks", {100, 80}, "升级成功", 1, 0},
        {"one short over two stacks", {100, 79}, "数量不足", 0, 179},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Slot().Tianfulist.clear();
        Gems(c.stacks);
        Pick("莉薇安");
        Train("自动治疗");
        EXPECT_EQ(Tip(), c.tip);
        EXPECT_EQ(Gemcount(), c.left);
        if (c.level == 0) {
            EXPECT_TRUE(Slot().Tianfulist.empty());
            EXPECT_EQ(Cell("自动治疗", "数量Text"), "0/10");
        } else {
            // The first training makes the record with the row's cap.
            EXPECT_EQ(Slot().Tianfulist,
                      (std::vector<Tianfu>{Tianfu(Renwuid::Liweian, Nengliid::Zidongzhiliao, c.level, 10)}));
            EXPECT_EQ(Cell("自动治疗", "数量Text"), "1/10");
            EXPECT_EQ(x->qianlibaoshitext->text, "当前潜力宝石数量:\n0");
        }
    }
}

TEST_F(XunlianchangTest, ALevelBelowZeroFromTheFileTrainsAtTheFirstPrice) {
    // A record with a level of -3. It is shown as stored but priced as level 0, and training lifts
    // it to 1, not to -2.
    Slot().Tianfulist = {Tianfu(Renwuid::Liweian, Nengliid::Shengmingqianghua, -3, Nengli::Wushangxian)};
    Gems({50});
    Pick("莉薇安");
    EXPECT_EQ(Cell("生命强化", "数量Text"), "-3");
    EXPECT_EQ(Cell("生命强化", "数值Text"), "50");
    Train("生命强化");
    EXPECT_EQ(Gemcount(), 0);
    EXPECT_EQ(Slot().Tianfulist[0].Level, 1);
}

// The detail was opened below the cap; the level got there before the confirm.
TEST_F(XunlianchangTest, AConfirmForAnAbilityAlreadyAtItsCapDoesNothing) {
    Slot().Tianfulist = {Tianfu(Renwuid::Liweian, Nengliid::Beidongqianghua, 1, 2)};
    Gems({100000});
    Pick("莉薇安");
    ASSERT_TRUE(Row("被动强化")->Find("使用Button")->GetComponent<engine::Button>()->Click());
    // The row on screen still offers the button, so the confirm has to check the cap again by
    // itself.
    Slot().Tianfulist[0].Level = 2;
    ASSERT_TRUE(x->quedingxunlianbutton->Click());
    EXPECT_EQ(Slot().Tianfulist[0].Level, 2);
    // 8000 gems would pay for the second level and 100000 are there, so it is the cap that stops
    // the training, before any payment.
    EXPECT_EQ(Gemcount(), 100000);
}

// ---- Held ids -----------------------------------------------------------------------------

TEST_F(XunlianchangTest, AHeroUnlockedBetweenThePickAndTheConfirmLeavesThePickedHeroToTrain) {
    Gems({1000});
    Pick("琉璃");
    ASSERT_TRUE(Row("生命强化")->Find("使用Button")->GetComponent<engine::Button>()->Click());
    // The roster grows past its room: every record moves.
    Slot().Jueselist.shrink_to_fit();
    Renwujichushuxingscripts::Instance()->Jiesuojuese(Renwuid::Youming);
    ASSERT_TRUE(x->quedingxunlianbutton->Click());
    EXPECT_EQ(
        Slot().Tianfulist,
        (std::vector<Tianfu>{Tianfu(Renwuid::Liuli, Nengliid::Shengmingqianghua, 1, Nengli::Wushangxian)}));
    EXPECT_EQ(Gemcount(), 950);
}

// The pick and the open detail belong to the first slot, the confirm comes after the switch. The
// hero is looked up again in whatever the live slot holds now, and the gems are taken from there.
TEST_F(XunlianchangTest, AfterASlotSwitchTheConfirmTrainsThatSlotsHeroOrNobody) {
    struct Case {
        const char* what;
        bool hasHero;
    };
    for (const Case& c :
         {Case{"the new slot has the hero", true}, Case{"the new slot lacks the hero", false}}) {
        SCOPED_TRACE(c.what);
        Slot().Tianfulist.clear();
        Gems({1000});
        Pick("琉璃");
        ASSERT_TRUE(Row("生命强化")->Find("使用Button")->GetComponent<engine::Button>()->Click());
        // The switch replaces every list of the live slot.
        const GameData old = [] {
            GameData g;
            g.CopyFrom(&Slot());
            return g;
        }();
        GameData other;
        // The extra argument unlocks the hero in this separate record, not in the live slot.
        if (c.hasHero) Renwujichushuxingscripts::Instance()->Jiesuojuese(Renwuid::Liuli, &other);
        // The live slot stays the same object and has its contents replaced, so a reference to the
        // slot is still good while one into its lists is not.
        Slot().CopyFrom(&other);
        // Filled after the switch, which replaced the bag. 500 instead of 1000 tells the two slots
        // apart: 450 left means that the new one paid.
        Gems({500});
        ASSERT_TRUE(x->quedingxunlianbutton->Click());
        if (c.hasHero) {
            EXPECT_EQ(Slot().Tianfulist,
                      (std::vector<Tianfu>{
                          Tianfu(Renwuid::Liuli, Nengliid::Shengmingqianghua, 1, Nengli::Wushangxian)}));
            EXPECT_EQ(Gemcount(), 450);
        } else {
            // Without the hero nothing is recorded and nothing is paid.
            EXPECT_TRUE(Slot().Tianfulist.empty());
            EXPECT_EQ(Gemcount(), 500);
        }
        Slot().CopyFrom(&old);
        scene.RunFrame(kStep);
    }
}

}  // namespace
