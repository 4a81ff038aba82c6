#pragma once
#include <cstdint>

// Merge rule when a status arrives at a unit that already holds one of the same id and fate.
enum class Zhuangtaidiejia : int32_t {
    Qiangdudiejia = 0,
    Time = 1,
    Diejia = 2,
    Budiejia = 3,
    MagZuidazhi = 4,
    TimeZuidazhi = 5,
    Moren = 6,
    Timechongzhi = 7,
    Magchongzhi = 8,
};
