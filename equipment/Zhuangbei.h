#pragma once
#include <cstdint>
#include <memory>

#include "core/Fanhuishuju.h"
#include "core/Mubiao.h"
#include "effects/Chufa.h"
#include "engine/Manager.h"
#include "engine/Ref.h"
#include "engine/Toggle.h"

class Shuxing;
class Zhuangtai;

// Equipment in a run; on the effect bus, the skills of the worn items.
class Zhuangbei : public engine::Manager<Zhuangbei> {
public:
    static constexpr const char* HostName = "GameManager";

    // The run's equipment cap, set at every run start and kept in the run snapshot.
    int32_t zhuangbeishangxian = 0;
    // Pieces equipped in the run.
    int32_t zhuangbeishuliang = 0;
    // "Do not show obtained equipment": the panel's toggle (set in the scene) and its
    // state, kept in the slot's resource record.
    engine::Ref<engine::Toggle> buxianshihuoqutoggle;
    bool buxianshizhuangbeihuoqubool = false;

    // Re-equips every owned piece assigned to the hero, by the equipping rules.
    virtual void Zhuangbeichushihua(const std::shared_ptr<Shuxing>& jichu);
    // Opens the equipment panel for the hero.
    virtual void Dakaizhuangbeijiemian(const std::shared_ptr<Shuxing>& jichu);

    // Runs the skills of every item `jichu` wears that listen to the trigger; `yichu`
    // undoes what equipping applied. For Chufa::Tianjiazhuangtai `zhuangtai` is the status about to
    // be added, which the skills may change.
    virtual Fanhuishuju Chufazhuangbeijineng(Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                                             const Mubiao& mubiao = {}, bool yichu = false,
                                             Zhuangtai* zhuangtai = nullptr);

    void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(buxianshihuoqutoggle); }
};
