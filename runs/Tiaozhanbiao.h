#pragma once
#include <cstdint>

#include "engine/OrderedMap.h"
#include "runs/Tiaozhanneirong.h"

// The challenge table and the reward kinds as data: one row per challenge and per kind,
// in the order the game walks them.
class Tiaozhanbiao {
public:
    static engine::OrderedMap<int32_t, Tiaozhanneirong> Jianli();
    static engine::OrderedMap<int32_t, Tiaozhanneirong::Jianglilei> Jiangli();
};
