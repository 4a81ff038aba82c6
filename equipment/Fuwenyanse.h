#pragma once
#include <cstdint>

// Rune colours; the colour decides a stack's level cap and how its bonus grows with level.
enum class Fuwenyanse : int32_t {
    Wuse = 0,
    Hong = 1,
    Lv = 2,
    Lan = 3,
    Huang = 4,
    Zi = 5,
};
