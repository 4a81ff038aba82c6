#pragma once
#include <cstdint>

// Control effects: a controlled unit skips its turns.
enum class Kongzhileixing : int32_t {
    Xuanyun = 0,   // stun, status 52
    Bingdong = 1,  // freeze, status 53
};
