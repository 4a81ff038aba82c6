/*
 * Keeps the object tree consistent while objects move, are searched and gain components. One
 * sibling list holds an object's owning pointer: its parent's children, the scene's templates or
 * the scene's roots. parent_ is the raw link back up, and Siblings() picks the list from it, so
 * link and list must change together. Moves take the pointer out with TakeFromSiblings and insert
 * it again, while upward questions such as ActiveInHierarchy follow parent_ to the root.
 */
#include "engine/Object.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {

Object::Object(Passkey, Scene* scene, std::string objectName, bool isTemplate)
    : name(std::move(objectName)), scene_(scene), template_(isTemplate) {}

Object::~Object() = default;

bool Object::ActiveInHierarchy() const {
    if (destroyed_) return false;
    for (const Object* at = this; at != nullptr; at = at->parent_) {
        if (!at->activeSelf_) return false;
    }
    return true;
}

bool Object::IsPendingDestroy() const {
    if (destroyed_) return false;
    for (const Object* at = this; at != nullptr; at = at->parent_) {
        if (at->pendingDestroy_) return true;
    }
    return false;
}

void Object::Destroy() {
    scene_->Destroy(this);
}

std::vector<std::shared_ptr<Object>>& Object::Siblings() {
    if (parent_ != nullptr) return parent_->children_;
    return template_ ? scene_->templates_ : scene_->roots_;
}

const std::vector<std::shared_ptr<Object>>& Object::Siblings() const {
    if (parent_ != nullptr) return parent_->children_;
    return template_ ? scene_->templates_ : scene_->roots_;
}

std::shared_ptr<Object> Object::TakeFromSiblings() {
    auto& list = Siblings();
    auto found =
        std::find_if(list.begin(), list.end(), [this](const auto& item) { return item.get() == this; });
    if (found == list.end()) return nullptr;
    // Moved out before the erase, so the object stays alive even when this list was its only
    // owner.
    std::shared_ptr<Object> self = std::move(*found);
    list.erase(found);
    return self;
}

void Object::SetParent(Object* parent) {
    // Setting the same parent again returns here, so the sibling order stays as it was.
    if (destroyed_ || parent == parent_) return;
    if (dying_) {
        Log::Warning("SetParent: \"" + name + "\" is being destroyed and stays where it is");
        return;
    }
    if (parent != nullptr) {
        if (parent->destroyed_) {
            Log::Warning("SetParent: the new parent of \"" + name + "\" is destroyed");
            return;
        }
        // A cycle would cut the subtree off from the roots, and the loops that climb parent_ would
        // never end.
        if (parent->IsSelfOrDescendantOf(this)) {
            Log::Warning("SetParent: \"" + name + "\" cannot move under itself");
            return;
        }
        if (parent->template_ != template_) {
            Log::Warning("SetParent: \"" + name + "\" cannot move between a template and the live scene");
            return;
        }
    }
    // Must come before parent_ changes: Siblings() reads parent_, so afterwards the search would
    // look in the new list and miss the object.
    std::shared_ptr<Object> self = TakeFromSiblings();
    if (!self) return;
    parent_ = parent;
    // A kept root moved under another object follows that object's fate.
    if (parent != nullptr) kept_ = false;
    Siblings().push_back(std::move(self));
}

Object* Object::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

std::vector<Object*> Object::GetChildren() const {
    std::vector<Object*> list;
    list.reserve(children_.size());
    for (const auto& child : children_) list.push_back(child.get());
    return list;
}

int Object::GetSiblingIndex() const {
    if (destroyed_) return 0;
    const auto& list = Siblings();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void Object::SetSiblingIndex(int index) {
    if (destroyed_) return;
    std::shared_ptr<Object> self = TakeFromSiblings();
    if (!self) return;
    auto& list = Siblings();
    // The index counts places after removal: in A, B, C, moving A to 1 leaves B, C and gives B, A,
    // C.
    const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + clamped, std::move(self));
}

void Object::SetAsLastSibling() {
    // The size still counts this object, so with three siblings it passes 3, which the clamp
    // lowers to 2 after removal.
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

// Commits to the first match at each step and never backtracks: with two children "a" of which
// only the second has "b", "a/b" gives nullptr.
Object* Object::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const Object* at = this;
    size_t begin = 0;
    while (true) {
        const size_t slash = path.find('/', begin);
        const std::string_view step =
            path.substr(begin, slash == std::string_view::npos ? std::string_view::npos : slash - begin);
        const Object* next = nullptr;
        for (const auto& child : at->children_) {
            if (child->name == step) {
                next = child.get();
                break;
            }
        }
        if (next == nullptr) return nullptr;
        at = next;
        if (slash == std::string_view::npos) return const_cast<Object*>(at);
        begin = slash + 1;
    }
}

bool Object::IsSelfOrDescendantOf(const Object* ancestor) const {
    for (const Object* at = this; at != nullptr; at = at->parent_) {
        if (at == ancestor) return true;
    }
    return false;
}

std::string Object::Path() const {
    std::string path = name;
    for (const Object* at = parent_; at != nullptr; at = at->parent_) path = at->name + "/" + path;
    return path;
}

void Object::Walk(const std::function<void(Object&)>& visit, bool includeInactive) {
    if (destroyed_ || (!includeInactive && !ActiveInHierarchy())) return;
    visit(*this);
    // A snapshot: the visitor may move children about.
    const std::vector<std::shared_ptr<Object>> children = children_;
    for (const auto& child : children) {
        // Skips a child that an earlier visit moved elsewhere or detached.
        if (child->parent_ == this) child->Walk(visit, includeInactive);
    }
}

void Object::WalkConst(const std::function<void(const Object&)>& visit, bool includeInactive) const {
    if (destroyed_ || (!includeInactive && !ActiveInHierarchy())) return;
    visit(*this);
    // Iterates the live list, unlike Walk, so the visitor must not add, remove or reorder
    // children.
    for (const auto& child : children_) child->WalkConst(visit, includeInactive);
}

Component* Object::GetComponentAt(int index) const {
    if (index < 0 || index >= ComponentCount()) return nullptr;
    return components_[static_cast<size_t>(index)].get();
}

Component* Object::Attach(std::shared_ptr<Component> component) {
    // Taken before the move below empties the pointer; the component itself stays put, so the
    // reference remains valid.
    Component& added = *component;
    added.object_ = this;
    added.createdFrame_ = scene_->FrameCount();
    components_.push_back(std::move(component));
    if (destroyed_) {
        // Writes to a destroyed object change nothing anyone sees.
        added.destroyed_ = true;
    } else if (!template_) {
        // Comes last, so the component already has its object and is in the list when the scene
        // takes it over. Components of templates never get here.
        scene_->Adopt(added);
    }
    return &added;
}

}  // namespace engine
