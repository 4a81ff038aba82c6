/*
 * Holds the artifact texts as three literal rows, with Id equal to position; fields a row leaves
 * out, such as Yijiesuo and Teshuzhi1, keep the defaults of Shenqishuxing, and each call builds a
 * new vector.
 */
#include "items/Shenqibiao.h"

std::vector<Shenqishuxing> Shenqibiao::Jianli() {
    // clang-format off
    return {
        {.Id = 0, .Name = "神枪",
         .Miaoshu = "真正的神枪\n对敌人造成最大生命值100%的生命流失或对BOSS造成当前生命值25%的生命流失\n"
                    "每次游戏只能使用一次\n无尽模式每通过一轮恢复使用机会"},
        {.Id = 1, .Name = "鲜血圣杯",
         .Miaoshu = "不祥的圣杯,诅咒与恩赐的容器\n降低自身与敌人40%的自然恢复并储存\n"
                    "最多储存最大生命值的300%,战斗结束后保留\n"
                    "自身受到致命伤害时恢复储存量的生命并对敌人造成等量生命流失\n"
                    "触发后自身获得5场战斗[诅咒]\n存在[诅咒]时神器无法触发"},
        {.Id = 2, .Name = "星辰披风",
         .Miaoshu = "披风内流转着微型宇宙的投影\n获得15%伤害减免\n每10回合获得(最大生命值50%)的护盾\n"
                    "每承受3次攻击立即减少1回合刷新护盾冷却"},
    };
    // clang-format on
}
