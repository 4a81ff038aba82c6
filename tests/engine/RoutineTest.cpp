/*
 * Drives coroutines through a real scene, one RunFrame call at a time, and checks when they resume
 * and how they end. A routine is started on a Probe that owns it, runs at once up to its first
 * wait, and is then resumed by the scene at most once per frame. Its results come back through
 * references to locals of the test, which it changes as it goes. Ends are covered too: return,
 * exception, Stop and destruction of the owner, with FrameGuard showing that the coroutine's
 * locals are gone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "tests/engine/SceneProbe.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::NewJournal;
using testing::Probe;

constexpr float kStep = 1.0f / 60.0f;

// Sets a flag when the routine's frame is destroyed, however it ends.
struct FrameGuard {
    bool* destroyed;
    ~FrameGuard() { *destroyed = true; }
};

// The count is one for the start plus one for each frame that resumes it; the coroutine holds only
// a reference, so the counter must outlive the routine.
Routine Ticker(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame{};
    }
}

Routine WaitThenMark(double seconds, const Scene& scene, double& resumedAt, bool& done) {
    co_await WaitSeconds{seconds};
    resumedAt = scene.GameTime();
    done = true;
}

Probe* MakeOwner(Scene& scene) {
    return scene.CreateObject("owner")->AddComponent<Probe>(NewJournal(), "owner");
}

TEST(RoutineResume, SynchronousToTheFirstWaitThenOncePerFrame) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    Probe* owner = MakeOwner(scene);
    int ticks = 0;
    RoutineHandle handle = owner->StartRoutine(Ticker(ticks));
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(handle.IsRunning());
    for (int i = 0; i < 5; ++i) scene.RunFrame(kStep);
    EXPECT_EQ(ticks, 6);

    // Started inside a frame (from Update): never resumed in that same frame.
    int lateTicks = 0;
    owner->onUpdate = [&](Probe& self) {
        if (lateTicks == 0) self.StartRoutine(Ticker(lateTicks));
    };
    scene.RunFrame(kStep);
    EXPECT_EQ(lateTicks, 1);
    scene.RunFrame(kStep);
    EXPECT_EQ(lateTicks, 2);
}

TEST(RoutineResume, WaitSecondsCountsGameTimeNotFrames) {
    // Zero and negative waits still take one frame, and 2.0 at 0.5 ends on the fourth, so reaching
    // the time exactly is enough. The last row needs a tolerance: 0.3f is about 0.3000000119,
    // three steps of 0.1f add up to about 0.3000000045, and a plain comparison would wait for a
    // fourth frame.
    const struct {
        double seconds;
        float dt;
        int frames;
    } cases
        [] =
            {
                {0.1, 1.0f / 60, 6}, {0.05, 1.0f / 60, 3}, {0.5, 0.1f, 5},  {2.0, 0.5f, 4},
                {0.0, 0.5f, 1},      {-1.0, 0.5f, 1},      {0.01, 1.0f, 1}, {3.0, 1.0f / 30, 90},
                {0.3f, 0.1f, 3},  // three 0.1f steps sum a rounding step short of 0.3f
            };
    for (const auto& c : cases) {
        Context ctx;
        Scene& scene = ctx.GetScene();
        Probe* owner = MakeOwner(scene);
        double resumedAt = -1;
        bool done = false;
        owner->StartRoutine(WaitThenMark(c.seconds, scene, resumedAt, done));
        int frames = 0;
        // The cap turns a wait that never ends into a failed count instead of a hang; the longest
        // row needs 90 frames.
        while (!done && frames < 1000) {
            scene.RunFrame(c.dt);
            ++frames;
        }
        EXPECT_EQ(frames, c.frames) << c.seconds << " s at " << c.dt;
        EXPECT_DOUBLE_EQ(resumedAt, scene.GameTime());
    }
}

TEST(RoutineResume, RepeatedWaitsDoNotDriftAndResumeAtMostOncePerFrame) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    Probe* owner = MakeOwner(scene);
    int steps = 0;
    // State goes in as parameters because they are kept in the coroutine frame; captures would
    // live in the lambda object, a temporary gone before the first resume.
    owner->StartRoutine([](int& n) -> Routine {
        for (;;) {
            co_await WaitSeconds{0.1f};
            ++n;
        }
    }(steps));
    for (int i = 0; i < 60; ++i) scene.RunFrame(kStep);
    // Each 0.1 s wait takes 6 frames, so 60 frames give 10; one frame lost per wait would leave
    // only 8.
    EXPECT_EQ(steps, 10);

    // A frame far longer than the wait still resumes it only once.
    scene.RunFrame(5.0f);
    EXPECT_EQ(steps, 11);
}

TEST(RoutineResume, WaitConditionIsTestedOncePerStep) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    Probe* owner = MakeOwner(scene);
    bool ready = false;
    int tests = 0;
    bool done = false;
    owner->StartRoutine([](bool& flag, int& count, bool& finished) -> Routine {
        co_await WaitCondition{[&flag, &count] {
            ++count;
            return flag;
        }};
        finished = true;
    }(ready, tests, done));
    // Reaching the wait does not test the condition; the first test comes with the first frame,
    // which makes 3 after three frames.
    EXPECT_EQ(tests, 0);
    scene.RunFrame(kStep);
    scene.RunFrame(kStep);
    EXPECT_FALSE(done);
    ready = true;
    scene.RunFrame(kStep);
    EXPECT_TRUE(done);
    EXPECT_EQ(tests, 3);
}

Routine Inner(std::vector<std::string>& log, const Scene& scene, bool& innerFrameGone) {
    FrameGuard guard{&innerFrameGone};
    log.push_back("inner start " + std::to_string(scene.FrameCount()));
    co_await NextFrame{};
    co_await NextFrame{};
    log.push_back("inner end " + std::to_string(scene.FrameCount()));
}

Routine Outer(std::vector<std::string>& log, const Scene& scene, bool& innerFrameGone) {
    log.push_back("outer start " + std::to_string(scene.FrameCount()));
    co_await Inner(log, scene, innerFrameGone);
    log.push_back("outer after " + std::to_string(scene.FrameCount()));
    co_await NextFrame{};
    log.push_back("outer end " + std::to_string(scene.FrameCount()));
}

// Both start in frame 0. Inner's two waits end it in frame 2, Outer goes on in that same step, and
// its own wait brings it to 3; the fourth frame adds nothing.
TEST(RoutineNesting, InnerStartsAtOnceOuterGoesOnInTheStepItEnds) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    Probe* owner = MakeOwner(scene);
    std::vector<std::string> log;
    bool innerGone = false;
    RoutineHandle handle = owner->StartRoutine(Outer(log, scene, innerGone));
    for (int i = 0; i < 4; ++i) scene.RunFrame(kStep);
    EXPECT_THAT(log,
                ElementsAre("outer start 0", "inner start 0", "inner end 2", "outer after 2", "outer end 3"));
    EXPECT_TRUE(innerGone);
    EXPECT_FALSE(handle.IsRunning());
}

TEST(RoutineNesting, StoppingTheOuterEndsTheInner) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    Probe* owner = MakeOwner(scene);
    std::vector<std::string> log;
    bool innerGone = false;
    RoutineHandle handle = owner->StartRoutine(Outer(log, scene, innerGone));
    scene.RunFrame(kStep);
    handle.Stop();
    // Checked before another scene frame runs: Stop itself destroys the coroutine frames, down to
    // the inner one suspended at its second wait.
    EXPECT_TRUE(innerGone);
    EXPECT_FALSE(handle.IsRunning());
    for (int i = 0; i < 4; ++i) scene.RunFrame(kStep);
    EXPECT_THAT(log, ElementsAre("outer start 0", "inner start 0"));
}

TEST(RoutineNesting, ExceptionsReachTheOuterOrTheLog) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    Probe* owner = MakeOwner(scene);
    auto thrower = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("inner failed");
    };
    std::string caught;
    owner->StartRoutine([](auto makeThrower, std::string& text) -> Routine {
        try {
            co_await makeThrower();
        } catch (const std::exception& error) {
            text = error.what();
        }
    }(thrower, caught));
    // With no routine awaiting it, the same exception ends this one and is logged. The count of 1
    // also shows that the caught one left no log entry.
    RoutineHandle uncaught = owner->StartRoutine(thrower());
    int ticks = 0;
    owner->StartRoutine(Ticker(ticks));

    scene.RunFrame(kStep);
    EXPECT_EQ(caught, "inner failed");
    EXPECT_FALSE(uncaught.IsRunning());
    EXPECT_EQ(ctx.GetLog().Count(LogLevel::Error, "inner failed"), 1u);
    scene.RunFrame(kStep);
    EXPECT_EQ(ticks, 3);  // the others went on
}

TEST(RoutineStop, HandlesStopWhenSuspendedOrAtTheNextSuspension) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    Probe* owner = MakeOwner(scene);

    RoutineHandle empty;
    empty.Stop();
    EXPECT_FALSE(empty.IsRunning());

    RoutineHandle self;
    int reached = 0;
    // The handle is passed by reference since it is assigned only after StartRoutine returns; the
    // body first uses it after a wait, when it is set.
    self = owner->StartRoutine([](RoutineHandle& me, int& n) -> Routine {
        ++n;
        co_await NextFrame{};
        me.Stop();
        ++n;  // the current step runs to its end
        co_await NextFrame{};
        ++n;
    }(self, reached));
    scene.RunFrame(kStep);
    EXPECT_FALSE(self.IsRunning());
    scene.RunFrame(kStep);
    EXPECT_EQ(reached, 2);
    self.Stop();  // already ended: harmless

    int a = 0;
    int b = 0;
    owner->StartRoutine(Ticker(a));
    owner->StartRoutine(Ticker(b));
    owner->StopAllRoutines();
    scene.RunFrame(kStep);
    EXPECT_EQ(a + b, 2);
}

TEST(RoutineOwner, EndsWithItsOwnerNotWithItsActiveFlag) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    Ref<Probe> owner = MakeOwner(scene);  // a handle: the owner is destroyed below
    int ticks = 0;
    bool frameGone = false;
    RoutineHandle handle = owner->StartRoutine([](int& n, bool& gone) -> Routine {
        FrameGuard guard{&gone};
        for (;;) {
            ++n;
            co_await NextFrame{};
        }
    }(ticks, frameGone));

    owner->GetObject()->SetActive(false);
    scene.RunFrame(kStep);
    EXPECT_EQ(ticks, 2);  // hidden: still running

    owner->GetObject()->Destroy();
    scene.RunFrame(kStep);  // still alive at step 5, gone at step 6
    // The owner's last frame still resumes the routine, because routines run before the destroy
    // step: 1 at the start, 1 while hidden, 1 here.
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(frameGone);
    EXPECT_FALSE(handle.IsRunning());
    scene.RunFrame(kStep);
    EXPECT_EQ(ticks, 3);

    // Starting from a destroyed or destroy-pending owner does nothing at all.
    Probe* pending = MakeOwner(scene);
    pending->GetObject()->Destroy();
    int never = 0;
    // Calling Ticker only creates the coroutine; its body waits for StartRoutine, which is why
    // never can stay 0 when the owner refuses it.
    EXPECT_FALSE(pending->StartRoutine(Ticker(never)).IsRunning());
    EXPECT_FALSE(owner->StartRoutine(Ticker(never)).IsRunning());
    EXPECT_EQ(never, 0);
}

}  // namespace
}  // namespace engine
