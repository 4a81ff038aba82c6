#pragma once
#include <cstdint>

#include "core/shuxingleixing.h"
#include "engine/Json.h"

// One attribute change as it was asked of a unit. A status keeps it so that it can take
// the change back when it ends: the same amounts with the sign multiplier negated.
class Biandongshuju {
public:
    shuxingleixing Leixing = shuxingleixing::Wushuxing;
    int64_t Shuzhi = 0;     // flat amount as passed; 0 when the change was refused
    float Baifenbi = 0.0f;  // percentage as passed; 0 when the change was refused
    int32_t Xiuzheng = 0;   // sign multiplier: 1 applies, -1 undoes
    bool Wujiacheng = false;
    // Made on the saved layers: taken back there, and not rebuilt on the temporary layer
    // after a load (the file already holds it). False in files written before it existed.
    bool Yongjiu = false;

    Biandongshuju() = default;
    Biandongshuju(shuxingleixing leixing, int64_t shuzhi, float baifenbi, int32_t xiuzheng, bool wujiacheng,
                  bool yongjiu = false)
        : Leixing(leixing),
          Shuzhi(shuzhi),
          Baifenbi(baifenbi),
          Xiuzheng(xiuzheng),
          Wujiacheng(wujiacheng),
          Yongjiu(yongjiu) {}

    Biandongshuju Fuzhi() const { return *this; }

    friend bool operator==(const Biandongshuju&, const Biandongshuju&) = default;

    ENGINE_JSON(Leixing, Shuzhi, Baifenbi, Xiuzheng, Wujiacheng, Yongjiu)
};
