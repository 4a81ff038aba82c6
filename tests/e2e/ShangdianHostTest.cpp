// The run merchant through the console host: a fight won, the merchant opened from the end
// panel with his story, a paid redraw, a purchase and an upgrade.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Baowuid.h"
#include "core/GameData.h"
#include "core/SaveFile.h"
#include "engine/Context.h"
#include "tests/e2e/HostRun.h"

namespace {

constexpr int64_t kNow = 1767225600;

// A slot in the first world whose first hero is unlocked as a new game unlocks it, and
// whose gold treasures multiply the gold of every enemy by 12.
SaveFile Zhunbeicundang() {
    engine::Context ctx;
    std::shared_ptr<GameData> slot = e2e::SlotWithTheFirstHero(ctx, kNow);
    slot->resourceData.baowulist.emplace_back(Baowuid::Jinbibaowu, 40000);
    return e2e::FileOf(std::move(slot));
}

using ShangdianHostTest = e2e::DataFolderTest;

TEST_F(ShangdianHostTest, AWonFightOpensTheMerchantWhoRedrawsSellsAndGrows) {
    ASSERT_TRUE(e2e::WriteSaveFile(dir / "data", Zhunbeicundang()));
    e2e::Session game(dir, {"--data", (dir / "data").string(), "--seed", "3", "--utc", std::to_string(kNow)});
    std::vector<e2e::Step> steps = e2e::RoadToTheFirstFight();
    steps.insert(
        steps.end(),
        {
            {"click {普通攻击}", {}, {}},
            {"click {普通攻击}", {}, {}},
            {"click {普通攻击}", {}, {}},
            // Twelve times the beetle's 20 gold.
            {"click {普通攻击}", {"巨型甲虫被击败了\n", "金币:240\n", "] 商店\n"}, {}},
            {"click {莉薇安}", {"生命值上限1700\n"}, {}},
            {"click {返回}", {}, {}},
            // The first visit tells the merchant's story in front of his panel...
            {"click {商店}",
             {"\n在迷宫的一个昏暗角落处,坐着一个神秘商人,", "又想不起来\n[1] 关闭\n"},
             {"] 刷新\n"}},
            // ... behind it the free restock of the won fight, sorted by kind, and the texts.
            {"click {关闭}",
             {"当前金币\n240\n技能刷新\n+13\n[1] 购买 95\n法术抗性(小)\n+3\n[2] 购买 13\n"
              "生命恢复(小)\n+2\n[3] 购买 16\n属性成长率(小)\n+8.6%\n[4] 购买 21\n"
              "[5] 升级\n  当前商店等级1\n  升级商店需要100金币\n[6] 锁定\n[7] 刷新\n  刷新消耗21\n"},
             {"在迷宫的一个昏暗角落处"}},
            // The paid redraw: (floor 1 + 20) × (stage 0 + 1) gold.
            {"click {刷新}",
             {"当前金币\n219\n生命(小)\n+109\n[1] 购买 18\n法力(小)\n+94\n[2] 购买 15\n"
              "法术抗性(小)\n+4\n[3] 购买 18\n法力恢复(小)\n+1\n[4] 购买 14\n"},
             {"技能刷新"}},
            // One purchase per offer.
            {"click {购买 18}", {"当前金币\n201\n生命(小)\n+109\n[1] 购买 18 (不可用)\n"}, {}},
            {"click {升级}",
             {"当前金币\n101\n", "  当前商店等级2\n  升级商店需要400金币\n",
              "升级成功\n下一次刷新后生效\n当前等级2\n"},
             {}},
            {"click {关闭}", {}, {"升级成功"}},
            // Level 2 draws six offers from its larger pool.
            {"click {刷新}",
             {"当前金币\n80\n技能刷新\n+15\n[1] 购买 92\n攻击力(中)\n+58\n[2] 购买 75\n"
              "法术强度(小)\n+12\n[3] 购买 15\n防御(中)\n+35\n[4] 购买 82\n防御(小)\n+5\n[5] 购买 16\n"
              "生命恢复(小)\n+1\n[6] 购买 15\n[7] 升级\n"},
             {}},
            {"click {离开商店}", {"金币:80\n", "] 下一层\n"}, {"] 升级\n"}},
            // The hero bought from keeps the raise.
            {"click {莉薇安}", {"生命值上限1809\n"}, {}},
        });
    e2e::PlaySteps(game, steps);
}

}  // namespace
