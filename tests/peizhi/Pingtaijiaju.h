#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/Zhandou.h"
#include "core/GameData.h"
#include "core/Save.h"
#include "core/SaveFile.h"
#include "engine/Button.h"
#include "engine/Context.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "peizhi/CloudSaveManager.h"
#include "peizhi/PlayAds.h"
#include "peizhi/SDKManager.h"
#include "peizhi/Tapdenglu.h"
#include "scene/SceneBuilder.h"
#include "sdk/AccountService.h"
#include "sdk/CloudSaveService.h"
#include "tests/core/SaveFixture.h"
#include "tests/sdk/Pingtaiceshi.h"

namespace pingtai {

// The whole game scene on a data folder (a fresh one by default) with the build's
// credentials, the test save key and the manual clock. `before` runs between the
// configuration and the build, for stand-in controls that the start-up must see.
class Youxi {
public:
    explicit Youxi(engine::ContextOptions options = {},
                   const std::function<void(engine::Context&)>& before = {})
        : ctx(std::move(options)) {
        Configure(ctx);
        if (before) before(ctx);
        SceneBuilder::Install(ctx.GetScene());
        // The platform answers its start-up on the first frame's queue step, and the login
        // panel's start-up check resumes two frames later.
        Frames(3);
    }

    static Tapdenglu* Panel() { return Tapdenglu::Instance(); }
    static CloudSaveManager* Cloud() { return CloudSaveManager::Instance(); }
    static engine::Button* Upload() { return Cloud()->shangchuanbutton.Get(); }
    static engine::Button* Download() { return Cloud()->xiazaibutton.Get(); }
    static engine::Text* Label(engine::Button* button) {
        return button == nullptr ? nullptr : button->GetObject()->GetComponentInChildren<engine::Text>(true);
    }
    static std::string Info() {
        engine::Text* t = Cloud()->xinxitext.Get();
        return t == nullptr ? std::string() : t->text;
    }
    // The login panel shows or hides the cloud buttons inside it, open or not.
    static bool Shown(engine::Button* button) {
        return button != nullptr && button->GetObject()->activeSelf();
    }

    static bool Click(engine::Button* button) { return button != nullptr && button->Click(); }
    static bool Click(const engine::Ref<engine::Button>& button) { return Click(button.Get()); }

    // Opens the panel, taps login and waits for the answer and the countdown.
    static void LogIn() {
        Click(Panel()->yonghuButton);
        Click(Panel()->DengluButton);
        RunFor(3.5);
    }

    // Writes the live game to the save file, whatever the slot holds.
    static void SaveNow() { Save::Instance()->SaveGameData(nullptr, true); }

    std::optional<std::string> ReadText(std::string_view path) {
        const auto text = ctx.GetFiles().ReadAllText(path);
        return text.value;
    }
    bool Exists(std::string_view path) {
        const auto exists = ctx.GetFiles().Exists(path);
        return exists.ok() && *exists.value;
    }
    // The names at the data folder's root (the file layer lists only folders inside it).
    std::vector<std::string> DataFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(ctx.DataFolder()))
            names.push_back(entry.path().filename().string());
        return names;
    }
    std::string OpenId() const {
        return *const_cast<engine::Context&>(ctx).GetConfig().Get("account.open_id");
    }

    engine::Context ctx;
};

// A save file of one slot with a hero, marked through its day count and with the
// one-click harvest unlocked, sealed with `key`.
inline std::string SealedSave(int32_t marker, std::string_view key = SaveFixture::kKey) {
    SaveFile file;
    auto slot = std::make_shared<GameData>();
    slot->leijitianshu = marker;
    slot->banben = Save::dangqianbanben;
    slot->Jiesuojiayuanyijianshouhuo = true;
    slot->Jueselist.emplace_back();
    file.Cundanglist.push_back(slot);
    const auto cipher = Save::Encrypt(engine::Json::ToText(file), key, SaveFixture::kIv);
    return cipher.value.value_or("");
}

inline std::vector<uint8_t> Bytes(std::string_view text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

}  // namespace pingtai
