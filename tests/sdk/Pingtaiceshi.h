#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/BuildConfig.h"
#include "engine/Component.h"
#include "engine/Context.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Task.h"
#include "tests/core/SaveFixture.h"

namespace pingtai {

inline constexpr float kStep = 1.0f / 60.0f;

// The six credentials of the build configuration, by key.
inline const std::vector<std::string> kCredentialKeys{
    "account.client_id", "account.client_token", "account.public_key",
    "ads.app_id",        "ads.app_key",          "ads.placement_id",
};

// The build's own configuration (credentials and local account) with the test save key,
// the manual clock and the scripted cryptographic bytes of the save tests.
inline void Configure(engine::Context& ctx) {
    const engine::FileResult loaded = ctx.GetConfig().Load(XINGTU_CONFIG_FILE);
    EXPECT_TRUE(loaded.ok) << loaded.message;
    SaveFixture::Configure(ctx);
}

// Owns the Tasks a test starts to await a platform answer.
class Waiter : public engine::ComponentOf<Waiter> {};

inline Waiter* MakeWaiter(engine::Scene& scene) {
    engine::Object* host = scene.CreateObject("waiter");
    scene.KeepAcrossLoads(host);
    return host->AddComponent<Waiter>();
}

template <class T>
engine::Task<void> Into(engine::Future<T> future, std::optional<T>& out) {
    out = co_await std::move(future);
}

// Awaits `future` on a waiter, running frames until it answers (at most `maxFrames`).
// The frames it took come back in `frames`.
template <class T>
std::optional<T> Await(engine::Future<T> future, int* frames = nullptr, int maxFrames = 600) {
    engine::Scene& scene = engine::Context::Current().GetScene();
    Waiter* waiter = scene.FindFirst<Waiter>(true);
    if (waiter == nullptr) waiter = MakeWaiter(scene);
    std::optional<T> out;
    engine::StartTask(*waiter, Into(std::move(future), out));
    int ran = 0;
    while (!out && ran < maxFrames) {
        scene.RunFrame(kStep);
        ++ran;
    }
    if (frames != nullptr) *frames = ran;
    return out;
}

inline void RunFor(double seconds) {
    engine::Scene& scene = engine::Context::Current().GetScene();
    const double end = scene.GameTime() + seconds;
    while (scene.GameTime() + 1e-9 < end) scene.RunFrame(kStep);
}

inline void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Context::Current().GetScene().RunFrame(kStep);
}

}  // namespace pingtai
