#pragma once
#include <cstdint>
#include <string>

#include "engine/Button.h"
#include "engine/Manager.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Text.h"

// The pond beside the town: fishing or drawing water, an action that runs up to 100%
// paced by the slot's mastery of its kind, then pays its catch, advances the home base
// by a few ticks, stores as many seconds of acceleration time and saves. Nothing of a
// running action is saved.
class Diaoyu : public engine::Manager<Diaoyu> {
public:
    static constexpr const char* HostName = "GameManager";

    enum class Chitangdongzuo : int32_t { diaoyu = 0, dashui = 1 };

    // ---- Scene elements, set in the scene. ----
    engine::Ref<engine::Button> diaoyubutton;
    engine::Ref<engine::Button> dashuibutton;
    engine::Ref<engine::Button> chitangfanhuibutton;  // hides the pond panel
    engine::Ref<engine::Text> chitangshouhuotext;     // the progress, then the catch

    // The two action buttons: the fishing, water and back buttons stop taking clicks
    // until the action ends, then the action starts.
    void Diaoyu1();
    void Dashui();
    // Starts an action with the buttons as they are.
    void Kaishidiaoyu(Chitangdongzuo dongzuo);
    // The action, one step every 0.1 s until the progress reaches 100.
    engine::Routine Diaoyujishi(Chitangdongzuo dongzuo);

    // The progress one step adds at mastery level `level`: at least 2, so that an action
    // always ends (a slot without the mastery counts as level 0), at most 10.
    static int32_t Buchang(int32_t level);
    // The items one finished action yields at mastery level `level`.
    static int32_t Shuliang(int32_t level);

    void VisitReferences(engine::ReferenceVisitor& visitor) override;

protected:
    void Start() override;

private:
    void Anniukeyong(bool keyong);
    void Xianshi(const std::string& text);
    // The pay of a finished action.
    void Jiesuan(Chitangdongzuo dongzuo);
};
