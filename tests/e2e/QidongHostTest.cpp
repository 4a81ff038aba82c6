// The game played from its very first start through the console host, then started again
// on the same data folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "core/Save.h"
#include "engine/Context.h"
#include "tests/e2e/HostRun.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

namespace fs = std::filesystem;

using namespace e2e;

class QidongHostTest : public ::testing::Test {
protected:
    std::vector<std::string> Args(const char* utc) const {
        return {"--data", (dir / "data").string(), "--seed", "5", "--utc", utc};
    }

    // The output after the command `command` (the first one so named).
    static std::string After(const std::vector<std::pair<std::string, std::string>>& segments,
                             const std::string& command) {
        for (const auto& [echo, text] : segments)
            if (echo == command) return text;
        return "<no " + command + ">";
    }

    // The label of the first numbered widget of a drawing: in a fight, the enemy.
    static std::string FirstWidget(const std::string& drawing) {
        std::smatch m;
        return std::regex_search(drawing, m, std::regex(R"(\[1\] ([^\n]+)\n)")) ? m[1].str() : "<none>";
    }

    engine::Context ctx;
    fs::path dir = ctx.DataFolder();
};

TEST_F(QidongHostTest, FirstStartPlaysToTheFirstFightAndTheNextStartResumesIt) {
    // The opening's continue, then the road: adventure, the first map, the first hero,
    // the normal mode, difficulty 0, start, start the battle.
    const Outcome first =
        RunXingtu(dir, Args("1767225600"),
                  "click 3\nclick 1\nclick 4\nclick 5\nclick 9\nclick 10\nclick 11\nclick 3\nquit\n");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const auto segments = Segments(first.out);
    ASSERT_GE(segments.size(), 10u) << first.out;

    // A first start: the town under the opening, whose continue button is the only new one.
    const std::string& start = segments[0].second;
    EXPECT_THAT(start, HasSubstr("城镇\n[1] 冒险\n和平月1日\n通关次数:0\n[2] 设置\n当前游戏版本:0.0.38\n"));
    EXPECT_THAT(start, HasSubstr("[3] 继续\n"));
    EXPECT_TRUE(fs::exists(dir / "data" / Save::Zhucundang));

    // Continued: slot 0 is made in the first world and the opening is gone. The town keeps
    // its caption; a new slot holds no currency, so none shows.
    ASSERT_EQ(segments[1].first, "click 3");
    const std::string& town = segments[1].second;
    EXPECT_THAT(town, HasSubstr("城镇\n[1] 冒险\n和平月1日\n通关次数:0\n[2] 设置\n"));
    EXPECT_THAT(town, Not(HasSubstr("继续")));
    EXPECT_THAT(town, Not(HasSubstr("金币:")));
    EXPECT_THAT(town, Not(HasSubstr("水晶:")));

    // The road into the run: the first world's map, its heroes, the difficulty.
    EXPECT_THAT(After(segments, "click 1"), HasSubstr("[4] 地下迷宫\n"));
    EXPECT_THAT(After(segments, "click 4"), HasSubstr("[5] 莉薇安\n"));
    EXPECT_THAT(After(segments, "click 9"), HasSubstr("[10] 难度0\n"));
    EXPECT_THAT(After(segments, "click 10"), HasSubstr("通关层数:50\n难度:60%\n"));
    EXPECT_THAT(After(segments, "click 11"), HasSubstr("[3] 开始战斗\n"));

    // The first fight: the hero's two battle buttons and the first floor.
    ASSERT_EQ(segments[8].first, "click 3");
    const std::string& fight = segments[8].second;
    EXPECT_THAT(fight, HasSubstr("莉薇安\n"));
    EXPECT_THAT(fight, HasSubstr("地下-1层\n"));
    EXPECT_THAT(fight, HasSubstr("] 普通攻击\n"));
    EXPECT_THAT(fight, HasSubstr("] 跳过行动\n"));
    const std::string enemy = FirstWidget(fight);
    EXPECT_NE(enemy, "<none>");
    EXPECT_NE(enemy, "莉薇安");

    // The second start enters slot 0 at once, without the opening, and offers the run.
    const Outcome second = RunXingtu(dir, Args("1767225700"), "click 3\nquit\n");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const auto again = Segments(second.out);
    ASSERT_GE(again.size(), 2u) << second.out;
    EXPECT_THAT(again[0].second, HasSubstr("城镇\n[1] 冒险\n"));
    EXPECT_THAT(again[0].second, HasSubstr("[3] 继续游戏\n[4] 重新开始\n"));
    EXPECT_THAT(again[0].second, Not(HasSubstr("] 继续\n")));
    EXPECT_THAT(again[0].second, Not(HasSubstr("普通攻击")));

    // Continued: the same floor against the same enemy, the hero's buttons back.
    ASSERT_EQ(again[1].first, "click 3");
    const std::string& resumed = again[1].second;
    EXPECT_THAT(resumed, HasSubstr("地下-1层\n"));
    EXPECT_THAT(resumed, HasSubstr("莉薇安\n"));
    EXPECT_THAT(resumed, HasSubstr("] 普通攻击\n"));
    EXPECT_THAT(resumed, HasSubstr("] 跳过行动\n"));
    EXPECT_EQ(FirstWidget(resumed), enemy);
    EXPECT_THAT(resumed, Not(HasSubstr("继续游戏")));
}

}  // namespace
