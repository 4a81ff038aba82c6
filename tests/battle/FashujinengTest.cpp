#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "battle/Zhudongjineng.h"
#include "core/Fanhuishuju.h"
#include "core/Hudunchixu.h"
#include "core/Shanghaileixing.h"
#include "core/Shuxing.h"
#include "effects/Wenbenxianshi.h"
#include "effects/Zhuangtai.h"
#include "effects/Zhuangtaiid.h"
#include "runs/Xilie.h"
#include "skills/Jineng.h"
#include "skills/Jinengid.h"
#include "tests/battle/Yingxiongjiaju.h"

// Hits print readably in failures.
static void PrintTo(const Yingxiongjiaju::Daji& d, std::ostream* os) {
    *os << "{" << d.mubiao << ", type " << static_cast<int>(d.leixing) << ", " << d.yuanshi
        << (d.baoji ? ", crit}" : "}");
}

namespace {

using S = Shanghaileixing;
namespace Z = Zhuangtaiid;

// A status as the tests see it afterwards.
struct Zt {
    int32_t id;
    int64_t mag;
    int32_t time = 0;
    bool chixu = true;
};

// The spells are cast at level 2 by the fixture's hero with a special-value bonus T of 5,
// at half health so that heals show, against two enemies: 怪1 in the front row and 怪2 in
// the middle row. Casts are recasts (nothing paid, the turn kept) unless a test is about
// the costs.
class FashujinengTest : public Yingxiongjiaju {
protected:
    FashujinengTest() : jilu(beidong->daan) {}

    void Zhunbei(int64_t T = 5, int direnshu = 2) {
        beidong->daan = jilu;
        Chongxin(direnshu);
        yingxiong->Teshuzhijiacheng = T;
        yingxiong->SetDQHP(5000);
    }

    bool Fang(int32_t id, int32_t level = 2) { return Chongfang(Jineng(id, level)); }

    static void Jia(Shuxing& u, int32_t id, int64_t mag) {
        u.Tianjiabuff(std::make_shared<Zhuangtai>(Zhuangtaicanshu{.id = id, .mag = mag}));
    }

    // Something to do at every hit an enemy takes, after it is recorded (until the next
    // Zhunbei).
    void Shoushang(std::function<void()> f) {
        beidong->daan = [this, f](Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                                  const Mubiao& m) -> std::optional<Fanhuishuju> {
            std::optional<Fanhuishuju> r = jilu(chufa, jichu, m);
            if (chufa == Chufa::Shoudaoshanghai && jichu && jichu != yingxiong && m.Jieguo != nullptr &&
                !m.Jieguo->empty() && !m.Jieguo->front().Chixushanghai)
                f();
            return r;
        };
    }

    Cejiaobeidong::Daan jilu;  // the fixture's recorder of hits

    static void Bijiao(const Shuxing& u, const std::vector<Zt>& yao, std::size_t qianshu,
                       const std::shared_ptr<Shuxing>& laiyuan) {
        SCOPED_TRACE(u.Name);
        ASSERT_EQ(u.Zhuangtailist.size(), yao.size());
        for (std::size_t i = 0; i < yao.size(); ++i) {
            const Zhuangtai& z = *u.Zhuangtailist[i];
            SCOPED_TRACE(yao[i].id);
            EXPECT_EQ(z.Id, yao[i].id);
            EXPECT_EQ(z.Mag, yao[i].mag);
            EXPECT_EQ(z.Time, yao[i].time);
            EXPECT_EQ(z.Chixu, yao[i].chixu);
            if (i < qianshu) continue;  // put on by the test
            EXPECT_EQ(z.Gongjizhe.lock(), laiyuan);
            EXPECT_EQ(z.Wenbenxianshi == Wenbenxianshi::Time, !yao[i].chixu);
        }
    }
};

// Every spell of the family at L = 2, T = 5, MAG 200, ATK 100. Each row gives what the
// front enemy holds before, the critical rolls, every hit, what each target and the caster
// hold afterwards, the heal and the log line. A row reaching no case would be refused as
// not learned: the cast would answer false and write no line.
TEST_F(FashujinengTest, EveryElementalSpellOnAFixedCasterAndTarget) {
    struct Hang {
        int32_t id;
        std::vector<Zt> qian = {};       // on 怪1 before the cast
        int64_t fali = 1000;             // the caster's mana before
        std::vector<float> suiji = {};   // critical rolls, one per hit that may crit
        std::vector<Daji> daji = {};     // target, kind, raw amount, critical
        int mubiaoshu = 1;               // the first enemies hit, which end with `zhuangtai`
        std::vector<Zt> zhuangtai = {};  // on each target afterwards, in list order
        std::vector<Zt> ziji = {};       // on the caster afterwards
        int64_t huixue = 0;              // the caster's hit points gained
        int64_t shengyu = 1000;          // the caster's mana afterwards
        std::string rizhi = "";
    };
    // clang-format off
    const std::vector<Hang> biao = {
        // 20·2 + 90 + 150 fire; 燃烧 12·2 + 40.
        {.id = Jinengid::Huoqiushu, .daji = {{"怪1", S::Huo, 280, false}},
         .zhuangtai = {{Z::Ranshao, 64}}, .rizhi = "勇者使用了[火球术]造成280伤害"},
        {.id = Jinengid::Mofafeidan, .daji = {{"怪1", S::Fashu, 190, false}, {"怪1", S::Fashu, 190, false}},
         .rizhi = "勇者使用了[魔法飞弹]造成380伤害"},
        // ⌊0.25 × 45⌋ = 11 more ice; the 冻伤 stays.
        {.id = Jinengid::Bingqiangshu, .qian = {{Z::Dongshang, 45}},
         .daji = {{"怪1", S::Bing, 270, false}, {"怪1", S::Bing, 11, false}},
         .zhuangtai = {{Z::Dongshang, 45}}, .rizhi = "勇者使用了[冰枪术]造成281伤害"},
        // ⌊2.05 × 45⌋ = 92 fire, 熔化 ⌊0.25 × 45⌋ = 11, then the 燃烧 emptied.
        {.id = Jinengid::Baoran, .qian = {{Z::Ranshao, 45}},
         .daji = {{"怪1", S::Fashu, 220, false}, {"怪1", S::Huo, 92, false}},
         .zhuangtai = {{Z::Ranshao, 0}, {Z::Ronghua, 11}}, .rizhi = "勇者使用了[爆燃]造成312伤害"},
        // Crit chance 0 + (5 + 25) / 100: a roll of 0.27 crits (at the caster's multiplier of 1).
        {.id = Jinengid::Fashubaopo, .suiji = {0.27f, 0.9f},
         .daji = {{"怪1", S::Fashu, 320, true}, {"怪2", S::Fashu, 320, false}}, .mubiaoshu = 2,
         .rizhi = "勇者使用了[法术爆破]造成640伤害"},
        // ⌊99 510 × 0.11⌋ = 10 946, capped at ⌊200 × 6.05⌋ = 1 210.
        {.id = Jinengid::Mopao, .daji = {{"怪1", S::Fashu, 490, false}, {"怪1", S::Fashu, 1210, false}},
         .rizhi = "勇者使用了[魔炮]造成1700伤害"},
        // ⌊850 × 0.2⌋ = 170 mana taken; ⌊170 × 2.05⌋ = 348.
        {.id = Jinengid::Nengliangqiu, .fali = 850,
         .daji = {{"怪1", S::Fashu, 45, false}, {"怪1", S::Fashu, 348, false}},
         .shengyu = 680, .rizhi = "勇者使用了[能量球]造成393伤害"},
        // ⌊210 × 0.55⌋ = 115 healed.
        {.id = Jinengid::Shengminghongxi, .daji = {{"怪1", S::Heian, 210, false}},
         .huixue = 115, .rizhi = "勇者使用了[生命虹吸]造成210伤害"},
        // 伤害下降 once on the caster, however many targets.
        {.id = Jinengid::Baoliemofa, .daji = {{"怪1", S::Fashu, 2200, false}, {"怪2", S::Fashu, 2200, false}},
         .mubiaoshu = 2, .ziji = {{Z::Shanghaixiajiang, 55, 10, false}}, .rizhi = "勇者使用了[爆裂魔法]造成4400伤害"},
        {.id = Jinengid::Lieyanfengbao, .daji = {{"怪1", S::Huo, 400, false}, {"怪2", S::Huo, 400, false}},
         .mubiaoshu = 2, .zhuangtai = {{Z::Ranshao, 140}}, .rizhi = "勇者使用了[烈焰风暴]造成800伤害"},
        {.id = Jinengid::Bingshi, .daji = {{"怪1", S::Bing, 225, false}},
         .zhuangtai = {{Z::Dongshang, 110}}, .rizhi = "勇者使用了[冰蚀]造成225伤害"},
        // ⌊1.05 × 45⌋ = 47 true damage and 脆弱, then the 冻伤 emptied.
        {.id = Jinengid::Suibing, .qian = {{Z::Dongshang, 45}},
         .daji = {{"怪1", S::Bing, 200, false}, {"怪1", S::Zhenshi, 47, false}},
         .zhuangtai = {{Z::Dongshang, 0}, {Z::Cuiruo, 47}}, .rizhi = "勇者使用了[碎冰]造成247伤害"},
        {.id = Jinengid::Baofengxue, .daji = {{"怪1", S::Bing, 210, false}, {"怪2", S::Bing, 210, false}},
         .mubiaoshu = 2, .zhuangtai = {{Z::Dongshang, 200}, {Z::Shanghaixiajiang, 35, 7, false}},
         .rizhi = "勇者使用了[暴风雪]造成420伤害"},
        // Crit chance +0.25 and multiplier 1 + 1.05: 0.22 crits for ⌊250 × 2.05⌋ = 512.
        {.id = Jinengid::Chiyanbaopo, .suiji = {0.22f, 0.9f},
         .daji = {{"怪1", S::Huo, 512, true}, {"怪2", S::Huo, 250, false}}, .mubiaoshu = 2,
         .zhuangtai = {{Z::Ronghua, 80}}, .rizhi = "勇者使用了[赤焰爆破]造成762伤害"},
        // Neither enemy is a machine: no 电疗.
        {.id = Jinengid::Dianji, .suiji = {0.9f, 0.9f},
         .daji = {{"怪1", S::Leidian, 250, false}, {"怪2", S::Leidian, 250, false}}, .mubiaoshu = 2,
         .rizhi = "勇者使用了[电击]造成500伤害"},
        {.id = Jinengid::Heianqinshi, .daji = {{"怪1", S::Heian, 285, false}, {"怪2", S::Heian, 285, false}},
         .mubiaoshu = 2, .zhuangtai = {{Z::Zuzhou, 0, 7, false}}, .rizhi = "勇者使用了[黑暗侵蚀]造成570伤害"},
        // Scaled by attack: 100 + 80 poison, 中毒 20 + 30.
        {.id = Jinengid::Duci, .suiji = {0.9f}, .daji = {{"怪1", S::Du, 180, false}},
         .zhuangtai = {{Z::Zhongdu, 50}}, .rizhi = "勇者使用了[毒刺]造成180伤害"},
        // ⌊3.05 × 45⌋ = 137; the 中毒 stays.
        {.id = Jinengid::Dubaoshu, .qian = {{Z::Zhongdu, 45}}, .daji = {{"怪1", S::Du, 137, false}},
         .zhuangtai = {{Z::Zhongdu, 45}}, .rizhi = "勇者使用了[毒爆术]造成137伤害"},
        {.id = Jinengid::Shandianqiu, .daji = {{"怪1", S::Leidian, 200, false}},
         .zhuangtai = {{Z::Dianliao, 60}}, .rizhi = "勇者使用了[闪电球]造成200伤害"},
        // True damage, not the catalogue's lightning; ⌊1.05 × 45⌋ = 47, then the 电疗 emptied.
        {.id = Jinengid::Jiguangshan, .qian = {{Z::Dianliao, 45}},
         .daji = {{"怪1", S::Zhenshi, 80, false}, {"怪1", S::Zhenshi, 47, false}},
         .zhuangtai = {{Z::Dianliao, 0}}, .rizhi = "勇者使用了[极光闪]造成127伤害"},
    };
    // clang-format on
    ASSERT_EQ(biao.size(), 20u);
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.id);
        Zhunbei();
        for (const Zt& z : h.qian) Jia(*diren[0], z.id, z.mag);
        yingxiong->SetDQMP(h.fali);
        ctx.GetRandom().SetGameplayScript(h.suiji);

        EXPECT_TRUE(Fang(h.id));
        EXPECT_EQ(ctx.GetRandom().ScriptRemaining(), 0u);
        EXPECT_EQ(daji, h.daji);
        EXPECT_EQ(Zuihou(), h.rizhi);
        EXPECT_EQ(Tishi(), "");
        for (std::size_t i = 0; i < diren.size(); ++i) {
            int64_t zong = 0;
            for (const Daji& d : h.daji)
                if (d.mubiao == diren[i]->Name) zong += d.yuanshi;
            EXPECT_EQ(100000 - diren[i]->DQHP(), zong) << diren[i]->Name;
            std::vector<Zt> yao = i == 0 ? h.qian : std::vector<Zt>{};
            if (static_cast<int>(i) < h.mubiaoshu) yao = h.zhuangtai;
            Bijiao(*diren[i], yao, i == 0 ? h.qian.size() : 0, yingxiong);
        }
        Bijiao(*yingxiong, h.ziji, 0, yingxiong);
        EXPECT_EQ(yingxiong->DQHP() - 5000, h.huixue);
        EXPECT_EQ(yingxiong->DQMP(), h.shengyu);
    }
}

// Two extra hits: three fire hits, and the three 燃烧 of the cast merge into one status.
TEST_F(FashujinengTest, FireballWithThreeHitsMergesItsBurns) {
    Zhunbei();
    yingxiong->Gongjicishujiacheng = 2;
    EXPECT_TRUE(Fang(Jinengid::Huoqiushu));
    const Daji huo{"怪1", S::Huo, 280, false};
    EXPECT_EQ(daji, (std::vector<Daji>{huo, huo, huo}));
    Bijiao(*diren[0], {{Z::Ranshao, 192}}, 0, yingxiong);
    EXPECT_EQ(Zuihou(), "勇者使用了[火球术]造成840伤害");
}

// A status a spell reads is read again at every hit: 冰枪术 finds the stacks it left,
// 碎冰, 爆燃 and 极光闪 find the status they emptied and add nothing more from it.
TEST_F(FashujinengTest, EveryHitReadsTheStatusAnew) {
    struct Hang {
        int32_t id;
        Zt qian;
        std::vector<Daji> daji;
        std::vector<Zt> zhuangtai;
    };
    // clang-format off
    const std::vector<Hang> biao = {
        {Jinengid::Bingqiangshu, {Z::Dongshang, 45},
         {{"怪1", S::Bing, 270, false}, {"怪1", S::Bing, 11, false}, {"怪1", S::Bing, 270, false}, {"怪1", S::Bing, 11, false}},
         {{Z::Dongshang, 45}}},
        {Jinengid::Suibing, {Z::Dongshang, 45},
         {{"怪1", S::Bing, 200, false}, {"怪1", S::Zhenshi, 47, false}, {"怪1", S::Bing, 200, false}, {"怪1", S::Zhenshi, 0, false}},
         // The second cast's two hits meet the 脆弱 the first one gave, which halves twice.
         {{Z::Dongshang, 0}, {Z::Cuiruo, 11}}},
        {Jinengid::Baoran, {Z::Ranshao, 45},
         {{"怪1", S::Fashu, 220, false}, {"怪1", S::Huo, 92, false}, {"怪1", S::Fashu, 220, false}, {"怪1", S::Huo, 0, false}},
         {{Z::Ranshao, 0}, {Z::Ronghua, 11}}},
        {Jinengid::Jiguangshan, {Z::Dianliao, 45},
         {{"怪1", S::Zhenshi, 80, false}, {"怪1", S::Zhenshi, 47, false}, {"怪1", S::Zhenshi, 80, false}, {"怪1", S::Zhenshi, 0, false}},
         {{Z::Dianliao, 0}}},
        {Jinengid::Dubaoshu, {Z::Zhongdu, 45}, {{"怪1", S::Du, 137, false}, {"怪1", S::Du, 137, false}}, {{Z::Zhongdu, 45}}},
    };
    // clang-format on
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.id);
        Zhunbei();
        yingxiong->Gongjicishujiacheng = 1;
        Jia(*diren[0], h.qian.id, h.qian.mag);
        EXPECT_TRUE(Fang(h.id));
        EXPECT_EQ(daji, h.daji);
        Bijiao(*diren[0], h.zhuangtai, 1, yingxiong);
    }
}

// Amounts marked per target follow the caster's stats at each hit; the others are fixed
// before the first. Here every hit an enemy takes raises the caster's spell power by 100.
TEST_F(FashujinengTest, PerTargetAmountsFollowTheCasterAtEveryHit) {
    Zhunbei();
    Shoushang([this] { yingxiong->SetGDMAG(yingxiong->GDMAG() + 100); });
    EXPECT_TRUE(Fang(Jinengid::Lieyanfengbao));
    // The fire hit stays 400; the 燃烧 is 60 + ⌊0.4 × 300⌋, then 60 + ⌊0.4 × 400⌋.
    EXPECT_EQ(daji, (std::vector<Daji>{{"怪1", S::Huo, 400, false}, {"怪2", S::Huo, 400, false}}));
    Bijiao(*diren[0], {{Z::Ranshao, 180}}, 0, yingxiong);
    Bijiao(*diren[1], {{Z::Ranshao, 220}}, 0, yingxiong);

    // 火球术's 燃烧 is fixed for the cast: twice 64, though MAG rose in between.
    Zhunbei();
    Shoushang([this] { yingxiong->SetGDMAG(yingxiong->GDMAG() + 100); });
    yingxiong->Gongjicishujiacheng = 1;
    EXPECT_TRUE(Fang(Jinengid::Huoqiushu));
    Bijiao(*diren[0], {{Z::Ranshao, 128}}, 0, yingxiong);
}

// 爆燃 on a target without 燃烧 is its spell hit alone, with no 熔化.
TEST_F(FashujinengTest, BurstWithoutBurnIsTheSpellHitAlone) {
    Zhunbei();
    EXPECT_TRUE(Fang(Jinengid::Baoran));
    EXPECT_EQ(daji, (std::vector<Daji>{{"怪1", S::Fashu, 220, false}}));
    EXPECT_TRUE(diren[0]->Zhuangtailist.empty());
    EXPECT_EQ(Zuihou(), "勇者使用了[爆燃]造成220伤害");
}

// 魔炮 at T = 0: 6 % of what the first hit left, at most 6 × MAG = 1 200; nothing against a
// target immune to percentage damage.
TEST_F(FashujinengTest, MagicCannonTakesAShareOfWhatIsLeftUpToACap) {
    struct Hang {
        const char* ming;
        int64_t xue;
        bool mianyi;
        int64_t ewai;
    };
    const std::vector<Hang> biao = {
        {"capped: 6 % of 99 510", 100000, false, 1200},
        {"under the cap: 6 % of 4 510, not of 5 000", 5000, false, 270},
        {"immune", 100000, true, 0},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.ming);
        Zhunbei(0);
        diren[0]->SetDQHP(h.xue);
        diren[0]->Mianyibaifenbishanghai = h.mianyi;
        EXPECT_TRUE(Fang(Jinengid::Mopao));
        EXPECT_EQ(daji, (std::vector<Daji>{{"怪1", S::Fashu, 490, false}, {"怪1", S::Fashu, h.ewai, false}}));
        EXPECT_EQ(h.xue - diren[0]->DQHP(), 490 + h.ewai);
    }
}

// 生命虹吸 heals by what its hit really took: a shield of 100 leaves 110 of 210, and the
// caster gains ⌊110 × 0.55⌋ = 60.
TEST_F(FashujinengTest, LifeSiphonHealsByTheAppliedDamage) {
    Zhunbei();
    diren[0]->Tianjiahudun(100, 5, false, Hudunchixu::Zhandoujieshuqingkong, true);
    EXPECT_TRUE(Fang(Jinengid::Shengminghongxi));
    EXPECT_EQ(yingxiong->DQHP(), 5060);
    EXPECT_EQ(Zuihou(), "勇者使用了[生命虹吸]造成110伤害");
}

// 能量球 as an active use (cost 1): the extra mana is taken before the hits, never below 0
// and never into the cost, so at T = 85 it takes 999 of 1 000 and the cost is still paid.
TEST_F(FashujinengTest, EnergyBallTakesOnlyTheManaBeyondItsCost) {
    struct Hang {
        int64_t T;
        int64_t fali;
        int64_t jizhong;  // the caster's mana when the hits land
        int64_t ewai;     // the extra hit
        int64_t shengyu;  // mana after the cost is paid
    };
    const std::vector<Hang> biao = {
        {0, 6, 6, 0, 5},             // ⌊6 × 0.15⌋ = 0
        {5, 1000, 800, 410, 799},    // ⌊1 000 × 0.2⌋ = 200, ⌊200 × 2.05⌋ = 410
        {85, 1000, 1, 2847, 0},      // 1 000 would be all of it: 999, ⌊999 × 2.85⌋
        {85, 1, 1, 0, 0},            // only the cost is held: nothing taken
        {-100, 1000, 1000, 0, 999},  // a negative share takes nothing
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(testing::Message() << "T " << h.T << ", mana " << h.fali);
        Zhunbei(h.T, 1);
        yingxiong->SetDQMP(h.fali);
        std::vector<int64_t> jizhong;
        Shoushang([this, &jizhong] { jizhong.push_back(yingxiong->DQMP()); });
        auto j = Jineng(Jinengid::Nengliangqiu, 2);
        EXPECT_TRUE(Zhudong(j));
        // 5·2 + 15 + ⌊0.1 × 200⌋ = 45.
        EXPECT_EQ(Direndaji(),
                  (std::vector<Daji>{{"怪1", S::Fashu, 45, false}, {"怪1", S::Fashu, h.ewai, false}}));
        EXPECT_EQ(jizhong, (std::vector<int64_t>{h.jizhong, h.jizhong}));
        EXPECT_EQ(yingxiong->DQMP(), h.shengyu);
    }
}

// 电击 puts 电疗 on machines only: 怪1 is one, 怪2 is not.
TEST_F(FashujinengTest, ShockChargesOnlyMachines) {
    Zhunbei();
    diren[0]->Zhonglei = {Xilie::jixie};
    diren[1]->Zhonglei = {Xilie::ziran};
    ctx.GetRandom().SetGameplayScript({0.9f, 0.9f});
    EXPECT_TRUE(Fang(Jinengid::Dianji));
    EXPECT_EQ(daji, (std::vector<Daji>{{"怪1", S::Leidian, 250, false}, {"怪2", S::Leidian, 250, false}}));
    // 10·2 + 20 + ⌊0.4 × 200⌋.
    Bijiao(*diren[0], {{Z::Dianliao, 120}}, 0, yingxiong);
    Bijiao(*diren[1], {}, 0, yingxiong);
}

// 毒爆术 on a target without 中毒 does nothing to it, yet the cast is made: mana and
// cooldown are paid, the turn passes and the log line carries no damage.
TEST_F(FashujinengTest, PoisonBurstWithoutPoisonStillCostsAndEndsTheTurn) {
    Zhunbei();
    const int32_t huihe = jisuan->huiheshu();
    auto j = Jineng(Jinengid::Dubaoshu, 1);
    EXPECT_TRUE(Zhudong(j));
    EXPECT_TRUE(Direndaji().empty());
    EXPECT_EQ(yingxiong->DQMP(), 960);
    EXPECT_EQ(j->DQcd, 3);
    EXPECT_EQ(jisuan->huiheshu(), huihe + 1);  // the enemies acted and a new round began
    EXPECT_EQ(Dangqian(), yingxiong);
    EXPECT_TRUE(Youhang("勇者使用了[毒爆术]"));
    EXPECT_EQ(Tishi(), "");
}

}  // namespace
