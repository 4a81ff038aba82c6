// Trains a hero through the console host, from a prepared game with a training ground.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/GameData.h"
#include "core/SaveFile.h"
#include "engine/Context.h"
#include "homebase/Kongdi.h"
#include "homebase/Kongdiid.h"
#include "homebase/Shijiekongdi.h"
#include "items/Shijiewupin.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "tests/e2e/HostRun.h"

namespace {

constexpr int64_t kNow = 1767225600;

// One slot in play in the first world with its first hero: a level-1 training ground
// and 100 potential gems in the bag.
SaveFile Zhunbeicundang() {
    engine::Context ctx;
    std::shared_ptr<GameData> slot = e2e::SlotWithTheFirstHero(ctx, kNow);
    slot->Shijiekongdilist.emplace_back(Shijieleixing::Yuanshishijie);
    slot->Shijiekongdilist[0].Kongdilist.emplace_back(Kongdiid::Xunlianchang, 1, false, 0, 0, 0, 0, 0, 0, 0,
                                                      "训练场", "", false, std::nullopt, std::nullopt,
                                                      std::nullopt, 1000000, true);
    Shijiewupin bag;
    bag.Leixing = Shijieleixing::Yuanshishijie;
    Wupinshuxing w = Wupin::Instance()->Chaxun(Wupinid::Qianlibaoshi)->Fuzhi();
    w.Shuliang.SetValue(100);
    bag.Wupinlist.push_back(std::move(w));
    slot->ShijieBeibaoList.push_back(std::move(bag));
    return e2e::FileOf(std::move(slot));
}

using XunlianchangHostTest = e2e::DataFolderTest;

// The panel opened from the grid, the first hero picked and one level of 生命强化
// trained: 50 of the 100 gems paid, the row at level 1 with the next price, 100.
TEST_F(XunlianchangHostTest, TheFirstHeroTrainsLifeOnceAndTheRowShowsLevelOneAndTheNextPrice) {
    ASSERT_TRUE(e2e::WriteSaveFile(dir / "data", Zhunbeicundang()));
    const std::vector<e2e::Step> steps = {
        {"click {家园}", {"[2] 训练场 Level:1\n"}, {"训练场1"}},
        {"click {训练场 Level:1}", {"训练场1\n[7] 训练\n"}, {"] 莉薇安\n"}},
        {"click {训练}", {"] 莉薇安\n"}, {"当前潜力宝石数量"}},
        // Her rows only: no mana row, no row of another world.
        {"click {莉薇安}",
         {"当前潜力宝石数量:\n100\n", "] 生命强化 0 50\n", "] 被动强化 0/2 2000\n", "] 自动治疗 0/10 180\n"},
         {"法力强化", "抗性强化(火)"}},
        {"click {生命强化 0 50}", {"生命强化\n每1级提高1%生命值\n", "] 确定训练\n"}, {}},
        {"click {确定训练}",
         {"升级成功\n", "当前潜力宝石数量:\n50\n", "] 生命强化 1 100\n"},
         {"生命强化 0 50", "确定训练", "每1级提高1%生命值"}},
    };
    e2e::Session game(dir, {"--data", (dir / "data").string(), "--seed", "1", "--utc", std::to_string(kNow)});
    e2e::PlaySteps(game, steps);
}

}  // namespace
