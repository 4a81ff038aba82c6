#pragma once
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/HostCommand.h"
#include "app/HostOptions.h"
#include "app/SoundWatch.h"
#include "app/WebSnapshot.h"

class LineReader;
class WebServer;
struct WebInput;

namespace engine {
class Component;
class Context;
class Scene;
class Widget;
}  // namespace engine

// The console host: builds the scene, runs the frame loop at a fixed step of game time
// and plays commands read one a line.
//
// Frames run only when asked: one after every input command (so Start passes and queued
// work happen before the next drawing) and as many as a `wait` needs, and one more after
// a frame that reloaded the scene, so that the new scene has started before it is drawn.
// Nothing depends on the wall clock, so a seeded script with --utc replays the same way
// every time.
class Host {
public:
    static constexpr float kFrameStep = 1.0f / 60.0f;

    // The whole program: options, then the run. Answers the exit code.
    static int Main(int argc, char** argv);

    // `echo` repeats each command in the output (input that is not a terminal), so a
    // transcript reads as command then effect. `colour` paints coloured texts.
    Host(std::ostream& out, bool echo, bool colour);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Exit code of a start refused because another game holds the data folder.
    static constexpr int kFolderInUseCode = 3;

    // Builds the context and the scene, runs the first frame and draws it. False, with a
    // message on `err`, when the data folder cannot be made or another game holds it
    // (FolderInUse); then nothing in the folder was read or written.
    bool Start(const HostOptions& options, const std::string& configFile, std::ostream& err);
    bool FolderInUse() const { return folderInUse_; }
    // Plays every command of `in`; ends with quit, at `quit`, at the end of the input or
    // at a stop signal (Ctrl-C, SIGTERM).
    void Play(LineReader& in, bool prompt);

    // The web host: runs frames in real time, 60 a second, publishing each frame's drawing
    // to the page and playing one input of the page per frame, until `quit` is typed on
    // `in` (the terminal) or a stop signal comes. Closing the page ends nothing.
    void PlayWeb(WebServer& server, LineReader& in);
    // What the page draws now.
    std::vector<WebSnapshot::Node> WebDrawing();
    // Plays one message of the page as the console plays a command: the same engine call,
    // then one frame. False, with a "!" line, when it is malformed or reaches nothing.
    bool PlayWebMessage(std::string_view message);

    // `frames` frames, then those a reload in the last of them calls for.
    void RunFrames(int64_t frames);

    // Lines answered with a "!" line: refused as written, or naming nothing they could act on.
    int RefusedLines() const { return refusedLines_; }
    // The stop signal that ended the run, or 0.
    int StoppedBy() const { return stoppedBy_; }

    // The one line under the first drawing that tells a newcomer where to start.
    static constexpr const char* kHelpHint = "输入 help 查看命令 / type help for the commands";

private:
    // Plays the page's message without running a frame; true when it reached the scene.
    bool ApplyWebMessage(std::string_view message);
    // The console's command for the page's input, when the widget it names is reachable.
    std::optional<HostCommand> CommandFor(const WebInput& input);
    // False when the command ends the game.
    bool Execute(const HostCommand& command);
    // True when the input reached the scene.
    bool Apply(const HostCommand& command);
    engine::Widget* Numbered(int number);
    template <class T>
    T* NumberedAs(int number, const char* kindName);

    // False, with a "!" line, when the clock may not move that way.
    bool ChangeClock(const HostCommand& command);
    void ShowClock();
    // The platform stand-ins' state, for scripted runs.
    void ShowPlatform();
    void Frame() { RunFrames(1); }
    void RunSeconds(double seconds);
    // One frame; true when the scene reloaded at its end.
    bool Step();
    void Draw();
    void ShowSounds();
    void ShowLog();
    void Error(const std::string& message);
    void Quit();

    std::ostream& out_;
    bool echo_ = false;
    bool colour_ = false;
    bool paused_ = false;
    bool quit_ = false;
    bool folderInUse_ = false;
    bool lineRefused_ = false;
    int refusedLines_ = 0;
    int stoppedBy_ = 0;
    std::unique_ptr<engine::Context> context_;
    SoundWatch sounds_;
    WebSnapshot web_;
    // The console drawing is off while the page plays.
    bool drawing_ = true;
};
