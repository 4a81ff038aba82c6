#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/OrderedMap.h"
#include "runs/Guaiwushuxing.h"
#include "runs/Shijieleixing.h"
#include "runs/Xilie.h"

// The monster catalogue and the worlds' spawn tables as data, built into the maps that
// Guaiwuliebiaoscripts keeps. Rows go in the order the catalogue is walked: the ordinary
// monsters 1000 to 1046, the bosses 1101 to 1118, the special monsters 10002 to 10007.
class Guaiwubiao {
public:
    // Pool numbers of a world's spawn table.
    static constexpr int32_t Qianqichi = 1;  // early pool
    static constexpr int32_t Houqichi = 2;   // late pool
    static constexpr int32_t Bosschi = 3;    // boss pool

    static engine::OrderedMap<int32_t, Guaiwushuxing> Jianliguaiwuzidian();
    static engine::OrderedMap<Xilie, std::string> Jianlizhongzuzidian();
    static engine::OrderedMap<Shijieleixing, engine::OrderedMap<int32_t, std::vector<int32_t>>>
    Jianlishengchengzidian();
    static engine::OrderedMap<Shijieleixing, int32_t> Jianliloucengzidian();
    static engine::OrderedMap<Shijieleixing, std::vector<int32_t>> Jianlibossloucengzidian();
};
