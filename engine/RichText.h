#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"

namespace engine {

// A run of text in one colour; no colour means the text field's own colour.
struct TextSpan {
    std::string text;
    std::optional<Color> color;
    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

// The rich text of text fields: `<color=#RRGGBB>` ... `</color>`, nestable. Anything
// else, a close tag with nothing open or a colour tag of another form included, is
// shown as written. An open tag never closed colours the rest of the text.
class RichText {
public:
    // Adjacent runs of the same colour come out as one span; no empty spans.
    static std::vector<TextSpan> Parse(std::string_view text);
    // The text with its colour tags removed.
    static std::string Plain(std::string_view text);
};

}  // namespace engine
