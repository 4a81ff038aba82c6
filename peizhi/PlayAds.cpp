#include "peizhi/PlayAds.h"

#include <utility>

#include "battle/Zhandou.h"
#include "engine/Log.h"

void PlayAds::ShowRewardedAd(std::function<void()> onRewardCallback) {
    if (Guanggaojiuxu()) {
        engine::Log::Info("广告已就绪，开始播放！");
        _pendingRewardCallback = std::move(onRewardCallback);
        Bofangguanggao();
        return;
    }
    if (Zhandou* zhandou = Zhandou::Instance()) zhandou->Xianshitishi("正在加载中", nullptr);
    engine::Log::Warning("广告还没加载好，请稍后再试！");
}

void PlayAds::onReward() {
    engine::Log::Info("【验证通过】用户看完了广告，触发发奖事件！");
    if (OnAdRewarded) OnAdRewarded();
    std::function<void()> callback = std::exchange(_pendingRewardCallback, nullptr);
    if (callback) callback();
}
