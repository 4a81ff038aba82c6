// The slot screens through the console host: a file with several slots starts on the
// slot list; a slot is looked at and renamed, a new one is made in a chosen world, and
// the next start lists all three and enters the renamed one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "core/GameData.h"
#include "core/SX.h"
#include "core/Save.h"
#include "core/SaveFile.h"
#include "engine/BuildConfig.h"
#include "engine/Context.h"
#include "engine/Json.h"
#include "tests/e2e/HostRun.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

namespace fs = std::filesystem;

std::shared_ptr<GameData> Cundang(std::string name, int32_t hero) {
    auto slot = std::make_shared<GameData>();
    slot->banben = Save::dangqianbanben;
    slot->Cundangmingcheng = std::move(name);
    SX sx;
    sx.ID = hero;
    sx.yijiesuo = true;
    slot->Jueselist.push_back(sx);
    return slot;
}

TEST(CundangHostTest, TheSlotListRenamesMakesANewSlotAndEntersASlotOnTheNextStart) {
    engine::Context ctx;
    const fs::path dir = ctx.DataFolder();
    const fs::path data = dir / "data";
    SaveFile file;
    file.Jiesuoduocundang = true;
    file.Lianxujiemian = true;
    file.Zongyouxicishu = 3;
    file.Cundanglist = {Cundang("甲档", 0), Cundang("", 1)};
    ASSERT_TRUE(e2e::WriteSaveFile(data, file));
    const std::vector<std::string> args = {"--data", data.string(), "--seed", "1", "--utc", "1767225600"};

    // The slot screen covers the town: its widgets are numbered from the list's new-slot
    // button, which a start shows first in the list panel, then the rows' load buttons
    // (the rows stand last slot first); once a slot's panel is open, its load button, the
    // rename button and the name input; the new-slot panel adds its button and dropdown
    // after the panel's back button.
    const auto Rows = [](const std::string& drawing, const std::string& rows) {
        return std::regex_search(drawing, std::regex(rows));
    };
    int b = -1;
    const auto n = [&b](int k) { return std::to_string(b + k); };
    const auto w = [&n](int k) { return "[" + n(k) + "] "; };
    const std::string xingqiu =
        "下拉: *1.原始星 | 2.赤魂星 | 3.霜泣星 | 4.毒瘴星 | 5.雷霆星 | 6.暗影星 | 7.光辉星";
    {
        e2e::Session game(dir, args);
        EXPECT_THAT(game.Last(), HasSubstr("] 新建存档\n选择加载的存档\n"));
        EXPECT_THAT(game.Last(), Not(HasSubstr("城镇")));
        b = e2e::WidgetNumber(game.Last(), "新建存档");
        ASSERT_GT(b, 0);
        EXPECT_THAT(game.Last(), HasSubstr(w(1) + "加载存档\n  存档1\n  " + w(2) + "加载存档\n  甲档\n"));
        EXPECT_THAT(game.Send(game.Fill("click {加载存档}")),
                    HasSubstr(w(4) + "重命名\n" + w(5) +
                              "输入框: \"\"\n存档1\n已解锁角色数量1\n已进入星球数量0\n"
                              "拥有宝物数量0\n游戏次数0\n最高通关难度0\n"));
        game.Send(game.Fill("type {输入框: \"\"} \u3000 新名字 "));
        // The name trimmed of its spaces, the ideographic one included, in the list and the panel.
        const std::string renamed = game.Send(game.Fill("click {重命名}"));
        EXPECT_THAT(renamed, HasSubstr(w(1) + "加载存档\n  新名字\n"));
        EXPECT_THAT(renamed, HasSubstr(w(5) + "输入框: \"\"\n新名字\n"));
        const std::string xinjian = game.Send(game.Fill("click {新建存档}"));
        EXPECT_THAT(xinjian, HasSubstr(w(7) + "新建存档\n" + w(8) + xingqiu + "\n"));
        EXPECT_THAT(xinjian, Not(HasSubstr("虚境星")));
        game.Send(game.Fill("choose {" + xingqiu + "} 3"));
        const std::string made = game.Send(game.Fill("click {新建存档#2}"));
        EXPECT_TRUE(Rows(made, R"(\[\d+\] 加载存档\n  存档2\n  \[\d+\] 加载存档\n  新名字\n)")) << made;
        EXPECT_THAT(made, HasSubstr("游戏已保存"));
        const e2e::Outcome first = game.Finish();
        ASSERT_EQ(first.exitCode, 0) << first.err;
    }

    // The new slot's save carried the rename along.
    const std::optional<SaveFile> saved = e2e::ReadSaveFile(data);
    ASSERT_TRUE(saved.has_value());
    ASSERT_EQ(saved->Cundanglist.size(), 3u);
    EXPECT_EQ(saved->Dangqiancundang, 2);
    EXPECT_EQ(saved->Cundanglist[0]->Cundangmingcheng, "甲档");
    EXPECT_EQ(saved->Cundanglist[1]->Cundangmingcheng, "新名字");
    EXPECT_EQ(saved->Cundanglist[2]->Zhushijie, Shijieleixing::Shuangqixing);
    EXPECT_EQ(saved->Cundanglist[2]->Jueselist.size(), 2u);

    // The next start lists the three slots; the renamed one is entered from its panel.
    {
        e2e::Session game(dir, args);
        EXPECT_THAT(game.Last(), HasSubstr(w(1) + "加载存档\n  存档2\n  " + w(2) + "加载存档\n  新名字\n  " +
                                           w(3) + "加载存档\n  甲档\n"));
        EXPECT_THAT(game.Send(game.Fill("click {加载存档#2}")),
                    HasSubstr(w(4) + "加载存档\n" + w(5) + "重命名\n" + w(6) + "输入框: \"\"\n新名字\n"));
        // The panel's own load button comes after the list's three.
        const std::string entered = game.Send(game.Fill("click {加载存档#4}"));
        EXPECT_THAT(entered, Not(HasSubstr("选择加载的存档")));
        EXPECT_THAT(entered, Not(HasSubstr("新建存档")));
        EXPECT_THAT(entered, HasSubstr("城镇\n"));
        const e2e::Outcome second = game.Finish();
        ASSERT_EQ(second.exitCode, 0) << second.err;
    }
    const std::optional<SaveFile> entered = e2e::ReadSaveFile(data);
    ASSERT_TRUE(entered.has_value());
    EXPECT_EQ(entered->Dangqiancundang, 1);
}

}  // namespace
