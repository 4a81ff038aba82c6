#pragma once
#include <cstdint>

#include "core/shuxingleixing.h"
#include "engine/Json.h"

// Attribute experience that one unit of an item grants the hero who uses it.
class Wupinzengjiashuxing {
public:
    shuxingleixing Leixing = shuxingleixing::Wushuxing;
    int64_t Shuzhi = 0;

    Wupinzengjiashuxing() = default;
    Wupinzengjiashuxing(shuxingleixing leixing, int64_t shuzhi) : Leixing(leixing), Shuzhi(shuzhi) {}

    Wupinzengjiashuxing Fuzhi() const { return *this; }

    friend bool operator==(const Wupinzengjiashuxing&, const Wupinzengjiashuxing&) = default;

    ENGINE_JSON(Leixing, Shuzhi)
};
