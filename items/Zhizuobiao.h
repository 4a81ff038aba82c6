#pragma once
#include <cstdint>

#include "engine/OrderedMap.h"
#include "items/Zhizuoliebiao.h"

// The six recipe tables of the crafting buildings, keyed by recipe id in the order the
// recipe lists show them (not by id).
using Peifangbiao = engine::OrderedMap<int32_t, Zhizuoliebiao>;

class Zhizuobiao {
public:
    static Peifangbiao Ronglu();    // 熔炉
    static Peifangbiao Zhizuo();    // 制作工厂, and the Vulcan works' copies
    static Peifangbiao Mofa();      // 魔法研究所
    static Peifangbiao Chufang();   // 厨房
    static Peifangbiao Fensuiji();  // 粉碎机
    static Peifangbiao Xikuang();   // 洗矿厂
};
