#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "core/GameData.h"
#include "core/Renwujichushuxingscripts.h"
#include "core/Save.h"
#include "core/Zengyi.h"
#include "engine/Context.h"
#include "items/Wupin.h"
#include "skills/Choujiang.h"
#include "tests/Golden.h"
#include "tests/core/SaveFixture.h"

namespace {

constexpr int32_t kShuijing = 61;  // the first world's crystal

// The first world's row as the lottery reads it: its crystal and its heroes.
std::optional<Shijie> Yuanshishijie(Shijieleixing leixing) {
    if (leixing != Shijieleixing::Yuanshishijie) return std::nullopt;
    return Shijie(leixing, "", "", false, {}, 1.8f, -1, false, 5, {0, kShuijing}, {30, 31}, -1, -1,
                  std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 20}, -1);
}

// A new slot of the first world (30 owned skills, all active, and its starting heroes)
// on seed 1: three single draws, two ten-draws and a draw-all of 200. Each action's result
// text and outcome counts, then what the slot holds. Any change in the order or number of
// random draws moves these.
TEST(ChoujiangGoldenTest, SeededDrawsMatchTheGoldenFile) {
    engine::Context ctx;
    SaveFixture::Configure(ctx);
    golden::FixCryptoBytes(ctx);
    ctx.GetRandom().Seed(1);
    Wupin* wupin = Wupin::Instance();
    Choujiang* cj = Choujiang::Instance();
    cj->shijiechaxun = Yuanshishijie;
    GameData& slot = Save::Instance()->gameData;
    for (int32_t id = 0; id < 30; ++id) cj->Tianjiayongjiujineng(id, 1, true);
    Renwujichushuxingscripts::Instance()->Chushijuese(&slot);
    cj->Shezhichoujiang();

    struct Action {
        int32_t index;
        bool all;
        int64_t crystals;
    };
    const Action actions[] = {{1, false, 1},   {1, false, 1},   {1, false, 1},
                              {10, false, 10}, {10, false, 10}, {0, true, 200}};
    golden::Tree results = golden::Tree::array();
    for (const Action& a : actions) {
        wupin->Tianjiawupin(kShuijing, a.crystals);
        cj->Kaishichoujiang(a.index, a.all);
        results.push_back({{"index", a.index},
                           {"quanbuchouqu", a.all},
                           {"choujiangt", cj->choujiangt},
                           {"wupinshuliang", cj->wupinshuliang},
                           {"jinengshuliang", cj->jinengshuliang},
                           {"baowushuliang", cj->baowushuliang},
                           {"yingxiongshuliang", cj->yingxiongshuliang}});
    }

    golden::Tree heroes = golden::Tree::array();
    for (const SX& sx : slot.Jueselist) {
        heroes.push_back({{"ID", sx.ID}, {"level", sx.level}, {"yijiesuo", sx.yijiesuo}});
    }
    golden::Tree bag = golden::Tree::array();
    for (const Wupinshuxing& item : wupin->Wupinlist()) {
        bag.push_back({{"Id", item.Id}, {"Level", item.Level}, {"Shuliang", item.Shuliang.Value()}});
    }
    const golden::Tree dump = {
        {"actions", results},
        {"Jinenglist", golden::SavedForm(slot.Jinenglist)},
        {"Jueselist", heroes},
        {"Wupinlist", bag},
        {"baowulist", golden::SavedForm(Zengyi::Instance()->baowulist)},
    };
    EXPECT_TRUE(golden::Matches("skills/ChoujiangSeed1.json", dump.dump()));
}

}  // namespace
