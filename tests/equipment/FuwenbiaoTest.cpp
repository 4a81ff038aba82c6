/*
 * Pins down the rune and set catalogues of Fuwenliebiao: row order, field values, and the formulas
 * a rune derives from its colour and level. The fixture tests read rows through Hang or walk the
 * dictionaries, and change fields on copies or fresh runes rather than on the catalogue. A
 * separate golden test then compares the saved form of both catalogues and the colour words with a
 * stored file, so a deliberate change to a row can need both the checks here and that file
 * updated.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/Context.h"
#include "equipment/Fuwenliebiao.h"
#include "tests/Golden.h"

namespace {

using L = Fuwenleixing;
using T = Fuwentaozhuangleixing;
using S = shuxingleixing;

class FuwenbiaoTest : public ::testing::Test {
protected:
    FuwenbiaoTest() : fuwen(Fuwenliebiao::Instance()) {}
    // The result of Find is dereferenced unchecked, so the type must have a row.
    const Fuwen& Hang(L leixing) const { return *fuwen->fuwenzidian().Find(leixing); }

    // Declared before fuwen because members are built in this order: the context has to exist when
    // the constructor calls Instance().
    engine::Context ctx;
    Fuwenliebiao* fuwen;
};

// The walk checks what the rows have in common and collects their order; the samples after it
// cover flat, percentage, double and missing attributes.
TEST_F(FuwenbiaoTest, RowsInTableOrderWithTheirSharedFieldsAndSampleRows) {
    std::vector<L> shunxu;
    for (const auto& [leixing, f] : fuwen->fuwenzidian()) {
        shunxu.push_back(leixing);
        EXPECT_EQ(f.Leixing, leixing);
        EXPECT_TRUE(f.Name.empty());
        EXPECT_EQ(f.Level, 1);
        EXPECT_EQ(f.Shuliang, 0);
        EXPECT_EQ(f.Jihuoshu, 0);
        EXPECT_EQ(f.Fuwenjishu, 0);
        EXPECT_FALSE(f.Weiyi);
        // No catalogue row is purple or colourless, although both colours exist in the enum.
        EXPECT_NE(f.Yanse, Fuwenyanse::Zi);
        EXPECT_NE(f.Yanse, Fuwenyanse::Wuse);
        EXPECT_TRUE(f.Xiyoudu == Fuwenxiyoudu::Putong || f.Xiyoudu == Fuwenxiyoudu::Xiyou ||
                    f.Xiyoudu == Fuwenxiyoudu::Shishi);
        // HuangsefuwenC is the one row triggered at Xingdongjieshu; the others use Youxikaishi.
        EXPECT_EQ(f.Chufa, std::vector<Chufa>{leixing == L::HuangsefuwenC ? Chufa::Xingdongjieshu
                                                                          : Chufa::Youxikaishi});
        // Both sides are booleans: the description is empty exactly when the row is not
        // HuangsefuwenC.
        EXPECT_EQ(f.Miaoshu.empty(), leixing != L::HuangsefuwenC);
    }
    const std::vector<L> biao = {
        L::AtkfuwenA,     L::AtkfuwenB,     L::AtkfuwenC,    L::MagfuwenA, L::MagfuwenB, L::MagfuwenC,
        L::MpfuwenA,      L::MpfuwenB,      L::MpfuwenC,     L::HpfuwenA,  L::HpfuwenB,  L::HpfuwenC,
        L::DeffuwenA,     L::DeffuwenB,     L::DeffuwenC,    L::ResfuwenA, L::ResfuwenB, L::ResfuwenC,
        L::HuangsefuwenA, L::HuangsefuwenB, L::HuangsefuwenC};
    // Compares the whole sequence, so a missing, extra or moved row fails here.
    EXPECT_EQ(shunxu, biao);

    const Fuwen& mp = Hang(L::MpfuwenB);
    EXPECT_EQ(mp.Yanse, Fuwenyanse::Lan);
    EXPECT_EQ(mp.Biaoji, "E");
    // A Tigongshuxing holds a type, a flat amount and a fraction. This row is flat: 500 and 0.
    EXPECT_EQ(mp.Shuxingleixing, (std::vector<Tigongshuxing>{{S::Mp, 500, 0.0f}}));
    EXPECT_EQ(mp.Taozhuang, std::vector<T>{T::MpQianghua});
    EXPECT_EQ(mp.Xiyoudu, Fuwenxiyoudu::Putong);
    EXPECT_EQ(mp.Dengjishangxian, 5);

    const Fuwen& res = Hang(L::ResfuwenC);
    EXPECT_EQ(res.Yanse, Fuwenyanse::Lv);
    EXPECT_EQ(res.Biaoji, "I");
    // The percentage form: flat amount 0 and 0.02, which stands for 2%.
    EXPECT_EQ(res.Shuxingleixing, (std::vector<Tigongshuxing>{{S::Res, 0, 0.02f}}));
    EXPECT_EQ(res.Taozhuang, std::vector<T>{T::ResZengyi});
    EXPECT_EQ(res.Xiyoudu, Fuwenxiyoudu::Xiyou);

    const Fuwen& huang = Hang(L::HuangsefuwenA);
    EXPECT_EQ(huang.Yanse, Fuwenyanse::Huang);
    EXPECT_EQ(huang.Shuxingleixing,
              (std::vector<Tigongshuxing>{{S::Zengshang, 0, 0.1f}, {S::Jianshang, 0, 0.05f}}));
    EXPECT_TRUE(huang.Taozhuang.empty());
    EXPECT_EQ(huang.Dengjishangxian, 10);  // the yellow colour's cap

    const Fuwen& c = Hang(L::HuangsefuwenC);
    EXPECT_EQ(c.Biaoji, "C");
    EXPECT_TRUE(c.Shuxingleixing.empty());
    EXPECT_EQ(c.Xiyoudu, Fuwenxiyoudu::Shishi);
    EXPECT_EQ(c.Miaoshu, "每{0}回合随机清除1个可驱散负面效果");
    EXPECT_EQ(c.Dengjishangxian, 3);  // given, not the colour's
}

// Ties the wording of each set to the kind of bonus it holds, so that text and number cannot drift
// apart.
TEST_F(FuwenbiaoTest, SetsInTableOrderAndEveryPercentageTextEndsInPercent) {
    std::vector<T> shunxu;
    for (const auto& [leixing, t] : fuwen->taozhuangzidian()) {
        shunxu.push_back(leixing);
        EXPECT_EQ(t.Leixing, leixing);
        EXPECT_TRUE(t.Chufa.empty());
        // A percentage set's amount is written × 100: its text must say "%".
        const bool baifen = t.JiaChengShuxing.Baifenbi != 0.0f;
        // DefZengyi holds 0.02, so its text must end in "{0}%"; MagQianghua holds a flat 20, so
        // its text must not.
        EXPECT_EQ(t.Miaoshu.ends_with("{0}%"), baifen) << t.Name;
        // Exactly one of the two amounts is set: a percentage row has a flat amount of 0, and a
        // row without a percentage has a flat amount other than 0.
        EXPECT_EQ(t.JiaChengShuxing.Shuzhi != 0, !baifen) << t.Name;
    }
    EXPECT_EQ(shunxu, (std::vector<T>{T::AtkQianghua, T::AtkZengyi, T::MagQianghua, T::MagZengyi,
                                      T::MpQianghua, T::MpZengyi, T::HpQianghua, T::HpZengyi, T::DefQianghua,
                                      T::DefZengyi, T::ResQianghua, T::ResZengyi}));
    const Fuwentaozhuang& def = *fuwen->taozhuangzidian().Find(T::DefZengyi);
    EXPECT_EQ(def.Name, "防御增益");
    EXPECT_EQ(def.Miaoshu, "防御提升{0}%");
    EXPECT_EQ(def.Xuqiu, 5);
    EXPECT_EQ(def.JiaChengShuxing, (Tigongshuxing{S::Def, 0, 0.02f}));
    EXPECT_EQ(fuwen->taozhuangzidian().Find(T::ResZengyi)->Miaoshu, "法术抗性提升{0}%");
    const Fuwentaozhuang& mag = *fuwen->taozhuangzidian().Find(T::MagQianghua);
    EXPECT_EQ(mag.Name, "法术强度强化");
    EXPECT_EQ(mag.Xuqiu, 6);
    EXPECT_EQ(mag.JiaChengShuxing, (Tigongshuxing{S::Mag, 20, 0.0f}));
    EXPECT_EQ(mag.Yanse, Fuwenyanse::Lan);
}

// Guards the catalogue against edits made to a rune that was copied from it.
TEST_F(FuwenbiaoTest, ACopySharesNoListWithItsRow) {
    Fuwen kaobei = Hang(L::AtkfuwenA).Fuzhi();
    // The copy's lists are both grown and edited in place, because a shared list would show either
    // change in the row.
    kaobei.Shuxingleixing.emplace_back(S::Def, 1, 0.0f);
    kaobei.Shuxingleixing[0].Shuzhi = 999;
    kaobei.Taozhuang.push_back(T::DefZengyi);
    kaobei.Chufa.push_back(Chufa::Gongji);
    // The row is looked up again after the edits, so the checks read what the catalogue holds now.
    const Fuwen& hang = Hang(L::AtkfuwenA);
    EXPECT_EQ(hang.Shuxingleixing, (std::vector<Tigongshuxing>{{S::Atk, 20, 0.0f}}));
    EXPECT_EQ(hang.Taozhuang, std::vector<T>{T::AtkQianghua});
    EXPECT_EQ(hang.Chufa, std::vector<Chufa>{Chufa::Youxikaishi});
}

// Zhanweimiaoshu and Zhouqi are checked side by side so that the number a player reads is the
// period the effect runs on.
TEST_F(FuwenbiaoTest, TheDescriptionShowsThePeriodTheEffectUses) {
    struct Case {
        L leixing;
        int32_t level;
        std::string miaoshu;
        std::string shown;
        int32_t zhouqi;
    };
    // The rows fit a period of 6 minus the level, never below 1: level 2 gives 4, while level 6
    // would give 0 and level 40 a negative number, so both become 1. The two AtkfuwenA rows show
    // that neither result depends on the type, and that an empty description stays empty.
    const std::string c = "每{0}回合随机清除1个可驱散负面效果";
    const std::vector<Case> cases = {
        {L::HuangsefuwenC, 1, c, "每5回合随机清除1个可驱散负面效果", 5},
        {L::HuangsefuwenC, 2, c, "每4回合随机清除1个可驱散负面效果", 4},
        {L::HuangsefuwenC, 3, c, "每3回合随机清除1个可驱散负面效果", 3},
        // Above the cap (a chest of a higher level) it still acts, every time.
        {L::HuangsefuwenC, 6, c, "每1回合随机清除1个可驱散负面效果", 1},
        {L::HuangsefuwenC, 40, c, "每1回合随机清除1个可驱散负面效果", 1},
        {L::AtkfuwenA, 1, "", "", 5},
        {L::AtkfuwenA, 2, "数{0}", "数{0}", 4},
    };
    for (const Case& k : cases) {
        // Works on a copy, since level and description are overwritten and the catalogue row must
        // keep its own.
        Fuwen f = Hang(k.leixing).Fuzhi();
        f.Level = k.level;
        f.Miaoshu = k.miaoshu;
        EXPECT_EQ(f.Zhanweimiaoshu(), k.shown) << k.level;
        EXPECT_EQ(f.Zhouqi(), k.zhouqi) << k.level;
    }
}

// Checks the multiplier that turns a rune's level into strength, including levels that only
// damaged data would hold.
TEST_F(FuwenbiaoTest, TheLevelFactorDoublesOrCountsAndStopsAtTheTopOfItsRange) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    struct Case {
        Fuwenyanse yanse;
        int32_t level;
        int64_t xishu;
    };
    // Red, green and blue double per level: level 5 gives 2 to the power 4, or 16. Yellow and
    // purple use the level itself, so 9 gives 9. A level below 1 counts as 1. Level 63 gives 2 to
    // the power 62, which still fits; level 64 would need 2 to the power 63, one more than int64_t
    // can hold, so the result stops at the maximum.
    const std::vector<Case> cases = {
        {Fuwenyanse::Hong, 1, 1},
        {Fuwenyanse::Lv, 2, 2},
        {Fuwenyanse::Lan, 5, 16},
        {Fuwenyanse::Huang, 9, 9},
        {Fuwenyanse::Zi, 3, 3},
        {Fuwenyanse::Hong, 0, 1},
        {Fuwenyanse::Huang, -4, 1},
        {Fuwenyanse::Hong, 63, int64_t{1} << 62},
        {Fuwenyanse::Hong, 64, kMax},
        {Fuwenyanse::Lv, std::numeric_limits<int32_t>::max(), kMax},
        {Fuwenyanse::Zi, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()},
    };
    for (const Case& k : cases) {
        // A default rune is enough here, as the cases set just colour and level.
        Fuwen f;
        f.Yanse = k.yanse;
        f.Level = k.level;
        EXPECT_EQ(f.Dengjixishu(), k.xishu) << static_cast<int>(k.yanse) << " " << k.level;
    }
}

// The colourless value has no word in the dictionary.
TEST_F(FuwenbiaoTest, ColourWordsForTheFiveColours) {
    // Copied into a vector of pairs so that the order of the walk is compared as well as the
    // contents.
    std::vector<std::pair<Fuwenyanse, std::string>> ci(fuwen->Yansezidian().begin(),
                                                       fuwen->Yansezidian().end());
    EXPECT_EQ(ci, (std::vector<std::pair<Fuwenyanse, std::string>>{{Fuwenyanse::Hong, "红色"},
                                                                   {Fuwenyanse::Lv, "绿色"},
                                                                   {Fuwenyanse::Lan, "蓝色"},
                                                                   {Fuwenyanse::Huang, "黄色"},
                                                                   {Fuwenyanse::Zi, "紫色"}}));
}

// Both catalogues and the colour words in the order the game walks them, every saved
// field of every row.
TEST(FuwenbiaoGoldenTest, RuneAndSetCataloguesMatchTheGoldenFile) {
    // This is a plain TEST without the fixture, so it makes its own context before asking for the
    // instance.
    engine::Context ctx;
    const Fuwenliebiao* fuwen = Fuwenliebiao::Instance();
    golden::Tree fuwenzidian = golden::Tree::array(), taozhuangzidian = golden::Tree::array(),
                 yanse = golden::Tree::array();
    // Arrays keep the walking order, so a reordered dictionary differs from the file even when its
    // rows are the same.
    for (const auto& [leixing, f] : fuwen->fuwenzidian()) fuwenzidian.push_back(golden::SavedForm(f));
    for (const auto& [leixing, t] : fuwen->taozhuangzidian()) taozhuangzidian.push_back(golden::SavedForm(t));
    for (const auto& [y, ci] : fuwen->Yansezidian())
        yanse.push_back({{"Yanse", static_cast<int>(y)}, {"Ci", ci}});
    // The keys are part of the compared text and have to match those in the golden file.
    const golden::Tree catalogue = {
        {"fuwenzidian", fuwenzidian}, {"taozhuangzidian", taozhuangzidian}, {"Yansezidian", yanse}};
    EXPECT_TRUE(golden::Matches("equipment/Fuwenbiao.json", catalogue.dump()));
}

}  // namespace
