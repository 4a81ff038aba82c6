#pragma once
#include "engine/Manager.h"
#include "homebase/Yanjiumeiju.h"

class GameData;

// The laboratory: the research that unlocks worlds, modes and shops.
class Yanjiusuo : public engine::Manager<Yanjiusuo> {
public:
    static constexpr const char* HostName = "GameManager";

    // Applies one level of technology `leixing` to `cundang` (none: the live slot) and
    // records it.
    virtual void Yanjiukeji(Yanjiumeiju /*leixing*/, GameData* /*cundang*/ = nullptr) {}
    // Refreshes the laboratory's part of the crafting panel.
    virtual void Jiayuangengxin() {}
    // Lists the technologies that can be researched.
    virtual void Xinjian() {}
};
