#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/Baohejisuan.h"
#include "core/Shuxing.h"
#include "core/Zidan.h"
#include "engine/Context.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"

namespace {

// (id, level, quantity) of each entry of the current bag, in bag order.
struct Entry {
    int32_t id;
    int32_t level;
    int64_t quantity;
    friend bool operator==(const Entry&, const Entry&) = default;
};

void PrintTo(const Entry& e, std::ostream* os) {
    *os << "{" << e.id << ", L" << e.level << ", " << e.quantity << "}";
}

class WupinTest : public ::testing::Test {
protected:
    engine::Context ctx;
    Wupin* wupin = Wupin::Instance();

    std::vector<Entry> Bag() {
        std::vector<Entry> out;
        for (const Wupinshuxing& w : wupin->Wupinlist()) out.push_back({w.Id, w.Level, w.Shuliang.Value()});
        return out;
    }
};

constexpr int64_t kCap = Baohejisuan::kShangxian;

TEST_F(WupinTest, AddsStackOnIdAndLevelAndAppendNewEntries) {
    wupin->Tianjiawupin(Wupinid::Putongfuwenbaoxiang, 1, 0);
    wupin->Tianjiawupin(Wupinid::Mucai, 4);
    wupin->Tianjiawupin(Wupinid::Putongfuwenbaoxiang, 1, 3);
    wupin->Tianjiawupin(Wupinid::Putongfuwenbaoxiang, 2, 3);
    wupin->Tianjiawupin(Wupinid::Mucai, 6);
    EXPECT_EQ(Bag(), (std::vector<Entry>{{Wupinid::Putongfuwenbaoxiang, 0, 1},
                                         {Wupinid::Mucai, 0, 10},
                                         {Wupinid::Putongfuwenbaoxiang, 3, 3}}));

    // The entry is a copy of its row: the row itself still holds nothing.
    EXPECT_EQ(wupin->Chaxun(Wupinid::Mucai)->Shuliang.Value(), 0);
    EXPECT_EQ(wupin->Wupinlist()[1].Name, "木材");
}

TEST_F(WupinTest, AmountsAreCappedAtOneQuadrillion) {
    struct Case {
        std::vector<int64_t> adds;
        int64_t expected;
    };
    const std::vector<Case> cases = {
        {{2 * kCap}, kCap},
        {{2 * kCap, 1}, kCap},
        {{kCap - 1, 5}, kCap},
        {{kCap - 5, 5}, kCap},
        {{kCap - 6, 5}, kCap - 1},
        {{std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::max()}, kCap},
    };
    for (const Case& c : cases) {
        wupin->Wupinlist().clear();
        for (int64_t a : c.adds) wupin->Tianjiawupin(Wupinid::Jinbi, a);
        EXPECT_EQ(Bag(), (std::vector<Entry>{{Wupinid::Jinbi, 0, c.expected}})) << c.adds.back();
    }

    // A stack damaged past the cap (a tampered file) comes back to the cap on the next add.
    wupin->Wupinlist()[0].Shuliang.SetValue(std::numeric_limits<int64_t>::max());
    wupin->Tianjiawupin(Wupinid::Jinbi, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(Bag(), (std::vector<Entry>{{Wupinid::Jinbi, 0, kCap}}));
}

TEST_F(WupinTest, AddsThatCannotHoldAnythingChangeNothing) {
    wupin->Tianjiawupin(Wupinid::Mucai, 3);
    for (int64_t amount : {int64_t{0}, int64_t{-5}, std::numeric_limits<int64_t>::min()}) {
        wupin->Tianjiawupin(Wupinid::Mucai, amount);
        wupin->Tianjiawupin(Wupinid::Yingmu, amount);
    }
    EXPECT_EQ(Bag(), (std::vector<Entry>{{Wupinid::Mucai, 0, 3}}));

    // An id outside the catalogue is skipped with a warning.
    wupin->Tianjiawupin(229, 1);
    EXPECT_EQ(Bag(), (std::vector<Entry>{{Wupinid::Mucai, 0, 3}}));
    EXPECT_TRUE(ctx.GetLog().Contains("229"));
}

TEST_F(WupinTest, ObsoleteItemsAreNeverAdded) {
    int obsolete = 0;
    for (const auto& [id, row] : wupin->wupinzidian()) {
        if (!row.Feiqi) continue;
        ++obsolete;
        wupin->Tianjiawupin(id, 1);
        wupin->Tianjiawupin(id, 1, 0, Shijieleixing::Chihunxing);
    }
    EXPECT_EQ(obsolete, 23);
    EXPECT_TRUE(Bag().empty());
    for (const Shijiewupin& bag : wupin->ShijieBeibaoList()) EXPECT_TRUE(bag.Wupinlist.empty());
}

// Adds made through one batch adder leave the bag exactly as the same adds made one by
// one: on a bag as a damaged file may leave it (two stacks of one id and level, a stack
// below 0, a full one, another level) and through adds that change nothing.
TEST_F(WupinTest, BatchAddsLeaveTheBagAsSingleAdds) {
    int32_t obsolete = -1;
    for (const auto& [id, row] : wupin->wupinzidian()) {
        if (row.Feiqi) {
            obsolete = id;
            break;
        }
    }
    ASSERT_GE(obsolete, 0);
    const auto start = [&] {
        std::vector<Wupinshuxing>& bag = wupin->Wupinlist();
        bag.clear();
        wupin->Tianjiawupin(Wupinid::Mucai, 3, 2);
        wupin->Tianjiawupin(Wupinid::Mucai, 4);
        wupin->Tianjiawupin(Wupinid::Yingmu, kCap);
        wupin->Tianjiawupin(Wupinid::Jinkuangshi, 1);
        bag.push_back(bag[1].Fuzhi());  // a second wood stack of level 0
        bag.back().Shuliang.SetValue(9);
        bag[3].Shuliang.SetValue(-6);
    };
    struct Add {
        int32_t id;
        int64_t amount;
        int32_t level;
    };
    const std::vector<Add> adds = {
        {Wupinid::Mucai, 1, 0},     {Wupinid::Mucai, 2, 2},
        {Wupinid::Yingmu, 5, 0},    {Wupinid::Jinkuangshi, 2, 0},
        {Wupinid::Shuijing, 1, 0},  {Wupinid::Shuijing, 1, 1},
        {Wupinid::Shuijing, 3, 0},  {Wupinid::Mucai, 0, 0},
        {Wupinid::Mucai, -4, 0},    {229, 1, 0},
        {obsolete, 1, 0},           {Wupinid::Mojingshi, kCap + 1, 0},
        {Wupinid::Mojingshi, 1, 0}, {Wupinid::Jinkuangshi, 1, 0},
        {Wupinid::Mucai, 1, 0},
    };

    start();
    ctx.GetLog().Clear();
    for (const Add& a : adds) wupin->Tianjiawupin(a.id, a.amount, a.level);
    const std::vector<Entry> single = Bag();
    const std::size_t singleWarnings = ctx.GetLog().Count(engine::LogLevel::Warning);

    start();
    ctx.GetLog().Clear();
    {
        Wupin::Piliangtianjia batch(*wupin);
        for (const Add& a : adds) batch.Tianjia(a.id, a.amount, a.level);
    }
    EXPECT_EQ(Bag(), single);
    EXPECT_EQ(ctx.GetLog().Count(engine::LogLevel::Warning), singleWarnings);
    // The adds went onto the first wood stack, and the stack below 0 counted as empty.
    EXPECT_EQ(single[1], (Entry{Wupinid::Mucai, 0, 6}));
    EXPECT_EQ(single[4], (Entry{Wupinid::Mucai, 0, 9}));
    EXPECT_EQ(single[3], (Entry{Wupinid::Jinkuangshi, 0, 3}));
    EXPECT_EQ(singleWarnings, 1u);  // the unknown id, each time it is added
}

TEST_F(WupinTest, EachWorldHasItsOwnBag) {
    wupin->Tianjiawupin(Wupinid::Mucai, 5);
    wupin->Tianjiawupin(Wupinid::Huoshanyan, 2, 0, Shijieleixing::Chihunxing);
    wupin->Tianjiawupin(Wupinid::Huoshanyan, 1, 0, Shijieleixing::Chihunxing);
    EXPECT_EQ(Bag(), (std::vector<Entry>{{Wupinid::Mucai, 0, 5}}));

    wupin->SetDQshijie(Shijieleixing::Chihunxing);
    EXPECT_EQ(Bag(), (std::vector<Entry>{{Wupinid::Huoshanyan, 0, 3}}));
    wupin->SetDQshijie(Shijieleixing::Duzhangxing);
    EXPECT_TRUE(Bag().empty());
    // Looking at a world's bag makes one: one bag per world, no more.
    EXPECT_EQ(wupin->ShijieBeibaoList().size(), 3u);
    wupin->Wupinlist();
    EXPECT_EQ(wupin->ShijieBeibaoList().size(), 3u);
}

TEST_F(WupinTest, ConsumingTakesFromTheBagAndDropsEmptyStacks) {
    struct Case {
        const char* name;
        int64_t index;
        bool paid;
        std::vector<Entry> after;
    };
    const std::vector<Case> cases = {
        {"part of the stack", 4, true, {{Wupinid::Mucai, 0, 6}, {Wupinid::Yingmu, 0, 2}}},
        {"the whole stack", 10, true, {{Wupinid::Yingmu, 0, 2}}},
        {"more than the bag holds", 11, false, {{Wupinid::Mucai, 0, 10}, {Wupinid::Yingmu, 0, 2}}},
        {"nothing", 0, false, {{Wupinid::Mucai, 0, 10}, {Wupinid::Yingmu, 0, 2}}},
        {"a negative amount", -3, false, {{Wupinid::Mucai, 0, 10}, {Wupinid::Yingmu, 0, 2}}},
    };
    for (const Case& c : cases) {
        wupin->Wupinlist().clear();
        wupin->Tianjiawupin(Wupinid::Mucai, 10);
        wupin->Tianjiawupin(Wupinid::Yingmu, 2);
        EXPECT_EQ(wupin->Xiaohaowupin(Wupinid::Mucai, c.index), c.paid) << c.name;
        EXPECT_EQ(Bag(), c.after) << c.name;
    }

    EXPECT_FALSE(wupin->Xiaohaowupin(Wupinid::Jinkuangshi, 1)) << "an id the bag lacks";
    EXPECT_FALSE(wupin->Xiaohaowupin(nullptr, 1));
    EXPECT_EQ(Bag(), (std::vector<Entry>{{Wupinid::Mucai, 0, 10}, {Wupinid::Yingmu, 0, 2}}));
}

TEST_F(WupinTest, ConsumingAnEntryByItselfIsSafeWhenItEmpties) {
    wupin->Tianjiawupin(Wupinid::Mucai, 2);
    const Wupinshuxing* entry = &wupin->Wupinlist()[0];
    EXPECT_TRUE(wupin->Xiaohaowupin(entry, 2));
    EXPECT_TRUE(Bag().empty());
}

TEST_F(WupinTest, ConsumingGivesOneOfEachByProductPerUnit) {
    wupin->Tianjiawupin(Wupinid::Huonengdianchi, 5);
    EXPECT_TRUE(wupin->Xiaohaowupin(Wupinid::Huonengdianchi, 2));
    EXPECT_EQ(Bag(),
              (std::vector<Entry>{{Wupinid::Huonengdianchi, 0, 3}, {Wupinid::Nengliangdianchi, 0, 2}}));
    EXPECT_TRUE(wupin->Xiaohaowupin(Wupinid::Huonengdianchi, 3));
    EXPECT_EQ(Bag(), (std::vector<Entry>{{Wupinid::Nengliangdianchi, 0, 5}}));
    // The empty battery has no by-product of its own.
    EXPECT_TRUE(wupin->Xiaohaowupin(Wupinid::Nengliangdianchi, 5));
    EXPECT_TRUE(Bag().empty());
}

TEST_F(WupinTest, CheckAndPaymentCountTheSameStacks) {
    // Two stacks of one id (chests of two levels). A caller that finds enough in the bag
    // pays all of it, across the stacks in bag order.
    wupin->Tianjiawupin(Wupinid::Putongfuwenbaoxiang, 3, 0);
    wupin->Tianjiawupin(Wupinid::Putongfuwenbaoxiang, 10, 3);
    ASSERT_TRUE(wupin->Chiyou(Wupinid::Putongfuwenbaoxiang, 5));
    EXPECT_TRUE(wupin->Xiaohaowupin(Wupinid::Putongfuwenbaoxiang, 5));
    EXPECT_EQ(Bag(), (std::vector<Entry>{{Wupinid::Putongfuwenbaoxiang, 3, 8}}));

    // A level names its own stacks only.
    EXPECT_FALSE(wupin->Chiyou(Wupinid::Putongfuwenbaoxiang, 9, 3));
    EXPECT_FALSE(wupin->Xiaohaowupin(Wupinid::Putongfuwenbaoxiang, 9, 3));
    EXPECT_TRUE(wupin->Xiaohaowupin(Wupinid::Putongfuwenbaoxiang, 8, 3));
    EXPECT_TRUE(Bag().empty());

    // Short of the price: nothing is taken and no by-product is given for units never paid.
    wupin->Tianjiawupin(Wupinid::Huonengdianchi, 3);
    EXPECT_FALSE(wupin->Chiyou(Wupinid::Huonengdianchi, 5));
    EXPECT_FALSE(wupin->Xiaohaowupin(Wupinid::Huonengdianchi, 5));
    EXPECT_EQ(Bag(), (std::vector<Entry>{{Wupinid::Huonengdianchi, 0, 3}}));

    // A stack read back below 0 (a damaged file) pays nothing and swallows no add.
    wupin->Wupinlist()[0].Shuliang.SetValue(-50);
    EXPECT_FALSE(wupin->Chiyou(Wupinid::Huonengdianchi, 1));
    EXPECT_FALSE(wupin->Xiaohaowupin(Wupinid::Huonengdianchi, 1));
    wupin->Tianjiawupin(Wupinid::Huonengdianchi, 4);
    EXPECT_EQ(Bag(), (std::vector<Entry>{{Wupinid::Huonengdianchi, 0, 4}}));
}

TEST_F(WupinTest, RebaseRestoresCatalogueFieldsAndKeepsEntryState) {
    wupin->Tianjiawupin(Wupinid::Mucai, 7);
    wupin->Tianjiawupin(Wupinid::Putongzidan, 20);
    wupin->Tianjiawupin(Wupinid::Putongfuwenbaoxiang, 2, 4);
    wupin->Wupinlist()[1].Kuaijieshiyong = true;
    wupin->Wupinlist()[1].Yishiyongbaifenbi = 0.5f;

    // Through the saved form, as a slot comes back from the file, with a stale name.
    std::string text = engine::Json::ToText(wupin->ShijieBeibaoList()[0]);
    const std::string name = "\"Name\":\"普通子弹\"";
    text.replace(text.find(name), name.size(), "\"Name\":\"旧名\"");
    auto read = engine::Json::FromText<Shijiewupin>(text);
    ASSERT_TRUE(read.has_value());
    wupin->ShijieBeibaoList()[0] = std::move(*read);

    auto shooter = std::make_shared<Shuxing>();
    const Wupinshuxing& before = wupin->Wupinlist()[1];
    EXPECT_FALSE(before.Zidangongshi);
    EXPECT_EQ(before.Gongshi(shooter, nullptr, nullptr, 1.0f, 1.0f),
              (std::vector<Zidanshanghai>{{0, 0, Shanghaileixing::Wuli}}));

    wupin->Dingyiwupin();
    EXPECT_EQ(Bag(), (std::vector<Entry>{{Wupinid::Mucai, 0, 7},
                                         {Wupinid::Putongzidan, 0, 20},
                                         {Wupinid::Putongfuwenbaoxiang, 4, 2}}));
    const Wupinshuxing& after = wupin->Wupinlist()[1];
    EXPECT_EQ(after.Name, "普通子弹");
    EXPECT_TRUE(after.Kuaijieshiyong);
    EXPECT_EQ(after.Yishiyongbaifenbi, 0.5f);
    ASSERT_NE(after.Zidangongshi.target<Zidangongshihanshu*>(), nullptr);
    EXPECT_EQ(*after.Zidangongshi.target<Zidangongshihanshu*>(), &Zidan::Putongzidan);
    EXPECT_EQ(after.Gongshi(shooter, nullptr, nullptr, 1.0f, 1.0f),
              (std::vector<Zidanshanghai>{{100, 0, Shanghaileixing::Wuli}}));

    // An id no catalogue row has stays as it was instead of being lost.
    wupin->Wupinlist()[0].Id = 5000;
    wupin->Dingyiwupin();
    EXPECT_EQ(Bag().front(), (Entry{5000, 0, 7}));
}

}  // namespace
