/*
 * Does file work inside one data folder, held open as a descriptor, from which paths are resolved
 * one name at a time without following links. A typical operation passes Begin, which applies the
 * call budget, planned faults and path checks, then Locate, which walks to the parent folder and
 * hands back its descriptor with the last name, and then acts on that name relative to the
 * descriptor. Larger operations, such as the replace with a backup and the checked write, are
 * built from the smaller public ones, so their steps pass Begin again.
 */
#include "engine/FileStore.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <system_error>

#include "engine/Log.h"
#include "engine/Utf8.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string Quote(std::string_view path) {
    return "\"" + std::string(path) + "\"";
}

std::string ErrnoText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

FileError ErrorOf(int error) {
    switch (error) {
        case ENOENT:
            return FileError::Missing;
        case ENOSPC:
        case EDQUOT:
            return FileError::NoSpace;
        case EFBIG:
            return FileError::SizeLimit;
        case EACCES:
        case EPERM:
        case EROFS:
            return FileError::NoPermission;
        default:
            return FileError::Other;
    }
}

// A failure the system reported with `error`: its text after `what`, and its cause.
FileResult SystemFailure(std::string what, int error) {
    return FileResult::Failure(std::move(what) + ": " + ErrnoText(error), ErrorOf(error));
}

// A link inside the data folder could point anywhere: it is never followed, and the
// refusal is logged, since nothing the game writes makes one.
std::string LinkRefused(std::string_view shown) {
    std::string message =
        "symbolic link refused: " + Quote(shown) + " (links in the data folder are not followed)";
    Log::Warning(message);
    return message;
}

// Writes all of `size` bytes, retrying short writes and interrupts.
bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// A folder below `dir`, never through a link.
int OpenFolder(int dir, const char* name) {
    return ::openat(dir, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// The entry itself, a link not followed; 0 or the errno.
int StatEntry(int dir, const std::string& name, struct stat& info) {
    return ::fstatat(dir, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : errno;
}

FileStore::EntryKind KindOfMode(mode_t mode) {
    using Kind = FileStore::EntryKind;
    if (S_ISREG(mode)) return Kind::File;
    if (S_ISDIR(mode)) return Kind::Folder;
    if (S_ISLNK(mode)) return Kind::Link;
    if (S_ISFIFO(mode)) return Kind::Pipe;
    if (S_ISSOCK(mode)) return Kind::Socket;
    return Kind::Device;
}

// Reads `fd` to its end into `out`, but never more than `limit` + 1 bytes: one byte past
// the limit is enough to know it is too long. It reads straight into `out`, sized for
// `expected` bytes, so a large file is neither copied through a buffer nor regrown step
// by step. 0 or the errno of the failed read.
int ReadAllUpTo(int fd, int64_t limit, std::string& out, std::size_t expected = 0) {
    constexpr std::size_t kMore = 1 << 16;
    // The extra byte tells a file of exactly the limit from a longer one: with a limit of 100 the
    // cap is 101, and a result of 101 bytes means too long. The caller has to compare, as reaching
    // the cap is not an error here.
    const auto cap = static_cast<std::size_t>(limit) + 1;
    std::size_t got = out.size();
    // One byte more than expected, so that a file of the expected size ends with a read that
    // returns 0 into that spare byte, without growing the string just to find the end.
    out.resize(std::min(cap, got + expected + 1));
    while (got < cap) {
        if (got == out.size()) out.resize(std::min(cap, got + kMore));
        const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            out.resize(got);
            return error;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    out.resize(got);
    return 0;
}

// Reads `fd` to its end; 0 or the errno of the failed read.
int ReadAll(int fd, std::string& out, std::size_t expected = 0) {
    return ReadAllUpTo(fd, std::numeric_limits<int64_t>::max() - 1, out, expected);
}

// Callers ask this after an open has failed, to tell a refused link from other causes. The look
// can change errno, so a caller that still needs the first error saves it before asking.
bool IsLink(int dir, const std::string& name) {
    struct stat info {};
    return StatEntry(dir, name, info) == 0 && S_ISLNK(info.st_mode);
}

// Removes the folder `name` below `dir` with everything in it. Links inside are removed
// as entries; nothing they point at is touched. Empty, or why it stopped.
std::string RemoveTree(int dir, const std::string& name, const std::string& shown) {
    const int fd = OpenFolder(dir, name.c_str());
    if (fd < 0) return "cannot open the folder " + Quote(shown) + ": " + ErrnoText(errno);
    // On success the listing owns fd: closedir closes it, and a separate close would close it
    // twice. It stays open through the loop below, as the entries are removed relative to it, so
    // the recursion holds one descriptor per level.
    DIR* listing = ::fdopendir(fd);
    if (listing == nullptr) {
        const int error = errno;
        ::close(fd);
        return "cannot list " + Quote(shown) + ": " + ErrnoText(error);
    }
    // All names are read before anything is removed, because removing entries while readdir walks
    // the folder leaves it open which ones it still returns.
    std::vector<std::string> entries;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string entryName = entry->d_name;
        if (entryName != "." && entryName != "..") entries.push_back(entryName);
    }
    std::string error;
    for (const std::string& entry : entries) {
        struct stat info {};
        if (const int failed = StatEntry(fd, entry, info); failed != 0) {
            if (failed == ENOENT) continue;
            error = "cannot delete " + Quote(shown + "/" + entry) + ": " + ErrnoText(failed);
            break;
        }
        if (S_ISDIR(info.st_mode)) {
            // The subfolder removes itself at the end of its own call. The first failure stops the
            // walk, and what was removed before it stays removed.
            error = RemoveTree(fd, entry, shown + "/" + entry);
        } else if (::unlinkat(fd, entry.c_str(), 0) != 0 && errno != ENOENT) {
            error = "cannot delete " + Quote(shown + "/" + entry) + ": " + ErrnoText(errno);
        }
        if (!error.empty()) break;
    }
    ::closedir(listing);
    if (!error.empty()) return error;
    if (::unlinkat(dir, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT) {
        return "cannot delete the folder " + Quote(shown) + ": " + ErrnoText(errno);
    }
    return {};
}

}  // namespace

// Where a path leads: an open parent folder and the last name in it, which may not exist. For
// saves/a/x.txt, folder is the descriptor of saves/a and name is x.txt. The Place must stay alive
// while its descriptor is in use, since the destructor closes it.
struct FileStore::Place {
    // The folder's descriptor: the root's when the path is a single name.
    int folder = -1;
    // True for a folder opened on the way; the root's descriptor belongs to the store and is not
    // closed from here.
    bool owned = false;
    // The path's last name.
    std::string name;
    // A folder on the way is not there (only when folders are not made).
    bool missing = false;
    // Refused, or a folder on the way could not be opened or made.
    std::string error;

    Place() = default;
    Place(Place&& other) noexcept
        : folder(std::exchange(other.folder, -1)),
          owned(std::exchange(other.owned, false)),
          name(std::move(other.name)),
          missing(other.missing),
          error(std::move(other.error)) {}
    Place& operator=(Place&&) = delete;
    ~Place() { Close(); }

    bool Found() const { return error.empty() && !missing; }
    // The previous folder is closed after the next one has been opened from it, so a walk holds at
    // most two descriptors besides the root's.
    void Enter(int fd) {
        Close();
        folder = fd;
        owned = true;
    }
    void Close() {
        if (owned && folder >= 0) ::close(folder);
        owned = false;
    }
};

// Does not report a failure itself: a missing or unusable folder is kept as rootError_, which the
// operations then answer.
FileStore::FileStore(fs::path root) : root_(std::move(root)) {
    // Held open for the store's life: a relative root keeps meaning the folder it named
    // at start, and no call ever resolves a name against the working directory.
    if (root_.empty()) {
        rootError_ = "no data folder: every file operation is refused";
        return;
    }
    rootFd_ = ::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (rootFd_ < 0) {
        rootError_ = "the data folder " + Quote(root_.string()) + " cannot be used (" + ErrnoText(errno) +
                     "): every file operation is refused";
    }
}

FileStore::~FileStore() {
    if (lockFd_ >= 0) ::close(lockFd_);
    if (rootFd_ >= 0) ::close(rootFd_);
}

const char* FileStore::KindName(EntryKind kind) {
    switch (kind) {
        case EntryKind::Missing:
            return "nothing";
        case EntryKind::File:
            return "a file";
        case EntryKind::Folder:
            return "a folder";
        case EntryKind::Link:
            return "a symbolic link";
        case EntryKind::Pipe:
            return "a pipe";
        case EntryKind::Device:
            return "a device";
        case EntryKind::Socket:
            return "a socket";
    }
    return "something unknown";
}

// Claims the folder for this store with flock on a file in it. The lock lives as long as lockFd_
// is open, and the system drops it when the process ends, so a file left from an earlier run does
// not block a new one. A store that already holds a lock answers Held at once, whatever name is
// given.
FileStore::Lock FileStore::LockFolder(std::string_view name) {
    if (lockFd_ >= 0) return {LockStatus::Held, {}};
    if (!IsUsable()) return {LockStatus::Unavailable, rootError_};
    const std::string file(name);
    // CheckPath lets subfolders through, so the slash is tested apart: the file must lie directly
    // in the root.
    if (const FileResult check = CheckPath(name); !check || file.find('/') != std::string::npos) {
        return {LockStatus::Unavailable, "lock file name refused: " + Quote(name)};
    }
    const std::string shown = Quote((root_ / file).string());
    // Non-blocking, so that a pipe at the name cannot hang the start. A folder that is
    // read-only may still hold the file from an earlier start: flock needs no writing.
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::openat(rootFd_, file.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        fd = ::openat(rootFd_, file.c_str(), O_RDONLY | kFlags);
    }
    if (fd < 0) {
        return {LockStatus::Unavailable, "cannot open the lock file " + shown + ": " + ErrnoText(errno)};
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return {LockStatus::Unavailable, "the lock file " + shown + " is not a file"};
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved before close, which can overwrite errno. EWOULDBLOCK means that another holder has
        // the lock; with other errors the root stays open and the lock is reported as unavailable.
        const int error = errno;
        ::close(fd);
        if (error != EWOULDBLOCK) {
            return {LockStatus::Unavailable, "cannot lock " + shown + ": " + ErrnoText(error)};
        }
        // Whoever holds it is using the folder: from here on this store touches nothing.
        ::close(rootFd_);
        rootFd_ = -1;
        rootError_ = "the data folder " + Quote(root_.string()) + " is in use by another game (" + shown +
                     " is locked): every file operation is refused";
        return {LockStatus::InUse, rootError_};
    }
    lockFd_ = fd;
    return {LockStatus::Held, {}};
}

// Looks at the text alone and touches no disk. What passes is a relative path of plain names with
// a single spelling, so two checked paths can be compared as strings.
FileResult FileStore::CheckPath(std::string_view path) {
    if (path.empty()) return FileResult::Failure("empty path refused");
    if (path.find('\0') != std::string_view::npos) return FileResult::Failure("path with NUL refused");
    if (path.front() == '/') return FileResult::Failure("absolute path refused: " + Quote(path));
    // A backslash is a separator on other hosts; refusing it keeps a path meaning one thing.
    if (path.find('\\') != std::string_view::npos) {
        return FileResult::Failure("path with backslash refused: " + Quote(path));
    }
    // Walks the names between slashes. For a/ the second round starts at 2, the end of the text,
    // and finds an empty name, so a trailing slash is refused just like a//b.
    std::size_t start = 0;
    while (true) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty()) return FileResult::Failure("path with an empty name refused: " + Quote(path));
        if (part == "." || part == "..")
            return FileResult::Failure("path with \"" + std::string(part) + "\" refused: " + Quote(path));
        if (end == path.size()) break;
        start = end + 1;
    }
    return FileResult::Success();
}

// Plans the next count calls of op to fail with this message and cause. A new plan replaces the
// old one, and a count of 0 or less cancels it.
void FileStore::FailNext(Operation op, int count, std::string message, FileError why) {
    if (count <= 0) {
        faults_.erase(op);
        return;
    }
    faults_[op] = Fault{count, std::move(message), why};
}

// Sets a change for the bytes of the next write under op; WriteFile applies it once and drops it.
// The write can then succeed with bytes other than those asked for, which is the case the
// read-back in WriteTextChecked catches.
void FileStore::AlterNextWrite(Operation op, std::function<std::string(std::string_view)> change) {
    alterations_[op] = std::move(change);
}

// Uses up one planned failure: with a count of 2, the first call leaves 1 and the second reaches 0
// and removes the entry, so the third finds none. The result is built before the erase, since it
// reads from the entry.
std::optional<FileResult> FileStore::TakeFault(Operation op) {
    auto found = faults_.find(op);
    if (found == faults_.end()) return std::nullopt;
    FileResult result = FileResult::Failure(found->second.message, found->second.error);
    if (--found->second.remaining <= 0) faults_.erase(found);
    return result;
}

// The gate in front of an operation: nullopt means go on, a result means answer with it. The order
// counts: the call budget comes before the planned faults, and both before the folder and path
// checks, so a fault is used up even on a store without a usable folder.
std::optional<FileResult> FileStore::Begin(Operation op, std::initializer_list<std::string_view> paths) {
    // With a budget of 2, two calls go on and the third is refused. Calls made inside an operation
    // count too: ReplaceWithBackup spends one for itself and more for the steps it calls.
    if (stopAfter_) {
        if (*stopAfter_ <= 0) return FileResult::Failure("stopped: the store takes no more calls");
        --*stopAfter_;
    }
    if (auto fault = TakeFault(op)) return fault;
    if (!IsUsable()) return FileResult::Failure(rootError_);
    for (std::string_view path : paths) {
        if (FileResult check = CheckPath(path); !check) return check;
    }
    return std::nullopt;
}

// Walks from the root to the path's parent folder, opening one name at a time from the folder
// before, so a link in the middle cannot lead out of the root. The path must have passed
// CheckPath. The last name is not looked at; that is left to the caller. With make set, folders
// not there are created, and they stay even if the operation fails later.
FileStore::Place FileStore::Locate(std::string_view path, bool make) const {
    Place place;
    place.folder = rootFd_;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        // For a/b/c the loop opens a, then b inside it, and returns here with c; a single name
        // returns at once with the root's descriptor.
        if (slash == std::string_view::npos) {
            place.name = std::string(path.substr(start));
            return place;
        }
        const std::string name(path.substr(start, slash - start));
        const std::string_view shown = path.substr(0, slash);
        int next = OpenFolder(place.folder, name.c_str());
        if (next < 0 && errno == ENOENT && make) {
            // EEXIST means something of that name came in between; the second open finds out
            // whether it is a usable folder.
            if (::mkdirat(place.folder, name.c_str(), 0755) != 0 && errno != EEXIST) {
                place.error = "cannot create the folder " + Quote(shown) + ": " + ErrnoText(errno);
                return place;
            }
            next = OpenFolder(place.folder, name.c_str());
        }
        if (next < 0) {
            const int error = errno;
            // The open can report a link with the same errno as a plain file, so the entry is
            // looked at to give links their own answer. This comes before the missing case, as a
            // link could otherwise pass for a folder that is not there.
            if (IsLink(place.folder, name)) {
                place.error = LinkRefused(shown);
            } else if (!make && (error == ENOENT || error == ENOTDIR)) {
                // A file where a folder was expected also counts as missing, since nothing can lie
                // below it. With make set the same case is an error, as the folder cannot be
                // created there.
                place.missing = true;
            } else {
                place.error = "cannot open the folder " + Quote(shown) + ": " + ErrnoText(error);
            }
            return place;
        }
        place.Enter(next);
        start = slash + 1;
    }
}

// Shared by Exists and FolderExists, with folder choosing the kind asked for: a folder is false
// for Exists, a file is false for FolderExists. A link is a failure and not false, so callers have
// to check the result before its value.
FileValue<bool> FileStore::IsA(Operation op, std::string_view path, bool folder) {
    if (auto refused = Begin(op, {path})) return FileValue<bool>::Failure(*refused);
    const Place place = Locate(path, false);
    if (!place.error.empty()) return FileValue<bool>::Failure(place.error);
    if (place.missing) return FileValue<bool>::Success(false);
    struct stat info {};
    // Anything that cannot be looked at counts as not there.
    if (StatEntry(place.folder, place.name, info) != 0) return FileValue<bool>::Success(false);
    if (S_ISLNK(info.st_mode)) return FileValue<bool>::Failure(LinkRefused(path));
    return FileValue<bool>::Success(folder ? S_ISDIR(info.st_mode) : S_ISREG(info.st_mode));
}

FileValue<bool> FileStore::Exists(std::string_view path) {
    return IsA(Operation::Exists, path, false);
}

FileValue<bool> FileStore::FolderExists(std::string_view path) {
    return IsA(Operation::FolderExists, path, true);
}

// Unlike IsA, this names a link at the end of the path instead of refusing it; a link on the way
// there is still refused by Locate. Nothing at the path is a successful answer, Missing.
FileValue<FileStore::EntryKind> FileStore::KindOf(std::string_view path) {
    using Kind = FileValue<EntryKind>;
    if (auto refused = Begin(Operation::KindOf, {path})) return Kind::Failure(*refused);
    const Place place = Locate(path, false);
    if (!place.error.empty()) return Kind::Failure(place.error);
    if (place.missing) return Kind::Success(EntryKind::Missing);
    struct stat info {};
    if (const int error = StatEntry(place.folder, place.name, info); error != 0) {
        if (error == ENOENT || error == ENOTDIR) return Kind::Success(EntryKind::Missing);
        return Kind::Failure("cannot look at " + Quote(path) + ": " + ErrnoText(error));
    }
    return Kind::Success(KindOfMode(info.st_mode));
}

FileValue<int64_t> FileStore::Length(std::string_view path) {
    if (auto refused = Begin(Operation::Length, {path})) return FileValue<int64_t>::Failure(*refused);
    const Place place = Locate(path, false);
    if (!place.error.empty()) return FileValue<int64_t>::Failure(place.error);
    struct stat info {};
    if (place.missing || StatEntry(place.folder, place.name, info) != 0) {
        return FileValue<int64_t>::Failure("no file " + Quote(path));
    }
    if (S_ISLNK(info.st_mode)) return FileValue<int64_t>::Failure(LinkRefused(path));
    if (!S_ISREG(info.st_mode)) return FileValue<int64_t>::Failure("no file " + Quote(path));
    return FileValue<int64_t>::Success(static_cast<int64_t>(info.st_size));
}

FileValue<int64_t> FileStore::ModifiedTime(std::string_view path) {
    using Stamp = FileValue<int64_t>;
    if (auto refused = Begin(Operation::ModifiedTime, {path})) return Stamp::Failure(*refused);
    const Place place = Locate(path, false);
    if (!place.error.empty()) return Stamp::Failure(place.error);
    struct stat info {};
    if (place.missing || StatEntry(place.folder, place.name, info) != 0)
        return Stamp::Failure("no file " + Quote(path), FileError::Missing);
    if (S_ISLNK(info.st_mode)) return Stamp::Failure(LinkRefused(path));
    if (!S_ISREG(info.st_mode)) return Stamp::Failure("no file " + Quote(path));
    // Nanoseconds since the Unix epoch: 2 s and 5 ns give 2000000005. The product is taken as
    // int64_t, which has room for about 292 years either side of 1970.
    return Stamp::Success(static_cast<int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec);
}

// Makes the open and closes it again, so that the system itself judges the permissions. The answer
// holds for this moment; a later read can still fail.
FileResult FileStore::CanOpen(std::string_view path) {
    if (auto refused = Begin(Operation::CanOpen, {path})) return *refused;
    const Place place = Locate(path, false);
    if (!place.error.empty()) return FileResult::Failure(place.error);
    struct stat info {};
    // Looked at first: opening a device or a pipe can itself do something.
    if (place.missing) return FileResult::Failure("no file " + Quote(path), FileError::Missing);
    if (const int error = StatEntry(place.folder, place.name, info); error != 0)
        return SystemFailure("cannot look at " + Quote(path), error);
    if (S_ISLNK(info.st_mode)) return FileResult::Failure(LinkRefused(path));
    if (!S_ISREG(info.st_mode)) return FileResult::Failure("not a file: " + Quote(path));
    const int fd = ::openat(place.folder, place.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return SystemFailure("cannot open " + Quote(path), errno);
    ::close(fd);
    return FileResult::Success();
}

FileResult FileStore::RootWritable() {
    if (auto refused = Begin(Operation::RootWritable, {})) return *refused;
    // With the effective ids, as the calls that make files will be checked.
    if (::faccessat(rootFd_, ".", W_OK | X_OK, AT_EACCESS) != 0)
        return SystemFailure("the data folder " + Quote(root_.string()) + " takes no new files", errno);
    return FileResult::Success();
}

// Shared by the text and byte reads; op keeps their planned faults apart. The open comes before
// the look, so the kind and size checked are those of the very file being read.
FileValue<std::string> FileStore::ReadFile(std::string_view path, Operation op) {
    using Text = FileValue<std::string>;
    if (auto refused = Begin(op, {path})) return Text::Failure(*refused);
    const Place place = Locate(path, false);
    if (!place.error.empty()) return Text::Failure(place.error);
    if (place.missing) return Text::Failure("cannot open " + Quote(path) + ": " + ErrnoText(ENOENT));
    // Non-blocking, so a pipe put in the folder's place cannot hang the game.
    const int fd = ::openat(place.folder, place.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (IsLink(place.folder, place.name)) return Text::Failure(LinkRefused(path));
        return Text::Failure("cannot open " + Quote(path) + ": " + ErrnoText(error));
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Text::Failure("not a file: " + Quote(path));
    }
    const auto expected = static_cast<std::size_t>(info.st_size);
    std::string data;
    // The size is a hint for the buffer: a file that grew is still read to its end, and one that
    // shrank gives what is left.
    const int error = ReadAll(fd, data, expected);
    ::close(fd);
    if (error != 0) return Text::Failure("cannot read " + Quote(path) + ": " + ErrnoText(error));
    return Text::Success(std::move(data));
}

// Reads text with a bound, and with a status that tells a missing file, a wrong kind, no access
// and too many bytes apart. The size is compared three times, before the open, after it and after
// the read, because the file can change in between.
FileStore::TextRead FileStore::ReadAllTextUpTo(std::string_view path, int64_t limit) {
    using Status = TextRead::Status;
    TextRead read;
    // Fills in the one result and moves it out, so read must not be used after a call to this.
    const auto fail = [&read](Status status, std::string message) {
        read.status = status;
        read.message = std::move(message);
        return std::move(read);
    };
    if (auto refused = Begin(Operation::ReadText, {path})) {
        return fail(refused->error == FileError::NoPermission ? Status::NoAccess : Status::Failed,
                    std::move(refused->message));
    }
    const Place place = Locate(path, false);
    if (!place.error.empty()) return fail(Status::Failed, place.error);
    if (place.missing) return fail(Status::Missing, {});
    // Looked at before it is opened: opening a device or a pipe can itself do something.
    struct stat info {};
    if (const int error = StatEntry(place.folder, place.name, info); error != 0) {
        if (error == ENOENT || error == ENOTDIR) return fail(Status::Missing, {});
        return fail(error == EACCES ? Status::NoAccess : Status::Failed,
                    "cannot look at " + Quote(path) + ": " + ErrnoText(error));
    }
    read.kind = KindOfMode(info.st_mode);
    const auto notAFile = [&](EntryKind kind) {
        read.kind = kind;
        return fail(Status::NotAFile, Quote(path) + " is " + KindName(kind) + ", not a file");
    };
    const auto tooLarge = [&](int64_t size) {
        // After a read that was cut off this is limit + 1, the bytes seen, and not the file's full
        // size.
        read.size = size;
        return fail(Status::TooLarge, Quote(path) + " holds " + std::to_string(size) + " bytes, more than " +
                                          std::to_string(limit) + ": not read");
    };
    if (read.kind != EntryKind::File) return notAFile(read.kind);
    if (info.st_size > limit) return tooLarge(info.st_size);

    const int fd = ::openat(place.folder, place.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ELOOP) return notAFile(EntryKind::Link);  // made a link since it was looked at
        if (error == ENOENT) return fail(Status::Missing, {});
        return fail(error == EACCES || error == EPERM ? Status::NoAccess : Status::Failed,
                    "cannot open " + Quote(path) + ": " + ErrnoText(error));
    }
    std::string data;
    int error = 0;
    if (::fstat(fd, &info) != 0) {
        error = errno;
    } else if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return notAFile(KindOfMode(info.st_mode));
    } else if (info.st_size > limit) {
        ::close(fd);
        return tooLarge(info.st_size);
    } else {
        error = ReadAllUpTo(fd, limit, data, static_cast<std::size_t>(info.st_size));
    }
    ::close(fd);
    if (error != 0) return fail(Status::Failed, "cannot read " + Quote(path) + ": " + ErrnoText(error));
    // It grew while it was read.
    if (static_cast<int64_t>(data.size()) > limit) return tooLarge(static_cast<int64_t>(data.size()));
    read.status = Status::Read;
    read.size = static_cast<int64_t>(data.size());
    Utf8::DecodeInPlace(data);
    read.text = std::move(data);
    return read;
}

// Writes in place: the open truncates an existing file, so a failure after it can leave the file
// cut short. WriteTextChecked goes through a temporary and a rename instead. Folders on the way
// are made.
FileResult FileStore::WriteFile(std::string_view path, const char* data, std::size_t size, Operation op) {
    if (auto refused = Begin(op, {path})) return *refused;
    const Place place = Locate(path, true);
    if (!place.error.empty()) return FileResult::Failure(place.error);
    std::string altered;
    // altered has to live to the end of the call, because data points into it from here on. The
    // planned change is dropped after this one use, before the file is opened.
    if (auto found = alterations_.find(op); found != alterations_.end()) {
        altered = found->second(std::string_view(data, size));
        alterations_.erase(found);
        data = altered.data();
        size = altered.size();
    }
    const int fd = ::openat(place.folder, place.name.c_str(),
                            O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int error = errno;
        if (IsLink(place.folder, place.name)) return FileResult::Failure(LinkRefused(path));
        return SystemFailure("cannot open " + Quote(path) + " for writing", error);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return FileResult::Failure("not a file: " + Quote(path));
    }
    // Synced before we answer, so a save reported as written survives a power cut.
    const bool written = WriteAll(fd, data, size) && ::fsync(fd) == 0;
    // Saved before close can overwrite it. The close is made in either case and its own error
    // counts too, as some file systems report a failed write only then.
    const int saved = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) return SystemFailure("cannot write " + Quote(path), written ? errno : saved);
    return FileResult::Success();
}

FileValue<std::string> FileStore::ReadAllText(std::string_view path) {
    auto raw = ReadFile(path, Operation::ReadText);
    if (raw) Utf8::DecodeInPlace(*raw.value);
    return raw;
}

// Valid text goes straight through without a copy; otherwise a cleaned copy is written, so the
// file can hold other bytes than text did.
FileResult FileStore::WriteAllText(std::string_view path, std::string_view text) {
    if (Utf8::IsValid(text)) return WriteFile(path, text.data(), text.size(), Operation::WriteText);
    const std::string clean = Utf8::Sanitize(text);
    return WriteFile(path, clean.data(), clean.size(), Operation::WriteText);
}

FileValue<std::vector<uint8_t>> FileStore::ReadAllBytes(std::string_view path) {
    auto raw = ReadFile(path, Operation::ReadBytes);
    if (!raw) return FileValue<std::vector<uint8_t>>::Failure(raw.message);
    return FileValue<std::vector<uint8_t>>::Success(
        std::vector<uint8_t>(raw.value->begin(), raw.value->end()));
}

FileResult FileStore::WriteAllBytes(std::string_view path, const std::vector<uint8_t>& bytes) {
    return WriteFile(path, reinterpret_cast<const char*>(bytes.data()), bytes.size(), Operation::WriteBytes);
}

// What is already gone counts as deleted, which lets ReplaceWithBackup and WriteTextChecked call
// this without asking first. Links and folders are refused; a folder takes DeleteFolder.
FileResult FileStore::Delete(std::string_view path) {
    if (auto refused = Begin(Operation::Delete, {path})) return *refused;
    const Place place = Locate(path, false);
    if (!place.error.empty()) return FileResult::Failure(place.error);
    if (place.missing) return FileResult::Success();
    struct stat info {};
    if (const int error = StatEntry(place.folder, place.name, info); error != 0) {
        if (error == ENOENT) return FileResult::Success();
        return FileResult::Failure("cannot delete " + Quote(path) + ": " + ErrnoText(error));
    }
    if (S_ISLNK(info.st_mode)) return FileResult::Failure(LinkRefused(path));
    if (S_ISDIR(info.st_mode)) return FileResult::Failure("is a folder: " + Quote(path));
    if (::unlinkat(place.folder, place.name.c_str(), 0) != 0 && errno != ENOENT) {
        return FileResult::Failure("cannot delete " + Quote(path) + ": " + ErrnoText(errno));
    }
    return FileResult::Success();
}

// Reads the whole source into memory before touching the target, so a missing or unreadable source
// makes no folders and truncates nothing. The target is then written in place, as in WriteFile.
FileResult FileStore::Copy(std::string_view source, std::string_view target, bool overwrite) {
    if (auto refused = Begin(Operation::Copy, {source, target})) return *refused;
    const Place from = Locate(source, false);
    if (!from.error.empty()) return FileResult::Failure(from.error);
    if (from.missing) return FileResult::Failure("no file " + Quote(source));
    const int in = ::openat(from.folder, from.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) {
        if (IsLink(from.folder, from.name)) return FileResult::Failure(LinkRefused(source));
        return FileResult::Failure("no file " + Quote(source));
    }
    struct stat sourceInfo {};
    std::string data;
    int readError = 0;
    if (::fstat(in, &sourceInfo) != 0 || !S_ISREG(sourceInfo.st_mode)) {
        // An errno is positive, so -1 marks a source that is not a file, told apart below from a
        // read that failed.
        readError = -1;
    } else {
        readError = ReadAll(in, data);
    }
    ::close(in);
    if (readError < 0) return FileResult::Failure("no file " + Quote(source));
    if (readError > 0)
        return FileResult::Failure("cannot read " + Quote(source) + ": " + ErrnoText(readError));

    const Place to = Locate(target, true);
    if (!to.error.empty()) return FileResult::Failure(to.error);
    struct stat targetInfo {};
    if (StatEntry(to.folder, to.name, targetInfo) == 0) {
        if (S_ISLNK(targetInfo.st_mode)) return FileResult::Failure(LinkRefused(target));
        if (S_ISDIR(targetInfo.st_mode)) return FileResult::Failure("is a folder: " + Quote(target));
        if (!overwrite) return FileResult::Failure("target exists: " + Quote(target));
        // Copying a file onto itself (another name of it) must not truncate it first.
        if (targetInfo.st_dev == sourceInfo.st_dev && targetInfo.st_ino == sourceInfo.st_ino) {
            return FileResult::Success();
        }
    }
    // Without overwrite, O_EXCL makes the open fail if a target has appeared since the look above;
    // with it, O_TRUNC drops the old contents.
    const int flags =
        O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (overwrite ? O_TRUNC : O_EXCL);
    const int out = ::openat(to.folder, to.name.c_str(), flags, 0644);
    if (out < 0) {
        const int error = errno;
        if (IsLink(to.folder, to.name)) return FileResult::Failure(LinkRefused(target));
        return SystemFailure("cannot copy to " + Quote(target), error);
    }
    const bool written = WriteAll(out, data.data(), data.size()) && ::fsync(out) == 0;
    const int saved = errno;
    const bool closed = ::close(out) == 0;
    if (!written || !closed) return SystemFailure("cannot copy to " + Quote(target), written ? errno : saved);
    return FileResult::Success();
}

// Moves a file or a folder, but no link, and not onto something that exists. The target is looked
// at first because renameat by itself would replace an existing file without a word.
FileResult FileStore::Move(std::string_view source, std::string_view target) {
    if (auto refused = Begin(Operation::Move, {source, target})) return *refused;
    const Place from = Locate(source, false);
    if (!from.error.empty()) return FileResult::Failure(from.error);
    struct stat info {};
    if (from.missing || StatEntry(from.folder, from.name, info) != 0) {
        return FileResult::Failure("nothing at " + Quote(source));
    }
    if (S_ISLNK(info.st_mode)) return FileResult::Failure(LinkRefused(source));
    const Place to = Locate(target, true);
    if (!to.error.empty()) return FileResult::Failure(to.error);
    if (StatEntry(to.folder, to.name, info) == 0) {
        if (S_ISLNK(info.st_mode)) return FileResult::Failure(LinkRefused(target));
        return FileResult::Failure("target exists: " + Quote(target));
    }
    if (::renameat(from.folder, from.name.c_str(), to.folder, to.name.c_str()) != 0) {
        return SystemFailure("cannot move to " + Quote(target), errno);
    }
    return FileResult::Success();
}

// Like Move, but takes links too, moving the link and not what it points at.
FileResult FileStore::MoveEntry(std::string_view source, std::string_view target) {
    if (auto refused = Begin(Operation::Move, {source, target})) return *refused;
    const Place from = Locate(source, false);
    if (!from.error.empty()) return FileResult::Failure(from.error);
    struct stat info {};
    if (from.missing || StatEntry(from.folder, from.name, info) != 0) {
        return FileResult::Failure("nothing at " + Quote(source));
    }
    const Place to = Locate(target, true);
    if (!to.error.empty()) return FileResult::Failure(to.error);
    if (StatEntry(to.folder, to.name, info) == 0)
        return FileResult::Failure("target exists: " + Quote(target));
    // A rename moves the entry itself, whatever it is, and never replaces one that came
    // to the target meanwhile; where the file system cannot promise that, the look above
    // has to do.
    int moved = ::renameat2(from.folder, from.name.c_str(), to.folder, to.name.c_str(), RENAME_NOREPLACE);
    // EINVAL and ENOSYS are how a file system or kernel without the flag answers. Moving a folder
    // into itself also gives EINVAL, and the plain rename then fails the same way.
    if (moved != 0 && (errno == EINVAL || errno == ENOSYS)) {
        moved = ::renameat(from.folder, from.name.c_str(), to.folder, to.name.c_str());
    }
    if (moved != 0) {
        if (errno == EEXIST) return FileResult::Failure("target exists: " + Quote(target));
        return SystemFailure("cannot move " + Quote(source) + " to " + Quote(target), errno);
    }
    return FileResult::Success();
}

// Succeeds when a folder stands there afterwards, whether this call made it or it was there
// before. That is why the entry is looked at whatever mkdirat answered.
FileResult FileStore::CreateFolder(std::string_view path) {
    if (auto refused = Begin(Operation::CreateFolder, {path})) return *refused;
    const Place place = Locate(path, true);
    if (!place.error.empty()) return FileResult::Failure(place.error);
    const bool made = ::mkdirat(place.folder, place.name.c_str(), 0755) == 0;
    const int error = made ? 0 : errno;
    struct stat info {};
    if (StatEntry(place.folder, place.name, info) == 0) {
        if (S_ISLNK(info.st_mode)) return FileResult::Failure(LinkRefused(path));
        if (S_ISDIR(info.st_mode)) return FileResult::Success();
    }
    return FileResult::Failure("cannot create the folder " + Quote(path) +
                               (error != 0 && error != EEXIST ? ": " + ErrnoText(error) : ""));
}

// Deletes the folder with all it holds; one that is not there counts as deleted. CheckPath refuses
// an empty path and single dots, so the root itself cannot be named here. A failure midway leaves
// the folder partly emptied.
FileResult FileStore::DeleteFolder(std::string_view path) {
    if (auto refused = Begin(Operation::DeleteFolder, {path})) return *refused;
    const Place place = Locate(path, false);
    if (!place.error.empty()) return FileResult::Failure(place.error);
    if (place.missing) return FileResult::Success();
    struct stat info {};
    if (const int error = StatEntry(place.folder, place.name, info); error != 0) {
        if (error == ENOENT) return FileResult::Success();
        return FileResult::Failure("cannot delete the folder " + Quote(path) + ": " + ErrnoText(error));
    }
    if (S_ISLNK(info.st_mode)) return FileResult::Failure(LinkRefused(path));
    if (!S_ISDIR(info.st_mode)) return FileResult::Failure("not a folder: " + Quote(path));
    const std::string error = RemoveTree(place.folder, place.name, std::string(path));
    if (!error.empty()) return FileResult::Failure(error);
    return FileResult::Success();
}

// Gives the names directly in the folder, of files, subfolders and links alike. A missing folder
// is a failure, not an empty list, and the root has no path by which it could be listed.
FileValue<std::vector<std::string>> FileStore::ListFolder(std::string_view path) {
    using Names = FileValue<std::vector<std::string>>;
    if (auto refused = Begin(Operation::ListFolder, {path})) return Names::Failure(*refused);
    const Place place = Locate(path, false);
    if (!place.error.empty()) return Names::Failure(place.error);
    if (place.missing) return Names::Failure("no folder " + Quote(path));
    const int fd = OpenFolder(place.folder, place.name.c_str());
    if (fd < 0) {
        if (IsLink(place.folder, place.name)) return Names::Failure(LinkRefused(path));
        return Names::Failure("no folder " + Quote(path));
    }
    DIR* listing = ::fdopendir(fd);
    if (listing == nullptr) {
        const int error = errno;
        ::close(fd);
        return Names::Failure("cannot list " + Quote(path) + ": " + ErrnoText(error));
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(listing);
    // readdir promises no order; sorting makes the list the same from one run to the next.
    std::sort(names.begin(), names.end());
    return Names::Success(std::move(names));
}

// The text in what names the file's part in the message, such as source file. Callers run this
// before they locate the target with make set, so a bad source makes no folders.
FileResult FileStore::CheckFile(const Place& place, std::string_view path, const char* what) {
    if (!place.error.empty()) return FileResult::Failure(place.error);
    struct stat info {};
    const std::string none = std::string("no ") + what + " " + Quote(path);
    if (place.missing || StatEntry(place.folder, place.name, info) != 0)
        return FileResult::Failure(none, FileError::Missing);
    if (S_ISLNK(info.st_mode)) return FileResult::Failure(LinkRefused(path));
    if (!S_ISREG(info.st_mode)) return FileResult::Failure(none);
    return FileResult::Success();
}

// Puts source over target in one rename: a reader finds the old file or the new one, with no
// moment in between without a file. The target need not exist.
FileResult FileStore::Replace(std::string_view source, std::string_view target) {
    if (auto refused = Begin(Operation::Replace, {source, target})) return *refused;
    if (source == target) return FileResult::Failure("replace needs two different paths");
    const Place from = Locate(source, false);
    if (FileResult file = CheckFile(from, source, "source file"); !file) return file;
    struct stat info {};
    const Place to = Locate(target, true);
    if (!to.error.empty()) return FileResult::Failure(to.error);
    if (StatEntry(to.folder, to.name, info) == 0) {
        if (S_ISLNK(info.st_mode)) return FileResult::Failure(LinkRefused(target));
        if (!S_ISREG(info.st_mode)) return FileResult::Failure("not a file: " + Quote(target));
    }
    if (::renameat(from.folder, from.name.c_str(), to.folder, to.name.c_str()) != 0)
        return SystemFailure("cannot move " + Quote(source) + " over " + Quote(target), errno);
    return FileResult::Success();
}

// Gives a file a second name without moving its bytes where the file system can. After a link both
// names share one file, so a WriteFile through either shows in both, while a rename over one
// leaves the other alone. After a copy they are separate files.
FileResult FileStore::LinkOrCopy(std::string_view source, std::string_view target) {
    if (auto refused = Begin(Operation::LinkOrCopy, {source, target})) return *refused;
    const Place from = Locate(source, false);
    if (FileResult file = CheckFile(from, source, "file"); !file) return file;
    struct stat info {};
    const Place to = Locate(target, true);
    if (!to.error.empty()) return FileResult::Failure(to.error);
    if (StatEntry(to.folder, to.name, info) == 0) {
        if (S_ISLNK(info.st_mode)) return FileResult::Failure(LinkRefused(target));
        return FileResult::Failure("target exists: " + Quote(target));
    }
    // Flags 0: the link names the entry itself, which was checked to be no link.
    if (::linkat(from.folder, from.name.c_str(), to.folder, to.name.c_str(), 0) == 0)
        return FileResult::Success();
    const int error = errno;
    // File systems without links answer one of these; a copy then does the same job.
    if (error == EPERM || error == EXDEV || error == EMLINK || error == ENOTSUP || error == EOPNOTSUPP ||
        error == ENOSYS)
        return Copy(source, target, /*overwrite=*/false);
    return SystemFailure("cannot link " + Quote(source) + " as " + Quote(target), error);
}

// Take target save holding A, backup save.bak holding Z and source save.tmp holding B:
// save.bak.new becomes a second name of A and is renamed over save.bak, then save.tmp is renamed
// over save. The end is B in save and A in save.bak, and save names a whole file at each step
// between.
FileResult FileStore::ReplaceWithBackup(std::string_view source, std::string_view target,
                                        std::string_view backup) {
    if (auto refused = Begin(Operation::ReplaceWithBackup, {source, target, backup})) return *refused;
    // The spare lies in the backup's folder, next to it. It takes part in the check for different
    // names below, since it is deleted and made anew; it cannot equal the backup, being longer.
    const std::string spare = std::string(backup) + ".new";
    // Checked paths name one file each exactly when they are equal.
    if (source == target || source == backup || target == backup || spare == source || spare == target) {
        return FileResult::Failure("replace needs three different paths");
    }
    // The files are checked before the first of them is changed, so a refusal up here leaves their
    // contents as they were.
    if (FileResult file = CheckFile(Locate(source, false), source, "source file"); !file) return file;
    if (FileResult file = CheckFile(Locate(target, false), target, "target file"); !file) return file;
    struct stat info {};
    const Place kept = Locate(backup, true);
    if (!kept.error.empty()) return FileResult::Failure(kept.error);
    if (StatEntry(kept.folder, kept.name, info) == 0) {
        if (S_ISLNK(info.st_mode)) return FileResult::Failure(LinkRefused(backup));
        if (S_ISDIR(info.st_mode)) return FileResult::Failure("backup is a folder: " + Quote(backup));
    }
    // The target stays where it is until one rename replaces it; moved away first, it
    // would be missing while the new file is not yet in place. The backup is made before,
    // as a second name of the target's file put over the old backup in one rename, and a
    // spare left by a replace cut off there is only ever a copy of an old target.
    if (FileResult cleared = Delete(spare); !cleared) return cleared;
    if (FileResult linked = LinkOrCopy(target, spare); !linked) return linked;
    // Held back and not returned at once, so that the spare is deleted whether or not this step
    // worked.
    const FileResult rotated = Replace(spare, backup);
    // A backup that already was a second name of the target's file (a replace that failed
    // at its last step made it so) is not renamed over, and the spare stays: it goes too.
    Delete(spare);
    if (!rotated) return rotated;
    // If this fails, the target still holds its old contents and the backup holds them too; the
    // former backup is gone by then.
    return Replace(source, target);
}

// Saves text so that a failed write leaves the old target in place: write a temporary, read it
// back, compare, and then put it in place. A first save has no target to back up and is a plain
// move; later ones keep the old target as the backup.
FileResult FileStore::WriteTextChecked(const CheckedWrite& files, std::string_view text) {
    if (files.target == files.temporary || files.target == files.backup || files.temporary == files.backup) {
        return FileResult::Failure("a checked write needs three different paths");
    }
    // Clears the temporary on each failure after it may have been written; the result of that
    // delete is dropped in favour of the first error.
    const auto failed = [&](std::string message) {
        Delete(files.temporary);
        return FileResult::Failure(std::move(message));
    };
    // Cleaned here and not left to WriteAllText, because the comparison below needs the very bytes
    // that go to the file.
    const std::string clean = Utf8::Sanitize(text);
    if (FileResult written = WriteAllText(files.temporary, clean); !written) return failed(written.message);
    // What reads back is what the next start will see; anything else must not replace
    // a good file.
    const auto back = ReadAllBytes(files.temporary);
    if (!back) return failed(back.message);
    // Given both ends of both ranges, equal also compares the lengths, so a file cut short does
    // not pass. The cast is there because char may be signed: the byte 0xC3 would otherwise
    // compare as -61 against 195.
    if (!std::equal(back.value->begin(), back.value->end(), clean.begin(), clean.end(),
                    [](uint8_t a, char b) { return a == static_cast<uint8_t>(b); })) {
        return failed("the temporary " + Quote(files.temporary) + " does not read back as written");
    }
    // Exists is false for a folder at the target; Move then refuses it as an existing target.
    const auto exists = Exists(files.target);
    if (!exists) return failed(exists.message);
    const FileResult placed = *exists.value ? ReplaceWithBackup(files.temporary, files.target, files.backup)
                                            : Move(files.temporary, files.target);
    if (!placed) return failed(placed.message);
    return FileResult::Success();
}

// Works on the text alone and without Begin, so it spends no call budget and needs no usable data
// folder. a/b/c gives a/b, and a single name gives an empty string, which the other calls refuse
// as a path.
FileValue<std::string> FileStore::FolderOf(std::string_view path) {
    const FileResult check = CheckPath(path);
    if (!check) return FileValue<std::string>::Failure(check.message);
    const std::size_t slash = path.rfind('/');
    return FileValue<std::string>::Success(
        slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash)));
}

}  // namespace engine
