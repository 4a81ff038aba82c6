#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameData.h"
#include "core/SaveFile.h"
#include "engine/Button.h"
#include "engine/FileStore.h"
#include "engine/InputField.h"
#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "runs/Shijieleixing.h"

// Owner of the save file and of the live slot. Every subsystem reaches the live slot
// through Dangqiancundang and calls SaveGameData at its save points.
//
// On disk, in the data folder: "a.dat" (the file), "a.dat.tmp" (a new save before it is
// checked), "a.dat.bak" (the file as it was before the last good save) and
// "a.dat.restore.tmp" (a file read from a fallback before it is written back). Each
// holds one line: base64 of the AES-192-CBC cipher text of the SaveFile's JSON. The key
// and IV texts come from the build configuration ("save.key", "save.iv").
//
// A save may be cut off at any moment (the process killed) and the next start still
// finds the newest complete file: "a.dat" stays in place until the checked new file
// replaces it in one rename, and when it is missing a complete temporary file not older
// than the backup is used first.
class Save : public engine::Manager<Save> {
public:
    static constexpr const char* HostName = "GameManager";
    static constexpr int32_t dangqianbanben = 38;
    static constexpr int32_t Zuidacundangshu = 10;
    // A file longer than this is not read: the largest legal file is well under half of
    // it, and reading takes many times a file's length in memory.
    static constexpr int64_t Zuidacundangzijie = int64_t{64} * 1024 * 1024;

    // File names inside the data folder.
    static constexpr const char* Zhucundang = "a.dat";
    static constexpr const char* Linshicundang = "a.dat.tmp";
    static constexpr const char* Beifencundang = "a.dat.bak";
    static constexpr const char* Huifucundang = "a.dat.restore.tmp";

    GameData gameData;
    SaveFile saveFile;

    // The live slot: the one way to it. While the scene is torn down there is no Save to
    // ask, and each call answers a fresh blank record of the Context instead, which nothing
    // saves and no later call sees: a late call writes nowhere and crashes nothing. The
    // blank records stay alive until the next Save is made, so a late caller may keep
    // using the one it was given.
    //
    // Slot switching relies on one rule: no reference into the slot (the record, one of its
    // lists, an entry) is held across a call that can switch slots; reach the slot again
    // after such a call.
    static GameData& Dangqiancundang();

    // Set in the scene.
    engine::Ref<engine::Object> baocuntishiobj;
    engine::Ref<engine::Text> baocuntishitext;
    engine::Ref<engine::Text> banbentext;            // version caption, main screen
    engine::Ref<engine::Text> youxizhongbanbentext;  // version caption, in-game screen
    engine::Ref<engine::Button> baocunbutton;

    // The slot screens: rows of the list shown, the information panel's widgets, the
    // new-slot buttons and the starting world chosen there.
    std::vector<engine::Ref<engine::Object>> cundangobjlist;
    engine::Ref<engine::Object> chongmingmingbutton;
    engine::Ref<engine::Object> chongmingmingshurukuang;
    engine::Ref<engine::Object> jiazaibutton;
    engine::Ref<engine::Object> xinjiancundangwaibubutton;
    engine::Ref<engine::Object> xinjiancundangbutton;
    Shijieleixing xinjianXuanzeShijie{};

    // The main file's full path.
    std::string GetSavePath() const;

    // Base64 of the cipher text of `plainText` (UTF-8, no BOM). A failure (a key or IV
    // of the wrong size) comes back with its message instead of a value.
    static engine::FileValue<std::string> Encrypt(std::string_view plainText, std::string_view key,
                                                  std::string_view iv);
    // The inverse; malformed base64, a length that is not whole blocks, bad padding or
    // a wrong key come back as a failure. A leading BOM of the plain text is dropped.
    static engine::FileValue<std::string> Decrypt(std::string_view cipherText, std::string_view key,
                                                  std::string_view iv);

    // Writes the whole file with `cundang` (none: the live record) as the current slot.
    // Skipped while the slot has no hero unless forced. True when the new file is in
    // place; on any failure the previous file stays readable. The toast says either way:
    // "游戏已保存", or "保存失败：" with the reason. The current slot is replaced by a new
    // record: hold slots as shared pointers across a save (a `cundang` that was the
    // current slot itself is kept alive for its caller).
    bool SaveGameData(GameData* cundang = nullptr, bool qiangzhicunchu = false);

    // Reads one file (a path in the data folder, or a full path inside it). Both outputs
    // are set on every call: nothing and false on failure.
    bool TryLoadSaveFileFromPath(std::string_view filePath, std::optional<SaveFile>& result,
                                 bool& isOldFormat);

    // Reads the file with its fallbacks, writes a recovered file back, makes a new one
    // when nothing is readable and repairs the slot list; then selects slot `cundangwei`
    // (an invalid or empty one gives 0) and, with `loadData`, loads it into the live
    // record. Start-up and a file replaced from outside (the cloud) come through here.
    void LoadGameData(int32_t cundangwei, bool loadData);

    // ---- Start-up and switching. ----
    // The start-up choice between the slot list and entering a slot at once.
    void Youxichushihua();
    // The opening on the very first start.
    void Shouciyouxi();
    // Switches to a slot: load, re-initialise, offer to continue a run. An invalid or
    // empty slot does nothing. The slot comes from the file in memory, which holds the
    // newest state (a rename not saved yet, a save whose write failed), never from disk.
    void Qiehuancundang(int32_t cundangwei);
    // What every manager redoes after a slot was loaded into the live record.
    void Chongxinchushihua();
    // After a switch: the town caption and the continue dialog.
    void Jiazaijinxingzhongdeyouxi();
    // True when `slot` holds no data.
    bool Jianceshuju(int32_t slot) const;
    // Unlocks several slots.
    void Juesuoduocundang();

    // ---- Slot screens and new slots. ----
    void Xinjianduocundang();
    void Xianshicundangxinxi(int32_t cundangwei);
    void CundangChongmingming(int32_t cundangwei, engine::InputField* shurukuang);
    void Dianjixinjian(int32_t cundangwei);
    void Shezhixingqiu(int32_t index);
    void Chuangjianxincundang(int32_t cundangwei, Shijieleixing shijieleixing);
    void Huoquxinshuju(Shijieleixing shijieleixing, GameData& cundang);

    // Brings the live record, just copied from a slot of an older version, up to the
    // current one (Banbenqianyi). No save, no message.
    void Banbenjiance();

    // Shows the save toast for 2 s; a second call within them starts the 2 s again.
    void Youxitongzhi();

    // True when the build configuration gave a usable key and IV.
    bool Miyaokeyong() const { return miyaokeyong_; }

    void VisitReferences(engine::ReferenceVisitor& visitor) override;

protected:
    void Awake() override;
    void Start() override;

private:
    enum class ReadStatus {
        Missing,
        Empty,
        EmptyPlain,
        Unrecognised,
        Failed,
        NotAFile,  // a folder, a pipe, a link, ... stands at the file's name
        TooLarge,  // past Zuidacundangzijie: not read at all
        NoAccess,  // a file that may not be opened: not damaged
        Current,
        OldFormat,
    };
    struct ReadOutcome {
        ReadStatus status = ReadStatus::Missing;
        std::optional<SaveFile> file;
        std::string message;
        engine::FileStore::EntryKind kind = engine::FileStore::EntryKind::Missing;  // NotAFile
        int64_t size = 0;                                                           // TooLarge
        // Current: the slots the file held; more than Zuidacundangshu were cut.
        size_t slots = 0;
    };
    // What a file set aside is, for its new name and the log: one that cannot be read
    // (".damaged-"), a file of too many slots kept whole (".toomanyslots-"), a backup
    // that may not be opened (".unreadable-").
    enum class AsideReason { Unreadable, TooManySlots, NoAccess };

    enum class WriteStatus {
        Written,  // in place and checked
        Refused,  // nothing written: the text did not encrypt
        Raised,   // a write or read failed on the way; the file is left as it is
        Invalid,  // it read back wrong and was deleted
    };
    struct WriteOutcome {
        WriteStatus status = WriteStatus::Written;
        engine::FileError error = engine::FileError::None;  // Raised: its cause
    };
    // Encrypts the file as it stands in memory, writes it to `path` and checks it (with
    // `needSlot` it must hold a slot). Failures are logged: those with a message as
    // `failure` + message, a file that read back wrong as `invalid`.
    WriteOutcome WriteTemporaryFile(std::string_view path, bool needSlot, std::string_view failure,
                                    std::string_view invalid);
    // Reads, decrypts and parses one file without logging. A file of more slots than
    // Zuidacundangshu gives only the first ones.
    ReadOutcome ReadSaveFile(std::string_view path);
    // ReadSaveFile, logging what it found.
    ReadOutcome ReadAndReport(std::string_view path);
    // The check of a file just written: present, not empty, the same text as written,
    // decrypting and parsing. A failure raised on the way is returned in `raised`.
    bool CheckWritten(std::string_view path, std::string_view expected, bool needSlot,
                      engine::FileResult& raised);
    // The checked temporary file takes the main file's place in one rename, the old main
    // file becoming the backup when the backup may be replaced.
    engine::FileResult PutInPlace();
    // False when the backup may not be opened and could not be set aside either: it is
    // the only copy of what it holds, so this save keeps no backup.
    bool BackupMayBeReplaced();
    // The failed save told on the toast, "保存失败：" + `yuanyin`. Always false.
    bool Baocunshibai(std::string_view yuanyin);
    // Why this run can save nothing, when the files are the reason: told once at start.
    std::optional<std::string> Bubaocunyuanyin();
    // Between a main file that gave nothing and a readable backup: the temporary file
    // serves first when it is a complete file of this build and not older than the backup.
    bool TemporaryIsNewest(const ReadOutcome& temporary);
    void WriteBack(std::string_view source, bool oldFormat);
    // Renames what is at `path` (a file or anything else) to "<name>.<reason>-<utc>" and
    // logs where it went. True when nothing is left at `path`.
    bool SetAside(std::string_view path, AsideReason reason = AsideReason::Unreadable);
    // Anything but a file at one of `paths` would make every save fail: it is set aside.
    // False, logged with `failure` first, when one could not be moved.
    bool ClearNonFiles(std::initializer_list<const char*> paths, std::string_view failure);
    void RestoreFromBackup();
    void RepairSlotList();
    // The slot holds heroes, in the roster or (before its migration) in the legacy list.
    static bool Youyingxiong(const GameData& cundang);
    // The reading half of LoadGameData: `saveFile` becomes the file on disk, repaired.
    void ReadSaveFileWithFallbacks();
    // The slot half: selects `cundangwei` in the file in memory and, with `loadData`,
    // copies it into the live record and hands its parts to their owners.
    void SelectSlot(int32_t cundangwei, bool loadData);
    std::string RelativePath(std::string_view filePath) const;
    engine::Routine Baocuntishi();

    std::string encryptionKey;
    std::string iv;
    bool miyaokeyong_ = false;
    // The current slot's record that the last save replaced while it was the record saved.
    std::shared_ptr<GameData> jiucundang_;
    // Why a save file must stay exactly as it is during this run (the main file could not
    // be opened, or a file of too many slots could not be kept aside), as the player is
    // told it: while set, every save is refused, since it would replace that file.
    std::optional<std::string> bukefugai_;
    engine::RoutineHandle xiecheng;
};
