#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "items/Xiaohaowu.h"
#include "runs/Shijieleixing.h"

// One building module: a row of a module table, or an installed copy on a plot.
class Gaizaolei {
public:
    int32_t Id = 0;
    std::string Name;
    std::string Miaoshu;
    int32_t Level = 0;
    int32_t Dengjishangxian = 0;
    std::vector<Xiaohaowu> Xiaohaolist;  // the price of one level
    std::vector<int32_t> Qianzhigaizaolist;
    // Modules that exclude this one; the exclusion holds both ways.
    std::vector<int32_t> Chongtugaizaolist;
    std::vector<Shijieleixing> Kejianzaoshijie{Shijieleixing::Tongyong};

    Gaizaolei() = default;
    Gaizaolei(int32_t id, std::string name, std::string miaoshu, int32_t level, int32_t dengjishangxian,
              std::optional<std::vector<Xiaohaowu>> xiaohaolist,
              std::optional<std::vector<int32_t>> qianzhigaizaolist,
              std::optional<std::vector<int32_t>> chongtugaizaolist,
              std::optional<std::vector<Shijieleixing>> kejianzaoshijie)
        : Id(id),
          Name(std::move(name)),
          Miaoshu(std::move(miaoshu)),
          Level(level),
          Dengjishangxian(dengjishangxian),
          Xiaohaolist(xiaohaolist ? std::move(*xiaohaolist) : std::vector<Xiaohaowu>{}),
          Qianzhigaizaolist(qianzhigaizaolist ? std::move(*qianzhigaizaolist) : std::vector<int32_t>{}),
          Chongtugaizaolist(chongtugaizaolist ? std::move(*chongtugaizaolist) : std::vector<int32_t>{}),
          Kejianzaoshijie(kejianzaoshijie ? std::move(*kejianzaoshijie)
                                          : std::vector<Shijieleixing>{Shijieleixing::Tongyong}) {}

    // Every list is held by value, so the copy shares nothing.
    Gaizaolei Fuzhi() const { return *this; }

    ENGINE_JSON(Id, Name, Miaoshu, Level, Dengjishangxian, Xiaohaolist, Qianzhigaizaolist, Chongtugaizaolist,
                Kejianzaoshijie)
};
