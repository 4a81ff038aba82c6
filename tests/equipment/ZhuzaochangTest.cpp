// The foundry on the built scene: its odds and cost text, the stone steppers, the piece
// list, the reforge window and reforging an owned piece.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Random.h"
#include "engine/ScrollRect.h"
#include "equipment/Zhuangbei.h"
#include "equipment/Zhuzaochang.h"
#include "homebase/Kongdiid.h"
#include "homebase/Zhihuijineng.h"
#include "items/Zhizuogongchang.h"
#include "tests/equipment/Gongchangjiaju.h"

namespace {

constexpr const char* kWenben = "Scroll View/Viewport/Content/文本text";

class ZhuzaochangTest : public Gongchangjiaju {
protected:
    ZhuzaochangTest() {
        zhuzao = Zhuzaochang::Instance();
        zhuangbei = Zhuangbei::Instance();
    }

    // An owned piece of template `id` as the factory makes it: a copy of the template
    // whose skills are copies of their rows at the template's levels.
    std::shared_ptr<Zhuangbeishuxing> Jian(int32_t id, float beilv = 1.0f) {
        auto z = std::make_shared<Zhuangbeishuxing>(zhuangbei->zhuangbeizidian.Find(id)->Fuzhi());
        z->Beilv = beilv;
        for (Zhuangbeijineng& j : z->Zhuangbeijineng) {
            const int32_t level = j.Level;
            j = zhuangbei->zhuangbeijinengzidian.Find(j.Id)->Fuzhi();
            j.Level = level;
        }
        Slot().Zhuangbeilist.push_back(z);
        return z;
    }
    // A forged copy of skill row `id`.
    Zhuangbeijineng Zhuzao(int32_t id, int32_t level) const {
        Zhuangbeijineng j = zhuangbei->zhuangbeijinengzidian.Find(id)->Fuzhi();
        j.Level = level;
        j.Zhuzaojineng = true;
        return j;
    }

    // A foundry of `level`, opened, and its piece list shown.
    void Liebiao(int32_t level) {
        Jianzhu(Kongdiid::Zhuzaochang, level);
        Dakai();
        ASSERT_TRUE(Zhizuogongchang::Instance()->xuanzepeifangbutton->Click());
    }
    // The same with the reforge window of the piece labelled `name`.
    void Chuangkou(int32_t level, const std::string& name) {
        Liebiao(level);
        ASSERT_TRUE(ClickRow(name)) << name;
        ASSERT_TRUE(zhuzao->Zhuzaozhuangbeibeijing->activeSelf());
    }
    std::string ItemText() const {
        return zhuzao->Zhuzaotext->Find(kWenben)->GetComponent<engine::Text>()->text;
    }
    std::string CostText() const {
        return zhuzao->Xiaohaotext->Find(kWenben)->GetComponent<engine::Text>()->text;
    }
    float Bottom(const engine::Ref<engine::Object>& gundong) const {
        return gundong->Find("Scroll View/Viewport/Content")->GetTransform().OffsetMin().y;
    }
    // Stepper 0 (enchant stones) or 1 (skill stones).
    std::string Shuzhi(std::size_t i) const {
        return zhuzao->Daojuobjlist.at(i)->Find("数值text")->GetComponent<engine::Text>()->text;
    }
    void Press(std::size_t i, const char* button) const {
        ASSERT_TRUE(zhuzao->Daojuobjlist.at(i)->Find(button)->GetComponent<engine::Button>()->Click());
    }
    void Reforge() const {
        ASSERT_TRUE(zhuzao->Chongzhuobj.Get() != nullptr);
        ASSERT_TRUE(zhuzao->Chongzhuobj->Find("按钮Button")->GetComponent<engine::Button>()->Click());
    }
    static int ForgedCount(const Zhuangbeishuxing& z) {
        int n = 0;
        for (const Zhuangbeijineng& j : z.Zhuangbeijineng) n += j.Zhuzaojineng ? 1 : 0;
        return n;
    }

    Zhuzaochang* zhuzao = nullptr;
    Zhuangbei* zhuangbei = nullptr;
};

const std::string kTou = "重铸可以为装备随机添加正面或负面技能\n当前消耗";

// The odds and the cost text: single-precision chances, levels k div 10 + 1 to k + 10,
// the change range with one decimal, the ceiling in 64 bits, 5 or 7 lines.
TEST_F(ZhuzaochangTest, OddsAndCostTextForSomeStoneCounts) {
    struct Case {
        int64_t s;
        int32_t k;
        int32_t level;
        float zheng, fu;
        int32_t minlevel, maxlevel;
        std::string text;
        int32_t lines;
    };
    const std::vector<Case> cases = {
        {0, 0, 2, 0.4f, 0.5f, 1, 10,
         kTou + "\n装备强度变化:(-2.0%)~(2.0%)\n强度不会低于100%,不会高于200%\n不改变技能效果\n", 5},
        {1, 0, 2, 0.5f, 0.5f, 1, 10,
         kTou + "[附魔石*1]\n装备强度变化:(-1.9%)~(2.2%)\n强度不会低于100%,不会高于200%\n不改变技能效果\n",
         5},
        {11, 0, 0, 0.75f, 0.25f, 1, 10,
         kTou + "[附魔石*11]\n装备强度变化:(-0.9%)~(4.2%)\n强度不会低于100%,不会高于100%\n不改变技能效果\n",
         5},
        {0, 25, 2, 0.4f, 0.5f, 3, 35,
         kTou + "[技能石*25]\n装备强度变化:(-2.0%)~(2.0%)\n强度不会低于100%,不会高于200%\n属性技能数量[3]\n"
                "技能等级[3-35]\n当前技能概率:[正面技能40%][负面技能50%]\n",
         7},
        {1, 25, 2, 0.5f, 0.5f, 3, 35,
         kTou + "[附魔石*1][技能石*25]\n装备强度变化:(-1.9%)~(2.2%)\n强度不会低于100%,不会高于200%\n"
                "属性技能数量[3]\n技能等级[3-35]\n当前技能概率:[正面技能50%][负面技能50%]\n",
         7},
        {11, 25, 2, 0.75f, 0.25f, 3, 35,
         kTou + "[附魔石*11][技能石*25]\n装备强度变化:(-0.9%)~(4.2%)\n强度不会低于100%,不会高于200%\n"
                "属性技能数量[3]\n技能等级[3-35]\n当前技能概率:[正面技能75%][负面技能25%]\n",
         7},
        // A damaged plot level past 32 bits' worth of percent.
        {20, 0, std::numeric_limits<int32_t>::max(), 2.4f / 2.9f, 0.5f / 2.9f, 1, 10,
         kTou + "[附魔石*20]\n装备强度变化:(0.0%)~(6.0%)\n强度不会低于100%,不会高于107374182450%"
                "\n不改变技能效果\n",
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.s) + "/" + std::to_string(c.k));
        const Zhuzaochang::Gailv g = Zhuzaochang::Jisuangailv(c.s, c.k);
        EXPECT_FLOAT_EQ(g.zhengmian, c.zheng);
        EXPECT_FLOAT_EQ(g.fumian, c.fu);
        EXPECT_EQ(g.minlevel, c.minlevel);
        EXPECT_EQ(g.maxlevel, c.maxlevel);
        Jianzhu(Kongdiid::Zhuzaochang, c.level);
        Dakai();
        const auto [text, lines] = zhuzao->Wenbenshezhi(c.s, c.k);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(lines, c.lines);
    }
}

// The foundry's panel texts: title and description, and no energy line, which the
// crafting panel's refresh writes for any other kind.
TEST_F(ZhuzaochangTest, TheCraftingPanelShowsTheFoundryWithoutEnergy) {
    Jianzhu(Kongdiid::Zhuzaochang, 4);
    Dakai();
    Zhizuogongchang* zhizuo = Zhizuogongchang::Instance();
    EXPECT_EQ(zhizuo->zhizuogongchangdengjitext->text, "铸造厂4");
    EXPECT_EQ(zhizuo->zhizuogongchangmiaoshutext->text, "铸造厂可以对装备进行改造");
    EXPECT_EQ(zhizuo->nengliangtext->text, "");
    zhizuo->Jiayuangengxin();
    EXPECT_EQ(zhizuo->nengliangtext->text, "能量值0/4000");
    EXPECT_EQ(zhizuo->zhizuogongchangdengjitext->text, "铸造厂4");
    EXPECT_EQ(zhizuo->zhizuogongchangmiaoshutext->text, "铸造厂可以对装备进行改造");
    zhuzao->Jiayuangengxin();
    EXPECT_EQ(zhizuo->nengliangtext->text, "");
}

// One row per owned piece, in list order, labelled with its name (the template's when
// empty); 750 high below 19 rows, then a row of three more at a time.
TEST_F(ZhuzaochangTest, TheListShowsEveryOwnedPiece) {
    Jian(0);
    Jian(7)->Name.clear();
    Jian(0);
    Liebiao(1);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"新手剑", "冰盾", "新手剑"}));
    EXPECT_EQ(Height(), 750.0f);
    EXPECT_TRUE(jiayuan->jiayuanxinjianbeijing->activeSelf());
    EXPECT_EQ(Zhizuogongchang::Instance()->zhizuogongchangdengjitext->text, "铸造厂1");
    for (int i = 3; i < 19; ++i) Jian(1);
    ASSERT_TRUE(Zhizuogongchang::Instance()->xuanzepeifangbutton->Click());
    EXPECT_EQ(Rows().size(), 19u);
    EXPECT_EQ(Height(), 870.0f);
    Slot().Zhuangbeilist.clear();
    ASSERT_TRUE(Zhizuogongchang::Instance()->xuanzepeifangbutton->Click());
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Height(), 750.0f);
}

// The window: the name and the description of effective values, the cost text, the two
// steppers and the reforge button at their places; drawing it again replaces them all.
TEST_F(ZhuzaochangTest, TheWindowDrawsThePieceTheStonesAndTheButton) {
    Jian(0, 1.5f);
    Chuangkou(2, "新手剑");
    EXPECT_EQ(ItemText().rfind("新手剑\n装备强度:150%\n装备大小:1\n", 0), 0u) << ItemText();
    EXPECT_EQ(CostText(), zhuzao->Wenbenshezhi(1, 0).first);
    EXPECT_FALSE(jiayuan->jiayuanxinjianshuomingbeijing->activeSelf());
    ASSERT_EQ(zhuzao->Daojuobjlist.size(), 2u);
    EXPECT_EQ(zhuzao->Daojuobjlist[0]->Find("名称text")->GetComponent<engine::Text>()->text, "附魔石");
    EXPECT_EQ(zhuzao->Daojuobjlist[1]->Find("名称text")->GetComponent<engine::Text>()->text, "技能石");
    EXPECT_EQ(Shuzhi(0), "1");
    EXPECT_EQ(Shuzhi(1), "0");
    const std::pair<const engine::Ref<engine::Object>*, engine::Vec2> places[] = {
        {&zhuzao->Zhuzaotext, {0.0f, -250.0f}},      {&zhuzao->Xiaohaotext, {0.0f, -600.0f}},
        {&zhuzao->Daojuobjlist[0], {0.0f, -750.0f}}, {&zhuzao->Daojuobjlist[1], {0.0f, -870.0f}},
        {&zhuzao->Chongzhuobj, {287.0f, -960.0f}},
    };
    for (const auto& [obj, at] : places) {
        EXPECT_EQ((*obj)->GetTransform().AnchoredPosition().x, at.x);
        EXPECT_EQ((*obj)->GetTransform().AnchoredPosition().y, at.y);
    }
    EXPECT_EQ(zhuzao->Zhuzaotext->GetTransform().SizeDelta().y, 500.0f);
    EXPECT_EQ(zhuzao->Xiaohaotext->GetTransform().SizeDelta().y, 200.0f);
    EXPECT_EQ(zhuzao->Chongzhuobj->Find("按钮Button/名称Text")->GetComponent<engine::Text>()->text, "重铸");

    const engine::Object* old = zhuzao->Chongzhuobj.Get();
    ASSERT_TRUE(ClickRow("新手剑"));
    Zhen();
    EXPECT_NE(zhuzao->Chongzhuobj.Get(), old);
    int chongzhu = 0;
    for (const engine::Object* o : zhuzao->Zhuzaozhuangbeibeijing->GetChildren())
        chongzhu += o->name == "重铸" ? 1 : 0;
    EXPECT_EQ(chongzhu, 1);
    EXPECT_EQ(zhuzao->Zhuzaozhuangbeibeijing->ChildCount(), 6);
}

// The stepper walks from the start values, the minus at the start, and the skill cap.
TEST_F(ZhuzaochangTest, TheSteppersWalkAndStop) {
    Jian(0);
    Chuangkou(1, "新手剑");
    std::vector<std::string> walk;
    Press(0, "减少button");
    walk.push_back(Shuzhi(0));
    for (int i = 0; i < 4; ++i) {
        Press(0, "增加button");
        walk.push_back(Shuzhi(0));
    }
    for (int i = 0; i < 5; ++i) {
        Press(0, "减少button");
        walk.push_back(Shuzhi(0));
    }
    EXPECT_EQ(walk, (std::vector<std::string>{"1", "3", "6", "10", "15", "10", "6", "3", "1", "1"}));
    EXPECT_EQ(zhuzao->chongzhushishuliang, 1);
    EXPECT_EQ(zhuzao->chongzhustep, 1);

    walk.clear();
    Press(1, "减少button");
    walk.push_back(Shuzhi(1));
    for (int i = 0; i < 3; ++i) {
        Press(1, "增加button");
        walk.push_back(Shuzhi(1));
    }
    EXPECT_NE(CostText().find("[技能石*6]\n"), std::string::npos) << CostText();
    for (int i = 0; i < 4; ++i) {
        Press(1, "减少button");
        walk.push_back(Shuzhi(1));
    }
    EXPECT_EQ(walk, (std::vector<std::string>{"0", "1", "3", "6", "3", "1", "0", "0"}));
    EXPECT_EQ(CostText(), zhuzao->Wenbenshezhi(1, 0).first);

    // 998985 + 6 reaches the cap: refused; 998984 + 6 stays below it.
    zhuzao->jinengshishuliang = 998985;
    zhuzao->jinengshistep = 5;
    ClearTip();
    Press(1, "增加button");
    EXPECT_EQ(Tip(), "技能石数量已达上限");
    EXPECT_EQ(zhuzao->jinengshishuliang, 998985);
    EXPECT_EQ(zhuzao->jinengshistep, 5);
    zhuzao->jinengshishuliang = 998984;
    ClearTip();
    Press(1, "增加button");
    EXPECT_EQ(Tip(), "");
    EXPECT_EQ(zhuzao->jinengshishuliang, 998990);
    EXPECT_EQ(Shuzhi(1), "998990");
}

// The strength moves by the draw within the floor of 1 and the ceiling 0.5 L + 1; a piece
// already above the ceiling keeps it on a rise and still falls. The stones are paid.
TEST_F(ZhuzaochangTest, ReforgingMovesTheStrengthWithinFloorAndCeiling) {
    struct Case {
        const char* name;
        float beilv;
        int64_t s;
        float u;  // 0 the lower end of the draw, 1 the upper
        float after;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"the floor", 1.01f, 1, 0.0f, 1.0f},
        {"a plain fall", 1.5f, 1, 0.0f, 1.481f},
        {"a plain rise", 1.5f, 1, 1.0f, 1.522f},
        {"the ceiling", 1.99f, 20, 1.0f, 2.0f},
        {"above the ceiling", 2.5f, 20, 1.0f, 2.5f},
        {"above the ceiling, falling", 2.5f, 1, 0.0f, 2.481f},
        // A damaged strength is kept on a rise and falls as any other.
        {"a huge strength", 1e30f, 20, 1.0f, 1e30f},
        {"an infinite strength", std::numeric_limits<float>::infinity(), 1, 0.0f, std::numeric_limits<float>::infinity()},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Slot().Zhuangbeilist.clear();
        Wupin::Instance()->Wupinlist().clear();
        std::shared_ptr<Zhuangbeishuxing> z = Jian(0, c.beilv);
        Give(Wupinid::Fumoshi, 30);
        Chuangkou(2, "新手剑");
        zhuzao->chongzhushishuliang = c.s;
        zhuzao->jinengshishuliang = 0;
        ctx.GetRandom().SetGameplayScript({c.u});
        Reforge();
        ctx.GetRandom().SetGameplayScript({});
        EXPECT_FLOAT_EQ(z->Beilv, c.after);
        EXPECT_EQ(Held(Wupinid::Fumoshi), 30 - c.s);
        EXPECT_EQ(ForgedCount(*z), 0);
        // Drawn again for the same piece, with the new strength.
        EXPECT_NE(ItemText().find("装备强度:"), std::string::npos);
    }
}

// Without skill stones the skills stay; with them only the forged ones go and three new
// forged skills come, levels within the odds, after the template's own.
TEST_F(ZhuzaochangTest, SkillStonesReplaceOnlyTheForgedSkills) {
    std::shared_ptr<Zhuangbeishuxing> z = Jian(34);
    z->Zhuangbeijineng.push_back(Zhuzao(0, 999));
    z->Zhuangbeijineng.push_back(Zhuzao(1, 999));
    const std::vector<Zhuangbeijineng> before = z->Zhuangbeijineng;
    Give(Wupinid::Fumoshi, 10);
    Give(Wupinid::Jinengshi, 10);
    Chuangkou(2, "天国战甲");

    zhuzao->chongzhushishuliang = 1;
    zhuzao->jinengshishuliang = 0;
    Reforge();
    ASSERT_EQ(z->Zhuangbeijineng.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(z->Zhuangbeijineng[i].Id, before[i].Id);
        EXPECT_EQ(z->Zhuangbeijineng[i].Level, before[i].Level);
    }

    zhuzao->jinengshishuliang = 5;
    Reforge();
    EXPECT_EQ(Held(Wupinid::Jinengshi), 5);
    ASSERT_EQ(z->Zhuangbeijineng.size(), 5u);
    EXPECT_EQ(z->Zhuangbeijineng[0].Id, 43);
    EXPECT_EQ(z->Zhuangbeijineng[1].Id, 44);
    EXPECT_FALSE(z->Zhuangbeijineng[0].Zhuzaojineng);
    EXPECT_FALSE(z->Zhuangbeijineng[1].Zhuzaojineng);
    for (std::size_t i = 2; i < 5; ++i) {
        EXPECT_TRUE(z->Zhuangbeijineng[i].Zhuzaojineng);
        // Skill stones 5: levels 1 to 14 (the draw stops below the text's 15).
        EXPECT_GE(z->Zhuangbeijineng[i].Level, 1);
        EXPECT_LE(z->Zhuangbeijineng[i].Level, 14);
    }
}

// Each reforge trains the last crafting mastery of the slot with 2 L + 5; no other.
TEST_F(ZhuzaochangTest, AReforgeTrainsTheLastCraftingMastery) {
    EXPECT_EQ(zhuzao->Nenglileixing, Zhihuileixing::Zhizuojingtong);
    std::vector<Zhihuijineng>& list = Slot().Zhihuilist;
    list.clear();
    list.emplace_back(Zhihuileixing::Zhizuojingtong, "制作精通", "", 1, 100, 0, true);
    list.emplace_back(Zhihuileixing::Ronglianjingtong, "熔炼精通", "", 1, 100, 0, true);
    list.emplace_back(Zhihuileixing::Zhizuojingtong, "制作精通", "", 1, 100, 0, true);
    Jian(0);
    Give(Wupinid::Fumoshi, 1);
    Chuangkou(7, "新手剑");
    zhuzao->chongzhushishuliang = 1;
    zhuzao->jinengshishuliang = 0;
    Reforge();
    EXPECT_EQ(list[0].Exp, 0);
    EXPECT_EQ(list[1].Exp, 0);
    EXPECT_EQ(list[2].Exp, 19);
}

// Stones are counted over every stack, as they are paid; a count short in all is refused
// with "物品不足" and takes nothing, not even the other stone.
TEST_F(ZhuzaochangTest, StonesSplitOverStacksAreHeldAndAShortCountTakesNothing) {
    std::shared_ptr<Zhuangbeishuxing> z = Jian(0, 1.5f);
    Give(Wupinid::Fumoshi, 100, 0);
    Give(Wupinid::Fumoshi, 5, 1);
    Give(Wupinid::Jinengshi, 2, 0);
    Give(Wupinid::Jinengshi, 2, 1);
    Chuangkou(2, "新手剑");
    zhuzao->chongzhushishuliang = 103;
    zhuzao->jinengshishuliang = 3;
    ClearTip();
    Reforge();
    EXPECT_EQ(Tip(), "");
    EXPECT_EQ(Held(Wupinid::Fumoshi), 2);
    EXPECT_EQ(Held(Wupinid::Jinengshi), 1);
    EXPECT_EQ(ForgedCount(*z), 3);

    const float beilv = z->Beilv;
    const std::vector<std::pair<int64_t, int32_t>> short_ = {{3, 1}, {2, 2}, {0, 2}};
    for (const auto& [s, k] : short_) {
        SCOPED_TRACE(std::to_string(s) + "/" + std::to_string(k));
        zhuzao->chongzhushishuliang = s;
        zhuzao->jinengshishuliang = k;
        ClearTip();
        Reforge();
        EXPECT_EQ(Tip(), "物品不足");
        EXPECT_EQ(Held(Wupinid::Fumoshi), 2);
        EXPECT_EQ(Held(Wupinid::Jinengshi), 1);
        EXPECT_EQ(z->Beilv, beilv);
        EXPECT_EQ(ForgedCount(*z), 3);
    }
}

// A piece smelted while its window is open, or a slot whose records were replaced: the
// reforge takes nothing and the list of what is owned now is drawn instead.
TEST_F(ZhuzaochangTest, APieceGoneWhileItsWindowIsOpenTakesNothing) {
    Jian(7);
    std::shared_ptr<Zhuangbeishuxing> z = Jian(0, 1.5f);
    Give(Wupinid::Fumoshi, 10);
    Chuangkou(2, "新手剑");
    Slot().Zhuangbeilist.pop_back();
    Reforge();
    EXPECT_EQ(Held(Wupinid::Fumoshi), 10);
    EXPECT_EQ(z->Beilv, 1.5f);
    EXPECT_FALSE(zhuzao->Zhuzaozhuangbeibeijing->activeSelf());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"冰盾"}));

    // The slot read back: the same values in records of its own.
    Jian(0, 1.5f);
    ASSERT_TRUE(Zhizuogongchang::Instance()->xuanzepeifangbutton->Click());
    ASSERT_TRUE(ClickRow("新手剑"));
    for (auto& p : Slot().Zhuangbeilist) p = std::make_shared<Zhuangbeishuxing>(p->Fuzhi());
    Reforge();
    EXPECT_EQ(Held(Wupinid::Fumoshi), 10);
    EXPECT_EQ(Slot().Zhuangbeilist.back()->Beilv, 1.5f);
    EXPECT_FALSE(zhuzao->Zhuzaozhuangbeibeijing->activeSelf());
}

// The window stays open while another plot is opened: a reforge then has no foundry to
// set its ceiling and takes nothing.
TEST_F(ZhuzaochangTest, AReforgeAfterAnotherPlotWasOpenedTakesNothing) {
    std::shared_ptr<Zhuangbeishuxing> z = Jian(0, 1.5f);
    Give(Wupinid::Fumoshi, 10);
    Chuangkou(2, "新手剑");
    Kongdi& nongtian = jiayuan->Xinjiankongdi();
    nongtian.Id = Kongdiid::Nongtian;
    nongtian.Level = 30;
    ASSERT_TRUE(jiayuan->jiayuanbutton->Click());
    ASSERT_TRUE(jiayuan->objlist[1]->Find("空地Button")->GetComponent<engine::Button>()->Click());
    ASSERT_TRUE(zhuzao->Zhuzaozhuangbeibeijing->activeSelf());
    zhuzao->chongzhushishuliang = 5;
    Reforge();
    EXPECT_EQ(Held(Wupinid::Fumoshi), 10);
    EXPECT_EQ(z->Beilv, 1.5f);
}

// More than 10 description lines lower the item content's bottom; 7 cost lines lower the
// cost content's. Drawn again for the same piece the reader keeps the place: at the
// bottom, or at the same distance from the top.
TEST_F(ZhuzaochangTest, TheTextsAreLaidOutAndTheScrollPlaceIsKept) {
    std::shared_ptr<Zhuangbeishuxing> z = Jian(0, 1.5f);
    for (int i = 0; i < 12; ++i) {
        Zhuangbeijineng j = zhuangbei->zhuangbeijinengzidian.Find(1)->Fuzhi();
        z->Zhuangbeijineng.push_back(j);
    }
    Give(Wupinid::Fumoshi, 100);
    Give(Wupinid::Jinengshi, 100);
    Chuangkou(2, "新手剑");
    const int32_t lines = zhuangbei->Zhuangbeimiaoshu(z.get(), false).hangshu;
    ASSERT_GT(lines, 10);
    EXPECT_EQ(Bottom(zhuzao->Zhuzaotext), static_cast<float>(1200 - 120 * lines));
    EXPECT_EQ(Bottom(zhuzao->Xiaohaotext), 0.0f);
    Press(1, "增加button");
    EXPECT_EQ(Bottom(zhuzao->Xiaohaotext), -60.0f);
    Press(1, "减少button");
    EXPECT_EQ(Bottom(zhuzao->Xiaohaotext), 0.0f);

    // At the bottom: a reforge redraws the same piece still at the bottom.
    zhuzao->zhuzaoscroll->SetVerticalNormalizedPosition(0.0f);
    Reforge();
    EXPECT_EQ(zhuzao->zhuzaoscroll->VerticalNormalizedPosition(), 0.0f);

    // Halfway: three forged skills add three lines, and the distance from the top stays.
    zhuzao->zhuzaoscroll->SetVerticalNormalizedPosition(0.5f);
    const float juli = zhuzao->zhuzaoscroll->ScrollableHeight() * 0.5f;
    ASSERT_GT(juli, 0.0f);
    zhuzao->jinengshishuliang = 1;
    Reforge();
    ASSERT_EQ(ForgedCount(*z), 3);
    EXPECT_EQ(Bottom(zhuzao->Zhuzaotext), static_cast<float>(1200 - 120 * (lines + 3)));
    const float extra = zhuzao->zhuzaoscroll->ScrollableHeight();
    EXPECT_FLOAT_EQ(extra, juli * 2.0f + 360.0f);
    EXPECT_FLOAT_EQ(zhuzao->zhuzaoscroll->VerticalNormalizedPosition(), 1.0f - juli / extra);

    // Another piece starts at the top.
    Jian(7);
    zhuzao->zhuzaoscroll->SetVerticalNormalizedPosition(0.0f);
    ASSERT_TRUE(Zhizuogongchang::Instance()->xuanzepeifangbutton->Click());
    ASSERT_TRUE(ClickRow("冰盾"));
    EXPECT_EQ(zhuzao->zhuzaoscroll->VerticalNormalizedPosition(), 1.0f);
}

}  // namespace
