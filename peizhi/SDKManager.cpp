/*
 * Both Awake and AcceptPrivacyAndInit lead to Initialize, which hands the credentials and a fresh
 * GameInitCallback to the account service. The answer comes back through that callback: a success
 * goes on to NotifySDKReady, while a failure is only logged. The flag and the event live in the
 * Context's SDKState, not in the manager, so the static methods work without an instance.
 */
#include "peizhi/SDKManager.h"

#include <memory>

#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace {

// Process state of the start-up: one per Context.
struct SDKState {
    bool isInitialized = false;
    engine::Event<> onSDKReady;
};

SDKState& State() {
    return engine::Context::Current().GetService<SDKState>();
}

}  // namespace

bool SDKManager::IsInitialized() {
    return State().isInitialized;
}

engine::Event<>& SDKManager::OnSDKReady() {
    return State().onSDKReady;
}

void SDKManager::Awake() {
    if (engine::Scene* scene = GetScene()) scene->KeepAcrossLoads(GetObject());
    Initialize();
}

sdk::AccountOptions SDKManager::Options() {
    const engine::BuildConfig& config = engine::Context::Current().GetConfig();
    return sdk::AccountOptions{
        .clientId = config.Get(ClientIdKey).value_or(""),
        .clientToken = config.Get(ClientTokenKey).value_or(""),
        .region = 0,
        .clientPublicKey = config.Get(PublicKeyKey).value_or(""),
        .screenOrientation = 1,
        .enableLog = true,
        .preferredLanguage = std::nullopt,
        .gameVersion = std::nullopt,
        .moduleOptions = {},
    };
}

void SDKManager::Initialize() {
    // A failed start leaves the flag false, so a later call passes this guard and tries again.
    if (IsInitialized()) return;
    sdk::AccountService::Get().Init(Options(), std::make_shared<GameInitCallback>());
}

void SDKManager::NotifySDKReady() {
    SDKState& state = State();
    // Set before the event is raised, so a subscriber that asks IsInitialized in its handler
    // already gets true.
    state.isInitialized = true;
    if (state.onSDKReady.HasSubscribers()) state.onSDKReady.Raise();
}

void SDKManager::AcceptPrivacyAndInit() {
    engine::Settings& settings = engine::Context::Current().GetSettings();
    settings.SetInt(PrivacyAcceptedKey, 1);
    settings.Save();
    engine::Log::Info("玩家已同意隐私协议，开始初始化 SDK");
    Initialize();
}

void GameInitCallback::OnInitSuccess() {
    engine::Log::Info("SDK 初始化成功");
    SDKManager::NotifySDKReady();
}

void GameInitCallback::OnInitFail(int32_t errorCode, const std::string& errorMsg) {
    engine::Log::Error("SDK 初始化失败：" + errorMsg);
    engine::Log::Error(errorCode == 1001 ? "配置错误，请检查开发者中心" : "参数或内部错误");
}
