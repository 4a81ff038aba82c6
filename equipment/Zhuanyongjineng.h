#pragma once
#include <cstdint>

// The pool an equipment skill belongs to; zhuanyong skills come only with their template and are never drawn.
enum class Zhuanyongjineng : int32_t {
    zhuanyong = 0,
    zhengmiantongyong = 1,
    fumiantongyong = 2,
    xiyou1 = 3,
    xiyou2 = 4,
    xiyou3 = 5,
    Zhengfutongyong = 6,
};
