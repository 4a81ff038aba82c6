#pragma once
#include "engine/Manager.h"
#include "runs/Tiaozhanchufa.h"

class Shuxing;

// The active challenges of a run and what they do to it.
class Tiaozhan : public engine::Manager<Tiaozhan> {
public:
    static constexpr const char* HostName = "GameManager";

    // Lets every active challenge act at the moment `chufa`: on the run's heroes and
    // boss at the run start (no unit), on the new enemy `danwei` when one is created.
    virtual void Chufatiaozhan(Tiaozhanchufa /*chufa*/, Shuxing* /*danwei*/) {}
    void Chufatiaozhan(Tiaozhanchufa chufa, Shuxing& danwei) { Chufatiaozhan(chufa, &danwei); }
};
