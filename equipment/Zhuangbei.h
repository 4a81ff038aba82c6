#pragma once
#include <memory>

#include "core/Fanhuishuju.h"
#include "core/Mubiao.h"
#include "effects/Chufa.h"
#include "engine/Manager.h"

class Shuxing;
class Zhuangtai;

// Equipment in a run; on the effect bus, the skills of the worn items.
class Zhuangbei : public engine::Manager<Zhuangbei> {
public:
    static constexpr const char* HostName = "GameManager";

    // Runs the skills of every item `jichu` wears that listen to the trigger; `yichu`
    // undoes what equipping applied. For Chufa::Tianjiazhuangtai `zhuangtai` is the status about to
    // be added, which the skills may change.
    virtual Fanhuishuju Chufazhuangbeijineng(Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                                             const Mubiao& mubiao = {}, bool yichu = false,
                                             Zhuangtai* zhuangtai = nullptr);
};
