#pragma once
#include <cstdint>

// Fate of a status at the end of a won fight.
enum class Zhuangtaiyongjiu : int32_t {
    Moren = 0,
    Qingkong = 1,
    Zhandoujieshujianyi = 2,
    Chixu = 3,
};
