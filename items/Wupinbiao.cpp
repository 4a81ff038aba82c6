/*
 * Builds the item catalogue from a fixed table. Each row of the table holds only what sets an item
 * apart; Jianliwupinzidian walks the rows in order, adds the columns the items share and stores a
 * full Wupinshuxing under the row's id. Nothing here changes the table after it is made, so a call
 * depends on no earlier one and each result belongs to its caller. The second dictionary, from
 * bullet kind to text, is passed through from Zidan, whose functions also serve as the damage
 * formulas that ammunition rows point to. Effects of using an item are not computed here, only
 * described and parameterised.
 */
#include "items/Wupinbiao.h"

#include <vector>

#include "core/Zidan.h"
#include "runs/Shijieleixing.h"

namespace {

using W = Shijieleixing;
using Z = Zidanmeiju;
using enum shuxingleixing;

// One row of the table: the values that differ between items, each defaulting to what
// most rows hold, so a row names only what sets it apart. The columns every item shares
// (lottery level, no stock or food values, carried along, ...) are filled in by
// Jianliwupinzidian. Fields follow the order of the Wupinshuxing constructor.
struct Hang {
    // Key of the finished catalogue, so it must be unique: two rows with one id would compete for
    // the same key. A row that forgets it falls back to 0 and collides with the coin row. Ids also
    // work as references from outside the table: bag entries carry them and are rebuilt from the
    // row of that id (Wupin::Dingyiwupin), and by-product lists name them. Renumbering a row would
    // therefore turn existing stacks into another item; give a new item an unused id instead.
    int32_t id = 0;
    // Display text, not an identifier. Names repeat in the table: 12 and 64 share one, and so do
    // 27 and 162, in both cases a retired item and a live one. Code that has to find an item must
    // go by id.
    const char* name = "";
    // Passed on as written, with its colour tags and line breaks. The numbers in it are prose and
    // no code here ties them to the other columns: row 136 promises 50 health, yet the row has no
    // field holding that 50. Changing a figure here changes what the player reads and not what the
    // item does, so text and effect have to be edited together.
    const char* miaoshu = "";
    // Does not say that the item is still in service, nor that it grants experience. Retired rows
    // such as 8 to 23 keep it set beside feiqi, and rows such as 105 or 149 set it with no entry
    // in zengjiashuxing, because Wupin applies the effect of a unit by item id. Test feiqi and the
    // grants separately.
    bool keshiyong = false;
    // Every item but three is a consumable.
    bool xiaohaopin = true;
    // In this table it appears only on rows that also set keshiyong, and never together with a
    // zengjiashuxing list. Items that pay permanent experience and items limited by this flag are
    // thus two separate groups: wheat (80) has grants and leaves it false, while the bandage (98)
    // sets it and has no grants.
    bool jinyouxishiyong = false;
    // Pairs of a stat and an amount, the stat names coming from the using enum above. The amount
    // is not the experience itself: Wupin::Jisuanzengjiashuxing scales it by 0.005 per use and
    // raises the result to the caller's minimum. Row 80 with {Hp, 40} gives 40 x 0.005 = 0.2 per
    // use, so 10 uses add about 2 when the minimum is no higher than 0.2. An item may list several
    // stats; row 94 lists ten, and each pair is a grant of its own.
    std::vector<Wupinzengjiashuxing> zengjiashuxing = {};
    // A number and not a flag, so it reaches the constructor as written. Row 162 is the one that
    // sets it, to 1; the 0 of the other rows is the default.
    int32_t chuansongmendaoju = 0;
    // Set by hand on ids 1 to 7 and not derived from the name: 24, 26, 163 and 164 are called
    // potions too and leave it false. Code that reads this flag therefore sees a narrower group
    // than the names suggest, and a new potion joins that group only if its row says so.
    bool yaoshui = false;
    // Marks a retired item. The row stays in the table because old stacks may still carry the id
    // and need a row to be rebuilt from, while Wupin::Tianjiawupin refuses to add more of it.
    // Retire an item by setting this and not by deleting its row. The retired rows also leave
    // kejianzaoshijie at its default, so no lottery pool offers an item that could not be added;
    // keep that pairing when retiring one.
    bool feiqi = false;
    // The default of 1 suits light items; rows that name a weight go up to 3000 (id 177). No row
    // uses 0, so a reader can count on a positive value for every catalogue item.
    int64_t zhongliang = 1;
    // Kept apart from ranshaozhi: the magic fuel (178) has 100 here and a burn value of 0, while
    // coal (36) has 0 here and burns for 20. Row 178 is the only one that sets it, so an item
    // meant to count as magic fuel has to name this field and gains nothing here from a burn
    // value.
    int64_t molizhi = 0;
    // The worlds whose lottery pool holds the item; Wu: none.
    std::vector<Shijieleixing> kejianzaoshijie = {W::Wu};
    // 0 means the row gives no burn value, which is the case for most items. The values that are
    // set run from 1 (sawdust, 47) to 200 (id 200). They are chosen row by row and not derived
    // from weight or material: a log (32) weighs 2 and burns for 5, a plank (42) weighs 10 and
    // burns for 50.
    int64_t ranshaozhi = 0;
    // Independent of the burn value, although some rows have both. Crude oil (170) is unstable and
    // burns for 20; lava (182) and the magic fuel (178) are unstable with a burn value of 0;
    // charcoal (35) burns and is not unstable. The shards and cores from 215 to 228 all set it.
    // One must not be used as a test for the other.
    bool buwending = false;
    // None: the constructor binds the default formula.
    Zidangongshihanshu* zidangongshi = nullptr;
    // Goes together with zidangongshi: in this table a row names a bullet kind exactly when it
    // names a formula. The empty battery (192) has neither and so is not ammunition, although the
    // charged ones are. The default is a list holding Wu and not an empty list, so a reader finds
    // at least one element. A row that sets the field replaces that list whole, which is why Wu
    // does not linger beside the real kind. New ammunition needs both fields.
    std::vector<Zidanmeiju> zidanleixing = {Z::Wu};
    // Only row 162 sets it. It is a separate switch from xiaohaopin, which that row also turns
    // off: 27 and 79 are not consumables either, yet they leave this one false.
    bool dute = false;
    // Ids given back when units are used up, one of each per unit: paying 3 of the fire battery
    // (191) through Wupin::Xiaohaowupin returns 3 empty batteries (192). Moving items out with
    // Nachuwupin gives none. List only ids that have a live row here, since adding an unknown or
    // retired item changes nothing. Row 192 has no by-product of its own, so the exchange ends
    // after one step.
    std::vector<int32_t> xiaohaochanwu = {};
};

// In ascending id order: the catalogue is walked in the order it was built.
const std::vector<Hang>& Hangbiao() {
    // Built on the first call and kept until the program ends, so it does not depend on the order
    // in which other files' globals are set up. Rows name their fields, and the language requires
    // those names in the order Hang declares them: a new field must sit at the same place in both.
    // Whatever a row omits takes Hang's default, and a list it names replaces the default list.
    // Row 32 thus reads as weight 2, burn value 5, found in the pool of Yuanshishijie, a
    // consumable, not usable and no ammunition.
    static const std::vector<Hang> hangbiao = {
        // clang-format off
        {.id = 0, .name = "金币", .miaoshu = "充满魔力的神奇金币"},
        {.id = 1, .name = "生命药水(小)", .miaoshu = "使用后缓慢恢复(10%最大生命值)点生命值", .keshiyong = true, .jinyouxishiyong = true, .yaoshui = true, .kejianzaoshijie = {W::Tongyong}},
        {.id = 2, .name = "生命药水(大)", .miaoshu = "使用后缓慢恢复(25%最大生命值)点生命值", .keshiyong = true, .jinyouxishiyong = true, .yaoshui = true, .kejianzaoshijie = {W::Tongyong}},
        {.id = 3, .name = "生命药水(极)", .miaoshu = "使用后缓慢恢复(100%最大生命值)点生命值", .keshiyong = true, .jinyouxishiyong = true, .yaoshui = true, .kejianzaoshijie = {W::Tongyong}},
        {.id = 4, .name = "法力药水(小)", .miaoshu = "使用后缓慢恢复(10%最大法力值)点法力值", .keshiyong = true, .jinyouxishiyong = true, .yaoshui = true, .kejianzaoshijie = {W::Tongyong}},
        {.id = 5, .keshiyong = true, .jinyouxishiyong = true, .yaoshui = true, .feiqi = true},
        {.id = 6, .name = "法力药水(大)", .miaoshu = "使用后缓慢恢复(25%最大法力值)点法力值", .keshiyong = true, .jinyouxishiyong = true, .yaoshui = true, .kejianzaoshijie = {W::Tongyong}},
        {.id = 7, .name = "法力药水(极)", .miaoshu = "使用后缓慢恢复(100%最大法力值)点法力值", .keshiyong = true, .jinyouxishiyong = true, .yaoshui = true, .kejianzaoshijie = {W::Tongyong}},
        {.id = 8, .keshiyong = true, .jinyouxishiyong = true, .feiqi = true},
        {.id = 9, .keshiyong = true, .jinyouxishiyong = true, .feiqi = true},
        {.id = 10, .keshiyong = true, .jinyouxishiyong = true, .feiqi = true},
        {.id = 11, .name = "力量核心", .miaoshu = "已停用的物品", .keshiyong = true, .jinyouxishiyong = true, .feiqi = true, .zhongliang = 2},
        {.id = 12, .name = "魔力粉尘", .miaoshu = "已停用的物品", .keshiyong = true, .jinyouxishiyong = true, .feiqi = true},
        {.id = 13, .name = "魔力碎片", .miaoshu = "已停用的物品", .keshiyong = true, .jinyouxishiyong = true, .feiqi = true},
        {.id = 14, .name = "魔力宝物", .miaoshu = "已停用的物品", .keshiyong = true, .jinyouxishiyong = true, .feiqi = true, .zhongliang = 2},
        {.id = 15, .name = "魔力核心", .miaoshu = "已停用的物品", .keshiyong = true, .jinyouxishiyong = true, .feiqi = true, .zhongliang = 2},
        {.id = 16, .name = "防御粉尘", .miaoshu = "已停用的物品", .keshiyong = true, .jinyouxishiyong = true, .feiqi = true},
        {.id = 17, .name = "防御碎片", .miaoshu = "已停用的物品", .keshiyong = true, .jinyouxishiyong = true, .feiqi = true},
        {.id = 18, .name = "防御宝物", .miaoshu = "已停用的物品", .keshiyong = true, .jinyouxishiyong = true, .feiqi = true, .zhongliang = 2},
        {.id = 19, .name = "防御核心", .miaoshu = "已停用的物品", .keshiyong = true, .jinyouxishiyong = true, .feiqi = true, .zhongliang = 2},
        {.id = 20, .name = "抗性粉尘", .miaoshu = "已停用的物品", .keshiyong = true, .jinyouxishiyong = true, .feiqi = true},
        {.id = 21, .name = "抗性碎片", .miaoshu = "已停用的物品", .keshiyong = true, .jinyouxishiyong = true, .feiqi = true},
        {.id = 22, .name = "抗性宝物", .miaoshu = "已停用的物品", .keshiyong = true, .jinyouxishiyong = true, .feiqi = true, .zhongliang = 2},
        {.id = 23, .name = "抗性核心", .miaoshu = "已停用的物品", .keshiyong = true, .jinyouxishiyong = true, .feiqi = true, .zhongliang = 2},
        {.id = 24, .name = "精神药水", .miaoshu = "一瓶普通的药水"},
        {.id = 25, .name = "薄荷", .miaoshu = "清凉的草药"},
        {.id = 26, .name = "体力药水", .miaoshu = "一瓶普通的药水"},
        {.id = 27, .name = "神秘碎片", .miaoshu = "已停用的物品", .keshiyong = true, .xiaohaopin = false, .jinyouxishiyong = true, .feiqi = true},
        {.id = 28, .name = "小型炸弹", .miaoshu = "已停用的物品", .keshiyong = true, .jinyouxishiyong = true, .feiqi = true, .zhongliang = 5},
        {.id = 29, .name = "大型炸弹", .miaoshu = "已停用的物品", .keshiyong = true, .jinyouxishiyong = true, .feiqi = true, .zhongliang = 10},
        {.id = 30, .name = "活性水晶", .miaoshu = "蕴含生命能量的透明水晶\n可用于扩展家园空间", .zhongliang = 5},
        {.id = 31, .name = "神性晶石", .miaoshu = "蕴含神性能量的晶石", .zhongliang = 10},
        {.id = 32, .name = "木材", .miaoshu = "常见的材料,可用于制作", .zhongliang = 2, .kejianzaoshijie = {W::Yuanshishijie}, .ranshaozhi = 5},
        {.id = 33, .name = "硬木", .miaoshu = "常见的材料,可用于制作", .zhongliang = 3, .ranshaozhi = 5},
        {.id = 34, .name = "精灵木", .miaoshu = "常见的材料,可用于制作", .zhongliang = 10},
        {.id = 35, .name = "木炭", .miaoshu = "常见的材料,可用于制作", .zhongliang = 2, .ranshaozhi = 20},
        {.id = 36, .name = "煤炭", .miaoshu = "常见的材料,可用于制作", .zhongliang = 3, .kejianzaoshijie = {W::Yuanshishijie}, .ranshaozhi = 20},
        {.id = 37, .name = "石头", .miaoshu = "常见的材料,可用于制作", .zhongliang = 5, .kejianzaoshijie = {W::Yuanshishijie}},
        {.id = 38, .name = "铜矿石", .miaoshu = "常见的材料,可用于制作", .zhongliang = 7, .kejianzaoshijie = {W::Yuanshishijie}},
        {.id = 39, .name = "铁矿石", .miaoshu = "常见的材料,可用于制作", .zhongliang = 10, .kejianzaoshijie = {W::Yuanshishijie}},
        {.id = 40, .name = "金矿石", .miaoshu = "常见的材料,可用于制作", .zhongliang = 12, .kejianzaoshijie = {W::Yuanshishijie}},
        {.id = 41, .name = "钻石矿石", .miaoshu = "常见的材料,可用于制作", .zhongliang = 10},
        {.id = 42, .name = "木板", .miaoshu = "常见的材料,可用于制作", .zhongliang = 10, .ranshaozhi = 50},
        {.id = 43, .name = "石砖", .miaoshu = "常见的材料,可用于制作", .zhongliang = 20},
        {.id = 44, .name = "蒸汽", .miaoshu = "常见的材料,可用于制作"},
        {.id = 45, .name = "碎石", .miaoshu = "常见的材料,可用于制作"},
        {.id = 46, .name = "石粉", .miaoshu = "常见的材料,可用于制作"},
        {.id = 47, .name = "木屑", .miaoshu = "常见的材料,可用于制作", .ranshaozhi = 1},
        {.id = 48, .name = "铜矿粉", .miaoshu = "常见的材料,可用于制作", .zhongliang = 6},
        {.id = 49, .name = "铜锭", .miaoshu = "常见的材料,可用于制作", .zhongliang = 10, .kejianzaoshijie = {W::Tongyong}},
        {.id = 50, .name = "铁矿粉", .miaoshu = "常见的材料,可用于制作", .zhongliang = 7},
        {.id = 51, .name = "铁锭", .miaoshu = "常见的材料,可用于制作", .zhongliang = 10, .kejianzaoshijie = {W::Tongyong}},
        {.id = 52, .name = "金矿粉", .miaoshu = "常见的材料,可用于制作", .zhongliang = 8},
        {.id = 53, .name = "金锭", .miaoshu = "常见的材料,可用于制作", .zhongliang = 20, .kejianzaoshijie = {W::Tongyong}},
        {.id = 54, .name = "水", .miaoshu = "常见的材料,可用于制作", .kejianzaoshijie = {W::Yuanshishijie}},
        {.id = 55, .name = "污水", .miaoshu = "常见的材料,可用于制作"},
        {.id = 56, .name = "面包", .miaoshu = "使用后增加属性经验", .zengjiashuxing = {{Hp, 200}}},
        {.id = 57, .name = "压缩饼干", .miaoshu = "冒险中获得的材料"},
        {.id = 58, .name = "变质的面包", .miaoshu = "冒险中获得的材料"},
        {.id = 59, .name = "怪物肉", .miaoshu = "使用后增加属性经验", .keshiyong = true, .zengjiashuxing = {{Res, 20}}, .zhongliang = 3},
        {.id = 60, .name = "炭粉", .miaoshu = "冒险中获得的材料", .zhongliang = 4, .ranshaozhi = 10},
        {.id = 61, .name = "水晶", .miaoshu = "冒险中获得的材料", .zhongliang = 5},
        {.id = 62, .name = "史莱姆凝胶", .miaoshu = "冒险中获得的材料"},
        {.id = 63, .name = "破布", .miaoshu = "冒险中获得的材料", .ranshaozhi = 15},
        {.id = 64, .name = "魔力粉尘", .miaoshu = "使用后增加属性经验", .keshiyong = true, .zengjiashuxing = {{Mp, 40}, {Mag, 20}}},
        {.id = 65, .name = "硬壳", .miaoshu = "冒险中获得的材料"},
        {.id = 66, .name = "骨头", .miaoshu = "冒险中获得的材料"},
        {.id = 67, .name = "活木", .miaoshu = "冒险中获得的材料", .zhongliang = 3},
        {.id = 68, .name = "蛛丝", .miaoshu = "冒险中获得的材料"},
        {.id = 69, .name = "毒液", .miaoshu = "冒险中获得的材料"},
        {.id = 70, .name = "生锈的齿轮", .miaoshu = "冒险中获得的材料"},
        {.id = 71, .name = "冰块", .miaoshu = "冒险中获得的材料", .zhongliang = 2},
        {.id = 72, .name = "黄金凝胶", .miaoshu = "冒险中获得的材料", .zhongliang = 3},
        {.id = 73, .name = "尖牙", .miaoshu = "冒险中获得的材料"},
        {.id = 74, .name = "黏土", .miaoshu = "冒险中获得的材料"},
        {.id = 75, .name = "幽魂粉尘", .miaoshu = "冒险中获得的材料"},
        {.id = 76, .name = "蝙蝠翅膀", .miaoshu = "冒险中获得的材料"},
        {.id = 77, .name = "迷之蘑菇", .miaoshu = "使用后增加属性经验", .keshiyong = true, .zengjiashuxing = {{Res, 10}}},
        {.id = 78, .name = "灰烬", .miaoshu = "冒险中获得的材料"},
        {.id = 79, .name = "永恒牛排", .miaoshu = "已停用的物品", .keshiyong = true, .xiaohaopin = false, .jinyouxishiyong = true, .feiqi = true, .zhongliang = 2},
        {.id = 80, .name = "小麦", .miaoshu = "使用后增加属性经验", .keshiyong = true, .zengjiashuxing = {{Hp, 40}}, .kejianzaoshijie = {W::Yuanshishijie}},
        {.id = 81, .name = "草莓", .miaoshu = "使用后增加属性经验", .keshiyong = true, .zengjiashuxing = {{Mp, 30}}, .kejianzaoshijie = {W::Yuanshishijie}},
        {.id = 82, .name = "番茄", .miaoshu = "使用后增加属性经验", .keshiyong = true, .zengjiashuxing = {{Mag, 35}}, .kejianzaoshijie = {W::Yuanshishijie}},
        {.id = 83, .name = "南瓜", .miaoshu = "使用后增加属性经验", .keshiyong = true, .zengjiashuxing = {{Atk, 55}}, .zhongliang = 2, .kejianzaoshijie = {W::Yuanshishijie}},
        {.id = 84, .name = "胡萝卜", .miaoshu = "使用后增加属性经验", .keshiyong = true, .zengjiashuxing = {{Mag, 15}, {Atk, 15}}, .kejianzaoshijie = {W::Yuanshishijie}},
        {.id = 85, .name = "蘑菇", .miaoshu = "使用后增加属性经验", .keshiyong = true, .zengjiashuxing = {{Def, 15}}, .kejianzaoshijie = {W::Yuanshishijie}},
        {.id = 86, .name = "玉米", .miaoshu = "使用后增加属性经验", .keshiyong = true, .zengjiashuxing = {{Hp, 70}}, .kejianzaoshijie = {W::Yuanshishijie}},
        {.id = 87, .name = "葡萄", .miaoshu = "使用后增加属性经验", .keshiyong = true, .zengjiashuxing = {{Mph, 10}}, .kejianzaoshijie = {W::Yuanshishijie}},
        {.id = 88, .name = "西瓜", .miaoshu = "使用后增加属性经验", .keshiyong = true, .zengjiashuxing = {{Hp, 50}, {Mp, 50}}, .zhongliang = 2, .kejianzaoshijie = {W::Yuanshishijie}},
        {.id = 89, .name = "蓝莓", .miaoshu = "使用后增加属性经验", .keshiyong = true, .zengjiashuxing = {{Def, 10}}, .kejianzaoshijie = {W::Yuanshishijie}},
        {.id = 90, .name = "辣椒", .miaoshu = "使用后增加属性经验", .keshiyong = true, .zengjiashuxing = {{Atk, 35}}, .kejianzaoshijie = {W::Yuanshishijie}},
        {.id = 91, .name = "苹果", .miaoshu = "使用后增加属性经验", .keshiyong = true, .zengjiashuxing = {{Hph, 15}}, .kejianzaoshijie = {W::Yuanshishijie}},
        {.id = 92, .name = "土豆", .miaoshu = "使用后增加属性经验", .keshiyong = true, .zengjiashuxing = {{Hp, 60}}, .kejianzaoshijie = {W::Yuanshishijie}},
        {.id = 93, .name = "干草", .miaoshu = "家园产出的材料", .zhongliang = 3, .ranshaozhi = 1},
        {.id = 94, .name = "史莱姆布丁", .miaoshu = "使用后增加属性经验", .keshiyong = true, .zengjiashuxing = {{Hp, 100}, {Mp, 100}, {Atk, 60}, {Mag, 60}, {Def, 40}, {Res, 30}, {Hph, 50}, {Mph, 30}, {Hjct, 60}, {Fsct, 40}}, .zhongliang = 2},
        {.id = 95, .name = "苦草", .miaoshu = "家园产出的材料"},
        {.id = 96, .name = "血花", .miaoshu = "家园产出的材料"},
        {.id = 97, .name = "维修工具", .miaoshu = "已停用的物品", .feiqi = true, .zhongliang = 3},
        {.id = 98, .name = "绷带", .miaoshu = "使用后获得<color=#3FA941>(10%已损失生命值)</color>[再生]并减少300+(60%当前[流血]层数)的[流血]和300+(60%当前[重伤]层数)的[重伤]", .keshiyong = true, .jinyouxishiyong = true, .ranshaozhi = 35},
        {.id = 99, .name = "潜力宝石", .miaoshu = "可以强化冒险者的能力"},
        {.id = 100, .name = "甘蔗", .miaoshu = "常见的材料,可用于制作"},
        {.id = 101, .name = "火花", .miaoshu = "燃烧的花朵\n使用后获得[燃烧]", .keshiyong = true, .jinyouxishiyong = true, .ranshaozhi = 15, .buwending = true},
        {.id = 102, .name = "冰花", .miaoshu = "冰冻的花朵\n使用后获得[冻伤]", .keshiyong = true, .jinyouxishiyong = true},
        {.id = 103, .name = "飞刀", .miaoshu = "可以快速出手的武器\n对目标造成<color=#FF6500>(35%攻击力)</color>的物理伤害\n伤害可暴击和触发攻击效果\n50%不结束回合", .keshiyong = true, .jinyouxishiyong = true},
        {.id = 104, .name = "烫伤药", .miaoshu = "使用后本场战斗增加30火焰抗性并减少300+(60%当前[燃烧]层数)的[燃烧]和300+(30%当前[熔化]层数)的[熔化]", .keshiyong = true, .jinyouxishiyong = true},
        {.id = 105, .name = "普通符文宝箱", .miaoshu = "打开后获得随机普通符文宝石", .keshiyong = true, .zhongliang = 50},
        {.id = 106, .name = "稀有符文宝箱", .miaoshu = "打开后获得随机稀有符文宝石", .keshiyong = true, .zhongliang = 50},
        {.id = 107, .name = "史诗符文宝箱", .miaoshu = "打开后获得随机史诗符文宝石", .keshiyong = true, .zhongliang = 50},
        {.id = 108, .name = "废料", .miaoshu = "常见的材料,可用于制作", .zhongliang = 2, .ranshaozhi = 1},
        {.id = 109, .name = "强化石", .miaoshu = "已停用的物品", .feiqi = true, .zhongliang = 2},
        {.id = 110, .name = "钻石", .miaoshu = "常见的材料,可用于制作", .zhongliang = 10},
        {.id = 111, .name = "鱼", .miaoshu = "使用后增加属性经验", .keshiyong = true, .zengjiashuxing = {{Hp, 50}}, .zhongliang = 2},
        {.id = 112, .name = "烤鱼", .miaoshu = "使用后增加属性经验", .keshiyong = true, .zengjiashuxing = {{Hp, 200}}, .zhongliang = 2},
        {.id = 113, .name = "烤麦粒", .miaoshu = "使用后增加属性经验", .keshiyong = true, .zengjiashuxing = {{Hp, 50}}},
        {.id = 114, .name = "草莓酱", .miaoshu = "使用后增加属性经验", .keshiyong = true, .zengjiashuxing = {{Mp, 60}}, .zhongliang = 2},
        {.id = 115, .name = "草莓干", .miaoshu = "使用后增加属性经验", .keshiyong = true, .zengjiashuxing = {{Mph, 15}, {Mp, 15}}},
        {.id = 116, .name = "烤番茄", .miaoshu = "使用后增加属性经验", .keshiyong = true, .zengjiashuxing = {{Mag, 50}}},
        {.id = 117, .name = "烤南瓜", .miaoshu = "使用后增加属性经验", .keshiyong = true, .zengjiashuxing = {{Atk, 100}, {Def, 30}}, .zhongliang = 3},
        {.id = 118, .name = "烤胡萝卜", .miaoshu = "使用后增加属性经验", .keshiyong = true, .zengjiashuxing = {{Mag, 20}, {Atk, 25}}},
        {.id = 119, .name = "烤蘑菇", .miaoshu = "使用后增加属性经验", .keshiyong = true, .zengjiashuxing = {{Def, 15}, {Hp, 25}}},
        {.id = 120, .name = "烤玉米", .miaoshu = "使用后增加属性经验", .keshiyong = true, .zengjiashuxing = {{Hp, 90}}},
        {.id = 121, .name = "爆米花", .miaoshu = "使用后增加属性经验", .keshiyong = true, .zengjiashuxing = {{Hp, 40}, {Hph, 20}}},
        {.id = 122, .name = "葡萄干", .miaoshu = "使用后增加属性经验", .keshiyong = true, .zengjiashuxing = {{Mph, 22}}},
        {.id = 123, .name = "烤西瓜", .miaoshu = "使用后增加属性经验", .keshiyong = true, .zengjiashuxing = {{Hp, 80}, {Mp, 80}}, .zhongliang = 2},
        {.id = 124, .name = "蓝莓干", .miaoshu = "使用后增加属性经验", .keshiyong = true, .zengjiashuxing = {{Def, 15}, {Mag, 15}}},
        {.id = 125, .name = "烤辣椒", .miaoshu = "使用后增加属性经验", .keshiyong = true, .zengjiashuxing = {{Atk, 65}}},
        {.id = 126, .name = "烤苹果", .miaoshu = "使用后增加属性经验", .keshiyong = true, .zengjiashuxing = {{Hph, 25}}},
        {.id = 127, .name = "烤土豆", .miaoshu = "使用后增加属性经验", .keshiyong = true, .zengjiashuxing = {{Hp, 90}}},
        {.id = 128, .name = "糖", .miaoshu = "使用后增加属性经验", .keshiyong = true, .zengjiashuxing = {{Hp, 1}}},
        {.id = 129, .name = "烤怪物肉", .miaoshu = "使用后增加属性经验", .keshiyong = true, .zengjiashuxing = {{Res, 20}}, .zhongliang = 3},
        {.id = 130, .name = "蘑菇煲", .miaoshu = "使用后增加属性经验", .keshiyong = true, .zengjiashuxing = {{Def, 100}, {Res, 20}}, .zhongliang = 3},
        {.id = 131, .name = "蓝莓派", .miaoshu = "使用后增加属性经验", .keshiyong = true, .zengjiashuxing = {{Def, 100}, {Hph, 25}, {Mph, 25}}},
        {.id = 132, .name = "冰激凌", .miaoshu = "绵密冰凉的葡萄口味冰激凌\n本场战斗提升25火焰抗性", .keshiyong = true, .zengjiashuxing = {{Mag, 150}, {Fsct, 25}}},
        {.id = 133, .name = "南瓜派", .miaoshu = "经典甜点,酥皮包裹南瓜馅料\n下一次攻击额外附加<color=#3FA941>(5%最大生命值)</color>的物理伤害", .keshiyong = true, .zengjiashuxing = {{Hp, 800}}, .zhongliang = 3},
        {.id = 134, .name = "骨头汤", .miaoshu = "使用后增加属性经验", .keshiyong = true, .zengjiashuxing = {{Def, 80}, {Hjct, 15}, {Fsct, 15}}, .zhongliang = 3},
        {.id = 135, .name = "时间之沙", .miaoshu = "时光沙漏内部的沙粒\n获得50[加速]", .keshiyong = true},
        {.id = 136, .name = "生命粉尘", .miaoshu = "使用后本次游戏提高50生命值", .keshiyong = true, .jinyouxishiyong = true},
        {.id = 137, .name = "生命碎片", .miaoshu = "使用后本次游戏提高150生命值", .keshiyong = true, .jinyouxishiyong = true},
        {.id = 138, .name = "生命宝物", .miaoshu = "使用后本次游戏提高500生命值", .keshiyong = true, .jinyouxishiyong = true, .zhongliang = 2},
        {.id = 139, .name = "生命核心", .miaoshu = "使用后本次游戏提高1200生命值", .keshiyong = true, .jinyouxishiyong = true},
        {.id = 140, .name = "法力粉尘", .miaoshu = "使用后本次游戏提高50法力值", .keshiyong = true, .jinyouxishiyong = true},
        {.id = 141, .name = "法力碎片", .miaoshu = "使用后本次游戏提高150法力值", .keshiyong = true, .jinyouxishiyong = true},
        {.id = 142, .name = "法力宝物", .miaoshu = "使用后本次游戏提高500法力值", .keshiyong = true, .jinyouxishiyong = true},
        {.id = 143, .name = "法力核心", .miaoshu = "使用后本次游戏提高1200法力值", .keshiyong = true, .jinyouxishiyong = true},
        {.id = 144, .name = "《钢铁身躯是如何练成的》", .miaoshu = "迷之书籍", .keshiyong = true, .zengjiashuxing = {{Def, 3500}}, .zhongliang = 3},
        {.id = 145, .name = "《从零开始学搬山》", .miaoshu = "迷之书籍", .keshiyong = true, .zengjiashuxing = {{Def, 2000}, {Hp, 2000}}, .zhongliang = 3},
        {.id = 146, .name = "《筋膜枪使用指南:从入门到瘫痪》", .miaoshu = "迷之书籍", .keshiyong = true, .zengjiashuxing = {{Hjct, 2000}}, .zhongliang = 3},
        {.id = 147, .name = "《关于我转生到异世界当牛马这件事》", .miaoshu = "迷之书籍", .keshiyong = true, .zengjiashuxing = {{Atk, 3500}}, .zhongliang = 3},
        {.id = 148, .name = "《转世三秒即入定:快速睡眠法术》", .miaoshu = "迷之书籍", .keshiyong = true, .zengjiashuxing = {{Hph, 2000}, {Mph, 2000}}, .zhongliang = 3},
        {.id = 149, .name = "《烹饪艺术:从食材到厨余》", .miaoshu = "使用后增加[厨艺精通]能力经验", .keshiyong = true, .zhongliang = 3},
        {.id = 150, .name = "《毒蘑菇辨别指南:我只试了一次》", .miaoshu = "迷之书籍", .keshiyong = true, .zengjiashuxing = {{Res, 3500}}, .zhongliang = 3},
        {.id = 151, .name = "《五年转世,三年之旅》", .miaoshu = "使用后随机解锁一项能力或增加一项已解锁能力经验", .keshiyong = true, .zhongliang = 3},
        {.id = 152, .name = "《占卜师不告诉你的秘密:全是编的》", .miaoshu = "迷之书籍", .keshiyong = true, .zengjiashuxing = {{Fsct, 2000}}, .zhongliang = 3},
        {.id = 153, .name = "《讨价还价的艺术:从砍价到砍人》", .miaoshu = "使用后增加[交易精通]能力经验", .keshiyong = true, .zhongliang = 3},
        {.id = 154, .name = "《游戏策划:为什么这样设计?》", .miaoshu = "使用后增加随机一项已解锁能力经验", .keshiyong = true, .zhongliang = 3},
        {.id = 155, .name = "《史莱姆的100种吃法》", .miaoshu = "迷之书籍", .keshiyong = true, .zengjiashuxing = {{Hp, 2000}, {Hph, 2000}}, .zhongliang = 3},
        {.id = 156, .name = "《蓝条管理艺术:从满蓝到空蓝》", .miaoshu = "迷之书籍", .keshiyong = true, .zengjiashuxing = {{Mph, 2000}, {Mp, 2000}}, .zhongliang = 3},
        {.id = 157, .name = "《法杖的正确握法:别捅到自己》", .miaoshu = "迷之书籍", .keshiyong = true, .zengjiashuxing = {{Mag, 3500}}, .zhongliang = 3},
        {.id = 158, .name = "《养生指南:保温杯里泡枸杞》", .miaoshu = "迷之书籍", .keshiyong = true, .zengjiashuxing = {{Def, 1000}, {Res, 1000}, {Hph, 1000}, {Mph, 1000}}, .zhongliang = 3},
        {.id = 159, .name = "《十个为什么》", .miaoshu = "迷之书籍", .keshiyong = true, .zengjiashuxing = {{Def, 3500}}, .zhongliang = 3},
        {.id = 160, .name = "《速度与激情》", .miaoshu = "迷之书籍", .keshiyong = true, .zhongliang = 3},
        {.id = 161, .name = "《从零开始的转生模拟器》", .miaoshu = "迷之书籍", .keshiyong = true, .zengjiashuxing = {{Hp, 500}, {Mp, 500}, {Atk, 500}, {Mag, 500}, {Def, 500}, {Res, 500}, {Hph, 500}, {Mph, 500}}, .zhongliang = 4},
        {.id = 162, .name = "神秘碎片", .miaoshu = "打破规则的危险物品,持续扩散魔力", .xiaohaopin = false, .chuansongmendaoju = 1, .dute = true},
        {.id = 163, .name = "净化药水", .miaoshu = "使用后随机解除1个可驱散状态", .keshiyong = true, .jinyouxishiyong = true},
        {.id = 164, .name = "纯净药水", .miaoshu = "使用后解除所有可驱散负面状态", .keshiyong = true, .jinyouxishiyong = true},
        {.id = 165, .name = "毒药", .miaoshu = "使用后获得[中毒]", .keshiyong = true, .jinyouxishiyong = true},
        {.id = 166, .name = "硬木板", .miaoshu = "常见的材料,可用于制作", .zhongliang = 12},
        {.id = 167, .name = "炼金材料", .miaoshu = "常见的材料,可用于制作"},
        {.id = 168, .name = "钢", .miaoshu = "常见的材料,可用于制作", .zhongliang = 20},
        {.id = 169, .name = "金属零件", .miaoshu = "常见的材料,可用于制作", .zhongliang = 20},
        {.id = 170, .name = "原油", .miaoshu = "常见的材料,可用于制作", .zhongliang = 5, .ranshaozhi = 20, .buwending = true},
        {.id = 171, .name = "精炼油", .miaoshu = "常见的材料,可用于制作", .zhongliang = 5, .ranshaozhi = 50, .buwending = true},
        {.id = 172, .name = "沙子", .miaoshu = "常见的材料,可用于制作"},
        {.id = 173, .name = "塑料", .miaoshu = "常见的材料,可用于制作"},
        {.id = 174, .name = "强化塑料", .miaoshu = "常见的材料,可用于制作", .zhongliang = 2},
        {.id = 175, .name = "高碳钢化金属", .miaoshu = "常见的材料,可用于制作", .zhongliang = 50},
        {.id = 176, .name = "玻璃", .miaoshu = "常见的材料,可用于制作", .zhongliang = 4},
        {.id = 177, .name = "重型机械", .miaoshu = "常见的材料,可用于制作", .zhongliang = 3000},
        {.id = 178, .name = "魔力燃料", .miaoshu = "精炼过的特殊燃料,在航空时可发挥更大作用", .zhongliang = 5, .molizhi = 100, .buwending = true},
        {.id = 179, .name = "火山岩", .miaoshu = "常见的材料,可用于制作", .zhongliang = 10, .kejianzaoshijie = {W::Chihunxing}},
        {.id = 180, .name = "熔岩矿", .miaoshu = "常见的材料,可用于制作", .zhongliang = 40, .kejianzaoshijie = {W::Chihunxing}},
        {.id = 181, .name = "红水晶", .miaoshu = "常见的材料,可用于制作", .zhongliang = 5},
        {.id = 182, .name = "岩浆", .miaoshu = "常见的材料,可用于制作", .zhongliang = 2, .kejianzaoshijie = {W::Chihunxing}, .buwending = true},
        {.id = 183, .name = "火焰果", .miaoshu = "常见的材料,可用于制作", .zhongliang = 2, .kejianzaoshijie = {W::Chihunxing}},
        {.id = 184, .name = "火焰果碎屑", .miaoshu = "使用后增加属性经验", .keshiyong = true, .zengjiashuxing = {{Hp, 70}, {Atk, 10}, {Hph, 5}}},
        {.id = 185, .name = "普通子弹", .miaoshu = "基础效果:造成100+<color=#FF6500>(100%攻击力)</color>的物理伤害\n附加效果:无", .kejianzaoshijie = {W::Chihunxing}, .zidangongshi = &Zidan::Putongzidan, .zidanleixing = {Z::Putong}},
        {.id = 186, .name = "简易子弹", .miaoshu = "基础效果:造成60+<color=#FF6500>(75%攻击力)</color>的物理伤害\n附加效果:无", .kejianzaoshijie = {W::Chihunxing}, .zidangongshi = &Zidan::Jianyizidan, .zidanleixing = {Z::Putong}},
        {.id = 187, .name = "穿甲子弹", .miaoshu = "基础效果:造成75+<color=#FF6500>(60%攻击力)</color>的物理伤害和真实伤害\n附加效果:无", .kejianzaoshijie = {W::Chihunxing}, .zidangongshi = &Zidan::Chuanjiazidan, .zidanleixing = {Z::Putong}},
        {.id = 188, .name = "破甲子弹", .miaoshu = "基础效果:造成90<color=#FF6500>(85%攻击力)</color>的物理伤害\n附加效果:降低目标4%当前防御", .kejianzaoshijie = {W::Chihunxing}, .zidangongshi = &Zidan::Pojiazidan, .zidanleixing = {Z::Putong}},
        {.id = 189, .name = "标准狙击弹", .miaoshu = "基础效果:造成300+<color=#FF6500>(300%攻击力)</color>的物理伤害\n附加效果:50%造成150%伤害,15%击晕目标1回合", .zidangongshi = &Zidan::Jujizidan, .zidanleixing = {Z::Juji}},
        {.id = 190, .name = "穿甲狙击弹", .miaoshu = "基础效果:造成300+<color=#FF6500>(250%攻击力)</color>的真实伤害\n附加效果:50%造成150%伤害", .zidangongshi = &Zidan::Chuanjiajuji, .zidanleixing = {Z::Juji}},
        {.id = 191, .name = "火能电池", .miaoshu = "基础效果:造成25+<color=#FF6500>(80%攻击力)</color>的火焰伤害\n附加效果:附加<color=#FF6500>(80%攻击力)</color>[燃烧],25%降低目标15%火焰抗性,25%附加<color=#FF6500>(40%攻击力)</color>[熔化]", .zidangongshi = &Zidan::Huonengdianchi, .zidanleixing = {Z::Nengliang}, .xiaohaochanwu = {192}},
        {.id = 192, .name = "能量电池", .miaoshu = "可充能的能量弹药"},
        {.id = 193, .name = "激光电池", .miaoshu = "基础效果:造成45+<color=#FF6500>(70%攻击力)</color>的物理伤害和法术伤害\n附加效果:附加<color=#FF6500>(30%攻击力)</color>[燃烧]", .zidangongshi = &Zidan::Jiguangdianchi, .zidanleixing = {Z::Nengliang}, .xiaohaochanwu = {192}},
        {.id = 194, .name = "腐化电池", .miaoshu = "基础效果:无\n附加效果:附加<color=#FF6500>(100%攻击力)</color>[慢性毒素]", .zidangongshi = &Zidan::Fuhuadianchi, .zidanleixing = {Z::Nengliang}, .xiaohaochanwu = {192}},
        {.id = 195, .name = "粘性电池", .miaoshu = "基础效果:降低目标20速度\n附加效果:附加<color=#5E13D2>(60%适应加成)</color>[重伤][脆弱]", .zidangongshi = &Zidan::Nianxingdianchi, .zidanleixing = {Z::Nengliang}, .xiaohaochanwu = {192}},
        {.id = 196, .name = "附魔石", .miaoshu = "用来附魔装备的物品\n可改变装备的倍率和获取不同技能的概率", .zhongliang = 10, .kejianzaoshijie = {W::Duzhangxing}},
        {.id = 197, .name = "技能石", .miaoshu = "用来附魔装备的物品\n可随机生成装备通用技能", .zhongliang = 10, .kejianzaoshijie = {W::Duzhangxing}},
        {.id = 198, .name = "光辉水晶", .miaoshu = "珍贵的水晶", .zhongliang = 10},
        {.id = 199, .name = "光辉粉尘", .miaoshu = "使用后增加属性经验", .keshiyong = true, .zengjiashuxing = {{Hp, 10}, {Mp, 5}, {Atk, 2}, {Mag, 2}, {Def, 1}, {Res, 1}, {Hph, 1}, {Mph, 1}}, .kejianzaoshijie = {W::Guanghuixing}},
        {.id = 200, .name = "魔晶石", .miaoshu = "珍贵的水晶", .zhongliang = 10, .ranshaozhi = 200},
        {.id = 201, .name = "蓝水晶", .miaoshu = "珍贵的水晶", .zhongliang = 5},
        {.id = 202, .name = "绿水晶", .miaoshu = "珍贵的水晶", .zhongliang = 5},
        {.id = 203, .name = "紫水晶", .miaoshu = "珍贵的水晶", .zhongliang = 5},
        {.id = 204, .name = "黄水晶", .miaoshu = "珍贵的水晶", .zhongliang = 5},
        {.id = 205, .name = "黑水晶", .miaoshu = "珍贵的水晶", .zhongliang = 5},
        {.id = 206, .name = "火焰果汤", .miaoshu = "使用后增加属性经验", .keshiyong = true, .zengjiashuxing = {{Hp, 400}, {Atk, 850}, {Mag, 200}, {Def, 40}, {Res, 50}, {Hph, 100}}, .zhongliang = 10},
        {.id = 207, .name = "火焰果烧烤", .miaoshu = "使用后增加属性经验", .keshiyong = true, .zengjiashuxing = {{Atk, 5}, {Mag, 5}, {Def, 180}, {Res, 155}, {Hph, 110}}, .zhongliang = 5},
        {.id = 208, .name = "光明木", .miaoshu = "常见的材料,可用于制作", .zhongliang = 20},
        {.id = 209, .name = "圣水", .miaoshu = "常见的材料,可用于制作", .zhongliang = 10},
        {.id = 210, .name = "粘液矿石", .miaoshu = "常见的材料,可用于制作", .zhongliang = 1000},
        {.id = 211, .name = "地下菌", .miaoshu = "使用后增加属性经验", .keshiyong = true, .zengjiashuxing = {{Hp, 50}}},
        {.id = 212, .name = "冻结的铁矿石", .miaoshu = "常见的材料,可用于制作", .zhongliang = 20},
        {.id = 213, .name = "冻结的铜矿石", .miaoshu = "常见的材料,可用于制作", .zhongliang = 20},
        {.id = 214, .name = "冻结的煤炭矿石", .miaoshu = "常见的材料,可用于制作", .zhongliang = 20},
        {.id = 215, .name = "原始碎片", .miaoshu = "原始星核心碎片", .zhongliang = 100, .buwending = true},
        {.id = 216, .name = "火焰碎片", .miaoshu = "赤魂星核心碎片", .zhongliang = 100, .buwending = true},
        {.id = 217, .name = "剧毒碎片", .miaoshu = "毒瘴星核心碎片", .zhongliang = 100, .buwending = true},
        {.id = 218, .name = "光明碎片", .miaoshu = "光辉星核心碎片", .zhongliang = 100, .buwending = true},
        {.id = 219, .name = "雷电碎片", .miaoshu = "雷霆星核心碎片", .zhongliang = 100, .buwending = true},
        {.id = 220, .name = "黑暗碎片", .miaoshu = "暗影星核心碎片", .zhongliang = 100, .buwending = true},
        {.id = 221, .name = "冰冻碎片", .miaoshu = "霜泣星核心碎片", .zhongliang = 100, .buwending = true},
        {.id = 222, .name = "原始核心", .miaoshu = "原始星核心", .zhongliang = 100, .buwending = true},
        {.id = 223, .name = "火焰核心", .miaoshu = "赤魂星核心", .zhongliang = 100, .buwending = true},
        {.id = 224, .name = "剧毒核心", .miaoshu = "毒瘴星核心", .zhongliang = 100, .buwending = true},
        {.id = 225, .name = "光明核心", .miaoshu = "光辉星核心", .zhongliang = 100, .buwending = true},
        {.id = 226, .name = "雷电核心", .miaoshu = "雷霆星核心", .zhongliang = 100, .buwending = true},
        {.id = 227, .name = "黑暗核心", .miaoshu = "暗影星核心", .zhongliang = 100, .buwending = true},
        {.id = 228, .name = "冰冻核心", .miaoshu = "霜泣星核心", .zhongliang = 100, .buwending = true},
        {.id = 999, .name = "暂未开放", .miaoshu = "暂未开放"},
        // clang-format on
    };
    // Hands out the one table by reference, which stays valid because the table is static. It is
    // const, so a caller can read rows and copy values out of them but cannot alter what the next
    // call will see.
    return hangbiao;
}

}  // namespace

// Turns every row into a complete catalogue entry and returns the map by value. The constructor
// takes its arguments by position, and several neighbours have the same type, such as the zeros
// for baoshi, shuifen, jingshen and tili or the flags yaoshui and feiqi. Two of them swapped would
// still compile and quietly mix up the columns, which is what the argument names in the call guard
// against. A column that starts to differ between items moves from a constant here to a field of
// Hang.
engine::OrderedMap<int32_t, Wupinshuxing> Wupinbiao::Jianliwupinzidian() {
    // A new map for each call. Later changes to one result reach neither the table nor a map
    // returned earlier.
    engine::OrderedMap<int32_t, Wupinshuxing> zidian;
    // Rows are visited by reference, since each one owns several lists that would otherwise be
    // copied once more. Quantity, level, quick-use flag and used share are passed as fixed zero or
    // false values: they belong to a stack in a bag, and Dingyiwupin keeps the stack's own when it
    // rebuilds one from this entry. The formula pointer becomes a std::function that is filled for
    // 185 and empty for 32, and the empty one makes the constructor bind its default. The category
    // is feishiwu even for food, so edible items are told apart by their grants and not by
    // category.
    for (const Hang& h : Hangbiao()) {
        // The shared columns are named where they are passed, so the call reads as the
        // constructor would build a row.
        zidian.Set(
            h.id,
            Wupinshuxing(h.id, h.name, h.miaoshu, /*chouqudengji=*/1000, h.keshiyong, /*shuliang=*/0,
                         /*xuanzemubiao=*/false, h.xiaohaopin, h.jinyouxishiyong, /*baoshi=*/0, /*shuifen=*/0,
                         /*jingshen=*/0, /*tili=*/0, /*youxijieshushiyong=*/false, /*level=*/0,
                         Shipinzhonglei::feishiwu, h.zengjiashuxing, h.chuansongmendaoju, h.yaoshui, h.feiqi,
                         /*kuaijieshiyong=*/false, h.zhongliang, h.molizhi, /*kedaizou=*/true,
                         /*yishiyongbaifenbi=*/0.0f, h.kejianzaoshijie, h.ranshaozhi, h.buwending,
                         h.zidangongshi ? std::function<Zidangongshihanshu>(h.zidangongshi)
                                        : std::function<Zidangongshihanshu>(),
                         h.zidanleixing, h.dute, h.xiaohaochanwu));
    }
    // Entries were set in table order, so walking the map yields 0 to 228 and then 999. Because of
    // that gap the number of entries is not the highest id plus one: look items up by key, and do
    // not loop over ids up to the last one expecting a row for each.
    return zidian;
}

// Keeps both dictionaries of the item manager available from one place, while the texts for the
// bullet kinds stay with the formulas in Zidan. The keys are the same Zidanmeiju values the rows
// use in zidanleixing, so a kind newly used by a row should have its entry there as well.
engine::OrderedMap<Zidanmeiju, std::string> Wupinbiao::Jianlizidanzidian() {
    // Returned as Zidan builds it, with nothing added or filtered; a change to a bullet text is
    // made there and shows up here without further work.
    return Zidan::Zidanzidian();
}
