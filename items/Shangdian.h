#pragma once
#include "engine/Manager.h"

// The run's merchant. For now the two entries a won fight and its end panel call; the
// offers, the panel and the purchases join it with the shops' own work.
class Shangdian : public engine::Manager<Shangdian> {
public:
    static constexpr const char* HostName = "GameManager";

    // Redraws the offers; `shoudong` false is the free restock after every won fight.
    virtual void Shuaxinwupin(bool shoudong);
    // Opens the merchant's panel (the end panel's "商店").
    virtual void Dakaishangdian();
};
