#pragma once
#include <cstdint>

// Races of units and monsters; a unit keeps its races in Zhonglei.
enum class Xilie : int32_t {
    wushuxing = 0,
    wangling = 1,
    jixie = 2,
    ziran = 3,
    bingyuansu = 4,
    huoyuansu = 5,
    yueguang = 6,
    emo = 7,
    jingling = 8,
    Renzu = 9,
    Longzu = 10,
    Xuezu = 11,
    Mowu = 12,
    Weizhi = 13,
};
