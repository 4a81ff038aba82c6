#pragma once
#include "engine/OrderedMap.h"
#include "homebase/Zhihuijineng.h"
#include "homebase/Zhihuileixing.h"

// The mastery catalogue: one template row per kind but Wu, each at level 1 of 10000 with
// no experience.
class Zhihuibiao {
public:
    static engine::OrderedMap<Zhihuileixing, Zhihuijineng> Jianli();
};
