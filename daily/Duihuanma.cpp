#include "daily/Duihuanma.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/GameData.h"
#include "core/Save.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "items/Wupinshuxing.h"

namespace {

constexpr const char* kShibai = "奖励发放失败,请联系作者!";
// The one pending hide of the result text: each new message cancels it and schedules it again.
constexpr const char* kYincangjian = "HideMessage";

// The live slot, or nullptr while there is no Save to ask (the scene is torn down): then
// nothing can be recorded, so nothing may be granted either.
GameData* Huoqucundang() {
    Save* save = Save::Instance();
    return save != nullptr ? &save->gameData : nullptr;
}

bool Baohan(const std::vector<std::string>& list, std::string_view code) {
    return std::find(list.begin(), list.end(), code) != list.end();
}

}  // namespace

std::string Duihuanma::Guifanhua(std::string_view code) {
    return engine::Format::ToUpperAscii(engine::Format::Trim(code));
}

void Duihuanma::Start() {
    // The controls may outlive this component: they reach it through a weak handle.
    const engine::WeakRef<Duihuanma> self = this;
    if (engine::Button* button = duihuanbutton.Get())
        button->onClick.AddListener([self] {
            if (Duihuanma* d = self.Get()) d->OnRedeemButtonClick();
        });
    // The submitted text is not used: the click reads the field as it stands.
    if (engine::InputField* field = shurukuang.Get())
        field->onSubmit.AddListener([self](const std::string&) {
            if (Duihuanma* d = self.Get()) d->OnRedeemButtonClick();
        });
    HideMessage();
    InitializeDefaultCodes();
}

void Duihuanma::InitializeDefaultCodes() {
    codeRewards.clear();
    codeRewards.push_back(
        {.Code = "QKMV", .Leixing = Jianglileixing::Crystal, .Shuzhi = 100, .Miaoshu = "新手礼包:100水晶"});
    codeRewards.push_back({.Code = engine::Format::Compose(Dierdaimamoban, Dierdaimashu),
                           .Leixing = Jianglileixing::Crystal,
                           .Shuzhi = 100,
                           .Miaoshu = "100水晶"});
}

std::string Duihuanma::RedeemCode(std::string_view inputCode) {
    const std::string code = Guifanhua(inputCode);
    if (code.empty()) return "兑换码不能为空!";
    const CodeReward* row = FindCodeReward(code);
    if (row == nullptr) return "兑换码无效!";
    if (row->Weiyi ? IsCodeUsed(code) : HasPlayerUsedCode(code))
        return row->Weiyi ? "此独特兑换码已被使用!" : "您已使用过此兑换码!";

    // Checked before the grant: a code granted but not recorded could be redeemed again.
    if (Huoqucundang() == nullptr) {
        engine::Log::Error("无法记录兑换码:Save系统未初始化");
        return kShibai;
    }
    // The row is copied: granting and recording must not depend on the table standing still.
    const CodeReward reward = *row;
    if (!Lingqujiangli(reward)) return kShibai;
    RecordUsedCode(code, reward.Weiyi);
    if (Save* save = Save::Instance()) save->SaveGameData();
    return "兑换成功!获得:" + reward.Miaoshu;
}

const CodeReward* Duihuanma::FindCodeReward(std::string_view code) const {
    for (const CodeReward& row : codeRewards) {
        if (engine::Format::ToUpperAscii(row.Code) == code) return &row;
    }
    return nullptr;
}

bool Duihuanma::IsCodeUsed(std::string_view code) const {
    const GameData* slot = Huoqucundang();
    return slot != nullptr && Baohan(slot->usedUniqueCodes, code);
}

bool Duihuanma::HasPlayerUsedCode(std::string_view code) const {
    const GameData* slot = Huoqucundang();
    return slot != nullptr && Baohan(slot->usedGeneralCodes, code);
}

bool Duihuanma::Lingqujiangli(const CodeReward& codeReward) {
    // A reward of nothing is no reward: reporting it granted would use the code up.
    if (codeReward.Shuzhi < 1) return false;
    try {
        switch (codeReward.Leixing) {
            case Jianglileixing::Gold:
                Fafang(Wupinid::Jinbi, codeReward.Shuzhi);
                engine::Log::Info(engine::Format::Compose("获得[金币*{0}]", codeReward.Shuzhi));
                return true;
            case Jianglileixing::Crystal:
                Fafang(Wupinid::Shuijing, codeReward.Shuzhi);
                engine::Log::Info("获得水晶:" + codeReward.Miaoshu);
                return true;
            case Jianglileixing::Item: {
                const std::optional<int32_t> id = engine::Format::ParseInt32(codeReward.itemID);
                const Wupin* wupin = Wupin::Instance();
                if (!id || wupin == nullptr) return false;
                // Obsolete items never enter a bag: the add would change nothing.
                const Wupinshuxing* hang = wupin->Chaxun(*id);
                if (hang == nullptr || hang->Feiqi) return false;
                Fafang(*id, codeReward.Shuzhi);
                engine::Log::Info(
                    engine::Format::Compose("获得道具:{0}x{1}", codeReward.itemID, codeReward.Shuzhi));
                return true;
            }
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("发放奖励失败: ") + e.what());
    } catch (...) {
        engine::Log::Error("发放奖励失败: ");
    }
    return false;
}

void Duihuanma::Fafang(int32_t id, int64_t shuliang) {
    Wupin* wupin = Wupin::Instance();
    if (wupin != nullptr) wupin->Tianjiawupin(id, shuliang, 0);
}

void Duihuanma::RecordUsedCode(const std::string& code, bool isUnique) {
    GameData* slot = Huoqucundang();
    if (slot == nullptr) {
        engine::Log::Error("无法记录兑换码:Save系统未初始化");
        return;
    }
    if (isUnique) {
        if (Baohan(slot->usedUniqueCodes, code)) return;
        slot->usedUniqueCodes.push_back(code);
        for (CodeReward& row : codeRewards) {
            if (engine::Format::ToUpperAscii(row.Code) == code) row.Yishiyong = true;
        }
        return;
    }
    if (!Baohan(slot->usedGeneralCodes, code)) slot->usedGeneralCodes.push_back(code);
}

void Duihuanma::Shuaxinduihuanma(std::string_view s) {
    GameData* slot = Huoqucundang();
    if (slot == nullptr) return;
    std::vector<std::string>& list = slot->usedGeneralCodes;
    const auto it = std::find(list.begin(), list.end(), s);
    if (it != list.end()) list.erase(it);
}

void Duihuanma::OnRedeemButtonClick() {
    engine::InputField* field = shurukuang.Get();
    if (Instance() == nullptr || field == nullptr) {
        engine::Log::Error("兑换码系统未初始化或UI组件缺失!");
        return;
    }
    const std::string message =
        field->GetText().empty() ? std::string("请输入兑换码!") : RedeemCode(field->GetText());
    if (engine::Format::Contains(message, "成功")) {
        ShowMessage(message, Chenggongyanse);
        field->SetText("");
    } else {
        ShowMessage(message, Shibaiyanse);
    }
}

void Duihuanma::ShowMessage(const std::string& message, const engine::Color& color) {
    engine::Text* text = Jieguotext.Get();
    if (text == nullptr) return;
    text->text = message;
    text->color = color;
    text->GetObject()->SetActive(true);
    // The latest message keeps the text up the full time.
    CancelDelay(kYincangjian);
    Delay(kYincangjian, yincangshijian, [this] { HideMessage(); });
}

void Duihuanma::HideMessage() {
    if (engine::Text* text = Jieguotext.Get()) text->GetObject()->SetActive(false);
}

void Duihuanma::AddNewCode(std::string_view code, bool isUnique, Jianglileixing rewardType, int32_t value,
                           std::string description) {
    // Stored as typed codes are compared, or a code with a blank around it could never
    // be redeemed.
    codeRewards.push_back({.Code = Guifanhua(code),
                           .Weiyi = isUnique,
                           .Leixing = rewardType,
                           .Shuzhi = value,
                           .Miaoshu = std::move(description)});
}

void Duihuanma::ClearAllUsedCodes() {
    GameData* slot = Huoqucundang();
    if (slot == nullptr) return;
    slot->usedUniqueCodes.clear();
    slot->usedGeneralCodes.clear();
    for (CodeReward& row : codeRewards) row.Yishiyong = false;
    if (Save* save = Save::Instance()) save->SaveGameData();
    engine::Log::Info("所有兑换码记录已清除");
}

std::vector<CodeReward> Duihuanma::GetAvailableCodes() const {
    std::vector<CodeReward> available;
    for (const CodeReward& row : codeRewards) {
        const std::string code = engine::Format::ToUpperAscii(row.Code);
        if (!(row.Weiyi ? IsCodeUsed(code) : HasPlayerUsedCode(code))) available.push_back(row);
    }
    return available;
}
