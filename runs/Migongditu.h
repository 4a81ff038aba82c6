#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/OrderedMap.h"
#include "engine/Ref.h"
#include "runs/Migongfangjian.h"

// The demon-world maze and its map window. For now the entries the end-of-fight panel
// and the battle screen call, and the panel's arrow list; the grid, the rooms and the
// drawing join it with the maze's own work.
class Migongditu : public engine::Manager<Migongditu> {
public:
    static constexpr const char* HostName = "GameManager";

    // One extra end-of-fight button of the party's cell: its caption and its action.
    using Jiaoxiaanniu = std::pair<std::string, std::function<void()>>;

    // The arrow buttons of the end-of-fight panel; whoever rebuilds the panel destroys them.
    std::vector<engine::Ref<engine::Object>> yidongobjlist;

    // true toggles the map window, false hides it.
    virtual void Xianshiditu(bool xianshi);
    // Generates a new maze of that size, each free cell drawn by the room weights in
    // their insertion order; the party stands on the start cell.
    virtual void Shengchengditu(int32_t mapWidth, int32_t mapHeight,
                                const engine::OrderedMap<Migongfangjian, float>& gailv);
    // The party enters the room of its cell; `jiazaiyouxi`: as the first room of a run.
    virtual void Jinrufangjian(bool jiazaiyouxi);
    // The extra end-of-fight buttons the party's cell offers.
    virtual std::vector<Jiaoxiaanniu> Jiancejiaoxia();
    // Moves the party one cell; false when the target is outside the grid.
    virtual bool Yidong(int32_t deltaX, int32_t deltaY);
};
