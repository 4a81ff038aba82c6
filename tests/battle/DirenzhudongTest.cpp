/*
 * Checks what enemy skills do when one enemy casts them on one hero: damage by kind, statuses,
 * temporary stat layers, healing and the log line. The fixture installs a passive handler that
 * records hits in daji. A cast goes from a skill id through Jineng, which copies the catalogue
 * entry, to Shifang, which hands the copy to Zhudongjineng. Where a skill rolls, the test scripts
 * the draws before the cast, so amounts can be compared exactly. Chongxin rebuilds both units and
 * empties the record; a test that casts again without it must clear daji or allow for what the
 * earlier cast left.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/Zhandou.h"
#include "battle/Zhudongjineng.h"
#include "core/Jisuan.h"
#include "core/Shanghaileixing.h"
#include "core/Shuxing.h"
#include "effects/Enemy.h"
#include "effects/Zhuangtai.h"
#include "effects/Zhuangtaiid.h"
#include "engine/Scene.h"
#include "runs/Guaiwuliebiaoscripts.h"
#include "skills/Choujiang.h"
#include "skills/Jineng.h"
#include "tests/battle/Zhandoujiaju.h"
#include "tests/core/Cejiaobeidong.h"

namespace {

using S = Shanghaileixing;
using Du = std::function<double(Shuxing&)>;

// A hero of 100 000 HP without defences (50 ATK, 40 MAG, speed 10) against an enemy caster
// of 100 ATK, 200 MAG and 10 000 HP at half health, no critical chance, an effect bonus of
// exactly 1 and no other bonus. Skills are cast at level 2 as recasts, so nothing is paid
// and the turn stays; every damage step the hero takes is recorded with its kind.
class DirenzhudongTest : public Zhandoujiaju {
protected:
    DirenzhudongTest()
        : Zhandoujiaju([](engine::Scene& scene) {
              // The component has to be in the scene before the constructor body runs, because the
              // body casts Beidong::Instance() down to this type and uses the result at once.
              scene.CreateObject("GameManager")->AddComponent<Cejiaobeidong>();
          }) {
        beidong = dynamic_cast<Cejiaobeidong*>(Beidong::Instance());
        // The handler captures the fixture, not a unit, so it compares against whichever hero the
        // last Chongxin made and needs no reinstalling when the units are replaced.
        beidong->daan = [this](Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                               const Mubiao& m) -> std::optional<Fanhuishuju> {
            // Damage over time is left out, so a poison or burn tick can't add an entry to the
            // expected hits. Yuanshi is the raw amount of the step, not the hit points lost.
            if (chufa == Chufa::Shoudaoshanghai && jichu == yingxiong && m.Jieguo != nullptr &&
                !m.Jieguo->empty() && !m.Jieguo->front().Chixushanghai)
                daji.emplace_back(m.Jieguo->front().Shanghaileixing, m.Jieguo->front().Yuanshi);
            return Fanhuishuju();
        };
        // Comes last because it creates the hero and the caster; until then both pointers are
        // null.
        Chongxin();
    }

    // Fresh units and a fresh fight.
    void Chongxin() {
        Qingkong();
        daji.clear();
        yingxiong = Yingxiong("勇者", 100000, 50, 10);
        yingxiong->SetGDMAG(40);
        guai = Diren("怪", 10000, 100);
        guai->SetGDMAG(200);
        guai->Jinengxiaoguo = 1.0f;
        guai->Hudunjiacheng = 1.0f;
        Kaishi();
        // Half health leaves 5000 points of room, so a heal shows in full: the largest one
        // expected here is 2140.
        guai->SetDQHP(5000);
        // Lines written while the fight starts are dropped, so an empty queue later proves that a
        // cast wrote nothing.
        zhandou->messageQueue.clear();
    }

    // Works on a copy, so the level and any counter a cast writes into the skill stay out of the
    // catalogue entry. The type is written ::Jineng because this method's name hides it inside the
    // class and the tests derived from it.
    std::shared_ptr<::Jineng> Jineng(int32_t id) {
        auto j = std::make_shared<::Jineng>(*Choujiang::Instance()->Huoqujineng(id));
        j->Level = 2;
        j->Juwaishengji = 0;
        return j;
    }
    bool Shifang(const std::shared_ptr<::Jineng>& j) {
        return Zhudongjineng::Instance()->Jineng(nullptr, guai, j, false);
    }
    // Makes a new copy at each call, so a use count kept on the skill starts afresh. A test about
    // repeated use must hold one object and call the other overload.
    bool Shifang(int32_t id) { return Shifang(Jineng(id)); }

    // Answers an empty string when nothing was logged, so a missing line shows up as a failed
    // comparison instead of a read from an empty queue.
    std::string Zuihou() const { return zhandou->messageQueue.empty() ? "" : zhandou->messageQueue.back(); }

    Cejiaobeidong* beidong = nullptr;
    std::shared_ptr<Shuxing> yingxiong;
    std::shared_ptr<Shuxing> guai;
    std::vector<std::pair<S, int64_t>> daji;
};

// An expected status. In the tables, chixu true goes with time 0, and chixu false with the number
// of turns left.
struct Zt {
    int32_t id;
    int64_t mag;
    int32_t time;
    bool chixu;
};
// An expected temporary stat: du reads it from the unit, zhi is the value wanted, and ming names
// it in the failure message.
struct Bian {
    bool jichu;  // on the caster, else on the hero
    const char* ming;
    Du du;
    double zhi;
};

// Wraps a getter as a reader so that rows can hold different stats in one type. It fits getters
// returning int64_t; the small values used here convert to double exactly.
Du Linshi(int64_t (Shuxing::*f)() const) {
    return [f](Shuxing& s) { return static_cast<double>((s.*f)()); };
}
// Dark resistance is reached through the unit's element entry, not a direct getter, so Linshi
// can't wrap it.
Du Ankangxing() {
    return [](Shuxing& s) { return static_cast<double>(s.Huoquyuansu(S::Heian).LinshiKangxing()); };
}

// To add a skill, add a row: the loop gives it fresh units, sets round and rolls, casts once and
// compares everything. Row 1012, for example, expects 60 physical and 60 true damage, so the hero
// must lose 120 and the line must say 120.
TEST_F(DirenzhudongTest, EveryEnemyActiveSkillOnAFixedCasterAndTarget) {
    struct Hang {
        int32_t id;
        // Row 1011 needs 10 because that skill refuses to be cast earlier; the other rows use
        // round 0, where the space tears have no round bonus.
        int32_t huihe;
        // Order matters. In row 1069, 0.5 fails the critical roll and 0.0 then lands the one-turn
        // stun.
        std::vector<float> suiji;  // scripted draws: critical rolls, then control rolls
        std::vector<std::pair<S, int64_t>> daji;
        // Compared by position and by count, so an empty list states that the hero holds no status
        // at all.
        std::vector<Zt> zhuangtai;  // what the hero holds afterwards
        std::vector<Zt> ziji;       // what the caster holds afterwards
        // Unlike the status lists, this one checks just the stats it names; an empty list checks
        // nothing.
        std::vector<Bian> bian;     // temporary layers afterwards
        // Row 1073 regains 120, half of its 240 damage; row 1079 regains 60, which is 30 % of 200
        // MAG.
        int64_t huixue;             // the caster's hit points gained
        std::string rizhi;          // the log line
    };
    const auto Def = Linshi(&Shuxing::LinshiDEF);
    const auto Res = Linshi(&Shuxing::LinshiRES);
    const auto Atk = Linshi(&Shuxing::LinshiATK);
    const auto Mag = Linshi(&Shuxing::LinshiMAG);
    // clang-format off
    const std::vector<Hang> biao = {
        {1000, 0, {}, {}, {}, {}, {}, 350, "怪使用了[再生]"},  // 50 + 3 % of 10 000
        {1001, 0, {}, {{S::Fashu, 130}}, {}, {}, {{false, "def", Def, -2}, {false, "res", Res, -2}}, 0, "怪使用了[粘液]造成130伤害"},
        {1002, 0, {0.5f}, {{S::Wuli, 165}}, {}, {}, {}, 0, "怪使用了[重击]造成165伤害"},
        {1004, 0, {}, {}, {}, {}, {{false, "atk", Atk, -5}, {false, "speed", Linshi(&Shuxing::Linshispeed), -1}}, 0, "怪使用了[蜘蛛网]"},
        {1005, 0, {}, {}, {{Zhuangtaiid::Chanrao, 140, 5, false}}, {}, {}, 0, "怪使用了[缠绕]"},
        {1006, 0, {0.0f}, {{S::Bing, 60}}, {{Zhuangtaiid::Bingdong, 0, 1, false}}, {}, {}, 0, "怪使用了[冰冻]造成60伤害"},
        {1007, 0, {0.5f}, {{S::Wuli, 130}}, {}, {}, {}, 0, "怪使用了[强力撕咬]造成130伤害"},
        {1008, 0, {}, {{S::Du, 110}}, {{Zhuangtaiid::Zhongdu, 20, 0, true}}, {}, {}, 0, "怪使用了[毒雾]造成110伤害"},
        {1009, 0, {}, {}, {}, {{Zhuangtaiid::Busi, 2, 0, true}}, {{true, "mag", Mag, 8}}, 0, "怪使用了[黑暗复苏]"},
        // The target comes out with more magic and dark resistance.
        {1010, 0, {}, {{S::Fashu, 130}, {S::Heian, 130}}, {}, {}, {{false, "res", Res, 4}, {false, "dark", Ankangxing(), 4}}, 0, "怪使用了[暗影冲击]造成260伤害"},
        {1011, 10, {}, {{S::Heian, 700}}, {{Zhuangtaiid::Kongju, 0, 3, false}}, {}, {}, 0, "怪使用了[毁灭魔法]造成700伤害"},
        {1012, 0, {0.5f, 0.5f}, {{S::Wuli, 60}, {S::Zhenshi, 60}}, {{Zhuangtaiid::Liuxue, 10, 0, true}, {Zhuangtaiid::Cuiruo, 10, 0, true}, {Zhuangtaiid::Zhongshang, 10, 0, true}}, {}, {}, 0, "怪使用了[切割]造成120伤害"},
        {1013, 0, {}, {{S::Wuli, 10}, {S::Fashu, 10}, {S::Zhenshi, 10}}, {}, {}, {}, 0, "怪使用了[空间撕裂]造成30伤害"},
        {1014, 0, {}, {{S::Heian, 300}}, {{Zhuangtaiid::Kongju, 0, 3, false}}, {}, {}, 0, "怪使用了[精神冲击]造成300伤害"},
        {1015, 0, {}, {}, {{Zhuangtaiid::Zuzhou, 0, 4, false}, {Zhuangtaiid::Kongju, 0, 4, false}}, {}, {{false, "atk", Atk, -5}, {false, "mag", Mag, -4}}, 0, "怪使用了[黑暗侵蚀]"},
        {1016, 0, {}, {{S::Wuli, 100}, {S::Fashu, 100}, {S::Zhenshi, 100}, {S::Shengmingliushi, 100}}, {}, {}, {}, 0, "怪使用了[空间撕裂]造成400伤害"},
        {1057, 0, {0.5f}, {{S::Huo, 150}}, {}, {}, {}, 0, "怪使用了[火焰喷射]造成150伤害"},
        {1059, 0, {}, {{S::Huo, 160}}, {{Zhuangtaiid::Ranshao, 64, 0, true}}, {}, {}, 0, "怪使用了[火焰吐息]造成160伤害"},
        {1060, 0, {}, {{S::Bing, 180}}, {{Zhuangtaiid::Dongshang, 20, 0, true}}, {}, {}, 0, "怪使用了[冰霜新星]造成180伤害"},
        {1061, 0, {0.0f}, {{S::Bing, 270}}, {{Zhuangtaiid::Dongshang, 36, 0, true}, {Zhuangtaiid::Bingdong, 0, 1, false}}, {}, {}, 0, "怪使用了[极寒吐息]造成270伤害"},
        {1063, 0, {0.0f}, {{S::Bing, 400}}, {{Zhuangtaiid::Dongshang, 90, 0, true}, {Zhuangtaiid::Bingdong, 0, 2, false}}, {}, {}, 0, "怪使用了[冰封万里]造成400伤害"},
        {1064, 0, {}, {{S::Du, 150}}, {{Zhuangtaiid::Zhongdu, 24, 0, true}}, {}, {}, 0, "怪使用了[瘟疫扩散]造成150伤害"},
        {1065, 0, {}, {{S::Du, 200}}, {}, {}, {{false, "def", Def, -10}, {false, "res", Res, -10}}, 0, "怪使用了[腐蚀酸液]造成200伤害"},
        {1066, 0, {}, {}, {{Zhuangtaiid::Manxingdusu, 20, 0, true}}, {}, {}, 0, "怪使用了[剧毒孢子]"},
        {1068, 0, {}, {{S::Leidian, 190}}, {}, {}, {}, 0, "怪使用了[连锁闪电]造成190伤害"},
        {1069, 0, {0.5f, 0.0f}, {{S::Leidian, 180}}, {{Zhuangtaiid::Dianliao, 36, 0, true}, {Zhuangtaiid::Xuanyun, 0, 1, false}}, {}, {}, 0, "怪使用了[天雷击]造成180伤害"},
        {1071, 0, {}, {{S::Leidian, 240}}, {{Zhuangtaiid::Dianliao, 76, 0, true}}, {}, {}, 0, "怪使用了[雷暴领域]造成240伤害"},
        {1072, 0, {0.5f}, {{S::Heian, 180}}, {}, {}, {}, 0, "怪使用了[影袭]造成180伤害"},
        {1073, 0, {}, {{S::Heian, 240}}, {}, {}, {}, 120, "怪使用了[虚空吞噬]造成240伤害"},
        {1075, 0, {}, {{S::Heian, 190}}, {{Zhuangtaiid::Kongju, 0, 3, false}}, {}, {}, 0, "怪使用了[恐惧之触]造成190伤害"},
        {1076, 0, {}, {{S::Guangming, 250}}, {}, {}, {}, 0, "怪使用了[圣光爆裂]造成250伤害"},
        {1077, 0, {}, {{S::Guangming, 220}}, {}, {}, {}, 0, "怪使用了[净化之光]造成220伤害"},
        {1079, 0, {}, {{S::Guangming, 200}}, {}, {}, {}, 60, "怪使用了[极昼辉光]造成200伤害"},
        {1080, 0, {}, {{S::Heian, 460}}, {}, {}, {}, 0, "怪使用了[湮灭射线]造成460伤害"},
        {1082, 0, {}, {{S::Huo, 130}}, {{Zhuangtaiid::Ronghua, 15, 0, true}}, {}, {}, 0, "怪使用了[熔火]造成130伤害"},
        {1083, 0, {}, {{S::Wuli, 120}, {S::Bing, 120}}, {{Zhuangtaiid::Dongshang, 10, 0, true}}, {}, {}, 0, "怪使用了[霜牙]造成240伤害"},
        {1084, 0, {}, {{S::Wuli, 171}}, {}, {}, {{false, "def", Def, -20}}, 0, "怪使用了[巨钳]造成171伤害"},
    };
    // clang-format on
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.id);
        Chongxin();
        jisuan->Sethuiheshu(h.huihe);
        ctx.GetRandom().SetGameplayScript(h.suiji);
        const int64_t xue = guai->DQHP();
        const int64_t yingxiongxue = yingxiong->DQHP();
        EXPECT_TRUE(Shifang(h.id));
        // A draw left over would mean that a roll the row expects never took place.
        EXPECT_EQ(ctx.GetRandom().ScriptRemaining(), 0u);
        EXPECT_EQ(daji, h.daji);
        int64_t zong = 0;
        for (const auto& [leixing, shu] : h.daji) zong += shu;
        // Raw amounts can be compared with hit points lost because the hero has no defences;
        // giving the hero any would break this sum.
        EXPECT_EQ(yingxiongxue - yingxiong->DQHP(), zong);
        EXPECT_EQ(guai->DQHP() - xue, h.huixue);
        EXPECT_EQ(Zuihou(), h.rizhi);
        for (const auto& [danwei, yao] : {std::pair{yingxiong, &h.zhuangtai}, std::pair{guai, &h.ziji}}) {
            // Must be an ASSERT, since the loop below indexes both lists by the same position. A
            // failure here ends the whole test, so later rows are not run.
            ASSERT_EQ(danwei->Zhuangtailist.size(), yao->size());
            for (std::size_t i = 0; i < yao->size(); ++i) {
                const Zhuangtai& z = *danwei->Zhuangtailist[i];
                const Zt& y = (*yao)[i];
                SCOPED_TRACE(y.id);
                EXPECT_EQ(z.Id, y.id);
                EXPECT_EQ(z.Mag, y.mag);
                EXPECT_EQ(z.Time, y.time);
                EXPECT_EQ(z.Chixu, y.chixu);
                // Stun and freeze have their id, amount and time checked above but are exempt from
                // the three checks below.
                if (z.Id == Zhuangtaiid::Xuanyun || z.Id == Zhuangtaiid::Bingdong) continue;
                // The caster's, dispellable; those that count down show their turns.
                EXPECT_EQ(z.Gongjizhe.lock(), guai);
                EXPECT_TRUE(z.Kequsan);
                EXPECT_EQ(z.Wenbenxianshi == Wenbenxianshi::Time, !y.chixu);
            }
        }
        // An expected layer is read from the caster or the hero as jichu says, so row 1009 finds
        // its +8 MAG on the caster.
        for (const Bian& b : h.bian) EXPECT_DOUBLE_EQ(b.du(b.jichu ? *guai : *yingxiong), b.zhi) << b.ming;
    }
}

// One module kind for the whole cast, fitted Teshuzhi(1) times and named once; never
// dispellable.
TEST_F(DirenzhudongTest, AModuleIsDrawnOnceAndFittedByTheSpecialValue) {
    struct Hang {
        // The one draw that picks the kind: 0.0 gives attack, 0.5 defence and 0.9 repair.
        float chou;
        // The number fitted is T + 1: one at 0, three at 2 and none at -1.
        int64_t T;
        std::string rizhi;
        std::size_t hudun;
        // Defence and repair raise their stat by 2 a module, so three give 6. Healing does not
        // scale that way: three repairs restore 2140, not 3 x 750 = 2250.
        int64_t def, hph, huixue;
        // At T = 2 the three attack modules give 0.66 and 0.21, more than three times the 0.2 and
        // 0.05 of the single one, so these can't be multiplied up from the first row.
        float zengshang, per;
        int64_t mokuai;
    };
    const std::vector<Hang> biao = {
        {0.0f, 0, "怪使用了[添加模块]安装了攻击模块", 0, 0, 0, 0, 0.2f, 0.05f, 1},
        {0.5f, 0, "怪使用了[添加模块]安装了防御模块", 1, 2, 0, 0, 0.0f, 0.0f, 1},
        {0.9f, 0, "怪使用了[添加模块]安装了修复模块", 0, 0, 2, 750, 0.0f, 0.0f, 1},
        // T = 2: three shields and three raises, one name, 3 modules.
        {0.5f, 2, "怪使用了[添加模块]安装了防御模块", 3, 6, 0, 0, 0.0f, 0.0f, 3},
        {0.9f, 2, "怪使用了[添加模块]安装了修复模块", 0, 0, 6, 2140, 0.0f, 0.0f, 3},
        {0.0f, 2, "怪使用了[添加模块]安装了攻击模块", 0, 0, 0, 0, 0.66f, 0.21f, 3},
        // Below 1 nothing is fitted.
        {0.5f, -1, "怪使用了[添加模块]安装了", 0, 0, 0, 0, 0.0f, 0.0f, 0},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(std::to_string(h.chou) + " " + std::to_string(h.T));
        Chongxin();
        // Set after Chongxin, which replaces the caster and would lose the bonus.
        guai->Teshuzhijiacheng = h.T;
        ctx.GetRandom().SetGameplayScript({h.chou});
        const int64_t xue = guai->DQHP();
        // True even for T = -1: the cast counts as made, and its log line simply ends without a
        // module name.
        EXPECT_TRUE(Shifang(1003));
        EXPECT_EQ(Zuihou(), h.rizhi);
        EXPECT_EQ(guai->Hudunlist.size(), h.hudun);
        // Three defence modules leave three separate shields of 20, not one of 60.
        for (const Hudunlei& d : guai->Hudunlist) {
            EXPECT_EQ(d.Shuzhi, 20);
            EXPECT_EQ(d.Time, 4);
            EXPECT_FALSE(d.Xuhuanhudun);
            EXPECT_EQ(d.Chixu, Hudunchixu::Zhandoujieshuqingkong);
        }
        EXPECT_EQ(guai->LinshiDEF(), h.def);
        EXPECT_EQ(guai->LinshiHPH(), h.hph);
        EXPECT_EQ(guai->DQHP() - xue, h.huixue);
        EXPECT_FLOAT_EQ(guai->LinshiZengshang(), h.zengshang);
        EXPECT_FLOAT_EQ(guai->LinshiPER(), h.per);
        const std::shared_ptr<Zhuangtai> mokuai = Zhaozhuangtai(*guai, Zhuangtaiid::Mokuai);
        // The T = -1 row has no module count to compare, so it skips the lookup's null check.
        if (h.mokuai > 0) {
            ASSERT_NE(mokuai, nullptr);
            EXPECT_EQ(mokuai->Mag, h.mokuai);
            EXPECT_FALSE(mokuai->Kequsan);
        }
    }
}

TEST_F(DirenzhudongTest, TheDestructionMagicWaitsForRoundTenAndComesOncePerFight) {
    // One object is kept for all three casts because the use is marked on the skill itself, in
    // Zhudongxishu1; casting by id would start with a new copy each time.
    const std::shared_ptr<::Jineng> huimie = Jineng(1011);
    jisuan->Sethuiheshu(9);
    EXPECT_FALSE(Shifang(huimie));
    EXPECT_TRUE(daji.empty());
    EXPECT_TRUE(zhandou->messageQueue.empty());  // no line and no tip
    jisuan->Sethuiheshu(10);
    EXPECT_TRUE(Shifang(huimie));
    EXPECT_EQ(huimie->Zhudongxishu1, 1);
    // Still round 10, so it is the mark from the first use that refuses this cast, not the round.
    EXPECT_FALSE(Shifang(huimie));
    EXPECT_EQ(daji.size(), 1u);
}

// The round bonus of the space tears: at round 20 each flat hit is twice round 0's.
TEST_F(DirenzhudongTest, SpaceTearsGrowWithTheRound) {
    // Each flat hit of 10 at round 0 becomes 20. For 1016 the round 0 amount is 50 + 0.25 x 200 =
    // 100, and doubling both parts gives 200.
    jisuan->Sethuiheshu(20);
    EXPECT_TRUE(Shifang(1013));
    EXPECT_EQ(daji, (std::vector<std::pair<S, int64_t>>{{S::Wuli, 20}, {S::Fashu, 20}, {S::Zhenshi, 20}}));
    daji.clear();
    // k = 2: 2 x 50 and 2 x 0.25 x 200.
    EXPECT_TRUE(Shifang(1016));
    ASSERT_EQ(daji.size(), 4u);
    for (const auto& [leixing, shu] : daji) EXPECT_EQ(shu, 200);
}

TEST_F(DirenzhudongTest, HolyBurstSpendsTheFirstHolyLight) {
    guai->Tianjiabuff(std::make_shared<Zhuangtai>(Zhuangtaicanshu{.id = Zhuangtaiid::Shengguang, .mag = 4}));
    // Holding the pointer lets the test read the status after the cast, whether or not the unit
    // still lists it.
    const std::shared_ptr<Zhuangtai> shengguang = Zhaozhuangtai(*guai, Zhuangtaiid::Shengguang);
    ASSERT_NE(shengguang, nullptr);
    ASSERT_EQ(shengguang->Mag, 4);
    EXPECT_TRUE(Shifang(1076));
    EXPECT_EQ(daji, (std::vector<std::pair<S, int64_t>>{{S::Guangming, 450}}));  // 1.8 x 250
    // Spent, not removed by the cast; the status engine lets a spent status go in its time.
    EXPECT_EQ(shengguang->Mag, 0);
    daji.clear();
    // The status now stands at 0, so the same skill falls back to its plain 250.
    EXPECT_TRUE(Shifang(1076));
    EXPECT_EQ(daji, (std::vector<std::pair<S, int64_t>>{{S::Guangming, 250}}));
}

TEST_F(DirenzhudongTest, AnnihilationHitsHarderStrictlyBelowThirtyPercent) {
    // 30000 is exactly 30 % of the hero's 100000 and still takes the plain 460; one point less
    // takes 1.5 times that, 690.
    for (const auto& [xue, shanghai] : {std::pair<int64_t, int64_t>{30000, 460}, {29999, 690}}) {
        SCOPED_TRACE(xue);
        Chongxin();
        yingxiong->SetDQHP(xue);
        EXPECT_TRUE(Shifang(1080));
        EXPECT_EQ(daji, (std::vector<std::pair<S, int64_t>>{{S::Heian, shanghai}}));
    }
}

// Frost fang's frostbite and the pincer's cracked armour are bare level terms; the hits
// grow with the bonuses.
TEST_F(DirenzhudongTest, LevelTermsWithoutBonusStayBare) {
    // With both bonuses raised, the hits double from the table's values, 120 to 240 and 171 to
    // 342, while the frostbite stays at 10 and the armour loss at 20.
    guai->Jinengxiaoguo = 2.0f;
    guai->Jinengxishujiacheng = 1.0f;
    EXPECT_TRUE(Shifang(1083));
    EXPECT_EQ(daji, (std::vector<std::pair<S, int64_t>>{{S::Wuli, 240}, {S::Bing, 240}}));
    const std::shared_ptr<Zhuangtai> dongshang = Zhaozhuangtai(*yingxiong, Zhuangtaiid::Dongshang);
    ASSERT_NE(dongshang, nullptr);
    EXPECT_EQ(dongshang->Mag, 10);
    daji.clear();
    EXPECT_TRUE(Shifang(1084));
    EXPECT_EQ(daji, (std::vector<std::pair<S, int64_t>>{{S::Wuli, 342}}));  // 2 x 56 + 2 x 115
    EXPECT_EQ(yingxiong->LinshiDEF(), -20);
}

TEST_F(DirenzhudongTest, ShadowStrikeAddsToTheCriticalChance) {
    guai->Pershangxian = 1.0f;
    guai->Perqshangxian = 4.0f;
    // A multiplier of 2 makes a critical hit visible in the amount: 360 against 180.
    guai->SetGDPERQ(2.0f);
    // The caster has no critical chance of its own, so the skill supplies the whole 0.3. The roll
    // must be strictly below it: 0.29 is critical, 0.3 is not.
    ctx.GetRandom().SetGameplayScript({0.29f});
    EXPECT_TRUE(Shifang(1072));
    EXPECT_EQ(daji, (std::vector<std::pair<S, int64_t>>{{S::Heian, 360}}));
    daji.clear();
    ctx.GetRandom().SetGameplayScript({0.3f});
    EXPECT_TRUE(Shifang(1072));
    EXPECT_EQ(daji, (std::vector<std::pair<S, int64_t>>{{S::Heian, 180}}));
}

TEST_F(DirenzhudongTest, PurifyingLightDispelsOneMorePositiveStatusThanTheSpecialValue) {
    for (int32_t id : {Zhuangtaiid::Qianghua, Zhuangtaiid::Zaisheng, Zhuangtaiid::Gongjishangsheng}) {
        yingxiong->Tianjiabuff(
            std::make_shared<Zhuangtai>(Zhuangtaicanshu{.id = id, .mag = 5, .time = 3, .chixu = false}));
    }
    yingxiong->Tianjiabuff(
        std::make_shared<Zhuangtai>(Zhuangtaicanshu{.id = Zhuangtaiid::Zhongdu, .mag = 5}));
    ASSERT_EQ(yingxiong->Zhuangtailist.size(), 4u);
    // With T = 1 the skill takes two of the three positive statuses. One of them and the poison
    // remain, which makes the 2 counted below; which positive one survives is not fixed here.
    guai->Teshuzhijiacheng = 1;
    EXPECT_TRUE(Shifang(1077));
    // Needed before counting, so that statuses the cast has ended are gone from the list.
    yingxiong->Yichubuff();
    ASSERT_EQ(yingxiong->Zhuangtailist.size(), 2u);
    EXPECT_NE(Zhaozhuangtai(*yingxiong, Zhuangtaiid::Zhongdu), nullptr);
}

// Steps on the caster and per-target steps against extra hits: the revival acts once, the
// regeneration heals once per hit, the daylight heals once after all its hits.
TEST_F(DirenzhudongTest, OnceOnTheCasterAgainstOncePerHit) {
    // Two extra hits make three in all. The units are not rebuilt between the casts, because the
    // last one depends on the MAG the revival added.
    guai->Gongjicishujiacheng = 2;
    EXPECT_TRUE(Shifang(1009));
    // Acting once per hit would give 24 here and 6 for the status below.
    EXPECT_EQ(guai->LinshiMAG(), 8);
    EXPECT_EQ(Zhaozhuangtai(*guai, Zhuangtaiid::Busi)->Mag, 2);
    const int64_t xue = guai->DQHP();
    EXPECT_TRUE(Shifang(1000));
    EXPECT_EQ(guai->DQHP() - xue, 3 * 350);
    const int64_t xue2 = guai->DQHP();
    EXPECT_TRUE(Shifang(1079));
    // No clearing was needed before this count, since the revival and the regeneration deal the
    // hero no damage.
    EXPECT_EQ(daji.size(), 3u);
    // 0.3 x 208 = 62.4, cut to 62; healing after each of the three hits would give 186.
    EXPECT_EQ(guai->DQHP() - xue2, 62);  // 30 % of the 208 MAG the revival left
}

}  // namespace
