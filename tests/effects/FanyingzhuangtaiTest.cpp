// The statuses that answer events around their owner, driven through the game's own
// entry points: the effect bus for attacks, the damage step for hits and deaths, the heal
// step for heals, and the status add for arrivals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/Zhandou.h"
#include "core/Fanhuishuju.h"
#include "core/Renwuid.h"
#include "core/Shuxing.h"
#include "effects/Debuffliebiao.h"
#include "effects/Enemy.h"
#include "effects/Zhuangtai.h"
#include "effects/Zhuangtaiid.h"
#include "engine/Context.h"
#include "engine/Json.h"

namespace {

using S = Shanghaileixing;
namespace Z = Zhuangtaiid;

constexpr int64_t kHP = 100000;

class Fanyingzhuangtai : public ::testing::Test {
protected:
    engine::Context ctx;
    std::shared_ptr<Shuxing> u = Danwei("甲");  // the statuses' owner
    std::shared_ptr<Shuxing> m = Danwei("乙");  // its target, or the one who hits it

    Fanyingzhuangtai() { ctx.GetRandom().Seed(7); }

    // No armour, no variance, no criticals: every hit lands as dealt.
    static std::shared_ptr<Shuxing> Danwei(const std::string& name) {
        auto s = std::make_shared<Shuxing>();
        s->Name = name;
        s->SetGDHP(kHP);
        s->SetDQHP(kHP);
        s->SetGDMP(1000);
        s->SetDQMP(1000);
        s->SetGDATK(100);
        s->Bodongmin = s->Bodongmax = 1.0f;
        s->Cunhuo = true;
        s->Zhiliaoxiaoguo = 1.0f;
        return s;
    }

    // Adds the status as the game does, and answers the one of that id the unit holds.
    static std::shared_ptr<Zhuangtai> Jia(Shuxing& s, int32_t id, int64_t mag, int32_t time = 0) {
        s.Tianjiabuff(std::make_shared<Zhuangtai>(Zhuangtaicanshu{.id = id, .mag = mag, .time = time}));
        return Zhao(s, id);
    }

    static std::shared_ptr<Zhuangtai> Zhao(const Shuxing& s, int32_t id) {
        for (const auto& z : s.Zhuangtailist)
            if (z != nullptr && z->Id == id) return z;
        return nullptr;
    }

    // The stacks of the status of `id`, -1 when the unit holds none.
    static int64_t Mag(const Shuxing& s, int32_t id) {
        const auto z = Zhao(s, id);
        return z != nullptr ? z->Mag : -1;
    }

    static bool Hanyou(const std::string& rizhi) {
        const Zhandou* zhandou = Zhandou::Instance();
        return std::find(zhandou->messageQueue.begin(), zhandou->messageQueue.end(), rizhi) !=
               zhandou->messageQueue.end();
    }
};

// ---- On the owner's attack. ----

struct Jg {
    S leixing = S::Wuli;
    int64_t shiji = 0;
    bool gongjixiaoguo = true;
};

struct Gongjihang {
    const char* ming;
    int32_t id;
    int64_t mag;
    int32_t time = 0;
    std::vector<Jg> jieguo = {};
    bool wumubiao = false;      // an attack without a target
    bool mubiaosiwang = false;  // the target's death has completed (the attack just killed it)
    bool wangling = false;
    int64_t mubiaofang = 0, mubiaokang = 0;
    int64_t zishenfali = 1000;
    // What follows: the owner's hit points and mana lost, the target's hit points lost,
    // the answer's actual damage, the status afterwards (-1: gone) and 怒火's stacks.
    int64_t zishen = 0, fali = 0, mubiao = 0, daan = 0;
    int64_t maghou = 0;
    int32_t timehou = 0;
    int64_t nuhuo = -1;
    const char* rizhi = nullptr;
};

TEST_F(Fanyingzhuangtai, OnTheOwnersAttack) {
    const std::vector<Jg> yici = {{.leixing = S::Wuli, .shiji = 1000}};
    const std::vector<Gongjihang> biao = {
        {.ming = "缠绕 at time 5",
         .id = Z::Chanrao,
         .mag = 100,
         .time = 5,
         .wumubiao = true,
         .zishen = 180,
         .maghou = 100,
         .timehou = 2,
         .rizhi = "缠绕造成180点伤害"},
        {.ming = "缠绕 at time 1",
         .id = Z::Chanrao,
         .mag = 100,
         .time = 1,
         .jieguo = yici,
         .zishen = 100,
         .maghou = -1,
         .rizhi = "缠绕造成100点伤害"},
        {.ming = "圣光, light on the undead",
         .id = Z::Shengguang,
         .mag = 10,
         .jieguo = {{.leixing = S::Guangming, .shiji = 1000}},
         .wangling = true,
         .mubiao = 1000,
         .daan = 1000,
         .maghou = 10},
        // 10 x 0.01 in single precision is just below 0.1: the extra hit truncates to 99.
        {.ming = "圣光, physical on the undead",
         .id = Z::Shengguang,
         .mag = 10,
         .jieguo = yici,
         .wangling = true,
         .mubiao = 99,
         .daan = 99,
         .maghou = 10},
        {.ming = "圣光, light on the living",
         .id = Z::Shengguang,
         .mag = 10,
         .jieguo = {{.leixing = S::Guangming, .shiji = 1000}},
         .maghou = 10},
        {.ming = "血怒, two hits",
         .id = Z::Xuenu,
         .mag = 50,
         .time = 10,
         .jieguo = {{.shiji = 1}, {.shiji = 1}},
         .zishen = 19000,
         .mubiao = 9500,
         .maghou = 50,
         .timehou = 10},
        {.ming = "血怒, a hit without attack effect",
         .id = Z::Xuenu,
         .mag = 50,
         .time = 10,
         .jieguo = {{.shiji = 1, .gongjixiaoguo = false}},
         .maghou = 50,
         .timehou = 10},
        // 10^15 x 50000 leaves the 64-bit range: the product saturates before the division.
        {.ming = "血怒, a huge product",
         .id = Z::Xuenu,
         .mag = 1000000000000000,
         .time = 50,
         .jieguo = {{.shiji = 1}},
         .zishen = 50000,
         .mubiao = kHP,
         .maghou = 1000000000000000,
         .timehou = 50},
        {.ming = "强力射击",
         .id = Z::Qianglisheji,
         .mag = 200,
         .jieguo = yici,
         .fali = 20,
         .mubiao = 200,
         .maghou = 200},
        {.ming = "强力射击 without the mana",
         .id = Z::Qianglisheji,
         .mag = 200,
         .jieguo = yici,
         .zishenfali = 19,
         .maghou = 200},
        {.ming = "物理攻击",
         .id = Z::Wuligongji,
         .mag = 300,
         .mubiaofang = 100,
         .mubiaokang = 300,
         .mubiao = 150,
         .maghou = -1},
        {.ming = "法术攻击",
         .id = Z::Fashugongji,
         .mag = 300,
         .mubiaofang = 100,
         .mubiaokang = 300,
         .mubiao = 75,
         .maghou = -1},
        {.ming = "真实攻击",
         .id = Z::Zhenshigongji,
         .mag = 300,
         .mubiaofang = 100,
         .mubiaokang = 300,
         .mubiao = 300,
         .maghou = -1},
        {.ming = "物理攻击 without a target",
         .id = Z::Wuligongji,
         .mag = 300,
         .wumubiao = true,
         .maghou = 300},
        {.ming = "怒火 over two hits",
         .id = Z::Nuhuo,
         .mag = 9,
         .jieguo = {{.shiji = 10}, {.shiji = 10}},
         .mubiao = 8,
         .daan = 8,
         .maghou = 4,
         .nuhuo = 4},
        {.ming = "愤怒",
         .id = Z::Fennu,
         .mag = 100,
         .jieguo = yici,
         .mubiao = 100,
         .daan = 100,
         .maghou = 100,
         .nuhuo = 10},
        {.ming = "愤怒 without a target",
         .id = Z::Fennu,
         .mag = 100,
         .wumubiao = true,
         .maghou = 100,
         .nuhuo = 10},
        // A target whose death has completed takes no extra hit: nothing is paid or spent.
        {.ming = "血怒 on the dead",
         .id = Z::Xuenu,
         .mag = 50,
         .time = 10,
         .jieguo = yici,
         .mubiaosiwang = true,
         .maghou = 50,
         .timehou = 10},
        {.ming = "强力射击 on the dead",
         .id = Z::Qianglisheji,
         .mag = 200,
         .jieguo = yici,
         .mubiaosiwang = true,
         .maghou = 200},
        {.ming = "物理攻击 on the dead",
         .id = Z::Wuligongji,
         .mag = 300,
         .jieguo = yici,
         .mubiaosiwang = true,
         .maghou = 300},
        {.ming = "法术攻击 on the dead",
         .id = Z::Fashugongji,
         .mag = 300,
         .jieguo = yici,
         .mubiaosiwang = true,
         .maghou = 300},
        {.ming = "真实攻击 on the dead",
         .id = Z::Zhenshigongji,
         .mag = 300,
         .jieguo = yici,
         .mubiaosiwang = true,
         .maghou = 300},
        {.ming = "怒火 on the dead",
         .id = Z::Nuhuo,
         .mag = 9,
         .jieguo = yici,
         .mubiaosiwang = true,
         .maghou = 9,
         .nuhuo = 9},
        {.ming = "愤怒 on the dead",
         .id = Z::Fennu,
         .mag = 100,
         .jieguo = yici,
         .mubiaosiwang = true,
         .maghou = 100,
         .nuhuo = 10},
        // An empty result list is no list: nothing to split.
        {.ming = "怒火, no results", .id = Z::Nuhuo, .mag = 9, .maghou = 9, .nuhuo = 9},
        {.ming = "愤怒, no results", .id = Z::Fennu, .mag = 100, .maghou = 100, .nuhuo = 10},
    };
    for (const Gongjihang& h : biao) {
        SCOPED_TRACE(h.ming);
        Zhandou::Instance()->messageQueue.clear();
        u = Danwei("甲");
        m = Danwei("乙");
        u->SetDQMP(h.zishenfali);
        m->SetGDDEF(h.mubiaofang);
        m->SetGDRES(h.mubiaokang);
        if (h.wangling) m->Zhonglei = {Xilie::ziran, Xilie::wangling};
        const auto m0 = m->DQHP();
        if (h.mubiaosiwang) {
            m->SetDQHP(0);
            m->Cunhuo = false;
        }
        const auto z = Jia(*u, h.id, h.mag, h.time);
        ASSERT_NE(z, nullptr);
        std::vector<Fanhuishuju> jieguo;
        for (const Jg& j : h.jieguo) {
            Fanhuishuju r;
            r.Shanghaileixing = j.leixing;
            r.Yuanshi = r.Shiji = j.shiji;
            r.Gongjixiaoguo = j.gongjixiaoguo;
            jieguo.push_back(r);
        }
        const Fanhuishuju daan =
            u->Chufajinengxiaoguo(Chufa::Gongji, Mubiao{h.wumubiao ? nullptr : m, &jieguo});

        EXPECT_EQ(kHP - u->DQHP(), h.zishen);
        EXPECT_EQ(h.zishenfali - u->DQMP(), h.fali);
        EXPECT_EQ(h.mubiaosiwang ? 0 : m0 - m->DQHP(), h.mubiao);
        EXPECT_EQ(daan.Shiji, h.daan);
        EXPECT_EQ(Mag(*u, Z::Nuhuo), h.nuhuo);
        if (h.rizhi != nullptr) {
            EXPECT_TRUE(Hanyou(h.rizhi)) << h.rizhi;
        }
        const auto hou = Zhao(*u, h.id);
        EXPECT_EQ(hou == nullptr, h.maghou < 0);
        if (hou == nullptr || h.maghou < 0) continue;
        EXPECT_EQ(hou->Mag, h.maghou);
        EXPECT_EQ(hou->Time, h.timehou);
    }
}

// 圣光's extra hit of 0 against a living target still goes through the damage step, where
// the target's own statuses answer it.
TEST_F(Fanyingzhuangtai, ShengguangsZeroHitStillLands) {
    Jia(*u, Z::Shengguang, 10);
    Jia(*m, Z::Xuhuanshanghai, 2 * kHP);
    std::vector<Fanhuishuju> jieguo(1);
    jieguo[0].Shiji = 1000;
    u->Chufajinengxiaoguo(Chufa::Gongji, Mubiao{m, &jieguo});
    EXPECT_EQ(m->DQHP(), 0);
    EXPECT_FALSE(m->Cunhuo);
}

// 怒火 halved to 0 in the walk in which 愤怒 feeds it: the stacks fed start a new 怒火
// that stays, instead of leaving with the spent one.
TEST_F(Fanyingzhuangtai, FennuFeedsANuhuoSpentInTheSameWalk) {
    const auto jiu = Jia(*u, Z::Nuhuo, 1);
    Jia(*u, Z::Fennu, 100);
    std::vector<Fanhuishuju> jieguo(1);
    jieguo[0].Shiji = 10;
    u->Chufajinengxiaoguo(Chufa::Gongji, Mubiao{m, &jieguo});
    EXPECT_EQ(kHP - m->DQHP(), 101);
    const auto xin = Zhao(*u, Z::Nuhuo);
    ASSERT_NE(xin, nullptr);
    EXPECT_NE(xin, jiu);
    EXPECT_EQ(xin->Mag, 10);
    EXPECT_EQ(Mag(*u, Z::Fennu), 100);
}

// ---- On a hit taken. ----

struct Shoujihang {
    const char* ming;
    std::vector<std::pair<int32_t, int64_t>> zhuangtai;  // added in this order
    int64_t shanghai = 100;
    bool yougongjizhe = true;
    int64_t hp = kHP, dqhp = kHP;
    int64_t shiji = 0;                             // the owner's hit points lost
    std::vector<std::pair<int32_t, int64_t>> hou;  // stacks afterwards, -1: gone
};

TEST_F(Fanyingzhuangtai, OnAHitTaken) {
    const std::vector<Shoujihang> biao = {
        {.ming = "圣盾 at 2",
         .zhuangtai = {{Z::Shengdun, 2}},
         .shanghai = 500,
         .shiji = 0,
         .hou = {{Z::Shengdun, 1}}},
        {.ming = "圣盾 at 1",
         .zhuangtai = {{Z::Shengdun, 1}},
         .shanghai = 500,
         .shiji = 0,
         .hou = {{Z::Shengdun, -1}}},
        {.ming = "幻光坚盾",
         .zhuangtai = {{Z::Huanguangjiandun, 3}},
         .shanghai = 500,
         .hp = 1000,
         .dqhp = 1000,
         .shiji = 350,
         .hou = {{Z::Huanguangjiandun, 2}}},
        {.ming = "幻光坚盾 on a small hit",
         .zhuangtai = {{Z::Huanguangjiandun, 1}},
         .shanghai = 100,
         .hp = 1000,
         .dqhp = 1000,
         .shiji = 0,
         .hou = {{Z::Huanguangjiandun, -1}}},
        {.ming = "脆弱 alone", .zhuangtai = {{Z::Cuiruo, 10}}, .shiji = 110, .hou = {{Z::Cuiruo, 5}}},
        {.ming = "脆弱 with 伤痕",
         .zhuangtai = {{Z::Cuiruo, 10}, {Z::Shanghen, 5}},
         .shiji = 111,
         .hou = {{Z::Cuiruo, 5}, {Z::Shanghen, 5}}},
        {.ming = "脆弱 with 强效脆弱 before 伤痕",
         .zhuangtai = {{Z::Qiangxiaocuiruo, 3}, {Z::Shanghen, 5}, {Z::Cuiruo, 10}},
         .shiji = 111,
         .hou = {{Z::Cuiruo, 10}, {Z::Qiangxiaocuiruo, 2}}},
        {.ming = "脆弱 with 伤痕 before 强效脆弱",
         .zhuangtai = {{Z::Shanghen, 5}, {Z::Qiangxiaocuiruo, 3}, {Z::Cuiruo, 10}},
         .shiji = 111,
         .hou = {{Z::Cuiruo, 5}, {Z::Qiangxiaocuiruo, 3}}},
        {.ming = "脆弱 without an attacker",
         .zhuangtai = {{Z::Qiangxiaocuiruo, 3}, {Z::Cuiruo, 10}},
         .yougongjizhe = false,
         .shiji = 100,
         .hou = {{Z::Cuiruo, 10}, {Z::Qiangxiaocuiruo, 2}}},
        // Set to 0 first, the owner dies of the pending hit.
        {.ming = "虚幻伤害 above the hit points",
         .zhuangtai = {{Z::Xuhuanshanghai, 600}},
         .dqhp = 500,
         .shiji = 500,
         .hou = {{Z::Xuhuanshanghai, -1}}},
        {.ming = "虚幻伤害 below them",
         .zhuangtai = {{Z::Xuhuanshanghai, 400}},
         .dqhp = 500,
         .shiji = 100,
         .hou = {{Z::Xuhuanshanghai, 400}}},
    };
    for (const Shoujihang& h : biao) {
        SCOPED_TRACE(h.ming);
        u = Danwei("甲");
        m = Danwei("乙");
        u->SetGDHP(h.hp);
        u->SetDQHP(h.dqhp);
        u->SetGDMAG(200);  // the adaptive value 200
        for (const auto& [id, mag] : h.zhuangtai) ASSERT_NE(Jia(*u, id, mag), nullptr);
        u->Zaochengshanghai(h.shanghai, S::Wuli, h.yougongjizhe ? m : nullptr);
        EXPECT_EQ(h.dqhp - u->DQHP(), h.shiji);
        for (const auto& [id, mag] : h.hou) EXPECT_EQ(Mag(*u, id), mag) << id;
    }
}

// A 强效脆弱 that 脆弱 spends to 0 keeps 脆弱's stacks that once and leaves: on the next
// hit 脆弱 halves.
TEST_F(Fanyingzhuangtai, ASpentQiangxiaocuiruoKeepsNothingMore) {
    Jia(*u, Z::Qiangxiaocuiruo, 1);
    Jia(*u, Z::Shanghen, 5);
    Jia(*u, Z::Cuiruo, 10);
    u->Zaochengshanghai(100, S::Wuli, m);
    EXPECT_EQ(kHP - u->DQHP(), 111);
    EXPECT_EQ(Mag(*u, Z::Cuiruo), 10);
    EXPECT_EQ(Zhao(*u, Z::Qiangxiaocuiruo), nullptr);
    u->Zaochengshanghai(100, S::Wuli, m);
    EXPECT_EQ(kHP - u->DQHP(), 222);
    EXPECT_EQ(Mag(*u, Z::Cuiruo), 5);
}

// 雷电护体 takes 80 % off each hit and shocks the attacker, whose 引雷 strikes it at the
// sixth stack and then stays at 0.
TEST_F(Fanyingzhuangtai, LeidianhutiShocksUntilTheAttackersYinleiStrikes) {
    Jia(*u, Z::Leidianhuti, 50, 3);
    for (int i = 1; i <= 5; ++i) {
        u->Zaochengshanghai(500, S::Wuli, m);
        EXPECT_EQ(kHP - u->DQHP(), 99 * i);  // 500 x (1 - 0.8) in single precision
        EXPECT_EQ(kHP - m->DQHP(), 50 * i);
        EXPECT_EQ(Mag(*m, Z::Yinlei), i);
    }
    u->Zaochengshanghai(500, S::Wuli, m);
    EXPECT_EQ(kHP - m->DQHP(), 300 + kHP / 5);
    EXPECT_EQ(Mag(*m, Z::Yinlei), 0);
    // The attacker's own strike is reflected and marks the owner with nothing.
    EXPECT_EQ(Zhao(*u, Z::Yinlei), nullptr);
    EXPECT_EQ(Mag(*u, Z::Leidianhuti), 50);
}

// ---- On a heal received. ----

struct Zhiliaohang {
    const char* ming;
    int32_t id;
    int64_t mag;
    int64_t zhiliao;  // a heal, or (zaisheng) the regeneration of an action's end
    bool zaisheng;
    int64_t bianhua;  // the hit points' change
    int64_t maghou;
};

TEST_F(Fanyingzhuangtai, OnAHealReceived) {
    const std::vector<Zhiliaohang> biao = {
        {"诅咒", Z::Zuzhou, 1, 1000, false, 10, 1},
        {"重伤", Z::Zhongshang, 300, 1000, false, 700, 300},
        {"重伤 above the heal", Z::Zhongshang, 2000, 1000, false, 0, 2000},
        {"治疗抑制", Z::Zhiliaoyizhi, 300, 1000, false, 700, 300},
        {"重伤 on regeneration", Z::Zhongshang, 300, 1000, true, 700, 150},
        // Fatigue turns regeneration negative, and it still heals as a healing effect:
        // the life loss stands.
        {"诅咒 on negative regeneration", Z::Zuzhou, 1, -100, true, -100, 1},
        {"重伤 on negative regeneration", Z::Zhongshang, 300, -100, true, -100, 150},
        {"治疗抑制 on negative regeneration", Z::Zhiliaoyizhi, 300, -100, true, -100, 300},
    };
    for (const Zhiliaohang& h : biao) {
        SCOPED_TRACE(h.ming);
        u = Danwei("甲");
        u->SetDQHP(50000);
        Jia(*u, h.id, h.mag, 3);
        if (h.zaisheng) {
            u->SetLinshiHPH(h.zhiliao);
            Zhandou::Instance()->Xingdongjieshu(u);
        } else {
            u->Zhiliao(h.zhiliao, 0.0f, true, 0.0f, false);
        }
        EXPECT_EQ(u->DQHP() - 50000, h.bianhua);
        EXPECT_EQ(Mag(*u, h.id), h.maghou);
    }
}

TEST_F(Fanyingzhuangtai, ZhongshangHalvesAtTheEndOfEachAction) {
    Jia(*u, Z::Zhongshang, 300);
    Jia(*u, Z::Zhiliaoyizhi, 300);
    u->Chufajinengxiaoguo(Chufa::Xingdongjieshu);
    EXPECT_EQ(Mag(*u, Z::Zhongshang), 150);
    EXPECT_EQ(Mag(*u, Z::Zhiliaoyizhi), 300);
}

// ---- On death. ----

struct Siwanghang {
    const char* ming;
    std::vector<std::pair<int32_t, int64_t>> zhuangtai;
    int64_t hp;  // afterwards; 0: dead
    std::vector<std::pair<int32_t, int64_t>> hou;
    const char* rizhi;
};

TEST_F(Fanyingzhuangtai, OnDeath) {
    const std::vector<Siwanghang> biao = {
        {"不死", {{Z::Busi, 2}}, 1, {{Z::Busi, 1}}, "甲触发不死效果"},
        {"复活 at 250", {{Z::Fuhuo, 250}}, 10000, {{Z::Fuhuo, 150}}, "甲触发复活效果"},
        // 30 x 0.01 in single precision is just below 0.3.
        {"复活 at 30", {{Z::Fuhuo, 30}}, 2999, {{Z::Fuhuo, -1}}, "甲触发复活效果"},
        {"不死 before 复活",
         {{Z::Busi, 1}, {Z::Fuhuo, 250}},
         1,
         {{Z::Busi, -1}, {Z::Fuhuo, 250}},
         "甲触发不死效果"},
        {"复活 before 不死",
         {{Z::Fuhuo, 250}, {Z::Busi, 1}},
         10000,
         {{Z::Fuhuo, 150}, {Z::Busi, 1}},
         "甲触发复活效果"},
        {"neither", {}, 0, {}, nullptr},
    };
    for (const Siwanghang& h : biao) {
        SCOPED_TRACE(h.ming);
        Zhandou::Instance()->messageQueue.clear();
        u = Danwei("甲");
        u->SetGDHP(10000);
        u->SetDQHP(10000);
        for (const auto& [id, mag] : h.zhuangtai) Jia(*u, id, mag);
        u->Zaochengshanghai(20000, S::Zhenshi, m);
        EXPECT_EQ(u->DQHP(), h.hp);
        EXPECT_EQ(u->Cunhuo, h.hp > 0);
        for (const auto& [id, mag] : h.hou) EXPECT_EQ(Mag(*u, id), mag) << id;
        // One revival at most, and its line.
        const auto& rizhi = Zhandou::Instance()->messageQueue;
        EXPECT_EQ(std::count_if(rizhi.begin(), rizhi.end(),
                                [](const std::string& hang) { return hang.rfind("甲触发", 0) == 0; }),
                  h.rizhi != nullptr ? 1 : 0);
        if (h.rizhi != nullptr) {
            EXPECT_TRUE(Hanyou(h.rizhi));
        }
    }
}

// ---- On arrival. ----

TEST_F(Fanyingzhuangtai, YinleiStrikesAtTheSixthStackAndStaysAtZero) {
    for (int i = 1; i <= 5; ++i) Jia(*u, Z::Yinlei, 1);
    EXPECT_EQ(Mag(*u, Z::Yinlei), 5);
    EXPECT_EQ(u->DQHP(), kHP);
    Jia(*u, Z::Yinlei, 1);
    EXPECT_EQ(Mag(*u, Z::Yinlei), 0);
    EXPECT_EQ(kHP - u->DQHP(), kHP / 5);
}

TEST_F(Fanyingzhuangtai, BinsiLeavesALivingOwnerAtOnce) {
    EXPECT_EQ(Jia(*u, Z::Binsiqiyong, 5), nullptr);
    auto v = Danwei("丙");
    v->SetDQHP(0);
    EXPECT_NE(Jia(*v, Z::Binsiqiyong, 5), nullptr);
}

// Illusory life is taken back when the last illusory shield breaks, not before.
TEST_F(Fanyingzhuangtai, XuhuanshengmingFallsWithTheLastIllusoryShield) {
    u->Tianjiahudun(100, 3, true, Hudunchixu::Zhandoujieshuqingkong, false);
    u->Zaochengshanghai(150, S::Wuli, m);
    EXPECT_EQ(kHP - u->DQHP(), 150);
    EXPECT_EQ(Zhao(*u, Z::Xuhuanshengming), nullptr);

    auto v = Danwei("丙");
    v->Tianjiahudun(100, 3, true, Hudunchixu::Zhandoujieshuqingkong, false);
    v->Tianjiahudun(100, 3, true, Hudunchixu::Zhandoujieshuqingkong, false);
    v->Zaochengshanghai(150, S::Wuli, m);
    EXPECT_EQ(v->DQHP(), kHP);
    EXPECT_EQ(Mag(*v, Z::Xuhuanshengming), 150);
}

// 雷电护体's reduction is made again on every merge, and its removal takes every one back.
TEST_F(Fanyingzhuangtai, LeidianhutiReducesAgainOnEveryMerge) {
    Jia(*u, Z::Leidianhuti, 50, 3);
    EXPECT_EQ(u->LinshiJianshang, std::vector<float>{0.8f});
    const auto z = Jia(*u, Z::Leidianhuti, 50, 3);
    EXPECT_EQ(u->LinshiJianshang, (std::vector<float>{0.8f, 0.8f}));
    z->Qingchu = true;
    u->Yichubuff();
    EXPECT_TRUE(u->LinshiJianshang.empty());
}

// The suits act on arrival only for the card hero, and at every fight's start for anyone.
TEST_F(Fanyingzhuangtai, TheSuitsActOnArrivalForTheCardHeroAndAtEveryFightStart) {
    struct Huase {
        int32_t id;
        bool (*xiaoguo)(const Shuxing& jichu, const Shuxing& diren);
    };
    const Huase biao[] = {
        {Z::Hongtao, [](const Shuxing&, const Shuxing& d) { return d.DQHP() == kHP - kHP / 5; }},
        {Z::Heitao,
         [](const Shuxing&, const Shuxing& d) { return Zhao(d, Z::Mianshangxiajiang) != nullptr; }},
        {Z::Fangkuai, [](const Shuxing& j, const Shuxing&) { return j.Hudun() == kHP / 2; }},
        {Z::Meihua, [](const Shuxing&, const Shuxing& d) { return Zhao(d, Z::Xuanyun) != nullptr; }},
    };
    for (const Huase& h : biao) {
        for (const int32_t yingxiong : {Renwuid::Huanqi, Renwuid::Liweian}) {
            SCOPED_TRACE(testing::Message() << h.id << " on hero " << yingxiong);
            u = Danwei("甲");
            m = Danwei("乙");
            u->Id = yingxiong;
            u->SetDQHP(kHP / 2);
            u->Hudunjiacheng = 1.0f;
            Enemy::Instance()->shuxinglist = {m};
            Jia(*u, h.id, 0);
            EXPECT_EQ(h.xiaoguo(*u, *m), yingxiong == Renwuid::Huanqi);
            if (yingxiong == Renwuid::Huanqi) continue;
            u->Chufajinengxiaoguo(Chufa::Zhandoukaishi);
            EXPECT_TRUE(h.xiaoguo(*u, *m));
        }
    }
}

// ---- The statuses without a handler. ----

// Each acts only where other code looks for it (or nowhere): made to listen to every
// trigger statuses act on, it answers nothing and changes nothing on either unit.
TEST_F(Fanyingzhuangtai, StatusesWithoutAHandlerAnswerNothing) {
    const int32_t ids[] = {8,  9,  12, 13, 14, 15, 16, 17, 19, 33, 46, 52,
                           53, 55, 56, 59, 60, 61, 65, 71, 77, 78, 89, 90};
    const Chufa chufa[] = {Chufa::Gongji,         Chufa::Shoudaoshanghai, Chufa::Huihekaishi,
                           Chufa::Xingdongjieshu, Chufa::Siwang,          Chufa::Zhandoukaishi,
                           Chufa::Zhandoujieshu,  Chufa::Zhiliao,         Chufa::Liji};
    const auto zhuangkuang = [](const Shuxing& s) {
        return engine::Json::ToText(s) + "|" + std::to_string(s.DQATK()) + "," + std::to_string(s.DQMAG()) +
               "," + std::to_string(s.DQDEF()) + "," + std::to_string(s.DQRES()) + "," +
               std::to_string(s.DQHPH()) + "," + std::to_string(s.DQMPH()) + "," +
               std::to_string(s.DQspeed()) + "," + std::to_string(s.DQzengshang()) + "," +
               std::to_string(s.DQjianshang()) + "," + std::to_string(s.DQzhiliaoxiaoguo()) + "," +
               std::to_string(s.DQPER()) + "," + std::to_string(s.HP()) + "," + std::to_string(s.MP()) + "," +
               std::to_string(s.Hudun());
    };
    for (const int32_t id : ids) {
        SCOPED_TRACE(testing::Message() << "status " << id);
        u = Danwei("甲");
        m = Danwei("乙");
        const auto z = Jia(*u, id, 5, 5);
        ASSERT_NE(z, nullptr);
        z->Zhuangtaichufa.assign(std::begin(chufa), std::end(chufa));
        const std::string u0 = zhuangkuang(*u), m0 = zhuangkuang(*m);
        for (const Chufa c : chufa) {
            SCOPED_TRACE(testing::Message() << "trigger " << static_cast<int>(c));
            std::vector<Fanhuishuju> jieguo(1);
            jieguo[0].Yuanshi = jieguo[0].Shiji = jieguo[0].Yuanshizhiliao = 100;
            jieguo[0].Gongjixiaoguo = true;
            const Fanhuishuju daan = Debuffliebiao::Instance()->Chufazhuangtai(c, u, Mubiao{m, &jieguo});
            EXPECT_EQ(daan.Yuanshi, 0);
            EXPECT_EQ(daan.Shiji, 0);
            EXPECT_EQ(daan.Zhiliao, 0);
            EXPECT_EQ(daan.Jiacheng(), 0.0f);
            EXPECT_EQ(jieguo[0].Yuanshi, 100);
            EXPECT_EQ(jieguo[0].Yuanshizhiliao, 100);
            EXPECT_EQ(zhuangkuang(*u), u0);
            EXPECT_EQ(zhuangkuang(*m), m0);
        }
    }
}

}  // namespace
