#pragma once
#include <cstdint>

#include "engine/Json.h"

// One skill the slot owns for good.
class Choujiangjineng {
public:
    int32_t Id = 0;  // skill catalogue id
    // Duplicates drawn after the first; the run's skill pool makes them extra levels.
    int32_t Shuliang = 0;
    bool Jihuo = false;  // enters the skill pool of a run

    Choujiangjineng() = default;
    Choujiangjineng(int32_t id, int32_t shuliang, bool jihuo) : Id(id), Shuliang(shuliang), Jihuo(jihuo) {}

    Choujiangjineng Fuzhi() const { return *this; }

    friend bool operator==(const Choujiangjineng&, const Choujiangjineng&) = default;

    ENGINE_JSON(Id, Shuliang, Jihuo)
};
