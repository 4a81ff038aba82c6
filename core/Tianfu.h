#pragma once
#include <cstdint>

#include "engine/Json.h"

// One researched talent level of a hero: an ability of the training ground's catalogue.
class Tianfu {
public:
    int32_t Renwuid = 0;  // hero id
    int32_t Id = 0;       // ability id
    int32_t Level = 0;
    int32_t Levelshangxian = 0;

    Tianfu() = default;
    Tianfu(int32_t renwuid, int32_t id, int32_t level, int32_t levelshangxian)
        : Renwuid(renwuid), Id(id), Level(level), Levelshangxian(levelshangxian) {}

    Tianfu Fuzhi() const { return *this; }

    friend bool operator==(const Tianfu&, const Tianfu&) = default;

    ENGINE_JSON(Renwuid, Id, Level, Levelshangxian)
};
