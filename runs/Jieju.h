#pragma once
#include <cstdint>

// How a run ended.
enum class Jieju : int32_t {
    Likai = 0,                // retreat
    Zhanbai = 1,              // the party fell
    Shengli = 2,              // the last floor was won
    Chuansongmenshijian = 3,  // a portal fight was won
};
