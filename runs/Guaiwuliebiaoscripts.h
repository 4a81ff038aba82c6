#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Manager.h"
#include "engine/OrderedMap.h"
#include "runs/Guaiwushuxing.h"
#include "runs/Xilie.h"

class GameData;

// The monster catalogue, the race names and the floors' draws.
class Guaiwuliebiaoscripts : public engine::Manager<Guaiwuliebiaoscripts> {
public:
    static constexpr const char* HostName = "GameManager";

    // Monster id to its row, in catalogue order.
    engine::OrderedMap<int32_t, Guaiwushuxing> guaiwuzidian;
    engine::OrderedMap<Xilie, std::string> zhongzuzidian;
    // The monster ids of the current draw, kept so a resumed fight is rebuilt from them.
    std::vector<int32_t> gwid;
    // The boss of the current run.
    int32_t boss = 0;

    // Builds the catalogue, the race names and the spawn tables afresh.
    void Chushihuadiren();
    // Empties the monster dictionary and fills it with every row of the catalogue.
    void Chongxiezidian();
    // Appends to the current slot's monster records a copy of every catalogue row whose
    // id it lacks, in catalogue order. Records already there stay as they are, those of
    // ids the catalogue no longer has too. Does not save.
    void Jianchacundang();
    // The slot's record of monster `id` (the first one), or nullptr.
    static Guaiwushuxing* Cundangjilu(GameData& data, int32_t id);

    // Draws the current floor's monster ids.
    virtual std::vector<int32_t> Shengchengdirenleixing(int32_t chouqushuliang);

protected:
    void Awake() override;
};
