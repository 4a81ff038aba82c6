/*
 * Describes a technology and serves in two roles: as a catalogue row it gives cap, cost and
 * conditions, and as a slot entry it adds the level reached. The laboratory copies a catalogue row
 * with Fuzhi, sets the level on the copy and stores it in the slot. ENGINE_JSON lists the fields
 * that take part in the JSON form.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Json.h"
#include "homebase/Yanjiumeiju.h"
#include "items/Xiaohaowu.h"
#include "runs/Shijieleixing.h"

// One technology: a row of the laboratory catalogue, or the slot's copy holding the
// researched level.
class Yanjiulei {
public:
    Yanjiumeiju Leixing = Yanjiumeiju::Moren;
    std::string Name;
    std::string Miaoshu;
    int32_t Level = 0;
    int32_t Dengjishangxian = 0;  // 1000000: uncapped
    // Research points for one level, taken from the open plot's Nengliang; 0 means that no points
    // are asked for.
    int32_t Xiaohaonengliang = 0;
    std::vector<Xiaohaowu> Xiaohaolist;  // cost of the first level
    // Worlds where it is offered. Tongyong matches every world, whereas an empty list matches
    // none.
    std::vector<Shijieleixing> Kejianzaoshijie{Shijieleixing::Tongyong};
    bool Kaifang = false;
    // Prerequisites: a technology and the level it must have reached.
    std::vector<std::pair<Yanjiumeiju, int32_t>> Qianzhikeji;

    // Leaves Kaifang false and the cap at 0, so a default object counts as closed and already at
    // its cap.
    Yanjiulei() = default;
    // For the optional arguments, nullopt selects the default: no cost, every world, no
    // prerequisites. An empty world list that is passed explicitly is kept empty.
    Yanjiulei(Yanjiumeiju leixing, std::string name, std::string miaoshu, int32_t level,
              int32_t dengjishangxian, int32_t xiaohaonengliang,
              std::optional<std::vector<Xiaohaowu>> xiaohaolist,
              std::optional<std::vector<Shijieleixing>> kejianzaoshijie, bool kaifang,
              std::optional<std::vector<std::pair<Yanjiumeiju, int32_t>>> qianzhikeji)
        : Leixing(leixing),
          Name(std::move(name)),
          Miaoshu(std::move(miaoshu)),
          Level(level),
          Dengjishangxian(dengjishangxian),
          Xiaohaonengliang(xiaohaonengliang),
          Xiaohaolist(xiaohaolist ? std::move(*xiaohaolist) : std::vector<Xiaohaowu>{}),
          Kejianzaoshijie(kejianzaoshijie ? std::move(*kejianzaoshijie)
                                          : std::vector<Shijieleixing>{Shijieleixing::Tongyong}),
          Kaifang(kaifang),
          Qianzhikeji(qianzhikeji ? std::move(*qianzhikeji)
                                  : std::vector<std::pair<Yanjiumeiju, int32_t>>{}) {}

    // A full copy including the vectors, so changing its level or lists leaves the source row
    // alone.
    Yanjiulei Fuzhi() const { return *this; }

    ENGINE_JSON(Leixing, Name, Miaoshu, Level, Dengjishangxian, Xiaohaonengliang, Xiaohaolist,
                Kejianzaoshijie, Kaifang, Qianzhikeji)
};
