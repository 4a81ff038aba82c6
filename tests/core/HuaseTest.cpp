#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Hudunchixu.h"
#include "core/Renwuid.h"
#include "core/Shanghaileixing.h"
#include "core/Shuxing.h"
#include "core/Tianfu.h"
#include "effects/Wenbenxianshi.h"
#include "effects/Zhuangtai.h"
#include "effects/Zhuangtaidiejia.h"
#include "effects/Zhuangtaiid.h"
#include "effects/Zhuangtaiyongjiu.h"
#include "tests/battle/Yingxiongjiaju.h"

namespace {

namespace Z = Zhuangtaiid;
using S = Shanghaileixing;

// The card suits on the fixture's hero (10 000 HP) against its neutral enemies, in a fight.
class HuaseTest : public Yingxiongjiaju {
protected:
    HuaseTest() : jilu(beidong->daan) {}

    void Zhunbei(int direnshu = 1) {
        beidong->daan = jilu;
        Chongxin(direnshu);
    }

    // A status put straight into the list, as a save file holds it: nothing announced.
    static void Fang(Shuxing& u, int32_t id, int64_t mag = 0, bool qingchu = false) {
        auto z = std::make_shared<Zhuangtai>(Zhuangtaicanshu{.id = id, .mag = mag, .qingchu = qingchu});
        u.Zhuangtailist.push_back(z);
    }

    static std::vector<int32_t> Ids(const Shuxing& u) {
        std::vector<int32_t> out;
        for (const auto& z : u.Zhuangtailist) out.push_back(z->Id);
        return out;
    }

    Cejiaobeidong::Daan jilu;  // the fixture's recorder of hits
};

// A draw removes every suit the unit holds, flagged or not, then adds one of the suits
// other than the one it held (the first not flagged for removal), uniformly from the
// other candidates in the order hearts, spades, diamonds, clubs. The card hero keeps its
// suit after a fight, anyone else loses it. Other statuses stay.
TEST_F(HuaseTest, DrawingASuitNeverGivesTheOneHeld) {
    struct Qian {
        int32_t id;
        bool qingchu = false;
    };
    struct Hang {
        const char* ming;
        std::vector<Qian> qian;
        int32_t renwu;
        float suiji;
        int32_t xin;
    };
    const std::vector<Hang> biao = {
        {"no suit, the first of four", {}, Renwuid::Huanqi, 0.0f, Z::Hongtao},
        {"no suit, the last of four", {}, Renwuid::Huanqi, 0.99f, Z::Meihua},
        {"spades held: hearts, diamonds, clubs", {{Z::Heitao}}, Renwuid::Lilisi, 0.5f, Z::Fangkuai},
        {"clubs held: the last is diamonds", {{Z::Meihua}}, Renwuid::Huanqi, 0.99f, Z::Fangkuai},
        {"hearts held: the first is spades", {{Z::Hongtao}}, Renwuid::Lilisi, 0.0f, Z::Heitao},
        // The flagged hearts are no suit: diamonds is held, so hearts can come again.
        {"a flagged suit is skipped",
         {{Z::Hongtao, true}, {Z::Hanshuang}, {Z::Fangkuai}, {Z::Heitao}},
         Renwuid::Huanqi,
         0.0f,
         Z::Hongtao},
        {"every suit flagged: as none",
         {{Z::Heitao, true}, {Z::Meihua, true}},
         Renwuid::Lilisi,
         0.3f,
         Z::Heitao},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.ming);
        Zhunbei();
        yingxiong->Id = h.renwu;
        bool qita = false;
        for (const Qian& q : h.qian) {
            Fang(*yingxiong, q.id, 7, q.qingchu);
            qita = qita || q.id == Z::Hanshuang;
        }
        ctx.GetRandom().SetGameplayScript({h.suiji});

        yingxiong->Chouhuase();

        EXPECT_EQ(ctx.GetRandom().ScriptRemaining(), 0u);
        std::vector<int32_t> yao;
        if (qita) yao.push_back(Z::Hanshuang);
        yao.push_back(h.xin);
        ASSERT_EQ(Ids(*yingxiong), yao);
        const Zhuangtai& z = *yingxiong->Zhuangtailist.back();
        EXPECT_EQ(z.Mag, 0);
        EXPECT_EQ(z.Time, 1);
        EXPECT_TRUE(z.Chixu);
        EXPECT_EQ(z.Yongjiu,
                  h.renwu == Renwuid::Huanqi ? Zhuangtaiyongjiu::Chixu : Zhuangtaiyongjiu::Qingkong);
        EXPECT_TRUE(z.Buxianshiwenben);
        EXPECT_TRUE(z.Kequsan);
        EXPECT_FALSE(z.Qingchu);
        EXPECT_EQ(z.Gongjizhe.lock(), yingxiong);
        EXPECT_EQ(yingxiong->Dangqianhuase(), h.xin);
        // Without the talent only the card hero's new suit acts, the moment it arrives;
        // anyone else's waits for a fight's start. (Diamonds gives nothing at full hit
        // points.)
        const bool dangji = h.renwu == Renwuid::Huanqi;
        EXPECT_EQ(!daji.empty(), dangji && h.xin == Z::Hongtao);
        EXPECT_EQ(!diren[0]->Zhuangtailist.empty(), dangji && (h.xin == Z::Heitao || h.xin == Z::Meihua));
        EXPECT_EQ(yingxiong->Hudun(), 0);
    }
}

// With talent 75 a new suit sets off the three others at once; without it none.
TEST_F(HuaseTest, TalentSeventyFiveSetsOffTheOtherThreeSuits) {
    for (const int32_t dengji : {0, 1}) {
        SCOPED_TRACE(dengji);
        Zhunbei();
        yingxiong->Id = Renwuid::Huanqi;
        yingxiong->SetDQHP(6000);
        Cundang().Tianfulist.clear();
        Cundang().Tianfulist.emplace_back(Renwuid::Huanqi, 75, dengji, 5);
        // Spades is drawn; clubs' stun roll follows.
        ctx.GetRandom().SetGameplayScript({0.3f, 0.0f});

        yingxiong->Chouhuase();

        EXPECT_EQ(yingxiong->Dangqianhuase(), Z::Heitao);
        // The card hero's spades acts as it arrives, talent or not.
        if (dengji == 0) {
            EXPECT_EQ(ctx.GetRandom().ScriptRemaining(), 1u);
            EXPECT_TRUE(daji.empty());
            EXPECT_EQ(Ids(*diren[0]), (std::vector<int32_t>{Z::Mianshangxiajiang}));
            EXPECT_EQ(yingxiong->Hudun(), 0);
            continue;
        }
        EXPECT_EQ(ctx.GetRandom().ScriptRemaining(), 0u);
        EXPECT_EQ(daji, (std::vector<Daji>{{"怪1", S::Zhenshi, 2000, false}}));
        EXPECT_EQ(Ids(*diren[0]), (std::vector<int32_t>{Z::Mianshangxiajiang, Z::Xuanyun}));
        EXPECT_EQ(yingxiong->Hudun(), 4000);
    }
}

// The other suits act in the order hearts, spades, diamonds, clubs; a value that is no
// suit sets off all four. Each event on the enemy is seen with what had happened before
// it: how many statuses the enemy held and whether the hero's shield was up.
TEST_F(HuaseTest, TheOtherSuitsActInOrder) {
    struct Shijian {
        std::string lei;  // "伤" a hit taken, "状" a status about to be added
        std::size_t zhuangtai;
        bool hudun;
        bool operator==(const Shijian&) const = default;
    };
    struct Hang {
        int32_t huase;
        std::vector<Shijian> shijian;
        std::vector<int32_t> zhuangtai;  // on the enemy afterwards
        bool hudun;
    };
    const std::vector<Hang> biao = {
        {0, {{"伤", 0, false}, {"状", 0, false}, {"状", 1, true}}, {Z::Mianshangxiajiang, Z::Xuanyun}, true},
        {7, {{"伤", 0, false}, {"状", 0, false}, {"状", 1, true}}, {Z::Mianshangxiajiang, Z::Xuanyun}, true},
        {Z::Hongtao, {{"状", 0, false}, {"状", 1, true}}, {Z::Mianshangxiajiang, Z::Xuanyun}, true},
        {Z::Heitao, {{"伤", 0, false}, {"状", 0, true}}, {Z::Xuanyun}, true},
        {Z::Fangkuai,
         {{"伤", 0, false}, {"状", 0, false}, {"状", 1, false}},
         {Z::Mianshangxiajiang, Z::Xuanyun},
         false},
        {Z::Meihua, {{"伤", 0, false}, {"状", 0, false}}, {Z::Mianshangxiajiang}, true},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.huase);
        Zhunbei();
        yingxiong->SetDQHP(6000);
        std::vector<Shijian> shijian;
        const std::shared_ptr<Shuxing> d = diren[0];
        beidong->daan = [this, &shijian, d](Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                                            const Mubiao&) -> std::optional<Fanhuishuju> {
            if (jichu == d && (chufa == Chufa::Shoudaoshanghai || chufa == Chufa::Tianjiazhuangtai))
                shijian.push_back({chufa == Chufa::Shoudaoshanghai ? "伤" : "状", d->Zhuangtailist.size(),
                                   yingxiong->Hudun() > 0});
            return Fanhuishuju();
        };
        ctx.GetRandom().SetGameplayScript({0.0f});

        yingxiong->Chufahuasequanbu(h.huase);

        EXPECT_EQ(shijian.size(), h.shijian.size());
        for (std::size_t i = 0; i < std::min(shijian.size(), h.shijian.size()); ++i) {
            EXPECT_EQ(shijian[i].lei, h.shijian[i].lei) << i;
            EXPECT_EQ(shijian[i].zhuangtai, h.shijian[i].zhuangtai) << i;
            EXPECT_EQ(shijian[i].hudun, h.shijian[i].hudun) << i;
        }
        EXPECT_EQ(Ids(*d), h.zhuangtai);
        EXPECT_EQ(yingxiong->Hudun() > 0, h.hudun);
    }
}

// Hearts: a fifth of the hero's maximum hit points as true damage from the hero, never
// critical, to every enemy alive, each tested when its turn comes. An enemy it kills
// leaves the field without keeping the others from their hit, and is hit once.
TEST_F(HuaseTest, HeartsHitsEveryLivingEnemyOnce) {
    struct Hang {
        const char* ming;
        int64_t hp;
        std::vector<int64_t> diren;  // the enemies' hit points; 0 is dead before
        std::vector<Daji> daji;
        std::vector<bool> cunhuo;
    };
    const std::vector<Hang> biao = {
        {"three enemies",
         10000,
         {100000, 100000, 100000},
         {{"怪1", S::Zhenshi, 2000, false},
          {"怪2", S::Zhenshi, 2000, false},
          {"怪3", S::Zhenshi, 2000, false}},
         {true, true, true}},
        {"0.8 truncates to nothing", 4, {100000, 100000}, {}, {true, true}},
        {"the first dies of it",
         10000,
         {1500, 100000, 100000},
         {{"怪1", S::Zhenshi, 2000, false},
          {"怪2", S::Zhenshi, 2000, false},
          {"怪3", S::Zhenshi, 2000, false}},
         {false, true, true}},
        {"one dead before",
         10000,
         {100000, 0, 100000},
         {{"怪1", S::Zhenshi, 2000, false}, {"怪3", S::Zhenshi, 2000, false}},
         {true, false, true}},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.ming);
        Zhunbei(static_cast<int>(h.diren.size()));
        yingxiong->SetGDHP(h.hp);
        yingxiong->SetDQHP(h.hp);
        yingxiong->SetGDPER(1.0f);  // a hit that could crit would
        yingxiong->Pershangxian = 1.0f;
        for (std::size_t i = 0; i < h.diren.size(); ++i) {
            if (h.diren[i] == 0)
                diren[i]->Cunhuo = false;
            else
                diren[i]->SetDQHP(h.diren[i]);
        }
        beidong->jilu.clear();

        yingxiong->Hongtao();

        EXPECT_EQ(daji, h.daji);
        for (const auto& j : beidong->Zhi(Chufa::Shoudaoshanghai)) EXPECT_EQ(j.mubiao, yingxiong.get());
        for (std::size_t i = 0; i < h.diren.size(); ++i) EXPECT_EQ(diren[i]->Cunhuo, h.cunhuo[i]) << i;
    }
}

// Spades: 50 免伤下降 for one turn on every living enemy, shown by its stacks; clubs: a
// stun attempt of 3 turns at full chance on each; diamonds: a shield of the missing hit
// points, with the hero's shield bonus, for 6 turns until the fight ends.
TEST_F(HuaseTest, SpadesClubsAndDiamonds) {
    Zhunbei(3);
    diren[1]->Cunhuo = false;
    yingxiong->Heitao();
    for (const std::size_t i : {0u, 2u}) {
        SCOPED_TRACE(i);
        ASSERT_EQ(Ids(*diren[i]), (std::vector<int32_t>{Z::Mianshangxiajiang}));
        const Zhuangtai& z = *diren[i]->Zhuangtailist.front();
        EXPECT_EQ(z.Mag, 50);
        EXPECT_EQ(z.Time, 1);
        EXPECT_TRUE(z.Chixu);
        EXPECT_EQ(z.Zhuangtaidiejia, Zhuangtaidiejia::Qiangdudiejia);
        EXPECT_EQ(z.Wenbenxianshi, Wenbenxianshi::Mag);
        EXPECT_TRUE(z.Kequsan);
        EXPECT_EQ(z.Gongjizhe.lock(), yingxiong);
    }
    EXPECT_TRUE(diren[1]->Zhuangtailist.empty());

    // A resistance of 100 halves the chance: 0.4 stuns, 0.6 does not.
    Zhunbei(3);
    diren[1]->Cunhuo = false;
    diren[2]->kongzhikangxing = 100.0f;
    ctx.GetRandom().SetGameplayScript({0.0f, 0.4f});
    yingxiong->Meihua();
    EXPECT_EQ(ctx.GetRandom().ScriptRemaining(), 0u);
    for (const std::size_t i : {0u, 2u}) {
        SCOPED_TRACE(i);
        ASSERT_EQ(Ids(*diren[i]), (std::vector<int32_t>{Z::Xuanyun}));
        EXPECT_EQ(diren[i]->Zhuangtailist.front()->Time, 3);
    }
    Zhunbei(1);
    diren[0]->kongzhikangxing = 100.0f;
    ctx.GetRandom().SetGameplayScript({0.6f});
    yingxiong->Meihua();
    EXPECT_TRUE(diren[0]->Zhuangtailist.empty());

    struct Hang {
        int64_t dqhp;
        float jiacheng;
        int64_t hudun;
    };
    for (const Hang& h : {Hang{10000, 1.0f, 0}, Hang{9999, 1.0f, 1}, Hang{6000, 1.0f, 4000},
                          Hang{6000, 1.5f, 6000}, Hang{12000, 1.0f, 0}}) {
        SCOPED_TRACE(h.dqhp);
        Zhunbei();
        yingxiong->SetDQHP(h.dqhp);
        yingxiong->Hudunjiacheng = h.jiacheng;
        yingxiong->Fangkuai();
        EXPECT_EQ(yingxiong->Hudun(), h.hudun);
        ASSERT_EQ(yingxiong->Hudunlist.size(), h.hudun > 0 ? 1u : 0u);
        if (h.hudun == 0) continue;
        const Hudunlei& d = yingxiong->Hudunlist.front();
        EXPECT_EQ(d.Time, 6);
        EXPECT_FALSE(d.Xuhuanhudun);
        EXPECT_EQ(d.Chixu, Hudunchixu::Zhandoujieshuqingkong);
    }
}

// With no enemy on the field the enemy-side suits do nothing (not even a roll); diamonds
// still shields.
TEST_F(HuaseTest, NoEnemiesLeaveOnlyTheShield) {
    Zhunbei();
    yingxiong->SetDQHP(6000);
    enemy->shuxinglist.clear();
    ctx.GetRandom().SetGameplayScript({0.0f});
    yingxiong->Chufahuasequanbu(0);
    EXPECT_EQ(ctx.GetRandom().ScriptRemaining(), 1u);
    EXPECT_TRUE(daji.empty());
    EXPECT_TRUE(diren[0]->Zhuangtailist.empty());
    EXPECT_EQ(yingxiong->Hudun(), 4000);
}

}  // namespace
