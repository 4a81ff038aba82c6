#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Task.h"
#include "sdk/Result.h"

namespace sdk {

// What an upload says of its archive (no cover image is kept).
struct ArchiveMetadata {
    std::string name{};
    std::string summary{};
    std::string extra{};
    int64_t playtime = 0;
};

// One cloud archive as the service lists it.
struct Archive {
    std::string uuid{};
    std::string fileId{};
    std::string name{};
    std::string summary{};
    std::string extra{};
    int64_t playtime = 0;
    int64_t modifiedTime = 0;  // UTC seconds
};

// Told of the service's state.
class CloudStatusCallback {
public:
    virtual ~CloudStatusCallback() = default;
    virtual void OnResult(int32_t resultCode) = 0;
};

// The cloud-save service's local stand-in (one per Context: GetService).
//
// Archives are kept per account under "platform/cloud/<open id>/" of the data folder:
// "archives.json" lists them and each archive's bytes are in "<file id>.bin". Ids come
// from the cryptographic random source; an archive's name never becomes a file name, and
// an open id that is not letters and digits names no folder (its calls are refused).
// Every call while logged out fails with 300001 and also tells the status callback so.
class CloudSaveService {
public:
    static constexpr int32_t kNeedLogin = 300001;
    static constexpr int32_t kNotStarted = 300002;
    static constexpr int32_t kUnknownArchive = 300003;
    static constexpr int32_t kStoreFailed = 300004;
    static constexpr int32_t kBadAccount = 300005;
    static constexpr const char* kRoot = "platform/cloud";

    static CloudSaveService& Get();

    // 300002 goes to it (next frame) when registered before a successful start-up.
    void RegisterStatusCallback(std::shared_ptr<CloudStatusCallback> callback);

    // Newest modification first (ties: the later change first); empty when none.
    engine::Future<Result<std::vector<Archive>>> List();
    // `filePath` is a path of the data folder; its bytes are taken as they are now.
    engine::Future<Result<Archive>> Create(const ArchiveMetadata& metadata, std::string_view filePath);
    engine::Future<Result<Archive>> Update(std::string_view uuid, const ArchiveMetadata& metadata,
                                           std::string_view filePath);
    engine::Future<Result<std::vector<uint8_t>>> Fetch(std::string_view uuid, std::string_view fileId);
    engine::Future<Result<void>> Delete(std::string_view uuid);

    // ---- Test control and inspection. ----
    enum class Call { List, Create, Update, Fetch, Delete };
    // The next call of that kind fails with a platform error, or an other error.
    void FailNext(Call call, int32_t code, std::string message);
    void FailNextOther(Call call, std::string message);
    // The next Fetch yields zero bytes.
    void FetchNothingNext() { fetchNothing_ = true; }
    // The next List yields no archives.
    void ListNothingNext() { listNothing_ = true; }
    void SetLatency(int frames) { latency_ = frames < 1 ? 1 : frames; }
    int Latency() const { return latency_; }
    // The stored archives of an account, newest first; and their bytes.
    std::vector<Archive> Archives(std::string_view openId);
    std::optional<std::vector<uint8_t>> Bytes(std::string_view openId, const Archive& archive);
    // Puts an archive with `bytes` into an account's store (new ids when they are empty).
    std::optional<Archive> Seed(std::string_view openId, Archive archive, const std::vector<uint8_t>& bytes);

private:
    struct Stored {
        Archive archive;
        int64_t sequence = 0;
    };
    struct Fault {
        Call call;
        Error error;
    };

    std::optional<Error> TakeFault(Call call);
    // The logged-in account's open id, or the error every call then answers.
    Result<std::string> Owner();
    std::vector<Stored> Read(std::string_view openId, std::string& failure);
    bool Write(std::string_view openId, const std::vector<Stored>& archives, std::string& failure);
    static std::string Folder(std::string_view openId);
    static std::string NewId();
    static std::vector<Archive> Sorted(std::vector<Stored> stored);
    template <class T>
    engine::Future<Result<T>> Answer(Result<T> result);

    std::shared_ptr<CloudStatusCallback> status_;
    std::vector<Fault> faults_;
    bool fetchNothing_ = false;
    bool listNothing_ = false;
    int latency_ = 1;
};

}  // namespace sdk
