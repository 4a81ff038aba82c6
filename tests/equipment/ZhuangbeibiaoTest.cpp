/*
 * Checks the equipment data and the arithmetic on it in two layers. Tests on bare Zhuangbeishuxing
 * objects cover how base fields, skill bonuses and strength combine into effective values, and
 * what construction and reset leave behind. The fixture tests then read the item and skill tables
 * held by zhuangbei, walking each row for shared rules before sampling a few in detail. The last
 * one changes an owned item in the save's list and runs Dingyizhuangbei over it, to separate the
 * fields that follow the table from those the item keeps.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "equipment/Zhuangbeishuxing.h"
#include "tests/equipment/Zhuangbeijiaju.h"

namespace {

using Zhuangbeibiao = Zhuangbeijiaju;

// Covers two scaling rules. Attack grows in direct proportion to Beilv and is cut to an integer,
// while rates such as Per, Speed and Lucky grow only with its square root.
TEST(ZhuangbeishuxingTest, EffectiveValuesFollowStrengthSkillsAndTheSquareRoot) {
    struct Hang {
        const char* what;
        int64_t jc, ewai;
        float bfb, beilv;
        int64_t atk;
    };
    // The columns are base attack, flat bonus, percentage bonus, strength and the expected result.
    // In the third row 100 x 1.5 is 150, and 10% more makes 165. In the row with -3, the product
    // with 1.5 is -4.5 and the result -4, so the cut goes toward zero; rounding down would give
    // -5.
    const std::vector<Hang> biao = {
        {"plain", 100, 0, 0.0f, 1.0f, 100},
        {"a skill's percentage", 100, 0, 0.1f, 1.0f, 110},
        {"strength times the sum first", 100, 0, 0.1f, 1.5f, 165},
        {"a flat amount where the item gives none", 0, 5, 0.0f, 1.0f, 5},
        {"strength scales the flat amount too", 0, 5, 0.0f, 2.0f, 10},
        {"both, cut toward zero", 100, 5, 0.05f, 1.0f, 110},
        {"a cut below zero stays negative", 0, -3, 0.0f, 1.5f, -4},
        {"no strength", 100, 0, 0.0f, 0.0f, 0},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        Zhuangbeishuxing z;
        z.JCAtk = h.jc;
        z.EwaiAtk = h.ewai;
        z.BfbAtk = h.bfb;
        z.Beilv = h.beilv;
        EXPECT_EQ(z.Atk(), h.atk);
    }

    // Rates follow base x (1 + sqrt(Beilv) / 10). At strength 1 that is 0.1 x 1.1 = 0.11, and at
    // strength 4 the root is 2, so 0.1 x 1.2 = 0.12. Speed() takes BfbSpeed as its base, which is
    // why JCSpeed is not set here.
    Zhuangbeishuxing z;
    z.JCPer = 0.1f;
    z.BfbSpeed = 0.2f;
    z.JCShuxingchengzhanglv = 0.3f;
    z.JCLucky = 10.0f;
    z.Beilv = 1.0f;
    EXPECT_FLOAT_EQ(z.Per(), 0.11f);
    EXPECT_FLOAT_EQ(z.Speed(), 0.22f);
    EXPECT_FLOAT_EQ(z.Lucky(), 11.0f);
    z.Beilv = 4.0f;
    EXPECT_FLOAT_EQ(z.Per(), 0.12f);
    // A fractional growth rate truncates to nothing, even at strength 500.
    for (float beilv : {1.0f, 100.0f, 500.0f}) {
        // At 500 the root is about 22.36, so 0.3 x 3.236 is about 0.97, still below 1 and cut to
        // 0.
        z.Beilv = beilv;
        EXPECT_EQ(z.Shuxingchengzhanglv(), 0.0f) << beilv;
    }
    // With a base of 2 and a root of 10 the result is 2 x (1 + 1) = 4, which the cut leaves whole.
    z.JCShuxingchengzhanglv = 2.0f;
    z.Beilv = 100.0f;
    EXPECT_EQ(z.Shuxingchengzhanglv(), 4.0f);
}

// The long argument list is positional, so the numeric arguments mostly differ from their
// neighbours: two swapped ones would show up in the field checks.
TEST(ZhuangbeishuxingTest, TheFullConstructorFillsTheBaseFieldsAndChongzhiKeepsSpeed) {
    Zhuangbeishuxing z(9, true, false, "名", "", 1, 0, 60, 100, 1, 2, 3, 4, 5, 6, 7, 8, 0.1f, 0.2f, 9, 10,
                       0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 11.0f, 1.2f, 1.3f, std::nullopt, 0.0f,
                       0.0f, 0.0f, 1, 4, std::nullopt, 1.5f, nullptr, std::nullopt, true, false, 0.25f);
    EXPECT_EQ(z.Id, 9);
    EXPECT_EQ(z.JCHp, 1);
    EXPECT_EQ(z.JCMph, 8);
    EXPECT_FLOAT_EQ(z.JCPerq, 0.2f);
    EXPECT_EQ(z.JCHjct, 9);
    EXPECT_EQ(z.JCFsct, 10);
    EXPECT_FLOAT_EQ(z.JCWupinzengjialv, 0.9f);
    EXPECT_FLOAT_EQ(z.JCWupinhuoqulv, 1.0f);
    EXPECT_FLOAT_EQ(z.JCLucky, 11.0f);
    EXPECT_FLOAT_EQ(z.JCShuxingchengzhanglv, 1.3f);
    EXPECT_EQ(z.Zhanyongdaxiao, 4);
    EXPECT_FLOAT_EQ(z.Beilv, 1.5f);
    EXPECT_TRUE(z.Chuanshuozhuangbei);
    // The last argument lands in BfbSpeed and JCSpeed stays 0. Speed is thus a base value despite
    // sharing its prefix with the skill percentages.
    EXPECT_FLOAT_EQ(z.BfbSpeed, 0.25f);
    EXPECT_EQ(z.JCSpeed, 0);
    EXPECT_TRUE(z.Zhuangbeijineng.empty());
    EXPECT_TRUE(z.Yuansulist.empty());
    EXPECT_TRUE(z.Zhuangbeizheid.empty());

    // Both kinds of skill bonus are set, with positive and negative amounts, so a reset that
    // missed one kind or sign would leave a nonzero value.
    z.BfbAtk = 0.05f;
    z.BfbFsct = -0.1f;
    z.EwaiHp = 5;
    z.EwaiFsct = -2;
    z.Chongzhi();
    EXPECT_EQ(z.BfbAtk, 0.0f);
    EXPECT_EQ(z.BfbFsct, 0.0f);
    EXPECT_EQ(z.EwaiHp, 0);
    EXPECT_EQ(z.EwaiFsct, 0);
    // Clearing this with the other Bfb fields would lose the item's own speed, not a skill's
    // bonus.
    EXPECT_FLOAT_EQ(z.BfbSpeed, 0.25f);
}

TEST_F(Zhuangbeibiao, TemplatesCountsAndSampleRows) {
    const auto& moban = zhuangbei->zhuangbeizidian;
    ASSERT_EQ(moban.Size(), 41u);
    // Ids must come out of the iteration as 0 to 40 in ascending order without a gap.
    int32_t next = 0;
    std::set<int32_t> chuanshuo, weiyi;
    for (const auto& [id, z] : moban) {
        EXPECT_EQ(id, next++);
        EXPECT_EQ(z.Id, id);
        EXPECT_TRUE(z.Jiesuo);
        EXPECT_FALSE(z.Jihuo);
        EXPECT_EQ(z.Level, 1);
        EXPECT_EQ(z.Naijiu, 60);
        EXPECT_EQ(z.Naijiushangxian, 100);
        EXPECT_EQ(z.Xiyoudu, 1);
        EXPECT_EQ(z.Beilv, 1.0f);
        EXPECT_TRUE(z.Miaoshu.empty());
        EXPECT_TRUE(z.Zhuangbeizheid.empty());
        if (z.Chuanshuozhuangbei) {
            chuanshuo.insert(id);
            EXPECT_EQ(z.Zhanyongdaxiao, 20);
        }
        if (z.Weiyi) weiyi.insert(id);
        // A template's skill entry carries an id and a level but no name or text, and only the
        // default trigger. The names, texts and real triggers are in the skill table.
        for (const Zhuangbeijineng& j : z.Zhuangbeijineng) {
            EXPECT_TRUE(j.Name.empty());
            EXPECT_TRUE(j.Miaoshu.empty());
            EXPECT_EQ(j.Shangxian, 1000000);
            EXPECT_EQ(j.Zhuanshu, Zhuanyongjineng::zhuanyong);
            EXPECT_EQ(j.Chufa, std::vector<Chufa>{Chufa::Moren});
        }
    }
    // The two flags are independent: no template is in both sets.
    EXPECT_EQ(chuanshuo, (std::set<int32_t>{34, 35, 36}));
    EXPECT_EQ(weiyi, (std::set<int32_t>{6, 8, 39, 40}));

    const Zhuangbeishuxing& bingdun = *moban.Find(7);
    EXPECT_EQ(bingdun.Name, "冰盾");
    EXPECT_EQ(bingdun.Zhanyongdaxiao, 3);
    EXPECT_EQ(bingdun.JCDef, 50);
    EXPECT_EQ(bingdun.JCRes, 35);
    EXPECT_EQ(bingdun.JCAtk, 0);
    EXPECT_FLOAT_EQ(bingdun.BfbSpeed, -0.01f);
    ASSERT_EQ(bingdun.Yuansulist.size(), 1u);
    EXPECT_EQ(bingdun.Yuansulist[0].Shanghaileixing, Shanghaileixing::Bing);
    EXPECT_EQ(bingdun.Yuansulist[0].Kangxing(), 30);

    const Zhuangbeishuxing& yuansushi = *moban.Find(27);
    std::vector<Shanghaileixing> leixing;
    for (const Shuxingyuansu& e : yuansushi.Yuansulist) {
        leixing.push_back(e.Shanghaileixing);
        EXPECT_FLOAT_EQ(e.Zengshang, 0.1f);
        EXPECT_EQ(e.Kangxing(), 0);
    }
    EXPECT_EQ(leixing, (std::vector<Shanghaileixing>{Shanghaileixing::Huo, Shanghaileixing::Bing,
                                                     Shanghaileixing::Leidian, Shanghaileixing::Du}));
    // at(0) throws on an empty list, so a missing element fails the test instead of reading out of
    // bounds.
    EXPECT_EQ(moban.Find(32)->Yuansulist.at(0).Shanghai(), 30);

    const Zhuangbeishuxing& lunpan = *moban.Find(35);
    EXPECT_EQ(lunpan.Name, "命运轮盘");
    EXPECT_EQ(lunpan.JCHp, 1200);
    EXPECT_FLOAT_EQ(lunpan.JCLucky, 50.0f);
    // Pairs of id and level are compared as a list, so the order of the skills counts too.
    std::vector<std::pair<int32_t, int32_t>> jineng;
    for (const Zhuangbeijineng& j : lunpan.Zhuangbeijineng) jineng.emplace_back(j.Id, j.Level);
    EXPECT_EQ(jineng, (std::vector<std::pair<int32_t, int32_t>>{{42, 20}, {45, 1}, {46, 1}}));

    const Zhuangbeishuxing& shouzhuo = *moban.Find(21);
    EXPECT_FLOAT_EQ(shouzhuo.JCWupinhuoqulv, 0.3f);
    EXPECT_FLOAT_EQ(shouzhuo.JCLucky, 15.0f);
    EXPECT_FLOAT_EQ(shouzhuo.JCGoldhuoqulv, 0.25f);
}

TEST_F(Zhuangbeibiao, SkillsCountsPoolsAndTexts) {
    const auto& biao = zhuangbei->zhuangbeijinengzidian;
    ASSERT_EQ(biao.Size(), 52u);
    std::map<Zhuanyongjineng, std::set<int32_t>> chi;
    std::set<int32_t> weiyi, cd, dengji;
    int32_t next = 0;
    for (const auto& [id, j] : biao) {
        EXPECT_EQ(id, next++);
        EXPECT_EQ(j.Id, id);
        EXPECT_EQ(j.Level, 1);
        EXPECT_EQ(j.Dqcd, 0);
        EXPECT_FALSE(j.Zhuzaojineng || j.Feiqi || j.ZhandoujieshubaoliuCd);
        EXPECT_FALSE(j.Name.empty());
        chi[j.Zhuanshu].insert(id);
        if (j.Weiyi) weiyi.insert(id);
        if (j.Cd != 0) cd.insert(id);
        if (j.Shangxian == 1) dengji.insert(id);
    }
    // The two general pools hold 11 skills each and the exclusive one 30, which accounts for all
    // 52.
    std::set<int32_t> zheng{17, 18, 19, 20, 21, 22, 23, 24, 34, 35, 36};
    std::set<int32_t> fu{25, 26, 27, 28, 29, 30, 31, 32, 37, 38, 39};
    EXPECT_EQ(chi[Zhuanyongjineng::zhengmiantongyong], zheng);
    EXPECT_EQ(chi[Zhuanyongjineng::fumiantongyong], fu);
    EXPECT_EQ(chi[Zhuanyongjineng::zhuanyong].size(), 30u);
    // count() is used because indexing the map would insert the missing pool.
    EXPECT_EQ(chi.count(Zhuanyongjineng::Zhengfutongyong), 0u);
    EXPECT_EQ(weiyi, (std::set<int32_t>{50, 51}));
    EXPECT_EQ(cd, (std::set<int32_t>{44}));
    EXPECT_EQ(biao.Find(44)->Cd, 1);
    // Skills 45 and 46 are in this set and sit on template 35 at level 1; skill 42 is not, and
    // appears there at level 20.
    EXPECT_EQ(dengji, (std::set<int32_t>{2, 3, 4, 5, 6, 33, 43, 44, 45, 46, 47, 48, 49, 50, 51}));

    // The text names two cases: a percentage when the item has attack of its own, a flat amount
    // when it has none. These correspond to BfbAtk and EwaiAtk. The level placeholder is compared
    // literally.
    EXPECT_EQ(biao.Find(17)->Name, "攻击强化");
    EXPECT_EQ(biao.Find(17)->Miaoshu,
              "装备提供攻击力+(技能等级)%,若装备不提供攻击力则增加(技能等级)的基础攻击");
    EXPECT_EQ(biao.Find(31)->Name, "物理穿透弱化");
    EXPECT_EQ(biao.Find(31)->Miaoshu,
              "装备提供固定护甲穿透-(技能等级)%,若装备不提供护甲穿透则减少(技能等级)的基础护甲穿透");
    EXPECT_EQ(biao.Find(9)->Miaoshu, "战斗结束消耗的饱食度降低(技能等级)");
    EXPECT_EQ(biao.Find(16)->Name, "沉重");
    EXPECT_EQ(biao.Find(16)->Miaoshu, "战斗结束额外消耗(技能等级)的体力值");
    EXPECT_EQ(biao.Find(16)->Chufa, std::vector<Chufa>{Chufa::Zhandoujieshu});
    EXPECT_EQ(biao.Find(36)->Miaoshu, "提升(技能等级*5)%暴击伤害上限");
    EXPECT_EQ(biao.Find(37)->Miaoshu, "降低(技能等级)%暴击率");
    EXPECT_EQ(biao.Find(46)->Chufa, (std::vector<Chufa>{Chufa::Tianjia, Chufa::Zhandoukaishi}));
    EXPECT_EQ(biao.Find(51)->Miaoshu,
              "每次普通攻击额外造成200+<color=#5E13D2>(10%适应加成)</color>的可暴击雷电伤害,每3速度伤害+1%");
    EXPECT_EQ(biao.Find(44)->Chufa, std::vector<Chufa>{Chufa::Tianjiazhuangtai});
}

TEST_F(Zhuangbeibiao, RefreshFollowsTheTemplateAndKeepsTheItemsOwn) {
    // Wupin also adds the item to the save's list, which is where the refresh finds it.
    auto z = Wupin(7, 2.0f);
    z->Name = "旧名";
    z->JCDef = 1;
    z->Yuansulist.clear();
    // From here on the values belong to the item: skill bonus, speed and assigned heroes must
    // survive, although the template's speed is -0.01.
    z->BfbDef = 0.05f;
    z->BfbSpeed = 0.3f;
    z->Zhuangbeizheid = {2};
    auto weizhi = std::make_shared<Zhuangbeishuxing>();
    // Template ids end at 40, so the lookup for 99 finds nothing.
    weizhi->Id = 99;
    weizhi->Name = "未知";
    Cundang().Zhuangbeilist.push_back(weizhi);
    zhuangbei->Dingyizhuangbei();
    EXPECT_EQ(z->Name, "冰盾");
    EXPECT_EQ(z->JCDef, 50);
    ASSERT_EQ(z->Yuansulist.size(), 1u);
    EXPECT_EQ(z->Yuansulist[0].Kangxing(), 30);
    EXPECT_FLOAT_EQ(z->Beilv, 2.0f);
    EXPECT_FLOAT_EQ(z->BfbDef, 0.05f);
    EXPECT_FLOAT_EQ(z->BfbSpeed, 0.3f);
    EXPECT_EQ(z->Zhuangbeizheid, std::vector<int32_t>{2});
    // An item without a template is left as it is.
    EXPECT_EQ(weizhi->Name, "未知");
    // The template row itself is untouched by the refreshed copy.
    z->Yuansulist[0].SetKangxing(1);
    // If the refresh shared the element list instead of copying it, the template would now read 1.
    EXPECT_EQ(zhuangbei->zhuangbeizidian.Find(7)->Yuansulist[0].Kangxing(), 30);
}

}  // namespace
