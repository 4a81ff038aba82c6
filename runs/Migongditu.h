#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/Ref.h"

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
    // The extra end-of-fight buttons the party's cell offers.
    virtual std::vector<Jiaoxiaanniu> Jiancejiaoxia();
    // Moves the party one cell; false when the target is outside the grid.
    virtual bool Yidong(int32_t deltaX, int32_t deltaY);
};
