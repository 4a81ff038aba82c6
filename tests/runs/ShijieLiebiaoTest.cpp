/*
 * Checks the table of worlds against its golden file and then the operations that rest on it:
 * unlocking a world in a save slot, finding the currencies of the current world, and supplying the
 * lottery with costs and heroes. Table rows are the source, and a slot holds its own records,
 * which begin as copies of rows and then change by themselves. The currency and lottery tests
 * steer the code by changing DQshijie in the current slot.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/Save.h"
#include "engine/Context.h"
#include "items/Wupinid.h"
#include "runs/Guaji.h"
#include "runs/Shijie.h"
#include "runs/ShijieLiebiao.h"
#include "runs/Shijieleixing.h"
#include "skills/Choujiang.h"
#include "tests/Golden.h"
#include "tests/core/SaveFixture.h"

namespace {

using W = Shijieleixing;

class ShijieLiebiaoTest : public SaveFixture {
protected:
    ShijieLiebiao* biao = ShijieLiebiao::Instance();
    GameData& Cundang() { return Save::Dangqiancundang(); }
    // Returns a pointer into the slot's vector, or null when the world has no record. Appending a
    // world can move the storage, so look the record up again after a push_back or an unlock.
    const Shijie* Jilu(const GameData& cundang, W leixing) {
        for (const Shijie& s : cundang.Shijielist)
            if (s.Leixing == leixing) return &s;
        return nullptr;
    }
};

TEST_F(ShijieLiebiaoTest, TheTableHoldsTheTenWorldsInOrderAndMatchesTheGoldenFile) {
    std::vector<W> order;
    golden::Tree rows = golden::Tree::array();
    for (const auto& [leixing, row] : biao->shijiezidian) {
        order.push_back(leixing);
        EXPECT_EQ(row.Leixing, leixing);
        golden::Tree r = golden::SavedForm(row);
        // The currencies are table data the saved form leaves out.
        r["Shijiehuobi"] = {row.Shijiehuobi.first, row.Shijiehuobi.second};
        r["Jiayuanhuobi"] = {row.Jiayuanhuobi.first, row.Jiayuanhuobi.second};
        rows.push_back(r);
    }
    // Comparing the whole sequence checks count, order and absence of duplicates in one go. The
    // golden file depends on the same order, because its rows are written as an array.
    EXPECT_EQ(order, (std::vector<W>{W::Yuanshishijie, W::Chihunxing, W::Shuangqixing, W::Duzhangxing,
                                     W::Leitingxing, W::Anyingxing, W::Guanghuixing, W::Xujingxing, W::Mojie,
                                     W::Shenjie}));
    EXPECT_TRUE(golden::Matches("runs/Shijiebiao.json", rows.dump()));
    for (W tag : {W::Moren, W::Tongyong, W::Wu, W::Zhushijie}) EXPECT_EQ(biao->Chaxun(tag), nullptr);
}

TEST_F(ShijieLiebiaoTest, UnlockingAppendsAStampedCopyOrMarksTheRecordItHas) {
    // A world the slot lacks: a copy of its row, unlocked, stamped now, with no hero list.
    biao->Jiesuoshijie(W::Chihunxing);
    const Shijie* chihun = Jilu(Cundang(), W::Chihunxing);
    ASSERT_NE(chihun, nullptr);
    EXPECT_TRUE(chihun->Jiesuo);
    EXPECT_EQ(chihun->lastEnterTime, kNow);
    EXPECT_EQ(chihun->Name, "赤魂星");
    EXPECT_EQ(chihun->Zuigaotongguannandu, -1);
    EXPECT_EQ(chihun->Hunluannandu, -1);
    EXPECT_EQ(chihun->Yuanshinandu, -1);
    // The row itself does have heroes (8 and 9 for this world, as the lottery test shows); only
    // the copy in the slot goes without them.
    EXPECT_TRUE(chihun->Jueselist.empty());
    EXPECT_EQ(chihun->Suipianid, 216);

    // Records it has: the stamp is kept, or given when the record never had one.
    Shijie yijing;
    yijing.Leixing = W::Shuangqixing;
    // A stamp other than kNow, so that keeping it and renewing it give different results. The
    // second record below is left without a stamp and has to receive kNow.
    yijing.lastEnterTime = 500;
    yijing.Zuigaotongguannandu = 7;
    Cundang().Shijielist.push_back(yijing);
    Shijie weijishi;
    weijishi.Leixing = W::Duzhangxing;
    Cundang().Shijielist.push_back(weijishi);
    biao->Jiesuoshijie(W::Shuangqixing);
    biao->Jiesuoshijie(W::Duzhangxing);
    // Fetched only after both appends and both unlocks, when the vector no longer changes.
    const Shijie* shuangqi = Jilu(Cundang(), W::Shuangqixing);
    EXPECT_TRUE(shuangqi->Jiesuo);
    EXPECT_EQ(shuangqi->lastEnterTime, 500);
    EXPECT_EQ(shuangqi->Zuigaotongguannandu, 7);
    EXPECT_TRUE(Jilu(Cundang(), W::Duzhangxing)->Jiesuo);
    EXPECT_EQ(Jilu(Cundang(), W::Duzhangxing)->lastEnterTime, kNow);

    // Tags have no row: nothing happens. Another slot is unlocked in place of the live one.
    const std::size_t count = Cundang().Shijielist.size();
    biao->Jiesuoshijie(W::Wu);
    biao->Jiesuoshijie(W::Zhushijie);
    EXPECT_EQ(Cundang().Shijielist.size(), count);
    // An empty slot passed by pointer. The checks look at both sides: the record appears in this
    // one, and the current slot neither gains the world nor grows.
    GameData other;
    biao->Jiesuoshijie(W::Mojie, &other);
    ASSERT_NE(Jilu(other, W::Mojie), nullptr);
    EXPECT_TRUE(Jilu(other, W::Mojie)->Jiesuo);
    EXPECT_EQ(Jilu(Cundang(), W::Mojie), nullptr);
    EXPECT_EQ(Cundang().Shijielist.size(), count);

    // The callers save: unlocking writes no file.
    EXPECT_FALSE(Files().Exists(Save::Zhucundang).ValueOr(true));
}

// The ids alone can't tell a row of zeros from a world without a row, since both give 0. The names
// can: id 0 is looked up and reads "金币", whereas a tag such as Wu gives an empty string.
TEST_F(ShijieLiebiaoTest, CurrencyAccessorsFollowTheCurrentWorld) {
    struct Hang {
        W shijie;
        int32_t gold, crystal, jiayuancrystal, jiayuanjingshi;
        std::string goldming, crystalming, jiayuancrystalming, jiayuanjingshiming;
    };
    const std::vector<Hang> biaoge = {
        {W::Yuanshishijie, 0, 61, 30, 31, "金币", "水晶", "活性水晶", "神性晶石"},
        {W::Chihunxing, 0, 181, 30, 31, "金币", "红水晶", "活性水晶", "神性晶石"},
        {W::Xujingxing, 0, 61, 30, 31, "金币", "水晶", "活性水晶", "神性晶石"},
        // A row of zeros: every id is the gold, and so is every name.
        {W::Mojie, 0, 0, 0, 0, "金币", "金币", "金币", "金币"},
        // Tags have no row: no ids and no names.
        {W::Moren, 0, 0, 0, 0, "", "", "", ""},
        {W::Wu, 0, 0, 0, 0, "", "", "", ""},
    };
    for (const Hang& h : biaoge) {
        SCOPED_TRACE(static_cast<int32_t>(h.shijie));
        // The accessors take no world as argument; this field is their only input that changes
        // between rows.
        Cundang().DQshijie = h.shijie;
        EXPECT_EQ(biao->Shijiegold(), h.gold);
        EXPECT_EQ(biao->Shijiecrystal(), h.crystal);
        EXPECT_EQ(biao->Jiayuancrystal(), h.jiayuancrystal);
        EXPECT_EQ(biao->Jiayuanjingshi(), h.jiayuanjingshi);
        EXPECT_EQ(biao->Shijiegoldwenben(), h.goldming);
        EXPECT_EQ(biao->Shijiecrystalwenben(), h.crystalming);
        EXPECT_EQ(biao->Jiayuancrystalwenben(), h.jiayuancrystalming);
        EXPECT_EQ(biao->Jiayuanjingshiwenben(), h.jiayuanjingshiming);
    }
}

TEST_F(ShijieLiebiaoTest, TheLotteryAsksTheTableForItsCostAndHeroes) {
    Choujiang* choujiang = Choujiang::Instance();
    // The lottery reaches the table through this callback, so it has to be set before the calls
    // below. The answer is an optional record held by value, empty for a tag.
    ASSERT_TRUE(choujiang->shijiechaxun);
    const std::optional<Shijie> chihun = choujiang->shijiechaxun(W::Chihunxing);
    ASSERT_TRUE(chihun.has_value());
    EXPECT_EQ(chihun->Jueselist, (std::vector<int32_t>{8, 9}));
    EXPECT_FALSE(choujiang->shijiechaxun(W::Tongyong).has_value());

    Cundang().DQshijie = W::Chihunxing;
    // The cost is worked out when this is called and then kept in a field, so it must be called
    // again after a change of world. The second world has crystal id 0 in its row, which makes
    // gold the price.
    choujiang->Shezhichoujiang();
    EXPECT_EQ(choujiang->choujiangxiaohaoid, Wupinid::Hongshuijing);
    Cundang().DQshijie = W::Mojie;
    choujiang->Shezhichoujiang();
    EXPECT_EQ(choujiang->choujiangxiaohaoid, Wupinid::Jinbi);
}

}  // namespace
