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
//
// The class has a member named Jineng (the cast), so inside it the skill record is
// always written ::Jineng.
class Zhudongjineng : public engine::Manager<Zhudongjineng> {
public:
    static constexpr const char* HostName = "GameManager";

    // Casts one active skill of `jichu`: the skill of the button `jinenganniu`, or
    // `chuanrujineng` when no button is given. `Zhudongshiyong` marks a use from a button
    // or an enemy's turn. True when the cast ended the unit's action; a refused cast
    // answers false. This cast refuses every skill.
    virtual bool Jineng(const std::shared_ptr<Jinenganniu>& jinenganniu,
                        const std::shared_ptr<Shuxing>& jichu, const std::shared_ptr<::Jineng>& chuanrujineng,
                        bool Zhudongshiyong);

    // Runs the trigger-time part of the hybrid skills of `jichu` (only `gudingjineng`
    // when given) that listen to the trigger.
    virtual Fanhuishuju Zhudongbeidong(Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                                       const Mubiao& mubiao = {}, bool yichujineng = false,
                                       ::Jineng* gudingjineng = nullptr);
};
