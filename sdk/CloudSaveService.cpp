/*
 * Stores save archives on the local disk, one folder per open id, holding a JSON index and one
 * .bin file of bytes for each archive. The asynchronous calls share one path: find the logged-in
 * owner, take a queued fault, read the index, do the work, and answer after the latency. The work
 * itself is done at once; only its answer waits. Bytes are written before the index that names
 * them and deleted after the index has dropped them, so an index does not point at bytes not yet
 * written or already removed. Archives, Bytes and Seed reach a store directly, without login,
 * faults or delay.
 */
#include "sdk/CloudSaveService.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <span>
#include <utility>

#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "sdk/AccountService.h"
#include "sdk/Later.h"

namespace sdk {

namespace {

// Sits in the owner's folder beside the .bin files; an archive is listed only if it has a row
// here.
constexpr const char* kIndex = "archives.json";

}  // namespace

CloudSaveService& CloudSaveService::Get() {
    return engine::Context::Current().GetService<CloudSaveService>();
}

// Registering null removes the callback. The start-up state is checked at registration only, and
// the lambda keeps its own reference, so the notice still goes to this callback if another
// replaces it meanwhile.
void CloudSaveService::RegisterStatusCallback(std::shared_ptr<CloudStatusCallback> callback) {
    status_ = std::move(callback);
    if (status_ != nullptr && !AccountService::Get().IsInitialized()) {
        AfterFrames(latency_, [status = status_] { status->OnResult(kNotStarted); });
    }
}

// Takes the oldest queued fault for this call and leaves the others in order. With List, Fetch,
// List queued, a Fetch removes the middle one and both List faults remain. Returning right after
// the erase matters, since the iterator is no longer valid.
std::optional<Error> CloudSaveService::TakeFault(Call call) {
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
        if (it->call == call) {
            Error error = std::move(it->error);
            faults_.erase(it);
            return error;
        }
    }
    return std::nullopt;
}

void CloudSaveService::FailNext(Call call, int32_t code, std::string message) {
    faults_.push_back({call, Error::Platform(code, std::move(message))});
}

void CloudSaveService::FailNextOther(Call call, std::string message) {
    faults_.push_back({call, Error::Other(std::move(message))});
}

// The first step of each asynchronous call. Without a login the status callback is told as well as
// the caller. Because callers ask for the owner before TakeFault, a call refused here uses up no
// queued fault.
Result<std::string> CloudSaveService::Owner() {
    const std::optional<Account> account = AccountService::Get().LoggedIn();
    if (!account) {
        if (status_ != nullptr) AfterFrames(latency_, [status = status_] { status->OnResult(kNeedLogin); });
        return Error::Platform(kNeedLogin, "a login is needed");
    }
    if (!AccountService::IsSafeOpenId(account->openId))
        return Error::Platform(kBadAccount, "the account's open id names no store");
    return account->openId;
}

// Joins without checking, so the open id must have passed IsSafeOpenId. Owner does that for the
// asynchronous calls, Read and Bytes do it themselves, and Seed relies on its Read.
std::string CloudSaveService::Folder(std::string_view openId) {
    return std::string(kRoot) + "/" + std::string(openId);
}

// Gives 32 hex digits from 16 random bytes, high half first: the byte 0xA7 adds 'a' (10) and then
// '7'. Hex digits pass IsSafeOpenId, so the id can be a file name and survives the check in Read.
std::string CloudSaveService::NewId() {
    std::array<uint8_t, 16> bytes{};
    engine::Random::CryptoBytes(std::span<uint8_t>(bytes));
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (uint8_t b : bytes) {
        id += kHex[b >> 4];
        id += kHex[b & 15];
    }
    return id;
}

// An empty `failure` is what marks success, so callers must test it and not the list: a store
// without an index gives an empty list and no failure. Callers that change the store stop on a
// failure, since writing back the empty list would erase the index.
std::vector<CloudSaveService::Stored> CloudSaveService::Read(std::string_view openId, std::string& failure) {
    std::vector<Stored> stored;
    if (!AccountService::IsSafeOpenId(openId)) {
        failure = "the open id names no store";
        return stored;
    }
    engine::FileStore& files = engine::Context::Current().GetFiles();
    const std::string index = Folder(openId) + "/" + kIndex;
    const auto exists = files.Exists(index);
    if (!exists.ok()) {
        failure = exists.message;
        return stored;
    }
    if (!*exists.value) return stored;
    const auto text = files.ReadAllText(index);
    if (!text.ok()) {
        failure = text.message;
        return stored;
    }
    // Malformed text gives a discarded value instead of an exception, which then fails the array
    // test.
    const nlohmann::json json = nlohmann::json::parse(*text.value, nullptr, false);
    if (!json.is_array()) {
        failure = "the archive list is damaged";
        return stored;
    }
    for (const auto& row : json) {
        // One unusable row does not spoil the list; it is left out. As changes write back the list
        // read here, a skipped row is gone from the index after the next Write.
        if (!row.is_object()) continue;
        Stored s;
        s.archive.uuid = row.value("uuid", "");
        s.archive.fileId = row.value("fileId", "");
        s.archive.name = row.value("name", "");
        s.archive.summary = row.value("summary", "");
        s.archive.extra = row.value("extra", "");
        s.archive.playtime = row.value("playtime", int64_t{0});
        s.archive.modifiedTime = row.value("modifiedTime", int64_t{0});
        s.sequence = row.value("sequence", int64_t{0});
        // Ids are ours (hex); anything else in the list would name a file it must not.
        if (!AccountService::IsSafeOpenId(s.archive.uuid) || !AccountService::IsSafeOpenId(s.archive.fileId))
            continue;
        stored.push_back(std::move(s));
    }
    return stored;
}

// Replaces the whole index, so `archives` must be the full list and not just the changed row. The
// field names must match those in Read, where a missing field silently becomes empty or zero.
bool CloudSaveService::Write(std::string_view openId, const std::vector<Stored>& archives,
                             std::string& failure) {
    engine::FileStore& files = engine::Context::Current().GetFiles();
    nlohmann::ordered_json json = nlohmann::ordered_json::array();
    for (const Stored& s : archives) {
        json.push_back({{"uuid", s.archive.uuid},
                        {"fileId", s.archive.fileId},
                        {"name", s.archive.name},
                        {"summary", s.archive.summary},
                        {"extra", s.archive.extra},
                        {"playtime", s.archive.playtime},
                        {"modifiedTime", s.archive.modifiedTime},
                        {"sequence", s.sequence}});
    }
    const std::string folder = Folder(openId);
    const std::string index = folder + "/" + kIndex;
    engine::FileResult done = files.CreateFolder(folder);
    // The index goes through a temporary and a backup name in the same folder, unlike the .bin
    // files, which are written directly: losing the index would lose track of every archive.
    if (done)
        done = files.WriteTextChecked(
            {.target = index, .temporary = index + ".tmp", .backup = index + ".bak"}, json.dump());
    if (!done) failure = done.message;
    return done.ok;
}

// Newest first, with the higher sequence first when times are equal. Entries given as
// time/sequence 50/1, 40/4 and 50/3 come out as 50/3, 50/1, 40/4. The sequence is dropped from the
// result.
std::vector<Archive> CloudSaveService::Sorted(std::vector<Stored> stored) {
    std::stable_sort(stored.begin(), stored.end(), [](const Stored& a, const Stored& b) {
        if (a.archive.modifiedTime != b.archive.modifiedTime)
            return a.archive.modifiedTime > b.archive.modifiedTime;
        return a.sequence > b.sequence;
    });
    std::vector<Archive> list;
    for (Stored& s : stored) list.push_back(std::move(s.archive));
    return list;
}

// Turns a finished result into a future that resolves after the latency. The result is a snapshot,
// so changes made to the store in between do not show in it. Error returns must name T, as an
// Error alone does not tell which Result is meant.
template <class T>
engine::Future<Result<T>> CloudSaveService::Answer(Result<T> result) {
    engine::Promise<Result<T>> promise;
    AfterFrames(latency_, [promise, result = std::move(result)] { promise.Resolve(result); });
    return promise.GetFuture();
}

engine::Future<Result<std::vector<Archive>>> CloudSaveService::List() {
    Result<std::string> owner = Owner();
    if (!owner) return Answer<std::vector<Archive>>(owner.error());
    // A fault is taken before listNothing_ is looked at, so when both are set this call fails and
    // the next one gives the empty list.
    if (std::optional<Error> fault = TakeFault(Call::List)) return Answer<std::vector<Archive>>(*fault);
    if (std::exchange(listNothing_, false))
        return Answer(Result<std::vector<Archive>>(std::vector<Archive>{}));
    std::string failure;
    std::vector<Stored> stored = Read(owner.value(), failure);
    if (!failure.empty()) return Answer<std::vector<Archive>>(Error::Platform(kStoreFailed, failure));
    return Answer(Result<std::vector<Archive>>(Sorted(std::move(stored))));
}

engine::Future<Result<Archive>> CloudSaveService::Create(const ArchiveMetadata& metadata,
                                                         std::string_view filePath) {
    // The empty uuid is what makes Update create an archive. Update called directly with an empty
    // uuid does the same and takes Create faults.
    return Update({}, metadata, filePath);
}

engine::Future<Result<Archive>> CloudSaveService::Update(std::string_view uuid,
                                                         const ArchiveMetadata& metadata,
                                                         std::string_view filePath) {
    const bool creating = uuid.empty();
    Result<std::string> owner = Owner();
    if (!owner) return Answer<Archive>(owner.error());
    if (std::optional<Error> fault = TakeFault(creating ? Call::Create : Call::Update))
        return Answer<Archive>(*fault);
    std::string failure;
    std::vector<Stored> stored = Read(owner.value(), failure);
    if (!failure.empty()) return Answer<Archive>(Error::Platform(kStoreFailed, failure));
    engine::FileStore& files = engine::Context::Current().GetFiles();
    // Read before anything is changed, so an unreadable source file leaves the store as it was.
    const auto bytes = files.ReadAllBytes(filePath);
    if (!bytes.ok()) return Answer<Archive>(Error::Platform(kStoreFailed, "the file could not be read"));

    // The new sequence is one above the highest in the list: 1, 4 and 2 give 5. An update gets a
    // new one too, so it sorts ahead of others with the same time.
    int64_t sequence = 0;
    for (const Stored& s : stored) sequence = std::max(sequence, s.sequence);
    Stored* target = nullptr;
    if (creating) {
        stored.push_back({});
        // The pointer goes into the vector, so nothing may be added to or removed from `stored`
        // until the last use of target.
        target = &stored.back();
        target->archive.uuid = NewId();
    } else {
        for (Stored& s : stored) {
            if (s.archive.uuid == uuid) target = &s;
        }
        if (target == nullptr)
            return Answer<Archive>(Error::Platform(kUnknownArchive, "no archive has that uuid"));
    }
    // Empty for a new archive. Each update gets a fresh file id, so the new bytes do not overwrite
    // the old ones, and a Fetch with the earlier file id no longer finds the archive.
    const std::string oldFile = target->archive.fileId;
    target->archive.fileId = NewId();
    target->archive.name = metadata.name;
    target->archive.summary = metadata.summary;
    target->archive.extra = metadata.extra;
    target->archive.playtime = metadata.playtime;
    target->archive.modifiedTime = engine::Time::UtcNow();
    target->sequence = sequence + 1;
    const Archive made = target->archive;

    const std::string folder = Folder(owner.value());
    engine::FileResult done = files.CreateFolder(folder);
    if (done) done = files.WriteAllBytes(folder + "/" + made.fileId + ".bin", *bytes.value);
    // Write runs only if the bytes were stored. If either step fails the new bytes are removed,
    // while the old file has not been touched. `done` tells which step failed and so which message
    // to give.
    if (!done || !Write(owner.value(), stored, failure)) {
        files.Delete(folder + "/" + made.fileId + ".bin");
        return Answer<Archive>(Error::Platform(kStoreFailed, done ? failure : done.message));
    }
    // Only now does the index no longer name the old bytes. The outcome of this deletion is
    // ignored: a leftover file is not listed.
    if (!oldFile.empty()) files.Delete(folder + "/" + oldFile + ".bin");
    return Answer(Result<Archive>(made));
}

engine::Future<Result<std::vector<uint8_t>>> CloudSaveService::Fetch(std::string_view uuid,
                                                                     std::string_view fileId) {
    Result<std::string> owner = Owner();
    if (!owner) return Answer<std::vector<uint8_t>>(owner.error());
    if (std::optional<Error> fault = TakeFault(Call::Fetch)) return Answer<std::vector<uint8_t>>(*fault);
    // Answers success with no bytes, once. Neither id is looked up, so this works for an unknown
    // archive too.
    if (std::exchange(fetchNothing_, false))
        return Answer(Result<std::vector<uint8_t>>(std::vector<uint8_t>{}));
    std::string failure;
    const std::vector<Stored> stored = Read(owner.value(), failure);
    if (!failure.empty()) return Answer<std::vector<uint8_t>>(Error::Platform(kStoreFailed, failure));
    for (const Stored& s : stored) {
        // Both ids must match, so a caller holding an Archive from before an update gets
        // kUnknownArchive and not the newer bytes. The path is built from the index row, whose ids
        // Read has checked.
        if (s.archive.uuid != uuid || s.archive.fileId != fileId) continue;
        const auto bytes = engine::Context::Current().GetFiles().ReadAllBytes(Folder(owner.value()) + "/" +
                                                                              s.archive.fileId + ".bin");
        if (!bytes.ok())
            return Answer<std::vector<uint8_t>>(Error::Platform(kStoreFailed, "the archive is unreadable"));
        return Answer(Result<std::vector<uint8_t>>(*bytes.value));
    }
    return Answer<std::vector<uint8_t>>(
        Error::Platform(kUnknownArchive, "no archive has that uuid and file id"));
}

engine::Future<Result<void>> CloudSaveService::Delete(std::string_view uuid) {
    Result<std::string> owner = Owner();
    if (!owner) return Answer<void>(owner.error());
    if (std::optional<Error> fault = TakeFault(Call::Delete)) return Answer<void>(*fault);
    std::string failure;
    std::vector<Stored> stored = Read(owner.value(), failure);
    if (!failure.empty()) return Answer<void>(Error::Platform(kStoreFailed, failure));
    const auto found =
        std::find_if(stored.begin(), stored.end(), [&](const Stored& s) { return s.archive.uuid == uuid; });
    if (found == stored.end())
        return Answer<void>(Error::Platform(kUnknownArchive, "no archive has that uuid"));
    // Copied before the erase, which destroys the row.
    const std::string file = found->archive.fileId;
    stored.erase(found);
    // The index is written first. If that fails the bytes are kept, so the archive can still be
    // fetched as long as the index lists it.
    if (!Write(owner.value(), stored, failure)) return Answer<void>(Error::Platform(kStoreFailed, failure));
    engine::Context::Current().GetFiles().Delete(Folder(owner.value()) + "/" + file + ".bin");
    return Answer(Result<void>::Success());
}

// A store that cannot be read looks the same as an empty one here, as the failure text is dropped.
std::vector<Archive> CloudSaveService::Archives(std::string_view openId) {
    std::string failure;
    return Sorted(Read(openId, failure));
}

// Goes by the file id alone and does not consult the index, so both ids are checked here before
// they become a path.
std::optional<std::vector<uint8_t>> CloudSaveService::Bytes(std::string_view openId, const Archive& archive) {
    if (!AccountService::IsSafeOpenId(openId) || !AccountService::IsSafeOpenId(archive.fileId))
        return std::nullopt;
    const auto bytes =
        engine::Context::Current().GetFiles().ReadAllBytes(Folder(openId) + "/" + archive.fileId + ".bin");
    if (!bytes.ok()) return std::nullopt;
    return *bytes.value;
}

// Adds an archive as given, keeping its modifiedTime where Update would set the current time;
// empty ids are filled in. A malformed open id is caught by Read, malformed archive ids by the
// check below, both before a file is written.
std::optional<Archive> CloudSaveService::Seed(std::string_view openId, Archive archive,
                                              const std::vector<uint8_t>& bytes) {
    std::string failure;
    std::vector<Stored> stored = Read(openId, failure);
    if (!failure.empty()) return std::nullopt;
    if (archive.uuid.empty()) archive.uuid = NewId();
    if (archive.fileId.empty()) archive.fileId = NewId();
    if (!AccountService::IsSafeOpenId(archive.uuid) || !AccountService::IsSafeOpenId(archive.fileId))
        return std::nullopt;
    int64_t sequence = 0;
    for (const Stored& s : stored) sequence = std::max(sequence, s.sequence);
    engine::FileStore& files = engine::Context::Current().GetFiles();
    const std::string folder = Folder(openId);
    if (!files.CreateFolder(folder) || !files.WriteAllBytes(folder + "/" + archive.fileId + ".bin", bytes))
        return std::nullopt;
    // Appended with the highest sequence, so of several archives seeded with the same time the
    // last one is listed first.
    stored.push_back({archive, sequence + 1});
    if (!Write(openId, stored, failure)) return std::nullopt;
    return archive;
}

}  // namespace sdk
