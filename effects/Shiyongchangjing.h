#pragma once
#include <cstdint>

// The offer scenes in which a start-of-run buff may be dealt; Teshu is never offered.
enum class Shiyongchangjing : int32_t {
    Tongyong = 0,
    Teshu = 1,
    Diyizhang = 2,
    Diyizhangjinjie = 3,
    Yuanshikongjian = 4,
    Hunluankongjian = 5,
};
