#pragma once
#include "engine/Manager.h"

// The training-ground panel. Training comes with its own work; the home screen already
// calls its refresh.
class Xunlianchang : public engine::Manager<Xunlianchang> {
public:
    static constexpr const char* HostName = "GameManager";

    virtual void Xunlianchanggengxin() {}
};
