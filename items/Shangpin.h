#pragma once
#include <cstdint>
#include <string>

#include "core/shuxingleixing.h"
#include "engine/Json.h"

// One good of the run merchant: a catalogue row, or an offer (kept in the run snapshot).
class Shangpin {
public:
    shuxingleixing Leixing = shuxingleixing::Wushuxing;  // Wushuxing: the special good
    std::string Name;
    int64_t Gold = 0;    // price in run gold
    int64_t Shuzhi = 0;  // flat amount, or the skill refreshes of the special good
    float Baifenbi = 0.0f;
    int32_t Xuqiudengji = 0;  // shop level needed
    int32_t Teshuwupin = -1;  // -1 for an attribute good
    int32_t Kegoumaicishu = 0;

    Shangpin() = default;
    Shangpin(shuxingleixing leixing, std::string name, int64_t gold, int64_t shuzhi, float baifenbi,
             int32_t xuqiudengji, int32_t teshuwupin, int32_t kegoumaicishu)
        : Leixing(leixing),
          Name(std::move(name)),
          Gold(gold),
          Shuzhi(shuzhi),
          Baifenbi(baifenbi),
          Xuqiudengji(xuqiudengji),
          Teshuwupin(teshuwupin),
          Kegoumaicishu(kegoumaicishu) {}

    Shangpin Fuzhi() const { return *this; }

    ENGINE_JSON(Leixing, Name, Gold, Shuzhi, Baifenbi, Xuqiudengji, Teshuwupin, Kegoumaicishu)
};
