/*
 * Turns one line of input into a HostCommand value, or into a message that says why the line
 * cannot be one. Parse looks the first word up in a table, and the shape stored there decides
 * which arguments are cut off the rest of the line. Each reader shortens that rest by what it
 * takes, so whatever is left at the end counts as an error. Nothing is carried out here and no
 * state survives from one line to the next. Help builds its text from a table of its own, so a new
 * command needs an entry in both tables.
 */
#include "app/HostCommand.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/Format.h"
#include "engine/Utf8.h"

namespace {

using Kind = HostCommand::Kind;

// What each command takes after its name.
enum class Shape { None, Widget, WidgetOption, WidgetText, Seconds, Clock };

// One row of the command table. The name is a view of a string literal, which lives as long as the
// program, so no copy is needed.
struct Verb {
    std::string_view name;
    Kind kind;
    Shape shape;
};

// Names must stay unique: the search in Parse does not stop at the first match, so of two equal
// names the later row would win.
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

// A fixed set that ignores the locale. The bytes of a non-ASCII UTF-8 character are all 0x80 or
// above and match none of these, so Chinese text is never cut inside a character.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Returns a view into the caller's text, empty when there is nothing but blanks; the characters
// must outlive it.
std::string_view TrimAscii(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Cuts the first word off `rest`, and the spaces before it; what follows it stays.
std::string_view NextWord(std::string_view& rest) {
    while (!rest.empty() && IsSpace(rest.front())) rest.remove_prefix(1);
    // With nothing but blanks left, the end stays 0 and the word comes back empty, which Parse
    // reports as a missing argument.
    std::size_t end = 0;
    while (end < rest.size() && !IsSpace(rest[end])) ++end;
    const std::string_view word = rest.substr(0, end);
    // The blank that ended the word stays at the front of the rest. `type` depends on this,
    // because it drops exactly one blank and keeps the others as text.
    rest.remove_prefix(end);
    return word;
}

// Gives no value both for a word that is not a number and for one below 1, so "abc", "0" and "-2"
// look alike to the caller.
std::optional<int> PositiveNumber(std::string_view word) {
    const std::optional<int32_t> value = engine::Format::ParseInt32(word);
    if (!value || *value < 1) return std::nullopt;
    return *value;
}

// An error carries a message and no command. A blank or comment line carries neither, and that is
// how a caller tells the two apart.
HostCommand::Parsed Fail(std::string message) {
    return HostCommand::Parsed{std::nullopt, std::move(message)};
}

std::string Named(std::string_view verb) {
    return "命令 " + std::string(verb) + ": ";
}

}  // namespace

// Stops at the first problem. A half-filled command never gets out, since Fail returns none.
HostCommand::Parsed HostCommand::Parse(std::string_view line) {
    // The line ending is not part of the command; every other character may be (the
    // text of `type` keeps its spaces).
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    std::string_view rest = line;
    while (!rest.empty() && IsSpace(rest.front())) rest.remove_prefix(1);
    // Leading blanks are already gone, so "  # note" is a comment too, and front() is only reached
    // when there is a character. A "#" further along has no such meaning: "click 3 # x" fails with
    // "# x" as an unexpected argument.
    if (TrimAscii(rest).empty() || rest.front() == '#') return {};
    const std::string_view name = NextWord(rest);

    HostCommand command;
    // A bare number clicks that widget.
    if (PositiveNumber(name) && TrimAscii(rest).empty()) {
        // "7" becomes a click on widget 7. "7 8" and "0" do not get here; they go on to the table,
        // where no such name exists, and end as unknown commands.
        command.kind = Kind::Click;
        command.widget = *PositiveNumber(name);
        return Parsed{command, {}};
    }
    const Verb* verb = nullptr;
    for (const Verb& candidate : kVerbs) {
        // The comparison is exact, so "Click" does not find "click".
        if (candidate.name == name) verb = &candidate;
    }
    if (verb == nullptr) {
        return Fail("未知命令 / unknown command: " + std::string(name) +
                    " (help 列出命令 / 'help' lists them)");
    }
    command.kind = verb->kind;

    // The three widget shapes share their first argument. It is read before the switch, so that
    // the cases below start right after the number.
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
            // Only the lower bound is checked, as the number of options is not known here.
            command.option = *option;
            break;
        }
        case Shape::WidgetText: {
            // The rest of the line after the one space or tab that ends the number, so
            // that leading and trailing spaces are typed too.
            if (!rest.empty()) rest.remove_prefix(1);
            // "type 3" and "type 3 " both end here with nothing to type, while "type 3  hi" keeps
            // its second space and gives " hi".
            if (rest.empty()) return Fail(Named(name) + "缺少文字 / text missing");
            command.text = std::string(rest);
            // Emptied because the check after the switch would otherwise refuse the text as an
            // unexpected argument.
            rest = {};
            break;
        }
        case Shape::Clock: {
            const std::string_view word = NextWord(rest);
            // A bare `clock` keeps the default ClockChange::Show.
            if (word.empty()) break;
            // The sign alone tells a move from a stamp: "-60" moves back a minute, "60" sets the
            // stamp 60. A negative stamp therefore cannot be set.
            const bool move = word.front() == '+' || word.front() == '-';
            const std::optional<int64_t> value = engine::Format::ParseInt64(word);
            // A word without a sign must also begin with a digit. The cast is needed because
            // isdigit is undefined for negative char values, which UTF-8 bytes can be.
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
            // from_chars stops at the first character it cannot use, so "5s" is caught by ptr !=
            // end. It also accepts "inf" and "nan", hence the isfinite test. "1.5" and "1e2" (100
            // seconds) pass.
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
    // Catches extra words for every shape, including those that take no argument: "pause now"
    // fails with "now".
    if (!TrimAscii(rest).empty()) {
        return Fail(Named(name) + "多余的参数 / unexpected argument: " + std::string(TrimAscii(rest)));
    }
    return Parsed{command, {}};
}

// There is no default case, so a compiler that checks enum switches can point out a new Kind
// missing here. `wait` and `clock` are not input, though they can make frames run.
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
    // Each command with what it does in Chinese, then in English; "\n" continues a
    // description on the next line, under the first.
    struct Entry {
        std::string_view usage, zh, en;
    };
    constexpr std::array kEntries{
        Entry{"click N (或 N)", "点击按钮 N", "clicks button N"},
        Entry{"type N TEXT",
              "在输入框 N 已有的文字之后输入 TEXT,然后提交 (已有的文字\n"
              "不清空;TEXT 是 N 后那一个空格或制表符之后的全部,空格保留;\n"
              "输入框的限制拒绝的字符不输入)",
              "types TEXT after the text input field N already holds (nothing is\n"
              "cleared; TEXT is all after the one space or tab that follows N,\n"
              "spaces kept; the field refuses what its limits refuse), then submits it"},
        Entry{"choose N K", "选择下拉框 N 的第 K 项", "picks option K of dropdown N"},
        Entry{"toggle N", "切换开关 N", "flips toggle N"},
        Entry{"press N", "在元素 N 上按下指针", "pointer press on element N"},
        Entry{"release N", "在元素 N 上松开指针", "pointer release on element N"},
        Entry{"leave N", "指针离开元素 N", "the pointer leaves element N"},
        Entry{"pause / resume", "暂停 / 恢复应用", "the application is paused / resumed"},
        Entry{"wait SECONDS", "运行这么多秒的游戏时间 (手动时钟随之前进)",
              "runs frames of game time (the manual clock moves with it)"},
        Entry{"clock", "显示 UTC 时钟", "tells the UTC clock"},
        Entry{"clock +S / -S", "把手动 UTC 时钟拨快 / 拨慢 S 秒,然后运行一帧",
              "moves the manual UTC clock S seconds forward / back, then runs a frame"},
        Entry{"clock STAMP",
              "把手动 UTC 时钟设为 STAMP (1970 年起的秒数),然后运行一帧\n"
              "(拨动或设定需要 --utc:系统时钟不会被拨动)",
              "sets the manual UTC clock to STAMP (seconds since 1970), then runs a frame\n"
              "(moving or setting needs --utc: the system clock is not moved)"},
        Entry{"show", "重新绘制界面", "draws the interface again"},
        Entry{"log", "打印调试日志", "prints the debug log"},
        Entry{"platform", "平台替身:启动结果,账号,云存档 (名称,摘要,时间),\n广告是否就绪,已播放几次广告",
              "the platform stand-ins: start-up result, account, cloud archives\n"
              "(name, summary, time), ad readiness and number of ads shown"},
        Entry{"help", "列出命令", "lists the commands"},
        Entry{"quit", "结束游戏 (输入结束,Ctrl-C 和 SIGTERM 也会结束)",
              "ends the game (so does the end of the input, Ctrl-C or SIGTERM)"},
    };
    constexpr std::size_t kColumn = 20;
    std::string help = "命令 / commands:\n";
    // Writes one description and ends it with a newline. Each "\n" inside the text is followed by
    // 20 spaces, so continued lines start under the first; without one, find gives npos and substr
    // takes the whole text.
    const auto describe = [&help](std::string_view text) {
        for (;;) {
            const std::size_t end = text.find('\n');
            help += text.substr(0, end);
            help += "\n";
            if (end == std::string_view::npos) break;
            help.append(kColumn, ' ');
            text.remove_prefix(end + 1);
        }
    };
    for (const Entry& entry : kEntries) {
        const std::string usage = "  " + std::string(entry.usage);
        help += usage;
        // Padded to the column a terminal shows, where a Chinese character takes two.
        std::size_t shown = 0;
        for (const char32_t c : engine::Utf8::ToCodePoints(usage)) shown += c < 0x80 ? 1 : 2;
        // "  click N (或 N)" takes 16 columns, 或 counting as two, so 4 spaces follow. A usage of 20
        // columns or more still gets one space, to keep it apart from its description.
        help.append(shown < kColumn ? kColumn - shown : 1, ' ');
        describe(entry.zh);
        help.append(kColumn, ' ');
        describe(entry.en);
    }
    return help;
}
