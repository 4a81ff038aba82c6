#pragma once
#include <cstdint>

// The ids of the hero catalogue (core/Renwujichushuxingscripts.cpp), one per row. Saved
// hero records, talents and world hero lists hold these numbers, so a value never
// changes. Each name is the pinyin of the hero's name.
namespace Renwuid {
inline constexpr int32_t Liweian = 0;      // 莉薇安: veteran warrior
inline constexpr int32_t Youming = 1;      // 幽冥: assassin
inline constexpr int32_t Luolan = 2;       // 洛兰: mage
inline constexpr int32_t Lilisi = 3;       // 莉莉丝: twin witch of poison and healing
inline constexpr int32_t Qianyu = 4;       // 千羽: elven archer
inline constexpr int32_t Xueying = 5;      // 血樱: blood demon
inline constexpr int32_t Liuli = 6;        // 琉璃: dragonkin
inline constexpr int32_t Aiersha = 7;      // 艾尔莎: spellblade
inline constexpr int32_t Xialuo = 8;       // 夏洛: fights with guns, has no mana
inline constexpr int32_t Jin = 9;          // 烬: the fire world's hero
inline constexpr int32_t Guangxi = 10;     // 光希
inline constexpr int32_t Bailing = 11;     // 白灵
inline constexpr int32_t Taosheng = 12;    // 桃苼
inline constexpr int32_t Tianhe = 13;      // 天河
inline constexpr int32_t Lingshuang = 14;  // 泠霜
inline constexpr int32_t Lingxue = 15;     // 泠雪
inline constexpr int32_t Cangqiong = 16;   // 苍穹
inline constexpr int32_t Lan = 17;         // 岚
inline constexpr int32_t Huanqi = 18;      // 幻绮
inline constexpr int32_t Xinghun = 19;     // 星魂
inline constexpr int32_t Maoxianzhe = 20;  // 冒险者: the plain adventurer
}  // namespace Renwuid
