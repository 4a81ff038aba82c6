#pragma once
#include <memory>
#include <vector>

#include "core/Fanhuishuju.h"
#include "effects/Buff.h"
#include "effects/Chufa.h"
#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/Ref.h"

class Shuxing;

// Start-of-run buffs; on the effect bus, the run's chosen buffs.
class Kaijubuff : public engine::Manager<Kaijubuff> {
public:
    static constexpr const char* HostName = "GameManager";

    // Set in the scene: the offer panel of the run start.
    engine::Ref<engine::Object> kaijubuffbeijing;

    // Fills the offer of the run start; the start buffs' own work gives it its deal.
    virtual void Kaijuxuanbuff() {}

    // Applies to `jichu` each buff of `bufflist` that listens to the trigger. The answer
    // is always empty: start buffs act on the unit, never on the event's amounts.
    virtual Fanhuishuju Chufaquanjubuff(Chufa chufa, const std::vector<Buff>& bufflist,
                                        const std::shared_ptr<Shuxing>& jichu,
                                        const std::shared_ptr<Shuxing>& mubiao = nullptr);

    void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(kaijubuffbeijing); }
};
