#pragma once
#include <cstdint>

#include "engine/Button.h"
#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Text.h"

class Kongdi;

// The water well and the mana collector: both fill their progress over home-base ticks,
// and every full 1000 of it is one batch of water or mana stones. The collector yields
// more the nearer the current world lies to the centre of the star map.
class Shuijing : public engine::Manager<Shuijing> {
public:
    static constexpr const char* HostName = "GameManager";
    static constexpr int32_t Meipi = 1000;                // progress of one batch
    static constexpr int32_t Shoujiqishangxian = 100000;  // the collector holds 100 batches

    // ---- Scene elements, set in the scene. ----
    engine::Ref<engine::Text> shuijingdengjit;
    engine::Ref<engine::Text> caijijindu;
    engine::Ref<engine::Text> caijishuomingtext;
    engine::Ref<engine::Text> shouhuot;
    engine::Ref<engine::Object> caijiobj;
    engine::Ref<engine::Button> caijibutton;

    // Fills a well or a collector by `index` ticks; other kinds are left alone.
    static void Shijianbiandong(Kongdi& kongdi, int32_t index);
    // The collector's yield factor in the current world: 3 at the centre of the star
    // map, 0.25 at the farthest world of the table.
    static float Jisuanxiaolv();
    // Refreshes the panel for the open plot when it is a well or a collector.
    virtual void Jiayuangengxin();
    // Harvests every full batch of `kongdi` (none: the open plot); answers the number
    // of items added.
    virtual int64_t Shouhuo(Kongdi* kongdi = nullptr);

    void VisitReferences(engine::ReferenceVisitor& visitor) override;

protected:
    void Start() override;
};
