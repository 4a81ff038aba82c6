/*
 * Tests how a unit announces an event to its effect sources and how their answers are folded into
 * one result. The first tests cover the folding alone: the bonus floor, the sums and the fields
 * that are dropped. Most of the others create a context, install recording sources in it, script
 * some answers, announce an event on a unit and then read back who was asked, in what order and
 * with which arguments. Those steps must keep that order, since the recorder sees only calls made
 * after it is installed. The last test leaves the recorder out and watches real statuses instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "core/GameData.h"
#include "core/Save.h"
#include "core/Shuxing.h"
#include "effects/Zhuangtaiid.h"
#include "engine/Context.h"
#include "tests/core/Laiyuanjilu.h"

namespace {

using laiyuanjilu::kShunxu;
using laiyuanjilu::Rizhi;

// Goes through the setter, so the floor already applies here: an argument of -3 yields an answer
// holding -1.
Fanhuishuju Jiacheng(float j) {
    Fanhuishuju f;
    f.SetJiacheng(j);
    return f;
}

// There is no upper bound, so 1e30 comes back unchanged. NaN must read as -1, because a stored NaN
// would spread through every later sum.
TEST(FanhuishujuTest, JiachengIsFlooredAtMinusOneAndNothingElse) {
    const struct {
        float xie;
        float du;
    } cases[] = {{-3.0f, -1.0f},
                 {-1.0f, -1.0f},
                 {-0.5f, -0.5f},
                 {0.0f, 0.0f},
                 {2.5f, 2.5f},
                 {1e30f, 1e30f},
                 {std::numeric_limits<float>::quiet_NaN(), -1.0f},
                 {-INFINITY, -1.0f}};
    for (const auto& c : cases) EXPECT_EQ(Jiacheng(c.xie).Jiacheng(), c.du) << c.xie;
}

// The first two rows hold the same numbers in a different order. -0.8 - 0.8 is floored to -1, and
// +0.5 then gives -0.5; but 0.5 - 0.8 - 0.8 reaches -1.1 last and ends at -1. Flooring only the
// final sum would give -1 for both.
TEST(HebingfanhuizhiTest, FloorAppliesAfterEveryAdditionSoOrderMatters) {
    const struct {
        std::vector<float> jiacheng;
        float he;
    } cases[] = {
        {{-0.8f, -0.8f, 0.5f}, -0.5f},
        {{0.5f, -0.8f, -0.8f}, -1.0f},
        {{0.3f, 0.2f}, 0.5f},
        {{}, 0.0f},
    };
    for (const auto& c : cases) {
        std::vector<Fanhuishuju> list;
        for (float j : c.jiacheng) list.push_back(Jiacheng(j));
        EXPECT_FLOAT_EQ(Shuxing::Hebingfanhuizhi(list).Jiacheng(), c.he);
    }
}

// The merge starts from a fresh result and copies over only the amounts, the bonus and the
// critical flag. The first entry's type, its other flags and its Zhiliaoyichu must therefore not
// show up in the outcome.
TEST(HebingfanhuizhiTest, SumsAmountsOrsCriticalSkipsNoneAndDropsTypeAndFlags) {
    Fanhuishuju a;
    a.Yuanshi = 10;
    a.Shiji = 4;
    a.Zhiliao = 7;
    a.Yuanshizhiliao = 100;
    a.Baoji = true;
    a.Shanghaileixing = Shanghaileixing::Huo;
    a.Gongjixiaoguo = true;
    a.Chixushanghai = true;
    a.Fanshang = true;
    a.Zhiliaoyichu = 9;
    Fanhuishuju b;
    b.Yuanshi = -3;
    b.Shiji = 1;
    b.Zhiliao = 2;
    b.Yuanshizhiliao = 5;
    b.SetJiacheng(0.25f);

    // Empty entries stand both before and between the real ones, so skipping must not stop the
    // merge: 10 - 3 still gives 7.
    const std::vector<std::optional<Fanhuishuju>> list = {std::nullopt, a, std::nullopt, b};
    const Fanhuishuju he = Shuxing::Hebingfanhuizhi(list);
    EXPECT_EQ(he.Yuanshi, 7);
    EXPECT_EQ(he.Shiji, 5);
    EXPECT_EQ(he.Zhiliao, 9);
    EXPECT_EQ(he.Yuanshizhiliao, 105);
    // Only the first entry is critical, so a later one that is not must leave the flag set.
    EXPECT_TRUE(he.Baoji);
    EXPECT_FLOAT_EQ(he.Jiacheng(), 0.25f);
    EXPECT_EQ(he.Shanghaileixing, Shanghaileixing::Wuli);
    EXPECT_FALSE(he.Gongjixiaoguo);
    EXPECT_FALSE(he.Chixushanghai);
    EXPECT_FALSE(he.Fanshang);
    EXPECT_EQ(he.Zhiliaoyichu, 0);
    // The entries are left as they were.
    EXPECT_EQ(list[1]->Yuanshi, 10);

    // Sums saturate rather than overflow.
    Fanhuishuju da;
    da.Yuanshi = std::numeric_limits<int64_t>::max();
    // Two maximal amounts stay at the maximum; a plain signed addition here would be undefined
    // behaviour.
    EXPECT_EQ(Shuxing::Hebingfanhuizhi(std::vector<Fanhuishuju>{da, da}).Yuanshi,
              std::numeric_limits<int64_t>::max());

    // A list with nothing but empty entries gives the same zeros as an empty list.
    const Fanhuishuju kong = Shuxing::Hebingfanhuizhi(std::vector<std::optional<Fanhuishuju>>{std::nullopt});
    EXPECT_EQ(kong.Yuanshi, 0);
    EXPECT_FALSE(kong.Baoji);
    EXPECT_EQ(kong.Jiacheng(), 0.0f);
}

// The bus asks all eight sources, in order, with the same arguments, and merges their
// answers in that order.
TEST(ChufajinengxiaoguoTest, AsksEverySourceInOrderAndMergesTheirAnswers) {
    engine::Context ctx;
    Rizhi rizhi;
    laiyuanjilu::Quanbu(rizhi);
    // Two recognisable ids in the slot's list, put there before the announcement so that the
    // start-buff source can be seen receiving both in order.
    Save::Instance()->gameData.Bufflist.push_back(
        Buff(4, "", "", std::nullopt, 0, std::nullopt, 0, 0.0f, false));
    Save::Instance()->gameData.Bufflist.push_back(
        Buff(9, "", "", std::nullopt, 0, std::nullopt, 0, 0.0f, false));

    Fanhuishuju baoji;
    baoji.Baoji = true;
    baoji.Yuanshi = 5;
    // Sources without a scripted answer are still asked. A plain sum of these bonuses would be
    // -1.0, so the expected -0.4 also proves that the floor applies between the answers.
    rizhi.daan["beidong"] = Jiacheng(-0.8f);
    rizhi.daan["zhuangtai"] = Jiacheng(-0.8f);
    rizhi.daan["zhudong"] = Jiacheng(0.5f);
    rizhi.daan["tianfu"] = baoji;
    rizhi.daan["taozhuang"] = Jiacheng(0.1f);

    auto shoushang = std::make_shared<Shuxing>();
    auto gongji = std::make_shared<Shuxing>();
    std::vector<Fanhuishuju> jilu(1);
    // This amount belongs to the record passed along, not to an answer; the merged 5 below shows
    // that it is not added in.
    jilu[0].Yuanshi = 100;
    const Fanhuishuju he =
        shoushang->Chufajinengxiaoguo(Chufa::Shoudaoshanghai, Mubiao{gongji, &jilu}, nullptr, nullptr);

    EXPECT_EQ(rizhi.Laiyuan(), kShunxu);
    for (const laiyuanjilu::Diaoyong& d : rizhi.diaoyong) {
        EXPECT_EQ(d.chufa, Chufa::Shoudaoshanghai) << d.laiyuan;
        EXPECT_EQ(d.jichu, shoushang.get()) << d.laiyuan;
        if (d.laiyuan == "kaiju") {
            // Start buffs get the slot's list and no other party.
            EXPECT_EQ(d.danwei, nullptr);
            EXPECT_EQ(d.buffs, (std::vector<int32_t>{4, 9}));
        } else {
            EXPECT_EQ(d.danwei, gongji.get()) << d.laiyuan;
            // Compares addresses: the sources must get the caller's own vector, not a copy.
            EXPECT_EQ(d.jieguo, &jilu) << d.laiyuan;
        }
    }
    // -0.8, -0.8 floor at -1, +0.5 gives -0.5, +0.1 gives -0.4.
    EXPECT_FLOAT_EQ(he.Jiacheng(), -0.4f);
    EXPECT_TRUE(he.Baoji);
    EXPECT_EQ(he.Yuanshi, 5);
}

TEST(ChufajinengxiaoguoTest, PassesTheStatusBeingAddedToEquipmentSkillsOnly) {
    engine::Context ctx;
    Rizhi rizhi;
    laiyuanjilu::Quanbu(rizhi);
    auto u = std::make_shared<Shuxing>();
    Zhuangtai z(Zhuangtaicanshu{.id = Zhuangtaiid::Zhongdu, .mag = 10});
    u->Chufajinengxiaoguo(Chufa::Tianjiazhuangtai, {}, u, &z);
    // Without this check an empty record would let the loop below pass without comparing anything.
    ASSERT_EQ(rizhi.Laiyuan(), kShunxu);
    for (const laiyuanjilu::Diaoyong& d : rizhi.diaoyong)
        EXPECT_EQ(d.zhuangtai, d.laiyuan == "zhuangbei" ? &z : nullptr) << d.laiyuan;
}

// Without an acting unit the unit itself answers, except for damage dealt and kills,
// which have nobody to answer.
TEST(ChufajinengxiaoguoTest, ActingUnitRules) {
    const struct {
        Chufa chufa;
        bool geigongji;  // the attacker is passed as acting unit
        bool wenle;      // the sources are asked
        bool ziji;       // ... with the unit itself acting
    } cases[] = {
        {Chufa::Zaochengshanghai, false, false, false},
        {Chufa::Jisha, false, false, false},
        {Chufa::Zaochengshanghai, true, true, false},
        {Chufa::Jisha, true, true, false},
        {Chufa::Siwang, false, true, true},
        {Chufa::Shoudaoshanghai, false, true, true},
        {Chufa::Zhiliao, false, true, true},
        {Chufa::Huifufali, false, true, true},
        {Chufa::Xingdongjieshu, true, true, false},
    };
    // A new context and recorder for each case, so no calls carry over from the one before.
    for (const auto& c : cases) {
        engine::Context ctx;
        Rizhi rizhi;
        laiyuanjilu::Quanbu(rizhi);
        rizhi.daan["zhudong"] = Jiacheng(0.3f);
        auto u = std::make_shared<Shuxing>();
        auto gongji = std::make_shared<Shuxing>();
        // The unit is also passed as the other party, which shows that having a target does not
        // make up for a missing attacker.
        const Fanhuishuju he =
            u->Chufajinengxiaoguo(c.chufa, Mubiao{u, nullptr}, c.geigongji ? gongji : nullptr);
        const int chufa = static_cast<int>(c.chufa);
        if (!c.wenle) {
            EXPECT_TRUE(rizhi.diaoyong.empty()) << chufa;
            // An answer of 0.3 is scripted in every case, so 0 here means that it was never
            // merged.
            EXPECT_EQ(he.Jiacheng(), 0.0f) << chufa;
            continue;
        }
        ASSERT_EQ(rizhi.Laiyuan(), kShunxu) << chufa;
        for (const laiyuanjilu::Diaoyong& d : rizhi.diaoyong)
            EXPECT_EQ(d.jichu, c.ziji ? u.get() : gongji.get()) << chufa << " " << d.laiyuan;
        EXPECT_FLOAT_EQ(he.Jiacheng(), 0.3f) << chufa;
    }
}

// A source may announce a further event before answering; the inner call runs to its
// end inside the outer one, and the outer call then goes on with the next source.
TEST(ChufajinengxiaoguoTest, IsReentrant) {
    engine::Context ctx;
    Rizhi rizhi;
    laiyuanjilu::Quanbu(rizhi);
    rizhi.zhongjian = [](const std::string& laiyuan, Chufa chufa, const std::shared_ptr<Shuxing>& jichu) {
        // Reacts to the turn start only. Adding the status announces Tianjiazhuangtai, which
        // passes through this hook again, and the check on the trigger ends the recursion there.
        if (laiyuan == "zhuangtai" && chufa == Chufa::Huihekaishi)
            jichu->Tianjiabuff(
                std::make_shared<Zhuangtai>(Zhuangtaicanshu{.id = Zhuangtaiid::Zhongdu, .mag = 3}));
    };
    auto u = std::make_shared<Shuxing>();
    u->Chufajinengxiaoguo(Chufa::Huihekaishi);

    // Two outer calls, then the eight inner ones, then the six outer ones that remain, sixteen in
    // all.
    std::vector<std::string> expected = {"beidong", "zhuangtai"};
    expected.insert(expected.end(), kShunxu.begin(), kShunxu.end());
    expected.insert(expected.end(), kShunxu.begin() + 2, kShunxu.end());
    EXPECT_EQ(rizhi.Laiyuan(), expected);
    for (std::size_t i = 2; i < 10; ++i) EXPECT_EQ(rizhi.diaoyong[i].chufa, Chufa::Tianjiazhuangtai) << i;
    EXPECT_EQ(rizhi.diaoyong.back().chufa, Chufa::Huihekaishi);
    ASSERT_EQ(u->Zhuangtailist.size(), 1u);
    EXPECT_EQ(u->Zhuangtailist[0]->Mag, 3);
}

// With the real status source: the statuses of the acting unit answer (here: a spent
// one is cleared), so the acting-unit rules show in whose statuses go.
TEST(ChufajinengxiaoguoTest, StatusesOfTheActingUnitAnswer) {
    engine::Context ctx;
    auto shoushang = std::make_shared<Shuxing>();
    auto gongji = std::make_shared<Shuxing>();
    // A status that acts when its owner deals damage, spent at 0 stacks.
    const Zhuangtaicanshu kong{.id = Zhuangtaiid::Nuhuo,
                               .zhuangtaichufa = {Chufa::Zaochengshanghai},
                               .zhuangtaiqingchufangshi = {Zhuangtaiqingchufangshi::Mag}};
    // Two separate objects, so that clearing one status cannot mark the other.
    auto kongshoushang = std::make_shared<Zhuangtai>(kong);
    auto konggongji = std::make_shared<Zhuangtai>(kong);
    for (auto& [u, z] : {std::pair{shoushang, kongshoushang}, std::pair{gongji, konggongji}})
        u->Zhuangtailist.push_back(z);

    // Damage dealt with no acting unit asks nobody, so even the spent status of the unit itself
    // stays.
    shoushang->Chufajinengxiaoguo(Chufa::Zaochengshanghai, Mubiao{shoushang, nullptr}, nullptr);
    EXPECT_EQ(shoushang->Zhuangtailist.size(), 1u);
    EXPECT_EQ(gongji->Zhuangtailist.size(), 1u);

    shoushang->Chufajinengxiaoguo(Chufa::Zaochengshanghai, Mubiao{shoushang, nullptr}, gongji);
    EXPECT_EQ(shoushang->Zhuangtailist.size(), 1u);
    EXPECT_TRUE(gongji->Zhuangtailist.empty());
    // The local pointer keeps the status alive after it has left the list, so its flag can still
    // be read.
    EXPECT_TRUE(konggongji->Qingchu);
}

}  // namespace
