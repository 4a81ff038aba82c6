#include "engine/Settings.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/FileStore.h"
#include "engine/Log.h"

namespace engine {

Settings::Settings(FileStore& files) : files_(files) {
    Load();
}

Settings::~Settings() {
    if (dirty_) Save();
}

void Settings::Load() {
    values_.clear();
    dirty_ = false;
    if (LoadFrom(kFileName)) return;
    // The file is missing or no good: a save cut off between its two renames left the
    // last settings in the backup.
    if (!LoadFrom(kBackupName)) return;
    Log::Warning(std::string("settings read from the backup ") + kBackupName);
    // Written back at the next save, so the file itself is there again.
    dirty_ = true;
}

bool Settings::LoadFrom(const char* path) {
    const auto exists = files_.Exists(path);
    if (!exists.ValueOr(false)) return false;
    const auto text = files_.ReadAllText(path);
    if (!text) {
        Log::Warning("settings not read: " + text.message);
        return false;
    }
    // A damaged file must not stop the game: it is logged, and the backup or the defaults apply.
    const auto json = nlohmann::json::parse(*text.value, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Log::Warning(std::string("settings file damaged: ") + path);
        return false;
    }
    for (const auto& [key, value] : json.items()) {
        const bool fits = value.is_number_unsigned()
                              ? value.get<uint64_t>() <= uint64_t{INT32_MAX}
                              : value.is_number_integer() && value.get<int64_t>() >= INT32_MIN &&
                                    value.get<int64_t>() <= INT32_MAX;
        if (fits) {
            values_[key] = static_cast<int32_t>(value.get<int64_t>());
        } else {
            Log::Warning("settings: ignored a value that is not an integer: " + key);
        }
    }
    return true;
}

int32_t Settings::GetInt(std::string_view key, int32_t defaultValue) const {
    auto found = values_.find(key);
    return found == values_.end() ? defaultValue : found->second;
}

void Settings::SetInt(std::string_view key, int32_t value) {
    auto found = values_.find(key);
    if (found != values_.end() && found->second == value) return;
    values_[std::string(key)] = value;
    dirty_ = true;
}

bool Settings::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Settings::DeleteKey(std::string_view key) {
    auto found = values_.find(key);
    if (found == values_.end()) return;
    values_.erase(found);
    dirty_ = true;
}

void Settings::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

bool Settings::Save() {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : values_) json[key] = value;
    // Keys come from code, but a bad byte must not make the dump throw.
    const std::string text = json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    const FileResult written = files_.WriteTextChecked(
        {.target = kFileName, .temporary = kTemporaryName, .backup = kBackupName}, text);
    if (!written) {
        Log::Error("settings not saved: " + written.message);
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace engine
