#pragma once
#include <cstdint>

// Kind of a skill. Moren is only the constructor's default; every catalogue row is one of
// the other three.
enum class Jinengzhudongbeidong : int32_t {
    Moren = 0,
    Zhudong = 1,         // cast from a button or in the enemy's turn
    Beidong = 2,         // acts when one of its triggers fires
    Zhudongbeidong = 3,  // cast like an active skill, and its triggers run its trigger-time part
};
