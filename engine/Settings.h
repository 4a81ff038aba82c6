#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class FileStore;

// Stored settings: integers by key, kept in one file of the data folder. Loaded when
// made; Save() writes at once, and a Settings with unsaved changes saves when destroyed.
//
// A save goes through a checked replace (written to a temporary, read back, then put in
// place with the old file kept as the backup), so an interrupted save never resets the
// settings: the old file stays, or, cut between the two renames, waits in the backup,
// which loading reads when the file itself is missing, unreadable or damaged.
class Settings {
public:
    static constexpr const char* kFileName = "settings.json";
    static constexpr const char* kTemporaryName = "settings.json.tmp";
    static constexpr const char* kBackupName = "settings.json.bak";

    explicit Settings(FileStore& files);
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    void SetInt(std::string_view key, int32_t value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes the file now; false (and logged) when it could not be written.
    bool Save();

private:
    void Load();
    // True when the file was there and read.
    bool LoadFrom(const char* path);

    FileStore& files_;
    std::map<std::string, int32_t, std::less<>> values_;
    bool dirty_ = false;
};

}  // namespace engine
