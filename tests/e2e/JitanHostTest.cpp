// Tunes a monster's spawn weight at the radiance altar through the console host, from a
// prepared game with an altar holding holy points.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/SaveFile.h"
#include "engine/Context.h"
#include "homebase/Kongdi.h"
#include "homebase/Kongdiid.h"
#include "homebase/Shijiekongdi.h"
#include "tests/e2e/HostRun.h"

namespace {

constexpr int64_t kNow = 1767225600;

// One slot in play in the first world with its first hero and an altar of 3 holy points.
SaveFile Zhunbeicundang() {
    engine::Context ctx;
    std::shared_ptr<GameData> slot = e2e::SlotWithTheFirstHero(ctx, kNow);
    slot->Shijiekongdilist.emplace_back(Shijieleixing::Yuanshishijie);
    slot->Shijiekongdilist[0].Kongdilist.emplace_back(Kongdiid::Guanghuijitan, 1, false, 0, 0, 3, 0, 0, 0, 0,
                                                      "光辉祭坛", "", true, std::nullopt, std::nullopt,
                                                      std::nullopt, 1000000, true);
    return e2e::FileOf(std::move(slot));
}

using JitanHostTest = e2e::DataFolderTest;

TEST_F(JitanHostTest, RaisingAWeightSpendsAHolyPointAndLoweringItRefundsIt) {
    ASSERT_TRUE(e2e::WriteSaveFile(dir / "data", Zhunbeicundang()));
    // Every monster of the first world's early and late pools stands at its catalogue
    // weight, 10; the slime's row comes first, and no boss has a row.
    const std::string slime = "  史莱姆\n  [7] -\n  [8] 输入框(整数): \"";
    const std::vector<e2e::Step> steps = {
        {"click {家园}", {"光辉祭坛 Level:1"}, {}},
        {"click {光辉祭坛 Level:1}",
         {"剩余神圣点:3\n可调整敌方出现的权重\n", slime + "10\"\n  [9] +\n", "黄金史莱姆"},
         {"机械天使", "巫妖", "熔岩精灵"}},
        {"click {+}", {"剩余神圣点:2\n", slime + "11\"\n"}, {"剩余神圣点:3"}},
        {"click {+}", {"剩余神圣点:1\n", slime + "12\"\n"}, {"剩余神圣点:2"}},
        {"click {-}", {"剩余神圣点:2\n", slime + "11\"\n"}, {"剩余神圣点:1"}},
    };
    e2e::Session game(dir, {"--data", (dir / "data").string(), "--seed", "1", "--utc", std::to_string(kNow)});
    e2e::PlaySteps(game, steps);
}

}  // namespace
