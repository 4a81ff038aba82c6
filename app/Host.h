#pragma once
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/HostCommand.h"
#include "app/HostOptions.h"

class LineReader;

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

    // Lines answered with a "!" line: refused as written, or naming nothing they could act on.
    int RefusedLines() const { return refusedLines_; }
    // The stop signal that ended the run, or 0.
    int StoppedBy() const { return stoppedBy_; }

    // The one line under the first drawing that tells a newcomer where to start.
    static constexpr const char* kHelpHint = "输入 help 查看命令 / type help for the commands";

private:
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
    // `frames` frames, then those a reload in the last of them calls for.
    void RunFrames(int64_t frames);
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
    // Plays already listed, per sound source.
    std::vector<std::pair<std::weak_ptr<engine::Component>, std::size_t>> soundsShown_;
};
