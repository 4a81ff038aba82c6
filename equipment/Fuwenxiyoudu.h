#pragma once
#include <cstdint>

// Rune rarity. Zidingyi marks a custom stack that the catalogue refresh leaves alone.
enum class Fuwenxiyoudu : int32_t {
    Putong = 0,
    Xiyou = 1,
    Shishi = 2,
    Chuanshuo = 3,
    Teshu = 4,
    Zidingyi = 5,
};
