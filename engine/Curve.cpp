#include "engine/Curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

Curve::Curve(std::initializer_list<Key> keys) {
    for (const Key& key : keys) AddKey(key.time, key.value);
}

void Curve::AddKey(float time, float value) {
    // After every key of the same time, so equal times keep the order they came in.
    auto at = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Key& key) { return t < key.time; });
    keys_.insert(at, Key{time, value});
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (std::isnan(time) || time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;

    // First key strictly after `time`; the one before it is at or before `time`.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Key& key) { return t < key.time; });
    const Key& q = *next;
    const Key& p = *(next - 1);
    const float span = q.time - p.time;
    const float u = (time - p.time) / span;  // span > 0: p.time <= time < q.time
    return p.value + (q.value - p.value) * (3.0f * u * u - 2.0f * u * u * u);
}

}  // namespace engine
