#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Button.h"
#include "engine/Event.h"
#include "engine/Manager.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Task.h"
#include "engine/Text.h"
#include "sdk/CloudSaveService.h"

// The cloud copy of the save file: upload the whole local file as the archive of the
// slot in play, download the newest archive over it, and the information text. Kept
// across reloads: after one, AfterReload takes the new scene's buttons and text.
//
// A download never writes over the local file directly: the bytes go to
// "a.dat.download.tmp", are read there exactly as the save's own loading reads its
// file, and only a file that reads replaces "a.dat"; the replaced file is kept aside as
// "a.dat.before-download-<UTC seconds>". Then the downloaded slot 0 is loaded and
// re-initialised as a slot switch does after its load. Nothing is downloaded during a run.
class CloudSaveManager : public engine::Manager<CloudSaveManager> {
public:
    static constexpr const char* HostName = "CloudSaveManager";
    static constexpr const char* Prefix = "[CloudSave] ";
    // Where downloaded bytes wait until they read as a save file; never "a.dat.tmp",
    // which the save's loading falls back to.
    static constexpr const char* DownloadTemporary = "a.dat.download.tmp";
    // The replaced local file goes to this name followed by the UTC seconds.
    static constexpr const char* BeforeDownloadPrefix = "a.dat.before-download-";

    engine::Ref<engine::Button> shangchuanbutton;
    engine::Ref<engine::Button> xiazaibutton;
    engine::Ref<engine::Text> xinxitext;

    // The save file in the data folder.
    static std::string LocalSavePath();
    // A line of this part: the prefix, then `msg`, as an error when `isError`.
    static void AddLog(std::string_view msg, bool isError = false);

    void OnClickUpload();
    engine::Task<void> OnClickDownload();
    engine::Task<void> UploadSave(int32_t slotIndex);
    engine::Task<std::vector<sdk::Archive>> CheckCloudSaves();
    engine::Task<bool> DownloadSave(std::string uuid, std::string fileId);
    engine::Task<void> UpdateCloudSaveInfoUI();
    engine::Task<void> DeleteSave(std::string uuid);
    void SetupCloudSave();
    void SetButtonsInteractable(bool state);
    engine::Routine Buttonxiecheng(engine::Ref<engine::Button> btn);

    // Fire and forget, bound to this kept manager.
    void RefreshInfo();

    void VisitReferences(engine::ReferenceVisitor& visitor) override;

protected:
    void Awake() override;
    void Start() override;
    void AfterReload() override;

private:
    void BindButtons();
    // True (and logged) when a run is in progress, which a download must not touch.
    static bool RunInProgress();
    // Puts the checked temporary in place of the local file, the old one kept aside.
    bool Install();

    engine::EventToken readyToken_;
};

// The cloud service's status callback.
class CloudSaveStatusCallback : public sdk::CloudStatusCallback {
public:
    void OnResult(int32_t resultCode) override;
};
