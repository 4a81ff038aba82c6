#pragma once
#include <cstdint>

// Which number the status texts show.
enum class Wenbenxianshi : int32_t {
    Moren = 0,
    Mag = 1,
    Time = 2,
};
