/*
 * Covers challenges from their table to the screen: merging the table into a save slot, settling a
 * run, claiming and granting rewards, acting on units during a run, and the list and detail
 * windows. The slot's challenge list is the shared state: activation, cleared, earned and claimed
 * flags live there, while table rows stay unchanged. A run start lets the active challenges set
 * slot flags, change heroes or draw skills, enemy creation then uses those skills, and the
 * settlement marks rewards that a later tap can claim. The screen tests press real buttons and
 * compare the slot with what is drawn.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Baowuid.h"
#include "core/Jisuan.h"
#include "core/Shuxingyuansu.h"
#include "core/Wenjian.h"
#include "core/Zengyi.h"
#include "effects/Enemy.h"
#include "effects/Zhuangtai.h"
#include "effects/Zhuangtaiid.h"
#include "engine/Image.h"
#include "engine/Json.h"
#include "runs/Guaiwuid.h"
#include "runs/Guaiwuliebiaoscripts.h"
#include "runs/ShijieLiebiao.h"
#include "skills/Choujiang.h"
#include "skills/Jineng.h"
#include "tests/Golden.h"
#include "tests/runs/Jieshujiaju.h"

namespace {

using W = Shijieleixing;
using L = Tiaozhanleixing;

// The built scene of the settlement fixture, whose challenge component is the game's
// own (it only counts its settlements), with a slot brought in line with the table.
class TiaozhanTest : public Jieshujiaju {
protected:
    // Clearing before Dingyitiaozhan gives each test the four table challenges in id order,
    // switched off. The world is set to the one the challenges belong to, because the list window
    // shows nothing in another.
    TiaozhanTest() {
        nanduxuanze = Nanduxuanze::Instance();
        Cundang().DQshijie = W::Yuanshishijie;
        Cundang().Tiaozhanlist.clear();
        tiaozhan->Dingyitiaozhan();
    }

    static std::vector<Tiaozhanneirong>& List() { return Cundang().Tiaozhanlist; }
    // The reference points into the live list and dies when the list is rebuilt, so tests call
    // this again instead of keeping it. An unknown id records a failure and returns a shared
    // static record, which lets the test run on without an invalid reference.
    static Tiaozhanneirong& Saved(int32_t id) {
        for (Tiaozhanneirong& t : List())
            if (t.Id == id) return t;
        ADD_FAILURE() << "no saved challenge " << id;
        static Tiaozhanneirong none;
        return none;
    }
    static void Jihuo(std::initializer_list<int32_t> ids) {
        for (int32_t id : ids) Saved(id).Jihuo = true;
    }
    // Adds up the amounts over the whole list, so the result is the same whether an item sits in
    // one entry or in several.
    int64_t Baowu(int32_t id) const {
        int64_t n = 0;
        for (const auto& b : Zengyi::Instance()->baowulist)
            if (b.Id == id) n += b.Shuliang;
        return n;
    }
    // Id and level must both match: a box of level 2 is not counted when level 0 is asked for.
    // This is how the tests see which level a grant used.
    static int64_t Shuliang(int32_t id, int32_t level) {
        int64_t n = 0;
        for (const auto& w : Cundang().Wupinlist())
            if (w.Id == id && w.Level == level) n += w.Shuliang.Value();
        return n;
    }

    Nanduxuanze* nanduxuanze = nullptr;
};

// The claimed flag comes before the earned flag, which is easy to swap: Jiangli(9, 5, false, true)
// is earned but not yet claimed. The defaults describe a fresh single reward without a level.
Tiaozhanjiangli Jiangli(int32_t id, int32_t nandu, bool yilingqu = false, bool chenggong = false,
                        int32_t shuliang = 1, int32_t level = 0, bool changzhu = false) {
    return Tiaozhanjiangli(id, nandu, yilingqu, chenggong, shuliang, level, W::Yuanshishijie, changzhu);
}

// Builds a saved record that differs from the table in name, description, triggers and world, with
// level 7. After a merge, each field then shows whether it came from the table or from the slot.
Tiaozhanneirong Cun(int32_t id, L leixing, std::vector<Tiaozhanjiangli> jiangli = {}, bool jihuo = false) {
    return Tiaozhanneirong(id, leixing, "旧名", "旧描述", jihuo, true, true, std::move(jiangli),
                           std::vector<Tiaozhanchufa>{}, 7, std::vector<W>{W::Chihunxing});
}

// --- the tables ------------------------------------------------------------------------

TEST_F(TiaozhanTest, TheTablesMatchTheGoldenFileAndHandOutCopies) {
    golden::Tree dump;
    dump["tiaozhanzidian"] = golden::Tree::array();
    for (const auto& [id, row] : tiaozhan->tiaozhanzidian) {
        EXPECT_EQ(row.Id, id);
        dump["tiaozhanzidian"].push_back(golden::SavedForm(row));
    }
    dump["jianglizidian"] = golden::Tree::array();
    for (const auto& [id, kind] : tiaozhan->jianglizidian)
        dump["jianglizidian"].push_back({{"Id", id}, {"Miaoshu", kind.Miaoshu}, {"Dute", kind.Dute}});
    EXPECT_TRUE(golden::Matches("runs/Tiaozhanbiao.json", dump.dump()));

    // Asserted, because the lines below dereference what Find returns.
    ASSERT_EQ(tiaozhan->tiaozhanzidian.Size(), 4u);
    ASSERT_EQ(tiaozhan->jianglizidian.Size(), 12u);
    const Tiaozhanneirong& heian = *tiaozhan->tiaozhanzidian.Find(0);
    EXPECT_EQ(heian.Miaoshu,
              "一个特殊的生物入侵了迷宫底层,持续污染整个迷宫\n[全局无法恢复生命值]\n[禁用商店]\n["
              "生成一个特殊首领]\n");
    const Tiaozhanneirong& mimi = *tiaozhan->tiaozhanzidian.Find(3);
    EXPECT_EQ(mimi.Miaoshu,
              "敌人秘密进行了实验,而我们没有情报\n[游戏开始时随机生成1个主动技能和被动技能,\n"
              "所有敌人获得技能并隐藏信息]");
    EXPECT_EQ(mimi.Chufa,
              (std::vector<Tiaozhanchufa>{Tiaozhanchufa::Youxikaishi, Tiaozhanchufa::Direnshengcheng}));
    EXPECT_EQ(tiaozhan->jianglizidian.Find(7)->Miaoshu, "获得[火箭蓝图]\n可在家园建造");
    EXPECT_TRUE(tiaozhan->jianglizidian.Find(7)->Dute);
    EXPECT_FALSE(tiaozhan->jianglizidian.Find(9)->Dute);

    // The slot's copies share nothing with the rows.
    Saved(1).Jianglilist[0].Chenggong = true;
    Saved(1).Name = "改";
    EXPECT_FALSE(tiaozhan->tiaozhanzidian.Find(1)->Jianglilist[0].Chenggong);
    EXPECT_EQ(tiaozhan->tiaozhanzidian.Find(1)->Name, "隐蔽");
    // The key is the reward's kind and its difficulty. Amount, level and flags are not part of it,
    // so two rewards that differ only in those count as the same one when a slot is merged.
    EXPECT_EQ(Tiaozhan::GetFixedKey(Jiangli(9, 5)), "9_5");
}

// The merge keeps saved records in their order, drops ids the table lacks and appends the missing
// rows in table order. For saved ids 9, 2, 99 only 2 survives, then 0, 1 and 3 follow. Saved 1, 1
// stays doubled and gains 0, 2 and 3.
TEST_F(TiaozhanTest, BringingASlotInLineWithTheTable) {
    const auto ids = [] {
        std::vector<int32_t> out;
        for (const Tiaozhanneirong& t : List()) out.push_back(t.Id);
        return out;
    };
    struct Hang {
        const char* what;
        std::vector<Tiaozhanneirong> cun;
        std::vector<int32_t> ids;
    };
    const std::vector<Hang> biao = {
        {"an empty list gets all four, inactive", {}, {0, 1, 2, 3}},
        {"an unknown id goes, survivors come before the appended",
         {Cun(9, L::Yinbi), Cun(2, L::Yinbi), Cun(99, L::Wu)},
         {2, 0, 1, 3}},
        {"a duplicated id is kept", {Cun(1, L::Yinbi), Cun(1, L::Yinbi)}, {1, 1, 0, 2, 3}},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        List() = h.cun;
        tiaozhan->Dingyitiaozhan();
        EXPECT_EQ(ids(), h.ids);
    }
    List().clear();
    tiaozhan->Dingyitiaozhan();
    for (const Tiaozhanneirong& t : List()) EXPECT_FALSE(t.Jihuo) << t.Id;

    // Challenge 1's rewards: the claimed one at 10 keeps its flags; a later saved reward
    // of one key wins; amount and level carry over; a key the table lacks goes.
    List() = {Cun(1, L::Heianruqin,
                  {Jiangli(1, 10, true, true), Jiangli(9, 5, false, false, 5),
                   Jiangli(9, 5, false, true, 70, 2), Jiangli(4, 10, true, true)},
                  true)};
    // The reward list comes out in the table's order: 9_5, 1_10, 1_15, 1_25. The later of the two
    // saved 9_5 rewards supplies 70 pieces at level 2 and the earned flag, 1_10 keeps both flags,
    // 4_10 disappears, and the two at 15 and 25 start fresh.
    tiaozhan->Dingyitiaozhan();
    const Tiaozhanneirong& t = List()[0];
    // Name, description, triggers and worlds are refreshed from the table, so a change of wording
    // there reaches old slots.
    EXPECT_EQ(t.Name, "隐蔽");
    EXPECT_EQ(t.Miaoshu, "敌人不会在徘徊,现在会利用地形埋伏\n[所有敌人先手行动]");
    EXPECT_EQ(t.Chufa, std::vector<Tiaozhanchufa>{Tiaozhanchufa::Youxikaishi});
    EXPECT_EQ(t.Kejianzaoshijie, std::vector<W>{W::Yuanshishijie});
    // Its own kind, switch, cleared flag, unused flag and level stay.
    EXPECT_EQ(t.Leixing, L::Heianruqin);
    EXPECT_TRUE(t.Jihuo);
    EXPECT_TRUE(t.Chenggong);
    EXPECT_TRUE(t.Jiesuo);
    EXPECT_EQ(t.Level, 7);
    // Compares the saved text of both lists, which covers order, amount, level and flags at once.
    EXPECT_EQ(
        engine::Json::ToText(t.Jianglilist),
        engine::Json::ToText(std::vector<Tiaozhanjiangli>{
            Jiangli(9, 5, false, true, 70, 2), Jiangli(1, 10, true, true), Jiangli(1, 15), Jiangli(1, 25)}));
    ASSERT_EQ(List().size(), 4u);
}

// The second call finds the kind already present and adds nothing, and Wu has no row to add. With
// a slot passed in, the record goes there and the current slot keeps its size.
TEST_F(TiaozhanTest, UnlockingAKindAppendsItsRowOnce) {
    List().clear();
    tiaozhan->Jiesuotiaozhan(L::Yinbi);
    tiaozhan->Jiesuotiaozhan(L::Yinbi);
    tiaozhan->Jiesuotiaozhan(L::Wu);
    ASSERT_EQ(List().size(), 1u);
    EXPECT_EQ(List()[0].Id, 1);
    GameData qita;
    tiaozhan->Jiesuotiaozhan(L::Mimishiyan, &qita);
    ASSERT_EQ(qita.Tiaozhanlist.size(), 1u);
    EXPECT_EQ(qita.Tiaozhanlist[0].Id, 3);
    EXPECT_EQ(List().size(), 1u);
}

// --- the settlement --------------------------------------------------------------------

TEST_F(TiaozhanTest, TheSettlementMarksWhatTheRunEarned) {
    struct Hang {
        const char* what;
        std::vector<int32_t> jihuo;
        bool chuansongmen;
        float beilv;
        std::vector<int32_t> chenggong;    // the challenges marked cleared
        std::vector<std::string> jiangli;  // the rewards marked earned, "id:key"
    };
    // Difficulty 9 is fixed for these rows, so a reward set at 5 is earned and one set at 10 is
    // not: challenge 1 gets 9_5 but not 1_10. In the portal row nothing is marked and the factor
    // stays 1, although two challenges are active.
    const std::vector<Hang> biao = {
        {"challenge 1", {1}, false, 1.0f + 0.1f, {1}, {"1:9_5"}},
        {"challenges 1, 2 and 3",
         {1, 2, 3},
         false,
         1.0f + 0.1f + 0.1f + 0.1f,
         {1, 2, 3},
         {"1:9_5", "2:9_5", "3:10_5"}},
        {"none", {}, false, 1.0f, {}, {}},
        {"a portal fight", {1, 2}, true, 1.0f, {}, {}},
    };
    nanduxuanze->nandu = 9;
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        // Rebuilds the list for each row. Cleared and earned flags are kept by a merge, so without
        // the clear they would leak into the next row.
        List().clear();
        tiaozhan->Dingyitiaozhan();
        for (int32_t id : h.jihuo) Saved(id).Jihuo = true;
        Cundang().Hulvetiaozhan = h.chuansongmen;
        // An exact comparison of floats. The expected values are therefore written as the same
        // chain of additions, since adding 0.1f three times need not give the same bits as adding
        // 0.3f once.
        EXPECT_EQ(tiaozhan->Tiaozhanjiesuan(), h.beilv);
        std::vector<int32_t> chenggong;
        std::vector<std::string> jiangli;
        for (const Tiaozhanneirong& t : List()) {
            if (t.Chenggong) chenggong.push_back(t.Id);
            for (const Tiaozhanjiangli& j : t.Jianglilist)
                if (j.Chenggong) jiangli.push_back(std::to_string(t.Id) + ":" + Tiaozhan::GetFixedKey(j));
        }
        EXPECT_EQ(chenggong, h.chenggong);
        EXPECT_EQ(jiangli, h.jiangli);
    }
    EXPECT_FLOAT_EQ(biao[0].beilv, 1.1f);

    // A second settlement at a lower difficulty keeps what the first earned; a permanent
    // reward is granted at each settlement.
    Cundang().Hulvetiaozhan = false;
    List().clear();
    tiaozhan->Dingyitiaozhan();
    Jihuo({1});
    Saved(1).Jianglilist[1].Changzhu = true;  // kind 1 × 1 at 10
    nanduxuanze->nandu = 10;
    tiaozhan->Tiaozhanjiesuan();
    // Difficulty 0 is below the reward's 10, so this settlement grants no further item and takes
    // no flag back. The count goes to 1 at difficulty 10, stays there at 0 and reaches 2 at 12. It
    // also shows that meeting the difficulty exactly is enough.
    nanduxuanze->nandu = 0;
    tiaozhan->Tiaozhanjiesuan();
    EXPECT_TRUE(Saved(1).Jianglilist[0].Chenggong);
    EXPECT_TRUE(Saved(1).Jianglilist[1].Chenggong);
    // A permanent reward is never marked as claimed, which is what lets it be granted again.
    EXPECT_FALSE(Saved(1).Jianglilist[1].Yilingqu);
    EXPECT_EQ(Baowu(Baowuid::Jinengbaowu), 1);
    nanduxuanze->nandu = 12;
    tiaozhan->Tiaozhanjiesuan();
    EXPECT_EQ(Baowu(Baowuid::Jinengbaowu), 2);
}

// --- claims and grants -----------------------------------------------------------------

TEST_F(TiaozhanTest, ClaimsTellTheirOutcomeAndGrantOnce) {
    Cundang().Wupinlist().clear();
    Saved(1).Jianglilist[0].Chenggong = true;  // kind 9 × 100 at 5, earned
    struct Hang {
        const char* what;
        std::optional<Tiaozhanjiangli> jiangli;  // none: the saved reward as the last tap left it
        const char* tishi;
        int64_t shuijing;  // crystals in the bag after the tap
        bool yilingqu;
    };
    // The rows build on each other. The second taps the reward the first has claimed, and the bag
    // is not emptied in between, so a constant 100 proves that only the first tap granted
    // anything. A permanent reward merely explains itself when tapped; its grant belongs to the
    // settlement.
    const std::vector<Hang> biao = {
        {"an earned reward", std::nullopt, "获得100[水晶]", 100, true},
        {"the same tapped again", std::nullopt, "已领取奖励", 100, true},
        {"an unearned common reward", Jiangli(9, 5, false, false, 100),
         "普通奖励\n当前未解锁\n通关大于指定难度后可领取", 100, false},
        {"an unearned unique reward", Jiangli(2, 5), "独特奖励\n当前未解锁\n通关大于指定难度后可领取", 100,
         false},
        {"a permanent reward", Jiangli(9, 5, false, true, 100, 0, true),
         "常驻奖励\n获得100[水晶]\n每次通关大于指定难度后自动领取\n", 100, false},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        // Emptied so that the text checked below must come from this tap.
        zhandou->Tishitext->text.clear();
        if (h.jiangli) Saved(1).Jianglilist[0] = *h.jiangli;
        // The claimed flag has to land in the slot's own record, so the saved element is passed
        // and not a copy of it.
        tiaozhan->Lingqujiangli(Saved(1).Jianglilist[0], Saved(1));
        EXPECT_EQ(Tishi(), h.tishi);
        EXPECT_EQ(Shuliang(Wupinid::Shuijing, 0), h.shuijing);
        EXPECT_EQ(Saved(1).Jianglilist[0].Yilingqu, h.yilingqu);
    }
}

TEST_F(TiaozhanTest, EachRewardKindGrantsItsOwnThing) {
    struct Hang {
        int32_t id;
        std::function<bool()> jieguo;
    };
    // Rewards are built with amount 3 and level 2, and kinds use them differently. Kind 2 gives
    // one piece whatever the amount, the rune boxes of kinds 4 to 6 take both values, and the
    // crystals of kinds 9 and 10 take the amount but arrive at level 0. The kinds that unlock
    // something use neither.
    const std::vector<Hang> biao = {
        {0, [] { return Cundang().Jiesuowujin; }},
        {1, [this] { return Baowu(Baowuid::Jinengbaowu) == 3; }},
        {2, [] { return Shuliang(Wupinid::Shenmisuipian, 0) == 1; }},
        {3, [] { return Cundang().Jiesuoyijianxuexi; }},
        {4, [] { return Shuliang(Wupinid::Putongfuwenbaoxiang, 2) == 3; }},
        {5, [] { return Shuliang(Wupinid::Xiyoufuwenbaoxiang, 2) == 3; }},
        {6, [] { return Shuliang(Wupinid::Shishifuwenbaoxiang, 2) == 3; }},
        {7,
         [] {
             // This kind does two things at once: it sets the rocket flag and unlocks three worlds
             // in the slot. Each world must have a record that is marked unlocked; the record
             // alone is not enough.
             const ShijieLiebiao* s = ShijieLiebiao::Instance();
             bool jiesuo = Cundang().Jiesuohuojian;
             for (W w : {W::Yuanshishijie, W::Chihunxing, W::Duzhangxing}) {
                 bool you = false;
                 for (const Shijie& j : Cundang().Shijielist) you = you || (j.Leixing == w && j.Jiesuo);
                 jiesuo = jiesuo && you;
             }
             return s != nullptr && jiesuo;
         }},
        {8,
         [] {
             std::vector<int32_t> ids;
             for (const Tiaozhanneirong& t : List()) ids.push_back(t.Id);
             return ids == std::vector<int32_t>{0, 1, 2, 3};
         }},
        {9, [] { return Shuliang(Wupinid::Shuijing, 0) == 3; }},
        {10, [] { return Shuliang(Wupinid::Huoxingshuijing, 0) == 3; }},
        {11, [] { return Cundang().Jiesuojuwaishangdian; }},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.id);
        Cundang().Wupinlist().clear();
        Zengyi::Instance()->baowulist.clear();
        // Kind 8 gives back the two kinds the list lost.
        List().erase(List().begin() + 2, List().end());
        tiaozhan->Fafangjiangli(Jiangli(h.id, 0, false, false, 3, 2));
        EXPECT_TRUE(h.jieguo());
        // Restores the four challenges, because the erase above removes two of them for every row
        // and only kind 8 brings them back.
        List().clear();
        tiaozhan->Dingyitiaozhan();
    }
    // An unknown kind grants nothing.
    Cundang().Wupinlist().clear();
    Zengyi::Instance()->baowulist.clear();
    // The saved text of the whole slot serves as a snapshot, so a change to any saved field would
    // show, not only to those an ordinary reward touches.
    const std::string qian = engine::Json::ToText(Cundang());
    tiaozhan->Fafangjiangli(Jiangli(12, 0, false, false, 3, 2));
    EXPECT_EQ(engine::Json::ToText(Cundang()), qian);
}

// A level of 0 is left out of the text, while 3 appears as "Level3" inside the brackets. Kinds
// that unlock something have a fixed text without an amount, and an unknown kind gives an empty
// string.
TEST_F(TiaozhanTest, ARewardDescriptionNamesItsAmountAndLevel) {
    EXPECT_EQ(tiaozhan->Xianshijianglimiaoshu(Jiangli(5, 0, false, false, 2, 0)), "获得2[稀有符文宝箱]");
    EXPECT_EQ(tiaozhan->Xianshijianglimiaoshu(Jiangli(5, 0, false, false, 2, 3)),
              "获得2[稀有符文宝箱Level3]");
    EXPECT_EQ(tiaozhan->Xianshijianglimiaoshu(Jiangli(0, 0)), "无尽模式已解锁\n通关后可继续游戏");
    EXPECT_EQ(tiaozhan->Xianshijianglimiaoshu(Jiangli(12, 0)), "");
}

// --- effects in a run ------------------------------------------------------------------

TEST_F(TiaozhanTest, DarknessBringsItsBossClosesTheShopAndCursesEveryHero) {
    const auto a = Yingxiong(0);
    const auto b = Yingxiong(1);
    // A boss other than the expected one, so that the replacement can be seen.
    Guaiwuliebiaoscripts::Instance()->boss = Guaiwuid::Jixietianshi;
    Jihuo({0});
    // The run start is triggered without a unit; the challenge finds the heroes itself. Only enemy
    // creation passes the unit it concerns.
    tiaozhan->Chufatiaozhan(Tiaozhanchufa::Youxikaishi, nullptr);
    EXPECT_EQ(Guaiwuliebiaoscripts::Instance()->boss, Guaiwuid::Weizhishengmingti);
    EXPECT_TRUE(Cundang().Jinyongshangdian);
    // This flag belongs to another challenge. It stays false because inactive challenges do not
    // act.
    EXPECT_FALSE(Cundang().Direnxianshou);
    for (const auto& hero : {a, b}) {
        ASSERT_EQ(hero->Zhuangtailist.size(), 1u);
        const Zhuangtai& z = *hero->Zhuangtailist[0];
        EXPECT_EQ(z.Id, Zhuangtaiid::Zuzhou);
        EXPECT_EQ(z.Mag, 0);
        EXPECT_TRUE(z.Chixu);
        EXPECT_EQ(z.Yongjiu, Zhuangtaiyongjiu::Chixu);
        EXPECT_TRUE(z.Buxianshiwenben);
        EXPECT_EQ(z.Name, "诅咒");  // the rest from the catalogue
    }
    // The next run start clears it all before the active challenges act again.
    Saved(0).Jihuo = false;
    tiaozhan->Chufatiaozhan(Tiaozhanchufa::Youxikaishi, nullptr);
    EXPECT_FALSE(Cundang().Jinyongshangdian);
}

// The flag alone does not decide the order: in Mojie it is still set, but the turn order puts the
// hero first again.
TEST_F(TiaozhanTest, AmbushPutsTheEnemiesFirstOutsideTheDemonWorld) {
    const auto hero = Yingxiong(0);
    auto diren = std::make_shared<Shuxing>();
    diren->Speed = 5;
    diren->Cunhuo = true;
    // Placed in the enemy singleton by hand, because the turn order is built from both sides'
    // lists. The list is emptied at the end so that the unit does not stay behind in it.
    Enemy::Instance()->shuxinglist = {diren};
    Jihuo({1});
    tiaozhan->Chufatiaozhan(Tiaozhanchufa::Youxikaishi, nullptr);
    EXPECT_TRUE(Cundang().Direnxianshou);
    EXPECT_EQ(zhandou->Sudupaixu(), (std::vector<std::shared_ptr<Shuxing>>{diren, hero}));
    Cundang().DQshijie = W::Mojie;
    EXPECT_EQ(zhandou->Sudupaixu(), (std::vector<std::shared_ptr<Shuxing>>{hero, diren}));
    Enemy::Instance()->shuxinglist.clear();
}

TEST_F(TiaozhanTest, PaperArmourTakesDefenceSpellResistanceAndElementsToNothing) {
    const auto hero = Yingxiong(0);
    hero->SetGDDEF(50);
    hero->SetGDRES(40);
    hero->SetJCDEF(30);
    hero->SetJCRES(20);
    hero->Huoquyuansu(Shanghaileixing::Huo).SetKangxing(70);
    hero->Huoquyuansu(Shanghaileixing::Bing).SetKangxing(5);
    // Makes sure there is something to take away; otherwise the zero expected below would hold
    // without the challenge doing anything.
    ASSERT_GT(hero->DEF(), 0);
    Jihuo({2});
    tiaozhan->Chufatiaozhan(Tiaozhanchufa::Youxikaishi, nullptr);
    EXPECT_EQ(hero->DEF(), 0);
    EXPECT_EQ(hero->RES(), 0);
    EXPECT_EQ(hero->JCDEF(), 0);
    EXPECT_EQ(hero->JCRES(), 0);
    // Goes through the whole element list, so elements this test never set are checked along with
    // fire and ice.
    for (const Shuxingyuansu& y : hero->yuansulist) EXPECT_EQ(y.Kangxing(), 0);
    // A gain in the fight's temporary layer still counts.
    EXPECT_EQ(hero->DQDEF(), 0);
    // The current value rises from 0 to 25, which shows that the challenge removes the existing
    // defence once and does not hold the result at zero.
    hero->Biandongshuxing(shuxingleixing::Def, 25, 0.0f, false, 1, false, false);
    EXPECT_EQ(hero->DQDEF(), 25);
}

// The skills are drawn once at the run start and kept in the slot, and each enemy created later
// receives the same two. Level and hiding are decided at creation from difficulty, floor and
// endless stage.
TEST_F(TiaozhanTest, SecretExperimentGivesEveryEnemyTheRunsTwoSkills) {
    Jihuo({3});
    tiaozhan->Chufatiaozhan(Tiaozhanchufa::Youxikaishi, nullptr);
    ASSERT_NE(Cundang().Zhudongsuijijineng, nullptr);
    ASSERT_NE(Cundang().Beidongsuijijineng, nullptr);
    // Copies, so that the expected skills stay the same whatever later steps do to the slot's
    // records.
    const Jineng zhudong = Cundang().Zhudongsuijijineng->Fuzhi();
    const Jineng beidong = Cundang().Beidongsuijijineng->Fuzhi();
    EXPECT_NE(zhudong.Beidong, Jinengzhudongbeidong::Beidong);
    EXPECT_EQ(beidong.Beidong, Jinengzhudongbeidong::Beidong);
    for (const Jineng* j : {&zhudong, &beidong}) {
        // The draw takes only skills marked as usable at random, with no special owner number and
        // not reserved for enemies. The checks hold for any result, so the test does not depend on
        // which skills come up.
        EXPECT_TRUE(j->Kesuiji);
        EXPECT_EQ(j->Zhuanshujineng, -1);
        EXPECT_FALSE(j->Difangjineng);
    }
    // An enemy as enemy creation leaves it: room for passive skills.
    const auto direnchuangjian = [] {
        auto s = std::make_shared<Shuxing>();
        s->beidongshangxian = 5;
        return s;
    };
    // Searches active and passive skills alike and skips empty entries. Returning the shared
    // pointer lets a caller check that it is the very same record and not just one with an equal
    // id.
    const auto jineng = [](const Shuxing& s, int32_t id) -> std::shared_ptr<Jineng> {
        for (const auto* list : {&s.Zhudongjinenglist, &s.Beidongjinenglist})
            for (const auto& j : *list)
                if (j && j->Id == id) return j;
        return nullptr;
    };
    struct Hang {
        int32_t nandu, floor, wujinjieduan;
        int32_t level;
        bool yincang;
    };
    // On floor 9 difficulty 2 gives level 3, and difficulties 5 and 7 both give 10. Floor 0 still
    // gives level 1, so a skill is never handed out at level 0 there. The last row repeats the
    // first with endless stage 1: the level stays 3, but the skill is no longer hidden.
    const std::vector<Hang> biao = {
        {2, 9, 0, 3, true}, {5, 9, 0, 10, true}, {7, 9, 0, 10, true}, {2, 0, 0, 1, true}, {2, 9, 1, 3, false},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(testing::Message() << h.nandu << "/" << h.floor << "/" << h.wujinjieduan);
        nanduxuanze->nandu = h.nandu;
        Jisuan::Instance()->Setfloor(h.floor);
        Jisuan::Instance()->wujinjieduan = h.wujinjieduan;
        // A new enemy for each row. One that already held the skills would have them raised, and
        // the levels would no longer match the table.
        auto diren = direnchuangjian();
        tiaozhan->Chufatiaozhan(Tiaozhanchufa::Direnshengcheng, *diren);
        for (const Jineng* j : {&zhudong, &beidong}) {
            const auto jilu = jineng(*diren, j->Id);
            ASSERT_NE(jilu, nullptr) << j->Id;
            EXPECT_EQ(jilu->Level, h.level);
            EXPECT_EQ(jilu->Tiaozhanyincang, h.yincang);
        }
    }
    // Back to 0 because the singleton keeps the value of the last row, and with stage 1 the skill
    // below would not be hidden.
    Jisuan::Instance()->wujinjieduan = 0;

    // A skill the enemy holds is raised, and the unit's own record is the one marked.
    auto diren = direnchuangjian();
    auto you = std::make_shared<Jineng>(zhudong.Fuzhi());
    you->Level = 2;
    diren->Zhudongjinenglist.push_back(you);
    nanduxuanze->nandu = 2;
    Jisuan::Instance()->Setfloor(9);
    tiaozhan->Chufatiaozhan(Tiaozhanchufa::Direnshengcheng, *diren);
    // Pointer equality shows that the enemy's own record was raised from level 2, and that no
    // second record of the same skill was put in its place.
    EXPECT_EQ(jineng(*diren, zhudong.Id), you);
    EXPECT_GT(you->Level, 2);
    EXPECT_TRUE(you->Tiaozhanyincang);

    // A portal fight: no challenge acts, not even on its enemies.
    Cundang().Hulvetiaozhan = true;
    auto chuansong = direnchuangjian();
    tiaozhan->Chufatiaozhan(Tiaozhanchufa::Direnshengcheng, *chuansong);
    EXPECT_TRUE(chuansong->Zhudongjinenglist.empty());
    EXPECT_TRUE(chuansong->Beidongjinenglist.empty());
}

TEST_F(TiaozhanTest, ASavedSlotWithoutDrawnSkillsGivesEnemiesNothing) {
    // Challenge 3 off at the run start: nothing drawn; the file writes the cleared fields,
    // which read back as blank records.
    tiaozhan->Chufatiaozhan(Tiaozhanchufa::Youxikaishi, nullptr);
    std::optional<GameData> du = engine::Json::FromText<GameData>(engine::Json::ToText(Cundang()));
    ASSERT_TRUE(du.has_value());
    // Only the two skill fields are taken from the slot that was read back; the rest of the live
    // slot stays as it was. A blank record is an object and not null, so a null check alone would
    // not stop it from being handed out.
    Cundang().Zhudongsuijijineng = std::move(du->Zhudongsuijijineng);
    Cundang().Beidongsuijijineng = std::move(du->Beidongsuijijineng);
    // Switched on later, as the portal's opening does.
    Jihuo({3});
    auto diren = std::make_shared<Shuxing>();
    diren->beidongshangxian = 5;
    tiaozhan->Chufatiaozhan(Tiaozhanchufa::Direnshengcheng, *diren);
    EXPECT_TRUE(diren->Zhudongjinenglist.empty());
    EXPECT_TRUE(diren->Beidongjinenglist.empty());
}

// The returned bonus is a fraction and the label shows it as a percentage: two active challenges
// give 0.2 and "20%". The world is one the challenges are not listed in, and they count all the
// same.
TEST_F(TiaozhanTest, TheBonusCountsATenthPerActiveChallengeInAnyWorld) {
    EXPECT_EQ(tiaozhan->Jisuanjiacheng(false), 0.0f);
    Jihuo({1, 3});
    Cundang().DQshijie = W::Chihunxing;
    EXPECT_EQ(tiaozhan->Jisuanjiacheng(true), 0.1f + 0.1f);
    EXPECT_EQ(tiaozhan->tiaozhanjiachengtext->text,
              "激活挑战后难度增加\n每激活一个挑战通关奖励+10%\n当前挑战加成20%");
}

// --- the screens -----------------------------------------------------------------------

class TiaozhanjiemianTest : public TiaozhanTest {
protected:
    // A missing object or label gives "(none)" instead of a crash, so the mismatch shows up in the
    // comparison of texts.
    static std::string Biaoqian(engine::Object* obj) {
        engine::Object* label = obj != nullptr ? obj->Find("按钮Button/名称Text") : nullptr;
        return label != nullptr ? label->GetComponent<engine::Text>()->text : "(none)";
    }
    // False also when the object does not exist, which lets a test assert lookup and press in one
    // expression.
    static bool Dianjianniu(engine::Object* obj) { return obj != nullptr && Dianji(obj->Find("按钮Button")); }
    // The live children of `parent` named `name`, once the frame's destroys are done.
    std::vector<engine::Object*> Zi(engine::Object* parent, const std::string& name) {
        ctx.GetScene().RunFrame(1.0f / 60.0f);
        std::vector<engine::Object*> out;
        for (engine::Object* c : parent->GetChildren())
            if (c->name == name && !c->IsDestroyed()) out.push_back(c);
        return out;
    }
    std::vector<std::string> Liebiao() const {
        std::vector<std::string> out;
        for (const auto& obj : tiaozhan->objlist) out.push_back(Biaoqian(obj.Get()));
        return out;
    }
    // Searches by object name, not by caption. The caption gains "(激活)" when a challenge is
    // switched on, but the name stays plain, so the same lookup works in both states. Pressing can
    // redraw the list, so the button is looked up anew for each press.
    engine::Object* Liebiaoanniu(const std::string& name) const {
        for (const auto& obj : tiaozhan->objlist)
            if (obj.Get() != nullptr && obj->name == name) return obj.Get();
        return nullptr;
    }
    std::string Jiacheng() const { return tiaozhan->tiaozhanjiachengtext->text; }
};

TEST_F(TiaozhanjiemianTest, TheListSwitchesChallengesOnAndOff) {
    ASSERT_TRUE(Dianji(tiaozhan->tiaozhanbuttonobj.Get()));
    EXPECT_TRUE(tiaozhan->tiaozhanmoshibeijing->activeSelf());
    EXPECT_EQ(Liebiao(), (std::vector<std::string>{"黑暗入侵", "隐蔽", "纸质护甲", "秘密实验"}));
    for (std::size_t n = 0; n < tiaozhan->objlist.size(); ++n) {
        const engine::Vec2 p = tiaozhan->objlist[n]->GetTransform().AnchoredPosition();
        // Buttons stand 200 apart from -300, so the four are at -300, -100, 100 and 300, centred
        // on zero.
        EXPECT_EQ(p.x, static_cast<float>(n) * 200.0f - 300.0f);
        EXPECT_EQ(p.y, -50.0f);
    }
    EXPECT_EQ(Jiacheng(), "激活挑战后难度增加\n每激活一个挑战通关奖励+10%\n当前挑战加成0%");
    engine::Object* jinyong = tiaozhan->Jinyongtiaozhanbuttonobj.Get();
    ASSERT_NE(jinyong, nullptr);
    EXPECT_EQ(Biaoqian(jinyong), "禁用挑战");
    EXPECT_EQ(jinyong->GetTransform().AnchoredPosition().y, -1327.0f);

    ASSERT_TRUE(Dianjianniu(Liebiaoanniu("隐蔽")));
    EXPECT_TRUE(tiaozhan->tiaozhanshuomingjiemian->activeSelf());
    // One press does three things: it flips the activation flag in the slot, closes the detail
    // window and draws the list again with the new caption and bonus.
    ASSERT_TRUE(Dianjianniu(tiaozhan->jihuotiaozhanbutton.Get()));
    EXPECT_FALSE(tiaozhan->tiaozhanshuomingjiemian->activeSelf());
    EXPECT_TRUE(Saved(1).Jihuo);
    EXPECT_EQ(Liebiao(), (std::vector<std::string>{"黑暗入侵", "隐蔽\n(激活)", "纸质护甲", "秘密实验"}));
    EXPECT_EQ(Jiacheng(), "激活挑战后难度增加\n每激活一个挑战通关奖励+10%\n当前挑战加成10%");
    // Once more: off again.
    ASSERT_TRUE(Dianjianniu(Liebiaoanniu("隐蔽")));
    ASSERT_TRUE(Dianjianniu(tiaozhan->jihuotiaozhanbutton.Get()));
    EXPECT_FALSE(Saved(1).Jihuo);

    Jihuo({0, 2});
    ASSERT_TRUE(Dianjianniu(tiaozhan->Jinyongtiaozhanbuttonobj.Get()));
    for (const Tiaozhanneirong& t : List()) EXPECT_FALSE(t.Jihuo) << t.Id;
    EXPECT_EQ(Liebiao(), (std::vector<std::string>{"黑暗入侵", "隐蔽", "纸质护甲", "秘密实验"}));
    // The window has been drawn several times by now. One button of each name proves that a redraw
    // removes the old objects before new ones pile up on top of them.
    EXPECT_EQ(Zi(tiaozhan->tiaozhanmoshibeijing.Get(), "禁用挑战").size(), 1u);
    EXPECT_EQ(Zi(tiaozhan->tiaozhancontent.Get(), "隐蔽").size(), 1u);

    // Another world lists nothing, while the bonus still counts.
    Jihuo({1});
    Cundang().DQshijie = W::Chihunxing;
    tiaozhan->Dakaitiaozhan();
    EXPECT_TRUE(Liebiao().empty());
    EXPECT_EQ(Jiacheng(), "激活挑战后难度增加\n每激活一个挑战通关奖励+10%\n当前挑战加成10%");
}

// The buttons still accept the press, so the presses themselves are asserted as true; it is the
// state that must not move. Challenge 1 is off and can't be switched on, and challenge 2 is on and
// can't be switched off, not even by the button that disables them together.
TEST_F(TiaozhanjiemianTest, NoSwitchWhileARunIsInProgress) {
    Jihuo({2});
    tiaozhan->Dakaitiaozhan();
    ASSERT_TRUE(Dianjianniu(Liebiaoanniu("隐蔽")));
    // The run begins after the window was opened, so the check has to happen at the press and not
    // when the button is built.
    Youxizhong(0);
    ASSERT_TRUE(Dianjianniu(tiaozhan->jihuotiaozhanbutton.Get()));
    EXPECT_FALSE(Saved(1).Jihuo);
    ASSERT_TRUE(Dianjianniu(tiaozhan->Jinyongtiaozhanbuttonobj.Get()));
    EXPECT_TRUE(Saved(2).Jihuo);
    EXPECT_EQ(Liebiao(), (std::vector<std::string>{"黑暗入侵", "隐蔽", "纸质护甲\n(激活)", "秘密实验"}));
}

TEST_F(TiaozhanjiemianTest, TheDetailWindowShowsTheRewardsAsTheirStateDressesThem) {
    tiaozhan->Dakaitiaozhan();
    ASSERT_TRUE(Dianjianniu(Liebiaoanniu("黑暗入侵")));
    EXPECT_EQ(tiaozhan->tiaozhanshuomingtext->text,
              "黑暗入侵\n一个特殊的生物入侵了迷宫底层,持续污染整个迷宫\n[全局无法恢复生命值]\n[禁用商店]\n["
              "生成一个特殊首领]\n");
    // This challenge has no rewards, so the window shows text and button but no tiles.
    EXPECT_TRUE(tiaozhan->jiangliobjlist.empty());
    EXPECT_EQ(Biaoqian(tiaozhan->jihuotiaozhanbutton.Get()), "激活挑战");
    EXPECT_EQ(tiaozhan->jihuotiaozhanbutton->GetTransform().AnchoredPosition().x, 287.0f);

    // Challenge 1, twice: one button and one set of tiles, four in a row, red on faded boxes.
    ASSERT_TRUE(Dianjianniu(Liebiaoanniu("隐蔽")));
    ASSERT_TRUE(Dianjianniu(Liebiaoanniu("隐蔽")));
    engine::Object* jiemian = tiaozhan->tiaozhanshuomingjiemian.Get();
    EXPECT_EQ(Zi(jiemian, "激活挑战").size(), 1u);
    const std::vector<engine::Object*> tiles = Zi(jiemian, "隐蔽奖励");
    ASSERT_EQ(tiles.size(), 4u);
    const std::vector<std::string> nandu = {"5", "10", "15", "25"};
    for (std::size_t n = 0; n < tiles.size(); ++n) {
        EXPECT_EQ(Biaoqian(tiles[n]), nandu[n]);
        // Tiles stand 120 apart from -320: -320, -200, -80 and 40. The captions are the
        // difficulties of the rewards, in table order.
        EXPECT_EQ(tiles[n]->GetTransform().AnchoredPosition().x, static_cast<float>(n) * 120.0f - 320.0f);
        EXPECT_EQ(tiles[n]->GetTransform().AnchoredPosition().y, -1100.0f);
        const auto* text = tiles[n]->Find("按钮Button/名称Text")->GetComponent<engine::Text>();
        EXPECT_EQ(text->color, (engine::Color{1, 0, 0, 1}));
        EXPECT_EQ(text->fontSizeMax, 90.0f);
        const auto* image = tiles[n]->Find("图片Image")->GetComponent<engine::Image>();
        EXPECT_EQ(image->color, (engine::Color{1, 1, 1, 0.3f}));
        EXPECT_EQ(image->sprite, Wenjian::Instance()->HuoquTupian("礼包盒"));
    }

    // The dress by state: claimed, earned, permanent, a unique kind not earned.
    struct Hang {
        const char* what;
        Tiaozhanjiangli jiangli;
        const char* sprite;
        std::string caption;
        engine::Color image;
        // Empty where the caption is blank, since the colour of an invisible text does not matter.
        std::optional<engine::Color> text;
        bool gradient;
    };
    // Claimed takes precedence over earned: a reward with both flags shows the opened box in plain
    // white, one that is only earned shows the closed box in yellow. Neither has a caption.
    // Rewards not yet earned keep the difficulty as caption on a faded box, and the text tells the
    // permanent and unique kinds apart.
    const std::vector<Hang> biao = {
        {"claimed", Jiangli(9, 5, true, true), "开启礼包盒", "", {1, 1, 1, 1}, std::nullopt, false},
        {"earned", Jiangli(9, 5, false, true), "礼包盒", "", {1, 1, 0, 1}, std::nullopt, false},
        {"permanent",
         Jiangli(9, 5, false, false, 1, 0, true),
         "礼包盒",
         "5",
         {1, 1, 1, 0.3f},
         engine::Color{0.2f, 0.6f, 0.2f, 1},
         false},
        {"unique, not earned", Jiangli(2, 5), "礼包盒", "5", {1, 1, 1, 0.3f}, engine::Color::White(), true},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        // A list of one reward, so the window draws a single tile and index 0 is the row under
        // test.
        Saved(1).Jianglilist = {h.jiangli};
        tiaozhan->Chakantiaozhan(1, 1);
        ASSERT_EQ(tiaozhan->jiangliobjlist.size(), 1u);
        engine::Object* tile = tiaozhan->jiangliobjlist[0].Get();
        EXPECT_EQ(Biaoqian(tile), h.caption);
        const auto* image = tile->Find("图片Image")->GetComponent<engine::Image>();
        EXPECT_EQ(image->sprite, Wenjian::Instance()->HuoquTupian(h.sprite));
        EXPECT_EQ(image->color, h.image);
        const auto* text = tile->Find("按钮Button/名称Text")->GetComponent<engine::Text>();
        if (h.text) {
            EXPECT_EQ(text->color, *h.text);
        }
        EXPECT_EQ(text->enableVertexGradient, h.gradient);
        if (h.gradient) {
            EXPECT_EQ(text->colorGradient,
                      (engine::ColorGradient{{0, 0, 1, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}, {0, 0, 1, 1}}));
        }
    }
}

TEST_F(TiaozhanjiemianTest, ATileActsOnTheLiveListOrOnNothing) {
    Cundang().Wupinlist().clear();
    Saved(1).Jianglilist[0].Chenggong = true;
    tiaozhan->Dakaitiaozhan();
    ASSERT_TRUE(Dianjianniu(Liebiaoanniu("隐蔽")));
    engine::Object* tile = tiaozhan->jiangliobjlist[0].Get();

    // The list changed under the open window: another challenge, with a reward of the
    // same key, stands in the tile's place.
    std::swap(List()[1], List()[2]);
    zhandou->Tishitext->text.clear();
    EXPECT_TRUE(Dianjianniu(tile));
    EXPECT_EQ(Tishi(), "");
    EXPECT_EQ(Shuliang(Wupinid::Shuijing, 0), 0);

    // Back in place, in new storage as another slot's list would be: the claim reaches it.
    std::swap(List()[1], List()[2]);
    // The copy lives in new storage and the old one is released. A tile that had kept a pointer to
    // its reward would now read freed memory; one that looks the reward up at the tap finds it.
    List() = std::vector<Tiaozhanneirong>(List());
    EXPECT_TRUE(Dianjianniu(tile));
    EXPECT_EQ(Tishi(), "获得100[水晶]");
    EXPECT_EQ(Shuliang(Wupinid::Shuijing, 0), 100);
    EXPECT_TRUE(Saved(1).Jianglilist[0].Yilingqu);
    // The claim drew the window again: the opened box.
    ASSERT_EQ(tiaozhan->jiangliobjlist.size(), 4u);
    // Read from the list again and not through the pointer from before the claim, because the
    // redraw replaced the tiles.
    EXPECT_EQ(Biaoqian(tiaozhan->jiangliobjlist[0].Get()), "");
}

}  // namespace
