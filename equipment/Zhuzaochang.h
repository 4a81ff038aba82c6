#pragma once
#include "engine/Manager.h"

// The foundry's panel, shown in the crafting panel. Reforging comes with the foundry's
// own work; the home screen already calls its refresh and binds its list.
class Zhuzaochang : public engine::Manager<Zhuzaochang> {
public:
    static constexpr const char* HostName = "GameManager";

    virtual void Jiayuangengxin() {}
    // Lists what the foundry can work on.
    virtual void Xinjian() {}
};
