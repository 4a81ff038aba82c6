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
// demolished: every step as the player sees it, the tips included. The home screen covers
// the town, so its own widgets are numbered from 1; a tip's close button comes last,
// after the home screen's and the open panel's.
TEST_F(JiayuanHostTest, APlotAMineItsUpgradeAndModuleAndItsDemolition) {
    ASSERT_TRUE(e2e::WriteSaveFile(dir / "data", Zhunbeicundang()));
    const std::vector<e2e::Step> steps = {
        {"click {家园}", {"加速时间:0\n[2] 空地\n[3] 解锁新区域\n"}, {"] 家园\n", "] 精通\n", "] 冒险\n"}},
        {"click {解锁新区域}", {"解锁一块新的空地需要\n[活性水晶]*2\n[5] 确定\n"}, {}},
        {"click {确定}", {"[2] 空地\n[3] 空地\n[4] 解锁新区域\n"}, {"解锁一块新的空地需要"}},
        {"click {空地#2}",
         {"[5] 农田\n[6] 采矿场\n", "[17] 魔力收集器\n[18] 返回\n"},
         {"实验室", "火箭发射井"}},
        {"click {采矿场}", {"采矿场\n可以挖掘各种矿物\n建造不需要资源\n[20] 建造\n"}, {}},
        {"click {建造}", {"[3] 采矿场 Level:1\n[4] 解锁新区域\n"}, {"农田", "建造不需要资源"}},
        {"click {采矿场 Level:1}", {"[5] 改造\n[6] 升级\n[7] 拆除\n[8] 关闭\n"}, {}},
        // The upgrade window lies before the mine's panel: its button is the first 升级.
        {"click {升级}", {"升级建筑需要1[活性水晶]\n[6] 升级\n"}, {}},
        {"click {升级}", {"升级成功\n当前等级2\n[10] 关闭\n"}, {"升级建筑需要"}},
        {"click {关闭#3}", {}, {"升级成功"}},
        {"click {改造}", {"[5] 液体开采\n[6] 返回\n"}, {"气体开采"}},
        {"click {液体开采}",
         {"液体开采\n为矿机添加液体管道\n可开采液体资源\n所需材料:[铁锭*200]\n[8] 改造\n"},
         {}},
        {"click {改造}", {"改造成功\n[12] 关闭\n", "[5] 液体开采 [已改造]\n"}, {"所需材料"}},
        {"click {关闭#3}", {}, {"改造成功"}},
        {"click {液体开采 [已改造]}", {"所需材料:[铁锭*200]\n[8] 拆除改造\n"}, {}},
        {"click {拆除改造}", {"拆除改造不会返还建造资源,多个改造会拆除一个\n确定要拆除吗\n[6] 拆除\n"}, {}},
        {"click {拆除}", {"[3] 采矿场 Level:2\n"}, {"液体开采", "拆除改造"}},
        {"click {拆除}",
         {"拆除后返还1[活性水晶]\n不会返还建造资源\n拆除后变回空地\n确定要拆除吗\n[6] 拆除\n"},
         {}},
        {"click {拆除}", {"[2] 空地\n[3] 空地\n[4] 解锁新区域\n"}, {"采矿场", "拆除后返还"}},
        // Three crystals, less two for the plot and one for the upgrade, and one back.
        {"click {解锁新区域}", {"解锁一块新的空地需要\n[活性水晶]*3\n[6] 确定\n"}, {}},
        {"click {确定}", {"数量不足\n[5] 关闭\n", "[2] 空地\n[3] 空地\n[4] 解锁新区域\n"}, {"[4] 空地"}},
    };
    e2e::Session game(dir, {"--data", (dir / "data").string(), "--seed", "1"});
    // The slot was entered at start: the town offers the home screen and the masteries.
    EXPECT_THAT(game.Last(), HasSubstr("[4] 家园\n[5] 精通\n"));
    e2e::PlaySteps(game, steps);
}

}  // namespace
