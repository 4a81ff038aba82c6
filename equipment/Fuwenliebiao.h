#pragma once
#include <cstdint>
#include <memory>

#include "core/Fanhuishuju.h"
#include "core/Mubiao.h"
#include "effects/Chufa.h"
#include "engine/Manager.h"
#include "engine/OrderedMap.h"
#include "equipment/Fuwen.h"
#include "equipment/Fuwenleixing.h"

class Shuxing;

// Runes and rune sets; on the effect bus, their triggered effects.
class Fuwenliebiao : public engine::Manager<Fuwenliebiao> {
public:
    static constexpr const char* HostName = "GameManager";

    // The rune catalogue by type, in table order. Its rows come with the rune tables;
    // until then it is empty and no rune chest finds a rune to give.
    engine::OrderedMap<Fuwenleixing, Fuwen> fuwenzidian;

    // Adds one copy of type `leixing` at `level` to the live slot: onto the first owned
    // stack of that type and level, else as a new stack copied from the catalogue row.
    // Then the rune panel button shows. A type without a row adds nothing (with a warning).
    void Tianjiafuwen(Fuwenleixing leixing, int32_t level);

    // Shows the rune buttons of the live slot, each time a slot becomes the current one.
    // The rune screens' own work fills it.
    virtual void XianshifuwenButton() {}

    // Applies the hero's slotted runes and rune sets for the run.
    virtual void Chushihuafuwen(const std::shared_ptr<Shuxing>& jichu);

    virtual Fanhuishuju Chufafuwen(Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                                   const Mubiao& mubiao = {});
    virtual Fanhuishuju ChufafuwenTaozhuang(Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                                            const Mubiao& mubiao = {});
};
