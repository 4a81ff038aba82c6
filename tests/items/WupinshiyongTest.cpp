/*
 * Checks what using an item from the bag does: how many units one use takes, which statuses and
 * attribute gains follow, which tip or battle line appears and what stays in the bag. The tests
 * put a hero record in the save, make a battle unit where one is wanted, place items in the bag
 * and call Usewupin, directly or after typing a count, then read the save, the unit and the
 * windows back. With a unit, effects land on it and gains go to the hero record it stands for;
 * without one, the hero id passed is credited. The bag, tip, masteries and hero record outlive a
 * loop pass, so the table-driven tests reset what the next case depends on.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/Baohejisuan.h"
#include "core/Renwuid.h"
#include "core/SX.h"
#include "core/Shuxing.h"
#include "core/Shuxingyuansu.h"
#include "effects/Zhuangtai.h"
#include "effects/Zhuangtaiid.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "equipment/Fuwen.h"
#include "equipment/Fuwenliebiao.h"
#include "homebase/Zhihuijinengliebiao.h"
#include "items/Wupinid.h"
#include "tests/items/Beibaochangjing.h"

namespace {

using Id = std::pair<int32_t, int64_t>;  // (status id, stacks)

// Adds to the bag scene the helpers that read statuses back, plant a status and perform one use
// with a typed count. Each test gets a new fixture, but the rows of one test's table share it.
class WupinshiyongTest : public ::testing::Test, public beibaochangjing::Changjing {
protected:
    // The statuses of `u` as (id, stacks), in list order.
    static std::vector<Id> Zhuangtai(const Shuxing& u) {
        std::vector<Id> out;
        // List order is kept because the tables compare whole vectors: the same statuses in
        // another order fail.
        for (const auto& z : u.Zhuangtailist) out.emplace_back(z->Id, z->Mag);
        return out;
    }
    static void Jia(const std::shared_ptr<Shuxing>& u, int32_t id, int64_t mag) {
        // The leading :: is required. Inside this class the plain name Zhuangtai means the helper
        // above, which hides the status type of the same name.
        u->Tianjiabuff(std::make_shared<::Zhuangtai>(Zhuangtaicanshu{.id = id, .mag = mag}));
    }
    // Uses the first entry of `id` with the count typed into the open window.
    void Yong(int32_t id, const std::shared_ptr<Shuxing>& u, const std::string& shuliang,
              int32_t heroid = -1) {
        // Usewupin takes no count argument, so the text has to be in the field before the call.
        wupin->shurukuang->SetText(shuliang);
        Wupinshuxing* w = Tiaomu(id);
        // A failed ASSERT returns from this helper alone; the test that called it runs on to its
        // next line.
        ASSERT_NE(w, nullptr) << id;
        wupin->Usewupin(*w, u, heroid, false);
    }
    // The argument is a position in Jueselist, not an id to search for. The two agree here because
    // the tests store hero 0 first, and at() throws if no record exists.
    float Hp(int32_t hero = 0) { return Cundang().Jueselist.at(static_cast<std::size_t>(hero)).EWAIHP; }
};

TEST_F(WupinshiyongTest, TheCountFieldGivesTheUnitsUsedAndIsCorrectedInPlace) {
    struct Case {
        std::string typed;
        bool inAFight;
        int64_t used;
        std::string fieldAfter;
    };
    // With three units in the bag the usable range is 1 to 3: "abc", "0", "-4" and an empty text
    // all become 1, and "5" becomes 3. The corrected number is also written back into the field.
    const std::vector<Case> cases = {
        {"abc", false, 1, "1"},
        {"0", false, 1, "1"},
        {"-4", false, 1, "1"},
        {"", false, 1, "1"},
        {"2", false, 2, "2"},
        {"3", false, 3, "3"},
        {"5", false, 3, "3"},
        // In a fight the window hides the field: one unit, and the text stays as typed.
        {"3", true, 1, "3"},
    };
    Juese(0, "莉薇安");
    const auto u = Danwei(0, "莉薇安");
    for (const Case& c : cases) {
        // Without this the units left by the case before would add to the stock and the upper
        // limit would no longer be 3.
        wupin->Wupinlist().clear();
        Fang(Wupinid::Xiaomai, 3);
        // Every case starts with the field active, so whether the typed count applies follows from
        // the run state and not from what the previous case left behind.
        wupin->shurukuang->GetObject()->SetActive(true);
        // Both flags are set in every pass, false included, and before the bag is opened, since
        // the window hides the field according to them.
        Youxi(c.inAFight, c.inAFight);
        wupin->Dakaibeibao(u);
        Yong(Wupinid::Xiaomai, u, c.typed);
        // When the whole stack is used, as for "3" and "5", the expected count is 0.
        EXPECT_EQ(Shuliang(Wupinid::Xiaomai), 3 - c.used) << "typed '" << c.typed << "'";
        EXPECT_EQ(wupin->shurukuang->GetText(), c.fieldAfter) << "typed '" << c.typed << "'";
    }
}

TEST_F(WupinshiyongTest, AStackOfAnySizeWithoutAnEffectIsUsedAtOnce) {
    Juese(0, "莉薇安");
    // The stack is the largest quantity the calculations allow, and the same number is typed
    // below, so the typed text must be read without being cut to a smaller integer.
    Fang(Wupinid::Xiaomai, Baohejisuan::kShangxian);
    // No unit takes part, so the gain goes to hero 0, the id handed to Yong as its last argument.
    wupin->Dakaibeibao(nullptr);
    Yong(Wupinid::Xiaomai, nullptr, std::to_string(Baohejisuan::kShangxian), 0);
    // An entry used down to nothing leaves the bag, so the lookup returns null rather than an
    // entry holding 0.
    EXPECT_EQ(Tiaomu(Wupinid::Xiaomai), nullptr);
    // Past 100,000 uses: f x n in one step, f = 40 x 0.005.
    EXPECT_EQ(Hp(), 40.0f * 0.005f * static_cast<float>(Baohejisuan::kShangxian));
}

// One unit of each case on a fresh hero unit (1000 HP, 500 MP, potion efficiency 1.5)
// after `zhunbei`: the statuses it ends with, the tip shown and whether it was paid.
TEST_F(WupinshiyongTest, EachCaseActsOnTheUnitAsItsRowSays) {
    struct Case {
        int32_t item;
        // Prepares the unit before the bag opens, for example with a status that blocks a potion.
        std::function<void(const std::shared_ptr<Shuxing>&)> zhunbei;
        // The complete status list expected afterwards, prepared statuses included, so an
        // unexpected extra one fails the case.
        std::vector<Id> statuses;
        std::string tip;
        // Two units are placed in the bag: a paid use leaves 1, a refused one leaves 2.
        bool paid;
        // Checks effects that are no status, such as resistance or maximum HP. Left empty, it is
        // skipped.
        std::function<void(const Shuxing&)> more = nullptr;
    };
    const auto none = [](const std::shared_ptr<Shuxing>&) {};
    // The mana rows show the rounding: 75, 187 and 750 are 1.5 times 50, 125 and 500, and 125 x
    // 1.5 = 187.5 is cut to 187. The potion rows with a prepared status of 9 keep exactly 9, so a
    // refusal neither adds to nor replaces it.
    const std::vector<Case> cases = {
        {Wupinid::Shengmingyaoshuixiao, none, {{74, 150}}, "", true},
        {Wupinid::Shengmingyaoshuida, none, {{74, 375}}, "", true},
        {Wupinid::Shengmingyaoshuiji, none, {{74, 1500}}, "", true},
        {Wupinid::Faliyaoshuixiao, none, {{75, 75}}, "", true},
        {Wupinid::Faliyaoshuida, none, {{75, 187}}, "", true},
        {Wupinid::Faliyaoshuiji, none, {{75, 750}}, "", true},
        {Wupinid::Shengmingyaoshuixiao,
         [](const auto& u) { Jia(u, Zhuangtaiid::Shengminghuifu, 9); },
         {{74, 9}},
         "药水效果还在生效",
         false},
        {Wupinid::Faliyaoshuixiao,
         [](const auto& u) { Jia(u, Zhuangtaiid::Falihuifu, 9); },
         {{75, 9}},
         "药水效果还在生效",
         false},
        // 300 of 1000 HP: a tenth of the 700 lost; 1000 bleeding and 500 grave wounds each lose 60% + 300.
        {Wupinid::Bengdai,
         [](const auto& u) {
             // HP must be below its maximum for the tenth to be more than 0: (1000 - 300) / 10 =
             // 70, which arrives as status 23 behind the two prepared ones. Bleeding ends at 1000
             // - 600 - 300 = 100. Grave wounds end at 500 - 300 - 300 = -100, and that negative
             // entry stays in the list.
             u->SetDQHP(300);
             Jia(u, Zhuangtaiid::Liuxue, 1000);
             Jia(u, Zhuangtaiid::Zhongshang, 500);
         },
         {{4, 100}, {57, -100}, {23, 70}},
         "",
         true},
        {Wupinid::Huohua, none, {{3, 200}}, "", true},
        {Wupinid::Binghua, none, {{2, 200}}, "", true},
        {Wupinid::Tangshangyao,
         [](const auto& u) {
             // Both statuses start at 1000 so that their different cuts show: the first ends at
             // 100, the second at 400.
             Jia(u, Zhuangtaiid::Ranshao, 1000);
             Jia(u, Zhuangtaiid::Ronghua, 1000);
         },
         {{3, 100}, {48, 400}},
         "",
         true,
         [](const Shuxing& u) {
             // The check receives a const unit while Huoquyuansu needs a mutable one, hence the
             // cast; the resistance is only read.
             EXPECT_EQ(const_cast<Shuxing&>(u).Huoquyuansu(Shanghaileixing::Huo).LinshiKangxing(), 30);
         }},
        {Wupinid::Bingjiling,
         none,
         {},
         "",
         true,
         [](const Shuxing& u) {
             // The resistance is kept on the element and not in the status list, which is why the
             // expected list of this case is empty.
             EXPECT_EQ(const_cast<Shuxing&>(u).Huoquyuansu(Shanghaileixing::Huo).LinshiKangxing(), 25);
         }},
        {Wupinid::Nanguapai, none, {{49, 50}}, "", true},
        // Haste for the rest of the fight: no clear by duration, only the dispel.
        {Wupinid::Shijianzhisha, none, {{67, 50}}, "", true},
        {Wupinid::Shengmingfenchen,
         none,
         {},
         "",
         true,
         [](const Shuxing& u) {
             // Current HP rises together with the maximum, from 1000 to 1050, so the unit is still
             // at full health.
             EXPECT_EQ(u.GDHP(), 1050);
             EXPECT_EQ(u.DQHP(), 1050);
         }},
        {Wupinid::Falifenchen, none, {}, "", true, [](const Shuxing& u) { EXPECT_EQ(u.GDMP(), 550); }},
        // Not a potion: efficiency plays no part.
        {Wupinid::Duyao, none, {{1, 100}}, "", true},
        {Wupinid::Chunjingyaoshui,
         [](const auto& u) {
             // One status that survives stands between two that are removed, so the case tells a
             // selective removal from a full clear.
             Jia(u, Zhuangtaiid::Zhongdu, 10);
             Jia(u, Zhuangtaiid::Zaisheng, 10);
             Jia(u, Zhuangtaiid::Liuxue, 10);
         },
         {{23, 10}},
         "",
         true},
        {Wupinid::Pengrenshu, none, {}, "无法理解的书籍\n[需要解锁对应技能后使用]", false},
        {Wupinid::Taojiahuanjiashu, none, {}, "无法理解的书籍\n[需要解锁对应技能后使用]", false},
        {Wupinid::Youxicehuashu, none, {}, "无法理解的书籍\n[需要解锁对应技能后使用]", false},
    };
    Juese(0, "莉薇安");
    for (const Case& c : cases) {
        SCOPED_TRACE("item " + std::to_string(c.item) + " (" + wupin->Chaxun(c.item)->Name + ")");
        wupin->Wupinlist().clear();
        // The three books are refused because no mastery is owned; one left in the save would let
        // them be used.
        Cundang().Zhihuilist.clear();
        Qingtishi();
        // With two units the entry still exists after a paid use, so its count can be read either
        // way.
        Fang(c.item, 2);
        // A new unit for every case: a potion status carried over from an earlier row would make
        // the next potion refused.
        const auto u = Danwei(0, "莉薇安");
        c.zhunbei(u);
        wupin->Dakaibeibao(u);
        Yong(c.item, u, "1");
        EXPECT_EQ(Zhuangtai(*u), c.statuses);
        EXPECT_EQ(Tishi(), c.tip);
        EXPECT_EQ(Shuliang(c.item), c.paid ? 1 : 2);
        if (c.more) c.more(*u);
    }
}

TEST_F(WupinshiyongTest, PotionStatusesOutlastTheFight) {
    Juese(0, "莉薇安");
    const auto u = Danwei(0, "莉薇安");
    Fang(Wupinid::Shengmingyaoshuixiao, 1);
    Fang(Wupinid::Huohua, 1);
    // The hero id of -1 is harmless here, because with a unit the id argument is not used.
    wupin->Usewupin(*Tiaomu(Wupinid::Shengmingyaoshuixiao), u, -1, false);
    wupin->Usewupin(*Tiaomu(Wupinid::Huohua), u, -1, false);
    ASSERT_EQ(u->Zhuangtailist.size(), 2u);
    EXPECT_EQ(u->Zhuangtailist[0]->Yongjiu, Zhuangtaiyongjiu::Chixu);
    // The second status is the contrast: it comes from a use by the same unit, yet it is not kept
    // past the fight, so the lasting mark belongs to the potion's status.
    EXPECT_NE(u->Zhuangtailist[1]->Yongjiu, Zhuangtaiyongjiu::Chixu);
    // Source: the unit that used the item.
    EXPECT_EQ(u->Zhuangtailist[0]->Gongjizhe.lock(), u);
}

TEST_F(WupinshiyongTest, ARefusedUnitEndsTheUseAndOnlyTheUnitsAppliedArePaid) {
    struct Case {
        std::string typed;
        bool hasPotionStatus;
        // Typed counts of 2 and 3 leave 4 like a count of 1, because units are paid one by one as
        // they take effect and not as a batch.
        int64_t left;
        // The experience follows the units applied and not the number typed: 1 when the first unit
        // went through, 0 when it was already refused.
        int64_t creditedUses;
    };
    // Five potions that grant 200 HP experience each; the first unit adds the status, so
    // every later one is refused.
    const std::vector<Case> cases = {
        {"1", false, 4, 1},
        {"2", false, 4, 1},
        {"3", false, 4, 1},
        {"2", true, 5, 0},
    };
    Juese(0, "莉薇安");
    for (const Case& c : cases) {
        SCOPED_TRACE("count " + c.typed);
        wupin->Wupinlist().clear();
        // The gain shrinks as the stored value grows, so a value left by the previous case would
        // change the 200 / 15 expected below.
        Cundang().Jueselist[0].EWAIHP = 0.0f;
        Qingtishi();
        Wupinshuxing& w = Fang(Wupinid::Shengmingyaoshuixiao, 5);
        const auto u = Danwei(0, "莉薇安");
        // One stack is enough: the refusal depends on the status being there, not on its size.
        if (c.hasPotionStatus) Jia(u, Zhuangtaiid::Shengminghuifu, 1);
        wupin->Dakaibeibao(u);
        // Opening re-bases the entry; the grant is set on the entry itself afterwards.
        Tiaomu(Wupinid::Shengmingyaoshuixiao)->Zengjiashuxing = {{shuxingleixing::Hp, 200}};
        (void)w;
        Yong(Wupinid::Shengmingyaoshuixiao, u, c.typed);
        EXPECT_EQ(Shuliang(Wupinid::Shengmingyaoshuixiao), c.left);
        // The single status is either the one the first unit added or the one prepared above.
        EXPECT_EQ(Zhuangtai(*u).size(), 1u);
        // From a value of 0 one credited use gives 200 / 15 = 13.33; with no credited use the
        // value stays 0.
        EXPECT_FLOAT_EQ(Hp(), c.creditedUses * (200.0f / 15.0f));
        // The tip stays empty only where a single unit was asked for and applied. With 2 or 3
        // typed, the refused second unit raises it although the first one worked.
        EXPECT_EQ(Tishi(), c.typed == "1" && !c.hasPotionStatus ? "" : "药水效果还在生效");
    }
}

TEST_F(WupinshiyongTest, WithoutAUnitBattleItemsAreRefusedAndDishesOnlyGrant) {
    Juese(0, "莉薇安");
    Fang(Wupinid::Shengmingyaoshuixiao, 2);
    Fang(Wupinid::Bingjiling, 2);
    Fang(Wupinid::Nanguapai, 2);
    Fang(Wupinid::Shijianzhisha, 2);
    wupin->Dakaibeibao(nullptr);

    // The hero id is valid here, so the refusal comes from the missing unit alone.
    Yong(Wupinid::Shengmingyaoshuixiao, nullptr, "1", 0);
    EXPECT_EQ(Tishi(), "当前物品无法使用");
    EXPECT_EQ(Shuliang(Wupinid::Shengmingyaoshuixiao), 2);

    // Ice cream: Mag 150, Fsct 25 for the target hero; pumpkin pie: HP 800.
    Qingtishi();
    Yong(Wupinid::Bingjiling, nullptr, "1", 0);
    Yong(Wupinid::Nanguapai, nullptr, "1", 0);
    Yong(Wupinid::Shijianzhisha, nullptr, "1", 0);
    EXPECT_EQ(Tishi(), "");
    EXPECT_EQ(Shuliang(Wupinid::Bingjiling), 1);
    EXPECT_EQ(Shuliang(Wupinid::Nanguapai), 1);
    EXPECT_EQ(Shuliang(Wupinid::Shijianzhisha), 1);
    const SX& sx = Cundang().Jueselist[0];
    // The values start at 0, which leaves just the constant part of each divisor: 150 / 30 = 5 for
    // Mag, 25 / 85 = 0.294 for Fsct and 800 / 15 = 53.33 for HP.
    EXPECT_FLOAT_EQ(sx.EWAIMAG, 150.0f / 30.0f);
    EXPECT_FLOAT_EQ(sx.EWAIFSCT, 25.0f / 85.0f);
    EXPECT_FLOAT_EQ(sx.EWAIHP, 800.0f / 15.0f);
}

TEST_F(WupinshiyongTest, AUnitWithoutAHeroRecordIsServedButCreditsNobody) {
    Juese(0, "莉薇安");
    const auto u = Danwei(Renwuid::Aiersha, "艾尔莎");
    Fang(Wupinid::Bingjiling, 2);
    // Cleared so that the warning counted below can only come from this one use.
    ctx.GetLog().Clear();
    wupin->Usewupin(*Tiaomu(Wupinid::Bingjiling), u, 0, false);
    EXPECT_EQ(Shuliang(Wupinid::Bingjiling), 1);
    // The battle effect does not depend on the hero record: the unit gets its resistance and the
    // item is paid.
    EXPECT_EQ(u->Huoquyuansu(Shanghaileixing::Huo).LinshiKangxing(), 25);
    // The hero id passed is not used with a unit: hero 0 gains nothing either.
    EXPECT_EQ(Cundang().Jueselist[0].EWAIMAG, 0.0f);
    // One warning for the whole use, although ice cream grants both Mag and Fsct.
    EXPECT_EQ(ctx.GetLog().Count(engine::LogLevel::Warning, "no hero record 7"), 1u);
}

TEST_F(WupinshiyongTest, BooksTrainTheirMasteryOnlyWhenOwned) {
    Juese(0, "莉薇安");
    Zhihuijinengliebiao* zhihui = Zhihuijinengliebiao::Instance();
    // The mastery has to be owned before the book is used; the same book is refused in the table
    // above, where none is.
    zhihui->Tianjiajineng(Zhihuileixing::Chuyijingtong);
    Fang(Wupinid::Pengrenshu, 1);
    wupin->Usewupin(*Tiaomu(Wupinid::Pengrenshu), nullptr, 0, false);
    EXPECT_EQ(Shuliang(Wupinid::Pengrenshu), 0);
    EXPECT_EQ(Cundang().Zhihuilist.at(0).Exp, 600);
    EXPECT_EQ(Tishi(), "");

    // The experience book picks one of the owned kinds: with one owned, that one.
    Fang(Wupinid::Youxicehuashu, 1);
    // The mastery holds 600 of the 1000 its first level takes, so 400 are missing and the book
    // gives 500 + 40 = 540. The sum of 1140 passes the level and leaves 140.
    wupin->Usewupin(*Tiaomu(Wupinid::Youxicehuashu), nullptr, 0, false);
    EXPECT_EQ(Tishi(), "奇怪的知识增加了\n增加[厨艺精通]经验");
    // 500 + a tenth of the 400 still needed: level 2 with the 140 over.
    EXPECT_EQ(Cundang().Zhihuilist.at(0).Level, 2);
    EXPECT_EQ(Cundang().Zhihuilist.at(0).Exp, 140);
}

TEST_F(WupinshiyongTest, TheRandomBookUnlocksAnOpenMasteryOrTrainsAnOwnedOne) {
    Juese(0, "莉薇安");
    Fang(Wupinid::Zhuanshishu, 2);
    // Nine open kinds in enum order; a draw of 0.5 picks the fifth, Chuyijingtong.
    ctx.GetRandom().SetGameplayScript({0.5f, 0.5f});
    wupin->Usewupin(*Tiaomu(Wupinid::Zhuanshishu), nullptr, 0, false);
    EXPECT_EQ(Tishi(), "奇怪的知识增加了\n解锁[厨艺精通]");
    ASSERT_EQ(Cundang().Zhihuilist.size(), 1u);
    EXPECT_EQ(Cundang().Zhihuilist[0].Leixing, Zhihuileixing::Chuyijingtong);
    EXPECT_EQ(Cundang().Zhihuilist[0].Exp, 0);

    // The second draw of 0.5 lands on the mastery just unlocked, so it gains 600 experience and
    // the tip has no second line.
    wupin->Usewupin(*Tiaomu(Wupinid::Zhuanshishu), nullptr, 0, false);
    EXPECT_EQ(Tishi(), "奇怪的知识增加了");
    EXPECT_EQ(Cundang().Zhihuilist[0].Exp, 600);
    EXPECT_EQ(Shuliang(Wupinid::Zhuanshishu), 0);
}

TEST_F(WupinshiyongTest, RuneChestsDrawAmongTheColouredRowsOfTheirRarity) {
    using L = Fuwenleixing;
    Juese(0, "莉薇安");
    struct Hang {
        int32_t id;
        int32_t level;
        std::set<L> chi;
    };
    // The levels differ per chest because a drawn rune takes the level of the chest entry it came
    // from, which is checked rune by rune below.
    const std::vector<Hang> biao = {
        {Wupinid::Putongfuwenbaoxiang,
         2,
         {L::AtkfuwenA, L::AtkfuwenB, L::MagfuwenA, L::MagfuwenB, L::HpfuwenA, L::HpfuwenB, L::MpfuwenA,
          L::MpfuwenB, L::DeffuwenA, L::DeffuwenB, L::ResfuwenA, L::ResfuwenB}},
        {Wupinid::Xiyoufuwenbaoxiang,
         1,
         {L::AtkfuwenC, L::MagfuwenC, L::HpfuwenC, L::MpfuwenC, L::DeffuwenC, L::ResfuwenC,
          L::HuangsefuwenA}},
        {Wupinid::Shishifuwenbaoxiang, 0, {L::HuangsefuwenB, L::HuangsefuwenC}},
    };
    constexpr int32_t kShu = 200;  // enough seeded draws to meet every type of a pool
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.id);
        // Runes from the previous chest would otherwise count towards this chest's pool and total.
        Cundang().Fuwenlist.clear();
        Fang(h.id, kShu, h.level);
        // The entry is looked up anew for each use, since the last use removes it from the bag and
        // a pointer kept from before would dangle.
        for (int32_t k = 0; k < kShu; ++k) wupin->Usewupin(*Tiaomu(h.id), nullptr, 0, false);
        EXPECT_EQ(Shuliang(h.id), 0);
        std::set<L> chouzhong;
        int64_t he = 0;
        for (const Fuwen& f : Cundang().Fuwenlist) {
            chouzhong.insert(f.Leixing);
            // A list entry can stand for several equal runes, so their quantities are added up
            // instead of counting entries.
            he += f.Shuliang;
            EXPECT_EQ(f.Level, h.level);
        }
        // Set equality works both ways: no type from outside the pool was drawn, and none inside
        // it was missed.
        EXPECT_EQ(chouzhong, h.chi);
        EXPECT_EQ(he, kShu);
    }
}

TEST_F(WupinshiyongTest, GrantsDiminishWithTheValueInSinglePrecision) {
    Juese(0, "莉薇安");
    const std::vector<Wupinzengjiashuxing> mianbao = {{shuxingleixing::Hp, 200}};
    struct Case {
        float before;
        int64_t uses;
        float after;
    };
    // For HP the amount is d = 200 / (15 + 0.02 x value), and never less than f = 200 x 0.005 = 1.
    // At 1000 the divisor is 35; at 10000 it is 215, so d = 0.93 and the floor of 1 applies.
    const std::vector<Case> cases = {
        {0.0f, 1, 200.0f / 15.0f},                                    // d = 13.333...
        {1000.0f, 1, 1000.0f + 200.0f / 35.0f},                       // d = 5.714...
        {10000.0f, 1, 10001.0f},                                      // d below f = 1: the floor
        {0.0f, 0, 0.0f},                                              // fewer than one use: nothing
        {0.0f, 200000, 200000.0f},                                    // past 100,000: f x n at once
        {0.0f, 3, 200.0f / 15.0f + 200.0f / 15.0f + 200.0f / 15.0f},  // the amount fixed before the first
    };
    for (const Case& c : cases) {
        Cundang().Jueselist[0].EWAIHP = c.before;
        wupin->Zengjiashuxing(0, mianbao, c.uses);
        // Compared exactly, so the expected values must be built with the same single-precision
        // steps, such as three separate additions for three uses.
        EXPECT_EQ(Cundang().Jueselist[0].EWAIHP, c.after) << c.before << " x" << c.uses;
    }
    // 100,000 uses are still added one by one at 13.33 each, not f = 1 each.
    Cundang().Jueselist[0].EWAIHP = 0.0f;
    // The limit itself still counts as one by one. The wide tolerance covers the rounding error
    // that 100,000 float additions pile up.
    wupin->Zengjiashuxing(0, mianbao, 100000);
    EXPECT_NEAR(Cundang().Jueselist[0].EWAIHP, 1333333.0f, 2000.0f);
}

TEST_F(WupinshiyongTest, EachGrantReadsItsOwnAttributeAndOthersAreIgnored) {
    Juese(0, "莉薇安");
    SX& sx = Cundang().Jueselist[0];
    sx.EWAIHPH = 40.0f;
    sx.EWAIDEF = 100.0f;
    // The attribute that takes no grant stands before the two Def entries, so the test also shows
    // that skipping it does not end the loop.
    const std::vector<Wupinzengjiashuxing> grants = {{shuxingleixing::Hph, 300},
                                                     {shuxingleixing::Zengshang, 500},
                                                     {shuxingleixing::Def, 200},
                                                     {shuxingleixing::Def, 200}};
    // The selection list is opened by hand so that its closing can be seen as an effect of the
    // grant.
    wupin->xuanzebeijing->SetActive(true);
    wupin->Zengjiashuxing(0, grants, 1);
    EXPECT_FLOAT_EQ(sx.EWAIHPH, 40.0f + 300.0f / (0.15f * 40.0f + 70.0f));
    // The second Def grant starts from the value the first left.
    const float def1 = 100.0f + 200.0f / (0.1f * 100.0f + 55.0f);
    // Worked out: 200 / 65 = 3.077 lifts Def to 103.077, then 200 / 65.308 adds 3.062. Two grants
    // from the same start would give 6.154.
    EXPECT_FLOAT_EQ(sx.EWAIDEF, def1 + 200.0f / (0.1f * def1 + 55.0f));
    EXPECT_FALSE(wupin->xuanzebeijing->activeSelf());

    // No such hero: nothing credited, and the list closes all the same.
    wupin->xuanzebeijing->SetActive(true);
    wupin->Zengjiashuxing(Renwuid::Jin, grants, 1);
    EXPECT_FALSE(wupin->xuanzebeijing->activeSelf());
}

TEST_F(WupinshiyongTest, InARunTheUseIsLoggedAndTheWindowEndsOpen) {
    Juese(0, "莉薇安");
    // The unit's name differs from the hero's, so the battle line shows which of the two was used.
    const auto u = Danwei(0, "莉薇安·战");
    Youxi(true);
    Fang(Wupinid::Bingjiling, 3);
    Fang(Wupinid::Guaiwurou, 1);
    wupin->Dakaibeibao(u);
    // The use button is created with the detail window, so this call has to come before the click.
    wupin->Chakanwupinshuxing(*Tiaomu(Wupinid::Bingjiling), u);
    ASSERT_TRUE(wupin->chuangjianjihuobutton);
    ASSERT_TRUE(Dianji(wupin->chuangjianjihuobutton.Get(), "按钮Button"));
    EXPECT_EQ(zhandou->messageQueue.back(), "莉薇安·战使用了冰激凌");
    EXPECT_TRUE(wupin->beibaoobj->activeSelf());
    // After the use the detail window is closed while the bag stays open for the next choice.
    EXPECT_FALSE(wupin->dianjiwupinbeijing->activeSelf());
    EXPECT_EQ(Shuliang(Wupinid::Bingjiling), 2);

    // Without a unit the line names the hero credited; the last one empties its row.
    wupin->Dakaibeibao(nullptr);
    wupin->Usewupin(*Tiaomu(Wupinid::Guaiwurou), nullptr, 0, false);
    EXPECT_EQ(zhandou->messageQueue.back(), "莉薇安使用了怪物肉");
    EXPECT_EQ(Tiaomu(Wupinid::Guaiwurou), nullptr);
    EXPECT_EQ(Hangming(), (std::vector<std::string>{"冰激凌"}));

    // No hero to credit: no line.
    const std::size_t lines = zhandou->messageQueue.size();
    // The item is still spent without a hero to credit: two ice creams were left and one remains.
    wupin->Usewupin(*Tiaomu(Wupinid::Bingjiling), nullptr, Renwuid::Jin, false);
    EXPECT_EQ(zhandou->messageQueue.size(), lines);
    EXPECT_EQ(Shuliang(Wupinid::Bingjiling), 1);
}

TEST_F(WupinshiyongTest, AnEntryThatIsNotUsableOrNotInTheBagIsNotUsed) {
    Juese(0, "莉薇安");
    // Wood is a material that cannot be used, so even with a valid hero the tip appears and
    // nothing is taken.
    Fang(Wupinid::Mucai, 2);
    wupin->Usewupin(*Tiaomu(Wupinid::Mucai), nullptr, 0, false);
    EXPECT_EQ(Tishi(), "当前物品无法使用");
    EXPECT_EQ(Shuliang(Wupinid::Mucai), 2);

    // A copy is no entry: using it would take nothing from the bag.
    Qingtishi();
    // Fang returns the bag's entry, and storing it by value makes a separate object with the same
    // contents. An entry is recognised by being that object, not by its id.
    Wupinshuxing kaobei = Fang(Wupinid::Guaiwurou, 2);
    wupin->Usewupin(kaobei, nullptr, 0, false);
    EXPECT_EQ(Shuliang(Wupinid::Guaiwurou), 2);
    EXPECT_EQ(Cundang().Jueselist[0].EWAIRES, 0.0f);
}

}  // namespace
