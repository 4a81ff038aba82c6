#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The command line of the console host.
//
//     xingtu [--data DIR] [--seed N] [--script FILE] [--config FILE] [--utc STAMP]
//            [--scene game|probe] [--platform-latency FRAMES] [--ad-load-delay SECONDS]
//            [--ad-length SECONDS] [--help]
//
// Every option also takes the form --name=value. Parse never touches the file system:
// defaults that depend on the environment (data folder, configuration beside the
// program) are filled in by the host.
class HostOptions {
public:
    enum class SceneKind { Game, Probe };

    std::string dataFolder;  // empty: the host's default folder
    std::optional<uint64_t> seed;
    std::string scriptFile;  // empty: commands come from standard input
    std::string configFile;  // empty: xingtu.conf beside the program
    std::optional<int64_t> utc;
    SceneKind scene = SceneKind::Game;
    // The platform stand-ins: frames before the account and cloud answer, the seconds an
    // ad takes to load and to play. Unset: the stand-ins' own defaults.
    std::optional<int> platformLatency;
    std::optional<double> adLoadDelay;
    std::optional<double> adLength;
    bool help = false;
    // The web host: the game served to a browser page instead of the console.
    bool web = false;
    // The web host's port; none: the default, or the next free one after it.
    std::optional<int> port;
    std::string bindAddress = "127.0.0.1";

    struct Parsed;
    static Parsed Parse(const std::vector<std::string>& args);

    static std::string Usage();
};

// Options, or a message naming what is wrong (for exit code 2).
struct HostOptions::Parsed {
    std::optional<HostOptions> options;
    std::string error;
};
