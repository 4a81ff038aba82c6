#pragma once
#include <cstdint>
#include <string>

#include "engine/Json.h"

// One good of the out-of-run shop: a template, or a current offer of the slot.
class Juwaishangpin {
public:
    int32_t Id = 0;        // item id
    std::string Name;      // empty: the item's own name
    int64_t Gold = 0;      // price in mana crystals; 0 when paid in world crystal
    int64_t Crystal = 0;   // price in the world's crystal; 0 when paid in mana crystals
    int64_t Shuliang = 0;  // items per purchase
    int32_t Chushoucishu = 0;
    int32_t Shengyugoumaicishu = 0;  // purchases left
    float Bodongmin = 0.0f;
    float Bodongmax = 0.0f;
    // Which drawn offer this is: a shop row finds its own offer by it, never another one
    // with equal values. 0 until the shop names it. Not saved, so the offers a load or a
    // slot switch brings are none of the rows on show.
    uint64_t Biaoshi = 0;

    Juwaishangpin() = default;
    Juwaishangpin(int32_t id, std::string name, int64_t gold, int64_t crystal, int64_t shuliang,
                  int32_t chushoucishu, int32_t shengyugoumaicishu, float bodongmin, float bodongmax)
        : Id(id),
          Name(std::move(name)),
          Gold(gold),
          Crystal(crystal),
          Shuliang(shuliang),
          Chushoucishu(chushoucishu),
          Shengyugoumaicishu(shengyugoumaicishu),
          Bodongmin(bodongmin),
          Bodongmax(bodongmax) {}

    Juwaishangpin Fuzhi() const { return *this; }

    ENGINE_JSON(Id, Name, Gold, Crystal, Shuliang, Chushoucishu, Shengyugoumaicishu, Bodongmin, Bodongmax)
};
