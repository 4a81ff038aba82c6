/*
 * Runs FileStore against a real temporary folder and compares what the store reports with what is
 * on disk. The fixture owns a Context and borrows its store; tests about links, locks and roots
 * open further stores on folders below or at the same place. Faults armed by FailNext, StopAfter
 * and AlterNextWrite stay in the store until used up or cleared, so the order of arming and
 * calling is part of each test. A shared table wraps the path operations as uniform calls, and
 * both the symbolic link test and the unusable root test walk through it.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Context.h"
#include "engine/FileStore.h"
#include "engine/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A fresh fixture is built for each test, so no test sees the files or armed faults of another.
class FileStoreTest : public ::testing::Test {
protected:
    // Reads a file directly, bypassing the layer, to see what really is on disk.
    std::string OnDisk(const std::string& path) const {
        // A file that cannot be opened reads as "", the same as an empty one. Where the difference
        // matters, tests ask ExistsOnDisk as well.
        std::ifstream in(ctx.DataFolder() / path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void PutOnDisk(const std::string& path, const std::string& bytes) const {
        fs::create_directories((ctx.DataFolder() / path).parent_path());
        // The temporary stream is closed at the end of the statement, so the bytes are on disk
        // before the function returns. A failed write is not reported here.
        std::ofstream(ctx.DataFolder() / path, std::ios::binary) << bytes;
    }
    bool ExistsOnDisk(const std::string& path) const { return fs::exists(ctx.DataFolder() / path); }

    // The order of these two members matters: files is a reference taken from ctx, so ctx has to
    // be constructed before it.
    Context ctx;
    FileStore& files = ctx.GetFiles();
};

TEST_F(FileStoreTest, RefusesPathsThatCouldLeaveTheDataFolder) {
    // Refusal goes by the shape of the path, not by where it would lead: "a/.." and "./a" stay
    // inside the folder and are refused too. The last entry needs its length of 3, or the string
    // would end at the NUL and become the harmless name "a".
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
        // The pairs of names are tried with the bad path on either side, so a check of just one
        // argument would show.
        EXPECT_FALSE(files.Copy(path, "ok.txt"));
        EXPECT_FALSE(files.Copy("ok.txt", path));
        EXPECT_FALSE(files.Move("ok.txt", path));
        EXPECT_FALSE(files.ReplaceWithBackup("ok.txt", "ok2.txt", path));
        EXPECT_FALSE(FileStore::FolderOf(path));
    }
    // Both "../escape.txt" and "a/../../escape.txt" would land here, right beside the data folder.
    EXPECT_FALSE(fs::exists(ctx.DataFolder().parent_path() / "escape.txt"));
    EXPECT_EQ(OnDisk("ok.txt"), "ok");
    EXPECT_EQ(OnDisk("ok2.txt"), "ok2");
    // The two files and the Context's lock on its folder, nothing else.
    std::vector<std::string> entries;
    for (const auto& entry : fs::directory_iterator(ctx.DataFolder()))
        entries.push_back(entry.path().filename());
    // Directory iteration has no defined order, so the names are sorted before they are compared.
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{"ok.txt", "ok2.txt", Context::kLockFile}));

    // Dots are refused only when they make up a whole segment, so "..hidden", "a..b" and ".config"
    // are ordinary names. Folders on the way are created by the write.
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
    // Length counts bytes, not characters, and the mixed \n and \r\n must survive untouched for it
    // to match.
    EXPECT_EQ(files.Length("save/slot1.txt").value, static_cast<int64_t>(text.size()));

    PutOnDisk("bom.txt", "\xEF\xBB\xBF星图");
    EXPECT_EQ(files.ReadAllText("bom.txt").value, "星图");
    // The literal is split because a hex escape takes in all hex digits that follow: "\xFFb" would
    // be read as one oversized escape.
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
    // The cast wraps at 256, so the data holds each byte value once and then 0 to 43 again. With
    // the three bytes put in front, that makes the 303 checked below.
    for (int i = 0; i < 300; ++i) bytes.push_back(static_cast<uint8_t>(i));
    bytes.insert(bytes.begin(), {0xEF, 0xBB, 0xBF});  // a BOM in bytes is data
    ASSERT_TRUE(files.WriteAllBytes("blob.bin", bytes));
    EXPECT_EQ(files.ReadAllBytes("blob.bin").value, bytes);
    EXPECT_EQ(files.Length("blob.bin").value, 303);
}

TEST_F(FileStoreTest, MissingThingsAreReportedNotThrown) {
    // Absence is an answer here, a successful false, while reading or measuring a missing file is
    // a failure.
    EXPECT_EQ(files.Exists("none.txt").value, false);
    EXPECT_FALSE(files.ReadAllText("none.txt"));
    EXPECT_FALSE(files.ReadAllBytes("none.txt"));
    EXPECT_FALSE(files.Length("none.txt"));
    EXPECT_TRUE(files.Delete("none.txt"));  // deleting what is not there is no error
    EXPECT_TRUE(files.DeleteFolder("nofolder"));
    ASSERT_TRUE(files.CreateFolder("dir"));
    EXPECT_EQ(files.Exists("dir").value, false);  // a folder is not a file
    EXPECT_FALSE(files.ReadAllText("dir"));
    // Delete handles files; a folder has to go through DeleteFolder, so a mistaken name cannot
    // take a whole tree with it.
    EXPECT_FALSE(files.Delete("dir"));
    EXPECT_FALSE(files.WriteAllText("dir", "x"));
}

TEST_F(FileStoreTest, DeleteCopyMoveAndFolders) {
    ASSERT_TRUE(files.WriteAllText("a.txt", "A"));
    ASSERT_TRUE(files.Delete("a.txt"));
    EXPECT_FALSE(ExistsOnDisk("a.txt"));

    ASSERT_TRUE(files.WriteAllText("a.txt", "A"));
    ASSERT_TRUE(files.WriteAllText("b.txt", "B"));
    // The third argument forbids overwriting; without it, the copy below replaces the target.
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
    // Move does not overwrite, unlike Copy by default and unlike Replace. Both files must be left
    // as they were.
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
    // The listing holds bare names of files and folders alike, in sorted order and one level deep:
    // f.txt inside z is not in it.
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
    // What a replace cut off while it made the backup leaves beside it.
    PutOnDisk("save.bak.new", "left by a cut-off replace");
    // The contents shift by one name: "new" goes to save.dat, "old" to save.bak, and "older" is
    // gone. The stale save.bak.new must neither block this nor outlive it.
    ASSERT_TRUE(files.ReplaceWithBackup("save.tmp", "save.dat", "save.bak"));
    EXPECT_EQ(OnDisk("save.dat"), "new");
    EXPECT_EQ(OnDisk("save.bak"), "old");
    EXPECT_FALSE(ExistsOnDisk("save.tmp"));
    EXPECT_FALSE(ExistsOnDisk("save.bak.new"));
}

TEST_F(FileStoreTest, ReplaceWithBackupFailuresLeaveFilesAlone) {
    struct Case {
        const char* name;
        bool source, target;
    };
    // Both files have to exist for a replace with backup. The three rows are the ways that can be
    // untrue, and in each the files that do exist keep their contents.
    for (const Case c :
         {Case{"no source", false, true}, Case{"no target", true, false}, Case{"neither", false, false}}) {
        SCOPED_TRACE(c.name);
        // In the first round there is no such folder yet; deleting it still succeeds, so the loop
        // needs no special case.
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
        // A backup must not be left behind by a replace that did not happen.
        EXPECT_FALSE(ExistsOnDisk("r/bak"));
    }
    ASSERT_TRUE(files.WriteAllText("same", "s"));
    // One name as both source and target is refused; the file would otherwise be moved away as its
    // own backup.
    EXPECT_FALSE(files.ReplaceWithBackup("same", "same", "bak"));
    EXPECT_EQ(OnDisk("same"), "s");
}

// Ended at any step, as by a kill, a replace leaves the target in place with the old
// file, or once the last step is done the new one: never nothing at its name.
TEST_F(FileStoreTest, AReplaceCutOffAtAnyStepLeavesTheTargetInPlace) {
    bool completed = false;
    // The loop allows one more step each round until the replace gets through, so it needs no
    // knowledge of how many steps there are. The limit of 20 stops it if the replace never
    // completes.
    for (int steps = 0; !completed; ++steps) {
        SCOPED_TRACE("stopped after " + std::to_string(steps) + " calls");
        ASSERT_LT(steps, 20);
        // New files each time: a cut-off replace may leave two names of one file.
        for (const char* name : {"save.tmp", "save.dat", "save.bak"}) ASSERT_TRUE(files.Delete(name));
        ASSERT_TRUE(files.WriteAllText("save.tmp", "new"));
        ASSERT_TRUE(files.WriteAllText("save.dat", "old"));
        ASSERT_TRUE(files.WriteAllText("save.bak", "older"));
        files.StopAfter(steps);
        completed = files.ReplaceWithBackup("save.tmp", "save.dat", "save.bak").ok;
        // Clearing has to happen before the next round, whose deletes and writes go through the
        // same store and would fail too. The checks below look at the disk directly.
        files.ClearFaults();
        ASSERT_TRUE(ExistsOnDisk("save.dat"));
        EXPECT_EQ(OnDisk("save.dat"), completed ? "new" : "old");
        // The temporary file disappears with the last step, so it is still there after each
        // cut-off round and the new text is not lost.
        EXPECT_EQ(ExistsOnDisk("save.tmp"), !completed);
        const std::string backup = OnDisk("save.bak");
        // The backup is switched before the target, so a round cut off between the two shows "old"
        // under both names.
        EXPECT_TRUE(backup == "older" || backup == "old") << backup;
        if (completed) {
            EXPECT_EQ(backup, "old");
            EXPECT_FALSE(ExistsOnDisk("save.bak.new"));
        }
    }
}

TEST_F(FileStoreTest, ReplaceAndSecondNames) {
    ASSERT_TRUE(files.WriteAllText("a", "a"));
    ASSERT_TRUE(files.WriteAllText("b", "b"));
    // Replace overwrites an existing file and also works when there is no target, which Move and
    // ReplaceWithBackup respectively do not.
    ASSERT_TRUE(files.Replace("a", "b"));
    EXPECT_EQ(OnDisk("b"), "a");
    EXPECT_FALSE(ExistsOnDisk("a"));
    ASSERT_TRUE(files.Replace("b", "d/c"));  // no target yet, in a folder made for it
    EXPECT_EQ(OnDisk("d/c"), "a");
    const FileResult none = files.Replace("b", "x");
    EXPECT_FALSE(none);
    EXPECT_EQ(none.error, FileError::Missing);
    ASSERT_TRUE(files.WriteAllText("e", "e"));
    EXPECT_FALSE(files.Replace("e", "d"));  // never over a folder
    EXPECT_EQ(OnDisk("d/c"), "a");

    ASSERT_TRUE(files.LinkOrCopy("e", "f"));
    EXPECT_EQ(OnDisk("f"), "e");
    // The second name has to keep its contents when the first is deleted, whether it was made as a
    // link or as a copy.
    ASSERT_TRUE(files.Delete("e"));
    EXPECT_EQ(OnDisk("f"), "e");
    ASSERT_TRUE(files.WriteAllText("g", "g"));
    // LinkOrCopy does not overwrite: f keeps "e".
    EXPECT_FALSE(files.LinkOrCopy("g", "f"));
    EXPECT_EQ(OnDisk("f"), "e");
    EXPECT_EQ(files.LinkOrCopy("e", "h").error, FileError::Missing);
}

// What a caller decides on without reading a file: when it last changed, whether it may
// be opened, whether the folder takes new files.
TEST_F(FileStoreTest, LookingAtFilesWithoutReadingThem) {
    PutOnDisk("early", "1");
    PutOnDisk("late", "2");
    const auto t = fs::last_write_time(ctx.DataFolder() / "early");
    // The later time is set from the earlier one instead of waiting between two writes, so the
    // difference is known exactly however fast the disk is.
    fs::last_write_time(ctx.DataFolder() / "late", t + std::chrono::seconds(3));
    const auto early = files.ModifiedTime("early");
    const auto late = files.ModifiedTime("late");
    ASSERT_TRUE(early.ok() && late.ok());
    // Times are in nanoseconds, so 3 seconds come out as 3,000,000,000.
    EXPECT_EQ(*late.value - *early.value, 3'000'000'000);
    EXPECT_EQ(files.ModifiedTime("none").error, FileError::Missing);

    EXPECT_TRUE(files.CanOpen("early"));
    EXPECT_EQ(files.CanOpen("none").error, FileError::Missing);
    fs::create_directories(ctx.DataFolder() / "folder");
    EXPECT_FALSE(files.CanOpen("folder"));
    EXPECT_TRUE(files.RootWritable());

    files.FailNext(FileStore::Operation::CanOpen, 1, "locked", FileError::NoPermission);
    EXPECT_EQ(files.CanOpen("early").error, FileError::NoPermission);
    // With a count of 1 the fault is used up by the next call, and the one after it succeeds
    // again.
    files.FailNext(FileStore::Operation::RootWritable, 1, "read-only");
    EXPECT_FALSE(files.RootWritable());
    EXPECT_TRUE(files.RootWritable());
    // Root opens and writes whatever the permissions say.
    if (::geteuid() != 0) {
        fs::permissions(ctx.DataFolder() / "early", fs::perms::none);
        EXPECT_EQ(files.CanOpen("early").error, FileError::NoPermission);
        // Reading and entering the folder stay allowed and creating entries does not, which
        // separates a read-only folder from an unreachable one.
        fs::permissions(ctx.DataFolder(), fs::perms::owner_read | fs::perms::owner_exec);
        const FileResult folder = files.RootWritable();
        const FileResult write = files.WriteAllText("new", "x");
        // Permissions are put back before the results are checked, because the folder must be
        // writable again for its contents to be removed at the end.
        fs::permissions(ctx.DataFolder(), fs::perms::owner_all);
        EXPECT_EQ(folder.error, FileError::NoPermission);
        EXPECT_EQ(write.error, FileError::NoPermission);
    }
}

// A failure carries its cause: injected ones as given (a read that may not open reads as
// such), and the system's own, here a write past the size limit a process may write.
TEST_F(FileStoreTest, FailuresCarryTheirCause) {
    files.FailNext(FileStore::Operation::WriteText, 1, "full", FileError::NoSpace);
    EXPECT_EQ(files.WriteAllText("f", "x").error, FileError::NoSpace);
    ASSERT_TRUE(files.WriteAllText("f", "x"));
    files.FailNext(FileStore::Operation::ReadText, 1, "locked", FileError::NoPermission);
    // NoPermission from the read turns into the status NoAccess, where a fault without a given
    // cause would read as Failed.
    EXPECT_EQ(files.ReadAllTextUpTo("f", 10).status, FileStore::TextRead::Status::NoAccess);
    files.FailNext(FileStore::Operation::ReadText, 1, "locked", FileError::NoPermission);
    EXPECT_EQ(files.ReadAllText("f").error, FileError::NoPermission);

    // The size limit applies to a whole process and would break the test runner's own output, so
    // it is set in a child.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // With a limit of 0 even one byte is too many. SIGXFSZ is ignored first, since its default
        // action would kill the child before the write could return an error.
        const rlimit none{0, 0};
        ::setrlimit(RLIMIT_FSIZE, &none);
        // The child leaves through _exit, which runs no destructors. Its copy of ctx would
        // otherwise clean up the folder the parent is still using.
        FileStore store(ctx.DataFolder());
        const FileError error = store.WriteAllText("limited", "x").error;
        ::_exit(static_cast<int>(error));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit status means something only after a normal exit, so this is asserted before the
    // status is turned back into a FileError.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(static_cast<FileError>(WEXITSTATUS(status)), FileError::SizeLimit);
}

// As a process killed after a number of calls: every later call fails and does nothing.
TEST_F(FileStoreTest, AStoppedStoreDoesNothingMore) {
    // The two writes use up the allowance of 2. From then on even Exists fails, so the disk is
    // looked at directly to see that "three" was not written.
    files.StopAfter(2);
    EXPECT_TRUE(files.WriteAllText("one", "1"));
    EXPECT_TRUE(files.WriteAllText("two", "2"));
    EXPECT_FALSE(files.WriteAllText("three", "3"));
    EXPECT_FALSE(files.Delete("one"));
    EXPECT_FALSE(files.Exists("one"));
    EXPECT_FALSE(ExistsOnDisk("three"));
    EXPECT_TRUE(ExistsOnDisk("one"));
    files.ClearFaults();
    EXPECT_TRUE(files.WriteAllText("three", "3"));
}

TEST_F(FileStoreTest, InjectedFaultsFailTheNextCallsOfOneOperation) {
    // The count belongs to one operation: two text writes fail with the given message and leave no
    // file, and the third succeeds.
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

    // The WriteAllText in between does not use up this fault, which waits for the next
    // ReplaceWithBackup.
    files.FailNext(FileStore::Operation::ReplaceWithBackup, 1, "busy");
    ASSERT_TRUE(files.WriteAllText("n.txt", "n"));
    EXPECT_FALSE(files.ReplaceWithBackup("n.txt", "f.txt", "f.bak"));
    EXPECT_EQ(OnDisk("f.txt"), "x");
    EXPECT_EQ(OnDisk("n.txt"), "n");

    files.FailNext(FileStore::Operation::Delete, 5, "locked");
    // The five faults armed just above are all dropped, so the delete goes through.
    files.ClearFaults();
    EXPECT_TRUE(files.Delete("f.txt"));
}

// Every operation of the layer, as one call on a path that may hold a link.
struct PathCall {
    const char* name;
    // Results of different types are reduced to a string so that one loop can run them all. The
    // store is passed in because the tests use several.
    std::function<std::string(FileStore&, const std::string&)> call;  // the failure message; "" on success
};

template <class R>
std::string Message(const R& result) {
    // A failure without a message becomes "(no message)"; as "" it would pass for a success.
    return result ? std::string() : result.message.empty() ? std::string("(no message)") : result.message;
}

// Operations with two paths appear once for each side, with a fixed partner such as ok.txt or
// new.txt. A test that wants the linked path to be the sole reason for failure has to create those
// partners first. A new path operation must be added here to be covered by the link and unusable
// root tests.
const std::vector<PathCall>& EveryOperation() {
    static const std::vector<PathCall> calls = {
        {"Exists", [](FileStore& f, const std::string& p) { return Message(f.Exists(p)); }},
        {"FolderExists", [](FileStore& f, const std::string& p) { return Message(f.FolderExists(p)); }},
        {"Length", [](FileStore& f, const std::string& p) { return Message(f.Length(p)); }},
        {"ReadAllText", [](FileStore& f, const std::string& p) { return Message(f.ReadAllText(p)); }},
        {"ReadAllBytes", [](FileStore& f, const std::string& p) { return Message(f.ReadAllBytes(p)); }},
        {"WriteAllText", [](FileStore& f, const std::string& p) { return Message(f.WriteAllText(p, "x")); }},
        {"WriteAllBytes",
         [](FileStore& f, const std::string& p) { return Message(f.WriteAllBytes(p, {1})); }},
        {"Delete", [](FileStore& f, const std::string& p) { return Message(f.Delete(p)); }},
        {"Copy from", [](FileStore& f, const std::string& p) { return Message(f.Copy(p, "copy.txt")); }},
        {"Copy to", [](FileStore& f, const std::string& p) { return Message(f.Copy("ok.txt", p)); }},
        {"Move from", [](FileStore& f, const std::string& p) { return Message(f.Move(p, "moved.txt")); }},
        {"Move to", [](FileStore& f, const std::string& p) { return Message(f.Move("ok.txt", p)); }},
        {"Replace from",
         [](FileStore& f, const std::string& p) { return Message(f.Replace(p, "moved.txt")); }},
        {"Replace to", [](FileStore& f, const std::string& p) { return Message(f.Replace("new.txt", p)); }},
        {"Link from",
         [](FileStore& f, const std::string& p) { return Message(f.LinkOrCopy(p, "copy.txt")); }},
        {"Link to", [](FileStore& f, const std::string& p) { return Message(f.LinkOrCopy("ok.txt", p)); }},
        {"ModifiedTime", [](FileStore& f, const std::string& p) { return Message(f.ModifiedTime(p)); }},
        {"CanOpen", [](FileStore& f, const std::string& p) { return Message(f.CanOpen(p)); }},
        {"CreateFolder", [](FileStore& f, const std::string& p) { return Message(f.CreateFolder(p)); }},
        {"DeleteFolder", [](FileStore& f, const std::string& p) { return Message(f.DeleteFolder(p)); }},
        {"ListFolder", [](FileStore& f, const std::string& p) { return Message(f.ListFolder(p)); }},
        {"Replace source",
         [](FileStore& f, const std::string& p) {
             return Message(f.ReplaceWithBackup(p, "ok.txt", "ok.bak"));
         }},
        {"Replace target",
         [](FileStore& f, const std::string& p) {
             return Message(f.ReplaceWithBackup("ok.txt", p, "ok.bak"));
         }},
        {"Replace backup",
         [](FileStore& f, const std::string& p) {
             return Message(f.ReplaceWithBackup("new.txt", "ok.txt", p));
         }},
        {"Checked target",
         [](FileStore& f, const std::string& p) {
             // The temporary name is an ordinary one, so the refusal has to come from the target,
             // and c.tmp must not be left behind.
             return Message(f.WriteTextChecked({.target = p, .temporary = "c.tmp", .backup = "c.bak"}, "x"));
         }},
        {"Checked backup",
         [](FileStore& f, const std::string& p) {
             return Message(f.WriteTextChecked({.target = "ok.txt", .temporary = "c.tmp", .backup = p}, "x"));
         }},
    };
    return calls;
}

// The data folder and, beside it, what links inside it point at. Everything outside is
// listed byte for byte before and after, so any read through a link that went unnoticed
// would have to leave it exactly as it was, and any write shows.
class FileStoreLinkTest : public FileStoreTest {
protected:
    // The base class and the two path members are initialized before this body runs, so the
    // Context's folder is already there to build in.
    FileStoreLinkTest() {
        fs::create_directories(data);
        fs::create_directories(outside / "dir");
        std::ofstream(outside / "secret.txt") << "secret";
        fs::create_symlink(outside / "secret.txt", data / "file-link");
        fs::create_symlink(outside, data / "folder-link");
        fs::create_directories(data / "real");
        // A relative link is resolved from the folder it stands in: from data/real, two steps up
        // is the Context's folder, and outside/dir lies below that.
        fs::create_symlink("../../outside/dir", data / "real" / "deep-link");
        fs::create_symlink("ok.txt", data / "inside-link");  // even one that stays inside
    }

    // Maps each relative path to its contents, with "" for folders, so a file added, removed or
    // changed makes two snapshots differ.
    std::map<std::string, std::string> Outside() const {
        std::map<std::string, std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(outside)) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream s;
            if (entry.is_regular_file()) s << in.rdbuf();
            found[fs::relative(entry.path(), outside).string()] = s.str();
        }
        return found;
    }

    const fs::path data = ctx.DataFolder() / "data";
    const fs::path outside = ctx.DataFolder() / "outside";
};

TEST_F(FileStoreLinkTest, NoOperationGoesThroughASymbolicLink) {
    // This store is rooted at data, not at the Context's folder, so outside lies beyond its root
    // and is still cleaned up with the Context.
    FileStore store(data);
    ASSERT_TRUE(store.IsUsable());
    const auto before = Outside();
    // The link stands last in some paths and in the middle of others, and some names behind it do
    // not exist. Checking the last segment alone would miss "folder-link/secret.txt".
    const std::vector<std::string> linked = {
        "file-link",
        "folder-link",
        "folder-link/secret.txt",
        "folder-link/dir/new.txt",
        "real/deep-link",
        "real/deep-link/x.txt",
        "inside-link",
    };
    for (const std::string& path : linked) {
        for (const PathCall& op : EveryOperation()) {
            SCOPED_TRACE(path + " " + op.name);
            // The files the calls pair with the path are there, so only the link can refuse.
            ASSERT_TRUE(store.WriteAllText("ok.txt", "ok"));
            ASSERT_TRUE(store.WriteAllText("new.txt", "new"));
            // The log is cleared after the setup writes, so the warning counted below comes from
            // this one call.
            ctx.GetLog().Clear();
            const std::string failure = op.call(store, path);
            EXPECT_NE(failure.find("symbolic link refused"), std::string::npos) << failure;
            EXPECT_TRUE(ctx.GetLog().Count(LogLevel::Warning, "symbolic link refused") >= 1);
            EXPECT_EQ(Outside(), before);
            EXPECT_TRUE(fs::is_symlink(data / "file-link"));
            // The link has to be found before the checked write creates its temporary file.
            EXPECT_FALSE(fs::exists(data / "c.tmp"));
        }
    }
    EXPECT_EQ(store.ReadAllText("ok.txt").value, "ok");
    // These are the fixed partner names the table writes to; one of them existing would mean an
    // operation got halfway before it was refused.
    for (const char* made : {"copy.txt", "moved.txt", "c.bak", "ok.bak"})
        EXPECT_FALSE(fs::exists(data / made)) << made;
}

TEST_F(FileStoreLinkTest, DeletingAFolderRemovesLinksInsideButNotWhatTheyPointAt) {
    FileStore store(data);
    ASSERT_TRUE(store.WriteAllText("real/kept/a.txt", "a"));
    // Two links now lie in the tree to delete: this one to a file and deep-link to a folder.
    // Following the second would empty outside/dir.
    fs::create_symlink(outside / "secret.txt", data / "real" / "kept" / "to-secret");
    const auto before = Outside();
    ASSERT_TRUE(store.DeleteFolder("real"));
    // symlink_status looks at the name itself, so a leftover dangling link would count as
    // existing.
    EXPECT_FALSE(fs::exists(fs::symlink_status(data / "real")));
    EXPECT_EQ(Outside(), before);
}

// What stands at a name is told as itself (a link as a link, never followed), only a
// file is read, and anything is moved aside as the entry it is. Links on the way to the
// last name are refused as by every other call.
TEST_F(FileStoreLinkTest, EntriesAreToldReadAndMovedAsThemselves) {
    using Kind = FileStore::EntryKind;
    using Read = FileStore::TextRead::Status;
    FileStore store(data);
    ASSERT_TRUE(store.WriteAllText("ok.txt", "ok"));
    // Opening a pipe for reading normally blocks until a writer comes, and there is none here. A
    // store that simply opened it would hang the test.
    ASSERT_EQ(::mkfifo((data / "pipe").c_str(), 0600), 0);
    // A link to itself cannot be resolved, so its kind can be told only by looking at the link.
    fs::create_symlink("loop", data / "loop");
    const auto before = Outside();
    const struct {
        const char* path;
        Kind kind;
        Read read;
    } entries[] = {
        {"ok.txt", Kind::File, Read::Read},          {"missing", Kind::Missing, Read::Missing},
        {"real", Kind::Folder, Read::NotAFile},      {"pipe", Kind::Pipe, Read::NotAFile},
        {"loop", Kind::Link, Read::NotAFile},        {"file-link", Kind::Link, Read::NotAFile},
        {"folder-link", Kind::Link, Read::NotAFile},
    };
    for (const auto& e : entries) {
        SCOPED_TRACE(e.path);
        EXPECT_EQ(store.KindOf(e.path).value, e.kind);
        const FileStore::TextRead read = store.ReadAllTextUpTo(e.path, 100);
        EXPECT_EQ(read.status, e.read);
        EXPECT_EQ(read.text, e.read == Read::Read ? "ok" : "");
        if (e.read == Read::NotAFile) {
            EXPECT_EQ(read.kind, e.kind);
            EXPECT_NE(read.message.find(FileStore::KindName(e.kind)), std::string::npos) << read.message;
        }
        const std::string aside = std::string(e.path) + ".aside";
        if (e.kind == Kind::Missing) {
            // A missing entry cannot be moved, and the checks after this need something at the new
            // name.
            EXPECT_FALSE(store.MoveEntry(e.path, aside));
            continue;
        }
        ASSERT_TRUE(store.MoveEntry(e.path, aside));
        EXPECT_EQ(store.KindOf(e.path).value, Kind::Missing);
        // The kind is the same after the move: a link is renamed as a link and not replaced by
        // what it points at.
        EXPECT_EQ(store.KindOf(aside).value, e.kind);
    }
    EXPECT_EQ(Outside(), before);
    EXPECT_TRUE(fs::is_symlink(data / "file-link.aside"));

    // Never over something already there, whatever either one is.
    ASSERT_TRUE(store.WriteAllText("taken", "taken"));
    const FileResult onto = store.MoveEntry("real.aside", "taken");
    EXPECT_FALSE(onto);
    EXPECT_NE(onto.message.find("target exists"), std::string::npos);
    EXPECT_EQ(store.KindOf("real.aside").value, Kind::Folder);
    EXPECT_EQ(store.ReadAllText("taken").value, "taken");

    // Both links sit in the middle of the path here. As the last name a link is reported as
    // Kind::Link, but passing through one is a failure, so the read gives Failed and not NotAFile.
    for (const char* path : {"folder-link.aside/secret.txt", "real.aside/deep-link/x.txt"}) {
        SCOPED_TRACE(path);
        EXPECT_NE(store.KindOf(path).message.find("symbolic link refused"), std::string::npos);
        const FileStore::TextRead read = store.ReadAllTextUpTo(path, 100);
        EXPECT_EQ(read.status, Read::Failed);
        EXPECT_NE(read.message.find("symbolic link refused"), std::string::npos);
        EXPECT_NE(store.MoveEntry(path, "moved.txt").message.find("symbolic link refused"),
                  std::string::npos);
    }
    EXPECT_EQ(Outside(), before);
}

// A file longer than the limit is not read: the length of the opened file decides.
TEST_F(FileStoreTest, ReadingUpToALimitRefusesLongerFilesUnread) {
    using Read = FileStore::TextRead::Status;
    PutOnDisk("four.txt", "abcd");
    // The limit is inclusive: 4 bytes pass a limit of 4 and are refused at 3.
    const FileStore::TextRead whole = files.ReadAllTextUpTo("four.txt", 4);
    EXPECT_EQ(whole.status, Read::Read);
    EXPECT_EQ(whole.text, "abcd");
    EXPECT_EQ(whole.size, 4);
    const FileStore::TextRead longer = files.ReadAllTextUpTo("four.txt", 3);
    EXPECT_EQ(longer.status, Read::TooLarge);
    // The real size is reported with the refusal, while the text stays empty.
    EXPECT_EQ(longer.size, 4);
    EXPECT_TRUE(longer.text.empty());
    EXPECT_NE(longer.message.find("4 bytes"), std::string::npos) << longer.message;
    // Read as ReadAllText reads: without the BOM, invalid sequences replaced.
    PutOnDisk("bom.txt", "\xEF\xBB\xBFx\xFF");
    EXPECT_EQ(files.ReadAllTextUpTo("bom.txt", 100).text, files.ReadAllText("bom.txt").value);
    files.FailNext(FileStore::Operation::ReadText, 1, "injected");
    const FileStore::TextRead failed = files.ReadAllTextUpTo("four.txt", 4);
    EXPECT_EQ(failed.status, Read::Failed);
    EXPECT_EQ(failed.message, "injected");
    // Root can read the file in spite of its permissions, so this check would fail when run as
    // root.
    if (::geteuid() != 0) {
        fs::permissions(ctx.DataFolder() / "four.txt", fs::perms::none);
        EXPECT_EQ(files.ReadAllTextUpTo("four.txt", 4).status, Read::NoAccess);
    }
}

// One store at a time holds a folder; a second one finds it in use and touches nothing.
TEST_F(FileStoreTest, AFolderLockIsHeldByOneStore) {
    using Lock = FileStore::LockStatus;
    const fs::path folder = ctx.DataFolder() / "locked";
    fs::create_directories(folder);
    {
        FileStore first(folder);
        EXPECT_EQ(first.LockFolder("the.lock").status, Lock::Held);
        // Locking again through the holder succeeds and must not report its own lock as another's.
        EXPECT_EQ(first.LockFolder("the.lock").status, Lock::Held);  // already its own
        ASSERT_TRUE(first.WriteAllText("a.txt", "first"));
        // Both stores live in one process, so the lock has to tell them apart there as well.
        // Classic fcntl record locks belong to the process and would let the second one in.
        FileStore second(folder);
        const FileStore::Lock refused = second.LockFolder("the.lock");
        EXPECT_EQ(refused.status, Lock::InUse);
        EXPECT_NE(refused.message.find("in use by another game"), std::string::npos) << refused.message;
        // Being refused the lock turns the whole store off, so a caller that ignores the result
        // still cannot touch the holder's files.
        EXPECT_FALSE(second.IsUsable());
        EXPECT_EQ(second.ReadAllText("a.txt").message, second.RootError());
        EXPECT_FALSE(second.WriteAllText("a.txt", "second"));
        EXPECT_EQ(first.ReadAllText("a.txt").value, "first");
    }
    // Gone with its store; the file stays, so a later holder locks the same one.
    EXPECT_TRUE(fs::is_regular_file(folder / "the.lock"));
    FileStore later(folder);
    EXPECT_EQ(later.LockFolder("the.lock").status, Lock::Held);

    // Where no lock can be taken, the store goes on without one.
    fs::create_directories(folder / "dir.lock");
    // A folder stands where the lock file would go. That is Unavailable, which leaves the store
    // usable, as opposed to InUse, which does not.
    FileStore unlocked(folder);
    const FileStore::Lock none = unlocked.LockFolder("dir.lock");
    EXPECT_EQ(none.status, Lock::Unavailable);
    EXPECT_NE(none.message.find("dir.lock"), std::string::npos) << none.message;
    EXPECT_TRUE(unlocked.IsUsable());
    // The folder sub does not exist, and a lock in it is Unavailable too.
    EXPECT_EQ(unlocked.LockFolder("sub/x.lock").status, Lock::Unavailable);
}

// A data folder that could not be made or opened: every call is refused with the same
// clear reason, and nothing is read or written anywhere else (the working directory
// least of all, which is what an empty root would otherwise resolve against).
TEST_F(FileStoreTest, AnUnusableRootRefusesEveryOperation) {
    ASSERT_TRUE(files.WriteAllText("plainfile", "x"));
    // The process id keeps the name from matching a file that happens to be in the working
    // directory, which would spoil the existence check below.
    const std::string probe = "xingtu-root-probe-" + std::to_string(::getpid()) + ".txt";
    const struct {
        const char* name;
        fs::path root;
    } roots[] = {
        {"empty", fs::path()},
        {"missing", ctx.DataFolder() / "missing"},
        {"a file", ctx.DataFolder() / "plainfile"},
        {"below a file", ctx.DataFolder() / "plainfile" / "sub"},
    };
    for (const auto& r : roots) {
        SCOPED_TRACE(r.name);
        FileStore store(r.root);
        EXPECT_FALSE(store.IsUsable());
        EXPECT_NE(store.RootError().find("every file operation is refused"), std::string::npos);
        for (const PathCall& op : EveryOperation()) {
            SCOPED_TRACE(op.name);
            // Each operation has to give exactly the root's message. A path check or a missing
            // file reported first would hide the real reason.
            EXPECT_EQ(op.call(store, probe), store.RootError());
        }
        EXPECT_FALSE(fs::exists(fs::current_path() / probe));
        EXPECT_FALSE(fs::exists(fs::current_path() / "ok.txt"));
        // The missing root must not be created by a write either, although folders below a usable
        // root are.
        EXPECT_FALSE(fs::exists(ctx.DataFolder() / "missing"));
        // Injected faults still come first, as for a usable store.
        store.FailNext(FileStore::Operation::Exists, 1, "injected");
        EXPECT_EQ(store.Exists(probe).message, "injected");
    }
    EXPECT_EQ(OnDisk("plainfile"), "x");
}

// The root is opened once: whatever later happens to the path it was named by, the
// files stay in the folder that path named at start.
TEST_F(FileStoreTest, TheRootIsTheFolderOpenedAtStart) {
    // The suffix is added to the string, so this is a sibling of the data folder and not a folder
    // inside it.
    const fs::path moved = ctx.DataFolder().string() + "-moved";
    {
        FileStore store(ctx.DataFolder());
        fs::rename(ctx.DataFolder(), moved);
        // A new folder takes the old path on purpose: a store that looked its root up again by
        // name would write there without any error.
        fs::create_directories(ctx.DataFolder());
        EXPECT_TRUE(store.WriteAllText("after.txt", "x"));
        EXPECT_TRUE(fs::exists(moved / "after.txt"));
        EXPECT_FALSE(ExistsOnDisk("after.txt"));
    }
    // The renamed folder is no longer at the Context's path, so the test removes it itself, after
    // the store has been closed.
    fs::remove_all(moved);
}

TEST_F(FileStoreTest, CheckedWriteReplacesKeepingTheOldFileAsBackup) {
    const CheckedWrite names{
        .target = "s/set.json", .temporary = "s/set.json.tmp", .backup = "s/set.json.bak"};
    // The first write has no old file to keep, so no backup appears. The second turns "first" into
    // the backup.
    ASSERT_TRUE(files.WriteTextChecked(names, "first"));
    EXPECT_EQ(OnDisk("s/set.json"), "first");
    EXPECT_FALSE(ExistsOnDisk("s/set.json.bak"));
    EXPECT_FALSE(ExistsOnDisk("s/set.json.tmp"));
    ASSERT_TRUE(files.WriteTextChecked(names, "second"));
    EXPECT_EQ(OnDisk("s/set.json"), "second");
    EXPECT_EQ(OnDisk("s/set.json.bak"), "first");
    EXPECT_FALSE(ExistsOnDisk("s/set.json.tmp"));
    // A target that is its own temporary is refused before anything is written, since a failure
    // halfway would damage the very file being protected.
    EXPECT_FALSE(files.WriteTextChecked({.target = "a", .temporary = "a", .backup = "b"}, "x"));
    EXPECT_FALSE(ExistsOnDisk("a"));
}

TEST_F(FileStoreTest, AFailedStepOfACheckedWriteLeavesTheOldFileAndNoTemporary) {
    using Op = FileStore::Operation;
    const CheckedWrite names{.target = "set.json", .temporary = "set.json.tmp", .backup = "set.json.bak"};
    // Each row fails one operation the checked write goes through. With a target in place the last
    // one is ReplaceWithBackup; without one it is Move, so those rows start from a different
    // state.
    const struct {
        Op op;
        bool targetThere;
    } cases[] = {
        {Op::WriteText, true},         {Op::ReadBytes, true},  {Op::Exists, true},
        {Op::ReplaceWithBackup, true}, {Op::WriteText, false}, {Op::Move, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.op));
        ASSERT_TRUE(files.Delete("set.json"));
        ASSERT_TRUE(files.WriteAllText("set.json.bak", "backup"));
        if (c.targetThere) {
            ASSERT_TRUE(files.WriteAllText("set.json", "old"));
        }
        // A stale temporary from an earlier crash goes too.
        ASSERT_TRUE(files.WriteAllText("set.json.tmp", "stale"));
        files.FailNext(c.op, 1, "cut off");
        const FileResult r = files.WriteTextChecked(names, "new");
        EXPECT_FALSE(r);
        // The injected message also proves that the armed operation was reached; otherwise the
        // write would have succeeded.
        EXPECT_EQ(r.message, "cut off");
        EXPECT_EQ(ExistsOnDisk("set.json"), c.targetThere);
        if (c.targetThere) {
            EXPECT_EQ(OnDisk("set.json"), "old");
        }
        // The old backup survives as well, so a failed write costs neither of the two earlier
        // versions.
        EXPECT_EQ(OnDisk("set.json.bak"), "backup");
        EXPECT_FALSE(ExistsOnDisk("set.json.tmp"));
    }
}

TEST_F(FileStoreTest, AlteredWriteLandsOnceAndStillReportsSuccess) {
    // The function receives the bytes meant for the file and returns those that land, here the
    // first two. This imitates a disk that loses data while reporting success, which only reading
    // back can reveal.
    files.AlterNextWrite(FileStore::Operation::WriteText,
                         [](std::string_view bytes) { return std::string(bytes.substr(0, 2)); });
    EXPECT_TRUE(files.WriteAllBytes("b.bin", {1, 2, 3}));  // another operation is not altered
    EXPECT_EQ(OnDisk("b.bin"), "\x01\x02\x03");
    EXPECT_TRUE(files.WriteAllText("f.txt", "abcdef"));
    EXPECT_EQ(OnDisk("f.txt"), "ab");
    // The alteration is used up by one write, so the same call now stores all six characters.
    EXPECT_TRUE(files.WriteAllText("f.txt", "abcdef"));
    EXPECT_EQ(OnDisk("f.txt"), "abcdef");

    files.AlterNextWrite(FileStore::Operation::WriteBytes, [](std::string_view) { return std::string("x"); });
    // ClearFaults drops a waiting alteration along with the failures.
    files.ClearFaults();
    EXPECT_TRUE(files.WriteAllBytes("b.bin", {4}));
    EXPECT_EQ(OnDisk("b.bin"), "\x04");
}

TEST_F(FileStoreTest, TextWrittenIsRepairedUtf8) {
    // The lone \xff and the cut-off sequence \xe4\xb8 each become one replacement character, so
    // three bad bytes give two of them. The repair is done on writing and can be seen on disk.
    ASSERT_TRUE(files.WriteAllText("t.txt",
                                   "a\xff\xe4\xb8"
                                   "b"));
    EXPECT_EQ(OnDisk("t.txt"),
              "a\xEF\xBF\xBD\xEF\xBF\xBD"
              "b");
}

}  // namespace
}  // namespace engine
