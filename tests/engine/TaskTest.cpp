/*
 * Checks when coroutine tasks resume, when their frames are freed, where their exceptions go, and
 * how event subscriptions end. Many task cases start the Outer and Inner chain with StartTask, let
 * it stop at a Pending promise, then resolve that promise and step the scene with RunFrame. A
 * shared live counter tells how many coroutine frames exist, while Trace records the frame number
 * of each step. The event cases change the subscriber list during a raise, or let an owner or the
 * event itself go first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Task.h"
#include "tests/engine/SceneProbe.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::NewJournal;
using testing::Probe;

constexpr float kStep = 1.0f / 60.0f;

// Counts live coroutine frames: a frame that is freed takes its guard with it.
struct FrameGuard {
    // Points at a counter in the test body, which must outlive every coroutine frame holding a
    // guard.
    int* live;
    explicit FrameGuard(int* counter) : live(counter) { ++*live; }
    // A copy would skip the increment but still run the decrement, so the count would drift below
    // the real number of frames.
    FrameGuard(const FrameGuard&) = delete;
    FrameGuard& operator=(const FrameGuard&) = delete;
    ~FrameGuard() { --*live; }
};

// A pending operation and its producer: the test resolves it when it likes, the way a
// platform stand-in answers from the main-thread queue.
struct Pending {
    Promise<int> promise;
};

// Notes which frame each step ran in.
struct Trace {
    std::vector<std::string> steps;
    void Note(const std::string& what) {
        steps.push_back(what + "@" + std::to_string(Scene::Current()->FrameCount()));
    }
};

Task<int> Inner(Pending& op, Trace& trace, int* live) {
    // As a local of the coroutine body, the guard dies when the body finishes or when its
    // suspended frame is destroyed.
    FrameGuard guard(live);
    trace.Note("inner starts");
    const int value = co_await op.promise.GetFuture();
    trace.Note("inner resumes");
    // Doubling shows that the value passed through this frame: resolving with 21 must give 42 in
    // the outer result.
    co_return value * 2;
}

// The coroutine frame stores these references, not copies, so the caller's objects must stay alive
// until the chain ends. The result is written only after Inner returns, so it keeps its old value
// if the chain never resumes.
Task<void> Outer(Pending& op, Trace& trace, int* live, int& result) {
    FrameGuard guard(live);
    trace.Note("outer starts");
    result = co_await Inner(op, trace, live);
    trace.Note("outer resumes");
}

Probe* MakeOwner(Scene& scene, const char* name = "owner") {
    return scene.CreateObject(name)->AddComponent<Probe>(NewJournal(), name);
}

TEST(TaskResume, SynchronousToTheFirstPendingOperationThenAtALaterFramesQueueStep) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    Probe* owner = MakeOwner(scene);
    scene.RunFrame(kStep);  // frame 1
    Pending op;
    Trace trace;
    int live = 0;
    int result = 0;
    StartTask(*owner, Outer(op, trace, &live, result));
    // Both notes are present before another frame runs, so StartTask itself ran the chain down to
    // the unresolved promise.
    EXPECT_THAT(trace.steps, ElementsAre("outer starts@1", "inner starts@1"));
    EXPECT_EQ(live, 2);

    // Resolved inside frame 2's Update: the chain still waits for a later frame's step 4.
    owner->onUpdate = [&](Probe&) {
        // The frame check keeps the promise from being resolved a second time when frame 3 runs
        // Update again.
        if (scene.FrameCount() == 2) op.promise.Resolve(21);
    };
    scene.RunFrame(kStep);
    EXPECT_EQ(trace.steps.size(), 2u);
    scene.RunFrame(kStep);
    // Inner's completion carries straight on into Outer: both resume in frame 3, with no extra
    // frame per level of awaiting.
    EXPECT_THAT(trace.steps,
                ElementsAre("outer starts@1", "inner starts@1", "inner resumes@3", "outer resumes@3"));
    EXPECT_EQ(result, 42);
    EXPECT_EQ(live, 0);
    EXPECT_EQ(scene.RunningTaskCount(), 0);
}

TEST(TaskResume, SeveralOperationsOfOneKindRunAtOnce) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    Probe* owner = MakeOwner(scene);
    Pending first;
    Pending second;
    Trace trace;
    int live = 0;
    int a = 0;
    int b = 0;
    StartTask(*owner, Outer(first, trace, &live, a));
    StartTask(*owner, Outer(second, trace, &live, b));
    // Counts started chains, not coroutine frames: each chain has an Outer and an Inner, yet the
    // count is 2.
    EXPECT_EQ(scene.RunningTaskCount(), 2);
    // Resolved in the opposite order to starting, so a finished chain must not depend on the one
    // started before it.
    second.promise.Resolve(1);
    scene.RunFrame(kStep);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(a, 0);
    first.promise.Resolve(5);
    scene.RunFrame(kStep);
    EXPECT_EQ(a, 10);
    EXPECT_EQ(live, 0);
}

// The owner goes while the Task waits: destroyed, by reload teardown, or by quitting.
// The Task never resumes and every frame of its chain is freed.
TEST(TaskOwnerBound, ADestroyedOwnersTaskNeverResumesAndItsFramesAreFreed) {
    enum class Ending { Destroy, Reload, Quit };
    for (Ending ending : {Ending::Destroy, Ending::Reload, Ending::Quit}) {
        // The trace prints the number of the ending: 0 for Destroy, 1 for Reload, 2 for Quit.
        SCOPED_TRACE(static_cast<int>(ending));
        Context ctx;
        Scene& scene = ctx.GetScene();
        scene.SetBuilder([](Scene&) {});
        Probe* owner = MakeOwner(scene);
        Pending op;
        Trace trace;
        int live = 0;
        int result = 0;
        StartTask(*owner, Outer(op, trace, &live, result));
        EXPECT_EQ(live, 2);
        switch (ending) {
            case Ending::Destroy:
                scene.Destroy(owner->GetObject());
                break;
            case Ending::Reload:
                scene.Reload();
                break;
            case Ending::Quit:
                scene.Quit();
                break;
        }
        // The frames are checked only after this step, so the test does not demand that they be
        // freed inside the ending call itself.
        scene.RunFrame(kStep);
        EXPECT_EQ(live, 0);
        // The producer may answer after its waiter is gone. The two frames that follow give a
        // wrongly kept continuation the chance to run and add a third step.
        op.promise.Resolve(3);
        scene.RunFrame(kStep);
        scene.RunFrame(kStep);
        EXPECT_EQ(trace.steps.size(), 2u);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(scene.RunningTaskCount(), 0);
    }
}

TEST(TaskOwnerBound, AKeptOwnersTaskCompletesAcrossAReload) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    scene.SetBuilder([](Scene& s) { MakeOwner(s, "scene owner"); });
    scene.Build();
    Probe* kept = MakeOwner(scene, "kept");
    scene.KeepAcrossLoads(kept->GetObject());
    Pending op;
    Trace trace;
    int live = 0;
    int result = 0;
    StartTask(*kept, Outer(op, trace, &live, result));
    scene.Reload();
    scene.RunFrame(kStep);
    // Resolved only after the reload, so the result of 8 (4 doubled) can come only from a chain
    // that survived it.
    op.promise.Resolve(4);
    scene.RunFrame(kStep);
    EXPECT_EQ(result, 8);
    EXPECT_EQ(live, 0);
}

TEST(TaskOwnerBound, AnOwnerAlreadyGoingStartsNothing) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    Probe* owner = MakeOwner(scene);
    scene.Destroy(owner->GetObject());
    Pending op;
    Trace trace;
    int live = 0;
    int result = 0;
    // No frame has run since Destroy, so being marked for destruction is enough to refuse the
    // task. Not even the first note before the await is made.
    StartTask(*owner, Outer(op, trace, &live, result));
    EXPECT_TRUE(trace.steps.empty());
    EXPECT_EQ(live, 0);
}

Task<void> ThrowAfter(Pending& op, bool& after) {
    co_await op.promise.GetFuture();
    // Thrown after the await, so it surfaces while the scene runs a frame and not inside the
    // StartTask call.
    throw std::runtime_error("the answer was bad");
    after = true;
}

TEST(TaskErrors, AnExceptionInAContinuationIsLoggedAndTheFrameGoesOn) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    Probe* owner = MakeOwner(scene);
    int updates = 0;
    owner->onUpdate = [&](Probe&) { ++updates; };
    Pending op;
    bool after = false;
    StartTask(*owner, ThrowAfter(op, after));
    op.promise.Resolve(1);
    scene.RunFrame(kStep);
    scene.RunFrame(kStep);
    EXPECT_FALSE(after);
    // One update per frame: the frame in which the task threw still ran its Update.
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(ctx.GetLog().Count(LogLevel::Error, "the answer was bad"), 1u);
    EXPECT_EQ(scene.RunningTaskCount(), 0);
}

Task<int> Fails() {
    throw std::runtime_error("inner failed");
    // Never reached, but co_return is what makes this function a coroutine. Without it the
    // exception would leave the plain call instead of travelling through the awaited Task.
    co_return 0;
}

Task<void> Catches(std::string& caught) {
    try {
        co_await Fails();
    } catch (const std::exception& error) {
        caught = error.what();
    }
}

TEST(TaskErrors, AnAwaitedTasksExceptionReachesTheAwaitingOne) {
    Context ctx;
    Probe* owner = MakeOwner(ctx.GetScene());
    std::string caught;
    StartTask(*owner, Catches(caught));
    // Nothing here is ever pending, so the whole chain, catch included, finishes inside StartTask
    // and no frame is needed.
    EXPECT_EQ(caught, "inner failed");
    EXPECT_EQ(ctx.GetLog().Count(LogLevel::Error), 0u);
}

TEST(EventRaise, RunsInSubscriptionOrderOverASnapshot) {
    Context ctx;
    Event<int> event;
    std::vector<std::string> calls;
    // Declared ahead of the subscribers because the first one captures both tokens by reference
    // and reads them only when the event is raised.
    EventToken second;
    EventToken late;
    event.Subscribe([&](int v) {
        calls.push_back("first " + std::to_string(v));
        // Removing the next one and adding another, during the raise.
        event.Unsubscribe(second);
        late = event.Subscribe([&](int w) { calls.push_back("late " + std::to_string(w)); });
    });
    second = event.Subscribe([&](int v) { calls.push_back("second " + std::to_string(v)); });
    event.Subscribe([&](int v) {
        calls.push_back("third " + std::to_string(v));
        throw std::runtime_error("third failed");
    });
    event.Subscribe([&](int v) { calls.push_back("fourth " + std::to_string(v)); });
    event.Raise(1);
    // The removed second is skipped although the raise had already begun, the late one waits for a
    // later raise, and the exception from third does not stop fourth.
    EXPECT_THAT(calls, ElementsAre("first 1", "third 1", "fourth 1"));
    EXPECT_EQ(ctx.GetLog().Count(LogLevel::Error, "third failed"), 1u);
    calls.clear();
    EXPECT_TRUE(event.Unsubscribe(late));
    EXPECT_FALSE(event.Unsubscribe(late));
    // Already removed by the first subscriber during the raise, so there is nothing left to remove
    // and the answer is false.
    EXPECT_FALSE(event.Unsubscribe(second));
    event.Raise(2);
    // The first subscriber adds another each time; the one added by the first raise is gone.
    EXPECT_THAT(calls, ElementsAre("first 2", "third 2", "fourth 2"));
}

TEST(EventOwner, OwnerBoundSubscriptionsEndWithTheirOwner) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    scene.SetBuilder([](Scene&) {});
    Event<> event;
    Probe* leaving = MakeOwner(scene, "leaving");
    Probe* reloaded = MakeOwner(scene, "reloaded");
    Probe* kept = MakeOwner(scene, "kept");
    scene.KeepAcrossLoads(kept->GetObject());
    int calls = 0;
    event.Subscribe([&] { ++calls; }, leaving);
    event.Subscribe([&] { ++calls; }, reloaded);
    event.Subscribe([&] { ++calls; }, kept);
    // With no owner, this subscription is ended by neither the destroy nor the reload. The count
    // goes from 4 to 3 to 2, leaving this one and the kept owner's.
    event.Subscribe([&] { ++calls; });
    EXPECT_EQ(event.Count(), 4);
    scene.Destroy(leaving->GetObject());
    scene.RunFrame(kStep);
    EXPECT_EQ(event.Count(), 3);
    scene.Reload();
    scene.RunFrame(kStep);
    EXPECT_EQ(event.Count(), 2);
    event.Raise();
    EXPECT_EQ(calls, 2);
}

TEST(EventOwner, AnEventGoneBeforeItsOwnerLeavesNothingBehind) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    Probe* owner = MakeOwner(scene);
    {
        Event<> event;
        // The event dies at the end of this block while its owner lives on, so the owner's later
        // teardown meets a subscription whose event no longer exists.
        event.Subscribe([] {}, owner);
    }
    scene.Destroy(owner->GetObject());
    scene.RunFrame(kStep);
    EXPECT_EQ(ctx.GetLog().Count(LogLevel::Error), 0u);
}

}  // namespace
}  // namespace engine
