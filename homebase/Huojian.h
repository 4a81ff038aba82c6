#pragma once
#include "engine/Manager.h"
#include "homebase/Jiayuan.h"

// The rocket's panel and its module table. Fuel, cargo, the star map and the launch come
// with the rocket's own work; the home screen already calls its refresh and lists its
// modules.
class Huojian : public engine::Manager<Huojian> {
public:
    static constexpr const char* HostName = "GameManager";

    Huojian();

    // Fuel tank, cargo hold, base parts and landing module.
    Gaizaobiao gaizaozidian;

    virtual void Jiayuangengxin() {}
};
