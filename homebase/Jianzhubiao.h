#pragma once
#include <cstdint>

#include "engine/OrderedMap.h"
#include "homebase/Kongdi.h"

// The building catalogue: one row per building kind, in the order the build list
// offers them (0 to 18, then 20, then 19).
class Jianzhubiao {
public:
    static engine::OrderedMap<int32_t, Kongdi> Jianli();
};
