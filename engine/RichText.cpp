/*
 * Splits marked-up text into coloured runs in one left-to-right scan. Parse keeps a stack of open
 * colours and the start of the pending literal; a recognised tag flushes that literal in the
 * colour in force before it, then changes the stack. Plain joins the same runs, so both agree on
 * what counts as a tag.
 */
#include "engine/RichText.h"

namespace engine {

namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";
// "<color=" + "#RRGGBB" + ">"
constexpr std::size_t kOpenLength = 7 + 7 + 1;

void Append(std::vector<TextSpan>& spans, std::string_view text, const std::optional<Color>& color) {
    if (text.empty()) return;
    // Red nested directly in red gives equal colours on both sides of the tag, so the text joins
    // the previous span.
    if (!spans.empty() && spans.back().color == color) {
        spans.back().text.append(text);
    } else {
        spans.push_back(TextSpan{std::string(text), color});
    }
}

}  // namespace

std::vector<TextSpan> RichText::Parse(std::string_view text) {
    std::vector<TextSpan> spans;
    std::vector<Color> open;
    auto current = [&open]() -> std::optional<Color> {
        if (open.empty()) return std::nullopt;
        return open.back();
    };

    std::size_t literalStart = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const std::string_view rest = text.substr(i);
        // The length test must precede the index: in "<color=#FF0000>" the '>' sits at index 14.
        if (rest.starts_with(kOpen) && rest.size() >= kOpenLength && rest[kOpenLength - 1] == '>') {
            if (auto color = Color::FromHex(rest.substr(kOpen.size(), 7))) {
                Append(spans, text.substr(literalStart, i - literalStart), current());
                open.push_back(*color);
                i += kOpenLength;
                literalStart = i;
                continue;
            }
        }
        if (rest.starts_with(kClose) && !open.empty()) {
            Append(spans, text.substr(literalStart, i - literalStart), current());
            open.pop_back();
            i += kClose.size();
            literalStart = i;
            continue;
        }
        // An unrecognised '<' stays in the pending literal, because literalStart does not move.
        ++i;
    }
    Append(spans, text.substr(literalStart), current());
    return spans;
}

std::string RichText::Plain(std::string_view text) {
    std::string out;
    for (const TextSpan& span : Parse(text)) out += span.text;
    return out;
}

}  // namespace engine
