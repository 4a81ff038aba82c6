/*
 * Checks three calls on the equipment object: the description builder, which returns a text and a
 * line count; the maker of new pieces, which stores them in the item list and fills a popup; and
 * the roll of random forged skills. Pieces start as copies of catalogue rows, and the rows must
 * stay unchanged. Randomness is scripted where exact results matter, with shuffle draws and
 * gameplay draws fed separately, and seeded where just the set of outcomes does. The description
 * tests use the shared fixture under an alias, while the roll has a fixture derived from it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/Player.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "equipment/Zhuangbeijinengid.h"
#include "tests/equipment/Zhuangbeijiaju.h"

namespace {

namespace J = Zhuangbeijinengid;
using Zhuangbeimiaoshu = Zhuangbeijiaju;

// Each positive pool skill, in catalogue order.
const std::vector<int32_t> kZheng = {17, 18, 19, 20, 21, 22, 23, 24, 34, 35, 36};
// Shuffle draws that leave every list of up to 4096 entries as it is.
const std::vector<int> kBubian(4096, 1 << 20);

const std::string kGongjiqianghua = "装备提供攻击力+(技能等级)%,若装备不提供攻击力则增加(技能等级)的基础攻击";
const std::string kGongjiruohua = "装备提供攻击力-(技能等级)%,若装备不提供攻击力则减少(技能等级)的基础攻击";

TEST_F(Zhuangbeimiaoshu, TextAndLineCountTable) {
    struct Anli {
        const char* what;
        // A factory rather than a finished piece, so that each case builds its own after the
        // number format has been set.
        std::function<std::shared_ptr<Zhuangbeishuxing>()> wupin;
        // The base form leaves out the strength line, ends in a list of bare skill names, and
        // shows speed 0.2 as 20% where the effective form shows 22%.
        bool jichu;
        bool duanshuzi;  // short numbers on
        std::string wenben;
        // Checked apart from the text because the two can differ: a forged skill from neither pool
        // adds one to the count but prints nothing.
        int32_t hangshu;
    };
    // Appends the given skills to a fresh piece, the bool deciding whether each is marked as
    // forged. The list is taken by value, so setting the flag through the reference changes just
    // this call's copy.
    const auto tianjia = [this](int32_t id, float beilv,
                                std::vector<std::pair<Zhuangbeijineng, bool>> jineng) {
        auto z = Wupin(id, beilv);
        for (auto& [j, zhuzao] : jineng) {
            j.Zhuzaojineng = zhuzao;
            z->Zhuangbeijineng.push_back(j);
        }
        return z;
    };
    // The percentage is rounded and the stats are truncated: at 1.235, attack 25 gives 30.875,
    // shown as 30, and penetration 10 gives 12.35, shown as 12, beside 124%. The first two
    // strengths sit on a half, and ties go to the even number: 123.5 becomes 124 and 122.5 becomes
    // 122. In the forged row, four basic lines and three skills make 7, though the third skill has
    // no text.
    const std::vector<Anli> biao = {
        {"strength 1.235 rounds up to 124", [&] { return Wupin(0, 1.235f); }, false, false,
         "装备强度:124%\n装备大小:1\n[攻击力+30]\n[护甲穿透+12]\n", 4},
        {"strength 1.225 rounds down to 122", [&] { return Wupin(0, 1.225f); }, false, false,
         "装备强度:122%\n装备大小:1\n[攻击力+30]\n[护甲穿透+12]\n", 4},
        {"speed 0.2 effective", [&] { return Wupin(22); }, false, false,
         "装备强度:100%\n装备大小:2\n[生命值+300]\n[防御+15]\n[法术抗性+15]\n[速度+22%]\n", 6},
        {"speed 0.2 base", [&] { return Wupin(22); }, true, false,
         "装备大小:2\n[生命值+300]\n[防御+15]\n[法术抗性+15]\n[速度+20%]\n技能:无\n", 6},
        {"negative speed has no plus", [&] { return Wupin(7); }, false, false,
         "装备强度:100%\n装备大小:3\n[防御+50]\n[法术抗性+35]\n[速度-1%]\n[冰冻抗性+30]\n", 6},
        {"four amplifications, no stat", [&] { return Wupin(27, 3.0f); }, false, false,
         "装备强度:300%\n装备大小:2\n[火焰增幅+10%]\n[冰冻增幅+10%]\n[雷电增幅+10%]\n[中毒增幅+10%]\n", 6},
        {"legendary with its skills", [&] { return zhuangbei->Xinzhuangbei(34, 1.0f); }, false, false,
         "<color=#D66321>[传说]</"
         "color>\n装备强度:100%\n装备大小:20\n[生命值+1500]\n[防御+200]\n[法术抗性+200]\n"
         "[祝福]每当自身被添加负面状态时,添加的层数减少50%\n"
         "[幻光]每当自身被添加负面状态时,为自己添加3层[幻光坚盾],冷却1回合,每次触发后本场战斗冷却时间增加\n",
         8},
        {"unique, base", [&] { return Wupin(39); }, true, false,
         "[唯一]\n装备大小:1\n[暴击率+10%]\n技能:无\n", 4},
        {"luck with one decimal", [&] { return Wupin(9); }, false, false,
         "装备强度:100%\n装备大小:1\n[生命值+250]\n[生命恢复+3]\n[幸运+3.3]\n", 5},
        {"a large element value, short numbers on",
         [&] {
             auto z = Wupin(12);
             z->Yuansulist[0].SetKangxing(123456);
             return z;
         },
         false, true, "装备强度:100%\n装备大小:3\n[防御+30]\n[法术抗性+25]\n[火焰抗性+123K]\n", 5},
        {"the same, short numbers off",
         [&] {
             auto z = Wupin(12);
             z->Yuansulist[0].SetKangxing(123456);
             return z;
         },
         false, false, "装备强度:100%\n装备大小:3\n[防御+30]\n[法术抗性+25]\n[火焰抗性+123456]\n", 5},
        {"forged skills: positive, negative, another pool",
         [&] {
             return tianjia(0, 1.0f,
                            {{Hang(J::Gongjiqianghua, 5), true},
                             {Hang(J::Gongjiruohua, 3), true},
                             {Hang(J::Pojia, 2), true}});
         },
         false, false,
         "装备强度:100%\n装备大小:1\n[攻击力+25]\n[护甲穿透+10]\n<color=#117630>[攻击强化5]" +
             kGongjiqianghua + "</color>\n<color=#B01F0E>[攻击弱化3]" + kGongjiruohua + "</color>\n",
         7},
        {"levelled, unlevelled and unique skills",
         [&] {
             return tianjia(
                 0, 1.0f,
                 {{Hang(J::Pojia, 5), false}, {Hang(J::Yueguang, 1), false}, {Hang(J::Dianren, 1), false}});
         },
         false, false,
         "装备强度:100%\n装备大小:1\n[攻击力+25]\n[护甲穿透+10]\n[破甲5]护甲穿透+(技能等级)%\n"
         "[月光]每回合提高1%伤害增幅,可无限叠加\n"
         "[唯一][电刃]每次普通攻击额外造成<color=#FF6500>(10%攻击力)</color>的雷电伤害\n",
         7},
        {"base form names the template's bare skills",
         [&] { return std::make_shared<Zhuangbeishuxing>(zhuangbei->zhuangbeizidian.Find(26)->Fuzhi()); },
         true, false, "装备大小:5\n[暴击率+10%]\n[幸运+25.0]\n技能:[幸运]", 4},
    };
    for (const Anli& h : biao) {
        SCOPED_TRACE(h.what);
        // Set for each case, since the flag lives on the shared player and would otherwise carry
        // over from the short-number row to the one after it.
        Player::Instance()->danweixianshibool = h.duanshuzi;
        auto z = h.wupin();
        // A null piece would be described as an empty text with 0 lines, and the mismatch would
        // hide the real cause.
        ASSERT_TRUE(z);
        const Zhuangbei::Miaoshu m = zhuangbei->Zhuangbeimiaoshu(z.get(), h.jichu);
        EXPECT_EQ(m.wenben, h.wenben);
        EXPECT_EQ(m.hangshu, h.hangshu);
    }
}

TEST_F(Zhuangbeimiaoshu, EmptyNameIsFilledOnTheItemNotTheRowAndDamagedIdsAreGuarded) {
    EXPECT_EQ(zhuangbei->Zhuangbeimiaoshu(nullptr, false).wenben, "");
    EXPECT_EQ(zhuangbei->Zhuangbeimiaoshu(nullptr, false).hangshu, 0);

    // Fuzhi() gives a copy, so clearing the name here leaves row 3 as it was.
    auto z = std::make_shared<Zhuangbeishuxing>(zhuangbei->zhuangbeizidian.Find(3)->Fuzhi());
    z->Name.clear();
    z->Miaoshu = "";
    // Called for its side effect: the missing name is taken from the row and written to the piece.
    zhuangbei->Zhuangbeimiaoshu(z.get(), true);
    EXPECT_EQ(z->Name, "月神剑");
    EXPECT_EQ(zhuangbei->zhuangbeizidian.Find(3)->Zhuangbeijineng[0].Name, "");

    // A file can hold ids that no catalogue has.
    Zhuangbeijineng qiguai = Hang(J::Pojia, 1);
    qiguai.Id = 999;
    auto y = Wupin(0);
    y->Id = 998;
    y->Name.clear();
    y->Zhuangbeijineng.push_back(qiguai);
    const Zhuangbei::Miaoshu m = zhuangbei->Zhuangbeimiaoshu(y.get(), false);
    EXPECT_EQ(m.wenben, "装备强度:100%\n装备大小:1\n[攻击力+25]\n[护甲穿透+10]\n");
    // The unknown skill adds no line either, unlike a forged skill that has a row but belongs to
    // neither pool.
    EXPECT_EQ(m.hangshu, 4);
    EXPECT_EQ(y->Name, "");
    // Without a row for 998 the base form stops right after the skill label: no name, no word for
    // "none" and no newline.
    EXPECT_EQ(zhuangbei->Zhuangbeimiaoshu(y.get(), true).wenben,
              "装备大小:1\n[攻击力+25]\n[护甲穿透+10]\n技能:");
}

TEST_F(Zhuangbeimiaoshu, NewItemCopiesTheRowsAtTemplateLevelsAndShowsThePopup) {
    auto obj = ctx.GetScene().CreateObject("popup");
    // Hidden first, so that the active check further down proves the call opened it.
    obj->SetActive(false);
    auto text = ctx.GetScene().CreateObject("popuptext")->AddComponent<engine::Text>();
    zhuangbei->zhuangbeihuodeobj = obj;
    zhuangbei->zhuangbeihuodetext = text;
    Cundang().Zhuangbeilist.clear();

    auto z = zhuangbei->Xinzhuangbei(26, 1.5f);
    ASSERT_TRUE(z);
    ASSERT_EQ(Cundang().Zhuangbeilist.size(), 1u);
    EXPECT_EQ(Cundang().Zhuangbeilist[0], z);
    EXPECT_EQ(z->Beilv, 1.5f);
    ASSERT_EQ(z->Zhuangbeijineng.size(), 1u);
    // The template supplies the skill's id and level 10; the name, cap and triggers come from the
    // skill's own row.
    const Zhuangbeijineng& j = z->Zhuangbeijineng[0];
    EXPECT_EQ(j.Id, J::Xingyun);
    EXPECT_EQ(j.Level, 10);
    EXPECT_EQ(j.Name, "幸运");
    EXPECT_EQ(j.Shangxian, 1000000);
    EXPECT_EQ(j.Chufa, zhuangbei->zhuangbeijinengzidian.Find(J::Xingyun)->Chufa);
    // The template keeps its bare entry.
    EXPECT_EQ(zhuangbei->zhuangbeizidian.Find(26)->Zhuangbeijineng[0].Name, "");
    EXPECT_TRUE(obj->activeSelf());
    // Compared with the builder's own output, so a change of format does not break this line; the
    // next check pins the skill text itself.
    EXPECT_EQ(text->text, "幸运宝石\n" + zhuangbei->Zhuangbeimiaoshu(z.get(), false).wenben);
    EXPECT_NE(text->text.find("[幸运10]所有触发概率+(技能等级)%"), std::string::npos);

    // An id without a row gives null and must leave the list at one entry.
    EXPECT_FALSE(zhuangbei->Xinzhuangbei(4100, 1.0f));
    EXPECT_EQ(Cundang().Zhuangbeilist.size(), 1u);
}

TEST_F(Zhuangbeimiaoshu, DamagedStrengthsReachTheTextsThroughTheSaturatingConversion) {
    const std::string da = std::to_string(std::numeric_limits<int64_t>::max());
    const std::string xiao = std::to_string(std::numeric_limits<int64_t>::min());
    struct Anli {
        float beilv;
        std::string wenben;
    };
    // NaN converts to 0, and a stat of 0 gets no line, which leaves just strength and size. 1e30
    // and minus infinity clamp to the two ends of int64. The minus sign is part of the number, so
    // the negative row shows no plus.
    const std::vector<Anli> biao = {
        {std::numeric_limits<float>::quiet_NaN(), "装备强度:0%\n装备大小:1\n"},
        {1e30f, "装备强度:" + da + "%\n装备大小:1\n[攻击力+" + da + "]\n[护甲穿透+" + da + "]\n"},
        {-std::numeric_limits<float>::infinity(),
         "装备强度:" + xiao + "%\n装备大小:1\n[攻击力" + xiao + "]\n[护甲穿透" + xiao + "]\n"},
    };
    for (const Anli& a : biao) {
        SCOPED_TRACE(a.beilv);
        auto z = Wupin(0, a.beilv);
        EXPECT_EQ(zhuangbei->Zhuangbeimiaoshu(z.get(), false).wenben, a.wenben);
    }
}

class Suijijineng : public Zhuangbeijiaju {
protected:
    // The forged skills the call adds, as (id, level).
    std::vector<std::pair<int32_t, int32_t>> Zhuzao(int32_t shuliang, float p, float q, int32_t minlevel,
                                                    int32_t maxlevel) {
        auto z = Wupin(3);
        // The roll must append, so the entries from this index on are the new ones, whatever
        // skills the piece starts with.
        const std::size_t qian = z->Zhuangbeijineng.size();
        // EXPECT rather than ASSERT, because ASSERT needs a void function and this helper returns
        // a list.
        EXPECT_EQ(zhuangbei->Suijijineng(z.get(), shuliang, p, q, minlevel, maxlevel), z.get());
        std::vector<std::pair<int32_t, int32_t>> jieguo;
        for (std::size_t i = qian; i < z->Zhuangbeijineng.size(); ++i) {
            const Zhuangbeijineng& j = z->Zhuangbeijineng[i];
            EXPECT_TRUE(j.Zhuzaojineng);
            EXPECT_EQ(j.Name, zhuangbei->zhuangbeijinengzidian.Find(j.Id)->Name);
            jieguo.emplace_back(j.Id, j.Level);
        }
        return jieguo;
    }
};

TEST_F(Suijijineng, DrawsPoolsThenLevelsInOrder) {
    using V = std::vector<std::pair<int32_t, int32_t>>;
    // Inside this test the name hides the Hang() skill helper used further up.
    struct Hang {
        const char* what;
        int32_t shuliang;
        float p, q;
        int32_t minlevel, maxlevel;
        std::vector<int> xipai;    // shuffle draws: positive list first, then negative
        std::vector<float> suiji;  // gameplay draws: pools, then levels
        V jieguo;
    };
    // One draw per requested skill picks its pool: below p positive, below p + q negative,
    // otherwise nothing, so 0.4 against 0.2 + 0.2 adds nothing. Then one draw u per skill kept
    // gives minlevel + floor(u * (maxlevel - minlevel)): for 1 to 10, 0.5 gives 1 + 4 = 5 and 0.99
    // gives 1 + 8 = 9. Level draws follow the result order: in the fourth case 0.3 goes to 17,
    // then 0.6 and 0.7 to 25 and 26.
    const std::vector<Hang> biao = {
        // 0.55 would be positive against 0.6 raw; normalised to 0.5 it is negative.
        {"0.6 and 0.6 normalised, no third",
         3,
         0.6f,
         0.6f,
         1,
         10,
         kBubian,
         {0.45f, 0.55f, 0.99f, 0.0f, 0.5f, 0.99f},
         {{17, 1}, {25, 5}, {26, 9}}},
        {"0.2 and 0.2 leave the rest to the empty third pool",
         5,
         0.2f,
         0.2f,
         1,
         10,
         kBubian,
         {0.1f, 0.3f, 0.4f, 0.9f, 0.5f, 0.0f, 0.0f},
         {{17, 1}, {25, 1}}},
        {"levels 3 to 3 draw nothing", 2, 0.5f, 0.5f, 3, 3, kBubian, {0.1f, 0.9f}, {{17, 3}, {25, 3}}},
        {"positive before negative whatever the draw order",
         3,
         0.5f,
         0.5f,
         1,
         10,
         kBubian,
         {0.9f, 0.1f, 0.9f, 0.3f, 0.6f, 0.7f},
         {{17, 3}, {25, 6}, {26, 7}}},
        // The first draw swaps the first and last positive keys, the eleventh the first
        // and last negative keys.
        {"the shuffled pools give their first keys",
         2,
         0.5f,
         0.5f,
         1,
         10,
         {0, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 9, 8, 7, 6, 5, 4, 3, 2, 1},
         {0.1f, 0.9f, 0.0f, 0.0f},
         {{36, 1}, {39, 1}}},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        // Skills are taken from the front of the shuffled pools, so with kBubian the first
        // positive id is 17 and the first negative one 25.
        ctx.GetRandom().SetShuffleScript(h.xipai);
        ctx.GetRandom().SetGameplayScript(h.suiji);
        EXPECT_EQ(Zhuzao(h.shuliang, h.p, h.q, h.minlevel, h.maxlevel), h.jieguo);
        // Every scripted draw was taken, and no other.
        EXPECT_EQ(ctx.GetRandom().ScriptRemaining(), 0u);
        ctx.GetRandom().SetGameplayScript({});
    }
}

TEST_F(Suijijineng, LevelsStayBelowTheUpperBound) {
    ctx.GetRandom().Seed(11);
    std::set<int32_t> dengji;
    // p + q is 1, so all three requested skills get a pool and a level: 180 level draws in all.
    for (int i = 0; i < 60; ++i)
        for (const auto& [id, level] : Zhuzao(3, 0.5f, 0.5f, 1, 10)) dengji.insert(level);
    // Equality checks both sides: each level from 1 to 9 has come up, and the bound 10 has not.
    EXPECT_EQ(dengji, (std::set<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(Suijijineng, TwentyPositiveDrawsAddEachPositiveSkillOnce) {
    ctx.GetRandom().Seed(5);
    // p of 1 sends every draw to the positive pool, which has 11 keys; the nine requests beyond
    // that add nothing.
    const auto jieguo = Zhuzao(20, 1.0f, 0.0f, 1, 10);
    // A multiset, because a set would hide a skill that was added twice.
    std::multiset<int32_t> ids;
    for (const auto& [id, level] : jieguo) ids.insert(id);
    EXPECT_EQ(ids, std::multiset<int32_t>(kZheng.begin(), kZheng.end()));
    // No item: nothing.
    EXPECT_EQ(zhuangbei->Suijijineng(nullptr, 3, 1.0f, 0.0f, 1, 10), nullptr);
}

TEST_F(Suijijineng, ALowCapLowersTheBoundsForTheKeysAfterIt) {
    // A catalogue whose first positive key has a cap of 2: every level after it is 1.
    zhuangbei->zhuangbeijinengzidian.Find(17)->Shangxian = 2;
    ctx.GetRandom().SetShuffleScript(kBubian);
    ctx.GetRandom().SetGameplayScript({0.1f, 0.2f});
    // The cap of 2 pulls the range 5 to 10 down to 2 to 2, and it stays there for key 18, so both
    // levels are 2. A range of one value takes no draw, which is why the script holds just the two
    // pool draws.
    EXPECT_EQ(Zhuzao(2, 1.0f, 0.0f, 5, 10), (std::vector<std::pair<int32_t, int32_t>>{{17, 2}, {18, 2}}));
    EXPECT_EQ(ctx.GetRandom().ScriptRemaining(), 0u);
}

}  // namespace
