#pragma once
#include <cstdint>

// Ids of the monster catalogue (runs/Guaiwubiao.cpp) that the game and its tests name.
// Slots save their monster records by these numbers, so a value never changes.
namespace Guaiwuid {
inline constexpr int32_t Shilaimu = 1000;           // 史莱姆: slime
inline constexpr int32_t Shujing = 1005;            // 树精: treant
inline constexpr int32_t She = 1007;                // 蛇: snake
inline constexpr int32_t Jixietianshi = 1101;       // 机械天使: the first world's first boss
inline constexpr int32_t Weizhishengmingti = 1105;  // 未知生命体: the boss of the darkness challenge
inline constexpr int32_t Yanmo = 1107;              // 炎魔: the red world's first boss
inline constexpr int32_t Rongyanjushou = 1108;      // 熔岩巨兽: the red world's second boss
inline constexpr int32_t Heianzhihun = 10006;       // 黑暗之魂: a portal enemy
}  // namespace Guaiwuid
