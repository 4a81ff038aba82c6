#pragma once
#include "engine/Button.h"
#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/Ref.h"

// The crafting panel of the crafting kinds (and the laboratory and the foundry, which
// rebind its choose button). Recipes and energy come with the crafting buildings' own
// work; the home screen already calls its refresh and binds its list.
class Zhizuogongchang : public engine::Manager<Zhizuogongchang> {
public:
    static constexpr const char* HostName = "GameManager";

    // Set in the scene: the choose button's object and its button.
    engine::Ref<engine::Object> xuanzepeifangobj;
    engine::Ref<engine::Button> xuanzepeifangbutton;

    virtual void Jiayuangengxin() {}
    // Lists the recipes of the open plot.
    virtual void Xinjian() {}

    void VisitReferences(engine::ReferenceVisitor& visitor) override {
        visitor(xuanzepeifangobj);
        visitor(xuanzepeifangbutton);
    }
};
