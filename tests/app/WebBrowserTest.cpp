// The game played in a real browser: the web host started as a player starts it, a
// headless Chromium driven through its WebDriver, every control found by the text it
// shows, and the screen read back from the browser's own screenshots.
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/app/Png.h"
#include "tests/e2e/HostRun.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kDriver = "/usr/bin/chromedriver";
constexpr const char* kBrowser = "/usr/bin/chromium";
constexpr const char* kElement = "element-6066-11e4-a52e-4f735466cecf";

// A port nothing listens on now.
int FreePort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    int port = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n) == 0)
        port = ntohs(a.sin_port);
    ::close(s);
    return port;
}

std::string Base64Decode(const std::string& in) {
    static const std::string chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    int bits = 0, value = 0;
    for (char c : in) {
        const std::size_t v = chars.find(c);
        if (v == std::string::npos) continue;
        value = (value << 6) | static_cast<int>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>((value >> bits) & 0xFF));
        }
    }
    return out;
}

// Polls `ready` until it holds; the bound only ends a test whose page never comes.
bool WaitFor(const std::function<bool()>& ready) {
    for (int i = 0; i < 600; ++i) {
        if (ready()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// The browser, through the WebDriver protocol of chromedriver.
class Browser {
public:
    explicit Browser(int port) : client_("127.0.0.1", port) { client_.set_read_timeout(60, 0); }

    json Call(const std::string& method, const std::string& path, const json& body = json::object()) {
        const std::string url = session_.empty() ? path : "/session/" + session_ + path;
        httplib::Result r = method == "GET"      ? client_.Get(url.c_str())
                            : method == "DELETE" ? client_.Delete(url.c_str())
                                                 : client_.Post(url.c_str(), body.dump(), "application/json");
        if (!r) return json();
        const json answer = json::parse(r->body, nullptr, false);
        return answer.is_discarded() ? json() : answer.value("value", json());
    }

    bool Open(const std::string& address, const fs::path& profile) {
        // This machine's network is closed: the browser is kept from calling out at start.
        json args = {"--headless=new",
                     "--disable-gpu",
                     "--disable-dev-shm-usage",
                     "--disable-quic",
                     "--no-first-run",
                     "--disable-background-networking",
                     "--disable-component-update",
                     "--disable-sync",
                     "--window-size=540,960",
                     "--force-device-scale-factor=1",
                     "--user-data-dir=" + profile.string()};
        // Chromium will not start as root with its sandbox on.
        if (::geteuid() == 0) args.push_back("--no-sandbox");
        const json made =
            Call("POST", "/session",
                 {{"capabilities",
                   {{"alwaysMatch", {{"goog:chromeOptions", {{"binary", kBrowser}, {"args", args}}}}}}}});
        if (!made.is_object() || !made.contains("sessionId")) return false;
        session_ = made["sessionId"];
        Call("POST", "/url", {{"url", address}});
        return true;
    }
    void Close() {
        if (!session_.empty()) Call("DELETE", "");
        session_.clear();
    }

    std::vector<std::string> Find(const std::string& xpath) {
        std::vector<std::string> found;
        const json all = Call("POST", "/elements", {{"using", "xpath"}, {"value", xpath}});
        if (all.is_array())
            for (const json& e : all)
                if (e.contains(kElement)) found.push_back(e[kElement]);
        return found;
    }
    // The control that shows `label` and takes input now.
    std::optional<std::string> Control(const std::string& label) {
        const std::vector<std::string> found =
            Find("//*[@aria-label='" + label + "' and @aria-disabled='false']");
        if (found.empty()) return std::nullopt;
        return found.front();
    }
    bool Tap(const std::string& label) {
        std::optional<std::string> element;
        if (!WaitFor([&] { return (element = Control(label)).has_value(); })) return false;
        // The control's own click: the listed controls move as the page redraws around them,
        // so a click aimed at where one was a moment ago can land beside it.
        Run("arguments[0].click();", json::array({{{kElement, *element}}}));
        return true;
    }
    json Run(const std::string& script, const json& args = json::array()) {
        return Call("POST", "/execute/sync", {{"script", script}, {"args", args}});
    }
    // The whole window as the browser shows it.
    std::optional<png::Picture> Shot() {
        const json shot = Call("GET", "/screenshot");
        if (!shot.is_string()) return std::nullopt;
        return png::Read(Base64Decode(shot.get<std::string>()));
    }
    void Type(const std::string& element, const std::string& text) {
        Call("POST", "/element/" + element + "/value", {{"text", text}});
    }
    void Key(const std::string& key) {
        Call("POST", "/actions",
             {{"actions",
               {{{"type", "key"},
                 {"id", "keyboard"},
                 {"actions",
                  {{{"type", "keyDown"}, {"value", key}}, {{"type", "keyUp"}, {"value", key}}}}}}}});
    }

private:
    httplib::Client client_;
    std::string session_;
};

bool Near(const std::array<uint8_t, 4>& p, int r, int g, int b) {
    return std::abs(p[0] - r) <= 8 && std::abs(p[1] - g) <= 8 && std::abs(p[2] - b) <= 8;
}

using WebBrowserTest = e2e::DataFolderTest;

// From the first start to the first fight in the browser: the opening's "继续", a redeem
// code typed in the page with its green result, the road to the fight tapped by label, and
// normal attacks until the beetle's life bar is short; the screenshot of that bar shows
// its fill where the fill is and its background where it is not.
TEST_F(WebBrowserTest, APlayerReachesTheFirstFightAndSeesTheEnemysBarFall) {
    if (!fs::exists(kDriver) || !fs::exists(kBrowser))
        GTEST_SKIP() << "chromium and chromium-driver are not installed";

    e2e::Launch game;
    game.argv = {XINGTU_BINARY, "--web", "--data", (dir / "data").string(),
                 "--seed",      "3",     "--utc",  "1767225600"};
    game.errFile = dir / "game-stderr.txt";
    game.alarmSeconds = 300;
    e2e::Child xingtu(game);
    const std::string opened = "open in a browser: ";
    ASSERT_TRUE(xingtu.ReadUntil(opened)) << xingtu.Output();
    const std::size_t from = xingtu.Output().find(opened) + opened.size();
    ASSERT_TRUE(xingtu.ReadUntil("\n", from));
    const std::string address = xingtu.Output().substr(from, xingtu.Output().find('\n', from) - from);
    ASSERT_EQ(address.rfind("http://127.0.0.1:", 0), 0u) << address;

    const int driverPort = FreePort();
    e2e::Launch driverLaunch;
    driverLaunch.argv = {kDriver, "--port=" + std::to_string(driverPort)};
    driverLaunch.input = "/dev/null";
    driverLaunch.errFile = dir / "driver-stderr.txt";
    driverLaunch.alarmSeconds = 300;
    e2e::Child driver(driverLaunch);
    Browser browser(driverPort);
    ASSERT_TRUE(WaitFor([&] {
        const json status = browser.Call("GET", "/status");
        return status.is_object() && status.value("ready", false);
    }));
    ASSERT_TRUE(browser.Open(address, dir / "profile"));

    // Under load the browser may open the page a second time while its first channel is
    // still held; that page is told the game is open elsewhere and, as a player would,
    // takes it over.
    ASSERT_TRUE(WaitFor([&] { return browser.Control("继续").has_value(); }));
    browser.Run(
        "if (getComputedStyle(document.getElementById('elsewhere')).display !== 'none')"
        "  document.getElementById('takeover').click();");
    ASSERT_TRUE(WaitFor([&] {
        return browser.Run("return getComputedStyle(document.getElementById('elsewhere')).display") == "none";
    }));
    // The opening, then the town.
    ASSERT_TRUE(browser.Tap("继续"));
    ASSERT_TRUE(WaitFor([&] { return browser.Control("冒险").has_value(); }))
        << e2e::ReadFile(dir / "game-stderr.txt");

    // A redeem code typed and submitted with Enter; the result in its green.
    ASSERT_TRUE(browser.Tap("设置"));
    ASSERT_TRUE(browser.Tap("兑换码"));
    std::vector<std::string> field;
    ASSERT_TRUE(WaitFor([&] { return !(field = browser.Find("//input[not(@disabled)]")).empty(); }));
    browser.Type(field.front(), " qkmv \xEE\x80\x87");
    json colour;
    ASSERT_TRUE(WaitFor([&] {
        colour = browser.Run(
            "for (const s of document.querySelectorAll('.text span span'))"
            "  if (s.textContent === '兑换成功!获得:新手礼包:100水晶') return getComputedStyle(s).color;"
            "return null;");
        return colour.is_string();
    }));
    EXPECT_EQ(colour, "rgb(0, 153, 26)");
    // Escape presses the open panel's back button.
    browser.Key("\xEE\x80\x8C");
    ASSERT_TRUE(WaitFor([&] { return browser.Find("//input").empty(); }));

    for (const char* label : {"冒险", "地下迷宫", "莉薇安", "常规模式", "难度0", "开始", "开始战斗"})
        ASSERT_TRUE(browser.Tap(label)) << label;

    // The beetle's life bar: the first of the bars listed before its name.
    const std::string lifeBar =
        "const name = document.querySelector(\"[aria-label='巨型甲虫']\");"
        "if (!name) return null;"
        "const bars = [];"
        "for (let e = name.previousElementSibling; e && bars.length < 3; e = e.previousElementSibling)"
        "  if (e.classList.contains('image')) bars.unshift(e);"
        "if (bars.length < 3) return null;"
        "const fill = bars[0].querySelector('.fill');"
        "return {id: bars[0].dataset.id, fill: parseFloat(fill.style.width) / 100};";
    json bar;
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(browser.Tap("普通攻击"));
        if (WaitFor([&] {
                bar = browser.Run(lifeBar);
                return bar.is_object() && bar["fill"].get<double>() < 1.0;
            }))
            break;
    }
    ASSERT_TRUE(bar.is_object());
    const double fill = bar["fill"];
    ASSERT_GT(fill, 0.05);
    ASSERT_LT(fill, 0.95);
    // Where the bar lies in the window, from the page's own layout.
    const json box = browser.Run(
        "const r = document.querySelector(\"[data-id='\" + arguments[0] + \"']\").getBoundingClientRect();"
        "return [r.left, r.top, r.width, r.height];",
        json::array({bar["id"]}));
    ASSERT_TRUE(box.is_array());
    const std::optional<png::Picture> shot = browser.Shot();
    ASSERT_TRUE(shot);
    const double left = box[0], top = box[1], width = box[2], height = box[3];
    const auto at = [&](double share) {
        return shot->At(static_cast<uint32_t>(left + width * share), static_cast<uint32_t>(top + height / 2));
    };
    const auto inFill = at(fill / 2), pastFill = at((fill + 1.0) / 2);
    EXPECT_TRUE(Near(inFill, 255, 255, 255))
        << int(inFill[0]) << "," << int(inFill[1]) << "," << int(inFill[2]);
    EXPECT_TRUE(Near(pastFill, 0x28, 0x28, 0x28))
        << int(pastFill[0]) << "," << int(pastFill[1]) << "," << int(pastFill[2]);

    browser.Close();
    ASSERT_TRUE(xingtu.Write("quit\n"));
    const e2e::Outcome end = xingtu.Finish();
    EXPECT_EQ(end.exitCode, 0) << end.err;
}

}  // namespace
