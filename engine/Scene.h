#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/Context.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Task.h"

namespace engine {

// The live scene of one Context: it owns every object, runs the frame and holds the
// templates the scene builder makes. Game code reaches it through
// engine::Context::Current().GetScene() (or Scene::Current()).
//
// RunFrame(dt) runs, in order:
//   (1) frame time and game time;
//   (2) the Start pass;
//   (3) Update;
//   (4) the main-thread queue (callbacks posted before this frame);
//   (5) due delayed calls, then routines, in start order;
//   (6) deferred destroys, in request order;
//   (7) a requested reload.
// Host input is applied between frames. An exception escaping any hook, listener,
// routine or callback is caught and logged as an error, and the frame goes on.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The current Context's scene; nullptr when there is no Context.
    static Scene* Current() { return Context::HasCurrent() ? Context::Current().FindScene() : nullptr; }

    // --- objects --------------------------------------------------------------------
    // A new empty object, a root or the last child of `parent`. Under a template
    // parent the object belongs to that template.
    Object* CreateObject(std::string name, Object* parent = nullptr);
    // A new template root (or a child of a template): outside the live scene.
    Object* CreateTemplate(std::string name, Object* parent = nullptr);
    // Deferred to step 6; until then the object is still found, counted and listed.
    // Destroying twice, or a destroyed object, does nothing.
    void Destroy(Object* object);
    void Destroy(Component* component);
    // A root object (with its subtree) that survives reloads.
    void KeepAcrossLoads(Object* root);

    // Deep copy of `source`'s subtree (names, tags, own active flags, placement,
    // components and their fields) as the last child of `parent` (a root without one).
    // References of the copies into the source subtree are moved onto the copies;
    // others stay. Widgets keep their scene bindings (the listeners the scene builder
    // set, with their targets moved the same way) and lose the code-bound listeners.
    // Awake runs on the copies, parents before children, in component order. Templates
    // and live objects alike.
    Object* Instantiate(const Object& source, Object* parent = nullptr);
    // The same for the component's object; answers the copy of `source`.
    template <class T>
    requires std::is_base_of_v<Component, T> T* Instantiate(const T& source, Object* parent = nullptr);

    // --- queries (live objects only; pending destroys included) ---------------------
    // In creation order; without `includeInactive` only objects active in hierarchy.
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const;
    template <class T>
    T* FindFirst(bool includeInactive = false) const;
    // First object of that name in creation order. Hidden panels are looked up by name
    // too, so inactive objects are included unless asked otherwise.
    Object* FindByName(std::string_view name, bool includeInactive = true) const;
    // Every object with the tag, inactive included, in creation order.
    std::vector<Object*> FindWithTag(std::string_view tag) const;
    // A template root by name; nullptr when there is none.
    Object* FindTemplate(std::string_view name) const;

    int RootCount() const { return static_cast<int>(roots_.size()); }
    Object* GetRoot(int index) const;
    // Every live root and its descendants, depth-first in sibling order; without
    // `includeInactive` an inactive object is skipped with its subtree. This is draw
    // order: WalkWidgets (engine/WidgetWalk.h) walks the showing widgets this way.
    void Walk(const std::function<void(Object&)>& visit, bool includeInactive = false);

    // --- the frame ------------------------------------------------------------------
    // The scene builder, run by Build() and again by every reload.
    void SetBuilder(std::function<void(Scene&)> builder);
    void Build();
    void RunFrame(float dt);
    // Asked from any handler; done at step 7 of the current frame (or of the next one
    // when asked between frames). Further calls before then are ignored.
    void Reload();
    bool IsReloadRequested() const { return reloadRequested_; }
    // Reloads done so far. The new scene starts only in the frame after its reload, so a
    // host that sees this change runs that frame before it draws.
    int64_t ReloadCount() const { return reloads_; }
    // Runs `callback` at step 4 of the next frame (asynchronous completions).
    void Post(std::function<void()> callback);
    // Runs a started Task's top frame (engine::StartTask) to its first suspension and
    // keeps it, bound to `owner`, until it ends or the owner goes.
    void StartTask(Component& owner, std::coroutine_handle<> top, TaskPromiseBase& promise);
    // Resumes a suspended frame of a kept Task (a completed operation, at step 4).
    void ResumeTask(TaskState& state, std::coroutine_handle<> leaf);
    int RunningTaskCount() const { return static_cast<int>(tasks_.size()); }
    // Runs `fn` when `owner` is torn down, where its routines, delayed calls and Tasks
    // end (owner-bound event subscriptions).
    void AtTearDownOf(const Component& owner, std::function<void()> fn);
    // The host's pause and resume: OnApplicationPause to components active in hierarchy.
    void Pause(bool paused);
    // OnApplicationQuit to components active in hierarchy, then every object goes with
    // OnDestroy. The scene stays empty afterwards.
    void Quit();
    // During reload teardown and quit: Manager::Instance creates nothing then.
    bool IsTearingDown() const { return tearingDown_ || quit_; }

    // Frames run so far (0 before the first), game time in seconds, last frame time.
    int64_t FrameCount() const { return frame_; }
    double GameTime() const { return time_; }
    float DeltaTime() const { return deltaTime_; }

    // Test switch: run the Start pass in reverse creation order, to expose components
    // that read another's first-frame state.
    void SetReverseStartOrder(bool reversed) { reverseStart_ = reversed; }
    bool IsReverseStartOrder() const { return reverseStart_; }

    // --- manager registry (used by Manager<T>) --------------------------------------
    // Every manager type is numbered once per process, on first use; the number is its
    // slot in each scene's registry, so finding the registered instance is one index.
    template <class T>
    static std::size_t ManagerSlot() {
        static const std::size_t slot = NextManagerSlot();
        return slot;
    }
    Component* RegisteredManager(std::size_t slot) const {
        return slot < managers_.size() ? managers_[slot] : nullptr;
    }
    void RegisterManager(std::size_t slot, Component* instance);
    // Only when `instance` is the registered one.
    void UnregisterManager(std::size_t slot, const Component* instance);

private:
    friend class Object;
    friend class Component;
    friend class RoutineHandle;

    static std::size_t NextManagerSlot();

    struct DestroyRequest {
        std::shared_ptr<Object> object;
        std::shared_ptr<Component> component;
    };
    struct DelayedCall {
        Component* owner = nullptr;
        std::string key;
        double start = 0.0;
        double seconds = 0.0;
        int64_t frame = 0;
        std::function<void()> fn;
        bool done = false;
    };
    struct Posted {
        int64_t frame = 0;
        std::function<void()> fn;
    };

    Object* NewObject(std::string name, Object* parent, bool isTemplate);
    // Registers a live component, runs its Awake (unless a template).
    void Adopt(Component& component);
    void Register(Object& object);
    void RunAwake(Component& component);

    void StartPass();
    void UpdatePass();
    void RunPosted();
    void RunDelayedCalls();
    void RunRoutines();
    void ProcessDestroys();
    void DoReload();
    // `send` to every awoken component active in hierarchy, in creation order.
    void SendToShowing(const char* hook, const std::function<void(Component&)>& send);

    // Destroys subtrees with OnDestroy; `roots` go from their parents.
    void TearDown(std::vector<std::shared_ptr<Object>> roots);
    void TearDownComponent(Component& component);
    // Drops objects without hooks (templates, scene destruction).
    static void Discard(std::vector<std::shared_ptr<Object>>& roots);
    static void Unlink(Object& object);
    void Compact();

    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineState& state);
    void StopRoutinesOf(const Component& owner);
    void EndTasksOf(const Component& owner);
    void DropTask(const TaskState& state);
    // Runs the routine from its innermost suspended frame until it suspends or ends.
    void Resume(RoutineState& state);

    void Delay(Component& owner, std::string key, double seconds, std::function<void()> fn);
    void CancelDelay(const Component& owner, std::string_view key);
    bool IsDelayed(const Component& owner, std::string_view key) const;
    void CancelDelaysOf(const Component& owner);

    std::function<void(Scene&)> builder_;
    std::vector<std::shared_ptr<Object>> roots_;
    std::vector<std::shared_ptr<Object>> templates_;
    // Live objects and components in creation order.
    std::vector<std::shared_ptr<Object>> objects_;
    std::vector<std::shared_ptr<Component>> components_;
    std::vector<DestroyRequest> destroyQueue_;
    std::vector<DelayedCall> delays_;
    std::vector<Posted> posted_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::vector<std::shared_ptr<TaskState>> tasks_;
    std::unordered_map<const Component*, std::vector<std::function<void()>>> tearDownHooks_;
    // Registered managers by slot; null where a type has none.
    std::vector<Component*> managers_;

    int64_t frame_ = 0;
    int64_t reloads_ = 0;
    double time_ = 0.0;
    float deltaTime_ = 0.0f;
    bool inFrame_ = false;
    bool reloadRequested_ = false;
    bool tearingDown_ = false;
    bool quit_ = false;
    bool reverseStart_ = false;
};

template <class T>
requires std::is_base_of_v<Component, T> T* Scene::Instantiate(const T& source, Object* parent) {
    const Object* owner = source.GetObject();
    if (owner == nullptr) return nullptr;
    int index = -1;
    for (int i = 0; i < owner->ComponentCount(); ++i) {
        if (owner->GetComponentAt(i) == &source) index = i;
    }
    Object* copy = Instantiate(*owner, parent);
    if (copy == nullptr || index < 0 || index >= copy->ComponentCount()) return nullptr;
    return dynamic_cast<T*>(copy->GetComponentAt(index));
}

template <class T>
std::vector<T*> Scene::FindAll(bool includeInactive) const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (component->IsDestroyed()) continue;
        auto* typed = dynamic_cast<T*>(component.get());
        if (typed == nullptr) continue;
        if (!includeInactive && !component->GetObject()->ActiveInHierarchy()) continue;
        found.push_back(typed);
    }
    return found;
}

template <class T>
T* Scene::FindFirst(bool includeInactive) const {
    for (const auto& component : components_) {
        if (component->IsDestroyed()) continue;
        auto* typed = dynamic_cast<T*>(component.get());
        if (typed == nullptr) continue;
        if (!includeInactive && !component->GetObject()->ActiveInHierarchy()) continue;
        return typed;
    }
    return nullptr;
}

}  // namespace engine
