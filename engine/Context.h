#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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
//
// A Context holds its data folder alone, for its whole life: two games on one folder
// would each write back their own copy of every file. A second Context on a folder that
// another holds (in this process or another) finds it in use: its files refuse every
// call, so it reads and writes nothing there. A later start on the same folder therefore
// begins once the Context before it is gone.
class Context {
public:
    // The file at the data folder's root whose lock (flock) says the folder is held.
    static constexpr const char* kLockFile = "xingtu.lock";

    explicit Context(ContextOptions options = {});
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // The current Context. Calling it with none is a fault of the caller (every program
    // and every test builds its own first): the missing-Context handler is told, by
    // default stopping a debug build with a message and writing that message once to
    // standard error in a release build; the call is then answered by a stand-in that
    // is never current, so a release build carries on. Code that can run without a
    // Context asks HasCurrent() first. Inline: every facade and manager lookup starts here.
    static Context& Current() { return current != nullptr ? *current : Missing(); }
    static bool HasCurrent() { return current != nullptr; }

    // What Current() does first when there is no Context; answers the handler it
    // replaces. Tests set one to see such calls without stopping the process; an empty
    // handler restores the default.
    using MissingHandler = std::function<void(std::string_view message)>;
    static MissingHandler SetMissingHandler(MissingHandler handler);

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
    // True when another holder had the data folder at start: nothing here may run a game.
    bool DataFolderInUse() const { return folderLock_.status == FileStore::LockStatus::InUse; }
    // How the data folder's lock went, with the reason when it was not taken.
    const FileStore::Lock& FolderLock() const { return folderLock_; }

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
    struct StandIn {};
    // The stand-in of Current(): built like any Context, then no longer current.
    Context(ContextOptions options, StandIn);
    // Current() without a Context: reports the call and answers the stand-in.
    static Context& Missing();
    void Unlink();

    // The one process-wide pointer: which Context the facades talk to. Every Context
    // links to the one that was current before it.
    static inline Context* current = nullptr;

    Context* previous_ = nullptr;
    ContextOptions options_;
    std::filesystem::path dataFolder_;
    bool temporary_ = false;
    FileStore::Lock folderLock_;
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
