#pragma once
#include <cstdint>

// Run modes. Only hunluankongjian and yuanshikongjian change the rules; every other value is a normal run.
enum class Moshi : int32_t {
    Changgui = 0,
    nd1 = 1,
    nd2 = 2,
    nd3 = 3,
    nd4 = 4,
    nd5 = 5,
    wujin = 6,
    hunluankongjian = 7,
    yuanshikongjian = 8,
};
