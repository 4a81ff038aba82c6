#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

// A handle to an Object or a Component that survives its target's destruction.
//
// The handle shares ownership of the target's memory, so it never dangles. Once the
// deferred destroy took effect the target is detached and inert: no query finds it, no
// hook or listener of it runs, and writes through the handle change nothing anyone
// sees. `IsDestroyed()` then answers true, as it does for an empty handle (there is
// nothing alive to reach), and `Get()` answers nullptr.
//
//     engine::Ref<engine::Text> label = panel->Find("Title")->GetComponent<Text>();
//     ...
//     if (label.IsDestroyed()) return;   // the panel went with a reload
//     label->text = "...";
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: reads like a pointer
    // Any live or destroyed object/component of the scene (they are all shared-owned);
    // anything else gives an empty handle.
    Ref(T* target) {  // NOLINT: handles are taken from pointers all the time
        if (target != nullptr) ptr_ = std::static_pointer_cast<T>(target->weak_from_this().lock());
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : ptr_(other.Shared()) {}  // NOLINT: like pointer conversion

    // The target while it lives; nullptr when empty or destroyed.
    T* Get() const { return IsDestroyed() ? nullptr : ptr_.get(); }
    // The target even when destroyed (inert but valid memory); nullptr when empty.
    T* Raw() const { return ptr_.get(); }
    T* operator->() const { return ptr_.get(); }
    T& operator*() const { return *ptr_; }

    bool IsDestroyed() const { return !ptr_ || ptr_->IsDestroyed(); }
    bool IsEmpty() const { return !ptr_; }
    explicit operator bool() const { return !IsDestroyed(); }
    void Reset() { ptr_.reset(); }

    const std::shared_ptr<T>& Shared() const { return ptr_; }

    template <class U>
    friend bool operator==(const Ref& a, const Ref<U>& b) {
        return a.Raw() == b.Raw();
    }
    friend bool operator==(const Ref& a, const T* b) { return a.Raw() == b; }

private:
    std::shared_ptr<T> ptr_;
};

// A handle that does not keep its target: for listeners and routines stored on other
// objects, where a Ref back to the owner would make a ring that is never freed. `Get()`
// answers the target while it is alive and not destroyed, else nullptr.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* target)  // NOLINT: taken from pointers like Ref
        : ptr_(Ref<T>(target).Shared()) {}

    T* Get() const {
        const std::shared_ptr<T> p = ptr_.lock();
        return p == nullptr || p->IsDestroyed() ? nullptr : p.get();
    }

private:
    std::weak_ptr<T> ptr_;
};

}  // namespace engine
