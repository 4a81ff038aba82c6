/*
 * Builds enemies from lists of monster ids and a multiplier argument, then checks their scaled
 * attributes, skills, gold, drops, logging and release. The fixture places a recording subclass of
 * Enemy in the scene, so the builder under test is the real one with only its two skill steps
 * replaced. Difficulty, floor, stage and gold rate live in singletons, which must be set before a
 * build. Each build refills shuxinglist and direnliebiao, and the tests read both afterwards along
 * with what the recorder saw midway.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Jisuan.h"
#include "core/Shuxing.h"
#include "core/Zengyi.h"
#include "effects/Enemy.h"
#include "effects/Enemyshuxing.h"
#include "effects/Zhuangtai.h"
#include "effects/Zhuangtaiid.h"
#include "engine/Context.h"
#include "runs/Guaiwuid.h"
#include "runs/Guaiwuliebiaoscripts.h"
#include "runs/Moshi.h"
#include "runs/Nanduxuanze.h"
#include "skills/Jineng.h"

namespace {

// Records the skill calls and what the unit held at each; its own skill step gives one
// active skill on cooldown and raises the maximum HP, as skills may.
class Cejiaodiren : public Enemy {
public:
    // The call's arguments together with three fields of the unit, copied at that moment. Later
    // steps overwrite those fields, so the order of the build can only be proved from a copy.
    struct Tongyong {
        int32_t shuliang;
        int32_t level;
        bool teshujineng;
        int32_t beidongshangxian;
        int64_t jchp;
        float chengzhanglv;
    };
    std::vector<Tongyong> tongyong;
    int32_t jinengshengcheng = 0;
    // Overwritten for each unit, so after a build of several enemies it holds the value of the
    // last one.
    int64_t jinengshijiHP = 0;

    void Tongyongjineng(Shuxing& jichu, int32_t shuliang, int32_t level, bool teshujineng) override {
        tongyong.push_back(
            {shuliang, level, teshujineng, jichu.beidongshangxian, jichu.JCHP(), jichu.shuxingchengzhanglv});
    }
    void Jinengshengcheng(Shuxing& jichu) override {
        ++jinengshengcheng;
        // Read before the 50 is added below, so that it shows the scaled attribute alone.
        jinengshijiHP = jichu.JCHP();
        auto jineng = std::make_shared<Jineng>();
        // Any value but 0 serves here: the finished enemy must show 0, which proves that cooldowns
        // are reset after this step.
        jineng->DQcd = 3;
        jichu.Zhudongjinenglist.push_back(jineng);
        jichu.SetJCHP(jichu.JCHP() + 50);
    }
};

class EnemyTest : public ::testing::Test {
protected:
    EnemyTest() {
        ctx.GetScene().CreateObject("GameManager")->AddComponent<Cejiaodiren>();
        // The component has to exist before this lookup. The cast yields null if the instance is
        // not the recorder.
        diren = dynamic_cast<Cejiaodiren*>(Enemy::Instance());
        Zengyi::Instance()->goldhuoqulv = 1.0f;
        Nandu(0.0f, 1.0f, 0.6f);
    }
    void Nandu(float jcnd, float ndxs, float nd) {
        Nanduxuanze* n = Nanduxuanze::Instance();
        n->jcnd = jcnd;
        n->ndxs = ndxs;
        n->nd = nd;
    }
    void Ceng(int32_t floor, int32_t jieduan) {
        Jisuan::Instance()->Setfloor(floor);
        // Stage 0 means outside endless: the case at floor 40 with stage 0 gets no common skills.
        Jisuan::Instance()->wujinjieduan = jieduan;
    }
    // The reference is good only until the next build, which releases the unit. If no enemy was
    // built, at(0) throws instead of reading past the end.
    const Shuxing& Jianli(std::vector<int32_t> ids, float beilv) {
        diren->Direnshengcheng(&ids, beilv);
        return *diren->shuxinglist.at(0);
    }
    engine::Context ctx;
    Cejiaodiren* diren = nullptr;
};

TEST_F(EnemyTest, TheMultiplierOfDifficultyFloorStageAndPortal) {
    struct Case {
        const char* what;
        float jcnd, ndxs, nd;
        int32_t floor, jieduan;
        float ewaibeilv;
        // -1 asks for the computed multiplier, while a positive value such as the portal's 5
        // replaces it, whatever the floor and stage.
        float beilv;  // the argument
        int32_t id;
        float m;
        int64_t hp;
        int64_t speed;
    };
    // Outside endless the expected values fit floor × 0.1 × nd × ndxs + ndxs + jcnd, times the
    // draw's extra. For difficulty 3 that is 50 × 0.1 × 2.1 × 1.3 + 1.3 + 1.75 = 16.7. The row
    // with jcnd at -3 comes to -2, and a result at or below 0 falls back to 1.
    const std::vector<Case> cases = {
        // 1.06 in single precision is just below it: 105 HP, not 106.
        {"floor 1", 0.0f, 1.0f, 0.6f, 1, 0, 1.0f, -1.0f, Guaiwuid::Shilaimu, 1.06f, 105, 3},
        {"floor 50", 0.0f, 1.0f, 0.6f, 50, 0, 1.0f, -1.0f, Guaiwuid::She, 4.0f, 340, 8},
        {"home world difficulty 3", 1.75f, 1.3f, 2.1f, 50, 0, 1.0f, -1.0f, Guaiwuid::Shilaimu, 16.7f, 1670,
         4},
        {"endless stage 1", 0.0f, 1.0f, 0.6f, 60, 1, 1.0f, -1.0f, Guaiwuid::Shilaimu, 10.12f, 1012, 4},
        {"the draw's extra multiplier", 0.0f, 1.0f, 0.6f, 50, 0, 2.0f, -1.0f, Guaiwuid::Shilaimu, 8.0f, 800,
         4},
        {"portal", 0.0f, 1.0f, 0.6f, 60, 1, 1.0f, 5.0f, Guaiwuid::Heianzhihun, 5.0f, 1800, 64},
        {"computed at or below 0", -3.0f, 1.0f, 0.0f, 1, 0, 1.0f, -1.0f, Guaiwuid::Shilaimu, 1.0f, 100, 3},
        {"zero multiplier computed", 0.0f, 0.0f, 0.0f, 1, 0, 1.0f, 0.0f, Guaiwuid::Shilaimu, 1.0f, 100, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Nandu(c.jcnd, c.ndxs, c.nd);
        Ceng(c.floor, c.jieduan);
        Guaiwuliebiaoscripts::Instance()->ewaibeilv = c.ewaibeilv;
        const Shuxing& u = Jianli({c.id}, c.beilv);
        EXPECT_FLOAT_EQ(u.beilv, c.m);
        EXPECT_EQ(diren->jinengshijiHP, c.hp);  // before the skill step raised it
        EXPECT_EQ(u.Speed, c.speed);
    }
    // The first case exactly, in single precision.
    Nandu(0.0f, 1.0f, 0.6f);
    Ceng(1, 0);
    Guaiwuliebiaoscripts::Instance()->ewaibeilv = 1.0f;
    // Compared with plain equality because EXPECT_FLOAT_EQ accepts neighbouring values. HP is
    // truncated, so a difference in the last bit could turn 105 into 106.
    EXPECT_EQ(Jianli({Guaiwuid::Shilaimu}, -1.0f).beilv, 1.0f * 0.1f * 0.6f + 1.0f);
}

TEST_F(EnemyTest, EndlessEnemiesGetCommonSkillsBeforeTheirAttributes) {
    struct Case {
        int32_t floor, jieduan;
        float draw;
        int32_t shuliang, level;
    };
    // The draw picks the level within the half-open range: 0.99 in [3, 6) gives trunc(3 + 0.99 ×
    // 3) = 5, so the upper end is not reached. Stage 12 asks for ten skills, not twelve.
    const std::vector<Case> cases = {
        {60, 1, 0.99f, 1, 1},                           // levels [1, 2): always 1
        {250, 3, 0.0f, 3, 3},                           // levels [3, 6)
        {250, 3, 0.99f, 3, 5}, {650, 12, 0.0f, 10, 7},  // at most ten skills
        {40, 0, 0.0f, 0, 0},                            // not endless: none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        Ceng(c.floor, c.jieduan);
        diren->tongyong.clear();
        // Fixes the random draw, so that each row has one possible level.
        ctx.GetRandom().SetGameplayScript({c.draw});
        Jianli({Guaiwuid::Shilaimu}, -1.0f);
        if (c.shuliang == 0) {
            EXPECT_TRUE(diren->tongyong.empty());
            continue;
        }
        // Stops the test here if no call was recorded, since the next line indexes the first
        // entry.
        ASSERT_EQ(diren->tongyong.size(), 1u);
        const Cejiaodiren::Tongyong& t = diren->tongyong[0];
        EXPECT_EQ(t.shuliang, c.shuliang);
        EXPECT_EQ(t.level, c.level);
        EXPECT_FALSE(t.teshujineng);
        // A finished enemy has 10 here, a growth rate of 0.5 and its scaled HP. Zeros in all three
        // show that the call came before the attributes were written.
        EXPECT_EQ(t.beidongshangxian, 0);
        EXPECT_EQ(t.jchp, 0);
        EXPECT_EQ(t.chengzhanglv, 0.0f);
    }
    // The portal's fixed multiplier gives none.
    Ceng(250, 3);
    diren->tongyong.clear();
    Jianli({Guaiwuid::Shilaimu}, 5.0f);
    EXPECT_TRUE(diren->tongyong.empty());
}

TEST_F(EnemyTest, SkillPointsByDifficultyAndMode) {
    struct Case {
        int32_t nandu;
        Moshi moshi;
        int32_t floor;
        int32_t jinengdian;
    };
    // The floor is 12 throughout, so the differences come from difficulty and mode alone.
    // Difficulty 5 gives 13 in Changgui and wujin, but only 3 in hunluankongjian.
    const std::vector<Case> cases = {
        {0, Moshi::Changgui, 12, 3},        {1, Moshi::Changgui, 12, 3},  {4, Moshi::Changgui, 12, 7},
        {5, Moshi::Changgui, 12, 13},       {7, Moshi::Changgui, 12, 13}, {5, Moshi::hunluankongjian, 12, 3},
        {0, Moshi::yuanshikongjian, 12, 3}, {5, Moshi::wujin, 12, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nandu);
        Nanduxuanze::Instance()->nandu = c.nandu;
        Nanduxuanze::Instance()->dangqianmoshi = c.moshi;
        Ceng(c.floor, 0);
        EXPECT_EQ(Jianli({Guaiwuid::Shilaimu}, -1.0f).Jinengdian, c.jinengdian);
    }
}

TEST_F(EnemyTest, GoldElementsAndTheBuiltState) {
    Zengyi::Instance()->goldhuoqulv = 1.5f;
    Ceng(50, 0);  // m = 4
    const std::vector<int32_t> ids = {Guaiwuid::Shujing, 1009, 1034};
    diren->Direnshengcheng(&ids, -1.0f);
    ASSERT_EQ(diren->shuxinglist.size(), 3u);
    Shuxing& shujing = *diren->shuxinglist[0];
    EXPECT_EQ(shujing.GOLD(), 37);  // trunc(1.5 × 25), not × 4
    // Fire resistance -1 ends at 0 on the enemy, its reduction -0.5 stays.
    EXPECT_EQ(shujing.Huoquyuansu(Shanghaileixing::Huo).Kangxing(), 0);
    EXPECT_EQ(shujing.Huoquyuansu(Shanghaileixing::Huo).Jianshang, -0.5f);
    Shuxing& bingyaojing = *diren->shuxinglist[1];
    const Shuxingyuansu& bing = bingyaojing.Huoquyuansu(Shanghaileixing::Bing);
    EXPECT_EQ(bing.Kangxing(), 12);
    EXPECT_EQ(bing.Jianshang, 0.3f);
    EXPECT_EQ(bing.CT, 20);
    EXPECT_EQ(bingyaojing.Zhonglei, (std::vector<Xilie>{Xilie::bingyuansu, Xilie::Mowu}));
    // The typeless entry is carried on the row, never applied.
    Shuxing& jixie = *diren->shuxinglist[2];
    for (const Shuxingyuansu& y : jixie.yuansulist) EXPECT_NE(y.Shanghaileixing, Shanghaileixing::Wushuxing);
    EXPECT_EQ(jixie.Huoquyuansu(Shanghaileixing::Leidian).Kangxing(), 16);

    ASSERT_EQ(diren->direnliebiao.size(), 3u);
    // The unit list, the record list and the ids run in parallel, so one index must name the same
    // enemy in all three.
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Shuxing& u = *diren->shuxinglist[i];
        const Enemyshuxing& jilu = *diren->direnliebiao[i];
        EXPECT_EQ(jilu.shuxing.get(), &u);
        // The record holds the unit and the unit points back weakly. Two strong links would keep
        // both alive after the lists are cleared.
        EXPECT_EQ(u.Enemyzhushuxing.lock().get(), &jilu);
        EXPECT_EQ(u.Id, ids[i]);
        EXPECT_EQ(jilu.r.Id, ids[i]);
        EXPECT_EQ(jilu.Diaoluolist.size(), jilu.r.Diaoluowu.size());
        EXPECT_TRUE(u.Cunhuo);
        EXPECT_EQ(u.Name, jilu.r.Name);
        EXPECT_EQ(u.Shanbilv, 0.0f);
        EXPECT_EQ(u.Mingzhonglv, 1.0f);
        EXPECT_EQ(u.beidongshangxian, 10);
        EXPECT_EQ(u.shuxingchengzhanglv, 0.5f);
        EXPECT_EQ(u.Bodongmin, 0.9f);
        EXPECT_EQ(u.Bodongmax, 1.1f);
        EXPECT_EQ(u.Putonggongjimubiao, std::vector<Gongjimubiao>{Gongjimubiao::Qianpai});
        // The skill step raised the maximum: HP is full of the new one, cooldowns are 0.
        EXPECT_EQ(u.HP(), 4 * jilu.r.Hp + 50);
        EXPECT_EQ(u.DQHP(), u.HP());
        EXPECT_EQ(u.DQMP(), u.MP());
        ASSERT_EQ(u.Zhudongjinenglist.size(), 1u);
        EXPECT_EQ(u.Zhudongjinenglist[0]->DQcd, 0);
    }
    EXPECT_EQ(diren->jinengshengcheng, 3);
    EXPECT_EQ(diren->jinengshijiHP, 4 * 250);  // 1034's attributes were set before its skills
    // The drops are the enemy's own copies.
    diren->direnliebiao[0]->Diaoluolist[0].Shuliang = 99;
    // The table still reads 2 after the enemy's own entry was set to 99. A shared row would show
    // 99 here.
    EXPECT_EQ(Guaiwuliebiaoscripts::Instance()->guaiwuzidian.Find(Guaiwuid::Shujing)->Diaoluowu[0].Shuliang,
              2);
}

TEST_F(EnemyTest, AnIdThatIsNoMonsterIsLeftOutWithAWarning) {
    ctx.GetLog().Clear();
    // The unknown ids stand on both sides of the valid one, so a skipped id must neither end the
    // build nor leave an empty slot: the first unit is the valid monster.
    const Shuxing& u = Jianli({4242, Guaiwuid::Shilaimu, -1}, -1.0f);
    EXPECT_EQ(u.Id, Guaiwuid::Shilaimu);
    EXPECT_EQ(diren->shuxinglist.size(), 1u);
    EXPECT_EQ(diren->direnliebiao.size(), 1u);
    EXPECT_EQ(diren->jinengshengcheng, 1);
    EXPECT_EQ(ctx.GetLog().Count(engine::LogLevel::Warning, "Enemy: no monster of id 4242"), 1u);
    EXPECT_EQ(ctx.GetLog().Count(engine::LogLevel::Warning, "Enemy: no monster of id -1"), 1u);
}

TEST_F(EnemyTest, ANewBuildLetsTheLastEnemiesGo) {
    Ceng(1, 0);
    Jianli({Guaiwuid::Shilaimu, Guaiwuid::She}, -1.0f);
    engine::Object* xinxi = ctx.GetScene().CreateObject("信息");
    // An object tied to the unit, which the next build has to destroy along with it.
    diren->shuxinglist[0]->Jibenxinxi = xinxi;
    auto yingxiong = std::make_shared<Shuxing>();
    // The status names the second enemy as its attacker. It must outlive that enemy on the hero
    // without keeping it alive.
    yingxiong->Tianjiabuff(std::make_shared<Zhuangtai>(
        Zhuangtaicanshu{.id = Zhuangtaiid::Zhongdu, .mag = 10, .gongjizhe = diren->shuxinglist[1]}));
    // Held weakly, because a shared pointer in the test would itself keep the old enemy alive and
    // expired() could not become true.
    std::weak_ptr<Shuxing> jiu = diren->shuxinglist[0];

    // A null list builds nothing but still clears the previous enemies.
    diren->Direnshengcheng(nullptr, -1.0f);

    EXPECT_TRUE(diren->shuxinglist.empty());
    EXPECT_TRUE(diren->direnliebiao.empty());
    // Destruction is only marked at this point, so the object can still be asked about it.
    EXPECT_TRUE(xinxi->IsPendingDestroy());
    EXPECT_TRUE(jiu.expired());
    ASSERT_EQ(yingxiong->Zhuangtailist.size(), 1u);
    EXPECT_EQ(yingxiong->Zhuangtailist[0]->Gongjizhe.lock(), nullptr);

    const std::vector<int32_t> kong;
    // An empty list is accepted like a null one and adds no enemy.
    diren->Direnshengcheng(&kong, -1.0f);
    EXPECT_TRUE(diren->shuxinglist.empty());
}

}  // namespace
