#pragma once
#include <cstdint>
#include <limits>

// Saturating 64-bit arithmetic and the game's clamp. Amounts come from save files and
// from chains of multipliers, so a sum or product may leave the 64-bit range; in C++
// that is undefined behaviour, so every such step saturates instead.
class Baohejisuan {
public:
    static constexpr int64_t kShangxian = 1000000000000000;  // 10^15, the ceiling of amounts
    // The single-precision number nearest to 10^15 (999,999,986,991,104).
    static constexpr float kShangxianF = static_cast<float>(kShangxian);

    static int64_t Jia(int64_t a, int64_t b) {
        int64_t out = 0;
        if (__builtin_add_overflow(a, b, &out))
            return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
        return out;
    }

    static int64_t Cheng(int64_t a, int64_t b) {
        int64_t out = 0;
        if (__builtin_mul_overflow(a, b, &out))
            return (a < 0) != (b < 0) ? std::numeric_limits<int64_t>::min()
                                      : std::numeric_limits<int64_t>::max();
        return out;
    }

    // Into the 32-bit range, for 32-bit counters fed with 64-bit amounts.
    static int32_t Int32(int64_t v) {
        if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
        if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
        return static_cast<int32_t>(v);
    }

    // clamp(x, lo, hi): lo is tested first, so a range with lo above hi gives lo. A NaN
    // passes through unchanged (the integer conversion then makes it 0).
    template <class T>
    static T Xianzhi(T v, T lo, T hi) {
        if (v < lo) return lo;
        if (v > hi) return hi;
        return v;
    }
};
