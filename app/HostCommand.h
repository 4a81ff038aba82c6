#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// One line of host input, parsed. Widget numbers and option numbers count from 1, as
// the interface shows them; whether a number names a widget is the host's question.
class HostCommand {
public:
    enum class Kind {
        Click,
        Type,
        Choose,
        Toggle,
        Press,
        Release,
        Leave,
        Pause,
        Resume,
        Wait,
        Clock,
        Show,
        Log,
        Platform,
        Help,
        Quit
    };

    // The longest single `wait`, so that a typo cannot hang a script for days.
    static constexpr double kMaxWaitSeconds = 86400.0;

    // What `clock` does: tell the time, set it, or move it by some seconds.
    enum class ClockChange { Show, Set, Move };

    Kind kind = Kind::Show;
    int widget = 0;
    int option = 0;
    // For `type`: everything after the one space that follows the widget number.
    std::string text;
    double seconds = 0.0;
    ClockChange clockChange = ClockChange::Show;
    // The stamp to set, or the signed seconds to move by.
    int64_t clockValue = 0;

    struct Parsed;
    // Blank lines and lines starting with "#" give neither a command nor an error.
    static Parsed Parse(std::string_view line);

    static std::string Help();

    // Input commands reach the scene; the host runs one frame after each.
    bool IsInput() const;
};

struct HostCommand::Parsed {
    std::optional<HostCommand> command;
    // Set when the line is not a valid command (never for blank or comment lines).
    std::string error;
};
