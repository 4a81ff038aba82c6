#pragma once
#include <cstdint>

#include "engine/OrderedMap.h"
#include "skills/Jineng.h"

// The table of every skill the game knows, one row per id.
class Jinengbiao {
public:
    // A fresh catalogue keyed by id, in ascending id order (0 to 190, then 1000 to 1086).
    // Every call builds new records with lists of their own.
    static engine::OrderedMap<int32_t, Jineng> Jianli();
};
