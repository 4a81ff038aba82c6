#pragma once
#include "engine/Manager.h"

class Kongdi;

// The radiance altar. Its weight changes and holy points come with its own work; the
// home screen already opens it and reports its upgrades.
class Guanghuijitan : public engine::Manager<Guanghuijitan> {
public:
    static constexpr const char* HostName = "GameManager";

    // Fills the blank panel for the altar on `kongdi`.
    virtual void Dakaijiemian(Kongdi& /*kongdi*/) {}
    // Shows the holy points of the altar on `kongdi`.
    virtual void Xianshinengliang(Kongdi& /*kongdi*/) {}
};
