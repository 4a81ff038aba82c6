/*
 * Runs the game from a script, a terminal or a web page. Main picks the mode, Start builds the
 * context and the scene, and Play or PlayWeb then turns input into HostCommands, which Apply
 * carries out on widgets while RunFrames moves the game on. Widget numbers are not stored: they
 * come from a fresh Screen capture at each lookup, so a number holds only until the scene changes.
 * Start has to succeed before either loop, since both use context_, and both loops end through
 * Quit, with the destructor as the fallback.
 */
#include "app/Host.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "app/ConsoleText.h"
#include "app/LineReader.h"
#include "app/ProbeScene.h"
#include "app/Screen.h"
#include "app/StopSignal.h"
#include "app/WebInput.h"
#include "app/WebServer.h"
#include "engine/Context.h"
#include "engine/Num.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Utf8.h"
#include "engine/Widgets.h"
#include "peizhi/PlayAds.h"
#include "peizhi/Tapdenglu.h"
#include "scene/SceneBuilder.h"
#include "sdk/AccountService.h"
#include "sdk/CloudSaveService.h"
#include "sdk/RewardedVideoService.h"

namespace {

// Colours in a terminal; CLICOLOR_FORCE (not "0") asks for them in a pipe or file too, so
// a script's output can show them; a non-empty NO_COLOR turns them off either way.
bool ColourWanted() {
    const char* none = std::getenv("NO_COLOR");
    if (none != nullptr && *none != '\0') return false;
    const char* force = std::getenv("CLICOLOR_FORCE");
    if (force != nullptr && *force != '\0' && std::string_view(force) != "0") return true;
    return ::isatty(STDOUT_FILENO) == 1;
}

// $XDG_DATA_HOME/xingtu, else ~/.local/share/xingtu; empty when neither can be known.
std::string DefaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is invalid and ignored, as the base-directory rules say.
    if (xdg != nullptr && *xdg != '\0' && std::filesystem::path(xdg).is_absolute()) {
        return (std::filesystem::path(xdg) / "xingtu").string();
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0')
        return (std::filesystem::path(home) / ".local/share/xingtu").string();
    // Main takes the empty answer as a reason to stop with code 2 and ask for --data.
    return {};
}

// xingtu.conf in the folder of the running program.
std::string DefaultConfigFile(const char* argv0) {
    std::error_code ec;
    // The link names the running binary even when argv[0] is a bare name found through PATH. The
    // error_code overload reports a failure without throwing, and argv0, resolved against the
    // current folder, then takes its place.
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || program.empty()) program = std::filesystem::absolute(argv0 != nullptr ? argv0 : "xingtu", ec);
    return (program.parent_path() / "xingtu.conf").string();
}

}  // namespace

int Host::Main(int argc, char** argv) {
    // Before anything is built, so that no signal finds the game half made.
    StopSignal::Install();
    try {
        // Leaves out the program name. With an argc of 0 there is none, and starting at argv + 1
        // would put the start of the range past its end.
        const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
        HostOptions::Parsed parsed = HostOptions::Parse(args);
        // Exit code 2 stands for options, a folder setting or a script that cannot be used; no
        // context has been built when it is returned.
        if (!parsed.options) {
            std::cerr << "xingtu: " << parsed.error << "\n(xingtu --help 查看用法 / for the usage)\n";
            return 2;
        }
        HostOptions options = *parsed.options;
        // Answered before the data folder is worked out, so the usage can be read even where HOME
        // is not set.
        if (options.help) {
            std::cout << HostOptions::Usage() << HostCommand::Help();
            return 0;
        }
        if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder();
        if (options.dataFolder.empty()) {
            std::cerr << "xingtu: 不知道数据文件夹在哪里,请用 --data 指定 / no data folder: HOME is not set, "
                         "use --data\n";
            return 2;
        }
        const std::string configFile =
            options.configFile.empty() ? DefaultConfigFile(argc > 0 ? argv[0] : nullptr) : options.configFile;
        int scriptFd = STDIN_FILENO;
        if (!options.scriptFile.empty()) {
            scriptFd = ::open(options.scriptFile.c_str(), O_RDONLY | O_CLOEXEC);
            struct stat info {};
            if (scriptFd < 0 || ::fstat(scriptFd, &info) != 0) {
                std::cerr << "xingtu: 无法打开脚本 / cannot open the script: " << options.scriptFile << "\n";
                return 2;
            }
            // Opening a folder with O_RDONLY succeeds, so without this test the mistake would show
            // only when the first line is read.
            if (S_ISDIR(info.st_mode)) {
                std::cerr << "xingtu: 脚本是文件夹,不是文件 / the script is a folder, not a file: "
                          << options.scriptFile << "\n";
                return 2;
            }
        }
        // A script file is never interactive, even with a terminal on standard input. The flag
        // brings the prompt, and switches off both the echo and the exit code for refused lines.
        const bool interactive = options.scriptFile.empty() && ::isatty(STDIN_FILENO) == 1;
        const bool colour = ColourWanted();

        if (options.web) {
            Host host(std::cout, false, colour);
            // Has to be cleared before Start, which would otherwise print the first drawing and
            // the help hint on the console.
            host.drawing_ = false;
            WebServer server;
            std::string error;
            // The server comes before the game, so an address or port it cannot use ends the run
            // before the data folder is created or locked.
            if (!server.Start(options.bindAddress, options.port, error)) {
                std::cerr << "xingtu: 网页服务无法启动 / the web page cannot be served: " << error << "\n";
                return 1;
            }
            // FolderInUse tells the two failures of Start apart: 3 when another game holds the
            // folder, 1 when it cannot be created.
            if (!host.Start(options, configFile, std::cerr)) return host.FolderInUse() ? kFolderInUseCode : 1;
            std::cout << "在浏览器中打开 / open in a browser: " << server.Address() << "\n";
            if (options.bindAddress != "127.0.0.1" && options.bindAddress != "localhost")
                std::cout << "注意:网页在 " << options.bindAddress
                          << " 上监听,网络上的其他设备也能打开 / note: listening on " << options.bindAddress
                          << ", so other devices on the network can open the page too\n";
            std::cout << "输入 quit 结束游戏 / type quit to end the game\n" << std::flush;
            LineReader reader(STDIN_FILENO);
            host.PlayWeb(server, reader);
            server.Stop();
            // 128 plus the signal number is the shell's own convention: SIGTERM, which is 15,
            // gives 143.
            return host.StoppedBy() != 0 ? 128 + host.StoppedBy() : 0;
        }
        // The echo is the opposite of interactive: a terminal already shows what is typed, while a
        // piped script would leave only the effects in the output.
        Host host(std::cout, !interactive, colour);
        if (!host.Start(options, configFile, std::cerr)) return host.FolderInUse() ? kFolderInUseCode : 1;
        LineReader reader(scriptFd);
        host.Play(reader, interactive);
        int code = 0;
        // A replay with a typo must not pass for a good one; at the terminal the "!"
        // line already said it.
        if (!interactive && host.RefusedLines() > 0) {
            const std::string count = std::to_string(host.RefusedLines());
            std::cerr << "xingtu: " << count << " 行命令被拒绝 / " << count
                      << (host.RefusedLines() == 1 ? " line was" : " lines were") << " refused\n";
            code = 1;
        }
        // Comes after the refused lines, so a stop signal replaces their code 1.
        if (host.StoppedBy() != 0) code = 128 + host.StoppedBy();
        if (scriptFd != STDIN_FILENO) ::close(scriptFd);
        return code;
    } catch (const std::exception& error) {
        std::cerr << "xingtu: 意外错误 / unexpected error: " << error.what() << "\n";
        return 1;
    }
}

Host::Host(std::ostream& out, bool echo, bool colour) : out_(out), echo_(echo), colour_(colour) {}

Host::~Host() {
    // context_ is null when Start was not called or gave up early, and quit_ is set once a loop
    // has ended the game. Both tests are needed: the first because Quit uses the context, the
    // second so that the scene is not told twice.
    if (context_ != nullptr && !quit_) Quit();
}

bool Host::Start(const HostOptions& options, const std::string& configFile, std::ostream& err) {
    std::error_code ec;
    // Makes missing parent folders too. A folder that is already there leaves ec clear, so a
    // second run passes.
    std::filesystem::create_directories(options.dataFolder, ec);
    if (ec) {
        // Running on would lose every save: stop here and say why.
        err << "xingtu: 无法创建数据文件夹 / cannot create the data folder " << options.dataFolder << ": "
            << ec.message() << "\n";
        return false;
    }
    engine::ContextOptions contextOptions;
    contextOptions.dataFolder = options.dataFolder;
    contextOptions.seed = options.seed;
    contextOptions.configFile = configFile;
    // Only the kind of clock is chosen here. Its time is set further down, once the folder is
    // known to be free.
    contextOptions.manualClock = options.utc.has_value();
    context_ = std::make_unique<engine::Context>(std::move(contextOptions));
    if (context_->DataFolderInUse()) {
        // The other game keeps its files to itself: this one ends before it builds
        // anything that could read or write them.
        folderInUse_ = true;
        // Puts context_ back to null, so that the destructor does not call Quit for a scene that
        // was never built.
        context_.reset();
        err << "xingtu: 数据文件夹正被另一个游戏使用,同一个文件夹不能同时运行两个游戏 / "
               "the data folder is in use by another game: "
            << options.dataFolder << "\n";
        return false;
    }
    // A folder that cannot be locked only earns a warning and the game goes on, unlike one that is
    // known to be in use.
    if (const engine::FileStore::Lock& lock = context_->FolderLock();
        lock.status == engine::FileStore::LockStatus::Unavailable) {
        err << "xingtu: 数据文件夹无法加锁,另一个游戏同时使用它时不会被发现 / "
               "the data folder could not be locked: "
            << lock.message << "\n";
    }
    // Done before the scene is built, so that the build and the first frame already see the given
    // time.
    if (options.utc) context_->GetClock().SetManual(*options.utc);

    const engine::FileResult& config = context_->GetConfig().LoadResult();
    if (!config) {
        err << "xingtu: 构建配置没有读入,需要它的功能会各自报错 / the build configuration was not loaded; "
               "features that need it report their own errors: "
            << config.message << "\n";
    }

    // Before the scene: its first start-up and loads already take these.
    if (options.platformLatency) {
        sdk::AccountService::Get().SetLatency(*options.platformLatency);
        sdk::CloudSaveService::Get().SetLatency(*options.platformLatency);
    }
    if (options.adLoadDelay) sdk::RewardedVideoService::Get().SetLoadDelay(*options.adLoadDelay);
    if (options.adLength) sdk::RewardedVideoService::Get().SetAdLength(*options.adLength);

    engine::Scene& scene = context_->GetScene();
    if (options.scene == HostOptions::SceneKind::Probe) {
        scene.SetBuilder(&ProbeScene::Build);
        scene.Build();
    } else {
        SceneBuilder::Install(scene);
    }
    // The scene's Start pass runs inside a frame, so drawing straight after the build would show a
    // scene that has not started.
    Frame();
    if (drawing_) {
        Draw();
        out_ << kHelpHint << "\n" << std::flush;
    }
    return true;
}

// Each round plays at most one input of the page, runs a frame, publishes it and spends what is
// left of the frame's time waiting for the terminal. Reading the terminal is therefore also what
// paces the frames.
void Host::PlayWeb(WebServer& server, LineReader& in) {
    using Clock = std::chrono::steady_clock;
    const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameStep));
    auto next = Clock::now();
    bool terminal = true;
    while (!quit_ && StopSignal::Received() == 0) {
        // One input of the page per frame, as the console plays one command per frame.
        if (const std::optional<std::string> message = server.NextInput()) ApplyWebMessage(*message);
        // ApplyWebMessage runs no frame of its own, so this is the one frame of the round, plus
        // those a reload calls for. PlayWebMessage in its place would run two.
        RunFrames(1);
        // The new sounds travel with the drawing, because Draw, which lists them on the console,
        // is not called in this loop.
        server.Publish(WebDrawing(), sounds_.NewPlays(context_->GetScene()));
        out_ << std::flush;

        // Counts on from the planned time and not from now, so that a frame that ends a little
        // late does not push back all those after it.
        next += step;
        // Four steps are about 67 ms: a lag of 50 ms is made up by frames that do not wait, while
        // one of 100 ms is dropped.
        const auto now = Clock::now();
        // Behind by more than a few frames (a long save, a paused process): catch up on the
        // clock rather than racing through the missed frames.
        if (now - next > 4 * step) next = now;
        // Cut to whole milliseconds, so a full step of 16.67 ms waits 16. The planned time moves
        // by the exact step, so the lost fraction does not add up. When the loop is behind, the
        // value can be negative.
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next - now).count();
        if (terminal) {
            std::string line;
            const LineReader::Result got = in.Next(line, static_cast<int>(std::max<int64_t>(wait, 0)));
            // The end of the terminal's input does not end the web game. From then on the loop
            // sleeps between frames, and a stop signal is what ends it.
            if (got == LineReader::Result::End) terminal = false;
            if (got == LineReader::Result::Stopped) break;
            if (got == LineReader::Result::Line) {
                const HostCommand::Parsed parsed = HostCommand::Parse(line);
                if (parsed.command && parsed.command->kind == HostCommand::Kind::Quit) {
                    Quit();
                    break;
                }
                // A line that gives neither a command nor an error, such as an empty one, gets no
                // answer.
                if (parsed.command || !parsed.error.empty())
                    out_ << "· 网页模式下终端只接受 quit / with --web the terminal takes only quit\n"
                         << std::flush;
            }
        } else if (wait > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(wait));
        }
    }
    if (const int signal = StopSignal::Received(); signal != 0 && !quit_) {
        stoppedBy_ = signal;
        out_ << "· 收到 " << StopSignal::Name(signal) << ",像 quit 一样结束 / " << StopSignal::Name(signal)
             << ": ending as quit does\n";
    }
    if (!quit_) Quit();
}

// Captures into web_, the same snapshot that CommandFor later asks to turn an id sent by the page
// back into a widget.
std::vector<WebSnapshot::Node> Host::WebDrawing() {
    return web_.Capture(context_->GetScene());
}

// For playing a message outside the real-time loop. The frame runs only when the message led to a
// command that Apply accepted, so a refused message does not move game time.
bool Host::PlayWebMessage(std::string_view message) {
    if (!ApplyWebMessage(message)) return false;
    Frame();
    return true;
}

bool Host::ApplyWebMessage(std::string_view message) {
    lineRefused_ = false;
    const WebInput::Parsed parsed = WebInput::Parse(message);
    if (!parsed.input) {
        Error("网页发来的消息无效,已忽略 / a malformed message from the page, ignored: " + parsed.error);
        return false;
    }
    // The input is turned into a console command so that page and console pass through the same
    // checks in Apply.
    const std::optional<HostCommand> command = CommandFor(*parsed.input);
    return command && Apply(*command);
}

// Finds the widget the page means, then looks up its number in a fresh Screen capture, so the page
// can click or type only where the console could. Scrolling is the exception: it is carried out
// here and yields no command.
std::optional<HostCommand> Host::CommandFor(const WebInput& input) {
    engine::Widget* widget = nullptr;
    if (input.kind == WebInput::Kind::Escape) {
        // The back or close button of the panel in front: the last one drawn.
        Screen screen(false);
        screen.Capture(context_->GetScene());
        // Runs from the highest number down and stops at the first match: with two panels that
        // both show 关闭, the one numbered later is closed and the other stays.
        for (auto it = screen.Numbered().rbegin(); it != screen.Numbered().rend() && widget == nullptr;
             ++it) {
            engine::Widget* candidate = it->Get();
            auto* button = dynamic_cast<engine::Button*>(candidate);
            // A disabled button does not end the search, which goes on to the buttons numbered
            // before it.
            if (button == nullptr || !button->interactable) continue;
            const std::string label = button->View().text;
            // Labels are compared whole: a longer text that merely contains 返回 does not count,
            // unless its object carries the tag.
            if (button->GetObject()->tag == "fanhui" || label == "返回" || label == "关闭") widget = button;
        }
        // Escape with nothing to close is no mistake, so it prints no "!" line.
        if (widget == nullptr) return std::nullopt;
    } else {
        widget = web_.Find(input.id);
    }
    if (widget == nullptr) {
        Error("网页点到的控件已经不在了 / the widget the page named is gone");
        return std::nullopt;
    }
    // Settled before the numbering below, so a scroll area needs no number to be scrolled.
    if (input.kind == WebInput::Kind::Scroll) {
        auto* scroll = dynamic_cast<engine::ScrollRect*>(widget);
        if (scroll == nullptr) {
            Error("网页滚动的不是滚动区域 / the page scrolled what is not a scroll area");
            return std::nullopt;
        }
        // The page scrolls by itself; the game only learns where the view now is.
        scroll->SetVerticalNormalizedPosition(input.position);
        // Empty here means that the work is done, not that it was refused: no "!" line is printed
        // and Apply has nothing left to do.
        return std::nullopt;
    }
    Screen screen(false);
    screen.Capture(context_->GetScene());
    const auto& numbered = screen.Numbered();
    // Numbers start at 1, so 0 is free to mean not found. A widget at index 4 gets number 5, the
    // one the console would use for it.
    int number = 0;
    for (std::size_t i = 0; i < numbered.size() && number == 0; ++i)
        if (numbered[i].Get() == widget) number = static_cast<int>(i) + 1;
    if (number == 0) {
        Error("网页点到的控件现在够不着 / the widget the page named cannot be reached now");
        return std::nullopt;
    }
    HostCommand command;
    command.widget = number;
    switch (input.kind) {
        case WebInput::Kind::Click:
        // Escape has already found its button, so from here on it is an ordinary click.
        case WebInput::Kind::Escape:
            command.kind = HostCommand::Kind::Click;
            break;
        case WebInput::Kind::Toggle:
            command.kind = HostCommand::Kind::Toggle;
            break;
        case WebInput::Kind::Press:
            command.kind = HostCommand::Kind::Press;
            break;
        case WebInput::Kind::Release:
            command.kind = HostCommand::Kind::Release;
            break;
        case WebInput::Kind::Leave:
            command.kind = HostCommand::Kind::Leave;
            break;
        case WebInput::Kind::Choose:
            command.kind = HostCommand::Kind::Choose;
            // The page counts options from 0 and the console from 1: index 2 becomes option 3, and
            // Apply takes the 1 off again before it calls Choose.
            command.option = input.option + 1;
            break;
        case WebInput::Kind::Type:
            command.kind = HostCommand::Kind::Type;
            command.text = input.text;
            break;
        // Not reached, since scrolling has returned further up.
        case WebInput::Kind::Scroll:
            return std::nullopt;
    }
    return command;
}

// Plays one line a round. A line with neither command nor error is passed over without an echo, a
// malformed one is echoed and refused, and a good one goes to Execute, whose answer says whether
// to read on.
void Host::Play(LineReader& in, bool prompt) {
    std::string line;
    while (!quit_) {
        if (StopSignal::Received() != 0) break;
        if (prompt) out_ << "> " << std::flush;
        // The end of the input and a stop signal both leave by this break. The code after the loop
        // asks StopSignal which of them it was.
        if (in.Next(line) != LineReader::Result::Line) break;
        const HostCommand::Parsed parsed = HostCommand::Parse(line);
        if (!parsed.command && parsed.error.empty()) continue;
        if (echo_) {
            std::string_view shown = line;
            // A script with CRLF line ends still has the carriage return here, and Escape would
            // show it as \x0d after each command.
            if (!shown.empty() && shown.back() == '\r') shown.remove_suffix(1);
            out_ << "> " << ConsoleText::Escape(shown) << "\n";
        }
        // Cleared for each line, because Error sets it from deep inside Execute. A line therefore
        // counts once, whatever the number of "!" lines it printed.
        lineRefused_ = false;
        if (!parsed.command) {
            Error(parsed.error);
        } else if (!Execute(*parsed.command)) {
            break;
        }
        if (lineRefused_) ++refusedLines_;
        out_ << std::flush;
    }
    // Ctrl-D leaves the cursor behind the prompt, and the line break keeps the closing message off
    // that line.
    if (prompt && !quit_) out_ << "\n";
    // Testing quit_ as well means that a signal arriving during a typed quit changes neither the
    // message nor the exit code.
    if (const int signal = StopSignal::Received(); signal != 0 && !quit_) {
        stoppedBy_ = signal;
        out_ << "· 收到 " << StopSignal::Name(signal) << ",像 quit 一样结束 / " << StopSignal::Name(signal)
             << ": ending as quit does\n";
    }
    if (!quit_) Quit();
}

// Commands that only show something run no frame. Game time moves for a wait, for a changed clock
// and for an input that Apply accepted, and each of these is followed by a drawing.
bool Host::Execute(const HostCommand& command) {
    switch (command.kind) {
        case HostCommand::Kind::Show:
            Draw();
            return true;
        case HostCommand::Kind::Log:
            ShowLog();
            return true;
        case HostCommand::Kind::Platform:
            ShowPlatform();
            return true;
        case HostCommand::Kind::Help:
            out_ << HostCommand::Help();
            return true;
        case HostCommand::Kind::Quit:
            Quit();
            return false;
        case HostCommand::Kind::Wait:
            RunSeconds(command.seconds);
            Draw();
            return true;
        case HostCommand::Kind::Clock:
            if (command.clockChange == HostCommand::ClockChange::Show) {
                ShowClock();
            } else if (ChangeClock(command)) {
                // The game sees the new time in a frame of its own, as after any input.
                Frame();
                Draw();
            }
            return true;
        default:
            break;
    }
    // A refused input runs no frame and draws nothing, so a typo in a script does not shift the
    // timing of the commands after it.
    if (command.IsInput() && Apply(command)) {
        Frame();
        Draw();
    }
    return true;
}

// Carries an input to its widget but leaves the frame to the caller: Execute runs one after it,
// and the web loop has its own. When a listed kind gives false, a "!" line has already been
// printed, so callers add no message.
bool Host::Apply(const HostCommand& command) {
    engine::Scene& scene = context_->GetScene();
    const std::string number = std::to_string(command.widget);
    switch (command.kind) {
        case HostCommand::Kind::Pause:
        case HostCommand::Kind::Resume: {
            const bool pause = command.kind == HostCommand::Kind::Pause;
            // Asking for the state the game is already in is refused, so scene.Pause is called
            // only on a real change.
            if (pause == paused_) {
                Error(pause ? "已经暂停 / already paused" : "没有暂停 / not paused");
                return false;
            }
            paused_ = pause;
            scene.Pause(pause);
            return true;
        }
        case HostCommand::Kind::Click: {
            auto* button = NumberedAs<engine::Button>(command.widget, "按钮 / a button");
            if (button == nullptr) return false;
            // Click reports a refusal itself, as Flip, Choose and Press do below, so the button's
            // state is not asked first.
            if (!button->Click()) {
                Error("控件 " + number + " 现在不接受输入 / widget " + number + " takes no input now");
                return false;
            }
            return true;
        }
        case HostCommand::Kind::Toggle: {
            auto* toggle = NumberedAs<engine::Toggle>(command.widget, "开关 / a toggle");
            if (toggle == nullptr) return false;
            if (!toggle->Flip()) {
                Error("控件 " + number + " 现在不接受输入 / widget " + number + " takes no input now");
                return false;
            }
            return true;
        }
        case HostCommand::Kind::Choose: {
            auto* dropdown = NumberedAs<engine::Dropdown>(command.widget, "下拉框 / a dropdown");
            if (dropdown == nullptr) return false;
            // Options count from 1: of three, 3 is the last and 4 stops here. The check is made
            // apart from Choose so that the message can name the number of options instead of
            // saying that the widget takes no input.
            if (command.option > dropdown->OptionCount()) {
                const std::string count = std::to_string(dropdown->OptionCount());
                const std::string option = std::to_string(command.option);
                Error("下拉框 " + number + " 没有选项 " + option + " (共 " + count + " 个) / dropdown " +
                      number + " has no option " + option + " (it has " + count + ")");
                return false;
            }
            if (!dropdown->Choose(command.option - 1)) {
                Error("控件 " + number + " 现在不接受输入 / widget " + number + " takes no input now");
                return false;
            }
            return true;
        }
        case HostCommand::Kind::Type: {
            auto* field = NumberedAs<engine::InputField>(command.widget, "输入框 / an input field");
            if (field == nullptr) return false;
            // Asked first because Type answers with a count, and a count of 0 would not tell a
            // disabled field from one that accepts none of these characters.
            if (!field->interactable) {
                Error("控件 " + number + " 现在不接受输入 / widget " + number + " takes no input now");
                return false;
            }
            // Counted in code points and not in bytes: 星图 is 2 here although it takes 6 bytes,
            // which would make a fully accepted text look cut short.
            const std::size_t total = engine::Utf8::ToCodePoints(command.text).size();
            const auto accepted = static_cast<std::size_t>(field->Type(command.text));
            // A shortened text is a note and not a refusal: it leaves lineRefused_ alone, and what
            // the field accepted is still submitted.
            if (accepted < total) {
                out_ << "· 输入框只接受了 " << accepted << "/" << total << " 个字符 / the field accepted "
                     << accepted << " of " << total << " characters\n";
            }
            field->Submit();
            return true;
        }
        case HostCommand::Kind::Press: {
            auto* element =
                NumberedAs<engine::PointerEvents>(command.widget, "可按住的元素 / a pointer element");
            if (element == nullptr) return false;
            if (!element->Press()) {
                Error("控件 " + number + " 现在不接受输入 / widget " + number + " takes no input now");
                return false;
            }
            return true;
        }
        case HostCommand::Kind::Release: {
            auto* element =
                NumberedAs<engine::PointerEvents>(command.widget, "可按住的元素 / a pointer element");
            if (element == nullptr) return false;
            // Has to be asked before Release, whose own false means something else: the press did
            // end, but the pointer was no longer on the element.
            if (!element->IsPressed()) {
                Error("元素 " + number + " 没有被按下 / element " + number + " is not pressed");
                return false;
            }
            // After the pointer slid off, the release ends the press but reaches nothing.
            if (!element->Release())
                out_ << "· 指针已离开,松开没有送达 / released off the element: nothing sent\n";
            return true;
        }
        case HostCommand::Kind::Leave: {
            auto* element =
                NumberedAs<engine::PointerEvents>(command.widget, "可按住的元素 / a pointer element");
            if (element == nullptr) return false;
            // Asked first, because the answer of Leave is not looked at and a refusal would pass
            // in silence.
            if (!element->IsPointerOver()) {
                Error("指针不在元素 " + number + " 上 / the pointer is not over element " + number);
                return false;
            }
            element->Leave();
            return true;
        }
        // Commands that Execute settles by itself, such as a wait, are not inputs and have no case
        // here.
        default:
            return false;
    }
}

// Captures the scene anew at each call, so the number means what the last drawing showed as long
// as no frame has run since. The caller should use the plain pointer at once, since a frame may
// reload the scene and take the widget with it.
engine::Widget* Host::Numbered(int number) {
    Screen screen(false);
    screen.Capture(context_->GetScene());
    const auto& numbered = screen.Numbered();
    // The test below 1 keeps 0 from turning into index -1 at the end, and makes the cast to an
    // unsigned type sound.
    if (number < 1 || static_cast<std::size_t>(number) > numbered.size()) {
        const std::string name = std::to_string(number);
        const std::string count = std::to_string(numbered.size());
        Error("没有编号为 " + name + " 的控件 (共 " + count + " 个) / no widget numbered " + name +
              " (there are " + count + ")");
        return nullptr;
    }
    return numbered[static_cast<std::size_t>(number - 1)].Get();
}

// Null means that a "!" line is already out, from Numbered for an unknown number or from here for
// a widget of another kind, so callers simply give up. The kind name must hold the Chinese and the
// English words with " / " between them, because the message is put together from the two halves.
template <class T>
T* Host::NumberedAs(int number, const char* kindName) {
    engine::Widget* widget = Numbered(number);
    if (widget == nullptr) return nullptr;
    auto* typed = dynamic_cast<T*>(widget);
    if (typed == nullptr) {
        const std::string kind(kindName);
        // The separator is three bytes long, hence the + 3 below: "开关 / a toggle" splits into 开关
        // for the first sentence and "a toggle" for the second.
        const std::size_t slash = kind.find(" / ");
        const std::string name = std::to_string(number);
        Error("控件 " + name + " 不是" + kind.substr(0, slash) + " / widget " + name + " is not " +
              kind.substr(slash + 3));
    }
    return typed;
}

// Only a manual clock moves. Set takes clockValue as the new time itself; the other change that
// gets here takes it as a number of seconds to move by, negative for going back.
bool Host::ChangeClock(const HostCommand& command) {
    engine::Clock& clock = context_->GetClock();
    if (!clock.IsManual()) {
        Error(
            "系统时钟不能拨动,启动时用 --utc STAMP 换成手动时钟 / the system clock is not moved: start "
            "with --utc STAMP for a manual clock");
        return false;
    }
    if (command.clockChange == HostCommand::ClockChange::Set) {
        clock.SetManual(command.clockValue);
        return true;
    }
    int64_t target = 0;
    // Signed overflow is undefined in C++, so the built-in does the sum and reports whether it
    // fits. It is checked even when Advance makes the move, which does not use target.
    if (__builtin_add_overflow(clock.UtcNow(), command.clockValue, &target)) {
        Error("时钟会超出范围 / the clock would leave its range");
        return false;
    }
    // Moving keeps the fraction of a second the frames have run; a move too large for a
    // double to hold exactly lands on the whole second instead.
    constexpr int64_t kExactInDouble = int64_t{1} << 53;
    // Up to 2^53 a double holds each whole number exactly. A move of 60 from 100.5 seconds gives
    // 160.5 this way, while setting the clock to target would drop the half second.
    if (command.clockValue >= -kExactInDouble && command.clockValue <= kExactInDouble) {
        clock.Advance(static_cast<double>(command.clockValue));
    } else {
        clock.SetManual(target);
    }
    return true;
}

void Host::ShowPlatform() {
    sdk::AccountService& account = sdk::AccountService::Get();
    out_ << "· 平台 / platform\n";
    // No value is kept apart from a failure: it prints as no answer, 0 prints as succeeded, and
    // another code prints as failed with the code in brackets.
    const std::optional<int32_t> init = account.LastInitCode();
    out_ << "  启动 / start-up: "
         << (!init        ? std::string("未应答 / no answer")
             : *init == 0 ? std::string("成功 / succeeded")
                          : "失败 / failed [" + std::to_string(*init) + "]")
         << "\n";
    const std::optional<sdk::Account> who = account.LoggedIn();
    // The open id is an account identifier: its end is enough to tell accounts apart.
    out_ << "  账号 / account: "
         << (who ? who->nickname + " (" + Tapdenglu::MaskOpenId(who->openId) + ")"
                 : std::string("未登录 / logged out"))
         << "\n";
    // Archives are looked up by open id, so there is nothing to list while nobody is logged in.
    if (who) {
        const std::vector<sdk::Archive> archives = sdk::CloudSaveService::Get().Archives(who->openId);
        out_ << "  云存档 / archives: " << archives.size() << "\n";
        for (const sdk::Archive& a : archives) {
            // These lines go straight to out_ and so miss the escaping that Error does; the name
            // and the summary are escaped here instead.
            out_ << "    " << ConsoleText::Escape(a.name) << " | " << ConsoleText::Escape(a.summary) << " | "
                 << engine::Time::FormatMinutes(a.modifiedTime, 0) << " UTC\n";
        }
    }
    sdk::RewardedVideoService& ads = sdk::RewardedVideoService::Get();
    const PlayAds* playAds = PlayAds::Instance();
    // Readiness is asked for the placement that PlayAds names. Without a PlayAds instance there is
    // no placement to ask about, and the ads show as not ready.
    const bool ready = playAds != nullptr && ads.IsReady(playAds->PlacementId());
    out_ << "  广告 / ads: " << (ready ? "就绪 / ready" : "未就绪 / not ready") << ", 已播放 / shown "
         << ads.ShowCount() << "\n";
}

void Host::ShowClock() {
    const engine::Clock& clock = context_->GetClock();
    // Read once, so that the number and the formatted time agree even if the system clock ticks in
    // between.
    const int64_t now = clock.UtcNow();
    out_ << "· UTC " << now << " (" << engine::Time::FormatMinutes(now, 0) << ", "
         << (clock.IsManual() ? "手动 / manual" : "系统 / system") << ")\n";
}

// A manual clock moves before the frame runs, so code in the frame already sees the later time. A
// reload is recognised by the scene's reload count changing across RunFrame.
bool Host::Step() {
    engine::Clock& clock = context_->GetClock();
    // Scripted runs keep the wall clock in step with game time.
    if (clock.IsManual()) clock.Advance(kFrameStep);
    engine::Scene& scene = context_->GetScene();
    const int64_t reloads = scene.ReloadCount();
    scene.RunFrame(kFrameStep);
    return scene.ReloadCount() != reloads;
}

void Host::RunSeconds(double seconds) {
    // Rounds up to whole frames: 1 second runs 60, 0.01 second still runs 1, and 0 runs none.
    // Taking off 1e-6 keeps a quotient that rounding left just above a whole number from costing
    // an extra frame.
    RunFrames(engine::TruncToInt64(std::ceil(seconds / kFrameStep - 1e-6)));
}

// All frames of the host come through here. The extra frames have their own limit: a single frame
// asked of a scene that reloads every time ends after 61, the one asked for and 60 more.
void Host::RunFrames(int64_t frames) {
    // A scene that reloads at every frame must not hold the host for ever.
    constexpr int kMostFramesAfterReloads = 60;
    // Overwritten by each frame, so it speaks for the last one only. After a reload earlier in a
    // wait, the next frame of that wait has already started the new scene and no extra one is
    // needed.
    bool reloaded = false;
    // A stop signal ends a long wait between two frames.
    for (int64_t i = 0; i < frames && StopSignal::Received() == 0; ++i) reloaded = Step();
    // A reload builds the new scene at the end of its frame, and the new scene's Start
    // pass runs only in the next: that frame runs before the drawing, so that what is
    // drawn is what the next command acts on.
    for (int i = 0; reloaded && i < kMostFramesAfterReloads && StopSignal::Received() == 0; ++i)
        reloaded = Step();
}

void Host::Draw() {
    // The one capture that takes the colour setting. The lookups in CommandFor and Numbered pass
    // false, because they use the numbered widgets and not the drawn text.
    Screen screen(colour_);
    screen.Capture(context_->GetScene());
    out_ << "----\n";
    // An empty scene gets a line of its own, so that a transcript shows the drawing did happen.
    out_ << (screen.Drawing().empty() ? std::string("(空画面 / nothing is showing)\n") : screen.Drawing());
    ShowSounds();
    out_ << std::flush;
}

void Host::ShowSounds() {
    // Gathered first and printed as one line, so that a drawing without new sounds adds nothing to
    // the transcript.
    std::string played;
    for (const std::string& name : sounds_.NewPlays(context_->GetScene())) {
        played += played.empty() ? "" : ", ";
        played += name;
    }
    if (!played.empty()) out_ << "声音 / sound: " << played << "\n";
}

// Prints all lines the log holds, with the frame each belongs to. Nothing is cleared, so asking
// twice repeats them.
void Host::ShowLog() {
    const auto& lines = context_->GetLog().Lines();
    if (lines.empty()) out_ << "(日志为空 / the log is empty)\n";
    for (const engine::LogLine& line : lines) {
        out_ << "[" << line.frame << "] " << engine::LogBook::LevelName(line.level) << ": " << line.text
             << "\n";
    }
}

// The common way out for refusals, and how Play learns of them: the flag makes the line count, and
// a counted line gives a script exit code 1. Notes that refuse nothing start with "·" and go to
// out_ directly.
void Host::Error(const std::string& message) {
    lineRefused_ = true;
    // Messages quote what was typed: control bytes there must not reach the terminal.
    out_ << "! " << ConsoleText::Escape(message) << "\n";
}

// Needs a context. quit_ is set before the scene is told, so that the destructor does not try a
// second time if the scene's Quit throws.
void Host::Quit() {
    quit_ = true;
    context_->GetScene().Quit();
    out_ << "已退出 / quit\n" << std::flush;
}
