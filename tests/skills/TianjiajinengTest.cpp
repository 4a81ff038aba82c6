#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Shuxing.h"
#include "effects/Chufa.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "skills/Jineng.h"
#include "skills/SkillClass.h"
#include "tests/skills/Jinengchangjing.h"

namespace {

using jinengchangjing::Changjing;
using jinengchangjing::Jinengjilu;
using jinengchangjing::Tongzhi;

// Which record a row speaks of: the one handed in, the unit's own record of the skill
// (the same object unless the row hands in a copy), or a record the unit holds already.
enum class Jilu { Gei, Ziji };

struct Huiying {
    const char* laiyuan;
    Chufa chufa;
    Jilu jilu;
};

struct Hang {
    const char* name;
    bool wanjia;
    // What the unit holds of the skill before: nothing, the very record handed in, or a
    // record of its own with a copy handed in; and how full the list is otherwise.
    enum class Yongyou { Wu, Tongyi, Fuben } yongyou;
    int32_t qitashu;    // other records in the skill's list
    int32_t chudengji;  // level of the skill before
    int32_t level, xuexicishu, xiaohaoshuaxinshu;
    bool buxiaohaojinengdian, bukeshengji;
    int32_t shuaxin;
    // Expected.
    int32_t dengji;      // level of the unit's record (the given one when nothing was added)
    int32_t jinengdian;  // skill points left of 5
    int32_t shuaxinhou;
    int32_t zengyici;  // gains applied
    std::vector<Huiying> huiying;
    Jilu fanhui;
    bool tihuanchuangkou;
};

using Y = Hang::Yongyou;
constexpr Chufa Xue = Chufa::Xuexijineng;
constexpr Chufa Sheng = Chufa::Shengjijineng;

std::vector<Huiying> Liangci(Chufa chufa, Jilu jilu) {
    return {{"beidong", chufa, jilu}, {"zhudong", chufa, jilu}};
}

std::vector<Huiying> Lian(std::vector<std::vector<Huiying>> parts) {
    std::vector<Huiying> out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Every way a unit gains or raises a skill: levels, skill points, refreshes, the gains
// (a flat gain scaled by a fractional growth rate in single precision, a percentage
// untouched), the dispatcher calls in order with the record each names, and the record
// answered.
TEST(TianjiajinengTest, LearnUpgradeFullListsAndOneClick) {
    const Hang hangs[] = {
        {"hero learns", true, Y::Wu, 0, 0, 1, 1, 0, false, false, 5, 1, 4, 5, 0, Liangci(Xue, Jilu::Gei),
         Jilu::Gei, false},
        {"hero upgrades the offered record", true, Y::Tongyi, 0, 3, 1, 1, 0, false, false, 5, 4, 4, 5, 1,
         Liangci(Sheng, Jilu::Ziji), Jilu::Ziji, false},
        {"enemy upgrades through a copy", false, Y::Fuben, 0, 3, 1, 1, 0, false, false, 5, 4, 5, 5, 1,
         Liangci(Sheng, Jilu::Ziji), Jilu::Ziji, false},
        {"enemy learns at level 5", false, Y::Wu, 0, 0, 5, 1, 0, false, false, 5, 5, 4, 5, 4,
         Liangci(Xue, Jilu::Gei), Jilu::Gei, false},
        {"enemy learns without a point", false, Y::Wu, 0, 0, 5, 1, 0, true, false, 5, 5, 5, 5, 4,
         Liangci(Xue, Jilu::Gei), Jilu::Gei, false},
        {"hero with a full list",
         true,
         Y::Wu,
         5,
         0,
         1,
         1,
         0,
         false,
         false,
         5,
         1,
         5,
         5,
         0,
         {},
         Jilu::Gei,
         true},
        // The gains of the levels above the first stay, for a skill the unit never got.
        {"enemy with a full list",
         false,
         Y::Wu,
         20,
         0,
         3,
         1,
         0,
         false,
         false,
         5,
         3,
         5,
         5,
         2,
         {},
         Jilu::Gei,
         false},
        {"one click charges each level", true, Y::Wu, 0, 0, 1, 3, 2, false, false, 10, 3, 2, 4, 2,
         Lian({Liangci(Xue, Jilu::Gei), Liangci(Sheng, Jilu::Gei), Liangci(Sheng, Jilu::Gei)}), Jilu::Gei,
         false},
        {"one click of one level charges nothing", true, Y::Wu, 0, 0, 1, 1, 2, false, false, 10, 1, 4, 10, 0,
         Liangci(Xue, Jilu::Gei), Jilu::Gei, false},
        {"a cost above the refreshes left is one free level", true, Y::Wu, 0, 0, 1, 3, 4, false, false, 3, 1,
         4, 3, 0, Liangci(Xue, Jilu::Gei), Jilu::Gei, false},
        {"not upgradable on a full list",
         true,
         Y::Wu,
         5,
         0,
         1,
         1,
         0,
         false,
         true,
         5,
         1,
         5,
         5,
         0,
         {},
         Jilu::Gei,
         true},
    };
    for (const Hang& h : hangs) {
        SCOPED_TRACE(h.name);
        Changjing cj;
        std::shared_ptr<Shuxing> u = h.wanjia ? cj.Yingxiong() : cj.Diren();
        u->Jinengdian = 5;
        u->shuxingchengzhanglv = 0.35f;  // 100 x 0.35 is 35 in single precision (34 in double)
        cj.skill->shuaxin = h.shuaxin;
        for (int32_t i = 0; i < h.qitashu; ++i) u->Zhudongjinenglist.push_back(Jinengjilu(100 + i));

        auto gei = Jinengjilu(7);
        gei->Level = h.chudengji;
        std::shared_ptr<Jineng> ziji = gei;
        if (h.yongyou == Y::Tongyi) u->Zhudongjinenglist.push_back(gei);
        if (h.yongyou == Y::Fuben) {
            ziji = std::make_shared<Jineng>(gei->Fuzhi());
            u->Zhudongjinenglist.push_back(ziji);
        }
        const int64_t atk = u->GDATK();
        const float def = u->BFBDEF();

        const std::shared_ptr<Jineng> fanhui = cj.skill->Tianjiajineng(
            u, gei, h.level, h.xuexicishu, h.xiaohaoshuaxinshu, h.buxiaohaojinengdian, h.bukeshengji);

        EXPECT_EQ(ziji->Level, h.dengji);
        EXPECT_EQ(u->Jinengdian, h.jinengdian);
        EXPECT_EQ(cj.skill->shuaxin, h.shuaxinhou);
        EXPECT_EQ(u->GDATK() - atk, 35 * h.zengyici);
        EXPECT_FLOAT_EQ(u->BFBDEF() - def, 0.01f * static_cast<float>(h.zengyici));
        std::vector<Tongzhi> yuqi;
        for (const Huiying& y : h.huiying)
            yuqi.push_back({y.laiyuan, y.chufa, y.jilu == Jilu::Gei ? gei.get() : ziji.get(), false});
        EXPECT_EQ(cj.jilu.tongzhi, yuqi);
        EXPECT_EQ(fanhui, h.fanhui == Jilu::Gei ? gei : ziji);
        EXPECT_EQ(gei->Bukeshengji, h.bukeshengji);
        EXPECT_EQ(cj.skill->tihuanbeijing->activeSelf(), h.tihuanchuangkou);
        EXPECT_EQ(cj.skill->objliebiao.size(), h.tihuanchuangkou ? 5u : 0u);
    }
}

// A learned hybrid is one record in the pool, the active list and the hybrid list: what
// one of them changes, all show.
TEST(TianjiajinengTest, ALearnedOfferIsThePoolsOwnRecordEverywhere) {
    Changjing cj;
    std::shared_ptr<Shuxing> u = cj.Yingxiong();
    auto hunhe = Jinengjilu(25, Jinengzhudongbeidong::Zhudongbeidong);
    u->jinengzidian = {hunhe};
    cj.skill->Dakaichuangkou(u);
    engine::Object* tiaomu = cj.Tiaomu(*u, *hunhe);
    ASSERT_NE(tiaomu, nullptr);
    EXPECT_EQ(Changjing::Biaoqian(tiaomu), "学习技能");
    ASSERT_TRUE(Changjing::Dian(tiaomu, "选择button"));

    ASSERT_EQ(u->Zhudongjinenglist.size(), 1u);
    ASSERT_EQ(u->Zhudongbeidongjineng.size(), 1u);
    EXPECT_EQ(u->Zhudongjinenglist[0], hunhe);
    EXPECT_EQ(u->Zhudongbeidongjineng[0], hunhe);
    u->Zhudongjinenglist[0]->DQcd = 3;
    EXPECT_EQ(u->jinengzidian[0]->DQcd, 3);
    EXPECT_EQ(u->Zhudongbeidongjineng[0]->DQcd, 3);
    // Its battle button holds the same record.
    ASSERT_EQ(u->Wanjiazhushuxing.lock()->anniuobjlist.size(), 1u);
    EXPECT_EQ(u->Wanjiazhushuxing.lock()->anniuobjlist[0]->Jineng, hunhe);
}

// An enemy's learning leaves the hero's offers and open window alone: offers are drawn
// and the window closed only for the player's units.
TEST(TianjiajinengTest, AnEnemysLearningLeavesTheHerosOffersAndWindow) {
    Changjing cj;
    std::shared_ptr<Shuxing> u = cj.Yingxiong();
    u->jinengzidian = {Jinengjilu(1), Jinengjilu(2)};
    cj.Cundang().Jiesuoyijianxuexi = true;
    cj.skill->Dakaichuangkou(u);
    const SkillClass::Jinengliebiao offers = cj.skill->kexuexijineng;
    const auto entries = Changjing::Tiaomu(*u);
    ASSERT_EQ(entries.size(), 2u);

    std::shared_ptr<Shuxing> diren = cj.Diren();
    cj.skill->Tianjiajineng(diren, Jinengjilu(3), 1, 1, 0, false, false);
    cj.skill->Tianjiajineng(diren, Jinengjilu(3), 1, 1, 0, false, false);
    EXPECT_EQ(diren->Zhudongjinenglist.size(), 1u);
    EXPECT_EQ(cj.skill->kexuexijineng, offers);
    EXPECT_TRUE(cj.skill->Xuanzejinengbeijing->activeSelf());
    EXPECT_EQ(Changjing::Tiaomu(*u), entries);

    // The one-click toggle then rebuilds the hero's own two offers.
    ASSERT_TRUE(cj.skill->yijianxuexitoggle->Flip());
    EXPECT_EQ(Changjing::Tiaomu(*u).size(), 2u);
}

// A hero read back from a save whose skill lists held entries that were no records: the
// entries are gone, and drawing, opening, learning and rebuilding the buttons all walk
// the lists as they are. An empty entry put in while playing is passed over the same way.
TEST(TianjiajinengTest, AUnitReadWithEmptySkillEntriesPlaysOn) {
    Changjing cj;
    const std::string text =
        R"({"Wanjia":true,"Jinengdian":3,"Dancishuaxinjinengshu":3,"beidongshangxian":5,)"
        R"("Zhudongjinenglist":[null,{"Id":7,"Name":"技能7","Beidong":1,"Level":2},5],)"
        R"("Beidongjinenglist":[null],"Zhudongbeidongjineng":[[]],)"
        R"("jinengzidian":[{"Id":7,"Name":"技能7","Beidong":1,"Level":2},null,{"Id":8,"Name":"技能8","Beidong":1}]})";
    auto u = std::make_shared<Shuxing>();
    ASSERT_TRUE(engine::Json::Overwrite(text, *u));
    EXPECT_EQ(u->Zhudongjinenglist.size(), 1u);
    EXPECT_TRUE(u->Beidongjinenglist.empty());
    EXPECT_TRUE(u->Zhudongbeidongjineng.empty());
    EXPECT_EQ(u->jinengzidian.size(), 2u);

    u->Zhudongjinenglist.push_back(nullptr);
    u->jinengzidian.push_back(nullptr);
    cj.skill->Dakaichuangkou(u);
    EXPECT_EQ(Changjing::Tiaomu(*u).size(), 2u);
    cj.skill->Chongjianjineng(u);
    EXPECT_EQ(u->Zhudonganniulist.size(), 1u);
    const std::shared_ptr<Jineng> own = cj.skill->Tianjiajineng(u, Jinengjilu(7), 1, 1, 0, false, false);
    EXPECT_EQ(own, u->Zhudongjinenglist[0]);
    EXPECT_EQ(own->Level, 3);
    cj.skill->Tianjiajineng(u, Jinengjilu(8), 1, 1, 0, false, false);
    EXPECT_EQ(u->Zhudongjinenglist.size(), 3u);
    EXPECT_EQ(u->Zhudongjinenglist[2]->Id, 8);
}

TEST(TianjiajinengTest, GainsScaleTheFlatAmountInSinglePrecisionAndKeepThePercentage) {
    Changjing cj;
    struct Case {
        shuxingleixing leixing;
        int64_t shuzhi;
        float baifenbi, chengzhang;
        int64_t atk;
        float bfbatk;
    };
    const Case cases[] = {
        {shuxingleixing::Atk, 100, 0.0f, 1.5f, 150, 0.0f},
        {shuxingleixing::Atk, 100, 0.0f, 0.35f, 35, 0.0f},
        {shuxingleixing::Atk, 0, 0.01f, 3.0f, 0, 0.01f},
        {shuxingleixing::Atk, 7, 0.02f, 0.5f, 3, 0.02f},
        // Past the 64-bit range the amount saturates, and the base layer holds at 10^15.
        {shuxingleixing::Atk, 4000000000000000000, 0.0f, 1e10f, 1000000000000000, 0.0f},
        // No attribute, and lifesteal, take nothing.
        {shuxingleixing::Wushuxing, 100, 0.5f, 1.0f, 0, 0.0f},
        {shuxingleixing::Xixue, 100, 0.5f, 1.0f, 0, 0.0f},
    };
    for (const Case& c : cases) {
        Shuxing u;
        u.shuxingchengzhanglv = c.chengzhang;
        cj.skill->Xuexijinengzengjiashuxing(c.leixing, u, c.shuzhi, c.baifenbi);
        EXPECT_EQ(u.GDATK(), c.atk) << c.shuzhi << " x " << c.chengzhang;
        EXPECT_FLOAT_EQ(u.BFBATK(), c.bfbatk);
        EXPECT_EQ(u.Xixue, 0.0f);
    }
}

}  // namespace
