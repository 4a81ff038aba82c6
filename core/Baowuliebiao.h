#pragma once
#include <cstdint>

#include "engine/Json.h"

// One kind of treasure the player owns, with its count. Saved with the slot.
class Baowuliebiao {
public:
    int32_t Id = 0;
    int64_t Shuliang = 0;

    Baowuliebiao() = default;
    Baowuliebiao(int32_t id, int64_t shuliang) : Id(id), Shuliang(shuliang) {}

    Baowuliebiao Fuzhi() const { return *this; }

    friend bool operator==(const Baowuliebiao&, const Baowuliebiao&) = default;

    ENGINE_JSON(Id, Shuliang)
};
