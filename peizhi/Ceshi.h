#pragma once
#include <functional>

#include "engine/Button.h"
#include "engine/Manager.h"
#include "engine/Ref.h"

// The ad test button: 100 gold for each earned reward, neither counted toward the day's
// ads nor saved. An uncapped reward path, so the game scene does not offer the button.
class Ceshi : public engine::Manager<Ceshi> {
public:
    engine::Ref<engine::Button> Ceshibutton;

    void Ceshifangfa();

    void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(Ceshibutton); }

protected:
    void Awake() override;
    void Start() override;

private:
    // Shared by every request; reaches the managers again when the reward comes.
    std::function<void()> jiangli_;
};
