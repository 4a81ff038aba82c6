#pragma once
#include <cstdint>

// Normal-attack modes of a unit.
enum class Putonggongjifangshi : int32_t {
    Wuligongji = 0,
    Fashugongji = 1,
    Sheji = 2,
    Qiangxiesheji = 3,
};
