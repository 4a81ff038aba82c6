/*
 * Holds the fixed table of building kinds and their prices, and turns it into the two maps the
 * home screen works from. Jianli copies each table row into a Kongdi keyed by its id, in table
 * order, and Xiaohao gives a cost list for every id from 1 to 20. Both return new maps by value,
 * so a caller may change its own, as Jiayuan does with the unlock flags, without touching the
 * table.
 */
#include "homebase/Jianzhubiao.h"

#include <utility>
#include <vector>

#include "homebase/Kongdiid.h"
#include "items/Wupinid.h"
#include "runs/Shijieleixing.h"

namespace {

using W = Shijieleixing;

// One building kind. Rows have level 0, every counter 0 and no modules; the kinds that
// start locked are unlocked by the lock refresh of the build list.
struct Hang {
    int32_t id = 0;
    const char* name = "";
    const char* miaoshu = "";
    // A unique kind is left out of the build list while a plot of the current world already holds
    // one.
    bool weiyi = false;
    // The general world matches wherever the player is, so a row that names no worlds can be built
    // in all of them.
    std::vector<Shijieleixing> kejianzaoshijie = {W::Tongyong};
    bool suoding = false;  // starts locked
    // With a cap of 1 the home screen shows no level for the kind and makes no upgrade button.
    int32_t dengjishangxian = 1000000;
};

// The table is built on the first call and kept until the program ends; callers share it by
// reference.
const std::vector<Hang>& Hanglist() {
    static const std::vector<Hang> biao = {
        {.id = 0, .name = "空地", .miaoshu = "一片空地", .dengjishangxian = 1},
        {.id = 1,
         .name = "农田",
         .miaoshu = "可以种植各种植物",
         .kejianzaoshijie = {W::Yuanshishijie, W::Chihunxing, W::Guanghuixing}},
        {.id = 2, .name = "采矿场", .miaoshu = "可以挖掘各种矿物"},
        {.id = 3, .name = "训练场", .miaoshu = "可以提升冒险者的能力"},
        {.id = 4, .name = "熔炉", .miaoshu = "可以熔炼各种物品"},
        {.id = 5, .name = "装备工厂", .miaoshu = "可以制造装备"},
        {.id = 6, .name = "制作工厂", .miaoshu = "可以制造各种工具和材料"},
        {.id = 7,
         .name = "实验室",
         .miaoshu = "可以研究新的科技",
         .weiyi = true,
         .kejianzaoshijie = {W::Zhushijie},
         .suoding = true,
         .dengjishangxian = 1},
        {.id = 8, .name = "魔法研究所", .miaoshu = "可以制造药水和魔法道具"},
        {.id = 9, .name = "水井", .miaoshu = "随时间自动产生水源", .kejianzaoshijie = {W::Yuanshishijie}},
        {.id = 10, .name = "厨房", .miaoshu = "可以烹饪各种料理"},
        {.id = 11,
         .name = "空间传送门",
         .miaoshu = "实现跨世界的传送装置",
         .weiyi = true,
         .kejianzaoshijie = {W::Zhushijie},
         .suoding = true,
         .dengjishangxian = 1},
        {.id = 12,
         .name = "火箭发射井",
         .miaoshu = "可以前往其他星球",
         .weiyi = true,
         .suoding = true,
         .dengjishangxian = 1},
        {.id = 13, .name = "粉碎机", .miaoshu = "可以粉碎物品"},
        {.id = 14, .name = "魔力精炼炉", .miaoshu = "使用魔力提炼燃料(暂无作用)"},
        {.id = 15, .name = "回收机", .miaoshu = "销毁所有放入的物品(暂无作用)", .dengjishangxian = 1},
        {.id = 16,
         .name = "火神制作厂",
         .miaoshu = "可以制造各种工具和材料",
         .kejianzaoshijie = {W::Chihunxing}},
        {.id = 17,
         .name = "魔力收集器",
         .miaoshu = "以缓慢的速度收集魔力\n距离宇宙中心越近效率越高",
         .dengjishangxian = 1},
        {.id = 18, .name = "铸造厂", .miaoshu = "可以改造装备", .kejianzaoshijie = {W::Duzhangxing}},
        {.id = 20, .name = "洗矿厂", .miaoshu = "可以定向洗练提纯矿石", .kejianzaoshijie = {W::Duzhangxing}},
        {.id = 19, .name = "光辉祭坛", .miaoshu = "抑制魔物生成的神圣建筑", .weiyi = true, .suoding = true},
    };
    return biao;
}

}  // namespace

engine::OrderedMap<int32_t, Kongdi> Jianzhubiao::Jianli() {
    engine::OrderedMap<int32_t, Kongdi> zidian;
    for (const Hang& h : Hanglist()) {
        // The last argument is the unlocked flag, hence the negation of suoding.
        zidian.Set(h.id, Kongdi(h.id, 0, false, 0, 0, 0, 0, 0, 0, 0, h.name, h.miaoshu, h.weiyi, std::nullopt,
                                h.kejianzaoshijie, std::nullopt, h.dengjishangxian, !h.suoding));
    }
    return zidian;
}

engine::OrderedMap<int32_t, std::vector<Xiaohaowu>> Jianzhubiao::Xiaohao() {
    // Only four kinds cost anything to build; the rest are free.
    const engine::OrderedMap<int32_t, std::vector<Xiaohaowu>> jiage = [] {
        engine::OrderedMap<int32_t, std::vector<Xiaohaowu>> m;
        m.Set(Kongdiid::Xunlianchang, {Xiaohaowu(Wupinid::Qianlibaoshi, 30)});
        m.Set(Kongdiid::Chuansongmen, {Xiaohaowu(Wupinid::Shitou, 15000), Xiaohaowu(Wupinid::Shuijing, 200)});
        m.Set(Kongdiid::Zhuzaochang, {Xiaohaowu(Wupinid::Lvshuijing, 15)});
        m.Set(Kongdiid::Guanghuijitan, {Xiaohaowu(Wupinid::Guanghuishuijing, 1)});
        return m;
    }();
    engine::OrderedMap<int32_t, std::vector<Xiaohaowu>> zidian;
    for (int32_t id = 1; id <= 20; ++id) {
        const std::vector<Xiaohaowu>* hang = jiage.Find(id);
        // A free kind gets an empty list rather than no entry. Jiayuan::Xinjianjianzhu refuses a
        // kind without an entry as unknown, while an empty list passes its payment step at no
        // cost.
        zidian.Set(id, hang != nullptr ? *hang : std::vector<Xiaohaowu>{});
    }
    return zidian;
}
