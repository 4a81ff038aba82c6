#pragma once
#include <cstdint>

// What becomes of a floor event once it has been chosen.
enum class Shijianwancheng : int32_t {
    Xunhuan = 0,
    Yichu = 1,
    Weiwancheng = 2,
    Yiwancheng = 3,
    Shibai = 4,
};
