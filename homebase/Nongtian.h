#pragma once
#include <cstdint>

#include "engine/Manager.h"

class Kongdi;

// The farm panel. Its crops, growth and harvest come with the farm's own work; the home
// screen already calls its refresh.
class Nongtian : public engine::Manager<Nongtian> {
public:
    static constexpr const char* HostName = "GameManager";

    // Refreshes the panel for `kongdi` (none: the open plot).
    virtual void Jiayuangengxin(Kongdi* /*kongdi*/ = nullptr) {}
    // Harvests the ripe crop of `kongdi`; answers the number of items added.
    virtual int64_t Shouhuozhiwu(Kongdi& /*kongdi*/) { return 0; }
};
