#pragma once
#include <memory>
#include <optional>

#include "core/Fanhuishuju.h"
#include "core/Mubiao.h"
#include "effects/Beidongzhixing.h"
#include "effects/Chufa.h"
#include "engine/Manager.h"

class Jineng;
class Shuxing;

// Passive skills on the effect bus and at learning time. The dispatcher keeps nothing
// between calls: what its cases keep lives on the unit's skill copies and on the unit.
class Beidong : public engine::Manager<Beidong> {
public:
    static constexpr const char* HostName = "GameManager";

    // Runs the passive skills of `jichu` (only `gudingjineng` when given) that listen to
    // the trigger and are not cooling down; `yichujineng` takes a learn-time grant back.
    // Answers none when no case answered, and none at all while `jichu` is sealed
    // (Zhuangtaiid::Fengyin), so that a sealed unit's passives add nothing, learn-time
    // and level-up bookkeeping included. A removal still runs under the seal: it takes
    // back the kept amounts, no more.
    virtual std::optional<Fanhuishuju> Chufabeidong(Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                                                    const Mubiao& mubiao = {}, bool yichujineng = false,
                                                    Jineng* gudingjineng = nullptr);

protected:
    // A stand-in for the effect of a skill id that has none yet, for tests: answering
    // true takes the place of the switch for this run. The game's own dispatcher answers
    // false, so the switch alone decides.
    virtual bool Ceshixiaoguo(Beidongzhixing& zhixing);

private:
    // One skill of the walk: the trigger and cooldown filters, L, B and C, then its case.
    void Yunxing(Jineng& jineng, Chufa chufa, const std::shared_ptr<Shuxing>& jichu, const Mubiao& mubiao,
                 bool yichujineng, int32_t s, std::optional<Fanhuishuju>& A);
    // The effect of one passive skill, chosen by its id.
    void Beidongxiaoguo(Beidongzhixing& zhixing);
};
