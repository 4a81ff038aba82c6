#pragma once
#include <cstdint>

// Clear condition of a status; a status is cleared when any condition of its list holds.
enum class Zhuangtaiqingchufangshi : int32_t {
    Moren = 0,
    Mag = 1,
    Time = 2,
    Wu = 3,
    Kequsan = 4,
};
