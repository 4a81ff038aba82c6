#include "core/Save.h"

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "battle/Zhandou.h"
#include "core/Banbenqianyi.h"
#include "core/Loadyouxizhong.h"
#include "core/Renwujichushuxingscripts.h"
#include "core/Yinliang.h"
#include "daily/Meirirenwu.h"
#include "engine/Context.h"
#include "engine/Crypto.h"
#include "engine/Dropdown.h"
#include "engine/Format.h"
#include "engine/Json.h"
#include "engine/JsonCut.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Utf8.h"
#include "equipment/Fuwenliebiao.h"
#include "equipment/Zhuangbei.h"
#include "homebase/Jiayuan.h"
#include "items/Juwaiziyuan.h"
#include "runs/Guaiwuliebiaoscripts.h"
#include "runs/Guaji.h"
#include "runs/Kaijuzhuanpanscripts.h"
#include "runs/Shijie.h"
#include "runs/ShijieLiebiao.h"
#include "runs/Tiaozhan.h"
#include "runs/Zhukongscripts.h"
#include "skills/Choujiang.h"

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

void Xianshi(const engine::Ref<engine::Object>& obj, bool xianshi) {
    if (engine::Object* o = obj.Get()) o->SetActive(xianshi);
}

void Xiewenben(const engine::Ref<engine::Text>& text, std::string wenben) {
    if (engine::Text* t = text.Get()) t->text = std::move(wenben);
}

// The blank records answered by Save::Dangqiancundang while the scene is torn down.
struct Kongcundang {
    std::vector<std::unique_ptr<GameData>> jilu;
};

// A file that cannot even be looked at counts as absent.
bool FileExists(std::string_view path) {
    const auto exists = Files().Exists(path);
    return exists.ok() && *exists.value;
}

// Anything at all stands at `path`, or it cannot be looked at.
bool Occupied(std::string_view path) {
    const auto kind = Files().KindOf(path);
    return !kind.ok() || *kind.value != engine::FileStore::EntryKind::Missing;
}

// What stands at a save file's name instead of a file, for the log.
std::string KindText(engine::FileStore::EntryKind kind) {
    using Kind = engine::FileStore::EntryKind;
    switch (kind) {
        case Kind::Folder:
            return "文件夹";
        case Kind::Link:
            return "符号链接(不会跟随)";
        case Kind::Pipe:
            return "命名管道";
        case Kind::Device:
            return "设备文件";
        case Kind::Socket:
            return "套接字";
        case Kind::File:
            return "文件";
        case Kind::Missing:
            break;
    }
    return "空";
}

// The plain bytes under a cipher text, before any UTF-8 decoding.
engine::CryptoResult DecryptBytes(std::string_view cipherText, std::string_view key, std::string_view iv) {
    const engine::CryptoResult decoded = engine::Crypto::Base64Decode(cipherText);
    if (!decoded) return decoded;
    return engine::Crypto::Aes192CbcDecrypt(decoded.bytes, Bytes(key), Bytes(iv));
}

constexpr const char* kMiyaoqueshi = "存档密钥配置缺失或无效";

// Why a step of a save failed, as the player is told it: the causes the system names,
// else what the step was doing (`buzhou`).
std::string Yuanyin(engine::FileError cause, std::string_view buzhou) {
    switch (cause) {
        case engine::FileError::NoSpace:
            return "磁盘空间不足";
        case engine::FileError::SizeLimit:
            return "文件大小超出限制";
        case engine::FileError::NoPermission:
            return "没有写入权限";
        default:
            return std::string(buzhou);
    }
}

}  // namespace

GameData& Save::Dangqiancundang() {
    if (Save* save = Instance()) return save->gameData;
    return *engine::Context::Current().GetService<Kongcundang>().jilu.emplace_back(
        std::make_unique<GameData>());
}

void Save::Awake() {
    // Outside a teardown no late call is running, so nothing still holds a blank record.
    if (const engine::Scene* scene = GetScene(); scene == nullptr || !scene->IsTearingDown())
        engine::Context::Current().GetService<Kongcundang>().jilu.clear();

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
    visitor(banbentext);
    visitor(youxizhongbanbentext);
    visitor(baocunbutton);
    visitor(cundangobjlist);
    visitor(chongmingmingbutton);
    visitor(chongmingmingshurukuang);
    visitor(jiazaibutton);
    visitor(xinjiancundangwaibubutton);
    visitor(xinjiancundangbutton);
}

// ---------------------------------------------------------------------------------------
// Start-up and switching

void Save::Start() {
    LoadGameData(0, false);
    if (engine::Button* button = baocunbutton.Get()) {
        const engine::WeakRef<Save> self = this;
        button->onClick.AddListener([self] {
            if (Save* save = self.Get()) save->SaveGameData();
        });
    }
    Youxichushihua();
    Shouciyouxi();
    const std::string banben = "当前游戏版本:0.0." + std::to_string(dangqianbanben);
    Xiewenben(banbentext, banben);
    Xiewenben(youxizhongbanbentext, banben);
    // Each failed save says so on the toast; a run that cannot save at all is told once,
    // before anything is played for nothing.
    if (const std::optional<std::string> yuanyin = Bubaocunyuanyin()) {
        if (Zhandou* zhandou = Zhandou::Instance())
            zhandou->Xianshitishi(*yuanyin + ",本次游戏的进度不会保存", nullptr);
    }
}

std::optional<std::string> Save::Bubaocunyuanyin() {
    // A build without its key is the build's fault, told on standard error and in the log;
    // each save's toast says it too.
    if (!miyaokeyong_) return std::nullopt;
    if (bukefugai_) return bukefugai_;
    if (const engine::FileResult writable = Files().RootWritable(); !writable) {
        engine::Log::Error("存档文件夹不可写入: " + writable.message);
        return std::string("存档文件夹不可写入");
    }
    return std::nullopt;
}

void Save::Youxichushihua() {
    Zhukongscripts* zhukong = Zhukongscripts::Instance();
    if (zhukong != nullptr) Xianshi(zhukong->duocundangbeijing, false);
    if (Loadyouxizhong* load = Loadyouxizhong::Instance()) Xianshi(load->jiazaibeijing, false);

    int32_t cundangwei = 0;
    if (saveFile.Jiesuoduocundang) {
        if (saveFile.Lianxujiemian) {
            if (zhukong != nullptr) Xianshi(zhukong->duocundangbeijing, true);
            Xinjianduocundang();
            return;
        }
        // A slot to continue in that names no slot (a damaged or hand-made file) would
        // leave the player in town with nothing loaded: the first slot, which the repair
        // guarantees, is entered instead.
        cundangwei = Jianceshuju(saveFile.Lianxucundangwei) ? 0 : saveFile.Lianxucundangwei;
    }
    Qiehuancundang(cundangwei);
    // Going back to town and the rocket clear it, so the reload after them enters the
    // same slot; a fresh start after this one shows the list.
    saveFile.Lianxujiemian = true;
}

bool Save::Youyingxiong(const GameData& cundang) {
    // A slot older than the roster keeps its heroes in the legacy list until migrated.
    return !cundang.Jueselist.empty() || !cundang.characterList.sxlist.empty();
}

void Save::Shouciyouxi() {
    Kaijuzhuanpanscripts* kaiju = Kaijuzhuanpanscripts::Instance();
    // The counter alone is not enough: an old single-slot file has none (0), and a file
    // whose root the migration rebuilt holds 0 for a player who never cleared a run. The
    // opening's continue replaces slot 0, so it shows only over a slot 0 without heroes.
    const bool yiyouyingxiong = [&] {
        if (saveFile.Dangqiancundang == 0 && Youyingxiong(gameData)) return true;
        const auto& slots = saveFile.Cundanglist;
        return !slots.empty() && slots.front() != nullptr && Youyingxiong(*slots.front());
    }();
    if (saveFile.Zongyouxicishu != 0 || yiyouyingxiong) {
        if (kaiju != nullptr) Xianshi(kaiju->beijing, false);
        return;
    }
    if (kaiju != nullptr) {
        Xianshi(kaiju->beijing, true);
        kaiju->Kaijuzhuanpanxianshiwenzi();
    }
    saveFile.Zongyouxicishu = 1;
}

void Save::Qiehuancundang(int32_t cundangwei) {
    if (Jianceshuju(cundangwei)) return;
    SelectSlot(cundangwei, true);
    Chongxinchushihua();
    Jiazaijinxingzhongdeyouxi();
}

void Save::Chongxinchushihua() {
    if (Zhuangbei* zhuangbei = Zhuangbei::Instance()) zhuangbei->Dingyizhuangbei(nullptr);
    if (Tiaozhan* tiaozhan = Tiaozhan::Instance()) tiaozhan->Dingyitiaozhan();
    if (Fuwenliebiao* fuwen = Fuwenliebiao::Instance()) fuwen->XianshifuwenButton();
    if (Renwujichushuxingscripts* renwu = Renwujichushuxingscripts::Instance()) renwu->Dingyijuese();
    if (Choujiang* choujiang = Choujiang::Instance()) choujiang->Shezhichoujiang();
    // The catch-up first: the clock must not count the minutes it is paying out.
    if (Guaji* guaji = Guaji::Instance()) {
        guaji->Jisuanshijian();
        guaji->kaishijishi = true;
    }
    if (Meirirenwu* renwu = Meirirenwu::Instance()) {
        const bool jiesuo = Dangqiancundang().Jiesuomeirirenwu;
        Xianshi(renwu->meirirenwuobj, jiesuo);
        if (jiesuo) renwu->Jisuanrenwuwanchengdu(1);
    }
    if (Jiayuan* jiayuan = Jiayuan::Instance())
        Xianshi(jiayuan->yijianshouhuobutton, Dangqiancundang().Jiesuojiayuanyijianshouhuo);
    if (Guaiwuliebiaoscripts* guaiwu = Guaiwuliebiaoscripts::Instance()) guaiwu->Jianchacundang();
}

void Save::Jiazaijinxingzhongdeyouxi() {
    if (Zhukongscripts* zhukong = Zhukongscripts::Instance()) Xianshi(zhukong->duocundangbeijing, false);
    if (ShijieLiebiao* shijie = ShijieLiebiao::Instance()) {
        const GameData& cundang = Dangqiancundang();
        const Shijie* hang = cundang.Jiesuohuojian ? shijie->Chaxun(cundang.DQshijie) : nullptr;
        Xiewenben(shijie->chengzhentext, hang != nullptr ? hang->Name : std::string("城镇"));
    }

    Loadyouxizhong* load = Loadyouxizhong::Instance();
    Guaji* guaji = Guaji::Instance();
    const Load& yunxing = Dangqiancundang().loadcundang;
    if (!yunxing.youxikaishi || yunxing.wubaocunmoshi) {
        // A run in no-save mode is never resumed: it is dropped here, as the restart
        // button drops one. Kept as in progress, it would hold every manager in run mode
        // in town, and the save below would write it as a run without its mode, which the
        // next start would offer to continue.
        if (Zhandou* zhandou = Zhandou::Instance()) zhandou->youxikaishi = false;
        if (load != nullptr) Xianshi(load->jiazaibeijing, false);
        if (guaji != nullptr) guaji->kaishijishi = true;
        SaveGameData();
        return;
    }
    if (load != nullptr) Xianshi(load->jiazaibeijing, true);
    if (guaji != nullptr) guaji->kaishijishi = false;
}

bool Save::Jianceshuju(int32_t slot) const {
    const auto& slots = saveFile.Cundanglist;
    if (slot < 0 || slot >= Zuidacundangshu || slots.empty()) return true;
    if (static_cast<size_t>(slot) >= slots.size()) return true;
    return slots[static_cast<size_t>(slot)] == nullptr;
}

void Save::Juesuoduocundang() {
    if (saveFile.Jiesuoduocundang) return;
    saveFile.Jiesuoduocundang = true;
    SaveGameData();
}

void Save::SelectSlot(int32_t cundangwei, bool loadData) {
    if (Jianceshuju(cundangwei)) cundangwei = 0;
    saveFile.Dangqiancundang = cundangwei;
    if (!loadData || Jianceshuju(cundangwei)) return;

    // Held here: the save of the last step replaces the slot in the list.
    const std::shared_ptr<GameData> slot = saveFile.Cundanglist[static_cast<size_t>(cundangwei)];
    gameData.CopyFrom(slot.get());
    if (Renwujichushuxingscripts* renwu = Renwujichushuxingscripts::Instance())
        renwu->Duqushuju(slot->Jueselist);
    if (Juwaiziyuan* ziyuan = Juwaiziyuan::Instance()) {
        // The live record's own copy: the legacy lists it empties are the ones the next
        // save writes, so they are granted once and the migration finds them gone.
        ziyuan->LoadResourceData(gameData.resourceData);
        ziyuan->Kaijujianchaziyuan(&gameData);
    }
    if (Loadyouxizhong* load = Loadyouxizhong::Instance()) load->Youxizhongload(&gameData);
    if (slot->banben < dangqianbanben) Banbenjiance();
    // The choice shown without its handler, then applied once: applying it saves (outside
    // a run), so a loaded slot with heroes is written at once, migrated or not.
    if (Yinliang* yinliang = Yinliang::Instance()) {
        if (engine::Dropdown* xialatiao = yinliang->yinxiaoxialatiao.Get())
            xialatiao->SetValueWithoutNotify(slot->Yinxiao);
        yinliang->Gaibianyinxiao(slot->Yinxiao);
    }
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
    const engine::CryptoResult plain = DecryptBytes(cipherText, key, iv);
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
        engine::Log::Error(std::string("存档保存失败: ") + kMiyaoqueshi);
        return Baocunshibai(kMiyaoqueshi);
    }
    // A negative slot number names no slot, and one far past the list would grow it
    // without bound: refuse rather than write over another slot. Existing slots are
    // always saved, and the list grows up to the slot limit.
    const int32_t current = saveFile.Dangqiancundang;
    if (current < 0 ||
        (current >= Zuidacundangshu && static_cast<size_t>(current) >= saveFile.Cundanglist.size())) {
        engine::Log::Error("存档保存失败: 当前存档位无效 " + std::to_string(saveFile.Dangqiancundang));
        return Baocunshibai("当前存档位无效");
    }

    if (Juwaiziyuan* ziyuan = Juwaiziyuan::Instance()) cundang->resourceData = ziyuan->GetSaveData(cundang);
    cundang->banben = dangqianbanben;
    // The snapshot always goes into the live record, whichever record is saved.
    if (Loadyouxizhong* snapshot = Loadyouxizhong::Instance()) snapshot->Youxizhongsave(nullptr);

    // A slot appended only to reach a higher index is new, not old: written as a default
    // record it would read back as version 1 and be migrated from scratch when loaded.
    while (static_cast<int64_t>(saveFile.Cundanglist.size()) <= saveFile.Dangqiancundang) {
        auto padding = std::make_shared<GameData>();
        padding->banben = dangqianbanben;
        saveFile.Cundanglist.push_back(std::move(padding));
    }
    // The file holds no empty entry (one read from a damaged file): it would be written as
    // a default record of version 1 in the same way, so it becomes a new slot here, as it
    // will be when read back.
    for (std::shared_ptr<GameData>& entry : saveFile.Cundanglist) {
        if (entry != nullptr) continue;
        entry = std::make_shared<GameData>();
        entry->banben = dangqianbanben;
    }
    // Through the saved form, so the slot shares nothing with the record it came from.
    std::shared_ptr<GameData>& slot = saveFile.Cundanglist[static_cast<size_t>(saveFile.Dangqiancundang)];
    std::shared_ptr<GameData> replaced =
        std::exchange(slot, std::make_shared<GameData>(engine::Json::Copy(*cundang)));
    // `cundang` may be that very slot, and its caller goes on using it after the save: the
    // record stays alive (outside the list) until a later save replaces it in turn.
    if (replaced.get() == cundang) jiucundang_ = std::move(replaced);

    // The slot above is kept in memory whatever the files allow.
    if (bukefugai_) {
        engine::Log::Error("存档保存失败: " + *bukefugai_ + ",本次运行不写存档,以免覆盖它");
        return Baocunshibai(*bukefugai_);
    }
    if (!ClearNonFiles({Linshicundang, Zhucundang, Beifencundang}, "存档保存失败: "))
        return Baocunshibai("存档文件名被占用,无法移开");

    const WriteOutcome written =
        WriteTemporaryFile(Linshicundang, false, "存档保存失败: ", "存档写入失败:临时文件无效");
    switch (written.status) {
        case WriteStatus::Written:
            break;
        case WriteStatus::Raised:
            RestoreFromBackup();
            return Baocunshibai(Yuanyin(written.error, "写入存档失败"));
        case WriteStatus::Refused:
            return Baocunshibai("存档加密失败");
        case WriteStatus::Invalid:
            return Baocunshibai("写入的存档校验不符");
    }
    if (const engine::FileResult placed = PutInPlace(); !placed) {
        engine::Log::Error("存档保存失败: " + placed.message);
        RestoreFromBackup();
        return Baocunshibai(Yuanyin(placed.error, "存档文件无法移动"));
    }
    Xiewenben(baocuntishitext, "游戏已保存");
    Youxitongzhi();
    return true;
}

engine::FileResult Save::PutInPlace() {
    if (!FileExists(Zhucundang)) return Files().Move(Linshicundang, Zhucundang);
    if (!BackupMayBeReplaced()) return Files().Replace(Linshicundang, Zhucundang);
    return Files().ReplaceWithBackup(Linshicundang, Zhucundang, Beifencundang);
}

bool Save::BackupMayBeReplaced() {
    const engine::FileResult opened = Files().CanOpen(Beifencundang);
    if (opened || opened.error != engine::FileError::NoPermission) return true;
    engine::Log::Warning("备份无法打开(没有权限),不算损坏: a.dat.bak: " + opened.message);
    if (SetAside(Beifencundang, AsideReason::NoAccess)) return true;
    engine::Log::Error("备份 a.dat.bak 无法打开又无法移开: 这次保存不留备份,以免覆盖它");
    return false;
}

bool Save::Baocunshibai(std::string_view yuanyin) {
    Xiewenben(baocuntishitext, "保存失败：" + std::string(yuanyin));
    Youxitongzhi();
    return false;
}

Save::WriteOutcome Save::WriteTemporaryFile(std::string_view path, bool needSlot, std::string_view failure,
                                            std::string_view invalid) {
    const engine::FileValue<std::string> cipher = Encrypt(engine::Json::ToText(saveFile), encryptionKey, iv);
    if (!cipher) {
        engine::Log::Error(std::string(failure) + cipher.message);
        return {WriteStatus::Refused};
    }
    if (engine::FileResult w = Files().WriteAllText(path, *cipher.value); !w) {
        engine::Log::Error(std::string(failure) + w.message);
        return {WriteStatus::Raised, w.error};
    }
    engine::FileResult raised = engine::FileResult::Success();
    if (!CheckWritten(path, *cipher.value, needSlot, raised)) {
        if (!raised) {
            engine::Log::Error(std::string(failure) + raised.message);
            return {WriteStatus::Raised, raised.error};
        }
        // Read back whole but wrong: nothing a fallback could use.
        Files().Delete(path);
        engine::Log::Error(std::string(invalid));
        return {WriteStatus::Invalid};
    }
    return {WriteStatus::Written};
}

bool Save::CheckWritten(std::string_view path, std::string_view expected, bool needSlot,
                        engine::FileResult& raised) {
    if (!FileExists(path)) return false;
    const auto length = Files().Length(path);
    if (!length) {
        raised = engine::FileResult::Failure(length.message, length.error);
        return false;
    }
    if (*length.value <= 0) return false;
    const auto text = Files().ReadAllText(path);
    if (!text) {
        raised = engine::FileResult::Failure(text.message, text.error);
        return false;
    }
    // The disk holds exactly what was written, which was made from a file in memory: it
    // decrypts and parses as that file. Only a file that must hold a slot is parsed.
    if (!needSlot && *text.value == expected) return true;
    // Text that does not decrypt is a failure raised on the way; text that decrypts but
    // is not what was written is no good either, even when it happens to parse.
    const auto plain = Decrypt(*text.value, encryptionKey, iv);
    if (!plain) {
        raised = engine::FileResult::Failure(plain.message);
        return false;
    }
    if (*text.value != expected) return false;
    const std::optional<SaveFile> parsed = engine::Json::FromText<SaveFile>(*plain.value);
    return parsed.has_value() && (!needSlot || !parsed->Cundanglist.empty());
}

void Save::RestoreFromBackup() {
    // The main file may well be intact (the failure came before the replace): putting
    // the backup over it would take the player back one save.
    const ReadOutcome main = ReadSaveFile(Zhucundang);
    if (main.status == ReadStatus::Current || main.status == ReadStatus::OldFormat) return;
    // Not ours to replace: it is intact as far as anyone knows.
    if (main.status == ReadStatus::NoAccess) return;
    if (!FileExists(Beifencundang)) return;
    // The backup never goes over the main file in place: an unreadable one goes aside
    // first, and where it cannot (a read-only folder) it stays as it is.
    if (main.status != ReadStatus::Missing && !SetAside(Zhucundang)) {
        engine::Log::Error("从备份恢复存档失败: 读不出的 a.dat 无法移开,不用备份覆盖它");
        return;
    }
    if (engine::FileResult copied = Files().Copy(Beifencundang, Zhucundang, /*overwrite=*/false); !copied) {
        engine::Log::Error("从备份恢复存档失败: " + copied.message);
        return;
    }
    engine::Log::Warning("已从 a.dat.bak 恢复存档");
}

void Save::Banbenjiance() {
    Banbenqianyi::Qianyi(gameData, saveFile);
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
    using Read = engine::FileStore::TextRead::Status;
    ReadOutcome outcome;
    engine::FileStore::TextRead read = Files().ReadAllTextUpTo(path, Zuidacundangzijie);
    switch (read.status) {
        case Read::Missing:
            return outcome;
        case Read::NotAFile:
            outcome.status = ReadStatus::NotAFile;
            outcome.kind = read.kind;
            return outcome;
        case Read::TooLarge:
            outcome.status = ReadStatus::TooLarge;
            outcome.size = read.size;
            return outcome;
        case Read::NoAccess:
        case Read::Failed:
            outcome.status = read.status == Read::NoAccess ? ReadStatus::NoAccess : ReadStatus::Failed;
            outcome.message = std::move(read.message);
            return outcome;
        case Read::Read:
            break;
    }
    if (IsBlank(read.text)) {
        outcome.status = ReadStatus::Empty;
        return outcome;
    }
    const engine::CryptoResult decrypted = DecryptBytes(read.text, encryptionKey, iv);
    if (!decrypted) {
        outcome.status = ReadStatus::Failed;
        outcome.message = decrypted.message;
        return outcome;
    }
    std::string_view plain(reinterpret_cast<const char*>(decrypted.bytes.data()), decrypted.bytes.size());
    if (plain.starts_with("\xEF\xBB\xBF")) plain.remove_prefix(3);
    // The game only ever writes valid UTF-8. Garbled bytes (a flipped bit garbles a whole
    // block) would otherwise become U+FFFD inside a string and the text still parse, as
    // other data.
    if (!engine::Utf8::IsValid(plain)) {
        outcome.status = ReadStatus::Unrecognised;
        outcome.message = "解密后的文本不是有效的 UTF-8";
        return outcome;
    }
    if (IsBlank(plain)) {
        outcome.status = ReadStatus::EmptyPlain;
        return outcome;
    }
    // Slots past the limit are cut from the text before it is read, so that a file of
    // thousands of tiny slots never becomes thousands of records.
    const std::optional<engine::Json::ArrayCut> cut =
        engine::Json::KeepFirstElements(plain, "Cundanglist", static_cast<size_t>(Zuidacundangshu));
    const std::string_view json = cut ? std::string_view(cut->text) : plain;
    if (std::optional<SaveFile> file = engine::Json::FromText<SaveFile>(json);
        file && !file->Cundanglist.empty()) {
        outcome.slots = cut ? cut->elements : file->Cundanglist.size();
        // What the cut could not see (a member name written with escapes) is cut here.
        if (file->Cundanglist.size() > static_cast<size_t>(Zuidacundangshu))
            file->Cundanglist.resize(static_cast<size_t>(Zuidacundangshu));
        outcome.status = ReadStatus::Current;
        outcome.file = std::move(file);
        return outcome;
    }
    // Any object reads as a slot: a file that is not a SaveFile with slots is taken as
    // the old format, which held one slot and no file root.
    if (std::optional<GameData> slot = engine::Json::FromText<GameData>(json)) {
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

Save::ReadOutcome Save::ReadAndReport(std::string_view path) {
    ReadOutcome outcome = ReadSaveFile(path);
    const std::string name(path);
    switch (outcome.status) {
        case ReadStatus::Missing:
            break;
        case ReadStatus::Empty:
            engine::Log::Warning("存档文件为空: " + name);
            break;
        case ReadStatus::EmptyPlain:
            engine::Log::Warning("存档解密后为空: " + name);
            break;
        case ReadStatus::Unrecognised:
            engine::Log::Warning("存档内容无法识别: " + name +
                                 (outcome.message.empty() ? std::string() : " (" + outcome.message + ")"));
            break;
        case ReadStatus::Failed:
            engine::Log::Error("读取存档失败 " + name + ": " + outcome.message);
            break;
        case ReadStatus::NotAFile:
            engine::Log::Warning("存档读不出: " + name + " 是" + KindText(outcome.kind) + ",不是文件");
            break;
        case ReadStatus::TooLarge:
            engine::Log::Warning("存档文件过大,未读取: " + name + " 有 " + std::to_string(outcome.size) +
                                 " 字节,上限 " + std::to_string(Zuidacundangzijie) + " 字节");
            break;
        case ReadStatus::NoAccess:
            engine::Log::Error("存档无法打开(没有权限),不算损坏: " + name + ": " + outcome.message);
            break;
        case ReadStatus::OldFormat:
            engine::Log::Warning("检测到旧格式存档，已迁移: " + name);
            break;
        case ReadStatus::Current:
            if (outcome.slots > static_cast<size_t>(Zuidacundangshu)) {
                const std::string limit = std::to_string(Zuidacundangshu);
                engine::Log::Warning(
                    "存档位超过上限 " + limit + " 个: " + name + " 有 " + std::to_string(outcome.slots) +
                    " 个,只读入前 " + limit + " 个,舍弃其余 " +
                    std::to_string(outcome.slots - static_cast<size_t>(Zuidacundangshu)) + " 个");
            }
            break;
    }
    return outcome;
}

bool Save::TryLoadSaveFileFromPath(std::string_view filePath, std::optional<SaveFile>& result,
                                   bool& isOldFormat) {
    result.reset();
    isOldFormat = false;
    ReadOutcome outcome = ReadAndReport(RelativePath(filePath));
    if (outcome.status != ReadStatus::Current && outcome.status != ReadStatus::OldFormat) return false;
    isOldFormat = outcome.status == ReadStatus::OldFormat;
    result = std::move(outcome.file);
    return true;
}

void Save::LoadGameData(int32_t cundangwei, bool loadData) {
    ReadSaveFileWithFallbacks();
    SelectSlot(cundangwei, loadData);
}

void Save::ReadSaveFileWithFallbacks() {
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

    // The files are tried in turn; what each one was decides what may be done with it.
    const auto readable = [](const ReadOutcome& o) {
        return o.status == ReadStatus::Current || o.status == ReadStatus::OldFormat;
    };
    ReadOutcome outcome = ReadAndReport(Zhucundang);
    std::string_view source = Zhucundang;
    const bool mainLocked = outcome.status == ReadStatus::NoAccess;
    bool backupLocked = false;
    bool backupUnreadable = false;
    if (!readable(outcome)) {
        ReadOutcome backup = ReadAndReport(Beifencundang);
        ReadOutcome temporary = ReadAndReport(Linshicundang);
        backupLocked = backup.status == ReadStatus::NoAccess;
        backupUnreadable = !readable(backup) && !backupLocked;
        if (readable(backup) && TemporaryIsNewest(temporary)) {
            // A save cut off between its checked write and the rename that puts it in place.
            outcome = std::move(temporary);
            source = Linshicundang;
            engine::Log::Warning("主存档 a.dat 无效，已从较新的 a.dat.tmp 加载");
        } else if (readable(backup)) {
            outcome = std::move(backup);
            source = Beifencundang;
            engine::Log::Warning("主存档 a.dat 无效，已从 a.dat.bak 加载");
        } else {
            outcome = std::move(temporary);
            source = Linshicundang;
            if (readable(outcome)) engine::Log::Warning("主存档和备份均无效，已从 a.dat.tmp 加载");
        }
    }
    // A main file that may not be opened is intact as far as anyone knows: this run
    // reads what it can beside it, and neither moves it nor writes over it.
    bukefugai_.reset();
    if (mainLocked) bukefugai_ = "存档文件 a.dat 无法打开(没有权限)";

    if (readable(outcome)) {
        const bool oldFormat = outcome.status == ReadStatus::OldFormat;
        const bool cut = outcome.slots > static_cast<size_t>(Zuidacundangshu);
        saveFile = std::move(*outcome.file);
        if (source != Zhucundang) {
            // The files tried that cannot be read now are kept aside, so neither the
            // write-back nor the backups of the next saves can replace them; an older
            // backup beside a newer temporary file stays the backup.
            if (!mainLocked) SetAside(Zhucundang);
            if (backupUnreadable) SetAside(Beifencundang);
        }
        // The file as it was, every slot in it, stays beside the shorter one written
        // back; one that cannot be kept aside must not be replaced by a save either.
        if (cut && !SetAside(source, AsideReason::TooManySlots))
            bukefugai_ = "存档位超过上限的原存档 " + std::string(source) + " 无法留存";
        if ((oldFormat || cut || source != Zhucundang) && !bukefugai_) WriteBack(source, oldFormat);
    } else {
        // Whatever is there cannot be read now, but it is all the player had: keep it
        // under another name, so the new file's first saves cannot replace it.
        if (!mainLocked) SetAside(Zhucundang);
        if (!backupLocked) SetAside(Beifencundang);
        // `outcome` is the temporary file's here: every file was tried.
        if (outcome.status != ReadStatus::NoAccess) SetAside(Linshicundang);
        engine::Log::Warning("没有可用存档，创建新存档");
        saveFile = SaveFile();
        GameData fresh;
        fresh.banben = dangqianbanben;
        saveFile.Cundanglist.push_back(std::make_unique<GameData>(engine::Json::Copy(fresh)));
        saveFile.Dangqiancundang = 0;
        SaveGameData(&fresh, true);
    }

    RepairSlotList();
}

bool Save::TemporaryIsNewest(const ReadOutcome& temporary) {
    if (temporary.status != ReadStatus::Current) return false;
    // A temporary file that failed its save long ago must not win over a later backup;
    // where the times cannot be told, the backup serves as it always did.
    const engine::FileValue<int64_t> written = Files().ModifiedTime(Linshicundang);
    const engine::FileValue<int64_t> backedUp = Files().ModifiedTime(Beifencundang);
    return written.ok() && backedUp.ok() && *written.value >= *backedUp.value;
}

void Save::WriteBack(std::string_view source, bool oldFormat) {
    if (!ClearNonFiles({Huifucundang, Zhucundang, Beifencundang}, "恢复写回主存档失败: ")) return;
    if (WriteTemporaryFile(Huifucundang, true, "恢复写回主存档失败: ", "恢复写回主存档失败：临时文件校验无效")
            .status != WriteStatus::Written)
        return;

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

bool Save::SetAside(std::string_view path, AsideReason reason) {
    if (!Occupied(path)) return true;
    struct Mingcheng {
        const char* houzhui;  // the new name's suffix, before the stamp
        const char* shi;      // what the file is, for the log
        const char* shibai;   // the log's start when it cannot be moved
    };
    const Mingcheng m =
        reason == AsideReason::Unreadable ? Mingcheng{".damaged-", "读不出的存档 ", "无法移开读不出的存档 "}
        : reason == AsideReason::TooManySlots
            ? Mingcheng{".toomanyslots-", "存档位超过上限的原存档 ", "无法留存存档位超过上限的原存档 "}
            : Mingcheng{".unreadable-", "无法打开的存档 ", "无法移开无法打开的存档 "};
    const std::string name(path);
    const std::string base = name + m.houzhui + std::to_string(engine::Time::UtcNow());
    std::string target = base;
    for (int n = 1; Occupied(target) && n < 1000; ++n) target = base + "-" + std::to_string(n);
    // The entry itself is renamed, whatever it is: a link as the link, never what it
    // points at.
    if (engine::FileResult moved = Files().MoveEntry(path, target); !moved) {
        engine::Log::Error(m.shibai + name + ": " + moved.message);
        return false;
    }
    engine::Log::Warning(m.shi + name + " 已移至 " + target);
    return true;
}

bool Save::ClearNonFiles(std::initializer_list<const char*> paths, std::string_view failure) {
    using Kind = engine::FileStore::EntryKind;
    for (const char* path : paths) {
        // One that cannot be looked at is left to the steps that use it, which say why.
        const auto kind = Files().KindOf(path);
        if (!kind.ok() || *kind.value == Kind::Missing || *kind.value == Kind::File) continue;
        const std::string what = std::string(path) + " 是" + KindText(*kind.value) + ",不是文件";
        engine::Log::Warning("存档路径被占用: " + what);
        if (!SetAside(path)) {
            engine::Log::Error(std::string(failure) + what + ",又无法移开,存档不能写入");
            return false;
        }
    }
    return true;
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
    } else if (slots.front() == nullptr && static_cast<int64_t>(slots.size()) >= Zuidacundangshu) {
        // A full list has no room for one more: growing it past the limit would make the
        // next start drop its last slot. The empty entry holds nothing, so it is filled.
        slots.front() = std::move(fresh);
    } else if (slots.front() == nullptr) {
        slots.insert(slots.begin(), std::move(fresh));
        // The slots moved up by one; the current index follows the slot it named.
        if (current > 0) ++current;
    }
}
