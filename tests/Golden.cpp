/*
 * Compares JSON output with a stored file and, on a mismatch, builds a report a person can act on.
 * Matches parses the output and prints it again in one fixed layout, so the spacing of the
 * incoming text has no effect on the result. In update mode it writes that text to the file and
 * returns before any comparison. Otherwise it compares whole texts, and only when they differ are
 * the file's fields parsed, diffed and listed, followed by the first line where the texts part.
 * The constants below keep that report short.
 */
#include "tests/Golden.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Context.h"

namespace golden {
namespace {

constexpr std::size_t kShownChanges = 20;
constexpr std::size_t kShownValue = 160;
constexpr std::size_t kContextLines = 3;

// Only the exact value "1" turns writing on; an unset variable, "0" or "true" leaves the
// comparison in force.
bool Updating() {
    const char* flag = std::getenv("XINGTU_UPDATE_GOLDEN");
    return flag != nullptr && std::string_view(flag) == "1";
}

std::filesystem::path PathOf(std::string_view name) {
    return std::filesystem::path(XINGTU_SOURCE_DIR) / "tests" / "data" / name;
}

// Bytes that are not valid UTF-8 are replaced while dumping, because the default handler would
// throw. The closing newline is part of the compared text, so a file without it does not match.
std::string Pretty(const Tree& tree) {
    return tree.dump(2, ' ', false, Tree::error_handler_t::replace) + "\n";
}

std::string Short(const Tree& value) {
    std::string text = value.dump(-1, ' ', false, Tree::error_handler_t::replace);
    if (text.size() > kShownValue) text = text.substr(0, kShownValue) + "...";
    return text;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The fields that differ, as the JSON Patch that turns the file into the output; empty
// when the two differ only in member order or layout.
std::string FieldChanges(const Tree& expected, const Tree& actual) {
    const Tree patch = Tree::diff(expected, actual);
    std::string out;
    std::size_t shown = 0;
    for (const Tree& change : patch) {
        // The count is tested before it grows: with 25 changes, 20 are printed, then "5 more" ends
        // the list.
        if (shown++ == kShownChanges) {
            out += "  ... " + std::to_string(patch.size() - kShownChanges) + " more\n";
            break;
        }
        const std::string op = change.at("op").get<std::string>();
        const std::string path = change.at("path").get<std::string>();
        out += "  " + op + " " + path;
        if (op == "replace") {
            // A patch entry carries only the new value, so the old one is looked up in the file's
            // tree. A replace path names a place that exists there, since the diff replaces only
            // elements both trees have.
            out += ": " + Short(expected.at(Tree::json_pointer(path))) + " -> " + Short(change.at("value"));
        } else if (op == "add") {
            out += ": " + Short(change.at("value"));
        }
        out += "\n";
    }
    return out;
}

// The first line where the two texts part, with a few lines of each around it.
std::string FirstDifferentLine(const std::string& expected, const std::string& actual) {
    const std::vector<std::string> a = Lines(expected);
    const std::vector<std::string> b = Lines(actual);
    std::size_t first = 0;
    while (first < a.size() && first < b.size() && a[first] == b[first]) ++first;
    const std::size_t from = first > kContextLines ? first - kContextLines : 0;
    const auto show = [&](const std::vector<std::string>& lines) {
        std::string out;
        // Clamping to the text's own length matters when one text is the beginning of the other:
        // the shorter one then shows its last lines and no mark.
        const std::size_t to = std::min(lines.size(), first + kContextLines + 1);
        for (std::size_t i = from; i < to; ++i) {
            out += (i == first ? "  > " : "    ") + std::to_string(i + 1) + ": " + lines[i] + "\n";
        }
        return out.empty() ? "    (nothing)\n" : out;
    };
    return "first different line " + std::to_string(first + 1) + "\n  file:\n" + show(a) + "  output:\n" +
           show(b);
}

}  // namespace

::testing::AssertionResult Matches(std::string_view name, std::string_view json) {
    const std::filesystem::path path = PathOf(name);
    // Parsing without exceptions gives a discarded value for bad input, which becomes an ordinary
    // test failure below.
    const Tree actual = Tree::parse(json, nullptr, false);
    if (actual.is_discarded()) {
        return ::testing::AssertionFailure()
               << "the output for " << name << " is not JSON: " << json.substr(0, kShownValue);
    }
    const std::string actualText = Pretty(actual);

    if (Updating()) {
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << actualText;
        // Closing before the check flushes the buffer, so a failed open, write or flush all show
        // up in the stream's state.
        out.close();
        if (!out) return ::testing::AssertionFailure() << "could not write " << path;
        return ::testing::AssertionSuccess() << "wrote " << path;
    }

    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return ::testing::AssertionFailure() << "golden file tests/data/" << name
                                             << " is missing: run XINGTU_UPDATE_GOLDEN=1 ./test to write it, "
                                                "then review it before checking it in";
    }
    std::ostringstream content;
    content << in.rdbuf();
    const std::string expectedText = content.str();
    // The file's text is compared as stored, not printed anew, so a hand edit that only moves
    // whitespace or members fails too.
    if (expectedText == actualText) return ::testing::AssertionSuccess();

    std::string report = "output differs from tests/data/" + std::string(name) +
                         " (XINGTU_UPDATE_GOLDEN=1 ./test rewrites it; review the diff)\n";
    const Tree expected = Tree::parse(expectedText, nullptr, false);
    if (expected.is_discarded()) {
        report += "the file is not JSON\n";
    } else {
        const std::string changes = FieldChanges(expected, actual);
        report += changes.empty() ? "no field differs: the member order or the layout does\n"
                                  : "fields that differ (file -> output):\n" + changes;
    }
    report += FirstDifferentLine(expectedText, actualText);
    return ::testing::AssertionFailure() << report;
}

void FixCryptoBytes(engine::Context& context) {
    // The source keeps no state, so neither the size nor the order of requests changes the bytes
    // given.
    context.GetRandom().SetCryptoSource(
        [](std::span<uint8_t> out) { std::fill(out.begin(), out.end(), 0x5A); });
}

}  // namespace golden
