/*
 * Checks how the monsters of a floor are drawn: which pool a world, floor and endless stage lead
 * to, how weights and exclusions steer a pick, and what a draw leaves behind in shared state.
 * Scripted random values make single picks exact, and one seeded test measures the real
 * distribution. Weights and exclusion flags are read from the slot's records, so the fixture fills
 * the slot first and tests edit those records. The singletons keep their state between draws, so
 * each test sets the fields it later checks.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/Zhandou.h"
#include "core/GameData.h"
#include "core/Jisuan.h"
#include "core/Save.h"
#include "engine/Context.h"
#include "engine/Text.h"
#include "runs/Guaiwuid.h"
#include "runs/Guaiwuliebiaoscripts.h"
#include "runs/Nanduxuanze.h"
#include "runs/Shijieleixing.h"

namespace {

using W = Shijieleixing;

class GuaiwuchouquTest : public ::testing::Test {
protected:
    // The members declared below are already initialised when this body runs, so guaiwu and nandu
    // can be used. The slot check comes first because the draws look up weights in the slot's
    // records; the Text is where the endless caption is written.
    GuaiwuchouquTest() {
        guaiwu->Jianchacundang();
        nandu->youxizhongnandutext = ctx.GetScene().CreateObject("难度Text")->AddComponent<engine::Text>();
    }
    engine::Context ctx;
    Guaiwuliebiaoscripts* guaiwu = Guaiwuliebiaoscripts::Instance();
    Jisuan* jisuan = Jisuan::Instance();
    Zhandou* zhandou = Zhandou::Instance();
    Nanduxuanze* nandu = Nanduxuanze::Instance();
    GameData& data = Save::Dangqiancundang();

    // Gives the slot's own record, so a changed weight or exclusion affects the next draw. The
    // lookup is null for an id without a record, so only known ids may be passed.
    Guaiwushuxing& Jilu(int32_t id) { return *Guaiwuliebiaoscripts::Cundangjilu(data, id); }
};

// Every scripted draw is 1, the top of the weight range, so an ordinary or boss pool
// answers its last member: the pool a floor drew from shows in the id.
TEST_F(GuaiwuchouquTest, TheFloorScheduleByWorldFloorStageAndParty) {
    struct Case {
        const char* what;
        W shijie;
        int32_t floor;
        int32_t jieduan;  // endless stage before the draw
        bool lishijie;
        int32_t tongguan;
        int32_t boss;
        std::vector<int32_t> chouqu;
        bool bosszhan;
        int32_t jieduanhou;
        int32_t bosshou;
        std::string biaoqian;  // the difficulty caption after the draw
    };
    // Endless floors are counted past the last floor: 73 - 50 = 23 draws from the early pool, 75 -
    // 50 = 25 from the late one, and 100 - 50 = 50 is a boss floor that also raises the stage from
    // 1 to 2. The red world's boss draws switch the stored boss between 1107 and 1108; the other
    // cases leave it as it was. A party's bosses don't repeat, so with each draw at the top the
    // last remaining one is taken: 1103, 1102, 1101.
    const std::vector<Case> cases = {
        {"first world, last early floor",
         W::Yuanshishijie,
         24,
         0,
         false,
         50,
         1101,
         {1007},
         false,
         0,
         1101,
         ""},
        {"first world, first late floor",
         W::Yuanshishijie,
         25,
         0,
         false,
         50,
         1101,
         {1014},
         false,
         0,
         1101,
         ""},
        {"first world, boss floor", W::Yuanshishijie, 50, 0, false, 50, 1102, {1102}, true, 0, 1102, ""},
        {"red world, early floor", W::Chihunxing, 29, 0, false, 75, 1107, {1020}, false, 0, 1107, ""},
        {"red world, first boss", W::Chihunxing, 30, 0, false, 75, 1107, {1107}, true, 0, 1108, ""},
        {"red world, late floor", W::Chihunxing, 31, 0, false, 75, 1108, {1021}, false, 0, 1108, ""},
        {"red world, second boss", W::Chihunxing, 75, 0, false, 75, 1108, {1108}, true, 0, 1107, ""},
        {"light world, boss floor", W::Guanghuixing, 40, 0, false, 50, 1113, {1113}, true, 0, 1113, ""},
        {"light world, late floor", W::Guanghuixing, 49, 0, false, 50, 1113, {1046}, false, 0, 1113, ""},
        {"light world, last floor draws early",
         W::Guanghuixing,
         50,
         0,
         false,
         50,
         1113,
         {1045},
         false,
         0,
         1113,
         ""},
        {"shadow world, late floor", W::Anyingxing, 30, 0, false, 50, 1118, {1041}, false, 0, 1118, ""},
        {"shadow world, its boss on the last floor",
         W::Anyingxing,
         50,
         0,
         false,
         50,
         1118,
         {1118},
         true,
         0,
         1118,
         ""},
        {"endless, k 23", W::Yuanshishijie, 73, 1, false, 50, 1101, {1007}, false, 1, 1101, "无尽"},
        {"endless, k 25", W::Yuanshishijie, 75, 1, false, 50, 1101, {1014}, false, 1, 1101, "无尽"},
        {"endless, boss pool by weight",
         W::Yuanshishijie,
         100,
         1,
         false,
         50,
         1101,
         {1103},
         true,
         2,
         1101,
         "无尽"},
        {"party, three of the early pool",
         W::Yuanshishijie,
         10,
         0,
         true,
         50,
         1101,
         {1007, 1007, 1007},
         false,
         0,
         1101,
         ""},
        {"party, three bosses without repeats",
         W::Yuanshishijie,
         50,
         0,
         true,
         50,
         1101,
         {1103, 1102, 1101},
         true,
         0,
         1101,
         ""},
        {"party in endless draws the ordinary way",
         W::Yuanshishijie,
         73,
         1,
         true,
         50,
         1101,
         {1007, 1007, 1007},
         false,
         1,
         1101,
         ""},
        {"no last floor: ordinary draw, stage kept",
         W::Yuanshishijie,
         73,
         1,
         false,
         0,
         1101,
         {1007},
         false,
         1,
         1101,
         ""},
        {"world without pools", W::Xujingxing, 10, 0, false, 50, 1101, {}, false, 0, 1101, ""},
        {"a tag is no world", W::Tongyong, 10, 0, false, 50, 1101, {}, false, 0, 1101, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The inputs are set anew for each case, because the singletons would otherwise carry the
        // stage, boss or boss flag of one case into the next.
        data.DQshijie = c.shijie;
        data.Lishijie = c.lishijie;
        jisuan->Setfloor(c.floor);
        jisuan->wujinjieduan = c.jieduan;
        zhandou->tongguancengshu = c.tongguan;
        zhandou->bosszhan = false;
        guaiwu->boss = c.boss;
        // The id 4242 and the multiplier 7 are markers: a successful draw must replace both, and a
        // draw without pools must leave the id in place.
        guaiwu->gwid = {4242};
        guaiwu->ewaibeilv = 7.0f;
        nandu->youxizhongnandutext->text = "";
        ctx.GetLog().Clear();
        // Four values cover the three picks of a party draw.
        ctx.GetRandom().SetGameplayScript({1.0f, 1.0f, 1.0f, 1.0f});
        const int32_t n = c.lishijie ? 3 : 1;

        const std::vector<int32_t> chouqu = guaiwu->Shengchengdirenleixing(n);

        EXPECT_EQ(chouqu, c.chouqu);
        EXPECT_EQ(zhandou->bosszhan, c.bosszhan);
        EXPECT_EQ(jisuan->wujinjieduan, c.jieduanhou);
        EXPECT_EQ(guaiwu->boss, c.bosshou);
        EXPECT_EQ(nandu->youxizhongnandutext->text, c.biaoqian);
        // Without pools the result is empty, the recorded ids stay as they were and exactly one
        // warning is logged. A world with pools must log no warning at all.
        if (c.chouqu.empty()) {
            EXPECT_EQ(guaiwu->gwid, std::vector<int32_t>{4242});
            EXPECT_EQ(ctx.GetLog().Count(engine::LogLevel::Warning, "no spawn pools of id"), 1u);
        } else {
            EXPECT_EQ(guaiwu->gwid, c.chouqu);
            EXPECT_EQ(guaiwu->ewaibeilv, 1.0f);
            EXPECT_EQ(ctx.GetLog().Count(engine::LogLevel::Warning), 0u);
        }
    }
}

TEST_F(GuaiwuchouquTest, TheWeightedDrawAtItsEdges) {
    const std::vector<int32_t> chi = {1000, 1001, 1002};  // weights 10 each: sums 10, 20, 30
    struct Case {
        const char* what;
        float r;  // scripted draw, mapped onto [0, W]
        int32_t xuanzhong;
    };
    // The total weight is 30, and the pick is the first monster whose running sum reaches the
    // drawn value. So 1/3 gives 10 and still picks 1000, 0.34 gives 10.2 and picks 1001, and a
    // draw of 1 gives 30, which the last sum still covers.
    const std::vector<Case> cases = {
        {"r at 0", 0.0f, 1000},          {"r on the first running sum", 1.0f / 3.0f, 1000},
        {"r just past it", 0.34f, 1001}, {"r on the second running sum", 2.0f / 3.0f, 1001},
        {"r at W", 1.0f, 1002},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ctx.GetRandom().SetGameplayScript({c.r});
        EXPECT_EQ(guaiwu->Suijichouqu(chi, 1, true), std::vector<int32_t>{c.xuanzhong});
    }

    // No weight anywhere: a uniform pick by index.
    for (int32_t id : chi) Jilu(id).Quanzhong = 0.0f;
    ctx.GetRandom().SetGameplayScript({0.5f});
    EXPECT_EQ(guaiwu->Suijichouqu(chi, 1, true), std::vector<int32_t>{1001});
    for (int32_t id : chi) Jilu(id).Quanzhong = 10.0f;

    // An excluded monster is never a candidate; when all are, the whole pool is.
    Jilu(1000).Yichu = true;
    ctx.GetRandom().SetGameplayScript({0.0f});
    // A draw of 0 takes the first candidate, which is 1001 once 1000 is excluded. When all three
    // are excluded the same draw gives 1000 again, which shows that the flags are ignored then.
    EXPECT_EQ(guaiwu->Suijichouqu(chi, 1, true), std::vector<int32_t>{1001});
    for (int32_t id : chi) Jilu(id).Yichu = true;
    ctx.GetRandom().SetGameplayScript({0.0f});
    EXPECT_EQ(guaiwu->Suijichouqu(chi, 1, true), std::vector<int32_t>{1000});
    for (int32_t id : chi) Jilu(id).Yichu = false;

    // An id that is no monster is no candidate either, unless nothing else is.
    ctx.GetRandom().SetGameplayScript({0.0f});
    EXPECT_EQ(guaiwu->Suijichouqu({4242, 1002}, 1, true), std::vector<int32_t>{1002});
    ctx.GetRandom().SetGameplayScript({1.0f});
    // A pool with no known monster still yields its id, so a drawn id is not proof that a record
    // exists. Even a draw of 1 stays within the single entry.
    EXPECT_EQ(guaiwu->Suijichouqu({4242}, 1, true), std::vector<int32_t>{4242});

    // Without repeats the candidates run out; with them the same pick may come again.
    ctx.GetRandom().SetGameplayScript({0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
    // Five are asked for and three come back: without repeats the result can be shorter than the
    // count, so callers can't index it by the number they requested.
    EXPECT_EQ(guaiwu->Suijichouqu(chi, 5, false), (std::vector<int32_t>{1000, 1001, 1002}));
    ctx.GetRandom().SetGameplayScript({0.0f, 0.0f});
    EXPECT_EQ(guaiwu->Suijichouqu(chi, 2, true), (std::vector<int32_t>{1000, 1000}));
    // An empty pool or a count of 0 gives an empty list.
    EXPECT_TRUE(guaiwu->Suijichouqu({}, 2, true).empty());
    EXPECT_TRUE(guaiwu->Suijichouqu(chi, 0, true).empty());
}

TEST_F(GuaiwuchouquTest, ARaisedWeightGivesItsShareOfDraws) {
    // The fixed seed makes the sample the same on each run, so the result doesn't vary from run to
    // run.
    ctx.GetRandom().Seed(17);
    const std::vector<int32_t> chi = {1000, 1001, 1002, 1003, 1005, 1007};
    Jilu(1005).Quanzhong = 30.0f;
    // Five monsters weigh 10 and one weighs 30, so the share is 30 / 80 = 3/8.
    EXPECT_FLOAT_EQ(guaiwu->Jisuanquanzhong(chi, 1005), 3.0f / 8.0f);
    constexpr int kCishu = 8000;
    int zhong = 0;
    for (int i = 0; i < kCishu; ++i) {
        if (guaiwu->Suijichouqu(chi, 1, true).front() == 1005) ++zhong;
    }
    // About 3000 hits are expected in 8000 draws, and the tolerance allows 160 either way. The
    // standard deviation of the share is near 0.0054, so the band is more than three of them wide.
    EXPECT_NEAR(static_cast<double>(zhong) / kCishu, 3.0 / 8.0, 0.02);
}

TEST_F(GuaiwuchouquTest, DrawsRecordTheirIdsAndOnlyBossDrawsSetTheBossFlag) {
    zhandou->bosszhan = false;
    guaiwu->ewaibeilv = 1.0f;
    ctx.GetRandom().SetGameplayScript({0.0f});
    // The arguments are the pool, the count, the multiplier, the boss mark and whether repeats are
    // allowed. The call stores the drawn ids in gwid and the multiplier in ewaibeilv, besides
    // returning the ids.
    EXPECT_EQ(guaiwu->ChouquDiren({1000, 1001}, 1, 2.5f, false, true), std::vector<int32_t>{1000});
    EXPECT_EQ(guaiwu->gwid, std::vector<int32_t>{1000});
    EXPECT_EQ(guaiwu->ewaibeilv, 2.5f);
    EXPECT_FALSE(zhandou->bosszhan);
    ctx.GetRandom().SetGameplayScript({0.0f});
    guaiwu->ChouquDiren({1101}, 1, 1.0f, true, true);
    EXPECT_TRUE(zhandou->bosszhan);
    ctx.GetRandom().SetGameplayScript({0.0f});
    guaiwu->ChouquDiren({1000}, 1, 1.0f, false, true);
    EXPECT_TRUE(zhandou->bosszhan);  // never cleared by a draw

    // Draws only ever raise the flag in this test, so it is lowered by hand to see what the next
    // call does to it.
    zhandou->bosszhan = false;
    guaiwu->ewaibeilv = 3.0f;
    // Returns the given id as often as asked instead of choosing from a pool. It records the ids
    // and puts the multiplier back from 3 to 1, but leaves the boss flag down.
    EXPECT_EQ(guaiwu->BOSSgetrandomid(Guaiwuid::Jixietianshi, 2), (std::vector<int32_t>{1101, 1101}));
    EXPECT_EQ(guaiwu->gwid, (std::vector<int32_t>{1101, 1101}));
    EXPECT_EQ(guaiwu->ewaibeilv, 1.0f);
    EXPECT_FALSE(zhandou->bosszhan);
}

TEST_F(GuaiwuchouquTest, ExcludingKeepsEveryPoolDrawable) {
    // An empty pool has no total weight, and the share is 0 rather than the result of a division
    // by zero.
    EXPECT_EQ(guaiwu->Jisuanquanzhong({}, 1000), 0.0f);
    // The unknown id adds no weight, so the share is 10 / 20.
    EXPECT_FLOAT_EQ(guaiwu->Jisuanquanzhong({1000, 1001, 4242}, 1000), 0.5f);

    // 1107 and 1108 are the red world's whole boss pool.
    EXPECT_TRUE(guaiwu->YichuDiren(Guaiwuid::Yanmo));
    EXPECT_TRUE(Jilu(Guaiwuid::Yanmo).Yichu);
    EXPECT_FALSE(guaiwu->YichuDiren(Guaiwuid::Yanmo));  // already out
    // With 1107 out, excluding 1108 would leave that pool without a candidate. The call refuses,
    // returns false and leaves the record's flag unset.
    EXPECT_FALSE(guaiwu->YichuDiren(Guaiwuid::Rongyanjushou));
    EXPECT_FALSE(Jilu(Guaiwuid::Rongyanjushou).Yichu);
    // An excluded monster's weight doesn't count in the total, so 1108 now has 10 / 10 of the
    // draws.
    EXPECT_FLOAT_EQ(guaiwu->Jisuanquanzhong({1107, 1108}, 1108), 1.0f);
    EXPECT_FALSE(guaiwu->YichuDiren(4242));  // no record
}

}  // namespace
