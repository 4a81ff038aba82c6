#pragma once
#include <cstdint>

#include "engine/OrderedMap.h"
#include "equipment/Zhuangbeipeifang.h"

// The equipment factory's recipe table, keyed by recipe id in table order.
class Zhuangbeipeifangbiao {
public:
    static engine::OrderedMap<int32_t, Zhuangbeipeifang> Jianli();
};
