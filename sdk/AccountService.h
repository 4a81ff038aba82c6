#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Task.h"
#include "sdk/Result.h"

namespace sdk {

// A platform account as the game sees it.
struct Account {
    std::string nickname{};
    std::string avatarUrl{};
    std::string openId{};
};

// The start-up options of the account platform.
struct AccountOptions {
    std::string clientId;            // 18 lower-case letters or digits
    std::string clientToken;         // 40 letters or digits
    int32_t region = -1;             // 0: the first region kind
    std::string clientPublicKey;     // 392 base64 characters
    int32_t screenOrientation = -1;  // 1
    bool enableLog = false;          // on
    std::optional<std::string> preferredLanguage;
    std::optional<std::string> gameVersion;
    std::vector<std::string> moduleOptions;  // none
};

// Answers the start-up, from the main-thread queue.
class InitCallback {
public:
    virtual ~InitCallback() = default;
    virtual void OnInitSuccess() = 0;
    virtual void OnInitFail(int32_t errorCode, const std::string& errorMsg) = 0;
};

// The account platform's local stand-in (one per Context: GetService).
//
// The local account (nickname, avatar address and open id) comes from the build
// configuration; a login remembers it in "platform/account.json" of the data folder,
// so it stays logged in across runs on the same folder until Logout. Credentials are
// only checked for their form, never logged or stored. Every answer comes on a later
// frame through the main-thread queue.
class AccountService {
public:
    static constexpr const char* kFolder = "platform";
    static constexpr const char* kAccountFile = "platform/account.json";
    // Build configuration keys of the local account.
    static constexpr const char* kNicknameKey = "account.nickname";
    static constexpr const char* kAvatarKey = "account.avatar_url";
    static constexpr const char* kOpenIdKey = "account.open_id";

    static constexpr int32_t kBadOptions = 1001;
    static constexpr int32_t kNotInitialized = 1002;
    static constexpr int32_t kBadAccount = 1003;

    static AccountService& Get();

    // Success when every option has its form, else fail(1001) naming the first option
    // that has not (never its value).
    void Init(const AccountOptions& options, std::shared_ptr<InitCallback> callback);
    bool IsInitialized() const { return initialized_; }

    // The account logged in on this device, or none.
    engine::Future<Result<std::optional<Account>>> CurrentAccount();
    // The local account, then remembered. A platform error before a successful start-up.
    engine::Future<Result<std::optional<Account>>> Login(const std::vector<std::string>& scopes);
    // Forgets the account at once.
    void Logout();

    // What is logged in now (the cloud stand-in asks); none when logged out.
    std::optional<Account> LoggedIn();

    // True when `openId` may name a folder: letters and digits only, not empty.
    static bool IsSafeOpenId(std::string_view openId);
    // Which option is malformed, or none when all are well formed.
    static std::optional<std::string> CheckOptions(const AccountOptions& options);

    // ---- Test control. ----
    enum class InitOutcome { Checked, Succeed, Fail, Never };
    enum class AccountOutcome { Stored, Value, None, Fail };
    enum class LoginOutcome { Normal, Cancel, Fail, NoAccount };
    // The next start-up: as its options decide (Checked), or forced.
    void SetNextInit(InitOutcome outcome, int32_t code = 0, std::string message = {});
    // The next CurrentAccount: what is stored, a given account, none, or an error.
    void SetNextCurrentAccount(AccountOutcome outcome, Account value = {}, int32_t code = 0,
                               std::string message = {});
    void SetNextLogin(LoginOutcome outcome, int32_t code = 0, std::string message = {});
    // Frames before an answer (at least 1).
    void SetLatency(int frames) { latency_ = frames < 1 ? 1 : frames; }
    int Latency() const { return latency_; }
    // The last start-up's outcome: none before one answered, else its code (0: success).
    std::optional<int32_t> LastInitCode() const { return lastInitCode_; }

private:
    void Load();
    bool Store(const std::optional<Account>& account);
    std::optional<Account> LocalAccount(std::string& why) const;

    bool loaded_ = false;
    bool initialized_ = false;
    std::optional<Account> account_;
    int latency_ = 1;
    std::optional<int32_t> lastInitCode_;

    InitOutcome nextInit_ = InitOutcome::Checked;
    int32_t nextInitCode_ = 0;
    std::string nextInitMessage_;
    AccountOutcome nextAccount_ = AccountOutcome::Stored;
    Account nextAccountValue_;
    int32_t nextAccountCode_ = 0;
    std::string nextAccountMessage_;
    LoginOutcome nextLogin_ = LoginOutcome::Normal;
    int32_t nextLoginCode_ = 0;
    std::string nextLoginMessage_;
};

}  // namespace sdk
