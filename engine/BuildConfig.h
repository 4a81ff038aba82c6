#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/FileStore.h"

namespace engine {

// Text values supplied with the build (save key and IV, SDK credentials), read from a
// configuration file of `key = value` lines; "#" starts a comment line. Values are
// secrets: nothing here ever logs one, and error texts name lines, not contents.
class BuildConfig {
public:
    // Replaces what was loaded. A missing or unreadable file, or a malformed line,
    // is a failure with a message; good lines before and after a bad one still load.
    FileResult Load(const std::string& file);
    FileResult Parse(std::string_view text);
    // The result of the last Load or Parse.
    const FileResult& LoadResult() const { return loadResult_; }

    std::optional<std::string> Get(std::string_view key) const;
    bool Has(std::string_view key) const { return values_.count(std::string(key)) != 0; }
    // Tests and hosts may supply values directly.
    void Set(std::string_view key, std::string value);

private:
    std::map<std::string, std::string, std::less<>> values_;
    FileResult loadResult_ = FileResult::Failure("no configuration loaded");
};

}  // namespace engine
