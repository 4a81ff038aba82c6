// Runs the built program for end-to-end tests: scripted commands in, its output and
// exit code out.
#pragma once
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/GameData.h"
#include "core/Renwuid.h"
#include "core/Renwujichushuxingscripts.h"
#include "core/Save.h"
#include "core/SaveFile.h"
#include "engine/BuildConfig.h"
#include "engine/Context.h"
#include "engine/Json.h"
#include "runs/Guaji.h"
#include "runs/Shijie.h"
#include "runs/Shijieleixing.h"
#include "scene/SceneBuilder.h"

extern char** environ;

namespace e2e {

namespace fs = std::filesystem;

struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

enum class Input { ScriptFile, StandardInput };

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// How to start a program for a test.
struct Launch {
    // The program first.
    std::vector<std::string> argv;
    // "NAME=value" entries that replace or add to the environment.
    std::vector<std::string> env;
    // Standard input: this file, or (when empty) a pipe the test holds open.
    fs::path input;
    fs::path errFile;
    // Empty: the test's own working folder.
    fs::path workingDir;
    // The largest file the program may write, as `ulimit -f` sets it.
    std::optional<rlim_t> fileSizeLimit;
    // A hung program is killed after this long.
    unsigned alarmSeconds = 20;
};

// A started program whose standard output the test reads as it comes.
class Child {
public:
    explicit Child(const Launch& launch) : errFile_(launch.errFile) {
        std::vector<std::string> argvText = launch.argv;
        std::vector<char*> argv;
        for (std::string& arg : argvText) argv.push_back(arg.data());
        argv.push_back(nullptr);

        std::vector<std::string> envText;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string current(*entry);
            bool replaced = false;
            for (const std::string& change : launch.env) {
                if (current.substr(0, current.find('=') + 1) == change.substr(0, change.find('=') + 1))
                    replaced = true;
            }
            if (!replaced) envText.push_back(current);
        }
        envText.insert(envText.end(), launch.env.begin(), launch.env.end());
        std::vector<char*> envp;
        for (std::string& entry : envText) envp.push_back(entry.data());
        envp.push_back(nullptr);

        int outPipe[2];
        int inPipe[2] = {-1, -1};
        // Closed on exec, so that no program holds the pipes of another (or the write end
        // of its own input, which would never let that input end).
        if (::pipe2(outPipe, O_CLOEXEC) != 0 || (launch.input.empty() && ::pipe2(inPipe, O_CLOEXEC) != 0))
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            // A hung program must not hang the suite: the alarm outlives exec and kills it.
            ::alarm(launch.alarmSeconds);
            sigset_t none;
            sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            const int in = launch.input.empty() ? inPipe[0] : ::open(launch.input.c_str(), O_RDONLY);
            const int err = ::open(launch.errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(in, STDIN_FILENO);
            ::dup2(outPipe[1], STDOUT_FILENO);
            ::dup2(err, STDERR_FILENO);
            if (!launch.workingDir.empty() && ::chdir(launch.workingDir.c_str()) != 0) ::_exit(126);
            if (launch.fileSizeLimit) {
                const rlimit limit{*launch.fileSizeLimit, *launch.fileSizeLimit};
                ::setrlimit(RLIMIT_FSIZE, &limit);
            }
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        ::close(outPipe[1]);
        outFd_ = outPipe[0];
        if (inPipe[0] >= 0) {
            ::close(inPipe[0]);
            inFd_ = inPipe[1];
        }
    }
    ~Child() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        CloseInput();
        if (outFd_ >= 0) ::close(outFd_);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // Reads standard output until `marker` has come (at or after byte `from`); false if
    // the output ended first.
    bool ReadUntil(const std::string& marker, std::size_t from = 0) {
        while (out_.find(marker, from) == std::string::npos) {
            if (!ReadSome()) return false;
        }
        return true;
    }
    // The same, but false as soon as nothing more has come for `quietSeconds`: a guard
    // that ends a test waiting on a program that hangs, long before the alarm does.
    bool ReadUntilUnlessQuiet(const std::string& marker, int quietSeconds) {
        while (out_.find(marker) == std::string::npos) {
            pollfd ready{outFd_, POLLIN, 0};
            if (outFd_ < 0 || ::poll(&ready, 1, quietSeconds * 1000) <= 0 || !ReadSome()) return false;
        }
        return true;
    }
    void Signal(int signal) const { ::kill(pid_, signal); }
    // Writes `text` to the held-open standard input; false when it cannot.
    bool Write(const std::string& text) {
        std::size_t done = 0;
        while (inFd_ >= 0 && done < text.size()) {
            const ssize_t put = ::write(inFd_, text.data() + done, text.size() - done);
            if (put < 0 && errno == EINTR) continue;
            if (put <= 0) return false;
            done += static_cast<std::size_t>(put);
        }
        return inFd_ >= 0;
    }
    // Everything read from standard output so far.
    const std::string& Output() const { return out_; }
    void CloseInput() {
        if (inFd_ >= 0) ::close(inFd_);
        inFd_ = -1;
    }
    // Ends the input, reads the rest of the output and waits for the program.
    Outcome Finish() {
        CloseInput();
        while (ReadSome()) {
        }
        Outcome outcome;
        int status = 0;
        if (pid_ > 0 && ::waitpid(pid_, &status, 0) == pid_)
            outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        pid_ = -1;
        outcome.out = out_;
        outcome.err = ReadFile(errFile_);
        return outcome;
    }

private:
    bool ReadSome() {
        if (outFd_ < 0) return false;
        char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(outFd_, buffer, sizeof buffer);
            if (got > 0) {
                out_.append(buffer, static_cast<std::size_t>(got));
                return true;
            }
            if (got < 0 && errno == EINTR) continue;
            return false;
        }
    }

    pid_t pid_ = -1;
    int outFd_ = -1;
    int inFd_ = -1;
    std::string out_;
    fs::path errFile_;
};

// The launch of xingtu with `args`; the script goes in through --script or standard
// input. `env` entries ("NAME=value") replace or add to the environment.
inline Launch XingtuLaunch(const fs::path& dir, std::vector<std::string> args, const std::string& script,
                           Input input = Input::ScriptFile, const std::vector<std::string>& env = {}) {
    const fs::path scriptPath = dir / "script.txt";
    { std::ofstream(scriptPath, std::ios::binary) << script; }
    if (input == Input::ScriptFile) {
        args.push_back("--script");
        args.push_back(scriptPath.string());
    }
    Launch launch;
    launch.argv = {XINGTU_BINARY};
    launch.argv.insert(launch.argv.end(), args.begin(), args.end());
    launch.env = env;
    launch.input = input == Input::StandardInput ? scriptPath : fs::path("/dev/null");
    launch.errFile = dir / "stderr.txt";
    return launch;
}

inline Outcome RunXingtu(const fs::path& dir, std::vector<std::string> args, const std::string& script,
                         Input input = Input::ScriptFile, const std::vector<std::string>& env = {}) {
    return Child(XingtuLaunch(dir, std::move(args), script, input, env)).Finish();
}

inline const std::vector<std::string> kProbe{"--scene", "probe", "--seed", "1", "--utc", "1700000000"};

// The probe with its data folder and a configuration of its own, so that nothing is
// reported on standard error.
inline std::vector<std::string> ProbeIn(const fs::path& dir) {
    const fs::path config = dir / "probe.conf";
    if (!fs::exists(config)) std::ofstream(config) << "# test values\nsample.key = value\n";
    std::vector<std::string> args = kProbe;
    for (const std::string& extra :
         {std::string("--data"), (dir / "data").string(), std::string("--config"), config.string()}) {
        args.push_back(extra);
    }
    return args;
}

// The transcript cut at each echoed command: {"", start-up output}, {"click 1", ...}, ...
inline std::vector<std::pair<std::string, std::string>> Segments(const std::string& out) {
    std::vector<std::pair<std::string, std::string>> segments{{"", ""}};
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("> ", 0) == 0) {
            segments.emplace_back(line.substr(2), "");
        } else {
            segments.back().second += line + "\n";
        }
    }
    return segments;
}

// The number the drawing gives the widget labelled `label` ("[N] label" on a line of its
// own, indented or not), the `nth` such widget when several share the label; -1 when
// none shows.
inline int WidgetNumber(const std::string& drawing, const std::string& label, int nth = 1) {
    std::istringstream lines(drawing);
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t open = line.find_first_not_of(' ');
        if (open == std::string::npos || line[open] != '[') continue;
        const std::size_t close = line.find("] ", open);
        if (close == std::string::npos || line.substr(close + 2) != label) continue;
        try {
            const int number = std::stoi(line.substr(open + 1, close - open - 1));
            if (--nth == 0) return number;
        } catch (...) {
            continue;
        }
    }
    return -1;
}

// One command of a host script and what the drawing after it shows and does not show.
struct Step {
    std::string command;
    std::vector<std::string> shows;
    std::vector<std::string> hides;
};

// The commands of `steps`, one a line, then quit.
inline std::string Script(const std::vector<Step>& steps) {
    std::string script;
    for (const Step& step : steps) script += step.command + "\n";
    return script + "quit\n";
}

// What a step's command printed shows everything its step names and nothing it hides.
inline void ExpectShown(const std::string& shown, const Step& step) {
    for (const std::string& text : step.shows) EXPECT_THAT(shown, ::testing::HasSubstr(text));
    for (const std::string& text : step.hides) EXPECT_THAT(shown, ::testing::Not(::testing::HasSubstr(text)));
}

// Checks a run of Script(steps): it ended well, and each command's drawing shows what its
// step says.
inline void CheckSteps(const Outcome& run, const std::vector<Step>& steps) {
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto segments = Segments(run.out);
    ASSERT_EQ(segments.size(), steps.size() + 2) << run.out;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto& [command, shown] = segments[i + 1];
        SCOPED_TRACE(testing::Message() << "step " << i + 1 << ": " << command);
        ASSERT_EQ(command, steps[i].command);
        ExpectShown(shown, steps[i]);
    }
}

// Writes `file` as the save file of the data folder `dataDir` with the build's key, so a
// host script can start on a prepared game. False when the key is missing or the write
// failed.
inline bool WriteSaveFile(const fs::path& dataDir, const SaveFile& file) {
    engine::BuildConfig config;
    if (!config.Load(XINGTU_CONFIG_FILE)) return false;
    const std::optional<std::string> key = config.Get("save.key");
    const std::optional<std::string> iv = config.Get("save.iv");
    if (!key || !iv) return false;
    const engine::FileValue<std::string> cipher = Save::Encrypt(engine::Json::ToText(file), *key, *iv);
    if (!cipher.value) return false;
    fs::create_directories(dataDir);
    std::ofstream out(dataDir / Save::Zhucundang, std::ios::binary);
    out << *cipher.value;
    return static_cast<bool>(out.flush());
}

// The game driven one command at a time through a held-open standard input, so that a
// test can press a widget by the number the last drawing gave it. After each command the
// session sends `clock`, whose one answer line marks the end of the command's output.
class Session {
public:
    Session(const fs::path& dir, std::vector<std::string> args, const std::vector<std::string>& env = {})
        : child_([&] {
              Launch launch = XingtuLaunch(dir, std::move(args), "", Input::StandardInput, env);
              launch.input.clear();
              return launch;
          }()) {
        Record(Await());
    }

    // What the last command printed (at first: the first drawing).
    const std::string& Last() const { return last_; }

    // Sends one command line and answers what it printed.
    const std::string& Send(const std::string& command) {
        if (!child_.Write(command + "\n")) ADD_FAILURE() << "the game took no more input: " << command;
        Record(Await());
        return last_;
    }

    // The number the last drawing gives the widget labelled `label`; -1 (and a failure)
    // when none shows. Commands that draw nothing (`log`, `clock`) leave the last drawing
    // as it was.
    int Number(const std::string& label) {
        const int number = WidgetNumber(drawing_, label);
        if (number < 0) ADD_FAILURE() << "no widget labelled " << label << " in:\n" << drawing_;
        return number;
    }

    // Clicks the widget labelled `label` in the last drawing.
    const std::string& Click(const std::string& label) {
        return Send("click " + std::to_string(Number(label)));
    }

    // `command` with each "{label}" in it replaced by the number the last drawing gives
    // the widget labelled so, "{label#2}" by the second one's: "type {数量} 2". A label
    // that does not show fails the test and gives 0, which the game refuses.
    std::string Fill(const std::string& command) const {
        std::string filled;
        std::size_t at = 0;
        for (std::size_t open = command.find('{'); open != std::string::npos; open = command.find('{', at)) {
            const std::size_t close = command.find('}', open);
            if (close == std::string::npos) break;
            std::string label = command.substr(open + 1, close - open - 1);
            int nth = 1;
            if (const std::size_t hash = label.rfind('#');
                hash != std::string::npos && hash + 1 < label.size() &&
                label.find_first_not_of("0123456789", hash + 1) == std::string::npos) {
                nth = std::stoi(label.substr(hash + 1));
                label.erase(hash);
            }
            const int number = WidgetNumber(drawing_, label, nth);
            if (number < 0)
                ADD_FAILURE() << "no widget labelled " << label << " (" << nth << ") in:\n" << drawing_;
            filled += command.substr(at, open - at) + std::to_string(number < 0 ? 0 : number);
            at = close + 1;
        }
        return filled + command.substr(at);
    }

    // Quits and waits for the program.
    Outcome Finish() {
        child_.Write("quit\n");
        return child_.Finish();
    }

private:
    void Record(std::string printed) {
        if (printed.find("----\n") != std::string::npos) drawing_ = printed;
        last_ = std::move(printed);
    }

    std::string Await() {
        const std::size_t from = child_.Output().size();
        const std::string echo = "> clock\n";
        if (!child_.Write("clock\n") || !child_.ReadUntil(echo, from)) return child_.Output().substr(from);
        const std::size_t marker = child_.Output().find(echo, from);
        // The clock's answer is one line.
        child_.ReadUntil("\n", marker + echo.size());
        std::string printed = child_.Output().substr(from, marker - from);
        // The command's own echo is not part of what it printed.
        if (printed.rfind("> ", 0) == 0) printed.erase(0, printed.find('\n') + 1);
        return printed;
    }

    Child child_;
    std::string last_;
    std::string drawing_;
};

// Plays `steps` one at a time in `session`, each command filled in from the drawing before
// it (Session::Fill), and checks what each one's output shows and does not show; then
// quits and checks that the game ended well, no line refused.
inline void PlaySteps(Session& session, const std::vector<Step>& steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "step " << i + 1 << ": " << steps[i].command);
        const std::string& shown = session.Send(session.Fill(steps[i].command));
        ExpectShown(shown, steps[i]);
    }
    const Outcome run = session.Finish();
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

// A host script's test: its own temporary data folder, gone with the test.
class DataFolderTest : public ::testing::Test {
protected:
    engine::Context ctx;
    fs::path dir = ctx.DataFolder();
};

// A slot in play in the first world, with one hero, last left and last in its world at
// `now`, so a start at `now` owes no time away. Build it under an engine::Context.
inline std::shared_ptr<GameData> SlotInPlay(int64_t now) {
    auto slot = std::make_shared<GameData>();
    slot->banben = Save::dangqianbanben;
    slot->Jueselist.emplace_back();
    slot->fabushijian = Guaji::fabushijian;
    slot->zuihoutuichu = now;
    Shijie shijie;
    shijie.Leixing = Shijieleixing::Yuanshishijie;
    shijie.Jiesuo = true;
    shijie.lastEnterTime = now;
    slot->Shijielist.push_back(shijie);
    return slot;
}

// SlotInPlay with its first hero unlocked as a new game unlocks it, so a run can start.
// Build it under an engine::Context, whose scene this builds.
inline std::shared_ptr<GameData> SlotWithTheFirstHero(engine::Context& ctx, int64_t now) {
    SceneBuilder::Install(ctx.GetScene());
    std::shared_ptr<GameData> slot = SlotInPlay(now);
    slot->Jueselist.clear();
    Renwujichushuxingscripts::Instance()->Jiesuojuese(Renwuid::Liweian, slot.get());
    return slot;
}

// The road from the town into the first fight of a normal run with the first hero at
// difficulty 0, as steps; the last one shows the first floor's beetle.
inline std::vector<Step> RoadToTheFirstFight() {
    std::vector<Step> steps;
    for (const char* label : {"冒险", "地下迷宫", "莉薇安", "常规模式", "难度0", "开始"})
        steps.push_back({std::string("click {") + label + "}", {}, {}});
    steps.push_back({"click {开始战斗}", {"[1] 巨型甲虫\n"}, {}});
    return steps;
}

// A file that has been played once and holds only `slot`.
inline SaveFile FileOf(std::shared_ptr<GameData> slot) {
    SaveFile file;
    file.Zongyouxicishu = 1;
    file.Cundanglist.push_back(std::move(slot));
    return file;
}

// The save file of `dataDir` (or the file `name` beside it), read with the build's key;
// none when it cannot be read.
inline std::optional<SaveFile> ReadSaveFile(const fs::path& dataDir, const char* name = Save::Zhucundang) {
    engine::BuildConfig config;
    if (!config.Load(XINGTU_CONFIG_FILE)) return std::nullopt;
    const std::optional<std::string> key = config.Get("save.key");
    const std::optional<std::string> iv = config.Get("save.iv");
    if (!key || !iv) return std::nullopt;
    const auto plain = Save::Decrypt(ReadFile(dataDir / name), *key, *iv);
    if (!plain.value) return std::nullopt;
    return engine::Json::FromText<SaveFile>(*plain.value);
}

}  // namespace e2e
