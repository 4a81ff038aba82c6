#pragma once
#include <cstdint>

#include "engine/Manager.h"

// The home base of the current world: the training-ground count a run reads.
class Jiayuan : public engine::Manager<Jiayuan> {
public:
    static constexpr const char* HostName = "GameManager";

    // The training grounds' weight in the run that starts: each one counts its level
    // plus 5. Written at every run start.
    int32_t xunlianchangshuliang = 0;
};
