#pragma once
#include <cstdint>

#include "engine/Json.h"

// Today's totals of the daily tasks.
class Renwujindu {
public:
    int32_t huoyuedu = 0;  // activity points today
    int32_t Guanggaocishu = 0;

    ENGINE_JSON(huoyuedu, Guanggaocishu)
};
