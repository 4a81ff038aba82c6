#pragma once
#include <cstdint>

#include "engine/Json.h"

// One possible drop of a monster.
class Diaoluowu {
public:
    bool Kediaoluo = false;
    int32_t Id = 0;  // item id
    int32_t Shuliang = 0;
    float Gailv = 0.0f;  // base chance, 0 to 1
    // Bound of one drop's count after the run's item-amount rate; 1000000: none.
    int32_t Maxshuliang = 0;

    Diaoluowu() = default;
    Diaoluowu(bool kediaoluo, int32_t id, int32_t shuliang, float gailv, int32_t maxshuliang)
        : Kediaoluo(kediaoluo), Id(id), Shuliang(shuliang), Gailv(gailv), Maxshuliang(maxshuliang) {}

    Diaoluowu Fuzhi() const { return *this; }

    ENGINE_JSON(Kediaoluo, Id, Shuliang, Gailv, Maxshuliang)
};
