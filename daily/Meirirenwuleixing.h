#pragma once
#include <cstdint>

// Daily task kinds. The Guanggao kinds have no row and nothing counts them; Teshuzhan is a skill task.
enum class Meirirenwuleixing : int32_t {
    Denglu = 0,
    Tongguan1 = 1,
    Tongguan3 = 2,
    Tongguan5 = 3,
    Guanggao1 = 4,
    Guanggao3 = 5,
    Guanggao5 = 6,
    Hunluan1 = 7,
    Hunluan3 = 8,
    Yuanshi1 = 9,
    Yuanshi3 = 10,
    Teshuzhan = 11,
};
