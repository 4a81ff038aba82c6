// The web host in this process: what the page is sent for built scenes, and the page's
// input reaching the game as the console's commands do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Host.h"
#include "app/HostOptions.h"
#include "app/Screen.h"
#include "app/WebInput.h"
#include "core/GameData.h"
#include "engine/Context.h"
#include "engine/Json.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "runs/Shijieleixing.h"
#include "tests/e2e/HostRun.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int64_t kNow = 1767225600;
constexpr uint64_t kSeed = 3;

const std::vector<std::string> kRoadToTheFirstFight = {"冒险",  "地下迷宫", "莉薇安",  "常规模式",
                                                       "难度0", "开始",     "开始战斗"};

// The host of the game in this process, on a data folder of the test's own, with its
// drawing for the page read back as JSON.
class WebHostTest : public e2e::DataFolderTest {
protected:
    // A fresh folder without `file`: the first start.
    void Start(const std::optional<SaveFile>& file) {
        if (file) {
            ASSERT_TRUE(e2e::WriteSaveFile(dir / "data", *file));
        }
        HostOptions options;
        options.dataFolder = (dir / "data").string();
        options.seed = kSeed;
        options.utc = kNow;
        host = std::make_unique<Host>(out, false, false);
        ASSERT_TRUE(host->Start(options, XINGTU_CONFIG_FILE, err)) << err.str();
    }

    std::vector<json> Drawing() {
        std::vector<json> nodes;
        for (const WebSnapshot::Node& node : host->WebDrawing()) nodes.push_back(json::parse(node.json));
        return nodes;
    }

    // The first control drawn with this label.
    std::optional<json> Control(const std::string& label) {
        for (const json& node : Drawing())
            if (node.value("label", std::string()) == label) return node;
        return std::nullopt;
    }

    // Taps the control as the page does; false when there is none or the game refused it.
    bool Tap(const std::string& label) {
        const std::optional<json> node = Control(label);
        if (!node) return false;
        return host->PlayWebMessage(json{{"t", "click"}, {"id", (*node)["id"]}}.dump());
    }

    static bool Shows(const std::vector<json>& nodes, const std::string& label) {
        return std::any_of(nodes.begin(), nodes.end(),
                           [&](const json& n) { return n.value("label", std::string()) == label; });
    }

    std::ostringstream out, err;
    std::unique_ptr<Host> host;
};

// A saved guarded number holds its value masked with a random key: the value itself.
json Unmasked(const json& j) {
    if (j.is_object() && j.size() == 2 && j.contains("encryptedValue") && j.contains("xorKey"))
        return j["encryptedValue"].get<int64_t>() ^ j["xorKey"].get<int64_t>();
    if (j.is_object()) {
        json out = json::object();
        for (const auto& [k, v] : j.items()) out[k] = Unmasked(v);
        return out;
    }
    if (j.is_array()) {
        json out = json::array();
        for (const json& v : j) out.push_back(Unmasked(v));
        return out;
    }
    return j;
}

// Both hosts show a player the same controls: the page's labelled widgets are the
// console's numbered ones, in its order, with its labels.
void ExpectTheConsolesControls(const std::vector<json>& page) {
    Screen console(false);
    console.Capture(engine::Context::Current().GetScene());
    std::vector<std::string> numbered;
    for (const Screen::Row& row : console.Rows())
        if (std::any_of(console.Numbered().begin(), console.Numbered().end(),
                        [&](const auto& w) { return w.Get() == row.widget; }))
            numbered.push_back(row.label);
    std::vector<std::string> labels;
    for (const json& node : page)
        if (node.contains("label")) labels.push_back(node["label"]);
    EXPECT_EQ(labels, numbered);
}

// A slot in the first world with the first hero and a bag of `kinds` stacks.
SaveFile BagOf(engine::Context& ctx, int kinds) {
    std::shared_ptr<GameData> slot = e2e::SlotWithTheFirstHero(ctx, kNow);
    std::vector<Wupinshuxing> bag;
    for (int i = 0; i < kinds; ++i) {
        Wupinshuxing w = Wupin::Instance()->Chaxun(Wupinid::Xiaomai)->Fuzhi();
        w.Shuliang.SetValue(i + 1);
        w.Level = i;
        bag.push_back(std::move(w));
    }
    slot->ShijieBeibaoList.emplace_back(Shijieleixing::Yuanshishijie, std::move(bag));
    return e2e::FileOf(std::move(slot));
}

// The town as the page gets it: the console's controls with the console's labels in the
// console's order, a full-screen background at its place, and ids that stay while the
// widgets live.
TEST_F(WebHostTest, TheTownCarriesTheConsolesControlsInItsOrder) {
    Start(std::nullopt);
    ASSERT_TRUE(Tap("继续"));
    const std::vector<json> town = Drawing();

    ExpectTheConsolesControls(town);
    EXPECT_TRUE(Shows(town, "冒险"));
    EXPECT_FALSE(Shows(town, "继续"));

    const auto background = std::find_if(town.begin(), town.end(), [](const json& n) {
        return n["k"] == "image" && n.contains("r") && n["r"] == json::array({0.0, 0.0, 1080.0, 1920.0});
    });
    EXPECT_NE(background, town.end());

    // Nothing changed, nothing differs: the page redraws nothing.
    EXPECT_TRUE(Drawing() == town);
    // The adventure panel opens over the town; back in town the town's widgets have the
    // ids they had.
    ASSERT_TRUE(Tap("冒险"));
    ExpectTheConsolesControls(Drawing());
    ASSERT_TRUE(Tap("返回"));
    const std::vector<json> back = Drawing();
    auto idOf = [](const std::vector<json>& nodes, const std::string& label) {
        for (const json& n : nodes)
            if (n.value("label", std::string()) == label) return n["id"].get<int64_t>();
        return int64_t{-1};
    };
    EXPECT_NE(idOf(back, "背包"), -1);
    EXPECT_EQ(idOf(back, "背包"), idOf(town, "背包"));
}

// A fight after the first blow: the beetle's life bar is listed with the part its scale
// leaves, and the two action buttons the scene places lie at their places.
TEST_F(WebHostTest, AFightShowsTheDamagedEnemysBarAndThePlacedButtons) {
    Start(std::nullopt);
    ASSERT_TRUE(Tap("继续"));
    for (const std::string& label : kRoadToTheFirstFight) ASSERT_TRUE(Tap(label)) << label;
    const std::optional<json> attack = Control("普通攻击");
    ASSERT_TRUE(attack);
    EXPECT_EQ((*attack)["r"], json::array({160.0, 847.5, 240.0, 95.0}));
    EXPECT_EQ((*attack)["on"], true);
    ASSERT_TRUE(Tap("普通攻击"));

    // The unit panel: its bars, then the unit's own button.
    const std::vector<json> fight = Drawing();
    std::vector<json> bars;
    for (const json& node : fight) {
        if (node.value("label", std::string()) == "巨型甲虫") break;
        if (node["k"] == "image" && node.contains("fill")) bars.push_back(node);
    }
    ASSERT_GE(bars.size(), 1u);
    const double life = bars[bars.size() - 3]["fill"].get<double>();
    EXPECT_GT(life, 0.0);
    EXPECT_LT(life, 1.0);
    EXPECT_TRUE(bars[bars.size() - 3].contains("flow"));
    EXPECT_EQ(bars[bars.size() - 3]["colour"], "#ffffffff");
}

// The bag with a long list: every stack a row of its own, named and counted as the console
// labels it.
TEST_F(WebHostTest, TheBagListsEveryStackOverTheTownItCovers) {
    Start(BagOf(ctx, 300));
    ASSERT_TRUE(Tap("背包"));
    // The rows are built a few a frame.
    host->RunFrames(60);
    const std::vector<json> bag = Drawing();
    ExpectTheConsolesControls(bag);
    int rows = 0;
    for (const json& node : bag)
        if (node.value("label", std::string()).rfind("小麦 ", 0) == 0) ++rows;
    EXPECT_EQ(rows, 300);
    EXPECT_TRUE(Shows(bag, "小麦 300"));
}

// The battle screen covers the town: the town's buttons are neither sent nor reached, and
// a tap a stale page sends for one of them reaches nothing. Back in town they return.
TEST_F(WebHostTest, TheBattleScreenHidesTheTownItCovers) {
    Start(std::nullopt);
    ASSERT_TRUE(Tap("继续"));
    const int64_t bag = Control("背包").value()["id"];
    for (const std::string& label : kRoadToTheFirstFight) ASSERT_TRUE(Tap(label)) << label;
    const std::vector<json> fight = Drawing();
    ExpectTheConsolesControls(fight);
    EXPECT_FALSE(Shows(fight, "背包"));
    EXPECT_FALSE(Shows(fight, "家园"));
    EXPECT_FALSE(host->PlayWebMessage(json{{"t", "click"}, {"id", bag}}.dump()));
    EXPECT_NE(out.str().find("! 网页点到的控件"), std::string::npos);
    // A panel over the battle: its controls come after the battle's, as the console has them.
    ASSERT_TRUE(Tap("设置"));
    ExpectTheConsolesControls(Drawing());
    ASSERT_TRUE(Tap("离开"));
    ASSERT_TRUE(Tap("返回城镇"));
    // The way back to town builds the scene anew: new widgets with new ids.
    const std::optional<json> again = Control("背包");
    ASSERT_TRUE(again);
    EXPECT_NE((*again)["id"], bag);
    EXPECT_EQ((*again)["on"], true);
}

// Text typed into a field and submitted: the redeem code's result in its green.
TEST_F(WebHostTest, ACodeTypedInThePageIsRedeemedWithItsColouredResult) {
    Start(std::nullopt);
    ASSERT_TRUE(Tap("继续"));
    ASSERT_TRUE(Tap("设置"));
    ASSERT_TRUE(Tap("兑换码"));
    const std::vector<json> panel = Drawing();
    const auto field =
        std::find_if(panel.begin(), panel.end(), [](const json& n) { return n["k"] == "input"; });
    ASSERT_NE(field, panel.end());
    ASSERT_TRUE(host->PlayWebMessage(json{{"t", "type"}, {"id", (*field)["id"]}, {"text", " qkmv "}}.dump()));
    bool green = false;
    for (const json& node : Drawing()) {
        if (node["k"] != "text") continue;
        for (const json& span : node["spans"])
            if (span[0] == "兑换成功!获得:新手礼包:100水晶")
                green = (span[1].is_string() ? span[1].get<std::string>()
                                             : node["colour"].get<std::string>()) == "#00991aff";
    }
    EXPECT_TRUE(green);
}

// Messages that are no input are told on the terminal and change nothing.
TEST_F(WebHostTest, MalformedMessagesAreToldAndIgnored) {
    const struct {
        const char* message;
        const char* why;
    } cases[] = {
        {"", "not a JSON object"},
        {"[1, 2]", "not a JSON object"},
        {R"({"id": 3})", "no kind"},
        {R"({"t": "explode", "id": 3})", "unknown kind: explode"},
        {R"({"t": "click"})", "no widget id"},
        {R"({"t": "click", "id": -4})", "no widget id"},
        {R"({"t": "click", "id": "3"})", "no widget id"},
        {R"({"t": "choose", "id": 3})", "no option"},
        {R"({"t": "choose", "id": 3, "option": -1})", "no such option"},
        {R"({"t": "type", "id": 3, "text": 5})", "no text"},
        {R"({"t": "scroll", "id": 3})", "no position"},
    };
    for (const auto& c : cases) {
        const WebInput::Parsed parsed = WebInput::Parse(c.message);
        EXPECT_FALSE(parsed.input) << c.message;
        EXPECT_EQ(parsed.error, c.why) << c.message;
    }
    const WebInput::Parsed choose = WebInput::Parse(R"({"t": "choose", "id": 7, "option": 2})");
    ASSERT_TRUE(choose.input);
    EXPECT_EQ(choose.input->kind, WebInput::Kind::Choose);
    EXPECT_EQ(choose.input->id, 7);
    EXPECT_EQ(choose.input->option, 2);

    Start(std::nullopt);
    const std::vector<json> before = Drawing();
    EXPECT_FALSE(host->PlayWebMessage("{not json"));
    EXPECT_FALSE(host->PlayWebMessage(R"({"t": "click", "id": 999999})"));
    EXPECT_NE(out.str().find("! 网页发来的消息无效"), std::string::npos);
    EXPECT_NE(out.str().find("! 网页点到的控件已经不在了"), std::string::npos);
    EXPECT_EQ(Drawing(), before);
}

// The same inputs through the page and through the console: the same save file. Each tap
// of the page is written down as the console command that names the same widget.
TEST_F(WebHostTest, ThePageAndTheConsoleGiveTheSameSaveFile) {
    Start(std::nullopt);
    std::string script;
    auto tap = [&](const std::string& label) {
        const std::optional<json> node = Control(label);
        ASSERT_TRUE(node) << label;
        // The page's controls come in the console's order (see the town's test).
        int number = 0;
        int seen = 0;
        for (const json& n : Drawing()) {
            if (!n.contains("label")) continue;
            ++seen;
            if (n["id"] == (*node)["id"]) number = seen;
        }
        ASSERT_GT(number, 0) << label;
        script += "click " + std::to_string(number) + "\n";
        ASSERT_TRUE(host->PlayWebMessage(json{{"t", "click"}, {"id", (*node)["id"]}}.dump())) << label;
    };
    tap("继续");
    for (const std::string& label : kRoadToTheFirstFight) tap(label);
    for (int i = 0; i < 3; ++i) tap("普通攻击");
    tap("设置");
    tap("离开");
    ASSERT_FALSE(HasFailure());
    host.reset();
    const std::optional<SaveFile> page = e2e::ReadSaveFile(dir / "data");
    ASSERT_TRUE(page);

    const fs::path consoleDir = dir / "console";
    fs::create_directories(consoleDir);
    const e2e::Outcome run = e2e::RunXingtu(consoleDir,
                                            {"--data", (consoleDir / "data").string(), "--seed",
                                             std::to_string(kSeed), "--utc", std::to_string(kNow)},
                                            script + "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::optional<SaveFile> console = e2e::ReadSaveFile(consoleDir / "data");
    ASSERT_TRUE(console);
    // Guarded numbers keep a fresh random mask in every run: what they hold is compared.
    EXPECT_TRUE(Unmasked(json::parse(engine::Json::ToText(*page))) ==
                Unmasked(json::parse(engine::Json::ToText(*console))));
}

}  // namespace
