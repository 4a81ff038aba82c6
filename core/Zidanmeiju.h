#pragma once
#include <cstdint>

// Ammunition families. An item whose family list does not hold Wu is a bullet.
enum class Zidanmeiju : int32_t {
    Wu = 0,
    Putong = 1,
    Juji = 2,
    Nengliang = 3,
};
