/*
 * Drives rewarded-ad requests through the real scene on a manual clock and checks which callbacks
 * run, how many ads show, what is logged and what the player is paid. A test picks the next ad's
 * outcome on RewardedVideoService, asks for the ad through PlayAds or a game feature, and then
 * lets time pass. Waits follow the ad cycle: 1.2 s gets past the first load, and 3.5 s covers an
 * ad and the load after it. Each case builds its own Youxi first, because the instances it uses
 * come from that scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/Tongguanlei.h"
#include "engine/Log.h"
#include "items/Wupinid.h"
#include "peizhi/Ceshi.h"
#include "sdk/RewardedVideoService.h"
#include "tests/peizhi/Pingtaijiaju.h"

namespace {

using pingtai::Frames;
using pingtai::RunFor;
using pingtai::Youxi;
using sdk::RewardedVideoService;
using Outcome = RewardedVideoService::ShowOutcome;

// Gives an empty string when the battle object or its text is absent, so a comparison fails with a
// readable message instead of dereferencing null.
std::string Tip() {
    Zhandou* zhandou = Zhandou::Instance();
    return zhandou != nullptr && zhandou->Tishitext ? zhandou->Tishitext->text : std::string();
}

// Adds up every entry with this id, since the list is not assumed to keep one entry per item. An
// item the player does not hold counts as 0.
int64_t Count(int32_t id) {
    int64_t n = 0;
    for (const auto& w : Save::Dangqiancundang().Wupinlist())
        if (w.Id == id) n += w.Shuliang.Value();
    return n;
}

int64_t Gold() {
    return Count(Wupinid::Jinbi);
}

// Each step of a request sequence: ask for an ad (noting its callback's runs under a
// name), let time pass, or reload the scene.
struct Step {
    // The kind decides which other field is read: name for Request, seconds for Wait, outcome for
    // NextShow, and none for Reload.
    enum class Kind { Request, Wait, Reload, NextShow } kind;
    std::string name;
    double seconds = 0.0;
    Outcome outcome = Outcome::Complete;
};

Step Request(std::string name) {
    return {Step::Kind::Request, std::move(name)};
}
Step Wait(double seconds) {
    return {Step::Kind::Wait, {}, seconds};
}
Step Reload() {
    return {Step::Kind::Reload, {}};
}
// Goes before the Request it is meant for, because the outcome is set on the service ahead of the
// show.
Step NextShow(Outcome outcome) {
    return {Step::Kind::NextShow, {}, 0.0, outcome};
}

// Plays each list of steps on a fresh game, then compares the names of the callbacks that ran, in
// order, with the number of ads shown checked separately. The two can differ: in the case with two
// requests the first ad closes early and pays nothing, so there are 2 shows but only "b" runs. Its
// 3.0 s wait leaves room for the first ad to close and the next to load.
TEST(PlayAdsTest, RequestSequences) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> ran;
        int shows;
    };
    // The first ad is ready 1 s after the start; each ad lasts 2 s and the next one
    // loads 1 s after it closes.
    const std::vector<Case> cases{
        {"not ready, then ready later", {Request("early"), Wait(5.0)}, {}, 0},
        {"one completed ad", {Wait(1.2), Request("a"), Wait(2.5)}, {"a"}, 1},
        {"a second request while the first plays is dropped",
         {Wait(1.2), Request("a"), Request("b"), Wait(2.5)},
         {"a"},
         1},
        {"closed early", {Wait(1.2), NextShow(Outcome::CloseEarly), Request("a"), Wait(4.0)}, {}, 1},
        {"failed to play", {Wait(1.2), NextShow(Outcome::FailToPlay), Request("a"), Wait(4.0)}, {}, 1},
        {"two requests before one reward: the first closed early",
         {Wait(1.2), NextShow(Outcome::CloseEarly), Request("a"), Wait(3.0), Request("b"), Wait(2.5)},
         {"b"},
         2},
        {"a reward after a reload", {Wait(1.2), Request("a"), Reload(), Wait(3.0)}, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Youxi game;
        std::vector<std::string> ran;
        for (const Step& step : c.steps) {
            switch (step.kind) {
                case Step::Kind::Request:
                    PlayAds::Instance()->ShowRewardedAd([&ran, name = step.name] { ran.push_back(name); });
                    // The frame separates neighbouring requests, so "b" arrives while the ad for
                    // "a" is already playing.
                    Frames(1);
                    break;
                case Step::Kind::Wait:
                    RunFor(step.seconds);
                    break;
                case Step::Kind::Reload:
                    game.ctx.GetScene().Reload();
                    // The rest of the sequence runs on the reloaded scene; the callback requested
                    // before the reload must not run there, although its ad counts as shown.
                    Frames(1);
                    break;
                case Step::Kind::NextShow:
                    RewardedVideoService::Get().SetNextShow(step.outcome);
                    break;
            }
        }
        EXPECT_EQ(ran, c.ran);
        EXPECT_EQ(RewardedVideoService::Get().ShowCount(), c.shows);
    }
}

TEST(PlayAdsTest, ARequestWithoutAnAdShowsTheTipAndWarns) {
    Youxi game;
    // Only the three start-up frames have passed, so the first load, which takes 1 s, has not
    // finished.
    PlayAds::Instance()->ShowRewardedAd([] {});
    EXPECT_EQ(Tip(), "正在加载中");
    EXPECT_EQ(game.ctx.GetLog().Count(engine::LogLevel::Warning, "广告还没加载好，请稍后再试！"), 1u);
    // A refused request must leave no callback behind, or a later ad could pay for it.
    EXPECT_FALSE(PlayAds::Instance()->HasPendingCallback());
    EXPECT_EQ(PlayAds::Instance()->Zuidacishu, 10);
}

TEST(PlayAdsTest, AMissingOrMalformedIdentifierMakesEveryLoadFail) {
    for (const char* key : {PlayAds::AppIdKey, PlayAds::AppKeyKey, PlayAds::PlacementIdKey}) {
        for (const char* value : {"", "BAD"}) {
            SCOPED_TRACE(std::string(key) + "=" + value);
            // The bad value is set before the scene is built, so the start-up already sees it.
            // Three keys with two values each make six games.
            Youxi game({}, [&](engine::Context& c) { c.GetConfig().Set(key, value); });
            RunFor(2.5);
            // Two failures within 2.5 s show that a failed load is tried again rather than given
            // up after the first.
            EXPECT_EQ(game.ctx.GetLog().Count(engine::LogLevel::Info, "激励视频广告加载失败"), 2u);
            EXPECT_FALSE(game.ctx.GetLog().Contains("激励视频广告加载成功"));
            PlayAds::Instance()->ShowRewardedAd([] {});
            EXPECT_EQ(Tip(), "正在加载中");
        }
    }
}

TEST(PlayAdsTest, EveryHandlerWritesItsLineAndTheHookRunsBeforeTheCallback) {
    Youxi game;
    RunFor(1.2);
    std::vector<std::string> order;
    // Both functions append to one list, so the comparison below checks their order as well as
    // that each ran once.
    PlayAds::Instance()->OnAdRewarded = [&order] { order.push_back("hook"); };
    PlayAds::Instance()->ShowRewardedAd([&order] { order.push_back("callback"); });
    // Sent while the ad is playing. The click has its own log line and does not disturb the
    // reward.
    RewardedVideoService::Get().Click(PlayAds::Instance()->PlacementId());
    // Long enough for the ad to end and the next one to load, which gives the second load line
    // counted below.
    RunFor(3.5);
    EXPECT_EQ(order, (std::vector<std::string>{"hook", "callback"}));
    const auto& log = game.ctx.GetLog();
    struct Line {
        const char* text;
        std::size_t count;
    };
    // Loaded twice: before the ad and again after it closed.
    for (const Line& line : std::vector<Line>{{"广告已就绪，开始播放！", 1},
                                              {"激励视频广告加载成功: ", 2},
                                              {"激励视频开始播放: {\"placementId\"", 1},
                                              {"激励视频播放结束: {", 1},
                                              {"激励视频广告被点击: ", 1},
                                              {"【验证通过】用户看完了广告，触发发奖事件！", 1},
                                              {"激励视频已关闭: {", 1}})
        EXPECT_EQ(log.Count(engine::LogLevel::Info, line.text), line.count) << line.text;
    // A repeated start-up and registration, as each scene load makes, keeps one loader.
    game.ctx.GetScene().Reload();
    Frames(2);
    EXPECT_EQ(RewardedVideoService::Get().LoaderCount(), 1);
    EXPECT_TRUE(RewardedVideoService::Get().IsDebug());
}

TEST(PlayAdsTest, TheTestButtonPaysOneHundredGoldPerRewardWithoutCounting) {
    Youxi game;
    // The test adds the component itself, since the scene has no button for it.
    Ceshi* ceshi = game.ctx.GetScene().CreateObject("GameManager")->AddComponent<Ceshi>();
    RunFor(1.2);
    const int64_t before = Gold();
    const int32_t count = Save::Dangqiancundang().Dangtianguankanshu;
    for (int i = 0; i < 2; ++i) {
        ceshi->Ceshifangfa();
        // Without the wait for the next load, the second tap would find no ad ready and the total
        // would be 100 instead of 200.
        RunFor(3.5);  // the ad, then the next load
    }
    EXPECT_EQ(Gold(), before + 200);
    // The day's ad count stays as it was, unlike in the run-clear doubling, where a completed ad
    // raises it.
    EXPECT_EQ(Save::Dangqiancundang().Dangtianguankanshu, count);
    EXPECT_EQ(Tip(), "获得物品");
    EXPECT_EQ(game.ctx.GetLog().Count(engine::LogLevel::Info, "看完广告，发 100 个 id=0 物品"), 2u);
    std::size_t clicks = 0;
    // Compares the whole line, because other lines, such as the prompt to tap the login button,
    // contain the same word.
    for (const auto& line : game.ctx.GetLog().Lines()) clicks += line.text == "点击" ? 1 : 0;
    EXPECT_EQ(clicks, 2u);
    // The scene offers no test button.
    EXPECT_EQ(game.ctx.GetScene().FindByName("Ceshibutton"), nullptr);
}

// The run-clear doubling asks for its ad through the stand-in.
TEST(PlayAdsTest, TheRunClearDoublingThroughTheAdStandIn) {
    struct Case {
        const char* name;
        int32_t watched;
        Outcome outcome;
        int64_t gems;
        int32_t watchedAfter;
        int shows;
        bool buttonShown;
    };
    // At the limit of 10 the 3 gems are paid with no ad and the count stays at 10. Below it, a
    // completed ad pays 3 and moves the count from 4 to 5. An ad closed early pays nothing, leaves
    // the count at 4 and keeps the button visible.
    const std::vector<Case> cases{
        {"at the day's limit", 10, Outcome::Complete, 3, 10, 0, false},
        {"a completed ad", 4, Outcome::Complete, 3, 5, 1, false},
        {"closed early", 4, Outcome::CloseEarly, 0, 4, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Youxi game;
        RunFor(1.2);
        Save::Dangqiancundang().Dangtianguankanshu = c.watched;
        engine::Object* button = game.ctx.GetScene().CreateObject("翻倍");
        Tongguanlei bundle;
        bundle.Qianlibaoshi = 3;
        RewardedVideoService::Get().SetNextShow(c.outcome);
        // Taken before the request so that gems already in the save do not affect the result.
        const int64_t before = Count(Wupinid::Qianlibaoshi);
        Zhandou::Instance()->Guanggaofanbei(bundle, button);
        RunFor(3.0);
        EXPECT_EQ(Count(Wupinid::Qianlibaoshi) - before, c.gems);
        EXPECT_EQ(Save::Dangqiancundang().Dangtianguankanshu, c.watchedAfter);
        EXPECT_EQ(RewardedVideoService::Get().ShowCount(), c.shows);
        EXPECT_EQ(button->activeSelf(), c.buttonShown);
    }
}

}  // namespace
