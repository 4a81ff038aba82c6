#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Text.h"

class Shuxing;

// The hero choice and the character view: turning a picked hero into a unit of the
// run, the attribute page's text field and scrolling content, which the unit display
// writes, and the view that shows any unit with its menu.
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

    // The character view, set in the scene: its panel, the portrait, the back button,
    // and the menu buttons of the unit it shows now.
    engine::Ref<engine::Object> Chakanshuxingjiemian;
    engine::Ref<engine::Image> Lihuiobj;
    engine::Ref<engine::Button> chakanshuxingfanhuibutton;
    std::vector<engine::Ref<engine::Object>> chakananniulist;

    // Opens the character view on any unit: its attributes, portrait and menu.
    void Chakanjueseshuxing(const std::shared_ptr<Shuxing>& jichu);
    // The character view's back button: hides the skill-learn window with it.
    void Fanhuiguanbi();

    // Adds hero `id` to the run. `chuansongmen`: the pick is a portal fight, whose enemies
    // are the portal's own; `renwubutton` is the hero's button in the list (may be none).
    void Huoqushuju(int32_t id, bool chuansongmen, engine::Button* renwubutton);
    // The hero's saved attributes onto the unit's base layer: the last record of the
    // slot's roster with the unit's Id; none leaves the unit as it is.
    void Huoquzuizhongshuju(Shuxing& jichu);

    void VisitReferences(engine::ReferenceVisitor& visitor) override;

protected:
    void Start() override;

private:
    // The portal fight's start: the start-battle button rebound to the portal and the
    // battle background shown.
    void Chuansongmenkaishi(int32_t id);
};
