#include "equipment/Fuwenliebiao.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/Save.h"
#include "engine/Log.h"

// The rune and rune-set effects join these handlers with the runes' own work.

Fanhuishuju Fuwenliebiao::Chufafuwen(Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                                     const Mubiao& mubiao) {
    (void)chufa;
    (void)jichu;
    (void)mubiao;
    return Fanhuishuju();
}

Fanhuishuju Fuwenliebiao::ChufafuwenTaozhuang(Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                                              const Mubiao& mubiao) {
    (void)chufa;
    (void)jichu;
    (void)mubiao;
    return Fanhuishuju();
}

void Fuwenliebiao::Chushihuafuwen(const std::shared_ptr<Shuxing>& /*jichu*/) {}

void Fuwenliebiao::Tianjiafuwen(Fuwenleixing leixing, int32_t level) {
    const Fuwen* hang = fuwenzidian.Find(leixing);
    if (hang == nullptr) {
        engine::Log::Warning("Fuwenliebiao: no rune row of type " +
                             std::to_string(static_cast<int32_t>(leixing)));
        return;
    }
    std::vector<Fuwen>& list = Save::Dangqiancundang().Fuwenlist;
    // Colour and rarity are not compared: a stack is its type and level.
    for (Fuwen& f : list) {
        if (f.Leixing == leixing && f.Level == level) {
            // A count read from a damaged file may sit at the top of its range.
            if (f.Shuliang < std::numeric_limits<int32_t>::max()) ++f.Shuliang;
            XianshifuwenButton();
            return;
        }
    }
    Fuwen xin = hang->Fuzhi();
    xin.Level = level;
    xin.Shuliang = 1;
    list.push_back(std::move(xin));
    XianshifuwenButton();
}
