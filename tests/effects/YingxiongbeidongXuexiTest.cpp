/*
 * Checks that the heroes' passive skills grant, correct and take back exactly the figures they
 * promise. A skill record is copied from the catalogue into a fixture hero's passive list, then
 * driven either by learn, raise and removal triggers sent to Beidong or by fight triggers
 * announced on the hero. The handlers keep what they applied on the record itself, so the tests
 * read both the hero and the record. Hero, fight and random script are shared by the rows of a
 * table, so each row rebuilds the hero first. The last tests go through SkillClass and a started
 * fight, and compare catalogue descriptions with the figures.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/Zhandou.h"
#include "core/Hudunchixu.h"
#include "core/Shanghaileixing.h"
#include "core/Shuxing.h"
#include "core/shuxingleixing.h"
#include "effects/Beidong.h"
#include "effects/Zhuangtaiid.h"
#include "engine/Context.h"
#include "skills/Choujiang.h"
#include "skills/Jineng.h"
#include "skills/Jinengid.h"
#include "skills/SkillClass.h"
#include "tests/battle/Zhandoujiaju.h"

namespace {

using SL = Shanghaileixing;
using Danwei = std::shared_ptr<Shuxing>;
using Ceng = std::map<std::string, double>;

// The sum of the unit's permanent damage reductions.
double Jianshanghe(const Shuxing& u) {
    // A plain sum, not a combined damage factor: {0.1, 0.15} gives 0.25, and an empty list gives
    // 0.
    double he = 0.0;
    for (const float j : u.Jianshang) he += j;
    return he;
}

// The stacks of 圣光 the unit's rules keep when a fight ends.
int64_t Shengguangbaoliu(const Shuxing& u) {
    // The first entry with the matching id decides; a unit without one counts as keeping 0 stacks,
    // so the result can be added to other figures.
    for (const auto& g : u.Ewaibiandongzhuangtailist)
        if (g.Id == Zhuangtaiid::Shengguang) return g.Baoliucengshu;
    return 0;
}

// Every saved layer a learn-time grant can touch.
Ceng Cengmian(Shuxing& u) {
    // The reduction list goes in twice, as a sum and as a number of entries, because a leftover
    // entry of 0 or a pair that cancels out would not show in the sum. The keys end up in the
    // failure messages.
    return {
        {"BFBHP", u.BFBHP()},
        {"BFBMP", u.BFBMP()},
        {"BFBATK", u.BFBATK()},
        {"BFBMAG", u.BFBMAG()},
        {"BFBDEF", u.BFBDEF()},
        {"BFBRES", u.BFBRES()},
        {"BFBPER", u.BFBPER()},
        {"GDPER", u.GDPER()},
        {"GDPERQ", u.GDPERQ()},
        {"GDATK", static_cast<double>(u.GDATK())},
        {"JCATK", static_cast<double>(u.JCATK())},
        {"GDMAG", static_cast<double>(u.GDMAG())},
        {"JCMAG", static_cast<double>(u.JCMAG())},
        {"Jianshang", Jianshanghe(u)},
        {"Jianshang entries", static_cast<double>(u.Jianshang.size())},
        {"Zhiliaoxiaoguo", u.Zhiliaoxiaoguo},
        {"Lucky", u.Lucky},
        {"Qiangxieshanghai", static_cast<double>(u.Qiangxieshanghai)},
        {"Speed", static_cast<double>(u.Speed)},
        {"BfbSpeed", u.BfbSpeed},
        {"Zengshang", u.Zengshang},
        {"lightning reduction", u.Huoquyuansu(SL::Leidian).Jianshang},
        {"ice penetration", u.Huoquyuansu(SL::Bing).BFBCT},
        {"ice increase", u.Huoquyuansu(SL::Bing).Zengshang},
        {"light increase", u.Huoquyuansu(SL::Guangming).Zengshang},
        {"light reduction", u.Huoquyuansu(SL::Guangming).Jianshang},
        {"dark reduction", u.Huoquyuansu(SL::Heian).Jianshang},
        {"圣光 kept", static_cast<double>(Shengguangbaoliu(u))},
    };
}

// Walks the expected layers only, so a name found just in the actual map is not compared, while
// one missing there makes at() throw. Both maps come from Cengmian in these tests, so their names
// agree.
void Xiangdeng(const Ceng& shiji, const Ceng& yuqi, const std::string& what) {
    for (const auto& [name, zhi] : yuqi) EXPECT_NEAR(shiji.at(name), zhi, 1e-5) << what << ": " << name;
}

// The heroes' passives on one fixture hero: 1000 HP, 500 mana, 100 ATK, 200 MAG, 50 DEF,
// 40 RES, speed 200, critical chance 0.1 and damage 1.5, growth rate 1.5, effect and
// shield bonus 1 and no special-value bonus.
class Yingxiongbeidong : public Zhandoujiaju {
protected:
    // Gives each test a ready hero; the table tests call the same method again for every row.
    Yingxiongbeidong() { Xinyingxiong(); }

    // Replaces u with a new hero, so pointers and records taken from the previous one no longer
    // describe the fixture. Any new attribute that a passive reads should be fixed here, since the
    // expected figures are computed by hand from these values.
    void Xinyingxiong() {
        Qingkong();
        u = Yingxiong("勇者", 1000, 100, 200);
        u->SetGDMAG(200);
        u->SetGDDEF(50);
        u->SetGDRES(40);
        u->SetGDMP(500);
        u->SetDQMP(500);
        u->SetGDPER(0.1f);
        u->SetGDPERQ(1.5f);
        // A fractional growth rate makes rounding visible: 1.5 x 5 = 7.5 is expected as 7 and 1.5
        // x 3 = 4.5 as 4, so gains are cut down to whole numbers.
        u->shuxingchengzhanglv = 1.5f;
        u->Jinengxiaoguo = 1.0f;
        u->Hudunjiacheng = 1.0f;
    }

    // The hero's copy of a catalogue row, listed as learning lists it.
    std::shared_ptr<Jineng> Gei(int32_t id, int32_t level = 1) {
        // A copy, because the tests change the level and the remembered amounts, which must not
        // reach the shared catalogue row. Listing alone grants nothing at learn time; a test that
        // needs the grant calls Xue afterwards.
        auto j = std::make_shared<Jineng>(*Choujiang::Instance()->Huoqujineng(id));
        j->Level = level;
        j->Juwaishengji = 0;
        u->Beidongjinenglist.push_back(j);
        return j;
    }

    // Learning, a raise or a removal of one skill, as skill learning tells the passives.
    void Xue(Chufa chufa, Jineng& j, bool yichu = false) {
        // The record is passed along, so the learn-time handlers work on this one skill; the
        // target stays empty because learning has none.
        Beidong::Instance()->Chufabeidong(chufa, u, Mubiao{}, yichu, &j);
    }
    void Shengji(Jineng& j, int32_t level) {
        // The level is written before the trigger, so the handler sees the new level and can know
        // the old grant only from what the record remembers.
        j.Level = level;
        Xue(Chufa::Shengjijineng, j);
    }
    void Yichu(Jineng& j) {
        // A removal is the learn trigger with the removal flag set, not a trigger of its own. It
        // runs while the skill is still listed; erasing first would take the record out of the
        // list before its grant is undone.
        Xue(Chufa::Xuexijineng, j, true);
        // Compares addresses, not ids, so another copy of the same skill would stay. The tests
        // hold their own shared pointer to the record and can still read it after this.
        std::erase_if(u->Beidongjinenglist, [&j](const auto& k) { return k.get() == &j; });
    }

    void Fengyin() {
        // Puts the sealing state straight into the list. The tests lift it again by clearing that
        // list.
        u->Zhuangtailist.push_back(std::make_shared<Zhuangtai>(Zhuangtaicanshu{.id = Zhuangtaiid::Fengyin}));
    }

    // A trigger announced on the effect bus, as the fight loop announces it.
    void Fa(Chufa chufa) { u->Chufajinengxiaoguo(chufa); }

    // Sets the stacks to an exact number instead of adding to them. With 0, an existing state
    // stays listed at 0, and a hero without one gets none, so the first step of a test can cover a
    // missing state.
    void Shengguang(int64_t mag) {
        for (const auto& z : u->Zhuangtailist)
            if (z && z->Id == Zhuangtaiid::Shengguang) z->Mag = mag;
        if (mag > 0 && Zhandoujiaju::Zhaozhuangtai(*u, Zhuangtaiid::Shengguang) == nullptr)
            u->Zhuangtailist.push_back(
                std::make_shared<Zhuangtai>(Zhuangtaicanshu{.id = Zhuangtaiid::Shengguang, .mag = mag}));
    }

    Danwei u;
};

// ---- Learn-time grants. ----

struct Xuexihang {
    // One row of the learn-time table: a skill, a way to read what it moves, and the readings
    // expected after each step.
    int32_t id;
    std::function<double(Shuxing&)> zhi;  // what the grant moves
    // Whole readings and not differences, so a base value of the hero is included where the layer
    // has one. The critical row expects 0.1 + 1.5 from the hero plus 0.2 + 0.2 from the skill,
    // which is 2.0.
    double xue, sheng1, sheng2;           // learnt at level 1 and T 0, raised to 2, raised to 4
    // Stays 0 for the skills without a raise trigger, since nothing applies the grant later. The
    // speed skill reads 0.30 here: 0.25 + 0.05 for level 2, without the 0.1 of damage increase
    // that only learning gives.
    double fengyinsheng;                  // learnt under the seal, then raised to 2 without it
};

// Every learn-time grant: learnt, raised by one and by two levels, and replaced after T
// rose to 7, after which every saved layer is as it was before learning; learnt while
// sealed and then raised; learnt, sealed and replaced, which leaves nothing either.
TEST_F(Yingxiongbeidong, LearnTimeGrants) {
    // Widened to double so that the kept stacks can be added to a rate in one reading, as in 1
    // stack + 0.15 + 0.15 = 1.3.
    auto guang = [](Shuxing& s) { return static_cast<double>(Shengguangbaoliu(s)); };
    const std::vector<Xuexihang> biao = {
        {Jinengid::Gongjiqianghua, [](Shuxing& s) { return s.BFBATK(); }, 0.2, 0.2, 0.2, 0.2},
        {Jinengid::Fashuqianghua, [](Shuxing& s) { return s.BFBMAG(); }, 0.25, 0.25, 0.25, 0.25},
        {Jinengid::Fangyuqianghua, [](Shuxing& s) { return s.BFBDEF() + s.BFBRES(); }, 0.3, 0.3, 0.3, 0.3},
        {Jinengid::Baojiqianghua, [](Shuxing& s) { return s.GDPER() + s.GDPERQ(); }, 2.0, 2.0, 2.0, 2.0},
        {Jinengid::Jiangu, Jianshanghe, 0.15, 0.15, 0.15, 0.15},
        {Jinengid::Quannengqianghua,
         [](Shuxing& s) {
             // Seven layers at 0.05 each make 0.35, and the hero's own critical chance of 0.1
             // brings the reading to 0.45.
             return s.BFBHP() + s.BFBMP() + s.BFBATK() + s.BFBMAG() + s.BFBDEF() + s.BFBRES() + s.GDPER();
         },
         0.45, 0.45, 0.45, 0.45},
        {Jinengid::Xingyun, [](Shuxing& s) { return s.Lucky; }, 7, 9, 13, 9},
        {Jinengid::Huifushengti, [](Shuxing& s) { return s.Zhiliaoxiaoguo; }, 1.2, 1.2, 1.2, 1.2},
        // Speed 25 + 5 per level over 1, and 0.0005 x speed 200 of damage increase, which a
        // raise leaves alone.
        {Jinengid::Jisu, [](Shuxing& s) { return s.BfbSpeed + s.Zengshang; }, 0.35, 0.40, 0.50, 0.30},
        // 3 % of 500 mana; no raise trigger.
        {Jinengid::Falichaoyong, [](Shuxing& s) { return static_cast<double>(s.JCMAG()); }, 15, 15, 15, 0},
        {Jinengid::Qiangxiejingtong, [](Shuxing& s) { return static_cast<double>(s.Qiangxieshanghai); }, 40,
         80, 160, 80},
        // 2.5 % of 1000 HP and the kept stack of 圣光; no raise trigger.
        {Jinengid::Guangzhili, [&](Shuxing& s) { return static_cast<double>(s.JCATK()) + guang(s); }, 26, 26,
         26, 0},
        {Jinengid::Guangzhidun,
         [&](Shuxing& s) {
             // Adds both reductions and the kept stack, so a grant that misses one of the three
             // shows up as a wrong sum.
             return s.Huoquyuansu(SL::Guangming).Jianshang + s.Huoquyuansu(SL::Heian).Jianshang + guang(s);
         },
         1.3, 1.3, 1.3, 0},
        {Jinengid::Shuangzhixin, [](Shuxing& s) { return s.Huoquyuansu(SL::Bing).BFBCT; }, 0.2, 0.2, 0.2,
         0.2},
        {Jinengid::Xuezhixin, [](Shuxing& s) { return s.Huoquyuansu(SL::Bing).Zengshang; }, 0.2, 0.2, 0.2,
         0.2},
        {Jinengid::Leidianzhiqu, [](Shuxing& s) { return s.Huoquyuansu(SL::Leidian).Jianshang; }, 0.5, 0.5,
         0.5, 0.5},
    };
    // Three separate lives of the skill per row, each on a new hero, so what one leaves behind
    // cannot hide a mistake in the next.
    for (const Xuexihang& h : biao) {
        SCOPED_TRACE(h.id);
        Xinyingxiong();
        // Taken before learning and reused for all three parts, which works because Xinyingxiong
        // sets the same figures each time.
        const Ceng qian = Cengmian(*u);
        auto j = Gei(h.id);
        Xue(Chufa::Xuexijineng, *j);
        EXPECT_NEAR(h.zhi(*u), h.xue, 1e-5);
        Shengji(*j, 2);
        EXPECT_NEAR(h.zhi(*u), h.sheng1, 1e-5);
        // Two levels in one trigger: the grant has to follow the level and not the number of
        // raises. The luck row goes from 9 to 5 + 2 x 4 = 13, whereas 2 per trigger would stop at
        // 11.
        Shengji(*j, 4);
        EXPECT_NEAR(h.zhi(*u), h.sheng2, 1e-5);
        // Changed after the grant and before the removal, so a removal that computes the amount
        // anew takes back the wrong figure. For the 0.15 damage reduction that would be 0.15 +
        // 0.07 = 0.22, so the remembered amount has to be used.
        u->Teshuzhijiacheng = 7;
        Yichu(*j);
        Xiangdeng(Cengmian(*u), qian, "replaced at T 7");
        // The amounts remembered on the record must be cleared along with the grant, or a later
        // correction would start from a grant that is gone.
        EXPECT_EQ(j->Shengxiaoshuzhi, 0);
        EXPECT_FLOAT_EQ(j->Shengxiaobaifenbi, 0.0f);

        Xinyingxiong();
        auto f = Gei(h.id);
        Fengyin();
        Xue(Chufa::Xuexijineng, *f);
        // Learning under the seal must leave the layers alone, yet the skill stays listed for the
        // raise that follows.
        Xiangdeng(Cengmian(*u), qian, "learnt under the seal");
        u->Zhuangtailist.clear();
        // With no amount remembered, this raise has to put in the full grant for level 2 and not
        // just the step from level 1.
        Shengji(*f, 2);
        EXPECT_NEAR(h.zhi(*u), h.fengyinsheng, 1e-5);

        Xinyingxiong();
        auto g = Gei(h.id);
        Xue(Chufa::Xuexijineng, *g);
        // The seal comes after learning here. It blocks new grants but must not block a removal,
        // or the bonus would outlive its skill.
        Fengyin();
        u->Teshuzhijiacheng = 7;
        Yichu(*g);
        Xiangdeng(Cengmian(*u), qian, "replaced under the seal");
    }
}

// 光之盾 over round starts with 0, 4 and 2 stacks of 圣光: the defence follows 5 % per
// stack while the learnt light and dark reduction stays whole; a removal takes back both.
TEST_F(Yingxiongbeidong, LightShieldKeepsItsReductionApartFromTheRoundCorrection) {
    auto j = Gei(Jinengid::Guangzhidun);
    Xue(Chufa::Xuexijineng, *j);
    // A step of the round sequence: the stacks present and the defence share expected from them.
    struct Bu {
        int64_t shengguang;
        float fangyu;
    };
    // The stacks fall in the last step on purpose. A correction has to replace the former share:
    // from 4 to 2 stacks 0.2 becomes 0.1, while simply adding 2 x 0.05 would give 0.3.
    for (const Bu& b : {Bu{0, 0.0f}, Bu{4, 0.2f}, Bu{2, 0.1f}}) {
        SCOPED_TRACE(b.shengguang);
        Shengguang(b.shengguang);
        Fa(Chufa::Huihekaishi);
        EXPECT_NEAR(u->BFBDEF(), b.fangyu, 1e-6f);
        EXPECT_NEAR(u->BFBRES(), b.fangyu, 1e-6f);
        // Checked after each round because the skill has two amounts to keep, the fixed 0.15 and
        // the changing share; mixing them up would move this value with the stacks.
        EXPECT_NEAR(u->Huoquyuansu(SL::Guangming).Jianshang, 0.15f, 1e-6f);
        EXPECT_NEAR(u->Huoquyuansu(SL::Heian).Jianshang, 0.15f, 1e-6f);
    }
    // A fight start must not grant the learnt part a second time: the reduction stays at 0.15
    // rather than 0.3, and the kept stacks stay at 1.
    Fa(Chufa::Zhandoukaishi);
    EXPECT_NEAR(u->Huoquyuansu(SL::Guangming).Jianshang, 0.15f, 1e-6f);
    EXPECT_EQ(Shengguangbaoliu(*u), 1);

    // The removal happens with two stacks still present, so a share of 0.1 is in force and has to
    // go too, although the special-value bonus is no longer what it was at learning.
    u->Teshuzhijiacheng = 5;
    Yichu(*j);
    EXPECT_NEAR(u->BFBDEF(), 0.0f, 1e-6f);
    EXPECT_NEAR(u->BFBRES(), 0.0f, 1e-6f);
    EXPECT_NEAR(u->Huoquyuansu(SL::Guangming).Jianshang, 0.0f, 1e-6f);
    EXPECT_NEAR(u->Huoquyuansu(SL::Heian).Jianshang, 0.0f, 1e-6f);
    EXPECT_EQ(Shengguangbaoliu(*u), 0);
}

// 光之力 replaced after round corrections: the light damage increase that the rounds put
// in goes with the attack it was learnt with; a fight start corrects the attack to the
// hit points of now.
TEST_F(Yingxiongbeidong, LightPowerTakesBackItsRoundShare) {
    auto j = Gei(Jinengid::Guangzhili);
    Xue(Chufa::Xuexijineng, *j);
    // 2.5 % of 1000 hit points.
    EXPECT_EQ(u->JCATK(), 25);
    Shengguang(4);
    Fa(Chufa::Huihekaishi);
    EXPECT_NEAR(u->Huoquyuansu(SL::Guangming).Zengshang, 0.2f, 1e-6f);
    // Fewer stacks than in the round before, so the handler has to take increase away: 4 x 0.05 =
    // 0.2 goes down to 2 x 0.05 = 0.1.
    Shengguang(2);
    Fa(Chufa::Huihekaishi);
    EXPECT_NEAR(u->Huoquyuansu(SL::Guangming).Zengshang, 0.1f, 1e-6f);
    // The maximum doubles after learning. The fight start must bring the attack to 2.5 % of 2000 =
    // 50; adding the new figure to the old 25 would give 75.
    u->SetGDHP(2000);
    Fa(Chufa::Zhandoukaishi);
    EXPECT_EQ(u->JCATK(), 50);
    // The record has to move together with the hero, because the removal below subtracts what is
    // remembered here.
    EXPECT_EQ(j->Shengxiaoshuzhi, 50);

    Yichu(*j);
    EXPECT_EQ(u->JCATK(), 0);
    EXPECT_NEAR(u->Huoquyuansu(SL::Guangming).Zengshang, 0.0f, 1e-6f);
    EXPECT_EQ(Shengguangbaoliu(*u), 0);
}

// 坚固 is an entry of the reduction list: a raise with nothing to change adds no entry, a
// raise after T changed replaces the entry, and the removal after T changed again leaves
// the list as it was.
TEST_F(Yingxiongbeidong, SturdyRaiseReplacesItsReduction) {
    // An entry that belongs to something else. It must survive the raises and the removal with its
    // value and place unchanged.
    u->Jianshang = {0.1f};
    auto j = Gei(Jinengid::Jiangu);
    Xue(Chufa::Xuexijineng, *j);
    // The floats are compared exactly, so the entry has to be the very value 0.15f and the order
    // of the list counts.
    EXPECT_EQ(u->Jianshang, (std::vector<float>{0.1f, 0.15f}));
    Shengji(*j, 2);
    EXPECT_EQ(u->Jianshang, (std::vector<float>{0.1f, 0.15f}));
    // Each point of the bonus adds one percent: 0.15 + 0.05 = 0.2 at the next raise.
    u->Teshuzhijiacheng = 5;
    Shengji(*j, 3);
    EXPECT_EQ(u->Jianshang, (std::vector<float>{0.1f, 0.2f}));
    EXPECT_FLOAT_EQ(j->Shengxiaobaifenbi, 0.2f);
    // Back to 0, so a removal that looked for the current figure would search for 0.15 and miss
    // the 0.2 in the list; the remembered amount finds it.
    u->Teshuzhijiacheng = 0;
    Yichu(*j);
    EXPECT_EQ(u->Jianshang, std::vector<float>{0.1f});
    EXPECT_FLOAT_EQ(j->Shengxiaobaifenbi, 0.0f);
}

// ---- Fight start, rounds, actions and fight end. ----

struct Zhandouhang {
    // One row of the fight table: prepare the hero and the record, announce the triggers in order,
    // then check. The text is the trace shown when a row fails.
    const char* what;
    int32_t id;
    int32_t level;
    // May be left empty, and the loop tests for that. The check function further down is called
    // without a test, so a row must supply one.
    std::function<void(Shuxing&, Jineng&)> zhunbei;  // before the triggers
    std::vector<Chufa> chufa;
    std::function<void(Shuxing&, Jineng&)> jiancha;
};

// Runs the rows whose effect comes from fight triggers. Where a skill works in two steps, the
// order shows in the result: 450 mana plus 20 is 470, and 10 % of the 30 still missing adds 3,
// giving 473, whereas the percentage first would give 475. A permanent gain is cut down, so 1.5 x
// 5 adds 7 hit points.
TEST_F(Yingxiongbeidong, FightRoundActionAndFightEndPassives) {
    auto hudun = [](Shuxing& s, int64_t shuzhi, int32_t time) {
        // Leaves just this helper when the count is wrong, which keeps the index below from
        // reading an empty list; the loop over the rows goes on.
        ASSERT_EQ(s.Hudunlist.size(), 1u);
        EXPECT_EQ(s.Hudunlist[0].Shuzhi, shuzhi);
        EXPECT_EQ(s.Hudunlist[0].Time, time);
        EXPECT_FALSE(s.Hudunlist[0].Xuhuanhudun);
        EXPECT_EQ(s.Hudunlist[0].Chixu, Hudunchixu::Zhandoujieshuqingkong);
    };
    // Gives -1 for a missing state, so that it differs from a state with 0 stacks. The checks
    // inside are EXPECT because a fatal assertion cannot be used in a function that returns a
    // value.
    auto zhuangtai = [](Shuxing& s, int32_t id) -> int64_t {
        const auto z = Zhandoujiaju::Zhaozhuangtai(s, id);
        if (z == nullptr) return -1;
        EXPECT_TRUE(z->Chixu) << id;
        EXPECT_TRUE(z->Kequsan) << id;
        // The hero has to be recorded as the source of the state it gives itself.
        EXPECT_EQ(z->Gongjizhe.lock().get(), &s) << id;
        return z->Mag;
    };
    // Returns a preparation step instead of setting the flag at once. The rows that depend on the
    // kind of fight each set it for themselves, both true and false.
    auto boss = [this](bool b) { return [this, b](Shuxing&, Jineng&) { zhandou->bosszhan = b; }; };
    // Scripts the random rolls. The values are captured by copy because the step runs later than
    // this call, and the rolls sit close on either side of a threshold, such as 0.29 and 0.31
    // around 0.3.
    auto jiaoben = [this](std::vector<float> zhi) {
        return [this, zhi](Shuxing&, Jineng&) { ctx.GetRandom().SetGameplayScript(zhi); };
    };
    using C = Chufa;
    // HP 1000, MP 500, ATK 100, MAG 200, DEF 50, RES 40, growth 1.5, level as given, T 0.
    const std::vector<Zhandouhang> biao = {
        {"4 on a roll under 0.3 at T 2: G(10L + 30, 15 % of the adaptive bonus)",
         Jinengid::Pingzhang,
         2,
         [&](Shuxing& s, Jineng& j) {
             // The bonus lengthens the shield, 3 + 2 = 5 rounds. The amount is 10 x 2 + 30 = 50,
             // plus 15 % of 200, which matches the hero's spell power and not the attack of 100.
             s.Teshuzhijiacheng = 2;
             jiaoben({0.29f})(s, j);
         },
         {C::Xingdongjieshu},
         [&](Shuxing& s, Jineng&) { hudun(s, 50 + 30, 5); }},
        {"4 on a roll over 0.3",
         Jinengid::Pingzhang,
         2,
         jiaoben({0.31f}),
         {C::Xingdongjieshu},
         [](Shuxing& s, Jineng&) { EXPECT_TRUE(s.Hudunlist.empty()); }},
        {"4 with a bonus past 32 bits: the rounds saturate",
         Jinengid::Pingzhang,
         1,
         [&](Shuxing& s, Jineng& j) {
             // The low 32 bits of this number are all zero, so a plain narrowing of 3 + T would
             // give an ordinary 3 rounds and go unnoticed; the sum has to be clamped at the
             // largest 32-bit value.
             s.Teshuzhijiacheng = int64_t{1} << 40;
             jiaoben({0.0f})(s, j);
         },
         {C::Xingdongjieshu},
         [](Shuxing& s, Jineng&) {
             ASSERT_EQ(s.Hudunlist.size(), 1u);
             EXPECT_EQ(s.Hudunlist[0].Time, INT32_MAX);
         }},
        {"10 after an action: G(3L) mana",
         Jinengid::Faliningju,
         3,
         [](Shuxing& s, Jineng&) { s.SetDQMP(100); },
         {C::Xingdongjieshu},
         [](Shuxing& s, Jineng&) { EXPECT_EQ(s.DQMP(), 109); }},
        {"10 at fight end: G(20L), then 10 % of what is missing",
         Jinengid::Faliningju,
         1,
         [](Shuxing& s, Jineng&) { s.SetDQMP(450); },
         {C::Zhandoujieshu},
         [](Shuxing& s, Jineng&) { EXPECT_EQ(s.DQMP(), 470 + 3); }},
        {"10 at fight end with full mana",
         Jinengid::Faliningju,
         1,
         {},
         {C::Zhandoujieshu},
         [](Shuxing& s, Jineng&) { EXPECT_EQ(s.DQMP(), 500); }},
        {"11 after an action: G(5L), then 1 % of what is missing",
         Jinengid::Zaishengzhili,
         2,
         [](Shuxing& s, Jineng&) { s.SetDQHP(490); },
         {C::Xingdongjieshu},
         [](Shuxing& s, Jineng&) { EXPECT_EQ(s.DQHP(), 500 + 5); }},
        {"11 at fight end: growth x (T + 5) hit points for good",
         Jinengid::Zaishengzhili,
         1,
         {},
         {C::Zhandoujieshu},
         [](Shuxing& s, Jineng&) { EXPECT_EQ(s.GDHP(), 1000 + 7); }},
        {"30 at fight start",
         Jinengid::Jingzhunsheji,
         2,
         {},
         {C::Zhandoukaishi},
         [](Shuxing& s, Jineng&) {
             // 10 + 3 x 2 from the level and 10 % of the hero's 100 attack.
             EXPECT_EQ(s.LinshiATK(), 16 + 10);
             // The 0.1 is the skill's own share and merely equals the hero's base chance. The
             // temporary layer holds no base value, as the next check shows: 0.26, with no trace
             // of the hero's 1.5.
             EXPECT_NEAR(s.LinshiPER(), 0.1f + 0.06f, 1e-6f);
             EXPECT_NEAR(s.LinshiPERQ(), 0.2f + 0.06f, 1e-6f);
         }},
        {"42 on a roll under 0.5",
         Jinengid::Nuhuo,
         2,
         jiaoben({0.4f}),
         {C::Xingdongjieshu},
         [&](Shuxing& s, Jineng&) {
             // A fixed 2 stacks, whatever the level, while the second state grows with it: 15 x 2
             // plus 20 % of 100 attack.
             EXPECT_EQ(zhuangtai(s, Zhuangtaiid::Longzhili), 2);
             EXPECT_EQ(zhuangtai(s, Zhuangtaiid::Nuhuo), 30 + 20);
         }},
        {"42 on a roll over 0.5",
         Jinengid::Nuhuo,
         2,
         jiaoben({0.6f}),
         {C::Xingdongjieshu},
         [&](Shuxing& s, Jineng&) { EXPECT_EQ(zhuangtai(s, Zhuangtaiid::Longzhili), -1); }},
        {"46 at fight start: G(30L + 100, 12 % HP) for T + 5 rounds",
         Jinengid::Chongnengpingzhang,
         2,
         {},
         {C::Zhandoukaishi},
         [&](Shuxing& s, Jineng&) { hudun(s, 160 + 120, 5); }},
        {"49 at fight start",
         Jinengid::Wuqiqianghua,
         3,
         {},
         {C::Zhandoukaishi},
         [](Shuxing& s, Jineng&) {
             // The percentage does not depend on the level; the flat penetration does, with 10 + 2
             // x 3 = 16.
             EXPECT_NEAR(s.Linshibaifenbihujiachuantou(), 0.35f, 1e-6f);
             EXPECT_EQ(s.LinshiHJCT(), 16);
         }},
        {"58 at fight start",
         Jinengid::Nengliangtiaohe,
         1,
         {},
         {C::Zhandoukaishi},
         [&](Shuxing& s, Jineng&) {
             // 5 % of 1000 hit points and 5 % of 500 mana, without a level term.
             hudun(s, 50 + 25, 3);
             // 25 % of 50 defence is 12.5 and is cut to 12; 25 % of 40 resistance gives an even
             // 10.
             EXPECT_EQ(s.LinshiATK(), 12);
             EXPECT_EQ(s.LinshiMAG(), 10);
         }},
        {"68 draws the third kind, attack",
         Jinengid::Suijichengzhang,
         2,
         jiaoben({0.3f}),
         {C::Zhandoujieshu},
         [](Shuxing& s, Jineng&) {
             // Level 2 x growth 1.5 = 3. The hit points are checked as well, to show that a single
             // kind was raised.
             EXPECT_EQ(s.GDATK(), 103);
             EXPECT_EQ(s.GDHP(), 1000);
         }},
        {"68 draws the last kind, mana regeneration",
         Jinengid::Suijichengzhang,
         3,
         jiaoben({0.99f}),
         {C::Zhandoujieshu},
         [](Shuxing& s, Jineng&) { EXPECT_EQ(s.GDMPH(), 4); }},
        {"80 after 250 won fights in a boss fight",
         Jinengid::Jingyingshashou,
         1,
         [&](Shuxing& s, Jineng& j) {
             // Won fights are counted on the record. 250 is chosen above the cap: 1 % each would
             // be 2.5, but the increase stops at 2.0, and with the fixed 0.15 the hero gets 2.15.
             j.BaoliuBeidongxishu = 250;
             boss(true)(s, j);
         },
         {C::Zhandoukaishi, C::Zhandoujieshu},
         [&](Shuxing& s, Jineng& j) {
             hudun(s, 200, 10);
             EXPECT_NEAR(s.LinshiZengshang(), 2.15f, 1e-6f);
             EXPECT_EQ(s.LinshiJianshang, std::vector<float>{0.2f});
             // The fight end still counts a win beyond the cap, so the counter itself has no upper
             // limit at 200.
             EXPECT_EQ(j.BaoliuBeidongxishu, 251);
         }},
        {"80 outside a boss fight only counts",
         Jinengid::Jingyingshashou,
         1,
         boss(false),
         {C::Zhandoukaishi, C::Zhandoujieshu},
         [](Shuxing& s, Jineng& j) {
             EXPECT_TRUE(s.Hudunlist.empty());
             EXPECT_FLOAT_EQ(s.LinshiZengshang(), 0.0f);
             // The count starts at 0 on a new record and grows in ordinary fights too, although
             // the shield and the increase stay away.
             EXPECT_EQ(j.BaoliuBeidongxishu, 1);
         }},
        {"81 at fight start",
         Jinengid::Fengli,
         1,
         {},
         {C::Zhandoukaishi},
         [](Shuxing& s, Jineng&) {
             EXPECT_NEAR(s.Linshibaifenbihujiachuantou(), 0.15f, 1e-6f);
             // Both flat figures are 10 + 4 x 1 = 14; the attack is not scaled by the hero's own.
             EXPECT_EQ(s.LinshiATK(), 14);
             EXPECT_EQ(s.LinshiHJCT(), 14);
         }},
        {"83 below a quarter at fight start, then hit",
         Jinengid::Juejingzhili,
         1,
         [](Shuxing& s, Jineng&) { s.SetDQHP(200); },
         {C::Zhandoukaishi, C::Shoudaoshanghai},
         [](Shuxing& s, Jineng& j) {
             // 200 is under a quarter of 1000. Two triggers arrive, the fight start and a hit, but
             // the increase stays at 1.0 instead of 2.0, because the field checked next marks that
             // it has been used.
             EXPECT_NEAR(s.LinshiZengshang(), 1.0f, 1e-6f);
             EXPECT_EQ(j.Zhudongxishu1, 1);
         }},
        {"83 above a quarter",
         Jinengid::Juejingzhili,
         1,
         [](Shuxing& s, Jineng&) { s.SetDQHP(251); },
         {C::Zhandoukaishi, C::Shoudaoshanghai},
         [](Shuxing& s, Jineng&) { EXPECT_FLOAT_EQ(s.LinshiZengshang(), 0.0f); }},
        {"85 in a boss fight",
         Jinengid::Yinbi,
         1,
         boss(true),
         {C::Zhandoukaishi},
         [](Shuxing& s, Jineng&) { EXPECT_EQ(s.Ewaixingdong, 0); }},
        {"85 in an ordinary fight",
         Jinengid::Yinbi,
         1,
         boss(false),
         {C::Zhandoukaishi},
         [](Shuxing& s, Jineng&) { EXPECT_EQ(s.Ewaixingdong, 1); }},
        {"111 at fight start: the damage increase follows the speed field of now",
         Jinengid::Jisu,
         1,
         [this](Shuxing& s, Jineng& j) {
             // Learning comes first so that there is an increase to correct: 0.0005 x 200 = 0.1.
             // With the field at 400 the result must be 0.2, not 0.3 from adding, and not 0.25
             // from a speed already raised by the skill's own 25 %.
             Xue(Chufa::Xuexijineng, j);
             s.Speed = 400;
         },
         {C::Zhandoukaishi},
         [](Shuxing& s, Jineng& j) {
             EXPECT_NEAR(s.Zengshang, 0.2f, 1e-6f);
             EXPECT_NEAR(j.Shengxiaobaifenbi, 0.2f, 1e-6f);
             EXPECT_NEAR(s.BfbSpeed, 0.25f, 1e-6f);
         }},
        {"113 after the maximum mana grew by 100: 3 more spell power, once",
         Jinengid::Falichaoyong,
         1,
         [this](Shuxing& s, Jineng& j) {
             // Learnt at 500 mana, which gives 15. At 600 the grant is 18, and the second fight
             // start finds nothing left to correct.
             Xue(Chufa::Xuexijineng, j);
             s.SetGDMP(600);
         },
         {C::Zhandoukaishi, C::Zhandoukaishi},
         [](Shuxing& s, Jineng& j) {
             EXPECT_EQ(s.JCMAG(), 18);
             EXPECT_EQ(j.Shengxiaoshuzhi, 18);
         }},
        {"179 at fight start brings a drifted kept amount back to 0.5",
         Jinengid::Leidianzhiqu,
         1,
         [](Shuxing& s, Jineng& j) {
             // The hero and the record are set to the same wrong amount without learning. The
             // handler can then add the missing 0.2 to both; with just one of them changed, the
             // difference would be taken from a false start.
             s.Huoquyuansu(SL::Leidian).Jianshang = 0.3f;
             j.Shengxiaobaifenbi = 0.3f;
         },
         {C::Zhandoukaishi},
         [](Shuxing& s, Jineng& j) {
             EXPECT_NEAR(s.Huoquyuansu(SL::Leidian).Jianshang, 0.5f, 1e-6f);
             EXPECT_NEAR(j.Shengxiaobaifenbi, 0.5f, 1e-6f);
         }},
        {"190 at fight start and fight end",
         Jinengid::Heianzhihun,
         3,
         {},
         {C::Zhandoukaishi, C::Zhandoujieshu},
         [](Shuxing& s, Jineng&) {
             // The first three figures show three kinds of gain: a fixed 0.2, 20 % of 100 attack
             // for the fight, and a permanent 2 x 3 = 6 attack at its end, which the growth rate
             // of 1.5 does not multiply.
             EXPECT_NEAR(s.Huoquyuansu(SL::Heian).LinshiZengshang(), 0.2f, 1e-6f);
             EXPECT_EQ(s.LinshiATK(), 20);
             EXPECT_EQ(s.GDATK(), 106);
             EXPECT_EQ(s.GDHJCT(), 3);
         }},
    };
    for (const Zhandouhang& h : biao) {
        SCOPED_TRACE(h.what);
        Xinyingxiong();
        // The skill is listed but not learnt; rows that need the learn-time grant call Xue in
        // their preparation.
        auto j = Gei(h.id, h.level);
        // Calling an empty std::function would throw, and several rows have nothing to prepare.
        if (h.zhunbei) h.zhunbei(*u, *j);
        for (const Chufa c : h.chufa) Fa(c);
        h.jiancha(*u, *j);
        // Drops the script, so that rolls a row did not use cannot decide the next row.
        ctx.GetRandom().SetGameplayScript({});
    }
}

// 145 over eleven hits: ten stacks of T + 2L attack, then once the permanent gain and a
// higher cap; a twelfth hit adds nothing; in the next fight eleven stacks fit.
TEST_F(Yingxiongbeidong, FightingSpiritOverElevenHitsAndIntoTheNextFight) {
    // At level 2 with a bonus of 0 a stack is worth 4 attack, so ten hits fill the cap of ten with
    // 40.
    auto j = Gei(Jinengid::Zhanyi, 2);
    for (int i = 0; i < 10; ++i) Fa(Chufa::Shoudaoshanghai);
    EXPECT_EQ(u->LinshiATK(), 40);
    EXPECT_EQ(u->GDATK(), 100);
    // The hit beyond the cap changes the permanent attack and the cap, but adds no stack in this
    // fight. The gain of 4.5 is cut to 4.
    Fa(Chufa::Shoudaoshanghai);
    EXPECT_EQ(u->LinshiATK(), 40);
    EXPECT_EQ(u->GDATK(), 104);  // 1.5 x 3
    EXPECT_EQ(j->BaoliuBeidongxishu, 1);
    // The raised cap of eleven must not open in the same fight, and the permanent gain must not
    // repeat.
    Fa(Chufa::Shoudaoshanghai);
    EXPECT_EQ(u->GDATK(), 104);
    EXPECT_EQ(j->BaoliuBeidongxishu, 1);

    // Stands in for the passage to the next fight: the temporary attack and the stacks start over,
    // while the permanent attack and the count on the record stay.
    zhandou->Shuzhichongzhi(u);
    u->Chongzhilinshi();
    // Eleven hits fill the higher cap with 11 x 4 = 44, and the twelfth brings the next permanent
    // 4.
    for (int i = 0; i < 12; ++i) Fa(Chufa::Shoudaoshanghai);
    EXPECT_EQ(u->LinshiATK(), 44);
    EXPECT_EQ(u->GDATK(), 108);
    EXPECT_EQ(j->BaoliuBeidongxishu, 2);
}

// 167 and 174 on a skill hit: frostbite on the target for each direct record, a frost
// mark on the owner for each record.
TEST_F(Yingxiongbeidong, FrostHeartsOnSkillHits) {
    auto d = Diren("怪", 1000, 0, 5);
    // Builds a damage record with its two flags, for lasting and for reflected damage; the amount
    // is the same in each, as the stacks come from spell power.
    auto jilu = [](bool chixu, bool fanshang) {
        Fanhuishuju f;
        f.Yuanshi = 10;
        f.Chixushanghai = chixu;
        f.Fanshang = fanshang;
        return f;
    };
    // The first and last records are direct, one is lasting and one reflected, so a handler that
    // ignores the flags would count four instead of two.
    std::vector<Fanhuishuju> list = {jilu(false, false), jilu(true, false), jilu(false, true),
                                     jilu(false, false)};
    auto shuang = Gei(Jinengid::Shuangzhixin);
    u->Chufajinengxiaoguo(Chufa::Jinengxiaoguo, Mubiao{d, &list});
    auto z = Zhaozhuangtai(*d, Zhuangtaiid::Dongshang);
    ASSERT_NE(z, nullptr);
    // 10 % of 200 spell power is 20 for each direct hit. The same 40 further down comes from four
    // records of 5 %, which is 10 each.
    EXPECT_EQ(z->Mag, 40);  // two records of 20
    EXPECT_EQ(Zhaozhuangtai(*u, Zhuangtaiid::Bingzhiyin), nullptr);

    // Takes the first skill away so that the next hit is answered by the second alone.
    Yichu(*shuang);
    Gei(Jinengid::Xuezhixin);
    u->Chufajinengxiaoguo(Chufa::Jinengxiaoguo, Mubiao{d, &list});
    z = Zhaozhuangtai(*u, Zhuangtaiid::Bingzhiyin);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->Mag, 40);  // four records of 10

    // Too little spell power for one stack: nothing.
    u->SetGDMAG(5);
    std::vector<Fanhuishuju> yi = {jilu(false, false)};
    // 5 % of 5 is 0.25 and comes to no whole stack; the mark already there has to keep its 40.
    const int64_t qian = z->Mag;
    u->Chufajinengxiaoguo(Chufa::Jinengxiaoguo, Mubiao{d, &yi});
    EXPECT_EQ(z->Mag, qian);
}

// Through learning and the fight loop: a grant learnt in the skill window's own code, a
// fight start that shields the hero and sharpens an enemy holding a hero's passive, and a
// replacement that takes the grant back.
TEST_F(Yingxiongbeidong, LearntAndFoughtThroughTheGamesOwnEntryPoints) {
    u->beidongshangxian = 5;
    SkillClass* skill = SkillClass::Instance();
    // The pool's record as a run hands it out: no levels from outside the run.
    auto hang = [](int32_t id) {
        auto j = std::make_shared<Jineng>(*Choujiang::Instance()->Huoqujineng(id));
        j->Juwaishengji = 0;
        return j;
    };
    // The returned record is kept because the replacement below has to name the skill that leaves.
    const auto gongji = skill->Tianjiajineng(u, hang(Jinengid::Gongjiqianghua), 1, 1, 0, true, false);
    skill->Tianjiajineng(u, hang(Jinengid::Chongnengpingzhang), 1, 1, 0, true, false);
    EXPECT_NEAR(u->BFBATK(), 0.2f, 1e-6f);
    auto d = Diren("怪", 1000, 10, 5);
    auto fengli = hang(Jinengid::Fengli);
    fengli->Level = 1;
    d->Jinengxiaoguo = 1.0f;
    // Listed directly and not learnt: its effect comes at the fight start, so being in the list is
    // enough. That is also why its level is set by hand above.
    d->Beidongjinenglist.push_back(fengli);

    Kaishi();
    ASSERT_EQ(u->Hudunlist.size(), 1u);
    // At level 1 the shield is 100 + 30 plus 12 % of 1000 hit points.
    EXPECT_EQ(u->Hudunlist[0].Shuzhi, 130 + 120);
    EXPECT_EQ(d->LinshiATK(), 14);
    EXPECT_NEAR(d->Linshibaifenbihujiachuantou(), 0.15f, 1e-6f);

    // Raised between learning and replacing, so the attack returns to 0 only if the remembered 0.2
    // is taken back.
    u->Teshuzhijiacheng = 5;
    skill->Tihuanjineng(u->Beidongjinenglist, gongji, hang(Jinengid::Xingyun), u, 1, 0);
    EXPECT_NEAR(u->BFBATK(), 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(u->Lucky, 5.0f + 7.0f + 5.0f);
}

// ---- Descriptions. ----

// Each description names the figures its case uses, at a special-value bonus of 0, and
// the rows with per-level gains end with the gain that learning applies.
TEST(YingxiongbeidongMiaoshu, TheDescriptionsNameTheirFigures) {
    engine::Context ctx;
    const Choujiang* choujiang = Choujiang::Instance();
    struct Hang {
        // A skill and the fragments its text must contain. Each is searched for on its own, so
        // neither their order nor the words between them are checked.
        int32_t id;
        std::vector<std::string> pianduan;
    };
    // The common beginning of the per-level gain line. It builds the expected fragments and also
    // locates that line in the loop below.
    const std::string shengji = "每次升级该技能本次游戏提升";
    // The figures are those before any bonus: the shield on a roll lists 3 rounds here, while the
    // fight table expects 5 for it at a bonus of 2. A change to a skill's numbers needs both
    // tables updated.
    const std::vector<Hang> biao = {
        {Jinengid::Pingzhang, {"30%概率", "30+(10*技能等级)+<color=#5E13D2>(15%适应加成)</color>", "3回合"}},
        {Jinengid::Faliningju,
         {"(3*技能等级)的法力值", "(20*技能等级)", "10%", shengji + "(2*属性成长率)法力恢复"}},
        {Jinengid::Zaishengzhili,
         {"(5*技能等级)的生命值", "1%", "(5*属性成长率)", shengji + "(100*属性成长率)最大生命值"}},
        {Jinengid::Jingzhunsheji,
         {"10+(3*技能等级)的攻击力", "10%的攻击力", "(3*技能等级)+10%的暴击率",
          "(3*技能等级)+20%的暴击伤害"}},
        {Jinengid::Gongjiqianghua, {"20%的攻击力"}},
        {Jinengid::Fashuqianghua, {"25%的法术强度"}},
        {Jinengid::Fangyuqianghua, {"15%的防御和法术抗性"}},
        {Jinengid::Baojiqianghua, {"20%的暴击率", "20%的暴击伤害"}},
        {Jinengid::Nuhuo,
         {"50%概率", "2[龙之力]", "(15*技能等级)+<color=#FF6500>(20%攻击力)</color>的[怒火]"}},
        {Jinengid::Jiangu, {"15%的伤害减免", shengji + "(2*属性成长率)防御和法术抗性"}},
        {Jinengid::Chongnengpingzhang, {"100+(30*技能等级)+<color=#3FA941>(12%最大生命值)</color>", "5回合"}},
        {Jinengid::Wuqiqianghua,
         {"35%的百分比护甲穿透", "10+(2*技能等级)的护甲穿透", shengji + "(3*属性成长率)护甲穿透"}},
        {Jinengid::Nengliangtiaohe,
         {"<color=#3FA941>(5%最大生命值)</color>+<color=#0066FF>(5%最大法力值)</color>", "3回合", "(25%防御)",
          "(25%法术抗性)"}},
        {Jinengid::Suijichengzhang, {"(1*技能等级*属性成长率)", "生命恢复", "法力恢复"}},
        {Jinengid::Jingyingshashou,
         {"<color=#3FA941>(20%最大生命值)</color>", "10回合", "15%", "1%", "200%", "20%的伤害减免"}},
        {Jinengid::Fengli, {"15%的百分比护甲穿透", "10+(4*技能等级)的攻击力", "10+(4*技能等级)的护甲穿透"}},
        {Jinengid::Juejingzhili, {"25%", "100%的伤害增幅", "每场战斗只能触发一次"}},
        {Jinengid::Yinbi, {"非首领", "1次额外行动"}},
        {Jinengid::Quannengqianghua,
         {"5%的最大生命值、最大法力值、攻击力、法术强度、防御、法术抗性和暴击率"}},
        {Jinengid::Xingyun, {"5+(2*技能等级)的幸运"}},
        {Jinengid::Huifushengti, {"20%的治疗效果"}},
        {Jinengid::Jisu, {"(5*技能等级)+20%的速度", "0.05%"}},
        {Jinengid::Falichaoyong, {"<color=#0066FF>(3%最大法力值)</color>的法术强度"}},
        {Jinengid::Qiangxiejingtong, {"(40*技能等级)的枪械伤害", shengji + "(2*属性成长率)护甲穿透"}},
        {Jinengid::Zhanyi, {"(2*技能等级)的攻击力", "10层", "(3*属性成长率)攻击力", "1层"}},
        {Jinengid::Guangzhili,
         {"<color=#3FA941>(2.5%最大生命值)</color>的攻击力", "[圣光]", "5%", "1层[圣光]"}},
        {Jinengid::Guangzhidun, {"15%的光明伤害减免和黑暗伤害减免", "5%", "1层[圣光]"}},
        {Jinengid::Shuangzhixin, {"20%的冰冻百分比穿透", "<color=#0066FF>(10%法术强度)</color>的[冻伤]"}},
        {Jinengid::Xuezhixin, {"20%的冰冻伤害增幅", "<color=#0066FF>(5%法术强度)</color>的[冰之印]"}},
        {Jinengid::Leidianzhiqu, {"50%的雷电伤害减免"}},
        {Jinengid::Heianzhihun,
         {"20%的黑暗伤害增幅和20%的攻击力", "(2*技能等级)的攻击力", "(技能等级)的护甲穿透"}},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.id);
        const Jineng* hang = choujiang->Chazhaojineng(h.id);
        // Ends the whole test on a missing row, because the text is read through this pointer
        // right after.
        ASSERT_NE(hang, nullptr);
        for (const std::string& p : h.pianduan) EXPECT_NE(hang->Miaoshu.find(p), std::string::npos) << p;
        // Every colour opened is closed, and a per-level gain, when there is one, is the
        // last line.
        std::size_t kai = 0, guan = 0;
        // The search resumes one character past the last match, so each tag is counted once and
        // the loop ends. Equal totals are required, not correct nesting.
        for (std::size_t i = hang->Miaoshu.find("<color="); i != std::string::npos;
             i = hang->Miaoshu.find("<color=", i + 1))
            ++kai;
        for (std::size_t i = hang->Miaoshu.find("</color>"); i != std::string::npos;
             i = hang->Miaoshu.find("</color>", i + 1))
            ++guan;
        EXPECT_EQ(kai, guan);
        const std::size_t zengyi = hang->Miaoshu.find(shengji);
        // Works in both directions: a text with a gain line needs gains in the catalogue row, and
        // a row with gains needs the line.
        EXPECT_EQ(zengyi != std::string::npos, !hang->Zengjiashuxingzhonglei.empty());
        if (zengyi != std::string::npos) {
            // No line break may follow the start of the gain, which makes it the last line of the
            // text.
            EXPECT_EQ(hang->Miaoshu.find('\n', zengyi), std::string::npos);
        }
    }
}

}  // namespace
