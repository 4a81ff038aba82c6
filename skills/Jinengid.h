#pragma once
#include <cstdint>

// Ids of the skill catalogue (skills/Jinengbiao.cpp) that the game and its tests name.
// Units save their skills by these numbers, so a value never changes.
namespace Jinengid {
inline constexpr int32_t Zhiliaoshu = 2;           // 治疗术
inline constexpr int32_t Dugongji = 115;           // 毒攻击(被动)
inline constexpr int32_t Zaisheng = 1000;          // 再生
inline constexpr int32_t Direnzhongji = 1002;      // 重击, the enemies' own
inline constexpr int32_t Tianjiamokuai = 1003;     // 添加模块
inline constexpr int32_t Wangling = 1025;          // 亡灵
inline constexpr int32_t Jixiehua = 1030;          // 机械化
inline constexpr int32_t Fuhuo = 1034;             // 复活
inline constexpr int32_t Fangyupingzhang = 1035;   // 防御屏障
inline constexpr int32_t Bingyuansu = 1048;        // 冰元素
inline constexpr int32_t Zhongshanggongji = 1050;  // 重伤攻击
inline constexpr int32_t Chongji = 1056;           // 冲击
inline constexpr int32_t Jinu = 1058;              // 激怒
}  // namespace Jinengid
