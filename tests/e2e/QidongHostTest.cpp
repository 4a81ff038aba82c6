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
    std::vector<std::string> Args(const fs::path& data, const char* utc) const {
        return {"--data", data.string(), "--seed", "5", "--utc", utc};
    }

    // `script` followed by a click on the widget labelled `label` in the drawing the script
    // ends on, found by playing the script on a fresh copy of `data` (or a fresh folder):
    // the numbers follow whatever the screens hold, so the script names what it presses.
    std::string Click(const std::string& script, const std::string& label, const fs::path& data,
                      const char* utc) const {
        const fs::path trial = dir / "trial";
        fs::remove_all(trial);
        if (fs::exists(data)) fs::copy(data, trial, fs::copy_options::recursive);
        const Outcome run = RunXingtu(dir, Args(trial, utc), script);
        const std::string last = Segments(run.out).back().second;
        std::smatch m;
        if (!std::regex_search(last, m, std::regex("\\[(\\d+)\\] " + label + "\n"))) {
            ADD_FAILURE() << "no widget \"" << label << "\" after:\n" << script << "in:\n" << last;
            return script + "click 0\n";
        }
        return script + "click " + m[1].str() + "\n";
    }

    // The output after the `n`th command (1 the first), empty when there is none.
    static std::string After(const std::vector<std::pair<std::string, std::string>>& segments, size_t n) {
        return n < segments.size() ? segments[n].second : std::string();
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
    const fs::path data = dir / "data";
    const char* utc = "1767225600";
    // The opening's continue, then the road: adventure, the first map, the first hero,
    // the normal mode, difficulty 0, start, start the battle.
    std::string script;
    for (const char* label : {"继续", "冒险", "地下迷宫", "莉薇安", "常规模式", "难度0", "开始", "开始战斗"})
        script = Click(script, label, data, utc);
    const Outcome first = RunXingtu(dir, Args(data, utc), script + "quit\n");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const auto segments = Segments(first.out);
    ASSERT_GE(segments.size(), 10u) << first.out;

    // A first start: the opening covers the town, and its continue button is all there is.
    const std::string& start = segments[0].second;
    EXPECT_THAT(start, HasSubstr("----\n星途\n[1] 继续\n"));
    EXPECT_THAT(start, Not(HasSubstr("城镇")));
    EXPECT_THAT(start, Not(HasSubstr("冒险")));
    EXPECT_TRUE(fs::exists(data / Save::Zhucundang));

    // Continued: slot 0 is made in the first world and the opening is gone. The town keeps
    // its caption and calendar; a new slot holds no currency, so none shows.
    const std::string town = After(segments, 1);
    EXPECT_THAT(town, HasSubstr("城镇\n[1] 冒险\n[2] 背包\n[3] 冒险者工会\n[4] 家园\n[5] 精通\n"));
    EXPECT_THAT(town, HasSubstr("和平月1日\n通关次数:0\n"));
    EXPECT_THAT(town, Not(HasSubstr("继续")));
    EXPECT_THAT(town, Not(HasSubstr("金币:")));
    EXPECT_THAT(town, Not(HasSubstr("水晶:")));

    // The road into the run: the description of the first difficulty, then the battle's
    // start button.
    EXPECT_THAT(After(segments, 6), HasSubstr("通关层数:50\n难度:60%\n"));
    EXPECT_THAT(After(segments, 7), HasSubstr("] 开始战斗\n"));

    // The first fight: the hero's two battle buttons and the first floor.
    const std::string fight = After(segments, 8);
    EXPECT_THAT(fight, HasSubstr("莉薇安\n"));
    EXPECT_THAT(fight, HasSubstr("地下-1层\n"));
    EXPECT_THAT(fight, HasSubstr("] 普通攻击\n"));
    EXPECT_THAT(fight, HasSubstr("] 跳过行动\n"));
    const std::string enemy = FirstWidget(fight);
    EXPECT_NE(enemy, "<none>");
    EXPECT_NE(enemy, "莉薇安");

    // The second start enters slot 0 at once, without the opening, and offers the run.
    const char* later = "1767225700";
    const Outcome second = RunXingtu(dir, Args(data, later), Click("", "继续游戏", data, later) + "quit\n");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const auto again = Segments(second.out);
    ASSERT_GE(again.size(), 2u) << second.out;
    EXPECT_THAT(again[0].second, HasSubstr("城镇\n[1] 冒险\n"));
    EXPECT_THAT(again[0].second, HasSubstr("] 继续游戏\n"));
    EXPECT_THAT(again[0].second, HasSubstr("] 重新开始\n"));
    EXPECT_THAT(again[0].second, Not(HasSubstr("] 继续\n")));
    EXPECT_THAT(again[0].second, Not(HasSubstr("普通攻击")));

    // Continued: the same floor against the same enemy, the hero's buttons back.
    const std::string resumed = After(again, 1);
    EXPECT_THAT(resumed, HasSubstr("地下-1层\n"));
    EXPECT_THAT(resumed, HasSubstr("莉薇安\n"));
    EXPECT_THAT(resumed, HasSubstr("] 普通攻击\n"));
    EXPECT_THAT(resumed, HasSubstr("] 跳过行动\n"));
    EXPECT_EQ(FirstWidget(resumed), enemy);
    EXPECT_THAT(resumed, Not(HasSubstr("继续游戏")));
}

}  // namespace
