#pragma once
#include <cstdint>

// Ids of the skill catalogue (skills/Jinengbiao.cpp) that the game and its tests name.
// Units save their skills by these numbers, so a value never changes.
namespace Jinengid {
inline constexpr int32_t Zhiliaoshu = 2;            // 治疗术
inline constexpr int32_t Dugongji = 115;            // 毒攻击(被动)
inline constexpr int32_t Zaisheng = 1000;           // 再生
inline constexpr int32_t Nianye = 1001;             // 粘液
inline constexpr int32_t Direnzhongji = 1002;       // 重击, the enemies' own
inline constexpr int32_t Tianjiamokuai = 1003;      // 添加模块
inline constexpr int32_t Heianfusu = 1009;          // 黑暗复苏
inline constexpr int32_t Huimiemofa = 1011;         // 毁灭魔法
inline constexpr int32_t Kongjiansilie = 1013;      // 空间撕裂, flat
inline constexpr int32_t Wulidikangxiao = 1017;     // 物理抵抗(小)
inline constexpr int32_t Wangling = 1025;           // 亡灵
inline constexpr int32_t Jixiehua = 1030;           // 机械化
inline constexpr int32_t Fuhuo = 1034;              // 复活
inline constexpr int32_t Fangyupingzhang = 1035;    // 防御屏障
inline constexpr int32_t Bingyuansu = 1048;         // 冰元素
inline constexpr int32_t Huoyuansu = 1049;          // 火元素
inline constexpr int32_t Zhongshanggongji = 1050;   // 重伤攻击
inline constexpr int32_t Yueguangnengliang = 1051;  // 月光能量
inline constexpr int32_t Mohua = 1054;              // 魔化
inline constexpr int32_t Chongji = 1056;            // 冲击
inline constexpr int32_t Jinu = 1058;               // 激怒
inline constexpr int32_t Shuangya = 1083;           // 霜牙
inline constexpr int32_t Juqian = 1084;             // 巨钳
inline constexpr int32_t Guozaileishu = 1085;       // 过载雷枢
inline constexpr int32_t Guiwumiman = 1086;         // 鬼雾弥漫
}  // namespace Jinengid
