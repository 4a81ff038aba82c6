/*
 * Checks the platform start-up and the login panel: a start that happens once or fails with two
 * error lines, remembered accounts, the countdown that locks the cloud buttons, failed logins,
 * logout, and answers that arrive after a scene reload. Tests set the platform's next answer on
 * AccountService, trigger it by building the scene or tapping a button, and advance the manual
 * clock. The buttons take taps only when the countdown has ended and the platform has started.
 * Countdown records the labels that really appear, and FullCountdown builds the list they are
 * compared with.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "tests/peizhi/Pingtaijiaju.h"

namespace {

using pingtai::Frames;
using pingtai::RunFor;
using pingtai::Youxi;
using sdk::AccountService;
using ::testing::HasSubstr;

// The upload label at every frame of `seconds`, each change once.
std::vector<std::string> Countdown(double seconds) {
    // Needs a running scene with an upload label, which is read without a null check.
    std::vector<std::string> labels;
    engine::Scene& scene = engine::Context::Current().GetScene();
    const double end = scene.GameTime() + seconds;
    auto note = [&] {
        const std::string now = Youxi::Label(Youxi::Upload())->text;
        // Comparing with the last entry folds frames that show the same tenth into one, so the
        // result does not depend on the frame length as long as no tenth is skipped.
        if (labels.empty() || labels.back() != now) labels.push_back(now);
    };
    // Records the label before any frame runs, so the starting value is part of the list.
    note();
    // The small margin absorbs rounding in the summed steps; without it a time just short of the
    // end would run one frame too many.
    while (scene.GameTime() + 1e-9 < end) {
        scene.RunFrame(pingtai::kStep);
        note();
    }
    return labels;
}

std::vector<std::string> FullCountdown(const char* label) {
    std::vector<std::string> labels;
    // Counts in whole tenths to avoid rounding: 29 gives "2.9" and 0 gives "0.0". With the bare
    // label at the end the list has 32 entries.
    for (int tenth = 30; tenth >= 0; --tenth)
        labels.push_back(std::string(label) + " " + std::to_string(tenth / 10) + "." +
                         std::to_string(tenth % 10));
    labels.push_back(label);
    return labels;
}

TEST(SDKManagerTest, StartsOnceAcrossTwoReloadsAndALateSubscriberIsNotCalled) {
    Youxi game;
    EXPECT_TRUE(SDKManager::IsInitialized());
    for (int i = 0; i < 2; ++i) {
        game.ctx.GetScene().Reload();
        // Gives a repeated start time to answer, so that a second success line would show up in
        // the count below.
        Frames(3);
    }
    EXPECT_EQ(game.ctx.GetLog().Count(engine::LogLevel::Info, "SDK 初始化成功"), 1u);
    EXPECT_EQ(game.ctx.GetScene().FindAll<SDKManager>(true).size(), 1u);
    int calls = 0;
    // Subscribes after the platform is ready. Neither subscribing nor a further Initialize may
    // call it, so code that subscribes late has to ask IsInitialized.
    SDKManager::OnSDKReady().Subscribe([&] { ++calls; });
    SDKManager::Instance()->Initialize();
    Frames(3);
    EXPECT_EQ(calls, 0);
    // Consent after the start only stores the setting and logs.
    SDKManager::Instance()->AcceptPrivacyAndInit();
    Frames(3);
    EXPECT_EQ(game.ctx.GetSettings().GetInt(SDKManager::PrivacyAcceptedKey), 1);
    EXPECT_TRUE(game.ctx.GetLog().Contains("玩家已同意隐私协议，开始初始化 SDK"));
    EXPECT_EQ(game.ctx.GetLog().Count(engine::LogLevel::Info, "SDK 初始化成功"), 1u);
}

TEST(SDKManagerTest, AFailedStartWritesItsTwoLinesAndTheCloudButtonsStayLocked) {
    struct Case {
        const char* name;
        std::function<void(engine::Context&)> spoil;
        const char* second;
    };
    const std::vector<Case> cases{
        {"missing client id", [](engine::Context& c) { c.GetConfig().Set(SDKManager::ClientIdKey, ""); },
         "配置错误，请检查开发者中心"},
        {"malformed public key",
         [](engine::Context& c) { c.GetConfig().Set(SDKManager::PublicKeyKey, "短"); },
         "配置错误，请检查开发者中心"},
        {"internal error",
         [](engine::Context&) {
             // Set before the build, because the start-up takes its answer in the first frames.
             // Code 500 leads to a different second line from the configuration errors.
             AccountService::Get().SetNextInit(AccountService::InitOutcome::Fail, 500, "内部");
         },
         "参数或内部错误"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Youxi game({}, c.spoil);
        RunFor(2.0);
        EXPECT_FALSE(SDKManager::IsInitialized());
        const auto& lines = game.ctx.GetLog().Lines();
        std::vector<std::string> errors;
        for (const auto& line : lines)
            if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
        // Stops the test here because the next lines read the first two entries.
        ASSERT_GE(errors.size(), 2u);
        EXPECT_THAT(errors[0], HasSubstr("SDK 初始化失败"));
        EXPECT_EQ(errors[1], c.second);
        EXPECT_FALSE(Youxi::Upload()->interactable);
        EXPECT_FALSE(Youxi::Download()->interactable);
    }
}

TEST(TapdengluTest, ARememberedAccountShowsTheButtonsLockedThroughTheCountdownThenTakingTaps) {
    // Supplies a folder that outlives the first game, so the second one can find the account
    // remembered there.
    engine::Context holder;
    const std::string folder = (holder.DataFolder() / "game").string();
    {
        Youxi first(SaveFixture::InFolder(folder));
        Youxi::LogIn();
        // If the first login failed, the second game would have nothing to remember and the checks
        // below would mislead.
        ASSERT_TRUE(Youxi::Panel()->currentAccount);
    }
    Youxi game(SaveFixture::InFolder(folder));
    // The check answered on the start-up frames: shown, locked, counting down.
    EXPECT_TRUE(Youxi::Shown(Youxi::Upload()));
    EXPECT_TRUE(Youxi::Shown(Youxi::Download()));
    EXPECT_EQ(Youxi::Label(Youxi::Panel()->DengluButton.Get())->text, "切换账号");
    EXPECT_FALSE(Youxi::Upload()->interactable);
    EXPECT_EQ(Youxi::Label(Youxi::Upload())->text, "上传存档 3.0");
    // Runs for 3.5 s, longer than the countdown, so the bare label after "0.0" is caught too.
    EXPECT_EQ(Countdown(3.5), FullCountdown("上传存档"));
    EXPECT_EQ(Youxi::Label(Youxi::Download())->text, "下载存档");
    EXPECT_TRUE(Youxi::Upload()->interactable);
    EXPECT_TRUE(Youxi::Download()->interactable);
    // Opened, the panel counts down again, refusing taps until the end.
    Youxi::Click(Youxi::Panel()->yonghuButton);
    EXPECT_FALSE(Youxi::Click(Youxi::Upload()));
    RunFor(3.0);
    // The labels from 3.0 to 0.0 are 31 steps of a tenth, about 3.1 s. A tap after 3.0 s is
    // therefore still refused, and one after 3.2 s is taken.
    EXPECT_FALSE(Youxi::Click(Youxi::Upload()));
    RunFor(0.2);
    EXPECT_TRUE(Youxi::Click(Youxi::Upload()));
    // The open id reaches the log masked: its last four characters only.
    const std::string openId = game.OpenId();
    EXPECT_TRUE(game.ctx.GetLog().Contains("自动登录成功，欢迎回来：星途旅人, OpenID: ****" +
                                           openId.substr(openId.size() - 4)));
    // The masked line alone would not rule out the full id in some other line, so every line is
    // searched.
    for (const auto& line : game.ctx.GetLog().Lines()) EXPECT_EQ(line.text.find(openId), std::string::npos);
}

TEST(TapdengluTest, TheCountdownEndsWithTheButtonsRefusingTapsWhenThePlatformNeverStarted) {
    // The start-up never answers, which is different from failing: the platform simply stays not
    // started.
    Youxi game(
        {}, [](engine::Context&) { AccountService::Get().SetNextInit(AccountService::InitOutcome::Never); });
    Tapdenglu* panel = Youxi::Panel();
    EXPECT_FALSE(Youxi::Shown(Youxi::Upload()));
    // Only the start-up check or a login gives an account; without the platform neither
    // runs, so the panel is handed one to show the logged-in look.
    panel->currentAccount = sdk::Account{.nickname = "n", .avatarUrl = "a", .openId = "id1"};
    panel->Dakaidenglujiemian();
    // The countdown depends on the account alone and runs to its end, but the unlock after it also
    // needs a started platform.
    EXPECT_EQ(Countdown(3.5), FullCountdown("上传存档"));
    EXPECT_TRUE(Youxi::Shown(Youxi::Upload()));
    EXPECT_FALSE(Youxi::Upload()->interactable);
    EXPECT_FALSE(Youxi::Download()->interactable);
    // The login button still asks the platform, which refuses before a start-up.
    panel->currentAccount.reset();
    Youxi::Click(panel->DengluButton);
    Frames(3);
    EXPECT_TRUE(game.ctx.GetLog().Contains("登录失败，出现异常：[1002]"));
}

TEST(TapdengluTest, ReopeningRestartsTheCountdownWithOneCountdownAtATime) {
    Youxi game;
    Youxi::LogIn();
    Youxi::Click(Youxi::Panel()->yonghuButton);
    RunFor(1.0);
    // Only the whole second is compared, as the exact tenth depends on how the frames fall.
    EXPECT_THAT(Youxi::Label(Youxi::Upload())->text, HasSubstr("上传存档 2."));
    Youxi::Click(Youxi::Panel()->yonghuButton);
    EXPECT_EQ(Youxi::Label(Youxi::Upload())->text, "上传存档 3.0");
    // If the first countdown were still running, its lower values would mix with the new ones and
    // the lists would differ.
    EXPECT_EQ(Countdown(3.5), FullCountdown("上传存档"));
    EXPECT_TRUE(Youxi::Upload()->interactable);
}

TEST(TapdengluTest, CancelFailureNoAccountAndLogout) {
    using Login = AccountService::LoginOutcome;
    struct Case {
        Login outcome;
        const char* line;
    };
    for (const Case& c : std::vector<Case>{{Login::Cancel, "用户取消登录"},
                                           {Login::Fail, "登录失败，出现异常：[77] 拒绝"},
                                           {Login::NoAccount, "登录失败，出现异常：登录没有返回账号"}}) {
        SCOPED_TRACE(c.line);
        Youxi game;
        // The code and text are passed for all three outcomes, but only Fail puts them in its
        // line, as "[77] 拒绝".
        AccountService::Get().SetNextLogin(c.outcome, 77, "拒绝");
        Youxi::LogIn();
        EXPECT_TRUE(game.ctx.GetLog().Contains(c.line));
        EXPECT_FALSE(Youxi::Panel()->currentAccount);
        EXPECT_FALSE(Youxi::Shown(Youxi::Upload()));
        EXPECT_EQ(Youxi::Label(Youxi::Panel()->DengluButton.Get())->text, "登录");
    }
    Youxi game;
    Youxi::LogIn();
    ASSERT_TRUE(Youxi::Shown(Youxi::Upload()));
    EXPECT_TRUE(game.ctx.GetLog().Contains(
        "登录成功，当前用户昵称：星途旅人, 头像：https://avatar.example/xingtu/traveller.png"));
    // The same button that logged in now logs out, because the panel holds an account.
    Youxi::Click(Youxi::Panel()->DengluButton);
    Frames(3);
    EXPECT_TRUE(game.ctx.GetLog().Contains("已退出账号"));
    EXPECT_FALSE(Youxi::Shown(Youxi::Upload()));
    EXPECT_FALSE(Youxi::Shown(Youxi::Download()));
    EXPECT_EQ(Youxi::Info(), "当前未登录");
    EXPECT_FALSE(AccountService::Get().LoggedIn());
}

TEST(TapdengluTest, ACheckOrLoginAnsweringAfterAReloadNeverTouchesTheOldPanel) {
    Youxi game;
    // Delays the platform's answers so that the login is still waiting when the scene is reloaded.
    AccountService::Get().SetLatency(10);
    // References are kept instead of plain pointers so that the test can ask whether the objects
    // were destroyed.
    const engine::Ref<Tapdenglu> old = Youxi::Panel();
    engine::Ref<engine::Text> oldLabel = old->loginButtonText;
    Youxi::Click(old->yonghuButton);
    Youxi::Click(old->DengluButton);
    game.ctx.GetScene().Reload();
    Frames(1);
    ASSERT_TRUE(oldLabel.IsDestroyed());
    RunFor(1.0);
    // The old login's Task ended with its panel: no success line, the old label untouched.
    EXPECT_FALSE(game.ctx.GetLog().Contains("登录成功"));
    // The label's text can still be read through the reference after its destruction, which shows
    // that the late answer did not write to it.
    EXPECT_EQ(oldLabel->text, "登录");
    // The new panel ran its own start-up check.
    EXPECT_TRUE(game.ctx.GetLog().Contains("当前未登录，请点击登录按钮"));
    EXPECT_TRUE(old.IsDestroyed());
    EXPECT_NE(Youxi::Panel(), old.Raw());
}

TEST(TapdengluTest, AFailedCheckFallsBackToTheLoggedOutLook) {
    Youxi game({}, [](engine::Context&) {
        // Set before the build, since the panel's check runs during the start-up frames. Code 9
        // and the text appear in the log as "[9] 超时".
        AccountService::Get().SetNextCurrentAccount(AccountService::AccountOutcome::Fail, {}, 9, "超时");
    });
    Frames(3);
    EXPECT_TRUE(game.ctx.GetLog().Contains("检查登录状态异常：[9] 超时"));
    EXPECT_FALSE(Youxi::Shown(Youxi::Upload()));
    EXPECT_EQ(Youxi::Label(Youxi::Panel()->DengluButton.Get())->text, "登录");
}

}  // namespace
