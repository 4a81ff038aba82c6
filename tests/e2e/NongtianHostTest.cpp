// Drives the farm through the console host, from a prepared game: wheat planted on a new
// farm and a ripe crop harvested.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/GameData.h"
#include "core/Save.h"
#include "core/SaveFile.h"
#include "engine/Context.h"
#include "homebase/Kongdi.h"
#include "homebase/Kongdiid.h"
#include "homebase/Shijiekongdi.h"
#include "tests/e2e/HostRun.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

namespace fs = std::filesystem;

constexpr int32_t kXiaomai = 1;  // crop: 小麦, 200 ticks a cycle

Kongdi Farm(bool planted, int32_t jindu) {
    return Kongdi(Kongdiid::Nongtian, 1, planted, jindu, planted ? 200 : 0, 0, 0, 0, 0,
                  planted ? kXiaomai : 0, "农田", "", false, std::nullopt, std::nullopt, std::nullopt,
                  1000000, true);
}

// One slot in play in the first world: a hero, a ripe wheat farm and a bare farm.
SaveFile Zhunbeicundang() {
    engine::Context ctx;
    auto slot = std::make_shared<GameData>();
    slot->banben = Save::dangqianbanben;
    slot->Jueselist.emplace_back();
    slot->Shijiekongdilist.emplace_back(Shijieleixing::Yuanshishijie);
    slot->Shijiekongdilist[0].Kongdilist = {Farm(true, 200), Farm(false, 0)};
    SaveFile file;
    file.Zongyouxicishu = 1;
    file.Cundanglist.push_back(std::move(slot));
    return file;
}

class NongtianHostTest : public ::testing::Test {
protected:
    engine::Context ctx;
    fs::path dir = ctx.DataFolder();
};

// The ripe wheat harvested, then wheat chosen and planted on the bare farm: every
// step as the player sees it.
TEST_F(NongtianHostTest, RipeWheatIsHarvestedAndWheatIsPlantedOnTheBareFarm) {
    ASSERT_TRUE(e2e::WriteSaveFile(dir / "data", Zhunbeicundang()));
    struct Step {
        const char* command;
        std::vector<std::string> shows;
        std::vector<std::string> hides;
    };
    const std::vector<Step> steps = {
        {"click 2", {"[6] 农田 Level:1\n[7] 农田 Level:1\n"}, {}},
        {"click 6", {"农田1\n小麦\n生长进度:100%\n[12] 收获\n"}, {"收获了"}},
        {"click 12", {"农田1\n小麦\n生长进度:0%\n收获了[小麦*10]\n[12] 铲除\n"}, {"[12] 收获"}},
        {"click 7", {"农田1\n生长进度:\n收获了[小麦*10]\n[12] 种植\n"}, {"小麦\n生长进度"}},
        {"click 12", {"[9] 树\n[10] 小麦\n[11] 草莓\n", "[29] 冰花\n[30] 返回\n"}, {"火焰花", "光明树"}},
        {"click 10", {"小麦\n基本的农作物,可以增加生命值\n生长时间:200\n收获数量:10\n\n[32] 制作\n"}, {}},
        {"click 32", {"农田1\n小麦\n生长进度:0%\n", "[12] 铲除\n"}, {"[10] 小麦", "生长时间"}},
    };
    std::string script;
    for (const Step& step : steps) script += std::string(step.command) + "\n";
    const e2e::Outcome run =
        e2e::RunXingtu(dir, {"--data", (dir / "data").string(), "--seed", "1"}, script + "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto segments = e2e::Segments(run.out);
    ASSERT_EQ(segments.size(), steps.size() + 2) << run.out;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto& [command, shown] = segments[i + 1];
        SCOPED_TRACE(testing::Message() << "step " << i + 1 << ": " << command);
        ASSERT_EQ(command, steps[i].command);
        for (const std::string& text : steps[i].shows) EXPECT_THAT(shown, HasSubstr(text));
        for (const std::string& text : steps[i].hides) EXPECT_THAT(shown, Not(HasSubstr(text)));
    }
}

}  // namespace
