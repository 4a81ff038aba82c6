/*
 * Runs the next-floor step, the enemy step and the portal start of a fight on a battle fixture
 * whose enemy draw and enemy builder are recording doubles. The fixture installs both doubles
 * while its scene is being built and keeps pointers to them, so a test can read how many enemies
 * were asked for and which list was handed on. Because the builder double creates nothing, the
 * sides are exactly the units a test puts in with Yingxiong and Diren. The rest of the state sits
 * in singletons and the current save slot, which a test sets before the call and reads after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/Zhandou.h"
#include "core/Jisuan.h"
#include "core/Loadyouxizhong.h"
#include "core/Player.h"
#include "core/Shanghaileixing.h"
#include "effects/Chufa.h"
#include "effects/Enemy.h"
#include "effects/Zhuangtaiid.h"
#include "runs/Duorenzhandou.h"
#include "runs/Guaiwuliebiaoscripts.h"
#include "runs/Moshi.h"
#include "runs/Nanduxuanze.h"
#include "runs/Shijian.h"
#include "runs/Shijieleixing.h"
#include "tests/battle/Zhandoujiaju.h"
#include "tests/core/Cejiaobeidong.h"

namespace {

// Stand-ins for the draw and the enemy builder: the draw answers fixed ids, the builder
// records what it was given and leaves the fixture's enemies in place.
class Cejiaoguaiwu : public Guaiwuliebiaoscripts {
public:
    std::vector<int32_t> chouqu = {1001};
    std::vector<int32_t> qingqiu;
    // Stores its answer in gwid as well as returning it, so both ways of reading the draw agree.
    // The request is logged first; an empty qingqiu therefore proves that no draw was made.
    std::vector<int32_t> Shengchengdirenleixing(int32_t chouqushuliang) override {
        qingqiu.push_back(chouqushuliang);
        gwid = chouqu;
        return chouqu;
    }
};

class Cejiaodiren : public Enemy {
public:
    std::vector<std::vector<int32_t>> jilu;
    std::vector<float> beilvjilu;
    // One call adds one entry to each vector, so equal indexes belong to the same call. A null
    // list is logged as an empty one instead of being dereferenced.
    void Direnshengcheng(const std::vector<int32_t>* list, float beilv) override {
        jilu.push_back(list != nullptr ? *list : std::vector<int32_t>{});
        beilvjilu.push_back(beilv);
    }
};

class ShijianCengshu : public Zhandoujiaju {
protected:
    // The doubles must be added in the callback given to the base constructor: the member
    // initialisers run after it and look the instances up. If another component answered
    // Instance(), dynamic_cast would leave the pointer null.
    ShijianCengshu()
        : Zhandoujiaju([](engine::Scene& scene) {
              scene.CreateObject("GameManager")->AddComponent<Cejiaoguaiwu>();
              scene.CreateObject("GameManager")->AddComponent<Cejiaodiren>();
          }),
          guaiwu(dynamic_cast<Cejiaoguaiwu*>(Guaiwuliebiaoscripts::Instance())),
          diren(dynamic_cast<Cejiaodiren*>(Enemy::Instance())) {}
    Cejiaoguaiwu* guaiwu;
    Cejiaodiren* diren;
};

// Each row starts on floor 12, so 13 means the step raised it and 12 means it did not. The caption
// is a separate matter: Mojie stays on 12 yet gets its text rewritten, while Moren keeps both the
// floor and the old text.
TEST_F(ShijianCengshu, NextFloorRaisesTheFloorOnlyInFloorWorldsAndNotWhenResuming) {
    struct Hang {
        const char* what;
        Shijieleixing shijie;
        bool jiazai;
        int32_t floor;
        std::string cengshu;
    };
    const std::vector<Hang> biao = {
        {"the first world", Shijieleixing::Yuanshishijie, false, 13, "地下-13层"},
        {"a resumed run fights its floor again", Shijieleixing::Yuanshishijie, true, 12, "地下-12层"},
        {"the volcano", Shijieleixing::Chihunxing, false, 13, "火山13层"},
        {"the frozen world", Shijieleixing::Shuangqixing, false, 13, "永冻冰原13层"},
        {"the poison world", Shijieleixing::Duzhangxing, false, 13, "腐毒沼泽13层"},
        {"the thunder world", Shijieleixing::Leitingxing, false, 13, "雷暴峡谷13层"},
        {"the shadow world", Shijieleixing::Anyingxing, false, 13, "暗影地城13层"},
        {"the light world", Shijieleixing::Guanghuixing, false, 13, "光明遗迹13层"},
        {"the maze world counts no floors", Shijieleixing::Mojie, false, 12, "恶魔之塔12层"},
        {"a world without a caption keeps the old one", Shijieleixing::Moren, false, 12, "旧"},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        Qingkong();
        Cundang().DQshijie = h.shijie;
        Loadyouxizhong::Instance()->jiazaiyouxi = h.jiazai;
        jisuan->Setfloor(12);
        // A marker no world would produce. It tells a caption left alone from one written again
        // with the same floor.
        jisuan->cengshu->text = "旧";
        Yingxiong("勇者", 100, 1);
        Diren("史莱姆", 100, 0);
        Shijian::Instance()->Xiayiceng(nullptr);
        EXPECT_EQ(jisuan->floor(), h.floor);
        EXPECT_EQ(jisuan->cengshu->text, h.cengshu);
        EXPECT_EQ(jisuan->huihe->text, "当前回合数1");
        EXPECT_TRUE(zhandou->zhandoukaishi);
    }
}

TEST_F(ShijianCengshu, ResumingRebuildsTheSavedDrawAndKeepsThePartyFlag) {
    Yingxiong("勇者", 100, 1);
    Diren("史莱姆", 100, 0);
    guaiwu->gwid = {1003, 1004};
    // One against one would normally set this flag to false, as the next test shows. Finding it
    // still true after the call proves that a resumed run does not work it out again.
    Duorenzhandou::Instance()->Duorenzhan = true;
    Loadyouxizhong::Instance()->jiazaiyouxi = true;
    Shijian::Instance()->Shengchengdiren(nullptr);
    // The saved ids in gwid go straight to the builder; a new draw would have replaced them with
    // 1001 and left a request here.
    EXPECT_TRUE(guaiwu->qingqiu.empty());
    ASSERT_EQ(diren->jilu.size(), 1u);
    EXPECT_EQ(diren->jilu.front(), (std::vector<int32_t>{1003, 1004}));
    EXPECT_EQ(diren->beilvjilu.front(), -1.0f);
    EXPECT_TRUE(Duorenzhandou::Instance()->Duorenzhan);
}

// Three enemy steps share one fixture, so the logs grow across them. The party flag is worked out
// anew at each step, but the slot's tag flag only goes from false to true: it survives the return
// to one against one at the end.
TEST_F(ShijianCengshu, EnemyStepDrawsOrTakesTheListAndSetsThePartyFlag) {
    auto h = Yingxiong("勇者", 100, 1);
    Diren("史莱姆", 100, 0);
    // One against one: no party fight.
    Shijian::Instance()->Shengchengdiren(nullptr);
    EXPECT_EQ(guaiwu->qingqiu, (std::vector<int32_t>{1}));
    EXPECT_EQ(diren->jilu.back(), (std::vector<int32_t>{1001}));
    EXPECT_FALSE(Duorenzhandou::Instance()->Duorenzhan);
    EXPECT_FALSE(Cundang().Xianshiduorenzhanbiaoqian);

    // One against two: a party fight, and the slot shows target tags from now on.
    Diren("哥布林", 100, 0);
    const std::vector<int32_t> fangjian = {1005, 1006};
    Shijian::Instance()->Shengchengdiren(&fangjian);
    // Still the single request of the first step: a list passed in replaces the draw.
    EXPECT_EQ(guaiwu->qingqiu.size(), 1u);
    EXPECT_EQ(diren->jilu.back(), fangjian);
    EXPECT_TRUE(Duorenzhandou::Instance()->Duorenzhan);
    EXPECT_TRUE(Cundang().Xianshiduorenzhanbiaoqian);

    // Takes the second enemy away again, so the last step is one against one. With Lishijie set
    // the draw is asked for 3 instead of 1, yet the party flag becomes false, because it follows
    // the units in the lists and not the number requested.
    enemy->shuxinglist.pop_back();
    Cundang().Lishijie = true;
    Shijian::Instance()->Shengchengdiren(nullptr);
    EXPECT_EQ(guaiwu->qingqiu.back(), 3);
    EXPECT_FALSE(Duorenzhandou::Instance()->Duorenzhan);
    EXPECT_TRUE(Cundang().Xianshiduorenzhanbiaoqian);
    (void)h;
}

// An empty entry beside a side's one unit (a list read from a file can hold one) makes no
// party fight: the side has a single unit, whose gold the enemy label shows and which
// stays in its list when it falls.
TEST_F(ShijianCengshu, OneUnitBesideAnEmptyEntryIsASingleUnitSide) {
    struct Hang {
        const char* what;
        bool wanjiakong;  // the empty entry in the party, else among the enemies
        bool qianmian;    // before the unit, else after it
    };
    const std::vector<Hang> biao = {
        {"the party, empty entry first", true, true},
        {"the party, empty entry last", true, false},
        {"the enemies, empty entry first", false, true},
        {"the enemies, empty entry last", false, false},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        Qingkong();
        // Starts as true so that the step has to clear it; a step that left the flag alone would
        // fail here.
        Duorenzhandou::Instance()->Duorenzhan = true;
        auto yingxiong = Yingxiong("勇者", 100, 1);
        auto e = Diren("史莱姆", 100, 0);
        auto& list = h.wanjiakong ? player->shuxinglist : enemy->shuxinglist;
        // Both positions are needed. A null in front trips code that takes the first entry as the
        // unit, and a null at the end trips code that counts entries instead of units.
        list.insert(h.qianmian ? list.begin() : list.end(), nullptr);
        Shijian::Instance()->Shengchengdiren(nullptr);
        EXPECT_FALSE(Duorenzhandou::Instance()->Duorenzhan);

        e->SetGOLD(7);
        EXPECT_EQ(zhandou->enemygoldtext->text, "7:金币");
        // Overwrites the label SetGOLD has just filled, so the next check passes only if
        // Jiubanxinxi writes the amount again.
        zhandou->enemygoldtext->text = "旧";
        player->Jiubanxinxi(false);
        EXPECT_EQ(zhandou->enemygoldtext->text, "7:金币");

        // The damage of 1000000 is far above the 100 given to either unit, so both fall. The
        // search afterwards looks only at the side with the empty entry, where the fallen unit
        // must still be listed.
        for (const auto& u : {yingxiong, e}) u->Zaochengshanghai(1000000, Shanghaileixing::Zhenshi);
        EXPECT_FALSE(yingxiong->Cunhuo);
        EXPECT_FALSE(e->Cunhuo);
        EXPECT_NE(std::find(list.begin(), list.end(), h.wanjiakong ? yingxiong : e), list.end());
    }
}

// The mode takes precedence over the number: difficulty 3 with endless stage 1 reads "难度3无尽" in
// the ordinary mode but only "混乱空间" in the chaos one. Rows share one fight, so each sets all three
// inputs.
TEST_F(ShijianCengshu, DifficultyLabel) {
    struct Hang {
        int32_t nandu, wujin;
        Moshi moshi;
        std::string biaoqian;
    };
    const std::vector<Hang> biao = {
        {3, 0, Moshi::Changgui, "难度3"},
        {3, 1, Moshi::Changgui, "难度3无尽"},
        {3, 1, Moshi::hunluankongjian, "混乱空间"},
        {5, 0, Moshi::yuanshikongjian, "原始空间"},
    };
    Yingxiong("勇者", 100, 1);
    Diren("史莱姆", 100, 0);
    for (const Hang& h : biao) {
        Nanduxuanze::Instance()->nandu = h.nandu;
        Nanduxuanze::Instance()->dangqianmoshi = h.moshi;
        jisuan->wujinjieduan = h.wujin;
        Shijian::Instance()->Xiayiceng(nullptr);
        EXPECT_EQ(Nanduxuanze::Instance()->youxizhongnandutext->text, h.biaoqian);
    }
}

// A portal fight: the caption and the status come after the round-1 chain, so an enemy
// acting first sees neither.
TEST_F(ShijianCengshu, PortalFightCaptionAndStatusAfterTheFirstChain) {
    auto* beidong = Cejiaobeidong::Anzhuang(ctx);
    std::optional<bool> youzhuangtai;
    std::string cengshu;
    beidong->daan = [&](Chufa chufa, const std::shared_ptr<Shuxing>& jichu, const Mubiao&) {
        // Only the enemy's first attack is recorded. Without the check on youzhuangtai, a later
        // attack would overwrite the answer with what holds after the status has arrived.
        if (chufa == Chufa::Gongji && !jichu->Wanjia && !youzhuangtai) {
            youzhuangtai = Zhaozhuangtai(*jichu, Zhuangtaiid::Moqiqinshi) != nullptr;
            cengshu = jisuan->cengshu->text;
        }
        return std::optional<Fanhuishuju>(Fanhuishuju());
    };
    // Puts the enemy ahead of the hero, so that its attack falls inside the chain that Kaishi
    // starts.
    Cundang().Direnxianshou = true;
    jisuan->Setfloor(4);
    jisuan->cengshu->text = "旧";
    auto h = Yingxiong("勇者", 100, 1);
    auto e = Diren("史莱姆", 100, 0);
    Kaishi(true);
    // Proves that the enemy did attack during the chain. Without it the optional would be read
    // while empty and the two checks below would say nothing.
    ASSERT_TRUE(youzhuangtai.has_value());
    EXPECT_FALSE(*youzhuangtai);
    EXPECT_EQ(cengshu, "旧");
    EXPECT_EQ(jisuan->cengshu->text, "世界交界处");
    EXPECT_TRUE(zhandou->bosszhan);
    for (const auto& s : {h, e}) {
        const auto z = Zhaozhuangtai(*s, Zhuangtaiid::Moqiqinshi);
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(z->Mag, 1);
        EXPECT_TRUE(z->Buxianshiwenben);
    }
}

}  // namespace
