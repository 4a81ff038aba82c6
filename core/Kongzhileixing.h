#pragma once
#include <cstdint>

// Control effects: a controlled unit skips its turns.
enum class Kongzhileixing : int32_t {
    Xuanyun = 0,   // stun, Zhuangtaiid::Xuanyun
    Bingdong = 1,  // freeze, Zhuangtaiid::Bingdong
};
