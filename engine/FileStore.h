#pragma once
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Success, or a failure with a message for the log.
struct FileResult {
    bool ok = true;
    std::string message;

    static FileResult Success() { return {}; }
    static FileResult Failure(std::string text) { return {false, std::move(text)}; }
    explicit operator bool() const { return ok; }
};

// A value, or a failure with a message for the log.
template <class T>
struct FileValue {
    std::optional<T> value;
    std::string message;

    static FileValue Success(T v) { return {std::move(v), {}}; }
    static FileValue Failure(std::string text) { return {std::nullopt, std::move(text)}; }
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
    };

    // Opens the folder `root`, which must exist; an empty or unusable root leaves the
    // store refusing every call (RootError says why).
    explicit FileStore(std::filesystem::path root);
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
    FileValue<int64_t> Length(std::string_view path);
    // UTF-8; a leading BOM is dropped and invalid sequences become U+FFFD.
    FileValue<std::string> ReadAllText(std::string_view path);
    // UTF-8 without BOM, replacing the file; synced to disk before it returns.
    FileResult WriteAllText(std::string_view path, std::string_view text);
    FileValue<std::vector<uint8_t>> ReadAllBytes(std::string_view path);
    FileResult WriteAllBytes(std::string_view path, const std::vector<uint8_t>& bytes);
    // A missing file is no error.
    FileResult Delete(std::string_view path);
    FileResult Copy(std::string_view source, std::string_view target, bool overwrite = true);
    // Fails when the target exists.
    FileResult Move(std::string_view source, std::string_view target);
    FileResult CreateFolder(std::string_view path);
    // Removes a folder and everything in it; a missing folder is no error.
    FileResult DeleteFolder(std::string_view path);
    // Names of the entries of a folder, sorted.
    FileValue<std::vector<std::string>> ListFolder(std::string_view path);
    // The old target becomes the backup, the source becomes the target. Fails when
    // source or target is missing. Each step is one rename.
    FileResult ReplaceWithBackup(std::string_view source, std::string_view target, std::string_view backup);
    // Replaces the target's text so that an interrupted write never loses the old one:
    // the text goes to the temporary, is read back and compared, and then the temporary
    // replaces the target, whose old file becomes the backup (a missing target is simply
    // made). On any failure the temporary is deleted and the target is as it was, or, if
    // the two renames of the replace were cut apart, missing with its old text in the
    // backup. Each step is the operation of that name, so injected faults reach it.
    FileResult WriteTextChecked(const CheckedWrite& files, std::string_view text);

    // The folder part of a path ("a/b" for "a/b/c.txt", "" for "c.txt").
    static FileValue<std::string> FolderOf(std::string_view path);

    // Tests: the next `count` calls of `op` fail with `message` and do nothing.
    void FailNext(Operation op, int count, std::string message);
    void ClearFaults() { faults_.clear(); }

private:
    struct Fault {
        int remaining = 0;
        std::string message;
    };
    // The folder holding a path's last name, opened from the root.
    struct Place;

    std::optional<FileResult> TakeFault(Operation op);
    // Every call starts here: an injected fault of `op` wins, then an unusable root,
    // then each path is checked. Empty when the call may go on.
    std::optional<std::string> Begin(Operation op, std::initializer_list<std::string_view> paths);
    // Opens the folders of `path` one name at a time, making missing ones when `make`.
    Place Locate(std::string_view path, bool make) const;
    FileValue<bool> IsA(Operation op, std::string_view path, bool folder);
    FileResult WriteFile(std::string_view path, const char* data, std::size_t size, Operation op);
    FileValue<std::string> ReadFile(std::string_view path, Operation op);

    std::filesystem::path root_;
    int rootFd_ = -1;
    std::string rootError_;
    std::map<Operation, Fault> faults_;
};

}  // namespace engine
