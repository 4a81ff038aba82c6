#pragma once
#include <cstdint>

#include "engine/Button.h"
#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/Ref.h"

class GameData;
class Kongdi;

// The crafting panel of the crafting kinds (and the laboratory and the foundry, which
// rebind its choose button). Recipes and energy come with the crafting buildings' own
// work; the home screen already calls its refresh and binds its list.
class Zhizuogongchang : public engine::Manager<Zhizuogongchang> {
public:
    static constexpr const char* HostName = "GameManager";

    // Set in the scene: the choose button's object and its button.
    engine::Ref<engine::Object> xuanzepeifangobj;
    engine::Ref<engine::Button> xuanzepeifangbutton;

    // The energy tick of one crafting plot: `index` ticks of (⌊Level × 0.1⌋ + 1) energy
    // each, held at Nengliangshangxian.
    static void Shijianbiandong(Kongdi& kongdi, int32_t index);
    // Level × 1000 plus the energy treasures the slot's resource record last stored.
    static int64_t Nengliangshangxian(const Kongdi& kongdi, const GameData& cundang);

    virtual void Jiayuangengxin() {}
    // Lists the recipes of the open plot.
    virtual void Xinjian() {}

    void VisitReferences(engine::ReferenceVisitor& visitor) override {
        visitor(xuanzepeifangobj);
        visitor(xuanzepeifangbutton);
    }
};
