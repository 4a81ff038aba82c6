#pragma once
#include <cstdint>

#include "engine/Manager.h"

class Kongdi;

// The panel of the well and the mana collector. Their output and harvest come with their
// own work; the home screen already calls its refresh.
class Shuijing : public engine::Manager<Shuijing> {
public:
    static constexpr const char* HostName = "GameManager";

    // Refreshes the panel for the open plot.
    virtual void Jiayuangengxin() {}
    // Harvests the output of `kongdi`; answers the number of items added.
    virtual int64_t Shouhuo(Kongdi& /*kongdi*/) { return 0; }
};
