#pragma once
#include <cstdint>

// Ground kind of a maze cell.
enum class Migongleixing : int32_t {
    Dimian = 0,
};
