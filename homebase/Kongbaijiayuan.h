#pragma once
#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/Ref.h"

// The blank building panel that buildings without a panel of their own fill (the altar).
class Kongbaijiayuan : public engine::Manager<Kongbaijiayuan> {
public:
    static constexpr const char* HostName = "GameManager";

    // Set in the scene.
    engine::Ref<engine::Object> Kongbaijiemian;

    void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(Kongbaijiemian); }
};
