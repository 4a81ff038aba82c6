#include "engine/Context.h"

#include <cstdlib>
#include <string_view>
#include <system_error>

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

bool ReverseStartFromEnvironment() {
    const char* value = std::getenv("XINGTU_REVERSE_START");
    return value != nullptr && std::string_view(value) == "1";
}

}  // namespace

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

Context& Context::Fallback() {
    // A call with no Context at all: give it a throw-away one rather than crash.
    static Context fallback;
    if (current == nullptr) current = &fallback;
    return *current;
}

}  // namespace engine
