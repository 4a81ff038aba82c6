#pragma once
#include <cstdint>

// Ids of the item catalogue (items/Wupinbiao.cpp) that the game and its tests name. Bags
// are saved by these numbers, so a value never changes. Each name is the pinyin of the
// row's name; items nobody names here are known only to the table.
namespace Wupinid {
inline constexpr int32_t Jinbi = 0;                  // 金币: gold
inline constexpr int32_t Shengmingyaoshuixiao = 1;   // 生命药水(小): small health potion
inline constexpr int32_t Shengmingyaoshuida = 2;     // 生命药水(大): large health potion
inline constexpr int32_t Shengmingyaoshuiji = 3;     // 生命药水(极): supreme health potion
inline constexpr int32_t Faliyaoshuixiao = 4;        // 法力药水(小): small mana potion
inline constexpr int32_t Faliyaoshuida = 6;          // 法力药水(大): large mana potion
inline constexpr int32_t Faliyaoshuiji = 7;          // 法力药水(极): supreme mana potion
inline constexpr int32_t Huoxingshuijing = 30;       // 活性水晶
inline constexpr int32_t Shenxingjingshi = 31;       // 神性晶石
inline constexpr int32_t Mucai = 32;                 // 木材: wood
inline constexpr int32_t Yingmu = 33;                // 硬木: hardwood
inline constexpr int32_t Shitou = 37;                // 石头: stone
inline constexpr int32_t Jinkuangshi = 40;           // 金矿石: gold ore
inline constexpr int32_t Tieding = 51;               // 铁锭: iron ingot
inline constexpr int32_t Shui = 54;                  // 水: water, the well's produce
inline constexpr int32_t Mianbao = 56;               // 面包: bread
inline constexpr int32_t Guaiwurou = 59;             // 怪物肉: monster meat
inline constexpr int32_t Shuijing = 61;              // 水晶: the first world's crystal
inline constexpr int32_t Pobu = 63;                  // 破布: rag
inline constexpr int32_t Yingke = 65;                // 硬壳: hard shell
inline constexpr int32_t Gutou = 66;                 // 骨头: bone
inline constexpr int32_t Shengxiudechilun = 70;      // 生锈的齿轮: rusty gear
inline constexpr int32_t Xiaomai = 80;               // 小麦: wheat
inline constexpr int32_t Bengdai = 98;               // 绷带: bandage
inline constexpr int32_t Qianlibaoshi = 99;          // 潜力宝石: potential gem, training material
inline constexpr int32_t Huohua = 101;               // 火花: fire flower
inline constexpr int32_t Binghua = 102;              // 冰花: ice flower
inline constexpr int32_t Tangshangyao = 104;         // 烫伤药: burn salve
inline constexpr int32_t Putongfuwenbaoxiang = 105;  // 普通符文宝箱: common rune chest
inline constexpr int32_t Xiyoufuwenbaoxiang = 106;   // 稀有符文宝箱: rare rune chest
inline constexpr int32_t Shishifuwenbaoxiang = 107;  // 史诗符文宝箱: epic rune chest
inline constexpr int32_t Feiliao = 108;              // 废料: scrap, the recycler's product
inline constexpr int32_t Yu = 111;                   // 鱼: fish, the pond's catch
inline constexpr int32_t Bingjiling = 132;           // 冰激凌: ice cream
inline constexpr int32_t Nanguapai = 133;            // 南瓜派: pumpkin pie
inline constexpr int32_t Shijianzhisha = 135;        // 时间之沙: sand of time
inline constexpr int32_t Shengmingfenchen = 136;     // 生命粉尘: life dust
inline constexpr int32_t Falifenchen = 140;          // 法力粉尘: mana dust
inline constexpr int32_t Pengrenshu = 149;   // 《烹饪艺术:从食材到厨余》: the cooking book
inline constexpr int32_t Zhuanshishu = 151;  // 《五年转世,三年之旅》: the random mastery book
inline constexpr int32_t Taojiahuanjiashu = 153;  // 《讨价还价的艺术:从砍价到砍人》: the trading book
inline constexpr int32_t Youxicehuashu = 154;  // 《游戏策划:为什么这样设计?》: the experience book
inline constexpr int32_t Shenmisuipian = 162;         // 神秘碎片: mysterious shard, never recycled
inline constexpr int32_t Jinghuayaoshui = 163;        // 净化药水: cleansing potion
inline constexpr int32_t Chunjingyaoshui = 164;       // 纯净药水: pure potion
inline constexpr int32_t Duyao = 165;                 // 毒药: poison
inline constexpr int32_t Gang = 168;                  // 钢: steel
inline constexpr int32_t Gaotangganghuajinshu = 175;  // 高碳钢化金属: high-carbon hardened metal
inline constexpr int32_t Zhongxingjixie = 177;        // 重型机械: heavy machinery
inline constexpr int32_t Moliranliao = 178;           // 魔力燃料: mana fuel, the refinery's product
inline constexpr int32_t Huoshanyan = 179;            // 火山岩: volcanic rock
inline constexpr int32_t Hongshuijing = 181;          // 红水晶: the fire world's crystal
inline constexpr int32_t Putongzidan = 185;           // 普通子弹: standard rounds
inline constexpr int32_t Jianyizidan = 186;           // 简易子弹: simple rounds
inline constexpr int32_t Huonengdianchi = 191;        // 火能电池: fire battery
inline constexpr int32_t Nengliangdianchi = 192;      // 能量电池: energy battery
inline constexpr int32_t Fumoshi = 196;           // 附魔石: enchant stone, the foundry's strength stone
inline constexpr int32_t Jinengshi = 197;         // 技能石: skill stone, the foundry's skill stone
inline constexpr int32_t Guanghuishuijing = 198;  // 光辉水晶: radiance crystal
inline constexpr int32_t Guanghuifenchen = 199;   // 光辉粉尘: radiance dust
inline constexpr int32_t Mojingshi = 200;         // 魔晶石: the lottery's rare item
inline constexpr int32_t Lanshuijing = 201;       // 蓝水晶: blue crystal
inline constexpr int32_t Lvshuijing = 202;        // 绿水晶: green crystal
inline constexpr int32_t Guangmingmu = 208;       // 光明木: radiant wood
inline constexpr int32_t Yuanshisuipian = 215;    // 原始碎片: the first world's fragment
}  // namespace Wupinid
