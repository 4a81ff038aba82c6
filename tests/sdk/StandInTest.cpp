/*
 * Exercises the account, cloud save and rewarded video services together with the controls that
 * force their outcomes. Calls return at once and the answers come in later frames, so tests pump
 * the scene with Frames, RunFor or Await before they look. Cloud calls need a logged-in account,
 * which in turn needs a successful Init; LogIn does both. The services are reached through the
 * current engine::Context, so a test that makes its own context starts from fresh service state,
 * apart from what is stored in the data folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "sdk/AccountService.h"
#include "sdk/CloudSaveService.h"
#include "sdk/RewardedVideoService.h"
#include "tests/sdk/Pingtaiceshi.h"

namespace {

using pingtai::Await;
using pingtai::Frames;
using pingtai::RunFor;
using sdk::AccountService;
using sdk::CloudSaveService;
using sdk::RewardedVideoService;
using ::testing::ElementsAre;

// A success adds a 0 to codes but nothing to messages, so the two lists share indexes only while
// every answer is a failure. Tests that read messages[0] use a fresh record for each Init.
struct InitRecord : sdk::InitCallback {
    std::vector<int32_t> codes;  // 0 for success
    std::vector<std::string> messages;
    void OnInitSuccess() override { codes.push_back(0); }
    void OnInitFail(int32_t code, const std::string& message) override {
        codes.push_back(code);
        messages.push_back(message);
    }
};

struct StatusRecord : sdk::CloudStatusCallback {
    std::vector<int32_t> codes;
    void OnResult(int32_t code) override { codes.push_back(code); }
};

// A set of options that passes every check of Init: an id of 18 lower-case letters and digits, a
// token of 40 letters and digits, and a key of 390 + 2 = 392 characters. Tests spoil one field of
// a copy, so each value here has to stay well formed.
sdk::AccountOptions GoodOptions() {
    return sdk::AccountOptions{
        .clientId = "abcdefghij01234567",
        .clientToken = "ABCDEFGHIJabcdefghij0123456789KLMNOPQRST",
        .region = 0,
        .clientPublicKey = std::string(390, 'A') + "b=",
        .screenOrientation = 1,
        .enableLog = true,
        .preferredLanguage = std::nullopt,
        .gameVersion = std::nullopt,
        .moduleOptions = {},
    };
}

class StandInTest : public ::testing::Test {
protected:
    // Runs after ctx is built and before the test body, so the configuration is in place before
    // the first service call.
    StandInTest() { pingtai::Configure(ctx); }

    // Starts the platform and logs the local account in.
    void LogIn() {
        auto record = std::make_shared<InitRecord>();
        AccountService::Get().Init(GoodOptions(), record);
        Frames(2);
        ASSERT_THAT(record->codes, ElementsAre(0));
        const auto login = Await(AccountService::Get().Login({"public_profile"}));
        ASSERT_TRUE(login && login->ok() && login->value());
    }

    // Reads the id from the configuration, so the key must be set; the result is dereferenced
    // without a test.
    std::string OpenId() { return *ctx.GetConfig().Get(AccountService::kOpenIdKey); }

    engine::Context ctx;
};

// Each row changes one field of a good set, so a refusal can be traced to that field alone. The
// lengths are tried from both sides: an id cut to 17 characters and a key grown to 393 must both
// be refused.
TEST_F(StandInTest, AccountStartUpChecksEveryOptionsForm) {
    struct Case {
        const char* name;
        std::function<void(sdk::AccountOptions&)> spoil;
    };
    const std::vector<Case> cases{
        {"all well formed", [](sdk::AccountOptions&) {}},
        {"client id missing", [](sdk::AccountOptions& o) { o.clientId.clear(); }},
        {"client id upper case", [](sdk::AccountOptions& o) { o.clientId[0] = 'A'; }},
        {"client id short", [](sdk::AccountOptions& o) { o.clientId.pop_back(); }},
        {"token missing", [](sdk::AccountOptions& o) { o.clientToken.clear(); }},
        {"token with a dash", [](sdk::AccountOptions& o) { o.clientToken[3] = '-'; }},
        {"region", [](sdk::AccountOptions& o) { o.region = 1; }},
        {"public key missing", [](sdk::AccountOptions& o) { o.clientPublicKey.clear(); }},
        {"public key long", [](sdk::AccountOptions& o) { o.clientPublicKey += "A"; }},
        {"public key stray character", [](sdk::AccountOptions& o) { o.clientPublicKey[10] = '!'; }},
        {"orientation", [](sdk::AccountOptions& o) { o.screenOrientation = 0; }},
        {"logging off", [](sdk::AccountOptions& o) { o.enableLog = false; }},
        {"a module option", [](sdk::AccountOptions& o) { o.moduleOptions.push_back("x"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sdk::AccountOptions options = GoodOptions();
        c.spoil(options);
        auto record = std::make_shared<InitRecord>();
        AccountService::Get().Init(options, record);
        EXPECT_TRUE(record->codes.empty());  // never inside the call
        Frames(1);
        ASSERT_EQ(record->codes.size(), 1u);
        // The expected result hangs on the row's name, so the label of the first row and this
        // string have to change together.
        const bool good = std::string(c.name) == "all well formed";
        EXPECT_EQ(record->codes[0], good ? 0 : AccountService::kBadOptions);
        // The message names the option, never its value.
        if (!good) {
            const sdk::AccountOptions values = GoodOptions();
            // Looks for 12 characters from the middle of each good value, so even a partly quoted
            // value is found. Starting at index 4 passes over the characters that the rows change
            // at index 0 of the id and index 3 of the token.
            for (const std::string& secret : {values.clientId, values.clientToken, values.clientPublicKey})
                EXPECT_EQ(record->messages[0].find(secret.substr(4, 12)), std::string::npos)
                    << record->messages[0];
        }
    }
}

// The steps share one service and one record, so their order matters: codes keeps growing, and
// each forced outcome is set just before the call it is meant for.
TEST_F(StandInTest, AccountTestControls) {
    auto record = std::make_shared<InitRecord>();
    AccountService& account = AccountService::Get();
    // Forced start-up outcomes and latency.
    account.SetLatency(3);
    account.SetNextInit(AccountService::InitOutcome::Fail, 7, "down");
    account.Init(GoodOptions(), record);
    Frames(2);
    EXPECT_TRUE(record->codes.empty());
    Frames(1);
    EXPECT_THAT(record->codes, ElementsAre(7));
    EXPECT_FALSE(account.IsInitialized());
    // Never means that no callback comes at all: after ten frames the record still holds just the
    // one failure from before.
    account.SetNextInit(AccountService::InitOutcome::Never);
    account.Init(GoodOptions(), record);
    Frames(10);
    EXPECT_EQ(record->codes.size(), 1u);
    account.SetLatency(1);

    // A login before a successful start-up is a platform error.
    auto early = Await(account.Login({"public_profile"}));
    ASSERT_TRUE(early && !early->ok());
    EXPECT_TRUE(early->error().IsPlatform());

    // A forced success skips the check of the options, which is why the empty AccountOptions below
    // still start the service.
    account.SetNextInit(AccountService::InitOutcome::Succeed);
    account.Init(sdk::AccountOptions{}, record);
    Frames(1);
    EXPECT_TRUE(account.IsInitialized());

    // hasAccount counts only when ok is true, and cancelled only when it is false. An ok answer
    // without an account is a case of its own, apart from a cancel or an error.
    struct LoginCase {
        AccountService::LoginOutcome outcome;
        bool ok;
        bool hasAccount;
        bool cancelled;
    };
    // Normal comes last on purpose: it leaves an account logged in, which the checks after the
    // loop read.
    for (const LoginCase& c :
         std::vector<LoginCase>{{AccountService::LoginOutcome::Cancel, false, false, true},
                                {AccountService::LoginOutcome::Fail, false, false, false},
                                {AccountService::LoginOutcome::NoAccount, true, false, false},
                                {AccountService::LoginOutcome::Normal, true, true, false}}) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        // The code and text are passed for each outcome but show only for Fail, as "[42] refused";
        // a cancel logs as "cancelled".
        account.SetNextLogin(c.outcome, 42, "refused");
        const auto answer = Await(account.Login({"public_profile"}));
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->ok(), c.ok);
        if (c.ok) {
            EXPECT_EQ(answer->value().has_value(), c.hasAccount);
        } else {
            EXPECT_EQ(answer->error().IsCancelled(), c.cancelled);
            EXPECT_EQ(answer->error().LogText(), c.cancelled ? "cancelled" : "[42] refused");
        }
    }
    ASSERT_TRUE(account.LoggedIn());
    EXPECT_EQ(account.LoggedIn()->nickname, "星途旅人");
    EXPECT_EQ(account.LoggedIn()->openId, OpenId());

    // CurrentAccount: what is stored, a value, none, an error.
    auto stored = Await(account.CurrentAccount());
    ASSERT_TRUE(stored && stored->ok() && stored->value());
    account.SetNextCurrentAccount(AccountService::AccountOutcome::Value,
                                  {.nickname = "别人", .openId = "x1"});
    EXPECT_EQ(Await(account.CurrentAccount())->value()->nickname, "别人");
    account.SetNextCurrentAccount(AccountService::AccountOutcome::None);
    EXPECT_FALSE(Await(account.CurrentAccount())->value().has_value());
    account.SetNextCurrentAccount(AccountService::AccountOutcome::Fail, {}, 5, "busy");
    EXPECT_EQ(Await(account.CurrentAccount())->error().LogText(), "[5] busy");

    // The forced failure served one call and is used up, so the next answer comes from the stored
    // account again, and the logout has emptied that.
    account.Logout();
    EXPECT_FALSE(Await(account.CurrentAccount())->value().has_value());
}

// The open id names the folder under kRoot that holds the account's archives, so it must be usable
// as one plain folder name. Letters and digits pass; separators, dots, spaces, other scripts and
// the empty string do not.
TEST_F(StandInTest, AnOpenIdThatIsNotLettersAndDigitsIsRefused) {
    for (const char* id : {"../up", "a/b", "", "id with space", "点"}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(AccountService::IsSafeOpenId(id));
    }
    EXPECT_TRUE(AccountService::IsSafeOpenId("Ab09"));
    // Set before the login, which is where the id is refused: the answer is an error and no
    // account is left logged in.
    ctx.GetConfig().Set(AccountService::kOpenIdKey, "../../etc");
    auto record = std::make_shared<InitRecord>();
    AccountService::Get().Init(GoodOptions(), record);
    Frames(1);
    const auto login = Await(AccountService::Get().Login({"public_profile"}));
    ASSERT_TRUE(login);
    EXPECT_FALSE(login->ok());
    EXPECT_FALSE(AccountService::Get().LoggedIn());
}

TEST_F(StandInTest, CloudCallsWhileLoggedOutFailWith300001AndTellTheStatusCallback) {
    CloudSaveService& cloud = CloudSaveService::Get();
    auto status = std::make_shared<StatusRecord>();
    cloud.RegisterStatusCallback(status);
    Frames(1);
    // Registered before a successful start-up.
    EXPECT_THAT(status->codes, ElementsAre(CloudSaveService::kNotStarted));
    // Drops the start-up report, so that the later count covers just the five calls.
    status->codes.clear();
    // The file exists, so Create and Update can fail only for want of a login and not for a
    // missing file.
    ASSERT_TRUE(ctx.GetFiles().WriteAllText("a.dat", "x").ok);
    EXPECT_EQ(Await(cloud.List())->error().code, CloudSaveService::kNeedLogin);
    EXPECT_EQ(Await(cloud.Create({.name = "n"}, "a.dat"))->error().code, CloudSaveService::kNeedLogin);
    EXPECT_EQ(Await(cloud.Update("u", {.name = "n"}, "a.dat"))->error().code, CloudSaveService::kNeedLogin);
    EXPECT_EQ(Await(cloud.Fetch("u", "f"))->error().code, CloudSaveService::kNeedLogin);
    EXPECT_EQ(Await(cloud.Delete("u"))->error().code, CloudSaveService::kNeedLogin);
    // The failure is told twice: once as the answer to the caller and once through the callback,
    // so five calls give five codes.
    EXPECT_EQ(status->codes.size(), 5u);
    for (int32_t code : status->codes) EXPECT_EQ(code, CloudSaveService::kNeedLogin);
}

TEST_F(StandInTest, CloudListsNewestFirstAndRefusesAnUnknownUuid) {
    LogIn();
    CloudSaveService& cloud = CloudSaveService::Get();
    engine::FileStore& files = ctx.GetFiles();
    ASSERT_TRUE(files.WriteAllText("a.dat", "first").ok);
    const auto a = Await(cloud.Create({.name = "save_slot_0", .summary = "版本:38"}, "a.dat"));
    // The clock is manual and would otherwise stand still, giving both archives the same time. The
    // 60 seconds make the second one newer.
    ctx.GetClock().Advance(60);
    ASSERT_TRUE(files.WriteAllText("a.dat", "second").ok);
    const auto b = Await(cloud.Create({.name = "save_slot_2"}, "a.dat"));
    ASSERT_TRUE(a && a->ok() && b && b->ok());
    // Same second as b: the later change still comes first.
    const auto a2 = Await(cloud.Update(a->value().uuid, {.name = "save_slot_0", .summary = "新"}, "a.dat"));
    ASSERT_TRUE(a2 && a2->ok());
    const auto list = Await(cloud.List());
    ASSERT_TRUE(list && list->ok());
    ASSERT_EQ(list->value().size(), 2u);
    EXPECT_EQ(list->value()[0].uuid, a->value().uuid);
    EXPECT_EQ(list->value()[0].summary, "新");
    EXPECT_EQ(list->value()[1].uuid, b->value().uuid);
    EXPECT_NE(a->value().uuid, b->value().uuid);

    const auto unknown = Await(cloud.Update("0123", {.name = "x"}, "a.dat"));
    ASSERT_TRUE(unknown && !unknown->ok());
    EXPECT_EQ(unknown->error().code, CloudSaveService::kUnknownArchive);
    EXPECT_EQ(Await(cloud.Fetch("0123", "4567"))->error().code, CloudSaveService::kUnknownArchive);
    EXPECT_EQ(Await(cloud.Delete("0123"))->error().code, CloudSaveService::kUnknownArchive);

    // The bytes as they were at each call.
    const auto bytes = Await(cloud.Fetch(b->value().uuid, b->value().fileId));
    ASSERT_TRUE(bytes && bytes->ok());
    EXPECT_EQ(std::string(bytes->value().begin(), bytes->value().end()), "second");
    ASSERT_TRUE(Await(cloud.Delete(b->value().uuid))->ok());
    EXPECT_EQ(cloud.Archives(OpenId()).size(), 1u);
    // No name of an archive became a file name.
    const auto names = files.ListFolder(std::string(CloudSaveService::kRoot) + "/" + OpenId());
    ASSERT_TRUE(names.ok());
    for (const std::string& name : *names.value) EXPECT_EQ(name.find("save_slot"), std::string::npos) << name;
}

TEST_F(StandInTest, CloudTestControls) {
    LogIn();
    CloudSaveService& cloud = CloudSaveService::Get();
    ASSERT_TRUE(ctx.GetFiles().WriteAllText("a.dat", "data").ok);
    const auto made = Await(cloud.Create({.name = "save_slot_0"}, "a.dat"));
    ASSERT_TRUE(made && made->ok());
    using Call = CloudSaveService::Call;
    // Each call is failed twice, once with a platform code and once without. The first logs as
    // "[500] busy", the second as its bare text.
    for (Call call : {Call::List, Call::Create, Call::Update, Call::Fetch, Call::Delete}) {
        SCOPED_TRACE(static_cast<int>(call));
        for (bool platform : {true, false}) {
            if (platform) {
                cloud.FailNext(call, 500, "busy");
            } else {
                cloud.FailNextOther(call, "socket closed");
            }
            std::optional<sdk::Error> error;
            switch (call) {
                case Call::List:
                    // error() is read without testing ok(), which holds only because the failure
                    // was forced just before; the switch must therefore make the same call that
                    // was set to fail.
                    error = Await(cloud.List())->error();
                    break;
                case Call::Create:
                    error = Await(cloud.Create({.name = "x"}, "a.dat"))->error();
                    break;
                case Call::Update:
                    error = Await(cloud.Update(made->value().uuid, {.name = "x"}, "a.dat"))->error();
                    break;
                case Call::Fetch:
                    error = Await(cloud.Fetch(made->value().uuid, made->value().fileId))->error();
                    break;
                case Call::Delete:
                    error = Await(cloud.Delete(made->value().uuid))->error();
                    break;
            }
            EXPECT_EQ(error->LogText(), platform ? "[500] busy" : "socket closed");
        }
    }
    cloud.ListNothingNext();
    EXPECT_TRUE(Await(cloud.List())->value().empty());
    // The empty answer lasted for one call. The size of 1 also shows that the forced failures
    // changed nothing: no Create added an archive and no Delete removed one.
    EXPECT_EQ(Await(cloud.List())->value().size(), 1u);
    cloud.FetchNothingNext();
    EXPECT_TRUE(Await(cloud.Fetch(made->value().uuid, made->value().fileId))->value().empty());
    cloud.SetLatency(5);
    int frames = 0;
    Await(cloud.List(), &frames);
    EXPECT_EQ(frames, 6);  // five frames to the answer, the next one's queue step resumes
    // Puts an archive straight into the account's store, without a file or a Create call, and
    // gives back the id that Bytes takes.
    const auto seeded = cloud.Seed(OpenId(), {.name = "种子", .modifiedTime = 1}, {1, 2, 3});
    ASSERT_TRUE(seeded);
    EXPECT_EQ(cloud.Bytes(OpenId(), *seeded), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(cloud.Archives(OpenId()).back().name, "种子");
}

// A plain TEST without the fixture, because it has to end one context and open another. What the
// second finds can come only from the shared folder.
TEST(StandInRestart, TheAccountAndArchivesSurviveANewContextOnTheSameFolder) {
    // Provides the folder and stays alive through both inner contexts, which use a path inside its
    // data folder.
    engine::Context holder;
    const std::string folder = (holder.DataFolder() / "game").string();
    std::string uuid;
    {
        // The inner block ends this context before the second one opens the same folder; only the
        // uuid is carried out of it.
        engine::Context first(SaveFixture::InFolder(folder));
        pingtai::Configure(first);
        AccountService::Get().Init(GoodOptions(), nullptr);
        Frames(1);
        ASSERT_TRUE(Await(AccountService::Get().Login({"public_profile"}))->ok());
        ASSERT_TRUE(first.GetFiles().WriteAllText("a.dat", "kept").ok);
        const auto made = Await(CloudSaveService::Get().Create({.name = "save_slot_0"}, "a.dat"));
        uuid = made->value().uuid;
    }
    engine::Context second(SaveFixture::InFolder(folder));
    pingtai::Configure(second);
    // Asked without an Init or a Login in this context, so the account has to come from what the
    // first one stored. The cloud list below relies on that same stored login.
    const auto account = Await(AccountService::Get().CurrentAccount());
    ASSERT_TRUE(account && account->ok() && account->value());
    EXPECT_EQ(account->value()->nickname, "星途旅人");
    const auto list = Await(CloudSaveService::Get().List());
    ASSERT_TRUE(list && list->ok());
    ASSERT_EQ(list->value().size(), 1u);
    EXPECT_EQ(list->value()[0].uuid, uuid);
}

// Each ad event with the game time (in tenths of a second) at which it came.
class AdJournal {
public:
    // The handlers are tied to the owner but capture this, so the journal has to stay at its
    // address and outlive the frames in which events can fire.
    explicit AdJournal(engine::Component* owner) {
        RewardedVideoService& ads = RewardedVideoService::Get();
        ads.Loaded.Subscribe([this](const std::string&) { Note("loaded"); }, owner);
        ads.LoadFailed.Subscribe([this](const std::string&, const sdk::AdError&) { Note("load failed"); },
                                 owner);
        ads.VideoStarted.Subscribe([this](const std::string&, const sdk::AdInfo&) { Note("started"); },
                                   owner);
        ads.VideoEnded.Subscribe([this](const std::string&, const sdk::AdInfo&) { Note("ended"); }, owner);
        ads.VideoFailed.Subscribe([this](const std::string&, const sdk::AdError&) { Note("failed"); }, owner);
        ads.Clicked.Subscribe([this](const std::string&) { Note("clicked"); }, owner);
        ads.Reward.Subscribe([this](const std::string&, const sdk::AdInfo&) { Note("reward"); }, owner);
        ads.Closed.Subscribe([this](const std::string&, const sdk::AdInfo&) { Note("closed"); }, owner);
    }
    std::vector<std::string> events;

private:
    // Adding 0.5 before the cut rounds to the nearest tenth, which hides the odd frame of delay:
    // an event at 1.517 s gives 15.17 + 0.5 = 15.67 and is noted as "@15".
    void Note(const std::string& what) {
        const double t = engine::Context::Current().GetScene().GameTime();
        events.push_back(what + "@" + std::to_string(static_cast<int>(t * 10.0 + 0.5)));
    }
};

// Ids in the form the ad service accepts. With "not a key" in place of kAppKey, Init leaves the
// loads failing.
constexpr const char* kAppId = "abcdefgh012345";
constexpr const char* kAppKey = "kabcdef0123456789abcdef0123456789";
constexpr const char* kPlacement = "placement00001";

// Pins the order of events for each way a show can end. A reward comes only with a completed ad,
// between "ended" and "closed"; an early close has neither "ended" nor "reward", and a failed ad
// still reports "closed". In all three the next load starts by itself after the close.
TEST_F(StandInTest, AdEventsInOrderForACompletedAnEarlyClosedAndAFailedAd) {
    using Outcome = RewardedVideoService::ShowOutcome;
    struct Case {
        Outcome outcome;
        std::vector<std::string> events;
    };
    // Loaded at 1 s; shown at 1.5 s; started the next frame; the ad lasts 2 s (1 s when
    // closed early); then the next load takes 1 s.
    const std::vector<Case> cases{
        {Outcome::Complete, {"loaded@10", "started@15", "ended@35", "reward@35", "closed@35", "loaded@45"}},
        {Outcome::CloseEarly, {"loaded@10", "started@15", "closed@25", "loaded@35"}},
        {Outcome::FailToPlay, {"loaded@10", "failed@15", "closed@15", "loaded@25"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        // A context per row sets the game time back to zero and gives fresh services, so each
        // journal starts at the same times and ShowCount is 1.
        engine::Context local;
        pingtai::Configure(local);
        AdJournal journal(pingtai::MakeWaiter(local.GetScene()));
        RewardedVideoService& ads = RewardedVideoService::Get();
        ads.Init(kAppId, kAppKey);
        ads.AddAutoLoad({kPlacement});
        RunFor(1.5);
        ASSERT_TRUE(ads.IsReady(kPlacement));
        // The outcome has to be set before Show, which uses up the loaded ad at once: IsReady is
        // false straight after the call.
        ads.SetNextShow(c.outcome);
        ads.Show(kPlacement);
        EXPECT_FALSE(ads.IsReady(kPlacement));
        // Reaches 1.5 + 3.5 = 5 s, past the last expected event at 4.5 s but short of anything a
        // further second of loading could bring.
        RunFor(3.5);
        EXPECT_EQ(journal.events, c.events);
        EXPECT_EQ(ads.ShowCount(), 1);
    }
}

TEST_F(StandInTest, AdLoadsFailUntilAGoodStartUpAndAPlacementKeepsOneLoader) {
    AdJournal journal(pingtai::MakeWaiter(ctx.GetScene()));
    RewardedVideoService& ads = RewardedVideoService::Get();
    ads.SetLoadDelay(0.5);
    // A malformed key does not stop the loader: it tries, fails after 0.5 s and tries again, which
    // gives failures at 0.5 s and 1.0 s within the 1.1 s run. Two loaders would have noted each
    // failure twice.
    ads.Init(kAppId, "not a key");
    ads.AddAutoLoad({kPlacement});
    ads.AddAutoLoad({kPlacement});  // every scene load registers it again
    RunFor(1.1);
    EXPECT_EQ(journal.events, (std::vector<std::string>{"load failed@5", "load failed@10"}));
    ads.Init(kAppId, kAppKey);
    // Registering again must not restart the load under way. That one began at 1.0 s and ends at
    // 1.5 s; a restart at 1.1 s would have been noted as "loaded@16".
    ads.AddAutoLoad({kPlacement});
    RunFor(0.5);
    EXPECT_EQ(journal.events.back(), "loaded@15");
    EXPECT_EQ(ads.LoaderCount(), 1);
    // Not ready: video failed. A click, a failed next load, never ready.
    ads.Show("other");
    ads.Click(kPlacement);
    Frames(1);
    EXPECT_THAT(std::vector<std::string>(journal.events.end() - 2, journal.events.end()),
                ElementsAre("failed@16", "clicked@16"));
    // The ad is shown at about 1.62 s, starts a frame later, runs 2 s and is followed by a 0.5 s
    // load that fails at about 4.13 s, noted as 41. The next try would end near 4.63 s, just after
    // this run stops, so the failure is still the last event.
    ads.FailNextLoad();
    ads.SetNeverReady(false);
    ads.Show(kPlacement);
    RunFor(3.0);
    EXPECT_EQ(journal.events.back(), "load failed@41");
    // From here even the load already under way brings no event, neither loaded nor failed, so the
    // journal keeps its size for 3 s.
    ads.SetNeverReady(true);
    const std::size_t before = journal.events.size();
    RunFor(3.0);
    EXPECT_EQ(journal.events.size(), before);
    EXPECT_FALSE(ads.IsReady(kPlacement));
}

}  // namespace
