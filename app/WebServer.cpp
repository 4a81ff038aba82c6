#include "app/WebServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <chrono>
#include <iostream>
#include <nlohmann/json.hpp>
#include <thread>
#include <unordered_map>
#include <utility>

#include "app/WebPage.h"

struct WebServer::Frame {
    std::vector<WebSnapshot::Node> nodes;
};

namespace {

// What one open page was last sent, so the next message carries only what changed.
struct Sent {
    std::unordered_map<int64_t, std::string> nodes;
    int64_t version = -1;
    int64_t soundCount = -1;
    int64_t ownerEpoch = -1;
    bool first = true;
};

constexpr std::size_t kSoundsKept = 64;

void Refuse(httplib::Response& res, int status, const std::string& why) {
    // The terminal is where the person running the game looks for what went wrong.
    std::cerr << "xingtu web: 拒绝了一条消息 / refused a message: " << why << "\n";
    res.status = status;
    res.set_content(why, "text/plain; charset=utf-8");
}

}  // namespace

WebServer::WebServer() = default;

WebServer::~WebServer() {
    Stop();
}

std::string WebServer::Address() const {
    return "http://" + (address_ == "0.0.0.0" ? std::string("127.0.0.1") : address_) + ":" +
           std::to_string(port_) + "/";
}

std::string WebServer::CheckPost(const std::string& origin, const std::string& host, std::size_t size) const {
    if (size > kMaxMessage) return "message too large";
    const std::string port = ":" + std::to_string(port_);
    bool knownHost = host == "127.0.0.1" + port || host == "localhost" + port || host == address_ + port;
    // Listening beyond this machine, the page is reached by whatever name the network
    // gives it; the origin test below still keeps other sites out.
    if (address_ != "127.0.0.1" && address_ != "localhost") knownHost = !host.empty();
    if (!knownHost) return "unknown host: " + host;
    if (origin != "http://" + host) return "foreign origin: " + (origin.empty() ? "(none)" : origin);
    return {};
}

std::optional<std::string> WebServer::PostingPage(const httplib::Request& req, httplib::Response& res) const {
    const std::string why =
        CheckPost(req.get_header_value("Origin"), req.get_header_value("Host"), req.body.size());
    if (!why.empty()) {
        Refuse(res, why == "message too large" ? 413 : 403, why);
        return std::nullopt;
    }
    const nlohmann::json message = nlohmann::json::parse(req.body, nullptr, false);
    if (message.is_discarded() || !message.is_object() || !message.contains("client") ||
        !message["client"].is_string() || message["client"].get<std::string>().empty()) {
        Refuse(res, 400, "malformed message");
        return std::nullopt;
    }
    return message["client"].get<std::string>();
}

bool WebServer::Owns(const std::string& client) const {
    return !client.empty() && client == owner_;
}

bool WebServer::Start(const std::string& address, std::optional<int> port, std::string& error) {
    server_ = std::make_unique<httplib::Server>();
    address_ = address;
    httplib::Server& s = *server_;
    s.set_payload_max_length(kMaxMessage);
    // The library's default also shares the port with any other process that asks for it,
    // so a second game would take half of this one's pages: the port is this game's alone.
    s.set_socket_options([](socket_t sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    s.set_keep_alive_max_count(1000);

    s.Get("/", [](const httplib::Request&, httplib::Response& res) {
        res.set_header("Cache-Control", "no-store");
        // The page brings everything it runs: nothing may come from anywhere else.
        res.set_header("Content-Security-Policy",
                       "default-src 'none'; script-src 'unsafe-inline'; style-src 'unsafe-inline'; "
                       "connect-src 'self'; img-src data:");
        res.set_content(WebPage::Html(), "text/html; charset=utf-8");
    });

    s.Get("/events", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string client = req.get_param_value("client");
        if (client.empty() || client.size() > 64) {
            Refuse(res, 400, "a page without a client id");
            return;
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // The first page takes the game, and so does a page opened after the one in
            // control has gone (reloaded or closed); others are told it is open elsewhere.
            if (owner_.empty() || open_[owner_] == 0) {
                owner_ = client;
                ++ownerEpoch_;
                changed_.notify_all();
            }
            ++open_[client];
        }
        res.set_header("Cache-Control", "no-store");
        auto sent = std::make_shared<Sent>();
        res.set_chunked_content_provider(
            "text/event-stream",
            [this, client, sent](std::size_t, httplib::DataSink& sink) {
                std::unique_lock<std::mutex> lock(mutex_);
                // The ping a quiet channel sends every two seconds also finds a page that has
                // gone, so another can take the game soon after.
                changed_.wait_for(lock, std::chrono::seconds(2), [&] {
                    return stopping_ || version_ != sent->version || ownerEpoch_ != sent->ownerEpoch;
                });
                if (stopping_) return false;
                if (version_ == sent->version && ownerEpoch_ == sent->ownerEpoch) {
                    lock.unlock();
                    // A comment keeps the connection open through idle minutes.
                    static constexpr char kPing[] = ": ping\n\n";
                    return sink.write(kPing, sizeof kPing - 1);
                }
                const std::shared_ptr<const Frame> frame = frame_;
                const bool owner = Owns(client);
                std::vector<std::string> sounds;
                if (sent->soundCount >= 0 && owner) {
                    const int64_t fresh = soundCount_ - sent->soundCount;
                    const auto kept = static_cast<int64_t>(sounds_.size());
                    for (int64_t i = std::max<int64_t>(kept - fresh, 0); i < kept; ++i)
                        sounds.push_back(sounds_[static_cast<std::size_t>(i)]);
                }
                sent->soundCount = soundCount_;
                sent->version = version_;
                sent->ownerEpoch = ownerEpoch_;
                lock.unlock();

                std::string message = "{\"owner\":";
                message += owner ? "true" : "false";
                message += ",\"order\":[";
                std::unordered_map<int64_t, std::string> now;
                std::string changed;
                if (frame != nullptr) {
                    bool firstId = true;
                    for (const WebSnapshot::Node& node : frame->nodes) {
                        message += (firstId ? "" : ",") + std::to_string(node.id);
                        firstId = false;
                        auto old = sent->nodes.find(node.id);
                        if (old == sent->nodes.end() || old->second != node.json) {
                            changed += (changed.empty() ? "\"" : ",\"") + std::to_string(node.id) +
                                       "\":" + node.json;
                        }
                        now.emplace(node.id, node.json);
                    }
                }
                sent->nodes = std::move(now);
                message += "],\"set\":{" + changed + "},\"sounds\":" + nlohmann::json(sounds).dump() + "}";
                const std::string event = "data: " + message + "\n\n";
                return sink.write(event.data(), event.size());
            },
            [this, client](bool) {
                std::lock_guard<std::mutex> lock(mutex_);
                if (--open_[client] <= 0) open_.erase(client);
            });
    });

    s.Post("/input", [this](const httplib::Request& req, httplib::Response& res) {
        const std::optional<std::string> client = PostingPage(req, res);
        if (!client) return;
        std::lock_guard<std::mutex> lock(mutex_);
        if (!Owns(*client)) {
            Refuse(res, 409, "the game is open in another page");
            return;
        }
        if (inputs_.size() >= kMaxPending) {
            Refuse(res, 429, "too many inputs waiting");
            return;
        }
        inputs_.push_back(req.body);
        res.status = 204;
    });

    s.Post("/takeover", [this](const httplib::Request& req, httplib::Response& res) {
        const std::optional<std::string> client = PostingPage(req, res);
        if (!client) return;
        std::lock_guard<std::mutex> lock(mutex_);
        owner_ = *client;
        ++ownerEpoch_;
        // Input the other page left waiting is not this page's to play.
        inputs_.clear();
        changed_.notify_all();
        res.status = 204;
    });

    if (port && *port == 0) {
        // Any free port the system gives: what tests ask for, so that no two runs meet.
        port_ = s.bind_to_any_port(address);
        if (port_ <= 0) {
            error = "cannot listen on " + address;
            return false;
        }
    } else if (port) {
        port_ = *port;
        if (!s.bind_to_port(address, *port)) {
            error = "cannot listen on " + address + ":" + std::to_string(*port);
            return false;
        }
    } else {
        bool bound = false;
        for (int p = kDefaultPort; p <= kDefaultPort + 20 && !bound; ++p) {
            if (s.bind_to_port(address, p)) {
                port_ = p;
                bound = true;
            }
        }
        if (!bound) {
            error = "no free port from " + std::to_string(kDefaultPort) + " to " +
                    std::to_string(kDefaultPort + 20);
            return false;
        }
    }
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop before the server runs would find nothing to stop and leave it listening for
    // ever: the server is up before Start answers.
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void WebServer::Stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        changed_.notify_all();
    }
    if (server_ != nullptr) server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::optional<std::string> WebServer::NextInput() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (inputs_.empty()) return std::nullopt;
    std::string next = std::move(inputs_.front());
    inputs_.pop_front();
    return next;
}

void WebServer::Publish(std::vector<WebSnapshot::Node> nodes, std::vector<std::string> sounds) {
    std::lock_guard<std::mutex> lock(mutex_);
    const bool same = frame_ != nullptr && frame_->nodes == nodes;
    const bool played = !sounds.empty();
    for (std::string& sound : sounds) {
        sounds_.push_back(std::move(sound));
        ++soundCount_;
        if (sounds_.size() > kSoundsKept) sounds_.pop_front();
    }
    if (same && !played) return;
    if (!same) {
        auto frame = std::make_shared<Frame>();
        frame->nodes = std::move(nodes);
        frame_ = std::move(frame);
    }
    ++version_;
    changed_.notify_all();
}
