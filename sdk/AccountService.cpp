/*
 * Keeps the one account logged in on this device, in memory and in a small JSON file, and answers
 * start-up, login and account queries a few frames later. Init has to have succeeded before an
 * ordinary Login is accepted; Login then builds the account from the build configuration and
 * stores it when its answer is delivered. The file is read lazily through Load, which the methods
 * using the stored account call first. An outcome set through the SetNext methods steers just the
 * next matching call, then falls back to normal behaviour.
 */
#include "sdk/AccountService.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/Context.h"
#include "engine/Log.h"
#include "sdk/Later.h"

namespace sdk {

namespace {

// Empty text passes, so callers that need content check the length or emptiness themselves. The
// cast to unsigned char matters: the character tests are undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
bool AllOf(std::string_view text, int (*test)(int)) {
    return std::all_of(text.begin(), text.end(),
                       [test](char c) { return test(static_cast<unsigned char>(c)) != 0; });
}

// The || binds tighter than ?:, so the whole range test picks 1 or 0. It is written out by ranges
// so that upper-case letters fail, which isalnum would let through.
int IsLowerOrDigit(int c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ? 1 : 0;
}

// Looks at single characters only: '=' passes at any position and nothing is decoded.
int IsBase64(int c) {
    return std::isalnum(c) != 0 || c == '+' || c == '/' || c == '=' ? 1 : 0;
}

}  // namespace

AccountService& AccountService::Get() {
    return engine::Context::Current().GetService<AccountService>();
}

// Besides open ids, the cloud saves check archive and file ids with this before putting them in a
// path. Separators and dots fail, so a passing id stays a single path component.
bool AccountService::IsSafeOpenId(std::string_view openId) {
    return !openId.empty() && AllOf(openId, [](int c) { return std::isalnum(c); });
}

// The tests run in a fixed order and stop at the first failure, so with a bad token and a bad
// region the answer is "client token". The preferred language and game version are not looked at.
std::optional<std::string> AccountService::CheckOptions(const AccountOptions& o) {
    if (o.clientId.size() != 18 || !AllOf(o.clientId, IsLowerOrDigit)) return "client id";
    if (o.clientToken.size() != 40 || !AllOf(o.clientToken, [](int c) { return std::isalnum(c); }))
        return "client token";
    if (o.region != 0) return "region";
    if (o.clientPublicKey.size() != 392 || !AllOf(o.clientPublicKey, IsBase64)) return "client public key";
    if (o.screenOrientation != 1) return "screen orientation";
    if (!o.enableLog) return "logging";
    if (!o.moduleOptions.empty()) return "module options";
    return std::nullopt;
}

void AccountService::Init(const AccountOptions& options, std::shared_ptr<InitCallback> callback) {
    // Taking the outcome resets it to Checked, so a forced outcome serves one start-up. With Never
    // the callback is not called and lastInitCode_ keeps its earlier value.
    const InitOutcome outcome = std::exchange(nextInit_, InitOutcome::Checked);
    if (outcome == InitOutcome::Never) return;
    int32_t code = 0;
    std::string message;
    if (outcome == InitOutcome::Fail) {
        code = nextInitCode_;
        message = nextInitMessage_;
    } else if (outcome == InitOutcome::Checked) {
        if (const std::optional<std::string> bad = CheckOptions(options)) {
            code = kBadOptions;
            message = "malformed option: " + *bad;
        }
    }
    // The verdict is fixed now and delivered later; until then IsInitialized and LastInitCode
    // still show the old state. The lambda holds the callback's shared_ptr, so the caller may drop
    // its own.
    AfterFrames(latency_, [this, code, message, callback] {
        lastInitCode_ = code;
        // Set but not cleared here, so a failed start-up after a successful one leaves the service
        // initialized.
        if (code == 0) initialized_ = true;
        // Checked after the state is recorded, so a start-up without a callback still counts.
        if (callback == nullptr) return;
        if (code == 0) {
            callback->OnInitSuccess();
        } else {
            callback->OnInitFail(code, message);
        }
    });
}

void AccountService::Load() {
    if (loaded_) return;
    // Set before the file is touched, so a missing or damaged file is tried once and not on each
    // query.
    loaded_ = true;
    engine::FileStore& files = engine::Context::Current().GetFiles();
    const auto exists = files.Exists(kAccountFile);
    if (!exists.ok() || !*exists.value) return;
    const auto text = files.ReadAllText(kAccountFile);
    if (!text.ok()) {
        engine::Log::Warning("account stand-in: the remembered account could not be read: " + text.message);
        return;
    }
    // With exceptions switched off, malformed text gives a discarded value, which is not an object
    // and so ends in the warning below.
    const nlohmann::json json = nlohmann::json::parse(*text.value, nullptr, false);
    if (!json.is_object()) {
        engine::Log::Warning("account stand-in: the remembered account is damaged and is forgotten");
        return;
    }
    Account account{.nickname = json.value("nickname", ""),
                    .avatarUrl = json.value("avatarUrl", ""),
                    .openId = json.value("openId", "")};
    if (!IsSafeOpenId(account.openId)) {
        engine::Log::Warning(
            "account stand-in: the remembered account has a malformed open id and is forgotten");
        return;
    }
    account_ = std::move(account);
}

// An account is written, none deletes the file. A failure is logged and returned but leaves
// account_ alone, so the login or logout still holds for this run.
bool AccountService::Store(const std::optional<Account>& account) {
    engine::FileStore& files = engine::Context::Current().GetFiles();
    engine::FileResult done;
    if (account) {
        const nlohmann::ordered_json json = {
            {"nickname", account->nickname}, {"avatarUrl", account->avatarUrl}, {"openId", account->openId}};
        done = files.CreateFolder(kFolder);
        if (done) done = files.WriteAllText(kAccountFile, json.dump());
    } else {
        done = files.Delete(kAccountFile);
    }
    if (!done) engine::Log::Warning("account stand-in: the account could not be remembered: " + done.message);
    return done.ok;
}

std::optional<Account> AccountService::LoggedIn() {
    Load();
    return account_;
}

// A missing key reads as empty text. Nickname and avatar address may stay empty, but the open id
// must pass its check, otherwise `why` carries the reason for Login's error.
std::optional<Account> AccountService::LocalAccount(std::string& why) const {
    const engine::BuildConfig& config = engine::Context::Current().GetConfig();
    Account account{.nickname = config.Get(kNicknameKey).value_or(""),
                    .avatarUrl = config.Get(kAvatarKey).value_or(""),
                    .openId = config.Get(kOpenIdKey).value_or("")};
    if (!IsSafeOpenId(account.openId)) {
        why = "the configured open id is missing or not letters and digits";
        return std::nullopt;
    }
    return account;
}

engine::Future<Result<std::optional<Account>>> AccountService::CurrentAccount() {
    engine::Promise<Result<std::optional<Account>>> promise;
    Result<std::optional<Account>> answer;
    // The answer is settled at the call: a Logout before the latency has passed does not change
    // what this future delivers.
    switch (std::exchange(nextAccount_, AccountOutcome::Stored)) {
        case AccountOutcome::Stored:
            answer = LoggedIn();
            break;
        case AccountOutcome::Value:
            answer = std::optional<Account>(nextAccountValue_);
            break;
        case AccountOutcome::None:
            answer = std::optional<Account>();
            break;
        case AccountOutcome::Fail:
            answer = Error::Platform(nextAccountCode_, nextAccountMessage_);
            break;
    }
    AfterFrames(latency_, [promise, answer] { promise.Resolve(answer); });
    return promise.GetFuture();
}

engine::Future<Result<std::optional<Account>>> AccountService::Login(const std::vector<std::string>& scopes) {
    (void)scopes;
    engine::Promise<Result<std::optional<Account>>> promise;
    Result<std::optional<Account>> answer;
    const LoginOutcome outcome = std::exchange(nextLogin_, LoginOutcome::Normal);
    std::string why;
    // Forced outcomes are tested before initialized_, so they work without a start-up.
    if (outcome == LoginOutcome::Cancel) {
        answer = Error::Cancelled();
    } else if (outcome == LoginOutcome::Fail) {
        answer = Error::Platform(nextLoginCode_, nextLoginMessage_);
    } else if (outcome == LoginOutcome::NoAccount) {
        answer = std::optional<Account>();
    } else if (!initialized_) {
        answer = Error::Platform(kNotInitialized, "the account platform has not started");
    } else if (std::optional<Account> local = LocalAccount(why)) {
        answer = local;
    } else {
        answer = Error::Platform(kBadAccount, why);
    }
    AfterFrames(latency_, [this, promise, answer] {
        // The account is remembered when the login answers, as the platform's page would.
        if (answer.ok() && answer.value()) {
            // Marks the file as read before account_ is replaced; otherwise a later first Load
            // could put an older remembered account over this one. Storing comes before Resolve,
            // so whoever gets the answer already finds the account logged in.
            Load();
            account_ = answer.value();
            Store(account_);
        }
        promise.Resolve(answer);
    });
    return promise.GetFuture();
}

void AccountService::Logout() {
    // Load comes first here too, so that a file which could not be deleted is not read back later
    // in this run.
    Load();
    account_.reset();
    Store(std::nullopt);
}

// Stays armed until the next Init, and a second call before that replaces the first. The code and
// message are used with Fail only.
void AccountService::SetNextInit(InitOutcome outcome, int32_t code, std::string message) {
    nextInit_ = outcome;
    nextInitCode_ = code;
    nextInitMessage_ = std::move(message);
}

// The value is used with Value only, the code and message with Fail only. A given value is
// answered as it is: it is neither checked nor stored as the logged-in account.
void AccountService::SetNextCurrentAccount(AccountOutcome outcome, Account value, int32_t code,
                                           std::string message) {
    nextAccount_ = outcome;
    nextAccountValue_ = std::move(value);
    nextAccountCode_ = code;
    nextAccountMessage_ = std::move(message);
}

void AccountService::SetNextLogin(LoginOutcome outcome, int32_t code, std::string message) {
    nextLogin_ = outcome;
    nextLoginCode_ = code;
    nextLoginMessage_ = std::move(message);
}

}  // namespace sdk
