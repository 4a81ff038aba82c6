#pragma once
#include <cstdint>

// Ids of the building kinds that the game names (a plot's `Id`). Plots are saved by these
// numbers, so a value never changes. Each name is the pinyin of the building's name.
namespace Kongdiid {
inline constexpr int32_t Xunlianchang = 3;  // 训练场: training ground
}  // namespace Kongdiid
