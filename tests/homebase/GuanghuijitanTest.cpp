// The radiance altar on the built scene: the monsters it offers, the price of every
// weight change in holy points, the row actions and the panel's layout.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/Renwuid.h"
#include "core/Renwujichushuxingscripts.h"
#include "core/Save.h"
#include "engine/Button.h"
#include "engine/Context.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "homebase/Guanghuijitan.h"
#include "homebase/Jiayuan.h"
#include "homebase/Kongbaijiayuan.h"
#include "homebase/Kongdiid.h"
#include "runs/Guaiwubiao.h"
#include "runs/Guaiwuliebiaoscripts.h"
#include "runs/Shijieleixing.h"
#include "scene/SceneBuilder.h"

namespace {

using W = Shijieleixing;
constexpr float kStep = 1.0f / 60.0f;
// The top of the points' range and the weight a saturated record counts as. As a float it rounds
// up to 2147483648, and so does kMax - 1.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// The built scene in a new slot in the radiance world, with an altar as the only plot.
// The world's pools are replaced by the test's own, over real catalogue monsters.
class GuanghuijitanTest : public ::testing::Test {
protected:
    // The order matters: the scene must exist before the Instance() calls, the hero before the
    // home screen is opened, and the world before the slot's monster records are checked and the
    // pools are read.
    GuanghuijitanTest() {
        SceneBuilder::Install(scene);
        scene.RunFrame(kStep);
        // The home screen opens only while the slot holds a hero.
        Renwujichushuxingscripts::Instance()->Jiesuojuese(Renwuid::Liweian);
        scene.RunFrame(kStep);
        Slot().DQshijie = W::Guanghuixing;
        guaiwu = Guaiwuliebiaoscripts::Instance();
        guaiwu->Jianchacundang();
        for (const auto& [id, hang] : guaiwu->guaiwuzidian) {
            // Nine are enough: the longest list a test builds takes the first eight.
            if (ids.size() == 9) break;
            ids.push_back(id);
        }
        jiayuan = Jiayuan::Instance();
        jitan = Guanghuijitan::Instance();
        // The reference points into the plot list itself, so the two assignments below turn the
        // new plot into the altar that Altar() finds at index 0.
        Kongdi& k = jiayuan->Xinjiankongdi();
        k.Id = Kongdiid::Guanghuijitan;
        k.Level = 1;
    }

    static GameData& Slot() { return Save::Dangqiancundang(); }
    Kongdi& Altar() { return Jiayuan::kongdilist()[0]; }
    // Dereferences the lookup without a check, so the slot must still hold a record for the id.
    // The reference points into the saved list: take it again after that list is replaced or
    // erased from.
    Guaiwushuxing& Record(int32_t id) { return *Guaiwuliebiaoscripts::Cundangjilu(Slot(), id); }
    // The shared catalogue row, not the saved record: its weight is the zero point from which
    // prices are measured, so tests set it to a known 10.
    Guaiwushuxing& CatalogueRow(int32_t id) { return *guaiwu->guaiwuzidian.Find(id); }
    // Replaces the world's whole entry, so no pool of the real game is left in it. Call it before
    // Open, which builds the rows from the pools.
    void Pools(std::vector<int32_t> early, std::vector<int32_t> late, std::vector<int32_t> boss) {
        engine::OrderedMap<int32_t, std::vector<int32_t>> chi;
        chi.Set(Guaiwubiao::Qianqichi, std::move(early));
        chi.Set(Guaiwubiao::Houqichi, std::move(late));
        chi.Set(Guaiwubiao::Bosschi, std::move(boss));
        guaiwu->shengchengzidian.Set(W::Guanghuixing, std::move(chi));
    }
    // The home screen opened and the altar plot clicked, as the player does.
    void Open() {
        // The plot list is read only after this click has opened the home screen. A failed ASSERT
        // leaves just this helper, and the calling test runs on.
        ASSERT_TRUE(jiayuan->jiayuanbutton->Click());
        ASSERT_TRUE(jiayuan->objlist[0]->Find("空地Button")->GetComponent<engine::Button>()->Click());
    }
    engine::Object* Panel() { return Kongbaijiayuan::Instance()->Kongbaijiemian.Get(); }
    // Looks the row up on each call because every Open rebuilds the rows. A row number past the
    // end throws from at() instead of reading outside the list.
    engine::InputField* Field(std::size_t row) {
        return jitan->objlist.at(row)->FindComponent<engine::InputField>("自定义数量");
    }
    // The answer says whether the button took the click, not whether the weight changed: a refused
    // change still answers true.
    bool Press(std::size_t row, const char* button) {
        return jitan->objlist.at(row)->FindComponent<engine::Button>(button)->Click();
    }
    std::string HolyText() { return jitan->Nengliangtext.Get()->text; }
    // Reached through the first row, so it needs a list with at least one row; the test with no
    // pools goes through the ScrollRect instead.
    engine::Object* Content() { return jitan->objlist.at(0)->GetParent(); }

    // Must stay declared before scene, which is initialised from it: members are built in
    // declaration order.
    engine::Context ctx;
    engine::Scene& scene = ctx.GetScene();
    Guaiwuliebiaoscripts* guaiwu = nullptr;
    Jiayuan* jiayuan = nullptr;
    Guanghuijitan* jitan = nullptr;
    std::vector<int32_t> ids;  // the first catalogue monsters
};

// One row action on a monster of catalogue weight 10: the weight and holy points before,
// the action ("+", "-", text typed after the field was cleared, or "=" and a pasted
// text), and what follows.
struct Gaibian {
    const char* name;
    // A float like the saved weight, so that a case can also hold NaN or a value beyond the 32-bit
    // range.
    float quanzhong;
    int32_t nengliang;
    // Only a text of exactly "-" or "+" means a button; "-3" is typed. The "=" form is understood
    // by the first table's loop alone.
    const char* dongzuo;
    float xinquanzhong;
    int32_t xinnengliang;
    const char* shuru;  // what the field shows afterwards
};

// A change costs |new - 10| - |old - 10|, and a negative cost is a refund: 12 to 11 gives 1 - 2 =
// -1, 5 to 15 gives 5 - 5 = 0. A change that costs more than the points left, or leads below 1, is
// refused and the old weight is shown again.
TEST_F(GuanghuijitanTest, EveryChangePaysItsDistanceFromTheCatalogueWeight) {
    // Typing 150 over 10 is three changes: 1 costs 9, 15 refunds 4, 150 costs 135. From 140 points
    // that leaves 131, 135, 0. From 139 it leaves 130, then 134, one short of the last step, so
    // the weight stays 15.
    const Gaibian cases[] = {
        // clang-format off
        {.name = "raise at the catalogue weight without points", .quanzhong = 10, .nengliang = 0, .dongzuo = "+", .xinquanzhong = 10, .xinnengliang = 0, .shuru = "10"},
        {.name = "raise at the catalogue weight", .quanzhong = 10, .nengliang = 1, .dongzuo = "+", .xinquanzhong = 11, .xinnengliang = 0, .shuru = "11"},
        {.name = "lower a raised weight refunds", .quanzhong = 12, .nengliang = 0, .dongzuo = "-", .xinquanzhong = 11, .xinnengliang = 1, .shuru = "11"},
        {.name = "lower below the catalogue weight costs", .quanzhong = 10, .nengliang = 1, .dongzuo = "-", .xinquanzhong = 9, .xinnengliang = 0, .shuru = "9"},
        {.name = "raise back up to the catalogue weight refunds", .quanzhong = 9, .nengliang = 0, .dongzuo = "+", .xinquanzhong = 10, .xinnengliang = 1, .shuru = "10"},
        {.name = "typed 15 over 5 is charged digit by digit", .quanzhong = 5, .nengliang = 0, .dongzuo = "15", .xinquanzhong = 5, .xinnengliang = 0, .shuru = "5"},
        {.name = "across the catalogue weight costs nothing", .quanzhong = 5, .nengliang = 0, .dongzuo = "=15", .xinquanzhong = 15, .xinnengliang = 0, .shuru = "15"},
        {.name = "typed far away, too few points", .quanzhong = 10, .nengliang = 4, .dongzuo = "5", .xinquanzhong = 10, .xinnengliang = 4, .shuru = "10"},
        {.name = "typed back toward the catalogue weight", .quanzhong = 40, .nengliang = 0, .dongzuo = "20", .xinquanzhong = 20, .xinnengliang = 20, .shuru = "20"},
        {.name = "digit by digit, every step accepted", .quanzhong = 10, .nengliang = 140, .dongzuo = "150", .xinquanzhong = 150, .xinnengliang = 0, .shuru = "150"},
        {.name = "digit by digit, the last step refused", .quanzhong = 10, .nengliang = 139, .dongzuo = "150", .xinquanzhong = 15, .xinnengliang = 134, .shuru = "15"},
        {.name = "typed 0", .quanzhong = 12, .nengliang = 3, .dongzuo = "0", .xinquanzhong = 12, .xinnengliang = 3, .shuru = "12"},
        {.name = "typed a negative", .quanzhong = 12, .nengliang = 3, .dongzuo = "-3", .xinquanzhong = 12, .xinnengliang = 3, .shuru = "12"},
        {.name = "the field emptied", .quanzhong = 12, .nengliang = 3, .dongzuo = "", .xinquanzhong = 12, .xinnengliang = 3, .shuru = ""},
        {.name = "minus at weight 1", .quanzhong = 1, .nengliang = 5, .dongzuo = "-", .xinquanzhong = 1, .xinnengliang = 5, .shuru = "1"},
        {.name = "plus at weight 1", .quanzhong = 1, .nengliang = 0, .dongzuo = "+", .xinquanzhong = 2, .xinnengliang = 1, .shuru = "2"},
        // clang-format on
    };
    Pools({ids[0]}, {}, {});
    CatalogueRow(ids[0]).Quanzhong = 10.0f;
    // One opening serves all cases: the row reads its record when it is used, so the values
    // written below take effect without a rebuild.
    Open();
    for (const Gaibian& c : cases) {
        SCOPED_TRACE(c.name);
        Record(ids[0]).Quanzhong = c.quanzhong;
        Altar().Nengliang = c.nengliang;
        engine::InputField* field = Field(0);
        const std::string action = c.dongzuo;
        if (action == "+") {
            ASSERT_TRUE(Press(0, "增加button"));
        } else if (action == "-") {
            ASSERT_TRUE(Press(0, "减少button"));
        } else if (action.starts_with("=")) {
            // Goes from 5 to 15 in one step at no cost, where typing the digits would first have
            // to pay 4 for the weight 1.
            field->SetText(action.substr(1));  // pasted: one change
        } else {
            // Emptying the field is free and leaves the weight alone, so the typed digits start
            // from an empty text but are still priced from the old weight.
            field->SetText("");
            field->Type(action);
        }
        EXPECT_EQ(Record(ids[0]).Quanzhong, c.xinquanzhong);
        EXPECT_EQ(Altar().Nengliang, c.xinnengliang);
        // Tells a refusal from an acceptance on screen: the refused text has been replaced by the
        // weight that still holds.
        EXPECT_EQ(field->GetText(), c.shuru);
    }
}

TEST_F(GuanghuijitanTest, TypingAnEmptyTextOrALoneMinusChangesNothingAndShowsNothing) {
    Pools({ids[0]}, {}, {});
    CatalogueRow(ids[0]).Quanzhong = 10.0f;
    Open();
    Record(ids[0]).Quanzhong = 12.0f;
    Altar().Nengliang = 3;
    // A marker the altar would not write itself, so any refresh of the points text shows up as a
    // difference.
    jitan->Nengliangtext->text = "untouched";
    for (const char* text : {"", "-"}) {
        SCOPED_TRACE(text);
        // Puts a different text in first, without telling the row, so that setting the empty text
        // is a real change of the field.
        Field(0)->SetTextWithoutNotify("x");
        Field(0)->SetText(text);
        EXPECT_EQ(Record(ids[0]).Quanzhong, 12.0f);
        EXPECT_EQ(Altar().Nengliang, 3);
        EXPECT_EQ(Field(0)->GetText(), text);
        EXPECT_EQ(HolyText(), "untouched");
    }
    // A text that reads as no number changes nothing but still shows the points.
    Field(0)->SetText("12x");
    EXPECT_EQ(Record(ids[0]).Quanzhong, 12.0f);
    EXPECT_EQ(HolyText(), "剩余神圣点:3\n可调整敌方出现的权重");
}

TEST_F(GuanghuijitanTest, TheHolyPointsAreShownAgainAfterEveryChange) {
    Pools({ids[0]}, {}, {});
    CatalogueRow(ids[0]).Quanzhong = 10.0f;
    // Set before Open, so the first check covers the text written while the panel is built.
    Altar().Nengliang = 2;
    Open();
    EXPECT_EQ(HolyText(), "剩余神圣点:2\n可调整敌方出现的权重");
    ASSERT_TRUE(Press(0, "增加button"));
    EXPECT_EQ(HolyText(), "剩余神圣点:1\n可调整敌方出现的权重");
    ASSERT_TRUE(Press(0, "减少button"));
    EXPECT_EQ(HolyText(), "剩余神圣点:2\n可调整敌方出现的权重");
    Field(0)->SetText("");
    // From 10 down to 8 is a distance of 2, which takes both remaining points.
    Field(0)->Type("8");
    EXPECT_EQ(HolyText(), "剩余神圣点:0\n可调整敌方出现的权重");
    // A refused change shows the points too.
    Altar().Nengliang = 7;
    // The weight is 8 here, so the step to 7 moves away from 10 and takes one of the 7 points just
    // set.
    ASSERT_TRUE(Press(0, "减少button"));
    EXPECT_EQ(Record(ids[0]).Quanzhong, 7.0f);
    EXPECT_EQ(HolyText(), "剩余神圣点:6\n可调整敌方出现的权重");
}

TEST_F(GuanghuijitanTest, OffersTheEarlyThenTheLatePoolOnceEachAndNoBoss) {
    // The repeats probe the merge: ids[2] comes twice in the early pool and ids[0] in both pools,
    // and each keeps its first place. ids[1] is offered because the late pool has it too, while
    // ids[4], a boss only, is not.
    Pools({ids[2], ids[0], ids[2]}, {ids[0], ids[1], ids[3]}, {ids[4], ids[1]});
    EXPECT_EQ(jitan->Huoququanzhong(), (std::vector<int32_t>{ids[2], ids[0], ids[1], ids[3]}));
    // Written before Open, because the field gets its text from the saved record when the row is
    // built; ids[1] lands in row 2.
    Record(ids[1]).Quanzhong = 33.0f;
    Open();
    // An ASSERT, since the loop below indexes four rows.
    ASSERT_EQ(jitan->objlist.size(), 4u);
    const std::vector<int32_t> order{ids[2], ids[0], ids[1], ids[3]};
    for (std::size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(jitan->objlist[i]->FindComponent<engine::Text>("名称text")->text,
                  CatalogueRow(order[i]).Name);
    }
    EXPECT_EQ(Field(2)->GetText(), "33");
    EXPECT_EQ(Field(2)->contentType, engine::InputContentType::IntegerNumber);
    EXPECT_EQ(Field(2)->characterLimit, 6);
}

TEST_F(GuanghuijitanTest, AWorldWithoutPoolsOffersNothingAndSaysSo) {
    // Also proves that the world had an entry to lose, so the empty offer comes from the removal.
    ASSERT_TRUE(guaiwu->shengchengzidian.Erase(W::Guanghuixing));
    Altar().Nengliang = 4;
    // Cleared so that the message found below was written by the call that follows.
    ctx.GetLog().Clear();
    EXPECT_TRUE(jitan->Huoququanzhong().empty());
    EXPECT_TRUE(ctx.GetLog().Contains("当前世界 8 没有生成敌人配置"));
    Open();
    EXPECT_TRUE(jitan->objlist.empty());
    EXPECT_EQ(HolyText(), "剩余神圣点:4\n可调整敌方出现的权重");
    // With no rows there is no first row to climb from, so the content is found through the scroll
    // view. It keeps the minimum height of 800.
    engine::Object* content = Panel()->GetComponentInChildren<engine::ScrollRect>(true)->content.Get();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->GetTransform().SizeDelta().y, 800.0f);
}

TEST_F(GuanghuijitanTest, PoolMonstersWithoutACatalogueRowOrASavedRecordAreLeftOut) {
    constexpr int32_t kNoSuchMonster = 987654;
    Pools({ids[0], kNoSuchMonster, ids[1]}, {ids[2]}, {});
    // ids[1] keeps its catalogue row and loses only its saved record, while kNoSuchMonster has no
    // catalogue row. The two reasons for leaving a monster out are thus tested apart, and each id
    // must appear in the log.
    std::erase_if(Slot().Difanglist, [&](const Guaiwushuxing& g) { return g.Id == ids[1]; });
    ctx.GetLog().Clear();
    Open();
    EXPECT_EQ(jitan->Huoququanzhong(), (std::vector<int32_t>{ids[0], ids[2]}));
    ASSERT_EQ(jitan->objlist.size(), 2u);
    EXPECT_EQ(jitan->objlist[1]->FindComponent<engine::Text>("名称text")->text, CatalogueRow(ids[2]).Name);
    EXPECT_TRUE(ctx.GetLog().Contains(std::to_string(kNoSuchMonster)));
    EXPECT_TRUE(ctx.GetLog().Contains(std::to_string(ids[1])));
}

TEST_F(GuanghuijitanTest, ARowLooksItsRecordUpWhenUsed) {
    Pools({ids[0]}, {}, {});
    CatalogueRow(ids[0]).Quanzhong = 10.0f;
    Altar().Nengliang = 5;
    Open();
    // A load replaced the records: the row acts on the new one.
    std::vector<Guaiwushuxing> loaded = Slot().Difanglist;
    Slot().Difanglist = loaded;
    // Changed after the row was built: the plus must start from this 20 and reach 21, for one of
    // the 5 points.
    Record(ids[0]).Quanzhong = 20.0f;
    ASSERT_TRUE(Press(0, "增加button"));
    EXPECT_EQ(Record(ids[0]).Quanzhong, 21.0f);
    EXPECT_EQ(Field(0)->GetText(), "21");
    EXPECT_EQ(Altar().Nengliang, 4);
    // The record is gone: the row does nothing.
    std::erase_if(Slot().Difanglist, [&](const Guaiwushuxing& g) { return g.Id == ids[0]; });
    for (const char* button : {"增加button", "减少button"}) {
        // The click itself still succeeds; only its effect is missing, so points and field keep
        // their last values.
        ASSERT_TRUE(Press(0, button));
        EXPECT_EQ(Altar().Nengliang, 4);
        EXPECT_EQ(Field(0)->GetText(), "21");
    }
    Field(0)->SetText("");
    Field(0)->Type("3");
    EXPECT_EQ(Altar().Nengliang, 4);
    // No weight is left to put back, so the typed text simply stays, unlike after a refused
    // change.
    EXPECT_EQ(Field(0)->GetText(), "3");
}

// Weights and points a damaged file can hold: costs count the weights as whole 32-bit
// numbers (NaN as 0) and never leave the points' range.
TEST_F(GuanghuijitanTest, DamagedWeightsAndPointsNeverWrap) {
    // NaN counts as 0, so a step to 1 shortens the distance from 10 to 9 and refunds 1. 1e10
    // counts as kMax, where a plus has no room and costs nothing. Typing 10 there already fills
    // the points at the digit 1. From -5 a plus would give -4, still below 1, so it is refused
    // although it nears 10.
    const Gaibian cases[] = {
        // clang-format off
        {.name = "NaN weight is 0, a step to 1 nears 10", .quanzhong = std::nanf(""), .nengliang = 0, .dongzuo = "+", .xinquanzhong = 1, .xinnengliang = 1, .shuru = "1"},
        {.name = "NaN weight cannot go below 0", .quanzhong = std::nanf(""), .nengliang = 9, .dongzuo = "-", .xinquanzhong = std::nanf(""), .xinnengliang = 9, .shuru = "0"},
        {.name = "plus at a saturated weight stays there", .quanzhong = 1e10f, .nengliang = 0, .dongzuo = "+", .xinquanzhong = static_cast<float>(kMax), .xinnengliang = 0, .shuru = "2147483647"},
        {.name = "minus from a saturated weight refunds", .quanzhong = 1e10f, .nengliang = 0, .dongzuo = "-", .xinquanzhong = static_cast<float>(kMax - 1), .xinnengliang = 1, .shuru = "2147483646"},
        {.name = "a refund at full points stays full", .quanzhong = 11, .nengliang = kMax, .dongzuo = "-", .xinquanzhong = 10, .xinnengliang = kMax, .shuru = "10"},
        {.name = "a huge refund is clamped", .quanzhong = 1e10f, .nengliang = kMax - 5, .dongzuo = "10", .xinquanzhong = 10, .xinnengliang = kMax, .shuru = "10"},
        {.name = "negative weight, step toward the catalogue", .quanzhong = -5, .nengliang = 0, .dongzuo = "+", .xinquanzhong = -5, .xinnengliang = 0, .shuru = "-5"},
        // clang-format on
    };
    Pools({ids[0]}, {}, {});
    CatalogueRow(ids[0]).Quanzhong = 10.0f;
    Open();
    for (const Gaibian& c : cases) {
        SCOPED_TRACE(c.name);
        Record(ids[0]).Quanzhong = c.quanzhong;
        Altar().Nengliang = c.nengliang;
        engine::InputField* field = Field(0);
        const std::string action = c.dongzuo;
        if (action == "+") {
            ASSERT_TRUE(Press(0, "增加button"));
        } else if (action == "-") {
            ASSERT_TRUE(Press(0, "减少button"));
        } else {
            field->SetText("");
            field->Type(action);
        }
        // NaN is unequal even to itself, so EXPECT_EQ could not confirm that the refused step left
        // the record as it was.
        if (std::isnan(c.xinquanzhong)) {
            EXPECT_TRUE(std::isnan(Record(ids[0]).Quanzhong));
        } else {
            // Cannot tell kMax from kMax - 1, which are the same float; for those cases the points
            // and the field's text below show the difference.
            EXPECT_EQ(Record(ids[0]).Quanzhong, c.xinquanzhong);
        }
        EXPECT_EQ(Altar().Nengliang, c.xinnengliang);
        EXPECT_EQ(field->GetText(), c.shuru);
    }
}

// Rows stand 120 apart from 70 down; the list keeps 800 of height up to 6 rows and
// grows by a row's height from 7.
TEST_F(GuanghuijitanTest, TheListGrowsFromSevenRows) {
    struct Hang {
        std::size_t n;
        float gao;
    };
    // Height is 800 plus 120 for each row past the sixth: 7 rows give 920 and 8 give 1040.
    for (const Hang h : {Hang{6, 800.0f}, Hang{7, 920.0f}, Hang{8, 1040.0f}}) {
        SCOPED_TRACE(h.n);
        Pools(std::vector<int32_t>(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(h.n)), {}, {});
        Open();
        ASSERT_EQ(jitan->objlist.size(), h.n);
        for (std::size_t i = 0; i < h.n; ++i) {
            const engine::Vec2 p = jitan->objlist[i]->GetTransform().AnchoredPosition();
            EXPECT_EQ(p.x, 0.0f);
            // The first row stands at 70 - 120 = -50, the second at -170.
            EXPECT_EQ(p.y, 70.0f - 120.0f * static_cast<float>(i + 1));
        }
        EXPECT_EQ(Content()->GetTransform().SizeDelta().y, h.gao);
        // Each opening starts with the list at its top, whatever its length.
        EXPECT_EQ(Content()->GetTransform().AnchoredPosition().y, 0.0f);
        EXPECT_EQ(Content()->GetParent()->name, "Viewport");
        // Lets a frame pass before the next opening; the rebuild test below likewise looks for the
        // old rows' end only after a frame.
        scene.RunFrame(kStep);
    }
}

TEST_F(GuanghuijitanTest, ThePanelIsRebuiltFromScratchOnTheBlankPanel) {
    Pools({ids[0], ids[1]}, {}, {});
    Open();
    engine::Object* panel = Panel();
    EXPECT_TRUE(panel->ActiveInHierarchy());
    // Held as Ref, which reads as null once its object is destroyed; a raw pointer could not be
    // checked after the rebuild.
    const engine::Ref<engine::Object> firstRow = jitan->objlist[0];
    const engine::Ref<engine::Text> firstText = jitan->Nengliangtext;
    Open();
    // The frame completes the removal of the first build, and only then are the references and the
    // child count checked.
    scene.RunFrame(kStep);
    EXPECT_EQ(firstRow.Get(), nullptr);
    EXPECT_EQ(firstText.Get(), nullptr);
    // What is left: the text, the scroll view and the back button, and the demolish and
    // upgrade buttons the home screen adds.
    ASSERT_EQ(panel->ChildCount(), 5);
    engine::Text* text = jitan->Nengliangtext.Get();
    ASSERT_NE(text, nullptr);
    engine::Object* wenben = text->GetObject()->GetParent();
    EXPECT_EQ(wenben->GetParent(), panel);
    EXPECT_EQ(text->GetObject()->name, "文本text");
    EXPECT_EQ(wenben->GetTransform().SizeDelta().x, 750.0f);
    EXPECT_EQ(wenben->GetTransform().SizeDelta().y, 150.0f);
    EXPECT_EQ(wenben->GetTransform().AnchoredPosition().x, 0.0f);
    EXPECT_EQ(wenben->GetTransform().AnchoredPosition().y, -75.0f);
    EXPECT_EQ(text->fontSizeMax, 45.0f);
    EXPECT_EQ(text->alignment, engine::TextAlignment::Left);
    // From the rows' content up through the viewport and the scroll view to the panel.
    EXPECT_EQ(Content()->GetParent()->GetParent()->GetParent(), panel);
    engine::Object* back = nullptr;
    for (engine::Object* child : panel->GetChildren()) {
        // Found by its label, because the home screen's own buttons are children of the same
        // panel.
        if (engine::Text* t = child->FindComponent<engine::Text>("Text"); t != nullptr && t->text == "返回")
            back = child;
    }
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetTransform().AnchoredPosition().x, -287.0f);
    EXPECT_EQ(back->GetTransform().AnchoredPosition().y, -426.0f);
    // Two rows after two openings: the list is started anew and not appended to.
    ASSERT_EQ(jitan->objlist.size(), 2u);
    // The back button hides the blank panel.
    ASSERT_TRUE(back->GetComponent<engine::Button>()->Click());
    EXPECT_FALSE(panel->activeSelf());
    // Once the blank panel is emptied the holy-point text is gone and nothing is shown.
    Kongbaijiayuan::Instance()->Qingkongjiemian();
    scene.RunFrame(kStep);
    EXPECT_EQ(jitan->Nengliangtext.Get(), nullptr);
    // Must cope with the missing text: it neither fails nor creates a new one, so the panel stays
    // empty. The panel object itself outlives the emptying, which is why its pointer can still be
    // used.
    jitan->Xianshinengliang(Altar());
    EXPECT_EQ(panel->ChildCount(), 0);
}

}  // namespace
