#pragma once
#include <cstdint>

#include "engine/Json.h"

// A unit's rule that adjusts every arriving status of one id.
class EwaibiandongZhuangtai {
public:
    int32_t Id = 0;
    int64_t Cengshubiandong = 0;
    int64_t Baoliucengshu = 0;  // when above 0, copied into every arriving status of the id
    int64_t Chushicengshu = 0;
    int32_t ChushiTime = 0;
    float Cengshubeilv = 0.0f;  // arriving Mag becomes (1 + this) x Mag; at -1 or below, 0

    EwaibiandongZhuangtai() = default;
    explicit EwaibiandongZhuangtai(int32_t id, int64_t cengshubiandong = 0, int64_t baoliucengshu = 0,
                                   int64_t chushicengshu = 0, int32_t chushitime = 0,
                                   float cengshubeilv = 0.0f)
        : Id(id),
          Cengshubiandong(cengshubiandong),
          Baoliucengshu(baoliucengshu),
          Chushicengshu(chushicengshu),
          ChushiTime(chushitime),
          Cengshubeilv(cengshubeilv) {}

    EwaibiandongZhuangtai Fuzhi() const { return *this; }

    friend bool operator==(const EwaibiandongZhuangtai&, const EwaibiandongZhuangtai&) = default;

    ENGINE_JSON(Id, Cengshubiandong, Baoliucengshu, Chushicengshu, ChushiTime, Cengshubeilv)
};
