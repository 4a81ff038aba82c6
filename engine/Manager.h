#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"

namespace engine {

// Base of the single-instance managers:
//     class GuajiManager : public engine::Manager<GuajiManager> {
//     public:
//         static constexpr const char* HostName = "GuajiManager";  // default "GameManager"
//     protected:
//         void Awake() override { /* build catalogues */ }
//     };
//
// Instance() answers the registered instance while it lives; else the first T in the
// live scene (active or not, not about to be destroyed), which it registers; else a new
// root object named HostName with T added. During reload teardown and quit it creates
// nothing (the registered instance or nullptr). It never answers a destroyed instance.
//
// Registration happens before the derived Awake runs: a second copy finds a live
// registered instance, destroys its own whole object and skips Awake altogether, so a
// derived Awake needs no base call. Unregistration follows OnDestroy, and only for the
// registered instance (the old and new copies of a kept manager overlap at reload).
// The scene builder gives each manager its own host object, so a duplicate takes
// nothing else down with it.
template <class T>
class Manager : public Component {
public:
    static constexpr const char* HostName = "GameManager";

    static T* Instance();

    bool IsRegisteredInstance() const {
        const Scene* scene = GetScene();
        return scene != nullptr && scene->RegisteredManager(Scene::ManagerSlot<T>()) == this;
    }

    std::unique_ptr<Component> Clone() const override {
        if constexpr (std::is_copy_constructible_v<T>) {
            return std::make_unique<T>(static_cast<const T&>(*this));
        } else {
            Log::Error("a manager that cannot be copied was instantiated");
            return nullptr;
        }
    }

protected:
    bool EngineBeforeAwake() override;
    void EngineAfterDestroy() override;

private:
    // Instance() when no live instance is registered: find one in the scene or make one.
    [[gnu::noinline]] static T* FindOrCreate(Scene* scene);
};

template <class T>
T* Manager<T>::Instance() {
    // The common case, kept small enough to inline: the registered instance, alive.
    Scene* scene = Scene::Current();
    if (scene == nullptr) return nullptr;
    if (Component* registered = scene->RegisteredManager(Scene::ManagerSlot<T>());
        registered != nullptr && !registered->IsDestroyed()) {
        return static_cast<T*>(registered);
    }
    return FindOrCreate(scene);
}

template <class T>
T* Manager<T>::FindOrCreate(Scene* scene) {
    const std::size_t type = Scene::ManagerSlot<T>();
    for (T* found : scene->FindAll<T>(true)) {
        if (found->IsPendingDestroy()) continue;
        scene->RegisterManager(type, found);
        return found;
    }
    if (scene->IsTearingDown()) return nullptr;
    Object* host = scene->CreateObject(T::HostName);
    T* made = host->AddComponent<T>();
    // Its Awake registered it, unless something registered another copy first.
    if (Component* registered = scene->RegisteredManager(type); registered != nullptr) {
        return static_cast<T*>(registered);
    }
    return made;
}

template <class T>
bool Manager<T>::EngineBeforeAwake() {
    Scene* scene = GetScene();
    if (scene == nullptr) return true;
    const std::size_t type = Scene::ManagerSlot<T>();
    Component* registered = scene->RegisteredManager(type);
    if (registered != nullptr && registered != this && !registered->IsDestroyed()) {
        scene->Destroy(GetObject());
        return false;
    }
    scene->RegisterManager(type, this);
    return true;
}

template <class T>
void Manager<T>::EngineAfterDestroy() {
    if (Scene* scene = GetScene()) scene->UnregisterManager(Scene::ManagerSlot<T>(), this);
}

}  // namespace engine
