/*
 * Keeps the live objects and components of a scene in creation-ordered registries and moves them
 * forward one frame at a time: start, update, posted callbacks, delayed calls, routines, destroys,
 * reload. Work is stamped with the frame number when it is queued, and a later step compares that
 * stamp with the current number, so new work waits for a later frame. A destroy request only
 * queues a handle; step 6 runs the teardown hooks, cuts the tree links and then drops dead entries
 * from the registries. Hooks run through Guarded, which logs an exception and lets the frame go
 * on. Quit and reload reuse the same teardown, while the destructor drops objects without hooks.
 */
#include "engine/Scene.h"

#include <cxxabi.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <exception>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

namespace {

// Waits compare sums of float frame times against float durations, and such a sum can
// fall a rounding step short (three 0.1f steps are less than 0.3f): a microsecond of
// slack keeps a wait from running one frame long.
constexpr double kTimeSlack = 1e-6;

// The demangler allocates its result with malloc, so the text is copied into a std::string before
// the free. When demangling fails, the mangled name is used, and freeing a null pointer does
// nothing.
std::string TypeName(const Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && readable != nullptr ? readable : mangled;
    std::free(readable);
    return name;
}

// Produces log text such as: Type on "path". The object part is left out while a component has no
// object.
std::string Describe(const Component* component) {
    if (component == nullptr) return "the scene";
    std::string text = TypeName(*component);
    if (component != nullptr && component->GetObject() != nullptr) {
        text += " on \"" + component->GetObject()->Path() + "\"";
    }
    return text;
}

// With no component the text is just `what`, which suits callbacks and the builder that belong to
// nobody.
std::string Where(const Component* component, const char* what) {
    return component == nullptr ? std::string(what) : std::string(what) + " of " + Describe(component);
}

// Runs `body`; an exception escaping it is logged as an error and goes no further.
template <class F>
void Guarded(const Component* component, const char* what, F&& body) {
    // The log text is built only after a throw, so `component` must still be alive when `body`
    // exits by an exception. Code that needs to know whether the body completed sets a flag as its
    // last statement, as RunRoutines does.
    try {
        body();
    } catch (const std::exception& error) {
        Log::Error(Where(component, what) + " threw: " + error.what());
    } catch (...) {
        Log::Error(Where(component, what) + " threw an unknown exception");
    }
}

// The exception was stored when it left the coroutine, possibly frames away from any caller, so it
// is rethrown here just to read its message by type.
void LogRoutineError(const RoutineState& state, const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        Log::Error(Where(state.owner, "a routine") + " threw: " + caught.what());
    } catch (...) {
        Log::Error(Where(state.owner, "a routine") + " threw an unknown exception");
    }
}

// Maps references of copied components from the originals onto the copies.
class CopyMap : public ReferenceVisitor {
public:
    // Keys are the originals, values the copies. Instantiate fills both maps for the whole subtree
    // before any reference is visited.
    std::unordered_map<const Object*, Object*> objects;
    std::unordered_map<const Component*, Component*> components;

protected:
    Object* MapObject(Object* original) override {
        // A reference that leads outside the copied subtree, or a null one, has no entry and comes
        // back unchanged.
        auto found = objects.find(original);
        return found == objects.end() ? original : found->second;
    }
    Component* MapComponent(Component* original) override {
        auto found = components.find(original);
        return found == components.end() ? original : found->second;
    }
};

}  // namespace

Scene::Scene() = default;

// The steps follow dependencies: suspended coroutine frames go first, since their locals may refer
// to objects, then the trees are taken apart, and the registries release their handles last.
Scene::~Scene() {
    // The Context is going away: objects are dropped without hooks. Hosts that want
    // OnApplicationQuit and OnDestroy call Quit() first.
    tearingDown_ = true;
    // Destroying a state may run code that starts another routine, so the list is moved out and
    // the loop repeats until nothing was added.
    while (!routines_.empty()) {
        auto states = std::move(routines_);
        routines_.clear();
        states.clear();
    }
    delays_.clear();
    posted_.clear();
    // Frames of Tasks still waiting go now, before the objects their locals may hold.
    tasks_.clear();
    // The teardown hooks are dropped here without being run.
    tearDownHooks_.clear();
    destroyQueue_.clear();
    managers_.clear();
    Discard(roots_);
    Discard(templates_);
    objects_.clear();
    components_.clear();
}

// --- objects ----------------------------------------------------------------------------

Object* Scene::NewObject(std::string name, Object* parent, bool isTemplate) {
    // The parent decides: a child of a template is a template even when CreateObject asked for a
    // live object.
    if (parent != nullptr) isTemplate = parent->template_;
    auto object = std::make_shared<Object>(Object::Passkey{}, this, std::move(name), isTemplate);
    Object* raw = object.get();
    raw->parent_ = parent;
    if (parent != nullptr && parent->destroyed_) {
        // A child of a destroyed object is as inert as its parent.
        raw->destroyed_ = true;
        parent->children_.push_back(std::move(object));
        return raw;
    }
    raw->Siblings().push_back(object);
    // Templates stay out of objects_, so FindByName and FindWithTag do not see them.
    if (!isTemplate) objects_.push_back(std::move(object));
    return raw;
}

Object* Scene::CreateObject(std::string name, Object* parent) {
    return NewObject(std::move(name), parent, false);
}

Object* Scene::CreateTemplate(std::string name, Object* parent) {
    // A live parent is refused with a warning, and the new object becomes a template root instead
    // of failing.
    if (parent != nullptr && !parent->template_) {
        Log::Warning("CreateTemplate: \"" + parent->name + "\" is not part of a template");
        parent = nullptr;
    }
    return NewObject(std::move(name), parent, true);
}

// The pending flag makes a second request a no-op, and the queued handle keeps the object alive
// until step 6 reaches it.
void Scene::Destroy(Object* object) {
    if (object == nullptr || object->destroyed_ || object->pendingDestroy_) return;
    object->pendingDestroy_ = true;
    destroyQueue_.push_back({object->shared_from_this(), nullptr});
}

// Same scheme as for objects, with the other half of the request filled; ProcessDestroys tells the
// two apart by which handle is set.
void Scene::Destroy(Component* component) {
    if (component == nullptr || component->destroyed_ || component->pendingDestroy_) return;
    component->pendingDestroy_ = true;
    destroyQueue_.push_back({nullptr, component->shared_from_this()});
}

// The flag is honoured on roots only, because DoReload looks at the root above each component.
// Null, destroyed and template objects are ignored silently, a non-root with a warning.
void Scene::KeepAcrossLoads(Object* root) {
    if (root == nullptr || root->destroyed_ || root->template_) return;
    if (root->parent_ != nullptr) {
        Log::Warning("KeepAcrossLoads: \"" + root->Path() + "\" is not a root object");
        return;
    }
    root->kept_ = true;
}

// The component is registered before its Awake runs, so a query made inside Awake already finds
// it.
void Scene::Adopt(Component& component) {
    component.live_ = true;
    components_.push_back(component.shared_from_this());
    RunAwake(component);
}

void Scene::RunAwake(Component& component) {
    // Stays false when EngineBeforeAwake refuses or throws. The component then never counts as
    // awoken, and the Start pass, OnDestroy and the application hooks pass it by.
    bool proceed = false;
    Guarded(&component, "Awake", [&] { proceed = component.EngineBeforeAwake(); });
    if (!proceed) return;
    // Set before the call, so a component whose Awake throws still gets Start and, later,
    // OnDestroy.
    component.awoken_ = true;
    Guarded(&component, "Awake", [&] { component.Awake(); });
}

// Works in stages: copy the tree detached, redirect references, attach it to the parent, register
// everything, then run Awake. Each stage relies on the one before being complete for the whole
// subtree. A destroyed source gives nullptr.
Object* Scene::Instantiate(const Object& source, Object* parent) {
    if (source.destroyed_) {
        Log::Warning("Instantiate: \"" + source.name + "\" is destroyed");
        return nullptr;
    }
    // The destination decides, not the source: copying a template under a live parent or as a root
    // gives live objects.
    const bool isTemplate = parent != nullptr && parent->template_;
    CopyMap map;
    std::vector<Object*> copiedObjects;
    std::vector<Component*> copiedComponents;

    // Copy the whole subtree detached first, so copying an object under itself works.
    std::function<std::shared_ptr<Object>(const Object&)> copyTree = [&](const Object& original) {
        auto copy = std::make_shared<Object>(Object::Passkey{}, this, original.name, isTemplate);
        copy->tag = original.tag;
        copy->activeSelf_ = original.activeSelf_;
        copy->transform_ = original.transform_;
        // Recorded before the children are copied, in parent-first order; copiedObjects and
        // copiedComponents keep that order for registration and Awake.
        map.objects[&original] = copy.get();
        copiedObjects.push_back(copy.get());
        for (const auto& component : original.components_) {
            std::shared_ptr<Component> clone = component->Clone();
            if (!clone) {
                // The copied object is kept without this component, so its later components move
                // up one index, and references to the missing one still point at the original.
                Log::Warning("Instantiate: " + Describe(component.get()) + " gave no copy");
                continue;
            }
            clone->object_ = copy.get();
            // UpdatePass skips components whose created frame is not below the current one: a copy
            // made in frame 7 can start in frame 7 but gets its first Update in frame 8.
            clone->createdFrame_ = frame_;
            map.components[component.get()] = clone.get();
            copiedComponents.push_back(clone.get());
            copy->components_.push_back(std::move(clone));
        }
        for (const auto& child : original.children_) {
            std::shared_ptr<Object> childCopy = copyTree(*child);
            childCopy->parent_ = copy.get();
            copy->children_.push_back(std::move(childCopy));
        }
        return copy;
    };
    std::shared_ptr<Object> root = copyTree(source);

    // Visited only after the full copy, because a component may refer to an object that comes
    // later in the tree. A throw is logged, and the remaining components are still visited.
    for (Component* component : copiedComponents) {
        Guarded(component, "VisitReferences", [&] { component->VisitReferences(map); });
    }

    root->parent_ = parent;
    Object* raw = root.get();
    // Under a destroyed parent the copies are marked destroyed too and stay out of the registries,
    // so no Awake runs; the caller still receives a pointer.
    if (parent != nullptr && parent->destroyed_) {
        for (Object* object : copiedObjects) object->destroyed_ = true;
        for (Component* component : copiedComponents) component->destroyed_ = true;
        parent->children_.push_back(std::move(root));
        return raw;
    }
    raw->Siblings().push_back(root);
    // Copies inside a template are not registered and do not wake up; they wait to be instantiated
    // themselves.
    if (isTemplate) return raw;

    // Everything is registered before the first Awake, so the first component to wake can already
    // look up the last one.
    for (Object* object : copiedObjects) objects_.push_back(object->shared_from_this());
    for (Component* component : copiedComponents) {
        component->live_ = true;
        components_.push_back(component->shared_from_this());
    }
    for (Component* component : copiedComponents) {
        // An Awake that ran earlier in this loop may have led to this component's destruction, so
        // the flag is checked again.
        if (!component->destroyed_) RunAwake(*component);
    }
    return raw;
}

// --- queries ----------------------------------------------------------------------------

Object* Scene::FindByName(std::string_view name, bool includeInactive) const {
    for (const auto& object : objects_) {
        if (object->destroyed_ || object->name != name) continue;
        if (!includeInactive && !object->ActiveInHierarchy()) continue;
        return object.get();
    }
    return nullptr;
}

std::vector<Object*> Scene::FindWithTag(std::string_view tag) const {
    std::vector<Object*> found;
    for (const auto& object : objects_) {
        if (!object->destroyed_ && object->tag == tag) found.push_back(object.get());
    }
    return found;
}

Object* Scene::FindTemplate(std::string_view name) const {
    for (const auto& object : templates_) {
        if (object->name == name) return object.get();
    }
    return nullptr;
}

Object* Scene::GetRoot(int index) const {
    if (index < 0 || index >= RootCount()) return nullptr;
    return roots_[static_cast<size_t>(index)].get();
}

void Scene::Walk(const std::function<void(Object&)>& visit, bool includeInactive) {
    // The handles are copied so that `visit` may add or remove roots. A root moved under a parent
    // during the walk is skipped by the check below, as it no longer starts a tree of its own.
    const std::vector<std::shared_ptr<Object>> roots = roots_;
    for (const auto& root : roots) {
        if (root->parent_ == nullptr) root->Walk(visit, includeInactive);
    }
}

// --- the frame --------------------------------------------------------------------------

void Scene::SetBuilder(std::function<void(Scene&)> builder) {
    builder_ = std::move(builder);
}

// Without a builder nothing happens. When the builder throws, the objects it had already made stay
// in the scene.
void Scene::Build() {
    if (!builder_) return;
    Guarded(nullptr, "the scene builder", [&] { builder_(*this); });
}

// The step order is part of the contract with components. The test on dt is written as a negation
// because any comparison with NaN is false; steps above 1e6, infinity included, are zeroed as
// well. A frame with a zero step still runs every pass and raises the frame number.
void Scene::RunFrame(float dt) {
    if (inFrame_) {
        Log::Error("RunFrame was called from inside a frame; ignored");
        return;
    }
    inFrame_ = true;
    // (1) Frame time and game time. A broken step (NaN, negative) counts as zero.
    if (!(dt >= 0.0f) || dt > 1e6f) dt = 0.0f;
    // Raised before any pass runs. Work queued between frames 5 and 6 carries 5 and is eligible in
    // frame 6, while work queued inside frame 6 carries 6 and has to wait for frame 7.
    ++frame_;
    deltaTime_ = dt;
    time_ += dt;
    // The Clock belongs to the Context, so only the scene that is current there writes to it.
    if (Current() == this) {
        Clock& clock = Context::Current().GetClock();
        clock.SetDeltaTime(dt);
        clock.SetSinceStart(time_);
        clock.SetFrameCount(frame_);
    }
    StartPass();                       // (2)
    UpdatePass();                      // (3)
    RunPosted();                       // (4)
    RunDelayedCalls();                 // (5) delayed calls first,
    RunRoutines();                     //     then routines
    // Destroys come after all game callbacks of the frame, and the reload follows them. inFrame_
    // stays set throughout, so a hook or the builder cannot start a nested frame.
    ProcessDestroys();                 // (6)
    if (reloadRequested_) DoReload();  // (7)
    inFrame_ = false;
}

namespace {

// The destroyed test comes before the object is asked for its state; a component passed in must
// have an object.
bool ReadyToStart(const Component& component) {
    return component.enabled && !component.IsDestroyed() && !component.IsPendingDestroy() &&
           component.GetObject()->ActiveInHierarchy();
}

}  // namespace

void Scene::StartPass() {
    // Components created or shown by a Start start in the same pass.
    for (;;) {
        // Gathered before any Start runs, since a Start may add to components_ and disturb the
        // iteration. If A's Start shows a panel holding B, the next round of the outer loop picks
        // up B.
        std::vector<Component*> batch;
        for (const auto& component : components_) {
            if (component->awoken_ && !component->started_ && ReadyToStart(*component)) {
                batch.push_back(component.get());
            }
        }
        if (batch.empty()) return;
        if (reverseStart_) std::reverse(batch.begin(), batch.end());
        bool started = false;
        for (Component* component : batch) {
            // A Start earlier in the batch may have hidden, disabled or destroyed this component,
            // so readiness is tested again.
            if (component->started_ || !ReadyToStart(*component)) continue;
            // Set before the call, so a Start that throws is not tried again next round.
            component->started_ = true;
            started = true;
            Guarded(component, "Start", [&] { component->Start(); });
        }
        // Another round is worth making only if something started; otherwise the same batch could
        // be gathered forever.
        if (!started) return;
    }
}

void Scene::UpdatePass() {
    // The count is fixed up front and access is by index, because an Update may append components
    // and move the vector's storage. A component that is merely pending destroy is still updated.
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = components_[i].get();
        if (!component->started_ || component->destroyed_ || !component->enabled) continue;
        if (component->createdFrame_ >= frame_ || !component->GetObject()->ActiveInHierarchy()) continue;
        Guarded(component, "Update", [&] { component->Update(deltaTime_); });
    }
}

// An empty callback is dropped here, so RunPosted can call what it finds without a check.
void Scene::Post(std::function<void()> callback) {
    if (callback) posted_.push_back({frame_, std::move(callback)});
}

void Scene::RunPosted() {
    std::vector<Posted> due;
    std::vector<Posted> later;
    // A callback posted during Update of frame 6 carries 6 and goes to `later`; one posted in
    // frame 5 is due. Both lists keep the posting order.
    for (auto& posted : posted_) (posted.frame < frame_ ? due : later).push_back(std::move(posted));
    // Restored before the callbacks run, so anything they post is appended to the new list and not
    // lost.
    posted_ = std::move(later);
    for (auto& posted : due) Guarded(nullptr, "a posted callback", posted.fn);
}

// Equal keys may be pending side by side: nothing is replaced here, and CancelDelay ends all of
// the owner's calls with that key.
void Scene::Delay(Component& owner, std::string key, double seconds, std::function<void()> fn) {
    delays_.push_back({&owner, std::move(key), time_, seconds, frame_, std::move(fn), false});
}

// Calls are marked, not erased, because RunDelayedCalls may be walking the list by index; it
// removes the marked ones at its end.
void Scene::CancelDelay(const Component& owner, std::string_view key) {
    for (auto& call : delays_) {
        if (call.owner == &owner && call.key == key) call.done = true;
    }
}

// A call that is running already counts as done, so inside its own function it is no longer
// reported as delayed.
bool Scene::IsDelayed(const Component& owner, std::string_view key) const {
    return std::any_of(delays_.begin(), delays_.end(), [&](const DelayedCall& call) {
        return !call.done && call.owner == &owner && call.key == key;
    });
}

void Scene::CancelDelaysOf(const Component& owner) {
    for (auto& call : delays_) {
        if (call.owner == &owner) call.done = true;
    }
}

void Scene::RunDelayedCalls() {
    // Calls made while this step runs wait for a later frame; index access because
    // a call may add more.
    const size_t count = delays_.size();
    // Calls run in the order they were added, not by due time: with delays of 0.5 and then 0.2
    // both due after a long frame, the 0.5 one runs first.
    for (size_t i = 0; i < count; ++i) {
        if (delays_[i].done || delays_[i].frame >= frame_) continue;
        // Three steps of 0.1f add up to about 0.3000000045, while 0.3f is about 0.3000000119. The
        // slack covers that gap, so the call runs in the third frame and not the fourth.
        if (time_ - delays_[i].start + kTimeSlack < delays_[i].seconds) continue;
        // Marked before the call, so the function may schedule itself again under the same key.
        delays_[i].done = true;
        // Moved to a local because the function may add delays, which can reallocate the vector
        // and move the element it came from.
        std::function<void()> fn = std::move(delays_[i].fn);
        Guarded(delays_[i].owner, "a delayed call", fn);
    }
    std::erase_if(delays_, [](const DelayedCall& call) { return call.done; });
}

// --- routines ---------------------------------------------------------------------------

RoutineHandle Scene::StartRoutine(Component& owner, Routine routine) {
    // Ownership of the coroutine frame passes from the Routine to the state. An empty Routine
    // gives an empty handle.
    Routine::Handle top = routine.Release();
    if (!top) return {};
    auto state = std::make_shared<RoutineState>();
    state->top = top;
    state->leaf = top;
    state->owner = &owner;
    state->scene = this;
    // The promise holds a plain pointer; the state stays alive through the shared handle in
    // routines_.
    top.promise().state = state.get();
    // Listed before the first run, so StopRoutinesOf can find the routine even while it is
    // executing.
    routines_.push_back(state);
    // Synchronously up to the first suspension: a list's first batch is built in the click.
    Resume(*state);
    return RoutineHandle(state);
}

// Clears the old wait before resuming, so whatever the next suspension records stands alone.
// Execution goes on in `leaf`, the innermost frame, but ownership and errors are handled on `top`.
void Scene::Resume(RoutineState& state) {
    state.running = true;
    state.lastRunFrame = frame_;
    state.wait = RoutineWait::None;
    state.condition = nullptr;
    state.leaf.resume();
    state.running = false;
    // Tested before `stopped`: a routine that stopped itself and then still ran to its end takes
    // this branch, and its error is logged.
    if (state.finished) {
        if (state.top.promise().error) LogRoutineError(state, state.top.promise().error);
        state.top.destroy();
        state.top = {};
    } else if (state.stopped) {
        // Stopped from inside itself: it ends here, at its suspension.
        state.top.destroy();
        state.top = {};
    }
}

// A running coroutine cannot be destroyed, so it is only marked, and Resume frees it once control
// returns. The state itself stays in routines_ until RunRoutines erases it.
void Scene::StopRoutine(RoutineState& state) {
    if (state.finished || state.stopped) return;
    state.stopped = true;
    if (!state.running && state.top) {
        // The handle is cleared before the destroy, so code run by the frame's destructors finds
        // no frame left to destroy.
        Routine::Handle top = std::exchange(state.top, {});
        top.destroy();
    }
}

void Scene::StopRoutinesOf(const Component& owner) {
    // A snapshot: a frame's destructors may start or stop others.
    const std::vector<std::shared_ptr<RoutineState>> states = routines_;
    for (const auto& state : states) {
        if (state->owner == &owner) StopRoutine(*state);
    }
}

void Scene::RunRoutines() {
    // The size is read again each round. A routine started during this step is reached too, but
    // its lastRunFrame equals the current frame, so it is passed over.
    for (size_t i = 0; i < routines_.size(); ++i) {
        // A handle of its own, as a resumed routine may start others and reallocate the list.
        std::shared_ptr<RoutineState> state = routines_[i];
        if (state->finished || state->stopped || state->running) continue;
        // At most one resumption per frame, never in the step that suspended.
        if (state->lastRunFrame >= frame_ || state->waitFrame >= frame_) continue;
        bool due = false;
        switch (state->wait) {
            case RoutineWait::NextFrame:
                due = true;
                break;
            case RoutineWait::Seconds:
                due = time_ - state->waitStart + kTimeSlack >= state->waitSeconds;
                break;
            case RoutineWait::Condition: {
                // Cleared only after the condition has returned. An exception leaves it true and
                // the routine is stopped; otherwise the condition would throw and be logged every
                // frame.
                bool threw = true;
                Guarded(state->owner, "a routine's wait condition", [&] {
                    due = state->condition && state->condition();
                    threw = false;
                });
                if (threw) StopRoutine(*state);
                break;
            }
            case RoutineWait::None:
                break;
        }
        // Evaluating the condition may itself have stopped the routine or its owner, so the flag
        // is read once more.
        if (due && !state->stopped) Resume(*state);
    }
    std::erase_if(routines_, [](const auto& state) { return state->finished || state->stopped; });
}

// --- destroys and reload ----------------------------------------------------------------

void Scene::TearDownComponent(Component& component) {
    if (component.destroyed_) return;
    // Makes a Destroy of this component from its own OnDestroy a no-op.
    component.pendingDestroy_ = true;
    // A copy whose Awake was skipped (a manager duplicate) never ran: no OnDestroy either.
    if (component.live_ && component.awoken_)
        Guarded(&component, "OnDestroy", [&] { component.OnDestroy(); });
    // Also runs for a live component that never woke, unlike OnDestroy above.
    if (component.live_) Guarded(&component, "OnDestroy", [&] { component.EngineAfterDestroy(); });
    component.destroyed_ = true;
    StopRoutinesOf(component);
    CancelDelaysOf(component);
    EndTasksOf(component);
    if (auto hooks = tearDownHooks_.find(&component); hooks != tearDownHooks_.end()) {
        // The list is moved out and its entry erased before the calls, because a hook may register
        // others and change the map.
        std::vector<std::function<void()>> due = std::move(hooks->second);
        tearDownHooks_.erase(hooks);
        for (auto& fn : due) Guarded(&component, "an owner-bound subscription", fn);
    }
}

// --- tasks --------------------------------------------------------------------------------

void Scene::StartTask(Component& owner, std::coroutine_handle<> top, TaskPromiseBase& promise) {
    auto state = std::make_shared<TaskState>();
    state->top = top;
    state->topPromise = &promise;
    state->owner = &owner;
    state->scene = this;
    promise.state = state.get();
    // Listed before the first resumption, so EndTasksOf can reach the Task if its owner is torn
    // down during it. A Task that finishes without suspending is off the list again when StartTask
    // returns.
    tasks_.push_back(state);
    ResumeTask(*state, top);
}

void Scene::ResumeTask(TaskState& state, std::coroutine_handle<> leaf) {
    // A completion that arrives late, for a cancelled or finished Task, ends here, and a Task
    // cannot be resumed from inside itself.
    if (state.cancelled || state.running || !state.top || state.top.done()) return;
    // Keeps the state alive through the resumption, whatever the frame does to the list.
    const std::shared_ptr<TaskState> keep = state.shared_from_this();
    state.running = true;
    leaf.resume();
    state.running = false;
    // A Task cancelled while it ran is dropped at its suspension, and an error it may have stored
    // is not logged.
    if (state.cancelled) {
        DropTask(state);
        return;
    }
    // The resumed leaf may be an inner frame; the Task is over only when its outermost frame is
    // done.
    if (!state.top.done()) return;
    if (state.topPromise->error) {
        try {
            std::rethrow_exception(state.topPromise->error);
        } catch (const std::exception& caught) {
            Log::Error(Where(state.owner, "a task") + " threw: " + caught.what());
        } catch (...) {
            Log::Error(Where(state.owner, "a task") + " threw an unknown exception");
        }
    }
    DropTask(state);
}

void Scene::DropTask(const TaskState& state) {
    std::erase_if(tasks_, [&](const std::shared_ptr<TaskState>& item) { return item.get() == &state; });
}

void Scene::EndTasksOf(const Component& owner) {
    std::vector<std::shared_ptr<TaskState>> ending;
    for (const auto& state : tasks_) {
        if (state->owner != &owner) continue;
        // One that is running right now (its owner destroyed from inside it) ends at
        // its next suspension.
        if (state->running) {
            state->cancelled = true;
        } else {
            // Collected first so these handles outlive the erase below: the frames, whose
            // destructors may call back into the scene, are then freed when tasks_ is consistent.
            ending.push_back(state);
        }
    }
    std::erase_if(tasks_, [&](const std::shared_ptr<TaskState>& item) {
        return std::find(ending.begin(), ending.end(), item) != ending.end();
    });
    // `ending` frees the frames here.
}

void Scene::AtTearDownOf(const Component& owner, std::function<void()> fn) {
    // Hooks are keyed by the owner's address and run in the order they were added.
    if (fn) tearDownHooks_[&owner].push_back(std::move(fn));
}

// The list is taken by value because the roots are erased from their real sibling lists along the
// way; Quit passes roots_ itself.
void Scene::TearDown(std::vector<std::shared_ptr<Object>> roots) {
    for (const auto& root : roots) {
        // Covers a root already destroyed with an ancestor or by an earlier request.
        if (root->destroyed_) continue;
        root->pendingDestroy_ = true;
        // OnDestroy may add children or components to the dying subtree: walk it
        // again until nothing new turns up, so nothing is left half alive.
        std::vector<std::shared_ptr<Object>> subtree;
        // These two sets carry over between rounds: `seen` lists each object once, `done` tears
        // each component down once. If a child's OnDestroy adds a component to the root, the next
        // round handles just that one, and a further round that finds nothing new ends the loop.
        std::unordered_set<const Object*> seen;
        std::unordered_set<const Component*> done;
        for (bool changed = true; changed;) {
            changed = false;
            std::vector<std::shared_ptr<Object>> current;
            std::function<void(const std::shared_ptr<Object>&)> collect =
                [&](const std::shared_ptr<Object>& at) {
                    at->dying_ = true;
                    current.push_back(at);
                    for (const auto& child : at->children_) collect(child);
                };
            collect(root);
            for (const auto& object : current) {
                if (seen.insert(object.get()).second) subtree.push_back(object);
                // By index, since OnDestroy may append to this very list.
                for (size_t i = 0; i < object->components_.size(); ++i) {
                    std::shared_ptr<Component> component = object->components_[i];
                    if (!done.insert(component.get()).second) continue;
                    changed = true;
                    TearDownComponent(*component);
                }
            }
        }
        // Marked only after all the hooks, so an OnDestroy still sees the objects of its subtree
        // as not destroyed.
        for (const auto& object : subtree) object->destroyed_ = true;
        // Must come before Unlink, which clears the parent that the root is still attached to.
        std::erase_if(root->Siblings(), [&](const auto& item) { return item == root; });
        std::vector<std::shared_ptr<Component>> dropped;
        for (const auto& object : subtree) {
            for (auto& component : object->components_) {
                component->formerOwner_ = object;
                // Components are held here until the whole subtree is unlinked, so no component
                // destructor runs on a half-dismantled tree.
                dropped.push_back(std::move(component));
            }
            object->components_.clear();
            Unlink(*object);
        }
        // `subtree` and `dropped` release the memory here unless handles still hold it.
    }
}

// Cuts the links held by the object itself; taking it out of its parent's list is up to the
// caller.
void Scene::Unlink(Object& object) {
    object.children_.clear();
    object.parent_ = nullptr;
}

void Scene::Discard(std::vector<std::shared_ptr<Object>>& roots) {
    // Holds every object of the trees while the links between them are cut, so clearing `roots` or
    // a child list does not free an object still to be handled.
    std::vector<std::shared_ptr<Object>> all;
    std::function<void(const std::shared_ptr<Object>&)> collect = [&](const std::shared_ptr<Object>& at) {
        all.push_back(at);
        for (const auto& child : at->children_) collect(child);
    };
    for (const auto& root : roots) collect(root);
    roots.clear();
    std::vector<std::shared_ptr<Component>> dropped;
    for (const auto& object : all) {
        // Flags are set directly, without TearDownComponent: no OnDestroy runs, and routines,
        // delayed calls and Tasks are not touched.
        object->destroyed_ = true;
        for (auto& component : object->components_) {
            component->destroyed_ = true;
            component->formerOwner_ = object;
            dropped.push_back(std::move(component));
        }
        object->components_.clear();
        Unlink(*object);
    }
}

void Scene::Compact() {
    // The registries may hold the last handles: destructors run only once both lists
    // are consistent again, since they are free to call back into the scene.
    std::vector<std::shared_ptr<Object>> goneObjects;
    std::vector<std::shared_ptr<Component>> goneComponents;
    auto split = [](auto& list, auto& gone) {
        std::remove_reference_t<decltype(list)> kept;
        // Survivors keep their relative order, which the queries and passes rely on as creation
        // order.
        for (auto& item : list) (item->IsDestroyed() ? gone : kept).push_back(std::move(item));
        list = std::move(kept);
    };
    split(objects_, goneObjects);
    split(components_, goneComponents);
}

void Scene::ProcessDestroys() {
    // OnDestroy may ask for more destroys: they go in this same step.
    for (size_t i = 0; i < destroyQueue_.size(); ++i) {
        // Copied, because a teardown hook may queue more requests and reallocate the queue while
        // this one is in use.
        DestroyRequest request = destroyQueue_[i];
        if (request.object) {
            // With a parent and its child both queued in that order, the parent's request destroys
            // both, and TearDown then skips the child.
            TearDown({request.object});
        } else if (request.component && !request.component->destroyed_) {
            Component& component = *request.component;
            TearDownComponent(component);
            // The object lives on, so only this component leaves its list, after it has been told.
            if (Object* owner = component.object_) {
                component.formerOwner_ = owner->shared_from_this();
                std::erase_if(owner->components_, [&](const auto& item) { return item.get() == &component; });
            }
        }
    }
    // Cleared before Compact, so a destroy requested by a destructor there stays queued for the
    // next run.
    destroyQueue_.clear();
    Compact();
}

void Scene::Reload() {
    if (quit_) return;
    reloadRequested_ = true;
}

void Scene::DoReload() {
    // Set for the whole teardown and cleared before Build, so managers are not recreated by dying
    // components but can be by the builder.
    tearingDown_ = true;
    std::vector<std::shared_ptr<Object>> doomed;
    for (const auto& root : roots_) {
        if (!root->kept_) doomed.push_back(root);
    }
    // Handles, not pointers: an OnDestroy in the teardown may take a kept object too.
    std::vector<std::shared_ptr<Component>> kept;
    // Chosen before the teardown and the build, so AfterReload goes only to components that lived
    // through the reload, not to those the builder adds.
    for (const auto& component : components_) {
        if (component->destroyed_) continue;
        const Object* root = component->object_;
        while (root->parent_ != nullptr) root = root->parent_;
        if (root->kept_) kept.push_back(component);
    }
    TearDown(std::move(doomed));
    // Carries out destroys requested by the teardown hooks and compacts the registries, so the
    // builder does not meet leftovers.
    ProcessDestroys();
    // The builder makes the templates anew; keeping the old ones would leave duplicates for
    // FindTemplate.
    Discard(templates_);
    tearingDown_ = false;

    Build();
    for (const auto& component : kept) {
        // A kept component may have been destroyed by the teardown or the builder. Survivors do
        // not get Awake or Start again; AfterReload is their notice.
        if (component->destroyed_ || !component->awoken_) continue;
        Guarded(component.get(), "AfterReload", [&] { component->AfterReload(); });
    }
    // Cleared only now, so a Reload asked for by a hook or the builder during the reload is
    // absorbed by it.
    reloadRequested_ = false;
    ++reloads_;
}

void Scene::SendToShowing(const char* hook, const std::function<void(Component&)>& send) {
    // Who receives is decided before anyone is told: a hook may add or hide others.
    std::vector<std::shared_ptr<Component>> targets;
    for (const auto& component : components_) {
        // `enabled` is not considered: a disabled component on an active object is told too.
        if (component->awoken_ && !component->destroyed_ && component->object_->ActiveInHierarchy()) {
            targets.push_back(component);
        }
    }
    for (const auto& component : targets) {
        // A component hidden by an earlier hook is still told, a destroyed one is not.
        if (component->destroyed_) continue;
        Guarded(component.get(), hook, [&] { send(*component); });
    }
}

void Scene::Pause(bool paused) {
    SendToShowing("OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); });
}

// Works once. The quit hook goes out while the scene is whole, then all roots are torn down, kept
// ones included. Routines and delayed calls end with their owners; posted callbacks have no owner
// and are cleared by hand.
void Scene::Quit() {
    if (quit_) return;
    SendToShowing("OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); });
    tearingDown_ = true;
    TearDown(roots_);
    ProcessDestroys();
    Discard(templates_);
    posted_.clear();
    tasks_.clear();
    // Set before tearingDown_ is cleared, so IsTearingDown stays true without a gap and later
    // Reload calls are ignored.
    quit_ = true;
    tearingDown_ = false;
    reloadRequested_ = false;
}

// --- managers ---------------------------------------------------------------------------

std::size_t Scene::NextManagerSlot() {
    // One counter serves all scenes and threads. Relaxed order is enough, since only the
    // uniqueness of each number matters.
    static std::atomic<std::size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

void Scene::RegisterManager(std::size_t slot, Component* instance) {
    if (instance == nullptr) return;
    // Slots are numbered across the process, so this scene may meet a high one first: slot 4 with
    // two entries grows the list to five, with nulls between.
    if (slot >= managers_.size()) managers_.resize(slot + 1, nullptr);
    managers_[slot] = instance;
}

void Scene::UnregisterManager(std::size_t slot, const Component* instance) {
    // The comparison lets a duplicate go away without unregistering the instance that holds the
    // slot.
    if (slot < managers_.size() && managers_[slot] == instance) managers_[slot] = nullptr;
}

}  // namespace engine
