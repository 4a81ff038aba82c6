#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"

// Hides a list of scene objects (set in the scene) when the game starts, so that panels
// can be built showing and still open hidden.
class Kaijujinyongscripts : public engine::ComponentOf<Kaijujinyongscripts> {
public:
    std::vector<engine::Ref<engine::Object>> obj;

    // Hides `g` and, one by one, every object below it.
    static void Jinyong(engine::Object& g);

    void VisitReferences(engine::ReferenceVisitor& visitor) override {
        for (engine::Ref<engine::Object>& o : obj) visitor(o);
    }

protected:
    // Hides every object of the list, in list order.
    void Start() override;
};
