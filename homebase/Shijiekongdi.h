/*
 * Groups a world's plots under its world type, so they are serialised together; without a list it
 * starts empty, and a given list is moved in rather than copied again.
 */
#pragma once
#include <optional>
#include <vector>

#include "engine/Json.h"
#include "homebase/Kongdi.h"
#include "runs/Shijieleixing.h"

// The plots of one world, in grid order.
class Shijiekongdi {
public:
    Shijieleixing Leixing = Shijieleixing::Yuanshishijie;
    std::vector<Kongdi> Kongdilist;

    Shijiekongdi() = default;
    explicit Shijiekongdi(Shijieleixing leixing, std::optional<std::vector<Kongdi>> kongdilist = std::nullopt)
        : Leixing(leixing), Kongdilist(kongdilist ? std::move(*kongdilist) : std::vector<Kongdi>{}) {}

    ENGINE_JSON(Leixing, Kongdilist)
};
