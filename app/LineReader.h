#pragma once
#include <string>

// Reads the host's input a line at a time from a file descriptor (a script, a pipe or
// the terminal). The wait for input also watches the stop-signal pipe, so Ctrl-C or
// SIGTERM ends a blocked read at once, with no race between the signal and the read.
class LineReader {
public:
    enum class Result { Line, End, Stopped, Waiting };

    // Does not take ownership of `fd`.
    explicit LineReader(int fd) : fd_(fd) {}

    // The next line without its "\n", as soon as the whole line has come. A UTF-8
    // byte-order mark at the very start of the input is dropped; a last line without
    // "\n" still counts.
    Result Next(std::string& line) { return Next(line, -1); }
    // The same, waiting at most `timeoutMs` milliseconds (-1: for ever) for input to come:
    // Waiting when no whole line has come by then.
    Result Next(std::string& line, int timeoutMs);

private:
    // Reads more bytes into the buffer, or marks the input ended (at its end or on a
    // read error). Stopped when a stop signal came instead, Waiting when nothing came
    // within the time, Line otherwise.
    Result Fill(int timeoutMs);

    int fd_;
    std::string buffer_;
    bool started_ = false;
    bool ended_ = false;
};
