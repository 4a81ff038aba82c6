/*
 * Converts colours between HSV, hex text and float channels, and blends them. FromHSV, Lerp and
 * ToHex clamp their inputs first, which keeps blends and hex digits in range. Alpha passes through
 * FromHSV unchanged, is blended by Lerp, becomes 1 in FromHex and is left out by ToHex.
 */
#include "engine/Color.h"

#include <algorithm>
#include <cmath>

#include "engine/Num.h"

namespace engine {

namespace {

float Clamp01(float v) {
    // std::clamp would return NaN unchanged, because comparisons with it are false.
    if (std::isnan(v)) return 0.0f;
    return std::clamp(v, 0.0f, 1.0f);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Color Color::FromHSV(float h, float s, float v, float alpha) {
    s = Clamp01(s);
    v = Clamp01(v);
    if (std::isnan(h) || std::isinf(h)) h = 0.0f;
    // Subtracting the floor wraps negative hues too: -0.25 becomes 0.75.
    h -= std::floor(h);
    if (s == 0.0f) return Color{v, v, v, alpha};

    const float h6 = h * 6.0f;
    // h < 1 after wrapping, yet h * 6 can round up to 6 for h just below 1.
    const int sector = std::min(TruncToInt32(std::floor(h6)), 5);
    // f is the position within the sector. Hue 0.25 with s and v at 1 gives h6 1.5, sector 1, f
    // 0.5, p 0 and q 0.5, so the colour is (0.5, 1, 0).
    const float f = h6 - static_cast<float>(sector);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
        case 0:
            return Color{v, t, p, alpha};
        case 1:
            return Color{q, v, p, alpha};
        case 2:
            return Color{p, v, t, alpha};
        case 3:
            return Color{p, q, v, alpha};
        case 4:
            return Color{t, p, v, alpha};
        default:
            return Color{v, p, q, alpha};
    }
}

Color Color::Lerp(const Color& from, const Color& to, float t) {
    t = Clamp01(t);
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    return Color{mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    float channels[3];
    for (int i = 0; i < 3; ++i) {
        const int hi = HexDigit(text[1 + 2 * i]);
        const int lo = HexDigit(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], 1.0f};
}

std::string Color::ToHex() const {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out = "#";
    for (float channel : {r, g, b}) {
        // 0.5 scales to 127.5 and rounds to 128, written as "80".
        const int value = TruncToInt32(std::round(Clamp01(channel) * 255.0f));
        out += kDigits[value / 16];
        out += kDigits[value % 16];
    }
    return out;
}

}  // namespace engine
