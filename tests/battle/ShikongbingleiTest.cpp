#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "battle/Zhudongjineng.h"
#include "core/Fanhuishuju.h"
#include "core/Playershuxing.h"
#include "core/Renwuid.h"
#include "core/Shanghaileixing.h"
#include "core/Shuxing.h"
#include "effects/Wenbenxianshi.h"
#include "effects/Zhuangtai.h"
#include "effects/Zhuangtaiid.h"
#include "effects/Zhuangtaiyongjiu.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/OrderedMap.h"
#include "skills/Jineng.h"
#include "skills/Jinenganniu.h"
#include "skills/Jinengbiao.h"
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

// A status as the tests see it, before and after: `qingchu` marks one flagged for removal
// (put straight into the list, as a save file would hold it).
struct Zt {
    int32_t id;
    int64_t mag = 0;
    int32_t time = 0;
    bool chixu = true;
    bool qingchu = false;
};

// The frost, thunder, card and scythe skills, cast at level 2 by the fixture's hero (ATK
// 100, MAG 200, effect bonus 1, so Gongshi(a, b) = a + b) against one enemy in the front
// row. Casts are recasts (nothing paid, the turn kept) unless a test is about the costs.
class ShikongbingleiTest : public Yingxiongjiaju {
protected:
    ShikongbingleiTest() : jilu(beidong->daan) {}

    void Zhunbei(int direnshu = 1) {
        beidong->daan = jilu;
        Chongxin(direnshu);
    }

    bool Fang(int32_t id, int32_t level = 2) { return Chongfang(Jineng(id, level)); }

    static void Fangzhi(Shuxing& u, const std::vector<Zt>& zhuangtai) {
        for (const Zt& z : zhuangtai)
            u.Zhuangtailist.push_back(std::make_shared<Zhuangtai>(Zhuangtaicanshu{
                .id = z.id, .mag = z.mag, .time = z.time, .chixu = z.chixu, .qingchu = z.qingchu}));
    }

    static void Bijiao(const Shuxing& u, const std::vector<Zt>& yao) {
        SCOPED_TRACE(u.Name);
        ASSERT_EQ(u.Zhuangtailist.size(), yao.size());
        for (std::size_t i = 0; i < yao.size(); ++i) {
            const Zhuangtai& z = *u.Zhuangtailist[i];
            SCOPED_TRACE(yao[i].id);
            EXPECT_EQ(z.Id, yao[i].id);
            EXPECT_EQ(z.Mag, yao[i].mag);
            EXPECT_EQ(z.Time, yao[i].time);
            EXPECT_EQ(z.Chixu, yao[i].chixu);
            EXPECT_EQ(z.Qingchu, yao[i].qingchu);
        }
    }

    // Something to do at every hit an enemy takes, after it is recorded (until the next
    // Zhunbei).
    void Shoushang(std::function<void()> f) {
        beidong->daan = [this, f](Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                                  const Mubiao& m) -> std::optional<Fanhuishuju> {
            std::optional<Fanhuishuju> r = jilu(chufa, jichu, m);
            if (chufa == Chufa::Shoudaoshanghai && jichu && jichu != yingxiong) f();
            return r;
        };
    }

    Cejiaobeidong::Daan jilu;  // the fixture's recorder of hits
};

// Every skill of the family at L = 2 on the fixed caster and one target. Each row gives
// what the target and the caster hold before, the scripted draws, every hit, what both
// hold afterwards and the log line. A row reaching no case would be refused as not
// learned: the cast would answer false and write no line.
TEST_F(ShikongbingleiTest, EverySkillOnAFixedCasterAndTarget) {
    struct Hang {
        const char* ming;
        int32_t id;
        std::vector<Zt> qian = {};      // on the target before
        std::vector<Zt> ziqian = {};    // on the caster before
        std::vector<float> suiji = {};  // every draw, in order
        std::vector<Daji> daji = {};
        std::vector<Zt> zhuangtai = {};  // on the target afterwards
        std::vector<Zt> ziji = {};       // on the caster afterwards
        std::string rizhi = "";
    };
    // clang-format off
    const std::vector<Hang> biao = {
        // 40 + ⌊0.3 × 200⌋; 冻伤 of the same amount and 1 寒霜.
        {.ming = "霜冻法球", .id = Jinengid::Shuangdongfaqiu, .daji = {{"怪1", S::Bing, 100, false}},
         .zhuangtai = {{Z::Dongshang, 100}, {Z::Hanshuang, 1}}, .rizhi = "勇者使用了[霜冻法球]造成100伤害"},
        // 110 + 160; no 寒霜: chance 0.1.
        {.ming = "冻结术, no frost, a low roll", .id = Jinengid::Dongjieshu, .suiji = {0.05f}, .daji = {{"怪1", S::Bing, 540, false}},
         .zhuangtai = {{Z::Bingdong, 0, 2, false}}, .rizhi = "勇者使用了[冻结术]造成540伤害"},
        {.ming = "冻结术, no frost, a high roll", .id = Jinengid::Dongjieshu, .suiji = {0.5f}, .daji = {{"怪1", S::Bing, 270, false}},
         .rizhi = "勇者使用了[冻结术]造成270伤害"},
        // 5 寒霜: 5 / 10 × 0.6 + 0.1 = 0.4.
        {.ming = "冻结术, 5 frost, under 0.4", .id = Jinengid::Dongjieshu, .qian = {{Z::Hanshuang, 5}}, .suiji = {0.39f},
         .daji = {{"怪1", S::Bing, 540, false}}, .zhuangtai = {{Z::Hanshuang, 5}, {Z::Bingdong, 0, 2, false}},
         .rizhi = "勇者使用了[冻结术]造成540伤害"},
        {.ming = "冻结术, 5 frost, over 0.4", .id = Jinengid::Dongjieshu, .qian = {{Z::Hanshuang, 5}}, .suiji = {0.41f},
         .daji = {{"怪1", S::Bing, 270, false}}, .zhuangtai = {{Z::Hanshuang, 5}}, .rizhi = "勇者使用了[冻结术]造成270伤害"},
        // The flagged 95 stacks are not counted (they would give 0.67); the hit's status
        // walk then takes them away.
        {.ming = "冻结术, flagged frost first", .id = Jinengid::Dongjieshu, .qian = {{Z::Hanshuang, 95, 0, true, true}, {Z::Hanshuang, 5}},
         .suiji = {0.41f}, .daji = {{"怪1", S::Bing, 270, false}}, .zhuangtai = {{Z::Hanshuang, 5}},
         .rizhi = "勇者使用了[冻结术]造成270伤害"},
        // (1 + 3) × (100 + 140): the last 寒霜 and 冻伤 not flagged; all of both go, the
        // 引雷 stays.
        {.ming = "霜月落华, 100 frostbite and 3 frost", .id = Jinengid::Shuangyueluohua, .qian = {{Z::Dongshang, 50}, {Z::Hanshuang, 2}, {Z::Hanshuang, 9, 0, true, true}, {Z::Yinlei, 1},
                  {Z::Dongshang, 100}, {Z::Hanshuang, 3}, {Z::Dongshang, 7, 0, true, true}},
         .daji = {{"怪1", S::Bing, 960, false}}, .zhuangtai = {{Z::Yinlei, 1}}, .rizhi = "勇者使用了[霜月落华]造成960伤害"},
        {.ming = "霜月落华 on nothing", .id = Jinengid::Shuangyueluohua, .daji = {{"怪1", S::Bing, 140, false}},
         .rizhi = "勇者使用了[霜月落华]造成140伤害"},
        {.ming = "寒霜之花", .id = Jinengid::Hanshuangzhihua, .zhuangtai = {{Z::Hanshuang, 4}},
         .rizhi = "勇者使用了[寒霜之花]"},
        // 200 + 300 at the first cast of a fight.
        {.ming = "落雪", .id = Jinengid::Luoxue, .daji = {{"怪1", S::Bing, 500, false}}, .rizhi = "勇者使用了[落雪]造成500伤害"},
        // 130 + 200; 冰之印 of ⌊0.25 × 200⌋ on the caster.
        {.ming = "雪晶化法术", .id = Jinengid::Xuejinghuafashu, .daji = {{"怪1", S::Bing, 330, false}}, .ziji = {{Z::Bingzhiyin, 50}},
         .rizhi = "勇者使用了[雪晶化法术]造成330伤害"},
        // 20 + 40, no extra hit drawn.
        {.ming = "冰刺蔷薇", .id = Jinengid::Bingciqiangwei, .suiji = {0.0f}, .daji = {{"怪1", S::Bing, 60, false}},
         .rizhi = "勇者使用了[冰刺蔷薇]造成60伤害"},
        // 50 + 100, a critical roll.
        {.ming = "雷霆穿刺", .id = Jinengid::Leitingchuanci, .suiji = {0.9f}, .daji = {{"怪1", S::Leidian, 150, false}},
         .zhuangtai = {{Z::Yinlei, 1}}, .rizhi = "勇者使用了[雷霆穿刺]造成150伤害"},
        // 35 + ⌊0.2 × 200⌋ (MAG above ATK) on the caster, for one turn.
        {.ming = "雷电护体", .id = Jinengid::Leidianhuti, .ziji = {{Z::Leidianhuti, 75, 1, false}}, .rizhi = "勇者使用了[雷电护体]"},
        // 90 + 160, × (1 + 0.5 × 95) = 12 125; the 引雷 stays.
        {.ming = "雷暴, 95 lightning rods", .id = Jinengid::Leibao, .qian = {{Z::Yinlei, 95}},
         .daji = {{"怪1", S::Leidian, 12125, false}}, .zhuangtai = {{Z::Yinlei, 95}}, .rizhi = "勇者使用了[雷暴]造成12125伤害"},
        // Read before the hit, whose status walk takes the flagged ones away.
        {.ming = "雷暴, flagged rods skipped", .id = Jinengid::Leibao, .qian = {{Z::Yinlei, 10, 0, true, true}, {Z::Yinlei, 4}},
         .daji = {{"怪1", S::Leidian, 750, false}}, .zhuangtai = {{Z::Yinlei, 4}},
         .rizhi = "勇者使用了[雷暴]造成750伤害"},
        {.ming = "雷暴 on nothing", .id = Jinengid::Leibao, .daji = {{"怪1", S::Leidian, 250, false}}, .rizhi = "勇者使用了[雷暴]造成250伤害"},
        // 30 + ⌊0.5 × 100⌋, a critical roll.
        {.ming = "疾风突袭", .id = Jinengid::Jifengtuxi, .suiji = {0.9f}, .daji = {{"怪1", S::Wuli, 80, false}},
         .rizhi = "勇者使用了[疾风突袭]造成80伤害"},
        {.ming = "抽取卡牌", .id = Jinengid::Chouqukapai, .ziqian = {{Z::Meihua}}, .suiji = {0.0f}, .ziji = {{Z::Hongtao, 0, 1}},
         .rizhi = "勇者使用了[抽取卡牌]"},
        // 60 + ⌊0.4 × 200⌋.
        {.ming = "爆破牌", .id = Jinengid::Baopopai, .daji = {{"怪1", S::Fashu, 140, false}}, .rizhi = "勇者使用了[爆破牌]造成140伤害"},
        {.ming = "暗影牌", .id = Jinengid::Anyingpai, .daji = {{"怪1", S::Heian, 140, false}}, .rizhi = "勇者使用了[暗影牌]造成140伤害"},
        {.ming = "魔法牌", .id = Jinengid::Mofapai, .daji = {{"怪1", S::Fashu, 140, false}}, .rizhi = "勇者使用了[魔法牌]造成140伤害"},
        // 150 + 100 at full health, a critical roll.
        {.ming = "夺命之镰", .id = Jinengid::Duomingzhilian, .suiji = {0.9f}, .daji = {{"怪1", S::Wuli, 250, false}},
         .rizhi = "勇者使用了[夺命之镰]造成250伤害"},
        {.ming = "星蚀", .id = Jinengid::Xingshi, .zhuangtai = {{Z::Xingshi, 0, 3, false}}, .rizhi = "勇者使用了[星蚀]"},
        // 100 + ⌊0.9 × 100⌋, a critical roll.
        {.ming = "噬魂之镰", .id = Jinengid::Shihunzhilian, .suiji = {0.9f}, .daji = {{"怪1", S::Heian, 190, false}},
         .rizhi = "勇者使用了[噬魂之镰]造成190伤害"},
    };
    // clang-format on
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.ming);
        Zhunbei();
        Fangzhi(*diren[0], h.qian);
        Fangzhi(*yingxiong, h.ziqian);
        ctx.GetRandom().SetGameplayScript(h.suiji);

        EXPECT_TRUE(Fang(h.id));

        EXPECT_EQ(ctx.GetRandom().ScriptRemaining(), 0u);
        EXPECT_EQ(daji, h.daji);
        int64_t zong = 0;
        for (const Daji& d : h.daji) zong += d.yuanshi;
        EXPECT_EQ(100000 - diren[0]->DQHP(), zong);
        Bijiao(*diren[0], h.zhuangtai);
        Bijiao(*yingxiong, h.ziji);
        EXPECT_EQ(Zuihou(), h.rizhi);
        EXPECT_EQ(Tishi(), "");
    }
}

// Statuses the skills add come from the caster, with their catalogue fields filled.
TEST_F(ShikongbingleiTest, AddedStatusesComeFromTheCaster) {
    struct Hang {
        int32_t id;
        std::vector<float> suiji;
        bool ziji;
        int32_t zhuangtai;
        bool xianshitime;
    };
    const std::vector<Hang> biao = {
        {Jinengid::Shuangdongfaqiu, {}, false, Z::Hanshuang, false},
        {Jinengid::Dongjieshu, {0.0f}, false, Z::Bingdong, true},
        {Jinengid::Xuejinghuafashu, {}, true, Z::Bingzhiyin, false},
        {Jinengid::Leitingchuanci, {0.9f}, false, Z::Yinlei, false},
        {Jinengid::Leidianhuti, {}, true, Z::Leidianhuti, true},
        {Jinengid::Xingshi, {}, false, Z::Xingshi, true},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.id);
        Zhunbei();
        ctx.GetRandom().SetGameplayScript(h.suiji);
        EXPECT_TRUE(Fang(h.id));
        const auto z = Zhaozhuangtai(h.ziji ? *yingxiong : *diren[0], h.zhuangtai);
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(z->Gongjizhe.lock(), yingxiong);
        EXPECT_TRUE(z->Kequsan);
        EXPECT_EQ(z->Wenbenxianshi == Wenbenxianshi::Time, h.xianshitime);
    }
}

// 冻结术's one roll at every hit decides the doubled hit and the freeze together; the
// freeze is put on directly, so even an enemy all but immune to control is frozen.
TEST_F(ShikongbingleiTest, FreezeComesWithTheDoubledHitOrNotAtAll) {
    Zhunbei();
    Fangzhi(*diren[0], {{Z::Hanshuang, 5}});
    diren[0]->kongzhikangxing = 1000000.0f;
    yingxiong->Gongjicishujiacheng = 2;
    ctx.GetRandom().SetGameplayScript({0.41f, 0.39f, 0.9f});
    EXPECT_TRUE(Fang(Jinengid::Dongjieshu));
    EXPECT_EQ(ctx.GetRandom().ScriptRemaining(), 0u);
    EXPECT_EQ(daji,
              (std::vector<Daji>{
                  {"怪1", S::Bing, 270, false}, {"怪1", S::Bing, 540, false}, {"怪1", S::Bing, 270, false}}));
    Bijiao(*diren[0], {{Z::Hanshuang, 5}, {Z::Bingdong, 0, 2, false}});
}

// 霜月落华 prefers the middle row; each hit reads what the last one left: after the first
// spends both statuses, the second is the spell part alone.
TEST_F(ShikongbingleiTest, FrostMoonSpendsWhatItReadsAtEveryHit) {
    Zhunbei(2);
    Fangzhi(*diren[1], {{Z::Dongshang, 100}, {Z::Hanshuang, 3}});
    yingxiong->Gongjicishujiacheng = 1;
    EXPECT_TRUE(Fang(Jinengid::Shuangyueluohua));
    EXPECT_EQ(daji, (std::vector<Daji>{{"怪2", S::Bing, 960, false}, {"怪2", S::Bing, 140, false}}));
    EXPECT_TRUE(diren[1]->Zhuangtailist.empty());
    EXPECT_EQ(diren[0]->DQHP(), 100000);
}

// 落雪 loses 20 + 10·2 + ⌊0.25 × 200⌋ = 90 per earlier cast in the fight, five at most; the
// count lives on the caster's copy. A count past five (from a save) never drives the
// damage below 0.
TEST_F(ShikongbingleiTest, SnowfallWeakensOverSixCasts) {
    Zhunbei();
    auto j = Jineng(Jinengid::Luoxue, 2);
    const std::vector<int64_t> yao = {500, 410, 320, 230, 140, 50, 50};
    for (std::size_t i = 0; i < yao.size(); ++i) {
        SCOPED_TRACE(i);
        daji.clear();
        EXPECT_TRUE(Chongfang(j));
        EXPECT_EQ(daji, (std::vector<Daji>{{"怪1", S::Bing, yao[i], false}}));
        EXPECT_EQ(j->Jieduan, std::min<int32_t>(static_cast<int32_t>(i) + 1, 5));
    }
    // Another copy starts afresh.
    daji.clear();
    EXPECT_TRUE(Fang(Jinengid::Luoxue));
    EXPECT_EQ(daji, (std::vector<Daji>{{"怪1", S::Bing, 500, false}}));

    j->Jieduan = 9;
    daji.clear();
    EXPECT_TRUE(Chongfang(j));
    EXPECT_EQ(daji, (std::vector<Daji>{{"怪1", S::Bing, 0, false}}));
    EXPECT_EQ(j->Jieduan, 9);
}

// 雪晶化法术 is cast once per fight: the second use is refused with a tip, nothing paid,
// the turn kept. The mark is on the hero's own copy, which a won fight's reset clears.
TEST_F(ShikongbingleiTest, SnowCrystalIsRefusedAfterItsOneUse) {
    Zhunbei();
    auto j = Jineng(Jinengid::Xuejinghuafashu, 2);
    yingxiong->Zhudongjinenglist.push_back(j);
    EXPECT_TRUE(Zhudong(j));
    EXPECT_EQ(j->Zhudongxishu1, 1);
    EXPECT_EQ(yingxiong->DQMP(), 950);
    ASSERT_EQ(Dangqian(), yingxiong);  // the enemy acted, the hero's turn again
    j->DQcd = 0;                       // off cooldown: only the once-per-fight rule is left
    daji.clear();
    zhandou->messageQueue.clear();

    EXPECT_FALSE(Zhudong(j));
    EXPECT_EQ(Tishi(), "当前技能无法使用");
    EXPECT_TRUE(daji.empty());
    EXPECT_EQ(yingxiong->DQMP(), 950);
    EXPECT_EQ(Dangqian(), yingxiong);
    EXPECT_TRUE(zhandou->messageQueue.empty());
    Bijiao(*yingxiong, {{Z::Bingzhiyin, 50}});

    zhandou->Shuzhichongzhi(yingxiong);
    EXPECT_EQ(j->Zhudongxishu1, 0);
    EXPECT_TRUE(Zhudong(j));
    // The 50 冰之印 the first cast left are 50 more frost damage on the hit.
    EXPECT_EQ(daji.front(), (Daji{"怪1", S::Bing, 380, false}));
}

// 冰刺蔷薇 draws its extra hits once per cast: every target takes N + r hits, r from 0 to 3.
TEST_F(ShikongbingleiTest, IceRoseDrawsItsExtraHitsOncePerCast) {
    struct Hang {
        float suiji;
        int32_t jiacheng;
        std::size_t cishu;
    };
    for (const Hang& h : {Hang{0.0f, 0, 1}, Hang{0.99f, 0, 4}, Hang{0.0f, 1, 2}, Hang{0.99f, 1, 5}}) {
        SCOPED_TRACE(testing::Message() << h.suiji << ", +" << h.jiacheng);
        Zhunbei(2);
        diren[1]->Zhanwei = 0;  // both in the front row
        yingxiong->Gongjicishujiacheng = h.jiacheng;
        ctx.GetRandom().SetGameplayScript({h.suiji});
        EXPECT_TRUE(Fang(Jinengid::Bingciqiangwei));
        EXPECT_EQ(ctx.GetRandom().ScriptRemaining(), 0u);
        std::vector<Daji> yao(h.cishu, {"怪1", S::Bing, 60, false});
        yao.insert(yao.end(), h.cishu, {"怪2", S::Bing, 60, false});
        EXPECT_EQ(daji, yao);
    }
}

// The card skills by the caster's suit, read once when cast.
TEST_F(ShikongbingleiTest, CardSkillsBySuit) {
    const Daji fa{"怪1", S::Fashu, 140, false}, huo{"怪1", S::Huo, 140, false};
    struct Hang {
        const char* ming;
        int32_t id;
        std::vector<Zt> huase;
        std::vector<Daji> daji;
    };
    const std::vector<Hang> biao = {
        {"爆破牌, no suit", Jinengid::Baopopai, {}, {fa}},
        {"爆破牌, hearts", Jinengid::Baopopai, {{Z::Hongtao}}, {fa, huo, fa}},
        {"爆破牌, diamonds", Jinengid::Baopopai, {{Z::Fangkuai}}, {fa, huo, fa}},
        {"爆破牌, spades", Jinengid::Baopopai, {{Z::Heitao}}, {fa}},
        {"爆破牌, flagged hearts before clubs",
         Jinengid::Baopopai,
         {{Z::Hongtao, 0, 0, true, true}, {Z::Meihua}},
         {fa}},
        {"暗影牌, no suit", Jinengid::Anyingpai, {}, {{"怪1", S::Heian, 140, false}}},
        {"暗影牌, clubs", Jinengid::Anyingpai, {{Z::Meihua}}, {{"怪1", S::Heian, 840, false}}},
        {"暗影牌, spades", Jinengid::Anyingpai, {{Z::Heitao}}, {{"怪1", S::Heian, 840, false}}},
        {"暗影牌, hearts", Jinengid::Anyingpai, {{Z::Hongtao}}, {{"怪1", S::Heian, 140, false}}},
        {"暗影牌, flagged spades before diamonds",
         Jinengid::Anyingpai,
         {{Z::Heitao, 0, 0, true, true}, {Z::Fangkuai}},
         {{"怪1", S::Heian, 140, false}}},
        {"魔法牌, hearts", Jinengid::Mofapai, {{Z::Hongtao}}, {fa}},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.ming);
        Zhunbei();
        Fangzhi(*yingxiong, h.huase);
        EXPECT_TRUE(Fang(h.id));
        EXPECT_EQ(daji, h.daji);
    }

    // The suit goes after the first hit lands; the second still has the red extra.
    Zhunbei();
    Fangzhi(*yingxiong, {{Z::Hongtao}});
    yingxiong->Gongjicishujiacheng = 1;
    Shoushang([this] {
        for (const auto& z : yingxiong->Zhuangtailist) z->Qingchu = true;
    });
    EXPECT_TRUE(Fang(Jinengid::Baopopai));
    EXPECT_EQ(daji, (std::vector<Daji>{fa, huo, fa, fa, huo, fa}));
    EXPECT_EQ(Zuihou(), "勇者使用了[爆破牌]造成840伤害");
}

// 魔法牌 with a red suit takes a round off every other active skill cooling down, only the
// first of two copies of one id, never below 0 nor its own; the buttons are redrawn.
// Another suit changes nothing.
TEST_F(ShikongbingleiTest, MagicCardLowersEachOtherSkillOncePerId) {
    for (const int32_t huase : {Z::Fangkuai, Z::Meihua, 0}) {
        SCOPED_TRACE(huase);
        Zhunbei();
        if (huase != 0) Fangzhi(*yingxiong, {{huase}});
        auto a = Jineng(Jinengid::Shuangdongfaqiu), b = Jineng(Jinengid::Shuangdongfaqiu);
        auto c = Jineng(Jinengid::Dongjieshu), d = Jineng(Jinengid::Luoxue), e = Jineng(Jinengid::Mofapai);
        auto zhe = Jineng(Jinengid::Hanshuangzhihua);
        a->DQcd = 3;
        b->DQcd = 2;
        c->DQcd = 0;
        d->DQcd = 1;
        zhe->DQcd = 3;
        e->DQcd = 4;
        auto mofa = Jineng(Jinengid::Mofapai);
        mofa->DQcd = 4;
        yingxiong->Zhudongjinenglist = {a, b, c, mofa, d, e, zhe};
        // The button shows 寒霜之花's cooldown as the mask's fill (3 of 3).
        const auto anniu = yingxiong->Wanjiazhushuxing.lock()->anniuobjlist.front();
        anniu->Jineng = zhe;
        anniu->Cdzhezhao = anniu->Button->AddComponent<engine::Image>();
        anniu->UIgengxin();

        EXPECT_TRUE(Chongfang(mofa));

        const bool hong = huase == Z::Fangkuai;
        EXPECT_EQ(a->DQcd, hong ? 2 : 3);
        EXPECT_EQ(b->DQcd, 2);
        EXPECT_EQ(c->DQcd, 0);
        EXPECT_EQ(d->DQcd, hong ? 0 : 1);
        EXPECT_EQ(e->DQcd, hong ? 3 : 4);  // the same id, but another copy
        EXPECT_EQ(mofa->DQcd, 4);
        EXPECT_EQ(zhe->DQcd, hong ? 2 : 3);
        EXPECT_FLOAT_EQ(anniu->Cdzhezhao->FillAmount(), hong ? 2.0f / 3.0f : 1.0f);
    }
}

// 抽取卡牌 draws a new suit; for the card hero it also restarts the count toward the next
// automatic draw, and the suit stays with it after the fight. As an active use it ends
// the turn.
TEST_F(ShikongbingleiTest, DrawCardRestartsTheCardHerosCount) {
    for (const int32_t renwu : {Renwuid::Huanqi, Renwuid::Lilisi}) {
        SCOPED_TRACE(renwu);
        Zhunbei();
        yingxiong->Id = renwu;
        yingxiong->jieduanBuqingchu = 2;
        Fangzhi(*yingxiong, {{Z::Hongtao}});
        ctx.GetRandom().SetGameplayScript({0.99f});
        auto j = Jineng(Jinengid::Chouqukapai, 1);
        EXPECT_TRUE(Zhudong(j));
        EXPECT_EQ(yingxiong->Dangqianhuase(), Z::Meihua);
        EXPECT_EQ(yingxiong->Zhuangtailist.size(), 1u);
        EXPECT_EQ(yingxiong->Zhuangtailist.front()->Yongjiu,
                  renwu == Renwuid::Huanqi ? Zhuangtaiyongjiu::Chixu : Zhuangtaiyongjiu::Qingkong);
        EXPECT_EQ(yingxiong->jieduanBuqingchu, renwu == Renwuid::Huanqi ? 0 : 2);
        EXPECT_EQ(yingxiong->DQMP(), 950);
        EXPECT_EQ(j->DQcd, 120);
        EXPECT_TRUE(Youhang("勇者使用了[抽取卡牌]"));
    }
}

// 夺命之镰: J = 150 + 100 times 1 + the share of its hit points the target has lost, a
// float quotient; its critical chance is 0.3 above the caster's (0 here).
TEST_F(ShikongbingleiTest, ReapingScytheCutsByTheShareLost) {
    struct Hang {
        int64_t dqhp;
        float suiji;
        Daji daji;
    };
    const std::vector<Hang> biao = {
        {25000, 0.9f, {"怪1", S::Wuli, 437, false}},    // 1.75 × 250
        {100000, 0.9f, {"怪1", S::Wuli, 250, false}},   // full health
        {1, 0.9f, {"怪1", S::Wuli, 499, false}},        // 1.99999 × 250
        {100000, 0.29f, {"怪1", S::Wuli, 250, true}},   // under 0.3: critical
        {100000, 0.31f, {"怪1", S::Wuli, 250, false}},  // over it
        {120000, 0.9f, {"怪1", S::Wuli, 200, false}},   // above the maximum: 0.8
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.dqhp);
        Zhunbei();
        diren[0]->SetDQHP(h.dqhp);
        ctx.GetRandom().SetGameplayScript({h.suiji});
        EXPECT_TRUE(Fang(Jinengid::Duomingzhilian));
        EXPECT_EQ(daji, (std::vector<Daji>{h.daji}));
    }
}

// 噬魂之镰 moves 5 % of the target's stored amplification (not its temporary part) and 5 %
// of its current reduction to the caster, at every hit.
TEST_F(ShikongbingleiTest, SoulScytheMovesAmplificationAndReduction) {
    struct Hang {
        const char* ming;
        float zengshang;        // the target's stored amplification
        float linshizengshang;  // and its temporary part
        std::vector<float> jianshang;
        float yaozeng;  // what the caster gains in temporary amplification
        std::vector<float> yaojian;
        int64_t shanghai;  // 190 through the target's own reduction
    };
    const std::vector<Hang> biao = {
        {"both parts", 0.4f, 0.0f, {0.2f}, 0.02f, {0.01f}, 152},
        {"a stored amplification of 0 moves only the reduction", 0.0f, 0.4f, {0.2f}, 0.0f, {0.01f}, 152},
        {"nothing to take", 0.0f, 0.0f, {}, 0.0f, {}, 190},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.ming);
        Zhunbei();
        Shuxing& m = *diren[0];
        m.Zengshang = h.zengshang;
        m.SetLinshiZengshang(h.linshizengshang);
        m.Jianshang = h.jianshang;
        ctx.GetRandom().SetGameplayScript({0.9f});
        EXPECT_TRUE(Fang(Jinengid::Shihunzhilian));
        EXPECT_EQ(daji, (std::vector<Daji>{{"怪1", S::Heian, h.shanghai, false}}));
        EXPECT_FLOAT_EQ(yingxiong->LinshiZengshang(), h.yaozeng);
        EXPECT_FLOAT_EQ(m.LinshiZengshang(), h.linshizengshang - h.yaozeng);
        EXPECT_FLOAT_EQ(m.Zengshang, h.zengshang);
        ASSERT_EQ(yingxiong->LinshiJianshang.size(), h.yaojian.size());
        for (std::size_t i = 0; i < h.yaojian.size(); ++i)
            EXPECT_FLOAT_EQ(yingxiong->LinshiJianshang[i], h.yaojian[i]);
        EXPECT_EQ(m.Jianshang, h.jianshang);
    }
}

// 疾风突袭's own hit may set off its recast (15 %), which hits again and sets off nothing
// more.
TEST_F(ShikongbingleiTest, GaleStrikeRecastsFromItsOwnHit) {
    for (const float touzi : {0.1f, 0.2f}) {
        SCOPED_TRACE(touzi);
        Zhunbei();
        auto j = Jineng(Jinengid::Jifengtuxi, 2);
        yingxiong->Zhudongjinenglist.push_back(j);
        yingxiong->Zhudongbeidongjineng.push_back(j);
        // The hit's critical roll, the recast roll, then the recast hit's critical roll.
        ctx.GetRandom().SetGameplayScript({0.9f, touzi, 0.9f});
        EXPECT_TRUE(Chongfang(j));
        const Daji feng{"怪1", S::Wuli, 80, false};
        EXPECT_EQ(daji, (touzi < 0.15f ? std::vector<Daji>{feng, feng} : std::vector<Daji>{feng}));
        EXPECT_EQ(Jishu("勇者使用了[疾风突袭]造成80伤害"), touzi < 0.15f ? 2 : 1);
        EXPECT_FALSE(j->Beidongchufazhong);
    }
}

// ---- Descriptions ----

const std::string kLan = "<color=#0066FF>";
const std::string kGong = "<color=#FF6500>";
const std::string kShiying = "<color=#5E13D2>";
const std::string kJie = "</color>";

std::string Fa(int p) {
    return kLan + "(" + std::to_string(p) + "%法术强度)" + kJie;
}
std::string Gong(int p) {
    return kGong + "(" + std::to_string(p) + "%攻击力)" + kJie;
}

// Each description names the figures of its effect (written from the effects, at a
// special-value bonus of 0), with the level as "(k*技能等级)" and no empty line.
TEST(ShikongbingleiMiaoshuTest, EachDescriptionNamesTheFiguresOfItsEffect) {
    struct Hang {
        int32_t id;
        std::vector<std::string> yao;
    };
    const std::vector<Hang> biao = {
        {166, {"20+(10*技能等级)", Fa(30), "冰冻伤害", "[冻伤]", "1[寒霜]"}},
        {168,
         {"60+(25*技能等级)", Fa(80), "冰冻伤害", "10%", "60%", "[寒霜]", "+5", "翻倍", "[冰冻]", "2回合"}},
        {169, {"中排", "前排", Fa(70), "[冻伤]层数", "冰冻伤害", "(1+[寒霜]层数)", "清空"}},
        {171, {"4[寒霜]"}},
        {172, {"100+(50*技能等级)", Fa(150), "冰冻伤害", "20+(10*技能等级)+" + Fa(25), "5次"}},
        {173, {"[每场战斗只能使用一次]", "60+(35*技能等级)", Fa(100), "冰冻伤害", Fa(25) + "的[冰之印]"}},
        {175, {"10+(5*技能等级)", Fa(20), "冰冻伤害", "0到3次"}},
        {176, {"10+(20*技能等级)", Gong(100), "雷电伤害", "1[引雷]"}},
        {177,
         {"[雷电护体]", "1回合", "80%", "25+(5*技能等级)+" + kShiying + "(20%适应加成)" + kJie, "雷电伤害",
          "1[引雷]"}},
        {178, {"30+(30*技能等级)", Fa(80), "雷电伤害", "[引雷]", "50%", "不消耗"}},
        {180, {"10+(10*技能等级)", Gong(50), "物理伤害", "15%", "再次释放"}},
        {182, {"[红桃]", "[黑桃]", "[方块]", "[梅花]", "不同", "战斗结束不会重置技能冷却"}},
        {183, {"30+(15*技能等级)", Fa(40), "法术伤害", "[红桃]", "[方块]", "火焰伤害"}},
        {184, {"30+(15*技能等级)", Fa(40), "黑暗伤害", "[黑桃]", "[梅花]", "6倍"}},
        {185, {"30+(15*技能等级)", Fa(40), "法术伤害", "[红桃]", "[方块]", "冷却减少1回合"}},
        {187, {"100+(25*技能等级)", Gong(100), "物理伤害", "30%", "1%"}},
        {188, {"[星蚀]", "3回合", "黑暗伤害"}},
        {189, {"60+(20*技能等级)", Gong(90), "黑暗伤害", "5%", "伤害增幅", "伤害减免"}},
    };
    const engine::OrderedMap<int32_t, ::Jineng> cat = Jinengbiao::Jianli();
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.id);
        const ::Jineng* row = cat.Find(h.id);
        ASSERT_NE(row, nullptr);
        const std::string& m = row->Miaoshu;
        ASSERT_FALSE(m.empty());
        for (const std::string& yao : h.yao) EXPECT_NE(m.find(yao), std::string::npos) << yao << "\n" << m;
        EXPECT_EQ(m.find("\n\n"), std::string::npos) << m;
        EXPECT_NE(m.front(), '\n');
        EXPECT_NE(m.back(), '\n');
        const std::string dengji = "技能等级";
        for (std::size_t at = m.find(dengji); at != std::string::npos; at = m.find(dengji, at + 1)) {
            EXPECT_EQ(m.compare(at + dengji.size(), 1, ")"), 0) << m;
            EXPECT_EQ(m.compare(at - 1, 1, "*"), 0) << m;
        }
    }
}

}  // namespace
