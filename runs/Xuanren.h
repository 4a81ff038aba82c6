#pragma once
#include <cstdint>
#include <vector>

#include "engine/Button.h"
#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Text.h"

class Shuxing;

// The hero choice and hero view: turning a picked hero into a unit of the run, and the
// attribute page's text field and scrolling content, which the unit display writes.
class Xuanren : public engine::Manager<Xuanren> {
public:
    static constexpr const char* HostName = "GameManager";

    engine::Ref<engine::Text> wenbentext;
    engine::Ref<engine::Object> wenbencontent;
    // Set in the scene: the hero-select panel of the run choice.
    engine::Ref<engine::Object> tiaozhuanxuanrenobj;
    // The captions of the hero buttons built for a choice (the run's and the portal's).
    std::vector<engine::Ref<engine::Text>> xuanrenlist;
    // Caption objects of picked heroes, destroyed with every party reset.
    std::vector<engine::Ref<engine::Object>> Chuzhantextlist;

    // Adds hero `id` to the run. `chuansongmen`: the pick is a portal fight, whose enemies
    // are the portal's own; `renwubutton` is the hero's button in the list (may be none).
    void Huoqushuju(int32_t id, bool chuansongmen, engine::Button* renwubutton);
    // The hero's saved attributes onto the unit's base layer: the last record of the
    // slot's roster with the unit's Id; none leaves the unit as it is.
    void Huoquzuizhongshuju(Shuxing& jichu);

    void VisitReferences(engine::ReferenceVisitor& visitor) override;

private:
    // The portal fight's start: the start-battle button rebound to the portal and the
    // battle background shown.
    void Chuansongmenkaishi(int32_t id);
};
