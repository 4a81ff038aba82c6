// What a later screen covers through the console host: a seeded run from a prepared
// slot, in which the town's buttons are neither drawn nor reached during the fight and
// come back in town, and a tip over the battle screen stays reachable.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/GameData.h"
#include "core/SX.h"
#include "core/SaveFile.h"
#include "engine/Context.h"
#include "items/Shijiewupin.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "runs/Shijieleixing.h"
#include "tests/e2e/HostRun.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

constexpr int64_t kStart = 1767225600;  // the manual clock at start

// One slot in play in the first world with one hero, 莉薇安, two small health potions on
// the battle screen's quick-use bar and the daily tasks unlocked.
SaveFile Zhunbeicundang() {
    engine::Context ctx;
    std::shared_ptr<GameData> slot = e2e::SlotInPlay(kStart);
    SX juese;
    juese.NAME = "莉薇安";
    juese.yijiesuo = true;
    slot->Jueselist = {juese};
    slot->Jiesuomeirirenwu = true;
    Wupinshuxing yaoshui = Wupin::Instance()->Chaxun(Wupinid::Shengmingyaoshuixiao)->Fuzhi();
    yaoshui.Shuliang.SetValue(2);
    yaoshui.Kuaijieshiyong = true;
    slot->ShijieBeibaoList.emplace_back(Shijieleixing::Yuanshishijie, std::vector<Wupinshuxing>{yaoshui});
    return e2e::FileOf(std::move(slot));
}

// How many widgets a drawing numbers: its lines "[N] ...", indented or not.
int Numbered(const std::string& drawing) {
    static const std::regex numbered(R"(^ *\[\d+\] )");
    std::istringstream lines(drawing);
    int n = 0;
    for (std::string line; std::getline(lines, line);) n += std::regex_search(line, numbered) ? 1 : 0;
    return n;
}

class ZhedangHostTest : public e2e::DataFolderTest {
protected:
    void SetUp() override { ASSERT_TRUE(e2e::WriteSaveFile(dir / "data", Zhunbeicundang())); }

    std::vector<std::string> Args() const {
        return {"--data", (dir / "data").string(), "--seed", "3", "--utc", std::to_string(kStart)};
    }

    // The road from the town into the first fight, as the player presses it.
    static const std::vector<std::string>& Road() {
        static const std::vector<std::string> road{"冒险",  "地下迷宫", "莉薇安",  "常规模式",
                                                   "难度0", "开始",     "开始战斗"};
        return road;
    }
    static std::string Fight(e2e::Session& game) {
        for (const std::string& label : Road()) game.Click(label);
        return game.Last();
    }
};

TEST_F(ZhedangHostTest, InAFightTheTownIsNeitherDrawnNorReachedAndComesBackInTown) {
    e2e::Session game(dir, Args());
    const std::string town = game.Last();
    EXPECT_THAT(town, HasSubstr("城镇\n[1] 冒险\n"));
    const int maoxian = game.Number("冒险");

    const std::string fight = Fight(game);
    EXPECT_THAT(fight, HasSubstr("] 普通攻击\n"));
    // The battle screen covers the town: none of its buttons or texts is drawn, and none
    // of the road's buttons is there to start a second run with.
    EXPECT_THAT(fight, Not(HasSubstr("城镇\n")));
    EXPECT_THAT(fight, Not(HasSubstr("和平月1日")));
    for (const char* label :
         {"冒险", "冒险者工会", "家园", "用户", "地下迷宫", "常规模式", "难度0", "开始", "开始战斗"})
        EXPECT_EQ(e2e::WidgetNumber(fight, label), -1) << label;
    // While the town showed through, its widgets were numbered after the fight's, 冒险
    // first among them: that number names nothing now.
    const int numbered = Numbered(fight);
    const std::string after = std::to_string(numbered + 1);
    EXPECT_EQ(game.Send("click " + after), "! 没有编号为 " + after + " 的控件 (共 " +
                                               std::to_string(numbered) + " 个) / no widget numbered " +
                                               after + " (there are " + std::to_string(numbered) + ")\n");

    // Left: the settlement covers the battle screen in turn.
    const std::string jiesuan = game.Click("离开");
    EXPECT_THAT(jiesuan, HasSubstr("] 返回城镇\n"));
    for (const char* label : {"普通攻击", "跳过行动", "离开", "冒险"})
        EXPECT_EQ(e2e::WidgetNumber(jiesuan, label), -1) << label;

    // Back in town, the adventure button is there again, under its old number.
    const std::string back = game.Click("返回城镇");
    EXPECT_THAT(back, HasSubstr("城镇\n"));
    EXPECT_EQ(e2e::WidgetNumber(back, "冒险"), maoxian);
    EXPECT_EQ(e2e::WidgetNumber(back, "普通攻击"), -1);
    const e2e::Outcome run = game.Finish();
    // The one refused line is the number past the fight's widgets.
    EXPECT_THAT(run.err, HasSubstr("1 line was refused"));
}

// A script typed in advance presses the road's buttons by the numbers the town gave them,
// then, mid-fight, presses the same numbers again as if to start a second run.
TEST_F(ZhedangHostTest, AHostScriptCannotStartASecondRunDuringAFight) {
    // The numbers are read off a trial on a copy of the data folder.
    const std::filesystem::path copy = dir / "trial";
    std::filesystem::copy(dir / "data", copy, std::filesystem::copy_options::recursive);
    std::string road;
    {
        e2e::Session trial(dir, {"--data", copy.string(), "--seed", "3", "--utc", std::to_string(kStart)});
        for (const std::string& label : Road()) {
            const std::string command = "click " + trial.Fill("{" + label + "}");
            road += command + "\n";
            trial.Send(command);
        }
        trial.Finish();
    }

    const e2e::Outcome run = e2e::RunXingtu(dir, Args(), road + road + "quit\n");
    const auto segments = e2e::Segments(run.out);
    ASSERT_EQ(segments.size(), 2 * Road().size() + 2) << run.out;
    const std::string first = segments[Road().size()].second;
    const std::string last = segments[segments.size() - 2].second;
    // One hero in one fight, before and after: the presses reached the fight's own
    // widgets or nothing, never the town's.
    for (const std::string& drawing : {first, last}) {
        EXPECT_EQ(e2e::WidgetNumber(drawing, "普通攻击", 2), -1) << drawing;
        EXPECT_EQ(e2e::WidgetNumber(drawing, "跳过行动", 2), -1) << drawing;
        EXPECT_THAT(drawing, HasSubstr("] 普通攻击\n"));
        EXPECT_THAT(drawing, HasSubstr("地下-1层\n"));
        EXPECT_THAT(drawing, Not(HasSubstr("战败")));
        EXPECT_EQ(e2e::WidgetNumber(drawing, "冒险"), -1);
    }
}

TEST_F(ZhedangHostTest, TheHomeScreenCoversThePanelsTheTownOpenedUntilItCloses) {
    e2e::Session game(dir, Args());
    const std::string renwu = game.Click("每日任务");
    ASSERT_THAT(renwu, HasSubstr("活跃度\n"));
    // The town stays reachable under the panel: the home screen opens over both.
    const std::string jiayuan = game.Click("家园");
    EXPECT_THAT(jiayuan, HasSubstr("] 解锁新区域\n"));
    for (const char* hidden : {"活跃度", "] 返回\n", "] 每日任务\n", "城镇\n"})
        EXPECT_THAT(jiayuan, Not(HasSubstr(hidden))) << hidden;
    // Closed, it gives both back as they were.
    EXPECT_EQ(game.Click("关闭"), renwu);
    const e2e::Outcome run = game.Finish();
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

TEST_F(ZhedangHostTest, ATipOverTheBattleScreenKeepsItsCloseButtonReachable) {
    e2e::Session game(dir, Args());
    Fight(game);
    // The first potion starts its recovery; the second is refused by a tip.
    game.Click("生命药水(小) 2");
    const std::string tip = game.Click("生命药水(小) 1");
    EXPECT_THAT(tip, HasSubstr("药水效果还在生效\n"));
    const int guanbi = e2e::WidgetNumber(tip, "关闭");
    ASSERT_GT(guanbi, 0) << tip;
    // In front of the battle screen, which still shows whole beneath it.
    EXPECT_THAT(tip, HasSubstr("] 普通攻击\n"));
    EXPECT_GT(guanbi, e2e::WidgetNumber(tip, "普通攻击"));

    const std::string closed = game.Click("关闭");
    EXPECT_THAT(closed, Not(HasSubstr("药水效果还在生效")));
    EXPECT_THAT(closed, HasSubstr("] 普通攻击\n"));
    const e2e::Outcome run = game.Finish();
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

}  // namespace
