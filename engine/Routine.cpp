/*
 * Links coroutine frames to the book-keeping the scene resumes them by. Awaiting a routine passes
 * the outer frame's state inward and starts the inner one; a wait records the suspended frame and
 * what it waits for in that state. When a frame ends, control returns to its parent, or the state
 * is marked finished if it has none.
 */
#include "engine/Routine.h"

#include <utility>

#include "engine/Scene.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    if (promise.parent) return promise.parent;
    if (promise.state != nullptr) promise.state->finished = true;
    return std::noop_coroutine();
}

Routine::Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle outer) noexcept {
    promise_type& inner = handle_.promise();
    inner.parent = outer;
    // Set before the inner body runs, so that a wait inside it finds the shared state.
    inner.state = outer.promise().state;
    // The inner routine starts at once, inside the outer one's step.
    return handle_;
}

void Routine::await_resume() {
    // The ended frame stays suspended until its Routine is destroyed, so the stored exception can
    // still be read here.
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

Routine::Handle Routine::Release() noexcept {
    return std::exchange(handle_, {});
}

namespace {

RoutineState* Suspending(Routine::Handle waiting, RoutineWait wait) {
    RoutineState* state = waiting.promise().state;
    if (state == nullptr) return nullptr;
    state->leaf = waiting;
    state->wait = wait;
    // Drops the condition of an earlier wait; WaitCondition stores its own after this returns.
    state->condition = nullptr;
    if (state->scene != nullptr) {
        state->waitFrame = state->scene->FrameCount();
        state->waitStart = state->scene->GameTime();
    }
    return state;
}

}  // namespace

void NextFrame::await_suspend(Routine::Handle waiting) const noexcept {
    Suspending(waiting, RoutineWait::NextFrame);
}

void WaitSeconds::await_suspend(Routine::Handle waiting) const noexcept {
    if (RoutineState* state =
            Suspending(waiting, seconds > 0.0 ? RoutineWait::Seconds : RoutineWait::NextFrame)) {
        state->waitSeconds = seconds;
    }
}

void WaitCondition::await_suspend(Routine::Handle waiting) const noexcept {
    if (RoutineState* state = Suspending(waiting, RoutineWait::Condition)) state->condition = condition;
}

RoutineState::~RoutineState() {
    // Nested frames go too, since the Routine objects awaited inside the top frame are destroyed
    // with it.
    if (top) top.destroy();
}

bool RoutineHandle::IsRunning() const {
    auto state = state_.lock();
    return state && !state->finished && !state->stopped;
}

void RoutineHandle::Stop() const {
    // Locking keeps the state alive during the call into the scene; an expired handle does
    // nothing.
    auto state = state_.lock();
    if (state && state->scene != nullptr) state->scene->StopRoutine(*state);
}

}  // namespace engine
