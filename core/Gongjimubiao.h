#pragma once
#include <cstdint>

// Targeting rules. Skills store these numbers, so the order is fixed: HP has Min
// before Max, the other three pairs Max before Min.
enum class Gongjimubiao : int32_t {
    Qianpai = 0,
    Zhongpai = 1,
    Houpai = 2,
    Ziji = 3,
    Duiyou = 4,
    Quanti = 5,
    Suiji = 6,
    HpMin = 7,
    HpMax = 8,
    AtkMax = 9,
    AtkMin = 10,
    MagMax = 11,
    MagMin = 12,
    SpeedMax = 13,
    SpeedMin = 14,
    Suoyou = 15,
};
