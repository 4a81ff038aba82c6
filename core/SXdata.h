#pragma once
#include <vector>

#include "core/SX.h"
#include "engine/Json.h"

// The hero roster as old slots kept it; only the save migration reads it.
class SXdata {
public:
    std::vector<SX> sxlist;

    ENGINE_JSON(sxlist)
};
