#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "items/Xiaohaowu.h"
#include "runs/Shijieleixing.h"

// One recipe of the equipment factory: it makes the equipment template of its own Id.
// Never saved.
class Zhuangbeipeifang {
public:
    int32_t Id = 0;
    int32_t Shouhuoid = 0;  // never set or read
    std::string Name;       // the list's and the detail's name; the piece takes its template's
    std::string Miaoshu;    // never read
    std::vector<Xiaohaowu> Xiaohaolist;
    int32_t Gold = 0;  // price in the current world's gold item
    int32_t Xuqiudengji = 0;
    // Worlds that list the recipe: Tongyong is every world, Wu none.
    std::vector<Shijieleixing> Kejianzaoshijie{Shijieleixing::Tongyong};

    Zhuangbeipeifang() = default;
    // A missing material list is empty, a missing world list every world.
    Zhuangbeipeifang(int32_t id, int32_t shouhuoid, std::string name, std::string miaoshu,
                     std::optional<std::vector<Xiaohaowu>> xiaohaolist, int32_t gold, int32_t xuqiudengji,
                     std::optional<std::vector<Shijieleixing>> kejianzaoshijie)
        : Id(id),
          Shouhuoid(shouhuoid),
          Name(std::move(name)),
          Miaoshu(std::move(miaoshu)),
          Xiaohaolist(xiaohaolist ? std::move(*xiaohaolist) : std::vector<Xiaohaowu>{}),
          Gold(gold),
          Xuqiudengji(xuqiudengji),
          Kejianzaoshijie(kejianzaoshijie ? std::move(*kejianzaoshijie)
                                          : std::vector<Shijieleixing>{Shijieleixing::Tongyong}) {}
};
