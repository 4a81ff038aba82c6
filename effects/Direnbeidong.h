#pragma once
#include <cstdint>

#include "effects/Beidongzhixing.h"

// The ids of the passive skills only enemies are given, named after the skill.
namespace Direnbeidongid {
inline constexpr int32_t Wulidikangxiao = 1017;         // 物理抵抗(小)
inline constexpr int32_t Wulidikangzhong = 1018;        // 物理抵抗(中)
inline constexpr int32_t Wulidikangda = 1019;           // 物理抵抗(大)
inline constexpr int32_t Wulidikangji = 1020;           // 物理抵抗(极)
inline constexpr int32_t Fashudikangxiao = 1021;        // 法术抵抗(小)
inline constexpr int32_t Fashudikangzhong = 1022;       // 法术抵抗(中)
inline constexpr int32_t Fashudikangda = 1023;          // 法术抵抗(大)
inline constexpr int32_t Fashudikangji = 1024;          // 法术抵抗(极)
inline constexpr int32_t Wangling = 1025;               // 亡灵
inline constexpr int32_t Bingdonglingyu = 1026;         // 冰冻领域
inline constexpr int32_t Bingdongmianyi = 1027;         // 冰冻免疫
inline constexpr int32_t Kuangbao = 1028;               // 狂暴
inline constexpr int32_t Kongjugongji = 1029;           // 恐惧攻击
inline constexpr int32_t Jixiehua = 1030;               // 机械化
inline constexpr int32_t Bumiezhihun = 1031;            // 不灭之魂
inline constexpr int32_t Xixuegongji = 1032;            // 吸血攻击
inline constexpr int32_t Chire = 1033;                  // 炽热
inline constexpr int32_t Fuhuo = 1034;                  // 复活
inline constexpr int32_t Fangyupingzhang = 1035;        // 防御屏障
inline constexpr int32_t Guizepohuaizhe = 1036;         // 规则破坏者
inline constexpr int32_t Shikong = 1037;                // 失控
inline constexpr int32_t Shoulingqianghua = 1038;       // 首领强化
inline constexpr int32_t Gongjiqianghua = 1039;         // 攻击强化
inline constexpr int32_t Fashuqiangduqianghua = 1040;   // 法术强度强化
inline constexpr int32_t Fangyuqianghua = 1041;         // 防御强化
inline constexpr int32_t Fashukangxingqianghua = 1042;  // 法术抗性强化
inline constexpr int32_t Baojiqianghua = 1043;          // 暴击强化
inline constexpr int32_t Hujiachuantouqianghua = 1044;  // 护甲穿透强化
inline constexpr int32_t Fashuchuantouqianghua = 1045;  // 法术穿透强化
inline constexpr int32_t Bati = 1046;                   // 霸体
inline constexpr int32_t Nengliangxishou = 1047;        // 能量吸收
inline constexpr int32_t Bingyuansu = 1048;             // 冰元素
inline constexpr int32_t Huoyuansu = 1049;              // 火元素
inline constexpr int32_t Zhongshanggongji = 1050;       // 重伤攻击
inline constexpr int32_t Yueguangnengliang = 1051;      // 月光能量
inline constexpr int32_t Jingtihudun = 1052;            // 晶体护盾
inline constexpr int32_t Heianzhichu = 1053;            // 黑暗之触
inline constexpr int32_t Mohua = 1054;                  // 魔化
inline constexpr int32_t Huozhihuoli = 1055;            // 火之活力
inline constexpr int32_t Chongji = 1056;                // 冲击
inline constexpr int32_t Jinu = 1058;                   // 激怒
inline constexpr int32_t Bingshuanghujia = 1062;        // 冰霜护甲
inline constexpr int32_t Zhangqiqinshi = 1067;          // 瘴气侵蚀
inline constexpr int32_t Dianchang = 1070;              // 电场
inline constexpr int32_t Anyingzhiqu = 1074;            // 暗影之躯
inline constexpr int32_t Guangyaohudun = 1078;          // 光耀护盾
inline constexpr int32_t Xukonghudun = 1081;            // 虚空护盾
inline constexpr int32_t Guozaileishu = 1085;           // 过载雷枢
inline constexpr int32_t Guiwumiman = 1086;             // 鬼雾弥漫
}  // namespace Direnbeidongid

// The effects of the enemy-only passive skills. The passive dispatcher hands every
// firing of one of these skills here, after its own trigger filter, cooldown skip and
// level cap; like the heroes' passives they keep their state on the skill copy and on
// the units, never here.
namespace Direnbeidong {

// True for every id this file answers, the two that never act included.
bool Youxiaoguo(int32_t id);

// Runs the case of `zhixing.jineng.Id`; an id without a case does nothing.
void Zhixing(Beidongzhixing& zhixing);

// The description 1055 "火之活力" takes from floor 75 on, where its effect grows.
extern const char* const Huozhihuoligaojimiaoshu;

}  // namespace Direnbeidong
