// Crafts through the console host, from a prepared game: a magic institute gathers a
// minute of energy and turns crystals and stones into potential gems.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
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

// One slot in play in the first world: a level-1 magic institute without energy, and
// five crystals and thirty stones in the bag.
SaveFile Zhunbeicundang() {
    engine::Context ctx;
    std::shared_ptr<GameData> slot = e2e::SlotInPlay(kNow);
    slot->Shijiekongdilist.emplace_back(Shijieleixing::Yuanshishijie);
    slot->Shijiekongdilist[0].Kongdilist.emplace_back(Kongdiid::Mofayanjiusuo, 1, false, 0, 0, 0, 0, 0, 0, 0,
                                                      "魔法研究所", "", false, std::nullopt, std::nullopt,
                                                      std::nullopt, 1000000, true);
    Shijiewupin bag;
    bag.Leixing = Shijieleixing::Yuanshishijie;
    for (const auto& [id, n] :
         std::vector<std::pair<int32_t, int64_t>>{{Wupinid::Shuijing, 5}, {Wupinid::Shitou, 30}}) {
        Wupinshuxing w = Wupin::Instance()->Chaxun(id)->Fuzhi();
        w.Shuliang.SetValue(n);
        bag.Wupinlist.push_back(std::move(w));
    }
    slot->ShijieBeibaoList.push_back(std::move(bag));
    return e2e::FileOf(std::move(slot));
}

using ZhizuoHostTest = e2e::DataFolderTest;

// The institute opened without energy, a minute waited, the recipe chosen and five asked
// for: the energy of that minute makes three, and the town's crystal count shows the
// three spent.
TEST_F(ZhizuoHostTest, AMinuteOfEnergyCraftsThreeAwakeningStonesFromCrystalsAndStones) {
    ASSERT_TRUE(e2e::WriteSaveFile(dir / "data", Zhunbeicundang()));
    const std::string miaoshu =
        "魔法研究所可以消耗材料制作一些高级药水或魔法道具\n随时间缓慢地收集制作能量\n升级可以提高能量上限和恢"
        "复速度\n";
    const std::vector<e2e::Step> steps = {
        {"click {家园}", {"[2] 魔法研究所 Level:1\n"}, {"] 家园\n"}},
        {"click {魔法研究所 Level:1}", {"魔法研究所1\n" + miaoshu + "能量值0/1000\n", "] 选择配方\n"}, {}},
        // A minute of play: 30 ticks of one energy each, shown when the plot is opened again.
        {"wait 61", {}, {}},
        {"click {魔法研究所 Level:1}", {"能量值30/1000\n"}, {}},
        {"click {选择配方}", {"] 炼金材料\n", "] 觉醒石\n"}, {"] 热熔碳\n", "] 提取光芒\n"}},
        {"click {觉醒石}",
         {"觉醒石\n将普通的石头附魔\n能量消耗:10\n收获物品:[潜力宝石*5]\n所需材料:[水晶*1][石头*10]\n"},
         {}},
        {"type {输入框: \"\"} 5", {"输入框: \"5\""}, {}},
        {"click {制作}", {"制作成功\n", "能量值0/1000\n"}, {}},
        // The tip's close button comes last, after the panel's.
        {"click {关闭#4}", {"能量值0/1000\n"}, {"制作成功"}},
        {"click {关闭}", {"水晶:2\n"}, {"水晶:5", "能量值"}},
        // Three crystals and all thirty stones went into fifteen gems.
        {"click {背包}", {"] 水晶 2\n", "] 潜力宝石 15\n"}, {"石头"}},
    };
    e2e::Session game(dir, {"--data", (dir / "data").string(), "--seed", "1", "--utc", std::to_string(kNow)});
    // The town before: five crystals.
    EXPECT_THAT(game.Last(), ::testing::HasSubstr("水晶:5\n"));
    e2e::PlaySteps(game, steps);
}

}  // namespace
