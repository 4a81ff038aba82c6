#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// One input of the web page, as it posts it: a JSON object with the page's client id, the
// kind "t" and the widget id "id" its drawing gave, and for some kinds one value more:
//   click, toggle, press, release, leave   {"t": "click", "id": 12}
//   choose   the option's index from 0      {"t": "choose", "id": 12, "option": 2}
//   type     the characters typed, then submitted   {"t": "type", "id": 12, "text": "abc"}
//   scroll   0 at the bottom, 1 at the top  {"t": "scroll", "id": 12, "position": 0.5}
//   escape   the Escape key: the open panel's back or close button
struct WebInput {
    enum class Kind { Click, Toggle, Press, Release, Leave, Choose, Type, Scroll, Escape };

    Kind kind = Kind::Click;
    int64_t id = 0;
    int option = 0;
    std::string text;
    float position = 1.0f;

    struct Parsed;
    static Parsed Parse(std::string_view message);
};

struct WebInput::Parsed {
    std::optional<WebInput> input;
    // Why the message is no input, when it is none.
    std::string error;
};
