#pragma once
#include <cstdint>

#include "engine/Json.h"

// One cost line: Shuliang units of item Id per unit of whatever it pays for. Recipes,
// buildings, research and training list their prices in it; saved only inside the
// module and technology records a slot holds.
class Xiaohaowu {
public:
    int32_t Id = 0;
    int32_t Shuliang = 0;

    Xiaohaowu() = default;
    Xiaohaowu(int32_t id, int32_t shuliang) : Id(id), Shuliang(shuliang) {}

    Xiaohaowu Fuzhi() const { return *this; }

    friend bool operator==(const Xiaohaowu&, const Xiaohaowu&) = default;

    ENGINE_JSON(Id, Shuliang)
};
