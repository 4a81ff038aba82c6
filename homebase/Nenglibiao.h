#pragma once
#include <cstdint>

#include "engine/OrderedMap.h"
#include "homebase/Nengli.h"

// The training ground's table of trainable abilities, one row per id.
class Nenglibiao {
public:
    // A fresh catalogue keyed by id, in the order the lists show it: 0 to 45, 58 to 77,
    // then the world-bound rows 46 to 57.
    static engine::OrderedMap<int32_t, Nengli> Jianli();
};
