/*
 * Holds the crop table and turns it into the farm's catalogue, keyed by crop id. Hanglist builds
 * the compact rows once, and Jianli expands each into a full Zuowuliebiao, adding the values that
 * all crops share. Each Jianli call makes new entries with their own world and by-product lists,
 * so two catalogues share nothing, though copies of one entry do share its lists.
 */
#include "homebase/Zuowubiao.h"

#include <vector>

#include "items/Wupinid.h"
#include "runs/Shijieleixing.h"

namespace {

using W = Shijieleixing;

// One crop as written: every crop needs no level and no water, is listed and gets the
// mastery bonus, so a row names only what sets it apart.
struct Hang {
    // Becomes both the map key and the entry's own Id, so it has to be unique in the table. The
    // name cannot serve as a key: ids 0 and 22 carry the same one but yield different items in
    // different worlds.
    int32_t id = 0;
    const char* name = "";
    const char* miaoshu = "";
    // Counted in ticks for one harvest cycle and read together with the amount below: id 1 gives
    // 10 items per 200 ticks, id 2 gives 20 per 400, which is the same rate before any bonus.
    int32_t shengzhangshijian = 0;
    int32_t shouhuoshuliang = 0;
    // The item harvested, not the crop: id 1 yields Wupinid::Xiaomai, and id 14 yields item 25.
    // Mixing up the two kinds of id would still compile, as both are plain integers.
    int32_t shouhuoid = 0;
    // A row that leaves this out belongs to Yuanshishijie alone. A row that sets it replaces the
    // default instead of adding to it, so id 19 has to name Yuanshishijie again beside Chihunxing,
    // while id 21 names only Chihunxing and is therefore not listed for Yuanshishijie.
    std::vector<W> shijie{W::Yuanshishijie};
    // Empty unless a row sets it; only id 23 does, with 25 of Guanghuifenchen at chance 1.0 on top
    // of its 25 Guangmingmu.
    std::vector<Fuchanwuhang> fuchanwu = {};
};

const std::vector<Hang>& Hanglist() {
    // Built on the first call and constant afterwards. The designated fields must follow the order
    // in which Hang declares them, or the row does not compile; a field left out takes its default
    // silently, so a forgotten amount would be 0.
    static const std::vector<Hang> hanglist = {
        {.id = 0,
         .name = "树",
         .miaoshu = "可以收获木材",
         .shengzhangshijian = 1800,
         .shouhuoshuliang = 100,
         .shouhuoid = Wupinid::Mucai},
        {.id = 1,
         .name = "小麦",
         .miaoshu = "基本的农作物,可以增加生命值",
         .shengzhangshijian = 200,
         .shouhuoshuliang = 10,
         .shouhuoid = Wupinid::Xiaomai},
        {.id = 2,
         .name = "草莓",
         .miaoshu = "基本的农作物,可以增加法力值",
         .shengzhangshijian = 400,
         .shouhuoshuliang = 20,
         .shouhuoid = 81},
        {.id = 3,
         .name = "番茄",
         .miaoshu = "基本的农作物,可以增加法术强度",
         .shengzhangshijian = 300,
         .shouhuoshuliang = 10,
         .shouhuoid = 82},
        {.id = 4,
         .name = "南瓜",
         .miaoshu = "基本的农作物,可以增加攻击力",
         .shengzhangshijian = 500,
         .shouhuoshuliang = 6,
         .shouhuoid = 83},
        {.id = 5,
         .name = "胡萝卜",
         .miaoshu = "基本的农作物,可以增加攻击力和法术强度",
         .shengzhangshijian = 300,
         .shouhuoshuliang = 10,
         .shouhuoid = 84},
        {.id = 6,
         .name = "蘑菇",
         .miaoshu = "基本的农作物,可以增加防御",
         .shengzhangshijian = 300,
         .shouhuoshuliang = 10,
         .shouhuoid = 85},
        {.id = 7,
         .name = "玉米",
         .miaoshu = "基本的农作物,可以增加生命值",
         .shengzhangshijian = 300,
         .shouhuoshuliang = 10,
         .shouhuoid = 86},
        {.id = 8,
         .name = "葡萄",
         .miaoshu = "基本的农作物,可以增加法力恢复",
         .shengzhangshijian = 300,
         .shouhuoshuliang = 15,
         .shouhuoid = 87},
        {.id = 9,
         .name = "西瓜",
         .miaoshu = "基本的农作物,可以增加生命值和法力值",
         .shengzhangshijian = 600,
         .shouhuoshuliang = 8,
         .shouhuoid = 88},
        {.id = 10,
         .name = "蓝莓",
         .miaoshu = "基本的农作物,可以增加防御",
         .shengzhangshijian = 300,
         .shouhuoshuliang = 20,
         .shouhuoid = 89},
        {.id = 11,
         .name = "辣椒",
         .miaoshu = "基本的农作物,可以增加攻击力",
         .shengzhangshijian = 300,
         .shouhuoshuliang = 10,
         .shouhuoid = 90},
        {.id = 12,
         .name = "苹果",
         .miaoshu = "基本的农作物,可以增加生命恢复",
         .shengzhangshijian = 300,
         .shouhuoshuliang = 10,
         .shouhuoid = 91},
        {.id = 13,
         .name = "土豆",
         .miaoshu = "基本的农作物,可以增加生命值",
         .shengzhangshijian = 300,
         .shouhuoshuliang = 10,
         .shouhuoid = 92},
        {.id = 14,
         .name = "薄荷",
         .miaoshu = "清凉的植物",
         .shengzhangshijian = 200,
         .shouhuoshuliang = 20,
         .shouhuoid = 25},
        {.id = 15,
         .name = "苦草",
         .miaoshu = "缓解疲劳的植物",
         .shengzhangshijian = 200,
         .shouhuoshuliang = 20,
         .shouhuoid = 95},
        {.id = 16,
         .name = "血花",
         .miaoshu = "治疗的草药",
         .shengzhangshijian = 150,
         .shouhuoshuliang = 10,
         .shouhuoid = 96},
        {.id = 17,
         .name = "杂草",
         .miaoshu = "快速生长的杂草",
         .shengzhangshijian = 150,
         .shouhuoshuliang = 35,
         .shouhuoid = 93},
        {.id = 18,
         .name = "甘蔗",
         .miaoshu = "基本的农作物",
         .shengzhangshijian = 450,
         .shouhuoshuliang = 10,
         .shouhuoid = 100},
        {.id = 19,
         .name = "火花",
         .miaoshu = "特殊的农作物",
         .shengzhangshijian = 300,
         .shouhuoshuliang = 10,
         .shouhuoid = 101,
         .shijie = {W::Yuanshishijie, W::Chihunxing}},
        {.id = 20,
         .name = "冰花",
         .miaoshu = "特殊的农作物",
         .shengzhangshijian = 700,
         .shouhuoshuliang = 10,
         .shouhuoid = 102},
        {.id = 21,
         .name = "火焰花",
         .miaoshu = "炽热的植物,只能在持续高温的环境下生长",
         .shengzhangshijian = 2800,
         .shouhuoshuliang = 15,
         .shouhuoid = 183,
         .shijie = {W::Chihunxing}},
        {.id = 22,
         .name = "树",
         .miaoshu = "可以收获木炭",
         .shengzhangshijian = 1800,
         .shouhuoshuliang = 10,
         .shouhuoid = 35,
         .shijie = {W::Chihunxing}},
        {.id = 23,
         .name = "光明树",
         .miaoshu = "可以收获木材",
         .shengzhangshijian = 3000,
         .shouhuoshuliang = 25,
         .shouhuoid = Wupinid::Guangmingmu,
         .shijie = {W::Guanghuixing},
         .fuchanwu = {{.Id = Wupinid::Guanghuifenchen, .Jilv = 1.0f, .Shuliang = 25}}},
        {.id = 24,
         .name = "光明花",
         .miaoshu = "可以收获粉尘",
         .shengzhangshijian = 725,
         .shouhuoshuliang = 85,
         .shouhuoid = Wupinid::Guanghuifenchen,
         .shijie = {W::Guanghuixing}},
    };
    return hanglist;
}

}  // namespace

engine::OrderedMap<int32_t, Zuowuliebiao> Zuowubiao::Jianli() {
    engine::OrderedMap<int32_t, Zuowuliebiao> biao;
    for (const Hang& h : Hanglist()) {
        // After the amount come water use 0, required level 0, then listed and mastery bonus, both
        // true. A crop that needs another value for one of these first needs a field in Hang. Four
        // integers stand in a row here, so the compiler would not notice time and amount
        // exchanged. The two lists are copied out of the constant table, and an empty by-product
        // list arrives as an empty list, not as an absent one.
        biao.Set(h.id, Zuowuliebiao(h.id, h.shouhuoid, h.name, h.miaoshu, h.shengzhangshijian,
                                    h.shouhuoshuliang, 0, 0, true, true, h.shijie, h.fuchanwu));
    }
    return biao;
}
