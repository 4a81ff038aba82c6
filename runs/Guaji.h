#pragma once
#include <cstdint>

#include "engine/Manager.h"

// The idle clock that drives the home base: the stored acceleration time that won fights
// and the pond add to, and the UTC clock its stamps are read from. The per-minute ticks
// and the offline catch-up join it with the idle clock's own work.
class Guaji : public engine::Manager<Guaji> {
public:
    static constexpr const char* HostName = "GuajiManager";
    static constexpr int32_t kJiasushijianshangxian = 86400;  // a day of stored seconds

    // Adds `shuzhi` seconds (negative to spend) to the live slot's acceleration time,
    // kept within [0, 86400]; no save.
    void Jiasushijianbiandong(int32_t shuzhi);

    // The UTC clock in whole seconds since 1970, the stamps of the idle clock's records.
    int64_t Huoqushijian() const;
};
