#pragma once
#include <cstdint>
#include <vector>

#include "engine/Manager.h"
#include "runs/Shijianliebiao.h"
#include "runs/Shijieleixing.h"

// The floor loop of a run: the next floor, its enemies, the save point and the start of
// every fight. For now the floors and the fight start; the event table and the story
// panel join it with the events' own work.
class Shijian : public engine::Manager<Shijian> {
public:
    static constexpr const char* HostName = "GameManager";

    std::vector<Shijianliebiao> shijianzidian;       // the event table
    std::vector<Shijianliebiao> youxishijianzidian;  // the run's event list

    // The worlds whose runs climb numbered floors (the maze world has rooms instead).
    static bool Pacengshijie(Shijieleixing shijie);

    // Goes to the next floor and starts its fight. Every caller passes null.
    void Xiayiceng(const std::vector<int32_t>* direnlist);
    // Creates the floor's enemies (from `direnlist`, or a fresh draw when null), saves
    // and starts the fight.
    void Shengchengdiren(const std::vector<int32_t>* direnlist);
    // Starts the fight on the units now on both sides; `chuansongmen`: a portal fight.
    void Kaishizhandou(bool chuansongmen);
};
