#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// What the system gave as the cause of a failure, as far as a caller may act on it or
// tell the player (the message says the rest).
enum class FileError {
    None,
    Missing,       // nothing at the path
    NoSpace,       // the disk or the user's quota is full
    SizeLimit,     // the file would grow past the limit the process may write
    NoPermission,  // the permissions, or a read-only file system
    Other,
};

// Success, or a failure with a message for the log and its cause.
struct FileResult {
    bool ok = true;
    std::string message;
    FileError error = FileError::None;

    static FileResult Success() { return {}; }
    static FileResult Failure(std::string text, FileError why = FileError::Other) {
        return {false, std::move(text), why};
    }
    explicit operator bool() const { return ok; }
};

// A value, or a failure with a message for the log and its cause.
template <class T>
struct FileValue {
    std::optional<T> value;
    std::string message;
    FileError error = FileError::None;

    static FileValue Success(T v) { return {std::move(v), {}, FileError::None}; }
    static FileValue Failure(std::string text, FileError why = FileError::Other) {
        return {std::nullopt, std::move(text), why};
    }
    static FileValue Failure(const FileResult& why) { return {std::nullopt, why.message, why.error}; }
    bool ok() const { return value.has_value(); }
    explicit operator bool() const { return ok(); }
    T ValueOr(T fallback) const { return value ? *value : std::move(fallback); }
};

// The files of a checked write: the file to replace, the temporary the new content goes
// to first, and the backup that keeps the old content.
struct CheckedWrite {
    std::string_view target;
    std::string_view temporary;
    std::string_view backup;
};

// Files inside the one data folder. Every path is relative to it, with "/" between
// names; the layer joins them, and refuses anything that could leave the folder.
// Nothing throws: every operation answers success or a failure with a message.
//
// Nothing is read or written outside the folder: each name of a path is opened from the
// folder's own descriptor without following a symbolic link, so a link anywhere on the
// way (a folder or the file itself) makes the call fail, with a warning in the log, and
// a folder that could not be opened at start makes every call fail. Deleting a folder
// removes the links inside it as entries, never what they point at.
class FileStore {
public:
    enum class Operation {
        Exists,
        FolderExists,
        Length,
        ReadText,
        WriteText,
        ReadBytes,
        WriteBytes,
        Delete,
        Copy,
        Move,
        CreateFolder,
        DeleteFolder,
        ListFolder,
        ReplaceWithBackup,
        KindOf,
        Replace,
        LinkOrCopy,
        ModifiedTime,
        CanOpen,
        RootWritable,
    };

    // What a path names: the entry itself, so a link is a link (never followed).
    enum class EntryKind { Missing, File, Folder, Link, Pipe, Device, Socket };
    // "a folder", "a symbolic link", ...: for messages.
    static const char* KindName(EntryKind kind);

    // A whole-text read that tells why it gave no text, so that a caller can treat a file
    // it may not open apart from one that is damaged or not a file at all.
    struct TextRead {
        enum class Status {
            Read,
            Missing,
            NotAFile,  // something else is at the path: see `kind`
            TooLarge,  // longer than the limit: not read at all
            NoAccess,  // the file is there but may not be opened
            Failed,    // any other failure (an injected fault, a read error)
        };
        Status status = Status::Failed;
        std::string text;  // Read: as ReadAllText gives it
        // The file's length when it was looked at (Read, TooLarge).
        int64_t size = 0;
        EntryKind kind = EntryKind::Missing;
        // Why there is no text (every status but Read and Missing).
        std::string message;
    };

    // Opens the folder `root`, which must exist; an empty or unusable root leaves the
    // store refusing every call (RootError says why).
    explicit FileStore(std::filesystem::path root);

    enum class LockStatus {
        Held,
        // Another holder has it (another process, or another store in this one): the
        // store now refuses every call, so nothing in the folder is read or written.
        InUse,
        // No lock could be taken (a read-only folder without the lock file, something
        // other than a file at its name): the store works on without one.
        Unavailable,
    };
    struct Lock {
        LockStatus status = LockStatus::Unavailable;
        std::string message;  // InUse and Unavailable: why, for the log
    };
    // Takes the folder for this store alone: an exclusive lock (flock) on the file `name`
    // at its root, made when missing and held until the store goes. The file is never
    // deleted, so two stores can never hold locks on two different files of one name.
    Lock LockFolder(std::string_view name);
    ~FileStore();
    FileStore(const FileStore&) = delete;
    FileStore& operator=(const FileStore&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    bool IsUsable() const { return rootFd_ >= 0; }
    // Why the store refuses every call; empty when it is usable.
    const std::string& RootError() const { return rootError_; }

    // Checks a relative path; a failure says why it is refused.
    static FileResult CheckPath(std::string_view path);

    FileValue<bool> Exists(std::string_view path);
    FileValue<bool> FolderExists(std::string_view path);
    // Links on the way to the last name are refused as everywhere else.
    FileValue<EntryKind> KindOf(std::string_view path);
    FileValue<int64_t> Length(std::string_view path);
    // When the file's content last changed, in nanoseconds since 1970 (as fine as the
    // file system keeps it).
    FileValue<int64_t> ModifiedTime(std::string_view path);
    // Opens the file for reading and closes it again, reading nothing: a file that is
    // there but may not be opened fails with NoPermission, a missing one with Missing.
    FileResult CanOpen(std::string_view path);
    // Whether new entries can be made in the data folder by this process (the folder's
    // permissions as they apply to it, a read-only file system): a failure says why not.
    FileResult RootWritable();
    // UTF-8; a leading BOM is dropped and invalid sequences become U+FFFD.
    FileValue<std::string> ReadAllText(std::string_view path);
    // ReadAllText of a file of at most `limit` bytes, with the reason when there is no
    // text. The length is checked on the opened file and the read stops past the limit,
    // so a longer file never fills memory, even one that grows while it is read. A link
    // is not followed and anything but a file is not opened. Faults: ReadText.
    TextRead ReadAllTextUpTo(std::string_view path, int64_t limit);
    // UTF-8 without BOM, replacing the file; synced to disk before it returns.
    FileResult WriteAllText(std::string_view path, std::string_view text);
    FileValue<std::vector<uint8_t>> ReadAllBytes(std::string_view path);
    FileResult WriteAllBytes(std::string_view path, const std::vector<uint8_t>& bytes);
    // A missing file is no error.
    FileResult Delete(std::string_view path);
    FileResult Copy(std::string_view source, std::string_view target, bool overwrite = true);
    // Fails when the target exists.
    FileResult Move(std::string_view source, std::string_view target);
    // Renames the file `source` over `target` in one step: the target's old file goes, and
    // at no moment is there nothing at `target` if there was a file before.
    FileResult Replace(std::string_view source, std::string_view target);
    // Gives the file `source` a second name `target` (a hard link); where the file system
    // keeps no links, `target` becomes a synced copy instead. Fails when the target exists.
    FileResult LinkOrCopy(std::string_view source, std::string_view target);
    // Renames whatever is at `source` (a file, a folder, a pipe, a link as the link
    // itself: nothing it points at is touched) to `target`, which must not exist: to put
    // aside what does not belong at a name. Faults: Move.
    FileResult MoveEntry(std::string_view source, std::string_view target);
    FileResult CreateFolder(std::string_view path);
    // Removes a folder and everything in it; a missing folder is no error.
    FileResult DeleteFolder(std::string_view path);
    // Names of the entries of a folder, sorted.
    FileValue<std::vector<std::string>> ListFolder(std::string_view path);
    // The old target becomes the backup, the source becomes the target. Fails when
    // source or target is missing. The target never moves away: the backup is made first
    // as a second name of its file ("<backup>.new", LinkOrCopy) put over the old backup
    // in one Replace, and then one Replace of the source over the target completes it. So
    // the process may end at any moment, and the target holds the old file or the new one.
    // On a failure the target is as it was (the backup may already hold its file).
    FileResult ReplaceWithBackup(std::string_view source, std::string_view target, std::string_view backup);
    // Replaces the target's text so that an interrupted write never loses the old one:
    // the text goes to the temporary, is read back and compared, and then the temporary
    // replaces the target, whose old file becomes the backup (a missing target is simply
    // made). On any failure the temporary is deleted and the target is as it was. Each
    // step is the operation of that name, so injected faults reach it.
    FileResult WriteTextChecked(const CheckedWrite& files, std::string_view text);

    // The folder part of a path ("a/b" for "a/b/c.txt", "" for "c.txt").
    static FileValue<std::string> FolderOf(std::string_view path);

    // Tests: the next `count` calls of `op` fail with `message` and `why` and do nothing.
    // (A read whose fault is NoPermission reads as a file that may not be opened.)
    void FailNext(Operation op, int count, std::string message, FileError why = FileError::Other);
    // Tests: the store as a process killed after `calls` more calls of any operation
    // (those inside a call count too): every later call fails and does nothing.
    void StopAfter(int calls) { stopAfter_ = calls; }
    // Tests: the next write of `op` (WriteText or WriteBytes) puts `change(bytes)` on disk
    // instead of the bytes and reports success, as a disk that loses or alters data.
    void AlterNextWrite(Operation op, std::function<std::string(std::string_view bytes)> change);
    void ClearFaults() {
        faults_.clear();
        alterations_.clear();
        stopAfter_.reset();
    }

private:
    struct Fault {
        int remaining = 0;
        std::string message;
        FileError error = FileError::Other;
    };
    // The folder holding a path's last name, opened from the root.
    struct Place;

    std::optional<FileResult> TakeFault(Operation op);
    // Every call starts here: a stop or an injected fault of `op` wins, then an unusable
    // root, then each path is checked. Empty when the call may go on.
    std::optional<FileResult> Begin(Operation op, std::initializer_list<std::string_view> paths);
    // Opens the folders of `path` one name at a time, making missing ones when `make`.
    Place Locate(std::string_view path, bool make) const;
    FileValue<bool> IsA(Operation op, std::string_view path, bool folder);
    // A file (no link, no folder) stands at `path`, found at `place`, the `what` of the
    // calling operation ("source file"): else the failure says why not.
    static FileResult CheckFile(const Place& place, std::string_view path, const char* what);
    FileResult WriteFile(std::string_view path, const char* data, std::size_t size, Operation op);
    FileValue<std::string> ReadFile(std::string_view path, Operation op);

    std::filesystem::path root_;
    int rootFd_ = -1;
    int lockFd_ = -1;
    std::string rootError_;
    std::map<Operation, Fault> faults_;
    std::map<Operation, std::function<std::string(std::string_view)>> alterations_;
    std::optional<int> stopAfter_;
};

}  // namespace engine
