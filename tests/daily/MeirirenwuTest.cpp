#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/Save.h"
#include "core/Shuxing.h"
#include "daily/Meirirenwu.h"
#include "daily/Renwu.h"
#include "runs/Moshi.h"
#include "runs/Nanduxuanze.h"
#include "skills/Choujiang.h"
#include "skills/Choujiangjineng.h"
#include "skills/Jineng.h"
#include "skills/SkillClass.h"
#include "tests/skills/Jinengchangjing.h"

namespace {

using jinengchangjing::Changjing;
using jinengchangjing::Jinengjilu;

Renwu Jinengrenwu(int32_t id, bool zuidadengji, int64_t jindu = 0) {
    return Renwu(Meirirenwuleixing::Teshuzhan,
                 zuidadengji ? "升级[{0}]技能最大等级到{1}级" : "使用[{0}]技能{1}次", true, false, false, 10,
                 std::nullopt, jindu, zuidadengji ? 10 : 300,
                 std::make_unique<Jineng>(Jinengcanshu{.id = id}), zuidadengji);
}

std::vector<int64_t> Jindu(const GameData& cundang) {
    std::vector<int64_t> out;
    for (const Renwu& r : cundang.renwulist) out.push_back(r.Dangqianjindu);
    return out;
}

// A count task and a reach-level task on one skill, and a count task on another: a
// learning adds its count to the count task and raises the reach-level task to the
// skill's level; a cast adds 1 to both.
TEST(MeirirenwuTest, SkillTasksCountLearningsAndCastsAndReachLevels) {
    Changjing cj;
    GameData& cundang = cj.Cundang();
    cundang.renwulist.push_back(Jinengrenwu(7, false));
    cundang.renwulist.push_back(Jinengrenwu(7, true, 1));
    cundang.renwulist.push_back(Jinengrenwu(8, false));
    std::shared_ptr<Shuxing> u = cj.Yingxiong();
    u->Jinengdian = 10;
    cj.skill->shuaxin = 10;

    auto jineng = Jinengjilu(7);
    cj.skill->Tianjiajineng(u, jineng, 1, 3, 2, false, false);  // a one-click learn of 3
    EXPECT_EQ(Jindu(cundang), (std::vector<int64_t>{3, 3, 0}));
    Meirirenwu::Instance()->Teshujinengjiance(*jineng, false, 1);  // a cast
    EXPECT_EQ(Jindu(cundang), (std::vector<int64_t>{4, 4, 0}));
    // Level 4: the reach-level task already stands there and keeps it; level 5 raises it.
    cj.skill->Tianjiajineng(u, jineng, 1, 1, 0, false, false);
    EXPECT_EQ(Jindu(cundang), (std::vector<int64_t>{5, 4, 0}));
    cj.skill->Tianjiajineng(u, jineng, 1, 1, 0, false, false);
    EXPECT_EQ(Jindu(cundang), (std::vector<int64_t>{6, 5, 0}));

    // An enemy's learning, and a hero's that only opens the replace window, report
    // nothing; the replacement reports itself when it is made.
    cj.skill->Tianjiajineng(cj.Diren(), Jinengjilu(7), 1, 1, 0, false, false);
    std::shared_ptr<Shuxing> man = cj.Yingxiong(1);
    for (int32_t i = 0; i < 5; ++i) man->Zhudongjinenglist.push_back(Jinengjilu(20 + i));
    cj.skill->Tianjiajineng(man, Jinengjilu(8), 1, 1, 0, false, false);
    EXPECT_TRUE(cj.skill->tihuanbeijing->activeSelf());
    EXPECT_EQ(Jindu(cundang), (std::vector<int64_t>{6, 5, 0}));
}

// Only skill tasks have a skill. A task of another kind reads back from the file with a
// blank skill record of id 0 (the file never holds none), and stays where it was when
// skill 0 is learned or cast.
TEST(MeirirenwuTest, ALoginTaskReadBackFromTheFileIsNotMovedBySkillZero) {
    Changjing cj;
    Save* save = Save::Instance();
    GameData& cundang = cj.Cundang();
    cundang.Jueselist.emplace_back();  // a slot with a hero is saved
    cundang.renwulist.emplace_back(Meirirenwuleixing::Denglu, "每日登录", true, false, false, 5, std::nullopt,
                                   0, 100, nullptr, false);
    cundang.renwulist.push_back(Jinengrenwu(0, false));
    ASSERT_TRUE(save->SaveGameData());
    save->LoadGameData(0, true);
    ASSERT_FALSE(save->saveFile.Cundanglist.empty());
    cundang.CopyFrom(save->saveFile.Cundanglist[0].get());
    GameData& du = cj.Cundang();
    ASSERT_EQ(du.renwulist.size(), 2u);
    ASSERT_NE(du.renwulist[0].Jineng, nullptr);
    EXPECT_EQ(du.renwulist[0].Jineng->Id, 0);

    const auto huoqiu = Jinengjilu(0);
    huoqiu->Level = 6;
    Meirirenwu::Instance()->Teshujinengjiance(*huoqiu, true, 2);
    Meirirenwu::Instance()->Teshujinengjiance(*huoqiu, false, 1);
    EXPECT_EQ(Jindu(du), (std::vector<int64_t>{0, 3}));
}

// The catalogue the task building draws from, replacing the shipped one: ids 1 to 4 are
// active/passive with no cap or a cap of 1; 5 to 7 are a hero's own, an enemy's and a
// toggle skill; 11 to 21 plain active skills.
void Jinengbiao(Changjing& cj, const std::vector<int32_t>& yongyou, int32_t renwujinengshuliang) {
    auto& quan = Choujiang::Instance()->quanjineng;
    quan.Clear();
    constexpr auto Zhudong = Jinengzhudongbeidong::Zhudong;
    constexpr auto Beidong = Jinengzhudongbeidong::Beidong;
    auto tian = [&](Jinengcanshu canshu) { quan.Set(canshu.id, Jineng(canshu)); };
    tian({.id = 1, .name = "主动", .beidong = Zhudong});
    tian({.id = 2, .name = "被动", .beidong = Beidong});
    tian({.id = 3, .name = "主动一级", .beidong = Zhudong, .dengjishangxian = 1});
    tian({.id = 4, .name = "被动一级", .beidong = Beidong, .dengjishangxian = 1});
    tian({.id = 5, .beidong = Zhudong, .zhuanshujineng = 0});
    tian({.id = 6, .beidong = Zhudong, .difangjineng = true});
    tian({.id = 7, .beidong = Zhudong, .jihuojineng = Jihuoxingjineng::Guanbi});
    for (int32_t id = 11; id <= 21; ++id) tian({.id = id, .beidong = Zhudong});
    GameData& cundang = cj.Cundang();
    cundang.Jinenglist.clear();
    for (int32_t id : yongyou) cundang.Jinenglist.emplace_back(id, 1, true);
    cundang.Renwujinengshuliang = renwujinengshuliang;
}

struct Jinengrenwujilu {
    int32_t id;
    std::string name;
    int64_t mubiao;
    bool zuidadengji;
    friend bool operator==(const Jinengrenwujilu&, const Jinengrenwujilu&) = default;
};

std::ostream& operator<<(std::ostream& os, const Jinengrenwujilu& j) {
    return os << j.id << " " << j.name << " " << j.mubiao << (j.zuidadengji ? " reach" : "");
}

constexpr const char* kShiyong = "使用[{0}]技能{1}次";
constexpr const char* kXuexi = "学习或升级[{0}]技能{1}次";
constexpr const char* kDengji = "升级[{0}]技能最大等级到{1}级";

// Eight fixed rows, then the skill tasks. Every id is drawn before any kind: the script
// holds the index draws first, then one r per drawn id, and is used up exactly.
TEST(MeirirenwuTest, TheDaysSkillTasksFollowTheDrawsAndTheKindRule) {
    struct Case {
        const char* what;
        std::vector<int32_t> yongyou;
        int32_t shuliang;
        std::vector<float> script;
        std::vector<Jinengrenwujilu> expected;
    };
    const std::vector<Case> cases = {
        {"exclusions, a missing id, and the draw order",
         {5, 1, 6, 2, 99, 7, 3},
         0,
         {0.9f, 0.0f, 0.0f, 0.39f, 0.39f, 0.39f},
         {{3, kShiyong, 300, false}, {1, kShiyong, 300, false}, {2, kXuexi, 50, false}}},
        {"above 0.4 and below 0.7; a cap of 1 is never a reach-level task",
         {1, 2, 3},
         0,
         {0.0f, 0.0f, 0.0f, 0.41f, 0.69f, 0.71f},
         {{1, kXuexi, 50, false}, {2, kXuexi, 50, false}, {3, kXuexi, 3, false}}},
        {"above 0.7 reaches a level; a passive skill below 0.4 is learned",
         {1, 2, 4},
         0,
         {0.0f, 0.0f, 0.0f, 0.71f, 0.99f, 0.39f},
         {{1, kDengji, 10, true}, {2, kDengji, 10, true}, {4, kXuexi, 3, false}}},
        {"fewer candidates than draws", {2}, 2, {0.5f, 0.75f}, {{2, kDengji, 10, true}}},
        {"no candidate draws nothing", {5, 6, 7, 99}, 0, {}, {}},
        {"a negative counter draws 3",
         {11, 12, 13, 14},
         -5,
         {0.0f, 0.0f, 0.0f, 0.1f, 0.1f, 0.1f},
         {{11, kShiyong, 300, false}, {12, kShiyong, 300, false}, {13, kShiyong, 300, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Changjing cj;
        Jinengbiao(cj, c.yongyou, c.shuliang);
        cj.ctx.GetRandom().SetGameplayScript(c.script);
        Meirirenwu::Instance()->Shuaxinmeirirenwu();
        EXPECT_EQ(cj.ctx.GetRandom().ScriptRemaining(), 0u);
        const GameData& cundang = cj.Cundang();
        ASSERT_EQ(cundang.renwulist.size(), 8 + c.expected.size());
        std::vector<Jinengrenwujilu> got;
        for (std::size_t i = 8; i < cundang.renwulist.size(); ++i) {
            const Renwu& r = cundang.renwulist[i];
            EXPECT_EQ(r.Leixing, Meirirenwuleixing::Teshuzhan);
            EXPECT_EQ(r.Huoyuedu, 10);
            EXPECT_TRUE(r.Yijiesuo);
            EXPECT_FALSE(r.Yiwancheng);
            EXPECT_EQ(r.Dangqianjindu, 0);
            ASSERT_NE(r.Jineng, nullptr);
            EXPECT_NE(r.Jineng.get(), Choujiang::Instance()->quanjineng.Find(r.Jineng->Id));
            got.push_back({r.Jineng->Id, r.Name, r.Jindushangxian, r.Zuidadengji});
        }
        EXPECT_EQ(got, c.expected);
    }
}

// A draw from a counter a file set to the limit stops at the research cap of 7 extra.
TEST(MeirirenwuTest, ADamagedSkillTaskCounterDrawsAtMostTen) {
    Changjing cj;
    Jinengbiao(cj, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}, std::numeric_limits<int32_t>::max());
    Meirirenwu::Instance()->Shuaxinmeirirenwu();
    EXPECT_EQ(cj.Cundang().renwulist.size(), 18u);
    EXPECT_EQ(cj.Cundang().Renwujinengshuliang, std::numeric_limits<int32_t>::max());
}

// A fixed row: kind, text, activity and target.
struct Hang {
    Meirirenwuleixing leixing;
    std::string name;
    int32_t huoyuedu;
    int64_t mubiao;
    friend bool operator==(const Hang&, const Hang&) = default;
};

std::ostream& operator<<(std::ostream& os, const Hang& h) {
    return os << static_cast<int32_t>(h.leixing) << " " << h.name << " " << h.huoyuedu << " " << h.mubiao;
}

// The rebuild empties the day, copies the fixed rows byte for byte and completes the
// login task at once; the catalogue rows themselves stay untouched.
TEST(MeirirenwuTest, TheDayStartsWithTheEightFixedRowsAndTheLoginDone) {
    Changjing cj;
    Jinengbiao(cj, {}, 0);
    GameData& cundang = cj.Cundang();
    cundang.renwulist.push_back(Jinengrenwu(1, false, 40));
    cundang.libaolingqu = {true, true};
    cundang.renwujindu.huoyuedu = 70;
    cundang.renwujindu.Guanggaocishu = 4;
    Meirirenwu* renwu = Meirirenwu::Instance();
    renwu->Shuaxinmeirirenwu();

    using enum Meirirenwuleixing;
    const std::vector<Hang> expected = {
        {Denglu, "每日登录", 5, 100},          {Tongguan1, "通关主线关卡1次", 5, 1},
        {Tongguan3, "通关主线关卡3次", 10, 3}, {Tongguan5, "通关主线关卡5次", 20, 5},
        {Hunluan1, "通关混乱空间1次", 5, 1},   {Hunluan3, "通关混乱空间3次", 15, 3},
        {Yuanshi1, "通关原始空间1次", 5, 1},   {Yuanshi3, "通关原始空间3次", 15, 3},
    };
    std::vector<Hang> zidian;
    for (const auto& [leixing, r] : renwu->renwuzidian) {
        EXPECT_EQ(leixing, r.Leixing);
        EXPECT_FALSE(r.Yiwancheng);
        zidian.push_back({r.Leixing, r.Name, r.Huoyuedu, r.Jindushangxian});
    }
    EXPECT_EQ(zidian, expected);
    std::vector<Hang> tian;
    for (const Renwu& r : cundang.renwulist) {
        tian.push_back({r.Leixing, r.Name, r.Huoyuedu, r.Jindushangxian});
        EXPECT_EQ(r.Yiwancheng, r.Leixing == Denglu);
        EXPECT_EQ(r.Jineng, nullptr);
        EXPECT_TRUE(r.Jianglilist.empty());
    }
    EXPECT_EQ(tian, expected);
    EXPECT_EQ(cundang.renwujindu.huoyuedu, 5);
    EXPECT_EQ(cundang.renwujindu.Guanggaocishu, 0);
    EXPECT_TRUE(cundang.libaolingqu.empty());
}

// Rows of calls on a fresh day: the progress of the seven clear tasks (main 1/3/5, chaos
// 1/3, primal 1/3) and the activity after them.
TEST(MeirirenwuTest, AClearedRunCountsOnlyTheClearTasksOfItsMode) {
    struct Case {
        Moshi moshi;
        std::vector<int32_t> calls;
        std::vector<int64_t> jindu;
        int32_t huoyuedu;
    };
    const std::vector<Case> cases = {
        {Moshi::Changgui, {3}, {1, 1, 1, 0, 0, 0, 0}, 10},
        {Moshi::Changgui, {3, 3, 3}, {3, 3, 3, 0, 0, 0, 0}, 20},
        {Moshi::hunluankongjian, {3, 3, 3, 3}, {0, 0, 0, 4, 4, 0, 0}, 25},
        {Moshi::yuanshikongjian, {3}, {0, 0, 0, 0, 0, 1, 1}, 10},
        {Moshi::wujin, {3, 3}, {0, 0, 0, 0, 0, 0, 0}, 5},
        {Moshi::Changgui, {4, -1, 0, 1, 2}, {0, 0, 0, 0, 0, 0, 0}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int32_t>(c.moshi));
        Changjing cj;
        Jinengbiao(cj, {}, 0);
        Meirirenwu::Instance()->Shuaxinmeirirenwu();
        Nanduxuanze::Instance()->dangqianmoshi = c.moshi;
        for (int32_t index : c.calls) Meirirenwu::Instance()->Jisuanrenwuwanchengdu(index);
        const GameData& cundang = cj.Cundang();
        std::vector<int64_t> jindu = Jindu(cundang);
        jindu.erase(jindu.begin());  // the login task
        EXPECT_EQ(jindu, c.jindu);
        for (const Renwu& r : cundang.renwulist)
            EXPECT_EQ(r.Yiwancheng,
                      r.Leixing == Meirirenwuleixing::Denglu || r.Dangqianjindu >= r.Jindushangxian);
        EXPECT_EQ(cundang.renwujindu.huoyuedu, c.huoyuedu);
    }
}

// Casts move the use, learn and reach-level tasks of their skill; a task past its target
// stays open until the next check, which pays it once. Progress past its target keeps
// counting, and counters at the limit of their range stay there.
TEST(MeirirenwuTest, SkillTasksCompleteAtTheNextCheckAndCountersSaturate) {
    Changjing cj;
    Jinengbiao(cj, {1}, 0);
    cj.ctx.GetRandom().SetGameplayScript({0.0f, 0.1f});  // one use task on skill 1
    Meirirenwu* renwu = Meirirenwu::Instance();
    renwu->Shuaxinmeirirenwu();
    GameData& cundang = cj.Cundang();
    cundang.renwulist.push_back(Jinengrenwu(1, true));
    Renwu xuexi = Jinengrenwu(1, false);
    xuexi.Name = kXuexi;
    xuexi.Jindushangxian = 50;
    cundang.renwulist.push_back(std::move(xuexi));

    const auto jineng = Jinengjilu(1);
    renwu->Teshujinengjiance(*jineng, false, 1);
    EXPECT_EQ(Jindu(cundang), (std::vector<int64_t>{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1}));
    renwu->Teshujinengjiance(*jineng, true, 304);
    EXPECT_EQ(cundang.renwulist[8].Dangqianjindu, 305);
    EXPECT_FALSE(cundang.renwulist[8].Yiwancheng);
    renwu->Jisuanrenwuwanchengdu(4);  // no check
    EXPECT_FALSE(cundang.renwulist[8].Yiwancheng);
    EXPECT_EQ(cundang.renwujindu.huoyuedu, 5);
    renwu->Jisuanrenwuwanchengdu(0);
    EXPECT_TRUE(cundang.renwulist[8].Yiwancheng);
    EXPECT_FALSE(cundang.renwulist[9].Yiwancheng);  // reach-level: 1 of 10
    EXPECT_TRUE(cundang.renwulist[10].Yiwancheng);
    EXPECT_EQ(cundang.renwujindu.huoyuedu, 25);
    renwu->Teshujinengjiance(*jineng, false, 1);
    renwu->Jisuanrenwuwanchengdu(0);
    EXPECT_EQ(cundang.renwulist[8].Dangqianjindu, 306);
    EXPECT_EQ(cundang.renwujindu.huoyuedu, 25);

    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    cundang.renwulist[1].Dangqianjindu = kMax;
    cundang.renwulist[8].Dangqianjindu = kMax;
    cundang.renwujindu.huoyuedu = std::numeric_limits<int32_t>::max() - 2;
    Nanduxuanze::Instance()->dangqianmoshi = Moshi::Changgui;
    renwu->Jisuanrenwuwanchengdu(3);
    renwu->Teshujinengjiance(*jineng, false, 1);
    EXPECT_EQ(cundang.renwulist[1].Dangqianjindu, kMax);
    EXPECT_EQ(cundang.renwulist[8].Dangqianjindu, kMax);
    EXPECT_EQ(cundang.renwujindu.huoyuedu, std::numeric_limits<int32_t>::max());
}

// A built day saved and read back: its fixed tasks come back with a blank skill of id 0,
// and casts and learnings of skill 0 leave them at 0 through the next checks.
TEST(MeirirenwuTest, ADayReadBackFromTheFileIgnoresCastsOfSkillZero) {
    Changjing cj;
    Jinengbiao(cj, {}, 0);
    Meirirenwu* renwu = Meirirenwu::Instance();
    renwu->Shuaxinmeirirenwu();
    Save* save = Save::Instance();
    GameData& cundang = cj.Cundang();
    cundang.Jueselist.emplace_back();
    ASSERT_TRUE(save->SaveGameData());
    save->LoadGameData(0, true);
    ASSERT_FALSE(save->saveFile.Cundanglist.empty());
    cundang.CopyFrom(save->saveFile.Cundanglist[0].get());
    GameData& du = cj.Cundang();
    ASSERT_EQ(du.renwulist.size(), 8u);
    ASSERT_NE(du.renwulist[1].Jineng, nullptr);

    const auto huoqiu = Jinengjilu(0);
    huoqiu->Level = 20;
    for (int32_t i = 0; i < 6; ++i) {
        renwu->Teshujinengjiance(*huoqiu, false, 1);
        renwu->Teshujinengjiance(*huoqiu, true, 3);
        renwu->Jisuanrenwuwanchengdu(1);
    }
    EXPECT_EQ(Jindu(du), (std::vector<int64_t>(8, 0)));
    for (const Renwu& r : du.renwulist) EXPECT_EQ(r.Yiwancheng, r.Leixing == Meirirenwuleixing::Denglu);
    EXPECT_EQ(du.renwujindu.huoyuedu, 5);
}

}  // namespace
