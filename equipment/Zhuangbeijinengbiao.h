#pragma once
#include <cstdint>

#include "engine/OrderedMap.h"
#include "equipment/Zhuangbeijineng.h"

// The table of the 52 equipment skills, one row per id.
class Zhuangbeijinengbiao {
public:
    // A fresh catalogue keyed by id, ids 0 to 51 in ascending order. Every call builds new
    // records with lists of their own.
    static engine::OrderedMap<int32_t, Zhuangbeijineng> Jianli();
};
