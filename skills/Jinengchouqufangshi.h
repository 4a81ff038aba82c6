#pragma once
#include <cstdint>

// When the lottery may offer a skill.
enum class Jinengchouqufangshi : int32_t {
    Bukechouqu = 0,       // never
    Kechouqu = 1,         // always
    Yicixing = 2,         // only while the player owns no skill with its id
    Jiesuohouchouqu = 3,  // only once the player owns a skill with its id
};
