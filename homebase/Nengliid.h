#pragma once
#include <cstdint>

// Ids of the training ground's ability catalogue (homebase/Nenglibiao.cpp). Trained
// levels are saved by these numbers (Tianfu.Id) and the heroes' talents look their
// amounts up by them, so a value never changes.
namespace Nengliid {
inline constexpr int32_t Shengmingqianghua = 0;              // 生命强化
inline constexpr int32_t Faliqianghua = 1;                   // 法力强化
inline constexpr int32_t Gongjiqianghua = 2;                 // 攻击强化
inline constexpr int32_t Fashuqianghua = 3;                  // 法术强化
inline constexpr int32_t Fangyuqianghua = 4;                 // 防御强化
inline constexpr int32_t Kangxingqianghua = 5;               // 抗性强化
inline constexpr int32_t Shengminghuifuqianghua = 6;         // 生命恢复强化
inline constexpr int32_t Falihuifuqianghua = 7;              // 法力恢复强化
inline constexpr int32_t Baojilvqianghua = 8;                // 暴击率强化
inline constexpr int32_t Baojishanghaiqianghua = 9;          // 暴击伤害强化
inline constexpr int32_t Beidongqianghua = 10;               // 被动强化
inline constexpr int32_t Gongjixiajiangmianyi = 11;          // 攻击下降免疫
inline constexpr int32_t Fashuqiangduxiajiangmianyi = 12;    // 法术强度下降免疫
inline constexpr int32_t Fangyuxiajiangmianyi = 13;          // 防御下降免疫
inline constexpr int32_t Fashukangxingxiajiangmianyi = 14;   // 法术抗性下降免疫
inline constexpr int32_t Shengminghuifuxiajiangmianyi = 15;  // 生命恢复下降免疫
inline constexpr int32_t Falihuifuxiajiangmianyi = 16;       // 法力恢复下降免疫
inline constexpr int32_t Zidongzhiliao = 17;                 // 自动治疗
inline constexpr int32_t Gengduoxuanze = 18;                 // 更多选择
inline constexpr int32_t Chixujianmian = 19;                 // 持续减免
inline constexpr int32_t Fengli = 20;                        // 锋利
inline constexpr int32_t Zhansha = 21;                       // 斩杀
inline constexpr int32_t Molitehua = 22;                     // 魔力特化
inline constexpr int32_t Lengquejingtong = 23;               // 冷却精通
inline constexpr int32_t Fashujingtong = 24;                 // 法术精通
inline constexpr int32_t Shuangshengmonv = 25;               // 双生魔女
inline constexpr int32_t Yongsheng = 26;                     // 永生
inline constexpr int32_t Shejiqianghua = 27;                 // 射击强化
inline constexpr int32_t Chuantouzhijian = 28;               // 穿透之箭
inline constexpr int32_t Qianfusheji = 29;                   // 潜伏射击
inline constexpr int32_t Shengminghuifu = 30;                // 生命恢复
inline constexpr int32_t Yuhe = 31;                          // 愈合
inline constexpr int32_t Jianjia = 32;                       // 坚甲
inline constexpr int32_t Juexingzhili = 33;                  // 觉醒之力
inline constexpr int32_t Shenlongzhixin = 34;                // 神龙之心
inline constexpr int32_t Nenglijiefangnaijiu = 35;           // 能力解放(耐久)
inline constexpr int32_t Nenglijiefangshensheng = 36;        // 能力解放(神圣)
inline constexpr int32_t Nenglijiefangyuansu = 37;           // 能力解放(元素)
inline constexpr int32_t Gaojilianjinshu = 38;               // 高级炼金术
inline constexpr int32_t Nengliangtiaoheshu = 39;            // 能量调和术
inline constexpr int32_t Zhanqianzhunbei = 40;               // 战前准备
inline constexpr int32_t Kuorongdanjia = 41;                 // 扩容弹夹
inline constexpr int32_t Renengzengfu = 42;                  // 热能增幅
inline constexpr int32_t Chire = 43;                         // 炽热
inline constexpr int32_t Gaowen = 44;                        // 高温
inline constexpr int32_t Rerong = 45;                        // 热熔
inline constexpr int32_t Kangxingqianghuahuo = 46;           // 抗性强化(火)
inline constexpr int32_t Chuantouqianghuahuo = 47;           // 穿透强化(火)
inline constexpr int32_t Kangxingqianghuadu = 48;            // 抗性强化(毒)
inline constexpr int32_t Chuantouqianghuadu = 49;            // 穿透强化(毒)
inline constexpr int32_t Kangxingqianghuabing = 50;          // 抗性强化(冰)
inline constexpr int32_t Chuantouqianghuabing = 51;          // 穿透强化(冰)
inline constexpr int32_t Kangxingqianghuaguang = 52;         // 抗性强化(光)
inline constexpr int32_t Chuantouqianghuaguang = 53;         // 穿透强化(光)
inline constexpr int32_t Kangxingqianghuaan = 54;            // 抗性强化(暗)
inline constexpr int32_t Chuantouqianghuaan = 55;            // 穿透强化(暗)
inline constexpr int32_t Kangxingqianghualei = 56;           // 抗性强化(雷)
inline constexpr int32_t Chuantouqianghualei = 57;           // 穿透强化(雷)
inline constexpr int32_t Shengguanghuti = 58;                // 圣光护体
inline constexpr int32_t Zhufu = 59;                         // 祝福
inline constexpr int32_t Guangmingzhihun = 60;               // 光明之魂
inline constexpr int32_t Lingtiwanou = 61;                   // 灵体玩偶
inline constexpr int32_t Tishenwanou = 62;                   // 替身玩偶
inline constexpr int32_t Shijianzhilun = 63;                 // 时间之轮
inline constexpr int32_t Kongjianzhilun = 64;                // 空间之轮
inline constexpr int32_t Jihanzhishuang = 65;                // 极寒之霜
inline constexpr int32_t Bingshuang = 66;                    // 冰霜
inline constexpr int32_t Jihanzhixue = 67;                   // 极寒之雪
inline constexpr int32_t Xuehuazhihan = 68;                  // 雪花之寒
inline constexpr int32_t Yongdong = 69;                      // 永冻
inline constexpr int32_t Leihuangdun = 70;                   // 雷皇盾
inline constexpr int32_t Nengliangxishou = 71;               // 能量吸收
inline constexpr int32_t Jifeng = 72;                        // 疾风
inline constexpr int32_t Silie = 73;                         // 撕裂
inline constexpr int32_t Lizhua = 74;                        // 利爪
inline constexpr int32_t Wanhuapai = 75;                     // 万化牌
inline constexpr int32_t Duomingzhilian = 76;                // 夺命之镰
inline constexpr int32_t Shikonghongliu = 77;                // 时空洪流
}  // namespace Nengliid
