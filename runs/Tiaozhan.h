#pragma once
#include "engine/Manager.h"
#include "runs/Tiaozhanchufa.h"

class Shuxing;

// The active challenges of a run and what they do to it.
class Tiaozhan : public engine::Manager<Tiaozhan> {
public:
    static constexpr const char* HostName = "GameManager";

    // Lets every active challenge act on `danwei` at the moment `chufa`.
    virtual void Chufatiaozhan(Tiaozhanchufa /*chufa*/, Shuxing& /*danwei*/) {}

    // The challenge settlement of a won run; answers the reward factor, 1 plus a tenth per
    // active challenge. Without the challenge list there is no active challenge.
    virtual float Tiaozhanjiesuan() { return 1.0f; }
};
