#pragma once
#include "engine/Manager.h"

class GameData;

// The daily login: the reset that starts each new UTC day of a slot.
class Meiridenglu : public engine::Manager<Meiridenglu> {
public:
    static constexpr const char* HostName = "GameManager";

    // The daily check of `cundang` (none: the live slot). A new slot is stamped by its
    // first call without a day being counted; later calls reset the day once a new UTC
    // day has begun.
    virtual void CheckDailyReset(GameData* cundang = nullptr);
};
