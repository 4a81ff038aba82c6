#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Scene.h"

namespace engine {

// What Subscribe answers; 0 is never a valid token.
struct EventToken {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const EventToken&) const = default;
};

// An event with subscribers, raised in subscription order.
//
// Raise walks a snapshot taken when it starts: a subscriber added by a running one is
// called from the next raise, and one removed by a running one (or whose owner went) is
// not called any more, in this raise or later. A subscription with an owner component
// ends when that component is destroyed (reload teardown included), so a subscriber
// never runs into a destroyed owner. An exception escaping a subscriber is logged as an
// error and the others still run. Process-wide events live in a Context service, never
// in a static.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : core_(std::make_shared<Core>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    EventToken Subscribe(Handler handler, Component* owner = nullptr) {
        if (!handler) return {};
        auto entry = std::make_shared<Entry>();
        entry->id = ++core_->lastId;
        entry->handler = std::move(handler);
        if (owner != nullptr) {
            entry->owned = true;
            entry->owner = owner;
            if (Scene* scene = owner->GetScene()) {
                const std::weak_ptr<Core> core = core_;
                const uint64_t id = entry->id;
                scene->AtTearDownOf(*owner, [core, id] {
                    if (const std::shared_ptr<Core> alive = core.lock()) Remove(*alive, id);
                });
            }
        }
        core_->entries.push_back(std::move(entry));
        return EventToken{core_->entries.back()->id};
    }

    // False when no subscription has that token.
    bool Unsubscribe(EventToken token) { return Remove(*core_, token.id); }
    void Clear() {
        for (const auto& entry : core_->entries) entry->removed = true;
        core_->entries.clear();
    }

    int Count() const { return static_cast<int>(core_->entries.size()); }
    bool HasSubscribers() const { return !core_->entries.empty(); }

    void Raise(Args... args) const {
        const std::vector<std::shared_ptr<Entry>> snapshot = core_->entries;
        for (const auto& entry : snapshot) {
            if (entry->removed) continue;
            if (entry->owned && entry->owner.Get() == nullptr) continue;
            try {
                entry->handler(args...);
            } catch (const std::exception& error) {
                Log::Error(std::string("A subscriber of an event threw: ") + error.what());
            } catch (...) {
                Log::Error("A subscriber of an event threw an unknown exception");
            }
        }
    }

private:
    struct Entry {
        uint64_t id = 0;
        Handler handler;
        bool owned = false;
        WeakRef<Component> owner;
        bool removed = false;
    };
    struct Core {
        std::vector<std::shared_ptr<Entry>> entries;
        uint64_t lastId = 0;
    };

    static bool Remove(Core& core, uint64_t id) {
        for (auto it = core.entries.begin(); it != core.entries.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->removed = true;
                core.entries.erase(it);
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<Core> core_;
};

}  // namespace engine
