#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"

namespace sdk {

// What an ad event tells of the shown ad.
struct AdInfo {
    std::string placementId;
    std::string network;
    int64_t showId = 0;
    // The info as JSON text, for the log.
    std::string ToJson() const;
};

struct AdError {
    int32_t code = 0;
    std::string message;
    std::string ToJson() const;
};

// The rewarded-video network's local stand-in (one per Context: GetService).
//
// With a well-formed start-up a registered placement loads after the load delay (1 s of
// game time by default) and reports loaded; Show of a ready placement clears it, reports
// started on the next frame and, after the ad length (2 s), ended, reward and closed,
// then loads again. Show of a placement that is not ready reports video failed. A bad
// start-up, or a placement id that is not 14 lower-case letters or digits, makes every
// load fail, retried after the load delay, so a later good start-up
// is picked up. Registering a placement again keeps its one loader. Events come from
// the main-thread queue; subscribe with an owner so they end with it. Nothing is stored.
class RewardedVideoService {
public:
    static constexpr int32_t kLoadFailed = 2001;
    static constexpr int32_t kNotReady = 2002;
    static constexpr int32_t kPlayFailed = 2003;

    static RewardedVideoService& Get();

    engine::Event<std::string> Loaded;
    engine::Event<std::string, AdError> LoadFailed;
    engine::Event<std::string, AdInfo> VideoStarted;
    engine::Event<std::string, AdInfo> VideoEnded;
    engine::Event<std::string, AdError> VideoFailed;
    engine::Event<std::string> Clicked;
    engine::Event<std::string, AdInfo> Reward;
    engine::Event<std::string, AdInfo> Closed;

    void SetDebug(bool on) { debug_ = on; }
    bool IsDebug() const { return debug_; }
    // App id: 14 lower-case letters or digits; app key: a letter and 32 hex digits.
    void Init(std::string_view appId, std::string_view appKey);
    bool IsInitialized() const { return initialized_; }
    static bool WellFormed(std::string_view appId, std::string_view appKey);
    void AddAutoLoad(const std::vector<std::string>& placementIds);
    bool IsReady(std::string_view placementId) const;
    void Show(std::string_view placementId);

    // ---- Test control and inspection. ----
    enum class ShowOutcome { Complete, CloseEarly, FailToPlay };
    void FailNextLoad() { failNextLoad_ = true; }
    void SetNextShow(ShowOutcome outcome) { nextShow_ = outcome; }
    // The player taps the ad that plays (clicked).
    void Click(std::string_view placementId);
    // Loads never complete while set.
    void SetNeverReady(bool on) { neverReady_ = on; }
    void SetLoadDelay(double seconds) { loadDelay_ = seconds; }
    void SetAdLength(double seconds) { adLength_ = seconds; }
    double LoadDelay() const { return loadDelay_; }
    double AdLength() const { return adLength_; }
    int ShowCount() const { return shows_; }
    // Placements registered, in name order.
    std::vector<std::string> Placements() const;
    int LoaderCount() const { return static_cast<int>(placements_.size()); }

private:
    struct Placement {
        bool ready = false;
        bool loading = false;
        bool playing = false;
    };
    void Load(const std::string& id);

    std::map<std::string, Placement, std::less<>> placements_;
    bool debug_ = false;
    bool initialized_ = false;
    bool failNextLoad_ = false;
    bool neverReady_ = false;
    ShowOutcome nextShow_ = ShowOutcome::Complete;
    double loadDelay_ = 1.0;
    double adLength_ = 2.0;
    int shows_ = 0;
};

}  // namespace sdk
