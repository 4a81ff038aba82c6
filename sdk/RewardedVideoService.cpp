/*
 * Simulates an ad network as a small state machine per placement, driven by delayed callbacks.
 * AddAutoLoad starts a load loop for an idle placement; a successful load makes it ready, Show
 * moves it from ready to playing, and the end of the show starts the next load. Init only sets a
 * flag that each load reads when its delay ends. Pending callbacks hold a plain pointer to the
 * service, which therefore has to outlive them.
 */
#include "sdk/RewardedVideoService.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/Context.h"
#include "sdk/Later.h"

namespace sdk {

std::string AdInfo::ToJson() const {
    return nlohmann::ordered_json{{"placementId", placementId}, {"network", network}, {"showId", showId}}
        .dump();
}

std::string AdError::ToJson() const {
    return nlohmann::ordered_json{{"code", code}, {"message", message}}.dump();
}

RewardedVideoService& RewardedVideoService::Get() {
    return engine::Context::Current().GetService<RewardedVideoService>();
}

namespace {

// 14 lower-case letters or digits: the form of an app id and of a placement id.
bool ShortId(std::string_view id) {
    return id.size() == 14 && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
           });
}

}  // namespace

bool RewardedVideoService::WellFormed(std::string_view appId, std::string_view appKey) {
    const bool idOk = ShortId(appId);
    // The casts matter because the cctype functions are undefined for negative char values.
    const bool keyOk = appKey.size() == 33 && std::isalpha(static_cast<unsigned char>(appKey[0])) != 0 &&
                       std::all_of(appKey.begin() + 1, appKey.end(),
                                   [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
    return idOk && keyOk;
}

void RewardedVideoService::Init(std::string_view appId, std::string_view appKey) {
    initialized_ = WellFormed(appId, appKey);
}

void RewardedVideoService::AddAutoLoad(const std::vector<std::string>& placementIds) {
    for (const std::string& id : placementIds) {
        Placement& placement = placements_[id];
        // Each of these states leads to the next load by itself, so another Load here would run
        // two loops for one placement.
        if (placement.loading || placement.ready || placement.playing) continue;
        Load(id);
    }
}

void RewardedVideoService::Load(const std::string& id) {
    placements_[id].loading = true;
    AfterSeconds(loadDelay_, [this, id] {
        Placement& placement = placements_[id];
        if (neverReady_) {
            placement.loading = false;
            // Keeps trying, as an automatic loader does, without ever answering.
            Load(id);
            return;
        }
        // A bad start-up or a malformed placement id fails every load.
        if (!initialized_ || !ShortId(id) || std::exchange(failNextLoad_, false)) {
            // The one-shot failure is tested last, so a load that fails for another reason doesn't
            // use it up. The loading flag is still set while handlers run, which keeps AddAutoLoad
            // from starting a second loop.
            LoadFailed.Raise(id, AdError{kLoadFailed, "no ad could be loaded"});
            Load(id);
            return;
        }
        // The state changes before the event, so a handler that calls Show finds the placement
        // ready.
        placement.loading = false;
        placement.ready = true;
        Loaded.Raise(id);
    });
}

bool RewardedVideoService::IsReady(std::string_view placementId) const {
    // Using find rather than indexing keeps a query from registering an unknown placement.
    const auto found = placements_.find(placementId);
    return found != placements_.end() && found->second.ready;
}

void RewardedVideoService::Show(std::string_view placementId) {
    const std::string id(placementId);
    if (!IsReady(id)) {
        AfterFrames(1, [this, id] { VideoFailed.Raise(id, AdError{kNotReady, "no ad is ready"}); });
        return;
    }
    Placement& placement = placements_[id];
    // Cleared at once, not when the video starts, so a second Show before then reports kNotReady.
    placement.ready = false;
    placement.playing = true;
    ++shows_;
    // The count is already raised, so the first showId is 1, and a show that fails to play uses up
    // a number too.
    const AdInfo info{.placementId = id, .network = "local", .showId = shows_};
    const ShowOutcome outcome = std::exchange(nextShow_, ShowOutcome::Complete);
    auto finish = [this, id] {
        placements_[id].playing = false;
        Load(id);
    };
    if (outcome == ShowOutcome::FailToPlay) {
        AfterFrames(1, [this, id, info, finish] {
            VideoFailed.Raise(id, AdError{kPlayFailed, "the video could not be played"});
            Closed.Raise(id, info);
            finish();
        });
        return;
    }
    AfterFrames(1, [this, id, info, outcome, finish] {
        VideoStarted.Raise(id, info);
        // With the default length of 2 s, an early close comes after 1 s.
        const double length = outcome == ShowOutcome::CloseEarly ? adLength_ / 2.0 : adLength_;
        AfterSeconds(length, [this, id, info, outcome, finish] {
            if (outcome == ShowOutcome::Complete) {
                VideoEnded.Raise(id, info);
                Reward.Raise(id, info);
            }
            // Closed is raised for an early close too, but without the ended and reward events.
            Closed.Raise(id, info);
            finish();
        });
    });
}

void RewardedVideoService::Click(std::string_view placementId) {
    const std::string id(placementId);
    AfterFrames(1, [this, id] { Clicked.Raise(id); });
}

std::vector<std::string> RewardedVideoService::Placements() const {
    std::vector<std::string> ids;
    for (const auto& [id, placement] : placements_) ids.push_back(id);
    return ids;
}

}  // namespace sdk
