#pragma once
#include <cstdint>

#include "engine/Json.h"

// One clear record of the slot: a record key and how often it was reached. Saved with
// the slot.
class Tongguanjilu {
public:
    int32_t Id = 0;
    int32_t Shuliang = 0;

    Tongguanjilu() = default;
    Tongguanjilu(int32_t id, int32_t shuliang) : Id(id), Shuliang(shuliang) {}

    Tongguanjilu Fuzhi() const { return *this; }

    friend bool operator==(const Tongguanjilu&, const Tongguanjilu&) = default;

    ENGINE_JSON(Id, Shuliang)
};
