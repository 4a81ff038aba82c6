/*
 * Splits a stream of bytes into lines. Next hands out a line from the buffer if a whole one is
 * there, and otherwise calls Fill, which waits for input or a stop signal and adds at most one
 * chunk. Bytes after a newline stay in the buffer, so one read can serve several calls.
 */
#include "app/LineReader.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "app/StopSignal.h"

LineReader::Result LineReader::Next(std::string& line, int timeoutMs) {
    for (;;) {
        // Checked before the buffer, so lines already read are not handed out once a stop has
        // come.
        if (StopSignal::Received() != 0) return Result::Stopped;
        // The mark is looked for in what has come: a line shorter than the mark ("5" and
        // Enter at a terminal) is answered at once rather than kept waiting for more.
        if (!started_ && (buffer_.size() >= 3 || ended_ || buffer_.find('\n') != std::string::npos)) {
            started_ = true;
            if (buffer_.rfind("\xEF\xBB\xBF", 0) == 0) buffer_.erase(0, 3);
        }
        if (started_) {
            const std::size_t end = buffer_.find('\n');
            if (end != std::string::npos) {
                line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return Result::Line;
            }
            if (ended_) {
                if (buffer_.empty()) return Result::End;
                line = std::move(buffer_);
                // A moved-from string may hold anything; it must be empty for the next call to
                // return End.
                buffer_.clear();
                return Result::Line;
            }
        }
        if (const Result filled = Fill(timeoutMs); filled != Result::Line) return filled;
    }
}

LineReader::Result LineReader::Fill(int timeoutMs) {
    pollfd watched[2] = {{fd_, POLLIN, 0}, {StopSignal::WakeFd(), POLLIN, 0}};
    const nfds_t count = watched[1].fd >= 0 ? 2 : 1;
    for (;;) {
        if (StopSignal::Received() != 0) return Result::Stopped;
        const int ready = ::poll(watched, count, timeoutMs);
        if (ready < 0) {
            // A signal may have interrupted the wait, so the loop checks for a stop before it
            // polls again.
            if (errno == EINTR) continue;
            // No waiting possible: fall back to a plain read.
        } else if (count == 2 && (watched[1].revents & POLLIN) != 0) {
            return Result::Stopped;
        } else if (ready == 0) {
            return Result::Waiting;
        }
        char chunk[4096];
        const ssize_t got = ::read(fd_, chunk, sizeof chunk);
        if (got > 0) {
            buffer_.append(chunk, static_cast<std::size_t>(got));
            return Result::Line;
        }
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        ended_ = true;
        return Result::Line;
    }
}
