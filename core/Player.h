#pragma once
#include <memory>
#include <vector>

#include "engine/Manager.h"

class Shuxing;

// The player's side of the run in progress. For now only the units standing on the
// field; the heroes' interface bindings, the run's gold and the display settings join
// it with the party's own work.
class Player : public engine::Manager<Player> {
public:
    static constexpr const char* HostName = "GameManager";

    // The player units on the field, in formation order. A unit that dies leaves it
    // unless it is the last one.
    std::vector<std::shared_ptr<Shuxing>> shuxinglist;
};
