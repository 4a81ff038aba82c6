/*
 * Turns a fixed table of masteries into the catalogue from which new slot records are copied. The
 * table is built on the first call and kept, while every Jianli call fills a new map from it, so a
 * change to one result reaches neither the table nor another result.
 */
#include "homebase/Zhihuibiao.h"

#include <vector>

namespace {

using L = Zhihuileixing;

struct Hang {
    Zhihuileixing leixing = L::Diaoyujingtong;
    const char* name = "";
    const char* miaoshu = "";
    // A row that leaves this out stays open to the book; only Shiyingjingtong turns it off.
    bool kaifang = true;  // the random skill book may offer it
};

const std::vector<Hang>& Hanglist() {
    static const std::vector<Hang> biao = {
        {.leixing = L::Diaoyujingtong, .name = "钓鱼精通", .miaoshu = "提高钓鱼速度,收获数量"},
        {.leixing = L::Dashuijingtong, .name = "打水精通", .miaoshu = "提高打水速度,收获数量"},
        {.leixing = L::Zhongzhijingtong, .name = "种植精通", .miaoshu = "提高农田收获数量"},
        {.leixing = L::Caikuangjingtong, .name = "采矿精通", .miaoshu = "提高采矿场收获数量"},
        {.leixing = L::Chuyijingtong, .name = "厨艺精通", .miaoshu = "提高厨房收获数量"},
        {.leixing = L::Jiaoyijingtong, .name = "交易精通", .miaoshu = "降低城镇商店购买价格,提高可购买次数"},
        {.leixing = L::Ronglianjingtong, .name = "熔炼精通", .miaoshu = "提高熔炉收获数量"},
        {.leixing = L::Zhizuojingtong, .name = "制作精通", .miaoshu = "提高制作工厂收获数量"},
        {.leixing = L::Lianjinjingtong, .name = "炼金精通", .miaoshu = "提高魔法研究所收获数量"},
        {.leixing = L::Shiyingjingtong,
         .name = "适应精通",
         .miaoshu = "降低特殊环境的影响",
         .kaifang = false},
    };
    return biao;
}

}  // namespace

engine::OrderedMap<Zhihuileixing, Zhihuijineng> Zhihuibiao::Jianli() {
    engine::OrderedMap<Zhihuileixing, Zhihuijineng> zidian;
    for (const Hang& h : Hanglist()) {
        // The three numbers are level, cap and experience. They are plain integers side by side,
        // so a swapped pair would still compile.
        zidian.Set(h.leixing, Zhihuijineng(h.leixing, h.name, h.miaoshu, 1, 10000, 0, h.kaifang));
    }
    return zidian;
}
