/*
 * Fires the heroes' passive skills singly, through real hits, heals and kills, and in a whole
 * fight, and compares damage steps, states, cooldowns and answers with hand-worked figures. The
 * table tests loop over rows: a row prepares an owner and a target, the skill is copied from the
 * catalogue, the trigger is fired, often with made-up hit records, and the results are checked.
 * The dispatcher is a recording subclass, so extra damage is read from its list, which must be
 * cleared after setup. Difficulty, endless stage, party gold and the random script live outside
 * the units and would otherwise carry over between rows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Hudunchixu.h"
#include "core/Jisuan.h"
#include "core/Player.h"
#include "core/Renwuid.h"
#include "core/Shuxing.h"
#include "effects/Beidong.h"
#include "effects/Wenbenxianshi.h"
#include "effects/Zhuangtai.h"
#include "effects/Zhuangtaiid.h"
#include "engine/Context.h"
#include "engine/Scene.h"
#include "runs/Nanduxuanze.h"
#include "skills/Choujiang.h"
#include "skills/Jineng.h"
#include "skills/Jinengid.h"
#include "skills/SkillClass.h"
#include "tests/battle/Zhandoujiaju.h"

namespace {

namespace id = Jinengid;
using SL = Shanghaileixing;
using Danwei = std::shared_ptr<Shuxing>;

// The real passive dispatcher, which also writes down every damage step as the damaged
// unit's passives see it: who took it, its type, its amount so far and its flags.
class Jilubeidong : public Beidong {
public:
    // A plain value with a defaulted comparison, so a whole list of expected steps can be compared
    // in one EXPECT_EQ. The flags default to false; rows spell them out where a step is an attack
    // effect or reflected.
    struct Daji {
        std::string mubiao;
        SL leixing;
        int64_t yuanshi;
        bool gongjixiaoguo = false;
        bool fanshang = false;
        bool operator==(const Daji&) const = default;
    };
    // In the order the steps were seen: a step is written down before the passives it sets off
    // run, so a hit stands ahead of the extra damage it causes. The list grows until a test clears
    // it.
    std::vector<Daji> daji;

    // Passes all triggers on to the base class with the arguments unchanged, so recording has no
    // effect on the outcome. Triggers other than damage taken leave no entry.
    std::optional<Fanhuishuju> Chufabeidong(Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                                            const Mubiao& mubiao, bool yichujineng,
                                            Jineng* gudingjineng) override {
        // front() on an empty vector is undefined, so a firing with no record list or an empty one
        // is ruled out before it is read.
        if (chufa == Chufa::Shoudaoshanghai && jichu && mubiao.Jieguo != nullptr && !mubiao.Jieguo->empty()) {
            const Fanhuishuju& r = mubiao.Jieguo->front();
            // Copied before the passives run, because one of them may change the record: 164
            // cancels a hit, yet the entry still shows the amount that came in.
            daji.push_back({jichu->Name, r.Shanghaileixing, r.Yuanshi, r.Gongjixiaoguo, r.Fanshang});
        }
        return Beidong::Chufabeidong(chufa, jichu, mubiao, yichujineng, gudingjineng);
    }
};

// googletest finds this by argument-dependent lookup and prints the fields of a step when an
// expectation fails. It has to stay in the namespace that holds Jilubeidong.
void PrintTo(const Jilubeidong::Daji& d, std::ostream* os) {
    *os << "{" << d.mubiao << ", type " << static_cast<int>(d.leixing) << ", " << d.yuanshi
        << (d.gongjixiaoguo ? ", attack" : "") << (d.fanshang ? ", reflected" : "") << "}";
}

// One record of a hit as the attack triggers hand it on.
struct J {
    // The defaults describe a plain physical attack for 10, so {} in a table is an ordinary attack
    // record and a row names just the fields that differ. Designated initialisers must keep the
    // order of declaration.
    int64_t yuanshi = 10;
    bool gongjixiaoguo = true;
    SL leixing = SL::Wuli;
    bool baoji = false;
    bool fanshang = false;
    bool chixu = false;
    int64_t shiji = -1;  // -1: as much as the raw amount
};

// A negative shiji copies the raw amount: {} gives 10 raw and 10 actual, while {.shiji = 0} gives
// 10 raw and 0 actual, a hit that dealt nothing.
Fanhuishuju Jilu(const J& j) {
    Fanhuishuju r;
    r.Yuanshi = j.yuanshi;
    r.Shiji = j.shiji < 0 ? j.yuanshi : j.shiji;
    r.Gongjixiaoguo = j.gongjixiaoguo;
    r.Shanghaileixing = j.leixing;
    r.Baoji = j.baoji;
    r.Fanshang = j.fanshang;
    r.Chixushanghai = j.chixu;
    return r;
}

// Keeps the order of the records, which matters to skills that act on the first one alone or roll
// once per record.
std::vector<Fanhuishuju> Jilu(const std::vector<J>& js) {
    std::vector<Fanhuishuju> out;
    for (const J& j : js) out.push_back(Jilu(j));
    return out;
}

// Returns all states with the id instead of the first, so a test can require exactly one and
// thereby show that repeated applications were merged. Null entries are skipped.
std::vector<std::shared_ptr<Zhuangtai>> Zhuangtai_(const Shuxing& s, int32_t zid) {
    std::vector<std::shared_ptr<Zhuangtai>> out;
    for (const auto& z : s.Zhuangtailist)
        if (z && z->Id == zid) out.push_back(z);
    return out;
}

// The heroes' passives of attacks, hits, damage taken, heals and kills, on small fixture
// units. The owner is a hero with 1000 HP, 200 MP, ATK 100, MAG 80 (so the adaptive bonus
// is 1.25 x ATK = 125), DEF 50, effect bonus 1 and no special-value bonus, its skills at
// level 3; the other side has 10000 HP and no defence, so damage lands as dealt.
class YingxiongbeidongTest : public Zhandoujiaju {
protected:
    // The base fixture takes a function that fills the scene; this one puts the recorder on the
    // GameManager, so the game code's own calls to the dispatcher are recorded as well.
    YingxiongbeidongTest()
        : Zhandoujiaju(
              [](engine::Scene& scene) { scene.CreateObject("GameManager")->AddComponent<Jilubeidong>(); }) {
        // The cast gives null when the registered dispatcher is of another class, so the scene
        // function above has to add the recorder.
        beidong = dynamic_cast<Jilubeidong*>(Beidong::Instance());
    }

    // The expected figures in the tables rest on these values. Maximum and current mana are both
    // set, because skills take percentages of the maximum while gains are read from the current
    // amount.
    Danwei Zhuren() {
        Danwei u = Yingxiong("勇者", 1000, 100);
        u->SetGDMAG(80);
        u->SetGDDEF(50);
        u->SetGDMP(200);
        u->SetDQMP(200);
        u->Jinengxiaoguo = 1.0f;
        u->Hudunjiacheng = 1.0f;
        return u;
    }

    // The default name is the one the expected steps carry, so changing it breaks those
    // comparisons. Attack is 0; a row that needs one sets it.
    Danwei Duishou(const std::string& name = "怪", int64_t hp = 10000) {
        Danwei m = Diren(name, hp, 0);
        m->Hudunjiacheng = 1.0f;
        return m;
    }

    // The owner's copy of a catalogue row at a level, appended to its passive list.
    static std::shared_ptr<Jineng> Gei(Shuxing& s, int32_t jid, int32_t level = 3) {
        std::optional<Jineng> hang = Choujiang::Instance()->Huoqujineng(jid);
        EXPECT_TRUE(hang.has_value()) << jid;
        // An unknown id is reported as a failure and an empty skill takes its place, so the test
        // goes on without dereferencing an empty optional.
        auto j = std::make_shared<Jineng>(hang.has_value() ? *hang : Jineng());
        j->Level = level;
        j->Juwaishengji = 0;
        // The caller and the unit share this one object, so a cooldown or counter written by the
        // dispatcher can be read through the returned pointer.
        s.Beidongjinenglist.push_back(j);
        return j;
    }

    // One firing of one skill through the passive dispatcher.
    static std::optional<Fanhuishuju> Fa(Chufa chufa, const Danwei& jichu, Jineng& j,
                                         const Danwei& mubiao = nullptr,
                                         std::vector<Fanhuishuju>* jieguo = nullptr) {
        // Naming the skill keeps the firing to that one, whatever else the owner holds. The
        // fight-start, round-start, action-end and fight-end firings leave out target and records,
        // which then go in as null.
        return Beidong::Instance()->Chufabeidong(chufa, jichu, Mubiao{mubiao, jieguo}, false, &j);
    }

    // Gameplay draws take these values in order, and ScriptRemaining tells how many are left,
    // which shows whether a skill drew as often as expected. An empty list ends the script.
    void Jiaoben(std::vector<float> zhi) { ctx.GetRandom().SetGameplayScript(std::move(zhi)); }

    Jilubeidong* beidong = nullptr;
};

using Daji = Jilubeidong::Daji;

// The ASSERT returns from this helper alone: a missing answer is reported, the dereference is not
// reached, and the calling test carries on.
void Shiji(const std::optional<Fanhuishuju>& a, int64_t v) {
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a->Shiji, v);
}

// ---- Attacks. ----

struct Gongjihang {
    const char* what;
    int32_t jid;
    std::vector<J> jilu;
    std::vector<float> jiaoben;
    // Runs before the skill is given and before the records are built; may be empty.
    std::function<void(Shuxing& u, Shuxing& m)> zhunbei;
    std::vector<Daji> daji;  // the damage steps the passive makes
    // Checks what the recorded steps do not show, such as states, changed attributes and the
    // answer; may be empty.
    std::function<void(Shuxing& u, Shuxing& m, const Jineng& j, const std::optional<Fanhuishuju>& a)> jiancha;
};

// Expected amounts are written as flat part plus percentage part at level 3. For 6 that is 15 x 3
// + 20 = 65 plus 20 % of ATK 100; for 7 it is 5 x 3 + 20 = 35 plus 1 % of 1000 HP. Fractions are
// dropped: 16 plus 2 % of 125, which is 2.5, gives 18.
TEST_F(YingxiongbeidongTest, AttackPassives) {
    auto wu = [](Shuxing&, Shuxing&, const Jineng&, const std::optional<Fanhuishuju>& a) {
        EXPECT_FALSE(a.has_value());
    };
    // The value is the sum over the passive's hits, so 8 on two criticals answers 80 + 80 = 160;
    // 60 differs and reports its last three. It is captured by copy because the returned check
    // outlives this call.
    auto shiji = [](int64_t v) {
        return [v](Shuxing&, Shuxing&, const Jineng&, const std::optional<Fanhuishuju>& a) { Shiji(a, v); };
    };
    const J crit{.baoji = true};
    // A shield on the target, the run's difficulty and the endless stage.
    auto dun = [this](int64_t hudun, float nd, int32_t jieduan) {
        // Runs later, as a row's setup, after the loop has put difficulty and stage back to 0, so
        // the values set here hold for the firing.
        return [this, hudun, nd, jieduan](Shuxing&, Shuxing& m) {
            m.Tianjiahudun(hudun, 3, false, Hudunchixu::Zhandoujieshuqingkong, false);
            Nanduxuanze::Instance()->nd = nd;
            jisuan->wujinjieduan = jieduan;
        };
    };
    // In the rows of 29, k is shield / divisor + 3. A shield of 500 over 100 gives k = 8, so 8 x
    // 16 = 128 plus 16 % of 125 = 20. Stage 4 raises the divisor to 500, so k = 4 gives 64 + 10.
    // At difficulty 0 the division is left out, and k = 3 gives 48 + 7.5, cut to 55.
    const std::vector<Gongjihang> biao = {
        {"6: three hits, one critical: one extra physical hit G(15L + 20, 20 % ATK)",
         id::Qiangxiaobaoji,
         {{}, crit, {}},
         {},
         {},
         {{"怪", SL::Wuli, 65 + 20}},
         shiji(85)},
        {"6 without a critical", id::Qiangxiaobaoji, {{}, {}}, {}, {}, {}, wu},
        {"7: adaptive hit per attack effect, physical while ATK leads",
         id::Qiangdatipo,
         {{}, {.gongjixiaoguo = false}},
         {},
         {},
         {{"怪", SL::Wuli, 35 + 10}},
         shiji(45)},
        {"7 turns to spell damage once MAG leads",
         id::Qiangdatipo,
         {{}},
         {},
         [](Shuxing& u, Shuxing&) { u.SetGDMAG(300); },
         {{"怪", SL::Fashu, 45}},
         shiji(45)},
        {"8: spell hit G(15L + 20, 12 % SJ) per critical",
         id::Molibaofa,
         {crit, {}, crit},
         {},
         {},
         {{"怪", SL::Fashu, 65 + 15}, {"怪", SL::Fashu, 80}},
         shiji(160)},
        {"12: each record rolls 0.35 against the target's current attack",
         id::Cuihuiwuqi,
         {{}, {}, {}},
         {0.0f, 0.34f, 0.35f},
         [](Shuxing&, Shuxing& m) { m.SetGDATK(200); },
         {},
         [](Shuxing&, Shuxing& m, const Jineng&, const auto& a) {
             // 6 + 3 % of 200, then 6 + 3 % of 188 (5.64), then a miss.
             EXPECT_EQ(m.LinshiATK(), -(12 + 11));
             // Lowering an attribute is no damage, so there is nothing to answer with.
             EXPECT_FALSE(a.has_value());
         }},
        {"15: dark hit on spell records only",
         id::Fushi,
         {{.leixing = SL::Fashu}, {}, {.gongjixiaoguo = false, .leixing = SL::Fashu}},
         {},
         {},
         {{"怪", SL::Heian, 22 + 8}, {"怪", SL::Heian, 30}},
         shiji(60)},
        {"29 without a shield: k = 1",
         id::Chuanci,
         {{}, {}},
         {},
         {},
         {{"怪", SL::Zhenshi, 16 + 2}, {"怪", SL::Zhenshi, 18}},
         shiji(36)},
        {"29 against a huge shield: k stops at 30",
         id::Chuanci,
         {{}},
         {},
         dun(1000000000000, 1.0f, 0),
         // 30 x 0.02 is a shade below 0.6 in single precision: 74.99... of SJ 125.
         {{"怪", SL::Zhenshi, 30 * 16 + 74}},
         [](Shuxing&, Shuxing& m, const Jineng&, const auto& a) {
             // The recorded step still shows 480 + 74 = 554 because it holds the raw amount; the
             // answer counts what got past the shield.
             Shiji(a, 0);  // the shield takes it all
             EXPECT_EQ(m.DQHP(), 10000);
         }},
        {"29 against a shield of 500 at difficulty 1: k = 500 / 100 + 3",
         id::Chuanci,
         {{}},
         {},
         dun(500, 1.0f, 0),
         {{"怪", SL::Zhenshi, 8 * 16 + 20}},
         {}},
        {"29 with the endless stage in the divisor: 500 / 500 + 3",
         id::Chuanci,
         {{}},
         {},
         dun(500, 1.0f, 4),
         {{"怪", SL::Zhenshi, 4 * 16 + 10}},
         {}},
        {"29 with a divisor that is not positive: k = 3",
         id::Chuanci,
         {{}},
         {},
         dun(500, 0.0f, 0),
         {{"怪", SL::Zhenshi, 3 * 16 + 7}},
         {}},
        {"55: half the target's spell resistance per record",
         id::Fashuchuanci,
         {{}, {.gongjixiaoguo = false}},
         {},
         [](Shuxing& u, Shuxing& m) {
             // Half of 100 is the raw amount of 50. The owner's penetration of 100 cancels the
             // same resistance when the hit lands, so 50 arrives in full and two records make 100.
             m.SetGDRES(100);
             u.SetGDFSCT(100);  // the resistance counts nothing against the hit itself
         },
         {{"怪", SL::Fashu, 50}, {"怪", SL::Fashu, 50}},
         shiji(100)},
        {"60: physical, spell and true per attack effect; the answer is the last three",
         id::Mofajian,
         {{}, {.gongjixiaoguo = false}, {}},
         {},
         {},
         {{"怪", SL::Wuli, 22},
          {"怪", SL::Fashu, 22},
          {"怪", SL::Zhenshi, 22},
          {"怪", SL::Wuli, 22},
          {"怪", SL::Fashu, 22},
          {"怪", SL::Zhenshi, 22}},
         shiji(66)},
        {"66: bleeding G(12L, 10 % ATK) per physical record",
         id::Qiege,
         {{}, {.leixing = SL::Fashu}},
         {},
         {},
         {},
         [](Shuxing& u, Shuxing& m, const Jineng&, const auto& a) {
             // The spell record adds nothing, so the state holds the 12 x 3 = 36 plus 10 % of ATK
             // 100 from the physical record alone.
             const auto z = Zhuangtai_(m, Zhuangtaiid::Liuxue);
             ASSERT_EQ(z.size(), 1u);
             EXPECT_EQ(z[0]->Mag, 36 + 10);
             EXPECT_TRUE(z[0]->Chixu);
             EXPECT_TRUE(z[0]->Kequsan);
             // The state refers to its attacker weakly, so the pointer has to be locked before it
             // can be compared with the owner.
             EXPECT_EQ(z[0]->Gongjizhe.lock().get(), &u);
             EXPECT_FALSE(a.has_value());
         }},
        {"67: 1 % of maximum mana as spell damage, itself an attack effect",
         id::Mofagongji,
         {{}, {.gongjixiaoguo = false}},
         {0.9f},  // its critical roll
         {},
         {{"怪", SL::Fashu, 2, true}},
         shiji(2)},
        {"95: a heal per attack effect",
         id::Shengminghuifu,
         {{}, {}, {.gongjixiaoguo = false}},
         {},
         [](Shuxing& u, Shuxing&) { u.SetDQHP(500); },
         {},
         [](Shuxing& u, Shuxing&, const Jineng&, const auto& a) {
             // The setup lowers the owner to 500 so that the heals have room. An attack effect
             // gives 3 x 3 + 5 = 14 plus 10 % of 125, together 26; the third record is no attack
             // effect and heals nothing.
             EXPECT_EQ(u.DQHP(), 500 + 2 * (14 + 12));
             EXPECT_FALSE(a.has_value());
         }},
        {"115: poison G(10L + 10, 10 % SJ) per attack effect",
         id::Dugongji,
         {{}, {.gongjixiaoguo = false}},
         {},
         {},
         {},
         [](Shuxing& u, Shuxing& m, const Jineng&, const auto&) {
             // 40 is 10 x 3 + 10, and 12 is 10 % of 125 with the fraction dropped. One of the two
             // records is an attack effect, so the poison is applied once.
             const auto z = Zhuangtai_(m, Zhuangtaiid::Zhongdu);
             ASSERT_EQ(z.size(), 1u);
             EXPECT_EQ(z[0]->Mag, 40 + 12);
             EXPECT_TRUE(z[0]->Chixu);
             EXPECT_TRUE(z[0]->Kequsan);
             EXPECT_EQ(z[0]->Gongjizhe.lock().get(), &u);
         }},
        {"116: burning per record that dealt damage, doubled for fire",
         id::Zhuoshao,
         {{.leixing = SL::Huo}, {}, {.shiji = 0}},
         {},
         {},
         {},
         [](Shuxing&, Shuxing& m, const Jineng&, const auto&) {
             // Both damaging records feed one state. The plain one gives 10 x 3 + 10 = 40 plus 8 %
             // of 125 = 10, the fire one twice that, so 150 in all; the record with an actual
             // amount of 0 adds nothing.
             const auto z = Zhuangtai_(m, Zhuangtaiid::Ranshao);
             ASSERT_EQ(z.size(), 1u);
             EXPECT_EQ(z[0]->Mag, (80 + 20) + (40 + 10));
         }},
        {"128: the target's reduction falls 2 % per record",
         id::Huoliyazhi,
         {{}, {}},
         {},
         {},
         {},
         [](Shuxing&, Shuxing& m, const Jineng&, const auto&) {
             // The steps multiply: damage taken grows by 1.02 x 1.02 = 1.0404, so the reduction
             // ends at -0.0404. A plain sum would give -0.04, which the tolerance of 1e-5 tells
             // apart.
             EXPECT_NEAR(m.DQjianshang(), 1.0f - 1.02f * 1.02f, 1e-5f);
         }},
        {"165: plain true damage per record that is not reflected",
         id::Kongjiansilie,
         {{}, {.fanshang = true}},
         {},
         {},
         {{"怪", SL::Zhenshi, 85 + 12}},
         shiji(97)},
        {"181: defence lowered by the scar's stacks x L",
         id::Cishang,
         {{}},
         {},
         [](Shuxing& u, Shuxing& m) {
             // A scar of 4 stacks from the owner: at level 3 the defence has to fall by 4 x 3 =
             // 12.
             m.Tianjiabuff(std::make_shared<Zhuangtai>(
                 Zhuangtaicanshu{.id = Zhuangtaiid::Shanghen, .mag = 4, .gongjizhe = u.weak_from_this()}));
         },
         {},
         [](Shuxing&, Shuxing& m, const Jineng&, const auto&) { EXPECT_EQ(m.LinshiDEF(), -12); }},
        {"181 without a scar",
         id::Cishang,
         {{}},
         {},
         {},
         {},
         [](Shuxing&, Shuxing& m, const Jineng&, const auto&) { EXPECT_EQ(m.LinshiDEF(), 0); }},
    };
    for (const Gongjihang& h : biao) {
        SCOPED_TRACE(h.what);
        Qingkong();
        // A value left by a shield row would change k for the rows after it. The reset comes
        // before the row's setup, which may set both again.
        Nanduxuanze::Instance()->nd = 0.0f;
        jisuan->wujinjieduan = 0;
        Danwei u = Zhuren();
        Danwei m = Duishou();
        // The skill is not yet in the owner's list here, so nothing the setup does can set it off.
        if (h.zhunbei) h.zhunbei(*u, *m);
        auto j = Gei(*u, h.jid);
        std::vector<Fanhuishuju> jilu = Jilu(h.jilu);
        Jiaoben(h.jiaoben);
        // Cleared after the setup, so the list holds the passive's own steps and nothing from
        // before.
        beidong->daji.clear();
        const std::optional<Fanhuishuju> a = Fa(Chufa::Gongji, u, *j, m, &jilu);
        // Catches a skill that rolls too seldom: 12 has to draw for each of its three records, and
        // 67 once for the critical roll of its extra hit.
        EXPECT_EQ(ctx.GetRandom().ScriptRemaining(), 0u);
        EXPECT_EQ(beidong->daji, h.daji);
        if (h.jiancha) h.jiancha(*u, *m, *j, a);
        Jiaoben({});
    }
}

// 16 gives the party twice what it takes from the target; a poorer target gives all it
// has, twice, and ends at 0. A won fight pays T + L x (T + 3) + 10 on top.
TEST_F(YingxiongbeidongTest, PlunderTakesGoldAndPaysTheFightEnd) {
    // A rich target loses 3 for each of the two attack effects, so 100 falls to 94 and the party
    // gets 12. A target with 2 gives 2 at the first record and nothing at the second, which makes
    // 4. In the last row T is 2, and the fight end pays 2 + 3 x 5 + 10 = 27 on top of 6.
    struct Hang {
        const char* what;
        int64_t jinbi;  // the target's gold
        int64_t teshu;  // T
        int64_t dedao;  // party gold after the attack
        int64_t shengyu;
        int64_t jieshu;  // party gold after the fight-end firing
    };
    // V = G(L, 0) = 3; two attack-effect records and one plain.
    const std::vector<Hang> biao = {
        {"a rich target", 100, 0, 12, 94, 12 + 19},
        {"a target poorer than V", 2, 0, 4, 0, 4 + 19},
        {"exactly V, then nothing left", 3, 2, 6, 0, 6 + 2 + 3 * 5 + 10},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        Qingkong();
        // The gold belongs to the player and not to the units, so it is set to 0 to make the
        // expected sums absolute.
        player->SetGOLD(0);
        Danwei u = Zhuren();
        u->Teshuzhijiacheng = h.teshu;
        Danwei m = Duishou();
        m->SetGOLD(h.jinbi);
        auto j = Gei(*u, id::Lveduo);
        // The middle record is no attack effect and must take nothing.
        std::vector<Fanhuishuju> jilu = Jilu({{}, {.gongjixiaoguo = false}, {}});
        EXPECT_FALSE(Fa(Chufa::Gongji, u, *j, m, &jilu).has_value());
        EXPECT_EQ(player->GOLD(), h.dedao);
        EXPECT_EQ(m->GOLD(), h.shengyu);
        // The same skill object answers a second trigger, which needs neither target nor records.
        Fa(Chufa::Zhandoujieshu, u, *j);
        EXPECT_EQ(player->GOLD(), h.jieshu);
    }
}

// Through the owner's whole passive list: both answer one firing with damage of their
// own, and the later skill's answer is the one that stays.
TEST_F(YingxiongbeidongTest, TheLaterOfTwoAnsweringPassivesWins) {
    // Both orders are tried because the damage dealt is the same in either, while the returned
    // answer differs.
    for (const bool qiangxiaoxian : {true, false}) {
        SCOPED_TRACE(qiangxiaoxian ? "6 then 7" : "7 then 6");
        Qingkong();
        Danwei u = Zhuren();
        Danwei m = Duishou();
        Gei(*u, qiangxiaoxian ? id::Qiangxiaobaoji : id::Qiangdatipo);
        Gei(*u, qiangxiaoxian ? id::Qiangdatipo : id::Qiangxiaobaoji);
        // One critical attack record suits both skills: 6 needs a critical, 7 an attack effect.
        std::vector<Fanhuishuju> jilu = {Jilu(J{.baoji = true})};
        // No skill is named in this call, so the dispatcher goes through the owner's list in the
        // order of the two Gei calls.
        const std::optional<Fanhuishuju> a =
            Beidong::Instance()->Chufabeidong(Chufa::Gongji, u, Mubiao{m, &jilu});
        Shiji(a, qiangxiaoxian ? 45 : 85);
        // Replacing the answer does not undo a hit: 85 + 45 = 130 are gone in both orders.
        EXPECT_EQ(m->DQHP(), 10000 - 85 - 45);
    }
}

// ---- Skill hits and the cooldown the passive starts itself. ----

struct Jinenghang {
    const char* what;
    int32_t jid;
    std::vector<J> jilu;
    std::function<void(Shuxing& u, Shuxing& m)> zhunbei;
    std::vector<Daji> daji;
    int32_t dqcd;  // the skill's remaining cooldown afterwards
    std::function<void(Shuxing& u, Shuxing& m, const std::optional<Fanhuishuju>& a)> jiancha;
};

// 69 deals 60 + 30 x 3 = 150 plus 80 % of ATK 100, times k: 230 at k = 1, 460 at k = 2 and 506 at
// k = 2.2. 70 deals 150 plus 60 % of MAG 80 = 198. Their cooldown starts inside the firing, so the
// records after the first find the skill not ready, unless reductions have brought the cooldown to
// 0.
TEST_F(YingxiongbeidongTest, SkillHitPassives) {
    auto shiji = [](int64_t v) {
        return [v](Shuxing&, Shuxing&, const std::optional<Fanhuishuju>& a) { Shiji(a, v); };
    };
    auto wu = [](Shuxing&, Shuxing&, const std::optional<Fanhuishuju>& a) { EXPECT_FALSE(a.has_value()); };
    const std::vector<J> sici = {{}, {}, {}, {}};
    const std::vector<Jinenghang> biao = {
        {"69 on four hits: the first only, doubled at half health or more, then its cooldown",
         id::Wulichongji,
         sici,
         {},
         {{"怪", SL::Wuli, 300 + 160}},
         5,
         shiji(460)},
        {"69 below half health: k = 1",
         id::Wulichongji,
         sici,
         [](Shuxing&, Shuxing& m) { m.SetDQHP(4999); },
         {{"怪", SL::Wuli, 150 + 80}},
         5,
         shiji(230)},
        {"69 at T 20: k = 2.2",
         id::Wulichongji,
         {{}},
         [](Shuxing& u, Shuxing&) { u.Teshuzhijiacheng = 20; },
         {{"怪", SL::Wuli, 330 + 176}},
         5,
         {}},
        {"69 with cooldown reductions past its cooldown acts on every record and keeps 0",
         id::Wulichongji,
         {{}, {}},
         [](Shuxing& u, Shuxing&) { u.Zuizhongcdjianshao = 10; },
         {{"怪", SL::Wuli, 460}, {"怪", SL::Wuli, 460}},
         0,
         shiji(460)},
        {"70 against a shield with C = 5: the cooldown is cut to 1",
         id::Fashuchongji,
         {{}, {}},
         [](Shuxing&, Shuxing& m) {
             // Large enough to swallow the 198, so the answer is 0, while its mere presence cuts
             // the cooldown from 5 to 1.
             m.Tianjiahudun(100000, 3, false, Hudunchixu::Zhandoujieshuqingkong, false);
         },
         {{"怪", SL::Fashu, 150 + 48}},
         1,
         shiji(0)},
        {"70 without a shield keeps the full cooldown",
         id::Fashuchongji,
         {{}, {}},
         {},
         {{"怪", SL::Fashu, 198}},
         5,
         shiji(198)},
        {"70 against a shield with C = 1: nothing to cut",
         id::Fashuchongji,
         {{}},
         [](Shuxing& u, Shuxing& m) {
             // 5 - 4 leaves a cooldown of 1, which is already what the cut would give.
             u.Zuizhongcdjianshao = 4;
             m.Tianjiahudun(100000, 3, false, Hudunchixu::Zhandoujieshuqingkong, false);
         },
         {{"怪", SL::Fashu, 198}},
         1,
         {}},
        {"156: a timed erosion per record that dealt damage directly",
         id::Moliqinshi,
         {{}, {.chixu = true}, {.fanshang = true}, {.shiji = 0}},
         {},
         {},
         0,
         [](Shuxing&, Shuxing& m, const auto& a) {
             // Of the four records the first alone counts: the second is lasting damage, the third
             // is reflected, and the fourth dealt 0.
             const auto z = Zhuangtai_(m, Zhuangtaiid::Moliqinshi);
             ASSERT_EQ(z.size(), 1u);
             // This state works by its time and carries no strength, so Mag stays 0 and its
             // display setting has to be the time.
             EXPECT_EQ(z[0]->Mag, 0);
             EXPECT_EQ(z[0]->Time, 3);
             EXPECT_FALSE(z[0]->Chixu);
             EXPECT_TRUE(z[0]->Kequsan);
             EXPECT_EQ(z[0]->Wenbenxianshi, Wenbenxianshi::Time);
             EXPECT_FALSE(a.has_value());
         }},
        {"156 with a special-value bonus past 32 bits: the time saturates",
         id::Moliqinshi,
         {{}},
         [](Shuxing& u, Shuxing&) { u.Teshuzhijiacheng = 1000000000000; },
         {},
         0,
         [](Shuxing&, Shuxing& m, const auto&) {
             const auto z = Zhuangtai_(m, Zhuangtaiid::Moliqinshi);
             ASSERT_EQ(z.size(), 1u);
             // A time grown by 1000000000000 does not fit in 32 bits, and plain narrowing would
             // leave some unrelated number; the largest int32_t is expected instead.
             EXPECT_EQ(z[0]->Time, std::numeric_limits<int32_t>::max());
         }},
        {"160: 3 % of the target's health, at most 3 x MAG, and illusory damage",
         id::Menghuanshijie,
         {{}, {}},
         {},
         {{"怪", SL::Fashu, 240}, {"怪", SL::Fashu, 240}},
         0,
         [](Shuxing&, Shuxing& m, const auto& a) {
             // 3 % of 10000 is 300, and 3 % of the 9760 left after the first hit is 292; both
             // exceed the cap of 3 x 80 = 240, so two hits give 480.
             Shiji(a, 480);
             const auto z = Zhuangtai_(m, Zhuangtaiid::Xuhuanshanghai);
             ASSERT_EQ(z.size(), 1u);
             // 10 % of MAG 80 is 8 per record, and the two records merge into one state of 16.
             EXPECT_EQ(z[0]->Mag, 16);
             EXPECT_FALSE(z[0]->Kequsan);
         }},
        {"160 at 10 hit points: damage 0, nothing happens",
         id::Menghuanshijie,
         {{}, {}},
         [](Shuxing&, Shuxing& m) { m.SetDQHP(10); },
         {},
         0,
         [&](Shuxing& u, Shuxing& m, const auto& a) {
             // 3 % of 10 is 0.3, which becomes 0, and an amount of 0 is dropped altogether: no
             // damage step, no state, no answer.
             wu(u, m, a);
             EXPECT_TRUE(m.Zhuangtailist.empty());
             EXPECT_EQ(m.DQHP(), 10);
         }},
    };
    for (const Jinenghang& h : biao) {
        SCOPED_TRACE(h.what);
        Qingkong();
        Danwei u = Zhuren();
        Danwei m = Duishou();
        if (h.zhunbei) h.zhunbei(*u, *m);
        auto j = Gei(*u, h.jid);
        std::vector<Fanhuishuju> jilu = Jilu(h.jilu);
        beidong->daji.clear();
        const std::optional<Fanhuishuju> a = Fa(Chufa::Jinengxiaoguo, u, *j, m, &jilu);
        EXPECT_EQ(beidong->daji, h.daji);
        // Read from the object in the owner's list. The dispatcher starts the cooldown itself
        // during the firing; nothing in this test does.
        EXPECT_EQ(j->DQcd, h.dqcd);
        if (h.jiancha) h.jiancha(*u, *m, a);
    }
}

// 69 and 70 wait out their cooldown: the dispatcher passes them over until the owner's
// actions have counted it down; 70's cut against a shield makes it ready after one.
TEST_F(YingxiongbeidongTest, ImpactsWaitForTheirCooldown) {
    struct Hang {
        int32_t jid;
        bool hudun;
        int32_t xingdong;  // actions until it acts again
    };
    // 69 meets no shield and waits out the full 5; 70 meets one and waits 1.
    for (const Hang& h : {Hang{id::Wulichongji, false, 5}, Hang{id::Fashuchongji, true, 1}}) {
        SCOPED_TRACE(h.jid);
        Qingkong();
        Danwei u = Zhuren();
        Danwei m = Duishou();
        // Big enough to outlast the hits of this row.
        if (h.hudun) m->Tianjiahudun(100000000, 3, false, Hudunchixu::Zhandoujieshuqingkong, false);
        auto j = Gei(*u, h.jid);
        std::vector<Fanhuishuju> jilu = {Jilu(J{})};
        // The first firing acts and starts the cooldown that the loop below counts down.
        ASSERT_TRUE(Fa(Chufa::Jinengxiaoguo, u, *j, m, &jilu).has_value());
        // The skill is fired before each count-down: with a cooldown of 5 it is refused at 5, 4,
        // 3, 2 and 1, and acts once the fifth count has brought it to 0.
        for (int32_t i = 0; i < h.xingdong; ++i) {
            beidong->daji.clear();
            EXPECT_FALSE(Fa(Chufa::Jinengxiaoguo, u, *j, m, &jilu).has_value()) << i;
            EXPECT_TRUE(beidong->daji.empty());
            zhandou->Cdgengxin(u);
        }
        beidong->daji.clear();
        EXPECT_TRUE(Fa(Chufa::Jinengxiaoguo, u, *j, m, &jilu).has_value());
        EXPECT_EQ(beidong->daji.size(), 1u);
    }
}

// The hit that set the trigger off killed the target: the extra hit is refused by the
// damage step, so the passive spends no cooldown on it.
TEST_F(YingxiongbeidongTest, CooldownPassivesSpendNothingOnATargetTheHitKilled) {
    struct Hang {
        int32_t jid;
        Chufa chufa;
    };
    // 69 and 70 answer skill hits and 93 answers attacks, so the row names the trigger.
    for (const Hang& h : {Hang{id::Wulichongji, Chufa::Jinengxiaoguo},
                          Hang{id::Fashuchongji, Chufa::Jinengxiaoguo}, Hang{id::Silie, Chufa::Gongji}}) {
        SCOPED_TRACE(h.jid);
        Qingkong();
        Danwei u = Zhuren();
        Danwei m = Duishou("怪", 10);
        Duishou("后备");  // the fight goes on
        auto j = Gei(*u, h.jid);
        // A real hit for 100 on 10 hit points, so the target dies in the damage step itself and
        // the record is the one that step returned.
        std::vector<Fanhuishuju> jilu = {m->Zaochengshanghai(100, SL::Wuli, u)};
        ASSERT_FALSE(m->Cunhuo);
        beidong->daji.clear();
        // With no hit landed the skill stays ready for the next target, and 93 leaves no scar on
        // the dead one either.
        EXPECT_FALSE(Fa(h.chufa, u, *j, m, &jilu).has_value());
        EXPECT_EQ(j->DQcd, 0);
        EXPECT_TRUE(Zhuangtai_(*m, Zhuangtaiid::Shanghen).empty());
    }
}

// 93: per physical record while ready; harder with the target's missing health, and a
// scar of T + 3; the answer is its hit.
TEST_F(YingxiongbeidongTest, TearingGrowsWithMissingHealth) {
    struct Hang {
        const char* what;
        int64_t dqhp;
        int64_t teshu;
        std::vector<J> jilu;
        std::vector<Daji> daji;
        int64_t shanghen;
    };
    // The base is 5 x 3 + 15 = 30 plus 10 % of ATK 100, both times m = 1 + missing share x (10 +
    // T). Half health gives m = 6, so 180 + 60; T 2 makes it 7, so 210 + 70. The first row has two
    // physical records but one hit, because the first starts the cooldown.
    const std::vector<Hang> biao = {
        {"full health: m = 1", 10000, 0, {{}, {}}, {{"怪", SL::Wuli, 30 + 10}}, 3},
        {"half health: m = 1 + 0.5 x 10", 5000, 0, {{}}, {{"怪", SL::Wuli, 180 + 60}}, 3},
        {"half health at T 2: m = 1 + 0.5 x 12", 5000, 2, {{}}, {{"怪", SL::Wuli, 210 + 70}}, 5},
        {"a spell record is passed over, the physical one after it is torn",
         10000,
         0,
         {{.leixing = SL::Fashu}, {}},
         {{"怪", SL::Wuli, 40}},
         3},
        {"no physical record", 10000, 0, {{.leixing = SL::Huo}}, {}, 0},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        Qingkong();
        Danwei u = Zhuren();
        u->Teshuzhijiacheng = h.teshu;
        Danwei m = Duishou();
        m->SetDQHP(h.dqhp);
        auto j = Gei(*u, id::Silie);
        std::vector<Fanhuishuju> jilu = Jilu(h.jilu);
        beidong->daji.clear();
        const std::optional<Fanhuishuju> a = Fa(Chufa::Gongji, u, *j, m, &jilu);
        EXPECT_EQ(beidong->daji, h.daji);
        // The cooldown belongs to the hit and not to the trigger: a firing without a physical
        // record leaves it at 0.
        EXPECT_EQ(j->DQcd, h.daji.empty() ? 0 : 5);
        const auto z = Zhuangtai_(*m, Zhuangtaiid::Shanghen);
        if (h.shanghen == 0) {
            EXPECT_TRUE(z.empty());
            EXPECT_FALSE(a.has_value());
            continue;
        }
        ASSERT_EQ(z.size(), 1u);
        EXPECT_EQ(z[0]->Mag, h.shanghen);
        EXPECT_TRUE(z[0]->Chixu);
        ASSERT_TRUE(a.has_value());
        // The target has neither defence nor shield, so the actual amount equals the raw one
        // recorded.
        EXPECT_EQ(a->Shiji, h.daji.back().yuanshi);
        EXPECT_EQ(a->Shanghaileixing, SL::Wuli);
    }
}

// ---- Damage taken: the attacker is the target. ----

// The owner takes real hits from an attacker whose armour penetration makes the owner's
// defence count nothing; its passives answer on the damage step's own trigger.
TEST_F(YingxiongbeidongTest, DamageTakenPassives) {
    struct Hang {
        const char* what;
        int32_t jid;
        SL leixing;
        bool gongjixiaoguo;
        bool fanshang;
        std::vector<Daji> daji;  // after the hit on the owner itself
        int64_t zhongdu;         // poison on the attacker
    };
    // 104 gives 5 x 3 + 10 = 25 plus 1 % of 1000 HP. 105 sends back 20 % of the 100 taken, plus 15
    // x 3 + 30 = 75, plus 40 % of DEF 50 = 20, so 115; without the attack flag the first 20 are
    // missing and 95 remain.
    const std::vector<Hang> biao = {
        {"104 poisons an attacker per attack effect", id::Duxingshenqu, SL::Wuli, true, false, {}, 25 + 10},
        {"104 ignores a hit that is not an attack effect", id::Duxingshenqu, SL::Wuli, false, false, {}, 0},
        {"105 returns 20 % of an attack plus G(15L + 30, 40 % DEF), reflected",
         id::Jiancifangyu,
         SL::Wuli,
         true,
         false,
         {{"敌", SL::Wuli, 20 + 75 + 20, false, true}},
         0},
        {"105 on a physical hit that is no attack: the flat part only",
         id::Jiancifangyu,
         SL::Wuli,
         false,
         false,
         {{"敌", SL::Wuli, 95, false, true}},
         0},
        {"105 ignores spell damage", id::Jiancifangyu, SL::Fashu, true, false, {}, 0},
        {"105 ignores reflected damage", id::Jiancifangyu, SL::Wuli, true, true, {}, 0},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        Qingkong();
        Danwei u = Zhuren();
        Danwei a = Diren("敌", 10000, 0);
        // Penetration of 50 equals the owner's DEF, so a physical hit of 100 takes exactly 100.
        // The DEF itself stays 50, which is why 105 can still add its share of it.
        a->SetGDHJCT(50);
        auto j = Gei(*u, h.jid);
        beidong->daji.clear();
        u->Zaochengshanghai(100, h.leixing, a, false, false, 0.0f, 0.0f, h.gongjixiaoguo, false, h.fanshang);
        // The recorder notes the hit on the owner before the passives answer it, so that step
        // heads the list and the row's own steps follow.
        std::vector<Daji> daji = {{"勇者", h.leixing, 100, h.gongjixiaoguo, h.fanshang}};
        daji.insert(daji.end(), h.daji.begin(), h.daji.end());
        EXPECT_EQ(beidong->daji, daji);
        // The same in all rows: these passives answer a hit without lessening it, unlike 164.
        EXPECT_EQ(u->DQHP(), 900);
        const auto z = Zhuangtai_(*a, Zhuangtaiid::Zhongdu);
        // A missing state counts as 0, so rows that expect no poison need no branch of their own.
        EXPECT_EQ(z.empty() ? 0 : z[0]->Mag, h.zhongdu);
        if (!z.empty()) {
            EXPECT_EQ(z[0]->Gongjizhe.lock(), u);
        }
        (void)j;
    }
}

// 164 three times in one fight: the chances are 0.3, 0.3 / 1.3 and 0.3 / 1.6; each
// transfer cancels the hit and sends it back as reflected damage, which the attacker's
// own 164 never transfers again (it draws nothing for it).
TEST_F(YingxiongbeidongTest, SpaceTransferChancesFallWithEachTransfer) {
    struct Hang {
        const char* what;
        float gailv;  // the owner's chance bonus
        std::vector<float> jiaoben;
        std::vector<bool> zhuanyi;  // which of the hits were sent back
    };
    // A draw passes when it lies below 0.3 / (1 + 0.3n), n being the transfers so far. A failed
    // draw leaves n alone, so in the second row 0.29 is again held against 0.3. With the bonus the
    // second chance is 0.6 / 1.3 = 0.46, which 0.65 misses; doubling twice would give 0.92 and let
    // it pass.
    const std::vector<Hang> biao = {
        {"three transfers just under 0.3, 0.2308 and 0.1875",
         0.0f,
         {0.29f, 0.23f, 0.18f},
         {true, true, true}},
        {"the first draw at 0.3 fails", 0.0f, {0.3f, 0.29f, 0.23f}, {false, true, true}},
        {"the second chance is already lower", 0.0f, {0.29f, 0.24f, 0.23f}, {true, false, true}},
        {"the third chance is 0.1875", 0.0f, {0.29f, 0.23f, 0.19f}, {true, true, false}},
        // p carries the bonus once: 0.6, not 0.6 x 2.
        {"a chance bonus of 1 doubles p once", 1.0f, {0.59f, 0.65f, 0.0f}, {true, false, true}},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        Qingkong();
        Danwei u = Zhuren();
        u->Gailvjiacheng = h.gailv;
        Danwei a = Diren("敌", 10000, 0);
        auto j = Gei(*u, id::Kongjianzhuanyi);
        // The attacker holds the skill too. If it could transfer a reflected hit, it would use up
        // a scripted draw or bounce the hit back, and the totals below would no longer fit.
        Gei(*a, id::Kongjianzhuanyi);
        Jiaoben(h.jiaoben);
        beidong->daji.clear();
        // Running totals over the hits: a transfer costs the attacker 100, a failed one costs the
        // owner 100.
        int64_t hp = 1000, ahp = 10000;
        int32_t n = 0;
        for (const bool zhuanyi : h.zhuanyi) {
            // True damage, so the owner's DEF of 50 does not change the 100.
            const Fanhuishuju r = u->Zaochengshanghai(100, SL::Zhenshi, a);
            if (zhuanyi) {
                ++n;
                ahp -= 100;
                // The returned record is emptied, raw amount included, so whoever reads it sees no
                // hit.
                EXPECT_EQ(r.Shiji, 0);
                EXPECT_EQ(r.Yuanshi, 0);
            } else {
                hp -= 100;
                EXPECT_EQ(r.Shiji, 100);
            }
            EXPECT_EQ(u->DQHP(), hp);
            EXPECT_EQ(a->DQHP(), ahp);
            // The owner's skill keeps the count of transfers itself; it is the n that lowers the
            // next chance.
            EXPECT_EQ(j->Jieduan, n);
            if (zhuanyi) {
                // The hit sent back is the last step of a transfer and carries the full 100.
                EXPECT_EQ(beidong->daji.back(), (Daji{"敌", SL::Zhenshi, 100, false, true}));
            }
        }
        EXPECT_EQ(ctx.GetRandom().ScriptRemaining(), 0u);
        Jiaoben({});
    }
}

// ---- Heals. ----

// 154: the light is 30 % of the heal that fills missing hit points and all of the
// overflow, sent to one random enemy.
TEST_F(YingxiongbeidongTest, WarpLightTurnsHealsIntoLight) {
    struct Hang {
        const char* what;
        int64_t dqhp;
        int64_t zhiliao;
        int64_t guang;  // 0: no light
    };
    // At 970 of 1000 a heal of 100 fills 30 and overflows by 70, so the light is 70 + 30 % of 30 =
    // 79. A heal of 3 gives 0.9, cut to 0, and then no light is sent at all. For an owner already
    // above the maximum the heal is not treated as overflow but counts at 30 %.
    const std::vector<Hang> biao = {
        {"100 with 30 missing: 70 + 9", 970, 100, 79},  {"20 with 30 missing: 30 % of 20", 970, 20, 6},
        {"at full health all of it", 1000, 100, 100},   {"above the maximum: 30 %", 1100, 100, 30},
        {"3 with 30 missing gives nothing", 970, 3, 0},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        Qingkong();
        Danwei u = Zhuren();
        u->SetDQHP(h.dqhp);
        // The sole enemy, so the random choice has one outcome and needs no script.
        Danwei m = Duishou();
        Gei(*u, id::Zheyuezhiguang);
        beidong->daji.clear();
        u->Zhiliao(h.zhiliao, 0.0f, true, 0.0f, false);
        if (h.guang == 0)
            EXPECT_TRUE(beidong->daji.empty());
        else
            EXPECT_EQ(beidong->daji, (std::vector<Daji>{{"怪", SL::Guangming, h.guang}}));
        EXPECT_EQ(m->DQHP(), 10000 - h.guang);
    }
}

// With lifesteal 1 the light heals the owner by as much again, which is a heal of its
// own: the skill does not answer it, so the chain ends after one light.
TEST_F(YingxiongbeidongTest, WarpLightWithFullLifestealEnds) {
    Danwei u = Zhuren();
    u->Xixue = 1.0f;
    Danwei m = Duishou();
    auto j = Gei(*u, id::Zheyuezhiguang);
    // At full health the heal is all overflow, the light deals 100, and lifesteal heals 100 again.
    // Were the skill to answer that heal as well, it would send another light of the same size,
    // and so on without end.
    u->Zhiliao(100, 0.0f, true, 0.0f, false);
    EXPECT_EQ(beidong->daji, (std::vector<Daji>{{"怪", SL::Guangming, 100}}));
    EXPECT_EQ(m->DQHP(), 9900);
    EXPECT_EQ(u->DQHP(), 1000);
    // The flag marks the skill as running. Left set after the heal, it would keep the skill silent
    // from then on.
    EXPECT_FALSE(j->Beidongchufazhong);
    // The guard is gone afterwards: the next heal sets it off again.
    u->Zhiliao(50, 0.0f, true, 0.0f, false);
    EXPECT_EQ(m->DQHP(), 9850);
}

// ---- Kills. ----

TEST_F(YingxiongbeidongTest, KillPassives) {
    Danwei u = Zhuren();
    u->shuxingchengzhanglv = 2.5f;
    u->Teshuzhijiacheng = 1;
    // Hit points and mana start half empty, so the gains have room and are not cut off at the
    // maximum.
    u->SetDQHP(500);
    u->SetDQMP(100);
    Gei(*u, id::Fashujingtong);
    Gei(*u, id::Linghunhongxi);
    Danwei m = Duishou("怪", 10);
    Duishou("后备");
    // The kill happens inside the damage step, which sets off both passives in the owner's list;
    // the test fires no trigger by hand.
    m->Zaochengshanghai(1000, SL::Zhenshi, u);
    ASSERT_FALSE(m->Cunhuo);
    // 18: permanent flat spell power, growth x (T + 1) = 5.
    EXPECT_EQ(u->GDMAG(), 85);
    // The growth of 2.5 x 2 goes to the lasting value, so nothing may appear in the temporary
    // part.
    EXPECT_EQ(u->LinshiMAG(), 0);
    // 146: G(5L + 5, 5 % HP) and G(3L + 5, 5 % MP).
    EXPECT_EQ(u->DQHP(), 500 + 20 + 50);
    // 3 x 3 + 5 = 14 plus 5 % of the maximum of 200, not of the 100 left. A T of 1 changes neither
    // of the two gains.
    EXPECT_EQ(u->DQMP(), 100 + 14 + 10);
}

// ---- The fight-start, round and action parts. ----

TEST_F(YingxiongbeidongTest, FightStartParts) {
    struct Hang {
        const char* what;
        int32_t jid;
        int64_t teshu;
        std::function<void(Shuxing&)> jiancha;
    };
    const std::vector<Hang> biao = {
        {"6: critical rate (T + 10) %", id::Qiangxiaobaoji, 0,
         [](Shuxing& u) { EXPECT_FLOAT_EQ(u.LinshiPER(), 0.1f); }},
        {"6 at T 5", id::Qiangxiaobaoji, 5, [](Shuxing& u) { EXPECT_FLOAT_EQ(u.LinshiPER(), 0.15f); }},
        {"8", id::Molibaofa, 0, [](Shuxing& u) { EXPECT_FLOAT_EQ(u.LinshiPER(), 0.1f); }},
        {"18: (T + 20) % of spell power and penetration", id::Fashujingtong, 0,
         [](Shuxing& u) {
             // 20 % of MAG 80; the penetration below is the same share of the 50 this test gives
             // the owner.
             EXPECT_EQ(u.LinshiMAG(), 16);
             EXPECT_EQ(u.LinshiFSCT(), 10);
         }},
        {"55: (T + 25) % penetration and G(2L + 10) flat", id::Fashuchuanci, 0,
         [](Shuxing& u) {
             EXPECT_FLOAT_EQ(u.Linshibaifenbifashuchuantou(), 0.25f);
             // 2 x 3 + 10 = 16. The 25 % is held as an attribute of its own; turned into flat
             // penetration it would raise this figure.
             EXPECT_EQ(u.LinshiFSCT(), 16);
         }},
        {"104: poison resistance G(3L + 10)", id::Duxingshenqu, 0,
         [](Shuxing& u) { EXPECT_EQ(u.Huoquyuansu(SL::Du).LinshiKangxing(), 19); }},
        {"12's fight-start part has no effect", id::Cuihuiwuqi, 0,
         [](Shuxing& u) {
             // Both the temporary part and the resulting attack are checked, so a change made by
             // either route would show.
             EXPECT_EQ(u.LinshiATK(), 0);
             EXPECT_EQ(u.DQATK(), 100);
             EXPECT_TRUE(u.Zhuangtailist.empty());
         }},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        Qingkong();
        Danwei u = Zhuren();
        // 18 takes a share of this; at 0 its gain could not be told from no gain.
        u->SetGDFSCT(50);
        u->Teshuzhijiacheng = h.teshu;
        Danwei m = Duishou();
        auto j = Gei(*u, h.jid);
        EXPECT_FALSE(Fa(Chufa::Zhandoukaishi, u, *j).has_value());
        h.jiancha(*u);
        // The enemy is there to show that a fight-start part does not reach the other side.
        EXPECT_EQ(m->LinshiATK(), 0);
        EXPECT_EQ(m->DQHP(), 10000);
    }
}

// 133 heats its owner by L + T at every round start.
TEST_F(YingxiongbeidongTest, GatheringHeatsByLevelAndT) {
    Danwei u = Zhuren();
    u->Id = Renwuid::Jin;  // the hero with heat
    // A cap far above the expected 10 and an efficiency of 1 let the gains arrive unchanged.
    u->SetWendushangxian(500);
    u->Wenduxiaolv = 1.0f;
    auto j = Gei(*u, id::Juneng);
    Fa(Chufa::Huihekaishi, u, *j);
    EXPECT_EQ(u->Wendu, 3);
    u->Teshuzhijiacheng = 4;
    Fa(Chufa::Huihekaishi, u, *j);
    // The second round start adds 3 + 4 = 7 to the 3 already there: heat builds up and is not set
    // anew.
    EXPECT_EQ(u->Wendu, 3 + 7);
}

// 107 picks its own targets at the end of its owner's action: every living enemy is
// poisoned once with G(10L + 10, 10 % MAG).
TEST_F(YingxiongbeidongTest, PoisonFogPoisonsEveryLivingEnemy) {
    Danwei u = Zhuren();
    Danwei e1 = Duishou("甲");
    Danwei e2 = Duishou("乙");
    Danwei e3 = Duishou("丙");
    // Marked dead while its object stays in place, so the skill has to look at the flag and not
    // just at who is on the other side.
    e2->Cunhuo = false;
    auto j = Gei(*u, id::Duwu);
    EXPECT_FALSE(Fa(Chufa::Xingdongjieshu, u, *j).has_value());
    for (const Danwei& e : {e1, e3}) {
        SCOPED_TRACE(e->Name);
        const auto z = Zhuangtai_(*e, Zhuangtaiid::Zhongdu);
        ASSERT_EQ(z.size(), 1u);
        // 10 x 3 + 10 = 40 plus 10 % of MAG 80.
        EXPECT_EQ(z[0]->Mag, 40 + 8);
        EXPECT_TRUE(z[0]->Chixu);
        EXPECT_TRUE(z[0]->Kequsan);
        EXPECT_EQ(z[0]->Gongjizhe.lock(), u);
    }
    EXPECT_TRUE(e2->Zhuangtailist.empty());
    EXPECT_TRUE(u->Zhuangtailist.empty());
}

// ---- Through the bus, in a fight. ----

// A hero learns a passive whose learning raises its hit points and an attack passive
// through the skill window's own code; an enemy holds the player's poison attack. The fight
// starts and the hero attacks through the fight loop's entry points: the fight start
// raises the hero's critical rate, which the attack's critical roll needs, the critical hit
// sets off the extra hit, and the enemy's own turn, run by the hand-on, poisons the hero.
TEST_F(YingxiongbeidongTest, OneFightThroughTheBus) {
    // Built directly and not with Zhuren, so it has no DEF 50 to weaken the enemy's attack of 50,
    // and a growth of 1 keeps the gain per level at its plain figure.
    Danwei u = Yingxiong("勇者", 1000, 100, 10);
    u->shuxingchengzhanglv = 1.0f;
    u->Jinengxiaoguo = 1.0f;
    u->beidongshangxian = 5;
    u->Pershangxian = 1.0f;
    u->Perqshangxian = 2.0f;
    // The critical factor: with ATK 100 the critical attack lands as 200.
    u->SetGDPERQ(2.0f);
    Danwei e = Diren("蛇", 10000, 50, 5);
    e->Jinengxiaoguo = 1.0f;
    Gei(*e, id::Dugongji, 2);

    SkillClass* skill = SkillClass::Instance();
    // Makes a new object at each call, so learning one passive twice hands over two copies with
    // the same id, and the second has to be taken as a raise.
    auto xin = [](int32_t jid) {
        auto j = std::make_shared<Jineng>(*Choujiang::Instance()->Huoqujineng(jid));
        j->Juwaishengji = 0;
        return j;
    };
    // Learnt, then raised: the raise brings the per-level gain.
    skill->Tianjiajineng(u, xin(id::Shengmingzhiyuan), 1, 1, 0, true, false);
    skill->Tianjiajineng(u, xin(id::Shengmingzhiyuan), 1, 1, 0, true, false);
    skill->Tianjiajineng(u, xin(id::Qiangxiaobaoji), 1, 1, 0, true, false);
    // 1000 + 240: the first learning adds no hit points, and the raise adds 240 x growth 1 once.
    // The list below therefore holds two skills after three calls.
    EXPECT_EQ(u->HP(), 1240);
    ASSERT_EQ(u->Beidongjinenglist.size(), 2u);

    Kaishi();
    // Given by the learnt passive at the fight start; without it the roll of 0.05 below would not
    // be a critical.
    EXPECT_FLOAT_EQ(u->LinshiPER(), 0.1f);
    // The hero has to be the acting unit before its attack is called.
    ASSERT_EQ(Dangqian(), u);

    // Drops anything recorded before the attack, so index 0 is the hero's own hit.
    beidong->daji.clear();
    Jiaoben({0.05f});  // the hero's critical roll: below the 10 % the fight start gave
    // One call covers the attack, the passives it sets off and the hand-on in which the enemy
    // acts, so the steps of both sides are in the list afterwards.
    zhandou->Putonggongji(u);
    Jiaoben({});

    // At least three, since steps after the enemy's attack are not pinned down here; the assertion
    // also guards the indexing below.
    ASSERT_GE(beidong->daji.size(), 3u);
    EXPECT_EQ(beidong->daji[0], (Daji{"蛇", SL::Wuli, 200, true}));  // the critical hit itself
    // 6 at level 1: G(15 + 20, 20 % of 100).
    EXPECT_EQ(beidong->daji[1], (Daji{"蛇", SL::Wuli, 55}));
    EXPECT_EQ(e->DQHP(), 10000 - 200 - 55);
    // The fight's message counts the extra hit in with the attack: 200 + 55.
    EXPECT_TRUE(Youhang("勇者使用了[普通攻击]造成255伤害"));
    // The enemy's attack, then its poison: G(10 x 2 + 10, 10 % of 1.25 x 50).
    EXPECT_EQ(beidong->daji[2], (Daji{"勇者", SL::Wuli, 50, true}));
    const auto z = Zhuangtai_(*u, Zhuangtaiid::Zhongdu);
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0]->Gongjizhe.lock(), e);
    // 10 % of 62.5 is 6.25, of which 6 counts.
    EXPECT_EQ(z[0]->MaxMag, 30 + 6);
}

// ---- Descriptions. ----

// Each text names the figures its case uses at a special-value bonus of 0, in the
// catalogue's colours; the passives that only grow by level tell that gain.
TEST_F(YingxiongbeidongTest, DescriptionsNameTheFiguresTheyUse) {
    // One colour for each source of a percentage: attack, then spell power and maximum mana, then
    // the adaptive bonus, then maximum hit points.
    const char* gong = "<color=#FF6500>";
    const char* fa = "<color=#0066FF>";
    const char* shi = "<color=#5E13D2>";
    const char* sheng = "<color=#3FA941>";
    struct Hang {
        int32_t jid;
        // Pieces that must occur somewhere in the text, in no fixed order; the wording between
        // them is free.
        std::vector<std::string> you;
    };
    // The figures are the ones the tests above work with: the 20 + 15 per level and 12 % of 8 are
    // the 65 + 15 of its attack row. A changed skill figure therefore has to be changed in both
    // places.
    const std::vector<Hang> biao = {
        {id::Qiangxiaobaoji,
         {"10%暴击率", "20+(15*技能等级)", std::string(gong) + "(20%攻击力)</color>", "物理伤害"}},
        {id::Molibaofa,
         {"10%暴击率", "20+(15*技能等级)", std::string(shi) + "(12%适应加成)</color>", "法术伤害"}},
        {id::Cuihuiwuqi, {"35%", "(2*技能等级)+(3%目标攻击力)的攻击力"}},
        {id::Fushi, {"10+(4*技能等级)", std::string(fa) + "(10%法术强度)</color>", "黑暗伤害"}},
        {id::Lveduo, {"(1*技能等级)的金币", "双倍", "10+(3*技能等级)的金币"}},
        {id::Fashujingtong, {"20%法术强度和20%法术穿透", "(1*属性成长率)的法术强度"}},
        {id::Chuanci, {"10+(2*技能等级)", std::string(shi) + "(2%适应加成)</color>", "真实伤害", "最多30倍"}},
        {id::Fashuchuanci,
         {"25%百分比法术穿透", "10+(2*技能等级)的法术穿透", "(50%目标法术抗性)的法术伤害",
          "\n每次升级该技能本次游戏提升(3*属性成长率)法术穿透"}},
        {id::Mofajian,
         {"(5*技能等级)+", std::string(shi) + "(6%适应加成)</color>", "物理伤害、法术伤害和真实伤害"}},
        {id::Qiege, {"(12*技能等级)+", std::string(gong) + "(10%攻击力)</color>", "[流血]"}},
        {id::Mofagongji, {std::string(fa) + "(1%最大法力值)</color>", "法术伤害"}},
        {id::Wulichongji,
         {"60+(30*技能等级)", std::string(gong) + "(80%攻击力)</color>", "50%", "翻倍", "冷却5回合"}},
        {id::Fashuchongji,
         {"60+(30*技能等级)", std::string(fa) + "(60%法术强度)</color>", "冷却5回合", "护盾", "1回合"}},
        {id::Shengmingzhiyuan, {"每次升级该技能本次游戏提升(240*属性成长率)最大生命值"}},
        {72, {"(200*属性成长率)最大法力值"}},
        {73, {"(10*属性成长率)攻击力"}},
        {74, {"(16*属性成长率)法术强度"}},
        {75, {"(5*属性成长率)防御"}},
        {76, {"(5*属性成长率)法术抗性"}},
        {77, {"1%暴击率和2%暴击伤害"}},
        {78, {"20%技能效果"}},
        {100, {"20%属性成长率"}},
        {id::Silie,
         {"15+(5*技能等级)", std::string(gong) + "(10%攻击力)</color>", "10%", "3[伤痕]", "冷却5回合"}},
        {id::Shengminghuifu, {"5+(3*技能等级)", std::string(shi) + "(10%适应加成)</color>", "生命值"}},
        {id::Duxingshenqu,
         {"10+(3*技能等级)的中毒抗性", "10+(5*技能等级)", std::string(sheng) + "(1%最大生命值)</color>",
          "[中毒]"}},
        {id::Jiancifangyu, {"30+(15*技能等级)+(40%防御)", "(20%该伤害)"}},
        {id::Duwu,
         {"行动结束", "所有敌人", "10+(10*技能等级)", std::string(fa) + "(10%法术强度)</color>", "[中毒]"}},
        {id::Dugongji, {"10+(10*技能等级)", std::string(shi) + "(10%适应加成)</color>", "[中毒]"}},
        {id::Zhuoshao, {"10+(10*技能等级)", std::string(shi) + "(8%适应加成)</color>", "[燃烧]", "翻倍"}},
        {id::Huoliyazhi, {"2%的免伤"}},
        {id::Juneng, {"(技能等级)的热能"}},
        {id::Linghunhongxi,
         {"5+(5*技能等级)", std::string(sheng) + "(5%最大生命值)</color>", "5+(3*技能等级)",
          std::string(fa) + "(5%最大法力值)</color>"}},
        {id::Zheyuezhiguang, {"随机一名敌人", "光明伤害", "30%", "溢出"}},
        {id::Moliqinshi, {"[魔力侵蚀]", "3回合"}},
        {id::Menghuanshijie,
         {"3%当前生命值", std::string(fa) + "(300%法术强度)</color>",
          std::string(fa) + "(10%法术强度)</color>的[虚幻伤害]"}},
        {id::Kongjianzhuanyi, {"30%", "30%/(1+0.3*n)"}},
        {id::Kongjiansilie, {"10+(25*技能等级)", std::string(shi) + "(10%适应加成)</color>", "真实伤害"}},
        {id::Cishang, {"([伤痕]层数*技能等级)的防御"}},
    };
    const Choujiang* choujiang = Choujiang::Instance();
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.jid);
        const Jineng* hang = choujiang->Chazhaojineng(h.jid);
        // Checked before the text is read. The assertion ends the whole test, so the rows after a
        // missing one go unchecked.
        ASSERT_NE(hang, nullptr);
        for (const std::string& you : h.you)
            EXPECT_NE(hang->Miaoshu.find(you), std::string::npos) << you << " in " << hang->Miaoshu;
        // Every colour opened is closed.
        std::size_t kai = 0, guan = 0;
        // The search resumes one character past each match, so each tag is counted once. The
        // totals are compared, not the order or nesting of the tags.
        for (std::size_t at = hang->Miaoshu.find("<color="); at != std::string::npos;
             at = hang->Miaoshu.find("<color=", at + 1))
            ++kai;
        for (std::size_t at = hang->Miaoshu.find("</color>"); at != std::string::npos;
             at = hang->Miaoshu.find("</color>", at + 1))
            ++guan;
        EXPECT_EQ(kai, guan);
    }
    // 12 tells only of its attack, 107 of the targets it picks itself.
    EXPECT_EQ(choujiang->Chazhaojineng(id::Cuihuiwuqi)->Miaoshu.find("战斗开始"), std::string::npos);
    // Row 7 keeps its own text.
    EXPECT_EQ(choujiang->Chazhaojineng(id::Qiangdatipo)->Miaoshu,
              "每次普通攻击额外造成20+(5*技能等级)+<color=#3FA941>(1%最大生命值)</color>的适应伤害\n"
              "每次升级该技能本次游戏提升(100*属性成长率)最大生命值");
}

}  // namespace
