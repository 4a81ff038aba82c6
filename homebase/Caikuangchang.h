#pragma once
#include <cstdint>

#include "engine/Manager.h"
#include "homebase/Jiayuan.h"

// The mine's panel and its module table. Progress, harvest and the ore pools come with
// the mine's own work; the home screen already calls its refresh and lists its modules.
class Caikuangchang : public engine::Manager<Caikuangchang> {
public:
    static constexpr const char* HostName = "GameManager";

    Caikuangchang();

    // The mine's modules: the liquid and the gas pipes.
    Gaizaobiao gaizaozidian;

    virtual void Jiayuangengxin() {}
    // Harvests every full batch of `kongdi` (none: the open plot); answers the number
    // of items added.
    virtual int64_t Shouhuo(Kongdi* /*kongdi*/ = nullptr) { return 0; }
};
