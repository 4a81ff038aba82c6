// The rune panel through the console host, on a prepared slot holding rune stacks: the
// town's rune button, the summary, the owned stacks, a stack's detail and the red slots.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/SaveFile.h"
#include "core/Tigongshuxing.h"
#include "engine/Context.h"
#include "equipment/Fuwen.h"
#include "equipment/Fuwenliebiao.h"
#include "items/Shijiewupin.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "items/Wupinshuxing.h"
#include "tests/e2e/HostRun.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

constexpr int64_t kNow = 1700000000;

class FuwenHostTest : public e2e::DataFolderTest {
protected:
    static Fuwen Duo(Fuwenleixing leixing, const char* biaoji, int64_t gongji, int32_t shuliang,
                     int32_t jihuoshu) {
        return Fuwen(Fuwenyanse::Hong, leixing, std::string("红色符文") + biaoji, "", biaoji, 1,
                     std::vector<Tigongshuxing>{{shuxingleixing::Atk, gongji, 0.0f}}, shuliang, -1, jihuoshu,
                     std::vector<Fuwentaozhuangleixing>{Fuwentaozhuangleixing::AtkQianghua},
                     Fuwenxiyoudu::Putong, std::nullopt, 0, false);
    }

    bool Zhunbei(std::vector<Fuwen> fuwen) {
        auto slot = e2e::SlotInPlay(kNow);
        slot->Fuwenlist = std::move(fuwen);
        slot->JihuoFuwenzongshu = 0;
        for (const Fuwen& f : slot->Fuwenlist) slot->JihuoFuwenzongshu += f.Jihuoshu;
        return e2e::WriteSaveFile(dir / "data", e2e::FileOf(slot));
    }

    std::vector<std::string> Canshu() const {
        return {"--data", (dir / "data").string(), "--seed", "1", "--utc", std::to_string(kNow)};
    }
};

TEST_F(FuwenHostTest, TheTownShowsTheRuneButtonOnceASlotOwnsARune) {
    ASSERT_TRUE(Zhunbei({}));
    e2e::Session without(dir, Canshu());
    EXPECT_THAT(without.Last(), HasSubstr("] 冒险\n"));
    EXPECT_EQ(e2e::WidgetNumber(without.Last(), "符文"), -1);
    EXPECT_EQ(without.Finish().exitCode, 0);

    ASSERT_TRUE(Zhunbei({Duo(Fuwenleixing::AtkfuwenA, "A", 20, 1, 0)}));
    e2e::Session with(dir, Canshu());
    EXPECT_NE(e2e::WidgetNumber(with.Last(), "符文"), -1);
    // Nothing slotted: the summary is the help text.
    EXPECT_THAT(with.Click("符文"), HasSubstr("\n符文宝石分为红绿蓝黄紫五种,红绿蓝每种可装备十颗,"));
    EXPECT_EQ(with.Finish().exitCode, 0);
}

TEST_F(FuwenHostTest, ThePanelShowsTheSummaryTheStacksADetailAndTheSlots) {
    ASSERT_TRUE(Zhunbei(
        {Duo(Fuwenleixing::AtkfuwenB, "B", 100, 12, 0), Duo(Fuwenleixing::AtkfuwenA, "A", 20, 0, 1)}));
    e2e::Session game(dir, Canshu());
    // The slotted copy in the summary; each stack a tile with its letter and count.
    const std::string panel = game.Click("符文");
    EXPECT_THAT(panel, HasSubstr("\n攻击力+20\n"));
    EXPECT_THAT(panel, Not(HasSubstr("符文宝石分为")));
    EXPECT_THAT(panel, HasSubstr("] B\n  12\n"));
    EXPECT_THAT(panel, HasSubstr("] A\n  0\n"));

    // A stack below its cap offers both merges and slotting, with one copy's bonus.
    const std::string detail = game.Click("B");
    EXPECT_THAT(detail, HasSubstr("] 升级\n"));
    EXPECT_THAT(detail, HasSubstr("] 一键升级\n"));
    EXPECT_THAT(detail, HasSubstr("] 装备\n攻击力+100\n"));

    // The red button counts one slotted copy; its slots: that copy, then nine empty ones.
    const std::string slots = game.Click("1");
    EXPECT_THAT(slots,
                HasSubstr("] A\n[" + std::to_string(e2e::WidgetNumber(slots, "A", 2) + 1) + "] (无文字)\n"));
    EXPECT_NE(e2e::WidgetNumber(slots, "(无文字)", 9), -1);
    EXPECT_EQ(e2e::WidgetNumber(slots, "(无文字)", 10), -1);
    // From a slot, the detail offers only unslotting.
    const std::string slotted = game.Send(game.Fill("click {A#2}"));
    EXPECT_THAT(slotted, HasSubstr("] 卸下\n攻击力+20\n"));
    EXPECT_THAT(slotted, Not(HasSubstr("升级")));

    // Closed, the town shows again.
    EXPECT_THAT(game.Click("关闭"), HasSubstr("] 冒险\n"));
    EXPECT_EQ(game.Finish().exitCode, 0);
}

// From a slot holding a level-1 common rune chest and twelve free copies of the catalogue's
// AtkfuwenB: the help text, one copy slotted into the red slots, a one-click merge, and
// the chest opened from the bag adding a rune (seed 1 draws AtkfuwenD).
TEST_F(FuwenHostTest, ASlottedCopyAMergeAndAChestReachThePanel) {
    {
        std::shared_ptr<GameData> slot = e2e::SlotWithTheFirstHero(ctx, kNow);
        Fuwen b = Fuwenliebiao::Instance()->fuwenzidian().Find(Fuwenleixing::AtkfuwenB)->Fuzhi();
        b.Level = 1;
        b.Shuliang = 12;
        slot->Fuwenlist.push_back(b);
        Shijiewupin bag;
        bag.Leixing = Shijieleixing::Yuanshishijie;
        Wupinshuxing chest = Wupin::Instance()->Chaxun(Wupinid::Putongfuwenbaoxiang)->Fuzhi();
        chest.Shuliang.SetValue(1);
        chest.Level = 1;
        bag.Wupinlist.push_back(std::move(chest));
        slot->ShijieBeibaoList.push_back(std::move(bag));
        ASSERT_TRUE(e2e::WriteSaveFile(dir / "data", e2e::FileOf(slot)));
    }
    const std::vector<e2e::Step> steps = {
        {"click {符文}", {"\n符文宝石分为红绿蓝黄紫五种,", "  [1] B\n  12\n"}, {}},
        {"click {B}", {"] 一键升级\n[10] 装备\n攻击力+100\n"}, {}},
        // One copy slotted: its bonus in the summary, the red count 1, one filled red slot.
        {"click {装备}",
         {"\n攻击力+100\n", "  [1] B\n  11\n", "[3] 1\n", "[8] B\n[9] (无文字)\n", "[17] (无文字)\n"},
         {"符文宝石分为", "[18] (无文字)"}},
        // Ten of the eleven free copies make two of level 2.
        {"click {B}", {}, {}},
        {"click {一键升级}", {"  [1] B\n  1\n  [2] B\n  2\n", "升级成功\n"}, {}},
        {"click {关闭}", {"] 背包\n"}, {}},
        {"click {背包}", {}, {}},
        {"click {普通符文宝箱 1}", {"打开后获得随机普通符文宝石\n"}, {}},
        {"click {使用}", {}, {"普通符文宝箱 1"}},
        {"click {返回}", {}, {}},
        {"click {符文}", {"  [1] B\n  1\n  [2] B\n  2\n  [3] D\n  1\n"}, {}},
    };
    e2e::Session game(dir, Canshu());
    e2e::PlaySteps(game, steps);
}

}  // namespace
