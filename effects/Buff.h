/*
 * Plain data with no effect code: the trigger and scene lists are held by value and the Shengxiao
 * fields travel with them, so a copy or a saved buff keeps its own progress.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "effects/Chufa.h"
#include "effects/Shiyongchangjing.h"
#include "engine/Json.h"

// One start-of-run buff: a row of the start-buff catalogue, or the run's chosen copy kept
// in the slot. The effect is chosen by Id.
class Buff {
public:
    std::string Name;
    std::string Miaoshu;
    int32_t Id = 0;
    // The member hides the enum of the same name inside the class, hence the leading :: on the
    // type.
    std::vector<::Chufa> Chufa;
    int64_t Mag = 0;
    std::vector<::Shiyongchangjing> Shiyongchangjing{::Shiyongchangjing::Tongyong};
    int64_t Shengxiaoshuzhi = 0;
    float Shengxiaobaifenbi = 0.0f;  // share applied so far
    bool Shengxiaozhong = false;

    Buff() = default;
    // A list given as none becomes a default, no triggers or the single scene Tongyong; a list
    // given but empty stays empty.
    Buff(int32_t id, std::string name, std::string miaoshu, std::optional<std::vector<::Chufa>> chufa,
         int64_t mag, std::optional<std::vector<::Shiyongchangjing>> shiyongchangjing,
         int64_t shengxiaoshuzhi, float shengxiaobaifenbi, bool shengxiaozhong)
        : Name(std::move(name)),
          Miaoshu(std::move(miaoshu)),
          Id(id),
          Chufa(chufa ? std::move(*chufa) : std::vector<::Chufa>{}),
          Mag(mag),
          Shiyongchangjing(shiyongchangjing ? std::move(*shiyongchangjing)
                                            : std::vector<::Shiyongchangjing>{::Shiyongchangjing::Tongyong}),
          Shengxiaoshuzhi(shengxiaoshuzhi),
          Shengxiaobaifenbi(shengxiaobaifenbi),
          Shengxiaozhong(shengxiaozhong) {}

    Buff Fuzhi() const { return *this; }

    ENGINE_JSON(Name, Miaoshu, Id, Chufa, Mag, Shiyongchangjing, Shengxiaoshuzhi, Shengxiaobaifenbi,
                Shengxiaozhong)
};
