#pragma once
#include <cstdint>
#include <vector>

#include "engine/Manager.h"
#include "items/Shangpin.h"

// The run's merchant: the values each run starts it with, and the two entries a won
// fight and its end panel call.
class Shangdian : public engine::Manager<Shangdian> {
public:
    static constexpr const char* HostName = "GameManager";

    // Reset at every run start.
    int32_t shangdiandengji = 0;    // merchant level
    int32_t shuaxinshuliang = 0;    // offers per refresh
    bool shangdianxianshi = false;  // the merchant shows in this run
    // The merchant's story was shown once; kept in the slot's resource record.
    bool yifangwenshangdian = false;

    // Redraws the offers; `shoudong` false is the free restock after every won fight.
    virtual void Shuaxinwupin(bool shoudong);
    // Opens the merchant's panel (the end panel's "商店").
    virtual void Dakaishangdian();

    // The offers on show, the price factor and whether the merchant's coming was
    // foretold; kept in the run snapshot.
    std::vector<::Shangpin> Shuaxinshangpinlist;
    float jiage = 1.0f;
    bool yiyuceshangdian = false;
};
