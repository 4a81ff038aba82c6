#pragma once
#include <cstdint>
#include <string>

// One artifact of the artifact catalogue: its texts and its unlock state.
class Shenqishuxing {
public:
    int32_t Id = 0;
    std::string Name;
    std::string Miaoshu;
    bool Yijiesuo = false;  // unlocked
    bool Yijihuo = false;   // activated
    int32_t Teshuzhi1 = 0;
    int32_t Teshuzhi2 = 0;
    int32_t Teshuzhi3 = 0;
};
