/*
 * Tests calls delayed in game time and the handles that refer to components. A delayed call is
 * kept under its component and a key, and fires inside a later RunFrame; cancelling the key or
 * destroying the component drops it. A Ref keeps a component's memory after destruction, while a
 * WeakRef then answers null and owns nothing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Context.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "tests/engine/SceneProbe.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::NewJournal;
using testing::Probe;

constexpr float kStep = 1.0f / 60.0f;

TEST(ComponentDelay, RunsOnceAfterGameTimeCancelledByKey) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    Probe* owner = scene.CreateObject("o")->AddComponent<Probe>(NewJournal(), "o");
    std::vector<std::string> fired;
    // Six steps of 1/60 second reach 0.1, and the frame count seen in a call is already that of
    // the running frame, hence toast@6.
    owner->Delay("toast", 0.1, [&] { fired.push_back("toast@" + std::to_string(scene.FrameCount())); });
    owner->Delay("tip", 0.05, [&] { fired.push_back("tip1"); });
    owner->Delay("tip", 0.2, [&] { fired.push_back("tip2"); });
    EXPECT_TRUE(owner->IsDelayed("tip"));
    EXPECT_FALSE(owner->IsDelayed("other"));

    scene.RunFrame(kStep);
    // One frame has passed, so neither tip is due yet; the 20 frames below run past 0.2 seconds
    // and would show a survivor.
    owner->CancelDelay("tip");  // every pending call of the key
    EXPECT_FALSE(owner->IsDelayed("tip"));
    EXPECT_TRUE(owner->IsDelayed("toast"));
    for (int i = 0; i < 20; ++i) scene.RunFrame(kStep);
    EXPECT_THAT(fired, ElementsAre("toast@6"));
    EXPECT_FALSE(owner->IsDelayed("toast"));
}

TEST(ComponentDelay, KeysBelongToTheirComponentAndEndWithIt) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    // Held by a Ref because the test still calls it after its object is destroyed; a raw pointer
    // is enough for the second, which lives on.
    Ref<Probe> first = scene.CreateObject("a")->AddComponent<Probe>(NewJournal(), "a");
    Probe* second = scene.CreateObject("b")->AddComponent<Probe>(NewJournal(), "b");
    int firstRuns = 0;
    int secondRuns = 0;
    first->Delay("k", 0.5, [&] { ++firstRuns; });
    second->Delay("k", 0.5, [&] { ++secondRuns; });
    second->CancelDelay("missing");
    first->CancelDelay("k");
    first->Delay("again", 0.5, [&] { ++firstRuns; });
    first->GetObject()->Destroy();
    for (int i = 0; i < 60; ++i) scene.RunFrame(kStep);
    EXPECT_EQ(firstRuns, 0);
    EXPECT_EQ(secondRuns, 1);
    // A destroyed component takes no new calls.
    first->Delay("late", 0.0, [&] { ++firstRuns; });
    EXPECT_FALSE(first->IsDelayed("late"));
    scene.RunFrame(kStep);
    EXPECT_EQ(firstRuns, 0);
}

TEST(ComponentDelay, ACallMayDelayAgainWithoutRunningTwiceInOneFrame) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    Probe* owner = scene.CreateObject("o")->AddComponent<Probe>(NewJournal(), "o");
    std::vector<int64_t> frames;
    std::function<void()> again = [&] {
        frames.push_back(scene.FrameCount());
        // A zero delay made inside a call waits for the next frame, so the runs land on frames 1,
        // 2 and 3; the size check ends the chain.
        if (frames.size() < 3) owner->Delay("loop", 0.0, again);
    };
    owner->Delay("loop", 0.0, again);
    for (int i = 0; i < 5; ++i) scene.RunFrame(kStep);
    EXPECT_THAT(frames, ElementsAre(1, 2, 3));
}

TEST(ComponentWeakRef, AnswersTheLiveTargetAndKeepsNothingAlive) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    Probe* probe = scene.CreateObject("a")->AddComponent<Probe>(NewJournal(), "a");
    const WeakRef<Probe> weak = probe;
    EXPECT_EQ(weak.Get(), probe);
    EXPECT_EQ(WeakRef<Probe>().Get(), nullptr);
    // Destroyed: nothing to reach, even while the memory stays.
    Ref<Probe> strong = probe;
    probe->GetObject()->Destroy();
    scene.RunFrame(kStep);
    EXPECT_EQ(weak.Get(), nullptr);
    // The weak handle alone does not hold the memory.
    const std::weak_ptr<Probe> memory = strong.Shared();
    // This is the last owner: the scene has let go of the destroyed component, and the WeakRef
    // still in scope does not count.
    strong.Reset();
    EXPECT_TRUE(memory.expired());
}

}  // namespace
}  // namespace engine
