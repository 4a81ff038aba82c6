#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Button.h"
#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Text.h"

class Shuxing;

// The battle controller: the formation layout, the combat log's line queue, the battle
// screen's gold texts, the run flag, the action order, the drop entry and the game-wide
// tip popup.
class Zhandou : public engine::Manager<Zhandou> {
public:
    static constexpr const char* HostName = "GameManager";

    // The combat log, oldest line first; it keeps the last 29 lines.
    std::deque<std::string> messageQueue;

    // A run is in progress.
    bool youxikaishi = false;
    // The action order of the current round (empty before the first fight) and the
    // index of the unit whose turn it is (-1 before the first turn).
    std::vector<std::shared_ptr<Shuxing>> xingdongshuxinglist;
    int32_t DQxingdong = -1;

    // The battle screen's gold texts: the party's, and a lone enemy's.
    engine::Ref<engine::Text> wanjiagoldtext;
    engine::Ref<engine::Text> enemygoldtext;

    // The tip popup, set in the scene: its panel (closed by its own close button) and
    // its text.
    engine::Ref<engine::Object> Tishibeijingobj;
    engine::Ref<engine::Text> Tishitext;

    // The "选择技能" button of the last end-of-fight panel built, which opens the learn
    // window; none until a panel is built.
    engine::Ref<engine::Button> Xuanjinengbutton;

    // Formation: each unit of each side takes its list index as its row (0 front,
    // 1 middle, 2 back, 3 and more beyond). Run at every round start and after a unit
    // leaves a side, so the rows always match the lists.
    void Paixu();

    // Appends one line to the combat log.
    void Wenbengengxin(std::string_view s);

    // Tells the player `s` in the tip popup, replacing the text it shows. Only for no
    // unit (messages outside a fight) or a hero: an enemy's refusals stay silent.
    void Xianshitishi(std::string_view s, const std::shared_ptr<Shuxing>& jichu);

    // Rolls and grants the drops of a killed enemy. Answers nothing until the drop
    // tables exist; death already calls it at its place in the order.
    void Zhandoudiaoluo(const std::shared_ptr<Shuxing>& jichu, const std::shared_ptr<Shuxing>& Gongjizhe);

    void VisitReferences(engine::ReferenceVisitor& visitor) override;
};
