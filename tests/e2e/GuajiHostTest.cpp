// The idle clock through the console host: an absence between a pause and a resume is
// paid to the home base once, and the minutes played are not paid again.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <regex>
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
    const std::vector<std::string> args = {"--data", (dir / "data").string(), "--seed", "1",
                                           "--utc",  std::to_string(kStart)};
    // The home-screen button's number, read off the town's drawing.
    const e2e::Outcome town = e2e::RunXingtu(dir, args, "quit\n");
    ASSERT_EQ(town.exitCode, 0) << town.err;
    std::smatch m;
    const std::string drawing = e2e::Segments(town.out)[0].second;
    ASSERT_TRUE(std::regex_search(drawing, m, std::regex("\\[(\\d+)\\] 家园\n"))) << drawing;
    const std::string jiayuan = "click " + m[1].str() + "\n";

    const std::string script = jiayuan + "pause\nclock +600\nresume\n" + jiayuan + "log\n" +
                               "wait 61\npause\nresume\n" + jiayuan + "log\nquit\n";
    const e2e::Outcome run = e2e::RunXingtu(dir, args, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto segments = e2e::Segments(run.out);
    ASSERT_EQ(segments.size(), 13u) << run.out;
    const std::string line = "角色恢复分钟数: 10, 家园推进分钟数: 10";
    EXPECT_THAT(segments[1].second, HasSubstr("加速时间:6000")) << "nothing was away at start";
    // Ten minutes away, ten minutes of acceleration spent.
    EXPECT_THAT(segments[5].second, HasSubstr("加速时间:5400"));
    EXPECT_EQ(Count(segments[6].second, line), 1u) << segments[6].second;
    // One minute of play, then a pause and resume with nothing between: one more minute.
    EXPECT_THAT(segments[10].second, HasSubstr("加速时间:5340"));
    EXPECT_EQ(Count(segments[11].second, line), 1u) << segments[11].second;
    EXPECT_EQ(Count(segments[11].second, "角色恢复分钟数"), 1u) << segments[11].second;
}

}  // namespace
