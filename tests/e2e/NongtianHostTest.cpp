// Drives the farm through the console host, from a prepared game: wheat planted on a new
// farm and a ripe crop harvested.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/GameData.h"
#include "core/Save.h"
#include "core/SaveFile.h"
#include "engine/Context.h"
#include "homebase/Kongdi.h"
#include "homebase/Kongdiid.h"
#include "homebase/Shijiekongdi.h"
#include "tests/e2e/HostRun.h"

namespace {

namespace fs = std::filesystem;

constexpr int32_t kXiaomai = 1;  // crop: 小麦, 200 ticks a cycle

Kongdi Farm(bool planted, int32_t jindu) {
    return Kongdi(Kongdiid::Nongtian, 1, planted, jindu, planted ? 200 : 0, 0, 0, 0, 0,
                  planted ? kXiaomai : 0, "农田", "", false, std::nullopt, std::nullopt, std::nullopt,
                  1000000, true);
}

// One slot in play in the first world: a hero, a ripe wheat farm and a bare farm.
SaveFile Zhunbeicundang() {
    engine::Context ctx;
    auto slot = std::make_shared<GameData>();
    slot->banben = Save::dangqianbanben;
    slot->Jueselist.emplace_back();
    slot->Shijiekongdilist.emplace_back(Shijieleixing::Yuanshishijie);
    slot->Shijiekongdilist[0].Kongdilist = {Farm(true, 200), Farm(false, 0)};
    return e2e::FileOf(std::move(slot));
}

using NongtianHostTest = e2e::DataFolderTest;

// The ripe wheat harvested, then wheat chosen and planted on the bare farm: every
// step as the player sees it. The home screen covers the town, so its own widgets are
// numbered from 1.
TEST_F(NongtianHostTest, RipeWheatIsHarvestedAndWheatIsPlantedOnTheBareFarm) {
    ASSERT_TRUE(e2e::WriteSaveFile(dir / "data", Zhunbeicundang()));
    const std::vector<e2e::Step> steps = {
        {"click {家园}", {"[2] 农田 Level:1\n[3] 农田 Level:1\n"}, {"] 家园\n"}},
        {"click {农田 Level:1}", {"农田1\n小麦\n生长进度:100%\n[8] 收获\n"}, {"收获了"}},
        {"click {收获}", {"农田1\n小麦\n生长进度:0%\n收获了[小麦*10]\n[8] 铲除\n"}, {"[8] 收获"}},
        {"click {农田 Level:1#2}", {"农田1\n生长进度:\n收获了[小麦*10]\n[8] 种植\n"}, {"小麦\n生长进度"}},
        {"click {种植}", {"[5] 树\n[6] 小麦\n[7] 草莓\n", "[25] 冰花\n[26] 返回\n"}, {"火焰花", "光明树"}},
        {"click {小麦}", {"小麦\n基本的农作物,可以增加生命值\n生长时间:200\n收获数量:10\n\n[28] 制作\n"}, {}},
        {"click {制作}", {"农田1\n小麦\n生长进度:0%\n", "[8] 铲除\n"}, {"[6] 小麦", "生长时间"}},
        // A minute of game time is paid (and saved) as 30 ticks of growth: opened again,
        // the plot shows 15% of a level-1 wheat.
        {"wait 61", {"游戏已保存"}, {}},
        {"click {农田 Level:1#2}", {"农田1\n小麦\n生长进度:15%\n"}, {}},
    };
    e2e::Session game(dir, {"--data", (dir / "data").string(), "--seed", "1", "--utc", "1767225600"});
    e2e::PlaySteps(game, steps);
}

}  // namespace
