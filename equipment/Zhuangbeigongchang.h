#pragma once
#include "engine/Manager.h"

// The equipment factory's panel. Making equipment comes with the factory's own work; the
// home screen already calls its refresh.
class Zhuangbeigongchang : public engine::Manager<Zhuangbeigongchang> {
public:
    static constexpr const char* HostName = "GameManager";

    virtual void Jiayuangengxin() {}
};
