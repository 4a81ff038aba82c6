#include "core/Save.h"

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "core/Loadyouxizhong.h"
#include "engine/Context.h"
#include "engine/Crypto.h"
#include "engine/Format.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Utf8.h"

namespace {

engine::FileStore& Files() {
    return engine::Context::Current().GetFiles();
}

bool IsBlank(std::string_view text) {
    return engine::Format::IsBlank(text);
}

std::span<const uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// A file that cannot even be looked at counts as absent.
bool FileExists(std::string_view path) {
    const auto exists = Files().Exists(path);
    return exists.ok() && *exists.value;
}

}  // namespace

void Save::Awake() {
    engine::BuildConfig& config = engine::Context::Current().GetConfig();
    encryptionKey = config.Get("save.key").value_or("");
    iv = config.Get("save.iv").value_or("");
    miyaokeyong_ = encryptionKey.size() == engine::Crypto::kKeySize && iv.size() == engine::Crypto::kIvSize;
    if (!miyaokeyong_) {
        // Never the values themselves: only which setting is wrong.
        std::string why;
        if (encryptionKey.size() != engine::Crypto::kKeySize) why += " save.key 须为 24 字节;";
        if (iv.size() != engine::Crypto::kIvSize) why += " save.iv 须为 16 字节;";
        const engine::FileResult& loaded = config.LoadResult();
        engine::Log::Error("存档密钥配置缺失或无效，不会读写存档:" + why +
                           (loaded ? std::string() : " 配置: " + loaded.message));
    }
}

void Save::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(baocuntishiobj);
    visitor(baocuntishitext);
}

std::string Save::GetSavePath() const {
    return (Files().Root() / Zhucundang).string();
}

std::string Save::RelativePath(std::string_view filePath) const {
    const std::string root = Files().Root().string() + "/";
    if (filePath.size() > root.size() && filePath.substr(0, root.size()) == root) {
        return std::string(filePath.substr(root.size()));
    }
    return std::string(filePath);
}

engine::FileValue<std::string> Save::Encrypt(std::string_view plainText, std::string_view key,
                                             std::string_view iv) {
    // Valid UTF-8 (every text the game's own JSON writer makes) is encrypted as it stands.
    std::vector<uint8_t> repaired;
    std::span<const uint8_t> plain = Bytes(plainText);
    if (!engine::Utf8::IsValid(plainText)) plain = repaired = engine::Utf8::Encode(plainText);
    engine::CryptoResult cipher = engine::Crypto::Aes192CbcEncrypt(plain, Bytes(key), Bytes(iv));
    if (!cipher) return engine::FileValue<std::string>::Failure(cipher.message);
    return engine::FileValue<std::string>::Success(engine::Crypto::Base64Encode(cipher.bytes));
}

engine::FileValue<std::string> Save::Decrypt(std::string_view cipherText, std::string_view key,
                                             std::string_view iv) {
    const engine::CryptoResult decoded = engine::Crypto::Base64Decode(cipherText);
    if (!decoded) return engine::FileValue<std::string>::Failure(decoded.message);
    const engine::CryptoResult plain = engine::Crypto::Aes192CbcDecrypt(decoded.bytes, Bytes(key), Bytes(iv));
    if (!plain) return engine::FileValue<std::string>::Failure(plain.message);
    return engine::FileValue<std::string>::Success(
        engine::Utf8::Decode(std::span<const uint8_t>(plain.bytes)));
}

// ---------------------------------------------------------------------------------------
// Saving

bool Save::SaveGameData(GameData* cundang, bool qiangzhicunchu) {
    if (cundang == nullptr) cundang = &gameData;
    if (!qiangzhicunchu && cundang->Jueselist.empty()) return false;
    if (!miyaokeyong_) {
        engine::Log::Error("存档保存失败: 存档密钥配置缺失或无效");
        return false;
    }
    // A negative slot number names no slot, and one far past the list would grow it
    // without bound: refuse rather than write over another slot. Existing slots are
    // always saved, and the list grows up to the slot limit.
    const int32_t current = saveFile.Dangqiancundang;
    if (current < 0 ||
        (current >= Zuidacundangshu && static_cast<size_t>(current) >= saveFile.Cundanglist.size())) {
        engine::Log::Error("存档保存失败: 当前存档位无效 " + std::to_string(saveFile.Dangqiancundang));
        return false;
    }

    // The out-of-run resources are refreshed into cundang.resourceData here once
    // Juwaiziyuan offers GetSaveData.
    cundang->banben = dangqianbanben;
    // The snapshot always goes into the live record, whichever record is saved.
    if (Loadyouxizhong* snapshot = Loadyouxizhong::Instance()) snapshot->Youxizhongsave(nullptr);

    while (static_cast<int64_t>(saveFile.Cundanglist.size()) <= saveFile.Dangqiancundang) {
        saveFile.Cundanglist.push_back(nullptr);
    }
    // Through the saved form, so the slot shares nothing with the record it came from.
    std::shared_ptr<GameData>& slot = saveFile.Cundanglist[static_cast<size_t>(saveFile.Dangqiancundang)];
    std::shared_ptr<GameData> replaced =
        std::exchange(slot, std::make_shared<GameData>(engine::Json::Copy(*cundang)));
    // `cundang` may be that very slot, and its caller goes on using it after the save: the
    // record stays alive (outside the list) until a later save replaces it in turn.
    if (replaced.get() == cundang) jiucundang_ = std::move(replaced);

    const engine::FileValue<std::string> cipher = Encrypt(engine::Json::ToText(saveFile), encryptionKey, iv);
    if (!cipher) {
        engine::Log::Error("存档保存失败: " + cipher.message);
        return false;
    }

    std::optional<std::string> raised;
    const bool written = [&] {
        if (engine::FileResult w = Files().WriteAllText(Linshicundang, *cipher.value); !w) {
            raised = w.message;
            return false;
        }
        if (!CheckWritten(Linshicundang, *cipher.value, false, raised)) {
            if (raised) return false;
            engine::Log::Error("存档写入失败:临时文件无效");
            Files().Delete(Linshicundang);
            return false;
        }
        if (!FileExists(Zhucundang)) {
            if (engine::FileResult moved = Files().Move(Linshicundang, Zhucundang); !moved) {
                raised = moved.message;
                return false;
            }
            return true;
        }
        // The replace takes the old backup's place in one rename; deleting the backup
        // first would only lose it when the replace then fails.
        if (engine::FileResult replace = Files().ReplaceWithBackup(Linshicundang, Zhucundang, Beifencundang);
            !replace) {
            engine::Log::Warning("File.Replace 失败，改用备份+覆盖方式: " + replace.message);
            if (engine::FileResult c = Files().Copy(Zhucundang, Beifencundang); !c) {
                raised = c.message;
                return false;
            }
            if (engine::FileResult c = Files().Copy(Linshicundang, Zhucundang); !c) {
                raised = c.message;
                return false;
            }
            Files().Delete(Linshicundang);
        }
        return true;
    }();

    if (written) {
        if (baocuntishitext) baocuntishitext->text = "游戏已保存";
        Youxitongzhi();
        return true;
    }
    if (raised) {
        engine::Log::Error("存档保存失败: " + *raised);
        RestoreFromBackup();
    }
    return false;
}

bool Save::CheckWritten(std::string_view path, std::string_view expected, bool needSlot,
                        std::optional<std::string>& raised) {
    if (!FileExists(path)) return false;
    const auto length = Files().Length(path);
    if (!length) {
        raised = length.message;
        return false;
    }
    if (*length.value <= 0) return false;
    const auto text = Files().ReadAllText(path);
    if (!text) {
        raised = text.message;
        return false;
    }
    // The disk holds exactly what was written, which was made from a file in memory: it
    // decrypts and parses as that file. Only a file that must hold a slot is parsed.
    if (!needSlot && *text.value == expected) return true;
    // Text that does not decrypt is a failure raised on the way; text that decrypts but
    // is not what was written is no good either, even when it happens to parse.
    const auto plain = Decrypt(*text.value, encryptionKey, iv);
    if (!plain) {
        raised = plain.message;
        return false;
    }
    if (*text.value != expected) return false;
    const std::optional<SaveFile> parsed = engine::Json::FromText<SaveFile>(*plain.value);
    return parsed.has_value() && (!needSlot || !parsed->Cundanglist.empty());
}

void Save::RestoreFromBackup() {
    // The main file may well be intact (the failure came before the replace): putting
    // the backup over it would take the player back one save.
    if (IsReadable(Zhucundang)) return;
    if (!FileExists(Beifencundang)) return;
    if (engine::FileResult copied = Files().Copy(Beifencundang, Zhucundang); !copied) {
        engine::Log::Error("从备份恢复存档失败: " + copied.message);
        return;
    }
    engine::Log::Warning("已从 a.dat.bak 恢复存档");
}

void Save::Youxitongzhi() {
    if (xiecheng.IsRunning()) StopRoutine(xiecheng);
    xiecheng = StartRoutine(Baocuntishi());
}

engine::Routine Save::Baocuntishi() {
    if (baocuntishiobj) baocuntishiobj->SetActive(true);
    co_await engine::WaitSeconds{2.0};
    if (baocuntishiobj) baocuntishiobj->SetActive(false);
    xiecheng = engine::RoutineHandle();
}

// ---------------------------------------------------------------------------------------
// Reading

Save::ReadOutcome Save::ReadSaveFile(std::string_view path) {
    ReadOutcome outcome;
    if (!FileExists(path)) return outcome;
    const auto text = Files().ReadAllText(path);
    if (!text) {
        outcome.status = ReadStatus::Failed;
        outcome.message = text.message;
        return outcome;
    }
    if (IsBlank(*text.value)) {
        outcome.status = ReadStatus::Empty;
        return outcome;
    }
    const auto plain = Decrypt(*text.value, encryptionKey, iv);
    if (!plain) {
        outcome.status = ReadStatus::Failed;
        outcome.message = plain.message;
        return outcome;
    }
    if (IsBlank(*plain.value)) {
        outcome.status = ReadStatus::EmptyPlain;
        return outcome;
    }
    if (std::optional<SaveFile> file = engine::Json::FromText<SaveFile>(*plain.value);
        file && !file->Cundanglist.empty()) {
        outcome.status = ReadStatus::Current;
        outcome.file = std::move(file);
        return outcome;
    }
    // Any object reads as a slot: a file that is not a SaveFile with slots is taken as
    // the old format, which held one slot and no file root.
    if (std::optional<GameData> slot = engine::Json::FromText<GameData>(*plain.value)) {
        SaveFile wrapped;
        wrapped.Dangqiancundang = 0;
        wrapped.Jiesuoduocundang = false;
        wrapped.Cundanglist.push_back(std::make_unique<GameData>(std::move(*slot)));
        outcome.status = ReadStatus::OldFormat;
        outcome.file = std::move(wrapped);
        return outcome;
    }
    outcome.status = ReadStatus::Unrecognised;
    return outcome;
}

bool Save::IsReadable(std::string_view path) {
    const ReadOutcome outcome = ReadSaveFile(path);
    return outcome.status == ReadStatus::Current || outcome.status == ReadStatus::OldFormat;
}

bool Save::TryLoadSaveFileFromPath(std::string_view filePath, std::optional<SaveFile>& result,
                                   bool& isOldFormat) {
    result.reset();
    isOldFormat = false;
    const std::string path = RelativePath(filePath);
    ReadOutcome outcome = ReadSaveFile(path);
    switch (outcome.status) {
        case ReadStatus::Missing:
            return false;
        case ReadStatus::Empty:
            engine::Log::Warning("存档文件为空: " + path);
            return false;
        case ReadStatus::EmptyPlain:
            engine::Log::Warning("存档解密后为空: " + path);
            return false;
        case ReadStatus::Unrecognised:
            engine::Log::Warning("存档内容无法识别: " + path);
            return false;
        case ReadStatus::Failed:
            engine::Log::Error("读取存档失败 " + path + ": " + outcome.message);
            return false;
        case ReadStatus::OldFormat:
            engine::Log::Warning("检测到旧格式存档，已迁移: " + path);
            isOldFormat = true;
            result = std::move(outcome.file);
            return true;
        case ReadStatus::Current:
            result = std::move(outcome.file);
            return true;
    }
    return false;
}

void Save::LoadGameData(int32_t /*cundangwei*/, bool /*loadData*/) {
    if (!miyaokeyong_) {
        // Without the key every file would look unreadable and be set aside: leave the
        // files alone and play on an empty file in memory.
        engine::Log::Error("存档密钥配置缺失或无效，未读取存档");
        saveFile = SaveFile();
        auto slot = std::make_unique<GameData>();
        slot->banben = dangqianbanben;
        saveFile.Cundanglist.push_back(std::move(slot));
        saveFile.Dangqiancundang = 0;
        return;
    }

    std::optional<SaveFile> read;
    bool oldFormat = false;
    std::string_view source = Zhucundang;
    if (!TryLoadSaveFileFromPath(Zhucundang, read, oldFormat)) {
        source = Beifencundang;
        if (TryLoadSaveFileFromPath(Beifencundang, read, oldFormat)) {
            engine::Log::Warning("主存档 a.dat 无效，已从 a.dat.bak 加载");
        } else {
            source = Linshicundang;
            if (TryLoadSaveFileFromPath(Linshicundang, read, oldFormat)) {
                engine::Log::Warning("主存档和备份均无效，已从 a.dat.tmp 加载");
            }
        }
    }

    if (read) {
        saveFile = std::move(*read);
        if (source != Zhucundang) {
            // The files tried before the one read cannot be read now. Kept aside, neither
            // the write-back nor the backups of the next saves can replace them.
            SetAside(Zhucundang);
            if (source == Linshicundang) SetAside(Beifencundang);
        }
        if (oldFormat || source != Zhucundang) WriteBack(source, oldFormat);
    } else {
        // Whatever is there cannot be read now, but it is all the player had: keep it
        // under another name, so the new file's first saves cannot replace it.
        for (const char* path : {Zhucundang, Beifencundang, Linshicundang}) SetAside(path);
        engine::Log::Warning("没有可用存档，创建新存档");
        saveFile = SaveFile();
        GameData fresh;
        fresh.banben = dangqianbanben;
        saveFile.Cundanglist.push_back(std::make_unique<GameData>(engine::Json::Copy(fresh)));
        saveFile.Dangqiancundang = 0;
        SaveGameData(&fresh, true);
    }

    RepairSlotList();
    // The slot handling follows here: selecting slot `cundangwei` and, with `loadData`,
    // loading it into the live record.
}

void Save::WriteBack(std::string_view source, bool oldFormat) {
    const engine::FileValue<std::string> cipher = Encrypt(engine::Json::ToText(saveFile), encryptionKey, iv);
    if (!cipher) {
        engine::Log::Error("恢复写回主存档失败: " + cipher.message);
        return;
    }
    if (engine::FileResult w = Files().WriteAllText(Huifucundang, *cipher.value); !w) {
        engine::Log::Error("恢复写回主存档失败: " + w.message);
        return;
    }
    std::optional<std::string> raised;
    if (!CheckWritten(Huifucundang, *cipher.value, true, raised)) {
        if (raised) {
            engine::Log::Error("恢复写回主存档失败: " + *raised);
            return;
        }
        Files().Delete(Huifucundang);
        engine::Log::Error("恢复写回主存档失败：临时文件校验无效");
        return;
    }

    engine::FileResult placed = engine::FileResult::Success();
    if (oldFormat && source == Zhucundang && FileExists(Zhucundang)) {
        // The old-format file becomes the backup and the converted one the main file,
        // in renames: a crash between them leaves one of the two readable in place.
        placed = Files().ReplaceWithBackup(Huifucundang, Zhucundang, Beifencundang);
    } else {
        // An unreadable main file was set aside already; one that could not be moved
        // makes this fail rather than be overwritten.
        placed = Files().Move(Huifucundang, Zhucundang);
    }
    if (!placed) {
        engine::Log::Error("恢复写回主存档失败: " + placed.message);
        return;
    }
    engine::Log::Warning("已把恢复的存档写回 a.dat");
}

void Save::SetAside(std::string_view path) {
    if (!FileExists(path)) return;
    const std::string base = std::string(path) + ".damaged-" + std::to_string(engine::Time::UtcNow());
    std::string target = base;
    for (int n = 1; FileExists(target) && n < 1000; ++n) target = base + "-" + std::to_string(n);
    if (engine::FileResult moved = Files().Move(path, target); !moved) {
        engine::Log::Error("无法移开读不出的存档 " + std::string(path) + ": " + moved.message);
        return;
    }
    engine::Log::Warning("读不出的存档 " + std::string(path) + " 已移至 " + target);
}

void Save::RepairSlotList() {
    auto& slots = saveFile.Cundanglist;
    const int64_t count = static_cast<int64_t>(slots.size());
    int32_t& current = saveFile.Dangqiancundang;
    if (current < 0 || current >= count || slots[static_cast<size_t>(current)] == nullptr) current = 0;
    // A slot made here is new, not old: at the current version it is never migrated.
    auto fresh = std::make_unique<GameData>();
    fresh->banben = dangqianbanben;
    if (slots.empty()) {
        slots.insert(slots.begin(), std::move(fresh));
    } else if (slots.front() == nullptr) {
        slots.insert(slots.begin(), std::move(fresh));
        // The slots moved up by one; the current index follows the slot it named.
        if (current > 0) ++current;
    }
}
