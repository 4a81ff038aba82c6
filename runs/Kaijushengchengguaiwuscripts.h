#pragma once
#include <memory>

#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/Ref.h"

class Shuxing;
class Playershuxing;

// The run start and the battle screen's information panels. The run start turns the
// picked heroes into ready units and resets every run-wide value (caps, the merchant,
// the gain rates, per-hero defaults, runes, equipment, skill pools, treasures, the boss,
// the challenges), then offers the start-battle button. The panels are rebuilt one side
// at a time whenever a side's units change.
class Kaijushengchengguaiwuscripts : public engine::Manager<Kaijushengchengguaiwuscripts> {
public:
    static constexpr const char* HostName = "GameManager";

    // Set in the scene: the start-battle button (a button on its root), the battle
    // screen's background that holds the unit panels, and the battle info frame that
    // holds the old-style panel, the skip button and the special text.
    engine::Ref<engine::Object> Kaishizhandouobj;
    engine::Ref<engine::Object> kaishiyouxibeijing;
    engine::Ref<engine::Object> zhandouxinxikuangbeijing;

    // ---- Run start. ----
    // Marks the run as started, disables the picked heroes' skill buttons, runs the run
    // start and shows the start-battle button bound to Yincang.
    void Xianshi();
    // The run-start sequence, in its fixed order.
    void Youxichushihua();
    // The run's skill refreshes and gain rates back to their start values.
    void Zengyichongzhi();
    // The per-hero defaults of a run: phase counters, crit, variance, equipment capacity,
    // element records, attack mode and race; in the demon world a new maze.
    void Yingxiongchushihua(const std::shared_ptr<Shuxing>& jichu);
    // The owned treasures: per-hero or once rules; in base-stats mode only the refreshes.
    void Baowuchushihua();
    // The start-battle button: the first maze room in the demon world, else the first
    // floor.
    void Yincang();
    void Miaoshuchushihua() {}

    // ---- Battle panels. ----
    // Rebuilds the panels of one side (true: the heroes). A side without units keeps
    // none.
    void Chuangjianxinxi(bool player);
    // One panel per unit of a side with several units; dead heroes get none.
    void Chuangjianduorenxinxi(bool player);
    // The panel of a side's only unit, in the old-style or the new layout.
    void Chuangjiandanrenxinxi(const std::shared_ptr<Shuxing>& jichu);
    // The hero's attack and skip buttons, appended to its binding, and its special text.
    void Chuangjiananniu(const std::shared_ptr<Playershuxing>& wanjia, const std::shared_ptr<Shuxing>& jichu);

    void VisitReferences(engine::ReferenceVisitor& visitor) override {
        visitor(Kaishizhandouobj);
        visitor(kaishiyouxibeijing);
        visitor(zhandouxinxikuangbeijing);
    }
};
