#pragma once
#include "engine/Button.h"
#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/Ref.h"

// The opening of the very first start: its panel over the town and its continue button,
// which makes the first slot in the first world. The start-up decides whether it shows.
class Kaijuzhuanpanscripts : public engine::Manager<Kaijuzhuanpanscripts> {
public:
    static constexpr const char* HostName = "GameManager";

    // Set in the scene: the opening's panel, the continue button and its object.
    engine::Ref<engine::Object> beijing;
    engine::Ref<engine::Object> jixuobj;
    engine::Ref<engine::Button> jixubutton;

    // Starts the opening: the idle clock stops (nothing may tick before the first slot
    // exists) and the continue button shows.
    void Kaijuzhuanpanxianshiwenzi();
    // The continue button's last step: the opening goes away.
    void OnContinueGame();

    void VisitReferences(engine::ReferenceVisitor& visitor) override {
        visitor(beijing);
        visitor(jixuobj);
        visitor(jixubutton);
    }

protected:
    // Binds the continue button. It shows and hides nothing: the start-up shows or hides
    // the panel on its own first frame, and first frames have no fixed order.
    void Start() override;
};
