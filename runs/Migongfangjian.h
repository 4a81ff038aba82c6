#pragma once
#include <cstdint>

// Room kind of a maze cell.
enum class Migongfangjian : int32_t {
    Wu = 0,
    Jidi = 1,
    Louti = 2,
    putongzhandou = 3,
    Jingyingzhandou = 4,
    Bosszhandou = 5,
    Wupin = 6,
    Zhiliao = 7,
    Buff = 8,
    Shangdian = 9,
    Yaoshi = 10,
};
