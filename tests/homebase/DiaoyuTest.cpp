// The pond on the built scene with a manual clock: the pace by mastery, the buttons and
// texts while an action runs, the catch by scripted draws, the ticks and acceleration
// time it pays, the experience and the save it writes.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/Save.h"
#include "core/SaveFile.h"
#include "engine/Button.h"
#include "engine/Context.h"
#include "engine/Format.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "homebase/Diaoyu.h"
#include "homebase/Jiayuan.h"
#include "homebase/Kongdiid.h"
#include "homebase/Zhihuijineng.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "runs/Shijieleixing.h"
#include "runs/Waichu.h"
#include "scene/SceneBuilder.h"
#include "tests/core/SaveFixture.h"

namespace {

using L = Zhihuileixing;

// A draw that makes Range(5, 16) give t.
float TDraw(int32_t t) {
    return (static_cast<float>(t - 5) + 0.5f) / 11.0f;
}
// A draw that makes Range(0, 6) give the junk index i.
float IndexDraw(int32_t i) {
    return (static_cast<float>(i) + 0.5f) / 6.0f;
}

class DiaoyuTest : public SaveFixture {
protected:
    DiaoyuTest() {
        SceneBuilder::Install(scene);
        scene.RunFrame(0.1f);
        // A slot with a hero, so that an unforced save writes, and no masteries: each
        // test gives the ones it needs.
        Slot().Jueselist.emplace_back();
        Slot().Zhihuilist.clear();
        Slot().DQshijie = Shijieleixing::Yuanshishijie;
        scene.RunFrame(0.1f);
        diaoyu = Diaoyu::Instance();
        panel = Waichu::Instance()->chitangbeijing.Get();
        panel->SetActive(true);  // as the outing menu's "池塘" shows it
    }

    static GameData& Slot() { return Save::Dangqiancundang(); }
    static Zhihuijineng& Mastery(L kind, int32_t level) {
        return Slot().Zhihuilist.emplace_back(kind, "", "", level, 10000, 0, true);
    }
    static int64_t Bag(int32_t id) { return Wupin::Instance()->Zongshuliang(id); }
    std::string Text() const { return diaoyu->chitangshouhuotext->text; }
    bool Press(const char* path) {
        engine::Object* o = panel != nullptr ? panel->Find(path) : nullptr;
        engine::Button* b = o != nullptr ? o->GetComponent<engine::Button>() : nullptr;
        return b != nullptr && b->Click();
    }
    std::vector<bool> Interactable() const {
        return {diaoyu->diaoyubutton->interactable, diaoyu->dashuibutton->interactable,
                diaoyu->chitangfanhuibutton->interactable};
    }
    void Frame() {
        ctx.GetClock().Advance(0.1);
        scene.RunFrame(0.1f);
    }
    // Runs frames of 0.1 s until the buttons are back (at most `most` frames, counted in
    // `frames`) and answers the progress texts left showing on the way, in order. The
    // step that reaches 100 is followed by the catch in the same frame.
    std::vector<std::string> RunToEnd(int most = 200) {
        std::vector<std::string> shown;
        frames = 0;
        for (int i = 0; i < most && !diaoyu->diaoyubutton->interactable; ++i) {
            Frame();
            ++frames;
            const std::string t = Text();
            if (t.find("进行中") != std::string::npos && (shown.empty() || shown.back() != t))
                shown.push_back(t);
        }
        return shown;
    }

    engine::Scene& scene = ctx.GetScene();
    Diaoyu* diaoyu = nullptr;
    engine::Object* panel = nullptr;
    int frames = 0;
};

// The step every 0.1 s follows the last mastery of the action's kind, between 2 and 10;
// without one (or with a damaged negative level) an action still ends, yielding one item.
TEST_F(DiaoyuTest, TheStepFollowsTheMasteryAndEveryActionEnds) {
    struct Case {
        const char* name;
        std::vector<int32_t> levels;  // water masteries in list order; empty: none
        int32_t step, count;          // count -1: a damaged level, whose yield is not pinned here
    };
    const std::vector<Case> cases = {
        {"none", {}, 2, 1},         {"level 1", {1}, 2, 1},         {"level 5", {5}, 3, 1},
        {"level 10", {10}, 4, 1},   {"level 19", {19}, 5, 1},       {"level 20", {20}, 6, 2},
        {"level 40", {40}, 10, 3},  {"level 60", {60}, 10, 4},      {"last counts", {40, 1}, 2, 1},
        {"negative", {-30}, 2, -1}, {"huge", {2147483647}, 10, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Slot().Zhihuilist.clear();
        Mastery(L::Diaoyujingtong, 60);  // another kind never paces water
        for (int32_t level : c.levels) Mastery(L::Dashuijingtong, level);
        ctx.GetRandom().SetGameplayScript({TDraw(7)});
        ASSERT_TRUE(Press("打水Button"));
        const std::vector<std::string> shown = RunToEnd();
        ASSERT_TRUE(diaoyu->diaoyubutton->interactable) << "the action never ended";
        const int32_t steps = (100 + c.step - 1) / c.step;
        EXPECT_EQ(frames, steps);
        ASSERT_EQ(static_cast<int32_t>(shown.size()), steps - 1);
        for (int32_t k = 0; k + 1 < steps; ++k)
            EXPECT_EQ(shown[static_cast<std::size_t>(k)],
                      "打水进行中\n" + std::to_string((k + 1) * c.step) + "%");
        if (c.count > 0) {
            EXPECT_EQ(Text(), "打水结束\n收获[水]*" + std::to_string(c.count) + "\n加速时间增加7");
        }
    }
}

// While an action runs no button of the panel takes a click, the back button included;
// when it ends all three do again. Kaishidiaoyu leaves the buttons alone.
TEST_F(DiaoyuTest, TheButtonsWaitForTheRunningAction) {
    Mastery(L::Diaoyujingtong, 40);
    ASSERT_TRUE(Press("钓鱼Button"));
    EXPECT_EQ(Interactable(), (std::vector<bool>{false, false, false}));
    Frame();
    EXPECT_EQ(Text(), "钓鱼进行中\n10%");
    EXPECT_FALSE(Press("池塘返回Button"));
    EXPECT_FALSE(Press("打水Button"));
    EXPECT_TRUE(panel->activeSelf());
    const std::vector<std::string> shown = RunToEnd();
    EXPECT_EQ(frames, 9) << "one action alone ran";
    ASSERT_EQ(shown.size(), 8u);
    EXPECT_EQ(shown.back(), "钓鱼进行中\n90%");
    EXPECT_EQ(Interactable(), (std::vector<bool>{true, true, true}));
    EXPECT_NE(Text().find("钓鱼结束\n"), std::string::npos) << Text();
    ASSERT_TRUE(Press("池塘返回Button"));
    EXPECT_FALSE(panel->activeSelf());

    diaoyu->Kaishidiaoyu(Diaoyu::Chitangdongzuo::dashui);
    EXPECT_EQ(Interactable(), (std::vector<bool>{true, true, true}));
    Frame();
    EXPECT_EQ(Text(), "打水进行中\n2%") << "no water mastery: level 0";
}

// The catch by scripted draws in the order t, index, r: fish four times in five, else
// the junk item at the index; the count from the mastery, the text byte for byte.
TEST_F(DiaoyuTest, TheCatchFollowsTheDraws) {
    struct Case {
        Diaoyu::Chitangdongzuo dongzuo;
        std::vector<float> draws;
        int32_t item;
        std::string text;
    };
    using D = Diaoyu::Chitangdongzuo;
    const std::vector<Case> cases = {
        {D::dashui, {TDraw(5)}, Wupinid::Shui, "打水结束\n收获[水]*2\n加速时间增加5"},
        {D::diaoyu, {TDraw(15), IndexDraw(3), 0.0f}, Wupinid::Yu, "钓鱼结束\n收获[鱼]*2\n加速时间增加15"},
        {D::diaoyu, {TDraw(9), IndexDraw(5), 0.79f}, Wupinid::Yu, "钓鱼结束\n收获[鱼]*2\n加速时间增加9"},
        {D::diaoyu, {TDraw(6), IndexDraw(0), 0.8f}, Wupinid::Mucai, "钓鱼结束\n收获[木材]*2\n加速时间增加6"},
        {D::diaoyu, {TDraw(6), IndexDraw(1), 0.9f}, Wupinid::Pobu, "钓鱼结束\n收获[破布]*2\n加速时间增加6"},
        {D::diaoyu, {TDraw(6), IndexDraw(2), 0.9f}, Wupinid::Yingke, "钓鱼结束\n收获[硬壳]*2\n加速时间增加6"},
        {D::diaoyu, {TDraw(6), IndexDraw(3), 0.9f}, Wupinid::Gutou, "钓鱼结束\n收获[骨头]*2\n加速时间增加6"},
        {D::diaoyu,
         {TDraw(6), IndexDraw(4), 0.9f},
         Wupinid::Shengxiudechilun,
         "钓鱼结束\n收获[生锈的齿轮]*2\n加速时间增加6"},
        {D::diaoyu,
         {TDraw(6), IndexDraw(5), 0.99f},
         Wupinid::Feiliao,
         "钓鱼结束\n收获[废料]*2\n加速时间增加6"},
    };
    const std::vector<int32_t> every = {Wupinid::Shui,
                                        Wupinid::Yu,
                                        Wupinid::Mucai,
                                        Wupinid::Pobu,
                                        Wupinid::Yingke,
                                        Wupinid::Gutou,
                                        Wupinid::Shengxiudechilun,
                                        Wupinid::Feiliao};
    Mastery(L::Diaoyujingtong, 20);
    Mastery(L::Dashuijingtong, 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<int64_t> before;
        for (int32_t id : every) before.push_back(Bag(id));
        ctx.GetRandom().SetGameplayScript(c.draws);
        ASSERT_TRUE(Press(c.dongzuo == D::diaoyu ? "钓鱼Button" : "打水Button"));
        RunToEnd();
        EXPECT_EQ(Text(), c.text);
        EXPECT_EQ(ctx.GetRandom().ScriptRemaining(), 0u) << "every scripted draw was taken";
        for (std::size_t i = 0; i < every.size(); ++i)
            EXPECT_EQ(Bag(every[i]) - before[i], every[i] == c.item ? 2 : 0) << every[i];
    }
}

// The same t advances the home base by t ticks and stores t seconds of acceleration
// time, never past a day; the mastery gains 50 experience, a missing one stays missing.
TEST_F(DiaoyuTest, TicksAccelerationAndExperienceFromOneAction) {
    struct Case {
        int32_t t, jiasu, jiasuAfter;
        bool mastery;
    };
    const std::vector<Case> cases = {
        {5, 0, 5, true},
        {12, 100, 112, true},
        {15, 86395, 86400, true},
        {11, 86400, 86400, false},
    };
    Kongdi& mine = Jiayuan::Instance()->Xinjiankongdi();
    mine.Id = Kongdiid::Caikuangchang;
    mine.Level = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        Slot().Zhihuilist.clear();
        if (c.mastery) Mastery(L::Dashuijingtong, 3).Exp = 70;
        Slot().Jiasushijian = c.jiasu;
        Slot().Kongdilist().back().Jindu = 0;
        ctx.GetRandom().SetGameplayScript({TDraw(c.t)});
        ASSERT_TRUE(Press("打水Button"));
        RunToEnd();
        EXPECT_EQ(Slot().Kongdilist().back().Jindu, c.t);
        EXPECT_EQ(Slot().Jiasushijian, c.jiasuAfter);
        if (c.mastery) {
            ASSERT_EQ(Slot().Zhihuilist.size(), 1u);
            EXPECT_EQ(Slot().Zhihuilist[0].Exp, 120);
            EXPECT_EQ(Slot().Zhihuilist[0].Level, 3);
        } else {
            EXPECT_TRUE(Slot().Zhihuilist.empty());
        }
    }
}

// A finished action writes the slot to the file, its catch and acceleration time in it.
TEST_F(DiaoyuTest, AFinishedActionIsSaved) {
    Mastery(L::Dashuijingtong, 40);
    Slot().Jiasushijian = 30;
    ctx.GetRandom().SetGameplayScript({TDraw(8)});
    ASSERT_TRUE(Press("打水Button"));
    for (int i = 0; i < 9; ++i) Frame();
    const auto midway = Parsed(Save::Zhucundang);
    const int32_t jiasuMidway = midway ? midway->Cundanglist.front()->Jiasushijian : -1;
    EXPECT_NE(jiasuMidway, 38) << "nothing of a running action is saved";
    RunToEnd();
    const std::optional<SaveFile> file = Parsed(Save::Zhucundang);
    ASSERT_TRUE(file.has_value());
    GameData saved = engine::Json::Copy(*file->Cundanglist.front());
    EXPECT_EQ(saved.Jiasushijian, 38);
    int64_t water = 0;
    for (const Wupinshuxing& w : saved.Wupinlist())
        if (w.Id == Wupinid::Shui) water += w.Shuliang.Value();
    EXPECT_EQ(water, 3);
    ASSERT_FALSE(saved.Zhihuilist.empty());
    EXPECT_EQ(saved.Zhihuilist.back().Exp, 50);
}

}  // namespace
