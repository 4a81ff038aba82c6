#pragma once
#include <cstdint>

#include "engine/OrderedMap.h"
#include "homebase/Zuowuliebiao.h"

// The farm's crop catalogue: ids 0 to 24.
class Zuowubiao {
public:
    static engine::OrderedMap<int32_t, Zuowuliebiao> Jianli();
};
