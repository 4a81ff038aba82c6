#pragma once
#include <memory>
#include <optional>

#include "core/Fanhuishuju.h"
#include "core/Mubiao.h"
#include "effects/Chufa.h"
#include "engine/Manager.h"

class Jineng;
class Shuxing;

// Passive skills on the effect bus.
class Beidong : public engine::Manager<Beidong> {
public:
    static constexpr const char* HostName = "GameManager";

    // Runs the passive skills of `jichu` (only `gudingjineng` when given) that listen to
    // the trigger; `yichujineng` takes a learn-time grant back. No answer at all while
    // `jichu` is sealed (Zhuangtaiid::Fengyin), so that a sealed unit's passives add nothing.
    virtual std::optional<Fanhuishuju> Chufabeidong(Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                                                    const Mubiao& mubiao = {}, bool yichujineng = false,
                                                    Jineng* gudingjineng = nullptr);
};
