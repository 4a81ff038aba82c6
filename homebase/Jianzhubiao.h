#pragma once
#include <cstdint>
#include <vector>

#include "engine/OrderedMap.h"
#include "homebase/Kongdi.h"
#include "items/Xiaohaowu.h"

// The building catalogue: one row per building kind, in the order the build list
// offers them (0 to 18, then 20, then 19).
class Jianzhubiao {
public:
    static engine::OrderedMap<int32_t, Kongdi> Jianli();
    // The price of building each kind, 1 to 20 (kind 0 has none).
    static engine::OrderedMap<int32_t, std::vector<Xiaohaowu>> Xiaohao();
};
