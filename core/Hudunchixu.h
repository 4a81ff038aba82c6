#pragma once
#include <cstdint>

// Lifetime rule of a shield.
enum class Hudunchixu : int32_t {
    Wu = 0,
    Zhandoujieshuqingkong = 1,  // cleared at battle end
    Baoliu = 2,                 // kept past battle end
    Yongjiu = 3,                // permanent
};
