#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"

namespace engine {

class Scene;

// A scene object: a name, a tag, an own active flag, ordered children and components.
// Objects are made by the Scene (CreateObject, CreateTemplate, Instantiate) and owned by
// their parent, or by the scene when they are roots. Hold them across frames as
// Ref<Object>: a destroyed object is detached (no parent, no children, no components)
// and inert.
class Object : public std::enable_shared_from_this<Object> {
public:
    // Only the scene makes objects.
    class Passkey {
        friend class Scene;
        Passkey() = default;
    };
    Object(Passkey, Scene* scene, std::string name, bool isTemplate);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // UTF-8; names may repeat.
    std::string name;
    std::string tag;

    bool activeSelf() const { return activeSelf_; }
    // Own flag and every ancestor's: what "is it showing" means.
    bool ActiveInHierarchy() const;
    // Hiding keeps components and their state.
    void SetActive(bool active) { activeSelf_ = active; }

    Scene* GetScene() const { return scene_; }
    // Part of a template tree: outside the live scene, never queried, no hooks.
    bool IsTemplate() const { return template_; }
    bool IsDestroyed() const { return destroyed_; }
    // Destroy was asked for it or an ancestor; it goes at the end of the frame and
    // until then is still found, counted and listed.
    bool IsPendingDestroy() const;
    bool IsKeptAcrossLoads() const { return kept_; }
    // Shortcut for GetScene()->Destroy(this).
    void Destroy();

    // Placement (position, rotation, scale, screen rectangle).
    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    // Hierarchy. A new parent takes the object as its last child; nullptr makes it a
    // root. An object cannot move under itself, nor between a template and the live scene,
    // nor out of a subtree whose destroy is under way (an OnDestroy cannot rescue a child).
    Object* GetParent() const { return parent_; }
    void SetParent(Object* parent);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    // nullptr when out of range.
    Object* GetChild(int index) const;
    // A snapshot, safe to walk while children are moved or destroyed.
    std::vector<Object*> GetChildren() const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // `Find("a/b/c")`: child names, exact and case-sensitive, the first match in sibling
    // order at each step, inactive children included; nullptr when absent.
    Object* Find(std::string_view path) const;
    // The first component of a type on the object that `Find(path)` gives; nullptr when
    // the object or the component is absent.
    template <class T>
    T* FindComponent(std::string_view path) const;
    // True for the object itself and every descendant of `ancestor`.
    bool IsSelfOrDescendantOf(const Object* ancestor) const;
    // "Root/Child/Leaf", for the host and the log.
    std::string Path() const;
    // The object, then its descendants depth-first in sibling order. Without
    // `includeInactive` an inactive object is skipped with its subtree.
    void Walk(const std::function<void(Object&)>& visit, bool includeInactive = true);

    // Components. Awake runs inside AddComponent on a live object.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    // First of a type on this object (derived types match).
    template <class T>
    T* GetComponent() const;
    // This object first, then descendants depth-first; without `includeInactive` only
    // objects active in hierarchy are searched.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    Component* GetComponentAt(int index) const;

private:
    friend class Scene;

    Component* Attach(std::shared_ptr<Component> component);
    std::vector<std::shared_ptr<Object>>& Siblings();
    // Removes this object from its list of siblings and hands over the owning pointer.
    std::shared_ptr<Object> TakeFromSiblings();
    const std::vector<std::shared_ptr<Object>>& Siblings() const;
    void WalkConst(const std::function<void(const Object&)>& visit, bool includeInactive) const;

    Scene* scene_ = nullptr;
    Object* parent_ = nullptr;
    std::vector<std::shared_ptr<Object>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    Transform transform_;
    bool activeSelf_ = true;
    bool template_ = false;
    bool kept_ = false;
    bool pendingDestroy_ = false;
    // Its destroy is under way (OnDestroy hooks are running): it cannot leave its subtree.
    bool dying_ = false;
    bool destroyed_ = false;
};

template <class T, class... Args>
T* Object::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
}

template <class T>
T* Object::GetComponent() const {
    for (const auto& component : components_) {
        if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
    }
    return nullptr;
}

template <class T>
T* Object::FindComponent(std::string_view path) const {
    const Object* found = Find(path);
    return found != nullptr ? found->GetComponent<T>() : nullptr;
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    WalkConst(
        [&found](const Object& object) {
            if (found == nullptr) found = object.GetComponent<T>();
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> Object::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    }
    return found;
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    WalkConst(
        [&found](const Object& object) {
            for (T* typed : object.GetComponents<T>()) found.push_back(typed);
        },
        includeInactive);
    return found;
}

template <class T>
T* Component::GetComponent() const {
    return object_ == nullptr ? nullptr : object_->GetComponent<T>();
}

}  // namespace engine
