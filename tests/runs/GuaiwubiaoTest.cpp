/*
 * Pins the monster catalogue and its link to the save slot: which ids exist and in what order,
 * what their columns hold, and how the catalogue behaves under a copy, a rebuild and a slot check.
 * The fixture reads it through one reference to the live map, so a test's edits and rebuilds show
 * at once. Broad checks filter or total the rows, a few rows are read field by field, and a golden
 * file holds the whole. The slot tests run Jianchacundang, which appends to Difanglist the records
 * the slot lacks, then compare ids in order.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <set>
#include <vector>

#include "core/GameData.h"
#include "core/Save.h"
#include "engine/Context.h"
#include "runs/Guaiwuid.h"
#include "runs/Guaiwuliebiaoscripts.h"
#include "tests/Golden.h"

namespace {

// Members initialise in declaration order, so the context must stay first: it has to exist before
// Instance() runs in the next initialiser. The reference after that needs the pointer to be set
// already.
class GuaiwubiaoTest : public ::testing::Test {
protected:
    engine::Context ctx;
    Guaiwuliebiaoscripts* guaiwu = Guaiwuliebiaoscripts::Instance();
    const engine::OrderedMap<int32_t, Guaiwushuxing>& zidian = guaiwu->guaiwuzidian;

    // Gathers the ids whose row satisfies the predicate. A set is returned, so expectations don't
    // depend on catalogue order, and a failed comparison shows which ids differ rather than just a
    // count.
    std::set<int32_t> Where(const std::function<bool(const Guaiwushuxing&)>& pred) const {
        std::set<int32_t> out;
        for (const auto& [id, row] : zidian)
            if (pred(row)) out.insert(id);
        return out;
    }
    // The result of Find is dereferenced unchecked, so the id must be one the catalogue holds.
    const Guaiwushuxing& Row(int32_t id) const { return *zidian.Find(id); }
};

// Both ends are included: Range(1000, 1046) gives 47 ids. With a above b the result is empty.
std::vector<int32_t> Range(int32_t a, int32_t b) {
    std::vector<int32_t> out;
    for (int32_t i = a; i <= b; ++i) out.push_back(i);
    return out;
}

TEST_F(GuaiwubiaoTest, HoldsTheOrdinaryMonstersThenTheBossesThenTheSpecialOnesInOrder) {
    // The three blocks give 47 + 18 + 6 = 71 ids, the size checked at the end. A monster added to
    // the catalogue changes both this list and that number.
    std::vector<int32_t> expected = Range(1000, 1046);
    for (int32_t id : Range(1101, 1118)) expected.push_back(id);
    for (int32_t id : Range(10002, 10007)) expected.push_back(id);
    std::vector<int32_t> seen;
    for (const auto& [id, row] : zidian) {
        seen.push_back(id);
        // The row repeats its key in Id, and slot records are looked up by that field once they
        // are outside the map, so the two must agree.
        EXPECT_EQ(row.Id, id);
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(zidian.Size(), 71u);
}

TEST_F(GuaiwubiaoTest, ColumnsHoldTheirCounts) {
    // The whole race list is compared, so a row that had wushuxing beside a second race would not
    // count here.
    EXPECT_EQ(
        Where([](const Guaiwushuxing& r) { return r.Zhonglei == std::vector<Xilie>{Xilie::wushuxing}; }),
        (std::set<int32_t>{1104, 10003}));
    EXPECT_EQ(Where([](const Guaiwushuxing& r) { return r.Gold == 0; }),
              (std::set<int32_t>{1104, 1105, 1106, 10002, 10003, 10004, 10005, 10006, 10007}));
    EXPECT_EQ(Where([](const Guaiwushuxing& r) { return r.Yuansulist.empty(); }).size(), 13u);
    EXPECT_EQ(Where([](const Guaiwushuxing& r) { return r.Diaoluowu.empty(); }),
              (std::set<int32_t>{1104, 1105, 1106, 10003, 10005, 10006, 10007}));
    // The cap is 4 except on one row. The filter finds that row and the next check pins its value,
    // which the filter alone would leave open.
    EXPECT_EQ(Where([](const Guaiwushuxing& r) { return r.Perqshangxian != 4.0f; }),
              (std::set<int32_t>{1108}));
    EXPECT_EQ(Row(Guaiwuid::Rongyanjushou).Perqshangxian, 5.0f);

    std::size_t yuansu = 0;
    std::size_t diaoluo = 0;
    for (const auto& [id, row] : zidian) {
        yuansu += row.Yuansulist.size();
        diaoluo += row.Diaoluowu.size();
        EXPECT_EQ(row.Quanzhong, 10.0f) << id;
        EXPECT_EQ(row.Pershangxian, 1.0f) << id;
        EXPECT_FALSE(row.Yichu) << id;
        // Counts the drops whose maximum differs from 1000000, the value the unbounded ones carry.
        // A row with drops must have exactly one bounded drop; rows without drops are exempt. With
        // 7 of 71 rows empty, 64 of the 95 drops are bounded and 31 are not.
        std::size_t bounded = 0;
        for (const Diaoluowu& d : row.Diaoluowu) {
            EXPECT_TRUE(d.Kediaoluo) << id;
            if (d.Maxshuliang != 1000000) ++bounded;
        }
        if (!row.Diaoluowu.empty()) {
            EXPECT_EQ(bounded, 1u) << id;
        }
        for (const Shuxingyuansu& y : row.Yuansulist) {
            EXPECT_EQ(y.BFBCT, 0.0f) << id;
            EXPECT_EQ(y.Shanghai(), 0) << id;
        }
    }
    // The totals catch an element or drop that was lost or added, which the checks inside the loop
    // would let pass as long as the entry itself looked right.
    EXPECT_EQ(yuansu, 104u);
    EXPECT_EQ(diaoluo, 95u);
}

// Takes resistance, damage reduction, damage increase and CT in that order; j and z are both
// floats, so swapping them compiles. The checks are EXPECT, so one call reports each field that
// differs.
void ExpectYuansu(const Shuxingyuansu& y, Shanghaileixing leixing, int64_t k, float j, float z, int64_t ct) {
    EXPECT_EQ(y.Shanghaileixing, leixing);
    EXPECT_EQ(y.Kangxing(), k);
    EXPECT_EQ(y.Jianshang, j);
    EXPECT_EQ(y.Zengshang, z);
    EXPECT_EQ(y.CT, ct);
}

// Besides comparing the four values it demands that the drop is enabled, so it can't be used for a
// drop with Kediaoluo false.
void ExpectDiaoluo(const Diaoluowu& d, int32_t id, int32_t shuliang, float gailv, int32_t max) {
    EXPECT_TRUE(d.Kediaoluo);
    EXPECT_EQ(d.Id, id);
    EXPECT_EQ(d.Shuliang, shuliang);
    EXPECT_EQ(d.Gailv, gailv);
    EXPECT_EQ(d.Maxshuliang, max);
}

TEST_F(GuaiwubiaoTest, RowsReadFieldByField) {
    // Four elements, among them a fire resistance of 2 and an ice resistance of 0.
    const Guaiwushuxing& lieyang = Row(1044);
    EXPECT_EQ(lieyang.Name, "烈阳光灵");
    EXPECT_EQ(lieyang.Zhonglei, (std::vector<Xilie>{Xilie::huoyuansu, Xilie::jingling}));
    EXPECT_EQ(lieyang.Hp, 320);
    EXPECT_EQ(lieyang.Mp, 80);
    EXPECT_EQ(lieyang.Atk, 28);
    EXPECT_EQ(lieyang.Mag, 25);
    EXPECT_EQ(lieyang.Def, 8);
    EXPECT_EQ(lieyang.Res, 6);
    EXPECT_EQ(lieyang.Hph, 3);
    EXPECT_EQ(lieyang.Mph, 2);
    EXPECT_EQ(lieyang.Hjct, 2);
    EXPECT_EQ(lieyang.Fsct, 2);
    // Floats are compared exactly, here and in the helpers. That works because the table's values
    // are expected to be these very literals, not results of arithmetic.
    EXPECT_EQ(lieyang.Per, 0.1f);
    EXPECT_EQ(lieyang.Perq, 2.0f);
    EXPECT_EQ(lieyang.Shanbilv, 0.05f);
    EXPECT_EQ(lieyang.Gold, 55);
    EXPECT_EQ(lieyang.Texing, 1);
    EXPECT_EQ(lieyang.Speed, 5);
    // ASSERT stops the test on a wrong size; with EXPECT the indexing below could read past the
    // end of the list.
    ASSERT_EQ(lieyang.Yuansulist.size(), 4u);
    ExpectYuansu(lieyang.Yuansulist[0], Shanghaileixing::Guangming, 4, 0.35f, 0.0f, 3);
    ExpectYuansu(lieyang.Yuansulist[1], Shanghaileixing::Huo, 2, 0.0f, 0.0f, 0);
    ExpectYuansu(lieyang.Yuansulist[2], Shanghaileixing::Heian, 0, -0.25f, 0.0f, 0);  // -2 held at 0
    ExpectYuansu(lieyang.Yuansulist[3], Shanghaileixing::Bing, 0, -0.25f, 0.0f, 0);
    ASSERT_EQ(lieyang.Diaoluowu.size(), 1u);
    ExpectDiaoluo(lieyang.Diaoluowu[0], 204, 1, 0.01f, 1);

    // Unbounded and bounded drops side by side.
    const Guaiwushuxing& shujing = Row(Guaiwuid::Shujing);
    EXPECT_EQ(shujing.Name, "树精");
    EXPECT_EQ(shujing.Zhonglei, std::vector<Xilie>{Xilie::ziran});
    EXPECT_EQ(shujing.Speed, 1);
    ASSERT_EQ(shujing.Diaoluowu.size(), 3u);
    ExpectDiaoluo(shujing.Diaoluowu[0], 67, 2, 0.3f, 1000000);
    ExpectDiaoluo(shujing.Diaoluowu[1], 61, 1, 0.01f, 1);
    ExpectDiaoluo(shujing.Diaoluowu[2], 32, 3, 0.6f, 1000000);
    ASSERT_EQ(shujing.Yuansulist.size(), 1u);
    ExpectYuansu(shujing.Yuansulist[0], Shanghaileixing::Huo, 0, -0.5f, 0.0f, 0);

    const Guaiwushuxing& jushou = Row(Guaiwuid::Rongyanjushou);
    EXPECT_EQ(jushou.Name, "熔岩巨兽");
    EXPECT_EQ(jushou.Hp, 650);
    EXPECT_EQ(jushou.Per, 0.03f);
    EXPECT_EQ(jushou.Perq, 5.0f);
    EXPECT_EQ(jushou.Texing, 4);
    EXPECT_EQ(jushou.Speed, 9);
    ASSERT_EQ(jushou.Yuansulist.size(), 2u);
    ExpectYuansu(jushou.Yuansulist[0], Shanghaileixing::Huo, 2, -0.15f, 0.0f, 2);
    ExpectYuansu(jushou.Yuansulist[1], Shanghaileixing::Bing, 0, -0.2f, 0.0f, 0);
    ASSERT_EQ(jushou.Diaoluowu.size(), 1u);
    ExpectDiaoluo(jushou.Diaoluowu[0], 181, 1, 1.0f, 5);

    // A portal enemy: no gold, no drops.
    const Guaiwushuxing& hun = Row(Guaiwuid::Heianzhihun);
    EXPECT_EQ(hun.Name, "黑暗之魂");
    EXPECT_EQ(hun.Zhonglei, std::vector<Xilie>{Xilie::emo});
    EXPECT_EQ(hun.Hp, 360);
    EXPECT_EQ(hun.Fsct, 24);
    EXPECT_EQ(hun.Per, 0.3f);
    EXPECT_EQ(hun.Perq, 4.0f);
    EXPECT_EQ(hun.Texing, 5);
    EXPECT_EQ(hun.Speed, 52);
    EXPECT_EQ(hun.Gold, 0);
    EXPECT_TRUE(hun.Diaoluowu.empty());
    ASSERT_EQ(hun.Yuansulist.size(), 1u);
    ExpectYuansu(hun.Yuansulist[0], Shanghaileixing::Heian, 2, 0.0f, 0.0f, 0);
}

// Checks the count and four sample names. The full list of names is held by the golden test, so a
// changed name outside these four fails there.
TEST_F(GuaiwubiaoTest, RaceNamesCoverEveryRace) {
    ASSERT_EQ(guaiwu->zhongzuzidian.Size(), 14u);
    EXPECT_EQ(*guaiwu->zhongzuzidian.Find(Xilie::wushuxing), "无属性");
    EXPECT_EQ(*guaiwu->zhongzuzidian.Find(Xilie::bingyuansu), "冰元素");
    EXPECT_EQ(*guaiwu->zhongzuzidian.Find(Xilie::Mowu), "魔物");
    EXPECT_EQ(*guaiwu->zhongzuzidian.Find(Xilie::Weizhi), "未知种族");
}

// Changes the copy in each of its lists by appending, by editing an element in place and by
// removing one. The edits in place matter most: they would reach the row if the lists were
// separate but their elements shared.
TEST_F(GuaiwubiaoTest, ACopySharesNoListWithItsRow) {
    const Guaiwushuxing& row = Row(Guaiwuid::Shilaimu);
    Guaiwushuxing copy = row.Fuzhi();
    copy.Zhonglei.push_back(Xilie::Longzu);
    copy.Diaoluowu.push_back(Diaoluowu(true, 1, 1, 1.0f, 1));
    // The row has two drops, so after the append index 0 is still the copied first drop. Its
    // amount goes from 3 to 99 in the copy and must stay 3 in the row.
    copy.Diaoluowu[0].Shuliang = 99;
    copy.Yuansulist[0].SetKangxing(50);
    copy.Yuansulist.pop_back();
    EXPECT_EQ(row.Zhonglei, std::vector<Xilie>{Xilie::Mowu});
    EXPECT_EQ(row.Diaoluowu.size(), 2u);
    EXPECT_EQ(row.Diaoluowu[0].Shuliang, 3);
    ASSERT_EQ(row.Yuansulist.size(), 2u);
    EXPECT_EQ(row.Yuansulist[0].Kangxing(), 1);
}

// Damages the catalogue in two ways, a changed field and a missing row, because a rebuild that
// only added missing ids would leave the Hp of 1000 at 1.
TEST_F(GuaiwubiaoTest, ReinitialisingRebuildsTheSameCatalogue) {
    guaiwu->guaiwuzidian.Find(1000)->Hp = 1;
    guaiwu->guaiwuzidian.Erase(1001);
    guaiwu->Chushihuadiren();
    // Read through the fixture's reference, so the rebuild has to refill the same map. A size of
    // 71 shows that 1001 is back and that no row was added twice.
    EXPECT_EQ(zidian.Size(), 71u);
    EXPECT_EQ(Row(1000).Hp, 100);
    EXPECT_EQ(zidian.begin()->first, 1000);
}

// Keeps order and duplicates, unlike Where, so a record appended twice or in the wrong place makes
// the comparison fail.
std::vector<int32_t> Ids(const std::vector<Guaiwushuxing>& list) {
    std::vector<int32_t> out;
    for (const Guaiwushuxing& r : list) out.push_back(r.Id);
    return out;
}

TEST_F(GuaiwubiaoTest, ANewSlotGetsEveryMonsterInCatalogueOrder) {
    GameData& data = Save::Dangqiancundang();
    // An empty record list stands for a new slot; the check then has to add all 71 monsters.
    data.Difanglist.clear();
    guaiwu->Jianchacundang();
    std::vector<int32_t> expected;
    for (const auto& [id, row] : zidian) expected.push_back(id);
    EXPECT_EQ(Ids(data.Difanglist), expected);
    for (const Guaiwushuxing& r : data.Difanglist) {
        EXPECT_EQ(r.Quanzhong, 10.0f);
        EXPECT_FALSE(r.Yichu);
    }
    // The slot's records are copies: changing one leaves the catalogue alone.
    data.Difanglist[0].Zhonglei.push_back(Xilie::Longzu);
    EXPECT_EQ(Row(Guaiwuid::Shilaimu).Zhonglei, std::vector<Xilie>{Xilie::Mowu});
    // A second pass finds nothing missing.
    guaiwu->Jianchacundang();
    EXPECT_EQ(data.Difanglist.size(), 71u);
}

TEST_F(GuaiwubiaoTest, AnOldSlotKeepsItsRecordsAndGetsTheMissingOnesAtTheEnd) {
    GameData& data = Save::Dangqiancundang();
    // Differs from the catalogue in weight, Hp and exclusion. The Hp of 1 shows that a record
    // already in the slot is not refreshed from the catalogue, even where the catalogue has
    // another value.
    Guaiwushuxing raised = Row(Guaiwuid::She).Fuzhi();
    raised.Quanzhong = 30.0f;
    raised.Hp = 1;
    raised.Yichu = true;
    // An id the catalogue doesn't know. The check must neither drop the record nor move it.
    Guaiwushuxing gone;
    gone.Id = 999;
    gone.Name = "旧怪物";
    data.Difanglist = {gone, raised};
    guaiwu->Jianchacundang();
    // Two records were there, and 70 of the 71 catalogue monsters were missing, since She already
    // had one: 2 + 70 = 72.
    ASSERT_EQ(data.Difanglist.size(), 72u);
    EXPECT_EQ(data.Difanglist[0].Id, 999);
    EXPECT_EQ(data.Difanglist[0].Name, "旧怪物");
    EXPECT_EQ(data.Difanglist[1].Id, Guaiwuid::She);
    EXPECT_EQ(data.Difanglist[1].Quanzhong, 30.0f);
    EXPECT_EQ(data.Difanglist[1].Hp, 1);
    EXPECT_TRUE(data.Difanglist[1].Yichu);
    std::vector<int32_t> expected = {999, Guaiwuid::She};
    for (const auto& [id, row] : zidian)
        if (id != Guaiwuid::She) expected.push_back(id);
    EXPECT_EQ(Ids(data.Difanglist), expected);
    // The lookup returns a pointer into the slot's own vector, so writing through it changes the
    // saved record. The pointer goes stale when Difanglist grows, as it can in Jianchacundang. An
    // unknown id gives null.
    EXPECT_EQ(Guaiwuliebiaoscripts::Cundangjilu(data, Guaiwuid::She), &data.Difanglist[1]);
    EXPECT_EQ(Guaiwuliebiaoscripts::Cundangjilu(data, 4242), nullptr);
}

// Every row in catalogue order in its saved form, then the race names.
TEST(GuaiwubiaoGoldenTest, MonsterCatalogueMatchesTheGoldenFile) {
    // This test stands outside the fixture, so it creates its own context before asking for the
    // instance.
    engine::Context ctx;
    const Guaiwuliebiaoscripts* guaiwu = Guaiwuliebiaoscripts::Instance();
    golden::Tree rows = golden::Tree::array();
    for (const auto& [id, row] : guaiwu->guaiwuzidian) rows.push_back(golden::SavedForm(row));
    golden::Tree races = golden::Tree::array();
    for (const auto& [race, name] : guaiwu->zhongzuzidian) {
        // The race is written as its number beside its name, so reordering the enum changes the
        // output even when the names stay the same.
        races.push_back({{"Xilie", static_cast<int>(race)}, {"Name", name}});
    }
    const golden::Tree catalogue = {{"guaiwuzidian", rows}, {"zhongzuzidian", races}};
    EXPECT_TRUE(golden::Matches("runs/Guaiwubiao.json", catalogue.dump()));
}

}  // namespace
