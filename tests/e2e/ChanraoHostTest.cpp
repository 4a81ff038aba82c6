// An enemy's 缠绕 through the console host: the tree spirit of the first floor binds the
// hero, the status line shows it with its time, and the hero's next attack hurts itself.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/SaveFile.h"
#include "engine/Context.h"
#include "tests/e2e/HostRun.h"

namespace {

constexpr int64_t kNow = 1767225600;

SaveFile Zhunbeicundang() {
    engine::Context ctx;
    return e2e::FileOf(e2e::SlotWithTheFirstHero(ctx, kNow));
}

using ChanraoHostTest = e2e::DataFolderTest;

// Seed 12 draws a 树精 for the first floor, which binds the hero for 5 actions on its
// first turn; the skip's end of action takes one, so the attack pulls at time 4.
TEST_F(ChanraoHostTest, TheTreeSpiritsBindHurtsTheAttackingHero) {
    ASSERT_TRUE(e2e::WriteSaveFile(dir / "data", Zhunbeicundang()));
    e2e::Session game(dir,
                      {"--data", (dir / "data").string(), "--seed", "12", "--utc", std::to_string(kNow)});
    std::vector<e2e::Step> steps;
    for (const char* label : {"冒险", "地下迷宫", "莉薇安", "常规模式", "难度0", "开始"})
        steps.push_back({std::string("click {") + label + "}", {}, {}});
    steps.insert(steps.end(), {
                                  {"click {开始战斗}", {"[1] 树精\n", "[2] 莉薇安\n"}, {"缠绕"}},
                                  {"click {跳过行动}", {"树精使用了[缠绕]\n", "\n缠绕5\n"}, {"缠绕造成"}},
                                  {"click {跳过行动}", {"\n缠绕4\n"}, {"缠绕造成"}},
                                  {"click {普通攻击}",
                                   {"第3回合开始\n缠绕造成60点伤害\n莉薇安使用了[普通攻击]造成"},
                                   {"\n缠绕1\n"}},
                              });
    e2e::PlaySteps(game, steps);
}

}  // namespace
