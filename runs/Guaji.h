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
    // The release stamp: no elapsed time is counted from before it.
    static constexpr int64_t fabushijian = 1761234660;

    // Adds `shuzhi` seconds (negative to spend) to the live slot's acceleration time,
    // kept within [0, 86400]; no save.
    void Jiasushijianbiandong(int32_t shuzhi);

    // Sets up the clock of the live slot (a new one, or an old one brought up to worlds):
    // the exit stamp is now and the release stamp is copied in. A current world never
    // stamped takes the global stamp and penalty over as its own, and the global ones
    // become 0, so the catch-up rests until the next pause or quit stamps the exit again.
    void Chushihua();

    // The offline catch-up, run when a slot is loaded and when the app resumes.
    virtual void Jisuanshijian() {}

    // The UTC clock in whole seconds since 1970, the stamps of the idle clock's records.
    int64_t Huoqushijian() const;

    // The clock counts play time, home-base ticks and the per-minute save only while
    // this is set; it stays off while the continue dialog waits.
    bool kaishijishi = false;
};
