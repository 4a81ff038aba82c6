#pragma once
#include <cstdint>

// Polarity of a status; Moren takes the catalogue's.
enum class Zhengfubuff : int32_t {
    Pingheng = 0,
    Zhengmianbuff = 1,
    Fumianbuff = 2,
    Moren = 3,
};
