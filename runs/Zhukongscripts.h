#pragma once
#include <string_view>

#include "engine/Button.h"
#include "engine/Dropdown.h"
#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "runs/Jieju.h"

// The main control of a run's endings: the settlement panel with the ending's title and
// closing text, the payment of the run's gold, the victory and portal settlements, the
// save, endless mode, the way back to town, the in-run leave button, the help panel and
// every generic back button of the scene. It also holds the slot screen's widgets, which
// the start-up fills.
class Zhukongscripts : public engine::Manager<Zhukongscripts> {
public:
    static constexpr const char* HostName = "GameManager";

    // The title and closing text of one ending.
    struct Jiejuwenben {
        std::string_view biaoti;
        std::string_view jiesuan;
    };
    // The row of an ending; a value outside the four reads as a retreat.
    static const Jiejuwenben& Jiejubiao(::Jieju jieju);

    // The ending of the current run, set by the end of a fight, the portal and a retreat.
    ::Jieju jieju = ::Jieju::Likai;

    // The factor of the last challenge settlement. The settlement does not apply it; the
    // challenges decide what it scales.
    float tiaozhanbeilv = 1.0f;

    // ---- Set in the scene. ----
    engine::Ref<engine::Object> jiesuanjiemianobj;  // the settlement panel
    engine::Ref<engine::Text> biaotitext;
    engine::Ref<engine::Text> jiesuantext;
    engine::Ref<engine::Text> ewaijiesuantext;  // the reward text of a victory
    engine::Ref<engine::Object> kaiqiwujinobj;  // the endless-mode button
    engine::Ref<engine::Button> zhucaidan;      // the in-run leave button
    engine::Ref<engine::Button> fanhui;         // back to town
    engine::Ref<engine::Button> youxizhongshuomingbutton;
    engine::Ref<engine::Object> shuomingbeijing;
    engine::Ref<engine::Object> shezhibeijing;
    engine::Ref<engine::Object> fanhuiobj;  // nothing reads it
    // The slot screen's widgets.
    engine::Ref<engine::Object> duocundangbeijing;
    engine::Ref<engine::Object> cundangxinxibeijing;
    engine::Ref<engine::Text> cundangxinxitext;
    engine::Ref<engine::Dropdown> kaijuxingqiuxialatiao;
    engine::Ref<engine::Object> xinjiancundangcontent;
    engine::Ref<engine::Text> xuancundangbiaotitext;
    engine::Ref<engine::Object> xinjiancundangbeijing;

    // Ends the run and shows the settlement panel: the "结算界面" button's action and
    // the last step of a retreat. Nothing happens while no run is in progress, so a
    // second press while the panel is open neither pays nor settles again.
    virtual void Tongguan();
    // The leave button: a retreat, or a defeat while a fight runs.
    void Likai();
    // The endless-mode button: the run goes on from the floor after the last one.
    void Kaiqiwujin();
    // Back to town: the same slot again after a scene reload, without the slot list.
    void Youxifanhuizhucaidan();
    // A generic back button: hides the panel it sits in.
    void Fanhui(engine::Object* obj);
    // The help button.
    void Xianshishuoming();

    void VisitReferences(engine::ReferenceVisitor& visitor) override;

protected:
    void Start() override;

private:
    // Pays into the bag the part of the run's gold that no earlier ending of this run
    // paid.
    void Jiesuanjinbi();
};
