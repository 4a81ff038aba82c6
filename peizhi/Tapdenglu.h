#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/Button.h"
#include "engine/Event.h"
#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Task.h"
#include "engine/Text.h"
#include "sdk/AccountService.h"

// The account login panel: logs in with the scope "public_profile" or out, and shows the
// cloud buttons only to a logged-in player, locked for three seconds after each
// logged-in refresh. One per scene; its checks and logins end with it, so an answer
// after a reload never reaches the old panel.
class Tapdenglu : public engine::Manager<Tapdenglu> {
public:
    static constexpr const char* HostName = "Tapdenglu";

    engine::Ref<engine::Object> Denglubeijing;
    engine::Ref<engine::Button> yonghuButton;
    engine::Ref<engine::Button> DengluButton;
    engine::Ref<engine::Text> loginButtonText;
    std::optional<sdk::Account> currentAccount;
    // The town: the user button shows while it shows.
    engine::Ref<engine::Object> chengzhen;

    void Dakaidenglujiemian();
    engine::Task<void> ClickLoginButton();
    engine::Task<void> CheckLoginStatus();
    void RefreshLoginUI(bool isLoggedIn);
    engine::Routine PreventMisclickRoutine(engine::Ref<engine::Button> uploadBtn,
                                           engine::Ref<engine::Button> downloadBtn);
    void ClickLogoutButton();

    // An open id for the log: its last four characters after "****".
    static std::string MaskOpenId(std::string_view openId);

    bool IsLockRunning() const { return lock_.IsRunning(); }

    void VisitReferences(engine::ReferenceVisitor& visitor) override;

protected:
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    engine::RoutineHandle lock_;
    engine::EventToken readyToken_;
};
