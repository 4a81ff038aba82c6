#pragma once
#include <memory>

#include "core/Fanhuishuju.h"
#include "core/Mubiao.h"
#include "effects/Chufa.h"
#include "engine/Manager.h"

class Shuxing;

// Runes and rune sets; on the effect bus, their triggered effects.
class Fuwenliebiao : public engine::Manager<Fuwenliebiao> {
public:
    static constexpr const char* HostName = "GameManager";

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
