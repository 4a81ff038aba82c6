#pragma once
#include <cstdint>

#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/OrderedMap.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "homebase/Zuowuliebiao.h"

class Kongdi;

// The farm: its crop catalogue, and planting, uprooting, growth and harvest on a farm
// plot. The panel works on the open plot; the ticks and the one-click harvest name theirs.
class Nongtian : public engine::Manager<Nongtian> {
public:
    static constexpr const char* HostName = "GameManager";

    Nongtian();

    // Crop id to its row.
    engine::OrderedMap<int32_t, Zuowuliebiao> zhiwuzidian;

    // ---- Scene elements, set in the scene. ----
    engine::Ref<engine::Text> nongtiandengjit;
    engine::Ref<engine::Text> zuowumingcheng;
    engine::Ref<engine::Text> shengzhangjindu;
    engine::Ref<engine::Text> shouhuot;
    engine::Ref<engine::Object> zhongzhiobj;
    engine::Ref<engine::Object> chanchuobj;
    engine::Ref<engine::Object> shouhuoobj;

    // The crop chosen in the detail window.
    int32_t zhongzhiid = 0;

    // Growth by `index` ticks while a crop is planted, up to `Level` cycles stored.
    static void Shijianbiandong(Kongdi& kongdi, int32_t index);
    // Harvests every complete cycle of `kongdi` (none: the open plot); answers the number
    // of crop items added, by-products not counted.
    virtual int64_t Shouhuozhiwu(Kongdi* kongdi = nullptr);
    // Refreshes the panel for `kongdi` (none: the open plot).
    virtual void Jiayuangengxin(Kongdi* kongdi = nullptr);

    // The plantable crops in the shared list window.
    void Xinjian();
    // The detail window of crop `index`, with the plant action.
    void Dakaixinjianchuangkou(int32_t index);
    // Plants `zhongzhiid` on the open plot, for free.
    void Zhongzhi();
    // Uproots the open plot's crop; its progress is lost.
    void Chanchuzhiwu();

    // The mastery factor: 1 + 0.05 per level of the slot's last farming mastery, 1
    // without one.
    static float Jingtongxishu();

    void VisitReferences(engine::ReferenceVisitor& visitor) override;

protected:
    void Start() override;

private:
    const Zuowuliebiao* Zuowu(int32_t id) const;
};
