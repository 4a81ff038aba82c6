#pragma once
#include <cstdint>

#include "effects/Zhuangtai.h"
#include "engine/OrderedMap.h"

// The table of every status kind, one row per id.
class Zhuangtaibiao {
public:
    // A fresh catalogue keyed by id, ids 0 to 97 in ascending order. Every call builds new
    // records with lists of their own.
    static engine::OrderedMap<int32_t, Zhuangtai> Jianli();
};
