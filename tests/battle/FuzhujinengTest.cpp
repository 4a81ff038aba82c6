#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/Shanghaileixing.h"
#include "core/Shuxing.h"
#include "effects/Chufa.h"
#include "effects/Wenbenxianshi.h"
#include "effects/Zhuangtai.h"
#include "effects/Zhuangtaiid.h"
#include "skills/Jineng.h"
#include "skills/Jinengid.h"
#include "tests/battle/Yingxiongjiaju.h"

// Readable failures for the recorded hits.
static void PrintTo(const Yingxiongjiaju::Daji& d, std::ostream* os) {
    *os << "{" << d.mubiao << ", " << static_cast<int>(d.leixing) << ", " << d.yuanshi
        << (d.baoji ? ", crit" : "") << "}";
}

namespace {

using S = Shanghaileixing;
using D = Yingxiongjiaju::Daji;

// The hero of the shared fixture casting the healing, shield and support skills.
class FuzhujinengTest : public Yingxiongjiaju {
protected:
    // How often the hero was healed as a healing effect since the last call.
    int Zhiliaocishu() {
        int n = 0;
        for (const auto& j : beidong->jilu)
            if (j.chufa == Chufa::Zhiliao && j.jichu == yingxiong.get()) ++n;
        beidong->jilu.clear();
        return n;
    }

    // The shields the hero holds, as (amount, turns).
    std::vector<std::pair<int64_t, int32_t>> Hudun() const {
        std::vector<std::pair<int64_t, int32_t>> out;
        for (const auto& h : yingxiong->Hudunlist) out.emplace_back(h.Shuzhi, h.Time);
        return out;
    }
};

struct Zt {
    int32_t id;
    int64_t mag;
    int32_t time;
    bool chixu;
    bool operator==(const Zt&) const = default;
};
std::vector<Zt> Zhuangtai(const Shuxing& u) {
    std::vector<Zt> out;
    for (const auto& z : u.Zhuangtailist)
        if (z) out.push_back({z->Id, z->Mag, z->Time, z->Chixu});
    return out;
}

// Each skill on the fixed hero (10 000 HP, 1 000 mana, 100 ATK, 200 MAG, 10 DEF) against
// one neutral enemy, as a recast at level 2: the hits in order, the hero's hit points and
// mana, how often it was healed as a healing effect, its statuses and shields, the
// enemy's statuses and the log line.
TEST_F(FuzhujinengTest, EverySupportSkillOnAFixedCasterAndTarget) {
    struct Hang {
        const char* ming;
        int32_t id;
        int64_t T = 0;
        int32_t ewaicishu = 0;
        std::function<void(Shuxing& yingxiong)> zhunbei = {};
        std::vector<D> daji = {};
        int64_t hp = 10000;
        int64_t mp = 1000;
        int zhiliao = 0;
        std::vector<Zt> ziji = {};
        std::vector<std::pair<int64_t, int32_t>> hudun = {};
        std::vector<Zt> mubiao = {};
        std::string rizhi = "";
    };
    const auto Xue = [](int64_t hp) { return [hp](Shuxing& u) { u.SetDQHP(hp); }; };
    const auto Fa = [](int64_t mp) { return [mp](Shuxing& u) { u.SetDQMP(mp); }; };
    // clang-format off
    const std::vector<Hang> biao = {
        // 100 + 55 % of 200, on the hero whatever the target, as a healing effect.
        {.ming = "治疗术", .id = Jinengid::Zhiliaoshu, .zhunbei = Xue(5000), .hp = 5210, .zhiliao = 1, .rizhi = "勇者使用了[治疗术]"},
        {.ming = "治疗术 with an extra hit heals twice", .id = Jinengid::Zhiliaoshu, .ewaicishu = 1, .zhunbei = Xue(5000), .hp = 5420, .zhiliao = 2, .rizhi = "勇者使用了[治疗术]"},
        {.ming = "治疗术 with 150 % healing", .id = Jinengid::Zhiliaoshu, .zhunbei = [](Shuxing& u) { u.SetDQHP(5000); u.Zhiliaoxiaoguo = 1.5f; }, .hp = 5315, .zhiliao = 1, .rizhi = "勇者使用了[治疗术]"},
        {.ming = "治疗术 near full", .id = Jinengid::Zhiliaoshu, .zhunbei = Xue(9900), .zhiliao = 1, .rizhi = "勇者使用了[治疗术]"},
        // 55 + 3 % of 1 000 mana.
        {.ming = "冥想", .id = Jinengid::Mingxiang, .zhunbei = Fa(500), .mp = 585, .rizhi = "勇者使用了[冥想]"},
        {.ming = "冥想 at T = 2", .id = Jinengid::Mingxiang, .T = 2, .zhunbei = Fa(500), .mp = 605, .rizhi = "勇者使用了[冥想]"},
        {.ming = "冥想 at full mana", .id = Jinengid::Mingxiang, .rizhi = "勇者使用了[冥想]"},
        // Half the hit points lost first, then true damage of as much; 再生 and 怒火 of 30 % of 200.
        // The cast is an attack: the new 怒火 adds its stacks, split over the hits, and halves.
        {.ming = "血爆", .id = Jinengid::Xuebao, .daji = {{"勇者", S::Shengmingliushi, 5000, false}, {"怪1", S::Zhenshi, 5000, false}, {"怪1", S::Zhenshi, 60, false}}, .hp = 5000, .ziji = {{Zhuangtaiid::Zaisheng, 60, 0, true}, {Zhuangtaiid::Nuhuo, 30, 0, true}}, .rizhi = "勇者使用了[血爆]造成5060伤害"},
        {.ming = "血爆 with an extra hit", .id = Jinengid::Xuebao, .ewaicishu = 1, .zhunbei = Xue(3001), .daji = {{"勇者", S::Shengmingliushi, 1500, false}, {"怪1", S::Zhenshi, 1500, false}, {"怪1", S::Zhenshi, 1500, false}, {"怪1", S::Zhenshi, 30, false}, {"怪1", S::Zhenshi, 30, false}}, .hp = 1501, .ziji = {{Zhuangtaiid::Zaisheng, 60, 0, true}, {Zhuangtaiid::Nuhuo, 30, 0, true}}, .rizhi = "勇者使用了[血爆]造成3060伤害"},
        {.ming = "血爆 at 1 HP", .id = Jinengid::Xuebao, .zhunbei = Xue(1), .daji = {{"勇者", S::Shengmingliushi, 0, false}, {"怪1", S::Zhenshi, 0, false}, {"怪1", S::Zhenshi, 60, false}}, .hp = 1, .ziji = {{Zhuangtaiid::Zaisheng, 60, 0, true}, {Zhuangtaiid::Nuhuo, 30, 0, true}}, .rizhi = "勇者使用了[血爆]造成60伤害"},
        // 90 + 60 % of 200 for T + 5 turns, one per hit.
        {.ming = "法术护盾", .id = Jinengid::Fashuhudun, .hudun = {{210, 5}}, .rizhi = "勇者使用了[法术护盾]"},
        {.ming = "法术护盾 with an extra hit", .id = Jinengid::Fashuhudun, .ewaicishu = 1, .hudun = {{210, 5}, {210, 5}}, .rizhi = "勇者使用了[法术护盾]"},
        {.ming = "法术护盾 at T = 2", .id = Jinengid::Fashuhudun, .T = 2, .hudun = {{210, 7}}, .rizhi = "勇者使用了[法术护盾]"},
        {.ming = "魔力强化", .id = Jinengid::Moliqianghua, .ziji = {{Zhuangtaiid::Fashugongji, 140, 0, true}}, .rizhi = "勇者使用了[魔力强化]"},
        // 20 % of the hit points lost and healed back, not as a healing effect.
        {.ming = "生命回流", .id = Jinengid::Shengminghuiliu, .daji = {{"勇者", S::Shengmingliushi, 2000, false}}, .ziji = {{Zhuangtaiid::Shengminghuiliu, 0, 3, false}}, .rizhi = "勇者使用了[生命回流]"},
        {.ming = "生命回流 at T = 1 with 200 % healing", .id = Jinengid::Shengminghuiliu, .T = 1, .zhunbei = [](Shuxing& u) { u.SetDQHP(5000); u.Zhiliaoxiaoguo = 2.0f; }, .daji = {{"勇者", S::Shengmingliushi, 1050, false}}, .hp = 5000, .ziji = {{Zhuangtaiid::Shengminghuiliu, 0, 4, false}}, .rizhi = "勇者使用了[生命回流]"},
        // 100 + 60 % of 100 ATK + 50 % of 10 DEF, on the hero though the enemy is the target.
        {.ming = "物理护盾", .id = Jinengid::Wulihudun, .hudun = {{165, 4}}, .rizhi = "勇者使用了[物理护盾]"},
        {.ming = "物理护盾 with an extra hit", .id = Jinengid::Wulihudun, .ewaicishu = 1, .hudun = {{165, 4}}, .rizhi = "勇者使用了[物理护盾]"},
        // 100 + 10 % of 10 000 HP.
        {.ming = "生命格挡", .id = Jinengid::Shengminggedang, .T = 1, .hudun = {{1100, 5}}, .rizhi = "勇者使用了[生命格挡]"},
        // 15 % of the mana taken first: 60 + 200 % of 150.
        {.ming = "法力格挡", .id = Jinengid::Faligedang, .mp = 850, .hudun = {{360, 4}}, .rizhi = "勇者使用了[法力格挡]"},
        {.ming = "法力格挡 at T = 5", .id = Jinengid::Faligedang, .T = 5, .mp = 800, .hudun = {{60 + 410, 9}}, .rizhi = "勇者使用了[法力格挡]"},
        // 80 + 50 % of 200 stacks of 脆弱, and T + 1 of 强效脆弱, on the target only.
        {.ming = "脆弱法术", .id = Jinengid::Cuiruofashu, .mubiao = {{Zhuangtaiid::Cuiruo, 180, 0, true}, {Zhuangtaiid::Qiangxiaocuiruo, 1, 0, true}}, .rizhi = "勇者使用了[脆弱法术]"},
        {.ming = "脆弱法术 at T = 2", .id = Jinengid::Cuiruofashu, .T = 2, .mubiao = {{Zhuangtaiid::Cuiruo, 180, 0, true}, {Zhuangtaiid::Qiangxiaocuiruo, 3, 0, true}}, .rizhi = "勇者使用了[脆弱法术]"},
    };
    // clang-format on
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.ming);
        Chongxin();
        yingxiong->Teshuzhijiacheng = h.T;
        yingxiong->Gongjicishujiacheng = h.ewaicishu;
        if (h.zhunbei) h.zhunbei(*yingxiong);
        daji.clear();
        Zhiliaocishu();
        const int64_t xue = diren[0]->DQHP();

        EXPECT_TRUE(Chongfang(Jineng(h.id, 2)));
        EXPECT_EQ(daji, h.daji);
        int64_t zong = 0;
        for (const D& d : h.daji)
            if (d.mubiao == "怪1") zong += d.yuanshi;
        EXPECT_EQ(xue - diren[0]->DQHP(), zong);
        EXPECT_EQ(yingxiong->DQHP(), h.hp);
        EXPECT_EQ(yingxiong->DQMP(), h.mp);
        EXPECT_EQ(Zhiliaocishu(), h.zhiliao);
        EXPECT_EQ(Zhuangtai(*yingxiong), h.ziji);
        EXPECT_EQ(Hudun(), h.hudun);
        EXPECT_EQ(Zhuangtai(*diren[0]), h.mubiao);
        EXPECT_EQ(Zuihou(), h.rizhi);
    }
}

// The statuses the casts add are the caster's, dispellable, and those that count turns
// show them; 法术攻击 shows its strength.
TEST_F(FuzhujinengTest, AddedStatusesComeFromTheCaster) {
    const std::vector<std::pair<int32_t, std::vector<int32_t>>> biao = {
        {Jinengid::Xuebao, {Zhuangtaiid::Zaisheng, Zhuangtaiid::Nuhuo}},
        {Jinengid::Moliqianghua, {Zhuangtaiid::Fashugongji}},
        {Jinengid::Shengminghuiliu, {Zhuangtaiid::Shengminghuiliu}},
        {Jinengid::Cuiruofashu, {Zhuangtaiid::Cuiruo, Zhuangtaiid::Qiangxiaocuiruo}},
    };
    for (const auto& [id, zhuangtai] : biao) {
        SCOPED_TRACE(id);
        Chongxin();
        ASSERT_TRUE(Chongfang(Jineng(id, 1)));
        for (const int32_t zid : zhuangtai) {
            SCOPED_TRACE(zid);
            auto z = Zhaozhuangtai(*yingxiong, zid);
            if (z == nullptr) z = Zhaozhuangtai(*diren[0], zid);
            ASSERT_NE(z, nullptr);
            EXPECT_EQ(z->Gongjizhe.lock(), yingxiong);
            EXPECT_TRUE(z->Kequsan);
            EXPECT_EQ(z->Wenbenxianshi, z->Chixu ? Wenbenxianshi::Mag : Wenbenxianshi::Time);
        }
    }
}

// 魔力强化 adds its charged spell from the spell power before the raise (140, not 70 % of
// 221), then raises spell power, spell penetration and damage dealt for the fight.
TEST_F(FuzhujinengTest, ManaEmpowermentRaisesAfterItsStatus) {
    ASSERT_TRUE(Chongfang(Jineng(Jinengid::Moliqianghua, 2)));
    EXPECT_EQ(Zhuangtai(*yingxiong), (std::vector<Zt>{{Zhuangtaiid::Fashugongji, 140, 0, true}}));
    EXPECT_EQ(yingxiong->LinshiMAG(), 21);
    EXPECT_EQ(yingxiong->DQMAG(), 221);
    EXPECT_EQ(yingxiong->LinshiFSCT(), 7);
    EXPECT_FLOAT_EQ(yingxiong->LinshiZengshang(), 0.05f);

    Chongxin();
    yingxiong->Teshuzhijiacheng = 3;
    ASSERT_TRUE(Chongfang(Jineng(Jinengid::Moliqianghua, 1)));
    EXPECT_EQ(yingxiong->LinshiMAG(), 18);
    EXPECT_EQ(yingxiong->LinshiFSCT(), 6);
    EXPECT_FLOAT_EQ(yingxiong->LinshiZengshang(), 0.08f);
}

// 血爆 takes its life loss before the first target is struck: the caster's 5 000 are gone
// when the target's hit lands, and 再生 and 怒火 come after every hit.
TEST_F(FuzhujinengTest, BloodBurstPaysBeforeTheFirstTarget) {
    Chongxin(2);
    auto j = Jineng(Jinengid::Xuebao, 1);
    j->Gongjimubiao = {Gongjimubiao::Quanti};
    ASSERT_TRUE(Chongfang(j));
    // Then the new 怒火 answers the attack on each target in turn, halving after each.
    EXPECT_EQ(daji, (std::vector<D>{{"勇者", S::Shengmingliushi, 5000, false},
                                    {"怪1", S::Zhenshi, 5000, false},
                                    {"怪2", S::Zhenshi, 5000, false},
                                    {"怪1", S::Zhenshi, 60, false},
                                    {"怪2", S::Zhenshi, 30, false}}));
    EXPECT_EQ(Zuihou(), "勇者使用了[血爆]造成10090伤害");
}

// 治愈之风 reaches every unit of the hero's side but the hero, and no enemy.
TEST_F(FuzhujinengTest, HealingWindReachesTheAlliesOnly) {
    auto huoban = Yingxiong("伙伴", 10000, 0, 1);
    auto huoban2 = Yingxiong("伙伴2", 10000, 0, 1);
    ASSERT_TRUE(Chongfang(Jineng(Jinengid::Zhiyuzhifeng, 2)));
    // 30 + 10 % of 200.
    for (const auto& u : {huoban, huoban2})
        EXPECT_EQ(Zhuangtai(*u), (std::vector<Zt>{{Zhuangtaiid::Zhiyu, 50, 0, true}}));
    EXPECT_EQ(Zhuangtai(*yingxiong), std::vector<Zt>{});
    EXPECT_EQ(Zhuangtai(*diren[0]), std::vector<Zt>{});
    EXPECT_EQ(Zuihou(), "勇者使用了[治愈之风]");
}

// Cast by the only unit of its side, 治愈之风 has no target: nothing is added, and the use
// still costs its mana, starts its cooldown and ends the turn.
TEST_F(FuzhujinengTest, HealingWindCastAloneStillCostsAndEndsTheTurn) {
    auto j = Jineng(Jinengid::Zhiyuzhifeng, 1);
    ASSERT_EQ(jisuan->huiheshu(), 1);
    EXPECT_TRUE(Zhudong(j));
    EXPECT_TRUE(Youhang("勇者使用了[治愈之风]"));
    EXPECT_EQ(yingxiong->DQMP(), 1000 - 125);
    EXPECT_EQ(j->DQcd, 25);
    EXPECT_EQ(jisuan->huiheshu(), 2);
    EXPECT_EQ(Zhuangtai(*yingxiong), std::vector<Zt>{});
    EXPECT_EQ(Zhuangtai(*diren[0]), std::vector<Zt>{});
}

// 破甲术 lowers armour and resistance of every enemy by 15 per level, without damage.
TEST_F(FuzhujinengTest, ArmourBreakLowersEveryEnemy) {
    Chongxin(2);
    ASSERT_TRUE(Chongfang(Jineng(Jinengid::Pojiashu, 2)));
    for (const auto& d : diren) {
        SCOPED_TRACE(d->Name);
        EXPECT_EQ(d->LinshiDEF(), -30);
        EXPECT_EQ(d->LinshiRES(), -30);
    }
    EXPECT_EQ(yingxiong->LinshiDEF(), 0);
    EXPECT_EQ(daji, std::vector<D>{});
    EXPECT_EQ(Zuihou(), "勇者使用了[破甲术]");
}

// 法力格挡 as the player uses it: the mana it takes, then the skill's cost of 1, and a
// shield of the cast's amount before the hero's shield bonus doubles it.
TEST_F(FuzhujinengTest, ManaBlockTakesWhatIsHeldLessItsCost) {
    struct Hang {
        const char* ming;
        int64_t T;
        int64_t mp;
        bool zhudong;
        int64_t hudun;  // before the bonus of 2
        int64_t hou;    // mana afterwards
    };
    const std::vector<Hang> biao = {
        // 15 taken, 45 + 30; then the cost.
        {"100 mana at T = 0", 0, 100, true, 45 + 30, 84},
        // 100 % of 100 would be all of it: 99 is what may be taken beside the cost of 1.
        {"100 mana at T = 85", 85, 100, true, 45 + 282, 0},
        // 115 % of 100 would be mana never held.
        {"100 mana at T = 100", 100, 100, true, 45 + 297, 0},
        // Only the cost is kept back: a recast pays none and may take everything.
        {"a recast at T = 85", 85, 100, false, 45 + 285, 0},
        {"1 mana at T = 85: only the cost is left to pay", 85, 1, true, 45, 0},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.ming);
        Chongxin();
        yingxiong->Hudunjiacheng = 2.0f;
        yingxiong->Teshuzhijiacheng = h.T;
        yingxiong->SetDQMP(h.mp);
        auto j = Jineng(Jinengid::Faligedang, 1);
        EXPECT_TRUE(h.zhudong ? Zhudong(j) : Chongfang(j));
        ASSERT_EQ(yingxiong->Hudunlist.size(), 1u);
        EXPECT_EQ(yingxiong->Hudunlist[0].Shuzhi, 2 * h.hudun);
        EXPECT_EQ(yingxiong->DQMP(), h.hou);
    }
}

// With no mana the frame refuses the cost of 1 first: no mana is taken and no shield is
// made, and the hero keeps its turn.
TEST_F(FuzhujinengTest, ManaBlockWithoutManaIsRefused) {
    yingxiong->SetDQMP(0);
    EXPECT_FALSE(Zhudong(Jineng(Jinengid::Faligedang, 1)));
    EXPECT_TRUE(yingxiong->Hudunlist.empty());
    EXPECT_EQ(yingxiong->DQMP(), 0);
    EXPECT_EQ(jisuan->huiheshu(), 1);
    EXPECT_EQ(Tishi(),
              "法力不足\n释放技能需要消耗<color=#0066FF>1</color>法力\n当前法力值<color=#0066FF>0</color>");
}

}  // namespace
