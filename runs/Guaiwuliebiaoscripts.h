#pragma once
#include <string>

#include "engine/Manager.h"
#include "engine/OrderedMap.h"
#include "runs/Xilie.h"

// The monster catalogue. For now only the race names that the attribute page prints;
// the monsters, spawn pools and race names themselves come with the runs' own work.
class Guaiwuliebiaoscripts : public engine::Manager<Guaiwuliebiaoscripts> {
public:
    static constexpr const char* HostName = "GameManager";

    engine::OrderedMap<Xilie, std::string> zhongzuzidian;
};
