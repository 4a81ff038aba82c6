#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/FileStore.h"
#include "engine/Log.h"
#include "engine/Settings.h"

namespace engine {
namespace {

// Settings tests need a folder that outlives one Context: the outer Context's
// temporary folder holds the inner ones' data folders.
class SettingsTest : public ::testing::Test {
protected:
    ContextOptions Options() const {
        ContextOptions options;
        options.dataFolder = (outer.DataFolder() / "game").string();
        return options;
    }
    Context outer;
};

TEST_F(SettingsTest, GetHasSetAndDelete) {
    Context ctx(Options());
    Settings& s = ctx.GetSettings();
    EXPECT_FALSE(s.HasKey("PrivacyAcceptedKey"));
    EXPECT_EQ(s.GetInt("PrivacyAcceptedKey"), 0);
    EXPECT_EQ(s.GetInt("PrivacyAcceptedKey", -7), -7);
    s.SetInt("PrivacyAcceptedKey", 1);
    EXPECT_TRUE(s.HasKey("PrivacyAcceptedKey"));
    EXPECT_EQ(s.GetInt("PrivacyAcceptedKey", -7), 1);
    s.DeleteKey("PrivacyAcceptedKey");
    EXPECT_FALSE(s.HasKey("PrivacyAcceptedKey"));
}

TEST_F(SettingsTest, ValuesSurviveANewContextOnTheSameFolder) {
    {
        Context first(Options());
        first.GetSettings().SetInt("PrivacyAcceptedKey", 1);
        first.GetSettings().SetInt("最低", INT_MIN);
        first.GetSettings().SetInt("最高", INT_MAX);
        EXPECT_TRUE(first.GetSettings().Save());
        first.GetSettings().SetInt("unsaved", 5);  // written when the Context goes
    }
    {
        Context second(Options());
        EXPECT_EQ(second.GetSettings().GetInt("PrivacyAcceptedKey"), 1);
        EXPECT_EQ(second.GetSettings().GetInt("最低"), INT_MIN);
        EXPECT_EQ(second.GetSettings().GetInt("最高"), INT_MAX);
        EXPECT_EQ(second.GetSettings().GetInt("unsaved"), 5);
        second.GetSettings().DeleteAll();
    }
    Context third(Options());
    EXPECT_FALSE(third.GetSettings().HasKey("PrivacyAcceptedKey"));
}

TEST_F(SettingsTest, DamagedFileIsLoggedAndIgnored) {
    const std::vector<std::string> damaged = {"{not json", "[1,2,3]", "\xFF\xFE", "", "42"};
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        {
            Context writer(Options());
            ASSERT_TRUE(writer.GetFiles().WriteAllBytes(Settings::kFileName,
                                                        std::vector<uint8_t>(text.begin(), text.end())));
        }
        Context ctx(Options());
        EXPECT_TRUE(ctx.GetLog().Contains("settings file damaged"));
        EXPECT_EQ(ctx.GetSettings().GetInt("PrivacyAcceptedKey", 3), 3);
        // The next save writes a good file again.
        ctx.GetSettings().SetInt("PrivacyAcceptedKey", 1);
        ASSERT_TRUE(ctx.GetSettings().Save());
        EXPECT_EQ(ctx.GetFiles().ReadAllText(Settings::kFileName).value, "{\"PrivacyAcceptedKey\":1}");
    }
}

TEST_F(SettingsTest, ValuesThatAreNotIntegersAreDroppedOneByOne) {
    {
        Context writer(Options());
        ASSERT_TRUE(writer.GetFiles().WriteAllText(
            Settings::kFileName,
            R"({"a":1,"b":"two","c":3.5,"d":4294967296,"e":-2,"f":null,"g":18446744073709551615})"));
    }
    Context ctx(Options());
    Settings& s = ctx.GetSettings();
    EXPECT_EQ(s.GetInt("a"), 1);
    EXPECT_EQ(s.GetInt("e"), -2);
    for (const char* key : {"b", "c", "d", "f", "g"}) EXPECT_FALSE(s.HasKey(key)) << key;
    EXPECT_EQ(ctx.GetLog().Count(LogLevel::Warning, "settings"), 5u);
}

TEST_F(SettingsTest, FailedSaveIsReportedAndRetriedLater) {
    {
        Context ctx(Options());
        ctx.GetSettings().SetInt("k", 9);
        ctx.GetFiles().FailNext(FileStore::Operation::WriteText, 1, "disk full");
        EXPECT_FALSE(ctx.GetSettings().Save());
        EXPECT_TRUE(ctx.GetLog().Contains("disk full"));
        // Still unsaved, so the Context writes it on the way out.
    }
    Context again(Options());
    EXPECT_EQ(again.GetSettings().GetInt("k"), 9);
}

// A save cut off at any step leaves the settings of the last good save. Each case saves
// {k: 1}, then tries {k: 2} with one step failing, and starts again on the folder.
TEST_F(SettingsTest, AnInterruptedSaveNeverResetsTheSettings) {
    using Op = FileStore::Operation;
    const struct {
        const char* name;
        Op op;
    } cases[] = {
        {"the temporary is not written", Op::WriteText},
        {"the temporary does not read back", Op::ReadBytes},
        {"the replace fails", Op::ReplaceWithBackup},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            Context ctx(Options());
            ctx.GetSettings().SetInt("k", 1);
            ASSERT_TRUE(ctx.GetSettings().Save());
            ctx.GetSettings().SetInt("k", 2);
            ctx.GetFiles().FailNext(c.op, 1, "power cut");
            EXPECT_FALSE(ctx.GetSettings().Save());
            EXPECT_TRUE(ctx.GetLog().Contains("power cut"));
            EXPECT_FALSE(ctx.GetFiles().Exists(Settings::kTemporaryName).ValueOr(true));
            // The process dies here: nothing is written on the way out.
            ctx.GetFiles().FailNext(Op::WriteText, 1, "gone");
        }
        Context again(Options());
        EXPECT_EQ(again.GetSettings().GetInt("k"), 1);
        ASSERT_TRUE(again.GetFiles().Delete(Settings::kFileName));
        ASSERT_TRUE(again.GetFiles().Delete(Settings::kBackupName));
    }
}

// Cut between the two renames of the replace, the file is gone and the last settings
// wait in the backup; a damaged file is passed over the same way.
TEST_F(SettingsTest, TheBackupIsReadWhenTheFileIsMissingOrDamaged) {
    const struct {
        const char* name;
        std::optional<std::string> file;  // nullopt: missing
    } cases[] = {
        {"missing", std::nullopt},
        {"damaged", std::string("{\"k\":")},
        {"not an object", std::string("[3]")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            Context writer(Options());
            FileStore& files = writer.GetFiles();
            ASSERT_TRUE(files.WriteAllText(Settings::kBackupName, R"({"k":7,"PrivacyAcceptedKey":1})"));
            ASSERT_TRUE(files.Delete(Settings::kFileName));
            if (c.file) {
                ASSERT_TRUE(files.WriteAllText(Settings::kFileName, *c.file));
            }
        }
        {
            Context ctx(Options());
            EXPECT_EQ(ctx.GetSettings().GetInt("k"), 7);
            EXPECT_EQ(ctx.GetSettings().GetInt("PrivacyAcceptedKey"), 1);
            EXPECT_TRUE(ctx.GetLog().Contains("settings read from the backup"));
        }
        // Written back on the way out: the next start reads the file itself.
        Context after(Options());
        EXPECT_EQ(after.GetSettings().GetInt("k"), 7);
        EXPECT_FALSE(after.GetLog().Contains("settings read from the backup"));
        ASSERT_TRUE(after.GetFiles().Delete(Settings::kBackupName));
    }
}

}  // namespace
}  // namespace engine
