/*
 * Connects the rewarded video service to a single pending callback. Start initialises the service
 * and subscribes the handlers before the placement is registered for loading, so the first load
 * result is already heard. ShowRewardedAd stores the callback and plays the ad; the reward event
 * later reaches onReward, which takes the callback out and runs it. The other events only write
 * log lines.
 */
#include "peizhi/PlayAds.h"

#include <algorithm>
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
    // The placement id is a credential of the app: the lines name it by its end only.
    const auto line = [secret = placementId_](const std::string& text) {
        engine::Log::Info(Yincang(text, secret));
    };
    ads.Loaded.Subscribe([line](const std::string& id) { line("激励视频广告加载成功: " + id); }, this);
    ads.LoadFailed.Subscribe(
        [line](const std::string& id, const sdk::AdError& error) {
            line("激励视频广告加载失败: " + id + " " + error.ToJson());
        },
        this);
    ads.VideoStarted.Subscribe(
        [line](const std::string&, const sdk::AdInfo& info) { line("激励视频开始播放: " + info.ToJson()); },
        this);
    ads.VideoEnded.Subscribe(
        [line](const std::string&, const sdk::AdInfo& info) { line("激励视频播放结束: " + info.ToJson()); },
        this);
    ads.VideoFailed.Subscribe(
        [line](const std::string&, const sdk::AdError& error) {
            line("激励视频播放失败: " + error.ToJson());
        },
        this);
    ads.Clicked.Subscribe([line](const std::string& id) { line("激励视频广告被点击: " + id); }, this);
    ads.Reward.Subscribe(
        [self](const std::string&, const sdk::AdInfo&) {
            if (PlayAds* p = self.Get()) p->onReward();
        },
        this);
    ads.Closed.Subscribe(
        [line](const std::string&, const sdk::AdInfo& info) { line("激励视频已关闭: " + info.ToJson()); },
        this);
    ads.AddAutoLoad({placementId_});
}

std::string PlayAds::Yincang(std::string text, const std::string& secret) {
    // An empty string is found at every position, so without this return the loop below would
    // insert masks without end.
    if (secret.empty()) return text;
    // "abc12345" becomes "****2345"; for "xy" the minimum is 2, giving "****xy".
    const std::string masked =
        "****" + secret.substr(secret.size() - std::min<std::size_t>(4, secret.size()));
    // The search resumes behind the inserted mask. A secret of four characters or fewer is still
    // contained in its mask and would otherwise be found again forever.
    for (std::size_t at = text.find(secret); at != std::string::npos;
         at = text.find(secret, at + masked.size()))
        text.replace(at, secret.size(), masked);
    return text;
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
        // Stored before playing, so the callback is in place whenever the reward is reported.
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
    // Emptied before the call, so a repeated reward runs nothing and a callback that requests
    // another ad keeps its new entry.
    std::function<void()> callback = std::exchange(_pendingRewardCallback, nullptr);
    if (callback) callback();
}
