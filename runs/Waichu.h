#pragma once
#include <vector>

#include "engine/Button.h"
#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/Ref.h"

// The town's outing menu: the places a player visits outside an adventure, which depend
// on the current world, and the out-of-run shop once it is unlocked.
class Waichu : public engine::Manager<Waichu> {
public:
    static constexpr const char* HostName = "GameManager";

    // Set in the scene: the town's outing button, the menu panel and the two panels its
    // entries show.
    engine::Ref<engine::Button> waichubutton;
    engine::Ref<engine::Object> waichubeijing;
    engine::Ref<engine::Object> shenxiangbeijing;
    engine::Ref<engine::Object> chitangbeijing;
    // The menu's buttons of the last build, in the order they were made.
    std::vector<engine::Ref<engine::Object>> anniuobjlist;

    // The outing button's click: shows the menu and builds it.
    void Dianjiwaichu();
    // Rebuilds the menu for the current world: the buttons of the last build (and the
    // maze's movement arrows) go, then one button per entry the world offers, in the
    // order "神像", "池塘", "商店", the n-th at (0, -100 n - 400) and first among its
    // siblings, so the panel's own controls stay after the entries.
    void Xinjian();
    // The "商店" entry: the one way from the town into the out-of-run shop.
    void Dakaijuwaishangdian();

    void VisitReferences(engine::ReferenceVisitor& visitor) override;

protected:
    // Binds the outing button.
    void Start() override;
};
