/*
 * Holds the fixed list of laboratory technologies and turns it into the ordered map that the
 * laboratory works from. Each entry of the static list states only what differs from the defaults
 * in Hang, and Jianli expands it into a full Yanjiulei. The map is returned by value, so a caller
 * owns its copy and the static list stays unchanged. Adding a technology takes a kind in
 * Yanjiumeiju and a row here, and any effect beyond its level needs a case in
 * Yanjiusuo::Yanjiukeji.
 */
#include "homebase/Yanjiubiao.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "items/Wupinid.h"

namespace {

using Y = Yanjiumeiju;

// A compact row written with designated initializers, which must follow the order of these fields.
// A field left out keeps its default, so a row that names only kind, texts and cost is a
// single-level technology, open and without prerequisites.
struct Hang {
    Yanjiumeiju leixing = Y::Moren;
    const char* name = "";
    const char* miaoshu = "";
    // The highest level that can be researched; 1 makes it a one-time unlock.
    int32_t shangxian = 1;
    // Prices of the first level only. Yanjiusuo::Jiage multiplies them by the current level plus
    // one, so a listed 100 costs 200 for the second level and 300 for the third.
    std::vector<Xiaohaowu> xiaohao{};
    std::vector<Yanjiumeiju> qianzhi{};  // each needed at level 1
    // False keeps the technology out of the laboratory's list, but its row still enters the
    // catalogue, and the slot still receives an entry for it.
    bool kaifang = true;
};

// The mana crystals a technology costs for its first level.
std::vector<Xiaohaowu> Mojing(int32_t n) {
    // One cost line of n pieces; rows that need more than one item, such as 装备扩容, spell their
    // lines out instead.
    return {Xiaohaowu(Wupinid::Mojingshi, n)};
}

const std::vector<Hang>& Hanglist() {
    // Built once, on the first call, and shared by later calls. The order of the rows matters: the
    // map is filled in this order, and the laboratory appends entries the slot lacks in the same
    // order.
    static const std::vector<Hang> biao = {
        {.leixing = Y::Huojian,
         .name = "航空研究",
         .miaoshu = "研究脱离这个星球的方式",
         .xiaohao = Mojing(200)},
        {.leixing = Y::Wujin,
         .name = "深入探索",
         .miaoshu = "解锁无尽模式,通关后可继续探索",
         .xiaohao = Mojing(5)},
        {.leixing = Y::Zhuangbeishangxian,
         .name = "装备扩容",
         .miaoshu = "每级增加1装备上限",
         .shangxian = Yanjiubiao::Wushangxian,
         .xiaohao = {Xiaohaowu(Wupinid::Jinbi, 10000), Xiaohaowu(Wupinid::Mojingshi, 60)}},
        {.leixing = Y::Chuanshuozhuangbei,
         .name = "传说装备",
         .miaoshu = "可以制作传说装备",
         .xiaohao = Mojing(100),
         .qianzhi = {Y::Zhuangbeishangxian},
         .kaifang = false},
        {.leixing = Y::Meirirenwu, .name = "每日任务", .miaoshu = "解锁每日任务", .xiaohao = Mojing(100)},
        {.leixing = Y::Meirirenwulibao,
         .name = "活跃度礼包",
         .miaoshu = "每日任务活跃度礼包数量+1,次日刷新后生效",
         .shangxian = 3,
         .xiaohao = Mojing(150),
         .qianzhi = {Y::Meirirenwu}},
        {.leixing = Y::Meirirenwujineng,
         .name = "活跃度任务",
         .miaoshu = "每日任务技能任务数量+1,次日刷新后生效",
         .shangxian = 7,
         .xiaohao = Mojing(100),
         .qianzhi = {Y::Meirirenwu}},
        {.leixing = Y::Teshushangdian,
         .name = "商店",
         .miaoshu = "解锁局外商店,可在[外出]界面购买物品",
         .xiaohao = Mojing(100)},
        {.leixing = Y::Teshushangdianwupinshuliang,
         .name = "补货升级",
         .miaoshu = "局外商店刷新物品时,额外刷新两个物品,下一次刷新后生效",
         .shangxian = 10,
         .xiaohao = Mojing(100),
         .qianzhi = {Y::Teshushangdian}},
        {.leixing = Y::Teshushangdianshuaxinshijian,
         .name = "快速补货",
         .miaoshu = "局外商店刷新物品时间减少60分钟",
         .shangxian = 9,
         .xiaohao = Mojing(120),
         .qianzhi = {Y::Teshushangdian}},
        {.leixing = Y::Yijianshengji,
         .name = "一键升级",
         .miaoshu = "解锁技能一键升级,可消耗刷新次数和技能点连续升级",
         .xiaohao = Mojing(75)},
        {.leixing = Y::Yuanshixing,
         .name = "原始星",
         .miaoshu = "宇宙星图探索-原始星",
         .xiaohao = Mojing(2000),
         .qianzhi = {Y::Huojian}},
        {.leixing = Y::Chihunxing,
         .name = "赤魂星",
         .miaoshu = "宇宙星图探索-赤魂星",
         .xiaohao = Mojing(2000),
         .qianzhi = {Y::Huojian},
         .kaifang = false},
        {.leixing = Y::Duzhangxing,
         .name = "毒瘴星",
         .miaoshu = "宇宙星图探索-毒瘴星",
         .xiaohao = Mojing(2000),
         .qianzhi = {Y::Huojian}},
        {.leixing = Y::Leitingxing,
         .name = "雷霆星",
         .miaoshu = "宇宙星图探索-雷霆星",
         .xiaohao = Mojing(2000),
         .qianzhi = {Y::Huojian},
         .kaifang = false},
        {.leixing = Y::Guanghuixing,
         .name = "光辉星",
         .miaoshu = "宇宙星图探索-光辉星",
         .xiaohao = Mojing(2000),
         .qianzhi = {Y::Huojian},
         .kaifang = false},
        {.leixing = Y::Shuangqixing,
         .name = "霜泣星",
         .miaoshu = "宇宙星图探索-霜泣星",
         .xiaohao = Mojing(2000),
         .qianzhi = {Y::Huojian},
         .kaifang = false},
        {.leixing = Y::Anyingxing,
         .name = "暗影星",
         .miaoshu = "宇宙星图探索-暗影星",
         .xiaohao = Mojing(2000),
         .qianzhi = {Y::Huojian},
         .kaifang = false},
        {.leixing = Y::Xujingxing,
         .name = "宇宙中心",
         .miaoshu = "探索世界的魔力源-虚境星",
         .xiaohao = Mojing(10000),
         .qianzhi = {Y::Yuanshixing, Y::Chihunxing, Y::Shuangqixing, Y::Duzhangxing, Y::Leitingxing,
                     Y::Anyingxing, Y::Guanghuixing},
         .kaifang = false},
        {.leixing = Y::Jiayuanyijianshouhuo,
         .name = "一键收获",
         .miaoshu = "解锁家园一键收获,点击后可一键收获所有农田采矿场等进度型建筑资源",
         .xiaohao = Mojing(15)},
        {.leixing = Y::Yijieliaoli,
         .name = "异界料理",
         .miaoshu = "解锁特殊食谱",
         .xiaohao = Mojing(150),
         .kaifang = false},
    };
    return biao;
}

}  // namespace

// Later rows are set under their kind as key, so each kind should stand in the list once. The
// result depends on nothing but the static list, and a second call gives an equal, independent
// map.
engine::OrderedMap<Yanjiumeiju, Yanjiulei> Yanjiubiao::Jianli() {
    engine::OrderedMap<Yanjiumeiju, Yanjiulei> zidian;
    for (const Hang& h : Hanglist()) {
        std::vector<std::pair<Yanjiumeiju, int32_t>> qianzhi;
        // Pairs each prerequisite with level 1: 补货升级 needs one level of 商店, and 宇宙中心 needs one
        // level in each of its seven worlds.
        for (const Yanjiumeiju q : h.qianzhi) qianzhi.emplace_back(q, 1);
        // The two zeros are the starting level and the research point cost. The nullopt for worlds
        // makes the constructor fill in Tongyong, which offers the technology everywhere. The cost
        // list is copied because the static row must keep its own.
        zidian.Set(h.leixing, Yanjiulei(h.leixing, h.name, h.miaoshu, 0, h.shangxian, 0, h.xiaohao,
                                        std::nullopt, h.kaifang, std::move(qianzhi)));
    }
    return zidian;
}
