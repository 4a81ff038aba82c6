/*
 * Checks what clearing a run pays out, from computing the reward bundle to granting it, listing it
 * in the settlement text and doubling it through a rewarded ad. The fixture sets up world, mode
 * and difficulty on shared singletons, and random draws are scripted wherever an expected figure
 * depends on one. Some tests call a single step of the settlement directly; others play the whole
 * ending through Tongguan and then read the save data, the treasure list and the panel. Those
 * objects keep their state between table rows, so the loops reset what the previous row changed
 * before they settle again. The doubling tests start from one small finished clear and differ in
 * the state of the ad service and the daily ad count.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/Baowuid.h"
#include "core/Renwuid.h"
#include "core/Zengyi.h"
#include "items/Juwaiziyuan.h"
#include "runs/Moshi.h"
#include "runs/Shijieleixing.h"
#include "skills/Choujiang.h"
#include "tests/runs/Jieshujiaju.h"

// Bundles in failure messages.
void PrintTo(const Tongguanlei& t, std::ostream* os) {
    *os << "{Shuijing " << t.Shuijing << ", Exp " << t.Exp << ", Huoxing " << t.Huoxingshuijing << ", Qianli "
        << t.Qianlibaoshi << ", Shoutong " << t.Shoutongshuijing << "/" << t.Shoutonghuoxingshuijing
        << ", Baowu " << t.Baowushu << "x" << t.Baowuid << ", first " << t.Shoutong << ", Suipian "
        << t.Suipianshu << "}";
}

namespace {

// Base fixture for the settlement tests. It starts in Yuanshishijie as both the current and the
// home world, with an experience rate of 1, so a test states just what differs from that.
class Tongguanjiangli : public Jieshujiaju {
protected:
    Tongguanjiangli() {
        nanduxuanze = Nanduxuanze::Instance();
        zengyi = Zengyi::Instance();
        // The rate scales the experience in the bundle: at 1 the expected figures are the plain
        // ones, while the table row with rate 1.5 expects 750 at difficulty 0.
        zengyi->jingyanhuoqulv = 1.0f;
        Cundang().DQshijie = Shijieleixing::Yuanshishijie;
        Cundang().Zhushijie = Shijieleixing::Yuanshishijie;
    }

    // Describes the run about to be settled without starting or ending it, so it has to come
    // before the settlement call. Leaving out nd writes 0, which keeps a value such as 4.9 from
    // carrying over into a later row.
    void Yunxing(Moshi moshi, int32_t nandu, float nd = 0.0f) {
        nanduxuanze->dangqianmoshi = moshi;
        nanduxuanze->nandu = nandu;
        nanduxuanze->nd = nd;
    }

    // Adds up all entries with this id, so the result is the same whether the treasure sits in one
    // entry or several, and 0 when there is none. Tests that care about the number of entries
    // check the list's size themselves.
    int64_t Baowu(int32_t id) const {
        int64_t n = 0;
        for (const auto& b : zengyi->baowulist)
            if (b.Id == id) n += b.Shuliang;
        return n;
    }

    // The doubling button on the settlement panel, or none.
    engine::Object* Fanbeianniu() const {
        // The settlement panel must already exist here. The button is recognised by its object
        // name, which is the two-line label itself, so a change to that text or its line break
        // makes this return null.
        engine::Object* panel = zhukong->jiesuanjiemianobj.Get();
        for (engine::Object* child : panel->GetChildren())
            if (child->name == "观看广告\n奖励翻倍") return child;
        return nullptr;
    }
    // The press goes to the inner button object, not to the one Fanbeianniu returns. A null button
    // gives false, so a test's EXPECT_TRUE reports it instead of crashing.
    static bool Dianjifanbei(engine::Object* anniu) {
        return anniu != nullptr && Dianji(anniu->Find("按钮Button"));
    }

    std::string Ewai() const { return zhukong->ewaijiesuantext->text; }

    Nanduxuanze* nanduxuanze = nullptr;
    Zengyi* zengyi = nullptr;
};

// Calls the bundle computation alone, without granting anything. Worlds and modes that pay nothing
// expect an empty bundle, and their best difficulty stays at 1 although the run was at 3.
TEST_F(Tongguanjiangli, TheBundleByWorldModeAndDifficulty) {
    struct Hang {
        const char* what;
        Shijieleixing shijie;
        Moshi moshi;
        int32_t nandu;
        float nd;
        int32_t zuigao;  // the world's best difficulty before; -1: no record
        // Set, it brings fragments into an ordinary clear: 9 at difficulty 3, and 10000 at
        // difficulty 200, where the cap holds.
        bool lishijie;
        int32_t m;  // earlier chaos clears
        float lv;   // experience rate
        // Draws handed out in order. In ordinary mode one draw picks among four treasures in equal
        // quarters: 0.6 × 4 = 2.4 gives treasure 2, Gongjibaowu. In the special spaces the draws
        // choose amounts instead, 0 for the low end and 1 for the high end.
        std::vector<float> script;
        // Filled by position, in the order PrintTo prints it: crystals, experience, active
        // crystals, potential gems, the two first-clear amounts, treasure count, treasure id,
        // first-clear flag, fragments.
        Tongguanlei b;
        int32_t zuigaohou;
    };
    // In the rewarded ordinary rows crystals are 1 + 5 × difficulty (1, 16, 36 and 1001 for 0, 3,
    // 7 and 200) and the treasure count is difficulty + 1. The first-clear amounts appear when the
    // difficulty beats the record or there is no record.
    const std::vector<Hang> biao = {
        {"first clear of difficulty 3",
         Shijieleixing::Yuanshishijie,
         Moshi::Changgui,
         3,
         0.0f,
         2,
         false,
         0,
         1.0f,
         {0.6f},
         {16, 7500, 0, 0, 65, 4, 4, Baowuid::Gongjibaowu, true, 0},
         3},
        {"repeat clear of difficulty 3",
         Shijieleixing::Yuanshishijie,
         Moshi::Changgui,
         3,
         0.0f,
         3,
         false,
         0,
         1.0f,
         {0.0f},
         {16, 7500, 0, 0, 0, 0, 4, Baowuid::Shengmingbaowu, false, 0},
         3},
        {"a world without a record, rate 1.5",
         Shijieleixing::Chihunxing,
         Moshi::Changgui,
         0,
         0.0f,
         -1,
         false,
         0,
         1.5f,
         {0.99f},
         {1, 750, 0, 0, 20, 1, 1, Baowuid::Fashubaowu, true, 0},
         0},
        {"difficulty 7 with nd 4.9",
         Shijieleixing::Yuanshishijie,
         Moshi::Changgui,
         7,
         4.9f,
         7,
         false,
         0,
         1.0f,
         {0.3f},
         {36, 29901, 0, 0, 0, 0, 8, Baowuid::Falibaowu, false, 0},
         7},
        {"fragments while Lishijie",
         Shijieleixing::Yuanshishijie,
         Moshi::Changgui,
         3,
         0.0f,
         5,
         true,
         0,
         1.0f,
         {0.0f},
         {16, 7500, 0, 0, 0, 0, 4, 0, false, 9},
         5},
        {"fragments capped",
         Shijieleixing::Yuanshishijie,
         Moshi::Changgui,
         200,
         0.0f,
         500,
         true,
         0,
         1.0f,
         {0.0f},
         {1001, 27500, 0, 0, 0, 0, 201, 0, false, 10000},
         500},
        {"chaos space, low end",
         Shijieleixing::Yuanshishijie,
         Moshi::hunluankongjian,
         2,
         0.0f,
         0,
         false,
         12,
         1.0f,
         {0.0f},
         {0, 0, 5, 405, 0, 0, 0, -1, false, 0},
         0},
        {"chaos space, high end",
         Shijieleixing::Yuanshishijie,
         Moshi::hunluankongjian,
         2,
         0.0f,
         0,
         false,
         12,
         1.0f,
         {1.0f},
         {0, 0, 16, 405, 0, 0, 0, -1, false, 0},
         0},
        {"primal space, low ends",
         Shijieleixing::Shuangqixing,
         Moshi::yuanshikongjian,
         2,
         0.0f,
         0,
         false,
         12,
         1.0f,
         {0.0f, 0.0f},
         {17, 0, 5, 0, 0, 0, 0, -1, false, 0},
         0},
        {"primal space, high ends",
         Shijieleixing::Shuangqixing,
         Moshi::yuanshikongjian,
         2,
         0.0f,
         0,
         false,
         12,
         1.0f,
         {1.0f, 1.0f},
         {42, 0, 16, 0, 0, 0, 0, -1, false, 0},
         0},
        {"the maze world", Shijieleixing::Mojie, Moshi::Changgui, 3, 0.0f, 1, false, 0, 1.0f, {}, {}, 1},
        {"a world past the rewarded ones",
         Shijieleixing::Xujingxing,
         Moshi::Changgui,
         3,
         0.0f,
         1,
         false,
         0,
         1.0f,
         {},
         {},
         1},
        {"a mode no menu offers",
         Shijieleixing::Yuanshishijie,
         Moshi::wujin,
         3,
         0.0f,
         1,
         false,
         0,
         1.0f,
         {},
         {},
         1},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        // Drops the record the previous row left. The current world is set next, before the
        // record, because the record setter writes to whichever world is current.
        Cundang().Shijielist.clear();
        Cundang().DQshijie = h.shijie;
        if (h.zuigao >= 0) Cundang().SetDangqianShijieZuigaoNandu(h.zuigao);
        Cundang().Lishijie = h.lishijie;
        Cundang().Hunluankongjiantongguancishu = h.m;
        zengyi->jingyanhuoqulv = h.lv;
        Yunxing(h.moshi, h.nandu, h.nd);
        ctx.GetRandom().SetGameplayScript(h.script);

        // Computing the bundle also raises the best difficulty, as the check below shows: the
        // first row goes from 2 to 3. A second call in the same row would therefore see a repeat
        // clear, so it is called once.
        EXPECT_EQ(zhandou->Tongguanshuju(), h.b);
        EXPECT_EQ(ctx.GetRandom().ScriptRemaining(), 0u);  // every scripted draw was taken
        EXPECT_EQ(Cundang().DangqianShijieZuigaoNandu(), h.zuigaohou);
        ctx.GetRandom().SetGameplayScript({});
    }
}

// The bundle is built by hand, so no draw or record is involved. With a multiplier of 2 the
// amounts double, 16 to 32 and 65 to 130, while the order of the lines stays the same.
TEST_F(Tongguanjiangli, TheTextListsEveryCountTimesTheMultiplier) {
    Tongguanlei b;
    b.Shuijing = 16;
    b.Baowushu = 4;
    b.Baowuid = Baowuid::Gongjibaowu;
    b.Huoxingshuijing = 3;
    b.Qianlibaoshi = 405;
    b.Shoutong = true;
    b.Shoutongshuijing = 65;
    b.Shoutonghuoxingshuijing = 4;
    b.Suipianshu = 9;
    b.Exp = 7500;  // experience is not listed
    EXPECT_EQ(zhandou->Tongguanwenben(b, 1),
              "通关获得16[水晶]\n通关获得4[攻击宝物]\n通关获得3[活性水晶]\n通关获得405[潜力宝石]\n"
              "首次通关获得65[水晶]\n首次通关获得4[活性水晶]\n");
    // The bundle has held 9 fragments since the start, yet their line shows up only once this flag
    // is on.
    Cundang().Lishijie = true;
    EXPECT_EQ(zhandou->Tongguanwenben(b, 2),
              "通关获得32[水晶]\n通关获得8[攻击宝物]\n通关获得6[活性水晶]\n通关获得810[潜力宝石]\n"
              "首次通关获得130[水晶]\n首次通关获得8[活性水晶]\n通关获得18[原始碎片]\n");
    // Without the first-clear flag its lines go; zero counts are never listed.
    b.Shoutong = false;
    b.Huoxingshuijing = 0;
    Cundang().Lishijie = false;
    EXPECT_EQ(zhandou->Tongguanwenben(b, 1),
              "通关获得16[水晶]\n通关获得4[攻击宝物]\n通关获得405[潜力宝石]\n");
}

// Plays the full ending and follows the rewards to where they land: items, treasures, the hero's
// experience, the year and clear counters, the panel text and the written save.
TEST_F(Tongguanjiangli, AFirstClearGrantsEachRewardOnceIntoTheLiveManagers) {
    // A best of 2 is below the run's 3, which makes this a first clear. It has to be in place
    // before Tongguan, which raises it.
    Cundang().SetDangqianShijieZuigaoNandu(2);
    Yunxing(Moshi::Changgui, 3);
    Yingxiong(Renwuid::Liweian);
    Cundang().Wupinlist().clear();
    auto* ziyuan = Juwaiziyuan::Instance();
    ziyuan->youxinian = 4;
    ziyuan->youxitongguanshu = 2;
    ctx.GetRandom().SetGameplayScript({0.6f});  // treasure 2

    Youxizhong(0);
    zhukong->jieju = Jieju::Shengli;
    zhukong->Tongguan();

    // The clear reward and the first-clear reward go into the same item, so one sum covers both;
    // paying either of them twice would break it.
    EXPECT_EQ(Shuliang(Cundang(), Wupinid::Shuijing), 16 + 65);
    EXPECT_EQ(Shuliang(Cundang(), Wupinid::Huoxingshuijing), 4);
    EXPECT_EQ(Baowu(Baowuid::Gongjibaowu), 4);
    // Best difficulty 3: treasures 5 and 6 × 20.
    EXPECT_EQ(Baowu(Baowuid::Jinbibaowu), 20);
    // These two treasures are not in the bundle. They come from the home world's unlocks for best
    // difficulty 3, the same as in the unlock table further down.
    EXPECT_EQ(Baowu(Baowuid::Jingyanbaowu), 20);
    EXPECT_EQ(Cundang().DangqianShijieZuigaoNandu(), 3);
    EXPECT_EQ(Cundang().Jueselist.front().hpExp, 7500);
    EXPECT_EQ(ziyuan->youxinian, 5);
    EXPECT_EQ(ziyuan->youxitongguanshu, 3);
    EXPECT_EQ(renwu->jilu, std::vector<int32_t>{3});
    EXPECT_EQ(Ewai(),
              "通关获得16[水晶]\n通关获得4[攻击宝物]\n首次通关获得65[水晶]\n首次通关获得4[活性水晶]\n"
              "首次通关获得20[金币宝物]\n首次通关获得20[经验宝物]\n");
    engine::Object* anniu = Fanbeianniu();
    ASSERT_NE(anniu, nullptr);
    EXPECT_EQ(anniu->GetTransform().localPosition.x, -237.0f);
    EXPECT_EQ(anniu->GetTransform().localPosition.y, -1350.0f);
    EXPECT_EQ(anniu->Find("按钮Button/名称Text")->GetComponent<engine::Text>()->text, "观看广告\n奖励翻倍");

    // The file holds the same: the ending saves after the settlement.
    ASSERT_NE(Cunpan(), nullptr);
    EXPECT_EQ(Shuliang(*Cunpan(), Wupinid::Shuijing), 16 + 65);
}

// The record already equals the run's difficulty, which is enough to make it a repeat. The
// treasure draw is not scripted, so the test does not say which treasure the clear gave.
TEST_F(Tongguanjiangli, ARepeatClearGrantsNoFirstClearRewards) {
    Cundang().SetDangqianShijieZuigaoNandu(3);
    Yunxing(Moshi::Changgui, 3);
    Cundang().Wupinlist().clear();
    Youxizhong(0);
    zhukong->jieju = Jieju::Shengli;
    zhukong->Tongguan();
    EXPECT_EQ(Shuliang(Cundang(), Wupinid::Shuijing), 16);
    EXPECT_EQ(Shuliang(Cundang(), Wupinid::Huoxingshuijing), 0);
    EXPECT_EQ(Baowu(Baowuid::Jinbibaowu), 0);
    EXPECT_EQ(Ewai().find("首次"), std::string::npos);
}

// The unlocks depend on the recorded best difficulty, not on the run's own, so the test sets the
// record and calls the step directly. Difficulty 6 shows that a record beyond the listed ones adds
// nothing.
TEST_F(Tongguanjiangli, FirstClearUnlocksOfTheHomeWorldByBestDifficulty) {
    struct Hang {
        int32_t zuigao;
        std::vector<std::pair<int32_t, int64_t>> baowu;
        std::vector<int32_t> jineng;
        bool shiyanshi;
        const char* wenben;
    };
    const std::vector<Hang> biao = {
        {0, {}, {65, 68}, false, "首次通关解锁技能[神枪]\n首次通关解锁技能[随机成长(被动)]\n"},
        {1,
         {{Baowuid::Qianghuabaowu, 10}, {Baowuid::Jinengbaowu, 1}},
         {},
         false,
         "首次通关获得10[强化宝物]\n首次通关获得[技能宝物]\n"},
        {2,
         {{Baowuid::Shuaxinbaowu, 2}},
         {80},
         false,
         "首次通关获得2[刷新宝物]\n首次通关解锁技能[精英杀手(被动)]\n"},
        {3,
         {{Baowuid::Jinbibaowu, 20}, {Baowuid::Jingyanbaowu, 20}},
         {},
         false,
         "首次通关获得20[金币宝物]\n首次通关获得20[经验宝物]\n"},
        {4, {{Baowuid::Jinengbaowu, 1}}, {}, false, "首次通关获得[技能宝物]\n"},
        {5, {}, {}, true, "恭喜通关第一章节\n更多内容已解锁\n"},
        {6, {}, {}, false, ""},
    };
    Choujiang* choujiang = Choujiang::Instance();
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.zuigao);
        zengyi->baowulist.clear();
        Cundang().Jiesuoshiyanshi = false;
        // The skill list is not emptied between rows, so what a row unlocked is measured as growth
        // from this size.
        const std::size_t jinengqian = Cundang().Jinenglist.size();
        Cundang().SetDangqianShijieZuigaoNandu(h.zuigao);
        // Text from earlier in the settlement must survive: the unlock step appends its lines
        // behind it, while Shoutongwenben returns those lines alone.
        zhukong->ewaijiesuantext->text = "前文\n";
        zhandou->Yuanshishijieshoutong();

        EXPECT_EQ(Ewai(), std::string("前文\n") + h.wenben);
        EXPECT_EQ(zhandou->Shoutongwenben(), h.wenben);
        // Comparing the number of entries catches a treasure that the row does not name, which the
        // per-id counts below would miss.
        ASSERT_EQ(zengyi->baowulist.size(), h.baowu.size());
        for (const auto& [id, n] : h.baowu) EXPECT_EQ(Baowu(id), n) << id;
        EXPECT_EQ(Cundang().Jinenglist.size() - jinengqian, h.jineng.size());
        for (int32_t id : h.jineng) EXPECT_TRUE(choujiang->Chazhaojineng(id) != nullptr);
        EXPECT_EQ(Cundang().Jiesuoshiyanshi, h.shiyanshi);
    }
}

TEST_F(Tongguanjiangli, WorldThreeMeetsItsHeroes) {
    struct Hang {
        const char* what;
        int32_t nandu;
        bool you8, you9;  // already unlocked
        std::vector<float> script;
        bool jiesuo8, jiesuo9;
    };
    // The treasure draw comes first; the hero-9 draw only when it can unlock.
    const std::vector<Hang> biao = {
        {"difficulty 2: hero 8 only", 2, false, false, {0.0f}, true, false},
        {"difficulty 5, a draw under 0.2", 5, false, false, {0.0f, 0.19f}, true, true},
        {"difficulty 5, a draw at 0.2", 5, false, false, {0.0f, 0.2f}, true, false},
        {"both known already: no tip, no draw", 5, true, true, {0.0f}, false, false},
    };
    Cundang().DQshijie = Shijieleixing::Chihunxing;
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        // Cuts the list back to its first hero, so that heroes met in the previous row are unknown
        // again.
        Cundang().Jueselist.resize(1);
        for (auto [id, you] : {std::pair{Renwuid::Xialuo, h.you8}, std::pair{Renwuid::Jin, h.you9}}) {
            if (!you) continue;
            SX sx;
            sx.ID = id;
            sx.yijiesuo = true;
            Cundang().Jueselist.push_back(sx);
        }
        const std::size_t qian = Cundang().Jueselist.size();
        Cundang().Shijielist.clear();
        // 99 lies above both difficulties in the table, so these are repeat clears and the heroes
        // are met without any first clear.
        Cundang().SetDangqianShijieZuigaoNandu(99);
        zhandou->Tishitext->text.clear();
        Yunxing(Moshi::Changgui, h.nandu);
        ctx.GetRandom().SetGameplayScript(h.script);
        zhandou->Tongguanjiesuan();
        EXPECT_EQ(ctx.GetRandom().ScriptRemaining(), 0u);

        // A hero counts as met only when the entry carries the unlocked flag; an entry with the
        // right id but still locked does not.
        auto yijiesuo = [](int32_t id) {
            for (const SX& sx : Cundang().Jueselist)
                if (sx.ID == id && sx.yijiesuo) return true;
            return false;
        };
        EXPECT_EQ(yijiesuo(Renwuid::Xialuo), h.jiesuo8 || h.you8);
        EXPECT_EQ(yijiesuo(Renwuid::Jin), h.jiesuo9 || h.you9);
        // The two flags add up as 0 or 1: difficulty 5 with a draw of 0.19 adds two heroes. A hero
        // known beforehand must not be entered a second time.
        EXPECT_EQ(Cundang().Jueselist.size() - qian, static_cast<std::size_t>(h.jiesuo8) + h.jiesuo9);
        // One tip appears whether one or two heroes were met, and none when both were known.
        EXPECT_EQ(Tishi(), h.jiesuo8 || h.jiesuo9 ? "遇到新的角色" : "");
        ctx.GetRandom().SetGameplayScript({});
    }
}

// The chaos and primal spaces keep separate records: a clear raises its own mode's record when the
// difficulty is higher and leaves the other mode's alone. Here -1 stands for no record, before and
// after.
TEST_F(Tongguanjiangli, SpecialSpacesGrantNoEmptyLinesAndRaiseTheirRecords) {
    struct Hang {
        Moshi moshi;
        int32_t nandu;
        int32_t hunluanqian, yuanshiqian;
        int32_t hunluanhou, yuanshihou;
    };
    const std::vector<Hang> biao = {
        {Moshi::hunluankongjian, 5, 2, -1, 5, -1},
        {Moshi::hunluankongjian, 1, 2, -1, 2, -1},
        {Moshi::yuanshikongjian, 4, -1, 3, -1, 4},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(static_cast<int>(h.moshi) * 100 + h.nandu);
        Cundang().Shijielist.clear();
        if (h.hunluanqian >= 0) Cundang().SetDangqianShijieZuigaohunluanNandu(h.hunluanqian);
        if (h.yuanshiqian >= 0) Cundang().SetDangqianShijieZuigaoyuanshiNandu(h.yuanshiqian);
        Cundang().Hunluankongjiantongguancishu = 12;
        Cundang().Wupinlist().clear();
        zengyi->baowulist.clear();
        Yunxing(h.moshi, h.nandu);
        zhandou->Tongguanjiesuan();

        EXPECT_TRUE(zengyi->baowulist.empty());
        // The draws are not scripted here, so amounts vary; what must hold for any draw is that no
        // item is entered with a count of 0.
        for (const auto& w : Cundang().Wupinlist()) EXPECT_GT(w.Shuliang.Value(), 0) << w.Id;
        // Both modes advance this one counter, by half the difficulty rounded down plus 1:
        // difficulty 5 gives 12 + 2 + 1 = 15, difficulty 1 gives 13.
        EXPECT_EQ(Cundang().Hunluankongjiantongguancishu, 12 + h.nandu / 2 + 1);
        EXPECT_EQ(Cundang().DangqianShijieZuigaohunluanNandu(), h.hunluanhou);
        EXPECT_EQ(Cundang().DangqianShijieZuigaoyuanshiNandu(), h.yuanshihou);
    }
}

TEST_F(Tongguanjiangli, ADirectGrantSkipsZeroCountsAndTheMissingTreasure) {
    Tongguanlei b;   // all zero, treasure -1
    b.Baowushu = 3;  // a count without a treasure names none
    Cundang().Wupinlist().clear();
    // Hands the bundle straight to the granting step. Neither a zero count nor treasure id -1 may
    // leave an entry behind, not even an empty one.
    zhandou->Fafangjiangli(b);
    EXPECT_TRUE(zengyi->baowulist.empty());
    EXPECT_TRUE(Cundang().Wupinlist().empty());
}

// ---- The doubling. ----

class Fanbei : public Tongguanjiangli {
protected:
    // A first clear of difficulty 0, whose bundle is small and fixed.
    void Tongguanle() {
        // With the record already at 0, a run at 0 settles as a repeat, so the bundle is one
        // crystal and, by the 0.0 draw, one Shengmingbaowu, with no first-clear lines in the text.
        Cundang().SetDangqianShijieZuigaoNandu(0);
        Yunxing(Moshi::Changgui, 0);
        Cundang().Wupinlist().clear();
        ctx.GetRandom().SetGameplayScript({0.0f});
        Youxizhong(0);
        zhukong->jieju = Jieju::Shengli;
        zhukong->Tongguan();
        // A failed ASSERT leaves this helper but not the test that called it; the button pointer
        // then stays null and Dianjifanbei answers false.
        ASSERT_EQ(Shuliang(Cundang(), Wupinid::Shuijing), 1);
        anniu = Fanbeianniu();
        ASSERT_NE(anniu, nullptr);
    }

    // Doubling grants the same bundle once more, 1 + 1 = 2, rewrites the text with the doubled
    // counts and hides the button so it cannot be pressed again.
    bool Fanbeile() const {
        return Shuliang(Cundang(), Wupinid::Shuijing) == 2 && Baowu(Baowuid::Shengmingbaowu) == 2 &&
               Ewai() == "通关获得2[水晶]\n通关获得2[生命宝物]\n" && !anniu->activeSelf();
    }
    // The state before any doubling: single amounts, the original text and a button that can still
    // be pressed.
    bool Weibian() const {
        return Shuliang(Cundang(), Wupinid::Shuijing) == 1 && Baowu(Baowuid::Shengmingbaowu) == 1 &&
               Ewai() == "通关获得1[水晶]\n通关获得1[生命宝物]\n" && anniu->activeSelf();
    }

    engine::Object* anniu = nullptr;
};

TEST_F(Fanbei, AtTheDailyLimitItGrantsWithoutAVideo) {
    Cundang().Dangtianguankanshu = 10;
    Tongguanle();
    // An ad is ready on purpose: that none is played then comes from the daily limit, not from a
    // lack of ads.
    guanggao->jiuxu = true;
    EXPECT_TRUE(Dianjifanbei(anniu));
    EXPECT_TRUE(Fanbeile());
    EXPECT_EQ(guanggao->bofang, 0);
    EXPECT_EQ(Cundang().Dangtianguankanshu, 10);
}

TEST_F(Fanbei, ARewardedVideoGrantsOnceAndCountsTheAd) {
    // One below the limit of 10, so this is the last video that still counts. The count moves with
    // the reward and not with the start of playback, as the test of a video closed early confirms.
    Cundang().Dangtianguankanshu = 9;
    Tongguanle();
    guanggao->jiuxu = true;
    EXPECT_TRUE(Dianjifanbei(anniu));
    EXPECT_EQ(guanggao->bofang, 1);
    EXPECT_TRUE(Weibian());  // nothing before the reward
    guanggao->onReward();
    EXPECT_TRUE(Fanbeile());
    EXPECT_EQ(Cundang().Dangtianguankanshu, 10);
    guanggao->onReward();  // a stray second reward finds no callback
    EXPECT_TRUE(Fanbeile());
    EXPECT_EQ(Cundang().Dangtianguankanshu, 10);
}

TEST_F(Fanbei, AVideoClosedWithoutRewardChangesNothing) {
    Tongguanle();
    guanggao->jiuxu = true;
    EXPECT_TRUE(Dianjifanbei(anniu));
    EXPECT_EQ(guanggao->bofang, 1);
    // Nothing calls onReward; a frame passes after the video started, and neither the rewards nor
    // the daily count may move.
    ctx.GetScene().RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(Weibian());
    EXPECT_EQ(Cundang().Dangtianguankanshu, 0);
}

TEST_F(Fanbei, NoAdReadyTellsThePlayerAndDropsTheRequest) {
    Tongguanle();
    EXPECT_TRUE(Dianjifanbei(anniu));
    EXPECT_EQ(Tishi(), "正在加载中");
    EXPECT_EQ(guanggao->bofang, 0);
    // An ad that becomes ready later does not run the dropped request.
    guanggao->jiuxu = true;
    // Fires the reward by hand: had the failed press left its callback stored, the bundle would be
    // doubled now.
    guanggao->onReward();
    EXPECT_TRUE(Weibian());
}

// Uses a context of its own instead of the fixture, so the ad service is the one the scene builder
// installs. With no ad ready it must show the loading tip and keep no callback for a later reward.
TEST(PlayAdsTest, TheBuiltInAdServiceHasNoAdReady) {
    engine::Context other;
    SceneBuilder::Install(other.GetScene());
    other.GetScene().RunFrame(1.0f / 60.0f);
    bool ran = false;
    PlayAds::Instance()->ShowRewardedAd([&ran] { ran = true; });
    PlayAds::Instance()->onReward();
    EXPECT_FALSE(ran);
    EXPECT_EQ(Zhandou::Instance()->Tishitext->text, "正在加载中");
    // This is the daily limit the doubling tests rely on when they set the count to 10 or 9.
    EXPECT_EQ(PlayAds::Instance()->Zuidacishu, 10);
}

}  // namespace
