/*
 * Drives code redemption through a built scene: text goes into the field, a click or submit
 * redeems it, and the checks read back the message, the bag, the used codes in memory and the list
 * in the save file. The fixture opens the panel before a test body runs, so a test can type at
 * once. A subclass of the component stands in front of the real grant to count calls or make one
 * throw. Bag and used codes stay in the slot between redeems, so the steps of a test build on one
 * another and their order matters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/Save.h"
#include "core/SaveFile.h"
#include "daily/Duihuanma.h"
#include "daily/Meiridenglu.h"
#include "engine/Button.h"
#include "engine/Format.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "runs/Shijieleixing.h"
#include "scene/SceneBuilder.h"
#include "tests/core/SaveFixture.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
// Shown when a known code could not pay out, whether its row is bad, the grant throws or there is
// no save. Text that matches no row gets kWuxiao instead.
const std::string kShibai = "奖励发放失败,请联系作者!";
const std::string kWuxiao = "兑换码无效!";

// Counts what reaches the bag, and can make the next grant fail the way a broken add would.
class Cejiaoduihuanma : public Duihuanma {
public:
    // Raised before the throw, so it counts attempts. A value of 0 proves that the redeem was
    // refused before it reached the grant.
    int32_t fafangcishu = 0;
    // While set, each grant throws with this text; reset() brings the real grant back.
    std::optional<std::string> paochu;

protected:
    void Fafang(int32_t id, int64_t shuliang) override {
        ++fafangcishu;
        if (paochu) throw std::runtime_error(*paochu);
        Duihuanma::Fafang(id, shuliang);
    }
};

// The whole scene on a fresh folder, the redeem component created first so the builder
// wires this one, and a live slot with a hero, so every redeem writes the file. The
// panel is opened from the settings panel, as the player opens it.
class Duihuanmajiaju : public SaveFixture {
protected:
    Duihuanmajiaju() {
        engine::Scene& scene = ctx.GetScene();
        duihuan = scene.CreateObject("GameManager")->AddComponent<Cejiaoduihuanma>();
        SceneBuilder::Install(scene);
        Zhen();
        PrepareLive(0);
        canvas = scene.FindByName("Canvas");
        mianban = canvas->Find("兑换码背景");
        // ADD_FAILURE records the problem without returning, because the fatal ASSERT macros
        // cannot be used in a constructor.
        if (!Dakai()) ADD_FAILURE() << "the redeem panel did not open";
    }

    bool Dakai() {
        engine::Object* shezhi = canvas->Find("设置背景");
        engine::Object* kai = canvas->Find("设置背景/兑换码Button");
        if (shezhi == nullptr || kai == nullptr || mianban == nullptr) return false;
        // Read before the next line shows the settings panel; taken any later, it could not tell
        // whether both panels started hidden.
        guanbizhe = !mianban->activeSelf() && !shezhi->activeSelf();
        shezhi->SetActive(true);
        // ActiveInHierarchy also needs the panel's ancestors to be active, so a panel switched on
        // under a hidden parent counts as not opened.
        return kai->GetComponent<engine::Button>()->Click() && mianban->ActiveInHierarchy();
    }

    void Zhen() { ctx.GetScene().RunFrame(kStep); }
    void Yunxing(double miao) {
        // The cast drops the fraction, and kStep as a float is slightly above 1/60, so 6.0 seconds
        // gives 359 frames (about 5.98 s), not 360. Tests should keep clear of exact time limits.
        for (int i = 0; i < static_cast<int>(miao / kStep); ++i) Zhen();
    }

    engine::InputField* Kuang() { return duihuan->shurukuang.Get(); }
    engine::Text* Jieguo() { return duihuan->Jieguotext.Get(); }
    // False for an unset text as well as a hidden one, so asserting it first also guards the later
    // reads through Jieguo().
    bool Xianshi() { return Jieguo() != nullptr && Jieguo()->GetObject()->ActiveInHierarchy(); }

    // Types `text` into a cleared field and confirms it with the button or the keyboard.
    void Duihuan(const std::string& text, bool tijiao = false) {
        // A refused redeem leaves its text in the field, which would otherwise still be there when
        // the next text is typed.
        Kuang()->SetText("");
        Kuang()->Type(text);
        if (tijiao) {
            // A failed ASSERT here leaves just this helper; the calling test carries on with its
            // own checks.
            ASSERT_TRUE(Kuang()->Submit());
        } else {
            ASSERT_TRUE(duihuan->duihuanbutton->Click());
        }
    }

    static int64_t Shuliang(int32_t id) { return Wupin::Instance()->Zongshuliang(id, 0); }
    static GameData& Cundang() { return Save::Dangqiancundang(); }
    // The general list of the slot in play as the file holds it.
    std::vector<std::string> Wenjianlist() {
        const std::optional<SaveFile> file = Parsed(Save::Zhucundang);
        // A marker entry instead of an empty list, so a missing file cannot pass for a file with
        // no used codes.
        if (!file) return {"<no file>"};
        return file->Cundanglist[static_cast<size_t>(file->Dangqiancundang)]->usedGeneralCodes;
    }

    // Puts the row in as it is, without AddNewCode, so bad rows and lower-case codes keep the form
    // given. Growing the vector may move the rows, so pointers to them must not be held across
    // this call.
    void Jiaru(CodeReward row) { duihuan->codeRewards.push_back(std::move(row)); }

    Cejiaoduihuanma* duihuan = nullptr;
    engine::Object* canvas = nullptr;
    engine::Object* mianban = nullptr;
    bool guanbizhe = false;  // both panels were hidden before the fixture opened them
};

TEST_F(Duihuanmajiaju, TypedTextAgainstTheMessageTheFieldTheBagAndTheUsedCodes) {
    struct Anli {
        const char* name;
        std::string shuru;
        std::string xiaoxi;
        bool chenggong = false;
        bool tijiao = false;
        int64_t shuijing = 0;  // crystals in the bag afterwards
        std::vector<std::string> yiyong = {};
    };
    const std::string changma(20000, 'Q');
    // The cases share one slot and run in order, so the expected crystals and codes are running
    // totals: 100 after QKMV, still 100 after two refused repeats, then 200 after XT2026. Moving
    // or inserting a successful case changes the rows after it.
    const std::vector<Anli> anli = {
        {.name = "empty", .shuru = "", .xiaoxi = "请输入兑换码!"},
        {.name = "white space", .shuru = " \t\u3000 ", .xiaoxi = "兑换码不能为空!"},
        {.name = "a code with a letter more", .shuru = "QKMVX", .xiaoxi = kWuxiao},
        {.name = "a code's start", .shuru = "QKM", .xiaoxi = kWuxiao},
        {.name = "full-width letters", .shuru = "ｑｋｍｖ", .xiaoxi = kWuxiao},
        {.name = "non-ASCII around a code", .shuru = "兑换QKMV", .xiaoxi = kWuxiao},
        {.name = "very long", .shuru = changma, .xiaoxi = kWuxiao},
        {.name = "a daily test code with no row", .shuru = Duihuanma::Ceshima2, .xiaoxi = kWuxiao},
        {.name = "lower case with blanks",
         .shuru = " qkmv ",
         .xiaoxi = "兑换成功!获得:新手礼包:100水晶",
         .chenggong = true,
         .shuijing = 100,
         .yiyong = {"QKMV"}},
        {.name = "the same again",
         .shuru = " qkmv ",
         .xiaoxi = "您已使用过此兑换码!",
         .shuijing = 100,
         .yiyong = {"QKMV"}},
        {.name = "ideographic blanks, submitted",
         .shuru = "\u3000QkMv\u3000",
         .xiaoxi = "您已使用过此兑换码!",
         .tijiao = true,
         .shuijing = 100,
         .yiyong = {"QKMV"}},
        {.name = "the second code, submitted",
         .shuru = "xt2026",
         .xiaoxi = "兑换成功!获得:100水晶",
         .chenggong = true,
         .tijiao = true,
         .shuijing = 200,
         .yiyong = {"QKMV", "XT2026"}},
    };
    for (const Anli& a : anli) {
        SCOPED_TRACE(a.name);
        // Leaves just the lines of this redeem for the search below, which checks that the typed
        // text is not logged.
        ctx.GetLog().Clear();
        Duihuan(a.shuru, a.tijiao);

        ASSERT_TRUE(Xianshi());
        EXPECT_EQ(Jieguo()->text, a.xiaoxi);
        EXPECT_EQ(Jieguo()->color, a.chenggong ? Duihuanma::Chenggongyanse : Duihuanma::Shibaiyanse);
        // Emptied after a success; kept whole (no character limit) otherwise.
        EXPECT_EQ(Kuang()->GetText(), a.chenggong ? std::string() : a.shuru);
        EXPECT_EQ(Shuliang(Wupinid::Shuijing), a.shuijing);
        EXPECT_EQ(Cundang().usedGeneralCodes, a.yiyong);
        EXPECT_TRUE(Cundang().usedUniqueCodes.empty());
        // Saved with the grant; garbage never grows the file.
        EXPECT_EQ(Wenjianlist(), a.yiyong);
        const std::string typed = engine::Format::Trim(a.shuru);
        // An empty string is found at position 0 of any line, so the blank cases would fail the
        // search and are left out.
        if (!typed.empty()) {
            for (const engine::LogLine& line : ctx.GetLog().Lines())
                EXPECT_EQ(line.text.find(typed), std::string::npos) << line.text;
        }
    }
}

TEST_F(Duihuanmajiaju, EachSlotRedeemsACodeOnce) {
    Duihuan(" qkmv ");
    ASSERT_EQ(Shuliang(Wupinid::Shuijing), 100);

    save->Chuangjianxincundang(1, Shijieleixing::Yuanshishijie);
    Zhen();
    PrepareLive(0);
    // Cundang() is called anew after each switch, since it returns the slot in play; a reference
    // kept from before would still name the earlier slot.
    EXPECT_TRUE(Cundang().usedGeneralCodes.empty());
    Duihuan("QKMV");
    EXPECT_EQ(Jieguo()->text, "兑换成功!获得:新手礼包:100水晶");
    EXPECT_EQ(Shuliang(Wupinid::Shuijing), 100);
    EXPECT_EQ(Cundang().usedGeneralCodes, std::vector<std::string>{"QKMV"});

    save->Qiehuancundang(0);
    Zhen();
    Duihuan("qkmv");
    EXPECT_EQ(Jieguo()->text, "您已使用过此兑换码!");
    // Still 100 and not 200: the redeem in the other slot paid into that slot's own bag.
    EXPECT_EQ(Shuliang(Wupinid::Shuijing), 100);
}

// A slot without a hero is never written unforced: the redeem stands in memory and
// reaches the file at the next save that finds a hero.
TEST_F(Duihuanmajiaju, ARedeemOnASlotWithoutHeroesWaitsForTheNextSave) {
    Cundang().Jueselist.clear();
    Duihuan("QKMV");
    EXPECT_EQ(Jieguo()->text, "兑换成功!获得:新手礼包:100水晶");
    EXPECT_EQ(Cundang().usedGeneralCodes, std::vector<std::string>{"QKMV"});
    // This also proves that a file exists, because a missing one would give a list with one entry.
    EXPECT_TRUE(Wenjianlist().empty());
    PrepareLive(0);
    ASSERT_TRUE(save->SaveGameData());
    EXPECT_EQ(Wenjianlist(), std::vector<std::string>{"QKMV"});
}

// Codes added at run time, stored the way typed codes are compared.
TEST_F(Duihuanmajiaju, AUniqueCodeIsRecordedApartAndOnlyOnce) {
    // The code is stored as VIP1, blanks cut and letters raised, so typing Vip1 matches it. The
    // true makes it a unique code, which decides the list it is recorded in and the message for a
    // repeat.
    duihuan->AddNewCode(" vip1\u3000", true, Jianglileixing::Gold, 500, "500金币");
    Duihuan("Vip1");
    EXPECT_EQ(Jieguo()->text, "兑换成功!获得:500金币");
    EXPECT_EQ(Shuliang(Wupinid::Jinbi), 500);
    EXPECT_EQ(Cundang().usedUniqueCodes, std::vector<std::string>{"VIP1"});
    EXPECT_TRUE(Cundang().usedGeneralCodes.empty());
    EXPECT_TRUE(duihuan->codeRewards.back().Yishiyong);
    EXPECT_TRUE(ctx.GetLog().Contains("获得[金币*500]"));

    Duihuan("VIP1");
    EXPECT_EQ(Jieguo()->text, "此独特兑换码已被使用!");
    EXPECT_EQ(Jieguo()->color, Duihuanma::Shibaiyanse);
    EXPECT_EQ(Shuliang(Wupinid::Jinbi), 500);
    EXPECT_EQ(Cundang().usedUniqueCodes, std::vector<std::string>{"VIP1"});

    // A general code is never looked up in the unique list, nor the other way round.
    Cundang().usedGeneralCodes.push_back("VIP1");
    // The row's Yishiyong is still set from the first redeem, yet the code works again: the list
    // in the save decides, not the flag on the row.
    Cundang().usedUniqueCodes.clear();
    Duihuan("VIP1");
    EXPECT_EQ(Jieguo()->text, "兑换成功!获得:500金币");
}

TEST_F(Duihuanmajiaju, AGrantThatFailsIsNotRecordedAndMayBeTriedAgain) {
    struct Anli {
        const char* name;
        CodeReward hang;
    };
    // Item 31 exists, so two of these ids would pass under careless parsing: "31a" read up to its
    // first letter gives 31, and 4294967327 is 2^32 + 31, which cut to 32 bits is 31 again. Both
    // must be refused, not granted as item 31.
    const Anli huai[] = {
        {"item id unset", {.Code = "W1", .Leixing = Jianglileixing::Item, .Shuzhi = 3}},
        {"item id unreadable", {.Code = "W2", .Leixing = Jianglileixing::Item, .Shuzhi = 3, .itemID = "31a"}},
        {"item id past 32 bits",
         {.Code = "W3", .Leixing = Jianglileixing::Item, .Shuzhi = 3, .itemID = "4294967327"}},
        {"item not in the catalogue",
         {.Code = "W4", .Leixing = Jianglileixing::Item, .Shuzhi = 3, .itemID = "-1"}},
        {"obsolete item", {.Code = "W5", .Leixing = Jianglileixing::Item, .Shuzhi = 3, .itemID = "5"}},
        {"item amount 0", {.Code = "W6", .Leixing = Jianglileixing::Item, .Shuzhi = 0, .itemID = "31"}},
        {"gold amount 0", {.Code = "W7", .Leixing = Jianglileixing::Gold, .Shuzhi = 0}},
        {"crystal amount below 0", {.Code = "W8", .Leixing = Jianglileixing::Crystal, .Shuzhi = -5}},
    };
    for (const Anli& a : huai) {
        SCOPED_TRACE(a.name);
        Jiaru(a.hang);
        Duihuan(a.hang.Code);
        EXPECT_EQ(Jieguo()->text, kShibai);
        EXPECT_EQ(Jieguo()->color, Duihuanma::Shibaiyanse);
        EXPECT_EQ(Kuang()->GetText(), a.hang.Code);
        EXPECT_EQ(duihuan->fafangcishu, 0);
        EXPECT_TRUE(Cundang().usedGeneralCodes.empty());
        EXPECT_TRUE(Wenjianlist().empty());
    }

    // An item row grants its amount of the named item at level 0.
    Jiaru({.Code = "ITEM31",
           .Leixing = Jianglileixing::Item,
           .Shuzhi = 3,
           .itemID = "31",
           .Miaoshu = "3神性晶石"});
    // This row is valid, so the redeem gets as far as the grant and fails inside it. The exception
    // must be caught, logged with its text and leave the code unused.
    duihuan->paochu = "背包已满";
    Duihuan("item31");
    EXPECT_EQ(Jieguo()->text, kShibai);
    EXPECT_EQ(ctx.GetLog().Count(engine::LogLevel::Error, "发放奖励失败: 背包已满"), 1u);
    EXPECT_TRUE(Cundang().usedGeneralCodes.empty());
    EXPECT_EQ(Kuang()->GetText(), "item31");

    duihuan->paochu.reset();
    // Submits without typing, relying on the failed attempt having kept "item31" in the field.
    ASSERT_TRUE(Kuang()->Submit());
    EXPECT_EQ(Jieguo()->text, "兑换成功!获得:3神性晶石");
    EXPECT_EQ(Shuliang(Wupinid::Shenxingjingshi), 3);
    EXPECT_TRUE(ctx.GetLog().Contains("获得道具:31x3"));
    EXPECT_EQ(Cundang().usedGeneralCodes, std::vector<std::string>{"ITEM31"});
    EXPECT_EQ(Wenjianlist(), std::vector<std::string>{"ITEM31"});
}

TEST_F(Duihuanmajiaju, TheBuiltInTableAndTheCodesLeftToRedeem) {
    const auto daima = [](const std::vector<CodeReward>& rows) {
        std::vector<std::string> out;
        for (const CodeReward& r : rows) out.push_back(r.Code);
        return out;
    };
    ASSERT_EQ(daima(duihuan->codeRewards), (std::vector<std::string>{"QKMV", "XT2026"}));
    // The daily test codes are in the form the reset removes, and name no row.
    for (const char* ceshi : {Duihuanma::Ceshima1, Duihuanma::Ceshima2}) {
        EXPECT_EQ(Duihuanma::Guifanhua(ceshi), ceshi);
        EXPECT_EQ(duihuan->FindCodeReward(ceshi), nullptr);
    }

    Duihuan("qkmv");
    EXPECT_EQ(daima(duihuan->GetAvailableCodes()), std::vector<std::string>{"XT2026"});

    // Two rows of one code: only the first is ever used.
    Jiaru({.Code = "dup", .Leixing = Jianglileixing::Crystal, .Shuzhi = 7, .Miaoshu = "7水晶"});
    Jiaru({.Code = "DUP", .Leixing = Jianglileixing::Gold, .Shuzhi = 9, .Miaoshu = "9金币"});
    Duihuan("DUP");
    EXPECT_EQ(Jieguo()->text, "兑换成功!获得:7水晶");
    // 100 from QKMV plus 7 from the first row. The row's own code is normalised for the comparison
    // too, so "dup" answers to DUP before the gold row is reached.
    EXPECT_EQ(Shuliang(Wupinid::Shuijing), 107);
    EXPECT_EQ(Shuliang(Wupinid::Jinbi), 0);
    Duihuan("DUP");
    EXPECT_EQ(Jieguo()->text, "您已使用过此兑换码!");
    // One recorded DUP takes both rows off the list, as both have the same normalised code.
    EXPECT_EQ(daima(duihuan->GetAvailableCodes()), std::vector<std::string>{"XT2026"});

    duihuan->ClearAllUsedCodes();
    EXPECT_TRUE(Cundang().usedGeneralCodes.empty());
    EXPECT_TRUE(Wenjianlist().empty());
    // Rows come back in table order and in their stored spelling, so "dup" stays in lower case.
    EXPECT_EQ(daima(duihuan->GetAvailableCodes()),
              (std::vector<std::string>{"QKMV", "XT2026", "dup", "DUP"}));
}

TEST_F(Duihuanmajiaju, ATestCodeRowIsRedeemableAgainAfterTheDailyReset) {
    duihuan->AddNewCode(Duihuanma::Ceshima1, false, Jianglileixing::Crystal, 5, "5水晶");
    Duihuan(Duihuanma::Ceshima1);
    ASSERT_EQ(Shuliang(Wupinid::Shuijing), 5);
    Duihuan(Duihuanma::Ceshima1);
    EXPECT_EQ(Jieguo()->text, "您已使用过此兑换码!");

    Cundang().chengfashijian = 0;
    // The time is passed in, 86400 seconds being one day, so the reset needs no waiting.
    Meiridenglu::Instance()->Meirichongzhi(kNow + 86400);
    EXPECT_TRUE(Cundang().usedGeneralCodes.empty());
    Duihuan(Duihuanma::Ceshima1);
    EXPECT_EQ(Jieguo()->text, "兑换成功!获得:5水晶");
    EXPECT_EQ(Shuliang(Wupinid::Shuijing), 10);
}

// Game time only: the frames step the scene's clock.
TEST_F(Duihuanmajiaju, TheResultHidesTenSecondsAfterTheLatestMessage) {
    EXPECT_FALSE(Xianshi());
    Duihuan("nope");
    ASSERT_TRUE(Xianshi());
    Yunxing(6.0);
    EXPECT_TRUE(Xianshi());
    // An empty field also produces a message, and that message must start the ten seconds again. A
    // timer left over from the first would hide it about four seconds later.
    Duihuan("");
    EXPECT_EQ(Jieguo()->text, "请输入兑换码!");
    // Past the first message's ten seconds, inside the second's.
    Yunxing(6.0);
    EXPECT_TRUE(Xianshi());
    // Frames since the second message are now 359 + 299 = 658, about 10.97 s, which is past its
    // limit.
    Yunxing(5.0);
    EXPECT_FALSE(Xianshi());
}

TEST_F(Duihuanmajiaju, WithoutASaveNothingIsGranted) {
    ctx.GetScene().Quit();
    ASSERT_EQ(Save::Instance(), nullptr);
    Cejiaoduihuanma lingshi;
    // This component stands outside any scene, so the table is filled by hand to give QKMV a row
    // to match.
    lingshi.InitializeDefaultCodes();
    ctx.GetLog().Clear();

    EXPECT_EQ(lingshi.RedeemCode(" qkmv "), kShibai);
    // The save is checked before the grant, so no reward goes out that could not be recorded as
    // used.
    EXPECT_EQ(lingshi.fafangcishu, 0);
    EXPECT_EQ(ctx.GetLog().Count(engine::LogLevel::Error, "无法记录兑换码:Save系统未初始化"), 1u);
    EXPECT_FALSE(ctx.GetLog().Contains("获得水晶"));
    // An unknown code is still called invalid, so the lookup comes before the check for a save.
    EXPECT_EQ(lingshi.RedeemCode("nope"), kWuxiao);
    // Nothing to read a code from: the click only says so in the log.
    lingshi.OnRedeemButtonClick();
    EXPECT_EQ(ctx.GetLog().Count(engine::LogLevel::Error, "兑换码系统未初始化或UI组件缺失!"), 1u);
}

TEST_F(Duihuanmajiaju, TheSettingsPanelOpensTheRedeemPanelAndItsBackButtonClosesIt) {
    // The fixture opened it; it starts hidden.
    EXPECT_TRUE(guanbizhe);
    EXPECT_EQ(canvas->Find("设置背景/兑换码Button/Text")->GetComponent<engine::Text>()->text, "兑换码");

    auto* kuang = mianban->Find("兑换码输入框")->GetComponent<engine::InputField>();
    // Compares pointers: the field found by its path in the scene must be the very one the
    // component reads.
    ASSERT_EQ(kuang, Kuang());
    EXPECT_EQ(kuang->characterLimit, 0);
    EXPECT_EQ(mianban->Find("兑换Button/Text")->GetComponent<engine::Text>()->text, "兑换");
    ASSERT_EQ(mianban->Find("兑换结果Text")->GetComponent<engine::Text>(), Jieguo());
    EXPECT_FALSE(Xianshi());

    kuang->Type(" qkmv ");
    ASSERT_TRUE(kuang->Submit());
    EXPECT_EQ(Jieguo()->text, "兑换成功!获得:新手礼包:100水晶");
    // No clearing is needed first, because the success just before emptied the field.
    kuang->Type("qkmv");
    ASSERT_TRUE(mianban->Find("兑换Button")->GetComponent<engine::Button>()->Click());
    EXPECT_EQ(Jieguo()->text, "您已使用过此兑换码!");

    engine::Object* fanhui = mianban->Find("兑换码返回Button");
    EXPECT_EQ(fanhui->Find("Text")->GetComponent<engine::Text>()->text, "返回");
    ASSERT_TRUE(fanhui->GetComponent<engine::Button>()->Click());
    // activeSelf shows that the panel itself was switched off, not merely hidden by a parent.
    EXPECT_FALSE(mianban->activeSelf());
}

}  // namespace
