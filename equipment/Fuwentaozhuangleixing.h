#pragma once
#include <cstdint>

// Rune set types, the keys of the set catalogue; Wu has no row.
enum class Fuwentaozhuangleixing : int32_t {
    Wu = 0,
    AtkQianghua = 1,
    AtkZengyi = 2,
    MagQianghua = 3,
    MagZengyi = 4,
    HpQianghua = 5,
    HpZengyi = 6,
    MpQianghua = 7,
    MpZengyi = 8,
    DefQianghua = 9,
    DefZengyi = 10,
    ResQianghua = 11,
    ResZengyi = 12,
};
