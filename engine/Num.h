#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

// Float to integer: truncates toward zero and saturates. A plain cast of a NaN or an
// out-of-range float is undefined behaviour, and save files can carry any value.
inline int64_t TruncToInt64(double v) {
    if (std::isnan(v)) return 0;
    // 2^63 is exactly representable; anything at or past it saturates.
    constexpr double kLimit = 9223372036854775808.0;
    if (v >= kLimit) return std::numeric_limits<int64_t>::max();
    if (v <= -kLimit) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(v);
}

inline int32_t TruncToInt32(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

}  // namespace engine
