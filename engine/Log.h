#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level = LogLevel::Info;
    int64_t frame = 0;
    std::string text;
};

// The debug log of one Context: every line is kept so tests and the host's `log`
// command can read back what happened. Never hand it a secret.
class LogBook {
public:
    void Write(LogLevel level, int64_t frame, std::string_view text);

    const std::vector<LogLine>& Lines() const { return lines_; }
    // True when any kept line contains `text`.
    bool Contains(std::string_view text) const;
    // Lines of one level containing `text`.
    std::size_t Count(LogLevel level, std::string_view text = {}) const;
    void Clear() { lines_.clear(); }

    void SetMirrorToStderr(bool on) { mirror_ = on; }
    bool MirrorToStderr() const { return mirror_; }

    static const char* LevelName(LogLevel level);

private:
    std::vector<LogLine> lines_;
    bool mirror_ = false;
};

// Facade over the current Context's LogBook; the frame number comes from its clock.
// With no Context the line goes to standard error so nothing is lost.
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);

private:
    static void Write(LogLevel level, std::string_view text);
};

}  // namespace engine
