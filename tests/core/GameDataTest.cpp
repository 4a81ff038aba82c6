/*
 * Pins how a save slot behaves in memory and as JSON text: defaults, lookups by current world,
 * round trip, member order and copying. Each test first builds an engine::Context, then makes its
 * slots, empty or from the FullSlot fixture, and checks them through their fields or the parsed
 * text. Comparing two slots' texts stands in for a field-by-field comparison, which is only as
 * strong as the fixture is full. The world lists and difficulty accessors follow DQshijie, so it
 * has to be set before they are called.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "engine/Context.h"
#include "engine/Json.h"
#include "tests/core/FullSlot.h"

namespace {

using Tree = nlohmann::ordered_json;

// ordered_json keeps members in the order of the text; plain nlohmann::json would sort them by
// name, and the checks on member order would prove nothing.
Tree Parse(const std::string& text) {
    return Tree::parse(text);
}

std::vector<std::string> MemberNames(const Tree& object) {
    std::vector<std::string> names;
    for (auto it = object.begin(); it != object.end(); ++it) names.push_back(it.key());
    return names;
}

using fullslot::FullSlot;
using fullslot::Item;

TEST(GameDataTest, NewSlotHoldsItsDefaults) {
    engine::Context ctx;
    const GameData slot;
    const Tree tree = Parse(engine::Json::ToText(slot));

    struct Case {
        const char* pointer;
        // Compared as JSON values, so the kind counts too: false does not equal 0, while the
        // number 1.0 equals 1.
        Tree expected;
    };
    const std::vector<Case> cases = {
        {"/banben", 1},
        {"/Cundangmingcheng", ""},
        {"/XianshiKeshiyongGaoliang", true},
        {"/Zidanid", -1},
        {"/Zhushijie", 0},
        {"/DQshijie", 0},
        {"/Chuansongmen/Jihuochuansongmen", false},
        {"/Chuansongmen/Cengshu", 0},
        {"/Chuansongmen/Cengshushangxian", 10},
        {"/Chuansongmen/Tiaozhan", false},
        {"/characterList/sxlist", Tree::array()},
        {"/renwujindu/huoyuedu", 0},
        {"/renwujindu/Guanggaocishu", 0},
        {"/loadcundang/jiage", 1.0},
        {"/loadcundang/youxikaishi", false},
        {"/Jiasushijian", 0},
        {"/zuihourichongzhishijian", 0},
        {"/jinridenglu", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointer);
        EXPECT_EQ(tree.at(Tree::json_pointer(c.pointer)), c.expected);
    }

    // Every list of a new slot is present and empty, never missing.
    int lists = 0;
    for (auto it = tree.begin(); it != tree.end(); ++it) {
        if (!it->is_array()) continue;
        ++lists;
        EXPECT_TRUE(it->empty()) << it.key();
    }
    // The loop skips members that are not arrays, so a list written as null would pass it; the
    // count catches that. Only top-level lists are counted.
    EXPECT_EQ(lists, 22);

    EXPECT_EQ(slot.Huojianjianzhu, nullptr);
    EXPECT_EQ(slot.Zhudongsuijijineng, nullptr);
    EXPECT_EQ(slot.Beidongsuijijineng, nullptr);
    EXPECT_EQ(slot.Chuansongmen.Jihuowupin, nullptr);
}

// Wupinlist() and Kongdilist() return the list of the world in DQshijie and add an entry when that
// world has none, so even a call meant as a read can grow the outer list.
TEST(GameDataTest, WorldViewsCreateOneEntryPerWorldAndFindItAfter) {
    engine::Context ctx;
    GameData slot;

    std::vector<Wupinshuxing>& bag = slot.Wupinlist();
    EXPECT_TRUE(bag.empty());
    ASSERT_EQ(slot.ShijieBeibaoList.size(), 1u);
    EXPECT_EQ(slot.ShijieBeibaoList[0].Leixing, Shijieleixing::Yuanshishijie);
    bag.push_back(Item(1, 3));
    // Equal addresses show that the call hands out the stored list itself, so what is pushed
    // through bag lands in the slot, and that a second call finds the entry again.
    EXPECT_EQ(&slot.Wupinlist(), &bag);
    EXPECT_EQ(slot.ShijieBeibaoList.size(), 1u);

    std::vector<Kongdi>& plots = slot.Kongdilist();
    plots.emplace_back();
    EXPECT_EQ(&slot.Kongdilist(), &plots);
    ASSERT_EQ(slot.Shijiekongdilist.size(), 1u);

    // Another world gets its own entries; the first world's stay as they were.
    slot.DQshijie = Shijieleixing::Duzhangxing;
    // The outer lists grow from here on, and bag and plots refer to lists inside their entries, so
    // the test asks the slot again instead of using the old references.
    EXPECT_TRUE(slot.Wupinlist().empty());
    EXPECT_TRUE(slot.Kongdilist().empty());
    ASSERT_EQ(slot.ShijieBeibaoList.size(), 2u);
    ASSERT_EQ(slot.Shijiekongdilist.size(), 2u);
    EXPECT_EQ(slot.ShijieBeibaoList[1].Leixing, Shijieleixing::Duzhangxing);
    EXPECT_EQ(slot.Shijiekongdilist[1].Leixing, Shijieleixing::Duzhangxing);
    slot.DQshijie = Shijieleixing::Yuanshishijie;
    EXPECT_EQ(slot.Wupinlist().size(), 1u);
    EXPECT_EQ(slot.Kongdilist().size(), 1u);

    // With two entries for one world (an old file), the first one is used.
    slot.ShijieBeibaoList.emplace_back(Shijieleixing::Yuanshishijie, std::vector<Wupinshuxing>{Item(2, 1)});
    slot.Shijiekongdilist.emplace_back(Shijieleixing::Yuanshishijie, std::vector<Kongdi>(3));
    // Addresses decide here because both bags hold one item, so their sizes could not tell the
    // first entry from the appended one.
    EXPECT_EQ(&slot.Wupinlist(), &slot.ShijieBeibaoList[0].Wupinlist);
    EXPECT_EQ(&slot.Kongdilist(), &slot.Shijiekongdilist[0].Kongdilist);
}

// One difficulty column as member pointers. The field is there to check the accessors against the
// row itself: a getter and setter that agreed on a wrong field would still fail.
struct NanduColumn {
    const char* name;
    int32_t (GameData::*get)() const;
    void (GameData::*set)(int32_t);
    int32_t Shijie::*field;
};

const NanduColumn kNanduColumns[] = {
    {"normal", &GameData::DangqianShijieZuigaoNandu, &GameData::SetDangqianShijieZuigaoNandu,
     &Shijie::Zuigaotongguannandu},
    {"chaos", &GameData::DangqianShijieZuigaohunluanNandu, &GameData::SetDangqianShijieZuigaohunluanNandu,
     &Shijie::Hunluannandu},
    {"primal", &GameData::DangqianShijieZuigaoyuanshiNandu, &GameData::SetDangqianShijieZuigaoyuanshiNandu,
     &Shijie::Yuanshinandu},
};

// Unlike the world lists, reading a difficulty adds nothing: with no row for the world the getter
// answers -1, and only the setter appends one.
TEST(GameDataTest, DifficultyColumnsReadMinusOneAndSetterAppendsARow) {
    for (const NanduColumn& column : kNanduColumns) {
        SCOPED_TRACE(column.name);
        engine::Context ctx;
        GameData slot;
        slot.DQshijie = Shijieleixing::Leitingxing;

        EXPECT_EQ((slot.*column.get)(), -1);
        EXPECT_TRUE(slot.Shijielist.empty());

        (slot.*column.set)(3);
        ASSERT_EQ(slot.Shijielist.size(), 1u);
        const Shijie& row = slot.Shijielist[0];
        EXPECT_EQ(row.Leixing, Shijieleixing::Leitingxing);
        // Columns are told apart by their address in the table. After setting chaos to 3,
        // Hunluannandu must be 3 while Zuigaotongguannandu and Yuanshinandu remain -1.
        for (const NanduColumn& other : kNanduColumns) {
            EXPECT_EQ(row.*other.field, &other == &column ? 3 : -1) << other.name;
        }
        EXPECT_FALSE(row.Jiesuo);
        EXPECT_FALSE(row.Yijinru);
        EXPECT_FLOAT_EQ(row.Size, 1.8f);
        EXPECT_EQ(row.Wendu, 5);
        EXPECT_EQ(row.Suipianid, -1);
        EXPECT_TRUE(row.Jueselist.empty());
        EXPECT_EQ((slot.*column.get)(), 3);

        // A second write changes the row instead of adding one.
        (slot.*column.set)(5);
        EXPECT_EQ(slot.Shijielist.size(), 1u);
        EXPECT_EQ((slot.*column.get)(), 5);
    }
}

// The rows hold 9 for another world, then 4 and 7 for the current one. The getter must pass over 9
// and stop at 4; writing 6 must leave 9, 6, 7. Putting the other world first catches code that
// takes row 0 without comparing Leixing.
TEST(GameDataTest, DifficultyColumnsUseTheFirstRowOfTheWorld) {
    for (const NanduColumn& column : kNanduColumns) {
        SCOPED_TRACE(column.name);
        engine::Context ctx;
        GameData slot;
        slot.DQshijie = Shijieleixing::Anyingxing;
        Shijie other;
        other.Leixing = Shijieleixing::Yuanshishijie;
        other.*column.field = 9;
        Shijie first;
        first.Leixing = Shijieleixing::Anyingxing;
        first.*column.field = 4;
        Shijie second = first;
        second.*column.field = 7;
        slot.Shijielist = {other, first, second};

        EXPECT_EQ((slot.*column.get)(), 4);
        (slot.*column.set)(6);
        EXPECT_EQ(slot.Shijielist[1].*column.field, 6);
        EXPECT_EQ(slot.Shijielist[2].*column.field, 7);
        EXPECT_EQ(slot.Shijielist[0].*column.field, 9);
        EXPECT_EQ(slot.Shijielist.size(), 3u);
    }
}

// Writes, reads and writes again: equal texts show that the reader loses nothing the writer puts
// out. A member unknown to both sides would not show up here.
TEST(GameDataTest, FullSlotRoundTripsThroughTheSaveText) {
    engine::Context ctx;
    const GameData slot = FullSlot();
    const std::string text = engine::Json::ToText(slot);

    // The fixture really fills every list: an empty one would let a list whose element
    // type loses fields pass unnoticed.
    const Tree tree = Parse(text);
    // The empty pointer names the whole document, so the slot's own members are checked too. Lists
    // inside list elements are not looked at.
    for (const char* record : {"", "/resourceData", "/loadcundang"}) {
        const Tree& members = tree.at(Tree::json_pointer(record));
        for (auto it = members.begin(); it != members.end(); ++it) {
            if (it->is_array()) {
                EXPECT_FALSE(it->empty()) << record << "/" << it.key();
            }
        }
    }

    const std::optional<GameData> read = engine::Json::FromText<GameData>(text);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(engine::Json::ToText(*read), text);

    // Spot checks that the values, not only the shape, came back.
    EXPECT_EQ(read->Jueselist.at(0).NAME, "夏洛");
    EXPECT_EQ(read->ShijieBeibaoList.at(0).Wupinlist.at(0).Shuliang.Value(), 40);
    EXPECT_EQ(read->Shijiekongdilist.at(0).Kongdilist.at(0).Nengliang, 300);
    ASSERT_NE(read->Huojianjianzhu, nullptr);
    EXPECT_EQ(read->Huojianjianzhu->Neizhiwupin.at(0).Id, 61);
    ASSERT_NE(read->renwulist.at(0).Jineng, nullptr);
    EXPECT_EQ(read->renwulist.at(0).Jineng->Id, 7);
    ASSERT_NE(read->Chuansongmen.Jihuowupin, nullptr);
    EXPECT_EQ(read->Chuansongmen.Jihuowupin->Id, 162);
    EXPECT_EQ(read->loadcundang.shuxinglist.at(0)->Name, "莉薇安");
    EXPECT_EQ(read->yanjiulist.at(0).Qianzhikeji.at(0), std::make_pair(Yanjiumeiju::Wujin, 1));
    EXPECT_EQ(read->libaolingqu, (std::vector<bool>{true, false, true}));
}

TEST(GameDataTest, MembersAreWrittenInDeclarationOrder) {
    engine::Context ctx;
    const std::vector<std::string> names = MemberNames(Parse(engine::Json::ToText(GameData())));
    // Has to stop the test on a mismatch, because the indexing below has no bounds check. It also
    // notices a member added or dropped between the spot checks.
    ASSERT_EQ(names.size(), 81u);
    const std::vector<std::string> first = {"banben",      "characterList",    "resourceData",
                                            "loadcundang", "Cundangmingcheng", "Jueselist"};
    const std::vector<std::string> last = {"lastSpecialBattleRefreshTime", "zuihourichongzhishijian",
                                           "leijitianshu", "jinridenglu"};
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 6), first);
    EXPECT_EQ(std::vector<std::string>(names.end() - 4, names.end()), last);
    // A few from the middle, whose neighbours are easy to swap by mistake.
    EXPECT_EQ(names[33], "Huojianjianzhu");
    EXPECT_EQ(names[60], "Zidanid");
    EXPECT_EQ(names[65], "Zhudongsuijijineng");

    const std::vector<std::string> load = MemberNames(Parse(engine::Json::ToText(Load())));
    ASSERT_EQ(load.size(), 68u);
    EXPECT_EQ(load.front(), "shuxinglist");
    EXPECT_EQ(load[40], "youxikaishi");
    // The run gold already paid came after the others, so older files end before it.
    EXPECT_EQ(load[66], "chuansongmenshijian");
    EXPECT_EQ(load.back(), "yijiesuangold");
}

TEST(GameDataTest, CopyFromOverwritesInPlaceAndSharesNothing) {
    engine::Context ctx;
    const GameData source = FullSlot();
    const std::string sourceText = engine::Json::ToText(source);

    GameData live;
    // Old content goes in first so that the copy has something to replace: Fuwenlist must shrink
    // from 4 entries to the source's 1, where an appending copy would end with 5.
    live.Cundangmingcheng = "旧存档";
    live.Fuwenlist.resize(4);
    live.Jueselist.resize(2);
    GameData* holder = &live;
    live.CopyFrom(&source);

    EXPECT_EQ(holder, &live);
    EXPECT_EQ(engine::Json::ToText(live), sourceText);
    EXPECT_EQ(live.Fuwenlist.size(), 1u);

    // Nothing is shared: changing the copy leaves the source's text as it was.
    live.Jueselist[0].NAME = "改名";
    live.Wupinlist()[0].Shuliang.SetValue(1);
    // Huojianjianzhu, Jineng, Zhudongsuijijineng and the entries of Enemylist and shuxinglist are
    // reached through pointers, so a copy of the pointer alone would let these writes reach the
    // source.
    live.Huojianjianzhu->Nengliang = 1;
    live.renwulist[0].Jineng->Level = 99;
    live.Chuansongmen.Enemylist[0]->Name = "另一个";
    live.loadcundang.shuxinglist[0]->Name = "另一个";
    live.Zhudongsuijijineng->Name = "另一个";
    EXPECT_NE(live.Huojianjianzhu.get(), source.Huojianjianzhu.get());
    EXPECT_NE(live.loadcundang.shuxinglist[0].get(), source.loadcundang.shuxinglist[0].get());
    EXPECT_EQ(engine::Json::ToText(source), sourceText);
}

TEST(GameDataTest, CopyFromTurnsNoneIntoDefaultRecordsAndIgnoresNoSource) {
    engine::Context ctx;
    GameData live = FullSlot();
    const std::string before = engine::Json::ToText(live);
    live.CopyFrom(nullptr);
    EXPECT_EQ(engine::Json::ToText(live), before);
    // Source and target are the same object here, so a copy that cleared the target before reading
    // would lose the data.
    live.CopyFrom(&live);
    EXPECT_EQ(engine::Json::ToText(live), before);

    const GameData fresh;
    live.CopyFrom(&fresh);
    EXPECT_EQ(live.Cundangmingcheng, "");
    EXPECT_TRUE(live.Jueselist.empty());
    EXPECT_TRUE(live.ShijieBeibaoList.empty());
    EXPECT_EQ(live.Zidanid, -1);
    // None in the source arrives as a record holding defaults, not as none, and it
    // replaces what the receiving slot held there.
    ASSERT_NE(live.Huojianjianzhu, nullptr);
    EXPECT_EQ(live.Huojianjianzhu->Id, 0);
    EXPECT_TRUE(live.Huojianjianzhu->Neizhiwupin.empty());
    ASSERT_NE(live.Zhudongsuijijineng, nullptr);
    EXPECT_EQ(live.Zhudongsuijijineng->Id, 0);
    ASSERT_NE(live.Chuansongmen.Jihuowupin, nullptr);
    EXPECT_EQ(live.Chuansongmen.Jihuowupin->Id, 0);
}

TEST(GameDataTest, PlotEnergyIsWrittenAsNengliangAndReadUnderEitherName) {
    engine::Context ctx;
    struct Case {
        const char* text;
        int32_t nengliang;
    };
    // With both names present Nengliang wins in either order: 500 and 120 give 120 both ways, so
    // the reader cannot simply let the last member win. With neither name the energy is 0.
    const Case cases[] = {
        {R"({"Id":4,"Nengliang":120})", 120},
        {R"({"Id":4,"Teshuzhi1":500})", 500},
        {R"({"Id":4,"Teshuzhi1":500,"Nengliang":120})", 120},
        {R"({"Id":4,"Nengliang":120,"Teshuzhi1":500})", 120},
        {R"({"Id":4})", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Kongdi> plot = engine::Json::FromText<Kongdi>(c.text);
        ASSERT_TRUE(plot.has_value());
        EXPECT_EQ(plot->Id, 4);
        EXPECT_EQ(plot->Nengliang, c.nengliang);
    }

    Kongdi plot;
    plot.Nengliang = 42;
    const Tree tree = Parse(engine::Json::ToText(plot));
    EXPECT_EQ(tree.at("Nengliang"), 42);
    EXPECT_FALSE(tree.contains("Teshuzhi1"));
    EXPECT_EQ(MemberNames(tree)[5], "Nengliang");

    // The alias also works for a plot deep inside a slot.
    std::optional<GameData> slot = engine::Json::FromText<GameData>(
        R"({"Shijiekongdilist":[{"Leixing":0,"Kongdilist":[{"Id":11,"Teshuzhi1":900}]}]})");
    ASSERT_TRUE(slot.has_value());
    GameData read = std::move(*slot);
    // The text has no DQshijie, which leaves it at 0 and so matches the entry's Leixing 0. If they
    // differed, Kongdilist() would add an empty entry and at(0) would throw.
    EXPECT_EQ(read.Kongdilist().at(0).Nengliang, 900);
}

}  // namespace
