/*
 * Delays work by reposting a small closure to the current scene's queue until a frame count or a
 * game-time deadline is reached, then running the callback. Each hop looks up the current scene
 * again, and the wait ends with the callback unrun when there is none.
 */
#include "sdk/Later.h"

#include <memory>
#include <utility>

#include "engine/Scene.h"

namespace sdk {

namespace {

// Game time compared with float frame sums: a microsecond of slack keeps a delay from
// running one frame long.
constexpr double kSlack = 1e-6;

// A count of 3 posts closures carrying 3, 2 and 1; the third runs the callback.
void Countdown(int remaining, std::shared_ptr<std::function<void()>> fn) {
    engine::Scene* scene = engine::Scene::Current();
    if (scene == nullptr) return;
    scene->Post([remaining, fn] {
        if (remaining <= 1) {
            (*fn)();
        } else {
            Countdown(remaining - 1, fn);
        }
    });
}

void Until(double due, std::shared_ptr<std::function<void()>> fn) {
    engine::Scene* scene = engine::Scene::Current();
    if (scene == nullptr) return;
    scene->Post([due, fn] {
        engine::Scene* now = engine::Scene::Current();
        if (now == nullptr) return;
        if (now->GameTime() + kSlack >= due) {
            (*fn)();
        } else {
            Until(due, fn);
        }
    });
}

}  // namespace

void AfterFrames(int frames, std::function<void()> fn) {
    if (!fn) return;
    // The hops share one callback object, so its captured state isn't copied at each repost.
    Countdown(frames < 1 ? 1 : frames, std::make_shared<std::function<void()>>(std::move(fn)));
}

void AfterSeconds(double seconds, std::function<void()> fn) {
    if (!fn) return;
    engine::Scene* scene = engine::Scene::Current();
    if (scene == nullptr) return;
    Until(scene->GameTime() + (seconds > 0.0 ? seconds : 0.0),
          std::make_shared<std::function<void()>>(std::move(fn)));
}

}  // namespace sdk
