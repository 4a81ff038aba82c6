/*
 * Moves the local save file to and from the cloud archive service and reports the outcomes as log
 * lines. The buttons stay disabled until the SDK is ready; a click then starts a task that awaits
 * the service and ends at the first failure. An upload looks for the slot's archive by name to
 * choose between update and create. A download lists, fetches, writes a temporary, parses it on
 * trial and installs it, in that order, so the local save is touched only in the last step and the
 * in-memory save is reloaded only after that has succeeded.
 */
#include "peizhi/CloudSaveManager.h"

#include <memory>
#include <optional>
#include <utility>

#include "battle/Zhandou.h"
#include "core/Save.h"
#include "core/SaveFile.h"
#include "engine/Context.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "peizhi/SDKManager.h"
#include "sdk/AccountService.h"

namespace {

engine::FileStore& Files() {
    return engine::Context::Current().GetFiles();
}

// The upload and download failure lines: a platform error with its code in brackets.
std::string FailureText(const sdk::Error& error) {
    // Code 7 with the message "timeout" gives "[7] timeout".
    return engine::Format::Compose("[{0}] {1}", error.code, error.message);
}

}  // namespace

std::string CloudSaveManager::LocalSavePath() {
    return Save::Zhucundang;
}

void CloudSaveManager::AddLog(std::string_view msg, bool isError) {
    const std::string line = std::string(Prefix) + std::string(msg);
    if (isError) {
        engine::Log::Error(line);
    } else {
        engine::Log::Info(line);
    }
}

void CloudSaveManager::Awake() {
    if (engine::Scene* scene = GetScene()) scene->KeepAcrossLoads(GetObject());
}

void CloudSaveManager::Start() {
    BindButtons();
    // Must come before the readiness check: SetupCloudSave may run at once and enable the buttons,
    // and disabling them afterwards would leave them dead.
    SetButtonsInteractable(false);
    if (SDKManager::IsInitialized()) {
        SetupCloudSave();
    } else {
        const engine::WeakRef<CloudSaveManager> self = this;
        // The token is kept so that SetupCloudSave can end the subscription after its first run.
        // When the SDK was ready already, there is no token and nothing to unsubscribe.
        readyToken_ = SDKManager::OnSDKReady().Subscribe(
            [self] {
                if (CloudSaveManager* c = self.Get()) c->SetupCloudSave();
            },
            this);
    }
}

void CloudSaveManager::AfterReload() {
    // The old scene's widgets went with it; the new scene's panel holds the new ones.
    engine::Scene* scene = GetScene();
    if (scene != nullptr) {
        // Only a destroyed reference is looked up again, so a widget that survived keeps its link.
        // If the scene has no object of that name, the reference stays as it was and later uses
        // have to test it.
        if (shangchuanbutton.IsDestroyed())
            if (engine::Object* obj = scene->FindByName("shangchuanbutton"))
                shangchuanbutton = obj->GetComponent<engine::Button>();
        if (xiazaibutton.IsDestroyed())
            if (engine::Object* obj = scene->FindByName("xiazaibutton"))
                xiazaibutton = obj->GetComponent<engine::Button>();
        if (xinxitext.IsDestroyed())
            if (engine::Object* obj = scene->FindByName("xinxitext"))
                xinxitext = obj->GetComponent<engine::Text>();
    }
    BindButtons();
    // The new buttons bring their own state, so readiness is applied to them again. If the SDK is
    // not ready yet, the subscription made in Start enables them later.
    SetButtonsInteractable(SDKManager::IsInitialized());
}

void CloudSaveManager::BindButtons() {
    const engine::WeakRef<CloudSaveManager> self = this;
    if (engine::Button* b = shangchuanbutton.Get())
        b->onClick.AddListener([self] {
            if (CloudSaveManager* c = self.Get()) c->OnClickUpload();
        });
    if (engine::Button* b = xiazaibutton.Get())
        b->onClick.AddListener([self] {
            // The download is itself a coroutine and has to be started as a task; OnClickUpload is
            // a plain function that starts its own.
            if (CloudSaveManager* c = self.Get()) engine::StartTask(*c, c->OnClickDownload());
        });
}

void CloudSaveManager::SetupCloudSave() {
    AddLog("SDK 已就绪，云存档模块准备完毕。");
    sdk::CloudSaveService::Get().RegisterStatusCallback(std::make_shared<CloudSaveStatusCallback>());
    SetButtonsInteractable(true);
    // The exchange empties the member as the token is handed over, so a repeated call does not
    // unsubscribe twice.
    if (readyToken_) SDKManager::OnSDKReady().Unsubscribe(std::exchange(readyToken_, {}));
}

void CloudSaveManager::SetButtonsInteractable(bool state) {
    if (engine::Button* b = shangchuanbutton.Get()) b->interactable = state;
    if (engine::Button* b = xiazaibutton.Get()) b->interactable = state;
}

engine::Routine CloudSaveManager::Buttonxiecheng(engine::Ref<engine::Button> btn) {
    // The button can vanish before the routine starts or during the wait, hence this test and the
    // fresh Get afterwards. `btn` is the routine's own copy: if a reload rebinds the member
    // meanwhile, the new button is not touched.
    if (btn.IsDestroyed()) co_return;
    btn->interactable = false;
    co_await engine::WaitSeconds{1.0};
    if (engine::Button* b = btn.Get()) b->interactable = true;
}

void CloudSaveManager::RefreshInfo() {
    engine::StartTask(*this, UpdateCloudSaveInfoUI());
}

void CloudSaveManager::OnClickUpload() {
    // The button is blocked for one second from the click, however long the upload takes.
    StartRoutine(Buttonxiecheng(shangchuanbutton));
    AddLog("点击了上传云存档按钮");
    Save* save = Save::Instance();
    if (save == nullptr) return;
    // The slot number is read at the click and passed by value, so a slot switch during the upload
    // does not change the archive's name.
    engine::StartTask(*this, UploadSave(save->saveFile.Dangqiancundang));
}

engine::Task<void> CloudSaveManager::UploadSave(int32_t slotIndex) {
    // A failed query is treated like a missing file: in both cases nothing is sent.
    const auto exists = Files().Exists(LocalSavePath());
    if (!exists.ok() || !*exists.value) {
        AddLog("本地存档不存在，跳过上传。Path: " + (Files().Root() / LocalSavePath()).string(), true);
        co_return;
    }
    // Slot 2 gives the name "save_slot_2". The search below matches on this name, so with another
    // format the archives already stored would no longer be found and new ones would be created
    // beside them.
    const std::string name = engine::Format::Compose("save_slot_{0}", slotIndex);
    const sdk::ArchiveMetadata metadata{.name = name,
                                        .summary = engine::Format::Compose("版本:{0}", Save::dangqianbanben),
                                        .extra = engine::Format::Compose("slot_{0}", slotIndex),
                                        .playtime = 0};
    sdk::CloudSaveService& cloud = sdk::CloudSaveService::Get();
    sdk::Result<std::vector<sdk::Archive>> list = co_await cloud.List();
    // Holds the first error of any step, so listing, updating and creating share one report. A
    // failed listing also skips the create, which could otherwise add a second archive for a slot
    // that has one.
    std::optional<sdk::Error> failure;
    if (!list) failure = list.error();
    sdk::Result<sdk::Archive> made;
    if (!failure) {
        // Points into `list`, which therefore has to stay alive and unchanged until the update is
        // done. The first archive with the name wins.
        const sdk::Archive* found = nullptr;
        for (const sdk::Archive& archive : list.value()) {
            if (archive.name == name) {
                found = &archive;
                break;
            }
        }
        if (found != nullptr) {
            AddLog("更新已有云存档 (UUID: " + found->uuid + ")");
            made = co_await cloud.Update(found->uuid, metadata, LocalSavePath());
        } else {
            AddLog("首次创建云存档 (" + name + ")");
            made = co_await cloud.Create(metadata, LocalSavePath());
        }
        if (!made) failure = made.error();
    }
    if (failure) {
        if (failure->IsPlatform()) {
            AddLog("上传失败: " + FailureText(*failure), true);
        } else {
            AddLog("上传发生未知异常: " + failure->message, true);
        }
        co_return;
    }
    AddLog("上传成功！UUID: " + made.value().uuid);
    co_await UpdateCloudSaveInfoUI();
}

bool CloudSaveManager::RunInProgress() {
    Zhandou* zhandou = Zhandou::Instance();
    // Without a Zhandou instance there is no run to protect, so the answer is false and nothing is
    // logged.
    if (zhandou == nullptr || !zhandou->youxikaishi) return false;
    AddLog("冒险进行中，不能下载云存档：下载会被正在进行的冒险覆盖。请先结束冒险。", true);
    return true;
}

engine::Task<void> CloudSaveManager::OnClickDownload() {
    // Tested first, so a refusal sends no request and leaves the button usable.
    if (RunInProgress()) co_return;
    StartRoutine(Buttonxiecheng(xiazaibutton));
    AddLog("点击了下载云存档按钮");
    const std::vector<sdk::Archive> saves = co_await CheckCloudSaves();
    if (saves.empty()) {
        AddLog("云端没有存档可以下载。");
        co_return;
    }
    // The first entry in the service's order is taken, whatever slot its name carries, since an
    // upload sends the whole local file.
    const sdk::Archive first = saves.front();
    AddLog("尝试下载最新存档: " + first.name);
    const bool downloaded = co_await DownloadSave(first.uuid, first.fileId);
    // DownloadSave has logged the reason, and the save in memory has not been touched.
    if (!downloaded) co_return;
    AddLog("云存档下载成功！准备重新加载本地数据...");
    if (Save* save = Save::Instance()) {
        save->LoadGameData(0, true);
        // What a slot switch redoes after its load; the switch itself is not run, since
        // it would first write the old in-memory slot back over the download.
        save->Chongxinchushihua();
        save->Jiazaijinxingzhongdeyouxi();
    }
    AddLog("本地数据已重新加载完成。");
    co_await UpdateCloudSaveInfoUI();
}

// Logs its own failures and returns an empty list for them, so a caller only tests for empty and
// cannot tell a failed listing from a cloud without archives.
engine::Task<std::vector<sdk::Archive>> CloudSaveManager::CheckCloudSaves() {
    sdk::Result<std::vector<sdk::Archive>> list = co_await sdk::CloudSaveService::Get().List();
    if (!list) {
        if (list.error().IsPlatform()) {
            AddLog("获取存档列表失败: " + FailureText(list.error()), true);
        } else {
            AddLog("获取列表未知异常: " + list.error().message, true);
        }
        co_return std::vector<sdk::Archive>{};
    }
    if (list.value().empty()) {
        AddLog("云端暂无存档。");
        co_return std::vector<sdk::Archive>{};
    }
    AddLog(engine::Format::Compose("获取到 {0} 个云存档。", static_cast<int64_t>(list.value().size())));
    for (const sdk::Archive& archive : list.value())
        AddLog("- 存档: " + archive.name + ", UUID: " + archive.uuid);
    // Without the move the vector would be copied, because the returned expression is not a plain
    // local variable.
    co_return std::move(list.value());
}

// The strings are taken by value so that they live in the coroutine's frame and stay valid across
// the await.
engine::Task<bool> CloudSaveManager::DownloadSave(std::string uuid, std::string fileId) {
    AddLog("正在下载存档数据...");
    sdk::Result<std::vector<uint8_t>> data = co_await sdk::CloudSaveService::Get().Fetch(uuid, fileId);
    if (!data) {
        if (data.error().IsPlatform()) {
            AddLog("下载失败: " + FailureText(data.error()), true);
        } else {
            AddLog("下载未知异常: " + data.error().message, true);
        }
        co_return false;
    }
    if (data.value().empty()) {
        AddLog("下载到的数据为空。", true);
        co_return false;
    }
    // A run may have started while the bytes were on their way.
    if (RunInProgress()) co_return false;
    engine::FileStore& files = Files();
    if (const auto folder = engine::FileStore::FolderOf(LocalSavePath());
        folder.ok() && !folder.value->empty())
        files.CreateFolder(*folder.value);
    if (const engine::FileResult written = files.WriteAllBytes(DownloadTemporary, data.value()); !written) {
        AddLog("下载的数据无法写入临时文件，本地存档保持不变: " + written.message, true);
        // A failed write may leave part of the data behind, so the temporary is removed here as on
        // the later failure paths.
        files.Delete(DownloadTemporary);
        co_return false;
    }
    // Read exactly as the save's loading reads its main file: decrypted with this
    // build's key and parsed. Anything else never reaches the local file.
    Save* save = Save::Instance();
    // The parse is only a test: both results are dropped, and OnClickDownload loads the file again
    // after the install. Without a Save instance the test cannot be made, so the download is
    // refused.
    std::optional<SaveFile> parsed;
    bool oldFormat = false;
    if (save == nullptr || !save->TryLoadSaveFileFromPath(DownloadTemporary, parsed, oldFormat)) {
        AddLog("下载的数据不是本游戏可读的存档，已丢弃，本地存档保持不变。", true);
        files.Delete(DownloadTemporary);
        co_return false;
    }
    // Install logs its own failure but leaves the temporary in place, so it is removed here.
    if (!Install()) {
        files.Delete(DownloadTemporary);
        co_return false;
    }
    AddLog("云存档已下载并覆盖本地文件。");
    co_return true;
}

bool CloudSaveManager::Install() {
    engine::FileStore& files = Files();
    const std::string local = LocalSavePath();
    const auto exists = files.Exists(local);
    // Not knowing whether a local save exists ends the install; taking it for absent would skip
    // the step that keeps the old file aside.
    if (!exists.ok()) {
        AddLog("无法确认本地存档，本地存档保持不变: " + exists.message, true);
        return false;
    }
    if (!*exists.value) {
        if (const engine::FileResult moved = files.Move(DownloadTemporary, local); !moved) {
            AddLog("下载的存档无法放到本地存档处，本地存档保持不变: " + moved.message, true);
            return false;
        }
        return true;
    }
    // A name no save overwrites: the UTC seconds, and a count when that name is taken.
    const std::string stem = BeforeDownloadPrefix + std::to_string(engine::Time::UtcNow());
    std::string aside = stem;
    // If the stem ends in 1000, the names tried end in 1000, 1000-1, 1000-2 and so on. Whatever is
    // not Missing counts as taken, and a failed query stops the install instead of passing for a
    // free name.
    for (int n = 1;; ++n) {
        const auto taken = files.KindOf(aside);
        if (!taken.ok()) {
            AddLog("无法为本地存档找到另存的位置，本地存档保持不变: " + taken.message, true);
            return false;
        }
        if (*taken.value == engine::FileStore::EntryKind::Missing) break;
        aside = stem + "-" + std::to_string(n);
    }
    if (const engine::FileResult replaced = files.ReplaceWithBackup(DownloadTemporary, local, aside);
        !replaced) {
        AddLog("下载的存档无法替换本地存档，本地存档保持不变: " + replaced.message, true);
        return false;
    }
    AddLog("下载前的本地存档已另存为 " + aside);
    return true;
}

engine::Task<void> CloudSaveManager::UpdateCloudSaveInfoUI() {
    if (xinxitext.IsDestroyed()) co_return;
    sdk::Result<std::optional<sdk::Account>> account = co_await sdk::AccountService::Get().CurrentAccount();
    // A failed account query is only logged and leaves the old text standing, while a failed
    // listing further down also changes the text.
    if (!account) {
        AddLog("获取账号信息失败: " + account.error().LogText(), true);
        co_return;
    }
    // An error means the query failed; a successful result holding no account means nobody is
    // logged in.
    if (!account.value()) {
        if (engine::Text* t = xinxitext.Get()) t->text = "当前未登录";
        co_return;
    }
    sdk::Result<std::vector<sdk::Archive>> list = co_await sdk::CloudSaveService::Get().List();
    // Fetched after the last await, because the widget may have gone during the wait; from here to
    // the end nothing suspends, so the pointer can be used directly.
    engine::Text* t = xinxitext.Get();
    if (!list) {
        engine::Log::Error("获取云存档信息失败: " + list.error().LogText());
        if (t != nullptr) t->text = "获取存档信息失败";
        co_return;
    }
    if (t == nullptr) co_return;
    if (list.value().empty()) {
        t->text = "当前无云存档";
        co_return;
    }
    const sdk::Archive& first = list.value().front();
    // UploadSave writes "版本:" and the version into the summary, so that whole text follows the
    // label here.
    t->text = "保存时间：" + engine::Time::LocalText(first.modifiedTime) + "\n云端存档版本：" +
              (first.summary.empty() ? std::string("未知") : first.summary);
}

// Removes only the cloud archive: the local save stays, and the information text keeps its content
// until it is next refreshed.
engine::Task<void> CloudSaveManager::DeleteSave(std::string uuid) {
    sdk::Result<void> done = co_await sdk::CloudSaveService::Get().Delete(uuid);
    if (!done) {
        if (done.error().IsPlatform()) {
            AddLog("删除失败: " + FailureText(done.error()), true);
        } else {
            AddLog("删除未知异常: " + done.error().message, true);
        }
        co_return;
    }
    AddLog("已删除云存档: " + uuid);
}

void CloudSaveManager::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(shangchuanbutton);
    visitor(xiazaibutton);
    visitor(xinxitext);
}

void CloudSaveStatusCallback::OnResult(int32_t resultCode) {
    // AddLog is static, so the callback needs no pointer to the manager. A code without a case of
    // its own is logged with its number as information, not as an error.
    switch (resultCode) {
        case sdk::CloudSaveService::kNeedLogin:
            CloudSaveManager::AddLog("需要登录 TapTap 账号才能使用云存档。", true);
            break;
        case sdk::CloudSaveService::kNotStarted:
            CloudSaveManager::AddLog("云存档模块初始化失败，请检查 SDK 初始化流程。", true);
            break;
        default:
            CloudSaveManager::AddLog(engine::Format::Compose("SDK 状态回调: {0}", resultCode));
            break;
    }
}
