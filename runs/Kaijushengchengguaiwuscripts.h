#pragma once
#include "engine/Manager.h"

// The run start and the battle screen's information panels. For now only the entry the
// party display calls; it answers nothing until the battle screen's own work fills it.
class Kaijushengchengguaiwuscripts : public engine::Manager<Kaijushengchengguaiwuscripts> {
public:
    static constexpr const char* HostName = "GameManager";

    // Rebuilds the information panels of one side (true: the heroes).
    void Chuangjianxinxi(bool /*player*/) {}
};
