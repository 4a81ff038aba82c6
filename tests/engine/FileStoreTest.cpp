#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Context.h"
#include "engine/FileStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class FileStoreTest : public ::testing::Test {
protected:
    // Reads a file directly, bypassing the layer, to see what really is on disk.
    std::string OnDisk(const std::string& path) const {
        std::ifstream in(ctx.DataFolder() / path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void PutOnDisk(const std::string& path, const std::string& bytes) const {
        fs::create_directories((ctx.DataFolder() / path).parent_path());
        std::ofstream(ctx.DataFolder() / path, std::ios::binary) << bytes;
    }
    bool ExistsOnDisk(const std::string& path) const { return fs::exists(ctx.DataFolder() / path); }

    Context ctx;
    FileStore& files = ctx.GetFiles();
};

TEST_F(FileStoreTest, RefusesPathsThatCouldLeaveTheDataFolder) {
    const std::vector<std::string> refused = {
        "",     "/etc/passwd", "/",   "..",    "../escape.txt", "a/../../escape.txt",   "a/..",
        "a//b", "a/",          "./a", "a/./b", "a\\..\\b",      std::string("a\0b", 3),
    };
    // Real files on the other side, so only the refusal can make these calls fail.
    ASSERT_TRUE(files.WriteAllText("ok.txt", "ok"));
    ASSERT_TRUE(files.WriteAllText("ok2.txt", "ok2"));
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(FileStore::CheckPath(path));
        EXPECT_FALSE(files.Exists(path));
        EXPECT_FALSE(files.Length(path));
        EXPECT_FALSE(files.ReadAllText(path));
        EXPECT_FALSE(files.ReadAllBytes(path));
        const FileResult write = files.WriteAllText(path, "x");
        EXPECT_FALSE(write);
        EXPECT_FALSE(write.message.empty());
        EXPECT_FALSE(files.WriteAllBytes(path, {1}));
        EXPECT_FALSE(files.Delete(path));
        EXPECT_FALSE(files.CreateFolder(path));
        EXPECT_FALSE(files.DeleteFolder(path));
        EXPECT_FALSE(files.ListFolder(path));
        EXPECT_FALSE(files.Copy(path, "ok.txt"));
        EXPECT_FALSE(files.Copy("ok.txt", path));
        EXPECT_FALSE(files.Move("ok.txt", path));
        EXPECT_FALSE(files.ReplaceWithBackup("ok.txt", "ok2.txt", path));
        EXPECT_FALSE(FileStore::FolderOf(path));
    }
    EXPECT_FALSE(fs::exists(ctx.DataFolder().parent_path() / "escape.txt"));
    EXPECT_EQ(OnDisk("ok.txt"), "ok");
    EXPECT_EQ(OnDisk("ok2.txt"), "ok2");
    EXPECT_EQ(std::distance(fs::directory_iterator(ctx.DataFolder()), fs::directory_iterator()), 2);

    for (const char* path : {"a.txt", "dir/sub/file.json", "中文/存档.sav", "..hidden", "a..b", ".config"}) {
        EXPECT_TRUE(FileStore::CheckPath(path)) << path;
        EXPECT_TRUE(files.WriteAllText(path, "ok")) << path;
        EXPECT_EQ(OnDisk(path), "ok") << path;
    }
}

TEST_F(FileStoreTest, TextIsUtf8WithoutBomAndReadingDropsOne) {
    const std::string text = "第1关\n金币: 100\r\n😀";
    ASSERT_TRUE(files.WriteAllText("save/slot1.txt", text));  // the folder is made as needed
    EXPECT_EQ(OnDisk("save/slot1.txt"), text);
    EXPECT_EQ(files.ReadAllText("save/slot1.txt").value, text);
    EXPECT_EQ(files.Length("save/slot1.txt").value, static_cast<int64_t>(text.size()));

    PutOnDisk("bom.txt", "\xEF\xBB\xBF星图");
    EXPECT_EQ(files.ReadAllText("bom.txt").value, "星图");
    PutOnDisk("broken.txt",
              "a\xFF"
              "b");
    EXPECT_EQ(files.ReadAllText("broken.txt").value,
              "a\xEF\xBF\xBD"
              "b");

    // Writing replaces, never appends.
    ASSERT_TRUE(files.WriteAllText("save/slot1.txt", "短"));
    EXPECT_EQ(OnDisk("save/slot1.txt"), "短");
    ASSERT_TRUE(files.WriteAllText("empty.txt", ""));
    EXPECT_EQ(files.ReadAllText("empty.txt").value, "");
    EXPECT_EQ(files.Length("empty.txt").value, 0);
}

TEST_F(FileStoreTest, BytesRoundTripExactly) {
    std::vector<uint8_t> bytes;
    for (int i = 0; i < 300; ++i) bytes.push_back(static_cast<uint8_t>(i));
    bytes.insert(bytes.begin(), {0xEF, 0xBB, 0xBF});  // a BOM in bytes is data
    ASSERT_TRUE(files.WriteAllBytes("blob.bin", bytes));
    EXPECT_EQ(files.ReadAllBytes("blob.bin").value, bytes);
    EXPECT_EQ(files.Length("blob.bin").value, 303);
}

TEST_F(FileStoreTest, MissingThingsAreReportedNotThrown) {
    EXPECT_EQ(files.Exists("none.txt").value, false);
    EXPECT_FALSE(files.ReadAllText("none.txt"));
    EXPECT_FALSE(files.ReadAllBytes("none.txt"));
    EXPECT_FALSE(files.Length("none.txt"));
    EXPECT_TRUE(files.Delete("none.txt"));  // deleting what is not there is no error
    EXPECT_TRUE(files.DeleteFolder("nofolder"));
    ASSERT_TRUE(files.CreateFolder("dir"));
    EXPECT_EQ(files.Exists("dir").value, false);  // a folder is not a file
    EXPECT_FALSE(files.ReadAllText("dir"));
    EXPECT_FALSE(files.Delete("dir"));
    EXPECT_FALSE(files.WriteAllText("dir", "x"));
}

TEST_F(FileStoreTest, DeleteCopyMoveAndFolders) {
    ASSERT_TRUE(files.WriteAllText("a.txt", "A"));
    ASSERT_TRUE(files.Delete("a.txt"));
    EXPECT_FALSE(ExistsOnDisk("a.txt"));

    ASSERT_TRUE(files.WriteAllText("a.txt", "A"));
    ASSERT_TRUE(files.WriteAllText("b.txt", "B"));
    EXPECT_FALSE(files.Copy("a.txt", "b.txt", false));
    EXPECT_EQ(OnDisk("b.txt"), "B");
    ASSERT_TRUE(files.Copy("a.txt", "b.txt"));
    EXPECT_EQ(OnDisk("b.txt"), "A");
    EXPECT_EQ(OnDisk("a.txt"), "A");
    ASSERT_TRUE(files.Copy("a.txt", "deep/er/c.txt"));
    EXPECT_EQ(OnDisk("deep/er/c.txt"), "A");
    EXPECT_FALSE(files.Copy("missing.txt", "d.txt"));
    EXPECT_FALSE(ExistsOnDisk("d.txt"));

    ASSERT_TRUE(files.WriteAllText("b.txt", "B"));
    const FileResult blocked = files.Move("a.txt", "b.txt");
    EXPECT_FALSE(blocked);
    EXPECT_EQ(OnDisk("a.txt"), "A");
    EXPECT_EQ(OnDisk("b.txt"), "B");
    ASSERT_TRUE(files.Move("a.txt", "moved/a.txt"));
    EXPECT_FALSE(ExistsOnDisk("a.txt"));
    EXPECT_EQ(OnDisk("moved/a.txt"), "A");
    EXPECT_FALSE(files.Move("a.txt", "again.txt"));

    ASSERT_TRUE(files.CreateFolder("x/y/z"));
    EXPECT_TRUE(files.CreateFolder("x/y/z"));  // already there is fine
    EXPECT_EQ(files.FolderExists("x/y").value, true);
    EXPECT_FALSE(files.CreateFolder("b.txt"));  // a file is in the way
    ASSERT_TRUE(files.WriteAllText("x/y/z/f.txt", "f"));
    ASSERT_TRUE(files.WriteAllText("x/y/e.txt", "e"));
    EXPECT_EQ(files.ListFolder("x/y").value, (std::vector<std::string>{"e.txt", "z"}));
    ASSERT_TRUE(files.DeleteFolder("x"));
    EXPECT_FALSE(ExistsOnDisk("x"));

    const std::vector<std::pair<std::string, std::string>> folders = {
        {"a.txt", ""}, {"a/b.txt", "a"}, {"a/b/c.sav", "a/b"}, {"中文/存档", "中文"}};
    for (const auto& [path, folder] : folders) EXPECT_EQ(FileStore::FolderOf(path).value, folder) << path;
}

TEST_F(FileStoreTest, ReplaceWithBackupKeepsTheOldTarget) {
    ASSERT_TRUE(files.WriteAllText("save.tmp", "new"));
    ASSERT_TRUE(files.WriteAllText("save.dat", "old"));
    ASSERT_TRUE(files.WriteAllText("save.bak", "older"));
    ASSERT_TRUE(files.ReplaceWithBackup("save.tmp", "save.dat", "save.bak"));
    EXPECT_EQ(OnDisk("save.dat"), "new");
    EXPECT_EQ(OnDisk("save.bak"), "old");
    EXPECT_FALSE(ExistsOnDisk("save.tmp"));
}

TEST_F(FileStoreTest, ReplaceWithBackupFailuresLeaveFilesAlone) {
    struct Case {
        const char* name;
        bool source, target;
    };
    for (const Case c :
         {Case{"no source", false, true}, Case{"no target", true, false}, Case{"neither", false, false}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(files.DeleteFolder("r"));
        if (c.source) {
            ASSERT_TRUE(files.WriteAllText("r/new", "new"));
        }
        if (c.target) {
            ASSERT_TRUE(files.WriteAllText("r/cur", "cur"));
        }
        const FileResult r = files.ReplaceWithBackup("r/new", "r/cur", "r/bak");
        EXPECT_FALSE(r);
        EXPECT_FALSE(r.message.empty());
        EXPECT_EQ(ExistsOnDisk("r/new"), c.source);
        EXPECT_EQ(ExistsOnDisk("r/cur"), c.target);
        if (c.source) {
            EXPECT_EQ(OnDisk("r/new"), "new");
        }
        if (c.target) {
            EXPECT_EQ(OnDisk("r/cur"), "cur");
        }
        EXPECT_FALSE(ExistsOnDisk("r/bak"));
    }
    ASSERT_TRUE(files.WriteAllText("same", "s"));
    EXPECT_FALSE(files.ReplaceWithBackup("same", "same", "bak"));
    EXPECT_EQ(OnDisk("same"), "s");
}

TEST_F(FileStoreTest, InjectedFaultsFailTheNextCallsOfOneOperation) {
    files.FailNext(FileStore::Operation::WriteText, 2, "disk full");
    for (int i = 0; i < 2; ++i) {
        const FileResult r = files.WriteAllText("f.txt", "x");
        EXPECT_FALSE(r);
        EXPECT_EQ(r.message, "disk full");
        EXPECT_FALSE(ExistsOnDisk("f.txt"));
    }
    // Other operations were never affected, and the third write goes through.
    EXPECT_TRUE(files.WriteAllBytes("g.bin", {1, 2}));
    EXPECT_TRUE(files.WriteAllText("f.txt", "x"));
    EXPECT_EQ(OnDisk("f.txt"), "x");

    files.FailNext(FileStore::Operation::ReadText, 1, "read error");
    const auto read = files.ReadAllText("f.txt");
    EXPECT_FALSE(read);
    EXPECT_EQ(read.message, "read error");
    EXPECT_EQ(files.ReadAllText("f.txt").value, "x");

    files.FailNext(FileStore::Operation::ReplaceWithBackup, 1, "busy");
    ASSERT_TRUE(files.WriteAllText("n.txt", "n"));
    EXPECT_FALSE(files.ReplaceWithBackup("n.txt", "f.txt", "f.bak"));
    EXPECT_EQ(OnDisk("f.txt"), "x");
    EXPECT_EQ(OnDisk("n.txt"), "n");

    files.FailNext(FileStore::Operation::Delete, 5, "locked");
    files.ClearFaults();
    EXPECT_TRUE(files.Delete("f.txt"));
}

TEST_F(FileStoreTest, AlteredWriteLandsOnceAndStillReportsSuccess) {
    files.AlterNextWrite(FileStore::Operation::WriteText,
                         [](std::string_view bytes) { return std::string(bytes.substr(0, 2)); });
    EXPECT_TRUE(files.WriteAllBytes("b.bin", {1, 2, 3}));  // another operation is not altered
    EXPECT_EQ(OnDisk("b.bin"), "\x01\x02\x03");
    EXPECT_TRUE(files.WriteAllText("f.txt", "abcdef"));
    EXPECT_EQ(OnDisk("f.txt"), "ab");
    EXPECT_TRUE(files.WriteAllText("f.txt", "abcdef"));
    EXPECT_EQ(OnDisk("f.txt"), "abcdef");

    files.AlterNextWrite(FileStore::Operation::WriteBytes, [](std::string_view) { return std::string("x"); });
    files.ClearFaults();
    EXPECT_TRUE(files.WriteAllBytes("b.bin", {4}));
    EXPECT_EQ(OnDisk("b.bin"), "\x04");
}

TEST_F(FileStoreTest, TextWrittenIsRepairedUtf8) {
    ASSERT_TRUE(files.WriteAllText("t.txt",
                                   "a\xff\xe4\xb8"
                                   "b"));
    EXPECT_EQ(OnDisk("t.txt"),
              "a\xEF\xBF\xBD\xEF\xBF\xBD"
              "b");
}

}  // namespace
}  // namespace engine
