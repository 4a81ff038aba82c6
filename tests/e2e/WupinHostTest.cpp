// The bag through the console host: a prepared slot, the bag opened in town, a target
// picked, a dish eaten, and the counts and the hero's sheet read off the screen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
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

namespace fs = std::filesystem;

class WupinHostTest : public ::testing::Test {
protected:
    engine::Context ctx;
    fs::path dir = ctx.DataFolder();

    static SX Juese(int32_t id, const std::string& name) {
        SX sx;
        sx.ID = id;
        sx.NAME = name;
        sx.yijiesuo = true;
        return sx;
    }

    // One slot in the first world with two heroes and a bag of 3 wheat and 1 wood.
    bool Zhunbei() {
        auto slot = std::make_shared<GameData>();
        slot->banben = 38;
        slot->Jueselist = {Juese(0, "莉薇安"), Juese(2, "洛兰")};
        std::vector<Wupinshuxing> bag;
        for (const auto& [id, n] : {std::pair{Wupinid::Xiaomai, 3}, std::pair{Wupinid::Mucai, 1}}) {
            Wupinshuxing w = Wupin::Instance()->Chaxun(id)->Fuzhi();
            w.Shuliang.SetValue(n);
            bag.push_back(std::move(w));
        }
        slot->ShijieBeibaoList.emplace_back(Shijieleixing::Yuanshishijie, std::move(bag));
        SaveFile file;
        file.Zongyouxicishu = 1;
        file.Cundanglist.push_back(slot);
        return e2e::WriteSaveFile(dir / "data", file);
    }
};

TEST_F(WupinHostTest, TheBagInTownFeedsTheChosenHeroAndTheSheetShowsIt) {
    ASSERT_TRUE(Zhunbei());
    // The guild's sheet of 洛兰; back; the bag; the target list and 洛兰; the wheat's
    // detail (the first unlabelled button once the target button names 洛兰); two of them;
    // use; back; the guild and 洛兰 again.
    const std::vector<std::string> commands = {
        "click {冒险者工会}", "click {洛兰}", "click {返回}",       "click {背包}",
        "click {(无文字)}",   "click {洛兰}", "click {(无文字)}",   "type {输入框(整数): \"\"} 2",
        "click {使用}",       "click {返回}", "click {冒险者工会}", "click {洛兰}"};
    e2e::Session game(dir, {"--data", (dir / "data").string(), "--seed", "1"});
    std::vector<std::string> shown;
    for (const std::string& c : commands) shown.push_back(game.Send(game.Fill(c)));
    const e2e::Outcome run = game.Finish();
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto after = [&](std::size_t k) { return shown[k]; };

    EXPECT_THAT(after(1), HasSubstr("\n洛兰\n生命值900\n法力值500\n"));
    // The bag's widgets come after the town's, the user button included.
    EXPECT_THAT(after(3), HasSubstr("小麦\n3\n[11] (无文字)\n木材\n1\n"));
    EXPECT_THAT(after(4), HasSubstr("[14] 莉薇安\n[15] 洛兰\n"));
    // The pick closes the list and names the target on its button.
    EXPECT_THAT(after(5), HasSubstr("[9] 洛兰\n"));
    EXPECT_THAT(after(5), Not(HasSubstr("[15] 洛兰")));
    EXPECT_THAT(
        after(6),
        HasSubstr("小麦\n[生命值经验+40]\n[可使用][消耗品]\n使用后增加属性经验\n[14] 返回\n[15] 使用\n"));
    // Two wheat eaten: the window shows again with one left, the detail closed.
    EXPECT_THAT(after(8), HasSubstr("输入框(整数): \"2\"\n小麦\n1\n[11] (无文字)\n木材\n1\n"));
    EXPECT_THAT(after(8), Not(HasSubstr("[生命值经验+40]")));
    // 2 x 40 / 15 extra hit points, 5.33, shown cut toward zero.
    EXPECT_THAT(after(11), HasSubstr("\n洛兰\n生命值905\n法力值500\n"));
}

}  // namespace
