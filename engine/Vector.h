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

}  // namespace engine
