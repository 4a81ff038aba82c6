#pragma once
#include <cstdint>

#include "engine/Manager.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "runs/Moshi.h"

// The settings of the run in progress: the difficulty that every damage step reads, the
// mode, the attribute-less switch and the battle screen's difficulty label.
class Nanduxuanze : public engine::Manager<Nanduxuanze> {
public:
    static constexpr const char* HostName = "GameManager";

    // The chosen difficulty of the current run; each level adds 10 to the constant of
    // the armour and resistance formula.
    int32_t nandu = 0;

    // The difficulty coefficients of the enemy multiplier: base, factor and growth per
    // floor, set with the difficulty.
    float jcnd = 0.0f;
    float ndxs = 0.0f;
    float nd = 0.0f;

    // The mode of the current run; the skill pool and the daily tasks read it.
    Moshi dangqianmoshi = Moshi::Changgui;

    // Attribute-less mode: researched talents give nothing for the whole run.
    bool wushuxingmoshi = false;

    // The battle screen's difficulty label, written at every floor step.
    engine::Ref<engine::Text> youxizhongnandutext;

    void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(youxizhongnandutext); }
};
