/*
 * Fires enemy passive skills on small battle units and checks the exact numbers they leave behind.
 * Most cases build an enemy and a hero, give the enemy its own copy of a catalogue skill, script
 * the random draws, send a single trigger through the passive dispatcher and then read attributes,
 * statuses, shields and the returned record. The later cases start real fights or deal real hits,
 * so that the triggers arrive by themselves. The fixture's context, with its units, random script,
 * floor and endless stage, is shared by the rows of a table, so the loops that reuse it call
 * Qingkong() before they build new units.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Hudunchixu.h"
#include "core/Jisuan.h"
#include "core/Shuxing.h"
#include "effects/Beidong.h"
#include "effects/Debuffliebiao.h"
#include "effects/Direnbeidong.h"
#include "effects/Wenbenxianshi.h"
#include "effects/Zhuangtaiid.h"
#include "engine/Context.h"
#include "skills/Choujiang.h"
#include "skills/Jineng.h"
#include "tests/battle/Zhandoujiaju.h"
#include "tests/core/Cejiaobeidong.h"

namespace {

namespace id = Direnbeidongid;
using SL = Shanghaileixing;
using Danwei = std::shared_ptr<Shuxing>;

// One record of a hit as the attack triggers hand it on.
Fanhuishuju Jilu(int64_t yuanshi, bool gongjixiaoguo, SL leixing = SL::Wuli, bool fanshang = false) {
    // Yuanshi and Shiji get the same amount, so a case gives the same result whichever of the two
    // a passive reads.
    Fanhuishuju r;
    r.Yuanshi = yuanshi;
    r.Shiji = yuanshi;
    r.Gongjixiaoguo = gongjixiaoguo;
    r.Shanghaileixing = leixing;
    r.Fanshang = fanshang;
    return r;
}

// Sums Mag over the entries with this id, so the result is the same whether repeated marks merged
// into one entry or stand side by side. It gives 0 when the unit has no such status; use Geshu
// where the number of entries matters.
int64_t Cengshu(const Shuxing& s, int32_t zid) {
    int64_t he = 0;
    for (const auto& z : s.Zhuangtailist)
        if (z && z->Id == zid) he += z->Mag;
    return he;
}

// Counts entries and ignores their Mag. Together with Cengshu it tells one merged status of 30
// from two statuses of 15.
int32_t Geshu(const Shuxing& s, int32_t zid) {
    return static_cast<int32_t>(std::count_if(s.Zhuangtailist.begin(), s.Zhuangtailist.end(),
                                              [zid](const auto& z) { return z && z->Id == zid; }));
}

// Enemy passives on small fixture units: an enemy owner with known attributes, at
// level 3, effect bonus 1 and no special-value bonus, and a hero on the other side.
class DirenbeidongTest : public Zhandoujiaju {
protected:
    // The expected values in the tables are worked out from these figures, so changing one of them
    // shifts results in many rows. Jinengxiaoguo and Hudunjiacheng stand at the neutral factor 1;
    // a row that sets 1.5 shows which parts of a result they scale.
    Danwei Diren_(int64_t hp = 1000) {
        Danwei d = Diren("敌人", hp, 100);
        d->SetGDMAG(80);
        d->SetGDDEF(50);
        d->SetGDRES(40);
        d->SetGDMP(100);
        d->SetDQMP(100);
        d->Jinengxiaoguo = 1.0f;
        d->Hudunjiacheng = 1.0f;
        return d;
    }

    // The maximum mana of 200 and the attributes 60 and 50 enter the expected drains and
    // percentage cuts. DQMP is filled as well, so that a drain has something to take.
    Danwei Yingxiong_(int64_t hp = 1000) {
        Danwei h = Yingxiong("勇者", hp, 60);
        h->SetGDMAG(50);
        h->SetGDMP(200);
        h->SetDQMP(200);
        h->Hudunjiacheng = 1.0f;
        return h;
    }

    // The owner's copy of a catalogue row, as the enemy builder gives it.
    static std::shared_ptr<Jineng> Gei(Shuxing& s, int32_t jid, int32_t level = 3) {
        // The row is copied before it is changed. Passives write counters and even a new
        // description into their skill, and those writes must stay in this unit's copy, because
        // later rows compare against the catalogue.
        std::optional<Jineng> hang = Choujiang::Instance()->Huoqujineng(jid);
        EXPECT_TRUE(hang.has_value()) << jid;
        // An unknown id fails the expectation above but still yields a blank skill here, so the
        // test goes on to report instead of dereferencing an empty optional.
        auto j = std::make_shared<Jineng>(hang.has_value() ? *hang : Jineng());
        j->Level = level;
        j->Juwaishengji = 0;
        // The unit and the caller share this one object, which lets a test read Jieduan or
        // Zhudongxishu1 from the returned pointer after the passive has changed them.
        s.Beidongjinenglist.push_back(j);
        return j;
    }

    // One firing of one skill through the passive dispatcher, as skill learning calls it.
    static std::optional<Fanhuishuju> Fa(Chufa chufa, const Danwei& jichu, Jineng& j,
                                         const Danwei& mubiao = nullptr,
                                         std::vector<Fanhuishuju>* jieguo = nullptr) {
        // Passing &j limits the firing to this one skill. Leaving out mubiao and jieguo sends null
        // for both, which is how the cases test a trigger that has no target and no records.
        return Beidong::Instance()->Chufabeidong(chufa, jichu, Mubiao{mubiao, jieguo}, false, &j);
    }

    // Sets the values that the next gameplay draws will return, in order. Tests that afterwards
    // expect ScriptRemaining() to be 0 also prove that the skill took at least as many draws as
    // were scripted.
    void Jiaoben(std::vector<float> zhi) { ctx.GetRandom().SetGameplayScript(std::move(zhi)); }
};

// ---- Fight start. ----

struct Kaishihang {
    const char* what;
    int32_t jid;
    // Runs before the skill is handed out and fired, so changes to the unit, the floor or the
    // script are in place when the grant is computed. An empty function means the plain unit.
    std::function<void(Shuxing&)> zhunbei;
    std::function<void(Shuxing&, const Jineng&)> jiancha;
};

// Most rows add a flat part and a share of the attribute. For 1017 at level 3 that is 3 plus 20 %
// of DEF 50, so 13; a T of 10 lifts the share to 30 %, so 18. For 1019 it is 9 plus 125 % of 50,
// where 62.5 is cut to 62. An effect bonus of 1.5 turns the 9 into 13.5, cut to 13, and leaves the
// 62 alone.
TEST_F(DirenbeidongTest, FightStartGrants) {
    auto zhuangtai = [](Shuxing& d, int32_t zid, int64_t mag, bool buxianshi, bool kequsan) {
        // This must come before the search: with no matching entry, find_if would return the end
        // iterator and the next line would dereference it. The assertion leaves only this lambda,
        // so the rest of the row still runs.
        ASSERT_EQ(Geshu(d, zid), 1) << zid;
        const auto& z = *std::find_if(d.Zhuangtailist.begin(), d.Zhuangtailist.end(),
                                      [zid](const auto& x) { return x && x->Id == zid; });
        EXPECT_EQ(z->Mag, mag);
        EXPECT_TRUE(z->Chixu);
        EXPECT_EQ(z->Buxianshiwenben, buxianshi);
        EXPECT_EQ(z->Kequsan, kequsan);
        // A status granted at fight start names its own bearer as the source. Gongjizhe is a weak
        // reference, so it has to be locked before the comparison.
        EXPECT_EQ(z->Gongjizhe.lock().get(), &d);
    };
    auto hudun = [](Shuxing& d, int64_t shuzhi, int32_t time) {
        // Guards the index accesses below and also proves that the grant made a single shield.
        ASSERT_EQ(d.Hudunlist.size(), 1u);
        EXPECT_EQ(d.Hudunlist[0].Shuzhi, shuzhi);
        EXPECT_EQ(d.Hudunlist[0].Time, time);
        EXPECT_FALSE(d.Hudunlist[0].Xuhuanhudun);
        EXPECT_EQ(d.Hudunlist[0].Chixu, Hudunchixu::Zhandoujieshuqingkong);
    };
    auto kangxing = [](Shuxing& d, SL yuansu) { return d.Huoquyuansu(yuansu).LinshiKangxing(); };
    // Prepares the rows that scale with E, which is 6 for these two settings. The scripted 0.5
    // picks the middle of each range: 1039 draws from [5, 15), gets 10 and grants 10 x 6 = 60
    // attack. The 1043 row scripts the same draw without E: 5 % plus half of the 30 % span is 0.2.
    auto wujin = [this](Shuxing& d) {
        d.beilv = 2.0f;
        jisuan->wujinjieduan = 4;
        Jiaoben({0.5f});
    };
    // DEF 50, RES 40, HP 1000, level 3.
    const std::vector<Kaishihang> biao = {
        {"1017: G(L) and 20 %",
         id::Wulidikangxiao,
         {},
         [](Shuxing& d, const Jineng&) { EXPECT_EQ(d.LinshiDEF(), 3 + 10); }},
        {"1017 at T 10", id::Wulidikangxiao, [](Shuxing& d) { d.Teshuzhijiacheng = 10; },
         [](Shuxing& d, const Jineng&) { EXPECT_EQ(d.LinshiDEF(), 3 + 15); }},
        {"1018",
         id::Wulidikangzhong,
         {},
         [](Shuxing& d, const Jineng&) { EXPECT_EQ(d.LinshiDEF(), 6 + 25); }},
        {"1019", id::Wulidikangda, {}, [](Shuxing& d, const Jineng&) { EXPECT_EQ(d.LinshiDEF(), 9 + 62); }},
        {"1019 at effect bonus 1.5", id::Wulidikangda, [](Shuxing& d) { d.Jinengxiaoguo = 1.5f; },
         [](Shuxing& d, const Jineng&) { EXPECT_EQ(d.LinshiDEF(), 13 + 62); }},
        {"1020", id::Wulidikangji, {}, [](Shuxing& d, const Jineng&) { EXPECT_EQ(d.LinshiDEF(), 12 + 100); }},
        {"1021", id::Fashudikangxiao, {}, [](Shuxing& d, const Jineng&) { EXPECT_EQ(d.LinshiRES(), 3 + 8); }},
        {"1022",
         id::Fashudikangzhong,
         {},
         [](Shuxing& d, const Jineng&) { EXPECT_EQ(d.LinshiRES(), 6 + 20); }},
        {"1023", id::Fashudikangda, {}, [](Shuxing& d, const Jineng&) { EXPECT_EQ(d.LinshiRES(), 9 + 50); }},
        {"1024",
         id::Fashudikangji,
         {},
         [](Shuxing& d, const Jineng&) {
             // The flat 12 is four times the level and the 80 is twice RES 40, the strongest step
             // of the four resistance rows.
             EXPECT_EQ(d.LinshiRES(), 12 + 80);
             // The defence and resistance rows come in parallel pairs; this catches a grant that
             // lands on the wrong attribute of the pair.
             EXPECT_EQ(d.LinshiDEF(), 0);
         }},
        {"1025: L x (T + 1) at T 2", id::Wangling, [](Shuxing& d) { d.Teshuzhijiacheng = 2; },
         [&](Shuxing& d, const Jineng&) { zhuangtai(d, Zhuangtaiid::Busi, 9, false, true); }},
        {"1034: 5L + 20",
         id::Fuhuo,
         {},
         [&](Shuxing& d, const Jineng&) { zhuangtai(d, Zhuangtaiid::Fuhuo, 35, false, true); }},
        {"1035: half the hit points for 3 rounds",
         id::Fangyupingzhang,
         {},
         [&](Shuxing& d, const Jineng&) { hudun(d, 500, 3); }},
        {"1035 with the shield bonus", id::Fangyupingzhang, [](Shuxing& d) { d.Hudunjiacheng = 1.5f; },
         [&](Shuxing& d, const Jineng&) { hudun(d, 750, 3); }},
        {"1037",
         id::Shikong,
         {},
         [&](Shuxing& d, const Jineng&) { zhuangtai(d, Zhuangtaiid::Shikong, 1, true, false); }},
        {"1039: R[5, 15) x E", id::Gongjiqianghua, wujin,
         [](Shuxing& d, const Jineng&) { EXPECT_EQ(d.LinshiATK(), 10 * 6); }},
        {"1040", id::Fashuqiangduqianghua, wujin,
         [](Shuxing& d, const Jineng&) { EXPECT_EQ(d.LinshiMAG(), 15 * 6); }},
        {"1041", id::Fangyuqianghua, wujin,
         [](Shuxing& d, const Jineng&) { EXPECT_EQ(d.LinshiDEF(), 3 * 6); }},
        {"1042", id::Fashukangxingqianghua, wujin,
         [](Shuxing& d, const Jineng&) { EXPECT_EQ(d.LinshiRES(), 3 * 6); }},
        {"1043: between 5 % and 35 %", id::Baojiqianghua, [this](Shuxing&) { Jiaoben({0.5f}); },
         [](Shuxing& d, const Jineng&) { EXPECT_NEAR(d.LinshiPER(), 0.2f, 1e-6f); }},
        {"1044", id::Hujiachuantouqianghua, wujin,
         [](Shuxing& d, const Jineng&) { EXPECT_EQ(d.LinshiHJCT(), 4 * 6); }},
        {"1045", id::Fashuchuantouqianghua, wujin,
         [](Shuxing& d, const Jineng&) { EXPECT_EQ(d.LinshiFSCT(), 4 * 6); }},
        {"1048: ice reduction (T + 10) %",
         id::Bingyuansu,
         {},
         [](Shuxing& d, const Jineng&) { EXPECT_FLOAT_EQ(d.Huoquyuansu(SL::Bing).LinshiJianshang(), 0.1f); }},
        {"1049: fire reduction", id::Huoyuansu, [](Shuxing& d) { d.Teshuzhijiacheng = 10; },
         [](Shuxing& d, const Jineng&) {
             EXPECT_FLOAT_EQ(d.Huoquyuansu(SL::Huo).LinshiJianshang(), 0.2f);
             // The fire row must leave ice alone, since 1048 and 1049 differ only in the element
             // and the status they use.
             EXPECT_FLOAT_EQ(d.Huoquyuansu(SL::Bing).LinshiJianshang(), 0.0f);
         }},
        {"1062: ice resistance G(10L + 30)",
         id::Bingshuanghujia,
         {},
         [&](Shuxing& d, const Jineng&) { EXPECT_EQ(kangxing(d, SL::Bing), 60); }},
        {"1070: lightning resistance",
         id::Dianchang,
         {},
         [&](Shuxing& d, const Jineng&) { EXPECT_EQ(kangxing(d, SL::Leidian), 60); }},
        {"1074: dark resistance G(8L + 20)",
         id::Anyingzhiqu,
         {},
         [&](Shuxing& d, const Jineng&) { EXPECT_EQ(kangxing(d, SL::Heian), 44); }},
        {"1078: light resistance and a shield",
         id::Guangyaohudun,
         {},
         [&](Shuxing& d, const Jineng&) {
             EXPECT_EQ(kangxing(d, SL::Guangming), 11);
             hudun(d, 300, 5);
         }},
        {"1078 at T 10", id::Guangyaohudun, [](Shuxing& d) { d.Teshuzhijiacheng = 10; },
         [&](Shuxing& d, const Jineng&) {
             // T moves the shield from 300 to 400 and its length from 5 to 15 rounds, but the
             // resistance stays at 11 as in the row before.
             EXPECT_EQ(kangxing(d, SL::Guangming), 11);
             hudun(d, 400, 15);
         }},
        {"1081: a shield and dark resistance",
         id::Xukonghudun,
         {},
         [&](Shuxing& d, const Jineng&) {
             hudun(d, 200, 10);
             EXPECT_EQ(kangxing(d, SL::Heian), 95);
         }},
        {"1085: 5L + 10 without the effect bonus", id::Guozaileishu,
         [](Shuxing& d) { d.Jinengxiaoguo = 1.5f; },
         [&](Shuxing& d, const Jineng&) { EXPECT_EQ(kangxing(d, SL::Leidian), 25); }},
        {"1086", id::Guiwumiman, [](Shuxing& d) { d.Jinengxiaoguo = 1.5f; },
         [&](Shuxing& d, const Jineng&) { EXPECT_EQ(kangxing(d, SL::Heian), 25); }},
        {"1055 below floor 75 keeps its text", id::Huozhihuoli, [this](Shuxing&) { jisuan->Setfloor(74); },
         [](Shuxing&, const Jineng& j) {
             // Compares the unit's copy with the catalogue text. This works only because Gei hands
             // out a copy; a shared row would compare equal even after a change.
             EXPECT_EQ(j.Miaoshu, Choujiang::Instance()->Chazhaojineng(id::Huozhihuoli)->Miaoshu);
         }},
        {"1055 from floor 75 tells of its growth", id::Huozhihuoli,
         [this](Shuxing&) { jisuan->Setfloor(75); },
         [](Shuxing&, const Jineng& j) {
             // At floor 75 the passive rewrites the description in its own skill copy, so this
             // literal must match the text that the effect writes, with its line breaks and colour
             // tag.
             EXPECT_EQ(j.Miaoshu,
                       "每回合提升(5*技能等级)的临时生命值上限和(技能等级)的火焰抗性\n并恢复(5*技能等级)+<"
                       "color=#3FA941>(1%"
                       "最大生命值)</color>的生命值");
         }},
    };
    for (const Kaishihang& h : biao) {
        SCOPED_TRACE(h.what);
        Qingkong();
        // The rows that use wujin leave the stage at 4. It is put back here so that the following
        // rows start from stage 0.
        jisuan->wujinjieduan = 0;
        Danwei d = Diren_();
        if (h.zhunbei) h.zhunbei(*d);
        auto j = Gei(*d, h.jid);
        // A fight start grant acts on its owner and gives no answer, as there is no hit to report.
        EXPECT_FALSE(Fa(Chufa::Zhandoukaishi, d, *j).has_value());
        h.jiancha(*d, *j);
        // Holds for every row: none of these grants may touch the current hit points, not even
        // those that give a shield.
        EXPECT_EQ(d->DQHP(), 1000);
    }
}

// Fires each skill twice to show that a repeat adds nothing. The order counts too, since the lists
// are compared as vectors: what the unit already had comes first, then the new ids in the order of
// the row.
TEST_F(DirenbeidongTest, ImmunitiesAreAppendedOnce) {
    struct Hang {
        int32_t jid;
        std::vector<int32_t> mianyi;
    };
    const std::vector<Hang> biao = {
        {id::Bingdongmianyi, {Zhuangtaiid::Dongshang}},
        {id::Jixiehua, {Zhuangtaiid::Liuxue, Zhuangtaiid::Shanghen}},
        {id::Bati, {Zhuangtaiid::Chenmo, Zhuangtaiid::Jiaoxie, Zhuangtaiid::Xuanyun, Zhuangtaiid::Bingdong}},
        {id::Mohua, {Zhuangtaiid::Moqiqinshi}},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.jid);
        Danwei d = Diren_();
        // One immunity is there beforehand. Bati grants the same one, so its four ids must end as
        // four entries and not five, while the other skills must keep it in place.
        d->Mianyizhuangtai = {Zhuangtaiid::Chenmo};
        auto j = Gei(*d, h.jid);
        Fa(Chufa::Zhandoukaishi, d, *j);
        Fa(Chufa::Zhandoukaishi, d, *j);
        std::vector<int32_t> qiwang = {Zhuangtaiid::Chenmo};
        for (int32_t z : h.mianyi)
            if (z != Zhuangtaiid::Chenmo) qiwang.push_back(z);
        EXPECT_EQ(d->Mianyizhuangtai, qiwang);
    }
}

// 1038 on an enemy with strength 2 at endless stage 4: E = 2 x (2 + 1) = 6, and each of
// the eight gains is a draw of its own.
TEST_F(DirenbeidongTest, BossStrengtheningScalesEightSeparateDrawsByE) {
    struct Hang {
        const char* what;
        std::vector<float> jiaoben;
        // Each figure is a draw times 6. HP runs from 1200 / 6 = 200 to 1794 / 6 = 299, and attack
        // from 5 to 14, so a scripted 1 gives the last whole number below the open upper end. The
        // mixed row has 0.5 for HP, giving 250 x 6 = 1500, and alternates the ends for the others,
        // so a draw reused or taken out of order would show.
        std::vector<int64_t> qiwang;  // HP, MP, ATK, MAG, DEF, RES, HPH, MPH gained
    };
    const std::vector<Hang> biao = {
        {"lowest draws", {0, 0, 0, 0, 0, 0, 0, 0}, {1200, 180, 30, 60, 12, 12, 6, 6}},
        {"highest draws", {1, 1, 1, 1, 1, 1, 1, 1}, {1794, 594, 84, 114, 30, 30, 18, 18}},
        {"each its own draw", {0.5f, 0, 1, 0, 1, 0, 1, 0}, {1500, 180, 84, 60, 30, 12, 18, 6}},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        Qingkong();
        Danwei d = Diren_();
        d->beilv = 2.0f;
        jisuan->wujinjieduan = 4;
        auto j = Gei(*d, id::Shoulingqianghua);
        Jiaoben(h.jiaoben);
        Fa(Chufa::Zhandoukaishi, d, *j);
        // Shows that the eight scripted values were used up, one for each gain.
        EXPECT_EQ(ctx.GetRandom().ScriptRemaining(), 0u);
        // The maximum hit points are read as a difference from the 1000 the unit was built with.
        // The other seven are temporary values, which start at 0 on a new unit. The order must
        // match that of qiwang.
        const std::vector<int64_t> zengjia = {d->HP() - 1000, d->LinshiMP(),  d->LinshiATK(), d->LinshiMAG(),
                                              d->LinshiDEF(), d->LinshiRES(), d->LinshiHPH(), d->LinshiMPH()};
        EXPECT_EQ(zengjia, h.qiwang);
        EXPECT_EQ(d->DQHP(), 1000 + h.qiwang[0]);  // the gain fills the unit too
        // Besides the gains the unit carries one hidden marker status that cannot be dispelled.
        // The count is asserted first, because back() on an empty list would be undefined.
        ASSERT_EQ(Geshu(*d, Zhuangtaiid::Shoulingqianghua), 1);
        const auto& z = d->Zhuangtailist.back();
        EXPECT_EQ(z->Mag, 1);
        EXPECT_TRUE(z->Buxianshiwenben);
        EXPECT_FALSE(z->Kequsan);
    }
}

// 1051 turns the saved attack and spell power into its store at fight start, then shields
// itself and marks the target with the store on every attack.
TEST_F(DirenbeidongTest, MoonlightStoresTheSavedLayersAndZeroesThem) {
    Danwei d = Diren_();
    // The three attack layers combine to 100 x 1.2 + 10 = 130. Spell power is set to a bare 50,
    // overriding the fixture's 80, so the store should be 180.
    d->SetGDATK(100);
    d->SetBFBATK(0.2f);
    d->SetJCATK(10);
    d->SetGDMAG(50);
    d->SetJCMAG(0);
    d->SetBFBMAG(0.0f);
    auto j = Gei(*d, id::Yueguangnengliang);
    Fa(Chufa::Zhandoukaishi, d, *j);
    EXPECT_EQ(j->Zhudongxishu1, 130 + 50);
    // Each layer has to be zero by itself, and the resulting DQATK and DQMAG as well; a remaining
    // percentage would act again as soon as something gave the unit a new base value.
    EXPECT_EQ(d->GDATK(), 0);
    EXPECT_EQ(d->JCATK(), 0);
    EXPECT_EQ(d->BFBATK(), 0.0f);
    EXPECT_EQ(d->GDMAG(), 0);
    EXPECT_EQ(d->JCMAG(), 0);
    EXPECT_EQ(d->BFBMAG(), 0.0f);
    EXPECT_EQ(d->DQATK(), 0);
    EXPECT_EQ(d->DQMAG(), 0);

    Danwei h = Yingxiong_();
    // One record has the attack-effect flag and one has not. The mark takes 180 from both and
    // reaches 360, whereas the shield is given once per firing and stays at 180.
    std::vector<Fanhuishuju> jilu = {Jilu(10, true), Jilu(10, false)};
    EXPECT_FALSE(Fa(Chufa::Gongji, d, *j, h, &jilu).has_value());
    ASSERT_EQ(d->Hudunlist.size(), 1u);
    EXPECT_EQ(d->Hudunlist[0].Shuzhi, 180);
    EXPECT_EQ(d->Hudunlist[0].Time, 3);
    EXPECT_TRUE(d->Hudunlist[0].Xuhuanhudun);
    EXPECT_EQ(Cengshu(*h, Zhuangtaiid::Xuhuanshanghai), 360);
    // Cengshu gives only the total, so the loop looks at the entries themselves to make sure that
    // none of the marks can be dispelled.
    for (const auto& z : h->Zhuangtailist)
        if (z->Id == Zhuangtaiid::Xuhuanshanghai) {
            EXPECT_FALSE(z->Kequsan);
        }

    // A second fight's start adds nothing more: the layers are gone for good.
    Fa(Chufa::Zhandoukaishi, d, *j);
    EXPECT_EQ(j->Zhudongxishu1, 180);
}

// ---- Attacks. ----

struct Gongjihang {
    const char* what;
    int32_t jid;
    // Kept per row because 1056 is tested at level 50 while the others use 3.
    int32_t level;
    // Lists the draws in the order in which the skill takes them. The loop expects the script to
    // be used up, so a row must not list more values than its passive draws.
    std::vector<float> jiaoben;
    std::function<void(Shuxing& d, Shuxing& h)> zhunbei;
    // The enemy, the hero, the enemy's skill copy and the answer.
    std::function<void(Shuxing&, Shuxing&, const Jineng&, const std::optional<Fanhuishuju>&)> jiancha;
};

// Every attack passive on one firing with an attack-effect record and a plain one. The
// enemy has ATK 100 and MAG 80 at level 3; the hero 1000 HP, 200 MP, ATK 60, MAG 50, no
// defence, so damage lands as dealt.
TEST_F(DirenbeidongTest, AttackPassives) {
    // Passives that only leave a status or change an attribute give no answer; those that deal a
    // hit of their own answer with its record. wu and shiji check the two outcomes.
    auto wu = [](const std::optional<Fanhuishuju>& a) { EXPECT_FALSE(a.has_value()); };
    auto shiji = [](const std::optional<Fanhuishuju>& a, int64_t v) {
        // Stops this lambda before the dereference when there is no answer.
        ASSERT_TRUE(a.has_value());
        EXPECT_EQ(a->Shiji, v);
    };
    const std::vector<Gongjihang> biao = {
        {"1029 on success: dark hit, fear and lowered attack",
         id::Kongjugongji,
         3,
         {0.0f},
         {},
         [&](Shuxing& d, Shuxing& h, const Jineng&, const auto& a) {
             // The 55 comes off once although two records were handed in, so the plain record
             // brings no second hit.
             EXPECT_EQ(h.DQHP(), 1000 - (15 + 40));
             ASSERT_EQ(Geshu(h, Zhuangtaiid::Kongju), 1);
             const auto& z = h.Zhuangtailist.back();
             EXPECT_EQ(z->Time, 3);
             EXPECT_FALSE(z->Chixu);
             EXPECT_EQ(z->Wenbenxianshi, Wenbenxianshi::Time);
             EXPECT_EQ(z->Gongjizhe.lock().get(), &d);
             // Both cuts are a flat 6 plus 5 % of the hero's attribute: 3 from ATK 60, and 2.5
             // from MAG 50, which is cut to 2.
             EXPECT_EQ(h.LinshiATK(), -(6 + 3));
             EXPECT_EQ(h.LinshiMAG(), -(6 + 2));
             shiji(a, 55);
         }},
        {"1029 misses at full health above 5 %",
         id::Kongjugongji,
         3,
         {0.05f},
         {},
         [&](Shuxing&, Shuxing& h, const Jineng&, const auto& a) {
             // The draw of 0.05 sits right on the 5 % chance and does not count as a hit, so the
             // roll has to be below the chance.
             EXPECT_EQ(h.DQHP(), 1000);
             EXPECT_TRUE(h.Zhuangtailist.empty());
             wu(a);
         }},
        {"1029's chance grows with the target's missing health",
         id::Kongjugongji,
         3,
         {0.29f},
         [](Shuxing&, Shuxing& h) { h.SetDQHP(500); },
         [&](Shuxing&, Shuxing& h, const Jineng&, const auto& a) {
             // At half health a draw of 0.29 lands, though 0.05 already fails at full health. The
             // damage stays at 55, so the missing health raises the chance and not the hit.
             EXPECT_EQ(h.DQHP(), 500 - 55);
             shiji(a, 55);
         }},
        {"1032 drinks what its dark hit dealt",
         id::Xixuegongji,
         3,
         {},
         [](Shuxing& d, Shuxing&) { d.SetDQHP(900); },
         [&](Shuxing& d, Shuxing& h, const Jineng&, const auto& a) {
             EXPECT_EQ(h.DQHP(), 985);
             // The owner starts at 900 to leave room for the healing; at full health a missing
             // drain would go unnoticed.
             EXPECT_EQ(d.DQHP(), 915);
             shiji(a, 15);
         }},
        {"1033 melts on every record",
         id::Chire,
         3,
         {},
         {},
         [&](Shuxing&, Shuxing& h, const Jineng&, const auto& a) {
             EXPECT_EQ(Cengshu(h, Zhuangtaiid::Ronghua), 6);
             wu(a);
         }},
        {"1036: 1 % of the target's maximum per record",
         id::Guizepohuaizhe,
         3,
         {},
         {},
         [&](Shuxing&, Shuxing& h, const Jineng& j, const auto& a) {
             // Two records take 10 each from a maximum of 1000. The answer holds the 10 of one hit
             // and not the sum of 20.
             EXPECT_EQ(h.DQHP(), 980);
             // The step rises by one for the whole firing, not once for each record.
             EXPECT_EQ(j.Jieduan, 1);
             shiji(a, 10);
         }},
        {"1048 frostbite G(5L, 0.1 MAG)",
         id::Bingyuansu,
         3,
         {},
         {},
         [&](Shuxing&, Shuxing& h, const Jineng&, const auto& a) {
             // One record brings 5 x 3 + 0.1 x 80 = 23, and both records count, whatever their
             // attack-effect flag.
             EXPECT_EQ(Cengshu(h, Zhuangtaiid::Dongshang), 2 * 23);
             wu(a);
         }},
        {"1049 burning",
         id::Huoyuansu,
         3,
         {},
         {},
         [&](Shuxing&, Shuxing& h, const Jineng&, const auto& a) {
             EXPECT_EQ(Cengshu(h, Zhuangtaiid::Ranshao), 2 * 23);
             EXPECT_EQ(Cengshu(h, Zhuangtaiid::Dongshang), 0);
             wu(a);
         }},
        {"1050 grievous wounds G(15L)",
         id::Zhongshanggongji,
         3,
         {},
         {},
         [&](Shuxing&, Shuxing& h, const Jineng&, const auto& a) {
             EXPECT_EQ(Cengshu(h, Zhuangtaiid::Zhongshang), 2 * 45);
             wu(a);
         }},
        {"1053 dark touch on attack effects only",
         id::Heianzhichu,
         3,
         {},
         {},
         [&](Shuxing&, Shuxing& h, const Jineng&, const auto& a) {
             EXPECT_EQ(h.DQHP(), 1000 - 31);
             shiji(a, 31);
         }},
        {"1054 stacking branch",
         id::Mohua,
         3,
         {0.2f, 0.0f},
         {},
         [&](Shuxing&, Shuxing& h, const Jineng&, const auto& a) {
             // The two draws serve the whole case: the first chooses the branch, 0.2 for a
             // stacking status and 0.5 for a timed one, and the second settles the status, with
             // 0.0 giving Zhongdu here and Zuzhou in the next row. Two records still leave just
             // one status.
             ASSERT_EQ(Geshu(h, Zhuangtaiid::Zhongdu), 1);
             EXPECT_EQ(h.Zhuangtailist.size(), 1u);
             EXPECT_EQ(h.Zhuangtailist[0]->Mag, 20);
             EXPECT_TRUE(h.Zhuangtailist[0]->Chixu);
             wu(a);
         }},
        {"1054 timed branch takes the row's lasting flag",
         id::Mohua,
         3,
         {0.5f, 0.0f},
         {},
         [&](Shuxing&, Shuxing& h, const Jineng&, const auto& a) {
             ASSERT_EQ(Geshu(h, Zhuangtaiid::Zuzhou), 1);
             const auto& z = h.Zhuangtailist[0];
             EXPECT_EQ(z->Time, 2);
             EXPECT_FALSE(z->Chixu);
             EXPECT_EQ(z->Wenbenxianshi, Wenbenxianshi::Time);
             wu(a);
         }},
        {"1056 stuns and breaks armour",
         id::Chongji,
         50,
         {0.1f, 0.1f},
         [](Shuxing&, Shuxing& h) { h.SetGDDEF(100); },
         [&](Shuxing&, Shuxing& h, const Jineng&, const auto& a) {
             ASSERT_EQ(Geshu(h, Zhuangtaiid::Xuanyun), 1);
             EXPECT_EQ(h.Zhuangtailist[0]->Time, 1);  // T + 1 rounds
             // The fixture sets no defence on the hero, so the row gives it 100 first; the
             // lowering is 10 of that.
             EXPECT_EQ(h.LinshiDEF(), -10);
             wu(a);
         }},
        {"1056 misses both rolls",
         id::Chongji,
         50,
         {0.5f, 0.5f},
         [](Shuxing&, Shuxing& h) { h.SetGDDEF(100); },
         [&](Shuxing&, Shuxing& h, const Jineng&, const auto&) {
             // Both scripted values are used up even here, so the armour roll is made although the
             // stun roll has failed.
             EXPECT_TRUE(h.Zhuangtailist.empty());
             EXPECT_EQ(h.LinshiDEF(), 0);
         }},
        {"1085 shocks on a quarter of attack effects",
         id::Guozaileishu,
         3,
         {0.2f},
         {},
         [&](Shuxing&, Shuxing& h, const Jineng&, const auto& a) {
             EXPECT_EQ(Cengshu(h, Zhuangtaiid::Dianliao), 32);
             wu(a);
         }},
        {"1085 probability bonus",
         id::Guozaileishu,
         3,
         {0.4f},
         [](Shuxing& d, Shuxing&) { d.Gailvjiacheng = 1.0f; },
         [&](Shuxing&, Shuxing& h, const Jineng&, const auto&) {
             // A draw of 0.4 is above the plain quarter and would miss; the bonus on the owner
             // lifts the chance past it. The amount is the same 32 as without the bonus.
             EXPECT_EQ(Cengshu(h, Zhuangtaiid::Dianliao), 32);
         }},
    };
    for (const Gongjihang& g : biao) {
        SCOPED_TRACE(g.what);
        Qingkong();
        Danwei d = Diren_();
        Danwei h = Yingxiong_();
        if (g.zhunbei) g.zhunbei(*d, *h);
        auto j = Gei(*d, g.jid, g.level);
        Jiaoben(g.jiaoben);
        // The two records differ in nothing but the attack-effect flag. A result counted once
        // therefore belongs to a passive that picks by the flag or acts per firing, and a doubled
        // one to a passive that takes both.
        std::vector<Fanhuishuju> jilu = {Jilu(100, true), Jilu(100, false)};
        const auto daan = Fa(Chufa::Gongji, d, *j, h, &jilu);
        EXPECT_EQ(ctx.GetRandom().ScriptRemaining(), 0u);
        g.jiancha(*d, *h, *j, daan);
        // A firing without target or records never reaches the per-record part.
        const int64_t hp = h->DQHP();
        // Repeats the firing on the same units, so the hit points are saved first and must not
        // move. An effect that used the target or the records without testing for null would break
        // here.
        EXPECT_FALSE(Fa(Chufa::Gongji, d, *j).has_value());
        EXPECT_EQ(h->DQHP(), hp);
    }
}

TEST_F(DirenbeidongTest, RuleBreakerGrowsByAFifthPerFiring) {
    Danwei d = Diren_();
    Danwei h = Yingxiong_();
    auto j = Gei(*d, id::Guizepohuaizhe);
    std::vector<Fanhuishuju> jilu = {Jilu(1, true), Jilu(1, true), Jilu(1, true)};
    Fa(Chufa::Gongji, d, *j, h, &jilu);
    // All three records of a firing use the same strength. Were the step raised between records,
    // the second and third would already take more than 10.
    EXPECT_EQ(h->DQHP(), 1000 - 3 * 10);
    EXPECT_EQ(j->Jieduan, 1);
    const auto daan = Fa(Chufa::Gongji, d, *j, h, &jilu);
    // The step stands at 1 now, so each hit is 10 x 1.2 = 12. It is still based on the maximum of
    // 1000; a share of the 970 left would give less.
    EXPECT_EQ(h->DQHP(), 970 - 3 * 12);
    EXPECT_EQ(j->Jieduan, 2);
    ASSERT_TRUE(daan.has_value());
    EXPECT_EQ(daan->Shiji, 12);
}

// 1047 over 14 records of one fight: the counter must already stand at 6, so the drain
// comes on the 7th and the 14th record, whether they come one per firing or together.
TEST_F(DirenbeidongTest, EnergyDrainOnEverySeventhRecord) {
    // A = G(3L) + 20 % of the target's 200 maximum mana = 9 + 40.
    constexpr int64_t A = 49;
    {
        SCOPED_TRACE("one record per firing");
        Danwei d = Diren_();
        Danwei h = Yingxiong_();
        auto j = Gei(*d, id::Nengliangxishou);
        std::vector<int32_t> chouqu;
        for (int32_t n = 1; n <= 14; ++n) {
            // The flag alternates, so the 7th record is a plain one and the 14th an attack effect.
            // That both drain shows that the counter does not look at the flag.
            std::vector<Fanhuishuju> jilu = {Jilu(1, n % 2 == 0)};
            const int64_t mp = h->DQMP();
            const auto daan = Fa(Chufa::Gongji, d, *j, h, &jilu);
            // A change in mana is what marks a drain, and the answer has to agree: a record when
            // mana was taken, nothing on the other firings.
            if (h->DQMP() != mp) {
                chouqu.push_back(n);
                EXPECT_EQ(mp - h->DQMP(), A);
                ASSERT_TRUE(daan.has_value());
                EXPECT_EQ(daan->Shiji, A);
            } else {
                EXPECT_FALSE(daan.has_value());
            }
        }
        EXPECT_EQ(chouqu, (std::vector<int32_t>{7, 14}));
        // Each drain also deals its amount as damage, so hit points and mana both fall by 98 over
        // the 14 records.
        EXPECT_EQ(h->DQHP(), 1000 - 2 * A);
        // The counter is back at 0 after the 14th record, which starts the next count of seven
        // from the beginning.
        EXPECT_EQ(j->Zhudongxishu1, 0);
    }
    {
        SCOPED_TRACE("14 records in one firing");
        Qingkong();
        Danwei d = Diren_();
        Danwei h = Yingxiong_();
        auto j = Gei(*d, id::Nengliangxishou);
        std::vector<Fanhuishuju> jilu(14, Jilu(1, false));
        const auto daan = Fa(Chufa::Gongji, d, *j, h, &jilu);
        // The counter passes its limit twice inside one loop over the records, so it must be reset
        // during the loop and not just at the end of the firing.
        EXPECT_EQ(h->DQMP(), 200 - 2 * A);
        EXPECT_EQ(h->DQHP(), 1000 - 2 * A);
        ASSERT_TRUE(daan.has_value());
        // The answer carries the amount of one drain, 49, even though two of them happened in this
        // firing.
        EXPECT_EQ(daan->Shiji, A);
    }
}

// The hit of the attack has already killed the hero; the passive's own hits reach a unit
// whose death has completed, which takes nothing and dies no second time. The stand-in
// only counts the triggers the cases set off; the skills run in the real dispatcher.
TEST_F(DirenbeidongTest, PerRecordHitsOnATargetTheAttackKilled) {
    // Installs a recorder in the context, so the triggers sent by the hits below are noted and can
    // be counted. Its jilu list grows across cases and is therefore emptied in each round of the
    // loop.
    auto* beidong = Cejiaobeidong::Anzhuang(ctx);
    struct Hang {
        int32_t jid;
        // A hit of 0 looks the same as a passive that did not run. Where the skill leaves another
        // trace, such as a status, a step or a drained 49 mana, the case checks that as well.
        std::function<void(Shuxing& h, const Jineng& j)> jiancha;  // what shows the case ran
    };
    const std::vector<Hang> biao = {
        {id::Kongjugongji, [](Shuxing& h, const Jineng&) { EXPECT_EQ(Geshu(h, Zhuangtaiid::Kongju), 1); }},
        {id::Xixuegongji, [](Shuxing&, const Jineng&) {}},
        {id::Guizepohuaizhe, [](Shuxing&, const Jineng& j) { EXPECT_EQ(j.Jieduan, 1); }},
        {id::Nengliangxishou,
         [](Shuxing& h, const Jineng& j) {
             EXPECT_EQ(j.Zhudongxishu1, 0);
             EXPECT_EQ(h.DQMP(), 200 - 49);
         }},
        {id::Heianzhichu, [](Shuxing&, const Jineng&) {}},
    };
    for (const Hang& hang : biao) {
        SCOPED_TRACE(hang.jid);
        Qingkong();
        zhandou->messageQueue.clear();
        beidong->jilu.clear();
        Danwei d = Diren_();
        // Half health makes any healing visible when the drain row is checked further down.
        d->SetDQHP(500);
        Danwei h = Yingxiong_();
        Yingxiong("队友", 1000, 0);  // the party is not emptied by the death
        auto j = Gei(*d, hang.jid);
        j->Zhudongxishu1 = 6;  // 1047's drain is due
        // Deals 5000 to a hero with 1000 hit points, so its death has run to the end before the
        // passive fires. The returned record is then handed on as the attack would do.
        Fanhuishuju r = h->Zaochengshanghai(5000, SL::Wuli, d, false, false, 0.0f, 0.0f, true);
        ASSERT_FALSE(h->Cunhuo);
        // Set by hand, because some of these passives, such as 1032 and 1053, pass over records
        // without the flag.
        r.Gongjixiaoguo = true;
        std::vector<Fanhuishuju> jilu = {r};
        // The single 0 makes the roll of 1029 succeed; without it the case could end without the
        // hit that it is about.
        Jiaoben({0.0f});
        // The qualified name switches off virtual dispatch, so the base class runs the skill
        // itself. A call through Fa or an unqualified one could end in the recorder, and the skill
        // would not act.
        const auto daan = beidong->Beidong::Chufabeidong(Chufa::Gongji, d, Mubiao{h, &jilu}, false, j.get());
        // Every one of them answers with the record of its own hit, which dealt nothing.
        ASSERT_TRUE(daan.has_value());
        EXPECT_EQ(daan->Shiji, 0);
        EXPECT_EQ(h->DQHP(), 0);
        EXPECT_EQ(d->DQHP(), 500);  // 1032 drinks the 0 it dealt
        hang.jiancha(*h, *j);
        // One kill and one death must come from the 5000 hit alone. A second entry would mean that
        // the passive's hit has run the death again.
        EXPECT_EQ(beidong->Zhi(Chufa::Jisha).size(), 1u);
        EXPECT_EQ(beidong->Zhi(Chufa::Siwang).size(), 1u);
        EXPECT_EQ(beidong->Zhi(Chufa::Shoudaoshanghai).size(), 1u);  // the killing hit only
        EXPECT_EQ(Jishu("勇者已经撤离"), 1);
    }
}

// ---- Damage taken. ----

// 1028 tests the line before the hit lands: the hit that takes it from 60 % to 40 %
// brings no rage; the next one does, once per fight, and rising above the line ends it.
TEST_F(DirenbeidongTest, RageComesWithTheHitAfterTheLineIsCrossed) {
    Danwei d = Diren_();
    Danwei h = Yingxiong_();
    auto j = Gei(*d, id::Kuangbao);
    std::vector<Fanhuishuju> jilu = {Jilu(200, true)};
    // The firing sees 600 of 1000, which is above the 50 % line. The 200 in the record is not
    // subtracted in advance, although it would bring the owner to 400.
    d->SetDQHP(600);
    Fa(Chufa::Shoudaoshanghai, d, *j, h, &jilu);
    d->SetDQHP(400);  // the hit lands after the test
    EXPECT_EQ(Geshu(*d, Zhuangtaiid::Kuangbao), 0);
    Fa(Chufa::Shoudaoshanghai, d, *j, h, &jilu);
    ASSERT_EQ(Geshu(*d, Zhuangtaiid::Kuangbao), 1);
    EXPECT_EQ(Cengshu(*d, Zhuangtaiid::Kuangbao), 1);
    EXPECT_TRUE(d->Zhuangtailist.back()->Buxianshiwenben);
    // The flag on the skill remembers that the rage is running, which is why the next firing below
    // the line does not add a second layer.
    EXPECT_TRUE(j->Shengxiaozhong);
    Fa(Chufa::Shoudaoshanghai, d, *j, nullptr, nullptr);  // no attacker needed
    EXPECT_EQ(Cengshu(*d, Zhuangtaiid::Kuangbao), 1);

    // At 700 the owner is above the line again, and this firing takes the rage away.
    d->SetDQHP(700);
    Fa(Chufa::Shoudaoshanghai, d, *j, h, &jilu);
    EXPECT_EQ(Cengshu(*d, Zhuangtaiid::Kuangbao), 0);
    d->SetDQHP(300);
    Fa(Chufa::Shoudaoshanghai, d, *j, h, &jilu);
    EXPECT_EQ(Cengshu(*d, Zhuangtaiid::Kuangbao), 0);  // it does not return in the same fight
}

TEST_F(DirenbeidongTest, RageLineMovesWithT) {
    Danwei d = Diren_();
    d->Teshuzhijiacheng = 20;  // the line is at 70 %, the rage T + 1
    auto j = Gei(*d, id::Kuangbao);
    // 700 of 1000 lies exactly on the 70 % line and already counts, so the test includes the line
    // itself.
    d->SetDQHP(700);
    Fa(Chufa::Shoudaoshanghai, d, *j);
    EXPECT_EQ(Cengshu(*d, Zhuangtaiid::Kuangbao), 21);
}

// One row of the damage-taken table. The loop fires each row twice with the same records, so the
// expected totals are for two firings, and jiaoben has to hold the draws of both.
struct Shoushanghang {
    const char* what;
    int32_t jid;
    std::vector<Fanhuishuju> jilu;
    std::vector<float> jiaoben;
    std::function<void(Shuxing& d, Shuxing& h, const std::optional<Fanhuishuju>&)> jiancha;
};

// The enemy owns the passive and takes the hit; the hero is the attacker.
TEST_F(DirenbeidongTest, DamageTakenReactions) {
    const std::vector<Shoushanghang> biao = {
        {"1031 on every step",
         id::Bumiezhihun,
         {},
         {},
         [](Shuxing& d, Shuxing&, const auto& a) {
             // With no records at all the two firings still add 3 attack, 3 spell power and 1 %
             // each, so this passive counts damage steps and not records.
             EXPECT_EQ(d.LinshiATK(), 6);
             EXPECT_EQ(d.LinshiMAG(), 6);
             EXPECT_FLOAT_EQ(d.LinshiZengshang(), 0.02f);
             EXPECT_FALSE(a.has_value());
         }},
        {"1058 on every step",
         id::Jinu,
         {},
         {},
         [](Shuxing& d, Shuxing&, const auto&) {
             EXPECT_EQ(d.LinshiATK(), 6);
             EXPECT_EQ(d.LinshiMAG(), 0);
         }},
        {"1052 from a tenth of the maximum",
         id::Jingtihudun,
         {Jilu(99, true), Jilu(100, false), Jilu(150, true)},
         {},
         [](Shuxing&, Shuxing& h, const auto&) {
             // Of the three records, 99 is below a tenth of the 1000 maximum, while 100 and 150
             // reach it. Two records at 80 each over two firings make 320, merged into one status.
             EXPECT_EQ(Geshu(h, Zhuangtaiid::Xuhuanshanghai), 1);
             EXPECT_EQ(Cengshu(h, Zhuangtaiid::Xuhuanshanghai), 2 * 2 * 80);
             EXPECT_FALSE(h.Zhuangtailist[0]->Kequsan);
         }},
        {"1062 on physical hits",
         id::Bingshuanghujia,
         {Jilu(10, true, SL::Fashu), Jilu(10, false, SL::Wuli)},
         {},
         [](Shuxing& d, Shuxing& h, const auto&) {
             // The damage type decides here and not the flag: the spell record is passed over
             // although it is an attack effect, and the plain physical one brings 15 in each
             // firing.
             EXPECT_EQ(Cengshu(h, Zhuangtaiid::Dongshang), 2 * 15);
             EXPECT_EQ(h.Zhuangtailist[0]->Gongjizhe.lock().get(), &d);
         }},
        {"1070 shocks back on attack effects, leaving the answer alone",
         id::Dianchang,
         {Jilu(10, true), Jilu(10, false)},
         {},
         [](Shuxing&, Shuxing& h, const auto& a) {
             // One of the two records counts, so each firing returns 15 to the attacker. Unlike
             // the attack passives, the hit is not reported in the answer.
             EXPECT_EQ(h.DQHP(), 1000 - 2 * 15);
             EXPECT_FALSE(a.has_value());
         }},
        {"1074 weakens on half the attack effects",
         id::Anyingzhiqu,
         {Jilu(10, true), Jilu(10, true), Jilu(10, false)},
         {0.1f, 0.6f, 0.1f, 0.6f},
         [](Shuxing&, Shuxing& h, const auto&) {
             // Each firing rolls for its two flagged records: 0.1 succeeds and 0.6 fails, so 9 is
             // taken once. The unflagged third record uses no draw, which is why four values are
             // enough for two firings.
             EXPECT_EQ(h.LinshiATK(), -2 * 9);
             EXPECT_EQ(h.LinshiMAG(), -2 * 9);
         }},
        {"1086 marks once for three records",
         id::Guiwumiman,
         {Jilu(50, true), Jilu(50, true), Jilu(50, true)},
         {},
         [](Shuxing& d, Shuxing& h, const auto&) {
             // Two firings outside an action of the hero: each marks once.
             EXPECT_EQ(Cengshu(h, Zhuangtaiid::Manxingdusu), 2 * 15);
             EXPECT_FLOAT_EQ(h.LinshiZengshang(), -0.6f);
             EXPECT_EQ(h.Zhuangtailist[0]->Gongjizhe.lock().get(), &d);
         }},
        {"1086 passes over empty and reflected records",
         id::Guiwumiman,
         {Jilu(0, true), Jilu(50, true, SL::Wuli, true)},
         {},
         [](Shuxing&, Shuxing& h, const auto&) {
             // A record of 0 and one marked Fanshang are both ignored. The second keeps reflected
             // damage from drawing a mark of its own.
             EXPECT_TRUE(h.Zhuangtailist.empty());
             EXPECT_FLOAT_EQ(h.LinshiZengshang(), 0.0f);
         }},
    };
    for (const Shoushanghang& s : biao) {
        SCOPED_TRACE(s.what);
        Qingkong();
        Danwei d = Diren_();
        Danwei h = Yingxiong_();
        auto j = Gei(*d, s.jid);
        Jiaoben(s.jiaoben);
        // The table is const and the dispatcher takes a pointer to a changeable list, so each row
        // works on a copy.
        std::vector<Fanhuishuju> jilu = s.jilu;
        Fa(Chufa::Shoudaoshanghai, d, *j, h, &jilu);
        // Only the answer of this second firing is checked; the effects of the first one show in
        // the totals.
        const auto daan = Fa(Chufa::Shoudaoshanghai, d, *j, h, &jilu);
        EXPECT_EQ(ctx.GetRandom().ScriptRemaining(), 0u);
        s.jiancha(*d, *h, daan);
    }
}

// The hits of one attack come as damage steps of their own: 1086 marks the attacker once
// per action of it, and again in its next action.
TEST_F(DirenbeidongTest, GhostMistMarksOncePerActionOfTheAttacker) {
    Danwei d = Diren_();
    Danwei h = Yingxiong_();
    auto j = Gei(*d, id::Guiwumiman);
    // Makes the hero the acting unit: it stands at index 1 of the order and DQxingdong points
    // there. Together with the round number this tells the passive which action the hits belong
    // to.
    zhandou->xingdongshuxinglist = {d, h};
    zhandou->DQxingdong = 1;
    jisuan->Sethuiheshu(1);
    for (int32_t i = 0; i < 3; ++i) {
        std::vector<Fanhuishuju> jilu = {Jilu(40, true)};
        Fa(Chufa::Shoudaoshanghai, d, *j, h, &jilu);
    }
    // Three damage steps within one action leave a single mark of 15 and one lowering of 30 %.
    EXPECT_EQ(Cengshu(*h, Zhuangtaiid::Manxingdusu), 15);
    EXPECT_FLOAT_EQ(h->LinshiZengshang(), -0.3f);

    jisuan->Sethuiheshu(2);
    // An extra action is now pending. Both firings that follow see the same round, place and
    // pending count, so they mark once between them.
    h->Ewaixingdong = 1;
    std::vector<Fanhuishuju> jilu = {Jilu(40, true)};
    Fa(Chufa::Shoudaoshanghai, d, *j, h, &jilu);
    Fa(Chufa::Shoudaoshanghai, d, *j, h, &jilu);
    EXPECT_EQ(Cengshu(*h, Zhuangtaiid::Manxingdusu), 30);
    EXPECT_FLOAT_EQ(h->LinshiZengshang(), -0.6f);

    // Its extra action, in the same round and place, is an action of its own.
    h->Ewaixingdong = 0;
    Fa(Chufa::Shoudaoshanghai, d, *j, h, &jilu);
    Fa(Chufa::Shoudaoshanghai, d, *j, h, &jilu);
    EXPECT_EQ(Cengshu(*h, Zhuangtaiid::Manxingdusu), 45);
}

// ---- The end of the owner's action. ----

TEST_F(DirenbeidongTest, FireVitalityAtTheEndOfEachAction) {
    struct Hang {
        const char* what;
        int32_t floor;
        // The shares are cut to whole numbers: 1 % of 485 is 4.85, so 515 + 4 = 519, and 1 % of
        // 1015 is 10.15, so 515 + 10 = 525. The first row also fixes the order: taking the missing
        // part before the flat 15 would use 500 and end at 520.
        int64_t hp, dqhp, kangxing;
    };
    const std::vector<Hang> biao = {
        // 500 + 15, then 1 % of the 485 missing.
        {"floor 74", 74, 1000, 519, 0},
        // 500 + 15, the maximum up by 15, then 1 % of 1015.
        {"floor 75", 75, 1015, 525, 3},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        Qingkong();
        jisuan->Setfloor(h.floor);
        Danwei d = Diren_();
        d->SetDQHP(500);
        auto j = Gei(*d, id::Huozhihuoli);
        EXPECT_FALSE(Fa(Chufa::Xingdongjieshu, d, *j).has_value());
        EXPECT_EQ(d->HP(), h.hp);
        EXPECT_EQ(d->DQHP(), h.dqhp);
        EXPECT_EQ(d->Huoquyuansu(SL::Huo).LinshiKangxing(), h.kangxing);
    }
}

// 1026 and 1067 hear only the end of their owner's action, which names nobody: even
// handed a target and records they do nothing.
TEST_F(DirenbeidongTest, FrostFieldAndMiasmaNeverAct) {
    for (int32_t jid : {id::Bingdonglingyu, id::Zhangqiqinshi}) {
        SCOPED_TRACE(jid);
        Qingkong();
        Danwei d = Diren_();
        Danwei h = Yingxiong_();
        auto j = Gei(*d, jid);
        // The id counts as one with an effect although no trigger brings anything about, so an
        // answer of true here does not promise a visible result.
        EXPECT_TRUE(Direnbeidong::Youxiaoguo(jid));
        std::vector<Fanhuishuju> jilu = {Jilu(100, true)};
        // Tries the triggers that the other passives react to, with a full target and a flagged
        // record, to show that the silence is not caused by missing input.
        for (Chufa c : {Chufa::Xingdongjieshu, Chufa::Gongji, Chufa::Shoudaoshanghai, Chufa::Zhandoukaishi})
            EXPECT_FALSE(Fa(c, d, *j, h, &jilu).has_value());
        EXPECT_TRUE(h->Zhuangtailist.empty());
        EXPECT_EQ(h->DQHP(), 1000);
        EXPECT_TRUE(d->Zhuangtailist.empty());
    }
}

TEST_F(DirenbeidongTest, AnswersExactlyTheEnemyPassiveIds) {
    std::vector<int32_t> you;
    // Scanning upwards gives a sorted list, so it can be compared directly with qiwang, which is
    // built in rising order: 1017 to 1056 without a gap, then the nine single ids.
    for (int32_t i = 0; i < 1200; ++i)
        if (Direnbeidong::Youxiaoguo(i)) you.push_back(i);
    std::vector<int32_t> qiwang;
    for (int32_t i = 1017; i <= 1056; ++i) qiwang.push_back(i);
    for (int32_t i : {1058, 1062, 1067, 1070, 1074, 1078, 1081, 1085, 1086}) qiwang.push_back(i);
    EXPECT_EQ(you, qiwang);
    // Each of them is an enemy passive of the catalogue.
    for (int32_t i : qiwang) {
        const Jineng* hang = Choujiang::Instance()->Chazhaojineng(i);
        // Stops at a missing row before the pointer is used.
        ASSERT_NE(hang, nullptr) << i;
        EXPECT_TRUE(hang->Difangjineng) << i;
        EXPECT_EQ(hang->Beidong, Jinengzhudongbeidong::Beidong) << i;
    }
}

// ---- Through the effect bus, in fights. ----

// The enemy's own attack kills the hero; its 1032 then hits the dead hero through the
// attack trigger, deals nothing, drinks nothing and causes no second death.
TEST_F(DirenbeidongTest, AnAttackThatKillsLeavesTheDrainWithNothing) {
    // With 100 hit points the hero cannot survive the attack of 500, so the passive's hit has to
    // come after its death.
    Danwei h = Yingxiong_(100);
    Danwei y = Yingxiong("队友", 1000, 0);
    y->Zhanwei = 2;  // out of the front row: the enemy's attack reaches only the hero
    Danwei d = Diren_();
    d->SetGDATK(500);
    Cundang().Direnxianshou = true;  // the enemy acts first
    // The owner is hurt, so even a small drain would lift it above 500.
    d->SetDQHP(500);
    Gei(*d, id::Xixuegongji);
    Kaishi();
    EXPECT_FALSE(h->Cunhuo);
    EXPECT_EQ(h->DQHP(), 0);
    EXPECT_EQ(d->DQHP(), 500);
    EXPECT_EQ(Jishu("勇者已经撤离"), 1);
    // The message names the full 500 of the attack, although the hero had just 100 hit points to
    // lose.
    EXPECT_TRUE(Youhang("敌人使用了[普通攻击]造成500伤害"));
}

// The fight's own triggers reach the enemy passives: the fight start grants the
// defence, and the end of the enemy's first action heals it.
TEST_F(DirenbeidongTest, FightStartAndActionEndThroughAFight) {
    Danwei h = Yingxiong_();
    Danwei d = Diren_();
    d->SetDQHP(500);
    jisuan->Setfloor(74);
    Gei(*d, id::Wulidikangxiao);
    Gei(*d, id::Huozhihuoli);
    Cundang().Direnxianshou = true;
    // Kaishi runs the fight on until a player's unit has to act. With the enemy first, its whole
    // action, attack and action end included, is over when the call returns.
    Kaishi();
    EXPECT_EQ(d->LinshiDEF(), 13);
    EXPECT_EQ(h->DQHP(), 1000 - 100);
    // The same 500 + 15 + 4 as in the floor 74 case of the direct test, here brought about by the
    // fight's own trigger.
    EXPECT_EQ(d->DQHP(), 519);
    EXPECT_EQ(Dangqian(), h);
}

// 1028 through real hits: the hit from 60 % to 40 % brings no rage, the next one does.
TEST_F(DirenbeidongTest, RageThroughRealHits) {
    Danwei h = Yingxiong_();
    Danwei d = Diren_();
    Gei(*d, id::Kuangbao);
    d->SetDQHP(600);
    // A hit of type Zhenshi takes its full amount in spite of the owner's DEF 50, so 600 falls to
    // exactly 400. The trigger runs inside this call, before the hit points go down.
    d->Zaochengshanghai(200, SL::Zhenshi, h);
    EXPECT_EQ(d->DQHP(), 400);
    EXPECT_EQ(Geshu(*d, Zhuangtaiid::Kuangbao), 0);
    d->Zaochengshanghai(10, SL::Zhenshi, h);
    EXPECT_EQ(Cengshu(*d, Zhuangtaiid::Kuangbao), 1);
}

// 1052 judges the hit before the shields: a hit of 15 % that a shield swallows whole still
// marks the attacker.
TEST_F(DirenbeidongTest, CrystalShieldMarksWhateverTheShieldsAbsorb) {
    Danwei h = Yingxiong_();
    Danwei d = Diren_();
    Gei(*d, id::Jingtihudun);
    // The shield is far larger than the hits, so hit points stay at 1000 and cannot be what the
    // passive judges by.
    d->Tianjiahudun(10000, 5, false, Hudunchixu::Zhandoujieshuqingkong, false);
    d->Zaochengshanghai(150, SL::Zhenshi, h);
    EXPECT_EQ(d->DQHP(), 1000);
    EXPECT_EQ(d->Hudun(), 10000 - 150);
    EXPECT_EQ(Cengshu(*h, Zhuangtaiid::Xuhuanshanghai), 80);
    // 99 is just under a tenth of the maximum, so the mark stays at 80. It is the size of the hit
    // that decides, with or without a shield.
    d->Zaochengshanghai(99, SL::Zhenshi, h);
    EXPECT_EQ(Cengshu(*h, Zhuangtaiid::Xuhuanshanghai), 80);
}

// A three-hit normal attack on 1086: one status and one lowering, and the same again on
// the hero's next attack.
TEST_F(DirenbeidongTest, GhostMistUnderAThreeHitAttack) {
    Danwei h = Yingxiong_();
    h->Speed = 100;
    // Two extra hits make three per normal attack. The speed set above lets the hero act first, so
    // no enemy action comes in between.
    h->Gongjicishujiacheng = 2;
    Danwei d = Diren("敌人", 100000, 0);
    d->Jinengxiaoguo = 1.0f;
    Gei(*d, id::Guiwumiman);
    Kaishi();
    ASSERT_EQ(Dangqian(), h);
    zhandou->Putonggongji(h);
    // The lowering weakens the hits after the first, once.
    EXPECT_EQ(d->DQHP(), 100000 - (60 + 42 + 42));
    EXPECT_EQ(Cengshu(*h, Zhuangtaiid::Manxingdusu), 15);
    EXPECT_FLOAT_EQ(h->LinshiZengshang(), -0.3f);
    // The enemy has had its turn by now and the hero is acting again, so the next attack is a new
    // action and may be marked anew.
    ASSERT_EQ(Dangqian(), h);
    zhandou->Putonggongji(h);
    EXPECT_EQ(Cengshu(*h, Zhuangtaiid::Manxingdusu), 30);
    EXPECT_FLOAT_EQ(h->LinshiZengshang(), -0.6f);
}

// 1086's poison stays on the hero after the fight while the enemy that gave it is let
// go: the status outlives its source, and the next fight runs with it.
TEST_F(DirenbeidongTest, GhostMistPoisonOutlivesItsSourceAcrossTwoFights) {
    Danwei h = Yingxiong_();
    h->Speed = 100;
    // Enough to kill the enemy with one attack. The mark is still left, as the damage-taken
    // trigger runs for the killing hit too.
    h->SetGDATK(2000);
    {
        // The block limits the life of the first enemy. Its last strong reference has to go at the
        // closing brace, or the expiry tested afterwards would not happen.
        Danwei d = Diren_();
        Gei(*d, id::Guiwumiman);
        Kaishi();
        zhandou->Putonggongji(h);
        EXPECT_FALSE(d->Cunhuo);
        ASSERT_EQ(Geshu(*h, Zhuangtaiid::Manxingdusu), 1);
        EXPECT_EQ(Zhaozhuangtai(*h, Zhuangtaiid::Manxingdusu)->Gongjizhe.lock(), d);
        // The three lists own units as well and would keep the dead enemy alive beyond the block,
        // so they are emptied by hand.
        enemy->direnliebiao.clear();
        enemy->shuxinglist.clear();
        zhandou->xingdongshuxinglist.clear();
    }
    const auto z = Zhaozhuangtai(*h, Zhuangtaiid::Manxingdusu);
    ASSERT_NE(z, nullptr);
    // The status refers to its source weakly: it stays on the hero but does not hold the enemy.
    // Code that uses Gongjizhe therefore has to cope with a null result from lock().
    EXPECT_TRUE(z->Gongjizhe.expired());

    Danwei d2 = Diren_();
    Gei(*d2, id::Guiwumiman);
    Kaishi();
    // Compares the pointers, so it proves that the second fight start has kept the very same
    // status object and not replaced it with an equal one.
    ASSERT_EQ(Zhaozhuangtai(*h, Zhuangtaiid::Manxingdusu), z);
    EXPECT_TRUE(z->Gongjizhe.expired());
    zhandou->Putonggongji(h);
    EXPECT_EQ(z->Gongjizhe.lock(), d2);  // the new mark merges in with its own source
}

}  // namespace
