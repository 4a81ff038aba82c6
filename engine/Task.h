#pragma once
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace engine {

class Component;
class Scene;
struct TaskState;

// The asynchronous method of a component: a C++20 coroutine that runs synchronously up
// to its first pending operation and carries on, on the main thread, at step 4 (the
// main-thread queue) of a later frame once that operation completes.
//
//     engine::Task<void> Tapdenglu::CheckLoginStatus() {
//         sdk::Result<std::optional<sdk::Account>> answer = co_await account.CurrentAccount();
//         ...
//     }
//     engine::StartTask(*this, CheckLoginStatus());   // fire and forget, bound to `this`
//
// A Task is bound to the component that started it: when that component or its object
// is destroyed (a reload included), the Task is destroyed where it waits, without
// resuming, and its frame is freed. A Task of a component kept across reloads goes on.
// `co_await` of another Task starts it at once under the same owner; the outer one goes
// on where the inner one ends and receives its value, or its exception. An exception
// escaping a started Task is logged as an error and ends it. A Task that is neither
// started nor awaited is dropped with its frame, unrun.
template <class T = void>
class Task;

// What every Task's promise holds, whatever its value type.
struct TaskPromiseBase {
    // The started Task this frame runs under; set when it is started or awaited.
    TaskState* state = nullptr;
    // The Task awaiting this one, resumed when this one ends.
    std::coroutine_handle<> parent;
    std::exception_ptr error;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> finished) noexcept {
            std::coroutine_handle<> waiting = finished.promise().parent;
            return waiting ? waiting : std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }
};

// Book-keeping of one started Task, owned by the scene. Engine-internal.
struct TaskState : std::enable_shared_from_this<TaskState> {
    std::coroutine_handle<> top;
    TaskPromiseBase* topPromise = nullptr;
    Component* owner = nullptr;
    Scene* scene = nullptr;
    bool running = false;
    // Its owner went while it was running: it is dropped at its next suspension.
    bool cancelled = false;

    TaskState() = default;
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;
    ~TaskState() {
        if (top) top.destroy();
    }
};

template <class T>
struct TaskPromise : TaskPromiseBase {
    std::optional<T> value;
    Task<T> get_return_object() noexcept;
    template <class U>
    requires std::is_convertible_v<U&&, T>
    void return_value(U&& v) { value.emplace(std::forward<U>(v)); }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    Task<void> get_return_object() noexcept;
    void return_void() const noexcept {}
};

template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle handle) : handle_(handle) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() {
        if (handle_) handle_.destroy();
    }

    bool Valid() const { return static_cast<bool>(handle_); }

    // Awaiting from another Task: this one starts now under the awaiting one's owner.
    bool await_ready() const noexcept { return !handle_; }
    template <class P>
    requires std::is_base_of_v<TaskPromiseBase, P> std::coroutine_handle<> await_suspend(
        std::coroutine_handle<P> outer)
    noexcept {
        handle_.promise().state = outer.promise().state;
        handle_.promise().parent = outer;
        return handle_;
    }
    T await_resume() {
        promise_type& promise = handle_.promise();
        if (promise.error) std::rethrow_exception(promise.error);
        if constexpr (!std::is_void_v<T>) return std::move(*promise.value);
    }

    // Gives up the frame (the scene takes it when the Task is started).
    Handle Release() noexcept { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

template <class T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
    return Task<T>(Task<T>::Handle::from_promise(*this));
}
inline Task<void> TaskPromise<void>::get_return_object() noexcept {
    return Task<void>(Task<void>::Handle::from_promise(*this));
}

// Scene hooks of the Task machinery (Task.cpp), so that this header needs no Scene.
namespace task_detail {
// Hands a released top frame to the owner's scene and runs it to its first suspension.
// Nothing runs when the owner is destroyed or about to be.
void Start(Component& owner, std::coroutine_handle<> top, TaskPromiseBase& promise);
// Resumes `leaf` at step 4 of the next frame, unless its Task ended before then.
void ResumeLater(const std::weak_ptr<TaskState>& state, std::coroutine_handle<> leaf);
}  // namespace task_detail

// Starts `task`, bound to `owner`; fire and forget (its value, if any, is dropped).
template <class T>
void StartTask(Component& owner, Task<T> task) {
    auto handle = task.Release();
    if (!handle) return;
    task_detail::Start(owner, handle, handle.promise());
}

// A pending operation: what a Task awaits for a value that some producer supplies later
// through the matching Promise. The Task resumes at step 4 of a frame after the value
// came, never inside the producer's call; if the Task ended meanwhile, nothing resumes.
// Several Tasks may wait on several operations of one kind at once.
template <class T>
class Future;

template <class T>
class Promise {
public:
    Promise() : core_(std::make_shared<Core>()) {}

    Future<T> GetFuture() const { return Future<T>(core_); }
    // The first value counts; later ones are ignored.
    void Resolve(T value) const {
        if (core_->value) return;
        core_->value.emplace(std::move(value));
        if (core_->leaf) task_detail::ResumeLater(core_->waiter, std::exchange(core_->leaf, {}));
    }
    bool IsResolved() const { return core_->value.has_value(); }

private:
    friend class Future<T>;
    struct Core {
        std::optional<T> value;
        std::weak_ptr<TaskState> waiter;
        std::coroutine_handle<> leaf;
    };
    std::shared_ptr<Core> core_;
};

template <class T>
class [[nodiscard]] Future {
public:
    bool await_ready() const noexcept { return core_->value.has_value(); }
    template <class P>
    requires std::is_base_of_v<TaskPromiseBase, P>
    bool await_suspend(std::coroutine_handle<P> waiting) noexcept {
        TaskState* state = waiting.promise().state;
        // Awaited outside a started Task: nothing could ever resume it.
        if (state == nullptr) return false;
        core_->waiter = state->weak_from_this();
        core_->leaf = waiting;
        return true;
    }
    // Awaited outside a started Task, the value may be missing: then T{}.
    T await_resume() { return core_->value ? std::move(*core_->value) : T{}; }

private:
    friend class Promise<T>;
    explicit Future(std::shared_ptr<typename Promise<T>::Core> core) : core_(std::move(core)) {}
    std::shared_ptr<typename Promise<T>::Core> core_;
};

}  // namespace engine
