#pragma once
#include <cstdint>

#include "engine/Manager.h"

// Out-of-run resources of the current slot and their display. Only the refresh that item
// adds call is here so far.
class Juwaiziyuan : public engine::Manager<Juwaiziyuan> {
public:
    // Rewrites the current world's gold and crystal counts on the screen. The texts it
    // writes belong to the resource screen, which does not exist yet: nothing to refresh.
    void Ziyuangengxin();

    // Account-wide raises of the caps of the four hero needs (saved in the slot's ZY).
    int32_t baoshidutisheng = 0;
    int32_t shuifenzhitisheng = 0;
    int32_t jingshenzhitisheng = 0;
    int32_t tilizhitisheng = 0;

    // The game-day counter and the count of cleared runs, each raised by every run clear
    // and by the portal's settlement.
    int32_t youxinian = 0;
    int32_t youxitongguanshu = 0;
};
