#pragma once
#include <cstdint>
#include <string>

#include "engine/Event.h"
#include "engine/Manager.h"
#include "sdk/AccountService.h"

// Starts the account platform once per process, with the app's credentials from the
// build configuration, and publishes the outcome: the flag IsInitialized and the event
// OnSDKReady, process state of the Context that outlives every reload. The manager is
// kept across reloads; a new scene's copy destroys itself, so the platform never starts
// twice after a success.
class SDKManager : public engine::Manager<SDKManager> {
public:
    static constexpr const char* HostName = "SDKManager";
    static constexpr const char* PrivacyAcceptedKey = "PrivacyAcceptedKey";
    // Build configuration keys of the credentials.
    static constexpr const char* ClientIdKey = "account.client_id";
    static constexpr const char* ClientTokenKey = "account.client_token";
    static constexpr const char* PublicKeyKey = "account.public_key";

    // Never reset once true.
    static bool IsInitialized();
    // Raised once, when the start succeeds. Subscribe with an owner component.
    static engine::Event<>& OnSDKReady();

    // Starts the platform unless it has started.
    void Initialize();
    // The flag first, then the subscribers in subscription order.
    static void NotifySDKReady();
    // Records the player's acceptance of the privacy terms, then starts the platform.
    void AcceptPrivacyAndInit();

    // The options of a start-up from the build configuration (a missing value stays
    // empty, which the platform refuses).
    static sdk::AccountOptions Options();

protected:
    void Awake() override;
};

// The platform's start-up callback.
class GameInitCallback : public sdk::InitCallback {
public:
    void OnInitSuccess() override;
    void OnInitFail(int32_t errorCode, const std::string& errorMsg) override;
};
