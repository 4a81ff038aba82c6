// The daily rewards through the console host: the day's task rows, a new UTC day met at
// a resume after the clock passed midnight, the gift boxes, and a redeem code taken once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/Save.h"
#include "core/SaveFile.h"
#include "daily/Meirirenwuleixing.h"
#include "daily/Renwu.h"
#include "engine/Context.h"
#include "items/Shijiewupin.h"
#include "items/Wupinid.h"
#include "items/Wupinshuxing.h"
#include "tests/e2e/HostRun.h"

namespace {

namespace fs = std::filesystem;

constexpr int64_t kMidnight = 1767225600;   // 2026-01-01 00:00:00 UTC
constexpr int64_t kStart = kMidnight - 90;  // the manual clock at start: 23:58:30

// One slot in the first world with a hero and the daily tasks unlocked, last played and
// reset earlier on the same UTC day: the login done, one clear task open, 5 activity.
SaveFile Zhunbeicundang() {
    engine::Context ctx;
    std::shared_ptr<GameData> slot = e2e::SlotInPlay(kStart);
    slot->zuihourichongzhishijian = kMidnight - 3600;
    slot->leijitianshu = 3;
    slot->jinridenglu = true;
    slot->Jiesuomeirirenwu = true;
    slot->Jinenglist.emplace_back(0, 0, true);
    slot->renwulist.emplace_back(Meirirenwuleixing::Denglu, "每日登录", true, true, false, 5, std::nullopt, 0,
                                 100, nullptr, false);
    slot->renwulist.emplace_back(Meirirenwuleixing::Tongguan1, "通关主线关卡1次", true, false, false, 5,
                                 std::nullopt, 0, 1, nullptr, false);
    slot->renwujindu.huoyuedu = 5;
    return e2e::FileOf(std::move(slot));
}

using MeirirenwuHostTest = e2e::DataFolderTest;

// The host is asked for colours, so the red thresholds and the result's green and red show.
std::string Red(const std::string& text) {
    return "\x1b[38;2;255;0;0m" + text + "\x1b[0m";
}

std::string Green(const std::string& text) {
    return "\x1b[38;2;0;153;26m" + text + "\x1b[0m";
}

TEST_F(MeirirenwuHostTest, TheDayTurnsAtUtcMidnightAndACodeIsTakenOnce) {
    ASSERT_TRUE(e2e::WriteSaveFile(dir / "data", Zhunbeicundang()));
    const std::vector<std::string> args = {"--data", (dir / "data").string(), "--seed", "1",
                                           "--utc",  std::to_string(kStart)};
    // The town's widgets come first, its user button last among them; the panels it
    // opens are numbered after it, and the tip popup after everything.
    const std::string boxes =
        "[11] " + Red("20") + "\n[12] " + Red("40") + "\n[13] " + Red("60") + "\n[14] 返回\n";
    const std::vector<e2e::Step> steps = {
        // Still the old day: its two rows as the file has them.
        {"click {每日任务}",
         {"[7] 每日任务\n", "活跃度\n5\n已完成\n每日登录\n5\n未开始\n通关主线关卡1次\n5\n" + boxes},
         {"通关主线关卡3次"}},
        {"click {" + Red("20") + "}", {"当前活跃度不足\n[15] 关闭\n"}, {}},
        {"click {关闭}", {}, {"当前活跃度不足"}},
        // Past midnight while paused: the resume meets the new day.
        {"pause", {}, {}},
        {"clock +120", {}, {}},
        {"resume", {}, {}},
        {"log", {"累计登录天数: 4\n"}, {}},
        // Opening the panel again shows the rebuilt day: eight fixed rows and a skill task.
        {"click {每日任务}",
         {"已完成\n每日登录\n5\n未开始\n通关主线关卡1次\n5\n未开始\n通关主线关卡3次\n10\n",
          "未开始\n通关原始空间3次\n15\n未开始\n学习或升级[火球术]技能50次\n10\n" + boxes},
         {}},
        {"click {返回}", {}, {"每日登录"}},
        {"click {设置}", {"[16] 兑换码\n"}, {}},
        {"click {兑换码}", {"[17] 输入框: \"\"\n[18] 兑换\n[19] 返回\n"}, {}},
        // Blanks and case do not matter; the field empties after a success.
        {"type {输入框: \"\"}  qkmv ",
         {"[17] 输入框: \"\"\n[18] 兑换\n" + Green("兑换成功!获得:新手礼包:100水晶") + "\n", "游戏已保存\n"},
         {}},
        {"type {输入框: \"\"}  qkmv ",
         {"[17] 输入框: \" qkmv \"\n[18] 兑换\n" + Red("您已使用过此兑换码!") + "\n[19] 返回\n"},
         {"兑换成功"}},
        // The result stays ten seconds of game time after the latest message, then hides.
        {"wait 9", {Red("您已使用过此兑换码!")}, {}},
        {"wait 1.5", {"[18] 兑换\n[19] 返回\n"}, {"您已使用过此兑换码"}},
    };
    e2e::Session game(dir, args, {"NO_COLOR=", "CLICOLOR_FORCE=1"});
    e2e::PlaySteps(game, steps);

    // The new day and the code reached the file.
    const std::optional<SaveFile> saved = e2e::ReadSaveFile(dir / "data");
    ASSERT_TRUE(saved.has_value());
    const GameData& slot = *saved->Cundanglist.at(0);
    EXPECT_EQ(slot.leijitianshu, 4);
    EXPECT_TRUE(slot.jinridenglu);
    EXPECT_GE(slot.zuihourichongzhishijian, kMidnight);
    EXPECT_EQ(slot.renwulist.size(), 9U);
    EXPECT_EQ(slot.usedGeneralCodes, std::vector<std::string>{"QKMV"});
    int64_t shuijing = 0;
    for (const Shijiewupin& bag : slot.ShijieBeibaoList)
        for (const Wupinshuxing& w : bag.Wupinlist)
            if (w.Id == Wupinid::Shuijing) shuijing += w.Shuliang.Value();
    EXPECT_EQ(shuijing, 100);
}

}  // namespace
