#pragma once
#include <cstdint>

// The ids of the treasure catalogue (core/Zengyi.cpp), one per row. Owned treasures are
// saved by these numbers, so a value never changes. Each name is the pinyin of the
// treasure's name.
namespace Baowuid {
inline constexpr int32_t Shengmingbaowu = 0;    // 生命宝物: final HP
inline constexpr int32_t Falibaowu = 1;         // 法力宝物: final mana
inline constexpr int32_t Gongjibaowu = 2;       // 攻击宝物: final attack
inline constexpr int32_t Fashubaowu = 3;        // 法术宝物: final spell power
inline constexpr int32_t Qianghuabaowu = 4;     // 强化宝物: skill effect
inline constexpr int32_t Jinbibaowu = 5;        // 金币宝物: gold gained
inline constexpr int32_t Jingyanbaowu = 6;      // 经验宝物: experience gained
inline constexpr int32_t Kangxingbaowu = 7;     // 抗性宝物: final magic resistance
inline constexpr int32_t Fangyubaowu = 8;       // 防御宝物: final defence
inline constexpr int32_t Ruodianbaowu = 9;      // 弱点宝物: damage to enemies with a weakness
inline constexpr int32_t Shuaxinbaowu = 10;     // 刷新宝物: skill refreshes
inline constexpr int32_t Jinghuabaowu = 11;     // 净化宝物: purifying skills against the undead
inline constexpr int32_t Jinengbaowu = 12;      // 技能宝物: skill points at the start
inline constexpr int32_t Chengzhangbaowu = 13;  // 成长宝物: attribute growth
inline constexpr int32_t Nengyuanbaowu = 14;    // 能源宝物: home-base energy caps
inline constexpr int32_t Kuangshibaowu = 15;    // 矿石宝物: mine harvest caps
inline constexpr int32_t Zhongzhibaowu = 16;    // 种植宝物: farm harvest caps
}  // namespace Baowuid
