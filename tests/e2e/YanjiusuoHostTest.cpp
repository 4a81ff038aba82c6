// Research through the console host, from a prepared game: a laboratory researches the
// rocket with the slot's mana crystals.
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

// One slot in play in the first world: a laboratory and 300 mana crystals.
SaveFile Zhunbeicundang() {
    engine::Context ctx;
    std::shared_ptr<GameData> slot = e2e::SlotInPlay(kNow);
    slot->Shijiekongdilist.emplace_back(Shijieleixing::Yuanshishijie);
    slot->Shijiekongdilist[0].Kongdilist.emplace_back(Kongdiid::Shiyanshi, 1, false, 0, 0, 0, 0, 0, 0, 0,
                                                      "实验室", "", false, std::nullopt, std::nullopt,
                                                      std::nullopt, 1000000, true);
    Shijiewupin bag;
    bag.Leixing = Shijieleixing::Yuanshishijie;
    Wupinshuxing w = Wupin::Instance()->Chaxun(Wupinid::Mojingshi)->Fuzhi();
    w.Shuliang.SetValue(300);
    bag.Wupinlist.push_back(std::move(w));
    slot->ShijieBeibaoList.push_back(std::move(bag));
    return e2e::FileOf(std::move(slot));
}

using YanjiusuoHostTest = e2e::DataFolderTest;

// The laboratory opened, its list shown and the rocket researched: its tip replaces the
// research's own, the row is marked and disabled, the two worlds that need it join the
// list, and the bag shows the 200 crystals spent.
TEST_F(YanjiusuoHostTest, TheRocketResearchIsPaidAndOpensTheWorldsThatNeedIt) {
    ASSERT_TRUE(e2e::WriteSaveFile(dir / "data", Zhunbeicundang()));
    const std::vector<e2e::Step> steps = {
        {"click {家园}", {"] 实验室\n"}, {}},
        {"click {实验室}", {"实验室\n实验室可以研究一些独特的科技\n", "] 选择配方\n"}, {"能量值"}},
        {"click {选择配方}",
         {"] 航空研究\n", "] 深入探索\n", "] 装备扩容\n", "] 每日任务\n", "] 商店\n", "] 一键升级\n",
          "] 一键收获\n"},
         {"原始星", "毒瘴星", "活跃度礼包", "传说装备"}},
        {"click {航空研究}", {"航空研究\n研究脱离这个星球的方式\n所需材料:[魔晶石*200]\n", "] 制作\n"}, {}},
        {"click {制作}",
         {"] 航空研究 [已研究] (不可用)\n", "] 原始星\n", "] 毒瘴星\n", "已解锁新的家园建筑\n"},
         {"研究成功", "所需材料", "] 制作\n"}},
        // The tip's close button comes last.
        {"click {关闭#3}", {"] 航空研究 [已研究] (不可用)\n"}, {"已解锁新的家园建筑"}},
        {"click {关闭}", {"] 背包\n"}, {}},
        {"click {背包}", {"] 魔晶石 100\n"}, {}},
    };
    e2e::Session game(dir, {"--data", (dir / "data").string(), "--seed", "1", "--utc", std::to_string(kNow)});
    e2e::PlaySteps(game, steps);
}

}  // namespace
