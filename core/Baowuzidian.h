#pragma once
#include <cstdint>
#include <string>

// One row of the treasure catalogue. `Miaoshu` carries "{0}" where the current bonus
// goes; `Shuzhi` is the bonus per treasure for the kinds that grant a flat amount.
class Baowuzidian {
public:
    int32_t Id = 0;
    int32_t Shuliang = 0;
    std::string Name;
    std::string Miaoshu;
    int64_t Shuzhi = 0;
    float Baifenbi = 0.0f;

    Baowuzidian() = default;
    Baowuzidian(int32_t id, int32_t shuliang, std::string name, std::string miaoshu, int64_t shuzhi,
                float baifenbi);

    Baowuzidian Fuzhi() const { return *this; }

    // Growth-rate bonus of n treasures: n^0.74036 x 0.01818, all in single precision.
    static float Chengzhanggongshi(int64_t shuliang);
    // Diminishing bonus of n treasures: sqrt(n) x 0.055, in single precision.
    static float Shuaijiangongshi(int64_t shuliang);
};
