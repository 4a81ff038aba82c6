#pragma once
#include <algorithm>
#include <cstdint>

#include "core/Baohejisuan.h"

// A 32-bit counter after `cishu` ticks of `meici` each, held at `shangxian`. An offline
// catch-up (up to a day of ticks) on a high level passes the 32-bit range on the way, so
// the sum and the cap are worked out in 64 bits and only the result is put back.
inline int32_t Zengzhang(int32_t dangqian, int32_t cishu, int64_t meici, int64_t shangxian) {
    const int64_t zhi = Baohejisuan::Jia(dangqian, Baohejisuan::Cheng(cishu, meici));
    return Baohejisuan::Int32(std::min(zhi, shangxian));
}
