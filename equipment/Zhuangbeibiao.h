#pragma once
#include <cstdint>

#include "engine/OrderedMap.h"
#include "equipment/Zhuangbeishuxing.h"

// The table of the 41 equipment templates, one row per id.
class Zhuangbeibiao {
public:
    // A fresh catalogue keyed by id, ids 0 to 40 in ascending order. Every call builds new
    // records with lists of their own.
    static engine::OrderedMap<int32_t, Zhuangbeishuxing> Jianli();
};
