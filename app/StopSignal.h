#pragma once

// Ctrl-C (SIGINT) and SIGTERM ask the game to end as `quit` does, so the quit event
// runs and whatever the game saves on quitting is kept. The handler only records the
// signal and wakes the input wait through a pipe of its own; the frame loop does the
// rest, between frames. SIGXFSZ is ignored: a write past the file-size limit then fails
// as a write error the save already handles, instead of killing the process in the
// middle of a save.
class StopSignal {
public:
    // Installs the handlers; once per process, before the scene is built.
    static void Install();
    // The signal received (SIGINT or SIGTERM), or 0.
    static int Received();
    // Becomes readable once a signal has come: an input wait polls it beside the input.
    static int WakeFd();
    // "SIGINT", "SIGTERM".
    static const char* Name(int signal);
};
