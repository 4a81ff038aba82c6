#pragma once
#include <cstdint>

// Ids of the building kinds that the game names (a plot's `Id`). Plots are saved by these
// numbers, so a value never changes. Each name is the pinyin of the building's name.
namespace Kongdiid {
inline constexpr int32_t Kongdi = 0;               // 空地: an empty plot
inline constexpr int32_t Nongtian = 1;             // 农田: farm
inline constexpr int32_t Caikuangchang = 2;        // 采矿场: mine
inline constexpr int32_t Xunlianchang = 3;         // 训练场: training ground
inline constexpr int32_t Ronglu = 4;               // 熔炉: furnace
inline constexpr int32_t Zhuangbeigongchang = 5;   // 装备工厂: equipment factory
inline constexpr int32_t Zhizuogongchang = 6;      // 制作工厂: crafting works
inline constexpr int32_t Shiyanshi = 7;            // 实验室: laboratory
inline constexpr int32_t Mofayanjiusuo = 8;        // 魔法研究所: magic institute
inline constexpr int32_t Shuijing = 9;             // 水井: well
inline constexpr int32_t Chufang = 10;             // 厨房: kitchen
inline constexpr int32_t Chuansongmen = 11;        // 空间传送门: space portal
inline constexpr int32_t Huojian = 12;             // 火箭发射井: rocket silo
inline constexpr int32_t Fensuiji = 13;            // 粉碎机: crusher
inline constexpr int32_t Molijinglianlu = 14;      // 魔力精炼炉: mana refinery
inline constexpr int32_t Huishouji = 15;           // 回收机: recycler
inline constexpr int32_t Huoshenzhizuochang = 16;  // 火神制作厂: Vulcan works
inline constexpr int32_t Molishoujiqi = 17;        // 魔力收集器: mana collector
inline constexpr int32_t Zhuzaochang = 18;         // 铸造厂: foundry
inline constexpr int32_t Guanghuijitan = 19;       // 光辉祭坛: radiance altar
inline constexpr int32_t Xikuangchang = 20;        // 洗矿厂: ore washer
inline constexpr int32_t Zuida = 20;               // the highest kind there is
}  // namespace Kongdiid
