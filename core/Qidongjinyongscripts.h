#pragma once
#include <vector>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"

// A set of buttons that each show one object and hide another (set in the scene).
class Qidongjinyongscripts : public engine::ComponentOf<Qidongjinyongscripts> {
public:
    engine::Ref<engine::Object> obj1;  // shown
    engine::Ref<engine::Object> obj2;  // hidden
    std::vector<engine::Ref<engine::Button>> b;

    void Qiyong();

    void VisitReferences(engine::ReferenceVisitor& visitor) override {
        visitor(obj1);
        visitor(obj2);
        for (engine::Ref<engine::Button>& button : b) visitor(button);
    }

protected:
    void Start() override;
};
