#pragma once
#include <cstdint>

// The moments at which a challenge acts on a run.
enum class Tiaozhanchufa : int32_t {
    Youxikaishi = 0,
    Direnshengcheng = 1,
};
