#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "skills/Choujiangjineng.h"

// A named stored set: which owned skills were active when the set was last saved.
class Chucunjineng {
public:
    std::string Name;
    std::vector<::Choujiangjineng> Choujiangjineng;  // in owned-list order

    Chucunjineng() = default;
    Chucunjineng(std::string name, std::optional<std::vector<::Choujiangjineng>> choujiangjineng)
        : Name(std::move(name)),
          Choujiangjineng(choujiangjineng ? std::move(*choujiangjineng) : std::vector<::Choujiangjineng>{}) {}

    ENGINE_JSON(Name, Choujiangjineng)
};
