#pragma once
#include <cstdint>

#include "engine/Json.h"

// An item grant (id, count, level), as the old resource record and the daily tasks
// store their rewards; the three values go to Tianjiawupin as they are.
class Wupinziyuan {
public:
    int32_t id = 0;
    int64_t shuliang = 0;
    int32_t level = 0;

    Wupinziyuan() = default;
    Wupinziyuan(int32_t id_, int64_t shuliang_, int32_t level_)
        : id(id_), shuliang(shuliang_), level(level_) {}

    Wupinziyuan Fuzhi() const { return *this; }

    friend bool operator==(const Wupinziyuan&, const Wupinziyuan&) = default;

    ENGINE_JSON(id, shuliang, level)
};
