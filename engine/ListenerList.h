#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace engine {

// The listeners of one widget event (a click, a value change, a submit).
//
// Two kinds of binding: scene bindings, made by the scene builder as part of the
// screen's wiring, and code bindings, made by game code at run time. RemoveAllListeners
// drops only code bindings. Invoke runs scene bindings first, then code bindings, each in
// bind order, over a snapshot taken when it starts: a listener added or removed by a
// running listener counts from the next call. An exception escaping a listener is logged
// as an error and the remaining listeners still run.
//
// Copying a list gives an empty list. Listeners are closures over the objects they were
// bound for, which cannot be moved onto copies, so an instantiated widget starts without
// any and whatever a copy needs is bound in its components' Awake.
template <class... Args>
class ListenerList {
public:
    using Listener = std::function<void(Args...)>;
    // Answered by the Add functions; 0 is never a valid id.
    using Id = int;

    ListenerList() = default;
    ListenerList(const ListenerList&) {}
    ListenerList& operator=(const ListenerList& other) {
        if (this != &other) entries_.clear();
        return *this;
    }

    Id AddListener(Listener listener) { return Add(std::move(listener), false); }
    Id AddSceneBinding(Listener listener) { return Add(std::move(listener), true); }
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

    // `what` names the event in the error log ("click of 确定Button").
    void Invoke(const std::string& what, Args... args) const {
        std::vector<std::shared_ptr<Listener>> snapshot;
        snapshot.reserve(entries_.size());
        for (bool scene : {true, false}) {
            for (const Entry& entry : entries_) {
                if (entry.scene == scene) snapshot.push_back(entry.listener);
            }
        }
        for (const auto& listener : snapshot) {
            try {
                (*listener)(args...);
            } catch (const std::exception& error) {
                Log::Error("Listener of " + what + " failed: " + error.what());
            } catch (...) {
                Log::Error("Listener of " + what + " failed with an unknown exception");
            }
        }
    }

private:
    struct Entry {
        Id id = 0;
        bool scene = false;
        // Shared so a snapshot keeps a listener alive while it removes itself.
        std::shared_ptr<Listener> listener;
    };

    Id Add(Listener listener, bool scene) {
        if (!listener) return 0;
        entries_.push_back(Entry{++lastId_, scene, std::make_shared<Listener>(std::move(listener))});
        return lastId_;
    }

    std::vector<Entry> entries_;
    Id lastId_ = 0;
};

}  // namespace engine
