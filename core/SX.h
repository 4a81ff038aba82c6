#pragma once
#include <cstdint>
#include <string>

#include "engine/Json.h"

// The persistent record of one hero in a save slot. Only its identity is here so far;
// the training levels, experience, extra points and needs come with the hero roster.
class SX {
  public:
    int32_t ID = 0;
    std::string NAME;

    ENGINE_JSON(ID, NAME)
};
