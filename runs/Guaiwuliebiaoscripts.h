#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Manager.h"
#include "engine/OrderedMap.h"
#include "runs/Guaiwushuxing.h"
#include "runs/Shijieleixing.h"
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
    // The extra enemy multiplier of the current draw.
    float ewaibeilv = 1.0f;

    // World to its pools (Guaiwubiao::Qianqichi, Houqichi, Bosschi) of monster ids.
    engine::OrderedMap<Shijieleixing, engine::OrderedMap<int32_t, std::vector<int32_t>>> shengchengzidian;
    // World to the last floor that draws from the early pool; missing: 24.
    engine::OrderedMap<Shijieleixing, int32_t> loucengzidian;
    // World to its boss floors; missing: the run's last floor alone.
    engine::OrderedMap<Shijieleixing, std::vector<int32_t>> bossloucengzidian;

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

    // Draws the current floor's monster ids by world, floor, boss floor and endless
    // stage. A world without pools draws nothing.
    virtual std::vector<int32_t> Shengchengdirenleixing(int32_t chouqushuliang);
    // Draws `shuliang` ids of `idPool` into gwid and records `beilv`; a boss draw sets the
    // fight's boss flag (and never clears it).
    std::vector<int32_t> ChouquDiren(const std::vector<int32_t>& idPool, int32_t shuliang, float beilv,
                                     bool isBoss, bool kechongfu);
    // The weighted draw over the slot's spawn weights; without repeats it may answer
    // fewer than asked.
    std::vector<int32_t> Suijichouqu(const std::vector<int32_t>& intlist, int32_t chouqushuliang,
                                     bool kechongfu);
    // `index` `shuliang` times, as the current draw; the boss flag is left alone.
    std::vector<int32_t> BOSSgetrandomid(int32_t index, int32_t shuliang);
    // The share of monster `jianceid` in the drawable weight of a pool.
    float Jisuanquanzhong(const std::vector<int32_t>& intlist, int32_t jianceid);
    // Excludes a monster from draws unless that would leave one of its pools with no
    // drawable member; answers whether it did. The caller saves.
    bool YichuDiren(int32_t id);

protected:
    void Awake() override;
};
