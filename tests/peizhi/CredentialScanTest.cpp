/*
 * Runs the whole game on one data folder, takes the credential values from its configuration, and
 * drives login, save, upload, download, an ad and a scene reload. It then searches the log and
 * every regular file in the folder for those values. A second game on the same folder gets
 * malformed credentials, so that the failure paths are searched in the same way. Both games live
 * in a folder inside an outer context's data folder, which keeps the first game's files there for
 * the second.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/peizhi/Pingtaijiaju.h"

namespace {

using pingtai::Frames;
using pingtai::RunFor;
using pingtai::Youxi;

// Every credential found in the log or in any file under the data folder.
std::vector<std::string> Leaks(engine::Context& ctx, const std::vector<std::string>& secrets) {
    // One entry is added per secret and place, so a log line holding two secrets is listed twice.
    // An empty result means no match.
    std::vector<std::string> found;
    for (const auto& line : ctx.GetLog().Lines())
        for (const std::string& secret : secrets)
            if (line.text.find(secret) != std::string::npos) found.push_back("log: " + line.text);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ctx.DataFolder())) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (const std::string& secret : secrets)
            if (content.find(secret) != std::string::npos) found.push_back("file: " + entry.path().string());
    }
    return found;
}

TEST(CredentialScanTest, NoCredentialReachesTheLogOrTheDataFolder) {
    engine::Context holder;
    const std::string folder = (holder.DataFolder() / "game").string();
    std::vector<std::string> secrets;
    {
        Youxi game(SaveFixture::InFolder(folder));
        for (const std::string& key : pingtai::kCredentialKeys) {
            const auto value = game.ctx.GetConfig().Get(key);
            // An empty value would be found in every line and file, because find returns 0 for it,
            // so the test stops here instead of reporting false leaks.
            ASSERT_TRUE(value && !value->empty()) << key;
            secrets.push_back(*value);
        }
        Youxi::LogIn();
        Youxi::SaveNow();
        Youxi::Click(Youxi::Upload());
        RunFor(1.2);
        Youxi::Click(Youxi::Download());
        RunFor(1.2);
        RunFor(1.0);
        PlayAds::Instance()->ShowRewardedAd([] {});
        // Covers the ad's 2 s and the 1 s load that follows.
        RunFor(3.5);
        game.ctx.GetScene().Reload();
        Frames(3);
        // These lines prove that the flows really ran; without them an empty leak list could just
        // mean that nothing happened.
        EXPECT_TRUE(game.ctx.GetLog().Contains("[CloudSave] 上传成功！UUID: "));
        EXPECT_TRUE(game.ctx.GetLog().Contains("[CloudSave] 本地数据已重新加载完成。"));
        EXPECT_TRUE(game.ctx.GetLog().Contains("【验证通过】"));
        EXPECT_TRUE(game.ctx.GetLog().Contains("激励视频开始播放: {\"placementId\":\"****"));
        EXPECT_EQ(Leaks(game.ctx, secrets), std::vector<std::string>{});
    }
    // A start on the same folder whose every start-up fails: malformed credentials.
    Youxi failed(SaveFixture::InFolder(folder), [](engine::Context& ctx) {
        ctx.GetConfig().Set(SDKManager::ClientTokenKey, "short");
        ctx.GetConfig().Set(PlayAds::AppKeyKey, "zz");
    });
    RunFor(2.5);
    EXPECT_TRUE(failed.ctx.GetLog().Contains("配置错误，请检查开发者中心"));
    EXPECT_TRUE(failed.ctx.GetLog().Contains("激励视频广告加载失败"));
    // The search still uses the first game's values, not "short" or "zz", and covers the files
    // that game left behind.
    EXPECT_EQ(Leaks(failed.ctx, secrets), std::vector<std::string>{});
}

}  // namespace
