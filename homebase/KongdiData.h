#pragma once
#include <cstdint>

#include "engine/Json.h"

// A plot as the old save layout kept it. Only the save migration reads these, turning
// each into a Kongdi (Teshuzhi1 becomes its Nengliang).
class KongdiData {
public:
    int32_t Id = 0;
    int32_t Level = 0;
    bool Shiyongzhong = false;
    int32_t Jindu = 0;
    int32_t Jindushangxian = 0;
    int32_t Teshuzhi1 = 0;
    int32_t Teshuzhi2 = 0;
    int32_t Teshuzhi3 = 0;
    int32_t Teshuzhi4 = 0;
    int32_t Shiyongid = 0;

    KongdiData() = default;
    KongdiData(int32_t id, int32_t level, bool shiyongzhong, int32_t jindu, int32_t jindushangxian,
               int32_t teshuzhi1, int32_t teshuzhi2, int32_t teshuzhi3, int32_t teshuzhi4, int32_t shiyongid)
        : Id(id),
          Level(level),
          Shiyongzhong(shiyongzhong),
          Jindu(jindu),
          Jindushangxian(jindushangxian),
          Teshuzhi1(teshuzhi1),
          Teshuzhi2(teshuzhi2),
          Teshuzhi3(teshuzhi3),
          Teshuzhi4(teshuzhi4),
          Shiyongid(shiyongid) {}

    ENGINE_JSON(Id, Level, Shiyongzhong, Jindu, Jindushangxian, Teshuzhi1, Teshuzhi2, Teshuzhi3, Teshuzhi4,
                Shiyongid)
};
