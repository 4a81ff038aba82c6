#pragma once
#include <cstdint>

// Food kind of an item. Every catalogue row is feishiwu; the value is kept and copied
// for old save files but nothing reads it.
enum class Shipinzhonglei : int32_t {
    feishiwu = 0,
    rou = 1,
    cai = 2,
    shuiguo = 3,
};
