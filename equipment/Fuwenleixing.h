#pragma once
#include <cstdint>

// Rune types, the keys of the rune catalogue; Jichu has no row.
enum class Fuwenleixing : int32_t {
    Jichu = 0,
    AtkfuwenA = 1,
    AtkfuwenB = 2,
    AtkfuwenC = 3,
    MagfuwenA = 4,
    MagfuwenB = 5,
    MagfuwenC = 6,
    HpfuwenA = 7,
    HpfuwenB = 8,
    HpfuwenC = 9,
    MpfuwenA = 10,
    MpfuwenB = 11,
    MpfuwenC = 12,
    DeffuwenA = 13,
    DeffuwenB = 14,
    DeffuwenC = 15,
    ResfuwenA = 16,
    ResfuwenB = 17,
    ResfuwenC = 18,
    HuangsefuwenA = 19,
    HuangsefuwenB = 20,
    HuangsefuwenC = 21,
};
