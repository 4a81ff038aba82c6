#pragma once
#include "engine/Manager.h"

// The run start and the battle screen's information panels. For now only the entries the
// party display and the run choice call; they do nothing until the run start's own work
// fills them.
class Kaijushengchengguaiwuscripts : public engine::Manager<Kaijushengchengguaiwuscripts> {
public:
    static constexpr const char* HostName = "GameManager";

    // Rebuilds the information panels of one side (true: the heroes).
    void Chuangjianxinxi(bool /*player*/) {}

    // Prepares the run and shows the start-battle button.
    void Xianshi() {}
};
