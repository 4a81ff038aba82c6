// The pond through the console host: the outing menu's "池塘" opens it, a cast runs for
// five seconds at the first mastery level with every button held, and its catch, its
// acceleration time and its experience are shown and saved.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/SaveFile.h"
#include "engine/Context.h"
#include "homebase/Zhihuijineng.h"
#include "items/Shijiewupin.h"
#include "items/Wupinid.h"
#include "items/Wupinshuxing.h"
#include "tests/e2e/HostRun.h"

namespace {

constexpr int64_t kStart = 1767225600;  // 2026-01-01 00:00:00 UTC

std::vector<std::string> Args(const std::filesystem::path& dir) {
    return {"--data", (dir / "data").string(), "--seed", "1", "--utc", std::to_string(kStart)};
}

using ChitangHostTest = e2e::DataFolderTest;

TEST_F(ChitangHostTest, AFishingCastRunsItsCourseAndIsSaved) {
    {
        engine::Context build;  // the catalogues the slot is made from
        std::shared_ptr<GameData> slot = e2e::SlotInPlay(kStart);
        slot->Zhihuilist.emplace_back(Zhihuileixing::Diaoyujingtong, "钓鱼精通", "", 1, 10000, 0, true);
        ASSERT_TRUE(e2e::WriteSaveFile(dir / "data", e2e::FileOf(std::move(slot))));
    }
    const std::vector<e2e::Step> steps = {
        {"click {外出}", {"] 池塘\n"}, {}},
        {"click {池塘}", {"] 钓鱼\n", "] 打水\n"}, {}},
        {"click {钓鱼}", {}, {}},
        {"wait 1",
         {"钓鱼进行中\n", "] 钓鱼 (不可用)\n", "] 打水 (不可用)\n", "] 返回 (不可用)\n"},
         {"钓鱼结束"}},
        {"wait 5",
         {"池塘\n[13] 钓鱼\n[14] 打水\n钓鱼结束\n收获[鱼]*1\n加速时间增加12\n[15] 返回\n"},
         {"钓鱼进行中", "(不可用)"}},
    };
    e2e::Session game(dir, Args(dir));
    e2e::PlaySteps(game, steps);

    const std::optional<SaveFile> saved = e2e::ReadSaveFile(dir / "data");
    ASSERT_TRUE(saved.has_value());
    const GameData& slot = *saved->Cundanglist.at(0);
    std::map<int32_t, int64_t> beibao;
    for (const Shijiewupin& bag : slot.ShijieBeibaoList)
        for (const Wupinshuxing& w : bag.Wupinlist) beibao[w.Id] += w.Shuliang.Value();
    EXPECT_EQ(beibao[Wupinid::Yu], 1);
    EXPECT_EQ(slot.Jiasushijian, 12);
    ASSERT_FALSE(slot.Zhihuilist.empty());
    EXPECT_EQ(slot.Zhihuilist.front().Exp, 50);
}

}  // namespace
