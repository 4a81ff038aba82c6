/*
 * Checks the life of a status on a unit, from its arrival through Tianjiabuff to its removal by
 * Yichubuff or Qingchubuff. An arriving status passes the immunity lists, has its blanks filled
 * from the catalogue, is announced to the skill sources, then merges with a matching status or
 * joins Zhuangtailist, and may act at once. Removal works through the Qingchu flag: flagged
 * statuses stay in the list until a removal call takes them out and undoes their recorded
 * attribute changes. Table cases build a new Context and unit per row, so no status carries over
 * to the next row.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Playershuxing.h"
#include "core/Shuxing.h"
#include "effects/Debuffliebiao.h"
#include "effects/Zhuangtaiid.h"
#include "engine/Button.h"
#include "engine/Context.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "skills/Jinenganniu.h"
#include "tests/core/Laiyuanjilu.h"

namespace {

using Z = std::shared_ptr<Zhuangtai>;

// A status of `id` as most creators build one: id, stacks, duration, the rest left to
// the catalogue; `diejia` overrides the merge rule.
Z Xin(int32_t id, int64_t mag, int32_t time, Zhuangtaidiejia diejia = Zhuangtaidiejia::Moren,
      Zhuangtaiyongjiu yongjiu = Zhuangtaiyongjiu::Moren) {
    // Members not named here keep their defaults, which Tianjiabuff treats as blanks. A Moren
    // merge rule or fate is likewise replaced by that of the catalogue row.
    return std::make_shared<Zhuangtai>(
        Zhuangtaicanshu{.id = id, .mag = mag, .time = time, .yongjiu = yongjiu, .zhuangtaidiejia = diejia});
}

class TianjiabuffTest : public ::testing::Test {
protected:
    // Declared before the unit, so it is constructed first and destroyed last.
    engine::Context ctx;
    std::shared_ptr<Shuxing> u = std::make_shared<Shuxing>();
};

TEST_F(TianjiabuffTest, FillsEveryBlankFromTheCatalogueRow) {
    const Z z = Xin(Zhuangtaiid::Zhongdu, 10, 0);
    u->Tianjiabuff(z);
    ASSERT_EQ(u->Zhuangtailist.size(), 1u);
    EXPECT_EQ(u->Zhuangtailist[0], z);  // the very object given
    EXPECT_EQ(z->Name, "中毒");
    EXPECT_EQ(z->Miaoshu, "每回合结束时造成中毒伤害,伤害无视护盾,触发后减少层数");
    EXPECT_EQ(z->Zhengfubuff, Zhengfubuff::Fumianbuff);
    EXPECT_EQ(z->Shanghaileixing, Shanghaileixing::Du);
    EXPECT_EQ(z->Wenbenxianshi, Wenbenxianshi::Mag);
    EXPECT_EQ(z->Zhuangtaidiejia, Zhuangtaidiejia::Qiangdudiejia);
    EXPECT_EQ(z->Yongjiu, Zhuangtaiyongjiu::Qingkong);
    // The creator gave no triggers, so the row's whole list is taken over.
    EXPECT_EQ(z->Zhuangtaichufa, (std::vector<Chufa>{Chufa::Moren, Chufa::Xingdongjieshu}));
    EXPECT_EQ(z->Zhuangtaiqingchufangshi, (std::vector<Zhuangtaiqingchufangshi>{
                                              Zhuangtaiqingchufangshi::Moren, Zhuangtaiqingchufangshi::Mag,
                                              Zhuangtaiqingchufangshi::Kequsan}));
    // The maximum is taken from the stacks the status arrived with.
    EXPECT_EQ(z->MaxMag, 10);

    // What the creator gave is kept; a row without a damage type gives true damage.
    auto given = std::make_shared<Zhuangtai>(
        Zhuangtaicanshu{.id = Zhuangtaiid::Moqiqinshi,
                        .mag = 4,
                        .yongjiu = Zhuangtaiyongjiu::Chixu,
                        .name = "名",
                        .miaoshu = "述",
                        .zhengfubuff = Zhengfubuff::Zhengmianbuff,
                        .wenbenxianshi = Wenbenxianshi::Time,
                        .shanghaileixing = Shanghaileixing::Wushuxing,
                        .zhuangtaichufa = {Chufa::Gongji},
                        .zhuangtaiqingchufangshi = {Zhuangtaiqingchufangshi::Wu}});
    u->Tianjiabuff(given);
    EXPECT_EQ(given->Name, "名");
    EXPECT_EQ(given->Miaoshu, "述");
    EXPECT_EQ(given->Zhengfubuff, Zhengfubuff::Zhengmianbuff);
    EXPECT_EQ(given->Wenbenxianshi, Wenbenxianshi::Time);
    // The one value given here that does not survive: Wushuxing counts as a blank, and since the
    // row names no type either, Zhenshi is the result.
    EXPECT_EQ(given->Shanghaileixing, Shanghaileixing::Zhenshi);
    EXPECT_EQ(given->Yongjiu, Zhuangtaiyongjiu::Chixu);
    EXPECT_EQ(given->Zhuangtaichufa, std::vector<Chufa>{Chufa::Gongji});
    // A list holding just Wu is not empty, so it counts as given and the catalogue does not
    // replace it.
    EXPECT_EQ(given->Zhuangtaiqingchufangshi,
              std::vector<Zhuangtaiqingchufangshi>{Zhuangtaiqingchufangshi::Wu});

    // A null status is ignored and leaves the list at its two entries.
    u->Tianjiabuff(nullptr);
    EXPECT_EQ(u->Zhuangtailist.size(), 2u);
}

// Each merge rule, applied by the newcomer's rule to an existing status of Mag 5, Time 2.
// Zhuangtaiid::Zhongdu has no immediate trigger, so nothing but the merge touches it.
TEST_F(TianjiabuffTest, MergeRules) {
    const struct {
        Zhuangtaidiejia rule;
        // The newcomer's stacks and duration; the columns starting with d hold what the existing
        // status must show after the merge.
        int64_t mag;
        int32_t time;
        int64_t dmag, dmaxmag;
        int32_t dtime, dmaxtime;
    } cases[] = {
        {Zhuangtaidiejia::Qiangdudiejia, 3, 4, 8, 8, 2, 2},
        {Zhuangtaidiejia::Time, 3, 4, 5, 5, 6, 6},
        {Zhuangtaidiejia::Diejia, 3, 4, 8, 8, 6, 6},
        {Zhuangtaidiejia::Budiejia, 3, 4, 5, 5, 2, 2},
        // The smaller survives; its maximum is its own stacks, not the 0 its creator left.
        {Zhuangtaidiejia::MagZuidazhi, 3, 4, 3, 3, 2, 2},
        {Zhuangtaidiejia::MagZuidazhi, 7, 4, 5, 5, 2, 2},
        {Zhuangtaidiejia::TimeZuidazhi, 3, 1, 5, 5, 1, 1},
        {Zhuangtaidiejia::TimeZuidazhi, 3, 4, 5, 5, 2, 2},
        {Zhuangtaidiejia::Timechongzhi, 3, 1, 5, 5, 1, 1},
        {Zhuangtaidiejia::Magchongzhi, 3, 4, 3, 3, 2, 2},
        {Zhuangtaidiejia::Magchongzhi, 9, 4, 9, 9, 2, 2},
    };
    // Traced for Diejia with a newcomer of 3 stacks and time 4: 5 + 3 = 8 stacks and 2 + 4 = 6
    // turns, with both maxima following. Magchongzhi takes the newcomer's stacks whether lower or
    // higher, so 5 becomes 3 or 9, while MagZuidazhi keeps the smaller number and leaves 5 against
    // 7.
    for (const auto& c : cases) {
        engine::Context local;
        auto unit = std::make_shared<Shuxing>();
        const Z g = Xin(Zhuangtaiid::Zhongdu, 5, 2, c.rule);
        unit->Tianjiabuff(g);
        unit->Tianjiabuff(Xin(Zhuangtaiid::Zhongdu, c.mag, c.time, c.rule));
        const int rule = static_cast<int>(c.rule);
        ASSERT_EQ(unit->Zhuangtailist.size(), 1u) << rule;
        // The merge changes the object already in the list and drops the newcomer, so pointers
        // held to the older status stay valid.
        EXPECT_EQ(unit->Zhuangtailist[0], g) << rule;
        EXPECT_EQ(g->Mag, c.dmag) << rule << " " << c.mag;
        EXPECT_EQ(g->MaxMag, c.dmaxmag) << rule << " " << c.mag;
        EXPECT_EQ(g->Time, c.dtime) << rule << " " << c.time;
        EXPECT_EQ(g->MaxTime, c.dmaxtime) << rule << " " << c.time;
    }
}

TEST_F(TianjiabuffTest, CatalogueRulesResolveTheMerge) {
    // Gongjixiajiang: duration adds up; Moliqinshi: duration is reset; Shanghen: stacks add
    // up (a status without an effect of its own, so that nothing but the merge changes it).
    const struct {
        int32_t id;
        int64_t mag1, mag2;
        int32_t time1, time2;
        int64_t mag;
        int32_t time, maxtime;
    } cases[] = {{Zhuangtaiid::Gongjixiajiang, 0, 0, 2, 3, 0, 5, 5},
                 {Zhuangtaiid::Moliqinshi, 0, 0, 3, 2, 0, 2, 2},
                 {Zhuangtaiid::Shanghen, 4, 6, 0, 0, 10, 0, 0}};
    // No rule is passed, so each result shows the row's own: durations 2 + 3 = 5 for the first id,
    // 3 replaced by 2 for the second, stacks 4 + 6 = 10 for the third.
    for (const auto& c : cases) {
        engine::Context local;
        auto unit = std::make_shared<Shuxing>();
        unit->Tianjiabuff(Xin(c.id, c.mag1, c.time1));
        unit->Tianjiabuff(Xin(c.id, c.mag2, c.time2));
        ASSERT_EQ(unit->Zhuangtailist.size(), 1u) << c.id;
        EXPECT_EQ(unit->Zhuangtailist[0]->Mag, c.mag) << c.id;
        EXPECT_EQ(unit->Zhuangtailist[0]->Time, c.time) << c.id;
        EXPECT_EQ(unit->Zhuangtailist[0]->MaxTime, c.maxtime) << c.id;
    }
}

TEST_F(TianjiabuffTest, MergeKeepsFatesApartAndTakesTheLatestSource) {
    // Kept alive to the end of the test, so an expired Gongjizhe further down means that the merge
    // cleared it, not that the source died.
    auto a = std::make_shared<Shuxing>();
    const Z qingkong = Xin(Zhuangtaiid::Zhongdu, 5, 0);
    qingkong->Gongjizhe = a;
    u->Tianjiabuff(qingkong);
    // Same id but the fate Chixu, while the first took Qingkong from the catalogue. Different
    // fates do not merge, so there are two entries.
    u->Tianjiabuff(Xin(Zhuangtaiid::Zhongdu, 5, 0, Zhuangtaidiejia::Moren, Zhuangtaiyongjiu::Chixu));
    ASSERT_EQ(u->Zhuangtailist.size(), 2u);

    // A newcomer without a source leaves the merged status without one.
    u->Tianjiabuff(Xin(Zhuangtaiid::Zhongdu, 1, 0));
    ASSERT_EQ(u->Zhuangtailist.size(), 2u);
    // The third status also resolves to Qingkong and so finds the first entry: 5 + 1 = 6, while
    // the Chixu one keeps its 5.
    EXPECT_EQ(qingkong->Mag, 6);
    EXPECT_TRUE(qingkong->Gongjizhe.expired());
    EXPECT_EQ(u->Zhuangtailist[1]->Mag, 5);
}

// A freeze flagged for removal while a new freeze is announced (here by an equipment
// skill answering the announcement) must not swallow the new one: the new one stays
// when the flagged one goes.
TEST_F(TianjiabuffTest, NeverMergesIntoAStatusOnItsWayOut) {
    laiyuanjilu::Rizhi rizhi;
    laiyuanjilu::Quanbu(rizhi);
    const Z alt = Xin(Zhuangtaiid::Bingdong, 0, 2);
    u->Tianjiabuff(alt);
    ASSERT_EQ(u->Zhuangtailist.size(), 1u);
    // Installed after the first freeze is on, so it runs for the second announcement alone. The
    // flag is thus set while Tianjiabuff is already at work, which means that the merge partner
    // has to be chosen after the announcement.
    rizhi.gaizhuangtai = [&alt](Zhuangtai&) { alt->Qingchu = true; };
    const Z xin = Xin(Zhuangtaiid::Bingdong, 0, 3);
    u->Tianjiabuff(xin);
    // Takes out the flagged freeze. Had the new one merged into it, the unit would now have no
    // freeze left.
    u->Yichubuff();
    ASSERT_EQ(u->Zhuangtailist.size(), 1u);
    EXPECT_EQ(u->Zhuangtailist[0], xin);
    EXPECT_EQ(xin->Time, 3);
    // The old freeze still shows its own 2 turns, so nothing was added to it on its way out.
    EXPECT_EQ(alt->Time, 2);
}

TEST_F(TianjiabuffTest, ImmunityRefusesTheStatusWithoutAnnouncingIt) {
    // Runs once for each of the two immunity lists, as an entry in either one is enough to refuse
    // the status.
    for (const bool linshi : {false, true}) {
        engine::Context local;
        laiyuanjilu::Rizhi rizhi;
        laiyuanjilu::Quanbu(rizhi);
        auto unit = std::make_shared<Shuxing>();
        (linshi ? unit->LinshiMianyizhuangtai : unit->Mianyizhuangtai).push_back(Zhuangtaiid::Xuanyun);
        unit->Tianjiabuff(Xin(Zhuangtaiid::Xuanyun, 0, 2));
        EXPECT_TRUE(unit->Zhuangtailist.empty()) << linshi;
        // An empty log shows that the refusal comes before the announcement, so no skill can react
        // to a status that never arrives.
        EXPECT_TRUE(rizhi.diaoyong.empty()) << linshi;
        // Immunity goes by id: a freeze still gets through to a unit that is immune to stun.
        unit->Tianjiabuff(Xin(Zhuangtaiid::Bingdong, 0, 2));
        EXPECT_EQ(unit->Zhuangtailist.size(), 1u) << linshi;
    }
}

// The announcement comes after the blanks are filled and before the merge: equipment
// skills see the finished status and what they change is what merges.
TEST_F(TianjiabuffTest, AnnouncesTheFilledStatusBeforeMerging) {
    laiyuanjilu::Rizhi rizhi;
    laiyuanjilu::Quanbu(rizhi);
    // Both arrivals are multiplied before they merge: 2 becomes 20, 3 becomes 30, together 50.
    // Announcing after the merge would give (20 + 3) * 10 = 230 instead.
    rizhi.gaizhuangtai = [](Zhuangtai& z) { z.Mag *= 10; };
    u->Tianjiabuff(Xin(Zhuangtaiid::Zhongdu, 2, 0));
    u->Tianjiabuff(Xin(Zhuangtaiid::Zhongdu, 3, 0));
    ASSERT_EQ(u->Zhuangtailist.size(), 1u);
    EXPECT_EQ(u->Zhuangtailist[0]->Mag, 50);
    EXPECT_EQ(u->Zhuangtailist[0]->MaxMag, 50);
    // Two arrivals with eight calls each; the second is announced in full although it ends up
    // merged.
    ASSERT_EQ(rizhi.diaoyong.size(), 16u);
    for (const laiyuanjilu::Diaoyong& d : rizhi.diaoyong) {
        EXPECT_EQ(d.chufa, Chufa::Tianjiazhuangtai);
        EXPECT_EQ(d.jichu, u.get());
        EXPECT_EQ(d.danwei, nullptr);
        if (d.laiyuan == "zhuangbei") {
            EXPECT_EQ(d.zhuangtaiming, "中毒");
        }
    }
}

TEST_F(TianjiabuffTest, AdjustmentRulesChangeArrivingStacks) {
    const struct {
        EwaibiandongZhuangtai guize;
        int64_t mag;
        int64_t dmag;
        int64_t baoliu;
    } cases[] = {
        {EwaibiandongZhuangtai(Zhuangtaiid::Dongshang, 0, 0, 0, 0, 1.0f), 7, 14, 0},
        {EwaibiandongZhuangtai(Zhuangtaiid::Dongshang, 0, 0, 0, 0, 0.5f), 7, 10, 0},  // 10.5 cut toward zero
        {EwaibiandongZhuangtai(Zhuangtaiid::Dongshang, 0, 0, 0, 0, -1.0f), 7, 0, 0},
        {EwaibiandongZhuangtai(Zhuangtaiid::Dongshang, 0, 0, 0, 0, -2.0f), 7, 0, 0},
        {EwaibiandongZhuangtai(Zhuangtaiid::Dongshang, 0, 3, 0, 0, 0.0f), 7, 7, 3},
        // A status arriving without stacks starts at ChushiTime, then the multiplier.
        {EwaibiandongZhuangtai(Zhuangtaiid::Dongshang, 0, 0, 0, 4, 1.0f), 0, 8, 0},
        {EwaibiandongZhuangtai(Zhuangtaiid::Dongshang, 0, 0, 0, 4, 0.0f), 6, 6, 0},
        // A negative start is no start.
        {EwaibiandongZhuangtai(Zhuangtaiid::Dongshang, 0, 0, 0, -1, 1.0f), 0, 0, 0},
        // A rule for another id leaves the status alone.
        {EwaibiandongZhuangtai(Zhuangtaiid::Ranshao, 0, 5, 0, 4, 1.0f), 7, 7, 0},
    };
    for (const auto& c : cases) {
        engine::Context local;
        auto unit = std::make_shared<Shuxing>();
        // The rule has to be on the unit before the status arrives, since it is applied during
        // Tianjiabuff.
        unit->TianjiaZhuangtaiGuize(&c.guize);
        const Z z = Xin(Zhuangtaiid::Dongshang, c.mag, 0);
        unit->Tianjiabuff(z);
        // Zhuangtaiid::Dongshang has no immediate effect, so even 0 stacks stay on until it acts.
        ASSERT_EQ(unit->Zhuangtailist.size(), 1u);
        EXPECT_EQ(z->Mag, c.dmag) << c.guize.Cengshubeilv << " " << c.mag;
        EXPECT_EQ(z->Baoliucengshu, c.baoliu);
    }
}

TEST_F(TianjiabuffTest, RulesOfOneIdAreSummedAndTheCallersRuleIsNotKept) {
    EwaibiandongZhuangtai a(Zhuangtaiid::Shengguang, 1, 2, 3, 4, 0.5f);
    u->TianjiaZhuangtaiGuize(&a);
    // Changed after it was handed over. The sum below is still 2 + 20 = 22, so the unit works on
    // its own copy and the caller may reuse or drop the rule.
    a.Baoliucengshu = 100;
    const EwaibiandongZhuangtai b(Zhuangtaiid::Shengguang, 10, 20, 30, 40, 0.25f);
    u->TianjiaZhuangtaiGuize(&b);
    // A rule for another id gets an entry of its own, and the null that follows is ignored, which
    // leaves two entries in order of arrival.
    const EwaibiandongZhuangtai c(Zhuangtaiid::Dongshang, 0, 0, 0, 0, 1.0f);
    u->TianjiaZhuangtaiGuize(&c);
    u->TianjiaZhuangtaiGuize(nullptr);
    ASSERT_EQ(u->Ewaibiandongzhuangtailist.size(), 2u);
    EXPECT_EQ(u->Ewaibiandongzhuangtailist[0],
              EwaibiandongZhuangtai(Zhuangtaiid::Shengguang, 11, 22, 33, 44, 0.75f));
    EXPECT_EQ(u->Ewaibiandongzhuangtailist[1], c);
}

TEST_F(TianjiabuffTest, PolarityReductionCutsStacksAndDuration) {
    const struct {
        int32_t id;  // Zhongdu negative, Zaisheng positive, Binsiqiyong neutral
        // Reductions for negative and for positive statuses. The one that matches the polarity of
        // the status applies, and a neutral status is cut by neither.
        float fumian, zhengmian;
        int64_t mag;
        int32_t time;
        int64_t dmag;
        int32_t dtime;
    } cases[] = {
        {Zhuangtaiid::Zhongdu, 0.25f, 0.0f, 10, 3, 8, 3},
        {Zhuangtaiid::Zhongdu, 0.5f, 0.9f, 10, 5, 5, 3},
        {Zhuangtaiid::Zaisheng, 0.5f, 0.25f, 10, 3, 8, 3},
        {Zhuangtaiid::Binsiqiyong, 0.5f, 0.5f, 10, 3, 10, 3},
        {Zhuangtaiid::Zhongdu, 2.0f, 0.0f, 10, 3, 0, 0},
        {Zhuangtaiid::Zhongdu, -1.0f, 0.0f, 10, 3, 10, 3},
    };
    // Fractions end in favour of the status: 10 * 0.75 = 7.5 leaves 8 stacks, and 3 * 0.75 = 2.25
    // leaves 3 turns. A reduction above 1 stops at 0, and a negative one counts as none, so it
    // cannot strengthen a status.
    for (const auto& c : cases) {
        engine::Context local;
        auto unit = std::make_shared<Shuxing>();
        unit->SetFumianjianshao(c.fumian);
        unit->SetZhengmianjianshao(c.zhengmian);
        const Z z = Xin(c.id, c.mag, c.time);
        unit->Tianjiabuff(z);
        EXPECT_EQ(z->Mag, c.dmag) << c.id << " " << c.fumian;
        EXPECT_EQ(z->Time, c.dtime) << c.id << " " << c.fumian;
    }
}

// The immediate effect runs on the status that results: a spent status that acts at
// once is cleared at once.
TEST_F(TianjiabuffTest, ImmediateTriggerClearsASpentStatusAtOnce) {
    u->Tianjiabuff(Xin(Zhuangtaiid::Kuangbao, 0, 0));  // acts at once, cleared at 0 stacks
    EXPECT_TRUE(u->Zhuangtailist.empty());
    // With stacks left, the same immediate action leaves the status in the list.
    u->Tianjiabuff(Xin(Zhuangtaiid::Kuangbao, 2, 0));
    EXPECT_EQ(u->Zhuangtailist.size(), 1u);
}

// An id without a catalogue row cannot have its blanks filled, so the status is dropped and the id
// is written to the log.
TEST_F(TianjiabuffTest, UnknownIdIsNotAdded) {
    u->Tianjiabuff(Xin(98, 5, 1));
    EXPECT_TRUE(u->Zhuangtailist.empty());
    EXPECT_TRUE(ctx.GetLog().Contains("98"));
}

TEST_F(TianjiabuffTest, RemovalGivesBackExactlyTheRecordedChanges) {
    // Non-zero base values, so that the percentage changes below have something to act on.
    u->SetGDATK(200);
    u->SetGDDEF(50);
    const int64_t atk = u->DQATK();
    const int64_t def = u->DQDEF();
    const int64_t huokang = u->Huoquyuansu(Shanghaileixing::Huo).DQkangxing();

    const Z z = Xin(Zhuangtaiid::Gongjishangsheng, 0, 3);
    u->Tianjiabuff(z);
    const Z liuxia = Xin(Zhuangtaiid::Fangyushangsheng, 0, 3);
    u->Tianjiabuff(liuxia);
    // Biandongshuxing applies the change and returns a record of it. Storing that record in the
    // status is what lets removal undo it; a change whose record is thrown away would stay on the
    // unit.
    z->Biandongshuju.push_back(u->Biandongshuxing(shuxingleixing::Atk, 30, 0.5f, false, 1, false, false));
    // A second change to the same attribute, made while the first is in force, so both records
    // have to be given back to reach the starting value.
    z->Biandongshuju.push_back(u->Biandongshuxing(shuxingleixing::Atk, 0, 0.25f, false, 1, false, true));
    // Element changes are kept in a list of their own, which removal has to walk as well.
    z->Biandongyuansu.push_back(
        u->Huoquyuansu(Shanghaileixing::Huo)
            .Biandongshuxing(Shuxingyuansu::Leixing::Kangxing, 15, 0.0f, false, 1, false));
    liuxia->Biandongshuju.push_back(
        u->Biandongshuxing(shuxingleixing::Def, -20, 0.0f, false, 1, false, false));
    // Makes sure that the changes took effect; otherwise the equalities after the removal would
    // hold without anything having been given back.
    ASSERT_NE(u->DQATK(), atk);
    ASSERT_NE(u->Huoquyuansu(Shanghaileixing::Huo).DQkangxing(), huokang);

    // Setting the flag removes nothing by itself; the status leaves the list and its changes are
    // undone in Yichubuff.
    z->Qingchu = true;
    u->Yichubuff();
    ASSERT_EQ(u->Zhuangtailist.size(), 1u);
    EXPECT_EQ(u->Zhuangtailist[0], liuxia);
    EXPECT_EQ(u->DQATK(), atk);
    EXPECT_EQ(u->Huoquyuansu(Shanghaileixing::Huo).DQkangxing(), huokang);
    EXPECT_EQ(u->DQDEF(), def - 20);  // the status that stays keeps its change

    // Removing an already removed status again gives nothing back twice.
    u->Zhuangtailist.push_back(z);
    u->Yichubuff();
    EXPECT_EQ(u->DQATK(), atk);
}

TEST_F(TianjiabuffTest, DispelPicksDispellableStatusesOfThePolarity) {
    using namespace Zhuangtaiid;
    const struct {
        // How many to dispel. Values below 1 act like 1.
        int32_t shuliang;
        Zhengfubuff zhengfubuff;
        // When set, polarity is ignored: asking for 2 positive ones takes Zhongdu and Zaisheng,
        // the first two in the list.
        bool quanbu;
        // The returned number, which counts what was dispelled and not what was asked for: 9
        // asked, 2 found gives 2.
        int32_t shu;
        std::vector<int32_t> liu;  // ids left, in order
    } cases[] = {
        {0, Zhengfubuff::Fumianbuff, false, 1, {Zaisheng, Ranshao, Busi, Zhandoupilao}},
        // However low the count, one is dispelled and the walk stops there.
        {-5, Zhengfubuff::Fumianbuff, false, 1, {Zaisheng, Ranshao, Busi, Zhandoupilao}},
        {std::numeric_limits<int32_t>::min(),
         Zhengfubuff::Pingheng,
         true,
         1,
         {Zaisheng, Ranshao, Busi, Zhandoupilao}},
        {1, Zhengfubuff::Fumianbuff, false, 1, {Zaisheng, Ranshao, Busi, Zhandoupilao}},
        {2, Zhengfubuff::Fumianbuff, false, 2, {Zaisheng, Busi, Zhandoupilao}},
        {9, Zhengfubuff::Fumianbuff, false, 2, {Zaisheng, Busi, Zhandoupilao}},
        {9, Zhengfubuff::Zhengmianbuff, false, 1, {Zhongdu, Ranshao, Busi, Zhandoupilao}},
        {2, Zhengfubuff::Zhengmianbuff, true, 2, {Ranshao, Busi, Zhandoupilao}},
        // Busi and Zhandoupilao cannot be dispelled.
        {9, Zhengfubuff::Pingheng, true, 3, {Busi, Zhandoupilao}},
        {9, Zhengfubuff::Pingheng, false, 0, {Zhongdu, Zaisheng, Ranshao, Busi, Zhandoupilao}},
    };
    // The lowest int32_t is among the counts because it cannot be decremented without overflow, so
    // the walk must end at the first hit instead of counting further down. Pingheng without the
    // last flag finds nothing, as none of these five is a neutral status that can be dispelled.
    for (const auto& c : cases) {
        engine::Context local;
        auto unit = std::make_shared<Shuxing>();
        // Added in this order, which is also the order in which a dispel that is not random walks
        // the list.
        for (int32_t id : {Zhongdu, Zaisheng, Ranshao, Busi, Zhandoupilao}) unit->Tianjiabuff(Xin(id, 5, 0));
        ASSERT_EQ(unit->Zhuangtailist.size(), 5u);
        EXPECT_EQ(unit->Qingchubuff(c.shuliang, false, c.zhengfubuff, c.quanbu), c.shu) << c.shuliang;
        std::vector<int32_t> liu;
        for (const Z& z : unit->Zhuangtailist) liu.push_back(z->Id);
        EXPECT_EQ(liu, c.liu) << c.shuliang << " " << static_cast<int>(c.zhengfubuff) << " " << c.quanbu;
    }
}

TEST_F(TianjiabuffTest, DispelAlsoRemovesWhatWasFlaggedAndSkipsItWhenCounting) {
    for (int32_t id : {Zhuangtaiid::Zhongdu, Zhuangtaiid::Ranshao, Zhuangtaiid::Liuxue})
        u->Tianjiabuff(Xin(id, 5, 0));
    // Already on its way out, so it does not use up the one dispel: Ranshao is taken for that,
    // both leave the list, and Liuxue stays.
    u->Zhuangtailist[0]->Qingchu = true;
    EXPECT_EQ(u->Qingchubuff(1, false, Zhengfubuff::Fumianbuff, false), 1);
    ASSERT_EQ(u->Zhuangtailist.size(), 1u);
    EXPECT_EQ(u->Zhuangtailist[0]->Id, Zhuangtaiid::Liuxue);

    u->Zhuangtailist[0]->Qingchu = true;
    // Nothing matches the polarity, so the result is 0, yet the flagged negative status still
    // goes: clearing flagged entries does not depend on the arguments.
    EXPECT_EQ(u->Qingchubuff(3, false, Zhengfubuff::Zhengmianbuff, false), 0);
    EXPECT_TRUE(u->Zhuangtailist.empty());
}

// Six statuses qualify, so a random pick that hit the same one twice would leave more than four
// behind.
TEST_F(TianjiabuffTest, RandomDispelTakesExactlyTheNumberAskedAndDrawsNoGameplayNumber) {
    ctx.GetRandom().Seed(7);
    for (int32_t id : {Zhuangtaiid::Zhongdu, Zhuangtaiid::Dongshang, Zhuangtaiid::Ranshao,
                       Zhuangtaiid::Liuxue, Zhuangtaiid::Dianliao, Zhuangtaiid::Ronghua})
        u->Tianjiabuff(Xin(id, 5, 0));
    // Finds the first number that seed 7 yields, in a Context of its own that is gone before the
    // dispel starts, so the draw does not advance the generator of the fixture's Context.
    const float next = [] {
        engine::Context probe;
        probe.GetRandom().Seed(7);
        return engine::Random::Value();
    }();
    EXPECT_EQ(u->Qingchubuff(2, true, Zhengfubuff::Fumianbuff, false), 2);
    EXPECT_EQ(u->Zhuangtailist.size(), 4u);
    // Still the first number of the sequence: neither the six additions nor the random choice has
    // drawn from it. A draw from this generator would shift every later gameplay roll.
    EXPECT_EQ(engine::Random::Value(), next);
}

// A hero whose stun or freeze is dispelled gets its skill buttons and its skip button
// back, but only once no control holds it any more.
TEST_F(TianjiabuffTest, DispellingTheLastControlGivesAHeroItsButtonsBack) {
    const struct {
        // The statuses put on the hero in this order; a dispel count of 1 therefore takes the stun
        // and leaves the freeze.
        std::vector<int32_t> kongzhi;
        int32_t shuliang;
        bool huifu;
    } cases[] = {{{Zhuangtaiid::Xuanyun}, 1, true},
                 {{Zhuangtaiid::Bingdong}, 1, true},
                 {{Zhuangtaiid::Xuanyun, Zhuangtaiid::Bingdong}, 1, false},
                 {{Zhuangtaiid::Xuanyun, Zhuangtaiid::Bingdong}, 2, true},
                 {{Zhuangtaiid::Xuruo}, 1, false}};
    // Xuruo is the counterexample: it is dispelled too, but it is no control, so its removal must
    // not touch the buttons.
    for (const auto& c : cases) {
        engine::Context local;
        engine::Scene& scene = local.GetScene();
        const std::shared_ptr<Playershuxing> wanjia = Playershuxing::Xinjian();
        engine::Object* jineng = scene.CreateObject("技能");
        engine::Button* jinenganniu = jineng->AddComponent<engine::Button>();
        // The locked state is set by hand, so the test does not depend on the arrival of a control
        // locking the buttons. The skill button needs both steps undone, being shown again and
        // reacting again; the skip button just has to react.
        jineng->SetActive(false);
        jinenganniu->interactable = false;
        auto anniu = std::make_shared<Jinenganniu>();
        anniu->Button = engine::Ref<engine::Object>(jineng);
        // The hero reaches its skill buttons through this list, so the button has to be in it
        // before the dispel.
        wanjia->anniuobjlist.push_back(anniu);
        engine::Button* tiaoguo = scene.CreateObject("跳过")->AddComponent<engine::Button>();
        tiaoguo->interactable = false;
        wanjia->tiaoguoxingdongbutton = engine::Ref<engine::Button>(tiaoguo);

        for (int32_t id : c.kongzhi) wanjia->shuxing->Tianjiabuff(Xin(id, 0, 2));
        // Called on the unit inside the hero, so the dispel has to find its way from the Shuxing
        // back to the Playershuxing that owns the buttons.
        wanjia->shuxing->Qingchubuff(c.shuliang, false, Zhengfubuff::Fumianbuff, false);
        EXPECT_EQ(jineng->activeSelf(), c.huifu) << c.kongzhi.size() << " " << c.shuliang;
        EXPECT_EQ(jinenganniu->interactable, c.huifu) << c.kongzhi.size() << " " << c.shuliang;
        EXPECT_EQ(tiaoguo->interactable, c.huifu) << c.kongzhi.size() << " " << c.shuliang;
    }

    // An enemy has no buttons; dispelling its stun just removes it.
    u->Tianjiabuff(Xin(Zhuangtaiid::Xuanyun, 0, 2));
    EXPECT_EQ(u->Qingchubuff(1, false, Zhengfubuff::Fumianbuff, false), 1);
    EXPECT_TRUE(u->Zhuangtailist.empty());
}

}  // namespace
