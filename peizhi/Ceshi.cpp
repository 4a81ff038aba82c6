/*
 * A press on the button asks PlayAds for a rewarded ad and passes it the callback built in Awake,
 * which adds the items and shows a tip once the reward arrives.
 */
#include "peizhi/Ceshi.h"

#include "battle/Zhandou.h"
#include "engine/Log.h"
#include "items/Wupin.h"
#include "peizhi/PlayAds.h"

void Ceshi::Awake() {
    jiangli_ = [] {
        engine::Log::Info("看完广告，发 100 个 id=0 物品");
        if (Wupin* wupin = Wupin::Instance()) wupin->Tianjiawupin(0, 100, 0);
        if (Zhandou* zhandou = Zhandou::Instance()) zhandou->Xianshitishi("获得物品", nullptr);
    };
}

void Ceshi::Start() {
    // Weak, so a click outliving this object does nothing.
    const engine::WeakRef<Ceshi> self = this;
    if (engine::Button* b = Ceshibutton.Get())
        b->onClick.AddListener([self] {
            if (Ceshi* c = self.Get()) c->Ceshifangfa();
        });
}

void Ceshi::Ceshifangfa() {
    engine::Log::Info("点击");
    if (PlayAds* ads = PlayAds::Instance()) ads->ShowRewardedAd(jiangli_);
}
