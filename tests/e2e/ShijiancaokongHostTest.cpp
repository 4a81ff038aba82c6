// The time skill through the console host: learned after the first fight, its three
// choices offered in the second, let go by a skip, and its stop taken on the next turn.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/Renwuid.h"
#include "core/Renwujichushuxingscripts.h"
#include "core/SaveFile.h"
#include "engine/Context.h"
#include "tests/e2e/HostRun.h"

namespace {

constexpr int64_t kNow = 1767225600;

// A slot in the first world whose one hero is 天河, unlocked as the game unlocks a hero.
SaveFile Zhunbeicundang() {
    engine::Context ctx;
    std::shared_ptr<GameData> slot = e2e::SlotWithTheFirstHero(ctx, kNow);
    slot->Jueselist.clear();
    Renwujichushuxingscripts::Instance()->Jiesuojuese(Renwuid::Tianhe, slot.get());
    return e2e::FileOf(std::move(slot));
}

using ShijiancaokongHostTest = e2e::DataFolderTest;

// Seed 4: seven normal attacks beat the first floor's snake, and the offers after it are
// 部分传送, 时间操控 and 空间传送. The second floor holds a snake too, which hits for 9 in
// rounds 1 and 2.
TEST_F(ShijiancaokongHostTest, TheTimePanelOffersItsChoicesForOneTurn) {
    ASSERT_TRUE(e2e::WriteSaveFile(dir / "data", Zhunbeicundang()));
    e2e::Session game(dir, {"--data", (dir / "data").string(), "--seed", "4", "--utc", std::to_string(kNow)});
    std::vector<e2e::Step> steps;
    for (const char* label : {"冒险", "地下迷宫", "天河", "常规模式", "难度0", "开始"})
        steps.push_back({std::string("click {") + label + "}", {}, {}});
    steps.push_back({"click {开始战斗}", {"[1] 蛇\n"}, {}});
    for (int i = 0; i < 6; ++i) steps.push_back({"click {普通攻击}", {}, {"战斗结束\n"}});
    const std::vector<std::string> sanxiang = {"] 倒退1回合\n", "] 加速1回合\n", "] 停止1回合\n"};
    steps.insert(
        steps.end(),
        {
            {"click {普通攻击}", {"蛇被击败了\n", "战斗结束\n", "] 选择技能\n"}, {}},
            {"click {选择技能}", {"部分传送\n[12] 学习技能\n[13] 说明\n时间操控\n[14] 学习技能\n"}, {}},
            {"click {学习技能#2}", {}, {"] 说明\n"}},
            {"click {下一层}", {"[1] 蛇\n", "地下-2层\n", "] 时间操控\n  25\n  25\n"}, {}},
            // The cast only offers the choices: nothing logged, the turn still open.
            {"click {时间操控}", sanxiang, {"天河使用了[时间操控]", "第1回合开始\n蛇使用了"}},
            // A skip ends the turn another way, and the choices go with it.
            {"click {跳过行动}",
             {"第1回合开始\n蛇使用了[普通攻击]造成9伤害\n第1回合结束\n第2回合开始\n"},
             sanxiang},
            {"click {时间操控}", sanxiang, {}},
            // Stopping time pays the cast (the hero's mana bar drops from full) and
            // gives the turn straight back: the log has moved on by nothing.
            {"click {停止1回合}",
             {"[#########-] 94%\n[----------] 0%\n[2] 天河\n当前回合数2\n",
              "蛇使用了[普通攻击]造成9伤害\n第1回合结束\n第2回合开始\n\n", "] 普通攻击\n"},
             {"] 停止1回合\n", "造成12伤害\n蛇使用了[普通攻击]造成9伤害\n第2回合结束"}},
            // The action it gave comes before the snake's; the turn's end then takes
            // one round off the 25 the choice put on the skill.
            {"click {普通攻击}",
             {"第2回合开始\n天河使用了[普通攻击]造成12伤害\n蛇使用了[普通攻击]造成9伤害\n第2回合结束\n",
              "] 时间操控\n  25\n  25\n  [#########-] 96%\n"},
             {}},
        });
    e2e::PlaySteps(game, steps);
}

}  // namespace
