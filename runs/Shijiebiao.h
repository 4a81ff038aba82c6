#pragma once
#include "engine/OrderedMap.h"
#include "runs/Shijie.h"
#include "runs/Shijieleixing.h"

// The world table as data: one row per world, in the order the game walks it (0, then 3
// to 11). The tags Moren, Tongyong, Wu and Zhushijie have no row.
class Shijiebiao {
public:
    static engine::OrderedMap<Shijieleixing, Shijie> Jianli();
};
