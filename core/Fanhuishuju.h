#pragma once
#include <cstdint>

#include "core/Shanghaileixing.h"

// The result of one damage or healing step, and the answer of every source on the effect
// bus. Never saved; a fresh record has every field zero or false.
class Fanhuishuju {
public:
    int64_t Yuanshi = 0;  // raw amount; in an answer on the bus, extra flat damage
    int64_t Shiji = 0;    // hit points actually lost, or the heal actually applied
    bool Baoji = false;
    ::Shanghaileixing Shanghaileixing = ::Shanghaileixing::Wuli;
    bool Gongjixiaoguo = false;  // on-hit effects may answer the damage
    int64_t Zhiliao = 0;         // in an answer to a healing trigger: extra healing
    int64_t Yuanshizhiliao = 0;  // raw healing handed to the healing trigger

private:
    float _jiacheng = 0.0f;

public:
    bool Chixushanghai = false;
    bool Fanshang = false;
    int64_t Zhiliaoyichu = 0;  // the part of a heal above the maximum

    // The bonus multiplier fraction: 0 no change, 0.3 means +30 %, -1 cancels the amount.
    float Jiacheng() const { return _jiacheng; }
    // Never below -1, so that no sum of bonuses can turn damage into healing; a value
    // that is not a number counts as cancelling.
    void SetJiacheng(float v);
};
