#pragma once
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "app/WebSnapshot.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

// The web host's server: serves the one page and carries the game to it and the player's
// input back, over plain HTTP on one address of this machine.
//
// The game runs on the caller's thread; the server's threads never touch it. The game
// publishes each frame's drawing (Publish), the server sends every page what changed since
// it last sent (server-sent events on /events), and a page posts its input to /input,
// where it waits for the game to take it (NextInput), one per frame.
//
// Only the page's own origin may post, so another site open in the same browser cannot
// drive the game: a post must carry an Origin header naming this server as the page's
// address bar does, and a Host header naming it too (which also stops a foreign name that
// resolves to this machine). A post is at most kMaxMessage bytes. One page controls the
// game at a time: the first to connect, or the last that asked to take it over; any other
// page is told the game is open elsewhere, and its input is refused.
class WebServer {
public:
    static constexpr int kDefaultPort = 8630;
    static constexpr std::size_t kMaxMessage = 4096;
    // Inputs waiting beyond this are refused rather than queued: a page cannot flood the game.
    static constexpr std::size_t kMaxPending = 64;

    WebServer();
    ~WebServer();
    WebServer(const WebServer&) = delete;
    WebServer& operator=(const WebServer&) = delete;

    // Listens on `address`: on `port` (0: any free one), or with none on the default port or
    // the next free one of the twenty after it. False, with the reason in `error`, when nothing could be
    // bound.
    bool Start(const std::string& address, std::optional<int> port, std::string& error);
    int Port() const { return port_; }
    // "http://127.0.0.1:8630/".
    std::string Address() const;
    void Stop();

    // The next input the controlling page posted, as it was posted.
    std::optional<std::string> NextInput();
    // This frame's drawing and the sounds played in it.
    void Publish(std::vector<WebSnapshot::Node> nodes, std::vector<std::string> sounds);

    // Why a post is refused, or empty when it is taken: the checks every post passes, here
    // so they can be tested without a socket.
    std::string CheckPost(const std::string& origin, const std::string& host, std::size_t size) const;

private:
    struct Frame;
    bool Owns(const std::string& client) const;
    // The page a post comes from, when the post passes the checks and names one; otherwise
    // the refusal is answered and none.
    std::optional<std::string> PostingPage(const httplib::Request& req, httplib::Response& res) const;

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::string address_;
    int port_ = 0;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool stopping_ = false;
    std::deque<std::string> inputs_;
    std::shared_ptr<const Frame> frame_;
    // Sounds of every frame so far, for pages to catch up with: the count and the newest.
    std::deque<std::string> sounds_;
    int64_t soundCount_ = 0;
    int64_t version_ = 0;
    std::string owner_;
    // Open live channels per page.
    std::unordered_map<std::string, int> open_;
    int64_t ownerEpoch_ = 0;
};
