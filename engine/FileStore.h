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

// Files inside the one data folder. Every path is relative to it, with "/" between
// names; the layer joins them, and refuses anything that could leave the folder.
// Nothing throws: every operation answers success or a failure with a message.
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

    explicit FileStore(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root_; }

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

    // The folder part of a path ("a/b" for "a/b/c.txt", "" for "c.txt").
    static FileValue<std::string> FolderOf(std::string_view path);

    // Tests: the next `count` calls of `op` fail with `message` and do nothing.
    void FailNext(Operation op, int count, std::string message);
    // Tests: the next write of `op` (WriteText or WriteBytes) puts `change(bytes)` on disk
    // instead of the bytes and reports success, as a disk that loses or alters data.
    void AlterNextWrite(Operation op, std::function<std::string(std::string_view bytes)> change);
    void ClearFaults() {
        faults_.clear();
        alterations_.clear();
    }

private:
    struct Fault {
        int remaining = 0;
        std::string message;
    };

    // The joined paths of one call, or why the call fails before touching anything.
    struct Call {
        std::vector<std::filesystem::path> paths;
        std::string error;
        explicit operator bool() const { return error.empty(); }
        const std::filesystem::path& operator[](std::size_t i) const { return paths[i]; }
    };

    std::optional<FileResult> TakeFault(Operation op);
    // Every call starts here: an injected fault of `op` wins, then each path is checked
    // and joined to the root.
    Call Begin(Operation op, std::initializer_list<std::string_view> paths);
    FileValue<bool> IsA(Operation op, std::string_view path, std::filesystem::file_type type);
    FileResult WriteFile(std::string_view path, const char* data, std::size_t size, Operation op);
    FileValue<std::string> ReadFile(std::string_view path, Operation op);
    FileResult MakeParent(const std::filesystem::path& full, std::string_view path);

    std::filesystem::path root_;
    std::map<Operation, Fault> faults_;
    std::map<Operation, std::function<std::string(std::string_view)>> alterations_;
};

}  // namespace engine
