#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Button.h"
#include "engine/Color.h"
#include "engine/InputField.h"
#include "engine/Manager.h"
#include "engine/Ref.h"
#include "engine/Text.h"

enum class Jianglileixing : int32_t {
    Gold = 0,
    Item = 1,
    Crystal = 2,
};

// One row of the code table. Lives in memory only: the table is rebuilt on every first
// frame of the scene.
struct CodeReward {
    std::string Code{};
    // A unique code is recorded in `usedUniqueCodes` instead of `usedGeneralCodes`.
    bool Weiyi = false;
    // Set on the rows of a unique code when its use is recorded. Never read by the
    // redeem checks and never saved.
    bool Yishiyong = false;
    Jianglileixing Leixing = Jianglileixing::Gold;
    int32_t Shuzhi = 0;
    // The item id of an `Item` row, as decimal text; empty while unset.
    std::string itemID{};
    // Appended to the success message.
    std::string Miaoshu{};
};

// Redeem codes: a typed code is checked against the table and against the codes the
// live slot has used, granted into the current world's bag, recorded in the slot and
// saved at once; the result shows in a coloured text that hides itself.
class Duihuanma : public engine::Manager<Duihuanma> {
public:
    static constexpr const char* HostName = "GameManager";

    // The two daily test codes, redeemable again after each daily reset. Upper case
    // without blanks, since the reset removes them by exact match; no table row carries
    // them, so the daily removal makes no real reward repeatable.
    static constexpr const char* Ceshima1 = "XTDAY";
    static constexpr const char* Ceshima2 = "XTDAY2";

    // The second built-in code is put together at run time rather than written whole:
    // "XT2026".
    static constexpr const char* Dierdaimamoban = "XT{0}";
    static constexpr int32_t Dierdaimashu = 2026;

    static constexpr engine::Color Chenggongyanse{0.0f, 0.6f, 0.1f, 1.0f};
    static constexpr engine::Color Shibaiyanse{1.0f, 0.0f, 0.0f, 1.0f};

    std::vector<CodeReward> codeRewards;
    // Set in the scene; each may be unset.
    engine::Ref<engine::InputField> shurukuang;
    engine::Ref<engine::Button> duihuanbutton;
    engine::Ref<engine::Text> Jieguotext;
    // Seconds the latest result stays visible.
    float yincangshijian = 10.0f;

    // Trimmed of white space (U+3000 included) at both ends, then ASCII upper case: the
    // form in which codes are compared and recorded.
    static std::string Guifanhua(std::string_view code);

    // Empties the table, then adds the built-in rows.
    void InitializeDefaultCodes();

    // The whole redeem of one typed code; answers the message to show. The typed text
    // itself never reaches a message or the log.
    std::string RedeemCode(std::string_view inputCode);

    // The first row whose upper-cased code equals `code`, or nullptr.
    const CodeReward* FindCodeReward(std::string_view code) const;
    // In the live slot's unique or general list; false without a Save.
    bool IsCodeUsed(std::string_view code) const;
    bool HasPlayerUsedCode(std::string_view code) const;

    // Grants the row's reward into the current world's bag. False when nothing could be
    // granted: an amount below 1, an item id that is unset, unreadable, unknown or of an
    // obsolete item, no item manager, or a failure while adding.
    bool Lingqujiangli(const CodeReward& codeReward);
    void RecordUsedCode(const std::string& code, bool isUnique);

    // Removes one occurrence of `s` (exact text) from the live slot's general list; no save.
    void Shuaxinduihuanma(std::string_view s);

    // The redeem button and the field's submit: reads the field, redeems, shows the result.
    void OnRedeemButtonClick();
    void ShowMessage(const std::string& message, const engine::Color& color);
    void HideMessage();

    // Maintenance, bound to no control.
    void AddNewCode(std::string_view code, bool isUnique, Jianglileixing rewardType, int32_t value,
                    std::string description);
    void ClearAllUsedCodes();
    // The rows the live slot can still redeem, in table order.
    std::vector<CodeReward> GetAvailableCodes() const;

    void VisitReferences(engine::ReferenceVisitor& visitor) override {
        visitor(shurukuang);
        visitor(duihuanbutton);
        visitor(Jieguotext);
    }

protected:
    void Start() override;

    // Adds `shuliang` of item `id` at level 0 to the current world's bag. The one place a
    // reward enters the bag (tests replace it to see what is granted, or to fail).
    virtual void Fafang(int32_t id, int64_t shuliang);
};
