#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/GameData.h"
#include "core/SX.h"
#include "core/Save.h"
#include "core/SaveFile.h"
#include "engine/Context.h"
#include "engine/Json.h"
#include "engine/Random.h"

// A fresh data folder with a test key and a manual clock, and helpers that look at the
// files the way the game reads them. The slot's `leijitianshu` serves as a save counter.
class SaveFixture : public ::testing::Test {
public:
    static constexpr const char* kKey = "314159265358979323846264";
    static constexpr const char* kIv = "xingtu-test-iv16";
    static constexpr int64_t kNow = 1767225600;  // 2026-01-01 00:00:00 UTC
    static constexpr uint64_t kCryptoSeed = 20260101;

    // The test key, a clock stopped at kNow and fixed cryptographic bytes: the masks of
    // the saved amounts are written into the file, so with bytes from the OS every run
    // would seal a different text, and a case that damages one would hit different bytes.
    static void Configure(engine::Context& context) {
        context.GetConfig().Set("save.key", kKey);
        context.GetConfig().Set("save.iv", kIv);
        context.GetClock().SetManual(kNow);
        auto bytes = std::make_shared<engine::Xoshiro256>(kCryptoSeed);
        context.GetRandom().SetCryptoSource([bytes](std::span<uint8_t> out) {
            for (uint8_t& b : out) b = static_cast<uint8_t>(bytes->Next() >> 56);
        });
    }

    // Options for a start on `folder`. A Context holds its folder alone, so each later
    // start on it begins once the Context before it is gone; StartFolder() gives a folder
    // that outlives them.
    static engine::ContextOptions InFolder(const std::string& folder) {
        engine::ContextOptions options;
        options.dataFolder = folder;
        return options;
    }

    // A data folder inside the fixture's own, for tests that start the game on it more
    // than once: it stays while their Contexts come and go, and goes with the fixture.
    std::string StartFolder() const { return (ctx.DataFolder() / "game").string(); }

    // A game of its own on a fresh data folder, configured as the fixture's: for the rows
    // of a table, each of which starts from nothing.
    struct Game {
        engine::Context context;
        Save* save = (Configure(context), Save::Instance());
        engine::FileStore& files = context.GetFiles();
    };

protected:
    SaveFixture() {
        Configure(ctx);
        save = Save::Instance();
    }

    engine::FileStore& Files() { return ctx.GetFiles(); }

    bool Exists(std::string_view path) {
        const auto exists = Files().Exists(path);
        return exists.ok() && *exists.value;
    }

    static std::string Seal(std::string_view plain) {
        const auto cipher = Save::Encrypt(plain, kKey, kIv);
        EXPECT_TRUE(cipher.ok()) << cipher.message;
        return cipher.value.value_or("");
    }

    void WritePlain(std::string_view path, std::string_view plain) {
        ASSERT_TRUE(Files().WriteAllText(path, Seal(plain)).ok);
    }

    void WriteRaw(std::string_view path, std::string_view text) {
        ASSERT_TRUE(Files().WriteAllText(path, text).ok);
    }

    std::string Raw(std::string_view path) { return Files().ReadAllText(path).ValueOr("<missing>"); }

    // The file's SaveFile, when it decrypts and parses as one with slots.
    static std::optional<SaveFile> Parsed(engine::FileStore& files, std::string_view path) {
        const auto text = files.ReadAllText(path);
        if (!text) return std::nullopt;
        const auto plain = Save::Decrypt(*text.value, kKey, kIv);
        if (!plain) return std::nullopt;
        auto file = engine::Json::FromText<SaveFile>(*plain.value);
        if (!file || file->Cundanglist.empty()) return std::nullopt;
        return file;
    }
    std::optional<SaveFile> Parsed(std::string_view path) { return Parsed(Files(), path); }

    // The counter of the file's current slot; -1 when the file cannot be read.
    static int32_t Counter(engine::FileStore& files, std::string_view path) {
        const auto file = Parsed(files, path);
        if (!file) return -1;
        const auto index = static_cast<size_t>(file->Dangqiancundang);
        if (index >= file->Cundanglist.size() || !file->Cundanglist[index]) return -1;
        return file->Cundanglist[index]->leijitianshu;
    }
    int32_t Counter(std::string_view path) { return Counter(Files(), path); }

    // The live record with a hero (so an unforced save writes) and the given counter.
    void PrepareLive(int32_t counter) {
        if (save->gameData.Jueselist.empty()) save->gameData.Jueselist.push_back(SX{});
        save->gameData.leijitianshu = counter;
    }

    void SaveWithCounter(int32_t counter) {
        PrepareLive(counter);
        ASSERT_TRUE(save->SaveGameData());
    }

    // A SaveFile text with one slot holding the counter.
    static std::string FileText(int32_t counter) {
        SaveFile file;
        auto slot = std::make_unique<GameData>();
        slot->banben = Save::dangqianbanben;
        slot->leijitianshu = counter;
        slot->Jueselist.push_back(SX{});
        file.Cundanglist.push_back(std::move(slot));
        return engine::Json::ToText(file);
    }

    bool Logged(std::string_view text) { return ctx.GetLog().Contains(text); }

    engine::Context ctx;
    Save* save = nullptr;
};
