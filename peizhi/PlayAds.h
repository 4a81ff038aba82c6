#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Manager.h"
#include "sdk/RewardedVideoService.h"

// Rewarded video ads: shows one when asked and runs the requester's callback once when
// the video's reward is earned. One per scene: each scene load starts the ad network
// again and subscribes its own handlers, owned by this instance, so they end with it
// and a reward after a reload runs nothing of the old scene; the pending callback dies
// with it too.
class PlayAds : public engine::Manager<PlayAds> {
public:
    static constexpr const char* HostName = "GameManager";
    // Build configuration keys of the ad network's identifiers.
    static constexpr const char* AppIdKey = "ads.app_id";
    static constexpr const char* AppKeyKey = "ads.app_key";
    static constexpr const char* PlacementIdKey = "ads.placement_id";

    // Ads a day after which the run-clear doubling pays without a video.
    int32_t Zuidacishu = 10;
    // Run at every reward before the pending callback; nothing sets it.
    std::function<void()> OnAdRewarded;

    // With an ad ready: keeps `onRewardCallback` (replacing an earlier one) and shows the
    // ad. Without one: the tip "正在加载中", and the callback is dropped.
    void ShowRewardedAd(std::function<void()> onRewardCallback);
    // Shows the placement's ad with no check and no callback; nothing calls it.
    void showAutoAd();
    // The ad network reports an earned reward: the pending callback runs once.
    void onReward();
    // Subscribes the eight handlers (owned by this instance), then registers the
    // placement for automatic loading.
    void addAutoLoadAdPlacementID();

    // `text` with every `secret` in it cut to "****" and its last four characters.
    static std::string Yincang(std::string text, const std::string& secret);

    const std::string& PlacementId() const { return placementId_; }
    bool HasPendingCallback() const { return static_cast<bool>(_pendingRewardCallback); }

protected:
    void Start() override;
    // Whether the placement has an ad loaded.
    virtual bool Guanggaojiuxu() const;
    // Plays the placement's ad.
    virtual void Bofangguanggao();

private:
    std::string placementId_;
    std::function<void()> _pendingRewardCallback;
};
