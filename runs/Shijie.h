#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Json.h"
#include "engine/Vector.h"
#include "runs/Shijieleixing.h"

// One world: a row of the world table, or the slot's progress record of that world.
class Shijie {
public:
    Shijieleixing Leixing = Shijieleixing::Yuanshishijie;
    std::string Name;
    std::string Miaoshu;
    bool Jiesuo = false;
    engine::Vec2 Weizhi;  // place on the star map
    float Size = 0.0f;
    int32_t Zuigaotongguannandu = -1;  // best cleared difficulty per mode; -1: none
    bool Yijinru = false;
    int64_t Wendu = 0;
    // The world's gold and crystal items, and its two home-base currencies. They come
    // from the world table and are not saved.
    std::pair<int32_t, int32_t> Shijiehuobi{0, 0};
    std::pair<int32_t, int32_t> Jiayuanhuobi{0, 0};
    int32_t Hunluannandu = -1;
    int32_t Yuanshinandu = -1;
    int64_t lastEnterTime = 0;  // UTC seconds; 0: not stamped
    int64_t chengfashijian = 0;
    std::vector<int32_t> Jueselist;  // heroes that belong to the world
    int32_t Suipianid = -1;          // fragment item; -1: none

    Shijie() = default;
    Shijie(Shijieleixing leixing, std::string name, std::string miaoshu, bool jiesuo, engine::Vec2 weizhi,
           float size, int32_t zuigaotongguannandu, bool yijinru, int64_t wendu,
           std::pair<int32_t, int32_t> shijiehuobi, std::pair<int32_t, int32_t> jiayuanhuobi,
           int32_t hunluannandu, int32_t yuanshinandu, std::optional<std::vector<int32_t>> jueselist,
           int32_t suipianid)
        : Leixing(leixing),
          Name(std::move(name)),
          Miaoshu(std::move(miaoshu)),
          Jiesuo(jiesuo),
          Weizhi(weizhi),
          Size(size),
          Zuigaotongguannandu(zuigaotongguannandu),
          Yijinru(yijinru),
          Wendu(wendu),
          Shijiehuobi(shijiehuobi),
          Jiayuanhuobi(jiayuanhuobi),
          Hunluannandu(hunluannandu),
          Yuanshinandu(yuanshinandu),
          Jueselist(jueselist ? std::move(*jueselist) : std::vector<int32_t>{}),
          Suipianid(suipianid) {}

    // A slot's copy of a table row: the idle clock's stamp and penalty start again at 0,
    // and the hero list stays with the table.
    Shijie Fuzhi() const {
        Shijie copy = *this;
        copy.lastEnterTime = 0;
        copy.chengfashijian = 0;
        copy.Jueselist.clear();
        return copy;
    }

    ENGINE_JSON(Leixing, Name, Miaoshu, Jiesuo, Weizhi, Size, Zuigaotongguannandu, Yijinru, Wendu,
                Hunluannandu, Yuanshinandu, lastEnterTime, chengfashijian, Jueselist, Suipianid)
};
