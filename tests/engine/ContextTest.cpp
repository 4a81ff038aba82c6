#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Context.h"
#include "engine/FileStore.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Time.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(ContextCurrent, NewestIsCurrentAndThePreviousReturns) {
    Context a;
    EXPECT_TRUE(Context::HasCurrent());
    EXPECT_EQ(&Context::Current(), &a);
    {
        Context b;
        EXPECT_EQ(&Context::Current(), &b);
        Log::Info("to b");
        EXPECT_TRUE(b.GetLog().Contains("to b"));
        EXPECT_FALSE(a.GetLog().Contains("to b"));
    }
    EXPECT_EQ(&Context::Current(), &a);
}

TEST(ContextCurrent, OutOfOrderDestructionKeepsTheChainSound) {
    auto a = std::make_unique<Context>();
    auto b = std::make_unique<Context>();
    auto c = std::make_unique<Context>();
    b.reset();  // the middle one goes first
    EXPECT_EQ(&Context::Current(), c.get());
    c.reset();
    EXPECT_EQ(&Context::Current(), a.get());  // not the destroyed b
    auto d = std::make_unique<Context>();
    a.reset();  // the bottom one goes while d is current
    EXPECT_EQ(&Context::Current(), d.get());
    Log::Info("still fine");
    EXPECT_TRUE(d->GetLog().Contains("still fine"));
}

TEST(ContextFolder, TemporaryFolderIsFreshAndRemoved) {
    fs::path folder;
    {
        Context ctx;
        folder = ctx.DataFolder();
        EXPECT_TRUE(ctx.OwnsTemporaryFolder());
        EXPECT_TRUE(fs::is_directory(folder));
        Context other;
        EXPECT_NE(other.DataFolder(), folder);
        ASSERT_TRUE(ctx.GetFiles().WriteAllText("deep/file.txt", "x"));
    }
    EXPECT_FALSE(fs::exists(folder));
}

TEST(ContextFolder, GivenFolderIsMadeAndKept) {
    Context outer;
    const fs::path folder = outer.DataFolder() / "a" / "b";
    {
        ContextOptions options;
        options.dataFolder = folder.string();
        Context ctx(options);
        EXPECT_FALSE(ctx.OwnsTemporaryFolder());
        EXPECT_TRUE(fs::is_directory(folder));
        ASSERT_TRUE(ctx.GetFiles().WriteAllText("kept.txt", "x"));
    }
    EXPECT_TRUE(fs::exists(folder / "kept.txt"));

    // A folder that cannot be made: reported, and file calls fail instead of crashing.
    ASSERT_TRUE(outer.GetFiles().WriteAllText("plainfile", "x"));
    ContextOptions blocked;
    blocked.dataFolder = (outer.DataFolder() / "plainfile" / "sub").string();
    Context bad(blocked);
    EXPECT_TRUE(bad.GetLog().Contains("cannot create the data folder"));
    EXPECT_FALSE(bad.GetFiles().IsUsable());
    const FileResult write = bad.GetFiles().WriteAllText("x.txt", "x");
    EXPECT_FALSE(write);
    EXPECT_EQ(write.message, bad.GetFiles().RootError());
}

// Two games on one folder would each write back their own copy of every file: a Context
// holds its folder until it is gone, and one that finds it held reads and writes nothing
// there, its settings included.
TEST(ContextFolder, ADataFolderIsHeldByOneContextAtATime) {
    Context outer;
    ContextOptions options;
    options.dataFolder = (outer.DataFolder() / "game").string();
    {
        Context first(options);
        EXPECT_FALSE(first.DataFolderInUse());
        EXPECT_EQ(first.FolderLock().status, FileStore::LockStatus::Held);
        ASSERT_TRUE(first.GetFiles().WriteAllText("a.txt", "first"));
        {
            Context second(options);
            EXPECT_TRUE(second.DataFolderInUse());
            EXPECT_TRUE(second.GetLog().Contains("is in use by another game"));
            EXPECT_FALSE(second.GetFiles().ReadAllText("a.txt"));
            EXPECT_FALSE(second.GetFiles().WriteAllText("a.txt", "second"));
            second.GetSettings().SetInt("k", 2);  // would be written on the way out
        }
        EXPECT_EQ(first.GetFiles().ReadAllText("a.txt").value, "first");
        EXPECT_FALSE(first.GetFiles().Exists(Settings::kFileName).ValueOr(true));
    }
    // Free again once the holder is gone.
    Context after(options);
    EXPECT_FALSE(after.DataFolderInUse());
    EXPECT_EQ(after.GetFiles().ReadAllText("a.txt").value, "first");

    // A temporary folder is held the same way.
    ContextOptions sameTemporary;
    sameTemporary.dataFolder = outer.DataFolder().string();
    Context intruder(sameTemporary);
    EXPECT_TRUE(intruder.DataFolderInUse());
    EXPECT_TRUE(outer.GetFiles().IsUsable());
}

TEST(ContextFolder, AFolderThatCannotBeLockedIsUsedWithAWarning) {
    Context outer;
    const fs::path folder = outer.DataFolder() / "game";
    fs::create_directories(folder / Context::kLockFile);  // a folder where the lock file goes
    ContextOptions options;
    options.dataFolder = folder.string();
    Context ctx(options);
    EXPECT_EQ(ctx.FolderLock().status, FileStore::LockStatus::Unavailable);
    EXPECT_FALSE(ctx.DataFolderInUse());
    EXPECT_TRUE(ctx.GetLog().Contains("the data folder is not locked"));
    EXPECT_TRUE(ctx.GetFiles().WriteAllText("a.txt", "x"));
}

TEST(ContextStart, SeedManualClockAndMirror) {
    std::vector<int> first, second;
    ContextOptions seeded;
    seeded.seed = 123;
    {
        Context ctx(seeded);
        for (int i = 0; i < 10; ++i) first.push_back(Random::Range(0, 1 << 30));
    }
    {
        Context ctx(seeded);
        for (int i = 0; i < 10; ++i) second.push_back(Random::Range(0, 1 << 30));
        EXPECT_FALSE(ctx.GetClock().IsManual());
    }
    EXPECT_EQ(first, second);

    ContextOptions options;
    options.manualClock = true;
    options.mirrorLogToStderr = true;
    Context manual(options);
    EXPECT_TRUE(manual.GetClock().IsManual());
    EXPECT_TRUE(manual.GetLog().MirrorToStderr());
    const int64_t t = Time::UtcNow();
    manual.GetClock().Advance(3600);
    EXPECT_EQ(Time::UtcNow(), t + 3600);
}

TEST(ContextStart, ReversedStartPassByOptionOrByTheEnvironment) {
    // The whole suite may itself be running reversed: restore what was set.
    const char* set = std::getenv("XINGTU_REVERSE_START");
    const std::optional<std::string> saved = set ? std::optional<std::string>(set) : std::nullopt;
    const struct {
        const char* environment;  // nullptr: unset
        bool option;
        bool reversed;
    } cases[] = {
        {nullptr, false, false}, {nullptr, true, true}, {"1", false, true},
        {"0", false, false},     {"", false, false},    {"0", true, true},
    };
    for (const auto& c : cases) {
        if (c.environment) {
            ::setenv("XINGTU_REVERSE_START", c.environment, 1);
        } else {
            ::unsetenv("XINGTU_REVERSE_START");
        }
        ContextOptions options;
        options.reverseStartOrder = c.option;
        Context ctx(options);
        EXPECT_EQ(ctx.GetScene().IsReverseStartOrder(), c.reversed)
            << (c.environment ? c.environment : "(unset)") << " option " << c.option;
    }
    if (saved) {
        ::setenv("XINGTU_REVERSE_START", saved->c_str(), 1);
    } else {
        ::unsetenv("XINGTU_REVERSE_START");
    }
}

// A call that needs a Context while none exists reaches the missing-Context handler
// each time and is answered by a stand-in that never becomes current. The log, which can
// do without, writes to standard error and tells nobody.
TEST(ContextMissing, EveryCallWithoutAContextReachesTheHandler) {
    ASSERT_FALSE(Context::HasCurrent());
    std::vector<std::string> told;
    const Context::MissingHandler before =
        Context::SetMissingHandler([&](std::string_view message) { told.emplace_back(message); });
    ::testing::internal::CaptureStderr();
    Log::Warning("line without a context");
    EXPECT_EQ(Scene::Current(), nullptr);
    EXPECT_TRUE(told.empty());

    const float v = Random::Value();
    EXPECT_GE(v, 0.0f);
    EXPECT_LT(v, 1.0f);
    EXPECT_FALSE(Context::HasCurrent());
    Time::UtcNow();
    EXPECT_FALSE(Context::HasCurrent());
    ASSERT_EQ(told.size(), 2u);
    EXPECT_NE(told[0].find("called with no Context"), std::string::npos) << told[0];
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[warning] line without a context\n");

    // A Context made afterwards does not fall back to the stand-in when it goes.
    { Context ctx; }
    EXPECT_FALSE(Context::HasCurrent());
    Context::SetMissingHandler(before);
}

#ifndef NDEBUG
// The default handler of a debug build stops at the faulty call, with the reason.
TEST(ContextMissingDeathTest, ADebugBuildStopsAtACallWithoutAContext) {
    ASSERT_FALSE(Context::HasCurrent());
    EXPECT_DEATH(Random::Value(), "called with no Context");
}
#endif

struct Counter {
    int value = 0;
};

struct Tracked {
    ~Tracked() { ++*destroyed; }
    int* destroyed = nullptr;
};

TEST(ContextServices, OneInstancePerTypeLivingAsLongAsTheContext) {
    int destroyed = 0;
    {
        Context ctx;
        ctx.GetService<Counter>().value = 4;
        EXPECT_EQ(ctx.GetService<Counter>().value, 4);
        ctx.GetService<Tracked>().destroyed = &destroyed;
        Context other;
        EXPECT_EQ(other.GetService<Counter>().value, 0);
    }
    EXPECT_EQ(destroyed, 1);
}

}  // namespace
}  // namespace engine
