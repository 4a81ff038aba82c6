#pragma once
#include <memory>

#include "core/Fanhuishuju.h"
#include "core/Mubiao.h"
#include "effects/Chufa.h"
#include "engine/Manager.h"

class Jineng;
class Shuxing;

// Active skill casts; on the effect bus, the trigger-time side of the hybrid skills.
class Zhudongjineng : public engine::Manager<Zhudongjineng> {
public:
    static constexpr const char* HostName = "GameManager";

    // Runs the trigger-time part of the hybrid skills of `jichu` (only `gudingjineng`
    // when given) that listen to the trigger.
    virtual Fanhuishuju Zhudongbeidong(Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                                       const Mubiao& mubiao = {}, bool yichujineng = false,
                                       Jineng* gudingjineng = nullptr);
};
