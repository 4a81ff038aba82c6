#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Manager.h"

class Shuxing;
class Enemyshuxing;

// The enemy side of the current fight: building the enemies from monster ids, scaled by
// difficulty, floor and endless stage, and the units on the field.
class Enemy : public engine::Manager<Enemy> {
public:
    static constexpr const char* HostName = "GameManager";

    // The enemies of the current fight, in the order of the ids they were made from.
    // Shared, so the units' links to their records hold while the list grows.
    std::vector<std::shared_ptr<Enemyshuxing>> direnliebiao;
    // The enemy units of the current fight in formation order. A dying unit leaves it
    // unless it is the last one.
    std::vector<std::shared_ptr<Shuxing>> shuxinglist;
    // The units on the field are the slot's saved portal enemies themselves: a unit that
    // leaves the field leaves the saved list too, so the file never keeps a dead enemy.
    // Set by the portal pick, cleared when the next enemies are built.
    bool chuansongmenzhandou = false;

    // Builds the fight's enemies from monster ids (null: none), scaled by `beilv`, or by
    // a multiplier of floor and difficulty when it is 0 or less. Ids that are no monster
    // are left out.
    virtual void Direnshengcheng(const std::vector<int32_t>* list, float beilv);
    // The multiplier of floor, difficulty, the draw and the endless stage; in endless
    // mode it also gives `jichu` its common skills.
    float Beilvtiaozheng(Shuxing& jichu);

    // Gives `jichu` its skills: the fixed ones of its monster id, each for a skill point;
    // the points left as random levels of the skills with room below their caps; then,
    // free, the skills of each of its races at its row's Texing. Every skill is a copy of
    // a catalogue row of its own.
    virtual void Jinengshengcheng(Shuxing& jichu);
    // Gives `jichu` `shuliang` common skills at `level`, each for a skill point: the first
    // of the shuffled pool of drawable general skills (the special pool when
    // `teshujineng`). A skill that does not fit its list is not added.
    virtual void Tongyongjineng(Shuxing& jichu, int32_t shuliang, int32_t level, bool teshujineng);

private:
    void Shezhi(Shuxing& danwei, Enemyshuxing& jilu, float beilv);
};
