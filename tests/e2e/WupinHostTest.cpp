// The bag through the console host: a prepared slot, the bag opened in town, a target
// picked, a dish eaten, and the counts and the hero's sheet read off the screen. Widgets
// are pressed by the label the drawing gives them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>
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
    e2e::Session game(dir, {"--data", (dir / "data").string(), "--seed", "1"});
    // The guild's sheet of 洛兰, then back.
    game.Click("冒险者工会");
    EXPECT_THAT(game.Click("洛兰"), HasSubstr("\n洛兰\n生命值900\n法力值500\n"));
    game.Click("返回");

    // The bag lists its items by name and count, each on the button that opens it.
    const std::string bag = game.Click("背包");
    EXPECT_THAT(bag, HasSubstr("] 小麦 3\n"));
    EXPECT_THAT(bag, HasSubstr("] 木材 1\n"));
    EXPECT_THAT(bag, Not(HasSubstr("\n小麦\n")));
    // The target button, empty until a pick, opens the target list.
    EXPECT_THAT(game.Click("(无文字)"), HasSubstr("] 莉薇安\n"));
    // The pick closes the list and names the target on its button.
    const std::string picked = game.Click("洛兰");
    EXPECT_EQ(e2e::WidgetNumber(picked, "洛兰"), e2e::WidgetNumber(bag, "(无文字)"));
    EXPECT_EQ(e2e::WidgetNumber(picked, "莉薇安"), -1);
    EXPECT_THAT(game.Click("小麦 3"),
                HasSubstr("\n小麦\n[生命值经验+40]\n[可使用][消耗品]\n使用后增加属性经验\n"));

    // Two wheat eaten: the window shows again with one left, the detail closed.
    std::smatch field;
    ASSERT_TRUE(std::regex_search(game.Last(), field, std::regex(R"(\[(\d+)\] 输入框\(整数\))")));
    game.Send("type " + field[1].str() + " 2");
    const std::string used = game.Click("使用");
    EXPECT_THAT(used, HasSubstr("] 小麦 1\n"));
    EXPECT_THAT(used, HasSubstr("] 木材 1\n"));
    EXPECT_THAT(used, Not(HasSubstr("[生命值经验+40]")));

    // 2 x 40 / 15 extra hit points, 5.33, shown cut toward zero.
    game.Click("返回");
    game.Click("冒险者工会");
    EXPECT_THAT(game.Click("洛兰"), HasSubstr("\n洛兰\n生命值905\n法力值500\n"));
    EXPECT_EQ(game.Finish().exitCode, 0);
}

}  // namespace
