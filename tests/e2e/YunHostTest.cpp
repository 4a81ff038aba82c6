// The login panel and the cloud copy through the console host.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/SX.h"
#include "core/Save.h"
#include "core/SaveFile.h"
#include "engine/BuildConfig.h"
#include "engine/Context.h"
#include "tests/e2e/HostRun.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using namespace e2e;

// Kept as text because it is only ever passed as the value of --utc. The expected 2026-01-01 00:00
// times in the tests below follow from it.
constexpr const char* kStart = "1767225600";  // 2026-01-01 00:00:00 UTC

class YunHostTest : public ::testing::Test {
protected:
    std::vector<std::string> Args() const {
        return {"--data", data.string(), "--seed", "1", "--utc", kStart};
    }
    // Local time is the device's: UTC here, so the information text reads the same
    // everywhere.
    Outcome Run(const std::string& script, std::vector<std::string> extra = {}) {
        // The extra options go after the common ones. Each call is a run of its own on the
        // fixture's folder, so a second run in the same test finds what an earlier one left there.
        std::vector<std::string> args = Args();
        args.insert(args.end(), extra.begin(), extra.end());
        return RunXingtu(dir, args, script, Input::ScriptFile, {"TZ=UTC"});
    }
    // The output after the command `command` (its first occurrence from `from` on).
    static std::string After(const Outcome& run, const std::string& command, std::size_t from = 0) {
        // `from` counts segments, not occurrences. In the script "wait 1, platform, wait 2.5,
        // platform, quit", starting at 3 passes over the first platform and finds the second.
        const auto segments = Segments(run.out);
        for (std::size_t i = from; i < segments.size(); ++i)
            if (segments[i].first == command) return segments[i].second;
        // A command that was not found gives a text naming it, so a failed HasSubstr shows what
        // was missing. A Not(HasSubstr) check could pass on this text, so pair it with a positive
        // one.
        return "(no " + command + ")";
    }

    static std::vector<std::string> Credentials() {
        engine::BuildConfig config;
        config.Load(XINGTU_CONFIG_FILE);
        std::vector<std::string> values;
        // A key without a value in the config stands for itself, so the list keeps one entry per
        // key and the search then looks for the key's name.
        for (const char* key : {"account.client_id", "account.client_token", "account.public_key",
                                "ads.app_id", "ads.app_key", "ads.placement_id"})
            values.push_back(config.Get(key).value_or(key));
        return values;
    }

    // Members are initialised in the order declared: dir asks ctx for its folder and data is built
    // from dir, so these three must stay in this order.
    engine::Context ctx;
    fs::path dir = ctx.DataFolder();
    fs::path data = dir / "data";
};

TEST_F(YunHostTest, LogInUploadDownloadAndStillLoggedInOnTheNextStart) {
    // A game played before, so the start enters its slot without the opening.
    SaveFile file;
    file.Zongyouxicishu = 3;
    auto slot = std::make_shared<GameData>();
    // The slot takes the current version from the constant, while the cloud texts expected below
    // spell out 38; check them when the constant changes.
    slot->banben = Save::dangqianbanben;
    slot->leijitianshu = 21;
    SX hero;
    hero.yijiesuo = true;
    slot->Jueselist.push_back(hero);
    file.Cundanglist.push_back(slot);
    ASSERT_TRUE(WriteSaveFile(data, file));

    // The user button is the town's last widget, and the login panel's buttons are
    // numbered right after it.
    Session game(dir, Args(), {"TZ=UTC"});
    const int b = game.Number("用户");
    ASSERT_GT(b, 0);
    // Builds a button's printed number from its distance to the user button: with b = 9, w(2) is
    // "[11] ". The check on b above stops the test before a missing button could shift every
    // number.
    const auto w = [b](int k) { return "[" + std::to_string(b + k) + "] "; };
    EXPECT_THAT(game.Click("用户"), HasSubstr(w(0) + "用户\n" + w(1) + "登录\n"));
    EXPECT_THAT(game.Click("登录"), HasSubstr(w(1) + "登录\n当前未登录\n"));
    // The countdown runs, then ends.
    EXPECT_THAT(game.Send("wait 1"), HasSubstr(w(1) + "切换账号\n" + w(2) + "上传存档 2.1 (不可用)\n" + w(3) +
                                               "下载存档 2.1 (不可用)\n"));
    // The countdown stood at 2.1 after the first wait, so 2.5 more seconds carry it past its end
    // and the two buttons lose their "(不可用)".
    EXPECT_THAT(game.Send("wait 2.5"), HasSubstr(w(2) + "上传存档\n" + w(3) + "下载存档\n当前无云存档\n"));
    game.Click("上传存档");
    // The upload needs time to finish before its result is read. The waits so far add up to 5
    // seconds, so the saved time still reads 00:00.
    EXPECT_THAT(game.Send("wait 1.5"), HasSubstr("保存时间：2026-01-01 00:00\n云端存档版本：版本:38\n"));
    // Read between upload and download, so the single archive it lists is the one just uploaded.
    // The log is read last and covers both transfers.
    const std::string platform = game.Send("platform");
    game.Click("下载存档");
    game.Send("wait 1.5");
    const std::string log = game.Send("log");
    const Outcome run = game.Finish();
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    EXPECT_THAT(platform, HasSubstr("启动 / start-up: 成功 / succeeded"));
    EXPECT_THAT(platform, HasSubstr("账号 / account: 星途旅人 (****"));
    EXPECT_THAT(platform,
                HasSubstr("云存档 / archives: 1\n    save_slot_0 | 版本:38 | 2026-01-01 00:00 UTC\n"));
    EXPECT_THAT(log, HasSubstr("[CloudSave] 上传成功！UUID: "));
    EXPECT_THAT(log, HasSubstr("[CloudSave] 下载前的本地存档已另存为 a.dat.before-download-"));
    EXPECT_THAT(log, HasSubstr("[CloudSave] 本地数据已重新加载完成。"));
    // The name is matched by its beginning only, since what follows the prefix is not fixed here;
    // rfind with position 0 is a starts-with test.
    bool aside = false;
    for (const auto& entry : fs::directory_iterator(data))
        aside = aside || entry.path().filename().string().rfind("a.dat.before-download-", 0) == 0;
    EXPECT_TRUE(aside);

    // The next start on the same folder finds the account still logged in.
    const Outcome again = Run("wait 0.2\nplatform\nlog\nquit\n");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_THAT(After(again, "platform"), HasSubstr("账号 / account: 星途旅人 (****"));
    EXPECT_THAT(After(again, "platform"), HasSubstr("云存档 / archives: 1\n"));
    EXPECT_THAT(After(again, "log"), HasSubstr("自动登录成功，欢迎回来：星途旅人, OpenID: ****"));

    // No credential in what the host printed, nor in any file of the data folder.
    for (const std::string& secret : Credentials()) {
        // Done after both runs have ended, so the search covers both output streams of each and
        // every file they left, the copy set aside by the download included.
        for (const Outcome* o : {&run, &again}) {
            EXPECT_THAT(o->out, Not(HasSubstr(secret)));
            EXPECT_THAT(o->err, Not(HasSubstr(secret)));
        }
        for (const auto& entry : fs::recursive_directory_iterator(data))
            if (entry.is_regular_file()) {
                EXPECT_THAT(ReadFile(entry.path()), Not(HasSubstr(secret))) << entry.path();
            }
    }
}

TEST_F(YunHostTest, OptionsSetTheStandInsDelays) {
    // The ad takes 3 seconds to load: after 1 second it is not ready, after 1 + 2.5 = 3.5 it is.
    const Outcome run = Run("wait 1\nplatform\nwait 2.5\nplatform\nquit\n",
                            {"--ad-load-delay", "3", "--ad-length", "1", "--platform-latency", "5"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(After(run, "platform"), HasSubstr("广告 / ads: 未就绪 / not ready, 已播放 / shown 0"));
    EXPECT_THAT(After(run, "platform", 3), HasSubstr("广告 / ads: 就绪 / ready, 已播放 / shown 0"));
    EXPECT_THAT(After(run, "platform"), HasSubstr("账号 / account: 未登录 / logged out"));
    struct Bad {
        std::vector<std::string> args;
        const char* message;
    };
    // A zero latency, a value that is no number and a negative length are each refused with exit
    // code 2 and an error naming the option.
    for (const Bad& bad : std::vector<Bad>{{{"--platform-latency", "0"}, "--platform-latency"},
                                           {{"--ad-load-delay", "x"}, "--ad-load-delay"},
                                           {{"--ad-length", "-1"}, "--ad-length"}}) {
        const Outcome refused = Run("quit\n", bad.args);
        EXPECT_EQ(refused.exitCode, 2) << bad.message;
        EXPECT_THAT(refused.err, HasSubstr(bad.message));
    }
    EXPECT_THAT(Run("help\nquit\n").out, HasSubstr("  platform "));
}

}  // namespace
