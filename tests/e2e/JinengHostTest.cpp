// A skill of the run's pool through the console host: offered after the first fight, read
// in the info popup, learned, and cast in the second fight.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/SaveFile.h"
#include "engine/Context.h"
#include "skills/Jinengid.h"
#include "tests/e2e/HostRun.h"

namespace {

constexpr int64_t kNow = 1767225600;

// A slot in the first world whose first hero is unlocked as a new game unlocks it, and
// whose owned skills in the run's pool are four spells.
SaveFile Zhunbeicundang() {
    engine::Context ctx;
    std::shared_ptr<GameData> slot = e2e::SlotWithTheFirstHero(ctx, kNow);
    for (int32_t id : {Jinengid::Huoqiushu, Jinengid::Bingshi, Jinengid::Duci, Jinengid::Mopao})
        slot->Jinenglist.emplace_back(id, 0, true);
    return e2e::FileOf(std::move(slot));
}

using JinengHostTest = e2e::DataFolderTest;

// Seed 3 offers 坚固(被动), 毒刺 and 冰蚀 after the first fight (four normal attacks win
// it); 冰蚀 is the third offer, and it strikes the second floor's beetle (drawn after the
// merchant's free restock) at once.
TEST_F(JinengHostTest, ALearnedSpellIsDescribedAndCastInTheNextFight) {
    ASSERT_TRUE(e2e::WriteSaveFile(dir / "data", Zhunbeicundang()));
    e2e::Session game(dir, {"--data", (dir / "data").string(), "--seed", "3", "--utc", std::to_string(kNow)});
    std::vector<e2e::Step> steps = e2e::RoadToTheFirstFight();
    steps.insert(steps.end(),
                 {
                     {"click {普通攻击}", {}, {}},
                     {"click {普通攻击}", {}, {}},
                     {"click {普通攻击}", {}, {}},
                     {"click {普通攻击}", {"巨型甲虫被击败了\n", "战斗结束\n", "] 选择技能\n"}, {}},
                     {"click {选择技能}", {"] 说明\n冰蚀\n[16] 学习技能\n[17] 说明\n"}, {}},
                     // The description with its figures at the first level; the colours are the host's.
                     {"click {说明#3}",
                      {"冰蚀\n[16] 学习技能\n[17] 说明\n[冷却2回合]\n"
                       "对目标造成75+(20*技能等级)+(55%法术强度)的冰冻伤害\n"
                       "附加(20*技能等级)+(35%法术强度)的[冻伤]\n[18] 关闭\n"},
                      {}},
                     {"click {关闭}", {}, {"[冷却2回合]"}},
                     {"click {学习技能#3}", {}, {"] 说明\n"}},
                     {"click {下一层}", {"[1] 巨型甲虫\n", "地下-2层\n", "] 冰蚀\n  2\n  30\n"}, {}},
                     // Its hit and its 冻伤 on the beetle, which the battle screen's status line shows
                     // once the beetle's own action has ended and halved it.
                     {"click {冰蚀}", {"第1回合开始\n莉薇安使用了[冰蚀]造成116伤害\n", "冻伤11\n"}, {}},
                 });
    e2e::PlaySteps(game, steps);
}

}  // namespace
