#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/Shuxing.h"
#include "daily/Renwu.h"
#include "effects/Chufa.h"
#include "engine/Object.h"
#include "skills/Jineng.h"
#include "skills/SkillClass.h"
#include "tests/skills/Jinengchangjing.h"

namespace {

using jinengchangjing::Changjing;
using jinengchangjing::Jinengjilu;
using jinengchangjing::Tongzhi;

engine::Object* Tihuantiaomu(SkillClass& skill, const Jineng& jineng) {
    for (const auto& obj : skill.objliebiao)
        if (obj.Get() != nullptr && obj->name == jineng.Name) return obj.Get();
    return nullptr;
}

// A hero with a full active list: a hybrid to be replaced at index 1, one skill that
// cannot be replaced, and the gains earlier levels of the old skill gave.
class TihuanjinengTest : public ::testing::Test {
protected:
    TihuanjinengTest() {
        u = cj.Yingxiong();
        jiu = Jinengjilu(11, Jinengzhudongbeidong::Zhudongbeidong);
        jiu->Level = 4;
        auto guding = Jinengjilu(13);
        guding->Buketihuan = true;
        u->Zhudongjinenglist = {Jinengjilu(10), jiu, Jinengjilu(12), guding, Jinengjilu(14)};
        u->Zhudongbeidongjineng = {jiu};
        u->SetGDATK(70);
        xin = Jinengjilu(30, Jinengzhudongbeidong::Zhudongbeidong);
        // A pool of three at three offers a draw: a level of one-click learning costs 2.
        u->jinengzidian = {xin, Jinengjilu(31), Jinengjilu(32)};
        cj.skill->shuaxin = 10;
        // Skill tasks on the new skill: one counting learnings, one reaching a level.
        GameData& cundang = cj.Cundang();
        cundang.Jiesuomeirirenwu = true;
        cundang.Jiesuoyijianxuexi = true;
        for (bool zuida : {false, true})
            cundang.renwulist.emplace_back(Meirirenwuleixing::Teshuzhan, "学习或升级[{0}]技能{1}次", true,
                                           false, false, 10, std::nullopt, 0, 50,
                                           std::make_unique<Jineng>(xin->Fuzhi()), zuida);
    }

    int64_t Jindu(std::size_t i) { return cj.Cundang().renwulist[i].Dangqianjindu; }

    Changjing cj;
    std::shared_ptr<Shuxing> u;
    std::shared_ptr<Jineng> jiu, xin;
};

TEST_F(TihuanjinengTest, OneClickReplacementKeepsThePlaceChargesOnceAndSwapsTheHybrid) {
    u->Jinengdian = 3;
    cj.skill->Dakaichuangkou(u);
    ASSERT_TRUE(cj.skill->yijianxuexitoggle->Flip());
    engine::Object* tiaomu = cj.Tiaomu(*u, *xin);
    ASSERT_NE(tiaomu, nullptr);
    EXPECT_EQ(Changjing::Biaoqian(tiaomu), "一键替换");
    ASSERT_TRUE(Changjing::Dian(tiaomu, "选择button"));

    // The window lists the replaceable skills in list order; opening it learns nothing.
    EXPECT_TRUE(cj.skill->tihuanbeijing->activeSelf());
    ASSERT_EQ(cj.skill->objliebiao.size(), 4u);
    EXPECT_EQ(Tihuantiaomu(*cj.skill, *jiu), cj.skill->objliebiao[1].Get());
    EXPECT_EQ(cj.jilu.tongzhi.size(), 0u);
    EXPECT_EQ(Jindu(0), 0);
    EXPECT_EQ(Jindu(1), 0);
    EXPECT_EQ(cj.skill->shuaxin, 10);

    ASSERT_TRUE(Changjing::Dian(Tihuantiaomu(*cj.skill, *jiu), "替换技能button"));
    EXPECT_EQ(u->Zhudongjinenglist[1], xin);
    EXPECT_EQ(xin->Level, 3);
    EXPECT_EQ(cj.skill->shuaxin, 8);
    EXPECT_EQ(u->Jinengdian, 0);
    const std::vector<Tongzhi> yuqi = {
        {"beidong", Chufa::Xuexijineng, jiu.get(), true},
        {"beidong", Chufa::Xuexijineng, xin.get(), false},
        {"zhudong", Chufa::Xuexijineng, jiu.get(), true},
        {"zhudong", Chufa::Xuexijineng, xin.get(), false},
        {"beidong", Chufa::Shengjijineng, xin.get(), false},
        {"zhudong", Chufa::Shengjijineng, xin.get(), false},
        {"beidong", Chufa::Shengjijineng, xin.get(), false},
        {"zhudong", Chufa::Shengjijineng, xin.get(), false},
    };
    EXPECT_EQ(cj.jilu.tongzhi, yuqi);
    // The trigger-time side walks the hybrid list: the old hybrid has left it, the new
    // one is in it once.
    EXPECT_EQ(u->Zhudongbeidongjineng, (SkillClass::Jinengliebiao{xin}));
    // The old skill's gains stay; the two further levels of the new one add theirs.
    EXPECT_EQ(u->GDATK(), 70 + 2 * 100);
    // The pool keeps the new skill's level; the old one keeps its own.
    EXPECT_EQ(u->jinengzidian[0]->Level, 3);
    EXPECT_EQ(jiu->Level, 4);
    // One learning for the replacement, one for each further level.
    EXPECT_EQ(Jindu(0), 3);
    EXPECT_EQ(Jindu(1), 3);

    EXPECT_FALSE(cj.skill->tihuanbeijing->activeSelf());
    EXPECT_FALSE(cj.skill->Xuanzejinengbeijing->activeSelf());
    EXPECT_TRUE(cj.skill->objliebiao.empty());
    EXPECT_EQ(u->Zhudonganniulist.size(), 5u);
}

TEST_F(TihuanjinengTest, TheBackButtonClosesTheWindowAndChangesNothing) {
    u->Jinengdian = 1;
    cj.skill->Dakaichuangkou(u);
    engine::Object* tiaomu = cj.Tiaomu(*u, *xin);
    ASSERT_NE(tiaomu, nullptr);
    EXPECT_EQ(Changjing::Biaoqian(tiaomu), "替换技能");
    ASSERT_TRUE(Changjing::Dian(tiaomu, "选择button"));
    const std::vector<engine::Ref<engine::Object>> entries = cj.skill->objliebiao;
    ASSERT_EQ(entries.size(), 4u);
    const SkillClass::Jinengliebiao before = u->Zhudongjinenglist;

    ASSERT_TRUE(cj.skill->tihuanfanhuibutton->Click());
    cj.Zhen();
    EXPECT_FALSE(cj.skill->tihuanbeijing->activeSelf());
    EXPECT_TRUE(cj.skill->objliebiao.empty());
    for (const auto& entry : entries) EXPECT_TRUE(entry.IsDestroyed());
    EXPECT_EQ(u->Zhudongjinenglist, before);
    EXPECT_EQ(u->Jinengdian, 1);
    EXPECT_EQ(cj.skill->shuaxin, 10);
    EXPECT_TRUE(cj.jilu.tongzhi.empty());
    EXPECT_EQ(Jindu(0), 0);
    // The learn window stays open for another choice.
    EXPECT_TRUE(cj.skill->Xuanzejinengbeijing->activeSelf());
}

// Three columns 200 apart from x = -200, rows 140 apart from y = -120; the container is
// 300 high up to five entries, then a row of 140 for each further started row.
TEST(TihuanchuangkouTest, EntriesStandInAGridOfThreeColumns) {
    Changjing cj;
    std::shared_ptr<Shuxing> u = cj.Yingxiong();
    u->beidongshangxian = 7;
    for (int32_t i = 0; i < 7; ++i)
        u->Beidongjinenglist.push_back(Jinengjilu(i, Jinengzhudongbeidong::Beidong));
    cj.skill->Tianjiajineng(u, Jinengjilu(40, Jinengzhudongbeidong::Beidong), 1, 1, 0, false, false);
    const std::vector<engine::Vec2> weizhi = {{-200, -120}, {0, -120},   {200, -120}, {-200, -260},
                                              {0, -260},    {200, -260}, {-200, -400}};
    ASSERT_EQ(cj.skill->objliebiao.size(), weizhi.size());
    for (std::size_t m = 0; m < weizhi.size(); ++m) {
        engine::Object* obj = cj.skill->objliebiao[m].Get();
        EXPECT_EQ(obj->GetTransform().AnchoredPosition().x, weizhi[m].x) << m;
        EXPECT_EQ(obj->GetTransform().AnchoredPosition().y, weizhi[m].y) << m;
        EXPECT_EQ(obj->name, u->Beidongjinenglist[m]->Name);
        EXPECT_EQ(obj->Find("替换技能button/名称Text")->GetComponent<engine::Text>()->text,
                  u->Beidongjinenglist[m]->Name);
    }
    EXPECT_EQ(cj.skill->content->GetTransform().SizeDelta().y, 420.0f);

    // Five entries keep the container at 300; reopening destroys the previous entries.
    u->beidongshangxian = 5;
    u->Beidongjinenglist.resize(5);
    const engine::Ref<engine::Object> first = cj.skill->objliebiao[0];
    cj.skill->Tianjiajineng(u, Jinengjilu(41, Jinengzhudongbeidong::Beidong), 1, 1, 0, false, false);
    cj.Zhen();
    EXPECT_TRUE(first.IsDestroyed());
    EXPECT_EQ(cj.skill->objliebiao.size(), 5u);
    EXPECT_EQ(cj.skill->content->GetTransform().SizeDelta().y, 300.0f);
}

}  // namespace
