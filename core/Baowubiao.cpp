#include "core/Baowubiao.h"

#include <vector>

namespace {

// One row of the table: the values that differ between treasure kinds. `shuzhi` is the
// bonus per treasure of the kinds that grant a flat amount; the others leave it at 0.
struct Hang {
    int32_t id = 0;
    const char* name = "";
    const char* miaoshu = "";
    int64_t shuzhi = 0;
};

// In ascending id order: the catalogue is walked in the order it was built.
const std::vector<Hang>& Biao() {
    // clang-format off
    static const std::vector<Hang> biao = {
        {.id = 0, .name = "生命宝物", .miaoshu = "每个宝物最终生命值+10\n可无限叠加\n当前加成{0}", .shuzhi = 10},
        {.id = 1, .name = "法力宝物", .miaoshu = "每个宝物最终法力值+10\n可无限叠加\n当前加成{0}", .shuzhi = 10},
        {.id = 2, .name = "攻击宝物", .miaoshu = "每个宝物最终攻击力+1\n可无限叠加\n当前加成{0}", .shuzhi = 1},
        {.id = 3, .name = "法术宝物", .miaoshu = "每个宝物最终法术强度+1\n可无限叠加\n当前加成{0}", .shuzhi = 1},
        {.id = 4, .name = "强化宝物", .miaoshu = "每个宝物少量增加技能效果\n可无限叠加\n当前加成{0}%", .shuzhi = 1},
        {.id = 5, .name = "金币宝物", .miaoshu = "每个宝物少量提高游戏中获得的金币数量\n可无限叠加,效果逐渐衰减\n当前加成{0}%"},
        {.id = 6, .name = "经验宝物", .miaoshu = "每个宝物少量提高游戏中获得的经验数量\n可无限叠加,效果逐渐衰减\n当前加成{0}%"},
        {.id = 7, .name = "抗性宝物", .miaoshu = "每个宝物最终法术抗性+1\n可无限叠加\n当前加成{0}", .shuzhi = 1},
        {.id = 8, .name = "防御宝物", .miaoshu = "每个宝物最终防御+1\n可无限叠加\n当前加成{0}", .shuzhi = 1},
        {.id = 9, .name = "弱点宝物", .miaoshu = "每个宝物少量提升对存在弱点的敌人造成的伤害\n上限6000"},
        {.id = 10, .name = "刷新宝物", .miaoshu = "每个宝物增加1次技能刷新次数\n可无限叠加\n当前加成{0}", .shuzhi = 1},
        {.id = 11, .name = "净化宝物", .miaoshu = "每个宝物少量提升[净化技能]对[不死]敌人造成的伤害\n持有50个以上时,[净化技能]额外减少1层[不死]\n上限6000"},
        {.id = 12, .name = "技能宝物", .miaoshu = "每个宝物开始游戏时增加1技能点\n当前加成{0}", .shuzhi = 1},
        {.id = 13, .name = "成长宝物", .miaoshu = "每个宝物少量增加属性成长率\n可无限叠加,效果逐渐衰减\n当前加成{0}%"},
        {.id = 14, .name = "能源宝物", .miaoshu = "每个宝物增加所有家园建筑1能量上限\n可无限叠加\n当前加成{0}", .shuzhi = 1},
        {.id = 15, .name = "矿石宝物", .miaoshu = "每个宝物增加采矿场建筑1采集上限\n(每1000为100%采集进度)\n可无限叠加\n当前加成{0}", .shuzhi = 1},
        {.id = 16, .name = "种植宝物", .miaoshu = "每个宝物增加农田建筑1采集上限\n(每1000为100%采集进度)\n可无限叠加\n当前加成{0}", .shuzhi = 1},
    };
    // clang-format on
    return biao;
}

}  // namespace

engine::OrderedMap<int32_t, Baowuzidian> Baowubiao::Jianli() {
    engine::OrderedMap<int32_t, Baowuzidian> zidian;
    for (const Hang& h : Biao()) {
        zidian.Set(h.id, Baowuzidian(h.id, /*shuliang=*/0, h.name, h.miaoshu, h.shuzhi, /*baifenbi=*/0.0f));
    }
    return zidian;
}
