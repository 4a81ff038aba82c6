/*
 * Answers a component's state questions from its own flags and its object, and forwards routines
 * and delayed calls to the scene, passing itself as their owner. Without an object there is no
 * scene, so starting, stopping and cancelling do nothing.
 */
#include "engine/Component.h"

#include <utility>

#include "engine/Object.h"
#include "engine/Scene.h"

namespace engine {

Component::~Component() = default;

// The fresh shared_from_this base keeps the copy from sharing the original's ownership; apart from
// enabled, fields take their declared defaults.
Component::Component(const Component& other)
    : std::enable_shared_from_this<Component>(), enabled(other.enabled) {}

Scene* Component::GetScene() const {
    return object_ == nullptr ? nullptr : object_->GetScene();
}

bool Component::IsPendingDestroy() const {
    // Pending ends once destruction has happened, so the two states never both read true.
    if (destroyed_) return false;
    return pendingDestroy_ || (object_ != nullptr && object_->IsPendingDestroy());
}

bool Component::IsActiveAndEnabled() const {
    return enabled && !destroyed_ && object_ != nullptr && object_->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    Scene* scene = GetScene();
    if (scene == nullptr || !live_ || destroyed_ || IsPendingDestroy()) return {};
    return scene->StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    handle.Stop();
}

void Component::StopAllRoutines() {
    if (Scene* scene = GetScene()) scene->StopRoutinesOf(*this);
}

void Component::Delay(std::string key, double seconds, std::function<void()> fn) {
    Scene* scene = GetScene();
    // An empty function is dropped here, before the scene could store something that cannot be
    // called.
    if (scene == nullptr || !live_ || destroyed_ || IsPendingDestroy() || !fn) return;
    scene->Delay(*this, std::move(key), seconds, std::move(fn));
}

void Component::CancelDelay(std::string_view key) {
    if (Scene* scene = GetScene()) scene->CancelDelay(*this, key);
}

bool Component::IsDelayed(std::string_view key) const {
    const Scene* scene = GetScene();
    return scene != nullptr && scene->IsDelayed(*this, key);
}

void Component::VisitReferences(ReferenceVisitor& visitor) {
    (void)visitor;
}

}  // namespace engine
