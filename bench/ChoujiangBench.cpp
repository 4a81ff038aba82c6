#include <benchmark/benchmark.h>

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

// One press of the draw-all button on a slot of the first world: 100000 draws, the
// summary text, the currency refresh and the one save at the end of the action.
void BM_DrawAll(benchmark::State& state) {
    engine::Context ctx;
    ctx.GetConfig().Set("save.key", "314159265358979323846264");
    ctx.GetConfig().Set("save.iv", "xingtu-bench-iv!");
    ctx.GetRandom().Seed(7);
    Choujiang* cj = Choujiang::Instance();
    cj->shijiechaxun = [](Shijieleixing leixing) -> std::optional<Shijie> {
        if (leixing != Shijieleixing::Yuanshishijie) return std::nullopt;
        return Shijie(leixing, "原始星", "", true, {}, 1.8f, -1, false, 5,
                      {Wupinid::Jinbi, Wupinid::Shuijing},
                      {Wupinid::Huoxingshuijing, Wupinid::Shenxingjingshi}, -1, -1,
                      std::vector<int32_t>{Renwuid::Liweian, Renwuid::Youming, Renwuid::Luolan,
                                           Renwuid::Lilisi, Renwuid::Qianyu, Renwuid::Xueying, Renwuid::Liuli,
                                           Renwuid::Aiersha, Renwuid::Maoxianzhe},
                      Wupinid::Yuanshisuipian);
    };
    GameData& slot = Save::Dangqiancundang();
    for (int32_t id = 0; id < 30; ++id) cj->Tianjiayongjiujineng(id, 1, true);
    Renwujichushuxingscripts::Instance()->Chushijuese(&slot);
    cj->Shezhichoujiang();
    Wupin* wupin = Wupin::Instance();

    for (auto _ : state) {
        state.PauseTiming();
        wupin->Tianjiawupin(Wupinid::Shuijing, Choujiang::kZuidachouqushu);
        state.ResumeTiming();
        cj->Kaishichoujiang(0, true);
        benchmark::DoNotOptimize(cj->choujiangt.data());
    }
    state.counters["draws"] = benchmark::Counter(static_cast<double>(Choujiang::kZuidachouqushu),
                                                 benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_DrawAll)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
