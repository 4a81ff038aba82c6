// The web host's server on a real socket: the page it serves, the origin and size checks
// every post passes, and one page in control at a time.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/WebServer.h"

namespace {

const char* kJson = "application/json";

// A page's live channel held open in the background until it goes out of scope.
class Channel {
public:
    Channel(int port, const std::string& client) : client_("127.0.0.1", port) {
        thread_ = std::thread([this, client] {
            client_.Get(("/events?client=" + client).c_str(), [this](const char*, size_t) {
                opened_ = true;
                return !done_;
            });
        });
        while (!opened_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ~Channel() {
        done_ = true;
        client_.stop();
        thread_.join();
    }

private:
    httplib::Client client_;
    std::atomic<bool> opened_{false}, done_{false};
    std::thread thread_;
};

class WebServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // A port of its own: tests running side by side never reach each other's server.
        ASSERT_TRUE(server.Start("127.0.0.1", 0, error)) << error;
        origin = "http://127.0.0.1:" + std::to_string(server.Port());
    }

    httplib::Headers Page() const { return {{"Origin", origin}}; }

    // Opens the page's live channel as `client` and answers its first message.
    std::string Connect(const std::string& client) {
        httplib::Client c("127.0.0.1", server.Port());
        std::string got;
        c.Get(("/events?client=" + client).c_str(), [&](const char* data, size_t size) {
            got.append(data, size);
            return got.find("\n\n") == std::string::npos;
        });
        return got;
    }

    int Post(const std::string& path, const std::string& body, const httplib::Headers& headers) {
        httplib::Client c("127.0.0.1", server.Port());
        const httplib::Result r = c.Post(path.c_str(), headers, body, kJson);
        return r ? r->status : -1;
    }

    WebServer server;
    std::string origin;
};

TEST_F(WebServerTest, PostsFromAnotherOriginOrHostAreRefused) {
    const std::string port = std::to_string(server.Port());
    const struct {
        std::string origin, host;
        std::size_t size;
        std::string why;
    } cases[] = {
        {origin, "127.0.0.1:" + port, 10, ""},
        {"http://localhost:" + port, "localhost:" + port, 10, ""},
        {"", "127.0.0.1:" + port, 10, "foreign origin: (none)"},
        {"http://evil.example", "127.0.0.1:" + port, 10, "foreign origin: http://evil.example"},
        {"https://127.0.0.1:" + port, "127.0.0.1:" + port, 10, "foreign origin: https://127.0.0.1:" + port},
        // A foreign name that leads to this machine is not the page's.
        {"http://evil.example:" + port, "evil.example:" + port, 10, "unknown host: evil.example:" + port},
        {origin, "127.0.0.1:1", 10, "unknown host: 127.0.0.1:1"},
        {origin, "127.0.0.1:" + port, WebServer::kMaxMessage + 1, "message too large"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(server.CheckPost(c.origin, c.host, c.size), c.why) << c.origin << " " << c.host;
}

// A second game looking for a port takes the next free one: a port is never shared, which
// would send half of one game's pages to the other.
TEST_F(WebServerTest, TwoGamesNeverShareAPort) {
    WebServer second;
    std::string error;
    ASSERT_TRUE(second.Start("127.0.0.1", std::nullopt, error)) << error;
    EXPECT_NE(second.Port(), server.Port());
    WebServer same;
    EXPECT_FALSE(same.Start("127.0.0.1", server.Port(), error));
    EXPECT_NE(error.find(std::to_string(server.Port())), std::string::npos);
}

TEST_F(WebServerTest, ThePageComesWithEverythingItRuns) {
    httplib::Client c("127.0.0.1", server.Port());
    const httplib::Result page = c.Get("/");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_NE(page->body.find("<title>星途</title>"), std::string::npos);
    EXPECT_EQ(page->get_header_value("Content-Security-Policy").rfind("default-src 'none';", 0), 0u);
    // Nothing is fetched from elsewhere.
    EXPECT_EQ(page->body.find("http://"), std::string::npos);
    EXPECT_EQ(page->body.find("https://"), std::string::npos);
}

TEST_F(WebServerTest, OnePageControlsTheGameUntilAnotherTakesItOver) {
    const std::string input = R"({"client":"a","t":"click","id":3})";
    // No page yet: nobody may play.
    EXPECT_EQ(Post("/input", input, Page()), 409);

    server.Publish({{7, R"({"id":7,"k":"button","label":"冒险","on":true})"}}, {"点击音效"});
    const std::string first = Connect("a");
    EXPECT_NE(first.find(R"("owner":true)"), std::string::npos) << first;
    EXPECT_NE(first.find(R"("order":[7])"), std::string::npos) << first;
    EXPECT_NE(first.find(R"("7":{"id":7,"k":"button","label":"冒险","on":true})"), std::string::npos)
        << first;
    // A second page is told the game is open elsewhere while the first one is open.
    Channel held(server.Port(), "a");
    EXPECT_NE(Connect("b").find(R"("owner":false)"), std::string::npos);

    EXPECT_EQ(Post("/input", input, Page()), 204);
    EXPECT_EQ(server.NextInput(), input);
    EXPECT_EQ(server.NextInput(), std::nullopt);
    EXPECT_EQ(Post("/input", R"({"client":"b","t":"click","id":3})", Page()), 409);

    // Refused before anything is queued.
    EXPECT_EQ(Post("/input", input, {}), 403);
    EXPECT_EQ(Post("/input", input, {{"Origin", "http://evil.example"}}), 403);
    EXPECT_EQ(Post("/input", "{\"client\":\"a\",\"t\":\"" + std::string(5000, 'x') + "\"}", Page()), 413);
    EXPECT_EQ(Post("/input", "{not json", Page()), 400);
    EXPECT_EQ(Post("/input", R"({"t":"click","id":3})", Page()), 400);
    EXPECT_EQ(Post("/takeover", R"({"client":"b"})", {{"Origin", "http://evil.example"}}), 403);
    EXPECT_EQ(server.NextInput(), std::nullopt);

    // The second page takes over: its input is played, the first one's no longer.
    EXPECT_EQ(Post("/takeover", R"({"client":"b"})", Page()), 204);
    EXPECT_EQ(Post("/input", input, Page()), 409);
    EXPECT_EQ(Post("/input", R"({"client":"b","t":"click","id":7})", Page()), 204);
    EXPECT_EQ(server.NextInput(), R"({"client":"b","t":"click","id":7})");
}

// A page opened once the one in control has gone (reloaded or closed) takes the game: the
// channel of a page that went is found at its next ping.
TEST_F(WebServerTest, APageOpenedAfterTheControllingOneWentTakesTheGame) {
    Connect("a");
    bool taken = false;
    for (int i = 0; i < 60 && !taken; ++i) {
        taken = Connect("b").find(R"("owner":true)") != std::string::npos;
        if (!taken) std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    EXPECT_TRUE(taken);
    EXPECT_EQ(Post("/input", R"({"client":"b","t":"click","id":7})", Page()), 204);
}

TEST_F(WebServerTest, AFloodingPageIsRefusedBeyondThePendingLimit) {
    Connect("a");
    const std::string input = R"({"client":"a","t":"click","id":3})";
    for (std::size_t i = 0; i < WebServer::kMaxPending; ++i)
        ASSERT_EQ(Post("/input", input, Page()), 204) << i;
    EXPECT_EQ(Post("/input", input, Page()), 429);
    std::size_t taken = 0;
    while (server.NextInput()) ++taken;
    EXPECT_EQ(taken, WebServer::kMaxPending);
}

}  // namespace
