/*
 * Builds the equipment factory's recipe table from a list of short rows. Each call to Jianli fills
 * the list, lets the row defaults stand in for whatever a row leaves out, and converts the rows
 * one after another into Zhuangbeipeifang records keyed by id. Missing world and material lists
 * travel as empty optionals and are resolved only in the record's constructor.
 */
#include "equipment/Zhuangbeipeifangbiao.h"

#include <optional>
#include <vector>

#include "items/Wupinid.h"
#include "runs/Shijieleixing.h"

namespace {

using W = Shijieleixing;
using C = Xiaohaowu;

// One recipe as written: no materials, no factory level and every world unless it says
// otherwise, so a row names only what sets it apart.
struct Hang {
    int32_t id = 0;
    const char* name = "";
    int32_t gold = 0;
    int32_t dengji = 0;
    // Left out, this becomes Tongyong in the constructor, which is every world. A recipe that no
    // world should list must therefore say Wu; omitting the field would show it everywhere.
    std::optional<std::vector<W>> shijie = std::nullopt;
    std::optional<std::vector<C>> cailiao = std::nullopt;
};

// The three legendary pieces each take one divine crystal.
const std::vector<C> kShenxing = {C(Wupinid::Shenxingjingshi, 1)};

}  // namespace

// clang-format off
engine::OrderedMap<int32_t, Zhuangbeipeifang> Zhuangbeipeifangbiao::Jianli() {
    // The rows that use this (3, 6, 14, 18 and 19) still enter the table under their ids, though
    // no world lists them.
    const std::vector<W> wu = {W::Wu};
    const std::vector<W> ch = {W::Chihunxing};
    // The order here is the table's order, since nothing sorts the rows later; a new row belongs
    // where its id falls in the ascending sequence.
    const std::vector<Hang> hanglist = {
        {.id = 0, .name = "新手剑", .gold = 30},
        {.id = 1, .name = "新手法杖", .gold = 30},
        {.id = 2, .name = "新手护甲", .gold = 30},
        {.id = 3, .name = "月神剑", .gold = 150000, .dengji = 15, .shijie = wu},
        {.id = 4, .name = "切割刀", .gold = 12500, .dengji = 6},
        {.id = 5, .name = "奇迹法杖", .gold = 30000, .dengji = 10},
        {.id = 6, .name = "星辰盾", .gold = 30000, .dengji = 10, .shijie = wu},
        {.id = 7, .name = "冰盾", .gold = 10000, .dengji = 5},
        {.id = 8, .name = "破坏者天星", .gold = 300000, .dengji = 25, .shijie = ch},
        {.id = 9, .name = "幸运之戒", .gold = 1000},
        {.id = 10, .name = "破法者权杖", .gold = 12500, .dengji = 6},
        {.id = 11, .name = "火焰护符", .gold = 8000, .dengji = 10},
        {.id = 12, .name = "火盾", .gold = 6000, .dengji = 10},
        {.id = 13, .name = "蓝宝石项链", .gold = 12500, .dengji = 6},
        {.id = 14, .name = "月神指环", .gold = 150000, .dengji = 15, .shijie = wu},
        {.id = 15, .name = "精灵配饰", .gold = 9000, .dengji = 5},
        {.id = 16, .name = "丛林祝福", .gold = 10000, .dengji = 5},
        {.id = 17, .name = "海豚配饰", .gold = 5000},
        {.id = 18, .name = "魔法之戒", .gold = 60000, .dengji = 12, .shijie = wu},
        {.id = 19, .name = "月神项链", .gold = 150000, .dengji = 15, .shijie = wu},
        {.id = 20, .name = "重甲", .gold = 15000, .dengji = 5},
        {.id = 21, .name = "幸运三叶草", .gold = 45000, .shijie = ch},
        {.id = 22, .name = "极速手套", .gold = 20000, .shijie = ch},
        {.id = 23, .name = "不朽之甲", .gold = 35000, .shijie = ch},
        {.id = 24, .name = "法术之书", .gold = 25000, .shijie = ch},
        {.id = 25, .name = "战斧", .gold = 35000, .shijie = ch},
        {.id = 26, .name = "幸运宝石", .gold = 60000, .shijie = ch},
        {.id = 27, .name = "元素石", .gold = 35000, .shijie = ch},
        {.id = 28, .name = "贪婪戒指", .gold = 15000, .shijie = ch},
        {.id = 29, .name = "生命护符", .gold = 10000, .shijie = ch},
        {.id = 30, .name = "疾风指环", .gold = 12000, .shijie = ch},
        {.id = 31, .name = "冰霜护肩", .gold = 26000, .shijie = ch},
        {.id = 32, .name = "烈焰之戒", .gold = 30000, .shijie = ch},
        {.id = 33, .name = "暗影斗篷", .gold = 15000, .shijie = ch},
        {.id = 34, .name = "天国战甲", .gold = 100000, .shijie = std::vector<W>{W::Guanghuixing}, .cailiao = kShenxing},
        {.id = 35, .name = "命运轮盘", .gold = 100000, .shijie = std::vector<W>{W::Duzhangxing}, .cailiao = kShenxing},
        {.id = 36, .name = "神枪", .gold = 100000, .shijie = std::vector<W>{W::Yuanshishijie}, .cailiao = kShenxing},
        {.id = 37, .name = "电击之刃", .gold = 20000, .dengji = 3},
        {.id = 38, .name = "雷极之刃", .gold = 20000, .dengji = 10, .shijie = std::vector<W>{W::Leitingxing}},
        {.id = 39, .name = "辅助瞄准装置", .gold = 1500, .dengji = 5},
        {.id = 40, .name = "辅助射击装置", .gold = 1500, .dengji = 5},
    };
    // Row 4 becomes gold 12500, level 6, every world and no materials; row 34 becomes gold 100000,
    // level 0, Guanghuixing only and one crystal. The fixed 0 and empty text fill Shouhuoid and
    // Miaoshu, which a row cannot set. The rows are read as const, so their lists are copied and
    // ids 34 to 36 each own a separate material list.
    engine::OrderedMap<int32_t, Zhuangbeipeifang> biao;
    for (const Hang& h : hanglist)
        biao.Set(h.id, Zhuangbeipeifang(h.id, 0, h.name, "", h.cailiao, h.gold, h.dengji, h.shijie));
    return biao;
}
// clang-format on
