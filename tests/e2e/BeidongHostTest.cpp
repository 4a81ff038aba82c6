// A hero's passive held by an enemy, through the console host: the first floor's snake
// poisons the hero with its attack, and the battle screen shows it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "tests/e2e/HostRun.h"

namespace {

constexpr int64_t kNow = 1767225600;

using BeidongHostTest = e2e::DataFolderTest;

// Seed 4 draws a snake for the first floor. The hero strikes first; the snake's answer
// carries its 毒攻击(被动), and the hero's status text shows the poison from then on.
TEST_F(BeidongHostTest, TheSnakesPoisonAttackPoisonsTheHero) {
    {
        engine::Context slotctx;
        ASSERT_TRUE(e2e::WriteSaveFile(dir / "data", e2e::FileOf(e2e::SlotWithTheFirstHero(slotctx, kNow))));
    }
    e2e::Session game(dir, {"--data", (dir / "data").string(), "--seed", "4", "--utc", std::to_string(kNow)});
    std::vector<e2e::Step> steps = e2e::RoadToTheFirstFight();
    steps.back().shows = {"[1] 蛇\n"};
    steps.back().hides = {"中毒"};
    steps.push_back(
        {"click {普通攻击}",
         {"莉薇安使用了[普通攻击]造成38伤害\n蛇使用了[普通攻击]造成8伤害\n", "[3] 设置\n中毒19\n"},
         {}});
    e2e::PlaySteps(game, steps);
}

}  // namespace
