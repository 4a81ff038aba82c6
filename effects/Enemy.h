#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Manager.h"

class Shuxing;
class Enemyshuxing;

// The enemy side of the current fight. For now the units on the field and their records;
// the creation and scaling of enemies join it with the enemies' own work.
class Enemy : public engine::Manager<Enemy> {
public:
    static constexpr const char* HostName = "GameManager";

    // The enemies of the current fight, in the order of the ids they were made from.
    std::vector<std::shared_ptr<Enemyshuxing>> direnliebiao;
    // The enemy units of the current fight in formation order. A dying unit leaves it
    // unless it is the last one.
    std::vector<std::shared_ptr<Shuxing>> shuxinglist;

    // Builds the fight's enemies from monster ids (null: none), scaled by `beilv`, or by
    // a multiplier of floor and difficulty when it is 0 or less.
    virtual void Direnshengcheng(const std::vector<int32_t>* list, float beilv);
};
