#pragma once
#include <cstdint>

// Ids of the equipment-skill catalogue that code names; the handler switches on them.
namespace Zhuangbeijinengid {
inline constexpr int32_t Yueguang = 4;         // 月光: damage increase every round
inline constexpr int32_t Xingguangshouhu = 5;  // 星光守护: damage reduction at battle start
inline constexpr int32_t Jisugongji = 6;       // 极速攻击: one more attack
inline constexpr int32_t Pojia = 7;            // 破甲: percentage armour penetration
inline constexpr int32_t Pofa = 8;             // 破法: percentage spell penetration
inline constexpr int32_t Gongjiqianghua = 17;  // first own-stat raise (17 to 24)
inline constexpr int32_t Fashuchuantouqianghua = 24;
inline constexpr int32_t Gongjiruohua = 25;  // first own-stat cut (25 to 32)
inline constexpr int32_t Fashuchuantouruohua = 32;
inline constexpr int32_t Molihuifu = 33;               // 魔力回复: mana, then as much life, each round
inline constexpr int32_t Baojilvqianghua = 34;         // 暴击率强化
inline constexpr int32_t Baojishanghaiqianghua = 35;   // 暴击伤害强化
inline constexpr int32_t Baojishangxianqianghua = 36;  // 暴击上限强化
inline constexpr int32_t Baojilvruohua = 37;           // 暴击率弱化
inline constexpr int32_t Baojishanghairuohua = 38;     // 暴击伤害弱化
inline constexpr int32_t Baojishangxianruohua = 39;    // 暴击上限弱化
inline constexpr int32_t Xingyun = 42;                 // 幸运: flat probability bonus
inline constexpr int32_t Zhufu = 43;                   // 祝福: incoming negative statuses halved
inline constexpr int32_t Huanguang = 44;               // 幻光: a shield against negative statuses
inline constexpr int32_t Chuanshuobodong = 45;         // 传说波动: wider damage variance
inline constexpr int32_t Tianming = 46;                // 天命: luck counts double, and raises stats
inline constexpr int32_t Xunengshenqiang = 47;         // 蓄能神枪: damage increase every round
inline constexpr int32_t Wanhuashenqiang = 48;         // 万化神枪: attack and spell power at battle start
inline constexpr int32_t Guanchuan = 49;               // 贯穿: true damage and penetration
inline constexpr int32_t Dianren = 50;                 // 电刃: lightning on every attack hit
inline constexpr int32_t Leiren = 51;                  // 雷刃: critical lightning on every attack hit
}  // namespace Zhuangbeijinengid
