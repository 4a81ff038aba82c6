#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::testing {

// What the probes saw, in order ("a.Awake", "b.Start", "a.Update", ...).
using Journal = std::shared_ptr<std::vector<std::string>>;

inline Journal NewJournal() {
    return std::make_shared<std::vector<std::string>>();
}

// A component that writes every hook it receives into a journal, and can be told to do
// something inside a hook.
class Probe : public ComponentOf<Probe> {
public:
    Probe(Journal journal, std::string id) : journal_(std::move(journal)), id_(std::move(id)) {}

    std::function<void(Probe&)> onAwake;
    std::function<void(Probe&)> onStart;
    std::function<void(Probe&)> onUpdate;
    std::function<void(Probe&)> onDestroy;
    std::function<void(Probe&)> onAfterReload;
    int updates = 0;

    const std::string& Id() const { return id_; }

    void Awake() override { Note("Awake", onAwake); }
    void Start() override { Note("Start", onStart); }
    void Update(float) override {
        ++updates;
        Note("Update", onUpdate);
    }
    void OnApplicationPause(bool paused) override {
        journal_->push_back(id_ + (paused ? ".Pause" : ".Resume"));
    }
    void OnApplicationQuit() override { journal_->push_back(id_ + ".Quit"); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }
    void AfterReload() override { Note("AfterReload", onAfterReload); }

private:
    void Note(const char* hook, const std::function<void(Probe&)>& action) {
        journal_->push_back(id_ + "." + hook);
        if (action) action(*this);
    }

    Journal journal_;
    std::string id_;
};

// Entries of the journal that end with `hook`, e.g. Only(j, "Start") -> {"a.Start", ...}.
inline std::vector<std::string> Only(const Journal& journal, const std::string& hook) {
    std::vector<std::string> found;
    const std::string suffix = "." + hook;
    for (const auto& line : *journal) {
        if (line.size() > suffix.size() &&
            line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0) {
            found.push_back(line);
        }
    }
    return found;
}

}  // namespace engine::testing
