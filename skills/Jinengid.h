#pragma once
#include <cstdint>

// Ids of the skill catalogue (skills/Jinengbiao.cpp) that the game and its tests name.
// Units save their skills by these numbers, so a value never changes.
namespace Jinengid {
inline constexpr int32_t Huoqiushu = 0;            // 火球术
inline constexpr int32_t Mofafeidan = 1;           // 魔法飞弹
inline constexpr int32_t Zhiliaoshu = 2;           // 治疗术
inline constexpr int32_t Bingqiangshu = 3;         // 冰枪术
inline constexpr int32_t Shengguangmofa = 19;      // 圣光魔法
inline constexpr int32_t Shengguangdan = 20;       // 圣光弹
inline constexpr int32_t Baoran = 21;              // 爆燃
inline constexpr int32_t Mingxiang = 23;           // 冥想
inline constexpr int32_t Fashubaopo = 24;          // 法术爆破
inline constexpr int32_t Xuenu = 25;               // 血怒
inline constexpr int32_t Mopao = 26;               // 魔炮
inline constexpr int32_t Nengliangqiu = 28;        // 能量球
inline constexpr int32_t Monvxingtai = 31;         // 魔女形态
inline constexpr int32_t Shengminghongxi = 32;     // 生命虹吸
inline constexpr int32_t Xuebao = 33;              // 血爆
inline constexpr int32_t Shanji = 34;              // 闪击
inline constexpr int32_t Zhenlongxingtai = 35;     // 真龙形态
inline constexpr int32_t Longzhualongxi = 36;      // 龙爪/龙息
inline constexpr int32_t Qianglisheji = 37;        // 强力射击
inline constexpr int32_t Zhanyipaoxiao = 43;       // 战意/咆哮
inline constexpr int32_t Cuidubishou = 48;         // 淬毒匕首
inline constexpr int32_t Guanganjiaocuo = 50;      // 光暗交错
inline constexpr int32_t Molijianci = 51;          // 魔力尖刺
inline constexpr int32_t Zhiyupingzhang = 52;      // 治愈屏障
inline constexpr int32_t Baoliemofa = 53;          // 爆裂魔法
inline constexpr int32_t Fashuhudun = 54;          // 法术护盾
inline constexpr int32_t Moliqianghua = 56;        // 魔力强化
inline constexpr int32_t Shengminghuiliu = 57;     // 生命回流
inline constexpr int32_t Shengguangdun = 61;       // 圣光盾
inline constexpr int32_t Shengguangcaijue = 62;    // 圣光裁决
inline constexpr int32_t Yaoyang = 64;             // 耀阳
inline constexpr int32_t Lieyanfengbao = 79;       // 烈焰风暴
inline constexpr int32_t Wulihudun = 87;           // 物理护盾
inline constexpr int32_t Bingshi = 88;             // 冰蚀
inline constexpr int32_t Suibing = 89;             // 碎冰
inline constexpr int32_t Baofengxue = 90;          // 暴风雪
inline constexpr int32_t Shengminggedang = 91;     // 生命格挡
inline constexpr int32_t Faligedang = 92;          // 法力格挡
inline constexpr int32_t Molizhizuo = 94;          // 魔力制作
inline constexpr int32_t Chiyanbaopo = 97;         // 赤焰爆破
inline constexpr int32_t Dianji = 98;              // 电击
inline constexpr int32_t Heianqinshi = 99;         // 黑暗侵蚀
inline constexpr int32_t Duci = 106;               // 毒刺
inline constexpr int32_t Cuiruofashu = 108;        // 脆弱法术
inline constexpr int32_t Zhiyuzhifeng = 109;       // 治愈之风
inline constexpr int32_t Pojiashu = 112;           // 破甲术
inline constexpr int32_t Dubaoshu = 114;           // 毒爆术
inline constexpr int32_t Dugongji = 115;           // 毒攻击(被动)
inline constexpr int32_t Shandianqiu = 117;        // 闪电球
inline constexpr int32_t Jiguangshan = 120;        // 极光闪
inline constexpr int32_t Huoyancaokong = 134;      // 火焰操控
inline constexpr int32_t Huohunqianghua = 135;     // 火魂强化(被动)
inline constexpr int32_t Pokongzhan = 142;         // 破空斩
inline constexpr int32_t Mingjingjiejie = 149;     // 明镜结界
inline constexpr int32_t Guangzhizengli = 155;     // 光之赠礼
inline constexpr int32_t Jihanlingyu = 170;        // 极寒领域
inline constexpr int32_t Jifengtuxi = 180;         // 疾风突袭
inline constexpr int32_t Muyuanhudie = 186;        // 墓园蝴蝶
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
