#pragma once
#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "runs/Tiaozhanchufa.h"

class Shuxing;

// The active challenges of a run and what they do to it.
class Tiaozhan : public engine::Manager<Tiaozhan> {
public:
    static constexpr const char* HostName = "GameManager";

    // Set in the scene: the town's button that opens the challenge list. The run choice
    // hides it once the difficulty panel opens.
    engine::Ref<engine::Object> tiaozhanbuttonobj;

    // Lets every active challenge act at the moment `chufa`: on the run's heroes and
    // boss at the run start (no unit), on the new enemy `danwei` when one is created.
    virtual void Chufatiaozhan(Tiaozhanchufa /*chufa*/, Shuxing* /*danwei*/) {}
    void Chufatiaozhan(Tiaozhanchufa chufa, Shuxing& danwei) { Chufatiaozhan(chufa, &danwei); }

    void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(tiaozhanbuttonobj); }
};
