/*
 * Reads key and value lines into a map and keeps the outcome of the last attempt beside it. Load
 * gets the whole file into memory and hands it to Parse, which splits it and sets the shared
 * result; Load then puts the file name in front of a failure. Both empty the map first, so values
 * given through Set must come after them.
 */
#include "engine/BuildConfig.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Utf8.h"

namespace engine {

namespace {

std::string_view TrimAscii(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

FileResult BuildConfig::Load(const std::string& file) {
    values_.clear();
    if (file.empty()) {
        loadResult_ = FileResult::Failure("no build configuration file given");
        return loadResult_;
    }
    // Passing an error code picks the overload that does not throw, so a path that cannot be
    // examined ends in the failure below.
    std::error_code ec;
    std::ifstream in;
    // A folder opens as a stream on Linux and reads as empty: check for a file first.
    if (std::filesystem::is_regular_file(file, ec)) in.open(file, std::ios::binary);
    if (!in.is_open()) {
        loadResult_ = FileResult::Failure("build configuration file cannot be opened: " + file);
        return loadResult_;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        loadResult_ = FileResult::Failure("build configuration file cannot be read: " + file);
        return loadResult_;
    }
    const FileResult parsed = Parse(buffer.str());
    if (!parsed) loadResult_ = FileResult::Failure(file + ": " + parsed.message);
    return loadResult_;
}

FileResult BuildConfig::Parse(std::string_view raw) {
    values_.clear();
    // A UTF-8 byte order mark would otherwise become part of the first key.
    if (raw.substr(0, 3) == "\xEF\xBB\xBF") raw.remove_prefix(3);
    std::string bad;
    std::size_t lineNumber = 0;
    while (!raw.empty()) {
        // Blank and comment lines count too, so reported numbers match a text editor's.
        ++lineNumber;
        const std::size_t end = raw.find('\n');
        std::string_view line = raw.substr(0, end);
        raw.remove_prefix(end == std::string_view::npos ? raw.size() : end + 1);
        line = TrimAscii(line);
        if (line.empty() || line.front() == '#') continue;
        // The first equals sign splits: "a = b=c" gives key "a" and value "b=c".
        const std::size_t equals = line.find('=');
        const std::string_view key =
            equals == std::string_view::npos ? "" : TrimAscii(line.substr(0, equals));
        // Error texts name the line only: the line may hold a secret.
        if (key.empty() || !Utf8::IsValid(line)) {
            bad += (bad.empty() ? "" : ", ") + std::to_string(lineNumber);
            continue;
        }
        // A repeated key keeps its last value. "a=" stores an empty string, which Get tells apart
        // from an absent key.
        values_[std::string(key)] = std::string(TrimAscii(line.substr(equals + 1)));
    }
    loadResult_ = bad.empty() ? FileResult::Success()
                              : FileResult::Failure("malformed build configuration line(s) " + bad);
    return loadResult_;
}

std::optional<std::string> BuildConfig::Get(std::string_view key) const {
    auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

void BuildConfig::Set(std::string_view key, std::string value) {
    values_[std::string(key)] = std::move(value);
}

}  // namespace engine
