#pragma once
#include <cstdint>

#include "core/Baowuzidian.h"
#include "engine/OrderedMap.h"

// The table of the 17 treasure kinds, one row per id.
class Baowubiao {
public:
    // A fresh catalogue keyed by id, ids 0 to 16 in ascending order. Every row starts
    // with no count and no percentage.
    static engine::OrderedMap<int32_t, Baowuzidian> Jianli();
};
