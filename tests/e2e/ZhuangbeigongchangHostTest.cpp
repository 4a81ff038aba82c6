// Equipment through the console host, from a prepared game in the poison world: the
// factory makes a sword, the foundry reforges it, and the town's equipment panel smelts
// it.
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
#include "runs/Shijie.h"
#include "tests/e2e/HostRun.h"

namespace {

constexpr int64_t kNow = 1767225600;
constexpr Shijieleixing kDuzhang = Shijieleixing::Duzhangxing;

Kongdi Jianzhu(int32_t id, int32_t level, const char* name) {
    return Kongdi(id, level, false, 0, 0, 0, 0, 0, 0, 0, name, "", false, std::nullopt, std::nullopt,
                  std::nullopt, 1000000, true);
}

// One slot in play in the poison world: a level-2 equipment factory and a level-2
// foundry, 1000 gold, 20 enchant stones and 5 skill stones.
SaveFile Zhunbeicundang() {
    engine::Context ctx;
    std::shared_ptr<GameData> slot = e2e::SlotInPlay(kNow);
    Shijie duzhang = slot->Shijielist.front();
    duzhang.Leixing = kDuzhang;
    slot->Shijielist.push_back(duzhang);
    slot->DQshijie = kDuzhang;
    slot->Shijiekongdilist.emplace_back(kDuzhang);
    slot->Shijiekongdilist[0].Kongdilist.push_back(Jianzhu(Kongdiid::Zhuangbeigongchang, 2, "装备工厂"));
    slot->Shijiekongdilist[0].Kongdilist.push_back(Jianzhu(Kongdiid::Zhuzaochang, 4, "铸造厂"));
    Shijiewupin bag;
    bag.Leixing = kDuzhang;
    for (const auto& [id, n] : std::vector<std::pair<int32_t, int64_t>>{
             {Wupinid::Jinbi, 1000}, {Wupinid::Fumoshi, 25}, {Wupinid::Jinengshi, 5}}) {
        Wupinshuxing w = Wupin::Instance()->Chaxun(id)->Fuzhi();
        w.Shuliang.SetValue(n);
        bag.Wupinlist.push_back(std::move(w));
    }
    slot->ShijieBeibaoList.push_back(std::move(bag));
    return e2e::FileOf(std::move(slot));
}

using ZhuangbeigongchangHostTest = e2e::DataFolderTest;

// The factory lists what a level-2 factory offers, makes the sword for 30 gold and shows
// it with its drawn strength; the foundry raises the enchant stones to 21 (a rise in any
// case) and adds one skill stone, and the reforge shows the stronger sword with three
// forged skills; the town's equipment panel views and smelts it, and the list and the
// count line show it gone. The bag shows what the stones and the sword cost.
TEST_F(ZhuangbeigongchangHostTest, AFactoryMakesASwordTheFoundryReforgesItAndThePanelSmeltsIt) {
    ASSERT_TRUE(e2e::WriteSaveFile(dir / "data", Zhunbeicundang()));
    const auto fumoshi = [](const char* n) { return std::string("附魔石\n[12] -\n") + n + "\n[13] +\n"; };
    const std::vector<e2e::Step> steps = {
        {"click {家园}", {"] 装备工厂 Level:2\n", "] 铸造厂 Level:4\n"}, {}},
        {"click {装备工厂 Level:2}", {"装备工厂2\n", "] 选择配方\n"}, {}},
        {"click {选择配方}",
         {"] 新手剑\n", "] 新手法杖\n", "] 新手护甲\n", "] 幸运之戒\n", "] 海豚配饰\n"},
         {"电击之刃", "冰盾", "命运轮盘"}},
        {"click {新手剑}",
         {"新手剑\n装备大小:1\n[攻击力+25]\n[护甲穿透+10]\n技能:无\n\n所需材料:[金币*30]\n", "] 制作\n"},
         {}},
        // The new piece's popup, with the strength drawn for a level-2 factory.
        {"click {制作}", {"新手剑\n装备强度:241%\n装备大小:1\n[攻击力+60]\n[护甲穿透+24]\n", "] 熔炼\n"}, {}},
        {"click {关闭}", {"装备工厂2\n"}, {"装备强度:241%"}},
        {"click {铸造厂 Level:4}", {"铸造厂4\n铸造厂可以对装备进行改造\n"}, {"能量值", "所需材料"}},
        // The factory's own panel closed, its choose button goes with it.
        {"click {关闭#2}", {"铸造厂4\n", "] 选择配方\n"}, {"装备工厂2"}},
        {"click {选择配方}", {"] 新手剑\n"}, {"新手法杖"}},
        {"click {新手剑}",
         {"  新手剑\n  装备强度:241%\n", "  当前消耗[附魔石*1]\n", "  不改变技能效果\n", fumoshi("1"),
          "技能石\n[14] -\n0\n[15] +\n", "] 重铸\n"},
         {}},
        {"click {+}", {fumoshi("3")}, {}},
        {"click {+}", {fumoshi("6")}, {}},
        {"click {+}", {fumoshi("10")}, {}},
        {"click {+}", {fumoshi("15")}, {}},
        {"click {+}",
         {fumoshi("21"),
          "  当前消耗[附魔石*21]\n  装备强度变化:(0.1%)~(6.2%)\n  强度不会低于100%,不会高于300%\n"},
         {}},
        {"click {+#2}",
         {"技能石\n[14] -\n1\n[15] +\n", "  当前消耗[附魔石*21][技能石*1]\n",
          "  属性技能数量[3]\n  技能等级[1-11]\n", "  当前技能概率:[正面技能83%][负面技能17%]\n"},
         {"不改变技能效果"}},
        {"click {重铸}",
         {"  装备强度:244%\n  装备大小:1\n  [攻击力+61]\n  [护甲穿透+24]\n  [法力恢复强化2]",
          "  [物理穿透强化1]", "  [法术穿透强化4]", fumoshi("21")},
         {"装备强度:241%"}},
        {"click {关闭#3}", {"铸造厂4\n"}, {"] 重铸\n", "装备强度"}},
        {"click {返回}", {"铸造厂4\n"}, {"] 新手剑\n"}},
        {"click {关闭#2}", {"] 铸造厂 Level:4\n"}, {"铸造厂4\n"}},
        {"click {关闭}", {"金币:970\n", "] 装备\n"}, {}},
        {"click {装备}", {"当前装备数:1\n", "  新手剑\n  244%\n"}, {}},
        {"click {查看}", {"新手剑\n装备强度:244%\n", "] 熔炼\n"}, {}},
        {"click {熔炼}", {"熔炼装备\n", "] 熔炼\n"}, {}},
        {"click {熔炼}", {"当前装备数:0\n"}, {"新手剑", "244%", "当前装备数:1"}},
        {"click {关闭}", {"金币:970\n"}, {}},
        {"click {背包}", {"] 金币 970\n", "] 附魔石 4\n", "] 技能石 4\n"}, {}},
    };
    e2e::Session game(dir, {"--data", (dir / "data").string(), "--seed", "1", "--utc", std::to_string(kNow)});
    e2e::PlaySteps(game, steps);
}

}  // namespace
