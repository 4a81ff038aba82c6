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

    // The widgets of the slot screens are numbered after those of the town, counted from
    // the list's new-slot button, which a start shows first in the list panel. The town
    // shows more once a slot is loaded, so the number is read off a start that only looks
    // (a start that shows the list saves nothing).
    const auto firstNumber = [&]() -> int {
        const e2e::Outcome look = e2e::RunXingtu(dir, args, "");
        std::smatch found;
        if (look.exitCode != 0 ||
            !std::regex_search(look.out, found, std::regex(R"(\[(\d+)\] 新建存档\n选择加载的存档\n)")))
            return -1;
        return std::stoi(found[1].str());
    };
    int b = firstNumber();
    ASSERT_GT(b, 0);
    const auto n = [&b](int k) { return std::to_string(b + k); };
    const auto w = [&n](int k) { return "[" + n(k) + "] "; };
    // After a load the numbers move with the town.
    const auto Rows = [](const std::string& drawing, const std::string& rows) {
        return std::regex_search(drawing, std::regex(rows));
    };

    // Then come the rows' load buttons (the rows stand last slot first); once a slot's
    // panel is open, its load button, the rename button and the name input; the new-slot
    // panel adds its button and dropdown after the panel's back button.
    const e2e::Outcome first =
        e2e::RunXingtu(dir, args,
                       "click " + n(1) + "\ntype " + n(5) + " \u3000 新名字 \nclick " + n(4) + "\nclick " +
                           n(0) + "\nchoose " + n(8) + " 3\nclick " + n(7) + "\n");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const auto segments = e2e::Segments(first.out);
    ASSERT_EQ(segments.size(), 7u) << first.out;
    EXPECT_THAT(segments[0].second, HasSubstr(w(1) + "加载存档\n  存档1\n  " + w(2) + "加载存档\n  甲档\n"));
    EXPECT_THAT(segments[1].second, HasSubstr(w(4) + "重命名\n" + w(5) +
                                              "输入框: \"\"\n存档1\n已解锁角色数量1\n已进入星球数量0\n"
                                              "拥有宝物数量0\n游戏次数0\n最高通关难度0\n"));
    // The name trimmed of its spaces, the ideographic one included, in the list and the panel.
    EXPECT_THAT(segments[3].second, HasSubstr(w(1) + "加载存档\n  新名字\n"));
    EXPECT_THAT(segments[3].second, HasSubstr(w(5) + "输入框: \"\"\n新名字\n"));
    EXPECT_THAT(segments[4].second, HasSubstr(w(7) + "新建存档\n" + w(8) +
                                              "下拉: *1.原始星 | 2.赤魂星 | 3.霜泣星 | 4.毒瘴星 | "
                                              "5.雷霆星 | 6.暗影星 | 7.光辉星\n"));
    EXPECT_THAT(segments[4].second, Not(HasSubstr("虚境星")));
    EXPECT_TRUE(Rows(segments[6].second, R"(\[\d+\] 加载存档\n  存档2\n  \[\d+\] 加载存档\n  新名字\n)"))
        << segments[6].second;
    EXPECT_THAT(segments[6].second, HasSubstr("游戏已保存"));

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
    b = firstNumber();
    ASSERT_GT(b, 0);
    const e2e::Outcome second = e2e::RunXingtu(dir, args, "click " + n(2) + "\nclick " + n(4) + "\n");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const auto again = e2e::Segments(second.out);
    ASSERT_EQ(again.size(), 3u) << second.out;
    EXPECT_THAT(again[0].second, HasSubstr(w(1) + "加载存档\n  存档2\n  " + w(2) + "加载存档\n  新名字\n  " +
                                           w(3) + "加载存档\n  甲档\n"));
    EXPECT_THAT(again[1].second,
                HasSubstr(w(4) + "加载存档\n" + w(5) + "重命名\n" + w(6) + "输入框: \"\"\n新名字\n"));
    EXPECT_THAT(again[2].second, Not(HasSubstr("选择加载的存档")));
    EXPECT_THAT(again[2].second, Not(HasSubstr("新建存档")));
    const std::optional<SaveFile> entered = e2e::ReadSaveFile(data);
    ASSERT_TRUE(entered.has_value());
    EXPECT_EQ(entered->Dangqiancundang, 1);
}

}  // namespace
