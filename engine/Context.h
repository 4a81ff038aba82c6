#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

// Every test and manager reaches these through the Context (`ctx.GetRandom().Seed(1)`),
// so their full types come with it. The scene stays declared only: it includes us.
#include "engine/BuildConfig.h"
#include "engine/FileStore.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "engine/Time.h"

namespace engine {

class Scene;

struct ContextOptions {
    // Empty: a fresh temporary folder, removed with the Context.
    std::string dataFolder;
    // Unset: gameplay randomness starts from OS entropy.
    std::optional<uint64_t> seed;
    // The build configuration file (outside the data folder); empty: none.
    std::string configFile;
    bool manualClock = false;
    bool mirrorLogToStderr = false;
    // The scene's Start pass runs in reverse creation order, to expose components that
    // read another's first-frame state. Also switched on for every Context by the
    // environment variable XINGTU_REVERSE_START=1, so a whole test run can be repeated
    // that way.
    bool reverseStartOrder = false;
};

// Owner of all process-wide state: log, clock, random sources, settings, build
// configuration, data folder and the live scene. Constructing one makes it current;
// destroying it makes the previous one current again. Tests build one per case.
class Context {
public:
    explicit Context(ContextOptions options = {});
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // The current Context. Without one a fallback is created on first use so that a
    // stray call cannot crash; real code always builds its own. Inline: every facade
    // and manager lookup starts here.
    static Context& Current() { return current != nullptr ? *current : Fallback(); }
    static bool HasCurrent() { return current != nullptr; }

    LogBook& GetLog() { return *log_; }
    RandomSources& GetRandom() { return *random_; }
    Clock& GetClock() { return *clock_; }
    Settings& GetSettings() { return *settings_; }
    BuildConfig& GetConfig() { return *config_; }
    FileStore& GetFiles() { return *files_; }
    Scene& GetScene() { return *scene_; }
    // Null while the scene itself is being torn down, so teardown hooks can ask safely.
    Scene* FindScene() { return scene_.get(); }

    const std::filesystem::path& DataFolder() const { return dataFolder_; }
    bool OwnsTemporaryFolder() const { return temporary_; }

    // Process-wide state of layers above the engine (SDK stand-ins, events): one
    // instance per type, made on first use, destroyed with the Context after the scene.
    template <class T>
    T& GetService() {
        for (auto& [type, service] : services_) {
            if (type == std::type_index(typeid(T))) return *static_cast<T*>(service.get());
        }
        auto made = std::make_shared<T>();
        T& ref = *made;
        services_.emplace_back(std::type_index(typeid(T)), std::move(made));
        return ref;
    }

private:
    static Context& Fallback();
    void Unlink();

    // The one process-wide pointer: which Context the facades talk to. Every Context
    // links to the one that was current before it.
    static inline Context* current = nullptr;

    Context* previous_ = nullptr;
    ContextOptions options_;
    std::filesystem::path dataFolder_;
    bool temporary_ = false;
    std::unique_ptr<LogBook> log_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<RandomSources> random_;
    std::unique_ptr<FileStore> files_;
    std::unique_ptr<BuildConfig> config_;
    std::unique_ptr<Settings> settings_;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services_;
    std::unique_ptr<Scene> scene_;
};

}  // namespace engine
