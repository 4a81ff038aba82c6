#pragma once
#include <optional>
#include <vector>

#include "engine/Json.h"
#include "items/Wupinshuxing.h"
#include "runs/Shijieleixing.h"

// The bag of one world: its entries in the order they were first added.
class Shijiewupin {
public:
    Shijieleixing Leixing = Shijieleixing::Yuanshishijie;
    std::vector<Wupinshuxing> Wupinlist;

    Shijiewupin() = default;
    explicit Shijiewupin(Shijieleixing leixing,
                         std::optional<std::vector<Wupinshuxing>> wupinlist = std::nullopt)
        : Leixing(leixing), Wupinlist(wupinlist ? std::move(*wupinlist) : std::vector<Wupinshuxing>{}) {}

    ENGINE_JSON(Leixing, Wupinlist)
};
