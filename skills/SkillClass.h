#pragma once
#include <memory>
#include <string>

#include "engine/Manager.h"

class Jineng;
class Shuxing;

// In-run skills: learning, offers and the battle skill buttons. For now only the entry
// the party display calls; it answers nothing until the skill buttons' own work fills it.
class SkillClass : public engine::Manager<SkillClass> {
public:
    static constexpr const char* HostName = "GameManager";

    // Destroys and rebuilds the unit's skill buttons.
    void Chongjianjineng(const std::shared_ptr<Shuxing>& /*jichu*/) {}
    // New learn offers for the hero (`shoudong` false: the free draw after a won fight).
    void Shuaxinjineng(const std::shared_ptr<Shuxing>& /*jichu*/, bool /*shoudong*/) {}
    // Opens the skill-learn window for the hero.
    void Dakaichuangkou(const std::shared_ptr<Shuxing>& /*jichu*/) {}

    // The bracketed facts that precede a skill's description wherever it is shown:
    // targets (while party fights are shown), critical hits, on-hit effects, passive
    // kind and cooldown, use under control, the level cap.
    static std::string Jinengbiaoqianxianshi(const Jineng& jineng);
};
