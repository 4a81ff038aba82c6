/*
 * Sends log lines either to the current Context's LogBook or, without a Context, straight to
 * standard error. The Log functions differ only in level and meet in Log::Write, which adds the
 * clock's frame number. LogBook::Write then stores the line and may also print it; Contains and
 * Count search what was stored.
 */
#include "engine/Log.h"

#include <cstdio>

#include "engine/Context.h"
#include "engine/Time.h"

namespace engine {

const char* LogBook::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    // Reached only by a value outside the enumerators; the callers' %s still gets a valid string.
    return "info";
}

void LogBook::Write(LogLevel level, int64_t frame, std::string_view text) {
    lines_.push_back({level, frame, std::string(text)});
    if (mirror_) {
        // A string_view need not end in a null character, so the precision bounds the read.
        std::fprintf(stderr, "[%lld %s] %.*s\n", static_cast<long long>(frame), LevelName(level),
                     static_cast<int>(text.size()), text.data());
    }
}

bool LogBook::Contains(std::string_view text) const {
    for (const auto& line : lines_) {
        if (line.text.find(text) != std::string::npos) return true;
    }
    return false;
}

std::size_t LogBook::Count(LogLevel level, std::string_view text) const {
    std::size_t n = 0;
    for (const auto& line : lines_) {
        // The default empty text is found in every line, so Count(level) counts the whole level.
        if (line.level == level && line.text.find(text) != std::string::npos) ++n;
    }
    return n;
}

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    if (!Context::HasCurrent()) {
        std::fprintf(stderr, "[%s] %.*s\n", LogBook::LevelName(level), static_cast<int>(text.size()),
                     text.data());
        return;
    }
    Context& ctx = Context::Current();
    ctx.GetLog().Write(level, ctx.GetClock().FrameCount(), text);
}

}  // namespace engine
