/*
 * Turns the program's arguments into a HostOptions value, or into a message about the first thing
 * wrong with them. Parse walks the list once from left to right, takes each value from the same
 * argument or from the next one, and checks its range on the spot. Rules about combinations wait
 * until the loop is over, because options may come in any order. Nothing is printed and the
 * program is not ended here; the caller gets the result and decides.
 */
#include "app/HostOptions.h"

#include <charconv>
#include <string_view>

#include "engine/Format.h"

namespace {

// from_chars takes no sign for an unsigned type, so "-1" and "+1" fail. A number above 64 bits
// fails through ec, and "12x" because ptr stops before the end.
std::optional<uint64_t> ParseSeed(std::string_view text) {
    uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Seconds from 0 to an hour, as a plain decimal.
std::optional<double> ParseSeconds(std::string_view text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The range is written as a negated "inside" test so that "nan", which from_chars accepts, is
    // refused too: every comparison with it is false.
    if (text.empty() || ec != std::errc() || ptr != end || !(value >= 0.0 && value <= 3600.0))
        return std::nullopt;
    return value;
}

HostOptions::Parsed Fail(std::string message) {
    return HostOptions::Parsed{std::nullopt, std::move(message)};
}

}  // namespace

// An option given twice keeps its last value: "--seed 1 --seed 2" gives 2.
HostOptions::Parsed HostOptions::Parse(const std::vector<std::string>& args) {
    HostOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        // Only the first "=" splits, so "--data=a=b" has the value "a=b". "--data=" has a value
        // that is empty, which is not the same as having none. "-h=1" is not split, as it lacks
        // the second dash, and ends as an unknown option.
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        if (name == "--help" || name == "-h") {
            if (value) return Fail("选项 --help 不带参数 / option --help takes no value");
            // Parsing goes on after --help, so a mistake later in the line is still reported
            // instead of the help request.
            options.help = true;
            continue;
        }
        if (name == "--web") {
            if (value) return Fail("选项 --web 不带参数 / option --web takes no value");
            options.web = true;
            continue;
        }
        const bool known = name == "--data" || name == "--seed" || name == "--script" || name == "--config" ||
                           name == "--utc" || name == "--scene" || name == "--platform-latency" ||
                           name == "--ad-load-delay" || name == "--ad-length" || name == "--port" ||
                           name == "--bind";
        // Tested before a value is fetched, so that a misspelt last option is reported as unknown
        // and not as lacking a value.
        if (!known) {
            if (name.rfind("-", 0) == 0) return Fail("未知选项 / unknown option: " + name);
            return Fail("多余的参数 / unexpected argument: " + name);
        }
        if (!value) {
            if (i + 1 >= args.size())
                return Fail("选项 " + name + " 缺少参数 / option " + name + " needs a value");
            // The next argument is taken whatever it looks like: "--data --web" names a folder
            // "--web". Moving i on keeps it from being read again as an option.
            value = args[++i];
        }
        if (name == "--data" || name == "--script" || name == "--config") {
            // An empty string in these fields stands for "use the default", so one given on
            // purpose has to be refused.
            if (value->empty())
                return Fail("选项 " + name + " 的参数为空 / option " + name + " has an empty value");
            (name == "--data"     ? options.dataFolder
             : name == "--script" ? options.scriptFile
                                  : options.configFile) = *value;
        } else if (name == "--port") {
            const std::optional<int32_t> port = engine::Format::ParseInt32(*value);
            if (!port || *port < 1 || *port > 65535)
                return Fail("--port 需要 1 到 65535 / --port needs 1 to 65535: " + *value);
            options.port = *port;
        } else if (name == "--bind") {
            if (value->empty()) return Fail("选项 --bind 的参数为空 / option --bind has an empty value");
            options.bindAddress = *value;
        } else if (name == "--seed") {
            // Stored before it is checked, which does no harm because a failure returns no options
            // at all.
            options.seed = ParseSeed(*value);
            if (!options.seed)
                return Fail("种子必须是非负整数 / --seed needs a non-negative integer: " + *value);
        } else if (name == "--utc") {
            options.utc = engine::Format::ParseInt64(*value);
            if (!options.utc)
                return Fail("--utc 需要整数秒 / --utc needs whole seconds since 1970: " + *value);
        } else if (name == "--platform-latency") {
            const std::optional<int32_t> frames = engine::Format::ParseInt32(*value);
            if (!frames || *frames < 1 || *frames > 600)
                return Fail(
                    "--platform-latency 需要 1 到 600 帧 / --platform-latency needs 1 to 600 frames: " +
                    *value);
            options.platformLatency = *frames;
        } else if (name == "--ad-load-delay" || name == "--ad-length") {
            const std::optional<double> seconds = ParseSeconds(*value);
            if (!seconds)
                return Fail(name + " 需要 0 到 3600 秒 / " + name + " needs 0 to 3600 seconds: " + *value);
            (name == "--ad-load-delay" ? options.adLoadDelay : options.adLength) = *seconds;
        } else if (*value == "game") {
            // Of the known names only --scene is left at this point. A name added to the list
            // above without a branch of its own would have its value read as a scene.
            options.scene = SceneKind::Game;
        } else if (*value == "probe") {
            options.scene = SceneKind::Probe;
        } else {
            return Fail("未知场景 / unknown scene (game, probe): " + *value);
        }
    }
    // A script plays the console's commands; the page plays a person's taps.
    if (options.web && !options.scriptFile.empty())
        return Fail("--web 和 --script 不能同时使用 / --web and --script do not mix");
    // The port can be unset, so its presence is tested. The address has no unset state and is
    // compared with its default, so this literal must stay equal to the initial value in the
    // header.
    if (!options.web && (options.port || options.bindAddress != "127.0.0.1"))
        return Fail("--port 和 --bind 只用于 --web / --port and --bind are for --web only");
    return Parsed{options, {}};
}

// Fixed text, not derived from Parse: a new option needs a line here as well as its place in the
// list of known names and its branch.
std::string HostOptions::Usage() {
    return "用法 / usage: xingtu [options]\n"
           "  --data DIR       data folder (default $XDG_DATA_HOME/xingtu, else ~/.local/share/xingtu)\n"
           "  --seed N         fixes the random numbers\n"
           "  --script FILE    reads commands from FILE instead of standard input\n"
           "  --config FILE    build configuration (default xingtu.conf beside the program)\n"
           "  --utc STAMP      manual UTC clock starting at STAMP (seconds since 1970)\n"
           "  --scene NAME     game (default) or probe (the host's own test scene)\n"
           "  --platform-latency FRAMES  frames before the account and cloud stand-ins answer (default 1)\n"
           "  --ad-load-delay SECONDS    seconds an ad of the ad stand-in takes to load (default 1)\n"
           "  --ad-length SECONDS        seconds an ad plays (default 2)\n"
           "  --web            plays in a browser page served on this machine instead of the console\n"
           "  --port N         the web page's port (default 8630, or the next free one)\n"
           "  --bind ADDRESS   the address the web page listens on (default 127.0.0.1: this machine only)\n"
           "  --help           prints this text\n"
           "Exit codes: 0 done, 1 a scripted line was refused (or the run failed), 2 a bad command\n"
           "line or script file, 130/143 ended by Ctrl-C/SIGTERM (as 'quit' ends it).\n"
           "Type 'help' once running for the commands.\n";
}
