#include "engine/Context.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/BuildConfig.h"
#include "engine/FileStore.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Time.h"

namespace engine {

namespace {

std::filesystem::path MakeTemporaryFolder(std::string& error) {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "xingtu-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        error = "cannot create a temporary data folder in " + base.string();
        return {};
    }
    return pattern;
}

constexpr std::string_view kMissingMessage =
    "engine::Context::Current() was called with no Context: build an engine::Context before using "
    "the engine (every program and every test makes its own)";

Context::MissingHandler& MissingHandlerSlot() {
    static Context::MissingHandler handler;
    return handler;
}

// The default answer to a call without a Context.
void ReportMissing() {
#ifndef NDEBUG
    std::fprintf(stderr, "%.*s\n", static_cast<int>(kMissingMessage.size()), kMissingMessage.data());
    std::abort();
#else
    static bool told = false;
    if (told) return;
    told = true;
    std::fprintf(stderr, "%.*s\n", static_cast<int>(kMissingMessage.size()), kMissingMessage.data());
#endif
}

bool ReverseStartFromEnvironment() {
    const char* value = std::getenv("XINGTU_REVERSE_START");
    return value != nullptr && std::string_view(value) == "1";
}

}  // namespace

Context::Context(ContextOptions options, StandIn) : Context(std::move(options)) {
    current = previous_;
}

Context::Context(ContextOptions options) : previous_(current), options_(std::move(options)) {
    current = this;
    // The log and the clock first: everything after them may log.
    log_ = std::make_unique<LogBook>();
    log_->SetMirrorToStderr(options_.mirrorLogToStderr);
    clock_ = std::make_unique<Clock>();
    if (options_.manualClock) clock_->SetManual(clock_->UtcNow());

    random_ = std::make_unique<RandomSources>();
    if (options_.seed) random_->Seed(*options_.seed);

    std::string folderError;
    if (options_.dataFolder.empty()) {
        dataFolder_ = MakeTemporaryFolder(folderError);
        temporary_ = !dataFolder_.empty();
    } else {
        dataFolder_ = options_.dataFolder;
        std::error_code ec;
        std::filesystem::create_directories(dataFolder_, ec);
        if (ec) folderError = "cannot create the data folder " + dataFolder_.string() + ": " + ec.message();
    }
    // Without a folder every file operation fails with a message; the game still runs.
    if (!folderError.empty()) Log::Error(folderError);
    files_ = std::make_unique<FileStore>(dataFolder_);
    if (!files_->IsUsable()) {
        if (folderError.empty()) Log::Error(files_->RootError());
    } else {
        // Before anything else reads the folder (the settings just below).
        folderLock_ = files_->LockFolder(kLockFile);
        if (folderLock_.status == FileStore::LockStatus::InUse) {
            Log::Error(folderLock_.message);
        } else if (folderLock_.status == FileStore::LockStatus::Unavailable) {
            Log::Warning("the data folder is not locked, so a second game on it would go unnoticed: " +
                         folderLock_.message);
        }
    }

    config_ = std::make_unique<BuildConfig>();
    if (!options_.configFile.empty()) {
        const FileResult loaded = config_->Load(options_.configFile);
        if (!loaded) Log::Error(loaded.message);
    }

    settings_ = std::make_unique<Settings>(*files_);
    scene_ = std::make_unique<Scene>();
    scene_->SetReverseStartOrder(options_.reverseStartOrder || ReverseStartFromEnvironment());
}

Context::~Context() {
    // Teardown hooks talk to Context::Current(): make sure that is us while they run,
    // even when Contexts are destroyed out of order.
    Context* const before = current;
    current = this;
    scene_.reset();
    while (!services_.empty()) services_.pop_back();
    settings_.reset();
    config_.reset();
    files_.reset();
    random_.reset();
    if (temporary_) {
        std::error_code ec;
        std::filesystem::remove_all(dataFolder_, ec);
    }
    clock_.reset();
    log_.reset();
    current = before == this ? previous_ : before;
    Unlink();
}

void Context::Unlink() {
    // Anyone who would fall back to us falls back to our predecessor instead.
    for (Context* c = current; c != nullptr; c = c->previous_) {
        if (c->previous_ == this) {
            c->previous_ = previous_;
            break;
        }
    }
}

Context& Context::Missing() {
    const MissingHandler handler = MissingHandlerSlot();
    if (handler) {
        handler(kMissingMessage);
    } else {
        ReportMissing();
    }
    // Made on the first such call, gone with the process; never current, so every later
    // call without a Context is reported too.
    static Context standIn({}, StandIn{});
    return standIn;
}

Context::MissingHandler Context::SetMissingHandler(MissingHandler handler) {
    return std::exchange(MissingHandlerSlot(), std::move(handler));
}

}  // namespace engine
