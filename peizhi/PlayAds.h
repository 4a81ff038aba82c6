#pragma once
#include <cstdint>
#include <functional>

#include "engine/Manager.h"

// Rewarded video ads: shows one when asked and runs the requester's callback once when
// the video's reward is earned. The ad network is not connected yet, so no ad is ever
// ready; Guanggaojiuxu and Bofangguanggao are where it plugs in, and a test stand-in
// overrides them to play a video and then grant (onReward) or close without reward.
class PlayAds : public engine::Manager<PlayAds> {
public:
    static constexpr const char* HostName = "GameManager";

    // Ads a day after which the run-clear doubling pays without a video.
    int32_t Zuidacishu = 10;
    // Run at every reward before the pending callback; nothing sets it.
    std::function<void()> OnAdRewarded;

    // With an ad ready: keeps `onRewardCallback` (replacing an earlier one) and shows the
    // ad. Without one: the tip "正在加载中", and the callback is dropped.
    void ShowRewardedAd(std::function<void()> onRewardCallback);
    // The ad network reports an earned reward: the pending callback runs once.
    void onReward();

protected:
    // Whether the placement has an ad loaded.
    virtual bool Guanggaojiuxu() const { return false; }
    // Plays the placement's ad.
    virtual void Bofangguanggao() {}

private:
    std::function<void()> _pendingRewardCallback;
};
