#pragma once
#include <cstdint>

#include "engine/Button.h"
#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/OrderedMap.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "equipment/Zhuangbeipeifang.h"

// The equipment factory: its recipe table, the recipe list and detail in the home
// screen's shared windows, and making a piece from gold and materials with a strength
// that grows with the open plot's level. Nothing here saves.
class Zhuangbeigongchang : public engine::Manager<Zhuangbeigongchang> {
public:
    static constexpr const char* HostName = "GameManager";

    Zhuangbeigongchang();

    // Built on creation and never changed.
    engine::OrderedMap<int32_t, Zhuangbeipeifang> peifangzidian;

    // ---- Set in the scene. ----
    engine::Ref<engine::Text> zhizuogongchangdengjitext;  // the panel's title
    // The choose-recipe button's object and its button, bound to Xinjian on the first frame.
    engine::Ref<engine::Object> xuanzepeifangobj;
    engine::Ref<engine::Button> xuanzepeifangbutton;

    // "装备工厂" and the open plot's level.
    virtual void Jiayuangengxin();
    // Lists the recipes the open plot offers in the current world, by required level, then id.
    void Xinjian();
    // The shared detail window of recipe `id`, its confirm button making it.
    void Dakaixinjianchuangkou(int32_t id);
    // Makes recipe `id` once, then refreshes the title.
    void Zhizuo(int32_t id);
    // Every material line held, then the gold paid and the materials taken, then the piece
    // made with a strength drawn in [1 + 0.01 L, 2 + 0.5 L]; any shortfall is the tip
    // "数量不足" and changes nothing.
    void Jianchacailiao(int32_t id);

    void VisitReferences(engine::ReferenceVisitor& visitor) override {
        visitor(zhizuogongchangdengjitext);
        visitor(xuanzepeifangobj);
        visitor(xuanzepeifangbutton);
    }

protected:
    void Start() override;
};
