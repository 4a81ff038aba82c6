#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Json.h"

class Shuxing;

// One piece of equipment. Only the fields the combat unit reads are here so far; the
// rest of the record comes with the equipment rules.
class Zhuangbeishuxing {
  public:
    std::weak_ptr<Shuxing> Zhuangbeizhe;  // the wearing unit; not saved
    std::vector<int32_t> Zhuangbeizheid;  // ids of the wearing units
    int64_t JCSpeed = 0;
    int64_t EwaiSpeed = 0;
    float BfbSpeed = 0.0f;

    ENGINE_JSON(Zhuangbeizheid, JCSpeed, EwaiSpeed, BfbSpeed)
};
