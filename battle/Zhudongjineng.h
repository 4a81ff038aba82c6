#pragma once
#include <memory>

#include "core/Fanhuishuju.h"
#include "core/Mubiao.h"
#include "effects/Chufa.h"
#include "engine/Manager.h"

class Jineng;
class Jinenganniu;
class Shuxing;

// Active skill casts; on the effect bus, the trigger-time side of the hybrid skills.
class Zhudongjineng : public engine::Manager<Zhudongjineng> {
public:
    static constexpr const char* HostName = "GameManager";

    // Casts the skill of `anniu` for `jichu`; true when it was cast (the caster's action
    // has then been handed on). No cast is made until the casts' own work.
    virtual bool Jineng(const std::shared_ptr<Jinenganniu>& /*anniu*/,
                        const std::shared_ptr<Shuxing>& /*jichu*/, ::Jineng* /*jineng*/,
                        bool /*zhudongshiyong*/) {
        return false;
    }

    // Runs the trigger-time part of the hybrid skills of `jichu` (only `gudingjineng`
    // when given) that listen to the trigger.
    virtual Fanhuishuju Zhudongbeidong(Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                                       const Mubiao& mubiao = {}, bool yichujineng = false,
                                       ::Jineng* gudingjineng = nullptr);
};
