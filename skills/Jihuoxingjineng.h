#pragma once
#include <cstdint>

// Toggle state of a skill: a cast of a toggle switches Guanbi and Jihuo.
enum class Jihuoxingjineng : int32_t {
    Wu = 0,
    Guanbi = 1,
    Jihuo = 2,
};
