/*
 * Turns one posted message into a WebInput or into a reason for refusing it. Parse checks the
 * fields in order: the kind, then the widget id, then the one extra value that kind needs. The
 * first failure ends the work through Fail, so a result holds either an input or an error text.
 */
#include "app/WebInput.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

namespace {

WebInput::Parsed Fail(std::string why) {
    return WebInput::Parsed{std::nullopt, std::move(why)};
}

std::optional<WebInput::Kind> KindNamed(const std::string& name) {
    using K = WebInput::Kind;
    static const std::pair<const char*, K> kinds[] = {
        {"click", K::Click},     {"toggle", K::Toggle}, {"press", K::Press},
        {"release", K::Release}, {"leave", K::Leave},   {"choose", K::Choose},
        {"type", K::Type},       {"scroll", K::Scroll}, {"escape", K::Escape},
    };
    for (const auto& [n, k] : kinds)
        if (name == n) return k;
    return std::nullopt;
}

}  // namespace

WebInput::Parsed WebInput::Parse(std::string_view message) {
    // With exceptions turned off, malformed text yields a discarded value, which the next line
    // refuses together with arrays and bare values.
    const nlohmann::json j = nlohmann::json::parse(message, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return Fail("not a JSON object");
    if (!j.contains("t") || !j["t"].is_string()) return Fail("no kind");
    const std::optional<Kind> kind = KindNamed(j["t"].get<std::string>());
    if (!kind) return Fail("unknown kind: " + j["t"].get<std::string>());
    WebInput input;
    input.kind = *kind;
    // Escape concerns no single widget, so it returns before an id is demanded and keeps id 0.
    if (*kind == Kind::Escape) return Parsed{input, {}};
    if (!j.contains("id") || !j["id"].is_number_integer() || j["id"].get<int64_t>() < 1)
        return Fail("no widget id");
    input.id = j["id"].get<int64_t>();
    switch (*kind) {
        case Kind::Choose: {
            if (!j.contains("option") || !j["option"].is_number_integer()) return Fail("no option");
            const int64_t option = j["option"].get<int64_t>();
            // The largest int is refused too, so option + 1 still fits in an int. Whether the
            // widget has such an option is not checked here.
            if (option < 0 || option >= std::numeric_limits<int>::max()) return Fail("no such option");
            input.option = static_cast<int>(option);
            break;
        }
        case Kind::Type:
            if (!j.contains("text") || !j["text"].is_string()) return Fail("no text");
            input.text = j["text"].get<std::string>();
            break;
        case Kind::Scroll: {
            if (!j.contains("position") || !j["position"].is_number()) return Fail("no position");
            const double position = j["position"].get<double>();
            if (!std::isfinite(position)) return Fail("no position");
            input.position = static_cast<float>(position);
            break;
        }
        // The other kinds need nothing beyond the id.
        default:
            break;
    }
    return Parsed{input, {}};
}
