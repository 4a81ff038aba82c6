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

    Biandongyuansu() = default;
    Biandongyuansu(::Shanghaileixing yuansu, Shuxingyuansu::Leixing leixing, int64_t shuzhi, float baifenbi,
                   int32_t xiuzheng)
        : Yuansu(yuansu), Leixing(leixing), Shuzhi(shuzhi), Baifenbi(baifenbi), Xiuzheng(xiuzheng) {}

    Biandongyuansu Fuzhi() const { return *this; }

    friend bool operator==(const Biandongyuansu&, const Biandongyuansu&) = default;

    ENGINE_JSON(Yuansu, Leixing, Shuzhi, Baifenbi, Xiuzheng)
};
