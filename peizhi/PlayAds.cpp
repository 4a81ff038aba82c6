#include "peizhi/PlayAds.h"

#include <utility>

#include "battle/Zhandou.h"
#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Ref.h"

void PlayAds::Start() {
    const engine::BuildConfig& config = engine::Context::Current().GetConfig();
    placementId_ = config.Get(PlacementIdKey).value_or("");
    sdk::RewardedVideoService& ads = sdk::RewardedVideoService::Get();
    ads.SetDebug(true);
    ads.Init(config.Get(AppIdKey).value_or(""), config.Get(AppKeyKey).value_or(""));
    addAutoLoadAdPlacementID();
}

void PlayAds::addAutoLoadAdPlacementID() {
    sdk::RewardedVideoService& ads = sdk::RewardedVideoService::Get();
    const engine::WeakRef<PlayAds> self = this;
    ads.Loaded.Subscribe([](const std::string& id) { engine::Log::Info("激励视频广告加载成功: " + id); },
                         this);
    ads.LoadFailed.Subscribe(
        [](const std::string& id, const sdk::AdError& error) {
            engine::Log::Info("激励视频广告加载失败: " + id + " " + error.ToJson());
        },
        this);
    ads.VideoStarted.Subscribe(
        [](const std::string&, const sdk::AdInfo& info) {
            engine::Log::Info("激励视频开始播放: " + info.ToJson());
        },
        this);
    ads.VideoEnded.Subscribe(
        [](const std::string&, const sdk::AdInfo& info) {
            engine::Log::Info("激励视频播放结束: " + info.ToJson());
        },
        this);
    ads.VideoFailed.Subscribe(
        [](const std::string&, const sdk::AdError& error) {
            engine::Log::Info("激励视频播放失败: " + error.ToJson());
        },
        this);
    ads.Clicked.Subscribe([](const std::string& id) { engine::Log::Info("激励视频广告被点击: " + id); },
                          this);
    ads.Reward.Subscribe(
        [self](const std::string&, const sdk::AdInfo&) {
            if (PlayAds* p = self.Get()) p->onReward();
        },
        this);
    ads.Closed.Subscribe(
        [](const std::string&, const sdk::AdInfo& info) {
            engine::Log::Info("激励视频已关闭: " + info.ToJson());
        },
        this);
    ads.AddAutoLoad({placementId_});
}

bool PlayAds::Guanggaojiuxu() const {
    return sdk::RewardedVideoService::Get().IsReady(placementId_);
}

void PlayAds::Bofangguanggao() {
    sdk::RewardedVideoService::Get().Show(placementId_);
}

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

void PlayAds::showAutoAd() {
    Bofangguanggao();
}

void PlayAds::onReward() {
    engine::Log::Info("【验证通过】用户看完了广告，触发发奖事件！");
    if (OnAdRewarded) OnAdRewarded();
    std::function<void()> callback = std::exchange(_pendingRewardCallback, nullptr);
    if (callback) callback();
}
