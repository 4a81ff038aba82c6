#pragma once
#include <cstdint>

// Ids of the item catalogue (items/Wupinbiao.cpp) that the game and its tests name. Bags
// are saved by these numbers, so a value never changes. Each name is the pinyin of the
// row's name; items nobody names here are known only to the table.
namespace Wupinid {
inline constexpr int32_t Jinbi = 0;                   // 金币: gold
inline constexpr int32_t Shengmingyaoshuixiao = 1;    // 生命药水(小): small health potion
inline constexpr int32_t Faliyaoshuixiao = 4;         // 法力药水(小): small mana potion
inline constexpr int32_t Faliyaoshuida = 6;           // 法力药水(大): large mana potion
inline constexpr int32_t Huoxingshuijing = 30;        // 活性水晶
inline constexpr int32_t Shenxingjingshi = 31;        // 神性晶石
inline constexpr int32_t Mucai = 32;                  // 木材: wood
inline constexpr int32_t Yingmu = 33;                 // 硬木: hardwood
inline constexpr int32_t Shitou = 37;                 // 石头: stone
inline constexpr int32_t Jinkuangshi = 40;            // 金矿石: gold ore
inline constexpr int32_t Tieding = 51;                // 铁锭: iron ingot
inline constexpr int32_t Shui = 54;                   // 水: water, the well's produce
inline constexpr int32_t Shuijing = 61;               // 水晶: the first world's crystal
inline constexpr int32_t Xiaomai = 80;                // 小麦: wheat
inline constexpr int32_t Qianlibaoshi = 99;           // 潜力宝石: potential gem, training material
inline constexpr int32_t Putongfuwenbaoxiang = 105;   // 普通符文宝箱: common rune chest
inline constexpr int32_t Gang = 168;                  // 钢: steel
inline constexpr int32_t Gaotangganghuajinshu = 175;  // 高碳钢化金属: high-carbon hardened metal
inline constexpr int32_t Zhongxingjixie = 177;        // 重型机械: heavy machinery
inline constexpr int32_t Huoshanyan = 179;            // 火山岩: volcanic rock
inline constexpr int32_t Hongshuijing = 181;          // 红水晶: the fire world's crystal
inline constexpr int32_t Putongzidan = 185;           // 普通子弹: standard rounds
inline constexpr int32_t Jianyizidan = 186;           // 简易子弹: simple rounds
inline constexpr int32_t Huonengdianchi = 191;        // 火能电池: fire battery
inline constexpr int32_t Nengliangdianchi = 192;      // 能量电池: energy battery
inline constexpr int32_t Guanghuishuijing = 198;      // 光辉水晶: radiance crystal
inline constexpr int32_t Guanghuifenchen = 199;       // 光辉粉尘: radiance dust
inline constexpr int32_t Mojingshi = 200;             // 魔晶石: the lottery's rare item
inline constexpr int32_t Lanshuijing = 201;           // 蓝水晶: blue crystal
inline constexpr int32_t Lvshuijing = 202;            // 绿水晶: green crystal
inline constexpr int32_t Guangmingmu = 208;           // 光明木: radiant wood
inline constexpr int32_t Yuanshisuipian = 215;        // 原始碎片: the first world's fragment
}  // namespace Wupinid
