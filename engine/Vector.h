#pragma once

namespace engine {

// Plain value vectors. Equality is exact: they are compared after being read back from
// saved text, where the round trip is exact by design.
struct Vec2 {
    float x = 0, y = 0;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend bool operator==(const Vec3&, const Vec3&) = default;
};

// An axis-aligned rectangle from its lower-left to its upper-right corner.
struct Rect {
    Vec2 min, max;

    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    // Edges included: a rectangle holds itself, and a point on its border.
    bool Contains(const Rect& other) const {
        return other.min.x >= min.x && other.min.y >= min.y && other.max.x <= max.x && other.max.y <= max.y;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
