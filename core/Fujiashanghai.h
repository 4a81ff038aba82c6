#pragma once
#include <cstdint>

#include "core/Shanghaileixing.h"

// One extra damage line of an action: its type, amount and how it may land. Not saved.
class Fujiashanghai {
public:
    ::Shanghaileixing Shanghaileixing = ::Shanghaileixing::Wuli;
    int64_t Mag = 0;
    bool Kebaoji = false;     // may be critical
    bool Wushihudun = false;  // ignores shields

    Fujiashanghai() = default;
    Fujiashanghai(::Shanghaileixing shanghaileixing, int64_t mag, bool kebaoji, bool wushihudun)
        : Shanghaileixing(shanghaileixing), Mag(mag), Kebaoji(kebaoji), Wushihudun(wushihudun) {}
};
