/*
 * Checks how key and value lines are read, first from strings and then from a file named in the
 * context options. A bad line makes the result false but keeps the good lines around it, and
 * messages give line numbers, not text. The load happens while the context is built.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/BuildConfig.h"
#include "engine/Context.h"
#include "engine/Log.h"

namespace engine {
namespace {

TEST(BuildConfigParse, ReadsKeyValueLines) {
    BuildConfig config;
    // Left in place, the byte order mark would hide the # and turn the first line into one without
    // an equals sign, which is an error.
    const FileResult r = config.Parse(
        "\xEF\xBB\xBF# save file\n"
        "SaveKey = abcdefghijklmnopqrstuvwx\r\n"
        "\n"
        "   # indented comment\n"
        "SaveIv=0123456789abcdef\n"
        "  ClientToken  =  a=b#c  \n"
        "昵称 = 星图旅人\n"
        "Empty =\n"
        "SaveKey = replaced");
    ASSERT_TRUE(r) << r.message;
    EXPECT_EQ(config.Get("SaveKey"), "replaced");  // a later line wins
    EXPECT_EQ(config.Get("SaveIv"), "0123456789abcdef");
    EXPECT_EQ(config.Get("ClientToken"), "a=b#c");  // only the first "=" splits
    EXPECT_EQ(config.Get("昵称"), "星图旅人");
    EXPECT_EQ(config.Get("Empty"), "");
    EXPECT_FALSE(config.Get("Missing").has_value());
    EXPECT_FALSE(config.Get("# save file").has_value());
}

TEST(BuildConfigParse, MalformedLinesAreNamedButNeverQuoted) {
    BuildConfig config;
    const FileResult r =
        config.Parse("Good = 1\nsecret-without-equals\n = orphan-secret\nBad=\xFF\xFEsecret\nAlso = 2\n");
    EXPECT_FALSE(r);
    EXPECT_NE(r.message.find("2, 3, 4"), std::string::npos) << r.message;
    EXPECT_EQ(r.message.find("secret"), std::string::npos) << r.message;
    EXPECT_EQ(config.Get("Good"), "1");
    EXPECT_EQ(config.Get("Also"), "2");
    EXPECT_FALSE(config.Has("Bad"));
}

TEST(BuildConfigLoad, ContextReadsTheFileAndNeverLogsValues) {
    Context outer;
    const auto file = outer.DataFolder() / "build.conf";
    // The unnamed stream closes at the end of this statement, so the text is written out before
    // the second context reads it.
    std::ofstream(file) << "SaveKey = topsecretvalue-24-bytes!!\nBroken line holding hunter2\n";
    ContextOptions options;
    options.configFile = file.string();
    Context ctx(options);
    EXPECT_EQ(ctx.GetConfig().Get("SaveKey"), "topsecretvalue-24-bytes!!");
    EXPECT_FALSE(ctx.GetConfig().LoadResult());
    EXPECT_TRUE(ctx.GetLog().Contains("line(s) 2"));
    EXPECT_FALSE(ctx.GetLog().Contains("topsecret"));
    EXPECT_FALSE(ctx.GetLog().Contains("hunter2"));
}

TEST(BuildConfigLoad, MissingFileIsAClearErrorNotACrash) {
    Context outer;
    for (const std::string& path :
         {(outer.DataFolder() / "absent.conf").string(), outer.DataFolder().string()}) {
        ContextOptions options;
        options.configFile = path;
        Context ctx(options);
        const FileResult& r = ctx.GetConfig().LoadResult();
        EXPECT_FALSE(r) << path;
        EXPECT_NE(r.message.find(path), std::string::npos) << r.message;
        EXPECT_EQ(ctx.GetLog().Count(LogLevel::Error, "build configuration"), 1u) << path;
        EXPECT_FALSE(ctx.GetConfig().Get("SaveKey").has_value());
    }
    Context none;
    // The result is false here too, so it alone does not tell a failed load from one never
    // requested.
    EXPECT_FALSE(none.GetConfig().LoadResult());
    EXPECT_TRUE(none.GetLog().Lines().empty());  // no file asked for: nothing to complain about
}

}  // namespace
}  // namespace engine
