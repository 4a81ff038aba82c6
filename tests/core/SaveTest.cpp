#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameData.h"
#include "core/Renwujichushuxingscripts.h"
#include "core/SX.h"
#include "core/Save.h"
#include "core/SaveFile.h"
#include "engine/Context.h"
#include "engine/Crypto.h"
#include "engine/FileStore.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "items/Wupin.h"
#include "skills/Choujiang.h"
#include "tests/core/SaveFixture.h"
#include "tests/engine/SceneProbe.h"

namespace {

using Op = engine::FileStore::Operation;

class SaveTest : public SaveFixture {};

// A hero in the slot and two saves, so that a main file and its backup both exist.
void SaveTwice(Save& save) {
    save.gameData.Jueselist.push_back(SX{});
    for (int32_t n = 1; n <= 2; ++n) {
        save.gameData.leijitianshu = n;
        ASSERT_TRUE(save.SaveGameData());
    }
}

TEST_F(SaveTest, EncryptDecryptRoundTripAndRefusals) {
    const std::string plain = "{\"Cundangmingcheng\":\"存档一\"}";
    const auto cipher = Save::Encrypt(plain, kKey, kIv);
    ASSERT_TRUE(cipher.ok());
    // One line of standard base64 with whole blocks under it.
    for (char c : *cipher.value) {
        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '=') << c;
    }
    EXPECT_EQ(engine::Crypto::Base64Decode(*cipher.value).bytes.size() % 16, 0u);
    EXPECT_EQ(Save::Decrypt(*cipher.value, kKey, kIv).ValueOr(""), plain);

    // A byte-order mark in front of the plain text is dropped on reading.
    EXPECT_EQ(Save::Decrypt(Seal("\xEF\xBB\xBF" + plain), kKey, kIv).ValueOr(""), plain);

    const std::string otherKey = "999999999999999999999999";
    const struct {
        const char* name;
        std::string text;
        std::string key;
        std::string iv;
    } refused[] = {
        {"stray character", "@@@@", kKey, kIv},
        {"not whole blocks", engine::Crypto::Base64Encode(std::vector<uint8_t>(15, 1)), kKey, kIv},
        {"truncated base64", cipher.value->substr(0, cipher.value->size() - 3), kKey, kIv},
        {"short key", *cipher.value, "123", kIv},
        {"short iv", *cipher.value, kKey, "abc"},
    };
    for (const auto& c : refused) {
        const auto result = Save::Decrypt(c.text, c.key, c.iv);
        EXPECT_FALSE(result.ok()) << c.name;
        EXPECT_FALSE(result.message.empty()) << c.name;
    }
    // A wrong key either fails the padding or gives other bytes, never the plain text.
    EXPECT_NE(Save::Decrypt(*cipher.value, otherKey, kIv).ValueOr(""), plain);
    EXPECT_FALSE(Save::Encrypt(plain, "123", kIv).ok());
}

TEST_F(SaveTest, SaveThenLoadInANewStartRoundTrips) {
    std::string written;
    {
        engine::Context first(InFolder(StartFolder()));
        Configure(first);
        Save* s = Save::Instance();
        s->gameData.Jueselist.push_back(SX{});
        s->gameData.leijitianshu = 7;
        s->gameData.Cundangmingcheng = "我的存档";
        s->gameData.Jueselist[0].ID = 3;
        ASSERT_TRUE(s->SaveGameData());
        EXPECT_EQ(s->gameData.banben, Save::dangqianbanben);

        // The first save moves the checked temporary file into place: no backup yet.
        engine::FileStore& files = first.GetFiles();
        EXPECT_TRUE(files.Exists(Save::Zhucundang).ValueOr(false));
        EXPECT_FALSE(files.Exists(Save::Linshicundang).ValueOr(true));
        EXPECT_FALSE(files.Exists(Save::Beifencundang).ValueOr(true));
        const GameData& slot = *s->saveFile.Cundanglist[0];
        EXPECT_EQ(slot.banben, Save::dangqianbanben);
        EXPECT_EQ(slot.Cundangmingcheng, "我的存档");
        ASSERT_EQ(slot.Jueselist.size(), 1u);
        EXPECT_EQ(slot.Jueselist[0].ID, 3);
        written = engine::Json::ToText(slot);

        // The slot is a copy: changing the live record afterwards does not reach it.
        s->gameData.leijitianshu = 99;
        EXPECT_EQ(s->saveFile.Cundanglist[0]->leijitianshu, 7);
    }

    engine::Context next(InFolder(StartFolder()));
    Configure(next);
    Save* again = Save::Instance();
    again->LoadGameData(0, false);
    ASSERT_EQ(again->saveFile.Cundanglist.size(), 1u);
    EXPECT_EQ(engine::Json::ToText(*again->saveFile.Cundanglist[0]), written);
    EXPECT_EQ(again->saveFile.Cundanglist[0]->Cundangmingcheng, "我的存档");
    EXPECT_EQ(next.GetLog().Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(next.GetLog().Count(engine::LogLevel::Error), 0u);
}

// Components torn down after Save may still reach the slot from their OnDestroy. The
// probe's root comes after Save's and before the managers it calls, so when the scene is
// torn down its OnDestroy runs with Save gone and the managers still there.
TEST_F(SaveTest, LateCallsDuringTeardownWriteNowhere) {
    // What the late calls below write, none of which a blank record holds.
    const auto blank = [](const GameData& d) {
        return d.leijitianshu == 0 && d.Jueselist.empty() && d.ShijieBeibaoList.empty() &&
               d.Jinenglist.empty();
    };
    engine::Scene& scene = ctx.GetScene();
    scene.RunFrame(1.0f / 60.0f);  // past the start-up, which enters the new file's slot
    EXPECT_EQ(&Save::Dangqiancundang(), &save->gameData);
    SaveWithCounter(5);
    const std::string file = Raw(Save::Zhucundang);

    auto* probe = scene.CreateObject("Probe")->AddComponent<engine::testing::Probe>(
        engine::testing::NewJournal(), "late");
    Wupin* wupin = Wupin::Instance();
    Renwujichushuxingscripts* renwu = Renwujichushuxingscripts::Instance();
    Choujiang* choujiang = Choujiang::Instance();
    bool ran = false;
    probe->onDestroy = [&](engine::testing::Probe&) {
        ran = true;
        EXPECT_EQ(Save::Instance(), nullptr);
        GameData& first = Save::Dangqiancundang();
        first.leijitianshu = 99;
        first.Jueselist.push_back(SX{});
        wupin->Tianjiawupin(24, 3);
        renwu->Jiesuojuese(0);
        renwu->Zengjiajingyan(0, 500, Expleixing::Quanbu);
        choujiang->Tianjiayongjiujineng(5, 1, true);
        choujiang->Kaishichoujiang(1, false);

        // Every late call got a blank record of its own: none of those writes shows, and
        // the record handed out first still holds what was written to it.
        const GameData& later = Save::Dangqiancundang();
        EXPECT_NE(&later, &first);
        EXPECT_TRUE(blank(later));
        EXPECT_EQ(wupin->Zongshuliang(24), 0);
        EXPECT_EQ(first.leijitianshu, 99);
    };
    scene.Reload();
    scene.RunFrame(1.0f / 60.0f);
    ASSERT_TRUE(ran);

    // Nothing reached the file, and the next scene's live slot is a record of its own.
    EXPECT_EQ(Raw(Save::Zhucundang), file);
    EXPECT_FALSE(Exists(Save::Linshicundang));
    EXPECT_EQ(&Save::Dangqiancundang(), &Save::Instance()->gameData);
    EXPECT_TRUE(blank(Save::Dangqiancundang()));
}

TEST_F(SaveTest, UnforcedSaveWithoutHeroesDoesNothing) {
    ASSERT_TRUE(save->gameData.Jueselist.empty());
    EXPECT_FALSE(save->SaveGameData());
    EXPECT_FALSE(Exists(Save::Zhucundang));
    EXPECT_FALSE(Exists(Save::Linshicundang));
    EXPECT_EQ(save->gameData.banben, 1);
    EXPECT_TRUE(save->saveFile.Cundanglist.empty());
    EXPECT_TRUE(ctx.GetLog().Lines().empty());

    EXPECT_TRUE(save->SaveGameData(nullptr, true));
    EXPECT_EQ(save->gameData.banben, Save::dangqianbanben);
    EXPECT_EQ(Counter(Save::Zhucundang), 0);
}

TEST_F(SaveTest, SuccessiveSavesKeepThePreviousFileAsBackup) {
    for (int32_t n = 1; n <= 3; ++n) {
        SaveWithCounter(n);
        EXPECT_EQ(Counter(Save::Zhucundang), n);
        EXPECT_EQ(Counter(Save::Beifencundang), n == 1 ? -1 : n - 1);
        EXPECT_FALSE(Exists(Save::Linshicundang));
    }
}

TEST_F(SaveTest, SavingAnotherRecordStillStampsAndCopiesIt) {
    GameData other;
    other.leijitianshu = 42;
    other.Jueselist.push_back(SX{});
    ASSERT_TRUE(save->SaveGameData(&other));
    EXPECT_EQ(other.banben, Save::dangqianbanben);
    EXPECT_EQ(Counter(Save::Zhucundang), 42);
    // The live record is not the one saved.
    EXPECT_EQ(save->gameData.banben, 1);
}

TEST_F(SaveTest, SavingTheCurrentSlotItselfKeepsItAliveForTheCaller) {
    auto slot = std::make_shared<GameData>();
    slot->Jueselist.push_back(SX{});
    slot->leijitianshu = 3;
    save->saveFile.Cundanglist.push_back(slot);
    GameData* record = slot.get();
    const std::weak_ptr<GameData> watch = slot;
    slot.reset();  // the list holds the only reference, as after reading a file

    ASSERT_TRUE(save->SaveGameData(record, true));
    // The list holds a new copy; the record passed in still exists and is not in it.
    EXPECT_FALSE(watch.expired());
    EXPECT_NE(save->saveFile.Cundanglist[0].get(), record);
    EXPECT_EQ(record->banben, Save::dangqianbanben);
    record->leijitianshu = 4;
    EXPECT_EQ(save->saveFile.Cundanglist[0]->leijitianshu, 3);

    // Saving it once more still leaves it alive; the copy it replaces is not kept.
    const std::weak_ptr<GameData> firstCopy = save->saveFile.Cundanglist[0];
    ASSERT_TRUE(save->SaveGameData(record, true));
    EXPECT_FALSE(watch.expired());
    EXPECT_TRUE(firstCopy.expired());
    EXPECT_EQ(Counter(Save::Zhucundang), 4);
}

TEST_F(SaveTest, CurrentSlotPastTheListAppendsNewSlots) {
    for (int i = 0; i < 2; ++i) save->saveFile.Cundanglist.push_back(std::make_unique<GameData>());
    save->saveFile.Dangqiancundang = 3;
    SaveWithCounter(5);
    ASSERT_EQ(save->saveFile.Cundanglist.size(), 4u);
    // The slot in between is new, not old: at the current version, so loading it later
    // runs no migration over a blank record.
    ASSERT_NE(save->saveFile.Cundanglist[2], nullptr);
    EXPECT_EQ(save->saveFile.Cundanglist[2]->banben, Save::dangqianbanben);
    EXPECT_TRUE(save->saveFile.Cundanglist[2]->Jueselist.empty());
    EXPECT_EQ(save->saveFile.Cundanglist[3]->leijitianshu, 5);

    const auto file = Parsed(Save::Zhucundang);
    ASSERT_TRUE(file.has_value());
    ASSERT_EQ(file->Cundanglist.size(), 4u);
    ASSERT_NE(file->Cundanglist[2], nullptr);
    EXPECT_EQ(file->Cundanglist[2]->banben, Save::dangqianbanben);
    EXPECT_EQ(file->Cundanglist[3]->leijitianshu, 5);
}

TEST_F(SaveTest, CurrentSlotOutsideTheLimitIsRefusedWithoutTouchingFiles) {
    SaveWithCounter(1);
    const std::string before = Raw(Save::Zhucundang);
    for (int32_t slot : {-1, Save::Zuidacundangshu, 2147483647}) {
        save->saveFile.Dangqiancundang = slot;
        EXPECT_FALSE(save->SaveGameData()) << slot;
        EXPECT_LE(save->saveFile.Cundanglist.size(), 1u) << slot;
    }
    EXPECT_EQ(Raw(Save::Zhucundang), before);
    EXPECT_TRUE(Logged("存档保存失败: 当前存档位无效"));
}

TEST_F(SaveTest, ToastShowsForTwoSecondsAndRestartsOnASecondSave) {
    engine::Scene& scene = ctx.GetScene();
    engine::Object* toast = scene.CreateObject("baocuntishi");
    engine::Text* label = toast->AddComponent<engine::Text>();
    toast->SetActive(false);
    save->baocuntishiobj = toast;
    save->baocuntishitext = label;

    SaveWithCounter(1);
    EXPECT_TRUE(toast->activeSelf());
    EXPECT_EQ(label->text, "游戏已保存");
    for (int i = 0; i < 15; ++i) scene.RunFrame(0.1f);  // 1.5 s
    EXPECT_TRUE(toast->activeSelf());

    SaveWithCounter(2);
    for (int i = 0; i < 15; ++i) scene.RunFrame(0.1f);  // 3 s after the first save
    EXPECT_TRUE(toast->activeSelf());
    for (int i = 0; i < 6; ++i) scene.RunFrame(0.1f);  // 2.1 s after the second
    EXPECT_FALSE(toast->activeSelf());

    // A save that does not write shows nothing.
    label->text.clear();
    save->gameData.Jueselist.clear();
    EXPECT_FALSE(save->SaveGameData());
    EXPECT_FALSE(toast->activeSelf());
    EXPECT_TRUE(label->text.empty());
}

// A save that fails says so on the toast, every time, with the reason, and never that
// the game was saved; the next save that succeeds says that again.
TEST_F(SaveTest, AFailedSaveSaysWhyOnTheToastEveryTime) {
    using E = engine::FileError;
    const auto fail = [](Op op, E cause) {
        return [op, cause](engine::Context& c) { c.GetFiles().FailNext(op, 1, "injected", cause); };
    };
    const struct {
        const char* name;
        std::function<void(engine::Context&)> fault;
        const char* shown;
    } cases[] = {
        {"disk full", fail(Op::WriteText, E::NoSpace), "保存失败：磁盘空间不足"},
        {"past the size limit", fail(Op::WriteText, E::SizeLimit), "保存失败：文件大小超出限制"},
        {"no permission", fail(Op::WriteText, E::NoPermission), "保存失败：没有写入权限"},
        {"read back fails", fail(Op::ReadText, E::Other), "保存失败：写入存档失败"},
        {"not there when checked", fail(Op::Exists, E::Other), "保存失败：写入的存档校验不符"},
        {"cannot be moved", fail(Op::Replace, E::Other), "保存失败：存档文件无法移动"},
        {"no room for the backup", fail(Op::LinkOrCopy, E::NoSpace), "保存失败：磁盘空间不足"},
        {"a folder at the temporary name that stays",
         [](engine::Context& c) {
             std::filesystem::create_directories(c.DataFolder() / Save::Linshicundang);
             c.GetFiles().FailNext(Op::Move, 1, "injected");
         },
         "保存失败：存档文件名被占用,无法移开"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Game local;
        Save* s = local.save;
        engine::Scene& scene = local.context.GetScene();
        engine::Object* toast = scene.CreateObject("baocuntishi");
        s->baocuntishiobj = toast;
        s->baocuntishitext = toast->AddComponent<engine::Text>();
        ASSERT_NO_FATAL_FAILURE(SaveTwice(*s));
        for (int attempt = 0; attempt < 2; ++attempt) {
            for (int i = 0; i < 21; ++i) scene.RunFrame(0.1f);
            ASSERT_FALSE(toast->activeSelf());
            c.fault(local.context);
            EXPECT_FALSE(s->SaveGameData());
            EXPECT_TRUE(toast->activeSelf());
            EXPECT_EQ(s->baocuntishitext->text, c.shown);
        }
        std::filesystem::remove_all(local.context.DataFolder() / Save::Linshicundang);
        EXPECT_TRUE(s->SaveGameData());
        EXPECT_EQ(s->baocuntishitext->text, "游戏已保存");
    }

    // Saves refused before any file is written say why all the same.
    engine::Object* toast = ctx.GetScene().CreateObject("baocuntishi");
    save->baocuntishiobj = toast;
    save->baocuntishitext = toast->AddComponent<engine::Text>();
    save->saveFile.Dangqiancundang = -1;
    PrepareLive(1);
    EXPECT_FALSE(save->SaveGameData());
    EXPECT_EQ(save->baocuntishitext->text, "保存失败：当前存档位无效");
    engine::Context bare;
    Save* s = Save::Instance();
    s->baocuntishitext = bare.GetScene().CreateObject("baocuntishi")->AddComponent<engine::Text>();
    s->gameData.Jueselist.push_back(SX{});
    EXPECT_FALSE(s->SaveGameData());
    EXPECT_EQ(s->baocuntishitext->text, "保存失败：存档密钥配置缺失或无效");
}

// A backup that may not be opened is the only copy of what it holds: the saves after
// it never write over it. It goes aside as "a.dat.bak.unreadable-STAMP"; where it cannot
// be moved either, it stays, and the saves replace the main file without a backup.
TEST_F(SaveTest, ABackupThatMayNotBeOpenedIsNeverReplaced) {
    using E = engine::FileError;
    for (const bool movable : {true, false}) {
        SCOPED_TRACE(movable ? "set aside" : "cannot be moved");
        Game local;
        Save* s = local.save;
        engine::FileStore& files = local.files;
        ASSERT_NO_FATAL_FAILURE(SaveTwice(*s));
        const std::string backup = files.ReadAllText(Save::Beifencundang).ValueOr("");
        const std::string aside = std::string(Save::Beifencundang) + ".unreadable-" + std::to_string(kNow);
        // As long as it stays at its name it cannot be opened.
        files.FailNext(Op::CanOpen, movable ? 1 : 2, "locked", E::NoPermission);
        if (!movable) files.FailNext(Op::Move, 2, "read-only");
        for (int32_t n = 3; n <= 4; ++n) {
            s->gameData.leijitianshu = n;
            ASSERT_TRUE(s->SaveGameData());
            EXPECT_EQ(Counter(files, Save::Zhucundang), n);
        }
        EXPECT_EQ(files.ReadAllText(movable ? aside : std::string(Save::Beifencundang)).ValueOr(""), backup);
        if (movable) {
            EXPECT_EQ(Counter(files, Save::Beifencundang), 3);
        } else {
            EXPECT_FALSE(files.Exists(aside).ValueOr(true));
            EXPECT_TRUE(local.context.GetLog().Contains("备份 a.dat.bak 无法打开又无法移开"));
        }
    }
}

// Faults during a save. Every case starts from two good saves (main 2, backup 1) and
// attempts save 3.
TEST_F(SaveTest, FailuresDuringASaveKeepTheNewestReadableFile) {
    struct Case {
        const char* name;
        enum class Before { Nothing, DeleteMain, DamageMain } before;
        std::vector<std::pair<Op, int>> faults;
        bool saved;
        std::vector<const char*> logged;
        int32_t main;    // counter in the main file afterwards, -1 unreadable or missing
        int32_t backup;  // counter in the backup afterwards
        bool tmpLeft;
    };
    using B = Case::Before;
    const Case cases[] = {
        // The write fails: the intact main file must not be rolled back to the backup.
        {"write fails", B::Nothing, {{Op::WriteText, 1}}, false, {"存档保存失败: injected"}, 2, 1, false},
        {"read-back fails", B::Nothing, {{Op::ReadText, 1}}, false, {"存档保存失败: injected"}, 2, 1, true},
        {"length fails", B::Nothing, {{Op::Length, 1}}, false, {"存档保存失败: injected"}, 2, 1, true},
        {"check finds no file",
         B::Nothing,
         {{Op::Exists, 1}},
         false,
         {"存档写入失败:临时文件无效"},
         2,
         1,
         false},
        // The replace fails at any of its steps: the main file stays in place, never
        // copied over in place (a kill in the copy would leave it cut short).
        {"replace fails",
         B::Nothing,
         {{Op::ReplaceWithBackup, 1}},
         false,
         {"存档保存失败: injected"},
         2,
         1,
         true},
        {"the backup's second name fails",
         B::Nothing,
         {{Op::LinkOrCopy, 1}},
         false,
         {"存档保存失败: injected"},
         2,
         1,
         true},
        {"a rename fails", B::Nothing, {{Op::Replace, 1}}, false, {"存档保存失败: injected"}, 2, 1, true},
        // Main missing: a first-save move that fails restores the backup.
        {"missing main restored",
         B::DeleteMain,
         {{Op::Move, 1}},
         false,
         {"存档保存失败: injected", "已从 a.dat.bak 恢复存档"},
         1,
         1,
         true},
        {"damaged main restored",
         B::DamageMain,
         {{Op::WriteText, 1}},
         false,
         {"存档保存失败: injected", "已从 a.dat.bak 恢复存档"},
         1,
         1,
         false},
        // The backup never goes over an unreadable main file in place: one that cannot be
        // moved aside (as in a read-only folder) stays as it is.
        {"damaged main that cannot be moved",
         B::DamageMain,
         {{Op::WriteText, 1}, {Op::Move, 1}},
         false,
         {"存档保存失败: injected", "从备份恢复存档失败: 读不出的 a.dat 无法移开,不用备份覆盖它"},
         -1,
         1,
         false},
        {"restore fails",
         B::DeleteMain,
         {{Op::Move, 1}, {Op::Copy, 1}},
         false,
         {"存档保存失败: injected", "从备份恢复存档失败: injected"},
         -1,
         1,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game local;
        Save* s = local.save;
        engine::FileStore& files = local.files;
        ASSERT_NO_FATAL_FAILURE(SaveTwice(*s));
        if (c.before == B::DeleteMain) {
            ASSERT_TRUE(files.Delete(Save::Zhucundang).ok);
        }
        if (c.before == B::DamageMain) {
            ASSERT_TRUE(files.WriteAllText(Save::Zhucundang, "garbage").ok);
        }
        for (const auto& [op, count] : c.faults) files.FailNext(op, count, "injected");
        local.context.GetLog().Clear();

        s->gameData.leijitianshu = 3;
        EXPECT_EQ(s->SaveGameData(), c.saved);
        files.ClearFaults();
        for (const char* text : c.logged) EXPECT_TRUE(local.context.GetLog().Contains(text)) << text;
        if (c.saved) {
            EXPECT_EQ(local.context.GetLog().Count(engine::LogLevel::Error), 0u);
        }
        // In memory the slot list holds the newest state whatever happened on disk.
        EXPECT_EQ(s->saveFile.Cundanglist[0]->leijitianshu, 3);

        const auto counter = [&](const char* path) {
            const auto text = files.ReadAllText(path);
            if (!text) return -1;
            const auto plain = Save::Decrypt(*text.value, kKey, kIv);
            if (!plain) return -1;
            const auto file = engine::Json::FromText<SaveFile>(*plain.value);
            if (!file || file->Cundanglist.empty()) return -1;
            return file->Cundanglist[0]->leijitianshu;
        };
        EXPECT_EQ(counter(Save::Zhucundang), c.main);
        if (c.before == B::DamageMain && c.main == -1) {
            EXPECT_EQ(files.ReadAllText(Save::Zhucundang).ValueOr(""), "garbage");
        }
        EXPECT_EQ(counter(Save::Beifencundang), c.backup);
        EXPECT_EQ(files.Exists(Save::Linshicundang).ValueOr(false), c.tmpLeft);
    }
}

// The disk reports the write as done but holds something else. The check after writing
// must refuse the new file whatever it became, keep main and backup as they were, and let
// the next save through.
TEST_F(SaveTest, AWriteThatLandsShortOrChangedIsRefused) {
    struct Case {
        const char* name;
        std::function<std::string(std::string_view)> change;
        const char* logged;
        bool tmpLeft;  // a text that does not decrypt is kept for a look, one that does is deleted
    };
    const Case cases[] = {
        {"nothing lands", [](std::string_view) { return std::string(); }, "存档写入失败:临时文件无效", false},
        {"last character lost",
         [](std::string_view bytes) { return std::string(bytes.substr(0, bytes.size() - 1)); },
         "存档保存失败: base64", true},
        {"last group lost",
         [](std::string_view bytes) { return std::string(bytes.substr(0, bytes.size() - 4)); },
         "存档保存失败: AES decrypt", true},
        {"one group too many", [](std::string_view bytes) { return "QUJD" + std::string(bytes); },
         "存档保存失败: AES decrypt", true},
        {"a character changed",
         [](std::string_view bytes) {
             std::string changed(bytes);
             char& c = changed[changed.size() / 2];
             c = c == 'A' ? 'B' : 'A';
             return changed;
         },
         "存档写入失败:临时文件无效", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game local;
        Save* s = local.save;
        engine::FileStore& files = local.files;
        ASSERT_NO_FATAL_FAILURE(SaveTwice(*s));
        const std::string main = files.ReadAllText(Save::Zhucundang).ValueOr("");
        const std::string backup = files.ReadAllText(Save::Beifencundang).ValueOr("");
        local.context.GetLog().Clear();

        files.AlterNextWrite(Op::WriteText, c.change);
        s->gameData.leijitianshu = 3;
        EXPECT_FALSE(s->SaveGameData());
        EXPECT_TRUE(local.context.GetLog().Contains(c.logged)) << c.logged;
        EXPECT_EQ(files.ReadAllText(Save::Zhucundang).ValueOr(""), main);
        EXPECT_EQ(files.ReadAllText(Save::Beifencundang).ValueOr(""), backup);
        EXPECT_EQ(files.Exists(Save::Linshicundang).ValueOr(false), c.tmpLeft);

        EXPECT_TRUE(s->SaveGameData());
        EXPECT_EQ(files.ReadAllText(Save::Beifencundang).ValueOr(""), main);
        const auto plain = Save::Decrypt(files.ReadAllText(Save::Zhucundang).ValueOr(""), kKey, kIv);
        ASSERT_TRUE(plain.ok()) << plain.message;
        const auto file = engine::Json::FromText<SaveFile>(*plain.value);
        ASSERT_TRUE(file.has_value());
        EXPECT_EQ(file->Cundanglist.at(0)->leijitianshu, 3);
    }
}

TEST_F(SaveTest, MissingKeyIsReportedAndNoFileIsTouched) {
    engine::Context bare;  // no configuration at all
    Save* s = Save::Instance();
    EXPECT_FALSE(s->Miyaokeyong());
    EXPECT_TRUE(bare.GetLog().Contains("存档密钥配置缺失或无效"));

    ASSERT_TRUE(bare.GetFiles().WriteAllText(Save::Zhucundang, "someone's old save").ok);
    s->LoadGameData(0, false);
    // Playable in memory, the unreadable file left exactly as it was.
    ASSERT_EQ(s->saveFile.Cundanglist.size(), 1u);
    EXPECT_EQ(s->saveFile.Cundanglist[0]->banben, Save::dangqianbanben);
    EXPECT_EQ(bare.GetFiles().ReadAllText(Save::Zhucundang).ValueOr(""), "someone's old save");
    int saveFiles = 0;
    for (const auto& entry : std::filesystem::directory_iterator(bare.DataFolder())) {
        if (entry.path().filename().string().rfind("a.dat", 0) == 0) ++saveFiles;
    }
    EXPECT_EQ(saveFiles, 1);

    s->gameData.Jueselist.push_back(SX{});
    EXPECT_FALSE(s->SaveGameData(nullptr, true));
    EXPECT_EQ(bare.GetFiles().ReadAllText(Save::Zhucundang).ValueOr(""), "someone's old save");
}

TEST_F(SaveTest, KeyOfTheWrongSizeIsRefusedAndNeverLogged) {
    engine::Context bad;
    const std::string secret = "12345678901234567890123";  // 23 digits
    bad.GetConfig().Set("save.key", secret);
    bad.GetConfig().Set("save.iv", kIv);
    Save* s = Save::Instance();
    EXPECT_FALSE(s->Miyaokeyong());
    s->gameData.Jueselist.push_back(SX{});
    EXPECT_FALSE(s->SaveGameData());
    EXPECT_FALSE(bad.GetFiles().Exists(Save::Zhucundang).ValueOr(true));
    EXPECT_TRUE(bad.GetLog().Contains("save.key"));
    for (const auto& line : bad.GetLog().Lines()) EXPECT_EQ(line.text.find(secret), std::string::npos);
}

TEST_F(SaveTest, ShippedConfigurationGivesAUsableKey) {
    engine::ContextOptions options;
    options.configFile = std::string(XINGTU_SOURCE_DIR) + "/config/xingtu.conf";
    engine::Context shipped(options);
    const auto key = shipped.GetConfig().Get("save.key");
    const auto iv = shipped.GetConfig().Get("save.iv");
    ASSERT_TRUE(key && iv);
    EXPECT_EQ(key->size(), 24u);
    for (char c : *key) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c)));
    EXPECT_EQ(iv->size(), 16u);

    Save* s = Save::Instance();
    ASSERT_TRUE(s->Miyaokeyong());
    s->gameData.Jueselist.push_back(SX{});
    s->gameData.leijitianshu = 11;
    ASSERT_TRUE(s->SaveGameData());
    std::optional<SaveFile> read;
    bool old = true;
    ASSERT_TRUE(s->TryLoadSaveFileFromPath(s->GetSavePath(), read, old));
    EXPECT_FALSE(old);
    EXPECT_EQ(read->Cundanglist[0]->leijitianshu, 11);
    for (const auto& line : shipped.GetLog().Lines()) {
        EXPECT_EQ(line.text.find(*key), std::string::npos);
        EXPECT_EQ(line.text.find(*iv), std::string::npos);
    }
}

}  // namespace
