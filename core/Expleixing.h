#pragma once
#include <cstdint>

// Which training experience of a hero an amount goes to.
enum class Expleixing : int32_t {
    Changgui = 0,  // the eight everyday attributes: not penetration or speed
    Quanbu = 1,    // all eleven
    Hp = 2,
    Mp = 3,
    Atk = 4,
    Mag = 5,
    Def = 6,
    Res = 7,
    Hph = 8,
    Mph = 9,
    Hjct = 10,
    Fsct = 11,
    Speed = 12,
};
