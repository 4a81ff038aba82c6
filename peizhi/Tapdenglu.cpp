/*
 * Runs the login panel around one cached value, currentAccount. Start wires the buttons and asks
 * for the current account as soon as the platform is up; later clicks log in or out through
 * ClickLoginButton. These paths end in RefreshLoginUI, which sets the button label, shows or hides
 * the cloud buttons and starts their countdown. The cloud buttons belong to CloudSaveManager and
 * are fetched from it at each refresh, so the panel works without that manager too.
 */
#include "peizhi/Tapdenglu.h"

#include <utility>
#include <vector>

#include "engine/Format.h"
#include "engine/Log.h"
#include "peizhi/CloudSaveManager.h"
#include "peizhi/SDKManager.h"

namespace {

// Gives null once the button is gone, so callers test the result before they write a text.
engine::Text* Label(const engine::Ref<engine::Button>& button) {
    engine::Button* b = button.Get();
    return b == nullptr ? nullptr : b->GetObject()->GetComponentInChildren<engine::Text>(true);
}

void RefreshCloudInfo() {
    if (CloudSaveManager* cloud = CloudSaveManager::Instance()) cloud->RefreshInfo();
}

}  // namespace

std::string Tapdenglu::MaskOpenId(std::string_view openId) {
    // The clamp keeps the unsigned subtraction below from wrapping: "abcdef1234" becomes
    // "****1234", and the two-character "ab" starts at 0 and becomes "****ab".
    const std::size_t keep = openId.size() < 4 ? openId.size() : 4;
    return "****" + std::string(openId.substr(openId.size() - keep));
}

void Tapdenglu::Start() {
    // The listeners hold a weak reference and look the panel up on each call, so one that fires
    // after the panel is gone does nothing.
    const engine::WeakRef<Tapdenglu> self = this;
    if (engine::Button* b = yonghuButton.Get())
        b->onClick.AddListener([self] {
            if (Tapdenglu* t = self.Get()) t->Dakaidenglujiemian();
        });
    if (engine::Button* b = DengluButton.Get())
        b->onClick.AddListener([self] {
            if (Tapdenglu* t = self.Get()) engine::StartTask(*t, t->ClickLoginButton());
        });
    if (engine::Object* panel = Denglubeijing.Get()) panel->SetActive(false);
    if (engine::Button* b = DengluButton.Get())
        loginButtonText = b->GetObject()->GetComponentInChildren<engine::Text>(true);
    RefreshLoginUI(false);
    // The ready event is raised once per process, so a panel created after a reload would wait for
    // it in vain. It checks the flag and asks at once; only an earlier panel subscribes.
    if (SDKManager::IsInitialized()) {
        engine::StartTask(*this, CheckLoginStatus());
    } else {
        readyToken_ = SDKManager::OnSDKReady().Subscribe(
            [self] {
                if (Tapdenglu* t = self.Get()) engine::StartTask(*t, t->CheckLoginStatus());
            },
            this);
    }
}

void Tapdenglu::Update(float) {
    engine::Object* town = chengzhen.Get();
    engine::Button* user = yonghuButton.Get();
    if (town != nullptr && user != nullptr) user->GetObject()->SetActive(town->ActiveInHierarchy());
}

void Tapdenglu::OnDestroy() {
    // The token is set only if Start had to subscribe. The exchange empties it, so the same
    // subscription cannot be given back twice.
    if (readyToken_) SDKManager::OnSDKReady().Unsubscribe(std::exchange(readyToken_, {}));
}

void Tapdenglu::Dakaidenglujiemian() {
    if (engine::Object* panel = Denglubeijing.Get()) panel->SetActive(true);
    // Draws from the cached account without asking the platform again. For a logged-in player each
    // opening therefore restarts the countdown on the cloud buttons.
    RefreshLoginUI(currentAccount.has_value());
    RefreshCloudInfo();
}

void Tapdenglu::RefreshLoginUI(bool isLoggedIn) {
    CloudSaveManager* cloud = CloudSaveManager::Instance();
    engine::Ref<engine::Button> upload = cloud != nullptr ? cloud->shangchuanbutton : nullptr;
    engine::Ref<engine::Button> download = cloud != nullptr ? cloud->xiazaibutton : nullptr;
    if (engine::Button* b = upload.Get()) b->GetObject()->SetActive(isLoggedIn);
    if (engine::Button* b = download.Get()) b->GetObject()->SetActive(isLoggedIn);
    if (engine::Text* t = loginButtonText.Get()) t->text = isLoggedIn ? "切换账号" : "登录";
    // The countdown needs both buttons; with no cloud manager both references are empty and none
    // starts. Stopping a running countdown midway leaves the buttons disabled with a number in
    // their labels, which the new one takes over and finally restores.
    if (isLoggedIn && upload.Get() != nullptr && download.Get() != nullptr) {
        // One countdown at a time: a running one is stopped before the new one starts.
        StopRoutine(lock_);
        lock_ = StartRoutine(PreventMisclickRoutine(upload, download));
    }
}

engine::Task<void> Tapdenglu::CheckLoginStatus() {
    sdk::Result<std::optional<sdk::Account>> answer = co_await sdk::AccountService::Get().CurrentAccount();
    if (!answer) {
        engine::Log::Error("检查登录状态异常：" + answer.error().LogText());
        RefreshLoginUI(false);
        co_return;
    }
    // A successful answer may still hold no account, meaning nobody is logged in; that is a normal
    // case here, apart from the error handled above.
    currentAccount = answer.value();
    if (currentAccount) {
        // The open id is an account identifier: only its end reaches the log.
        engine::Log::Info("自动登录成功，欢迎回来：" + currentAccount->nickname +
                          ", OpenID: " + MaskOpenId(currentAccount->openId));
        RefreshLoginUI(true);
    } else {
        engine::Log::Info("当前未登录，请点击登录按钮");
        RefreshLoginUI(false);
    }
}

engine::Task<void> Tapdenglu::ClickLoginButton() {
    sdk::AccountService& accounts = sdk::AccountService::Get();
    // With an account present the click only logs out and returns. Switching accounts thus takes
    // two clicks: one to leave, one to open the login.
    if (currentAccount) {
        accounts.Logout();
        currentAccount.reset();
        engine::Log::Info("已退出账号");
        RefreshLoginUI(false);
        RefreshCloudInfo();
        co_return;
    }
    const std::vector<std::string> scopes{"public_profile"};
    sdk::Result<std::optional<sdk::Account>> answer = co_await accounts.Login(scopes);
    if (answer && answer.value()) {
        const sdk::Account& account = *answer.value();
        engine::Log::Info("登录成功，当前用户昵称：" + account.nickname + ", 头像：" + account.avatarUrl);
        currentAccount = account;
        RefreshLoginUI(true);
        RefreshCloudInfo();
        co_return;
    }
    // Cancelling is the player's choice, so it is logged apart from failures. The remaining cases
    // are an error and a success without an account, and error() is read only when there is an
    // error.
    if (!answer && answer.error().IsCancelled()) {
        engine::Log::Info("用户取消登录");
        co_return;
    }
    const std::string why = answer ? std::string("登录没有返回账号") : answer.error().LogText();
    engine::Log::Info(engine::Format::Compose("登录失败，出现异常：{0}", why));
}

void Tapdenglu::ClickLogoutButton() {
    sdk::AccountService::Get().Logout();
    currentAccount.reset();
    RefreshLoginUI(false);
    engine::Log::Info("已登出 TapTap 账号");
}

engine::Routine Tapdenglu::PreventMisclickRoutine(engine::Ref<engine::Button> uploadBtn,
                                                  engine::Ref<engine::Button> downloadBtn) {
    if (engine::Button* b = uploadBtn.Get()) b->interactable = false;
    if (engine::Button* b = downloadBtn.Get()) b->interactable = false;
    // The labels of the manager's buttons, found again each time since a reload may
    // have replaced them; the fixed texts come back, not what the labels showed.
    float timer = 3.0f;
    // Shows 3.0, 2.9, 2.8 and so on, one step per 0.1 seconds. The buttons are looked up again
    // after each wait, since they may vanish during it.
    do {
        if (engine::Text* t = Label(uploadBtn)) t->text = engine::Format::Compose("上传存档 {0:F1}", timer);
        if (engine::Text* t = Label(downloadBtn)) t->text = engine::Format::Compose("下载存档 {0:F1}", timer);
        co_await engine::WaitSeconds{0.1};
        timer -= 0.1f;
    } while (timer > 0.0f);
    if (engine::Text* t = Label(uploadBtn)) t->text = "上传存档";
    if (engine::Text* t = Label(downloadBtn)) t->text = "下载存档";
    // The buttons are released only when the platform has started; otherwise they keep the
    // disabled state set at the top.
    if (SDKManager::IsInitialized()) {
        if (engine::Button* b = uploadBtn.Get()) b->interactable = true;
        if (engine::Button* b = downloadBtn.Get()) b->interactable = true;
    }
    // Clears the routine's own handle, so the next refresh finds no finished countdown to stop.
    lock_ = {};
}

void Tapdenglu::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(Denglubeijing);
    visitor(yonghuButton);
    visitor(DengluButton);
    visitor(loginButtonText);
    visitor(chengzhen);
}
