// A rocket through the console host: fitted with its hold, parts and landing module,
// fuelled, loaded and launched to a world never entered; the game starts again there and
// its home screen holds the rocket that landed.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/GameData.h"
#include "core/SaveFile.h"
#include "engine/Context.h"
#include "homebase/Huojian.h"
#include "homebase/Kongdi.h"
#include "homebase/Kongdiid.h"
#include "homebase/Shijiekongdi.h"
#include "items/Shijiewupin.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "runs/Shijie.h"
#include "runs/ShijieLiebiao.h"
#include "tests/e2e/HostRun.h"

namespace {

constexpr int64_t kNow = 1767225600;

// One slot in play in the first world, best cleared difficulty 8, the fifth world unlocked
// but never entered, a rocket with a tank at level 3, and in the bag what the hold, the
// parts and the landing module cost, 30 units of fuel and 5 of hardwood.
SaveFile Zhunbeicundang() {
    engine::Context ctx;
    std::shared_ptr<GameData> slot = e2e::SlotInPlay(kNow);
    slot->Jiesuohuojian = true;
    slot->Shijielist[0].Zuigaotongguannandu = 8;
    Shijie duzhang = ShijieLiebiao::Instance()->Chaxun(Shijieleixing::Duzhangxing)->Fuzhi();
    duzhang.Jiesuo = true;
    duzhang.lastEnterTime = kNow;
    slot->Shijielist.push_back(duzhang);

    Gaizaolei ranliaocang = Huojian::Instance()->gaizaozidian.Find(0)->Fuzhi();
    ranliaocang.Level = 3;
    slot->Shijiekongdilist.emplace_back(Shijieleixing::Yuanshishijie);
    slot->Shijiekongdilist[0].Kongdilist.emplace_back(
        Kongdiid::Huojian, 1, false, 0, 0, 0, 0, 0, 0, 0, "火箭发射井", "可以前往其他星球", true,
        std::vector<Gaizaolei>{ranliaocang}, std::nullopt, std::nullopt, 1, true);
    Shijiewupin bag;
    bag.Leixing = Shijieleixing::Yuanshishijie;
    for (const auto& [id, n] : std::vector<std::pair<int32_t, int64_t>>{{Wupinid::Gang, 50},
                                                                        {Wupinid::Gaotangganghuajinshu, 10},
                                                                        {Wupinid::Zhongxingjixie, 12},
                                                                        {Wupinid::Moliranliao, 30},
                                                                        {Wupinid::Yingmu, 5}}) {
        Wupinshuxing w = Wupin::Instance()->Chaxun(id)->Fuzhi();
        w.Shuliang.SetValue(n);
        bag.Wupinlist.push_back(std::move(w));
    }
    slot->ShijieBeibaoList.push_back(std::move(bag));
    return e2e::FileOf(std::move(slot));
}

using HuojianHostTest = e2e::DataFolderTest;

TEST_F(HuojianHostTest, ARocketFittedFuelledAndLoadedLandsOnAWorldNeverEntered) {
    ASSERT_TRUE(e2e::WriteSaveFile(dir / "data", Zhunbeicundang()));
    // The module list, the fuel and cargo windows and the tips lie over the rocket's panel;
    // a tip's close button comes last.
    const std::vector<e2e::Step> steps = {
        {"click {家园}", {"[2] 火箭发射井\n"}, {}},
        {"click {火箭发射井}", {"火箭基座\n燃料储备:0/3000\n物品容量:0/0\n重量:3450\n"}, {}},
        {"click {改造}", {"[4] 燃料仓*3\n[5] 货仓\n[6] 基础配件\n[7] 降落仓\n"}, {}},
        {"click {货仓}", {"所需材料:[钢*50][高碳钢化金属*10]\n"}, {}},
        {"click {改造}", {"[5] 货仓*1\n", "物品容量:0/1000\n重量:3600\n", "改造成功\n"}, {}},
        {"click {关闭#3}", {}, {"改造成功"}},
        {"click {基础配件}", {"所需材料:[重型机械*10]\n"}, {}},
        {"click {改造}", {"[6] 基础配件 [已改造]\n", "改造成功\n"}, {}},
        {"click {关闭#3}", {}, {"改造成功"}},
        {"click {降落仓}", {"所需材料:[重型机械*2]\n"}, {}},
        {"click {改造}", {"[7] 降落仓 [已改造]\n", "改造成功\n"}, {}},
        {"click {关闭#3}", {}, {"改造成功"}},
        {"click {返回}", {}, {"降落仓"}},
        {"click {填充燃料}", {"[4] 魔力燃料 30\n"}, {"硬木"}},
        {"click {魔力燃料 30}", {"每个填充燃料100\n当前燃料0/3000]\n"}, {}},
        {"type {输入框: \"\"} 30", {}, {}},
        {"click {制作}", {"当前燃料3000/3000]\n", "燃料储备:3000/3000\n", "已填充燃料\n"}, {"魔力燃料 30"}},
        {"click {关闭#4}", {}, {"已填充燃料"}},
        {"click {携带物品}", {"[4] 硬木 5\n"}, {}},
        {"click {硬木 5}", {"每个重量3\n当前重量0/1000]\n"}, {}},
        // The count field still reads 30: the stack's 5 units go.
        {"click {制作}", {"当前重量15/1000]\n", "物品容量:15/1000\n重量:3615\n"}, {"硬木 5"}},
        {"click {返回}", {}, {}},
        {"click {关闭#2}", {"火箭基座\n"}, {"当前重量"}},
        {"click {查看星图}", {"[2] 原始星\n[3] 毒瘴星\n"}, {"火箭基座"}},
        // 559.017 from the first world, 3615 heavy.
        {"click {毒瘴星}", {"毒瘴星\n毒雾笼罩的沼泽腐化之地\n距离:559\n需要燃料2021\n[4] 火箭发射\n"}, {}},
        {"click {火箭发射}",
         {"确定前往目标星球吗\n仅燃料和货仓内物品可带走\n其余物品将留在当前世界\n"
          "首次前往解锁难度为所有星球最高通关难度-5\n(当前最高难度8)\n注意:当前燃料不足以返回星球\n"
          "[4] 火箭发射\n"},
         {"需要燃料"}},
        // The game starts again in the town of the world it landed on.
        {"click {火箭发射}", {"星途\n毒瘴星\n[1] 冒险\n", "] 家园\n"}, {"确定前往", "原始星"}},
        {"click {家园}", {"加速时间:0\n[2] 火箭发射井\n[3] 解锁新区域\n"}, {}},
        {"click {火箭发射井}", {"火箭基座\n燃料储备:979/3000\n物品容量:15/1000\n重量:3615\n"}, {}},
        // The landing module was used up on the way.
        {"click {改造}",
         {"[4] 燃料仓*3\n[5] 货仓*1\n[6] 基础配件 [已改造]\n[7] 降落仓\n"},
         {"降落仓 [已改造]"}},
        {"click {返回}", {}, {}},
        {"click {查看星图}", {"[2] 原始星\n[3] 毒瘴星\n"}, {}},
        {"click {毒瘴星}", {"毒瘴星\n毒雾笼罩的沼泽腐化之地\n"}, {"距离", "火箭发射"}},
    };
    e2e::Session game(dir, {"--data", (dir / "data").string(), "--seed", "1", "--utc", std::to_string(kNow)});
    e2e::PlaySteps(game, steps);

    const std::optional<SaveFile> saved = e2e::ReadSaveFile(dir / "data");
    ASSERT_TRUE(saved.has_value());
    const GameData& slot = *saved->Cundanglist.at(0);
    EXPECT_EQ(slot.DQshijie, Shijieleixing::Duzhangxing);
    const Shijie* duzhang = nullptr;
    for (const Shijie& s : slot.Shijielist)
        if (s.Leixing == Shijieleixing::Duzhangxing) duzhang = &s;
    ASSERT_NE(duzhang, nullptr);
    EXPECT_TRUE(duzhang->Yijinru);
    EXPECT_EQ(duzhang->Zuigaotongguannandu, 3);
}

}  // namespace
