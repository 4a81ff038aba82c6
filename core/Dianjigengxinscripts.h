#pragma once
#include "engine/Manager.h"

// A manager with no state and no behaviour; screens look it up as the others.
class Dianjigengxinscripts : public engine::Manager<Dianjigengxinscripts> {
public:
    static constexpr const char* HostName = "GameManager";
};
