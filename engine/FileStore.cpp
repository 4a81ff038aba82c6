#include "engine/FileStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/Utf8.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string Quote(std::string_view path) {
    return "\"" + std::string(path) + "\"";
}

std::string Describe(std::string_view what, std::string_view path, const std::error_code& ec) {
    return std::string(what) + " " + Quote(path) + ": " + ec.message();
}

std::string ErrnoText(int error) {
    return std::error_code(error, std::generic_category()).message();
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

}  // namespace

FileStore::FileStore(fs::path root) : root_(std::move(root)) {}

FileResult FileStore::CheckPath(std::string_view path) {
    if (path.empty()) return FileResult::Failure("empty path refused");
    if (path.find('\0') != std::string_view::npos) return FileResult::Failure("path with NUL refused");
    if (path.front() == '/') return FileResult::Failure("absolute path refused: " + Quote(path));
    // A backslash is a separator on other hosts; refusing it keeps a path meaning one thing.
    if (path.find('\\') != std::string_view::npos) {
        return FileResult::Failure("path with backslash refused: " + Quote(path));
    }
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

void FileStore::FailNext(Operation op, int count, std::string message) {
    if (count <= 0) {
        faults_.erase(op);
        return;
    }
    faults_[op] = Fault{count, std::move(message)};
}

void FileStore::AlterNextWrite(Operation op, std::function<std::string(std::string_view)> change) {
    alterations_[op] = std::move(change);
}

std::optional<FileResult> FileStore::TakeFault(Operation op) {
    auto found = faults_.find(op);
    if (found == faults_.end()) return std::nullopt;
    FileResult result = FileResult::Failure(found->second.message);
    if (--found->second.remaining <= 0) faults_.erase(found);
    return result;
}

FileStore::Call FileStore::Begin(Operation op, std::initializer_list<std::string_view> paths) {
    Call call;
    if (auto fault = TakeFault(op)) {
        call.error = fault->message;
        return call;
    }
    for (std::string_view path : paths) {
        const FileResult check = CheckPath(path);
        if (!check) {
            call.error = check.message;
            return call;
        }
        call.paths.push_back(root_ / fs::path(std::string(path)));
    }
    return call;
}

FileResult FileStore::MakeParent(const fs::path& full, std::string_view path) {
    std::error_code ec;
    fs::create_directories(full.parent_path(), ec);
    if (ec) return FileResult::Failure(Describe("cannot create the folder of", path, ec));
    return FileResult::Success();
}

FileValue<bool> FileStore::IsA(Operation op, std::string_view path, fs::file_type type) {
    const Call call = Begin(op, {path});
    if (!call) return FileValue<bool>::Failure(call.error);
    std::error_code ec;
    return FileValue<bool>::Success(fs::status(call[0], ec).type() == type);
}

FileValue<bool> FileStore::Exists(std::string_view path) {
    return IsA(Operation::Exists, path, fs::file_type::regular);
}

FileValue<bool> FileStore::FolderExists(std::string_view path) {
    return IsA(Operation::FolderExists, path, fs::file_type::directory);
}

FileValue<int64_t> FileStore::Length(std::string_view path) {
    const Call call = Begin(Operation::Length, {path});
    if (!call) return FileValue<int64_t>::Failure(call.error);
    const fs::path& full = call[0];
    std::error_code ec;
    if (!fs::is_regular_file(full, ec)) return FileValue<int64_t>::Failure("no file " + Quote(path));
    const auto size = fs::file_size(full, ec);
    if (ec) return FileValue<int64_t>::Failure(Describe("cannot read the length of", path, ec));
    return FileValue<int64_t>::Success(static_cast<int64_t>(size));
}

FileValue<std::string> FileStore::ReadFile(std::string_view path, Operation op) {
    const Call call = Begin(op, {path});
    if (!call) return FileValue<std::string>::Failure(call.error);
    const fs::path& full = call[0];
    const int fd = ::open(full.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return FileValue<std::string>::Failure("cannot open " + Quote(path) + ": " + ErrnoText(errno));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return FileValue<std::string>::Failure("not a file: " + Quote(path));
    }
    // Read straight into a buffer of the file's size, with room to notice that it grew.
    constexpr std::size_t kMore = 1 << 16;
    const auto expected = static_cast<std::size_t>(info.st_size);
    std::string data;
    data.reserve(expected + kMore);
    data.resize(expected);
    std::size_t got = 0;
    while (true) {
        if (got == data.size()) data.resize(got + kMore);
        const ssize_t n = ::read(fd, data.data() + got, data.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int saved = errno;
            ::close(fd);
            return FileValue<std::string>::Failure("cannot read " + Quote(path) + ": " + ErrnoText(saved));
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    data.resize(got);
    return FileValue<std::string>::Success(std::move(data));
}

FileResult FileStore::WriteFile(std::string_view path, const char* data, std::size_t size, Operation op) {
    const Call call = Begin(op, {path});
    if (!call) return FileResult::Failure(call.error);
    const fs::path& full = call[0];
    if (auto made = MakeParent(full, path); !made) return made;
    std::string altered;
    if (auto found = alterations_.find(op); found != alterations_.end()) {
        altered = found->second(std::string_view(data, size));
        alterations_.erase(found);
        data = altered.data();
        size = altered.size();
    }
    const int fd = ::open(full.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return FileResult::Failure("cannot open " + Quote(path) + " for writing: " + ErrnoText(errno));
    // Synced before we answer, so a save reported as written survives a power cut.
    const bool written = WriteAll(fd, data, size) && ::fsync(fd) == 0;
    const int saved = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        return FileResult::Failure("cannot write " + Quote(path) + ": " + ErrnoText(written ? errno : saved));
    }
    return FileResult::Success();
}

FileValue<std::string> FileStore::ReadAllText(std::string_view path) {
    auto raw = ReadFile(path, Operation::ReadText);
    if (raw) Utf8::DecodeInPlace(*raw.value);
    return raw;
}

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

FileResult FileStore::Delete(std::string_view path) {
    const Call call = Begin(Operation::Delete, {path});
    if (!call) return FileResult::Failure(call.error);
    const fs::path& full = call[0];
    std::error_code ec;
    const auto status = fs::symlink_status(full, ec);
    if (status.type() == fs::file_type::not_found) return FileResult::Success();
    if (status.type() == fs::file_type::directory) return FileResult::Failure("is a folder: " + Quote(path));
    fs::remove(full, ec);
    if (ec) return FileResult::Failure(Describe("cannot delete", path, ec));
    return FileResult::Success();
}

FileResult FileStore::Copy(std::string_view source, std::string_view target, bool overwrite) {
    const Call call = Begin(Operation::Copy, {source, target});
    if (!call) return FileResult::Failure(call.error);
    const fs::path& from = call[0];
    const fs::path& to = call[1];
    std::error_code ec;
    if (!fs::is_regular_file(from, ec)) return FileResult::Failure("no file " + Quote(source));
    if (fs::is_directory(to, ec)) return FileResult::Failure("is a folder: " + Quote(target));
    if (!overwrite && fs::exists(to, ec)) return FileResult::Failure("target exists: " + Quote(target));
    if (fs::equivalent(from, to, ec)) return FileResult::Success();
    if (auto made = MakeParent(to, target); !made) return made;
    fs::copy_file(from, to, overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none, ec);
    if (ec) return FileResult::Failure(Describe("cannot copy to", target, ec));
    return FileResult::Success();
}

FileResult FileStore::Move(std::string_view source, std::string_view target) {
    const Call call = Begin(Operation::Move, {source, target});
    if (!call) return FileResult::Failure(call.error);
    const fs::path& from = call[0];
    const fs::path& to = call[1];
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(from, ec))) return FileResult::Failure("nothing at " + Quote(source));
    if (fs::exists(fs::symlink_status(to, ec))) return FileResult::Failure("target exists: " + Quote(target));
    if (auto made = MakeParent(to, target); !made) return made;
    fs::rename(from, to, ec);
    if (ec) return FileResult::Failure(Describe("cannot move to", target, ec));
    return FileResult::Success();
}

FileResult FileStore::CreateFolder(std::string_view path) {
    const Call call = Begin(Operation::CreateFolder, {path});
    if (!call) return FileResult::Failure(call.error);
    const fs::path& full = call[0];
    std::error_code ec;
    fs::create_directories(full, ec);
    if (ec || !fs::is_directory(full, ec)) {
        return FileResult::Failure("cannot create the folder " + Quote(path) +
                                   (ec ? ": " + ec.message() : ""));
    }
    return FileResult::Success();
}

FileResult FileStore::DeleteFolder(std::string_view path) {
    const Call call = Begin(Operation::DeleteFolder, {path});
    if (!call) return FileResult::Failure(call.error);
    const fs::path& full = call[0];
    std::error_code ec;
    const auto status = fs::symlink_status(full, ec);
    if (status.type() == fs::file_type::not_found) return FileResult::Success();
    if (status.type() != fs::file_type::directory) return FileResult::Failure("not a folder: " + Quote(path));
    fs::remove_all(full, ec);
    if (ec) return FileResult::Failure(Describe("cannot delete the folder", path, ec));
    return FileResult::Success();
}

FileValue<std::vector<std::string>> FileStore::ListFolder(std::string_view path) {
    using Names = std::vector<std::string>;
    const Call call = Begin(Operation::ListFolder, {path});
    if (!call) return FileValue<Names>::Failure(call.error);
    const fs::path& full = call[0];
    std::error_code ec;
    if (!fs::is_directory(full, ec)) return FileValue<Names>::Failure("no folder " + Quote(path));
    Names names;
    for (fs::directory_iterator it(full, ec), end; !ec && it != end; it.increment(ec)) {
        names.push_back(it->path().filename().string());
    }
    if (ec) return FileValue<Names>::Failure(Describe("cannot list", path, ec));
    std::sort(names.begin(), names.end());
    return FileValue<Names>::Success(std::move(names));
}

FileResult FileStore::ReplaceWithBackup(std::string_view source, std::string_view target,
                                        std::string_view backup) {
    const Call call = Begin(Operation::ReplaceWithBackup, {source, target, backup});
    if (!call) return FileResult::Failure(call.error);
    const fs::path& from = call[0];
    const fs::path& to = call[1];
    const fs::path& spare = call[2];
    if (from == to || from == spare || to == spare) {
        return FileResult::Failure("replace needs three different paths");
    }
    std::error_code ec;
    if (!fs::is_regular_file(from, ec)) return FileResult::Failure("no source file " + Quote(source));
    if (!fs::is_regular_file(to, ec)) return FileResult::Failure("no target file " + Quote(target));
    if (fs::is_directory(spare, ec)) return FileResult::Failure("backup is a folder: " + Quote(backup));
    if (auto made = MakeParent(spare, backup); !made) return made;
    // rename() replaces an old backup in one step, and the target is never missing
    // for longer than the gap between the two renames.
    fs::rename(to, spare, ec);
    if (ec) return FileResult::Failure(Describe("cannot move the target to the backup", backup, ec));
    fs::rename(from, to, ec);
    if (ec) {
        const std::string message = Describe("cannot move the source to", target, ec);
        std::error_code undo;
        fs::rename(spare, to, undo);
        return FileResult::Failure(message + (undo ? "; the old file is left as the backup" : ""));
    }
    return FileResult::Success();
}

FileValue<std::string> FileStore::FolderOf(std::string_view path) {
    const FileResult check = CheckPath(path);
    if (!check) return FileValue<std::string>::Failure(check.message);
    const std::size_t slash = path.rfind('/');
    return FileValue<std::string>::Success(
        slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash)));
}

}  // namespace engine
