#pragma once
#include "engine/OrderedMap.h"
#include "homebase/Yanjiulei.h"
#include "homebase/Yanjiumeiju.h"

// The technology catalogue of the laboratory: one row per kind, at level 0, costing no
// research points and offered in every world, in the order the list walks it.
class Yanjiubiao {
public:
    // The level cap that means "uncapped".
    static constexpr int32_t Wushangxian = 1000000;

    static engine::OrderedMap<Yanjiumeiju, Yanjiulei> Jianli();
};
