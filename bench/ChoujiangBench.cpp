/*
 * Times the lottery's draw-all in two ways. BM_DrawAllDraws times only the draws and sets them
 * against DrawFloor, a bare loop fed by the same random generator, while BM_DrawAll times a whole
 * press. Both start from a Lottery, which prepares the context, the save slot and the one world
 * the draws ask about. That slot lives through all iterations of a run, so whatever one iteration
 * changes in it is there for the next.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/GameData.h"
#include "core/Renwuid.h"
#include "core/Renwujichushuxingscripts.h"
#include "core/Save.h"
#include "engine/Context.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "runs/Shijie.h"
#include "skills/Choujiang.h"

namespace {

struct Lottery {
    // The context comes first and is configured and seeded before Instance() is called. cj is only
    // borrowed: Lottery never deletes it.
    engine::Context ctx;
    Choujiang* cj = nullptr;

    Lottery() {
        ctx.GetConfig().Set("save.key", "314159265358979323846264");
        ctx.GetConfig().Set("save.iv", "xingtu-bench-iv!");
        // A fixed seed starts every Lottery on the same random sequence.
        ctx.GetRandom().Seed(7);
        cj = Choujiang::Instance();
        cj->shijiechaxun = [](Shijieleixing leixing) -> std::optional<Shijie> {
            // One world is known here; a query for any other kind gets nullopt.
            if (leixing != Shijieleixing::Yuanshishijie) return std::nullopt;
            return Shijie(leixing, "原始星", "", true, {}, 1.8f, -1, false, 5,
                          {Wupinid::Jinbi, Wupinid::Shuijing},
                          {Wupinid::Huoxingshuijing, Wupinid::Shenxingjingshi}, -1, -1,
                          std::vector<int32_t>{Renwuid::Liweian, Renwuid::Youming, Renwuid::Luolan,
                                               Renwuid::Lilisi, Renwuid::Qianyu, Renwuid::Xueying,
                                               Renwuid::Liuli, Renwuid::Aiersha, Renwuid::Maoxianzhe},
                          Wupinid::Yuanshisuipian);
        };
        GameData& slot = Save::Dangqiancundang();
        for (int32_t id = 0; id < 30; ++id) cj->Tianjiayongjiujineng(id, 1, true);
        Renwujichushuxingscripts::Instance()->Chushijuese(&slot);
        cj->Shezhichoujiang();
    }
};

// What the draws of a draw-all cannot go below: the same generator making the same
// calls for each outcome, and the outcome a flat add into a table.
struct DrawFloor {
    std::array<int64_t, 1024> wupin{};
    std::array<int64_t, 1024> jineng{};
    std::array<int64_t, 16> baowu{};
    std::array<int64_t, 32> juese{};

    // One outcome, chosen by a: up to 299 an item, then a skill below skillBand, then baowu up to
    // 989, and juese for the rest. With a band of 750, 300 to 749 are skills and 750 to 989 baowu.
    // Both lists must be non-empty, since an index is drawn from their sizes.
    void Draw(engine::RandomSources& rng, const std::vector<int32_t>& pool,
              const std::vector<int32_t>& skills, int32_t skillBand) {
        // Each row pairs an upper bound for v with its ids. Short rows are padded with zeros, and
        // kZushu holds the real lengths so that padding is never picked. A v of 0.85 fails 0.8,
        // passes 0.95 and draws among the five ids of the second row.
        static constexpr std::array<std::pair<float, std::array<int32_t, 5>>, 3> kBaowu{{
            {0.8f, {0, 1, 2, 3, 0}},
            {0.95f, {4, 5, 6, 7, 8}},
            {2.0f, {10, 13, 0, 0, 0}},
        }};
        static constexpr std::array<int32_t, 3> kZushu{4, 5, 2};
        const int32_t a = rng.Range(0, 1000);
        if (a <= 299) {
            int32_t id = pool[static_cast<std::size_t>(rng.Range(0, static_cast<int32_t>(pool.size())))];
            if (rng.Value() < 0.01f) id = Wupinid::Mojingshi;
            ++wupin[static_cast<std::size_t>(id) % wupin.size()];
        } else if (a < skillBand) {
            // Skill ids index the table directly, without the modulo used for items, so they must
            // lie between 0 and 1023.
            ++jineng[static_cast<std::size_t>(
                skills[static_cast<std::size_t>(rng.Range(0, static_cast<int32_t>(skills.size())))])];
        } else if (a <= 989) {
            const float v = rng.Value();
            std::size_t zu = 2;
            for (std::size_t k = 0; k < 3; ++k) {
                if (v < kBaowu[k].first) {
                    zu = k;
                    break;
                }
            }
            ++baowu[static_cast<std::size_t>(
                kBaowu[zu].second[static_cast<std::size_t>(rng.Range(0, kZushu[zu]))])];
        } else {
            ++juese[static_cast<std::size_t>(rng.Range(0, 9))];
        }
    }
};

// The draws of one draw-all (100000 outcomes into the current slot) beside their floor;
// the payment, the summary and the save around them are not timed here.
void BM_DrawAllDraws(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Lottery lottery;
    Choujiang* cj = lottery.cj;
    engine::RandomSources& rng = lottery.ctx.GetRandom();
    DrawFloor floor;
    double game = 0;
    double floorTime = 0;
    for (auto _ : state) {
        cj->Kaishichoujiang(1, false);  // fills the item pool for the slot's world
        cj->GoujianJinengCache();
        // The list is copied and the owned count read before the draws, so the floor works from
        // the state they started with.
        const std::vector<int32_t> skills = cj->jinenghuancunlist;
        const auto owned = static_cast<int32_t>(Save::Dangqiancundang().Jinenglist.size());
        // The band narrows by 10 for each skill owned and meets its lower limit without a jump: 30
        // owned give 750, 60 give 450, and more stay at 450.
        const int32_t skillBand = owned <= 60 ? 1050 - 10 * owned : 450;
        const auto a = Clock::now();
        // The draws of the draw-all, made as the button makes them.
        cj->Lianchou(Choujiang::kZuidachouqushu, true, true);
        // Ends the game's span and starts the floor's.
        const auto b = Clock::now();
        for (int32_t i = 0; i < Choujiang::kZuidachouqushu; ++i)
            floor.Draw(rng, cj->wupinhuancunlist, skills, skillBand);
        const auto c = Clock::now();
        // Keeps the compiler from dropping the counting as unused; it sits after the last clock
        // reading, so it is not timed.
        benchmark::DoNotOptimize(floor);
        const double g = std::chrono::duration<double>(b - a).count();
        // Only the game's draws become the reported time; the floor shows up in the counters
        // alone.
        state.SetIterationTime(g);
        game += g;
        floorTime += std::chrono::duration<double>(c - b).count();
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["game_ms"] = 1000 * game / n;
    state.counters["floor_ms"] = 1000 * floorTime / n;
    // Both totals cover the same iterations, so no division by n is needed; 2 means the draws take
    // twice as long as the floor.
    state.counters["ratio"] = game / floorTime;
}
BENCHMARK(BM_DrawAllDraws)->Unit(benchmark::kMillisecond)->UseManualTime();

// One press of the draw-all button on a slot of the first world: 100000 draws, the
// summary text, the currency refresh and the one save at the end of the action.
void BM_DrawAll(benchmark::State& state) {
    Lottery lottery;
    Choujiang* cj = lottery.cj;
    Wupin* wupin = Wupin::Instance();

    for (auto _ : state) {
        // The currency is topped up before every press with the clock stopped, so the top-up stays
        // out of the result.
        state.PauseTiming();
        wupin->Tianjiawupin(Wupinid::Shuijing, Choujiang::kZuidachouqushu);
        state.ResumeTiming();
        cj->Kaishichoujiang(0, true);
        benchmark::DoNotOptimize(cj->choujiangt.data());
    }
    // The rate flag multiplies the count by the iterations and divides by the measured time:
    // 100000 draws in 50 ms show as 2 million per second.
    state.counters["draws"] = benchmark::Counter(static_cast<double>(Choujiang::kZuidachouqushu),
                                                 benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_DrawAll)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
