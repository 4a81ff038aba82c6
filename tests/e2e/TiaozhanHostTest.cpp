// The challenge screens through the console host: the town's challenge button opens the
// list, a challenge's detail window shows its rewards, and switching one on marks it and
// raises the bonus until "禁用挑战" clears every mark.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/SaveFile.h"
#include "engine/Context.h"
#include "tests/e2e/HostRun.h"

namespace {

constexpr int64_t kStart = 1767225600;  // 2026-01-01 00:00:00 UTC

std::vector<std::string> Args(const std::filesystem::path& dir) {
    return {"--data", (dir / "data").string(), "--seed", "1", "--utc", std::to_string(kStart)};
}

using TiaozhanHostTest = e2e::DataFolderTest;

TEST_F(TiaozhanHostTest, AChallengeIsReadSwitchedOnAndAllAreSwitchedOff) {
    {
        engine::Context build;  // the catalogues the slot is made from
        ASSERT_TRUE(e2e::WriteSaveFile(dir / "data", e2e::FileOf(e2e::SlotWithTheFirstHero(build, kStart))));
    }
    const std::vector<e2e::Step> steps = {
        {"click {挑战模式}",
         {"] 黑暗入侵\n", "] 隐蔽\n", "] 纸质护甲\n", "] 秘密实验\n",
          "激活挑战后难度增加\n每激活一个挑战通关奖励+10%\n当前挑战加成0%\n", "] 禁用挑战\n"},
         {"(激活)"}},
        {"click {隐蔽}",
         {"隐蔽\n敌人不会在徘徊,现在会利用地形埋伏\n[所有敌人先手行动]\n", "] 激活挑战\n"},
         {}},
        {"click {5}", {"普通奖励\n当前未解锁\n通关大于指定难度后可领取\n"}, {}},
        {"click {关闭}", {}, {"当前未解锁"}},
        {"click {激活挑战}", {"] 隐蔽 (激活)\n", "当前挑战加成10%\n"}, {"] 激活挑战\n"}},
        {"click {禁用挑战}", {"] 隐蔽\n", "当前挑战加成0%\n"}, {"(激活)"}},
    };
    e2e::Session game(dir, Args(dir));
    e2e::PlaySteps(game, steps);
}

}  // namespace
