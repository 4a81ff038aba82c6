#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

class Component;
class Scene;
struct RoutineState;

// The return type of a routine: a C++20 coroutine that a component starts with
// StartRoutine and the scene resumes at the routine step of later frames.
//
//     engine::Routine Blink() {
//         for (;;) {
//             label->enabled = !label->enabled;
//             co_await engine::WaitSeconds{0.5f};
//         }
//     }
//     StartRoutine(Blink());
//
// A Routine that is never started or awaited is simply dropped with its frame.
// `co_await` of another Routine starts it at once; the outer one continues in the step
// where the inner one ends, and an exception escaping the inner one reaches the outer.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // Hands control back to the routine that awaited this one, if any.
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        // The top-level routine this frame runs under; set when it is started or awaited.
        RoutineState* state = nullptr;
        // The routine awaiting this one, resumed when this one ends.
        std::coroutine_handle<> parent;
        std::exception_ptr error;

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine from another routine.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle outer) noexcept;
    void await_resume();

    // Gives up ownership of the frame (used by the scene when it starts the routine).
    Handle Release() noexcept;

private:
    Handle handle_;
};

// Resume at the routine step of a later frame, never the step that suspended.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const noexcept;
    void await_resume() const noexcept {}
};

// Resume at the first routine step at which at least `seconds` of game time have passed
// since the wait began; zero or less acts as NextFrame. Game time, not frames: 0.1 s at
// 60 frames per second spans six frames.
struct WaitSeconds {
    WaitSeconds(double s) : seconds(s) {}  // NOLINT: `WaitSeconds{0.5f}` reads best.
    double seconds = 0.0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const noexcept;
    void await_resume() const noexcept {}
};

// Resume at the first routine step (of a later frame) at which `condition` is true;
// it is tested once per step. An exception from it ends the routine.
struct WaitCondition {
    std::function<bool()> condition;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const noexcept;
    void await_resume() const noexcept {}
};

enum class RoutineWait { None, NextFrame, Seconds, Condition };

// Book-keeping of one started routine, owned by the scene. Engine-internal.
struct RoutineState {
    Routine::Handle top;
    // The innermost suspended frame: the one to resume.
    std::coroutine_handle<> leaf;
    Component* owner = nullptr;
    Scene* scene = nullptr;

    RoutineWait wait = RoutineWait::None;
    int64_t waitFrame = 0;
    double waitStart = 0.0;
    double waitSeconds = 0.0;
    std::function<bool()> condition;

    int64_t lastRunFrame = -1;
    bool running = false;
    bool finished = false;
    bool stopped = false;

    ~RoutineState();
};

// What StartRoutine returns. Copyable; stopping an ended or empty handle does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    // Ends the routine: at once when it is suspended; if it is the one executing right
    // now, at its next suspension.
    void Stop() const;

private:
    friend class Scene;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
    std::weak_ptr<RoutineState> state_;
};

}  // namespace engine
