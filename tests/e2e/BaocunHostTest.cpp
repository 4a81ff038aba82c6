// Saving through the console host: a game killed while it saves starts again from the
// newest complete file, and saves that cannot be written say so on the toast.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/GameData.h"
#include "core/Save.h"
#include "core/SaveFile.h"
#include "engine/Context.h"
#include "tests/e2e/HostRun.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

namespace fs = std::filesystem;

constexpr int64_t kStart = 1767225600;  // the manual clock at every start

// The click-sound dropdown as drawn with option `chosen` (from 0) marked.
std::string Xialatiao(int32_t chosen) {
    const char* options[] = {"无音效", "音效A", "音效B"};
    std::string line = "下拉: ";
    for (int32_t i = 0; i < 3; ++i)
        line += std::string(i > 0 ? " | " : "") + (i == chosen ? "*" : "") + std::to_string(i + 1) + "." +
                options[i];
    return line;
}

// The click sound chosen in the settings panel is saved at once, outside a run, and a
// start puts back the choice it loaded: the state the kills below follow.
class BaocunHostTest : public e2e::DataFolderTest {
protected:
    BaocunHostTest() {
        std::shared_ptr<GameData> slot = e2e::SlotInPlay(kStart);
        EXPECT_TRUE(e2e::WriteSaveFile(data, e2e::FileOf(std::move(slot))));
    }

    // The numbers of the settings button and of the click-sound dropdown, read off a start.
    void FindWidgets() {
        e2e::Session game(dir, args);
        shezhi = game.Number("设置");
        game.Click("设置");
        yinxiao = game.Number(Xialatiao(0));
        ASSERT_EQ(game.Finish().exitCode, 0);
    }

    // The click sound held by the save file `name`; none when it is not a complete file.
    std::optional<int32_t> Yinxiao(const char* name) const {
        const std::optional<SaveFile> file = e2e::ReadSaveFile(data, name);
        if (!file || file->Cundanglist.empty() || !file->Cundanglist[0]) return std::nullopt;
        return file->Cundanglist[0]->Yinxiao;
    }

    const fs::path data = dir / "data";
    const std::vector<std::string> args = {"--data", data.string(), "--seed",
                                           "1",      "--utc",       std::to_string(kStart)};
    int shezhi = -1;
    int yinxiao = -1;
};

// A hundred kills, each while a save is running: every start afterwards loads the
// newest complete file, which is the main file whenever one is there (a save keeps it in
// place until the new one replaces it in one step), and so never a state older than the
// last save that returned. Which saves returned is known from the output: the drawing
// after a command comes only once its save has returned. The kill moments are drawn
// from a seeded source across the time one save takes; whatever moment a kill meets,
// the checks hold.
TEST_F(BaocunHostTest, KilledWhileSavingEachStartLoadsTheNewestCompleteState) {
    std::mt19937 random(20260101);
    // How long a save command takes from its line to its drawing, measured by every
    // eleventh round, which lets its save return; the kills fall across that time.
    double saveMicros = 2000;

    std::optional<int32_t> expected;     // what the next start must load
    std::vector<int32_t> allowed = {0};  // the states not older than the last that returned
    constexpr int kKills = 100;
    for (int round = 0, kills = 0;; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        e2e::Launch launch = e2e::XingtuLaunch(dir, args, "", e2e::Input::StandardInput);
        launch.input.clear();
        e2e::Child game(launch);
        ASSERT_TRUE(game.ReadUntil("输入 help 查看命令"));
        // The start has saved what it loaded, and does nothing more until it is told.
        const std::optional<int32_t> loaded = Yinxiao(Save::Zhucundang);
        ASSERT_TRUE(loaded.has_value());
        if (expected) {
            EXPECT_EQ(*loaded, *expected);
        }
        EXPECT_THAT(allowed, ::testing::Contains(*loaded));
        if (kills == kKills) break;

        // The settings panel shows the choice the start loaded.
        const int settings = e2e::WidgetNumber(game.Output(), "设置");
        std::size_t from = game.Output().size();
        ASSERT_TRUE(game.Write("click " + std::to_string(settings) + "\n"));
        ASSERT_TRUE(game.ReadUntil(Xialatiao(*loaded) + "\n", from));
        const int dropdown = e2e::WidgetNumber(game.Output().substr(from), Xialatiao(*loaded));
        const int32_t next = (*loaded + 1) % 3;
        const std::string choose = "choose " + std::to_string(dropdown) + " " + std::to_string(next + 1);
        const std::string drawn = "> " + choose + "\n----";
        from = game.Output().size();
        const auto sent = std::chrono::steady_clock::now();
        ASSERT_TRUE(game.Write(choose + "\n"));
        if (round % 11 == 0) {
            ASSERT_TRUE(game.ReadUntil(drawn, from));
            saveMicros =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - sent).count();
        } else {
            std::uniform_real_distribution<double> moment(0.0, saveMicros);
            std::this_thread::sleep_until(sent +
                                          std::chrono::microseconds(static_cast<int64_t>(moment(random))));
            ++kills;
        }
        game.Signal(SIGKILL);
        const e2e::Outcome run = game.Finish();
        ASSERT_EQ(run.exitCode, 128 + SIGKILL);
        // A drawing after the command means its save returned.
        const std::size_t drawing = run.out.find(drawn, from);
        if (drawing != std::string::npos) {
            EXPECT_THAT(run.out.substr(drawing), HasSubstr("游戏已保存"));
        }
        allowed =
            drawing != std::string::npos ? std::vector<int32_t>{next} : std::vector<int32_t>{*loaded, next};

        // The newest complete file the kill left: the main file when it is there.
        expected = Yinxiao(Save::Zhucundang);
        EXPECT_TRUE(expected.has_value()) << "no main file after the kill";
        if (!expected) expected = Yinxiao(Save::Linshicundang);
        if (!expected) expected = Yinxiao(Save::Beifencundang);
    }
}

// With no room for any file, every save fails, and each one says so on the toast with
// the reason; none says the game was saved, and the file is as it was.
TEST_F(BaocunHostTest, WithNoRoomForTheSaveEverySaveSaysItFailed) {
    ASSERT_NO_FATAL_FAILURE(FindWidgets());
    const std::string before = e2e::ReadFile(data / Save::Zhucundang);
    const std::string choose = "choose " + std::to_string(yinxiao) + " ";
    const std::vector<e2e::Step> steps = {
        {"click " + std::to_string(shezhi), {}, {}},
        {choose + "2", {"保存失败：文件大小超出限制"}, {"游戏已保存"}},
        {choose + "3", {"保存失败：文件大小超出限制"}, {"游戏已保存"}},
        {choose + "1", {"保存失败：文件大小超出限制"}, {"游戏已保存"}},
        // The idle clock's save after a minute of play.
        {"wait 61", {"保存失败：文件大小超出限制"}, {"游戏已保存"}},
    };
    e2e::Launch launch = e2e::XingtuLaunch(dir, args, e2e::Script(steps));
    launch.fileSizeLimit = 0;
    const e2e::Outcome run = e2e::Child(launch).Finish();
    e2e::CheckSteps(run, steps);
    // The start's own save failed too, and said so.
    const std::string start = e2e::Segments(run.out)[0].second;
    EXPECT_THAT(start, HasSubstr("保存失败：文件大小超出限制"));
    EXPECT_THAT(start, Not(HasSubstr("游戏已保存")));
    EXPECT_EQ(e2e::ReadFile(data / Save::Zhucundang), before);
}

// A folder that takes no files: the start says the run will not be saved, and each save
// says it failed.
TEST_F(BaocunHostTest, AReadOnlyFolderIsToldAtStart) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "running as root, which writes into read-only folders anyway; the start's notice "
                        "is checked through the file layer's fault injection in the in-process tests";
    }
    fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);
    e2e::Session game(dir, args);
    EXPECT_THAT(game.Last(), HasSubstr("存档文件夹不可写入,本次游戏的进度不会保存"));
    game.Click("设置");
    const std::string chosen = game.Send("choose " + std::to_string(game.Number(Xialatiao(0))) + " 2");
    EXPECT_THAT(chosen, HasSubstr("保存失败：没有写入权限"));
    EXPECT_THAT(chosen, Not(HasSubstr("游戏已保存")));
    const e2e::Outcome run = game.Finish();
    fs::permissions(data, fs::perms::owner_all);
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

}  // namespace
