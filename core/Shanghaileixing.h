#pragma once
#include <cstdint>

// Damage types and elements. In a status, Wushuxing means "take the catalogue's type".
enum class Shanghaileixing : int32_t {
    Wuli = 0,
    Fashu = 1,
    Zhenshi = 2,
    Shengmingliushi = 3,
    Huo = 4,
    Bing = 5,
    Du = 6,
    Leidian = 7,
    Heian = 8,
    Guangming = 9,
    Wushuxing = 10,
};
