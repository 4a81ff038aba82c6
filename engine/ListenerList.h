#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Ref.h"

namespace engine {

// The listeners of one widget event (a click, a value change, a submit).
//
// Two kinds of binding: scene bindings, made by the scene builder as part of the
// screen's wiring (what a designer sets on a prefab), and code bindings, made by game
// code at run time. RemoveAllListeners drops only code bindings. Invoke runs scene
// bindings first, then code bindings, each in bind order, over a snapshot taken when it
// starts: a listener added or removed by a running listener counts from the next call.
// An exception escaping a listener is logged as an error and the remaining listeners
// still run.
//
// Copying a list (Instantiate copying its widget) keeps the scene bindings, each with a
// copy of its closure, and drops the code bindings, which are closures over whatever
// code had at hand and belong to the one widget they were bound on. A scene binding
// that acts on something of the template names it as its target:
//
//     button->onClick.AddSceneBinding(label, [](Text& text) { text.text = "已选"; });
//
// The widget passes its lists to Instantiate's reference visitor, so a target inside
// the copied tree moves onto its copy like any other reference and each copy acts on
// its own row; a target outside stays. A binding whose target was destroyed does nothing.
template <class... Args>
class ListenerList {
public:
    using Listener = std::function<void(Args...)>;
    // Answered by the Add functions; 0 is never a valid id.
    using Id = int;

    ListenerList() = default;
    ListenerList(const ListenerList& other) : lastId_(other.lastId_) { CopySceneBindings(other); }
    ListenerList& operator=(const ListenerList& other) {
        if (this != &other) {
            entries_.clear();
            lastId_ = other.lastId_;
            CopySceneBindings(other);
        }
        return *this;
    }

    Id AddListener(Listener listener) {
        if (!listener) return 0;
        return Add(Wrap(std::move(listener)), false, {});
    }
    Id AddSceneBinding(Listener listener) {
        if (!listener) return 0;
        return Add(Wrap(std::move(listener)), true, {});
    }
    // A scene binding acting on `target`, an object or a component (see above).
    template <class T>
    requires(std::is_base_of_v<Component, T> || std::is_same_v<T, Object>) Id
        AddSceneBinding(T* target, std::type_identity_t<std::function<void(T&, Args...)>> listener) {
        if (target == nullptr || !listener) return 0;
        Target bound;
        bound.bound = true;
        if constexpr (std::is_same_v<T, Object>) {
            bound.object = target;
        } else {
            bound.component = target;
        }
        auto call = std::make_shared<Call>([fn = std::move(listener)](const Target& to, Args... args) {
            if constexpr (std::is_same_v<T, Object>) {
                fn(*to.object.Get(), args...);
            } else {
                // A copy of a component is of the same type as its original.
                fn(static_cast<T&>(*to.component.Get()), args...);
            }
        });
        return Add(std::move(call), true, std::move(bound));
    }

    // Either kind; false when no listener has that id.
    bool RemoveListener(Id id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->id == id) {
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }
    // Code bindings only; scene bindings stay.
    void RemoveAllListeners() {
        std::erase_if(entries_, [](const Entry& entry) { return !entry.scene; });
    }

    int Count() const { return static_cast<int>(entries_.size()); }
    int SceneBindingCount() const {
        int count = 0;
        for (const Entry& entry : entries_) count += entry.scene ? 1 : 0;
        return count;
    }

    // Passes the targets of the scene bindings to the visitor (Instantiate's remapping).
    void VisitTargets(ReferenceVisitor& visitor) {
        for (Entry& entry : entries_) {
            visitor(entry.target.object);
            visitor(entry.target.component);
        }
    }

    // `what` names the event in the error log ("click of 确定Button").
    void Invoke(const std::string& what, Args... args) const {
        std::vector<std::pair<std::shared_ptr<Call>, Target>> snapshot;
        snapshot.reserve(entries_.size());
        for (bool scene : {true, false}) {
            for (const Entry& entry : entries_) {
                if (entry.scene == scene) snapshot.emplace_back(entry.call, entry.target);
            }
        }
        for (const auto& [call, target] : snapshot) {
            if (target.Gone()) continue;
            try {
                (*call)(target, args...);
            } catch (const std::exception& error) {
                Log::Error("Listener of " + what + " failed: " + error.what());
            } catch (...) {
                Log::Error("Listener of " + what + " failed with an unknown exception");
            }
        }
    }

private:
    // What a scene binding acts on: one of the two, or nothing.
    struct Target {
        bool bound = false;
        Ref<Object> object;
        Ref<Component> component;
        // The one that is not set is empty, which tests destroyed too.
        bool Gone() const { return bound && object.IsDestroyed() && component.IsDestroyed(); }
    };
    using Call = std::function<void(const Target&, Args...)>;

    struct Entry {
        Id id = 0;
        bool scene = false;
        // Shared so a snapshot keeps a listener alive while it removes itself.
        std::shared_ptr<Call> call;
        Target target;
    };

    static std::shared_ptr<Call> Wrap(Listener listener) {
        return std::make_shared<Call>(
            [fn = std::move(listener)](const Target&, Args... args) { fn(args...); });
    }

    Id Add(std::shared_ptr<Call> call, bool scene, Target target) {
        entries_.push_back(Entry{++lastId_, scene, std::move(call), std::move(target)});
        return lastId_;
    }

    void CopySceneBindings(const ListenerList& other) {
        for (const Entry& entry : other.entries_) {
            // Its own closure: a copy's state starts as the template's and goes its own way.
            if (entry.scene)
                entries_.push_back(Entry{entry.id, true, std::make_shared<Call>(*entry.call), entry.target});
        }
    }

    std::vector<Entry> entries_;
    Id lastId_ = 0;
};

}  // namespace engine
