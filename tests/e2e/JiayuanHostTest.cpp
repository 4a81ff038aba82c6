// Drives the home-base screen through the console host, from a prepared game.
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
#include "homebase/Shijiekongdi.h"
#include "items/Shijiewupin.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "tests/e2e/HostRun.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

namespace fs = std::filesystem;

// One slot in play in the first world: a hero, one empty plot, and in the bag the home
// crystals and the iron a plot, an upgrade and a mine module cost.
SaveFile Zhunbeicundang() {
    engine::Context ctx;
    auto slot = std::make_shared<GameData>();
    slot->banben = Save::dangqianbanben;
    slot->Jueselist.emplace_back();
    slot->Shijiekongdilist.emplace_back(Shijieleixing::Yuanshishijie);
    slot->Shijiekongdilist[0].Kongdilist.emplace_back(0, 0, false, 0, 0, 0, 0, 0, 0, 0, "空地", "一片空地",
                                                      false, std::nullopt, std::nullopt, std::nullopt,
                                                      1000000, true);
    Shijiewupin bag;
    bag.Leixing = Shijieleixing::Yuanshishijie;
    for (const auto& [id, n] :
         std::vector<std::pair<int32_t, int64_t>>{{Wupinid::Huoxingshuijing, 3}, {Wupinid::Tieding, 200}}) {
        Wupinshuxing w = Wupin::Instance()->Chaxun(id)->Fuzhi();
        w.Shuliang.SetValue(n);
        bag.Wupinlist.push_back(std::move(w));
    }
    slot->ShijieBeibaoList.push_back(std::move(bag));
    return e2e::FileOf(std::move(slot));
}

using JiayuanHostTest = e2e::DataFolderTest;

// A plot bought, a mine built and upgraded, a module installed and removed, the mine
// demolished: every step as the player sees it, the tips included.
TEST_F(JiayuanHostTest, APlotAMineItsUpgradeAndModuleAndItsDemolition) {
    ASSERT_TRUE(e2e::WriteSaveFile(dir / "data", Zhunbeicundang()));
    const std::vector<e2e::Step> steps = {
        {"click 4", {"[4] 家园\n[5] 精通\n", "加速时间:0\n[8] 空地\n[9] 解锁新区域\n"}, {}},
        {"click 9", {"解锁一块新的空地需要\n[活性水晶]*2\n[11] 确定\n"}, {}},
        {"click 11", {"[8] 空地\n[9] 空地\n[10] 解锁新区域\n"}, {"解锁一块新的空地需要"}},
        {"click 9", {"[11] 农田\n[12] 采矿场\n", "[23] 魔力收集器\n[24] 返回\n"}, {"实验室", "火箭发射井"}},
        {"click 12", {"采矿场\n可以挖掘各种矿物\n建造不需要资源\n[26] 建造\n"}, {}},
        {"click 26", {"[9] 采矿场 Level:1\n[10] 解锁新区域\n"}, {"农田", "建造不需要资源"}},
        {"click 9", {"[11] 改造\n[12] 升级\n[13] 拆除\n[14] 关闭\n"}, {}},
        {"click 12", {"升级建筑需要1[活性水晶]\n[12] 升级\n"}, {}},
        {"click 12", {"升级成功\n当前等级2\n[1] 关闭\n"}, {"升级建筑需要"}},
        {"click 1", {}, {"升级成功"}},
        {"click 11", {"[11] 液体开采\n[12] 返回\n"}, {"气体开采"}},
        {"click 11", {"液体开采\n为矿机添加液体管道\n可开采液体资源\n所需材料:[铁锭*200]\n[14] 改造\n"}, {}},
        {"click 14", {"改造成功\n[1] 关闭\n", "[12] 液体开采 [已改造]\n"}, {"所需材料"}},
        {"click 1", {}, {"改造成功"}},
        {"click 11", {"所需材料:[铁锭*200]\n[14] 拆除改造\n"}, {}},
        {"click 14", {"拆除改造不会返还建造资源,多个改造会拆除一个\n确定要拆除吗\n[12] 拆除\n"}, {}},
        {"click 12", {"[9] 采矿场 Level:2\n"}, {"液体开采", "拆除改造"}},
        {"click 13",
         {"拆除后返还1[活性水晶]\n不会返还建造资源\n拆除后变回空地\n确定要拆除吗\n[12] 拆除\n"},
         {}},
        {"click 12", {"[8] 空地\n[9] 空地\n[10] 解锁新区域\n"}, {"采矿场", "拆除后返还"}},
        // Three crystals, less two for the plot and one for the upgrade, and one back.
        {"click 10", {"解锁一块新的空地需要\n[活性水晶]*3\n[12] 确定\n"}, {}},
        {"click 12", {"数量不足\n[1] 关闭\n", "[9] 空地\n[10] 空地\n[11] 解锁新区域\n"}, {"[11] 空地"}},
    };
    const e2e::Outcome run =
        e2e::RunXingtu(dir, {"--data", (dir / "data").string(), "--seed", "1"}, e2e::Script(steps));
    e2e::CheckSteps(run, steps);
    // The slot was entered at start: the town offers the home screen and the masteries.
    EXPECT_THAT(e2e::Segments(run.out)[0].second, HasSubstr("[4] 家园\n[5] 精通\n"));
}

}  // namespace
