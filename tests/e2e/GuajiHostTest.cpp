// The idle clock through the console host: an absence between a pause and a resume is
// paid to the home base once, and the minutes played are not paid again.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/Save.h"
#include "core/SaveFile.h"
#include "engine/Context.h"
#include "tests/e2e/HostRun.h"

namespace {

using ::testing::HasSubstr;

namespace fs = std::filesystem;

constexpr int64_t kStart = 1767225600;  // the manual clock at start

// One slot in the first world with a hero, stamped at the start, with 6000 s of stored
// acceleration: each minute paid spends 60 s of it, which the home screen shows.
SaveFile Zhunbeicundang() {
    engine::Context ctx;
    std::shared_ptr<GameData> slot = e2e::SlotInPlay(kStart);
    slot->Jiasushijian = 6000;
    return e2e::FileOf(std::move(slot));
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

using GuajiHostTest = e2e::DataFolderTest;

TEST_F(GuajiHostTest, AnAbsenceBetweenPauseAndResumeIsPaidOnce) {
    ASSERT_TRUE(e2e::WriteSaveFile(dir / "data", Zhunbeicundang()));
    e2e::Session game(dir,
                      {"--data", (dir / "data").string(), "--seed", "1", "--utc", std::to_string(kStart)});
    const std::string line = "角色恢复分钟数: 10, 家园推进分钟数: 10";
    // The home screen covers the town: it is closed and opened again from there.
    EXPECT_THAT(game.Send(game.Fill("click {家园}")), HasSubstr("加速时间:6000"))
        << "nothing was away at start";
    for (const char* command : {"pause", "clock +600", "resume", "click {关闭}"})
        game.Send(game.Fill(command));
    // Ten minutes away, ten minutes of acceleration spent.
    EXPECT_THAT(game.Send(game.Fill("click {家园}")), HasSubstr("加速时间:5400"));
    EXPECT_EQ(Count(game.Send("log"), line), 1u) << game.Last();
    // One minute of play, then a pause and resume with nothing between: one more minute.
    for (const char* command : {"wait 61", "pause", "resume", "click {关闭}"}) game.Send(game.Fill(command));
    EXPECT_THAT(game.Send(game.Fill("click {家园}")), HasSubstr("加速时间:5340"));
    const std::string log = game.Send("log");
    EXPECT_EQ(Count(log, line), 1u) << log;
    EXPECT_EQ(Count(log, "角色恢复分钟数"), 1u) << log;
    const e2e::Outcome run = game.Finish();
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

}  // namespace
