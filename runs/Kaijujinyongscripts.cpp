/*
 * Switches off the listed scene objects at start, skipping references that no longer resolve;
 * Jinyong recurses parent first.
 */
#include "runs/Kaijujinyongscripts.h"

void Kaijujinyongscripts::Jinyong(engine::Object& g) {
    g.SetActive(false);
    for (engine::Object* child : g.GetChildren()) Jinyong(*child);
}

void Kaijujinyongscripts::Start() {
    for (const engine::Ref<engine::Object>& o : obj)
        if (engine::Object* g = o.Get()) g->SetActive(false);
}
