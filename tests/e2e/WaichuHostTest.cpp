// The town's outing menu through the console host: its entries on a slot of the first
// world with the out-of-run shop unlocked, the statue and pond panels they show, a second
// opening, and the demon world's empty menu.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/SaveFile.h"
#include "engine/Context.h"
#include "items/Shijiewupin.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "items/Wupinshuxing.h"
#include "runs/Shijie.h"
#include "runs/Shijieleixing.h"
#include "tests/e2e/HostRun.h"

namespace {

constexpr int64_t kStart = 1767225600;  // 2026-01-01 00:00:00 UTC

// A slot in play whose current world is `shijie`, the out-of-run shop unlocked or not,
// with `mojingshi` mana crystals in the first world's bag.
SaveFile Zhunbeicundang(Shijieleixing shijie, bool shangdian, int64_t mojingshi = 0) {
    engine::Context ctx;
    std::shared_ptr<GameData> slot = e2e::SlotInPlay(kStart);
    slot->Jiesuojuwaishangdian = shangdian;
    if (mojingshi > 0) {
        Shijiewupin bag;
        bag.Leixing = Shijieleixing::Yuanshishijie;
        Wupinshuxing w = Wupin::Instance()->Chaxun(Wupinid::Mojingshi)->Fuzhi();
        w.Shuliang.SetValue(mojingshi);
        bag.Wupinlist.push_back(std::move(w));
        slot->ShijieBeibaoList.push_back(std::move(bag));
    }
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
    const std::string caidan =
        "[7] 外出\n[8] 挑战模式\n[9] 用户\n[10] 商店\n[11] 池塘\n[12] 神像\n[13] 返回\n";
    const std::vector<e2e::Step> steps = {
        {"show", {"[7] 外出\n[8] 挑战模式\n[9] 用户\n"}, {"神像", "池塘", "商店", "返回"}},
        {"click {外出}", {caidan}, {}},
        {"click {神像}", {caidan + "神像\n[14] 关闭\n"}, {"池塘\n[14]"}},
        {"click {关闭}", {caidan}, {"关闭"}},
        {"click {池塘}", {caidan + "池塘\n[14] 钓鱼\n[15] 打水\n[16] 返回\n"}, {"神像\n[14]"}},
        {"click {返回#2}", {caidan}, {"[14]"}},
        // Closed and opened again: one set of entries.
        {"click {返回}", {"[7] 外出\n[8] 挑战模式\n[9] 用户\n"}, {"神像", "池塘", "商店"}},
        {"click {外出}", {caidan}, {"[14]"}},
        {"click {外出}", {caidan}, {"[14]"}},
    };
    e2e::Session game(dir, Args(dir));
    e2e::PlaySteps(game, steps);
}

TEST_F(WaichuHostTest, TheDemonWorldWithoutTheShopOpensAnEmptyMenu) {
    ASSERT_TRUE(e2e::WriteSaveFile(dir / "data", Zhunbeicundang(Shijieleixing::Mojie, false)));
    const std::vector<e2e::Step> steps = {
        {"click {外出}", {"[7] 外出\n[8] 挑战模式\n[9] 用户\n[10] 返回\n"}, {"神像", "池塘", "商店", "[11]"}},
    };
    e2e::Session game(dir, Args(dir));
    e2e::PlaySteps(game, steps);
}

// The shop's entry opens the out-of-run shop, which draws its offers as its timer has
// never run; a purchase pays, grants, counts on the row and reaches the file.
TEST_F(WaichuHostTest, TheShopEntryOpensTheOutOfRunShopAndAPurchaseIsSaved) {
    ASSERT_TRUE(e2e::WriteSaveFile(dir / "data", Zhunbeicundang(Shijieleixing::Yuanshishijie, true, 100)));
    const std::vector<e2e::Step> steps = {
        {"click {外出}", {"[10] 商店\n"}, {}},
        {"click {商店}",
         {"下一次刷新时间:12小时0分钟后\n", "] 购买 2魔晶石\n水*10\n(可购买5次)\n", "] 关闭\n"},
         {}},
        {"click {购买 2魔晶石}", {"] 购买 2魔晶石\n水*10\n(可购买4次)\n"}, {"(可购买5次)"}},
        {"click {关闭}", {}, {"下一次刷新时间"}},
    };
    e2e::Session game(dir, Args(dir));
    e2e::PlaySteps(game, steps);

    const std::optional<SaveFile> saved = e2e::ReadSaveFile(dir / "data");
    ASSERT_TRUE(saved.has_value());
    const GameData& slot = *saved->Cundanglist.at(0);
    std::map<int32_t, int64_t> beibao;
    for (const Shijiewupin& bag : slot.ShijieBeibaoList)
        for (const Wupinshuxing& w : bag.Wupinlist) beibao[w.Id] += w.Shuliang.Value();
    EXPECT_EQ(beibao[Wupinid::Mojingshi], 98);
    EXPECT_EQ(beibao[Wupinid::Shui], 10);
    ASSERT_FALSE(slot.Shangdianwupinlist.empty());
    EXPECT_EQ(slot.Shangdianwupinlist.front().Shengyugoumaicishu, 4);
}

}  // namespace
