#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runs/Shijieleixing.h"

// One by-product of a crop: per harvest cycle, `Shuliang` of item `Id` with chance `Jilv`.
struct Fuchanwuhang {
    int32_t Id = 0;
    float Jilv = 0.0f;
    int64_t Shuliang = 0;
};

// One crop of the farm's catalogue.
class Zuowuliebiao {
public:
    int32_t Id = 0;
    std::string Name;
    std::string Miaoshu;
    int32_t Shengzhangshijian = 0;  // ticks per harvest cycle
    int32_t Shouhuoshuliang = 0;    // items per cycle before the mastery factor
    int32_t Shuifenxiaohao = 0;     // never consumed
    int32_t Shouhuoid = 0;
    int32_t Xuqiudengji = 0;
    bool Jiesuo = false;
    bool Jiacheng = false;
    // Copies share these two lists with the row they came from, so they are read-only.
    std::shared_ptr<const std::vector<Shijieleixing>> Kejianzaoshijie;
    std::shared_ptr<const std::vector<Fuchanwuhang>> Fuchanwu;

    Zuowuliebiao()
        : Kejianzaoshijie(std::make_shared<const std::vector<Shijieleixing>>()),
          Fuchanwu(std::make_shared<const std::vector<Fuchanwuhang>>()) {}
    // The harvest item comes second, before the name: the order the catalogue was written in.
    Zuowuliebiao(int32_t id, int32_t shouhuoid, std::string name, std::string miaoshu,
                 int32_t shengzhangshijian, int32_t shouhuoshuliang, int32_t shuifenxiaohao,
                 int32_t xuqiudengji, bool jiesuo, bool jiacheng,
                 std::optional<std::vector<Shijieleixing>> kejianzaoshijie,
                 std::optional<std::vector<Fuchanwuhang>> fuchanwu)
        : Id(id),
          Name(std::move(name)),
          Miaoshu(std::move(miaoshu)),
          Shengzhangshijian(shengzhangshijian),
          Shouhuoshuliang(shouhuoshuliang),
          Shuifenxiaohao(shuifenxiaohao),
          Shouhuoid(shouhuoid),
          Xuqiudengji(xuqiudengji),
          Jiesuo(jiesuo),
          Jiacheng(jiacheng),
          Kejianzaoshijie(std::make_shared<const std::vector<Shijieleixing>>(
              kejianzaoshijie ? std::move(*kejianzaoshijie) : std::vector<Shijieleixing>{})),
          Fuchanwu(std::make_shared<const std::vector<Fuchanwuhang>>(
              fuchanwu ? std::move(*fuchanwu) : std::vector<Fuchanwuhang>{})) {}

    // The values copied, the two lists shared.
    Zuowuliebiao Fuzhi() const { return *this; }
};
