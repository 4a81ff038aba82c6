#pragma once
#include <cstdint>

#include "core/Shanghaileixing.h"
#include "core/Shuxingyuansu.h"
#include "engine/Json.h"

// One change of a unit's element record as it was asked; a status keeps it to undo it.
class Biandongyuansu {
public:
    ::Shanghaileixing Yuansu = ::Shanghaileixing::Wuli;
    Shuxingyuansu::Leixing Leixing = Shuxingyuansu::Leixing::Kangxing;
    int64_t Shuzhi = 0;  // flat amount as passed; 0 when both amounts were 0
    float Baifenbi = 0.0f;
    int32_t Xiuzheng = 0;
    // Made on the saved part of the record: taken back there, not rebuilt after a load.
    bool Yongjiu = false;

    Biandongyuansu() = default;
    Biandongyuansu(::Shanghaileixing yuansu, Shuxingyuansu::Leixing leixing, int64_t shuzhi, float baifenbi,
                   int32_t xiuzheng, bool yongjiu = false)
        : Yuansu(yuansu),
          Leixing(leixing),
          Shuzhi(shuzhi),
          Baifenbi(baifenbi),
          Xiuzheng(xiuzheng),
          Yongjiu(yongjiu) {}

    Biandongyuansu Fuzhi() const { return *this; }

    friend bool operator==(const Biandongyuansu&, const Biandongyuansu&) = default;

    ENGINE_JSON(Yuansu, Leixing, Shuzhi, Baifenbi, Xiuzheng, Yongjiu)
};
