#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/GameData.h"
#include "core/Save.h"
#include "core/SaveFile.h"
#include "engine/Context.h"
#include "engine/Crypto.h"
#include "engine/FileStore.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "tests/core/SaveFixture.h"

namespace {

using Op = engine::FileStore::Operation;

class SaveRecoveryTest : public SaveFixture {
protected:
    // Loads as a start-up would, checking that the result is always playable.
    void Load(int32_t cundangwei = 0) {
        EXPECT_NO_THROW(save->LoadGameData(cundangwei, false));
        const SaveFile& file = save->saveFile;
        ASSERT_FALSE(file.Cundanglist.empty());
        ASSERT_NE(file.Cundanglist[0], nullptr);
        ASSERT_GE(file.Dangqiancundang, 0);
        ASSERT_LT(static_cast<size_t>(file.Dangqiancundang), file.Cundanglist.size());
        ASSERT_NE(file.Cundanglist[static_cast<size_t>(file.Dangqiancundang)], nullptr);
    }

    const GameData& Current() {
        return *save->saveFile.Cundanglist[static_cast<size_t>(save->saveFile.Dangqiancundang)];
    }

    std::string DamagedName(const char* path, const char* suffix = "") {
        return std::string(path) + ".damaged-" + std::to_string(kNow) + suffix;
    }
};

TEST_F(SaveRecoveryTest, EmptyMainFileFallsBackToTheBackupAndIsWrittenBack) {
    WritePlain(Save::Beifencundang, FileText(4));
    WriteRaw(Save::Zhucundang, "");
    Load();
    EXPECT_EQ(Current().leijitianshu, 4);
    EXPECT_TRUE(Logged("存档文件为空: a.dat"));
    EXPECT_TRUE(Logged("主存档 a.dat 无效，已从 a.dat.bak 加载"));
    EXPECT_TRUE(Logged("已把恢复的存档写回 a.dat"));
    EXPECT_EQ(Counter(Save::Zhucundang), 4);
    EXPECT_EQ(Counter(Save::Beifencundang), 4);
    EXPECT_FALSE(Exists(Save::Huifucundang));
    // The unreadable main file is kept aside, not overwritten.
    EXPECT_EQ(Raw(DamagedName(Save::Zhucundang)), "");
}

TEST_F(SaveRecoveryTest, TemporaryFileIsTheLastFallback) {
    WriteRaw(Save::Zhucundang, "not a save");
    WriteRaw(Save::Beifencundang, "not a save either");
    WritePlain(Save::Linshicundang, FileText(5));
    Load();
    EXPECT_EQ(Current().leijitianshu, 5);
    EXPECT_TRUE(Logged("主存档和备份均无效，已从 a.dat.tmp 加载"));
    EXPECT_EQ(Counter(Save::Zhucundang), 5);
    EXPECT_FALSE(Exists(Save::Huifucundang));
    // Both unreadable files are kept aside: the backup too, which the next saves would
    // otherwise replace.
    EXPECT_EQ(Raw(DamagedName(Save::Zhucundang)), "not a save");
    EXPECT_EQ(Raw(DamagedName(Save::Beifencundang)), "not a save either");
    EXPECT_FALSE(Exists(Save::Beifencundang));
    SaveWithCounter(6);
    SaveWithCounter(7);
    EXPECT_EQ(Counter(Save::Beifencundang), 6);
    EXPECT_EQ(Raw(DamagedName(Save::Zhucundang)), "not a save");
    EXPECT_EQ(Raw(DamagedName(Save::Beifencundang)), "not a save either");
}

// A save cut off between its checked write and the rename that puts it in place (as an
// earlier build's could be, between its two renames) leaves no main file but a complete
// temporary one. It is the newest complete file when it is this build's file and not
// older than the backup: the start uses it and sets nothing aside. Anything else leaves
// the backup to serve.
TEST_F(SaveRecoveryTest, AMissingMainFileStartsFromANewerCompleteTemporaryFile) {
    namespace fs = std::filesystem;
    GameData single;
    single.banben = Save::dangqianbanben;
    single.leijitianshu = 8;
    const std::string newer = Seal(FileText(8));
    const struct {
        const char* name;
        std::string main;  // empty: no main file
        std::string temporary;
        int seconds;  // the temporary file's time after the backup's
        int32_t loaded;
    } cases[] = {
        {"newer", "", newer, 1, 8},
        {"as new", "", newer, 0, 8},
        {"older", "", newer, -1, 7},
        {"cut short", "", newer.substr(0, newer.size() / 2), 1, 7},
        {"another key", "", Save::Encrypt(FileText(8), "999999999999999999999999", kIv).ValueOr(""), 1, 7},
        {"the old single-slot form", "", Seal(engine::Json::ToText(single)), 1, 7},
        {"beside a damaged main file", "damaged", newer, 1, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Game local;
        Save* s = local.save;
        engine::FileStore& files = local.files;
        const fs::path folder = local.context.DataFolder();
        ASSERT_TRUE(files.WriteAllText(Save::Beifencundang, Seal(FileText(7))));
        ASSERT_TRUE(files.WriteAllText(Save::Linshicundang, c.temporary));
        if (!c.main.empty()) {
            ASSERT_TRUE(files.WriteAllText(Save::Zhucundang, c.main));
        }
        const auto backedUp = fs::last_write_time(folder / Save::Beifencundang);
        fs::last_write_time(folder / Save::Linshicundang, backedUp + std::chrono::seconds(c.seconds));
        const std::string backup = files.ReadAllText(Save::Beifencundang).ValueOr("");

        s->LoadGameData(0, false);
        EXPECT_EQ(s->saveFile.Cundanglist.at(0)->leijitianshu, c.loaded);
        EXPECT_EQ(Counter(files, Save::Zhucundang), c.loaded);
        EXPECT_EQ(local.context.GetLog().Contains("已从较新的 a.dat.tmp 加载"), c.loaded == 8);
        // The backup stays the backup, byte for byte; only a damaged main file goes aside.
        EXPECT_EQ(files.ReadAllText(Save::Beifencundang).ValueOr(""), backup);
        int aside = 0;
        for (const auto& entry : fs::directory_iterator(folder))
            aside += entry.path().filename().string().find(".damaged-") != std::string::npos;
        EXPECT_EQ(aside, c.main.empty() ? 0 : 1);
    }
}

// A save ended at any step, as by a kill: the main file is in place at every moment,
// and the next start loads the newest complete state, the new one once the save has
// put it in place.
TEST_F(SaveRecoveryTest, ASaveCutOffAtAnyStepStartsFromTheNewestCompleteFile) {
    const std::string folder = StartFolder();
    const auto start = [&folder](int32_t counter = -1) -> int32_t {
        engine::Context game(InFolder(folder));
        Configure(game);
        Save* s = Save::Instance();
        s->LoadGameData(0, false);
        const GameData& slot = *s->saveFile.Cundanglist.at(0);
        if (counter < 0) return slot.leijitianshu;
        s->gameData.CopyFrom(&slot);
        s->gameData.Jueselist.push_back(SX{});
        s->gameData.leijitianshu = counter;
        return s->SaveGameData() ? counter : -1;
    };
    ASSERT_EQ(start(1), 1);
    ASSERT_EQ(start(2), 2);
    bool completed = false;
    for (int steps = 0; !completed; ++steps) {
        SCOPED_TRACE("stopped after " + std::to_string(steps) + " calls");
        ASSERT_LT(steps, 100);
        const int32_t before = start();
        {
            engine::Context game(InFolder(folder));
            Configure(game);
            Save* s = Save::Instance();
            s->LoadGameData(0, false);
            s->gameData.CopyFrom(s->saveFile.Cundanglist.at(0).get());
            s->gameData.leijitianshu = before + 1;
            // Stopped to the end: nothing of this game touches the files again.
            game.GetFiles().StopAfter(steps);
            completed = s->SaveGameData();
        }
        engine::FileStore files(folder);
        EXPECT_EQ(Counter(files, Save::Zhucundang), completed ? before + 1 : before);
        EXPECT_GE(Counter(files, Save::Beifencundang), before - 1);
        EXPECT_EQ(start(), completed ? before + 1 : before);
    }
}

TEST_F(SaveRecoveryTest, OldSingleSlotFileIsWrappedAndKeptAsBackup) {
    GameData old;
    old.banben = 12;
    old.Cundangmingcheng = "旧存档";
    old.leijitianshu = 6;
    WritePlain(Save::Zhucundang, engine::Json::ToText(old));
    const std::string oldText = Raw(Save::Zhucundang);

    std::optional<SaveFile> read;
    bool isOld = false;
    ASSERT_TRUE(save->TryLoadSaveFileFromPath(Save::Zhucundang, read, isOld));
    EXPECT_TRUE(isOld);
    EXPECT_TRUE(Logged("检测到旧格式存档，已迁移: a.dat"));

    Load();
    ASSERT_EQ(save->saveFile.Cundanglist.size(), 1u);
    EXPECT_EQ(save->saveFile.Dangqiancundang, 0);
    EXPECT_FALSE(save->saveFile.Jiesuoduocundang);
    EXPECT_EQ(Current().Cundangmingcheng, "旧存档");
    // Reading does not migrate: the slot keeps its version until it is loaded.
    EXPECT_EQ(Current().banben, 12);
    EXPECT_EQ(Raw(Save::Beifencundang), oldText);
    EXPECT_EQ(Counter(Save::Zhucundang), 6);
    EXPECT_FALSE(Exists(Save::Huifucundang));
    EXPECT_TRUE(Logged("已把恢复的存档写回 a.dat"));

    // Written back once: the next start reads the current format silently.
    ctx.GetLog().Clear();
    Load();
    EXPECT_FALSE(Logged("检测到旧格式存档"));
    EXPECT_EQ(Raw(Save::Beifencundang), oldText);
}

TEST_F(SaveRecoveryTest, EmptySlotListReadsAsAnOldFileOfADefaultSlot) {
    WritePlain(Save::Zhucundang, R"({"Cundanglist":[],"Lianxujiemian":true,"Zongyouxicishu":9})");
    Load();
    EXPECT_TRUE(Logged("检测到旧格式存档，已迁移: a.dat"));
    ASSERT_EQ(save->saveFile.Cundanglist.size(), 1u);
    EXPECT_EQ(Current().banben, 1);
    EXPECT_FALSE(save->saveFile.Lianxujiemian);
    EXPECT_EQ(save->saveFile.Zongyouxicishu, 0);
}

TEST_F(SaveRecoveryTest, NoFileAtAllCreatesANewOne) {
    Load();
    EXPECT_TRUE(Logged("没有可用存档，创建新存档"));
    ASSERT_EQ(save->saveFile.Cundanglist.size(), 1u);
    EXPECT_EQ(save->saveFile.Dangqiancundang, 0);
    EXPECT_EQ(Current().banben, Save::dangqianbanben);
    // Forced: written although the slot has no hero.
    const auto file = Parsed(Save::Zhucundang);
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->Cundanglist[0]->banben, Save::dangqianbanben);
    EXPECT_FALSE(Exists(DamagedName(Save::Zhucundang)));
}

TEST_F(SaveRecoveryTest, UnreadableFilesAreSetAsideBeforeANewFileIsMade) {
    WriteRaw(Save::Zhucundang, "main bytes");
    WriteRaw(Save::Beifencundang, "backup bytes");
    WriteRaw(Save::Linshicundang, "temporary bytes");
    Load();
    EXPECT_TRUE(Logged("没有可用存档，创建新存档"));
    EXPECT_EQ(Raw(DamagedName(Save::Zhucundang)), "main bytes");
    EXPECT_EQ(Raw(DamagedName(Save::Beifencundang)), "backup bytes");
    EXPECT_EQ(Raw(DamagedName(Save::Linshicundang)), "temporary bytes");
    EXPECT_TRUE(Logged("已移至 " + DamagedName(Save::Zhucundang)));
    EXPECT_EQ(Counter(Save::Zhucundang), 0);

    // Two saves later the new file has its own backup; the old bytes are still there.
    SaveWithCounter(1);
    SaveWithCounter(2);
    EXPECT_EQ(Raw(DamagedName(Save::Beifencundang)), "backup bytes");

    // Damaged again within the same second: a new name, nothing replaced.
    WriteRaw(Save::Zhucundang, "second damage");
    WriteRaw(Save::Beifencundang, "second backup");
    Load();
    EXPECT_EQ(Raw(DamagedName(Save::Zhucundang)), "main bytes");
    EXPECT_EQ(Raw(DamagedName(Save::Zhucundang, "-1")), "second damage");
    EXPECT_EQ(Raw(DamagedName(Save::Beifencundang, "-1")), "second backup");
}

TEST_F(SaveRecoveryTest, FailedWriteBackKeepsTheFileThatWasRead) {
    WritePlain(Save::Beifencundang, FileText(8));
    WriteRaw(Save::Zhucundang, "   ");
    Files().FailNext(Op::WriteText, 1, "injected");
    Load();
    EXPECT_EQ(Current().leijitianshu, 8);
    EXPECT_TRUE(Logged("恢复写回主存档失败: injected"));
    EXPECT_FALSE(Logged("已把恢复的存档写回"));
    EXPECT_EQ(Counter(Save::Beifencundang), 8);
    // The unreadable main file went aside before the write-back was tried, so it
    // survives the saves that follow; the first of them puts a main file in place again
    // and leaves the good backup as it was.
    EXPECT_FALSE(Exists(Save::Zhucundang));
    EXPECT_EQ(Raw(DamagedName(Save::Zhucundang)), "   ");
    SaveWithCounter(9);
    EXPECT_EQ(Counter(Save::Zhucundang), 9);
    EXPECT_EQ(Counter(Save::Beifencundang), 8);
    SaveWithCounter(10);
    EXPECT_EQ(Counter(Save::Beifencundang), 9);
    EXPECT_EQ(Raw(DamagedName(Save::Zhucundang)), "   ");
}

TEST_F(SaveRecoveryTest, TryLoadResetsItsOutputsOnEveryCall) {
    WritePlain(Save::Zhucundang, FileText(3));
    std::optional<SaveFile> read;
    bool isOld = true;
    ASSERT_TRUE(save->TryLoadSaveFileFromPath(save->GetSavePath(), read, isOld));
    EXPECT_FALSE(isOld);
    EXPECT_EQ(read->Cundanglist[0]->leijitianshu, 3);

    isOld = true;
    EXPECT_FALSE(save->TryLoadSaveFileFromPath("nothing.dat", read, isOld));
    EXPECT_FALSE(read.has_value());
    EXPECT_FALSE(isOld);
    // A missing file is no message.
    EXPECT_TRUE(ctx.GetLog().Lines().empty());
}

// The slot list after reading: `slots` names each slot of the file ('-' an empty one),
// `after` the list as repaired ('+' the slot the repair made). The slot asked for is the
// one the file names; `currentAfter` is the slot selected in the repaired list, 0 for one
// that is invalid or empty there.
TEST_F(SaveRecoveryTest, SlotListRepair) {
    const struct {
        int32_t current;
        std::string slots;
        std::string after;
        int32_t currentAfter;
    } cases[] = {
        {12, "ABC", "ABC", 0}, {-1, "AB", "AB", 0}, {1, "A-", "A-", 0}, {2, "AB", "AB", 0},
        {2, "-BC", "+-BC", 2}, {0, "-B", "+-B", 0}, {1, "-", "+-", 0},  {1, "AB", "AB", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slots + " current " + std::to_string(c.current));
        std::string text = "{\"Dangqiancundang\":" + std::to_string(c.current) + ",\"Cundanglist\":[";
        for (size_t i = 0; i < c.slots.size(); ++i) {
            if (i > 0) text += ",";
            text += c.slots[i] == '-'
                        ? std::string("null")
                        : "{\"banben\":38,\"Cundangmingcheng\":\"" + std::string(1, c.slots[i]) + "\"}";
        }
        text += "]}";
        WritePlain(Save::Zhucundang, text);
        Load(c.current);
        std::string after;
        for (const auto& slot : save->saveFile.Cundanglist) {
            if (!slot) {
                after += '-';
            } else if (slot->Cundangmingcheng.empty()) {
                after += '+';
                // Made at the current version, so it is never migrated.
                EXPECT_EQ(slot->banben, Save::dangqianbanben);
            } else {
                after += slot->Cundangmingcheng;
            }
        }
        EXPECT_EQ(after, c.after);
        EXPECT_EQ(save->saveFile.Dangqiancundang, c.currentAfter);
    }
}

TEST_F(SaveRecoveryTest, FullListWhoseFirstSlotIsEmptyStillSavesAfterRepair) {
    std::string text = "{\"Dangqiancundang\":9,\"Cundanglist\":[null";
    for (int i = 1; i < Save::Zuidacundangshu; ++i) text += ",{\"leijitianshu\":" + std::to_string(i) + "}";
    text += "]}";
    WritePlain(Save::Zhucundang, text);
    Load(9);
    // A full list is not pushed past the limit (the next start would drop its last slot):
    // the empty first entry is filled in place and the slot named before stays current.
    ASSERT_EQ(save->saveFile.Cundanglist.size(), static_cast<size_t>(Save::Zuidacundangshu));
    ASSERT_NE(save->saveFile.Cundanglist.front(), nullptr);
    EXPECT_EQ(save->saveFile.Cundanglist.front()->banben, Save::dangqianbanben);
    EXPECT_EQ(save->saveFile.Dangqiancundang, 9);
    EXPECT_EQ(Current().leijitianshu, 9);

    SaveWithCounter(90);
    EXPECT_EQ(Counter(Save::Zhucundang), 90);

    // Read again, nothing is cut and nothing is set aside.
    Load(9);
    EXPECT_EQ(save->saveFile.Cundanglist.size(), static_cast<size_t>(Save::Zuidacundangshu));
    EXPECT_EQ(save->saveFile.Dangqiancundang, 9);
    EXPECT_EQ(Current().leijitianshu, 90);
}

// Damaged main files, each with a good backup (counter 1) beside it. Reading never
// throws or crashes; what cannot be read falls back to the backup, what parses as an
// object is read as the format it looks like.
TEST_F(SaveRecoveryTest, DamagedMainFiles) {
    const std::string good = Seal(FileText(9));
    std::string flipFirst = good;
    flipFirst[3] = flipFirst[3] == 'A' ? 'B' : 'A';
    // In CBC a bit flipped in one cipher block flips the same bit of the next plain block.
    // The top bit of the last byte but sixteen lands on the last plain byte, the padding
    // length (1 to 16), and turns it into 129 to 144: bad padding whatever the text.
    const std::string breakPadding = [&] {
        engine::CryptoResult cipher = engine::Crypto::Base64Decode(good);
        EXPECT_TRUE(cipher.ok) << cipher.message;
        EXPECT_GE(cipher.bytes.size(), 32u);
        if (cipher.bytes.size() < 32) return std::string();
        cipher.bytes[cipher.bytes.size() - 17] ^= 0x80;
        return engine::Crypto::Base64Encode(cipher.bytes);
    }();
    const std::string deepArrays =
        "{\"Cundanglist\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    std::string deepObjects;
    for (int i = 0; i < 5000; ++i) deepObjects += "{\"a\":";
    deepObjects += "1" + std::string(5000, '}');
    // Under another key the text decrypts to noise whose padding is good about once in
    // 256 texts; with the fixture's fixed bytes this text is always the same, and bad.
    const std::string otherKey = [&] {
        const auto c = Save::Encrypt(FileText(9), "999999999999999999999999", kIv);
        return c.value.value_or("");
    }();
    ASSERT_FALSE(Save::Decrypt(otherKey, kKey, kIv).ok()) << "the wrong-key case must fail at the padding";
    ASSERT_FALSE(Save::Decrypt(breakPadding, kKey, kIv).ok());
    ASSERT_TRUE(Save::Decrypt(flipFirst, kKey, kIv).ok()) << "the first-block case must decrypt to noise";

    enum class Outcome { Backup, Main };
    const struct {
        const char* name;
        std::string raw;  // written as it is
        const char* logged;
        Outcome outcome;
    } cases[] = {
        {"empty", "", "存档文件为空: a.dat", Outcome::Backup},
        {"white space", " \r\n\t　", "存档文件为空: a.dat", Outcome::Backup},
        {"truncated base64", good.substr(0, good.size() - 5), "读取存档失败 a.dat: ", Outcome::Backup},
        {"whole blocks cut off", good.substr(0, good.size() - 24), "读取存档失败 a.dat: ", Outcome::Backup},
        {"stray characters", good + "#!", "读取存档失败 a.dat: ", Outcome::Backup},
        {"bit flip in the first block", flipFirst, "存档内容无法识别: a.dat", Outcome::Backup},
        {"bit flip that breaks the padding", breakPadding, "读取存档失败 a.dat: ", Outcome::Backup},
        {"wrong key", otherKey, "读取存档失败 a.dat: ", Outcome::Backup},
        {"plain text not encrypted", FileText(9), "读取存档失败 a.dat: ", Outcome::Backup},
        {"cipher of white space", Seal(" \n "), "存档解密后为空: a.dat", Outcome::Backup},
        {"cipher of non-JSON", Seal("这不是存档"), "存档内容无法识别: a.dat", Outcome::Backup},
        {"cipher of half a JSON text", Seal(FileText(9).substr(0, 40)), "存档内容无法识别: a.dat",
         Outcome::Backup},
        {"array at the root", Seal("[1,2,3]"), "存档内容无法识别: a.dat", Outcome::Backup},
        {"string at the root", Seal("\"a.dat\""), "存档内容无法识别: a.dat", Outcome::Backup},
        {"deeply nested arrays", Seal(deepArrays), "存档内容无法识别: a.dat", Outcome::Backup},
        {"deeply nested objects", Seal(deepObjects), "存档内容无法识别: a.dat", Outcome::Backup},
        {"slot list of the wrong type", Seal(R"({"Cundanglist":5})"), "检测到旧格式存档", Outcome::Main},
        {"slots that are not records", Seal(R"({"Cundanglist":[1,"x",[],null]})"), nullptr, Outcome::Main},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Game local;
        Save* s = local.save;
        engine::FileStore& files = local.files;
        ASSERT_TRUE(files.WriteAllText(Save::Beifencundang, Seal(FileText(1))).ok);
        ASSERT_TRUE(files.WriteAllText(Save::Zhucundang, c.raw).ok);

        EXPECT_NO_THROW(s->LoadGameData(0, false));
        const SaveFile& file = s->saveFile;
        ASSERT_FALSE(file.Cundanglist.empty());
        const size_t current = static_cast<size_t>(file.Dangqiancundang);
        ASSERT_LT(current, file.Cundanglist.size());
        ASSERT_NE(file.Cundanglist[current], nullptr);
        if (c.logged != nullptr) {
            EXPECT_TRUE(local.context.GetLog().Contains(c.logged)) << c.logged;
        }
        if (c.outcome == Outcome::Backup) {
            EXPECT_EQ(file.Cundanglist[current]->leijitianshu, 1);
            EXPECT_TRUE(local.context.GetLog().Contains("主存档 a.dat 无效，已从 a.dat.bak 加载"));
            EXPECT_TRUE(local.context.GetLog().Contains("已把恢复的存档写回 a.dat"));
        } else {
            EXPECT_NE(file.Cundanglist[current]->leijitianshu, 1);
            EXPECT_FALSE(local.context.GetLog().Contains("已从 a.dat.bak 加载"));
        }
        // Whatever happened, the main file reads now and the key was never logged.
        SCOPED_TRACE("after");
        const auto text = files.ReadAllText(Save::Zhucundang);
        ASSERT_TRUE(text.ok());
        const auto plain = Save::Decrypt(*text.value, kKey, kIv);
        ASSERT_TRUE(plain.ok());
        EXPECT_TRUE(engine::Json::FromText<SaveFile>(*plain.value).has_value());
        for (const auto& line : local.context.GetLog().Lines())
            EXPECT_EQ(line.text.find(kKey), std::string::npos);
    }
}

// Values a hand-edited or foreign file may hold: out of range, of the wrong type, huge.
TEST_F(SaveRecoveryTest, OddValuesInsideAReadableFile) {
    const std::string hugeName(1 << 20, 'x');
    WritePlain(Save::Zhucundang,
               "{\"Dangqiancundang\":1e300,\"Zongyouxicishu\":-1e300,\"Cundanglist\":[{"
               "\"banben\":99999999999999,\"leijitianshu\":-1e50,\"zuihoutuichu\":1.5e300,"
               "\"Jiasushijian\":\"86400\",\"Jueselist\":{\"ID\":1},\"DQshijie\":[],"
               "\"Cundangmingcheng\":\"" +
                   hugeName + "\"}]}");
    Load();
    const GameData& slot = Current();
    EXPECT_EQ(save->saveFile.Dangqiancundang, 0);  // saturated to the top, then repaired
    EXPECT_EQ(save->saveFile.Zongyouxicishu, std::numeric_limits<int64_t>::min());
    EXPECT_EQ(slot.banben, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(slot.leijitianshu, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(slot.zuihoutuichu, std::numeric_limits<int64_t>::max());
    // Wrong types keep the new-record values.
    EXPECT_EQ(slot.Jiasushijian, 0);
    EXPECT_TRUE(slot.Jueselist.empty());
    EXPECT_EQ(slot.Cundangmingcheng.size(), hugeName.size());
}

// Every block of a small two-slot file with one bit flipped, a different bit in each
// block. In CBC the flip garbles its whole block and flips the same bit of the next one:
// the file must read exactly as saved or be refused, never be read as something else.
// Every so many blocks the whole start-up runs too: a refused file sends it to the
// backup and is set aside.
TEST_F(SaveRecoveryTest, SingleBitFlipsAreReadAsSavedOrRefusedForTheBackup) {
    SaveFile saved;
    saved.Dangqiancundang = 1;
    saved.Jiesuoduocundang = true;
    for (int32_t i = 0; i < 2; ++i) {
        auto slot = std::make_shared<GameData>();
        slot->banben = Save::dangqianbanben;
        slot->leijitianshu = 10 + i;
        slot->Cundangmingcheng = i == 0 ? "第一个存档" : "第二个存档";
        slot->Jueselist.push_back(SX{});
        saved.Cundanglist.push_back(std::move(slot));
    }
    const std::string savedText = engine::Json::ToText(saved);
    const std::string backupText = FileText(1);
    const engine::CryptoResult cipher = engine::Crypto::Base64Decode(Seal(savedText));
    ASSERT_TRUE(cipher.ok) << cipher.message;
    const size_t blocks = cipher.bytes.size() / 16;
    ASSERT_GT(blocks, 100u);
    // Written past the file layer: it syncs every write, which a thousand cases need not.
    const auto put = [&](const char* path, const std::string& text) {
        std::ofstream(ctx.DataFolder() / path, std::ios::binary | std::ios::trunc) << text;
    };

    size_t asSaved = 0;
    for (size_t block = 0; block < blocks; ++block) {
        const size_t bit = (block * 37 + 5) % 128;
        SCOPED_TRACE("block " + std::to_string(block) + " bit " + std::to_string(bit));
        std::vector<uint8_t> flipped = cipher.bytes;
        flipped[block * 16 + bit / 8] ^= static_cast<uint8_t>(1u << (bit % 8));
        put(Save::Zhucundang, engine::Crypto::Base64Encode(flipped));

        std::optional<SaveFile> read;
        bool isOld = false;
        if (save->TryLoadSaveFileFromPath(Save::Zhucundang, read, isOld)) {
            ASSERT_EQ(engine::Json::ToText(*read), savedText);
            EXPECT_FALSE(isOld);
            ++asSaved;
            continue;
        }
        if (block % 64 != 0 && block + 1 != blocks) continue;
        put(Save::Beifencundang, Seal(backupText));
        ctx.GetLog().Clear();
        Load();
        ASSERT_EQ(engine::Json::ToText(save->saveFile), backupText);
        EXPECT_TRUE(Logged("主存档 a.dat 无效，已从 a.dat.bak 加载"));
        EXPECT_TRUE(Exists(DamagedName(Save::Zhucundang)));
        EXPECT_EQ(Counter(Save::Zhucundang), 1);
        ASSERT_TRUE(Files().Delete(DamagedName(Save::Zhucundang)));
    }
    // Every flip garbles a block, so none comes back as saved.
    EXPECT_EQ(asSaved, 0u);
}

TEST_F(SaveRecoveryTest, DecryptedTextThatIsNotUtf8IsUnreadable) {
    WritePlain(Save::Beifencundang, FileText(4));
    // A slot name holding a byte that never starts a UTF-8 sequence, in a text that
    // otherwise parses; encrypted as bytes, since Encrypt would mend it first.
    std::string text = FileText(9);
    text.insert(text.find("\"Cundangmingcheng\":\"") + 20, "\xFF");
    const std::vector<uint8_t> plain(text.begin(), text.end());
    const engine::CryptoResult cipher =
        engine::Crypto::Aes192CbcEncrypt(plain, std::span(reinterpret_cast<const uint8_t*>(kKey), 24),
                                         std::span(reinterpret_cast<const uint8_t*>(kIv), 16));
    ASSERT_TRUE(cipher.ok);
    WriteRaw(Save::Zhucundang, engine::Crypto::Base64Encode(cipher.bytes));
    Load();
    EXPECT_TRUE(Logged("存档内容无法识别: a.dat (解密后的文本不是有效的 UTF-8)"));
    EXPECT_EQ(Current().leijitianshu, 4);
    EXPECT_TRUE(Exists(DamagedName(Save::Zhucundang)));
}

TEST_F(SaveRecoveryTest, AFileOverTheSizeLimitIsSetAsideUnread) {
    WritePlain(Save::Beifencundang, FileText(4));
    WritePlain(Save::Zhucundang, FileText(9));
    // Sparse: past the limit without a byte of it written.
    const std::filesystem::path main = ctx.DataFolder() / Save::Zhucundang;
    std::filesystem::resize_file(main, Save::Zuidacundangzijie + 1);
    Load();
    EXPECT_TRUE(Logged("存档文件过大,未读取: a.dat 有 67108865 字节,上限 67108864 字节"));
    EXPECT_EQ(Current().leijitianshu, 4);
    EXPECT_TRUE(Logged("主存档 a.dat 无效，已从 a.dat.bak 加载"));
    EXPECT_EQ(std::filesystem::file_size(ctx.DataFolder() / DamagedName(Save::Zhucundang)),
              static_cast<uintmax_t>(Save::Zuidacundangzijie + 1));
    EXPECT_EQ(Counter(Save::Zhucundang), 4);
}

// A file holds at most Zuidacundangshu slots: a longer list is read up to the limit, and
// the file as it was is kept aside beside the shorter one written back. Slot names hold
// the characters of the text's structure, which the cut must step over.
TEST_F(SaveRecoveryTest, SlotsPastTheLimitAreDroppedAndTheFileKeptAside) {
    for (const size_t count : {size_t{11}, size_t{20000}}) {
        SCOPED_TRACE(std::to_string(count) + " slots");
        Game local;
        Save* s = local.save;
        engine::FileStore& files = local.files;
        std::string text = R"({"Dangqiancundang":3,"Jiesuoduocundang":true,"Cundanglist":[)";
        for (size_t i = 0; i < count; ++i) {
            if (i > 0) text += ",";
            text += R"({"leijitianshu":)" + std::to_string(i) + R"(,"Cundangmingcheng":"槽 ],\"{[ )" +
                    std::to_string(i) + "\"}";
        }
        text += R"(],"Zongyouxicishu":9})";
        const std::string original = Seal(text);
        ASSERT_TRUE(files.WriteAllText(Save::Zhucundang, original).ok);

        s->LoadGameData(0, false);
        const SaveFile& file = s->saveFile;
        ASSERT_EQ(file.Cundanglist.size(), 10u);
        for (size_t i = 0; i < 10; ++i) {
            EXPECT_EQ(file.Cundanglist[i]->leijitianshu, static_cast<int32_t>(i));
            EXPECT_EQ(file.Cundanglist[i]->Cundangmingcheng, "槽 ],\"{[ " + std::to_string(i));
        }
        // The members around the list are read as they are (the slot selected is the one
        // asked for; the file written back keeps the file's own).
        EXPECT_EQ(Parsed(files, Save::Zhucundang)->Dangqiancundang, 3);
        EXPECT_TRUE(file.Jiesuoduocundang);
        EXPECT_EQ(file.Zongyouxicishu, 9);
        EXPECT_TRUE(local.context.GetLog().Contains("存档位超过上限 10 个: a.dat 有 " +
                                                    std::to_string(count) + " 个,只读入前 10 个,舍弃其余 " +
                                                    std::to_string(count - 10) + " 个"));

        const std::string aside = std::string(Save::Zhucundang) + ".toomanyslots-" + std::to_string(kNow);
        EXPECT_EQ(files.ReadAllText(aside).ValueOr(""), original);
        const auto slotsIn = [&](const char* path) -> size_t {
            const auto plain = Save::Decrypt(files.ReadAllText(path).ValueOr(""), kKey, kIv);
            const auto read = engine::Json::FromText<SaveFile>(plain.ValueOr(""));
            return read ? read->Cundanglist.size() : 0;
        };
        EXPECT_EQ(slotsIn(Save::Zhucundang), 10u);
        // Saves after it write the ten slots; the original stays where it was put.
        s->gameData.Jueselist.push_back(SX{});
        ASSERT_TRUE(s->SaveGameData());
        ASSERT_TRUE(s->SaveGameData());
        EXPECT_EQ(slotsIn(Save::Zhucundang), 10u);
        EXPECT_EQ(slotsIn(Save::Beifencundang), 10u);
        EXPECT_EQ(files.ReadAllText(aside).ValueOr(""), original);
    }

    // Where the file cannot be kept aside, no save replaces it either.
    std::string text = R"({"Cundanglist":[)";
    for (int i = 0; i < 11; ++i)
        text += std::string(i > 0 ? "," : "") + R"({"leijitianshu":)" + std::to_string(i) + "}";
    text += "]}";
    WritePlain(Save::Zhucundang, text);
    const std::string original = Raw(Save::Zhucundang);
    Files().FailNext(Op::Move, 1, "injected");
    Load();
    EXPECT_EQ(save->saveFile.Cundanglist.size(), 10u);
    EXPECT_TRUE(Logged("无法留存存档位超过上限的原存档 a.dat: injected"));
    PrepareLive(20);
    EXPECT_FALSE(save->SaveGameData());
    EXPECT_TRUE(Logged("存档保存失败: 存档位超过上限的原存档 a.dat 无法留存,本次运行不写存档"));
    EXPECT_EQ(Raw(Save::Zhucundang), original);
    EXPECT_FALSE(Exists(Save::Beifencundang));
}

// Anything but a file at one of the save's three names would fail every save: it is set
// aside as the entry it is (a link as the link, what it points at untouched), the log
// says what it was, and the saves go on.
TEST_F(SaveRecoveryTest, WhatIsNotAFileAtASaveNameIsSetAside) {
    namespace fs = std::filesystem;
    using Kind = fs::file_type;
    const struct {
        const char* name;
        Kind kind;
        const char* logged;
        std::function<bool(const fs::path& at, const fs::path& folder)> make;
    } entries[] = {
        {"folder", Kind::directory, " 是文件夹",
         [](const fs::path& at, const fs::path&) {
             fs::create_directories(at / "inside");
             return true;
         }},
        {"pipe", Kind::fifo, " 是命名管道",
         [](const fs::path& at, const fs::path&) { return ::mkfifo(at.c_str(), 0600) == 0; }},
        {"link loop", Kind::symlink, " 是符号链接",
         [](const fs::path& at, const fs::path&) {
             fs::create_symlink(at.filename(), at);
             return true;
         }},
        {"link to a folder", Kind::symlink, " 是符号链接",
         [](const fs::path& at, const fs::path& folder) {
             fs::create_symlink(folder / "elsewhere", at);
             return true;
         }},
        {"link to a device", Kind::symlink, " 是符号链接",
         [](const fs::path& at, const fs::path&) {
             fs::create_symlink("/dev/null", at);
             return true;
         }},
        // Only where the test may make one.
        {"device", Kind::character, " 是设备文件",
         [](const fs::path& at, const fs::path&) {
             return ::mknod(at.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
         }},
    };
    for (const char* path : {Save::Zhucundang, Save::Beifencundang, Save::Linshicundang}) {
        for (const auto& e : entries) {
            SCOPED_TRACE(std::string(path) + ": " + e.name);
            Game local;
            Save* s = local.save;
            engine::FileStore& files = local.files;
            const fs::path folder = local.context.DataFolder();
            // What a link to a folder points at, outside the save's names.
            fs::create_directories(folder / "elsewhere");
            std::ofstream(folder / "elsewhere" / "keep.txt") << "kept";
            ASSERT_TRUE(files.WriteAllText(Save::Zhucundang, Seal(FileText(2))).ok);
            ASSERT_TRUE(files.WriteAllText(Save::Beifencundang, Seal(FileText(1))).ok);
            ASSERT_TRUE(files.Delete(path).ok);
            if (!e.make(folder / path, folder)) {
                ASSERT_EQ(e.kind, Kind::character) << "could not make it";
                continue;
            }

            s->LoadGameData(0, false);
            const bool atMain = std::string_view(path) == Save::Zhucundang;
            const GameData& current =
                *s->saveFile.Cundanglist[static_cast<size_t>(s->saveFile.Dangqiancundang)];
            // Only the main file is read while it is good; in its place the backup is.
            EXPECT_EQ(current.leijitianshu, atMain ? 1 : 2);
            s->gameData.Jueselist.push_back(SX{});
            s->gameData.leijitianshu = 5;
            EXPECT_TRUE(s->SaveGameData());

            EXPECT_TRUE(local.context.GetLog().Contains(std::string(path) + e.logged)) << e.logged;
            const fs::path aside = folder / (std::string(path) + ".damaged-" + std::to_string(kNow));
            EXPECT_EQ(fs::symlink_status(aside).type(), e.kind);
            EXPECT_EQ(Counter(files, Save::Zhucundang), 5);
            EXPECT_EQ(Counter(files, Save::Beifencundang), atMain ? 1 : 2);
            EXPECT_FALSE(files.Exists(Save::Linshicundang).ValueOr(true));
            std::ifstream kept(folder / "elsewhere" / "keep.txt");
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");
        }
    }
}

// What cannot be moved is said, and the save refused: writing round it would fail anyway.
TEST_F(SaveRecoveryTest, WhatIsNotAFileAndCannotBeMovedRefusesTheSave) {
    SaveWithCounter(1);
    SaveWithCounter(2);
    const std::string main = Raw(Save::Zhucundang);
    std::filesystem::create_directories(ctx.DataFolder() / Save::Linshicundang);
    Files().FailNext(Op::Move, 1, "injected");
    PrepareLive(3);
    EXPECT_FALSE(save->SaveGameData());
    EXPECT_TRUE(Logged("存档保存失败: a.dat.tmp 是文件夹,不是文件,又无法移开,存档不能写入"));
    EXPECT_EQ(Raw(Save::Zhucundang), main);
    EXPECT_EQ(Counter(Save::Beifencundang), 1);
    // Once it can be moved, saving goes on.
    SaveWithCounter(4);
    EXPECT_EQ(Counter(Save::Zhucundang), 4);
}

// A main file that may not be opened is no damaged file: the backup serves this run, and
// the file itself is never moved nor written over, so nothing of it is lost once the
// permission is put right. In a folder that is read-only, a failed save never copies the
// backup over an unreadable main file in place.
TEST_F(SaveRecoveryTest, AFileThatMayNotBeOpenedIsNeverMovedOrReplaced) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "running as root, which opens files without read permission and writes into "
                        "read-only folders anyway: run the suite as another user for this case";
    }
    namespace fs = std::filesystem;
    WritePlain(Save::Zhucundang, FileText(2));
    WritePlain(Save::Beifencundang, FileText(1));
    const std::string main = Raw(Save::Zhucundang);
    const fs::path mainPath = ctx.DataFolder() / Save::Zhucundang;
    fs::permissions(mainPath, fs::perms::none);
    Load();
    EXPECT_TRUE(Logged("存档无法打开(没有权限),不算损坏: a.dat"));
    EXPECT_EQ(Current().leijitianshu, 1);
    EXPECT_FALSE(Logged("已把恢复的存档写回"));
    EXPECT_FALSE(Exists(DamagedName(Save::Zhucundang)));
    PrepareLive(3);
    EXPECT_FALSE(save->SaveGameData());
    EXPECT_TRUE(Logged("存档保存失败: 存档文件 a.dat 无法打开(没有权限),本次运行不写存档"));
    fs::permissions(mainPath, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Raw(Save::Zhucundang), main);
    EXPECT_EQ(Counter(Save::Beifencundang), 1);
    EXPECT_FALSE(Exists(Save::Linshicundang));

    // A read-only folder: the save fails, and the damaged main file stays as it is.
    Load();
    ASSERT_EQ(Current().leijitianshu, 2);
    WriteRaw(Save::Zhucundang, "damaged");
    fs::permissions(ctx.DataFolder(), fs::perms::owner_read | fs::perms::owner_exec);
    ctx.GetLog().Clear();
    PrepareLive(4);
    EXPECT_FALSE(save->SaveGameData());
    fs::permissions(ctx.DataFolder(), fs::perms::owner_all);
    EXPECT_TRUE(Logged("存档保存失败: "));
    EXPECT_TRUE(Logged("从备份恢复存档失败: 读不出的 a.dat 无法移开,不用备份覆盖它"));
    EXPECT_EQ(Raw(Save::Zhucundang), "damaged");
}

// A child process saves over and over and is killed at random moments; after each kill
// the next start must read a complete file holding the last save or the one before it.
TEST(SaveCrashTest, KilledWhileSavingLosesAtMostTheSaveInProgress) {
    engine::Context ctx;
    // A folder of its own inside ctx's, which ctx holds: each start below holds this one.
    const std::string folder = (ctx.DataFolder() / "game").string();
    const auto loadCounter = [&folder]() -> int32_t {
        engine::Context check(SaveFixture::InFolder(folder));
        SaveFixture::Configure(check);
        Save* s = Save::Instance();
        s->LoadGameData(0, false);
        const SaveFile& file = s->saveFile;
        const auto& slot = file.Cundanglist.at(static_cast<size_t>(file.Dangqiancundang));
        return slot ? slot->leijitianshu : -1;
    };
    int32_t loaded = loadCounter();  // makes the first file
    ASSERT_EQ(loaded, 0);

    std::mt19937 random(20260101);
    std::uniform_int_distribution<int> pause(0, 40000);  // microseconds after the first save
    constexpr int kRounds = 15;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(7);
    int rounds = 0;
    for (int round = 0; round < kRounds && std::chrono::steady_clock::now() < deadline; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int channel[2];
        ASSERT_EQ(::pipe(channel), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(channel[0]);
            {
                engine::Context mine(SaveFixture::InFolder(folder));
                SaveFixture::Configure(mine);
                Save* s = Save::Instance();
                s->LoadGameData(0, false);
                s->gameData.CopyFrom(s->saveFile.Cundanglist[0].get());
                s->gameData.Jueselist.push_back(SX{});
                const auto stop = std::chrono::steady_clock::now() + std::chrono::seconds(5);
                while (std::chrono::steady_clock::now() < stop) {
                    ++s->gameData.leijitianshu;
                    if (!s->SaveGameData()) break;
                    const int32_t done = s->gameData.leijitianshu;
                    if (::write(channel[1], &done, sizeof done) != sizeof done) break;
                }
            }
            ::_exit(0);
        }
        ::close(channel[1]);
        ++rounds;
        int32_t reported = loaded;
        int32_t value = 0;
        // The first completed save, then a random moment inside the saves that follow.
        if (::read(channel[0], &value, sizeof value) == sizeof value) reported = value;
        std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        while (::read(channel[0], &value, sizeof value) == sizeof value) reported = value;
        ::close(channel[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended before it was killed";
        ASSERT_GT(reported, loaded) << "the child completed no save";

        const int32_t now = loadCounter();
        // The save that was running may or may not have landed; nothing older may come back.
        EXPECT_TRUE(now == reported || now == reported + 1)
            << "read " << now << ", last reported " << reported;
        ASSERT_GE(now, loaded);
        loaded = now;
    }
    EXPECT_GE(rounds, 3);
    EXPECT_GE(loaded, rounds);
}

}  // namespace
