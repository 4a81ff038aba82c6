#pragma once
#include <cstdint>

#include "engine/Json.h"
#include "runs/Shijieleixing.h"

// One reward of a challenge, earned by clearing a run at Nandu or above with the
// challenge active.
class Tiaozhanjiangli {
public:
    int32_t Id = 0;  // reward kind
    int32_t Nandu = 0;
    bool Yilingqu = false;   // claimed
    bool Chenggong = false;  // earned
    int32_t Shuliang = 0;
    int32_t Level = 0;
    Shijieleixing Kejianzaoshijie = Shijieleixing::Yuanshishijie;  // detail screen that shows it
    bool Changzhu = false;                                         // granted at every qualifying settlement

    Tiaozhanjiangli() = default;
    Tiaozhanjiangli(int32_t id, int32_t nandu, bool yilingqu, bool chenggong, int32_t shuliang, int32_t level,
                    Shijieleixing kejianzaoshijie, bool changzhu)
        : Id(id),
          Nandu(nandu),
          Yilingqu(yilingqu),
          Chenggong(chenggong),
          Shuliang(shuliang),
          Level(level),
          Kejianzaoshijie(kejianzaoshijie),
          Changzhu(changzhu) {}

    Tiaozhanjiangli Fuzhi() const { return *this; }

    ENGINE_JSON(Id, Nandu, Yilingqu, Chenggong, Shuliang, Level, Kejianzaoshijie, Changzhu)
};
