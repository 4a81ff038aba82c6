#pragma once
#include <initializer_list>
#include <vector>

namespace engine {

// A curve through keys (time, value) with flat tangents: between two keys it eases
// from one value to the next, outside the keys it holds the end values.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        friend bool operator==(const Key&, const Key&) = default;
    };

    Curve() = default;
    // Keys in any order; they are kept sorted by time (equal times keep their order).
    Curve(std::initializer_list<Key> keys);

    void AddKey(float time, float value);
    const std::vector<Key>& Keys() const { return keys_; }

    // p + (q − p)(3u² − 2u³) between the keys around `time`; the first or last value
    // outside them; 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    std::vector<Key> keys_;
};

}  // namespace engine
