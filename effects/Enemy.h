#pragma once
#include <memory>
#include <vector>

#include "engine/Manager.h"

class Shuxing;

// The enemy side of the current fight. For now only the units on the field; the
// creation and scaling of enemies join it with the enemies' own work.
class Enemy : public engine::Manager<Enemy> {
public:
    static constexpr const char* HostName = "GameManager";

    // The enemy units of the current fight in formation order. A dying unit leaves it
    // unless it is the last one.
    std::vector<std::shared_ptr<Shuxing>> shuxinglist;
};
