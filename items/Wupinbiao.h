#pragma once
#include <cstdint>
#include <string>

#include "core/Zidanmeiju.h"
#include "engine/OrderedMap.h"
#include "items/Wupinshuxing.h"

// The item catalogue as data: one row per item, built into the ordered map that Wupin
// keeps. Rows go in ascending id order (0 to 228, then 999), the order the lottery's item
// pool walks.
class Wupinbiao {
public:
    static engine::OrderedMap<int32_t, Wupinshuxing> Jianliwupinzidian();
    static engine::OrderedMap<Zidanmeiju, std::string> Jianlizidanzidian();
};
