// The laboratory on the built scene: its catalogue, the technology list a plot opens,
// the detail window and research paid from the bag.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "battle/Zhandou.h"
#include "core/GameData.h"
#include "core/Save.h"
#include "engine/Button.h"
#include "engine/Context.h"
#include "engine/InputField.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "homebase/Jiayuan.h"
#include "homebase/Kongdiid.h"
#include "homebase/Yanjiubiao.h"
#include "homebase/Yanjiusuo.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "items/Zhizuogongchang.h"
#include "scene/SceneBuilder.h"
#include "tests/Golden.h"
#include "tests/core/SaveFixture.h"

namespace {

using Y = Yanjiumeiju;
using W = Shijieleixing;

constexpr float kStep = 1.0f / 60.0f;

// The whole scene on a fresh data folder, slot 0 created in the first world as a player
// creates it, and a laboratory as the only plot.
class YanjiusuoTest : public SaveFixture {
protected:
    YanjiusuoTest() {
        SceneBuilder::Install(scene);
        Zhen();
        save = Save::Instance();
        save->Chuangjianxincundang(0, W::Yuanshishijie);
        Zhen();
        jiayuan = Jiayuan::Instance();
        yanjiusuo = Yanjiusuo::Instance();
        Kongdi& lab = jiayuan->Xinjiankongdi();
        lab.Id = Kongdiid::Shiyanshi;
        lab.Level = 1;
        Zhen();
    }

    void Zhen() { scene.RunFrame(kStep); }
    static GameData& Slot() { return Save::Dangqiancundang(); }

    // Opens the laboratory plot and its technology list as the player does.
    void OpenList() {
        ASSERT_TRUE(jiayuan->jiayuanbutton->Click());
        ASSERT_TRUE(jiayuan->objlist[0]->Find("空地Button")->GetComponent<engine::Button>()->Click());
        ASSERT_TRUE(Zhizuogongchang::Instance()->xuanzepeifangbutton->Click());
    }
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (const auto& row : jiayuan->objliebiao)
            rows.push_back(row->Find("按钮Button/名称Text")->GetComponent<engine::Text>()->text);
        return rows;
    }
    engine::Button* Row(const std::string& label) const {
        for (const auto& row : jiayuan->objliebiao) {
            if (row->Find("按钮Button/名称Text")->GetComponent<engine::Text>()->text == label)
                return row->Find("按钮Button")->GetComponent<engine::Button>();
        }
        return nullptr;
    }
    bool ClickRow(const std::string& label) const {
        engine::Button* b = Row(label);
        return b != nullptr && b->Click();
    }
    bool Confirm() const { return jiayuan->jiayuanxinjianbutton->Click(); }
    float Height() const { return jiayuan->jiayuanxinjiancontent->GetTransform().SizeDelta().y; }
    std::string Detail() const { return jiayuan->jiayuanxinjianshuomingtext->text; }
    bool DetailShowing() const { return jiayuan->jiayuanxinjianshuomingbeijing->activeSelf(); }
    std::string Tip() const { return Zhandou::Instance()->Tishitext->text; }

    // The slot's entry of `leixing`, made from the catalogue row when missing.
    static Yanjiulei& Entry(Y leixing) {
        for (Yanjiulei& y : Slot().yanjiulist) {
            if (y.Leixing == leixing) return y;
        }
        Slot().yanjiulist.push_back(Yanjiusuo::Instance()->yanjiuzidian.Find(leixing)->Fuzhi());
        return Slot().yanjiulist.back();
    }
    static void Level(Y leixing, int32_t level) { Entry(leixing).Level = level; }
    static int64_t Held(int32_t id) { return Wupin::Instance()->Zongshuliang(id); }
    static void Give(int32_t id, int64_t n, int32_t level = 0) {
        Wupin::Instance()->Tianjiawupin(id, n, level);
    }

    engine::Scene& scene = ctx.GetScene();
    Save* save = nullptr;
    Jiayuan* jiayuan = nullptr;
    Yanjiusuo* yanjiusuo = nullptr;
};

TEST(YanjiusuoGoldenTest, TheTechnologyCatalogueMatchesTheGoldenFile) {
    engine::Context ctx;
    golden::Tree rows = golden::Tree::array();
    for (const auto& [leixing, row] : Yanjiusuo::Instance()->yanjiuzidian) {
        EXPECT_EQ(row.Leixing, leixing);
        rows.push_back(golden::SavedForm(row));
    }
    EXPECT_TRUE(golden::Matches("homebase/Yanjiuzidian.json", golden::Tree{{"yanjiuzidian", rows}}.dump()));
}

// A new slot holds only the first world's technology, which waits for the rocket research
// to show; once that is researched, both worlds it opens join the list, the finished
// technologies disabled and marked.
TEST_F(YanjiusuoTest, ANewSlotListsTheOfferedRowsWithoutPrerequisitesUntilTheRocketIsResearched) {
    ASSERT_EQ(Slot().yanjiulist.size(), 1u);
    EXPECT_EQ(Slot().yanjiulist[0].Leixing, Y::Yuanshixing);
    OpenList();
    EXPECT_TRUE(jiayuan->jiayuanxinjianbeijing->activeSelf());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"航空研究", "深入探索", "装备扩容", "每日任务", "商店",
                                                "一键升级", "一键收获"}));
    EXPECT_EQ(Zhizuogongchang::Instance()->zhizuogongchangdengjitext->text, "实验室");
    EXPECT_EQ(Zhizuogongchang::Instance()->zhizuogongchangmiaoshutext->text, "实验室可以研究一些独特的科技");
    EXPECT_EQ(Zhizuogongchang::Instance()->nengliangtext->text, "");
    EXPECT_EQ(yanjiusuo->Nenglileixing, Zhihuileixing::Wu);

    yanjiusuo->Yanjiukeji(Y::Huojian);
    OpenList();
    EXPECT_EQ(Rows(),
              (std::vector<std::string>{"原始星\n[已研究]", "航空研究\n[已研究]", "深入探索", "装备扩容",
                                        "每日任务", "商店", "一键升级", "毒瘴星", "一键收获"}));
    for (const char* done : {"原始星\n[已研究]", "航空研究\n[已研究]"}) {
        ASSERT_NE(Row(done), nullptr) << done;
        EXPECT_FALSE(Row(done)->interactable) << done;
        EXPECT_FALSE(Row(done)->Click()) << done;
    }
    EXPECT_FALSE(DetailShowing());
    EXPECT_TRUE(Row("毒瘴星")->interactable);
}

// Labels, button states and the detail with its price for levels on both sides of a
// cap, the uncapped technology far past 32-bit prices, and a damaged negative level
// that prices as level 0.
TEST_F(YanjiusuoTest, LabelsAndPricesFollowTheLevel) {
    struct Case {
        Y leixing;
        int32_t level;
        std::string label;
        bool enabled;
        std::string detail;
    };
    const std::string kuorong = "装备扩容\n每级增加1装备上限\n所需材料:";
    const std::string libao = "活跃度礼包\n每日任务活跃度礼包数量+1,次日刷新后生效\n所需材料:";
    const std::vector<Case> cases = {
        {Y::Zhuangbeishangxian, 2, "装备扩容\n等级2", true, kuorong + "[金币*30000][魔晶石*180]"},
        {Y::Zhuangbeishangxian, 300000, "装备扩容\n等级300000", true,
         kuorong + "[金币*3000010000][魔晶石*18000060]"},
        {Y::Zhuangbeishangxian, -1, "装备扩容", true, kuorong + "[金币*10000][魔晶石*60]"},
        {Y::Meirirenwulibao, 0, "活跃度礼包", true, libao + "[魔晶石*150]"},
        {Y::Meirirenwulibao, 1, "活跃度礼包\n等级1/3", true, libao + "[魔晶石*300]"},
        {Y::Meirirenwulibao, 3, "活跃度礼包\n等级3/3", false, ""},
        {Y::Yijianshengji, 1, "一键升级\n[已研究]", false, ""},
    };
    Level(Y::Meirirenwu, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Level(c.leixing, c.level);
        OpenList();
        engine::Button* b = Row(c.label);
        ASSERT_NE(b, nullptr) << ::testing::PrintToString(Rows());
        EXPECT_EQ(b->interactable, c.enabled);
        if (!c.enabled) continue;
        ASSERT_TRUE(b->Click());
        EXPECT_TRUE(DetailShowing());
        EXPECT_EQ(Detail(), c.detail);
        // Research takes no typed amount, and the confirm reads "制作".
        EXPECT_FALSE(jiayuan->jiayuanxinjianshurukuang->GetObject()->activeSelf());
        EXPECT_TRUE(jiayuan->jiayuanxinjianbutton->GetObject()->activeSelf());
        EXPECT_EQ(jiayuan->jiayuanxinjianbuttontext->text, "制作");
    }
}

// Past 18 buttons the list grows by a row of three; a shorter list that follows brings it
// back. A damaged file may repeat a kind, and every entry is listed.
TEST_F(YanjiusuoTest, TheListHeightChangesAfterEighteenButtons) {
    // The new slot lists seven technologies; each repeated 深入探索 adds one.
    const std::vector<std::pair<std::size_t, float>> cases = {
        {19, 870.0f}, {18, 750.0f}, {22, 990.0f}, {7, 750.0f}};
    yanjiusuo->Dingyiyanjiu();
    const std::vector<Yanjiulei> xin = Slot().yanjiulist;
    for (const auto& [n, height] : cases) {
        SCOPED_TRACE(n);
        Slot().yanjiulist = xin;
        for (std::size_t i = 7; i < n; ++i)
            Slot().yanjiulist.push_back(yanjiusuo->yanjiuzidian.Find(Y::Wujin)->Fuzhi());
        OpenList();
        ASSERT_EQ(Rows().size(), n);
        EXPECT_EQ(Height(), height);
        const engine::Vec2 last = jiayuan->objliebiao.back()->GetTransform().AnchoredPosition();
        const std::size_t k = n - 1;
        EXPECT_EQ(last.x, static_cast<float>(k % 3) * 200.0f - 200.0f);
        EXPECT_EQ(last.y, -static_cast<float>(k / 3) * 120.0f - 80.0f);
    }
}

// The list brings the slot's entries in line with the catalogue: kinds it lacks appended
// in catalogue order at level 0, every known entry re-based keeping its level, and an
// entry of a kind without a row kept as it is and never listed.
TEST_F(YanjiusuoTest, OpeningTheListRebasesTheSlotsEntriesAndKeepsAnUnknownKind) {
    Yanjiulei jiu = yanjiusuo->yanjiuzidian.Find(Y::Zhuangbeishangxian)->Fuzhi();
    jiu.Name = "旧名";
    jiu.Dengjishangxian = 3;
    jiu.Xiaohaolist = {Xiaohaowu(Wupinid::Mojingshi, 1)};
    jiu.Level = 5;
    Yanjiulei weizhi(static_cast<Y>(99), "未知", "坏档", 3, 9, 0, std::vector<Xiaohaowu>{Xiaohaowu(7, 7)},
                     std::vector<W>{W::Chihunxing}, true, std::nullopt);
    Slot().yanjiulist = {jiu, weizhi};  // with the new slot's 原始星 gone
    Level(Y::Wujin, 1);
    const std::string weizhiqian = engine::Json::ToText(weizhi);

    OpenList();
    std::vector<Y> kinds;
    for (const Yanjiulei& y : Slot().yanjiulist) kinds.push_back(y.Leixing);
    std::vector<Y> expected = {Y::Zhuangbeishangxian, static_cast<Y>(99), Y::Wujin};
    for (const auto& [leixing, row] : yanjiusuo->yanjiuzidian) {
        if (leixing != Y::Zhuangbeishangxian && leixing != Y::Wujin) expected.push_back(leixing);
    }
    EXPECT_EQ(kinds, expected);
    for (const Yanjiulei& y : Slot().yanjiulist) {
        const Yanjiulei* row = yanjiusuo->yanjiuzidian.Find(y.Leixing);
        if (row == nullptr) {
            EXPECT_EQ(engine::Json::ToText(y), weizhiqian);
            continue;
        }
        Yanjiulei want = row->Fuzhi();
        want.Level = y.Leixing == Y::Zhuangbeishangxian ? 5 : y.Leixing == Y::Wujin ? 1 : 0;
        EXPECT_EQ(engine::Json::ToText(y), engine::Json::ToText(want)) << y.Name;
    }
    EXPECT_EQ(Rows(), (std::vector<std::string>{"装备扩容\n等级5", "深入探索\n[已研究]", "航空研究",
                                                "每日任务", "商店", "一键升级", "一键收获"}));
    ASSERT_TRUE(ClickRow("装备扩容\n等级5"));
    EXPECT_EQ(Detail(), "装备扩容\n每级增加1装备上限\n所需材料:[金币*60000][魔晶石*360]");
}

// Research pays the price from every stack of the bag, records one level and applies its
// effect; a price the bag does not cover changes nothing.
TEST_F(YanjiusuoTest, ResearchPaysExactlyAndIsRefusedOneShort) {
    struct Case {
        const char* name;
        Y leixing;
        int32_t level;
        std::vector<std::pair<int32_t, int64_t>> bag;  // each line a stack of its own
        std::string tip;
        int32_t levelAfter;
        std::vector<std::pair<int32_t, int64_t>> left;
    };
    constexpr int64_t kGold300k = int64_t{10000} * 300001;
    const std::vector<Case> cases = {
        {"exactly enough, in two stacks",
         Y::Huojian,
         0,
         {{Wupinid::Mojingshi, 150}, {Wupinid::Mojingshi, 50}},
         "已解锁新的家园建筑",
         1,
         {{Wupinid::Mojingshi, 0}}},
        {"one short", Y::Huojian, 0, {{Wupinid::Mojingshi, 199}}, "数量不足", 0, {{Wupinid::Mojingshi, 199}}},
        {"a price past 32 bits",
         Y::Zhuangbeishangxian,
         300000,
         {{Wupinid::Jinbi, kGold300k}, {Wupinid::Mojingshi, 18000060}},
         "研究成功",
         300001,
         {{Wupinid::Jinbi, 0}, {Wupinid::Mojingshi, 0}}},
        {"a price past 32 bits, one gold short",
         Y::Zhuangbeishangxian,
         300000,
         {{Wupinid::Jinbi, kGold300k - 1}, {Wupinid::Mojingshi, 18000060}},
         "数量不足",
         300000,
         {{Wupinid::Jinbi, kGold300k - 1}, {Wupinid::Mojingshi, 18000060}}},
        {"a negative level prices as level 0",
         Y::Zhuangbeishangxian,
         -1,
         {{Wupinid::Jinbi, 10000}, {Wupinid::Mojingshi, 61}},
         "研究成功",
         0,
         {{Wupinid::Jinbi, 0}, {Wupinid::Mojingshi, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Slot().Wupinlist().clear();
        Slot().Jiesuohuojian = false;
        for (std::size_t i = 0; i < c.bag.size(); ++i)
            Give(c.bag[i].first, c.bag[i].second, static_cast<int32_t>(i));
        Level(c.leixing, c.level);
        OpenList();
        const std::string label = Rows()[c.leixing == Y::Huojian ? 0 : 2];
        ASSERT_TRUE(ClickRow(label)) << label;
        ASSERT_TRUE(Confirm());
        EXPECT_EQ(Tip(), c.tip);
        EXPECT_EQ(Entry(c.leixing).Level, c.levelAfter);
        for (const auto& [id, n] : c.left) EXPECT_EQ(Held(id), n) << id;
        const bool done = c.levelAfter != c.level;
        EXPECT_EQ(Slot().Jiesuohuojian, done && c.leixing == Y::Huojian);
        // A research rebuilds the list, closing the detail; a refusal leaves both.
        EXPECT_EQ(DetailShowing(), !done);
        if (done && c.leixing == Y::Huojian) {
            ASSERT_NE(Row("航空研究\n[已研究]"), nullptr) << ::testing::PrintToString(Rows());
            EXPECT_FALSE(Row("航空研究\n[已研究]")->interactable);
        }
    }
}

// Two lines of one item are held together: a price the bag covers line by line but not
// as a whole takes nothing and records nothing.
TEST_F(YanjiusuoTest, TwoLinesOfOneItemMustBothBeCoveredBeforeAnythingIsPaid) {
    Yanjiulei& wujin = Entry(Y::Wujin);
    wujin.Xiaohaolist = {Xiaohaowu(Wupinid::Mojingshi, 100), Xiaohaowu(Wupinid::Mojingshi, 100)};
    Give(Wupinid::Mojingshi, 150);
    yanjiusuo->Zhizuo(Y::Wujin);
    EXPECT_EQ(Tip(), "数量不足");
    EXPECT_EQ(Held(Wupinid::Mojingshi), 150);
    EXPECT_EQ(Entry(Y::Wujin).Level, 0);
    EXPECT_FALSE(Slot().Jiesuowujin);
}

// The confirm holds the technology's kind, not its entry: the entry is found when the
// button is pressed, in whatever list the slot holds then.
TEST_F(YanjiusuoTest, TheConfirmResearchesTheKindItWasOpenedForInTheListOfNow) {
    Give(Wupinid::Mojingshi, 1000);
    OpenList();
    ASSERT_TRUE(ClickRow("深入探索"));
    // A load replaces the list with one of another order, which the next opening fills.
    Yanjiulei huojian = yanjiusuo->yanjiuzidian.Find(Y::Huojian)->Fuzhi();
    Yanjiulei wujin = yanjiusuo->yanjiuzidian.Find(Y::Wujin)->Fuzhi();
    Slot().yanjiulist = {huojian, wujin};
    yanjiusuo->Dingyiyanjiu();
    ASSERT_GT(Slot().yanjiulist.size(), 2u);
    ASSERT_TRUE(Confirm());
    EXPECT_EQ(Tip(), "研究成功");
    EXPECT_EQ(Entry(Y::Wujin).Level, 1);
    EXPECT_EQ(Entry(Y::Huojian).Level, 0);
    EXPECT_TRUE(Slot().Jiesuowujin);
    EXPECT_FALSE(Slot().Jiesuohuojian);
    EXPECT_EQ(Held(Wupinid::Mojingshi), 995);

    // Researched to its cap after its detail opened: the confirm does nothing.
    OpenList();
    ASSERT_TRUE(ClickRow("航空研究"));
    yanjiusuo->Yanjiukeji(Y::Huojian);
    Zhandou::Instance()->Tishitext->text.clear();
    ASSERT_TRUE(Confirm());
    EXPECT_EQ(Tip(), "");
    EXPECT_EQ(Entry(Y::Huojian).Level, 1);
    EXPECT_EQ(Held(Wupinid::Mojingshi), 995);
}

// An entry that asks for research points (no catalogue row does) takes them from the open
// plot's energy, and is refused while the plot holds too few.
TEST_F(YanjiusuoTest, ResearchPointsComeFromTheOpenPlotsEnergy) {
    Give(Wupinid::Mojingshi, 100);
    OpenList();
    Entry(Y::Wujin).Xiaohaonengliang = 10;
    Kongdi* lab = jiayuan->DQkongdi();
    ASSERT_NE(lab, nullptr);
    lab->Nengliang = 9;
    yanjiusuo->Zhizuo(Y::Wujin);
    EXPECT_EQ(Tip(), "研究点不足");
    EXPECT_EQ(Entry(Y::Wujin).Level, 0);
    EXPECT_EQ(Held(Wupinid::Mojingshi), 100);
    EXPECT_EQ(lab->Nengliang, 9);

    lab->Nengliang = 25;
    yanjiusuo->Zhizuo(Y::Wujin);
    EXPECT_EQ(Tip(), "研究成功");
    EXPECT_EQ(Entry(Y::Wujin).Level, 1);
    EXPECT_EQ(Held(Wupinid::Mojingshi), 95);
    EXPECT_EQ(jiayuan->DQkongdi()->Nengliang, 15);
}

// A detail opened for an entry without a name or description shows its catalogue row's.
TEST_F(YanjiusuoTest, TheDetailFallsBackOnTheCatalogueForAnEmptyNameOrDescription) {
    Yanjiulei y = yanjiusuo->yanjiuzidian.Find(Y::Yijianshengji)->Fuzhi();
    y.Name.clear();
    y.Miaoshu.clear();
    y.Level = 1;
    yanjiusuo->Dakaixinjianchuangkou(y);
    EXPECT_EQ(Detail(), "一键升级\n解锁技能一键升级,可消耗刷新次数和技能点连续升级\n所需材料:[魔晶石*150]");
}

}  // namespace
