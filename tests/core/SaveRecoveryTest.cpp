#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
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
    void Load() {
        EXPECT_NO_THROW(save->LoadGameData(0, false));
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
// `after` the list as repaired ('+' the slot the repair made).
TEST_F(SaveRecoveryTest, SlotListRepair) {
    const struct {
        int32_t current;
        std::string slots;
        std::string after;
        int32_t currentAfter;
    } cases[] = {
        {12, "ABC", "ABC", 0}, {-1, "AB", "AB", 0}, {1, "A-", "A-", 0}, {2, "AB", "AB", 0},
        {2, "-BC", "+-BC", 3}, {0, "-B", "+-B", 0}, {1, "-", "+-", 0},  {1, "AB", "AB", 1},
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
        Load();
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
    Load();
    // The repair pushed the list one past the limit; the slot named before is still current.
    ASSERT_EQ(save->saveFile.Cundanglist.size(), 11u);
    EXPECT_EQ(save->saveFile.Dangqiancundang, 10);
    EXPECT_EQ(Current().leijitianshu, 9);

    SaveWithCounter(90);
    EXPECT_EQ(Counter(Save::Zhucundang), 90);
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
        engine::Context local;
        Configure(local);
        Save* s = Save::Instance();
        engine::FileStore& files = local.GetFiles();
        ASSERT_TRUE(files.WriteAllText(Save::Beifencundang, Seal(FileText(1))).ok);
        ASSERT_TRUE(files.WriteAllText(Save::Zhucundang, c.raw).ok);

        EXPECT_NO_THROW(s->LoadGameData(0, false));
        const SaveFile& file = s->saveFile;
        ASSERT_FALSE(file.Cundanglist.empty());
        const size_t current = static_cast<size_t>(file.Dangqiancundang);
        ASSERT_LT(current, file.Cundanglist.size());
        ASSERT_NE(file.Cundanglist[current], nullptr);
        if (c.logged != nullptr) {
            EXPECT_TRUE(local.GetLog().Contains(c.logged)) << c.logged;
        }
        if (c.outcome == Outcome::Backup) {
            EXPECT_EQ(file.Cundanglist[current]->leijitianshu, 1);
            EXPECT_TRUE(local.GetLog().Contains("主存档 a.dat 无效，已从 a.dat.bak 加载"));
            EXPECT_TRUE(local.GetLog().Contains("已把恢复的存档写回 a.dat"));
        } else {
            EXPECT_NE(file.Cundanglist[current]->leijitianshu, 1);
            EXPECT_FALSE(local.GetLog().Contains("已从 a.dat.bak 加载"));
        }
        // Whatever happened, the main file reads now and the key was never logged.
        SCOPED_TRACE("after");
        const auto text = files.ReadAllText(Save::Zhucundang);
        ASSERT_TRUE(text.ok());
        const auto plain = Save::Decrypt(*text.value, kKey, kIv);
        ASSERT_TRUE(plain.ok());
        EXPECT_TRUE(engine::Json::FromText<SaveFile>(*plain.value).has_value());
        for (const auto& line : local.GetLog().Lines()) EXPECT_EQ(line.text.find(kKey), std::string::npos);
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
