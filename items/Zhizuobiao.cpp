/*
 * Holds the recipes of six production tables as literal rows and turns them into Peifangbiao
 * values. Each method writes its rows as Hang entries and gives them to Jianli, which expands a
 * row into a full Zhizuoliebiao and sets it under the row's id. Nothing is cached: a call builds a
 * new table and returns it by value. An id is a key only within its own table, as 0 is the bandage
 * in Zhizuo and charcoal in Ronglu. Products of one table are materials in others, so a changed
 * amount can shift chains elsewhere.
 */
#include "items/Zhizuobiao.h"

#include <string>
#include <vector>

#include "runs/Shijieleixing.h"

namespace {

using W = Shijieleixing;
using C = Xiaohaowu;
using F = Fuchanwuhang;

// One recipe as written: every row needs no building level, is available, is no special
// recipe and gets the mastery bonus unless it says otherwise, so a row names only what
// sets it apart. Items are catalogue ids.
struct Hang {
    // Must be unique within its table, since Jianli uses it as the key; gaps are fine, as Mofa has
    // no 5 or 6. The rows name their fields in declaration order, which C++ designated
    // initialisers require, so reordering these members stops the rows from compiling.
    int32_t id = 0;
    const char* name = "";
    const char* miaoshu = "";
    int32_t shouhuoid = 0;
    // Zero is a legal value: the recipe then has no fixed output, and what it gives stands in
    // fuchanwu. Row 22 of Zhizuo takes 10 of item 47, makes 0 of item 32 and lists item 32 again
    // as a by-product.
    int32_t shuliang = 0;  // product per unit
    int32_t nengliang = 0;
    std::vector<C> cailiao;
    // An item may appear more than once and may equal the main product; the entries are passed on
    // unmerged. Copper powder makes 10 of item 48 and has two further entries for 48, with 5 and
    // 10.
    std::vector<F> fuchanwu = {};
    // Naming a list replaces this default instead of adding to it: a row with only Yuanshishijie
    // is no longer tagged Tongyong.
    std::vector<W> shijie = {W::Tongyong};
    // Written as the exception, so a row that leaves it out gets the bonus; Jianli negates it. The
    // four battery conversions in Zhizuo set it, each turning 30 of item 192 into 30 of another
    // battery, as do rows 7, 8 and 9 of Mofa.
    bool wujiacheng = false;  // no mastery bonus
    // Not derived from the product, so a new ammunition recipe must set it itself. The ten rows
    // that do are all in Zhizuo, and their products are items 185 and 187 to 195.
    bool zidan = false;
};

Peifangbiao Jianli(const std::vector<Hang>& hanglist) {
    Peifangbiao biao;
    // Rows are set in the order written, which is not always id order: Zhizuo goes 14, 22, 11 and
    // Ronglu starts 0, 16, 1.
    for (const Hang& h : hanglist) {
        // The argument order is not Hang's: the product id comes second, and nengliang goes before
        // shuliang. All are int32_t, so a swap would compile and quietly trade cost for yield.
        // Building level 0, available true and the closing false for a special recipe are fixed
        // here; Hang has no field for them, so a recipe that differs needs a new member first.
        biao.Set(h.id, Zhizuoliebiao(h.id, h.shouhuoid, h.name, h.miaoshu, h.nengliang, h.shuliang, h.cailiao,
                                     0, true, !h.wujiacheng, h.shijie, h.fuchanwu, h.zidan, false));
    }
    return biao;
}

// Shared by the three Chufang rows that start from item 183, so an edit changes all three texts.
constexpr const char* kHuoyanguo = "去除火焰果的热量,变得可食用";
// Shared by rows 18 to 20 of Ronglu, which smelt items 212, 213 and 214.
constexpr const char* kKuangshi = "熔化烧制矿石";

}  // namespace

// clang-format off
Peifangbiao Zhizuobiao::Zhizuo() {
    // Row 10 ends a long chain: 100 of item 168 at 10 iron ingots each and 50 of item 175 at 5
    // each come to 1250 iron ingots. Refining before making plastic raises the yield: 100 of item
    // 170 give 20 of item 173 directly, or 100 of item 171 through row 6 and then 25. Row 22
    // closes a loop with Fensuiji, where 10 wood become 20 of item 47, enough for two units; a
    // fixed output of 5 instead of 0 would return all 10 wood.
    return Jianli({
        {.id = 0, .name = "绷带", .miaoshu = "用于治疗伤口的应急物品", .shouhuoid = 98, .shuliang = 2, .nengliang = 100, .cailiao = {C(63, 2), C(96, 4)}},
        {.id = 1, .name = "木板", .shouhuoid = 42, .shuliang = 1, .nengliang = 1, .cailiao = {C(32, 10)}, .fuchanwu = {F{47, 1.0f, 3}}},
        {.id = 2, .name = "硬木板", .shouhuoid = 166, .shuliang = 1, .nengliang = 20, .cailiao = {C(33, 10)}},
        {.id = 3, .name = "硬木", .miaoshu = "去除木材的活性", .shouhuoid = 33, .shuliang = 1, .nengliang = 200, .cailiao = {C(67, 1)}},
        {.id = 4, .name = "石砖", .shouhuoid = 43, .shuliang = 1, .nengliang = 3, .cailiao = {C(37, 10)}, .fuchanwu = {F{45, 1.0f, 2}}},
        {.id = 5, .name = "水源净化", .miaoshu = "净化为干净的水", .shouhuoid = 54, .shuliang = 10, .nengliang = 60, .cailiao = {C(55, 10), C(172, 2)}, .fuchanwu = {F{108, 1.0f, 5}, F{108, 0.5f, 5}}},
        {.id = 6, .name = "原油精炼", .shouhuoid = 171, .shuliang = 10, .nengliang = 200, .cailiao = {C(170, 10)}},
        {.id = 7, .name = "塑料(原油)", .shouhuoid = 173, .shuliang = 20, .nengliang = 500, .cailiao = {C(170, 100)}},
        {.id = 8, .name = "塑料(精炼油)", .shouhuoid = 173, .shuliang = 25, .nengliang = 500, .cailiao = {C(171, 100)}},
        {.id = 9, .name = "强化塑料", .shouhuoid = 174, .shuliang = 1, .nengliang = 1200, .cailiao = {C(173, 10), C(167, 10), C(171, 60)}},
        {.id = 10, .name = "重型机械", .shouhuoid = 177, .shuliang = 1, .nengliang = 3000, .cailiao = {C(168, 100), C(175, 50)}},
        {.id = 14, .name = "冷凝", .miaoshu = "冷却蒸汽", .shouhuoid = 54, .shuliang = 10, .nengliang = 100, .cailiao = {C(44, 10)}},
        {.id = 22, .name = "木材", .shouhuoid = 32, .shuliang = 0, .nengliang = 10, .cailiao = {C(47, 10)}, .fuchanwu = {F{32, 0.25f, 1}}},
        {.id = 11, .name = "普通子弹", .shouhuoid = 185, .shuliang = 10, .nengliang = 50, .cailiao = {C(51, 1)}, .zidan = true},
        {.id = 12, .name = "穿甲子弹", .shouhuoid = 187, .shuliang = 10, .nengliang = 80, .cailiao = {C(51, 1), C(168, 1)}, .zidan = true},
        {.id = 13, .name = "破甲子弹", .shouhuoid = 188, .shuliang = 10, .nengliang = 100, .cailiao = {C(51, 1), C(49, 3)}, .zidan = true},
        {.id = 15, .name = "标准狙击弹", .shouhuoid = 189, .shuliang = 5, .nengliang = 150, .cailiao = {C(51, 2), C(49, 1)}, .zidan = true},
        {.id = 16, .name = "穿甲狙击弹", .shouhuoid = 190, .shuliang = 5, .nengliang = 150, .cailiao = {C(51, 2), C(49, 1), C(168, 1)}, .zidan = true},
        {.id = 18, .name = "能量电池", .shouhuoid = 192, .shuliang = 30, .nengliang = 200, .cailiao = {C(51, 10), C(49, 5), C(60, 10)}, .zidan = true},
        {.id = 17, .name = "火能电池", .shouhuoid = 191, .shuliang = 30, .nengliang = 500, .cailiao = {C(192, 30)}, .wujiacheng = true, .zidan = true},
        {.id = 19, .name = "激光电池", .shouhuoid = 193, .shuliang = 30, .nengliang = 500, .cailiao = {C(192, 30)}, .wujiacheng = true, .zidan = true},
        {.id = 20, .name = "腐化电池", .shouhuoid = 194, .shuliang = 30, .nengliang = 500, .cailiao = {C(192, 30)}, .wujiacheng = true, .zidan = true},
        {.id = 21, .name = "粘性电池", .shouhuoid = 195, .shuliang = 30, .nengliang = 500, .cailiao = {C(192, 30)}, .wujiacheng = true, .zidan = true},
    });
}

// Each row names its world, 0 to 24 Yuanshishijie and 25 to 27 Chihunxing, so no recipe here is
// Tongyong; a new row that leaves .shijie out would be.
Peifangbiao Zhizuobiao::Chufang() {
    // Copied into each row that names it, so changing this one list moves rows 0 to 24 together.
    const std::vector<W> ys = {W::Yuanshishijie};
    const std::vector<W> ch = {W::Chihunxing};
    // Sugar, item 128, is both made and used here. One pudding of row 19 needs 15, and row 17
    // makes 6 from 5 of item 100, so it takes three units: 15 of item 100 in, 18 sugar out, 3 left
    // over. Rows 9 and 10 both take one of item 86 and make different products, so materials alone
    // do not identify a recipe.
    return Jianli({
        {.id = 0, .name = "烤鱼", .shouhuoid = 112, .shuliang = 1, .nengliang = 50, .cailiao = {C(111, 1)}, .shijie = ys},
        {.id = 1, .name = "面包", .shouhuoid = 56, .shuliang = 1, .nengliang = 40, .cailiao = {C(80, 3), C(54, 1)}, .shijie = ys},
        {.id = 2, .name = "烤麦粒", .shouhuoid = 113, .shuliang = 1, .nengliang = 20, .cailiao = {C(80, 1)}, .shijie = ys},
        {.id = 3, .name = "草莓酱", .shouhuoid = 114, .shuliang = 1, .nengliang = 35, .cailiao = {C(81, 1), C(54, 1)}, .shijie = ys},
        {.id = 4, .name = "草莓干", .shouhuoid = 115, .shuliang = 1, .nengliang = 35, .cailiao = {C(81, 1)}, .shijie = ys},
        {.id = 5, .name = "烤番茄", .shouhuoid = 116, .shuliang = 1, .nengliang = 30, .cailiao = {C(82, 1)}, .shijie = ys},
        {.id = 6, .name = "烤南瓜", .shouhuoid = 117, .shuliang = 1, .nengliang = 35, .cailiao = {C(83, 1)}, .shijie = ys},
        {.id = 7, .name = "烤胡萝卜", .shouhuoid = 118, .shuliang = 1, .nengliang = 30, .cailiao = {C(84, 1)}, .shijie = ys},
        {.id = 8, .name = "烤蘑菇", .shouhuoid = 119, .shuliang = 1, .nengliang = 25, .cailiao = {C(85, 1)}, .shijie = ys},
        {.id = 9, .name = "烤玉米", .shouhuoid = 120, .shuliang = 1, .nengliang = 30, .cailiao = {C(86, 1)}, .shijie = ys},
        {.id = 10, .name = "爆米花", .shouhuoid = 121, .shuliang = 1, .nengliang = 20, .cailiao = {C(86, 1)}, .shijie = ys},
        {.id = 11, .name = "葡萄干", .shouhuoid = 122, .shuliang = 1, .nengliang = 40, .cailiao = {C(87, 1)}, .shijie = ys},
        {.id = 12, .name = "烤西瓜", .shouhuoid = 123, .shuliang = 1, .nengliang = 35, .cailiao = {C(88, 1)}, .shijie = ys},
        {.id = 13, .name = "蓝莓干", .shouhuoid = 124, .shuliang = 1, .nengliang = 40, .cailiao = {C(89, 1)}, .shijie = ys},
        {.id = 14, .name = "烤辣椒", .shouhuoid = 125, .shuliang = 1, .nengliang = 30, .cailiao = {C(90, 1)}, .shijie = ys},
        {.id = 15, .name = "烤苹果", .shouhuoid = 126, .shuliang = 1, .nengliang = 35, .cailiao = {C(91, 1)}, .shijie = ys},
        {.id = 16, .name = "烤土豆", .shouhuoid = 127, .shuliang = 1, .nengliang = 30, .cailiao = {C(92, 1)}, .shijie = ys},
        {.id = 17, .name = "糖", .shouhuoid = 128, .shuliang = 6, .nengliang = 50, .cailiao = {C(100, 5)}, .shijie = ys},
        {.id = 18, .name = "烤怪物肉", .shouhuoid = 129, .shuliang = 1, .nengliang = 80, .cailiao = {C(59, 1)}, .shijie = ys},
        {.id = 19, .name = "史莱姆布丁", .shouhuoid = 94, .shuliang = 1, .nengliang = 120, .cailiao = {C(62, 2), C(64, 1), C(80, 1), C(128, 15)}, .shijie = ys},
        {.id = 20, .name = "蘑菇煲", .shouhuoid = 130, .shuliang = 1, .nengliang = 150, .cailiao = {C(85, 5), C(54, 2)}, .shijie = ys},
        {.id = 21, .name = "蓝莓派", .shouhuoid = 131, .shuliang = 1, .nengliang = 150, .cailiao = {C(89, 10), C(80, 5)}, .shijie = ys},
        {.id = 22, .name = "冰激凌", .shouhuoid = 132, .shuliang = 1, .nengliang = 100, .cailiao = {C(87, 6), C(102, 1), C(128, 2)}, .shijie = ys},
        {.id = 23, .name = "南瓜派", .shouhuoid = 133, .shuliang = 1, .nengliang = 150, .cailiao = {C(83, 3), C(128, 5)}, .shijie = ys},
        {.id = 24, .name = "骨头汤", .shouhuoid = 134, .shuliang = 1, .nengliang = 150, .cailiao = {C(66, 3), C(54, 3)}, .shijie = ys},
        {.id = 25, .name = "火焰果处理", .miaoshu = kHuoyanguo, .shouhuoid = 184, .shuliang = 6, .nengliang = 5, .cailiao = {C(183, 1)}, .shijie = ch},
        {.id = 26, .name = "火焰果烹饪", .miaoshu = kHuoyanguo, .shouhuoid = 206, .shuliang = 1, .nengliang = 30, .cailiao = {C(183, 3), C(54, 1)}, .shijie = ch},
        {.id = 27, .name = "火焰果烤制", .miaoshu = kHuoyanguo, .shouhuoid = 207, .shuliang = 1, .nengliang = 30, .cailiao = {C(183, 1)}, .shijie = ch},
    });
}

// Rows 0 to 4 keep the default Tongyong, while the later ones are each tied to one world. Row 13,
// a Guanghuixing recipe, needs one of item 30, which among the recipes of these six tables only
// row 8 yields, and that one belongs to Yuanshishijie.
Peifangbiao Zhizuobiao::Mofa() {
    const std::vector<W> ys = {W::Yuanshishijie};
    const std::vector<W> gh = {W::Guanghuixing};
    // The potions build on each other, each stage using up the one before. Five supreme potions
    // take 10 large ones, two units of row 2, and those take the 10 small ones that one unit of
    // row 1 makes. Item 167 adds up to 2 times 3 plus 15, or 21, within the 30 that one unit of
    // row 0 gives. Rows 7 and 8 name their own material as product: row 7 returns its 200, but row
    // 8 returns 0, so the crystal is spent.
    return Jianli({
        {.id = 0, .name = "炼金材料", .shouhuoid = 167, .shuliang = 30, .nengliang = 100, .cailiao = {C(72, 1), C(78, 100)}},
        {.id = 1, .name = "生命药水(小)", .shouhuoid = 1, .shuliang = 10, .nengliang = 100, .cailiao = {C(54, 10), C(96, 10)}},
        {.id = 2, .name = "生命药水(大)", .shouhuoid = 2, .shuliang = 5, .nengliang = 300, .cailiao = {C(1, 5), C(96, 10), C(167, 3)}},
        {.id = 3, .name = "生命药水(极)", .shouhuoid = 3, .shuliang = 5, .nengliang = 600, .cailiao = {C(2, 10), C(95, 10), C(96, 10), C(167, 15)}},
        {.id = 4, .name = "烫伤药", .shouhuoid = 104, .shuliang = 3, .nengliang = 400, .cailiao = {C(102, 10)}},
        {.id = 7, .name = "魔力培养", .miaoshu = "使用能量培育活木", .shouhuoid = 67, .shuliang = 200, .nengliang = 50, .cailiao = {C(67, 200)}, .fuchanwu = {F{67, 0.2f, 1}}, .shijie = ys, .wujiacheng = true},
        {.id = 8, .name = "水晶注能", .miaoshu = "水晶注入能量", .shouhuoid = 61, .shuliang = 0, .nengliang = 200, .cailiao = {C(61, 1)}, .fuchanwu = {F{30, 0.1f, 1}}, .shijie = ys, .wujiacheng = true},
        {.id = 9, .name = "觉醒石", .miaoshu = "将普通的石头附魔", .shouhuoid = 99, .shuliang = 5, .nengliang = 10, .cailiao = {C(61, 1), C(37, 10)}, .shijie = ys, .wujiacheng = true},
        {.id = 10, .name = "热熔碳", .miaoshu = "在火山植物中提取炭", .shouhuoid = 35, .shuliang = 2, .nengliang = 200, .cailiao = {C(183, 10)}, .fuchanwu = {F{35, 0.3f, 4}, F{78, 1.0f, 4}}, .shijie = {W::Chihunxing}},
        {.id = 11, .name = "提取光芒", .miaoshu = "在光明木中提取光芒", .shouhuoid = 67, .shuliang = 10, .nengliang = 150, .cailiao = {C(208, 10)}, .fuchanwu = {F{199, 1.0f, 60}, F{199, 0.2f, 200}}, .shijie = gh},
        {.id = 12, .name = "水", .shouhuoid = 54, .shuliang = 10, .nengliang = 100, .cailiao = {C(209, 10)}, .fuchanwu = {F{199, 1.0f, 10}}, .shijie = gh},
        {.id = 13, .name = "光辉水晶", .shouhuoid = 198, .shuliang = 1, .nengliang = 1000, .cailiao = {C(199, 100), C(30, 1), C(204, 15)}, .shijie = gh},
    });
}

// Names and products repeat, so tell recipes apart by id: rows 0 and 16 are both charcoal and make
// 10 of item 35, one from wood at 150 and the other from hardwood at 500.
Peifangbiao Zhizuobiao::Ronglu() {
    const std::vector<W> ch = {W::Chihunxing};
    const std::vector<W> sq = {W::Shuangqixing};
    // Crushing ore first is cheaper. With nengliang counted once per unit, 10 iron ore smelted
    // directly cost 10 times 400, or 4000; one Fensuiji unit at 75 and 10 units of row 4 at 200
    // come to 2075 for the same 10 ingots, before by-products. Rows 13 and 14 name their own
    // input, item 180, as product with amount 0, so their by-products are the entire output. Row
    // 10 is tagged Wu, not the default Tongyong.
    return Jianli({
        {.id = 0, .name = "木炭", .miaoshu = "将木材烧成木炭", .shouhuoid = 35, .shuliang = 10, .nengliang = 150, .cailiao = {C(32, 10)}},
        {.id = 16, .name = "木炭", .miaoshu = "将硬木烧成木炭", .shouhuoid = 35, .shuliang = 10, .nengliang = 500, .cailiao = {C(33, 10)}},
        {.id = 1, .name = "铜锭(矿石)", .miaoshu = "将铜矿石烧成铜锭", .shouhuoid = 49, .shuliang = 1, .nengliang = 200, .cailiao = {C(38, 1)}},
        {.id = 2, .name = "铜锭(矿粉)", .miaoshu = "将铜矿粉烧成铜锭", .shouhuoid = 49, .shuliang = 1, .nengliang = 100, .cailiao = {C(48, 1)}},
        {.id = 3, .name = "铁锭(矿石)", .miaoshu = "将铁矿石烧成铁锭", .shouhuoid = 51, .shuliang = 1, .nengliang = 400, .cailiao = {C(39, 1)}},
        {.id = 4, .name = "铁锭(矿粉)", .miaoshu = "将铁矿粉烧成铁锭", .shouhuoid = 51, .shuliang = 1, .nengliang = 200, .cailiao = {C(50, 1)}},
        {.id = 5, .name = "金锭(矿石)", .miaoshu = "将金矿石烧成金锭", .shouhuoid = 53, .shuliang = 1, .nengliang = 400, .cailiao = {C(40, 1)}},
        {.id = 6, .name = "金锭(矿粉)", .miaoshu = "将金矿粉烧成金锭", .shouhuoid = 53, .shuliang = 1, .nengliang = 200, .cailiao = {C(52, 1)}},
        {.id = 7, .name = "灰烬(木屑)", .miaoshu = "将易燃物烧成灰", .shouhuoid = 78, .shuliang = 5, .nengliang = 20, .cailiao = {C(47, 5)}},
        {.id = 8, .name = "灰烬(干草)", .miaoshu = "将易燃物烧成灰", .shouhuoid = 78, .shuliang = 10, .nengliang = 50, .cailiao = {C(93, 5)}},
        {.id = 9, .name = "水", .miaoshu = "将冰融化成水", .shouhuoid = 54, .shuliang = 5, .nengliang = 80, .cailiao = {C(71, 3)}},
        {.id = 10, .name = "钻石", .miaoshu = "将钻石矿石烧成钻石", .shouhuoid = 110, .shuliang = 1, .nengliang = 1000, .cailiao = {C(41, 1)}, .shijie = {W::Wu}},
        {.id = 11, .name = "钢锭", .shouhuoid = 168, .shuliang = 1, .nengliang = 600, .cailiao = {C(51, 10)}},
        {.id = 12, .name = "高碳钢化金属", .shouhuoid = 175, .shuliang = 1, .nengliang = 800, .cailiao = {C(51, 5), C(60, 15), C(54, 1)}},
        {.id = 13, .name = "简易熔炼", .miaoshu = "熔化熔岩矿", .shouhuoid = 180, .shuliang = 0, .nengliang = 200, .cailiao = {C(180, 1)},
         .fuchanwu = {F{49, 0.1f, 1}, F{51, 0.1f, 1}, F{53, 0.1f, 1}, F{179, 1.0f, 1}, F{181, 0.1f, 1}}, .shijie = ch},
        {.id = 14, .name = "熔炼", .miaoshu = "高效熔化熔岩矿", .shouhuoid = 180, .shuliang = 0, .nengliang = 200, .cailiao = {C(180, 5), C(182, 10)},
         .fuchanwu = {F{49, 0.3f, 5}, F{51, 0.3f, 5}, F{53, 0.3f, 5}, F{179, 1.0f, 5}, F{181, 0.2f, 5}, F{110, 0.5f, 1}}, .shijie = ch},
        {.id = 15, .name = "玻璃", .shouhuoid = 176, .shuliang = 2, .nengliang = 300, .cailiao = {C(172, 5)}},
        {.id = 17, .name = "石头", .shouhuoid = 37, .shuliang = 1, .nengliang = 50, .cailiao = {C(46, 50)}},
        {.id = 18, .name = "铁锭", .miaoshu = kKuangshi, .shouhuoid = 51, .shuliang = 1, .nengliang = 700, .cailiao = {C(212, 1)}, .shijie = sq},
        {.id = 19, .name = "铜锭", .miaoshu = kKuangshi, .shouhuoid = 49, .shuliang = 1, .nengliang = 500, .cailiao = {C(213, 1)}, .shijie = sq},
        {.id = 20, .name = "煤炭", .miaoshu = kKuangshi, .shouhuoid = 36, .shuliang = 1, .nengliang = 300, .cailiao = {C(214, 1)}, .shijie = sq},
    });
}

// Stone powder does not convert back evenly: 50 stone become 100 of item 46 in row 2, and Ronglu
// wants 50 of them per stone, which returns 2.
Peifangbiao Zhizuobiao::Fensuiji() {
    // Rows 6 and 7 share a name and product but not a yield: 10 of item 35 give 10 at 60, while 10
    // of item 36 give 15 at 25. Row 9 has no fixed output; its product, item 172, comes only as
    // the last of seven by-product entries.
    return Jianli({
        {.id = 0, .name = "木屑", .shouhuoid = 47, .shuliang = 20, .nengliang = 1, .cailiao = {C(32, 10)}},
        {.id = 1, .name = "碎石", .shouhuoid = 45, .shuliang = 10, .nengliang = 10, .cailiao = {C(37, 10)}},
        {.id = 2, .name = "石粉", .shouhuoid = 46, .shuliang = 20, .nengliang = 5, .cailiao = {C(37, 10)}},
        {.id = 3, .name = "铜粉", .shouhuoid = 48, .shuliang = 10, .nengliang = 30, .cailiao = {C(38, 10)}, .fuchanwu = {F{48, 0.5f, 5}, F{48, 0.5f, 10}, F{46, 0.5f, 5}}},
        {.id = 4, .name = "铁粉", .shouhuoid = 50, .shuliang = 10, .nengliang = 75, .cailiao = {C(39, 10)}, .fuchanwu = {F{50, 0.5f, 5}, F{50, 0.5f, 10}, F{46, 0.5f, 5}}},
        {.id = 5, .name = "金粉", .shouhuoid = 52, .shuliang = 10, .nengliang = 75, .cailiao = {C(40, 10)}, .fuchanwu = {F{52, 0.5f, 5}, F{52, 0.5f, 10}, F{46, 0.5f, 5}}},
        {.id = 6, .name = "炭粉", .shouhuoid = 60, .shuliang = 10, .nengliang = 60, .cailiao = {C(35, 10)}},
        {.id = 7, .name = "炭粉", .shouhuoid = 60, .shuliang = 15, .nengliang = 25, .cailiao = {C(36, 10)}},
        {.id = 8, .name = "石头", .shouhuoid = 37, .shuliang = 1, .nengliang = 10, .cailiao = {C(179, 1)}, .fuchanwu = {F{181, 0.01f, 1}, F{182, 0.01f, 1}}, .shijie = {W::Chihunxing}},
        {.id = 9, .name = "粉碎废料", .shouhuoid = 172, .shuliang = 0, .nengliang = 10, .cailiao = {C(108, 10)},
         .fuchanwu = {F{46, 0.2f, 1}, F{47, 0.2f, 1}, F{48, 0.2f, 1}, F{50, 0.2f, 1}, F{52, 0.2f, 1}, F{60, 0.2f, 1}, F{172, 0.2f, 1}}},
    });
}

// Every row here uses up water, item 54, and ids start at 1. This route doubles the metal: 10 iron
// ore crushed to 10 powder give 20 ingots here for 10 water, against 10 ingots in Ronglu.
Peifangbiao Zhizuobiao::Xikuang() {
    // Rows 4 to 6 have the same price, one of item 210 and two water, and differ only in id, name
    // and product; the price is written out in each, so changing it for all means editing three
    // rows.
    return Jianli({
        {.id = 1, .name = "铜锭", .shouhuoid = 49, .shuliang = 2, .nengliang = 50, .cailiao = {C(48, 1), C(54, 1)}},
        {.id = 2, .name = "铁锭", .shouhuoid = 51, .shuliang = 2, .nengliang = 50, .cailiao = {C(50, 1), C(54, 1)}},
        {.id = 3, .name = "金锭", .shouhuoid = 53, .shuliang = 2, .nengliang = 50, .cailiao = {C(52, 1), C(54, 1)}},
        {.id = 4, .name = "附魔石", .shouhuoid = 196, .shuliang = 1, .nengliang = 150, .cailiao = {C(210, 1), C(54, 2)}},
        {.id = 5, .name = "技能石", .shouhuoid = 197, .shuliang = 1, .nengliang = 150, .cailiao = {C(210, 1), C(54, 2)}},
        {.id = 6, .name = "绿水晶", .shouhuoid = 202, .shuliang = 1, .nengliang = 150, .cailiao = {C(210, 1), C(54, 2)}},
    });
}
// clang-format on
