#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Manager.h"
#include "engine/Ref.h"
#include "engine/Toggle.h"

class Shuxing;
class Playershuxing;

// The player's side of the run in progress: the heroes with their interface bindings,
// the units on the field, the run's gold and two display settings (short numbers and
// the classic battle layout).
class Player : public engine::Manager<Player> {
public:
    static constexpr const char* HostName = "GameManager";

    // One binding per hero taken into the run, in selection order.
    std::vector<std::shared_ptr<Playershuxing>> wanjialiebiao;
    // The player units on the field, in formation order. A unit that dies leaves it
    // unless it is the last one.
    std::vector<std::shared_ptr<Shuxing>> shuxinglist;

    engine::Ref<engine::Toggle> danweixianshitoggle;
    bool danweixianshibool = false;  // short numbers with K, M, B and T
    engine::Ref<engine::Toggle> yuanbanxinxitoggle;
    bool yuanbanxinxibool = false;  // the classic battle layout

    // The run's gold, within [0, 10^15]. Writing the stored value again touches nothing;
    // a change rewrites the battle screen's party gold text.
    int64_t GOLD() const { return _gold; }
    void SetGOLD(int64_t value);
    // Writes the party gold text from the gold held (empty in the classic layout),
    // whatever the text showed before.
    void Goldwenbengengxin() const;
    // The part of the run's gold already paid into the bag by an ending of this run. The
    // gold itself stays in the run (skills and texts read it), so an ending after endless
    // mode pays only what the run gained beyond this. A fresh scene starts at 0; the run
    // snapshot carries it.
    int64_t yijiesuangold = 0;

    // Number text: plain digits below 100000 or while short numbers are off, else the
    // quotient with K, M, B or T.
    std::string Danweizhuanhuan(int64_t num) const;

    // Handler of the short-number toggle: stores the setting and redraws every unit.
    void Danweixianshi(bool isOn);
    // Handler of the classic-layout toggle.
    void Jiubanxinxi(bool isOn);
    // The global-rate text of the hero attribute view.
    void Xianshiquanjuzengyi();

    void VisitReferences(engine::ReferenceVisitor& visitor) override;

protected:
    void Start() override;

private:
    int64_t _gold = 0;
};
