#include "app/StopSignal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace {

volatile std::sig_atomic_t received = 0;
int wakePipe[2] = {-1, -1};

void OnStop(int signal) {
    const int savedErrno = errno;
    received = signal;
    if (wakePipe[1] >= 0) {
        const char byte = 1;
        // Full or closed pipe: the byte already there wakes the wait just the same.
        [[maybe_unused]] const ssize_t written = ::write(wakePipe[1], &byte, 1);
    }
    errno = savedErrno;
}

}  // namespace

void StopSignal::Install() {
    if (wakePipe[0] < 0 && ::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) wakePipe[0] = wakePipe[1] = -1;
    struct sigaction action {};
    action.sa_handler = &OnStop;
    sigemptyset(&action.sa_mask);
    // Interrupted writes of the frame go on; the input wait is woken by the pipe.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
}

int StopSignal::Received() {
    return received;
}

int StopSignal::WakeFd() {
    return wakePipe[0];
}

const char* StopSignal::Name(int signal) {
    switch (signal) {
        case SIGINT:
            return "SIGINT";
        case SIGTERM:
            return "SIGTERM";
        default:
            return "signal";
    }
}
