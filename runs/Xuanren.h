#pragma once
#include <memory>
#include <vector>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Text.h"

class Shuxing;

// The hero choice and hero view. For now only the attribute page's text field and its
// scrolling content, which the unit display writes; the hero choice itself joins it with
// the runs' own work.
class Xuanren : public engine::Manager<Xuanren> {
public:
    static constexpr const char* HostName = "GameManager";

    engine::Ref<engine::Text> wenbentext;
    engine::Ref<engine::Object> wenbencontent;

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

    void VisitReferences(engine::ReferenceVisitor& visitor) override {
        visitor(wenbentext);
        visitor(wenbencontent);
        visitor(Chakanshuxingjiemian);
        visitor(Lihuiobj);
        visitor(chakanshuxingfanhuibutton);
        for (auto& anniu : chakananniulist) visitor(anniu);
    }

protected:
    void Start() override;
};
