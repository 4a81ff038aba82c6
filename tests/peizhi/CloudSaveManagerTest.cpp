/*
 * Presses the cloud-save buttons of a running game and checks the effect on the cloud archives,
 * the local save file, the live save data and the log. Each test builds a Youxi game and drives it
 * through clicks or direct calls, then advances simulated time with RunFor or Frames before
 * reading the results. CloudSaveService plays the server: Seed puts archives in place, while the
 * FailNext calls and ListNothingNext script the answer to a coming request. Log lines are matched
 * by text and often by count, so their exact wording is part of what is tested.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "homebase/Jiayuan.h"
#include "tests/peizhi/Pingtaijiaju.h"

namespace {

using pingtai::Frames;
using pingtai::RunFor;
using pingtai::Youxi;
using sdk::CloudSaveService;
using ::testing::HasSubstr;

// Searching backwards from position 0 can only match at index 0, so this tests the prefix without
// scanning the rest of the text. An empty prefix matches every text.
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

TEST(CloudSaveManagerTest, UploadsFromOneSlotUpdateItsArchiveAndAnotherSlotGetsItsOwn) {
    Youxi game;
    Youxi::LogIn();
    Save* save = Save::Instance();
    Youxi::SaveNow();
    const std::string first = *game.ReadText("a.dat");
    Youxi::Click(Youxi::Upload());
    // Outlasts the one-second lock that a tap puts on the button, so the next click is not
    // swallowed.
    RunFor(1.2);
    Save::Dangqiancundang().leijitianshu = 5;
    Youxi::SaveNow();
    const std::string second = *game.ReadText("a.dat");
    // The two saves must differ, or the byte comparison further down could not tell an updated
    // archive from the first upload left in place.
    ASSERT_NE(first, second);
    Youxi::Click(Youxi::Upload());
    RunFor(1.2);
    // The slot in play names the archive: the file as last saved, without saving first.
    save->saveFile.Dangqiancundang = 2;
    // Day 9 exists only in memory. If the upload saved first, the slot 2 archive would differ from
    // the second file and the byte check below would fail.
    Save::Dangqiancundang().leijitianshu = 9;
    Youxi::Click(Youxi::Upload());
    RunFor(1.2);

    CloudSaveService& cloud = CloudSaveService::Get();
    const std::vector<sdk::Archive> archives = cloud.Archives(game.OpenId());
    ASSERT_EQ(archives.size(), 2u);
    std::vector<std::string> names;
    for (const auto& a : archives) {
        names.push_back(a.name);
        EXPECT_EQ(a.summary, "版本:38");
        EXPECT_EQ(a.playtime, 0);
        // The slot is read from the last character of the name, so save_slot_2 gives slot_2. This
        // holds for single-digit slots only.
        EXPECT_EQ(a.extra, "slot_" + a.name.substr(a.name.size() - 1));
        EXPECT_EQ(pingtai::Bytes(second), cloud.Bytes(game.OpenId(), a));
    }
    // Sorted so that the check does not depend on the order in which the service lists archives.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"save_slot_0", "save_slot_2"}));
    const auto& log = game.ctx.GetLog();
    // Three clicks take three paths: create for slot 0, update for slot 0, create for slot 2. The
    // creation line names its slot and is counted for slot 0 alone, while the success and click
    // lines count all three.
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "[CloudSave] 首次创建云存档 (save_slot_0)"), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "[CloudSave] 更新已有云存档 (UUID: "), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "[CloudSave] 上传成功！UUID: "), 3u);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "[CloudSave] 点击了上传云存档按钮"), 3u);
}

TEST(CloudSaveManagerTest, UploadingWithoutASaveFileLogsThePathAndSendsNothing) {
    Youxi game;
    Youxi::LogIn();
    // The start-up wrote the new game's file: gone, the upload finds nothing to send.
    for (const char* name : {Save::Zhucundang, Save::Beifencundang})
        ASSERT_TRUE(game.ctx.GetFiles().Delete(name).ok);
    Youxi::Click(Youxi::Upload());
    // Read before any time runs: the lock comes with the tap itself, even when there turns out to
    // be nothing to send.
    EXPECT_FALSE(Youxi::Upload()->interactable);
    RunFor(1.1);
    EXPECT_EQ(
        game.ctx.GetLog().Count(engine::LogLevel::Error, "[CloudSave] 本地存档不存在，跳过上传。Path: " +
                                                             (game.ctx.DataFolder() / "a.dat").string()),
        1u);
    EXPECT_TRUE(CloudSaveService::Get().Archives(game.OpenId()).empty());
    // The tap locked the button for one second.
    EXPECT_TRUE(Youxi::Upload()->interactable);
}

TEST(CloudSaveManagerTest, TheInformationTextInLocalTimeAndWithAnUnknownVersion) {
    Youxi game;
    Youxi::LogIn();
    // Eight hours is 28800 seconds. The expected 08:00 is therefore midnight UTC at kNow, shifted
    // by the zone; without the shift the text would read 00:00.
    game.ctx.GetClock().SetZoneOffset(8 * 3600);
    // No summary is seeded, which is what makes the version line fall back to 未知.
    CloudSaveService::Get().Seed(game.OpenId(), {.name = "save_slot_0", .modifiedTime = SaveFixture::kNow},
                                 {1});
    Youxi::Cloud()->RefreshInfo();
    Frames(4);
    EXPECT_EQ(Youxi::Info(), "保存时间：2026-01-01 08:00\n云端存档版本：未知");
    // A failed list keeps its line unprefixed; a failed account query is logged and
    // leaves the text as it was.
    CloudSaveService::Get().FailNext(CloudSaveService::Call::List, 12, "忙");
    Youxi::Cloud()->RefreshInfo();
    Frames(4);
    EXPECT_EQ(Youxi::Info(), "获取存档信息失败");
    EXPECT_EQ(game.ctx.GetLog().Count(engine::LogLevel::Error, "获取云存档信息失败: [12] 忙"), 1u);
    EXPECT_FALSE(game.ctx.GetLog().Contains("[CloudSave] 获取云存档信息失败"));
    sdk::AccountService::Get().SetNextCurrentAccount(sdk::AccountService::AccountOutcome::Fail, {}, 3,
                                                     "断开");
    Youxi::Cloud()->RefreshInfo();
    Frames(4);
    EXPECT_EQ(Youxi::Info(), "获取存档信息失败");
    EXPECT_EQ(game.ctx.GetLog().Count(engine::LogLevel::Error, "[CloudSave] 获取账号信息失败: [3] 断开"), 1u);
    // A single empty listing stands in for an account without archives, so the one seeded above
    // need not be removed.
    CloudSaveService::Get().ListNothingNext();
    Youxi::Cloud()->RefreshInfo();
    Frames(4);
    EXPECT_EQ(Youxi::Info(), "当前无云存档");
}

TEST(CloudSaveManagerTest, ADownloadReplacesTheLocalFileOnlyWithAReadableSaveFile) {
    // One downloaded payload and its expected fate: bytes is what the cloud serves, installs says
    // whether it may replace the local file, and line is the log text that must appear.
    struct Case {
        const char* name;
        std::string bytes;
        bool installs;
        const char* line;
    };
    // Sealing a file asks the engine for its log: a Context beside the games'.
    engine::Context outside;
    // Day 77 against the local day 3 set below shows at once which of the two saves is live or on
    // disk.
    const std::string good = pingtai::SealedSave(77);
    const std::vector<Case> cases{
        {"a file of this build", good, true, "[CloudSave] 云存档已下载并覆盖本地文件。"},
        {"zero bytes", "", false, "[CloudSave] 下载到的数据为空。"},
        {"garbage", "这不是存档", false, "[CloudSave] 下载的数据不是本游戏可读的存档"},
        {"another key", pingtai::SealedSave(77, "271828182845904523536028"), false,
         "[CloudSave] 下载的数据不是本游戏可读的存档"},
        {"truncated", good.substr(0, good.size() / 2), false, "[CloudSave] 下载的数据不是本游戏可读的存档"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Youxi game;
        Youxi::LogIn();
        // The button has to start hidden, otherwise finding it active after the download would
        // prove nothing about the re-initialisation.
        ASSERT_FALSE(Jiayuan::Instance()->yijianshouhuobutton->activeSelf());
        Save::Dangqiancundang().leijitianshu = 3;
        Youxi::SaveNow();
        const std::string before = *game.ReadText("a.dat");
        // The archive is named for slot 4, yet slot 0 is expected in play after the install: the
        // name does not choose the slot.
        CloudSaveService::Get().Seed(game.OpenId(), {.name = "save_slot_4", .summary = "版本:38"},
                                     pingtai::Bytes(c.bytes));
        ASSERT_TRUE(Youxi::Click(Youxi::Download()));
        RunFor(0.5);
        EXPECT_TRUE(game.ctx.GetLog().Contains(c.line));
        // Accepted or rejected, a download must leave no temporary file behind.
        EXPECT_FALSE(game.Exists(CloudSaveManager::DownloadTemporary));
        EXPECT_FALSE(game.Exists("a.dat.tmp"));
        std::vector<std::string> aside;
        for (const std::string& name : game.DataFiles())
            if (StartsWith(name, CloudSaveManager::BeforeDownloadPrefix)) aside.push_back(name);
        if (c.installs) {
            // In place, and (saved again by the re-initialisation) still the download's.
            std::optional<SaveFile> onDisk;
            bool oldFormat = false;
            // Loaded and decoded rather than compared with the downloaded bytes, because the save
            // after the re-initialisation may write different ones.
            ASSERT_TRUE(Save::Instance()->TryLoadSaveFileFromPath("a.dat", onDisk, oldFormat));
            EXPECT_EQ(onDisk->Cundanglist.at(0)->leijitianshu, 77);
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_EQ(aside[0], std::string(CloudSaveManager::BeforeDownloadPrefix) +
                                    std::to_string(SaveFixture::kNow));
            EXPECT_EQ(*game.ReadText(aside[0]), before);
            EXPECT_TRUE(game.ctx.GetLog().Contains("[CloudSave] 下载前的本地存档已另存为 " + aside[0]));
            // Slot 0 of the downloaded file is live and re-initialised: the one-click
            // harvest it unlocks is offered.
            EXPECT_EQ(Save::Dangqiancundang().leijitianshu, 77);
            EXPECT_EQ(Save::Instance()->saveFile.Dangqiancundang, 0);
            EXPECT_TRUE(Jiayuan::Instance()->yijianshouhuobutton->activeSelf());
            EXPECT_TRUE(game.ctx.GetLog().Contains("[CloudSave] 本地数据已重新加载完成。"));
        } else {
            // A rejected payload must leave everything as it was: same file bytes, no set-aside
            // copy, day 3 still live, the harvest button still hidden and no reload begun.
            EXPECT_EQ(*game.ReadText("a.dat"), before);
            EXPECT_TRUE(aside.empty());
            EXPECT_EQ(Save::Dangqiancundang().leijitianshu, 3);
            EXPECT_FALSE(Jiayuan::Instance()->yijianshouhuobutton->activeSelf());
            EXPECT_FALSE(game.ctx.GetLog().Contains("准备重新加载本地数据"));
        }
    }
}

TEST(CloudSaveManagerTest, TwoDownloadsInOneSecondKeepBothLocalFiles) {
    Youxi game;
    Youxi::LogIn();
    Youxi::SaveNow();
    const std::string original = *game.ReadText("a.dat");
    CloudSaveService::Get().Seed(game.OpenId(), {.name = "save_slot_0"},
                                 pingtai::Bytes(pingtai::SealedSave(5)));
    Youxi::Click(Youxi::Download());
    RunFor(1.1);
    const std::string downloaded = *game.ReadText("a.dat");
    Youxi::Click(Youxi::Download());
    RunFor(0.5);
    // Both copies are stamped with kNow although 1.1 simulated seconds pass between the clicks, so
    // the names collide. The first copy takes the plain stem and the second gets -1; reusing the
    // stem would destroy the player's original file.
    const std::string stem =
        std::string(CloudSaveManager::BeforeDownloadPrefix) + std::to_string(SaveFixture::kNow);
    EXPECT_EQ(*game.ReadText(stem), original);
    EXPECT_EQ(*game.ReadText(stem + "-1"), downloaded);
}

TEST(CloudSaveManagerTest, ADownloadDuringARunOnlySaysWhy) {
    Youxi game;
    Youxi::LogIn();
    Youxi::SaveNow();
    const std::string before = *game.ReadText("a.dat");
    CloudSaveService::Get().Seed(game.OpenId(), {.name = "save_slot_0"},
                                 pingtai::Bytes(pingtai::SealedSave(5)));
    // Set after the save, so the click meets a run in progress. The refusal has to come before the
    // click line is logged and before anything is fetched, as the two absent lines show.
    Zhandou::Instance()->youxikaishi = true;
    Youxi::Click(Youxi::Download());
    RunFor(0.5);
    EXPECT_EQ(game.ctx.GetLog().Count(engine::LogLevel::Error, "[CloudSave] 冒险进行中，不能下载云存档"), 1u);
    EXPECT_FALSE(game.ctx.GetLog().Contains("点击了下载云存档按钮"));
    EXPECT_FALSE(game.ctx.GetLog().Contains("正在下载存档数据"));
    EXPECT_EQ(*game.ReadText("a.dat"), before);
}

TEST(CloudSaveManagerTest, AfterAReloadTheNewScenesButtonsWork) {
    Youxi game;
    Youxi::LogIn();
    Youxi::SaveNow();
    // Held across the reload to prove that the old scene's button is really gone, while the
    // manager keeps its address. The surviving manager must therefore work with the new scene's
    // buttons.
    engine::Ref<engine::Button> oldUpload = Youxi::Upload();
    CloudSaveManager* kept = Youxi::Cloud();
    game.ctx.GetScene().Reload();
    Frames(2);
    ASSERT_TRUE(oldUpload.IsDestroyed());
    ASSERT_EQ(Youxi::Cloud(), kept);
    ASSERT_NE(Youxi::Upload(), nullptr);
    // Two frames after the reload the new button may be usable or still held by the panel's
    // running lock; both are accepted.
    EXPECT_TRUE(Youxi::Upload()->interactable || Youxi::Panel()->IsLockRunning());
    Youxi::Click(Youxi::Panel()->yonghuButton);
    RunFor(3.5);
    ASSERT_TRUE(Youxi::Click(Youxi::Upload()));
    RunFor(0.5);
    EXPECT_EQ(CloudSaveService::Get().Archives(game.OpenId()).size(), 1u);
    // The information text is the new scene's.
    Frames(4);
    EXPECT_THAT(Youxi::Info(), HasSubstr("云端存档版本：版本:38"));
}

TEST(CloudSaveManagerTest, StatusLinesAndFailureLines) {
    Youxi game;
    CloudSaveStatusCallback status;
    // The callback is called directly, before any login. Two codes have a message of their own at
    // Error level, and any other, here 7, is logged as a number at Info level.
    status.OnResult(300001);
    status.OnResult(300002);
    status.OnResult(7);
    const auto& log = game.ctx.GetLog();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "[CloudSave] 需要登录 TapTap 账号才能使用云存档。"), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "[CloudSave] 云存档模块初始化失败，请检查 SDK 初始化流程。"),
              1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "[CloudSave] SDK 状态回调: 7"), 1u);

    Youxi::LogIn();
    Youxi::SaveNow();
    CloudSaveService& cloud = CloudSaveService::Get();
    // A scripted failure is spent on one call, so each is set just before the click that should
    // meet it. Its code and message come back in the log as [41] and the text.
    cloud.FailNext(CloudSaveService::Call::List, 41, "列表坏了");
    Youxi::Click(Youxi::Upload());
    RunFor(1.1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "[CloudSave] 上传失败: [41] 列表坏了"), 1u);
    // This failure carries no code, so it is logged as an unknown exception without brackets. The
    // cloud is still empty, which makes the upload reach Create instead of an update.
    cloud.FailNextOther(CloudSaveService::Call::Create, "断线");
    Youxi::Click(Youxi::Upload());
    RunFor(1.1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "[CloudSave] 上传发生未知异常: 断线"), 1u);
    cloud.FailNext(CloudSaveService::Call::List, 42, "又坏了");
    Youxi::Click(Youxi::Download());
    RunFor(1.1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "[CloudSave] 获取存档列表失败: [42] 又坏了"), 1u);
    // A failed listing also ends in the line about nothing to download, but must not claim that
    // the cloud is empty.
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "[CloudSave] 云端暂无存档。"), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "[CloudSave] 云端没有存档可以下载。"), 1u);
    // With an archive present the listing succeeds and the download gets as far as Fetch, so the
    // lines for one archive found and for the attempt precede the failure.
    cloud.Seed(game.OpenId(), {.name = "save_slot_0"}, {1});
    cloud.FailNext(CloudSaveService::Call::Fetch, 43, "取不到");
    Youxi::Click(Youxi::Download());
    RunFor(1.1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "[CloudSave] 下载失败: [43] 取不到"), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "[CloudSave] 获取到 1 个云存档。"), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "[CloudSave] 尝试下载最新存档: save_slot_0"), 1u);
    // Copied before the deletion, since the listing is empty afterwards and the log check still
    // needs the id.
    const std::string uuid = cloud.Archives(game.OpenId())[0].uuid;
    engine::StartTask(*Youxi::Cloud(), Youxi::Cloud()->DeleteSave(uuid));
    Frames(3);
    EXPECT_TRUE(log.Contains("[CloudSave] 已删除云存档: " + uuid));
    EXPECT_TRUE(cloud.Archives(game.OpenId()).empty());
}

}  // namespace
