#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class FileStore;

// Stored settings: integers by key, kept in one file of the data folder. Loaded when
// made; Save() writes at once, and a Settings with unsaved changes saves when destroyed.
class Settings {
public:
    static constexpr const char* kFileName = "settings.json";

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

    FileStore& files_;
    std::map<std::string, int32_t, std::less<>> values_;
    bool dirty_ = false;
};

}  // namespace engine
