#pragma once
#include <cstdint>

#include "engine/Manager.h"

// The settings of the run in progress. For now only the difficulty that every damage
// step reads; the mode, the difficulty factors and the choice screen join it with the
// runs' own work.
class Nanduxuanze : public engine::Manager<Nanduxuanze> {
public:
    static constexpr const char* HostName = "GameManager";

    // The chosen difficulty of the current run; each level adds 10 to the constant of
    // the armour and resistance formula.
    int32_t nandu = 0;

    // Attribute-less mode: researched talents give nothing for the whole run.
    bool wushuxingmoshi = false;
};
