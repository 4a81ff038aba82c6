#pragma once
#include <cstdint>

#include "core/shuxingleixing.h"
#include "engine/Json.h"

// An attribute grant carried by runes and rune sets; they hand out copies.
class Tigongshuxing {
public:
    shuxingleixing Leixing = shuxingleixing::Wushuxing;
    int64_t Shuzhi = 0;
    float Baifenbi = 0.0f;

    Tigongshuxing() = default;
    Tigongshuxing(shuxingleixing leixing, int64_t shuzhi, float baifenbi)
        : Leixing(leixing), Shuzhi(shuzhi), Baifenbi(baifenbi) {}

    Tigongshuxing Fuzhi() const { return *this; }

    friend bool operator==(const Tigongshuxing&, const Tigongshuxing&) = default;

    ENGINE_JSON(Leixing, Shuzhi, Baifenbi)
};
