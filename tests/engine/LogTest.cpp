/*
 * Checks that the static Log calls are recorded in the live Context's log with their level and
 * clock frame, and that the stored lines can be searched, counted and cleared. Both tests build
 * the Context before logging, then read the lines back through ctx.GetLog(). The second captures
 * stderr to check the optional mirror.
 */
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {
namespace {

TEST(LogBook, KeepsLevelFrameAndText) {
    Context ctx;
    Log::Info("启动");
    ctx.GetClock().BeginFrame(0.016f);
    ctx.GetClock().BeginFrame(0.016f);
    Log::Warning("catalogue id 9999 missing");
    Log::Error("save failed");

    const auto& lines = ctx.GetLog().Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].level, LogLevel::Info);
    EXPECT_EQ(lines[0].frame, 0);
    EXPECT_EQ(lines[0].text, "启动");
    EXPECT_EQ(lines[1].level, LogLevel::Warning);
    // Two BeginFrame calls came before this entry, so it carries frame 2.
    EXPECT_EQ(lines[1].frame, 2);
    EXPECT_EQ(lines[2].level, LogLevel::Error);

    EXPECT_TRUE(ctx.GetLog().Contains("9999"));
    EXPECT_FALSE(ctx.GetLog().Contains("8888"));
    EXPECT_EQ(ctx.GetLog().Count(LogLevel::Warning), 1u);
    EXPECT_EQ(ctx.GetLog().Count(LogLevel::Error, "save"), 1u);
    EXPECT_EQ(ctx.GetLog().Count(LogLevel::Info, "save"), 0u);

    ctx.GetLog().Clear();
    EXPECT_TRUE(ctx.GetLog().Lines().empty());
    EXPECT_FALSE(ctx.GetLog().Contains("9999"));
}

TEST(LogBook, MirrorsToStandardErrorWhenAsked) {
    ContextOptions options;
    options.mirrorLogToStderr = true;
    Context ctx(options);
    ::testing::internal::CaptureStderr();
    Log::Warning("镜像行");
    // Only the copy to stderr stops here; the next line is still stored, which is why two lines
    // are counted below.
    ctx.GetLog().SetMirrorToStderr(false);
    Log::Warning("quiet line");
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("warning"), std::string::npos);
    EXPECT_NE(err.find("镜像行"), std::string::npos);
    EXPECT_EQ(err.find("quiet line"), std::string::npos);
    EXPECT_EQ(ctx.GetLog().Lines().size(), 2u);
}

}  // namespace
}  // namespace engine
