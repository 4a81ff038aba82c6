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
#include "core/Hudunchixu.h"
#include "core/Shanghaileixing.h"
#include "core/Shuxing.h"
#include "effects/Wenbenxianshi.h"
#include "effects/Zhuangtai.h"
#include "effects/Zhuangtaiid.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "skills/Choujiang.h"
#include "skills/Jineng.h"
#include "skills/Jinenganniu.h"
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
using W = Wenbenxianshi;

// A status as the tests see it afterwards; its text shows the turns exactly when it runs
// out, unless the row says otherwise.
struct Zt {
    int32_t id;
    int64_t mag;
    int32_t time = 0;
    bool chixu = true;
    std::optional<W> wenben = {};
    bool laiyuan = true;  // the caster is its source (a stun has none)
};

constexpr const char* kWufa = "当前技能无法使用";

// The attacks are cast at level 2 by the fixture's hero (ATK 100, MAG 200, speed 10) with
// a special-value bonus T of 5, unless a test sets another, against two enemies: 怪1 in the
// front row and 怪2 in the middle row. Casts are recasts (nothing paid, the turn kept)
// unless a test is about the costs or the turn.
class GongjijinengTest : public Yingxiongjiaju {
protected:
    GongjijinengTest() : jilu(beidong->daan) {}

    void Zhunbei(int64_t T = 5, int direnshu = 2) {
        beidong->daan = jilu;
        Chongxin(direnshu);
        yingxiong->Teshuzhijiacheng = T;
        zhandou->Tishibeijingobj->SetActive(false);
    }

    bool Fang(int32_t id, int32_t level = 2) { return Chongfang(Jineng(id, level)); }

    // Something to do at every hit an enemy takes, after it is recorded (until the next
    // Zhunbei).
    void Shoushang(std::function<void()> f) {
        beidong->daan = [this, f](Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                                  const Mubiao& m) -> std::optional<Fanhuishuju> {
            std::optional<Fanhuishuju> r = jilu(chufa, jichu, m);
            if (chufa == Chufa::Shoudaoshanghai && jichu && jichu != yingxiong && m.Jieguo != nullptr &&
                !m.Jieguo->empty())
                f();
            return r;
        };
    }

    // The hero's battle button carrying `j`, with a charge label, the skill held in the
    // hero's list as a learnt skill is.
    std::shared_ptr<Jinenganniu> Anniu(const std::shared_ptr<::Jineng>& j) {
        std::shared_ptr<Jinenganniu> anniu = yingxiong->Wanjiazhushuxing.lock()->anniuobjlist.front();
        anniu->Jineng = j;
        anniu->Chongnengtext = ctx.GetScene().CreateObject("充能Text")->AddComponent<engine::Text>();
        anniu->BaoliuChongnengwenben = false;
        j->Jinenganniu = anniu;
        yingxiong->Zhudongjinenglist.push_back(j);
        return anniu;
    }

    Cejiaobeidong::Daan jilu;  // the fixture's recorder of hits

    static void Bijiao(const Shuxing& u, const std::vector<Zt>& yao,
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
            if (yao[i].laiyuan) {
                EXPECT_EQ(z.Gongjizhe.lock(), laiyuan);
            }
            if (yao[i].wenben) {
                EXPECT_EQ(z.Wenbenxianshi, *yao[i].wenben);
            } else {
                EXPECT_EQ(z.Wenbenxianshi == W::Time, !yao[i].chixu);
            }
        }
    }
};

// Every attack of the family at L = 2, T = 5, ATK 100, MAG 200 (so the adaptive stat is the
// spell power, and the adaptive type spell damage), speed 10 against enemies of speed 5, in
// round 1 with 150 gold. Each row gives the scripted draws (targets, types, criticals and
// stuns in the order they are drawn), every hit, what each enemy and the caster hold
// afterwards and the log line. A row reaching no case would be refused as not learned:
// the cast would answer false and write no line.
TEST_F(GongjijinengTest, EveryAttackOnAFixedCasterAndTarget) {
    struct Hang {
        int32_t id;
        std::vector<float> suiji = {};
        std::vector<Daji> daji = {};
        std::vector<Zt> guai1 = {};
        std::vector<Zt> guai2 = {};
        std::vector<Zt> ziji = {};
        int64_t dun = 0;       // the caster's shield afterwards
        int32_t dunshi = 0;    // and its turns
        int64_t gold = 150;    // the run's gold afterwards
        int64_t jiangjia = 0;  // armour 怪1 lost
        std::string rizhi = "";
    };
    const Zt yun{.id = Z::Xuanyun, .mag = 0, .time = 6, .chixu = false, .laiyuan = false};  // T + 1 turns
    // clang-format off
    const std::vector<Hang> biao = {
        // 30·2 + 60 + ⌊0.8 × 200⌋ as spell damage; crit chance +0.25 makes a roll of 0.24 crit
        // (at the caster's multiplier of 1).
        {.id = Jinengid::Zhongji, .suiji = {0.24f}, .daji = {{"怪1", S::Fashu, 280, true}},
         .rizhi = "勇者使用了[重击]造成280伤害"},
        // A random target (the second of two), then its type: 0.5 is spell damage.
        {.id = Jinengid::Moshugongji, .suiji = {0.6f, 0.5f, 0.9f}, .daji = {{"怪2", S::Fashu, 270, false}},
         .rizhi = "勇者使用了[魔术攻击]造成270伤害"},
        // 50·2 + 150 + ⌊1.8 × 100⌋; the stun roll 0.1 is below 0.3.
        {.id = Jinengid::Chongfeng, .suiji = {0.9f, 0.1f}, .daji = {{"怪1", S::Wuli, 430, false}},
         .guai1 = {yun}, .rizhi = "勇者使用了[冲锋]造成430伤害"},
        {.id = Jinengid::Lianji, .suiji = {0.9f, 0.9f},
         .daji = {{"怪1", S::Wuli, 110, false}, {"怪1", S::Wuli, 110, false}}, .rizhi = "勇者使用了[连击]造成220伤害"},
        // Below 200 gold 1 is paid: 1·6·2 + 60 + ⌊0.75 × 200⌋; crit +0.15 + 0.08 × 1, so 0.22 crits.
        {.id = Jinengid::Jinqianbiao, .suiji = {0.22f}, .daji = {{"怪1", S::Wuli, 222, true}},
         .gold = 149, .rizhi = "勇者使用了[金钱镖]造成222伤害"},
        // Stage 0: a factor of 1, 20·2 + 80 + ⌊0.8 × 100⌋.
        {.id = Jinengid::Hongwen, .daji = {{"怪1", S::Wuli, 200, false}}, .rizhi = "勇者使用了[红温]造成200伤害"},
        // 格挡反击 lasts one turn yet shows its stacks, as the catalogue has it.
        {.id = Jinengid::Gedangfanji, .daji = {{"怪1", S::Wuli, 120, false}},
         .ziji = {{Z::Gedangfanji, 55, 1, false, W::Mag}}, .rizhi = "勇者使用了[格挡反击]造成120伤害"},
        // A shield of 10·2 + 30 + ⌊0.3 × 100⌋ for T + 3 turns.
        {.id = Jinengid::Gongshoujianbei, .suiji = {0.9f}, .daji = {{"怪1", S::Wuli, 170, false}},
         .dun = 80, .dunshi = 8, .rizhi = "勇者使用了[攻守兼备]造成170伤害"},
        // Round 1: doubled; 流血 ⌊(10 − 5) × 0.25 × 2⌋; no armour to cut.
        {.id = Jinengid::Touxi, .suiji = {0.9f}, .daji = {{"怪1", S::Wuli, 400, false}},
         .guai1 = {{Z::Liuxue, 2}}, .rizhi = "勇者使用了[偷袭]造成400伤害"},
        // 慢性毒素 10 + ⌊0.15 × 100⌋; it lasts between fights.
        {.id = Jinengid::Cuidubishou, .suiji = {0.9f}, .daji = {{"怪1", S::Wuli, 150, false}},
         .guai1 = {{Z::Manxingdusu, 25}}, .rizhi = "勇者使用了[淬毒匕首]造成150伤害"},
        // ATK below MAG: ice, and 冻伤 20 + ⌊0.25 × 200⌋.
        {.id = Jinengid::Binghuojianshu, .suiji = {0.9f}, .daji = {{"怪1", S::Bing, 240, false}},
         .guai1 = {{Z::Dongshang, 70}}, .rizhi = "勇者使用了[冰火剑术]造成240伤害"},
        // Armour −(5·2) on the target, 攻击上升 ⌊0.15 × 100⌋ for T + 3 turns on the caster.
        {.id = Jinengid::Renci, .daji = {{"怪1", S::Wuli, 270, false}},
         .ziji = {{Z::Gongjishangsheng, 15, 8, false}}, .jiangjia = 10, .rizhi = "勇者使用了[刃刺]造成270伤害"},
        // Round 1: the true-damage step still comes, with 0.
        {.id = Jinengid::Shenqiang, .daji = {{"怪1", S::Wuli, 880, false}, {"怪1", S::Zhenshi, 0, false}},
         .rizhi = "勇者使用了[神枪]造成880伤害"},
        // Both rows; only 怪1's stun roll succeeds.
        {.id = Jinengid::Baozhajiantou, .suiji = {0.9f, 0.1f, 0.9f, 0.5f},
         .daji = {{"怪1", S::Wuli, 240, false}, {"怪2", S::Wuli, 240, false}}, .guai1 = {yun},
         .rizhi = "勇者使用了[爆炸箭头]造成480伤害"},
        // The middle row, by spell power though the damage is physical; stun chance 0.5.
        {.id = Jinengid::Yunshishu, .suiji = {0.4f}, .daji = {{"怪2", S::Wuli, 370, false}}, .guai2 = {yun},
         .rizhi = "勇者使用了[陨石术]造成370伤害"},
        {.id = Jinengid::Chiyanqiangshu, .daji = {{"怪1", S::Wuli, 220, false}},
         .guai1 = {{Z::Ronghua, 55}}, .rizhi = "勇者使用了[赤焰枪术]造成220伤害"},
        {.id = Jinengid::Lianshe, .suiji = {0.9f, 0.9f, 0.9f},
         .daji = {{"怪1", S::Wuli, 80, false}, {"怪1", S::Wuli, 80, false}, {"怪1", S::Wuli, 80, false}},
         .rizhi = "勇者使用了[连射]造成240伤害"},
        {.id = Jinengid::Leidiangongji, .suiji = {0.9f}, .daji = {{"怪1", S::Leidian, 180, false}},
         .rizhi = "勇者使用了[雷电攻击]造成180伤害"},
        // The caster's speed 10 gives 1.1: ⌊1.1 × 50⌋ + ⌊1.1 × 0.9 × 100⌋.
        {.id = Jinengid::Shandiantuji, .daji = {{"怪1", S::Leidian, 154, false}},
         .rizhi = "勇者使用了[闪电突击]造成154伤害"},
        {.id = Jinengid::Leitingyiji, .suiji = {0.9f}, .daji = {{"怪1", S::Leidian, 250, false}},
         .guai1 = {{Z::Dianliao, 50}}, .rizhi = "勇者使用了[雷霆一击]造成250伤害"},
    };
    // clang-format on
    ASSERT_EQ(biao.size(), 20u);
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.id);
        Zhunbei();
        player->SetGOLD(150);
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
            Bijiao(*diren[i], i == 0 ? h.guai1 : h.guai2, yingxiong);
        }
        EXPECT_EQ(-diren[0]->LinshiDEF(), h.jiangjia);
        Bijiao(*yingxiong, h.ziji, yingxiong);
        ASSERT_EQ(yingxiong->Hudunlist.size(), h.dun > 0 ? 1u : 0u);
        if (h.dun > 0) {
            EXPECT_EQ(yingxiong->Hudunlist.front().Shuzhi, h.dun);
            EXPECT_EQ(yingxiong->Hudunlist.front().Time, h.dunshi);
            EXPECT_EQ(yingxiong->Hudunlist.front().Chixu, Hudunchixu::Zhandoujieshuqingkong);
        }
        EXPECT_EQ(player->GOLD(), h.gold);
        EXPECT_EQ(yingxiong->DQMP(), 1000);
    }
}

// The three refusals: a hero sees the tip and keeps its turn with nothing paid, no hit and
// no log line; the same refusal of an enemy's cast stays silent, since the tip is the
// caster's.
TEST_F(GongjijinengTest, RefusalsKeepTheTurnAndTellOnlyAHero) {
    struct Hang {
        const char* ming;
        int32_t id;
        int32_t huihe;
        int64_t gold;
        bool yishiyong;  // 神枪 already cast this fight
        const char* tishi;
    };
    const std::vector<Hang> biao = {
        {"冲锋 in round 2", Jinengid::Chongfeng, 2, 150, false, kWufa},
        {"冲锋 in round 5", Jinengid::Chongfeng, 5, 150, false, kWufa},
        {"金钱镖 without gold", Jinengid::Jinqianbiao, 1, 0, false, "没钱了"},
        {"a second 神枪", Jinengid::Shenqiang, 1, 150, true, kWufa},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.ming);
        Zhunbei(0);
        // The rounds are played: the hero passes and the enemies take their turns.
        while (jisuan->huiheshu() < h.huihe) zhandou->Tiaoguohuihe(yingxiong);
        ASSERT_EQ(jisuan->huiheshu(), h.huihe);
        ASSERT_EQ(Dangqian(), yingxiong);
        player->SetGOLD(h.gold);
        auto j = Jineng(h.id, 2);
        j->Cd = 3;
        if (h.yishiyong) j->Zhudongxishu1 = 1;
        zhandou->messageQueue.clear();
        daji.clear();

        EXPECT_FALSE(Zhudong(j));
        EXPECT_EQ(Tishi(), h.tishi);
        EXPECT_TRUE(daji.empty());
        EXPECT_TRUE(Rizhi().empty());
        EXPECT_EQ(yingxiong->DQMP(), 1000);
        EXPECT_EQ(j->DQcd, 0);
        EXPECT_EQ(player->GOLD(), h.gold);
        EXPECT_EQ(Dangqian(), yingxiong);
        EXPECT_EQ(jisuan->huiheshu(), h.huihe);

        // An enemy's cast is refused alike, without a tip.
        zhandou->Tishibeijingobj->SetActive(false);
        auto k = Jineng(h.id, 2);
        if (h.yishiyong) k->Zhudongxishu1 = 1;
        diren[0]->SetDQMP(1000);
        EXPECT_FALSE(Zhudongjineng::Instance()->Jineng(nullptr, diren[0], k, true));
        EXPECT_EQ(Tishi(), "");
        EXPECT_TRUE(daji.empty());
        EXPECT_EQ(Dangqian(), yingxiong);
    }
}

// 冲锋 in the first round as an active use: the hit lands, the cost is paid and the turn
// passes.
TEST_F(GongjijinengTest, ChargeInTheFirstRoundIsMadeAndEndsTheTurn) {
    Zhunbei(0);
    ctx.GetRandom().SetGameplayScript({0.9f, 0.9f});
    EXPECT_TRUE(Zhudong(Jineng(Jinengid::Chongfeng, 2)));
    ASSERT_FALSE(Direndaji().empty());
    EXPECT_EQ(Direndaji().front(), (Daji{"怪1", S::Wuli, 430, false}));
    EXPECT_EQ(yingxiong->DQMP(), 925);
    EXPECT_EQ(jisuan->huiheshu(), 2);
    EXPECT_TRUE(Youhang("勇者使用了[冲锋]造成430伤害"));
}

// 金钱镖 at L = 2: what it pays and what that gold gives the hit. Below 200 gold it pays 1;
// from 200, (T + 1) % of the gold, at most T + 10; and never more than the run holds nor
// less than 1, whatever T is.
TEST_F(GongjijinengTest, MoneyDartPaysBetweenOneAndTheGoldHeld) {
    struct Hang {
        const char* ming;
        int64_t gold;
        int64_t T;
        float suiji;  // the critical roll
        int64_t shengyu;
        Daji daji;
    };
    const std::vector<Hang> biao = {
        // G = 1: 6·2 + 60 + ⌊0.75 × 200⌋; crit chance 0.1 + 0.03.
        {"150 gold", 150, 0, 0.12f, 149, {"怪1", S::Wuli, 222, true}},
        {"150 gold, no crit", 150, 0, 0.14f, 149, {"怪1", S::Wuli, 222, false}},
        // 1 % of 5 000 is 50, capped at 10: 10·6·2 + 60 + ⌊1.2 × 200⌋; crit chance 0.1 + 0.3.
        {"5 000 gold", 5000, 0, 0.39f, 4990, {"怪1", S::Wuli, 420, true}},
        {"5 000 gold, no crit", 5000, 0, 0.41f, 4990, {"怪1", S::Wuli, 420, false}},
        // 301 % of 200 is 602, capped at 310, yet only 200 are held: G = 200, not 310.
        {"a bonus past the gold held", 200, 300, 0.9f, 0, {"怪1", S::Wuli, 4600, true}},
        // −19 % of 1 000 is −190: the cast still pays 1, it never adds gold.
        {"a negative bonus", 1000, -20, 0.0f, 999, {"怪1", S::Wuli, 222, false}},
        // At 199 gold the payment is 1 even with a large bonus.
        {"199 gold", 199, 300, 0.9f, 198, {"怪1", S::Wuli, 222, true}},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.ming);
        Zhunbei(h.T, 1);
        player->SetGOLD(h.gold);
        ctx.GetRandom().SetGameplayScript({h.suiji});
        EXPECT_TRUE(Fang(Jinengid::Jinqianbiao));
        EXPECT_EQ(player->GOLD(), h.shengyu);
        EXPECT_EQ(daji, (std::vector<Daji>{h.daji}));
    }
}

// The gold is paid once per cast, before the hits, however many targets and hits.
TEST_F(GongjijinengTest, MoneyDartPaysOncePerCast) {
    Zhunbei(0);
    yingxiong->Gongjicishujiacheng = 2;
    player->SetGOLD(5000);
    std::vector<int64_t> jizhong;
    Shoushang([&] { jizhong.push_back(player->GOLD()); });
    EXPECT_TRUE(Fang(Jinengid::Jinqianbiao));
    EXPECT_EQ(jizhong, (std::vector<int64_t>{4990, 4990, 4990}));
    EXPECT_EQ(player->GOLD(), 4990);
}

// 红温 eleven times in a fight at T = 0: the factor runs 1, 1.2, ..., 3.0 and stays; each
// cast writes the stage it reached on the button, a label the next fight start clears. A
// won fight sets the stage back to 0, so the next fight starts again at 1.
TEST_F(GongjijinengTest, RedHeatRisesTenStagesAndStartsAgainNextFight) {
    Zhunbei(0, 1);
    auto j = Jineng(Jinengid::Hongwen, 2);
    const auto anniu = Anniu(j);
    auto fang = [&] { return Zhudongjineng::Instance()->Jineng(anniu, yingxiong, nullptr, false); };
    // ⌊f × 120⌋ + ⌊f × 0.8 × 100⌋.
    const std::vector<int64_t> yao = {200, 240, 280, 320, 360, 400, 440, 480, 520, 560, 600, 600};
    for (std::size_t n = 0; n < yao.size(); ++n) {
        SCOPED_TRACE(n);
        daji.clear();
        EXPECT_TRUE(fang());
        EXPECT_EQ(daji, (std::vector<Daji>{{"怪1", S::Wuli, yao[n], false}}));
        const int32_t jieduan = static_cast<int32_t>(std::min<std::size_t>(n + 1, 10));
        EXPECT_EQ(j->Jieduan, jieduan);
        EXPECT_EQ(anniu->Chongnengtext->text, std::to_string(jieduan));
        EXPECT_FALSE(anniu->BaoliuChongnengwenben);
    }

    // The fight is won by an active use of the same skill, whose hand-on decides it.
    diren[0]->SetDQHP(1);
    EXPECT_TRUE(Zhudong(j));
    ASSERT_FALSE(zhandou->zhandoukaishi);
    EXPECT_EQ(j->Jieduan, 0);

    diren[0]->Cunhuo = true;
    diren[0]->SetDQHP(100000);
    Kaishi();
    ASSERT_EQ(Dangqian(), yingxiong);
    EXPECT_EQ(anniu->Chongnengtext->text, "");
    daji.clear();
    EXPECT_TRUE(fang());
    EXPECT_EQ(daji, (std::vector<Daji>{{"怪1", S::Wuli, 200, false}}));
    EXPECT_EQ(j->Jieduan, 1);
}

// 红温 with T = 5 raises by a quarter per stage: the bonus enters the factor.
TEST_F(GongjijinengTest, RedHeatStagesCountTheSpecialValueBonus) {
    Zhunbei(5, 1);
    auto j = Jineng(Jinengid::Hongwen, 2);
    j->Jieduan = 2;
    EXPECT_TRUE(Chongfang(j));
    // f = 1.5: ⌊1.5 × 120⌋ + ⌊1.5 × 0.8 × 100⌋.
    EXPECT_EQ(daji, (std::vector<Daji>{{"怪1", S::Wuli, 300, false}}));
    EXPECT_EQ(j->Jieduan, 3);
}

// 神枪 at T = 0 against a target holding a shield of 5 000: before round 10 the true-damage
// step comes with 0; from round 10 the first hit is doubled and 15 % of the target's
// maximum HP follows as true damage past the shield, nothing against a target immune to
// percentage damage. The round is read at every hit.
TEST_F(GongjijinengTest, DivineSpearDoublesFromRoundTenAndPiercesShields) {
    struct Hang {
        const char* ming;
        int32_t huihe;
        bool mianyi;
        bool bianhuan;  // a second hit, the round set to 10 by the first
        std::vector<Daji> daji;
        int64_t xue;  // the target's HP afterwards
        int64_t dun;  // its shield afterwards
    };
    const std::vector<Hang> biao = {
        {"round 9",
         9,
         false,
         false,
         {{"怪1", S::Wuli, 880, false}, {"怪1", S::Zhenshi, 0, false}},
         100000,
         4120},
        {"round 10",
         10,
         false,
         false,
         {{"怪1", S::Wuli, 1760, false}, {"怪1", S::Zhenshi, 15000, false}},
         85000,
         3240},
        {"round 10, immune",
         10,
         true,
         false,
         {{"怪1", S::Wuli, 1760, false}, {"怪1", S::Zhenshi, 0, false}},
         100000,
         3240},
        {"round 9, then 10 between two hits",
         9,
         false,
         true,
         {{"怪1", S::Wuli, 880, false},
          {"怪1", S::Zhenshi, 0, false},
          {"怪1", S::Wuli, 1760, false},
          {"怪1", S::Zhenshi, 15000, false}},
         85000,
         2360},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.ming);
        Zhunbei(0, 1);
        jisuan->Sethuiheshu(h.huihe);
        diren[0]->Mianyibaifenbishanghai = h.mianyi;
        diren[0]->Tianjiahudun(5000, 5, false, Hudunchixu::Zhandoujieshuqingkong, true);
        if (h.bianhuan) {
            yingxiong->Gongjicishujiacheng = 1;
            Shoushang([this] { jisuan->Sethuiheshu(10); });
        }
        auto j = Jineng(Jinengid::Shenqiang, 2);
        EXPECT_TRUE(Chongfang(j));
        EXPECT_EQ(daji, h.daji);
        EXPECT_EQ(diren[0]->DQHP(), h.xue);
        ASSERT_EQ(diren[0]->Hudunlist.size(), 1u);
        EXPECT_EQ(diren[0]->Hudunlist.front().Shuzhi, h.dun);
        EXPECT_EQ(j->Zhudongxishu1, 1);
    }
}

// 神枪 once per fight: a second cast in the same fight is refused, even as a recast.
TEST_F(GongjijinengTest, DivineSpearIsRefusedTheSecondTime) {
    Zhunbei(0, 1);
    auto j = Jineng(Jinengid::Shenqiang, 2);
    EXPECT_TRUE(Chongfang(j));
    daji.clear();
    EXPECT_FALSE(Chongfang(j));
    EXPECT_TRUE(daji.empty());
    EXPECT_EQ(Tishi(), kWufa);
    EXPECT_FALSE(Zhudong(j));
    EXPECT_TRUE(daji.empty());
    EXPECT_EQ(yingxiong->DQMP(), 1000);
    EXPECT_EQ(Dangqian(), yingxiong);
}

// 偷袭 at T = 0 against a target with 40 armour that the caster's 40 penetration cancels
// (so the hits are whole): in round 1 it doubles, cuts ⌊DEF × 0.1⌋ armour at every hit and
// makes a slower target bleed ⌊(speed difference) × 0.25 × 2⌋; a target as fast or faster
// does not bleed. Later rounds give the plain hit alone.
TEST_F(GongjijinengTest, AmbushInTheFirstRound) {
    struct Hang {
        const char* ming;
        int64_t sudu;  // the target's speed
        int32_t huihe;
        int32_t cishu;
        std::vector<Daji> daji;
        std::vector<Zt> zhuangtai;
        int64_t fangyu;  // the target's armour afterwards
    };
    const Daji shuang{"怪1", S::Wuli, 400, false};
    const std::vector<Hang> biao = {
        // 7 × 0.25 × 2 = 3.5: 3, not ⌊1.75⌋ × 2.
        {"slower", 3, 1, 1, {shuang}, {{Z::Liuxue, 3}}, 36},
        {"as fast", 10, 1, 1, {shuang}, {}, 36},
        {"faster", 20, 1, 1, {shuang}, {}, 36},
        // Per hit: 40 − 4, then 36 − 3.
        {"slower, two hits", 3, 1, 2, {shuang, shuang}, {{Z::Liuxue, 6}}, 33},
        {"round 2", 3, 2, 1, {{"怪1", S::Wuli, 200, false}}, {}, 40},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.ming);
        Zhunbei(0, 1);
        yingxiong->SetGDHJCT(40);
        diren[0]->SetGDDEF(40);
        diren[0]->Speed = h.sudu;
        yingxiong->Gongjicishujiacheng = h.cishu - 1;
        jisuan->Sethuiheshu(h.huihe);
        std::vector<float> suiji(static_cast<std::size_t>(h.cishu), 0.9f);
        ctx.GetRandom().SetGameplayScript(suiji);
        EXPECT_TRUE(Fang(Jinengid::Touxi));
        EXPECT_EQ(daji, h.daji);
        Bijiao(*diren[0], h.zhuangtai, yingxiong);
        EXPECT_EQ(diren[0]->DQDEF(), h.fangyu);
    }
}

// The adaptive attacks with ATK below, equal to and above MAG (200): 冰火剑术 is ice only
// when ATK is the lower, 重击 spell damage while MAG is at least ATK, else physical from
// ⌊1.25 × ATK⌋.
TEST_F(GongjijinengTest, SwordArtAndHeavyBlowFollowTheHigherStat) {
    struct Hang {
        int32_t id;
        int64_t atk;
        Daji daji;
        std::vector<Zt> zhuangtai;
    };
    const std::vector<Hang> biao = {
        // 20·2 + 60 + ⌊0.7 × 200⌋; 冻伤 20 + ⌊0.25 × 200⌋.
        {Jinengid::Binghuojianshu, 100, {"怪1", S::Bing, 240, false}, {{Z::Dongshang, 70}}},
        // A tie is fire: 燃烧 20 + ⌊0.4 × 200⌋.
        {Jinengid::Binghuojianshu, 200, {"怪1", S::Huo, 240, false}, {{Z::Ranshao, 100}}},
        // 0.7 × ⌊1.25 × 300⌋ = 262; 燃烧 20 + 120.
        {Jinengid::Binghuojianshu, 300, {"怪1", S::Huo, 362, false}, {{Z::Ranshao, 140}}},
        // 30·2 + 60 + ⌊0.8 × 200⌋ as spell damage, whether ATK is below MAG or equal to it.
        {Jinengid::Zhongji, 100, {"怪1", S::Fashu, 280, false}, {}},
        {Jinengid::Zhongji, 200, {"怪1", S::Fashu, 280, false}, {}},
        // ⌊0.8 × 375⌋ as physical damage.
        {Jinengid::Zhongji, 300, {"怪1", S::Wuli, 420, false}, {}},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(testing::Message() << h.id << " at ATK " << h.atk);
        Zhunbei(0, 1);
        yingxiong->SetGDATK(h.atk);
        ctx.GetRandom().SetGameplayScript({0.9f});
        EXPECT_TRUE(Fang(h.id));
        EXPECT_EQ(daji, (std::vector<Daji>{h.daji}));
        Bijiao(*diren[0], h.zhuangtai, yingxiong);
    }
}

// 魔术攻击 draws its type at every hit: true damage up to Gailv(0.2), spell damage up to
// Gailv(0.6), physical above; a probability bonus of 0.5 moves both bounds.
TEST_F(GongjijinengTest, MagicAttackDrawsItsTypeAtEveryHit) {
    struct Hang {
        float gailv;
        std::vector<float> leixing;  // the type draws, one per hit
        std::vector<S> yao;
    };
    const std::vector<Hang> biao = {
        {0.0f, {0.2f, 0.6f, 0.61f}, {S::Zhenshi, S::Fashu, S::Wuli}},
        {0.0f, {0.21f, 0.0f, 0.99f}, {S::Fashu, S::Zhenshi, S::Wuli}},
        {0.5f, {0.3f, 0.9f, 0.91f}, {S::Zhenshi, S::Fashu, S::Wuli}},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.gailv);
        Zhunbei(0, 1);
        yingxiong->Gailvjiacheng = h.gailv;
        yingxiong->Gongjicishujiacheng = 2;
        std::vector<float> suiji = {0.0f};  // the one target
        for (float v : h.leixing) suiji.insert(suiji.end(), {v, 0.99f});
        ctx.GetRandom().SetGameplayScript(suiji);
        EXPECT_TRUE(Fang(Jinengid::Moshugongji));
        EXPECT_EQ(ctx.GetRandom().ScriptRemaining(), 0u);
        std::vector<Daji> yao;
        for (S s : h.yao) yao.push_back({"怪1", s, 270, false});
        EXPECT_EQ(daji, yao);
    }
}

// 刃刺's attack raise comes from the attack without the fight's temporary layer: with 100
// more ATK for the fight the hit grows to 160 + ⌊1.1 × 200⌋, the raise stays ⌊0.15 × 100⌋.
TEST_F(GongjijinengTest, BladeThrustRaisesFromTheAttackWithoutTemporaryChanges) {
    Zhunbei(0, 1);
    yingxiong->SetLinshiATK(100);
    EXPECT_TRUE(Fang(Jinengid::Renci));
    EXPECT_EQ(daji, (std::vector<Daji>{{"怪1", S::Wuli, 380, false}}));
    Bijiao(*yingxiong, {{Z::Gongjishangsheng, 15, 3, false}}, yingxiong);
}

// 淬毒匕首 held by the hero as a learnt hybrid: its cast leaves 慢性毒素 at the hit, and its
// trigger-time side then adds 中毒 of 3·2 + ⌊0.05 × 100⌋ for the physical hit.
TEST_F(GongjijinengTest, PoisonedDaggerCastAlsoPoisonsThroughItsTriggerTimeSide) {
    Zhunbei(0, 1);
    auto j = Jineng(Jinengid::Cuidubishou, 2);
    yingxiong->Zhudongjinenglist.push_back(j);
    yingxiong->Zhudongbeidongjineng.push_back(j);
    ctx.GetRandom().SetGameplayScript({0.9f});
    EXPECT_TRUE(Chongfang(j));
    EXPECT_EQ(daji, (std::vector<Daji>{{"怪1", S::Wuli, 150, false}}));
    Bijiao(*diren[0], {{Z::Manxingdusu, 25}, {Z::Zhongdu, 11}}, yingxiong);
}

// The descriptions of the family: each names its figures as the effect has them, level
// terms in the catalogue's form and scaling terms in their colours; 神枪 keeps its text.
TEST_F(GongjijinengTest, DescriptionsNameEveryFigure) {
    const std::string A = "<color=#FF6500>", M = "<color=#0066FF>", Y = "<color=#5E13D2>", E = "</color>";
    struct Hang {
        int32_t id;
        std::vector<std::string> yao;
    };
    const std::vector<Hang> biao = {
        {Jinengid::Zhongji, {"60+(30*技能等级)", Y + "(80%适应加成)" + E, "适应伤害", "暴击率提升20%"}},
        {Jinengid::Moshugongji,
         {"70+(30*技能等级)", Y + "(70%适应加成)" + E, "随机", "20%", "真实", "40%", "法术"}},
        {Jinengid::Chongfeng, {"第1回合", "150+(50*技能等级)", A + "(180%攻击力)" + E, "30%", "[眩晕]1回合"}},
        {Jinengid::Lianji, {"2次", "20+(10*技能等级)", Y + "(35%适应加成)" + E, "物理伤害"}},
        {Jinengid::Jinqianbiao, {"1%", "200", "1", "10", "60+(6*", Y, "70", "5*", "暴击率提升10%", "3%"}},
        {Jinengid::Hongwen, {"80+(20*技能等级)", A + "(80%攻击力)" + E, "物理伤害", "20%", "10次"}},
        {Jinengid::Gedangfanji, {"30+(15*技能等级)", Y + "(30%适应加成)" + E, "50[格挡反击]", "1回合"}},
        {Jinengid::Gongshoujianbei,
         {"60+(15*技能等级)", A + "(80%攻击力)" + E, "30+(10*技能等级)", A + "(30%攻击力)" + E, "护盾",
          "3回合"}},
        {Jinengid::Touxi,
         {"生命值最低", "50+(25*技能等级)", A + "(100%攻击力)" + E, "第1回合", "翻倍", "(10%防御)", "25%",
          A + "(2%攻击力)" + E, "[流血]"}},
        {Jinengid::Cuidubishou,
         {"30+(15*技能等级)", A + "(90%攻击力)" + E, "(5*技能等级)", A + "(15%攻击力)" + E, "[慢性毒素]",
          "(3*技能等级)", A + "(5%攻击力)" + E, "[中毒]"}},
        {Jinengid::Binghuojianshu,
         {"60+(20*技能等级)", Y + "(70%适应加成)" + E, "冰冻伤害", "(10*技能等级)", M + "(25%法术强度)" + E,
          "[冻伤]", "火焰伤害", A + "(40%攻击力)" + E, "[燃烧]"}},
        {Jinengid::Renci,
         {"90+(35*技能等级)", A + "(110%攻击力)" + E, "(5*技能等级)的防御", "15%", "[攻击上升]", "3回合"}},
        {Jinengid::Baozhajiantou,
         {"前排和中排", "80+(30*技能等级)", A + "(100%攻击力)" + E, "30%", "[眩晕]1回合"}},
        {Jinengid::Yunshishu,
         {"中排", "100+(35*技能等级)", M + "(100%法术强度)" + E, "物理伤害", "50%", "[眩晕]1回合"}},
        {Jinengid::Chiyanqiangshu,
         {"60+(25*技能等级)", A + "(110%攻击力)" + E, "(20*技能等级)", A + "(15%攻击力)" + E, "[熔化]"}},
        {Jinengid::Lianshe, {"3次", "20+(10*技能等级)", A + "(40%攻击力)" + E}},
        {Jinengid::Leidiangongji, {"40+(20*技能等级)", A + "(100%攻击力)" + E, "雷电伤害"}},
        {Jinengid::Shandiantuji, {"30+(10*技能等级)", A + "(90%攻击力)" + E, "雷电伤害", "速度", "1%"}},
        {Jinengid::Leitingyiji,
         {"80+(30*技能等级)", A + "(110%攻击力)" + E, "(15*技能等级)", A + "(20%攻击力)" + E, "[电疗]"}},
    };
    for (const Hang& h : biao) {
        const ::Jineng* j = Choujiang::Instance()->Chazhaojineng(h.id);
        ASSERT_NE(j, nullptr) << h.id;
        SCOPED_TRACE(j->Name);
        EXPECT_FALSE(j->Miaoshu.empty());
        for (const std::string& s : h.yao) EXPECT_NE(j->Miaoshu.find(s), std::string::npos) << s;
    }
    EXPECT_EQ(Choujiang::Instance()->Chazhaojineng(Jinengid::Shenqiang)->Miaoshu,
              "[每场战斗只能使用一次]\n对目标造成200+(100*技能等级)+<color=#FF6500>(240%攻击力)</"
              "color>+<color=#0066FF>("
              "120%法术强度)</color>的物理伤害\n(第10回合后该伤害翻倍且附加(目标15%最大生命值)的真实伤害)\n");
}

}  // namespace
