#pragma once
#include <cstdint>

#include "engine/Manager.h"

// The party-fight settings: how many heroes a run takes and whether the current fight has
// more than one unit on a side. Data only.
class Duorenzhandou : public engine::Manager<Duorenzhandou> {
public:
    static constexpr const char* HostName = "GameManager";

    int32_t DQchuzhanshuliang = 0;  // heroes picked so far in the hero choice
    int32_t Chuzhanshuliang = 1;    // heroes allowed: 1, or 3 in the maze world
    bool Duorenzhan = false;        // the current fight has more than one unit on a side
    bool Cunzaiduorenzhan = false;  // party fights are possible in this run
};
