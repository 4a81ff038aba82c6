#pragma once
#include <cstdint>

#include "core/shuxingleixing.h"
#include "engine/Json.h"

// An attribute gain of a skill, applied once for every level above the first. Ratio
// attributes use Baifenbi (0.01 is one percentage point) and leave Shuzhi at 0.
class Shuxingzengjia {
public:
    shuxingleixing Leixing = shuxingleixing::Wushuxing;
    int64_t Shuzhi = 0;
    float Baifenbi = 0.0f;

    bool operator==(const Shuxingzengjia&) const = default;

    ENGINE_JSON(Leixing, Shuzhi, Baifenbi)
};
