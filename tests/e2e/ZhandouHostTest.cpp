// The first fight of a new game through the console host: the units' bars read off the
// drawing against the hit points the character view gives, and the town after a defeat.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/HostRun.h"

namespace {

using ::testing::HasSubstr;

using ZhandouHostTest = e2e::DataFolderTest;

constexpr const char* kHero = "莉薇安";

std::vector<std::string> Args(const e2e::fs::path& dir) {
    return {"--data", (dir / "data").string(), "--seed", "5", "--utc", "1767225600"};
}

// From the first start along the road: the opening's continue, adventure, the first map,
// the first hero, the normal mode, difficulty 0, start, start the battle.
void IntoTheFirstFight(e2e::Session& game) {
    for (const char* label : {"继续", "冒险", "地下迷宫", kHero, "常规模式", "难度0", "开始", "开始战斗"})
        game.Click(label);
}

// A unit's panel as the fight draws it: its hit-point, mana and shield bars, then the
// button with its name.
struct Panel {
    std::string name;
    std::array<int, 3> bars{};
};

std::vector<Panel> Panels(const std::string& drawing) {
    const std::regex bar(R"(^ *\[[#-]{10}\] (\d+)%$)");
    const std::regex button(R"(^ *\[\d+\] (.+?)( \(不可用\))?$)");
    std::vector<Panel> panels;
    std::vector<int> bars;
    std::istringstream lines(drawing);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_match(line, m, bar)) {
            bars.push_back(std::stoi(m[1].str()));
            continue;
        }
        if (bars.size() == 3 && std::regex_match(line, m, button))
            panels.push_back(Panel{m[1].str(), {bars[0], bars[1], bars[2]}});
        bars.clear();
    }
    return panels;
}

// The percentage a bar of `value` out of `most` shows: the panel's single-precision
// ratio, rounded half up, where only a full bar reads 100% and only an empty one 0%.
int Shown(int64_t value, int64_t most) {
    const double ratio = static_cast<float>(value) / static_cast<float>(most);
    if (ratio <= 0.0) return 0;
    if (ratio >= 1.0) return 100;
    return std::clamp(static_cast<int>(std::floor(ratio * 100.0 + 0.5)), 1, 99);
}

TEST_F(ZhandouHostTest, TheBarsFollowTheHitPointsTheCharacterViewGives) {
    e2e::Session game(dir, Args(dir));
    IntoTheFirstFight(game);
    const std::regex sheet(R"(当前生命值(\d+)\n生命值上限(\d+)\n当前法力值(\d+)\n法力值上限(\d+)\n)");
    std::vector<int64_t> enemyHitPoints;
    bool killed = false;
    for (int round = 1; round <= 10 && !killed; ++round) {
        const std::string fight = game.Click("普通攻击");
        const std::vector<Panel> panels = Panels(fight);
        ASSERT_EQ(panels.size(), 2u) << fight;
        for (const Panel& panel : panels) {
            SCOPED_TRACE(testing::Message() << panel.name << " after hit " << round);
            // Nobody in this fight has a shield.
            EXPECT_EQ(panel.bars[2], 0);
            if (fight.find(panel.name + "被击败了") != std::string::npos) {
                EXPECT_EQ(panel.bars[0], 0);
                killed = true;
                continue;
            }
            const std::string view = game.Click(panel.name);
            std::smatch m;
            ASSERT_TRUE(std::regex_search(view, m, sheet)) << view;
            const int64_t hp = std::stoll(m[1].str());
            EXPECT_EQ(panel.bars[0], Shown(hp, std::stoll(m[2].str()))) << m[0].str();
            EXPECT_EQ(panel.bars[1], Shown(std::stoll(m[3].str()), std::stoll(m[4].str()))) << m[0].str();
            if (panel.name != kHero) enemyHitPoints.push_back(hp);
            game.Click("返回");
        }
    }
    EXPECT_TRUE(killed);
    // Each hit took some of the enemy's hit points, and its bar went down with them.
    ASSERT_GE(enemyHitPoints.size(), 2u);
    EXPECT_EQ(std::adjacent_find(enemyHitPoints.begin(), enemyHitPoints.end(), std::less_equal<>()),
              enemyHitPoints.end())
        << testing::PrintToString(enemyHitPoints);
}

TEST_F(ZhandouHostTest, BackInTownAfterADefeatTheFirstDrawingTakesTheNextClick) {
    e2e::Session game(dir, Args(dir));
    IntoTheFirstFight(game);
    EXPECT_THAT(game.Click("离开"), HasSubstr("战败\n"));
    // The town as it shows once it has started, with the home base and the masteries...
    const std::string town = game.Click("返回城镇");
    EXPECT_THAT(town, HasSubstr("] 家园\n"));
    EXPECT_THAT(town, HasSubstr("] 精通\n"));
    // ... and the number that drawing gives the home base opens the home base.
    EXPECT_THAT(game.Click("家园"), HasSubstr("加速时间:"));
    EXPECT_EQ(game.Finish().exitCode, 0);
}

}  // namespace
