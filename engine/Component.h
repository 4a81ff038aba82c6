#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {

class Object;
class Scene;
class ReferenceVisitor;

// Behaviour attached to an Object. The scene calls the hooks:
//   Awake      at once inside AddComponent, Instantiate and the scene build, whatever
//              the active flag (it may destroy its own object and return);
//   Start      once, before the first Update, in the Start pass of the first frame at
//              which the object is active in hierarchy and the component enabled;
//   Update     every frame while active in hierarchy and enabled (a component created
//              during a frame first updates in the next one);
//   OnApplicationPause / OnApplicationQuit   to components active in hierarchy;
//   OnDestroy  at the deferred destroy, reload teardown and quit; after it the
//              component's routines and delayed calls end;
//   AfterReload to components kept across a reload, once the new scene is built, to
//              rewire their scene references (old ones now test destroyed).
// An exception escaping a hook is caught and logged as an error; the frame goes on.
//
// Copying (Instantiate): every component type can be cloned. Derive through
// ComponentOf<Derived> to get Clone from the copy constructor, and list the fields that
// point at objects or components in VisitReferences so a copy's references into the
// copied tree are moved onto the copies. A widget's scene bindings (the listeners the
// scene builder sets on a template) are copied with it and list their targets there;
// listeners bound by code are never copied: a copy's copy constructor drops them, and
// whatever else a copy needs it binds in its own Awake.
//
// Hold references to other objects and components as Ref<T>, never as raw pointers
// that outlive a frame: a Ref survives the target's destruction and tests destroyed.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    virtual ~Component();
    // Copies the component's own fields only; the copy belongs to no object, has not
    // started and runs no routine.
    Component(const Component& other);
    Component& operator=(const Component&) = delete;

    // Disabled: no Start, no Update (widgets also take no input and draw nothing).
    bool enabled = true;

    Object* GetObject() const { return object_; }
    Scene* GetScene() const;

    // True once the deferred destroy took effect (or the component never belonged to
    // a live object and was dropped).
    bool IsDestroyed() const { return destroyed_; }
    // Destroy was asked for this component or its object; it goes at the frame's end.
    bool IsPendingDestroy() const;
    // Enabled and its object active in hierarchy: what "is it showing" means.
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Runs the routine synchronously up to its first suspension, then at the routine
    // step of later frames. Nothing happens when this component is destroyed or about
    // to be. The routine ends with its owner (the active flag neither pauses nor ends it).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Runs `fn` once, at the routine step, after `seconds` of game time. All calls of
    // the key are cancelled together; all end with the component.
    void Delay(std::string key, double seconds, std::function<void()> fn);
    void CancelDelay(std::string_view key);
    bool IsDelayed(std::string_view key) const;

    // A copy of the component's fields (see above). ComponentOf implements it.
    virtual std::unique_ptr<Component> Clone() const = 0;
    // Passes every field that references an object or a component to the visitor.
    virtual void VisitReferences(ReferenceVisitor& visitor);

protected:
    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update(float dt) { (void)dt; }
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}
    virtual void OnDestroy() {}
    virtual void AfterReload() {}

    // Engine hooks around the game's own: run before Awake (false skips Awake) and
    // after OnDestroy. Managers use them so a derived Awake needs no base call.
    virtual bool EngineBeforeAwake() { return true; }
    virtual void EngineAfterDestroy() {}

private:
    friend class Object;
    friend class Scene;

    Object* object_ = nullptr;
    // Set when the owner drops this component at destroy, so a handle that still
    // holds the component can reach its (detached) object.
    std::shared_ptr<Object> formerOwner_;
    bool live_ = false;  // belongs to the live scene (not a template)
    bool awoken_ = false;
    bool started_ = false;
    bool pendingDestroy_ = false;
    bool destroyed_ = false;
    int64_t createdFrame_ = 0;
};

// Gives a component type Clone through its copy constructor:
//     class Fanhui : public engine::ComponentOf<Fanhui> { ... };
// A component deriving from another concrete one names it as the base:
//     class Special : public engine::ComponentOf<Special, Plain> { ... };
template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

// Walks a component's reference fields. Instantiate uses it to move references into
// the copied tree onto the copies; references elsewhere stay as they were.
class ReferenceVisitor {
public:
    virtual ~ReferenceVisitor() = default;

    template <class T>
    void operator()(Ref<T>& ref) {
        T* mapped = MapTyped(ref.Raw());
        if (mapped != ref.Raw()) ref = Ref<T>(mapped);
    }
    template <class T>
    void operator()(T*& pointer) {
        pointer = MapTyped(pointer);
    }
    template <class T>
    void operator()(std::vector<T>& list) {
        for (auto& item : list) (*this)(item);
    }
    // The targets of a widget event's scene bindings (ListenerList).
    template <class L>
    requires requires(L& listeners, ReferenceVisitor& visitor) { listeners.VisitTargets(visitor); }
    void operator()(L& listeners) { listeners.VisitTargets(*this); }

protected:
    virtual Object* MapObject(Object* original) = 0;
    virtual Component* MapComponent(Component* original) = 0;

private:
    template <class T>
    T* MapTyped(T* original) {
        if (original == nullptr) return nullptr;
        if constexpr (std::is_base_of_v<Component, T>) {
            // A copy is of the same dynamic type as its original.
            return static_cast<T*>(MapComponent(original));
        } else {
            static_assert(std::is_same_v<T, Object>, "only objects and components are visited");
            return MapObject(original);
        }
    }
};

}  // namespace engine

// Object.h defines Component::GetComponent once Object is complete.
#include "engine/Object.h"
