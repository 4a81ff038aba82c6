#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// An RGBA colour of floats, each channel normally in [0, 1].
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static constexpr Color White() { return Color{1, 1, 1, 1}; }
    static constexpr Color Black() { return Color{0, 0, 0, 1}; }
    static constexpr Color Clear() { return Color{0, 0, 0, 0}; }

    // Hue h in [0, 1) (wrapped into it when outside), saturation and value in [0, 1].
    static Color FromHSV(float h, float s, float v, float alpha = 1.0f);
    // Linear blend of every channel; t is clamped to [0, 1] so a blend never overshoots.
    static Color Lerp(const Color& from, const Color& to, float t);
    // "#RRGGBB" (either case); nothing for any other text. Alpha is 1.
    static std::optional<Color> FromHex(std::string_view text);
    // "#RRGGBB" of the channels clamped to [0, 1] and rounded.
    std::string ToHex() const;

    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace engine
