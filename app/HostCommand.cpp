#include "app/HostCommand.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/Format.h"

namespace {

using Kind = HostCommand::Kind;

// What each command takes after its name.
enum class Shape { None, Widget, WidgetOption, WidgetText, Seconds, Clock };

struct Verb {
    std::string_view name;
    Kind kind;
    Shape shape;
};

constexpr std::array kVerbs{
    Verb{"click", Kind::Click, Shape::Widget},
    Verb{"type", Kind::Type, Shape::WidgetText},
    Verb{"choose", Kind::Choose, Shape::WidgetOption},
    Verb{"toggle", Kind::Toggle, Shape::Widget},
    Verb{"press", Kind::Press, Shape::Widget},
    Verb{"release", Kind::Release, Shape::Widget},
    Verb{"leave", Kind::Leave, Shape::Widget},
    Verb{"pause", Kind::Pause, Shape::None},
    Verb{"resume", Kind::Resume, Shape::None},
    Verb{"wait", Kind::Wait, Shape::Seconds},
    Verb{"clock", Kind::Clock, Shape::Clock},
    Verb{"show", Kind::Show, Shape::None},
    Verb{"log", Kind::Log, Shape::None},
    Verb{"platform", Kind::Platform, Shape::None},
    Verb{"help", Kind::Help, Shape::None},
    Verb{"quit", Kind::Quit, Shape::None},
};

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view TrimAscii(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Cuts the first word off `rest`, and the spaces before it; what follows it stays.
std::string_view NextWord(std::string_view& rest) {
    while (!rest.empty() && IsSpace(rest.front())) rest.remove_prefix(1);
    std::size_t end = 0;
    while (end < rest.size() && !IsSpace(rest[end])) ++end;
    const std::string_view word = rest.substr(0, end);
    rest.remove_prefix(end);
    return word;
}

std::optional<int> PositiveNumber(std::string_view word) {
    const std::optional<int32_t> value = engine::Format::ParseInt32(word);
    if (!value || *value < 1) return std::nullopt;
    return *value;
}

HostCommand::Parsed Fail(std::string message) {
    return HostCommand::Parsed{std::nullopt, std::move(message)};
}

std::string Named(std::string_view verb) {
    return "命令 " + std::string(verb) + ": ";
}

}  // namespace

HostCommand::Parsed HostCommand::Parse(std::string_view line) {
    // The line ending is not part of the command; every other character may be (the
    // text of `type` keeps its spaces).
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    std::string_view rest = line;
    while (!rest.empty() && IsSpace(rest.front())) rest.remove_prefix(1);
    if (TrimAscii(rest).empty() || rest.front() == '#') return {};
    const std::string_view name = NextWord(rest);

    HostCommand command;
    // A bare number clicks that widget.
    if (PositiveNumber(name) && TrimAscii(rest).empty()) {
        command.kind = Kind::Click;
        command.widget = *PositiveNumber(name);
        return Parsed{command, {}};
    }
    const Verb* verb = nullptr;
    for (const Verb& candidate : kVerbs) {
        if (candidate.name == name) verb = &candidate;
    }
    if (verb == nullptr) {
        return Fail("未知命令 / unknown command: " + std::string(name) +
                    " (help 列出命令 / 'help' lists them)");
    }
    command.kind = verb->kind;

    if (verb->shape == Shape::Widget || verb->shape == Shape::WidgetOption ||
        verb->shape == Shape::WidgetText) {
        const std::string_view word = NextWord(rest);
        if (word.empty()) return Fail(Named(name) + "缺少控件编号 / widget number missing");
        const std::optional<int> widget = PositiveNumber(word);
        if (!widget)
            return Fail(Named(name) + "控件编号必须是正整数 / widget number must be a positive integer: " +
                        std::string(word));
        command.widget = *widget;
    }
    switch (verb->shape) {
        case Shape::WidgetOption: {
            const std::string_view word = NextWord(rest);
            if (word.empty()) return Fail(Named(name) + "缺少选项编号 / option number missing");
            const std::optional<int> option = PositiveNumber(word);
            if (!option)
                return Fail(
                    Named(name) +
                    "选项编号必须是正整数 / option number must be a positive integer: " + std::string(word));
            command.option = *option;
            break;
        }
        case Shape::WidgetText: {
            // The rest of the line after the one space or tab that ends the number, so
            // that leading and trailing spaces are typed too.
            if (!rest.empty()) rest.remove_prefix(1);
            if (rest.empty()) return Fail(Named(name) + "缺少文字 / text missing");
            command.text = std::string(rest);
            rest = {};
            break;
        }
        case Shape::Clock: {
            const std::string_view word = NextWord(rest);
            if (word.empty()) break;
            const bool move = word.front() == '+' || word.front() == '-';
            const std::optional<int64_t> value = engine::Format::ParseInt64(word);
            if (!value || (!move && !std::isdigit(static_cast<unsigned char>(word.front())))) {
                return Fail(Named(name) +
                            "需要 +秒数、-秒数 或时间戳 / needs +SECONDS, -SECONDS or a STAMP (whole "
                            "seconds since 1970): " +
                            std::string(word));
            }
            command.clockChange = move ? ClockChange::Move : ClockChange::Set;
            command.clockValue = *value;
            break;
        }
        case Shape::Seconds: {
            const std::string_view word = NextWord(rest);
            if (word.empty()) return Fail(Named(name) + "缺少秒数 / seconds missing");
            double seconds = 0.0;
            const char* end = word.data() + word.size();
            const auto [ptr, ec] = std::from_chars(word.data(), end, seconds);
            if (ec != std::errc() || ptr != end || !std::isfinite(seconds) || seconds < 0.0 ||
                seconds > kMaxWaitSeconds) {
                return Fail(Named(name) +
                            "秒数必须在 0 到 86400 之间 / seconds must be a number from 0 to 86400: " +
                            std::string(word));
            }
            command.seconds = seconds;
            break;
        }
        case Shape::None:
        case Shape::Widget:
            break;
    }
    if (!TrimAscii(rest).empty()) {
        return Fail(Named(name) + "多余的参数 / unexpected argument: " + std::string(TrimAscii(rest)));
    }
    return Parsed{command, {}};
}

bool HostCommand::IsInput() const {
    switch (kind) {
        case Kind::Click:
        case Kind::Type:
        case Kind::Choose:
        case Kind::Toggle:
        case Kind::Press:
        case Kind::Release:
        case Kind::Leave:
        case Kind::Pause:
        case Kind::Resume:
            return true;
        case Kind::Wait:
        case Kind::Clock:
        case Kind::Show:
        case Kind::Log:
        case Kind::Platform:
        case Kind::Help:
        case Kind::Quit:
            return false;
    }
    return false;
}

std::string HostCommand::Help() {
    return "命令 / commands:\n"
           "  click N (或 N)    clicks button N\n"
           "  type N TEXT       types TEXT after the text input field N already holds (nothing is\n"
           "                    cleared; TEXT is all after the one space or tab that follows N,\n"
           "                    spaces kept; the field refuses what its limits refuse), then submits it\n"
           "  choose N K        picks option K of dropdown N\n"
           "  toggle N          flips toggle N\n"
           "  press N           pointer press on element N\n"
           "  release N         pointer release on element N\n"
           "  leave N           the pointer leaves element N\n"
           "  pause / resume    the application is paused / resumed\n"
           "  wait SECONDS      runs frames of game time (the manual clock moves with it)\n"
           "  clock             tells the UTC clock\n"
           "  clock +S / -S     moves the manual UTC clock S seconds forward / back, then runs a frame\n"
           "  clock STAMP       sets the manual UTC clock to STAMP (seconds since 1970), then runs a frame\n"
           "                    (moving or setting needs --utc: the system clock is not moved)\n"
           "  show              draws the interface again\n"
           "  log               prints the debug log\n"
           "  platform          the platform stand-ins: start-up result, account, cloud archives\n"
           "                    (name, summary, time), ad readiness and number of ads shown\n"
           "  help              lists the commands\n"
           "  quit              ends the game (so does the end of the input, Ctrl-C or SIGTERM)\n";
}
