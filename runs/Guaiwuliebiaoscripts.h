#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Manager.h"
#include "engine/OrderedMap.h"
#include "runs/Xilie.h"

// The monster catalogue and the floors' draws. For now the race names that the
// attribute page prints and the draw state a fight reads; the monsters, spawn pools and
// draws come with the monsters' own work.
class Guaiwuliebiaoscripts : public engine::Manager<Guaiwuliebiaoscripts> {
public:
    static constexpr const char* HostName = "GameManager";

    engine::OrderedMap<Xilie, std::string> zhongzuzidian;
    // The monster ids of the current draw, kept so a resumed fight is rebuilt from them.
    std::vector<int32_t> gwid;
    // The boss of the current run.
    int32_t boss = 0;

    // Draws the current floor's monster ids.
    virtual std::vector<int32_t> Shengchengdirenleixing(int32_t chouqushuliang);
};
