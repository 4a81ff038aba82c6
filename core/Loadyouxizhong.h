#pragma once
#include "engine/Manager.h"

class GameData;

// The snapshot of a run in progress inside a slot (`loadcundang`) and the continue
// dialog. So far the entry that every save calls and the resume flag.
class Loadyouxizhong : public engine::Manager<Loadyouxizhong> {
public:
    static constexpr const char* HostName = "GameManager";

    // True only while a saved run is being resumed: its first floor step fights the
    // saved floor again on the saved draw.
    bool jiazaiyouxi = false;

    // Copies the run's manager fields into `cundang->loadcundang` (none: the live
    // record). Not built yet: the run's managers it copies from do not exist, so it
    // takes nothing and the slot keeps the snapshot it had.
    void Youxizhongsave(GameData* cundang = nullptr);
};
