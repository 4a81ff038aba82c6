#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/Zhandou.h"
#include "battle/Zhudongjineng.h"
#include "core/Fanhuishuju.h"
#include "core/Hudunchixu.h"
#include "core/Mubiao.h"
#include "core/Putonggongjifangshi.h"
#include "core/Renwuid.h"
#include "core/Shanghaileixing.h"
#include "core/Shuxing.h"
#include "effects/Chufa.h"
#include "effects/Zhuangtai.h"
#include "effects/Zhuangtaiid.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "skills/Choujiang.h"
#include "skills/Jihuoxingjineng.h"
#include "skills/Jineng.h"
#include "skills/Jinenganniu.h"
#include "skills/Jinengid.h"
#include "skills/SkillClass.h"
#include "tests/battle/Yingxiongjiaju.h"
#include "tests/battle/Zhandoujiaju.h"

namespace {

using S = Shanghaileixing;
using Shifang = Zhudongjineng::Shifang;

// The hero of Yingxiongjiaju with hybrid skills as learning leaves them (in its active
// list and its hybrid list), charge labels on their buttons, and hits to and from the
// first enemy. The hero is the heat hero, with a cap of 500 and an efficiency of 1, so
// that heat can move.
class Hunhejiaju : public Yingxiongjiaju {
protected:
    void Xinzhandou(int direnshu = 1) {
        Chongxin(direnshu);
        anniu.clear();
        yingxiong->Id = Renwuid::Jin;
        yingxiong->SetWendushangxian(500);
        yingxiong->Wenduxiaolv = 1.0f;
    }

    std::shared_ptr<::Jineng> Chiyou(int32_t id, int32_t level = 1, bool jihuo = false) {
        auto j = Jineng(id, level);
        if (j->Jihuojineng != Jihuoxingjineng::Wu)
            j->Jihuojineng = jihuo ? Jihuoxingjineng::Jihuo : Jihuoxingjineng::Guanbi;
        yingxiong->Zhudongjinenglist.push_back(j);
        yingxiong->Zhudongbeidongjineng.push_back(j);
        return j;
    }

    // A button for the skill with a charge label reading `wenben`; the test holds it as
    // the battle screen would.
    engine::Text* Anniu(const std::shared_ptr<::Jineng>& j, const std::string& wenben = "",
                        bool baoliu = false) {
        auto a = std::make_shared<Jinenganniu>();
        a->Jineng = j;
        a->Chongnengtext =
            ctx.GetScene().CreateObject("充能" + std::to_string(anniu.size()))->AddComponent<engine::Text>();
        a->Chongnengtext->text = wenben;
        a->BaoliuChongnengwenben = baoliu;
        j->Jinenganniu = a;
        anniu.push_back(a);
        return a->Chongnengtext.Get();
    }

    // A hit on the first enemy by the hero, and on the hero by the first enemy (or by no one).
    Fanhuishuju Chushang(int64_t v, S leixing, bool gongjixiaoguo, bool chixu) {
        return diren[0]->Zaochengshanghai(v, leixing, yingxiong, false, false, 0.0f, 0.0f, gongjixiaoguo,
                                          chixu);
    }
    Fanhuishuju Shoushang(int64_t v, S leixing, bool gongjizhe = true) {
        return yingxiong->Zaochengshanghai(v, leixing, gongjizhe ? diren[0] : nullptr);
    }

    std::vector<std::shared_ptr<Jinenganniu>> anniu;
};

using Zhudongbeidong = Hunhejiaju;

// Damage dealt (Zaochengshanghai): the toggles 血怒, 强力射击 and 火焰操控 on a hit of 1000
// by the hero, at T = 0 with 10 000 HP, 1 000 of 1 000 mana and 100 ATK.
TEST_F(Zhudongbeidong, DamageDealt) {
    struct Hang {
        const char* what;
        int32_t id;
        bool jihuo;
        S leixing = S::Wuli;
        bool gongjixiaoguo = true;
        bool chixu = false;
        std::function<void(Shuxing&)> zhunbei = {};
        int64_t direnshi;  // what the enemy lost
        int64_t hp = 10000, mp = 1000, wendu = 0;
    };
    auto fali = [](int64_t v) { return [v](Shuxing& u) { u.SetDQMP(v); }; };
    auto re = [](Shuxing& u) { u.Wendu = 400; };
    const std::vector<Hang> biao = {
        // c = 3 % of 10 000 HP: 300 of the hero's life, 600 more on the target.
        {.what = "血怒 on, attack effect",
         .id = Jinengid::Xuenu,
         .jihuo = true,
         .direnshi = 1600,
         .hp = 9700},
        {.what = "血怒 on, no attack effect",
         .id = Jinengid::Xuenu,
         .jihuo = true,
         .gongjixiaoguo = false,
         .direnshi = 1000},
        {.what = "血怒 off", .id = Jinengid::Xuenu, .jihuo = false, .direnshi = 1000},
        // 15 % of 100 ATK for 1 % of 1 000 mana + 10.
        {.what = "强力射击 on", .id = Jinengid::Qianglisheji, .jihuo = true, .direnshi = 1015, .mp = 980},
        {.what = "强力射击 on, 19 mana of the 20 it needs",
         .id = Jinengid::Qianglisheji,
         .jihuo = true,
         .zhunbei = fali(19),
         .direnshi = 1000,
         .mp = 19},
        {.what = "强力射击 on, no attack effect",
         .id = Jinengid::Qianglisheji,
         .jihuo = true,
         .gongjixiaoguo = false,
         .direnshi = 1000},
        {.what = "强力射击 off", .id = Jinengid::Qianglisheji, .jihuo = false, .direnshi = 1000},
        // m = 5 % of 400 heat = 20: raw x 20 x 0.1 more for 20 heat, or raw x 20 x 0.01 for a burn.
        {.what = "火焰操控 on, fire",
         .id = Jinengid::Huoyancaokong,
         .jihuo = true,
         .leixing = S::Huo,
         .zhunbei = re,
         .direnshi = 3000,
         .wendu = 380},
        {.what = "火焰操控 on, fire over time",
         .id = Jinengid::Huoyancaokong,
         .jihuo = true,
         .leixing = S::Huo,
         .chixu = true,
         .zhunbei = re,
         .direnshi = 1200,
         .wendu = 400},
        {.what = "火焰操控 on, physical",
         .id = Jinengid::Huoyancaokong,
         .jihuo = true,
         .zhunbei = re,
         .direnshi = 1000,
         .wendu = 400},
        {.what = "火焰操控 off",
         .id = Jinengid::Huoyancaokong,
         .jihuo = false,
         .leixing = S::Huo,
         .zhunbei = re,
         .direnshi = 1000,
         .wendu = 400},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        Xinzhandou();
        Chiyou(h.id, 1, h.jihuo);
        if (h.zhunbei) h.zhunbei(*yingxiong);
        Chushang(1000, h.leixing, h.gongjixiaoguo, h.chixu);
        EXPECT_EQ(100000 - diren[0]->DQHP(), h.direnshi);
        EXPECT_EQ(yingxiong->DQHP(), h.hp);
        EXPECT_EQ(yingxiong->DQMP(), h.mp);
        EXPECT_EQ(yingxiong->Wendu, h.wendu);
    }
}

// 血怒's two extra steps: the life loss on the hero and the 2c on the target, neither
// with an attacker, the life loss past the hero's shield.
TEST_F(Zhudongbeidong, BloodRageHitsHaveNoAttackerAndPassShields) {
    Xinzhandou();
    Chiyou(Jinengid::Xuenu, 1, true);
    yingxiong->Tianjiahudun(5000, 5, false, Hudunchixu::Zhandoujieshuqingkong, false);
    beidong->jilu.clear();
    Chushang(1000, S::Wuli, true, false);
    const std::vector<Daji> yuqi = {{"怪1", S::Wuli, 1000, false},
                                    {"勇者", S::Shengmingliushi, 300, false},
                                    {"怪1", S::Wuli, 600, false}};
    EXPECT_EQ(daji, yuqi);
    EXPECT_EQ(yingxiong->DQHP(), 9700);
    EXPECT_EQ(yingxiong->Hudun(), 5000);
    // Only the hero's own hit is dealt by anyone: the bus asks no one to deal the others.
    EXPECT_EQ(beidong->Zhi(Chufa::Zaochengshanghai).size(), 1u);
}

// Damage taken (Shoudaoshanghai): 生命回流, 法力格挡, 火焰操控 off and 明镜结界, on the hero
// (10 000 HP, 1 000 mana, DEF 1 000 so that 明镜结界 heals 100) hit by the first enemy.
TEST_F(Zhudongbeidong, DamageTaken) {
    struct Hang {
        const char* what;
        int32_t id;
        int32_t level = 1;
        bool jihuo = false;
        std::function<void(Shuxing&, ::Jineng&)> zhunbei = {};
        int64_t shanghai;
        S leixing = S::Zhenshi;
        bool gongjizhe = true;
        int64_t hp, mp = 1000;
        int64_t cun = 0;            // 生命回流's store afterwards
        const char* wenben = "旧";  // the skill's charge label afterwards
        int64_t wendu = 0;
    };
    auto cun = [](int64_t v) { return [v](Shuxing&, ::Jineng& j) { j.BaoliuBeidongxishu = v; }; };
    auto fali = [](int64_t hp, int64_t dq, int64_t zuida) {
        return [=](Shuxing& u, ::Jineng&) {
            u.SetGDMP(zuida);
            u.SetDQMP(dq);
            u.SetDQHP(hp);
        };
    };
    auto hp = [](int64_t v) { return [v](Shuxing& u, ::Jineng&) { u.SetDQHP(v); }; };
    const std::vector<Hang> biao = {
        // 10 % of the hit is stored and does not get through.
        {.what = "生命回流 stores a tenth",
         .id = Jinengid::Shengminghuiliu,
         .shanghai = 1000,
         .hp = 9100,
         .cun = 100,
         .wenben = "100"},
        // 2 500 + 600 stored, then the 5 400 left are paid from the 3 100.
        {.what = "生命回流 releases on a heavy hit",
         .id = Jinengid::Shengminghuiliu,
         .zhunbei = cun(2500),
         .shanghai = 6000,
         .hp = 7700,
         .cun = 0,
         .wenben = "0"},
        {.what = "生命回流 keeps the store on a hit below half the HP",
         .id = Jinengid::Shengminghuiliu,
         .zhunbei = cun(2500),
         .shanghai = 4000,
         .hp = 6400,
         .cun = 2900,
         .wenben = "2900"},
        {.what = "生命回流's store stops at the maximum HP",
         .id = Jinengid::Shengminghuiliu,
         .zhunbei = cun(9950),
         .shanghai = 1000,
         .hp = 9100,
         .cun = 10000,
         .wenben = "10000"},
        {.what = "生命回流 on cooldown",
         .id = Jinengid::Shengminghuiliu,
         .zhunbei = [](Shuxing&, ::Jineng& j) { j.DQcd = 1; },
         .shanghai = 1000,
         .hp = 9000},
        {.what = "法力格挡 at 90 % mana",
         .id = Jinengid::Faligedang,
         .zhunbei = fali(10000, 900, 1000),
         .shanghai = 300,
         .hp = 9700,
         .mp = 900},
        {.what = "法力格挡 at full mana",
         .id = Jinengid::Faligedang,
         .shanghai = 300,
         .hp = 10000,
         .mp = 700},
        {.what = "法力格挡 pays down to a quarter",
         .id = Jinengid::Faligedang,
         .shanghai = 1000,
         .hp = 9750,
         .mp = 250},
        {.what = "法力格挡 without maximum mana",
         .id = Jinengid::Faligedang,
         .zhunbei = fali(10000, 50, 0),
         .shanghai = 300,
         .hp = 9700,
         .mp = 50},
        {.what = "法力格挡 at twice the maximum",
         .id = Jinengid::Faligedang,
         .zhunbei = fali(5000, 2000, 1000),
         .shanghai = 300,
         .hp = 5000,
         .mp = 1700},
        {.what = "法力格挡 on a hit that heals",
         .id = Jinengid::Faligedang,
         .zhunbei = fali(5000, 1000, 1000),
         .shanghai = -100,
         .hp = 5100,
         .mp = 1000},
        // T + 3 x L heat for each fire hit taken from someone.
        {.what = "火焰操控 off, fire",
         .id = Jinengid::Huoyancaokong,
         .level = 2,
         .shanghai = 100,
         .leixing = S::Huo,
         .hp = 9900,
         .wendu = 6},
        {.what = "火焰操控 off, not fire",
         .id = Jinengid::Huoyancaokong,
         .level = 2,
         .shanghai = 100,
         .hp = 9900},
        {.what = "火焰操控 off, fire from no one",
         .id = Jinengid::Huoyancaokong,
         .level = 2,
         .shanghai = 100,
         .leixing = S::Huo,
         .gongjizhe = false,
         .hp = 9900},
        {.what = "火焰操控 on, fire taken",
         .id = Jinengid::Huoyancaokong,
         .level = 2,
         .jihuo = true,
         .shanghai = 100,
         .leixing = S::Huo,
         .hp = 9900},
        // 10 % of DEF 1 000 healed before the hit, twice for dark; off, 15 % off the hit.
        {.what = "明镜结界 on",
         .id = Jinengid::Mingjingjiejie,
         .jihuo = true,
         .zhunbei = hp(5000),
         .shanghai = 300,
         .hp = 4800},
        {.what = "明镜结界 on, dark",
         .id = Jinengid::Mingjingjiejie,
         .jihuo = true,
         .zhunbei = hp(5000),
         .shanghai = 300,
         .leixing = S::Heian,
         .hp = 4900},
        {.what = "明镜结界 off",
         .id = Jinengid::Mingjingjiejie,
         .zhunbei = hp(5000),
         .shanghai = 300,
         .hp = 4745},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        Xinzhandou();
        yingxiong->SetGDDEF(1000);
        const auto j = Chiyou(h.id, h.level, h.jihuo);
        engine::Text* label = Anniu(j, "旧");
        if (h.zhunbei) h.zhunbei(*yingxiong, *j);
        Shoushang(h.shanghai, h.leixing, h.gongjizhe);
        EXPECT_EQ(yingxiong->DQHP(), h.hp);
        EXPECT_EQ(yingxiong->DQMP(), h.mp);
        EXPECT_EQ(j->BaoliuBeidongxishu, h.cun);
        EXPECT_EQ(label->text, h.wenben);
        EXPECT_EQ(yingxiong->Wendu, h.wendu);
    }
}

// 生命回流 changes the event's record in place by what it stores, and keeps its label
// through the next fight start.
TEST_F(Zhudongbeidong, LifeFlowLowersTheRecordAndKeepsItsLabel) {
    Xinzhandou();
    const auto j = Chiyou(Jinengid::Shengminghuiliu);
    engine::Text* label = Anniu(j);
    std::vector<Fanhuishuju> jieguo(2);
    jieguo[0].Yuanshi = 1000;
    jieguo[1].Yuanshi = 500;
    const Fanhuishuju r = Zhudongjineng::Instance()->Zhudongbeidong(Chufa::Shoudaoshanghai, yingxiong,
                                                                    Mubiao{diren[0], &jieguo});
    EXPECT_EQ(jieguo[0].Yuanshi, 900);
    EXPECT_EQ(jieguo[1].Yuanshi, 450);
    EXPECT_EQ(r.Yuanshi, -150);
    EXPECT_EQ(label->text, "150");
    Kaishi();
    EXPECT_EQ(label->text, "150");
    EXPECT_EQ(j->BaoliuBeidongxishu, 150);
}

// 法力格挡 stops at the first record that finds the mana below a quarter.
TEST_F(Zhudongbeidong, ManaBlockStopsBelowAQuarter) {
    Xinzhandou();
    Chiyou(Jinengid::Faligedang);
    std::vector<Fanhuishuju> jieguo(3);
    jieguo[0].Yuanshi = 800;  // pays 750: 250 of 1 000 left, still a quarter
    jieguo[1].Yuanshi = 100;  // q = 0 now: nothing
    jieguo[2].Yuanshi = 100;
    const Fanhuishuju r = Zhudongjineng::Instance()->Zhudongbeidong(Chufa::Shoudaoshanghai, yingxiong,
                                                                    Mubiao{diren[0], &jieguo});
    EXPECT_EQ(r.Yuanshi, -750);
    EXPECT_EQ(yingxiong->DQMP(), 250);
}

// Attacks (Gongji): 淬毒匕首 poisons the target of a physical normal attack with
// Gongshi(3L, 5 % of 100 ATK) stacks, from the hero.
TEST_F(Zhudongbeidong, PoisonDaggerOnTheNormalAttack) {
    struct Hang {
        const char* what;
        int32_t level;
        bool fashu;
        int32_t dqcd;
        int64_t mag;  // 0: no poison
    };
    const std::vector<Hang> biao = {
        {"level 1", 1, false, 0, 8},
        {"level 3", 3, false, 0, 14},
        {"a spell attack", 1, true, 0, 0},
        {"on cooldown", 1, false, 2, 0},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        Xinzhandou();
        const auto j = Chiyou(Jinengid::Cuidubishou, h.level);
        j->DQcd = h.dqcd;
        if (h.fashu) yingxiong->DQputonggongji = Putonggongjifangshi::Fashugongji;
        ASSERT_TRUE(zhandou->Gongji(yingxiong));
        const std::shared_ptr<Zhuangtai> du = Zhaozhuangtai(*diren[0], Zhuangtaiid::Zhongdu);
        if (h.mag == 0) {
            EXPECT_EQ(du, nullptr);
            continue;
        }
        ASSERT_NE(du, nullptr);
        // The target's own action came next, and its end halved the poison once.
        EXPECT_EQ(du->Mag, h.mag / 2);
        EXPECT_EQ(du->Gongjizhe.lock(), yingxiong);
    }
}

// Round start (Huihekaishi): 极寒领域 pays 5 % of the maximum mana and frosts every
// living enemy with half of it.
TEST_F(Zhudongbeidong, FrostFieldAtRoundStart) {
    struct Hang {
        const char* what;
        bool jihuo;
        int64_t zuida, dq;
        int64_t mp;
        int64_t dongshang;  // 0: no statuses
    };
    const std::vector<Hang> biao = {
        {"on", true, 1000, 1000, 950, 25},
        {"on, 19 maximum mana: a cost of 0", true, 19, 19, 19, 0},
        {"on, 49 mana of the 50 it costs", true, 1000, 49, 49, 0},
        {"off", false, 1000, 1000, 1000, 0},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        Xinzhandou(3);
        Chiyou(Jinengid::Jihanlingyu, 1, h.jihuo);
        yingxiong->SetGDMP(h.zuida);
        yingxiong->SetDQMP(h.dq);
        diren[1]->Cunhuo = false;
        yingxiong->Chufajinengxiaoguo(Chufa::Huihekaishi);
        EXPECT_EQ(yingxiong->DQMP(), h.mp);
        for (std::size_t i = 0; i < diren.size(); ++i) {
            SCOPED_TRACE(diren[i]->Name);
            const auto dong = Zhaozhuangtai(*diren[i], Zhuangtaiid::Dongshang);
            const auto shuang = Zhaozhuangtai(*diren[i], Zhuangtaiid::Hanshuang);
            if (h.dongshang == 0 || i == 1) {
                EXPECT_EQ(dong, nullptr);
                EXPECT_EQ(shuang, nullptr);
                continue;
            }
            ASSERT_NE(dong, nullptr);
            ASSERT_NE(shuang, nullptr);
            EXPECT_EQ(dong->Mag, h.dongshang);
            EXPECT_EQ(shuang->Mag, 1);
            EXPECT_EQ(dong->Gongjizhe.lock(), yingxiong);
            EXPECT_EQ(shuang->Gongjizhe.lock(), yingxiong);
        }
    }
}

// A won fight (Zhandoujieshu): 光之赠礼 counts while its active part is unspent; 墓园蝴蝶
// trades a quarter of the maximum HP (never the last point) for L ATK and 15 L maximum
// HP for good. The HP gain raises the current HP with the maximum.
TEST_F(Zhudongbeidong, FightWon) {
    struct Hang {
        const char* what;
        int32_t id;
        int32_t level = 1;
        bool jihuo = false;
        int64_t zhudongxishu = 0, beidongxishu = 0;
        int64_t dqhp = 100;
        int64_t shiqu;  // the life lost, 0 for none
        int64_t hp, zuida, atk;
        int64_t jishu = 0;
        const char* wenben = "旧";
    };
    const std::vector<Hang> biao = {
        {.what = "光之赠礼 unspent",
         .id = Jinengid::Guangzhizengli,
         .beidongxishu = 4,
         .shiqu = 0,
         .hp = 100,
         .zuida = 100,
         .atk = 100,
         .jishu = 5,
         .wenben = "5"},
        {.what = "光之赠礼 spent",
         .id = Jinengid::Guangzhizengli,
         .zhudongxishu = 1,
         .beidongxishu = 4,
         .shiqu = 0,
         .hp = 100,
         .zuida = 100,
         .atk = 100,
         .jishu = 4},
        {.what = "墓园蝴蝶 at 10 of 100 HP",
         .id = Jinengid::Muyuanhudie,
         .jihuo = true,
         .dqhp = 10,
         .shiqu = 9,
         .hp = 16,
         .zuida = 115,
         .atk = 101},
        {.what = "墓园蝴蝶 at full HP, level 3",
         .id = Jinengid::Muyuanhudie,
         .level = 3,
         .jihuo = true,
         .shiqu = 25,
         .hp = 120,
         .zuida = 145,
         .atk = 103},
        {.what = "墓园蝴蝶 at 1 HP",
         .id = Jinengid::Muyuanhudie,
         .jihuo = true,
         .dqhp = 1,
         .shiqu = 0,
         .hp = 16,
         .zuida = 115,
         .atk = 101},
        {.what = "墓园蝴蝶 off",
         .id = Jinengid::Muyuanhudie,
         .dqhp = 10,
         .shiqu = 0,
         .hp = 10,
         .zuida = 100,
         .atk = 100},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        Xinzhandou();
        yingxiong->SetGDHP(100);
        yingxiong->SetDQHP(h.dqhp);
        const auto j = Chiyou(h.id, h.level, h.jihuo);
        j->BaoliuZhudongxishu = h.zhudongxishu;
        j->BaoliuBeidongxishu = h.beidongxishu;
        engine::Text* label = Anniu(j, "旧");
        daji.clear();
        yingxiong->Chufajinengxiaoguo(Chufa::Zhandoujieshu);
        if (h.shiqu == 0)
            EXPECT_TRUE(daji.empty());
        else
            EXPECT_EQ(daji, (std::vector<Daji>{{"勇者", S::Shengmingliushi, h.shiqu, false}}));
        EXPECT_EQ(yingxiong->DQHP(), h.hp);
        EXPECT_EQ(yingxiong->HP(), h.zuida);
        EXPECT_EQ(yingxiong->ATK(), h.atk);
        EXPECT_EQ(j->BaoliuBeidongxishu, h.jishu);
        EXPECT_EQ(label->text, h.wenben);
        EXPECT_EQ(anniu.back()->BaoliuChongnengwenben, std::string(h.wenben) != "旧");
    }
}

// Learning (Xuexijineng, Shengjijineng) through the skill window's own code: 破空斩 grants
// 2L + 25 armour penetration for good, a raise the difference, a replacement takes back
// 2L + 25 of the level it has then.
TEST_F(Zhudongbeidong, BreakingSlashGrantsArmourPenetrationWhileHeld) {
    Xinzhandou();
    SkillClass* skill = SkillClass::Instance();
    const std::shared_ptr<::Jineng> pokong =
        skill->Tianjiajineng(yingxiong, Jineng(Jinengid::Pokongzhan, 1), 1, 1, 0, true, false);
    EXPECT_EQ(yingxiong->HJCT(), 27);
    EXPECT_EQ(pokong->Shengxiaoshuzhi, 27);

    skill->Tianjiajineng(yingxiong, Jineng(Jinengid::Pokongzhan, 1), 2, 1, 0, true, false);
    EXPECT_EQ(pokong->Level, 3);
    EXPECT_EQ(yingxiong->HJCT(), 31);
    EXPECT_EQ(pokong->Shengxiaoshuzhi, 31);

    skill->Tihuanjineng(yingxiong->Zhudongjinenglist, pokong, Jineng(Jinengid::Xuenu, 1), yingxiong, 1, 0);
    EXPECT_EQ(yingxiong->HJCT(), 0);
    EXPECT_EQ(pokong->Shengxiaoshuzhi, 0);
}

// A raise the skill missed while cooling down leaves its kept amount as it was, and a
// replacement takes back exactly that: the hero's own armour penetration stays.
TEST_F(Zhudongbeidong, BreakingSlashReplacedAfterAMissedRaiseTakesBackWhatItGave) {
    Xinzhandou();
    yingxiong->SetGDHJCT(10);
    SkillClass* skill = SkillClass::Instance();
    const std::shared_ptr<::Jineng> pokong =
        skill->Tianjiajineng(yingxiong, Jineng(Jinengid::Pokongzhan, 1), 1, 1, 0, true, false);
    EXPECT_EQ(yingxiong->HJCT(), 37);
    pokong->DQcd = 2;
    skill->Tianjiajineng(yingxiong, Jineng(Jinengid::Pokongzhan, 1), 2, 1, 0, true, false);
    EXPECT_EQ(pokong->Level, 3);
    EXPECT_EQ(yingxiong->HJCT(), 37);
    pokong->DQcd = 0;

    skill->Tihuanjineng(yingxiong->Zhudongjinenglist, pokong, Jineng(Jinengid::Xuenu, 1), yingxiong, 1, 0);
    EXPECT_EQ(yingxiong->HJCT(), 10);
    EXPECT_EQ(pokong->Shengxiaoshuzhi, 0);
}

// A skill on cooldown does nothing at learning either: no grant to take back later.
TEST_F(Zhudongbeidong, BreakingSlashOnCooldownGrantsNothing) {
    Xinzhandou();
    auto j = Jineng(Jinengid::Pokongzhan, 1);
    j->DQcd = 1;
    SkillClass::Instance()->Tianjiajineng(yingxiong, j, 1, 1, 0, true, false);
    EXPECT_EQ(yingxiong->HJCT(), 0);
    EXPECT_EQ(j->Shengxiaoshuzhi, 0);
}

// A kill (Jisha): with chance 25 %, trunc(growth rate x (T + 2)) more armour penetration,
// never recorded. The kill is real: the hero's hit finishes an enemy of 10 HP.
TEST_F(Zhudongbeidong, BreakingSlashKillBonus) {
    struct Hang {
        const char* what;
        float touzi;
        int64_t T;
        int64_t hjct;
    };
    const std::vector<Hang> biao = {
        {"a roll under 25 %", 0.2f, 0, 3},
        {"a roll over 25 %", 0.3f, 0, 0},
        {"T 3", 0.2f, 3, 7},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        Xinzhandou(2);
        const auto j = Chiyou(Jinengid::Pokongzhan);
        j->Shengxiaoshuzhi = 27;
        yingxiong->shuxingchengzhanglv = 1.5f;
        yingxiong->Teshuzhijiacheng = h.T;
        diren[0]->SetDQHP(10);
        ctx.GetRandom().SetGameplayScript({h.touzi});
        Chushang(100, S::Wuli, false, false);
        ctx.GetRandom().SetGameplayScript({});
        ASSERT_FALSE(diren[0]->Cunhuo);
        EXPECT_EQ(yingxiong->HJCT(), h.hjct);
        EXPECT_EQ(j->Shengxiaoshuzhi, 27);
    }
}

// A fight start (Zhandoukaishi) empties the charge labels of the hero's active skills,
// hybrid or not, except those a skill keeps.
TEST_F(Zhudongbeidong, FightStartEmptiesTheLabelsNotKept) {
    Xinzhandou();
    auto zhudong = Jineng(0);
    yingxiong->Zhudongjinenglist.push_back(zhudong);
    engine::Text* putong = Anniu(zhudong, "3");
    engine::Text* baoliu = Anniu(Chiyou(Jinengid::Xuenu), "激活", true);
    auto wuwenben = Jineng(1);
    yingxiong->Zhudongjinenglist.push_back(wuwenben);
    Anniu(wuwenben);
    anniu.back()->Chongnengtext = {};  // a button without a charge label
    Kaishi();
    EXPECT_EQ(putong->text, "");
    EXPECT_EQ(baoliu->text, "激活");
}

// ---- 疾风突袭: a recast from its own skill-effect trigger ----

// The real cast and trigger-time side, with a stand-in case for 疾风突袭 (its active part
// lives elsewhere): a plain hit of 100 on the target, counted.
class Jifengzhudong : public Zhudongjineng {
public:
    int32_t cishu = 0;
    std::function<void(Shifang&)> anli;

protected:
    bool Jinengfenpai(Shifang& s) override {
        if (s.jineng->Id != Jinengid::Jifengtuxi) return Zhudongjineng::Jinengfenpai(s);
        ++cishu;
        s.Duocigongji([&s](const std::shared_ptr<Shuxing>& m) -> std::optional<Fanhuishuju> {
            return s.Pudaji(*m, 100, S::Wuli);
        });
        if (anli) anli(s);
        return true;
    }
};

class Jifengjiaju : public Zhandoujiaju {
protected:
    Jifengjiaju()
        : Zhandoujiaju([](engine::Scene& scene) {
              scene.CreateObject("GameManager")->AddComponent<Jifengzhudong>();
          }) {
        zhudong = dynamic_cast<Jifengzhudong*>(Zhudongjineng::Instance());
    }

    void SetUp() override { ASSERT_NE(zhudong, nullptr); }

    Jifengzhudong* zhudong = nullptr;
};

using Jifengtuxi = Jifengjiaju;

// One skill-effect hit may recast once (15 %); the recast's own hit never recasts again,
// and a caster that died in its cast does not act again.
TEST_F(Jifengtuxi, RecastsOnceAndNeverFromTheDead) {
    struct Hang {
        const char* what;
        float touzi;
        bool siwang;
        int32_t cishu;
    };
    const std::vector<Hang> biao = {
        {"a roll under 15 %", 0.1f, false, 2},
        {"a roll over 15 %", 0.2f, false, 1},
        {"the caster died in the cast", 0.1f, true, 1},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        Qingkong();
        const auto yingxiong = Yingxiong("勇者", 10000, 100, 10);
        yingxiong->SetGDMP(1000);
        yingxiong->SetDQMP(1000);
        Diren("怪", 100000, 0, 5);
        Kaishi();
        auto j = std::make_shared<::Jineng>(*Choujiang::Instance()->Huoqujineng(Jinengid::Jifengtuxi));
        j->Level = 1;
        yingxiong->Zhudongjinenglist.push_back(j);
        yingxiong->Zhudongbeidongjineng.push_back(j);
        zhudong->cishu = 0;
        zhudong->anli = [&h](Shifang& s) {
            if (h.siwang) s.jichu->Zaochengshanghai(1000000, S::Zhenshi, nullptr);
        };
        // Every draw of the chain takes the same value: the rolls are all alike.
        ctx.GetRandom().SetGameplayScript(std::vector<float>(8, h.touzi));
        zhudong->Jineng(nullptr, yingxiong, j, true);
        ctx.GetRandom().SetGameplayScript({});
        EXPECT_EQ(zhudong->cishu, h.cishu);
        EXPECT_FALSE(j->Beidongchufazhong);
    }
}

}  // namespace
