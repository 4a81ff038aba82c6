#pragma once
#include <cstdint>

#include "engine/Json.h"

// What the wearer's clamps held back of the changes worn items made to its clamped
// attributes: the ten base amounts (kept within [0, 10^15]) and the critical chance and
// damage. The hero's value without its clamps is its value plus the sum of these over
// its worn items, so an item taken off takes back exactly what reached the hero. Kept
// on the worn items, so it travels with the run snapshot; a file without it reads as
// nothing held back.
class Kouliu {
public:
    int64_t HP = 0;
    int64_t MP = 0;
    int64_t ATK = 0;
    int64_t MAG = 0;
    int64_t DEF = 0;
    int64_t RES = 0;
    int64_t HPH = 0;
    int64_t MPH = 0;
    int64_t HJCT = 0;
    int64_t FSCT = 0;
    // In double precision: the sums of single-precision changes stay exact.
    double PER = 0.0;
    double PERQ = 0.0;

    ENGINE_JSON(HP, MP, ATK, MAG, DEF, RES, HPH, MPH, HJCT, FSCT, PER, PERQ)
};
