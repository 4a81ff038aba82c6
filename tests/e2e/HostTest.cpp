// Drives the built program through its console: scripted commands in, drawings out.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/Context.h"
#include "tests/e2e/HostRun.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

namespace fs = std::filesystem;

using namespace e2e;

class HostTest : public ::testing::Test {
protected:
    // Its temporary folder holds the scripts and the data folder, and goes with it.
    engine::Context ctx;
    fs::path dir = ctx.DataFolder();
};

TEST_F(HostTest, FirstDrawingShowsWhatThePlayerReadsAndPointsToHelp) {
    const Outcome run = RunXingtu(dir, ProbeIn(dir), "");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string first = Segments(run.out).front().second;
    // The seeded number is checked elsewhere; here only its place and shape.
    const std::regex dice("\n随机: [0-9]+\n");
    EXPECT_TRUE(std::regex_search(first, dice)) << first;
    // No object name appears (the probe's are Canvas, Panel, Row, Icon, ...): containers
    // draw nothing and add no level; rows indent only under a row of their own, as the
    // list under its scroll line. Bars: full, then the fixed ones at the rounding edges
    // (12.5% rounds up; 0.4% and 99.6% stay off the ends).
    EXPECT_EQ(std::regex_replace(first, dice, "\n随机: #\n"),
              "----\n"
              "探针\n"
              "按钮: 未点击\n"
              "[1] 点我\n"
              "[2] 锁定 (不可用)\n"
              "[3] [ ] 声音\n"
              "[4] 下拉: *1.简单 | 2.普通 | 3.困难\n"
              "提交: (无)\n"
              "[5] 输入框: \"\"\n"
              "指针: 无\n"
              "[6] 按住: 长按\n"
              "计时: 等待中\n"
              "时钟: 1700000000\n"
              "日期: 2023-11-14 22:13\n"
              "帧: 1\n"
              "状态: 运行中\n"
              "随机: #\n"
              "第一行\n"
              "第二行\n"
              "[7] 铃\n"
              "[8] (图: 钥匙)\n"
              "[9] (无文字)\n"
              "生命\n"
              "[##########] 100%\n"
              "[10] 受伤\n"
              "[#---------] 13%\n"
              "[----------] 1%\n"
              "[#########-] 99%\n"
              "滚动: 顶部\n"
              "  条目 1\n"
              "  条目 2\n"
              "  条目 3\n"
              "  条目 4\n"
              "  条目 5\n"
              "  条目 6\n"
              "[11] 下移\n"
              "滚动: 全部可见\n"
              "  唯一条目\n"
              "输入 help 查看命令 / type help for the commands\n"
              "已退出 / quit\n");
}

TEST_F(HostTest, EachInputChangesWhatTheNextDrawingShows) {
    struct Case {
        std::string command;
        std::string shows;
        std::string gone;
    };
    const std::vector<Case> cases{
        {"click 1", "按钮: 点击 1 次", "按钮: 未点击"},
        {"1", "按钮: 点击 2 次", "按钮: 点击 1 次"},
        {"toggle 3", "[3] [x] 声音", "[3] [ ] 声音"},
        {"toggle 3", "[3] [ ] 声音", "[3] [x] 声音"},
        {"choose 4 3", "[4] 下拉: 1.简单 | 2.普通 | *3.困难", "*1.简单"},
        {"type 5 小明 你好", "[5] 输入框: \"小明 你好\"", "提交: (无)"},
        {"type 5 !", "提交: 小明 你好!", "提交: 小明 你好\n"},
        {"press 6", "[6] 按住: 长按 (按下)", "指针: 无"},
        {"release 6", "指针: 松开", "(按下)"},
        {"press 6", "指针: 按下", "指针: 松开"},
        {"leave 6", "指针: 离开", "指针: 按下"},
        // The release after sliding off ends the press but never reaches the element.
        {"release 6", "nothing sent", "(按下)"},
        {"pause", "状态: 已暂停", "状态: 运行中"},
        {"resume", "状态: 已恢复", "状态: 已暂停"},
        // Each 受伤 takes half the health bar.
        {"click 10", "生命\n[#####-----] 50%\n", "[##########] 100%"},
        {"click 10", "生命\n[----------] 0%\n", "[#####-----] 50%"},
        // Each 下移 scrolls the list 40% of the way down; the rows stay listed.
        {"click 11", "滚动: 60%\n  条目 1\n", "滚动: 顶部"},
        {"click 11", "滚动: 20%\n  条目 1\n", "滚动: 60%"},
        {"click 11", "滚动: 底部\n  条目 1\n  条目 2\n  条目 3\n  条目 4\n  条目 5\n  条目 6\n", "滚动: 20%"},
    };
    std::string script;
    for (const Case& c : cases) script += c.command + "\n";
    const Outcome run = RunXingtu(dir, ProbeIn(dir), script);
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const auto segments = Segments(run.out);
    ASSERT_EQ(segments.size(), cases.size() + 1) << run.out;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const std::string& shown = segments[i + 1].second;
        EXPECT_EQ(segments[i + 1].first, c.command);
        EXPECT_THAT(shown, HasSubstr("----\n")) << c.command << " must redraw";
        EXPECT_THAT(shown, HasSubstr(c.shows)) << c.command;
        EXPECT_THAT(shown, Not(HasSubstr(c.gone))) << c.command;
        EXPECT_THAT(shown, Not(HasSubstr("! "))) << c.command;
        // Exactly one frame after each input.
        EXPECT_THAT(shown, HasSubstr("\n帧: " + std::to_string(i + 2) + "\n")) << c.command;
    }
    // The submitted text went through the submit listener, the prior one stayed typed.
    EXPECT_THAT(segments.back().second, HasSubstr("[5] 输入框: \"小明 你好!\""));
    EXPECT_THAT(ReadFile(dir / "data" / "probe-record.txt"), HasSubstr("pause\nresume\n"));
}

TEST_F(HostTest, TypingAppendsKeepsItsSpacesAndReportsRefusedCharacters) {
    // The probe's field takes at most ten characters.
    const Outcome run =
        RunXingtu(dir, ProbeIn(dir), "type 5  前后 \ntype 5\t再\ntype 5 一二三四五六七八九十\ntype 5 满\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto segments = Segments(run.out);
    ASSERT_EQ(segments.size(), 5u) << run.out;
    // The text is all after the one space past the number: spaces at both ends typed.
    EXPECT_THAT(segments[1].second, HasSubstr("提交:  前后 \n"));
    EXPECT_THAT(segments[1].second, HasSubstr("[5] 输入框: \" 前后 \"\n"));
    // Typing goes after what the field holds; nothing is cleared.
    EXPECT_THAT(segments[2].second, HasSubstr("[5] 输入框: \" 前后 再\"\n"));
    EXPECT_THAT(segments[3].second, HasSubstr("the field accepted 5 of 10 characters"));
    EXPECT_THAT(segments[3].second, HasSubstr("提交:  前后 再一二三四五\n"));
    EXPECT_THAT(segments[4].second, HasSubstr("the field accepted 0 of 1 characters"));
}

TEST_F(HostTest, WaitRunsGameTimeAndMovesTheManualClock) {
    const Outcome run = RunXingtu(dir, ProbeIn(dir), "wait 1\nwait 1.5\nwait 0\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto segments = Segments(run.out);
    ASSERT_EQ(segments.size(), 4u) << run.out;
    // The routine waits two seconds from its first frame.
    EXPECT_THAT(segments[1].second, HasSubstr("计时: 等待中"));
    EXPECT_THAT(segments[1].second, HasSubstr("时钟: 1700000001\n"));
    EXPECT_THAT(segments[1].second, HasSubstr("帧: 61\n"));
    EXPECT_THAT(segments[2].second, HasSubstr("计时: 两秒已到"));
    EXPECT_THAT(segments[2].second, HasSubstr("时钟: 1700000002\n"));
    EXPECT_THAT(segments[2].second, HasSubstr("帧: 151\n"));
    // No time passes, so nothing moves.
    EXPECT_THAT(segments[3].second, HasSubstr("时钟: 1700000002\n"));
    EXPECT_THAT(segments[3].second, HasSubstr("帧: 151\n"));
}

TEST_F(HostTest, BadCommandsExplainThemselvesAndChangeNothing) {
    struct Case {
        std::string command;
        std::string message;
    };
    const std::vector<Case> cases{
        {"fly", "unknown command: fly"},
        {"click", "widget number missing"},
        {"click x", "widget number must be a positive integer: x"},
        {"click 0", "widget number must be a positive integer: 0"},
        {"click 1 2", "unexpected argument: 2"},
        {"click 99", "no widget numbered 99 (there are 11)"},
        {"12", "no widget numbered 12"},
        {"toggle 1", "widget 1 is not a toggle"},
        {"click 3", "widget 3 is not a button"},
        {"type 1 abc", "widget 1 is not an input field"},
        {"press 5", "widget 5 is not a pointer element"},
        {"choose 5 1", "widget 5 is not a dropdown"},
        {"click 2", "widget 2 takes no input now"},
        {"choose 4", "option number missing"},
        {"choose 4 9", "dropdown 4 has no option 9 (it has 3)"},
        {"type 5", "text missing"},
        {"wait", "seconds missing"},
        {"wait -1", "seconds must be a number from 0 to 86400: -1"},
        {"wait soon", "seconds must be a number from 0 to 86400: soon"},
        {"wait 1e9", "seconds must be a number from 0 to 86400"},
        {"release 6", "element 6 is not pressed"},
        {"leave 6", "the pointer is not over element 6"},
        {"resume", "not paused"},
        {"clock soon", "needs +SECONDS, -SECONDS or a STAMP (whole seconds since 1970): soon"},
        {"clock 12x", "needs +SECONDS, -SECONDS or a STAMP (whole seconds since 1970): 12x"},
        {"clock 1 2", "unexpected argument: 2"},
        {"clock +9223372036854775807", "the clock would leave its range"},
    };
    std::string script;
    for (const Case& c : cases) script += c.command + "\n";
    script += "show\n";
    const Outcome run = RunXingtu(dir, ProbeIn(dir), script);
    // The script ran to its end, but a replay with refused lines is not a good one.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr(std::to_string(cases.size()) + " lines were refused"));

    const auto segments = Segments(run.out);
    ASSERT_EQ(segments.size(), cases.size() + 2) << run.out;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::string& shown = segments[i + 1].second;
        EXPECT_EQ(segments[i + 1].first, cases[i].command);
        // One message line, and no drawing: nothing changed to show.
        EXPECT_EQ(shown.rfind("! ", 0), 0u) << cases[i].command << ": " << shown;
        EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 1) << cases[i].command << ": " << shown;
        EXPECT_THAT(shown, HasSubstr(cases[i].message)) << cases[i].command;
    }
    // Not even a frame ran: the drawing, clock included, is the first one (which the
    // pointer to help follows).
    const std::string first = segments.front().second;
    const std::string last = segments.back().second;
    const std::string hint = "输入 help 查看命令 / type help for the commands\n";
    ASSERT_THAT(first, testing::EndsWith(hint));
    EXPECT_EQ(last, first.substr(0, first.size() - hint.size()) + "已退出 / quit\n");
}

TEST_F(HostTest, SoundsPlayedAreListedOnceUnderTheNextDrawing) {
    const Outcome run = RunXingtu(dir, ProbeIn(dir), "click 7\nshow\nclick 7\nclick 7\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto segments = Segments(run.out);
    ASSERT_EQ(segments.size(), 5u) << run.out;
    EXPECT_THAT(segments[0].second, Not(HasSubstr("音效A")));
    EXPECT_THAT(segments[1].second, testing::EndsWith("\n声音 / sound: 音效A\n"));
    EXPECT_THAT(segments[2].second, Not(HasSubstr("音效A")));
    EXPECT_THAT(segments[3].second, HasSubstr("声音 / sound: 音效A\n"));
    EXPECT_THAT(segments[4].second, HasSubstr("声音 / sound: 音效A\n"));
}

TEST_F(HostTest, HiddenPanelsAndColourTagsNeverReachTheConsole) {
    const Outcome run = RunXingtu(dir, ProbeIn(dir), "show\n");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.out, Not(HasSubstr("隐藏按钮")));
    EXPECT_THAT(run.out, Not(HasSubstr("Hidden")));
    // Output to a pipe is plain: no tags, no terminal escapes.
    EXPECT_THAT(run.out, Not(HasSubstr("<color")));
    EXPECT_THAT(run.out, Not(HasSubstr("\x1b[")));
    EXPECT_THAT(run.out, HasSubstr("\n探针\n"));
}

TEST_F(HostTest, ColoursReachAPipeOnlyWhenForcedAndNotRefused) {
    const std::string painted = "\x1b[38;2;255;204;0m探针\x1b[0m";
    struct Case {
        std::vector<std::string> env;
        bool colour;
    };
    for (const Case& c :
         {Case{{"NO_COLOR=", "CLICOLOR_FORCE=1"}, true}, Case{{"NO_COLOR=", "CLICOLOR_FORCE=0"}, false},
          Case{{"CLICOLOR_FORCE=1", "NO_COLOR=1"}, false}}) {
        const Outcome run = RunXingtu(dir, ProbeIn(dir), "quit\n", Input::ScriptFile, c.env);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out.find(painted) != std::string::npos, c.colour) << c.env.back() << "\n" << run.out;
    }
}

TEST_F(HostTest, ControlBytesAndBrokenUtf8AreShownEscaped) {
    // Two refused lines and a typed text holding an escape character.
    const Outcome run = RunXingtu(dir, ProbeIn(dir),
                                  "fly\x1b[2J\xff\nclick \x07\ntype 5 a\x1b"
                                  "b\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr("2 lines were refused"));
    EXPECT_THAT(run.out, HasSubstr("> fly\\x1b[2J\\xff\n! 未知命令 / unknown command: fly\\x1b[2J\\xff "));
    EXPECT_THAT(run.out, HasSubstr("widget number must be a positive integer: \\x07\n"));
    EXPECT_THAT(run.out, HasSubstr("[5] 输入框: \"a\\x1bb\"\n"));
    EXPECT_THAT(run.out, HasSubstr("提交: a\\x1bb\n"));
    for (const char raw : {'\x1b', '\x07', '\xff'})
        EXPECT_EQ(run.out.find(raw), std::string::npos) << int(raw);
}

TEST_F(HostTest, ScriptsReadAsWrittenWithAByteOrderMarkAndWindowsLineEnds) {
    const Outcome run = RunXingtu(dir, ProbeIn(dir),
                                  "\xEF\xBB\xBF"
                                  "click 1\r\ntype 5 a \r\n");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    const auto segments = Segments(run.out);
    ASSERT_EQ(segments.size(), 3u) << run.out;
    EXPECT_EQ(segments[1].first, "click 1");
    EXPECT_THAT(segments[1].second, HasSubstr("按钮: 点击 1 次"));
    // The line end is no part of the text; the space before it is.
    EXPECT_THAT(segments[2].second, HasSubstr("[5] 输入框: \"a \"\n"));
    EXPECT_THAT(run.out, Not(HasSubstr("! ")));
}

TEST_F(HostTest, ALineShorterThanAByteOrderMarkIsAnsweredBeforeTheNext) {
    Launch launch = XingtuLaunch(dir, ProbeIn(dir), "", Input::StandardInput);
    launch.input.clear();  // a pipe held open, as a terminal is
    Child child(launch);
    ASSERT_TRUE(child.ReadUntil("输入 help 查看命令"));
    // "1" and Enter are two bytes, fewer than a mark has: the click is answered while
    // the input stays open and nothing else has been typed.
    ASSERT_TRUE(child.Write("1\n"));
    EXPECT_TRUE(child.ReadUntilUnlessQuiet("按钮: 点击 1 次", 10)) << child.Output();
    const Outcome run = child.Finish();
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, Not(HasSubstr("! ")));
}

TEST_F(HostTest, QuitAndEndOfInputBothTearDownCleanly) {
    struct Case {
        const char* name;
        std::string script;
        Input input;
        std::string shows;
        std::string neverShows;
    };
    const std::vector<Case> cases{
        {"quit command", "show\nquit\nclick 1\n", Input::ScriptFile, "> show\n", "> click 1"},
        {"end of script", "show\n", Input::ScriptFile, "> show\n", "> quit"},
        {"end of standard input", "click 1\n", Input::StandardInput, "按钮: 点击 1 次", "> quit"},
        {"empty input", "", Input::StandardInput, "按钮: 未点击", "> "},
    };
    for (const Case& c : cases) {
        const fs::path record = dir / "data" / "probe-record.txt";
        fs::remove(record);
        const Outcome run = RunXingtu(dir, ProbeIn(dir), c.script, c.input);
        EXPECT_EQ(run.exitCode, 0) << c.name << "\n" << run.err;
        EXPECT_EQ(run.err, "") << c.name;
        // Quit reached the components, then teardown destroyed them.
        EXPECT_EQ(ReadFile(record), "quit\ndestroy\n") << c.name;
        EXPECT_THAT(run.out, testing::EndsWith("\n已退出 / quit\n")) << c.name;
        EXPECT_THAT(run.out, HasSubstr(c.shows)) << c.name;
        EXPECT_THAT(run.out, Not(HasSubstr(c.neverShows))) << c.name;
    }
}

TEST_F(HostTest, SameSeedReplaysTheSameRunAndAnotherSeedDiffers) {
    const std::string script = "click 1\nwait 2.5\ntype 5 x\n";
    const Outcome first = RunXingtu(dir, ProbeIn(dir), script);
    const Outcome again = RunXingtu(dir, ProbeIn(dir), script);
    std::vector<std::string> otherSeed = ProbeIn(dir);
    otherSeed[3] = "2";
    const Outcome other = RunXingtu(dir, otherSeed, script);
    ASSERT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.out, again.out);

    const std::regex dice("随机: ([0-9]+)");
    std::smatch a;
    std::smatch b;
    ASSERT_TRUE(std::regex_search(first.out, a, dice));
    ASSERT_TRUE(std::regex_search(other.out, b, dice));
    EXPECT_NE(a[1].str(), b[1].str());
}

TEST_F(HostTest, CommandLineProblemsExitWithCodeTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const std::vector<Case> cases{
        {{"--bogus"}, "unknown option: --bogus"},
        {{"stray"}, "unexpected argument: stray"},
        {{"--seed"}, "option --seed needs a value"},
        {{"--seed", "-3"}, "--seed needs a non-negative integer: -3"},
        {{"--seed=abc"}, "--seed needs a non-negative integer: abc"},
        {{"--utc", "noon"}, "--utc needs whole seconds"},
        {{"--scene", "menu"}, "unknown scene (game, probe): menu"},
        {{"--data", ""}, "option --data has an empty value"},
        {{"--script", "/nonexistent/xingtu-script"}, "cannot open the script: /nonexistent/xingtu-script"},
        {{"--script", dir.string()}, "the script is a folder, not a file: " + dir.string()},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"--data", (dir / "data").string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome run = RunXingtu(dir, args, "", Input::StandardInput);
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_THAT(run.err, HasSubstr(c.message));
        EXPECT_EQ(run.out, "") << c.message;
    }
}

TEST_F(HostTest, HelpPrintsUsageAndCommands) {
    const Outcome run = RunXingtu(dir, {"--help"}, "", Input::StandardInput);
    EXPECT_EQ(run.exitCode, 0);
    for (const char* part :
         {"usage: xingtu", "--data DIR", "--seed N", "--script FILE", "--config FILE", "--utc STAMP",
          "--scene NAME", "click N", "wait SECONDS", "clock +S / -S", "clock STAMP", "quit"}) {
        EXPECT_THAT(run.out, HasSubstr(part));
    }
    const Outcome inGame = RunXingtu(dir, ProbeIn(dir), "help\n");
    const std::string help = Segments(inGame.out)[1].second;
    EXPECT_THAT(help, Not(HasSubstr("----")));
    EXPECT_THAT(help, HasSubstr("  type N TEXT       在输入框 N 已有的文字之后输入 TEXT"));
    EXPECT_THAT(help, HasSubstr("nothing is"));
    // Every command in both languages, as the host's other messages are: an entry (its
    // usage line and the indented lines under it) says it in Chinese on the usage line
    // and in English on a line of its own.
    const auto chinese = [](const std::string& text) {
        return std::any_of(text.begin(), text.end(), [](char c) { return (c & 0x80) != 0; });
    };
    std::vector<std::string> usages;
    std::vector<std::vector<std::string>> entries;
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("  ", 0) != 0) continue;  // the title
        if (line[2] != ' ') {
            usages.push_back(line.substr(2, line.find("  ", 2) - 2));
            entries.emplace_back();
        }
        entries.back().push_back(line);
    }
    EXPECT_THAT(usages, testing::ElementsAre("click N (或 N)", "type N TEXT", "choose N K", "toggle N",
                                             "press N", "release N", "leave N", "pause / resume",
                                             "wait SECONDS", "clock", "clock +S / -S", "clock STAMP", "show",
                                             "log", "platform", "help", "quit"));
    for (const std::vector<std::string>& entry : entries) {
        EXPECT_TRUE(chinese(entry.front().substr(20))) << entry.front();
        EXPECT_TRUE(std::any_of(entry.begin() + 1, entry.end(), [&](const std::string& line) {
            return !chinese(line) && std::regex_search(line, std::regex("[a-z]+ [a-z]+"));
        })) << entry.front();
    }
}

TEST_F(HostTest, LogCommandListsTheDebugLog) {
    // A missing configuration is logged at start; `log` shows it with its level.
    const Outcome run = RunXingtu(
        dir,
        {"--scene", "probe", "--data", (dir / "data").string(), "--config", (dir / "none.conf").string()},
        "log\n");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_TRUE(std::regex_search(Segments(run.out)[1].second, std::regex(R"(^\[\d+\] \w+: )"))) << run.out;
}

TEST_F(HostTest, GameSceneStartsOnTheDefaultDataFolderAndQuits) {
    struct Case {
        std::vector<std::string> env;
        fs::path folder;
    };
    const std::vector<Case> cases{
        {{"XDG_DATA_HOME=" + (dir / "xdg").string(), "HOME=" + (dir / "home").string()},
         dir / "xdg" / "xingtu"},
        {{"XDG_DATA_HOME=", "HOME=" + (dir / "home").string()}, dir / "home" / ".local/share/xingtu"},
    };
    for (const Case& c : cases) {
        const Outcome run = RunXingtu(dir, {"--config", (dir / "none.conf").string()}, "show\nquit\n",
                                      Input::ScriptFile, c.env);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // A first start opens on the opening, which covers the town: its continue button is
        // all there is to press.
        EXPECT_THAT(run.out, HasSubstr("----\n星途\n[1] 继续\n输入 help 查看命令"));
        EXPECT_THAT(run.out, Not(HasSubstr("冒险")));
        EXPECT_THAT(run.out, Not(HasSubstr("Canvas")));
        EXPECT_TRUE(fs::is_directory(c.folder)) << c.folder;
    }
}

TEST_F(HostTest, MissingConfigurationIsReportedButTheGameStarts) {
    const fs::path config = dir / "xingtu.conf";
    std::ofstream(config) << "# test values\nsample.key = value\n";
    struct Case {
        fs::path file;
        bool reported;
    };
    for (const Case& c : {Case{dir / "none.conf", true}, Case{config, false}}) {
        const Outcome run =
            RunXingtu(dir, {"--data", (dir / "data").string(), "--config", c.file.string()}, "quit\n");
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_THAT(run.out, HasSubstr("星途"));
        EXPECT_EQ(run.err.find("build configuration was not loaded") != std::string::npos, c.reported)
            << c.file << ": " << run.err;
    }
}

TEST_F(HostTest, ClockCommandMovesTheManualClockAcrossMidnight) {
    // One second before midnight UTC, 2023-11-15.
    std::vector<std::string> args = ProbeIn(dir);
    args[5] = "1700006399";
    const Outcome run = RunXingtu(dir, args, "clock +1\nclock -1\nclock 1700092800\nclock\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto segments = Segments(run.out);
    ASSERT_EQ(segments.size(), 5u) << run.out;
    EXPECT_THAT(segments[0].second, HasSubstr("日期: 2023-11-14 23:59\n"));
    // Each move is drawn after one frame, which the game ran at the new time.
    EXPECT_THAT(segments[1].second, HasSubstr("时钟: 1700006400\n日期: 2023-11-15 00:00\n帧: 2\n"));
    EXPECT_THAT(segments[2].second, HasSubstr("时钟: 1700006399\n日期: 2023-11-14 23:59\n帧: 3\n"));
    EXPECT_THAT(segments[3].second, HasSubstr("时钟: 1700092800\n日期: 2023-11-16 00:00\n帧: 4\n"));
    // Telling the time runs no frame and draws nothing.
    EXPECT_EQ(segments[4].second, "· UTC 1700092800 (2023-11-16 00:00, 手动 / manual)\n已退出 / quit\n");
}

TEST_F(HostTest, ClockCommandLeavesTheSystemClockAlone) {
    const Outcome run = RunXingtu(dir, {"--scene", "probe", "--data", (dir / "data").string()},
                                  "clock +86400\nclock 0\nclock\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr("2 lines were refused"));
    const auto segments = Segments(run.out);
    ASSERT_EQ(segments.size(), 4u) << run.out;
    for (std::size_t i : {1u, 2u}) {
        EXPECT_EQ(
            segments[i].second,
            "! 系统时钟不能拨动,启动时用 --utc STAMP 换成手动时钟 / the system clock is not moved: start "
            "with --utc STAMP for a manual clock\n");
    }
    EXPECT_THAT(segments[3].second, HasSubstr(", 系统 / system)\n"));
}

TEST_F(HostTest, StopSignalsEndTheGameAsQuitDoes) {
    for (const int signal : {SIGTERM, SIGINT}) {
        const fs::path record = dir / "data" / "probe-record.txt";
        fs::remove(record);
        Launch launch = XingtuLaunch(dir, ProbeIn(dir), "", Input::StandardInput);
        // Standard input stays open, so the host waits for a command when it is signalled.
        launch.input.clear();
        Child child(launch);
        // The handlers are in place before the first drawing, so the pointer to help under
        // it is a safe moment: the signal then finds the host drawing or waiting.
        ASSERT_TRUE(child.ReadUntil("输入 help 查看命令")) << signal;
        child.Signal(signal);
        const Outcome run = child.Finish();
        const std::string name = signal == SIGTERM ? "SIGTERM" : "SIGINT";
        EXPECT_EQ(run.exitCode, 128 + signal) << name;
        EXPECT_THAT(run.out, testing::EndsWith(name + ": ending as quit does\n已退出 / quit\n")) << name;
        // The quit event ran before teardown, as with `quit`.
        EXPECT_EQ(ReadFile(record), "quit\ndestroy\n") << name;
    }
}

// Two games on one data folder would erase each other's progress: the second says so
// and ends before it reads or writes a file there, and the first plays on untouched.
TEST_F(HostTest, ASecondGameOnTheSameDataFolderIsRefusedAndTouchesNothing) {
    const fs::path data = dir / "data";
    fs::create_directories(data);
    std::ofstream(data / "a.dat") << "the first game's save";
    // Every entry of the folder with its bytes and time of change.
    const auto folder = [&data] {
        std::map<std::string, std::pair<std::string, fs::file_time_type>> entries;
        for (const auto& entry : fs::directory_iterator(data))
            entries[entry.path().filename()] = {ReadFile(entry.path()), fs::last_write_time(entry.path())};
        return entries;
    };

    Launch launch = XingtuLaunch(dir, ProbeIn(dir), "", Input::StandardInput);
    launch.input.clear();  // the first waits for commands on an open pipe
    Child first(launch);
    // Drawn, so its start is done and the folder held.
    ASSERT_TRUE(first.ReadUntil("输入 help 查看命令"));
    const auto before = folder();

    const fs::path other = dir / "other";
    fs::create_directories(other);
    const std::vector<std::string> args{"--data", data.string(), "--config", (dir / "probe.conf").string()};
    const Outcome second = RunXingtu(other, args, "show\nquit\n");
    EXPECT_EQ(second.exitCode, 3);
    EXPECT_EQ(
        second.err,
        "xingtu: 数据文件夹正被另一个游戏使用,同一个文件夹不能同时运行两个游戏 / the data folder is in use "
        "by another game: " +
            data.string() + "\n");
    EXPECT_EQ(second.out, "");
    EXPECT_EQ(folder(), before);

    const Outcome run = first.Finish();
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, testing::EndsWith("\n已退出 / quit\n"));
    EXPECT_EQ(ReadFile(data / "probe-record.txt"), "quit\ndestroy\n");
    EXPECT_EQ(ReadFile(data / "a.dat"), "the first game's save");
    // The lock went with the first game.
    const Outcome after = RunXingtu(other, ProbeIn(dir), "quit\n");
    EXPECT_EQ(after.exitCode, 0) << after.err;
}

TEST_F(HostTest, AWritePastTheFileSizeLimitFailsWithoutKillingTheGame) {
    // The probe writes its record while quitting; with no room for it the write must
    // fail as an error, not end the process with SIGXFSZ.
    Launch launch = XingtuLaunch(dir, ProbeIn(dir), "show\nquit\n");
    launch.fileSizeLimit = 0;
    const Outcome run = Child(launch).Finish();
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.out, testing::EndsWith("\n已退出 / quit\n"));
    EXPECT_NE(ReadFile(dir / "data" / "probe-record.txt"), "quit\ndestroy\n");
}

TEST_F(HostTest, PlayRunsTheGameInTheCallersFolder) {
    // A copy of the repository's play script beside stand-ins for what it calls: no
    // packages to install, a cmake that notes where it ran, and the built program.
    const fs::path repo = dir / "repo";
    const fs::path bin = dir / "bin";
    const fs::path user = dir / "user";
    for (const fs::path& folder : {repo / "tools", repo / "build/release", bin, user})
        fs::create_directories(folder);
    fs::copy_file(fs::path(XINGTU_SOURCE_DIR) / "play", repo / "play");
    std::ofstream(repo / "tools/deps.sh") << "xingtu_ensure_deps() { :; }\n";
    std::ofstream(bin / "cmake") << "#!/bin/sh\npwd > '" << (dir / "cmake-ran-in").string() << "'\n";
    fs::permissions(bin / "cmake", fs::perms::owner_all);
    fs::create_symlink(XINGTU_BINARY, repo / "build/release/xingtu");
    std::ofstream(user / "moves.txt") << "type 5 相对\n";
    std::ofstream(user / "probe.conf") << "# test values\nsample.key = value\n";

    Launch launch;
    launch.argv = {(repo / "play").string(),
                   "--scene",
                   "probe",
                   "--script",
                   "moves.txt",
                   "--data",
                   "saves",
                   "--config",
                   "probe.conf"};
    launch.env = {"PATH=" + bin.string() + ":" + std::getenv("PATH")};
    launch.input = "/dev/null";
    launch.errFile = dir / "stderr.txt";
    launch.workingDir = user;
    const Outcome run = Child(launch).Finish();
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_THAT(run.out, HasSubstr("提交: 相对\n"));
    // Built in the repository, run in the caller's folder.
    std::string ranIn = ReadFile(dir / "cmake-ran-in");
    if (!ranIn.empty() && ranIn.back() == '\n') ranIn.pop_back();
    EXPECT_EQ(fs::weakly_canonical(ranIn), fs::canonical(repo));
    EXPECT_EQ(ReadFile(user / "saves" / "probe-record.txt"), "quit\ndestroy\n");
    EXPECT_FALSE(fs::exists(repo / "saves"));
}

}  // namespace
