// The town's outing menu through the console host: its entries on a slot of the first
// world with the out-of-run shop unlocked, the statue and pond panels they show, a second
// opening, and the demon world's empty menu.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/SaveFile.h"
#include "engine/Context.h"
#include "runs/Shijie.h"
#include "runs/Shijieleixing.h"
#include "tests/e2e/HostRun.h"

namespace {

constexpr int64_t kStart = 1767225600;  // 2026-01-01 00:00:00 UTC

// A slot in play whose current world is `shijie`, the out-of-run shop unlocked or not.
SaveFile Zhunbeicundang(Shijieleixing shijie, bool shangdian) {
    engine::Context ctx;
    std::shared_ptr<GameData> slot = e2e::SlotInPlay(kStart);
    slot->Jiesuojuwaishangdian = shangdian;
    if (shijie != Shijieleixing::Yuanshishijie) {
        Shijie dangqian = slot->Shijielist.front();
        dangqian.Leixing = shijie;
        slot->Shijielist.push_back(dangqian);
        slot->DQshijie = shijie;
    }
    return e2e::FileOf(std::move(slot));
}

std::vector<std::string> Args(const std::filesystem::path& dir) {
    return {"--data", (dir / "data").string(), "--seed", "1", "--utc", std::to_string(kStart)};
}

using WaichuHostTest = e2e::DataFolderTest;

// The entries are drawn in sibling order: each one was placed first, so the last made
// leads and the panel's back button follows them.
TEST_F(WaichuHostTest, TheFirstWorldOffersTheStatueThePondAndTheShop) {
    ASSERT_TRUE(e2e::WriteSaveFile(dir / "data", Zhunbeicundang(Shijieleixing::Yuanshishijie, true)));
    const std::string caidan = "[7] 外出\n[8] 用户\n[9] 商店\n[10] 池塘\n[11] 神像\n[12] 返回\n";
    const std::vector<e2e::Step> steps = {
        {"show", {"[7] 外出\n[8] 用户\n"}, {"神像", "池塘", "商店", "返回"}},
        {"click {外出}", {caidan}, {}},
        {"click {神像}", {caidan + "神像\n[13] 关闭\n"}, {"池塘\n[13]"}},
        {"click {关闭}", {caidan}, {"关闭"}},
        {"click {池塘}", {caidan + "池塘\n[13] 返回\n"}, {"神像\n[13]"}},
        {"click {返回#2}", {caidan}, {"[13]"}},
        // Closed and opened again: one set of entries.
        {"click {返回}", {"[7] 外出\n[8] 用户\n"}, {"神像", "池塘", "商店"}},
        {"click {外出}", {caidan}, {"[13]"}},
        {"click {外出}", {caidan}, {"[13]"}},
    };
    e2e::Session game(dir, Args(dir));
    e2e::PlaySteps(game, steps);
}

TEST_F(WaichuHostTest, TheDemonWorldWithoutTheShopOpensAnEmptyMenu) {
    ASSERT_TRUE(e2e::WriteSaveFile(dir / "data", Zhunbeicundang(Shijieleixing::Mojie, false)));
    const std::vector<e2e::Step> steps = {
        {"click {外出}", {"[7] 外出\n[8] 用户\n[9] 返回\n"}, {"神像", "池塘", "商店", "[10]"}},
    };
    e2e::Session game(dir, Args(dir));
    e2e::PlaySteps(game, steps);
}

}  // namespace
