#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "homebase/Gaizaolei.h"
#include "items/Wupinshuxing.h"
#include "runs/Shijieleixing.h"

// One plot of a world's home base with the building on it (Id 0: empty), or the
// catalogue row of a building kind. On a plot only Id to Miaoshu, the modules and the
// stored items carry state; the catalogue row of the plot's Id decides the rest.
class Kongdi {
public:
    int32_t Id = 0;
    int32_t Level = 0;
    bool Shiyongzhong = false;
    int32_t Jindu = 0;
    int32_t Jindushangxian = 0;
    // Stored energy. Older files name the member Teshuzhi1; both names are read.
    int32_t Nengliang = 0;
    int32_t Teshuzhi2 = 0;
    int32_t Teshuzhi3 = 0;
    int32_t Teshuzhi4 = 0;
    int32_t Shiyongid = 0;
    std::string Name;
    std::string Miaoshu;
    bool Weiyi = false;
    std::vector<Gaizaolei> Gaizaolist;
    std::vector<Shijieleixing> Kejianzaoshijie{Shijieleixing::Tongyong};
    std::vector<Wupinshuxing> Neizhiwupin;
    int32_t Dengjishangxian = 0;
    bool Jiesuo = false;

    // Not saved: the mark the home-base screen gives a live plot it keeps a handle to.
    // Moving the plot within its list keeps it; a plot read from the file has none, so a
    // handle into a slot that was switched out names nothing.
    uint64_t yinyongbiaoji = 0;

    Kongdi() = default;
    Kongdi(int32_t id, int32_t level, bool shiyongzhong, int32_t jindu, int32_t jindushangxian,
           int32_t nengliang, int32_t teshuzhi2, int32_t teshuzhi3, int32_t teshuzhi4, int32_t shiyongid,
           std::string name, std::string miaoshu, bool weiyi,
           std::optional<std::vector<Gaizaolei>> gaizaolist,
           std::optional<std::vector<Shijieleixing>> kejianzaoshijie,
           std::optional<std::vector<Wupinshuxing>> neizhiwupin, int32_t dengjishangxian, bool jiesuo)
        : Id(id),
          Level(level),
          Shiyongzhong(shiyongzhong),
          Jindu(jindu),
          Jindushangxian(jindushangxian),
          Nengliang(nengliang),
          Teshuzhi2(teshuzhi2),
          Teshuzhi3(teshuzhi3),
          Teshuzhi4(teshuzhi4),
          Shiyongid(shiyongid),
          Name(std::move(name)),
          Miaoshu(std::move(miaoshu)),
          Weiyi(weiyi),
          Gaizaolist(gaizaolist ? std::move(*gaizaolist) : std::vector<Gaizaolei>{}),
          Kejianzaoshijie(kejianzaoshijie ? std::move(*kejianzaoshijie)
                                          : std::vector<Shijieleixing>{Shijieleixing::Tongyong}),
          Neizhiwupin(neizhiwupin ? std::move(*neizhiwupin) : std::vector<Wupinshuxing>{}),
          Dengjishangxian(dengjishangxian),
          Jiesuo(jiesuo) {}

    // Deep: modules and stored items are copied one by one (each item quantity with a
    // mask of its own).
    Kongdi Fuzhi() const { return *this; }

    ENGINE_JSON(Id, Level, Shiyongzhong, Jindu, Jindushangxian, Nengliang, Teshuzhi2, Teshuzhi3, Teshuzhi4,
                Shiyongid, Name, Miaoshu, Weiyi, Gaizaolist, Kejianzaoshijie, Neizhiwupin, Dengjishangxian,
                Jiesuo)
    ENGINE_JSON_ALIASES({"Nengliang", "Teshuzhi1"})
};
