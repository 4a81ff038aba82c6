#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Manager.h"
#include "runs/Shijianliebiao.h"
#include "runs/Shijieleixing.h"

// The floor loop of a run: the next floor, its enemies, the save point and the start of
// every fight, and the battle screen's story panel. For now the floors, the fight start
// and showing a story at once; the event table joins it with the events' own work.
class Shijian : public engine::Manager<Shijian> {
public:
    static constexpr const char* HostName = "GameManager";

    // The worlds whose runs climb numbered floors (the maze world has rooms instead).
    static bool Pacengshijie(Shijieleixing shijie);

    // Goes to the next floor and starts its fight. Every caller passes null.
    void Xiayiceng(const std::vector<int32_t>* direnlist);
    // Creates the floor's enemies (from `direnlist`, or a fresh draw when null), saves
    // and starts the fight.
    void Shengchengdiren(const std::vector<int32_t>* direnlist);
    // Starts the fight on the units now on both sides; `chuansongmen`: a portal fight.
    void Kaishizhandou(bool chuansongmen);
    // Shows `s` at once in the battle screen's story panel, which its own close button
    // hides.
    void Gushixianshi(std::string_view s);

    // The run's event state, kept in the run snapshot: the event drawn, its two working
    // values, the hidden-boss, item and special-fight markers, and the event table with
    // the run's own list.
    int32_t suijiid = 0;
    int32_t teshuzhi1 = 0;
    int32_t teshuzhi2 = 0;
    int32_t yincangbossshijian = 0;
    bool wupinshijian = false;
    bool teshuzhandoushijian = false;
    std::vector<Shijianliebiao> shijianzidian;
    std::vector<Shijianliebiao> youxishijianzidian;
};
