/*
 * Checks what each equipment skill does when the manager's Chufazhuangbeijineng is called with a
 * trigger. A test builds a hero by hand, hangs skills on worn items with Chuan, fires a trigger
 * and reads the fields that changed on the hero, the item, a passed status or a target. The
 * effects are written in place, so the order is always prepare, hang, fire, read. A large table
 * covers skills that act on the wearer or the item; separate tests cover added statuses, the mode
 * that silences skills, the halving of negative statuses and the extra damage after an attack.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/Fanhuishuju.h"
#include "effects/Zhuangtai.h"
#include "effects/Zhuangtaiid.h"
#include "equipment/Zhuangbeijinengid.h"
#include "tests/equipment/Zhuangbeijiaju.h"

namespace {

using Zhuangbeijinengxiaoguo = Zhuangbeijiaju;
using Danwei = std::shared_ptr<Shuxing>;
namespace J = Zhuangbeijinengid;

// One worn item carrying the given skills (full catalogue copies at their levels).
std::shared_ptr<Zhuangbeishuxing> Chuan(Zhuangbeijiaju& f, const Danwei& hero,
                                        const std::vector<Zhuangbeijineng>& jineng, int64_t jcatk = 0) {
    (void)f;
    // The item is linked to its wearer by hand, in both directions, instead of through
    // Jihuozhuangbei, so no put-on effect has run before the trigger under test. It is not added
    // to the slot's list either.
    auto z = std::make_shared<Zhuangbeishuxing>();
    z->Beilv = 1.0f;
    // The base attack matters for the attack skills: above zero they change the item's percentage,
    // at zero they add a flat amount.
    z->JCAtk = jcatk;
    z->Zhuangbeijineng = jineng;
    z->Jihuo = true;
    z->Zhuangbeizhe = hero;
    hero->youxizhuangbei.push_back(z);
    return z;
}

TEST_F(Zhuangbeijinengxiaoguo, EachIdOnItsTrigger) {
    // One table row: `zhunbei` adjusts the hero before the item is hung, `yichu` asks for the
    // effect of taking off, and `jiancha` sees hero and item after the call. `jcatk` comes last
    // with a default, so rows that need no base attack leave it out.
    struct Anli {
        const char* what;
        int32_t id, level;
        Chufa chufa;
        bool yichu;
        std::function<void(Shuxing&)> zhunbei;
        std::function<void(const Shuxing&, const Zhuangbeishuxing&)> jiancha;
        int64_t jcatk = 0;
    };
    const auto wu = [](Shuxing&) {};
    // The expected values fit 0.01 per level for penetration, critical chance, the probability
    // bonus and the item's attack percentage (level 5 gives 0.05), and 0.05 per level for critical
    // damage and its cap (1.5 becomes 1.55, cap level 2 gives 0.1). Taking off applies the
    // opposite sign to a hero that never had the bonus, hence -1 for an extra attack and a gain
    // for a cut.
    const std::vector<Anli> biao = {
        {"4: damage increase per level", J::Yueguang, 3, Chufa::Huihekaishi, false, wu,
         [](const Shuxing& s, const Zhuangbeishuxing&) { EXPECT_FLOAT_EQ(s.LinshiZengshang(), 0.03f); }},
        {"4 ignores other triggers", J::Yueguang, 3, Chufa::Zhandoukaishi, false, wu,
         [](const Shuxing& s, const Zhuangbeishuxing&) { EXPECT_EQ(s.LinshiZengshang(), 0.0f); }},
        {"47: a fixed 5%", J::Xunengshenqiang, 3, Chufa::Huihekaishi, false, wu,
         [](const Shuxing& s, const Zhuangbeishuxing&) { EXPECT_FLOAT_EQ(s.LinshiZengshang(), 0.05f); }},
        {"6: one more attack", J::Jisugongji, 1, Chufa::Tianjia, false, wu,
         [](const Shuxing& s, const Zhuangbeishuxing&) { EXPECT_EQ(s.Gongjicishujiacheng, 1); }},
        {"6 taken off", J::Jisugongji, 1, Chufa::Tianjia, true, wu,
         [](const Shuxing& s, const Zhuangbeishuxing&) { EXPECT_EQ(s.Gongjicishujiacheng, -1); }},
        {"6 is not a bus trigger's", J::Jisugongji, 1, Chufa::Huihekaishi, false, wu,
         [](const Shuxing& s, const Zhuangbeishuxing&) { EXPECT_EQ(s.Gongjicishujiacheng, 0); }},
        {"7: armour penetration", J::Pojia, 5, Chufa::Tianjia, false, wu,
         [](const Shuxing& s, const Zhuangbeishuxing&) { EXPECT_FLOAT_EQ(s.Baifenbihujiachuantou, 0.05f); }},
        {"8: spell penetration", J::Pofa, 5, Chufa::Tianjia, false, wu,
         [](const Shuxing& s, const Zhuangbeishuxing&) { EXPECT_FLOAT_EQ(s.Baifenbifashuchuantou, 0.05f); }},
        {"17 on an item with attack: its percentage", 17, 5, Chufa::Tianjia, false, wu,
         [](const Shuxing&, const Zhuangbeishuxing& z) {
             // With base attack 100, level 5 becomes 5% and the flat field must stay untouched.
             EXPECT_FLOAT_EQ(z.BfbAtk, 0.05f);
             EXPECT_EQ(z.EwaiAtk, 0);
         },
         100},
        {"17 on an item without attack: a flat amount", 17, 5, Chufa::Tianjia, false, wu,
         [](const Shuxing&, const Zhuangbeishuxing& z) {
             // A percentage of zero attack would add nothing, so here level 5 gives 5 points.
             EXPECT_EQ(z.EwaiAtk, 5);
             EXPECT_EQ(z.BfbAtk, 0.0f);
         }},
        {"25 cuts", 25, 5, Chufa::Tianjia, false, wu,
         [](const Shuxing&, const Zhuangbeishuxing& z) { EXPECT_FLOAT_EQ(z.BfbAtk, -0.05f); }, 100},
        {"25 taken off gives back", 25, 5, Chufa::Tianjia, true, wu,
         [](const Shuxing&, const Zhuangbeishuxing& z) { EXPECT_FLOAT_EQ(z.BfbAtk, 0.05f); }, 100},
        {"23: armour penetration of the item", 23, 2, Chufa::Tianjia, false, wu,
         [](const Shuxing&, const Zhuangbeishuxing& z) { EXPECT_EQ(z.EwaiHjct, 2); }},
        {"34: critical chance", J::Baojilvqianghua, 2, Chufa::Tianjia, false,
         [](Shuxing& s) { s.SetGDPER(0.5f); },
         [](const Shuxing& s, const Zhuangbeishuxing&) { EXPECT_FLOAT_EQ(s.GDPER(), 0.52f); }},
        {"37: its cut", J::Baojilvruohua, 2, Chufa::Tianjia, false, [](Shuxing& s) { s.SetGDPER(0.5f); },
         [](const Shuxing& s, const Zhuangbeishuxing&) { EXPECT_FLOAT_EQ(s.GDPER(), 0.48f); }},
        {"35: critical damage", J::Baojishanghaiqianghua, 1, Chufa::Tianjia, false, wu,
         [](const Shuxing& s, const Zhuangbeishuxing&) { EXPECT_FLOAT_EQ(s.GDPERQ(), 1.55f); }},
        {"38: its cut", J::Baojishanghairuohua, 1, Chufa::Tianjia, false, wu,
         [](const Shuxing& s, const Zhuangbeishuxing&) { EXPECT_FLOAT_EQ(s.GDPERQ(), 1.45f); }},
        {"36: the critical cap", J::Baojishangxianqianghua, 2, Chufa::Tianjia, false, wu,
         [](const Shuxing& s, const Zhuangbeishuxing&) { EXPECT_FLOAT_EQ(s.Perqshangxian, 0.1f); }},
        {"39 taken off raises the cap", J::Baojishangxianruohua, 2, Chufa::Tianjia, true, wu,
         [](const Shuxing& s, const Zhuangbeishuxing&) { EXPECT_FLOAT_EQ(s.Perqshangxian, 0.1f); }},
        {"42: probability bonus", J::Xingyun, 10, Chufa::Tianjia, false, wu,
         [](const Shuxing& s, const Zhuangbeishuxing&) { EXPECT_FLOAT_EQ(s.Gailvjiacheng, 0.1f); }},
        {"45: variance bounds", J::Chuanshuobodong, 1, Chufa::Tianjia, false, wu,
         [](const Shuxing& s, const Zhuangbeishuxing&) {
             // The fixture sets both bounds to 1.0, so the lower one gains 0.1 and the upper one
             // 0.3.
             EXPECT_FLOAT_EQ(s.Bodongmin, 1.1f);
             EXPECT_FLOAT_EQ(s.Bodongmax, 1.3f);
         }},
        {"46 on put-on: luck counts double", J::Tianming, 1, Chufa::Tianjia, false, wu,
         [](const Shuxing& s, const Zhuangbeishuxing&) { EXPECT_FLOAT_EQ(s.Xingyungailvjiacheng, 0.002f); }},
        // As the game has it: 5 luck gives +100%, a hundred times the text's promise.
        {"46 at battle start: Lucky x 0.2 on the plain stats", J::Tianming, 1, Chufa::Zhandoukaishi, false,
         [](Shuxing& s) {
             s.Lucky = 5.0f;
             s.SetGDDEF(40);
         },
         [](const Shuxing& s, const Zhuangbeishuxing&) {
             // 5 * 0.2 = 1.0, so the whole plain value is added once more in the temporary layer:
             // 100 for the fixture's attack and 40 for the defence set above.
             EXPECT_EQ(s.LinshiATK(), 100);
             EXPECT_EQ(s.LinshiDEF(), 40);
             // The luck factor stays at 0.001 here; only the put-on case above brings it to 0.002.
             EXPECT_EQ(s.Xingyungailvjiacheng, 0.001f);
         }},
        {"48: half the higher of attack and spell power", J::Wanhuashenqiang, 1, Chufa::Zhandoukaishi, false,
         [](Shuxing& s) {
             s.SetGDATK(300);
             s.SetGDMAG(500);
         },
         [](const Shuxing& s, const Zhuangbeishuxing&) {
             // The higher value is spell power, so 500 / 2 = 250 goes to both stats; taking attack
             // instead would have given 150.
             EXPECT_EQ(s.LinshiATK(), 250);
             EXPECT_EQ(s.LinshiMAG(), 250);
         }},
        {"48 with both equal", J::Wanhuashenqiang, 1, Chufa::Zhandoukaishi, false,
         [](Shuxing& s) {
             s.SetGDATK(500);
             s.SetGDMAG(500);
         },
         [](const Shuxing& s, const Zhuangbeishuxing&) { EXPECT_EQ(s.LinshiATK(), 250); }},
        {"49 on put-on: true damage", J::Guanchuan, 1, Chufa::Tianjia, false, wu,
         [](const Shuxing& s, const Zhuangbeishuxing&) {
             // The lookup is done on a copy, so that it cannot alter the hero being checked.
             Shuxing kaobei = s;
             EXPECT_FLOAT_EQ(kaobei.Huoquyuansu(Shanghaileixing::Zhenshi).Zengshang, 0.2f);
             // The skill is split by trigger: putting on gives the true damage, and penetration
             // waits for the start of battle.
             EXPECT_EQ(s.Linshibaifenbihujiachuantou(), 0.0f);
         }},
        {"49 at battle start: penetration", J::Guanchuan, 1, Chufa::Zhandoukaishi, false, wu,
         [](const Shuxing& s, const Zhuangbeishuxing&) {
             EXPECT_FLOAT_EQ(s.Linshibaifenbihujiachuantou(), 0.4f);
             EXPECT_FLOAT_EQ(s.Linshibaifenbifashuchuantou(), 0.4f);
             // The opposite check: the battle start alone must not create the element entry that
             // belongs to put-on.
             EXPECT_TRUE(s.yuansulist.empty());
         }},
        {"33: 3% of lost mana to mana and life", J::Molihuifu, 1, Chufa::Huihekaishi, false,
         [](Shuxing& s) {
             // All 1000 mana is lost, so 3% is 30, and the same 30 goes to mana (0 to 30) and to
             // life (500 to 530).
             s.SetDQMP(0);
             s.SetDQHP(500);
         },
         [](const Shuxing& s, const Zhuangbeishuxing&) {
             EXPECT_EQ(s.DQMP(), 30);
             EXPECT_EQ(s.DQHP(), 530);
         }},
        {"33 with nothing lost heals nothing", J::Molihuifu, 1, Chufa::Huihekaishi, false,
         [](Shuxing& s) { s.SetDQHP(500); },
         [](const Shuxing& s, const Zhuangbeishuxing&) {
             // Mana is full, so the amount is 3% of zero. The 500 missing life does not count
             // towards it.
             EXPECT_EQ(s.DQMP(), 1000);
             EXPECT_EQ(s.DQHP(), 500);
         }},
        {"ids without an effect do nothing", 0, 1, Chufa::Zhandoukaishi, false, wu,
         [](const Shuxing& s, const Zhuangbeishuxing& z) {
             EXPECT_EQ(s.LinshiZengshang(), 0.0f);
             EXPECT_EQ(z.EwaiAtk, 0);
         }},
    };
    for (const Anli& a : biao) {
        SCOPED_TRACE(a.what);
        // A new hero for each row, because the effects stay on the hero and would add up across
        // rows.
        Danwei hero = Yingxiong(0);
        a.zhunbei(*hero);
        auto z = Chuan(*this, hero, {Hang(a.id, a.level)}, a.jcatk);
        const Fanhuishuju daan = zhuangbei->Chufazhuangbeijineng(a.chufa, hero, {}, a.yichu, nullptr);
        // These skills change the hero or the item directly, so the returned result must stay
        // empty.
        EXPECT_EQ(daan.Yuanshi, 0);
        EXPECT_EQ(daan.Jiacheng(), 0.0f);
        a.jiancha(*hero, *z);
    }
}

TEST_F(Zhuangbeijinengxiaoguo, StarShieldAddsItsStatus) {
    Danwei hero = Yingxiong(0);
    Chuan(*this, hero, {Hang(J::Xingguangshouhu, 1)});
    zhuangbei->Chufazhuangbeijineng(Chufa::Zhandoukaishi, hero);
    // The size is asserted first because the next line indexes the list.
    ASSERT_EQ(hero->Zhuangtailist.size(), 1u);
    const Zhuangtai& z = *hero->Zhuangtailist[0];
    EXPECT_EQ(z.Id, Zhuangtaiid::Mianshangshangsheng);
    EXPECT_EQ(z.Mag, 50);
    EXPECT_EQ(z.Time, 4);
    EXPECT_FALSE(z.Chixu);
    // The wearer is also recorded as the source of the status. The field is a weak pointer, so a
    // status held in the hero's own list does not keep that hero alive.
    EXPECT_EQ(z.Gongjizhe.lock(), hero);
}

TEST_F(Zhuangbeijinengxiaoguo, BaseStatsModeSilencesEverySkill) {
    Wushuxing(true);
    Danwei hero = Yingxiong(0);
    // One skill writes to the hero and the other to the item, and both would act on put-on, so the
    // two checks cover both places an effect can land.
    auto z = Chuan(*this, hero, {Hang(J::Jisugongji, 1), Hang(17, 5)});
    zhuangbei->Chufazhuangbeijineng(Chufa::Tianjia, hero);
    EXPECT_EQ(hero->Gongjicishujiacheng, 0);
    EXPECT_EQ(z->EwaiAtk, 0);
}

TEST_F(Zhuangbeijinengxiaoguo, BlessingHalvesIncomingNegativeStatuses) {
    // This local name hides the fixture's Hang method, which is why the call below needs `this->`.
    struct Hang {
        Zhengfubuff zhengfu;
        int64_t mag;
        int32_t time;
        int64_t xinmag;
        int32_t xintime;
    };
    // Halves round up: 5 becomes 3, 3 becomes 2 and 1 stays 1, so halving never removes a status
    // of one point or one turn. A time of 0 stays 0, and a positive status passes unchanged.
    const std::vector<Hang> biao = {
        {Zhengfubuff::Fumianbuff, 5, 3, 3, 2},
        {Zhengfubuff::Fumianbuff, 1, 1, 1, 1},
        {Zhengfubuff::Fumianbuff, 10, 0, 5, 0},
        {Zhengfubuff::Zhengmianbuff, 5, 3, 5, 3},
    };
    Danwei hero = Yingxiong(0);
    Chuan(*this, hero, {this->Hang(J::Zhufu, 1)});
    for (const Hang& h : biao) {
        Zhuangtai z;
        z.Zhengfubuff = h.zhengfu;
        z.Mag = h.mag;
        z.Time = h.time;
        // The status is passed by address and changed before anyone stores it; the hero's own
        // status list is not involved.
        zhuangbei->Chufazhuangbeijineng(Chufa::Tianjiazhuangtai, hero, {}, false, &z);
        EXPECT_EQ(z.Mag, h.xinmag) << h.mag;
        EXPECT_EQ(z.Time, h.xintime) << h.time;
    }
    // Without a status nothing happens.
    zhuangbei->Chufazhuangbeijineng(Chufa::Tianjiazhuangtai, hero);
}

class Leidianjineng : public Zhuangbeijinengxiaoguo {
protected:
    // Life is far above any damage dealt here, so a living target survives and the loss can be
    // read exactly. For a dead one, life 0 and the flag are set together.
    Danwei Mubiao(bool cunhuo = true) {
        auto m = std::make_shared<Shuxing>();
        m->SetGDHP(100000);
        m->SetDQHP(cunhuo ? 100000 : 0);
        m->Cunhuo = cunhuo;
        return m;
    }
    // An attack's results: two hits with the attack flag and one without.
    std::vector<Fanhuishuju> Jieguo() {
        // The third result keeps its default flag and must cause no extra hit, which is why the
        // expected damage is doubled, not tripled.
        std::vector<Fanhuishuju> j(3);
        j[0].Gongjixiaoguo = j[1].Gongjixiaoguo = true;
        return j;
    }
};

TEST_F(Leidianjineng, OnceForTwoCopiesOnePerAttackResult) {
    Danwei hero = Yingxiong(0);
    hero->SetGDATK(100);
    // Two of the three items carry Dianren and two carry Xingyun, so one set-up shows both the
    // skill that acts once and the skill that adds up.
    Chuan(*this, hero, {Hang(J::Dianren, 1)});
    Chuan(*this, hero, {Hang(J::Dianren, 1), Hang(J::Xingyun, 10)});
    Chuan(*this, hero, {Hang(J::Xingyun, 10)});
    Danwei m = Mubiao();
    std::vector<Fanhuishuju> jieguo = Jieguo();
    zhuangbei->Chufazhuangbeijineng(Chufa::Gongji, hero, {m, &jieguo});
    // A tenth of 100 attack is 10 for each of the two flagged results. If both copies acted, the
    // loss would be 40.
    EXPECT_EQ(m->DQHP(), 100000 - 2 * 10);
    // Copies of a skill without the flag each act: two items with 42 add twice.
    zhuangbei->Chufazhuangbeijineng(Chufa::Tianjia, hero);
    // Level 10 gives 0.1 on each of the two items.
    EXPECT_FLOAT_EQ(hero->Gailvjiacheng, 0.2f);
    // A call with no results or no target hits nothing.
    zhuangbei->Chufazhuangbeijineng(Chufa::Gongji, hero, {m, nullptr});
    zhuangbei->Chufazhuangbeijineng(Chufa::Gongji, hero, {nullptr, &jieguo});
    // Compared with the same total as before, so neither incomplete call added damage.
    EXPECT_EQ(m->DQHP(), 100000 - 2 * 10);
}

TEST_F(Leidianjineng, TheAmountsAndTheDeadTarget) {
    struct Hang {
        const char* what;
        int32_t id;
        int64_t atk, mag, speed;
        bool cunhuo;
        int64_t shanghai;  // per attack result
    };
    // The rows for 50 show the whole-number cut: 250 / 10 = 25, while 9 / 10 falls to 0. The
    // dead-target rows repeat the stats of rows that do deal damage, so only the target's state
    // can explain their zero.
    const std::vector<Hang> biao = {
        {"50: a tenth of the attack", J::Dianren, 250, 0, 0, true, 25},
        {"50 below one point deals nothing", J::Dianren, 9, 0, 0, true, 0},
        {"51: adaptive bonus from attack, each point of speed 1%", J::Leiren, 1000, 500, 100, true, 450},
        {"51: spell power when it is not lower", J::Leiren, 500, 500, 0, true, 250},
        {"a target the attack killed is not hit again", J::Dianren, 250, 0, 0, false, 0},
        {"51 neither", J::Leiren, 1000, 500, 100, false, 0},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        Danwei hero = Yingxiong(0);
        hero->SetGDATK(h.atk);
        hero->SetGDMAG(h.mag);
        hero->Speed = h.speed;
        hero->Pershangxian = 0.0f;  // no critical hit, so the amount is exact
        Chuan(*this, hero, {this->Hang(h.id, 1)});
        Danwei m = Mubiao(h.cunhuo);
        // Measured as a difference because the starting life depends on the row: 100000 for a
        // living target, 0 for a dead one.
        const int64_t qian = m->DQHP();
        std::vector<Fanhuishuju> jieguo = Jieguo();
        zhuangbei->Chufazhuangbeijineng(Chufa::Gongji, hero, {m, &jieguo});
        // `shanghai` is the damage for one flagged result and Jieguo has two, so 25 in the table
        // means 50 life lost.
        EXPECT_EQ(qian - m->DQHP(), 2 * h.shanghai);
    }
}

}  // namespace
