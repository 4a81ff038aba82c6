#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "battle/Zhandou.h"
#include "core/Baohejisuan.h"
#include "core/GameData.h"
#include "core/Save.h"
#include "core/Shuxing.h"
#include "core/Wenjian.h"
#include "daily/Meirirenwu.h"
#include "daily/Renwu.h"
#include "engine/Button.h"
#include "engine/Color.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "runs/Moshi.h"
#include "runs/Nanduxuanze.h"
#include "runs/ShijieLiebiao.h"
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

// ---- The panel ------------------------------------------------------------------------

template <class T>
T* Zujian(engine::Object* root, const char* path) {
    engine::Object* o = root != nullptr ? root->Find(path) : nullptr;
    return o != nullptr ? o->GetComponent<T>() : nullptr;
}

std::string Wenzi(engine::Object* root, const char* path) {
    const engine::Text* t = Zujian<engine::Text>(root, path);
    return t != nullptr ? t->text : "<none>";
}

std::vector<engine::Object*> Xianshi(const std::vector<engine::Ref<engine::Object>>& liebiao) {
    std::vector<engine::Object*> out;
    for (const auto& o : liebiao)
        if (engine::Object* obj = o.Get()) out.push_back(obj);
    return out;
}

std::string Tishi() {
    const engine::Text* t = Zhandou::Instance()->Tishitext.Get();
    return t != nullptr ? t->text : "<none>";
}

// The sprites the panel asks the registry for, each its own asset.
struct Tupian {
    engine::Sprite kongbai = engine::Sprite::Create("空白");
    engine::Sprite huoyuedu = engine::Sprite::Create("活跃度");
    engine::Sprite libaohe = engine::Sprite::Create("礼包盒");
    engine::Sprite kaiqi = engine::Sprite::Create("开启礼包盒");
    Tupian() {
        Wenjian* wenjian = Wenjian::Instance();
        wenjian->zaxiangTupianList = {
            {"空白", kongbai}, {"活跃度", huoyuedu}, {"礼包盒", libaohe}, {"开启礼包盒", kaiqi}};
        wenjian->Chushihuazidian();
    }
};

// One row as the player sees it.
struct Hangxianshi {
    std::string name;
    std::string jindu;
    std::string miaoshu;
    bool wancheng;         // the background's colour
    std::string huoyuedu;  // "" when the icon is hidden
    float y;
    friend bool operator==(const Hangxianshi&, const Hangxianshi&) = default;
};

std::ostream& operator<<(std::ostream& os, const Hangxianshi& h) {
    return os << h.name << " | " << h.jindu << " | " << h.miaoshu << " | " << (h.wancheng ? "done" : "open")
              << " | " << h.huoyuedu << " | " << h.y;
}

Hangxianshi Duhang(engine::Object* hang, const Tupian& tupian) {
    const engine::Color lv{0.0f, 0.8f, 0.0f, 0.5f};
    const engine::Color hui{0.7f, 0.7f, 0.7f, 0.5f};
    const engine::Image* beijing = Zujian<engine::Image>(hang, "任务背景");
    EXPECT_NE(beijing, nullptr);
    const bool wancheng = beijing != nullptr && beijing->color == lv;
    if (beijing != nullptr && !wancheng) {
        EXPECT_EQ(beijing->color, hui);
    }
    engine::Object* tubiao = hang->Find("奖励活跃度图标");
    EXPECT_NE(tubiao, nullptr);
    EXPECT_EQ(Zujian<engine::Image>(hang, "奖励活跃度图标")->sprite, tupian.huoyuedu);
    EXPECT_TRUE(Zujian<engine::Text>(hang, "任务描述文本")->enableWordWrapping);
    return {hang->name,
            Wenzi(hang, "任务进度文本"),
            Wenzi(hang, "任务描述文本"),
            wancheng,
            tubiao->activeSelf() ? Wenzi(hang, "奖励活跃度图标/数量文本") : "",
            hang->GetTransform().AnchoredPosition().y};
}

// The rows show each task's state, progress and description, in order, 165 apart; the
// list is 420 high up to two rows and grows by 165 a row after that. A skill task names
// its skill without the passive mark, and the catalogue keeps the mark. Opening runs no
// completion check: a task at its target stays open.
TEST(MeirirenwuTest, TheTaskRowsShowStateProgressAndTheSkillsCleanName) {
    constexpr auto Beidong = Jinengzhudongbeidong::Beidong;
    auto renwu = [](Meirirenwuleixing leixing, const char* name, bool wancheng, int32_t huoyuedu,
                    int64_t jindu, int64_t mubiao, int32_t jineng = -1) {
        return Renwu(leixing, name, true, wancheng, false, huoyuedu, std::nullopt, jindu, mubiao,
                     jineng >= 0 ? std::make_unique<Jineng>(Jinengcanshu{.id = jineng}) : nullptr, false);
    };
    using enum Meirirenwuleixing;
    struct Case {
        const char* what;
        std::vector<int32_t> hang;  // indexes into the tasks below
        std::vector<Hangxianshi> expected;
        float gaodu;
    };
    const std::vector<Case> cases = {
        {"two rows: done, and at its target but not checked",
         {0, 1},
         {{"每日登录", "已完成", "每日登录", true, "5", -75.0f},
          {"通关主线关卡1次", "完成进度\n1/1", "通关主线关卡1次", false, "5", -240.0f}},
         420.0f},
        {"three rows: passive marks of both widths, no progress, a damaged activity",
         {2, 3, 4},
         {{"使用[{0}]技能{1}次", "未开始", "使用[屏障]技能300次", false, "10", -75.0f},
          {"学习或升级[{0}]技能{1}次", "完成进度\n4/9", "学习或升级[冰盾]技能9次", false, "10", -240.0f},
          {"通关混乱空间3次", "未开始", "通关混乱空间3次", false, "", -405.0f}},
         750.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Changjing cj;
        const Tupian tupian;
        auto& quan = Choujiang::Instance()->quanjineng;
        quan.Set(40, Jineng(Jinengcanshu{.id = 40, .name = "屏障(被动)", .beidong = Beidong}));
        quan.Set(41, Jineng(Jinengcanshu{.id = 41, .name = " 冰盾（被动） ", .beidong = Beidong}));
        std::vector<Renwu> renwulist;
        renwulist.push_back(renwu(Denglu, "每日登录", true, 5, 0, 100));
        renwulist.push_back(renwu(Tongguan1, "通关主线关卡1次", false, 5, 1, 1));
        renwulist.push_back(renwu(Teshuzhan, kShiyong, false, 10, 0, 300, 40));
        renwulist.push_back(renwu(Teshuzhan, kXuexi, false, 10, 4, 9, 41));
        renwulist.push_back(renwu(Hunluan3, "通关混乱空间3次", false, -1, 0, 3));
        GameData& cundang = cj.Cundang();
        cundang.renwulist.clear();
        for (int32_t i : c.hang) cundang.renwulist.push_back(renwulist[static_cast<std::size_t>(i)].Fuzhi());

        Meirirenwu* m = Meirirenwu::Instance();
        m->Dakaimeirenrenwu();
        EXPECT_TRUE(m->meirirenwujiemian->activeSelf());
        std::vector<Hangxianshi> got;
        for (engine::Object* hang : Xianshi(m->renwuobjliebiao)) {
            EXPECT_EQ(hang->GetParent(), m->meirirenwucontent.Get());
            EXPECT_EQ(hang->GetTransform().AnchoredPosition().x, 0.0f);
            got.push_back(Duhang(hang, tupian));
        }
        EXPECT_EQ(got, c.expected);
        EXPECT_EQ(m->meirirenwucontent->GetTransform().SizeDelta().y, c.gaodu);
        for (const Renwu& r : cundang.renwulist) EXPECT_EQ(r.Yiwancheng, r.Leixing == Denglu);
        EXPECT_EQ(quan.Find(40)->Name, "屏障(被动)");
        EXPECT_EQ(quan.Find(41)->Name, " 冰盾（被动） ");
        EXPECT_EQ(m->Huoyuedutext->text, "活跃度\n0");
    }
}

// Opening again replaces the rows and boxes: the old ones go at the end of the frame and
// the containers then hold one set.
TEST(MeirirenwuTest, OpeningAgainReplacesTheRowsAndBoxes) {
    Changjing cj;
    Jinengbiao(cj, {}, 0);
    Meirirenwu* m = Meirirenwu::Instance();
    m->Shuaxinmeirirenwu();
    m->Dakaimeirenrenwu();
    const std::vector<engine::Ref<engine::Object>> qian = m->renwuobjliebiao;
    ASSERT_EQ(qian.size(), 8u);
    m->Dakaimeirenrenwu();
    cj.Zhen();
    for (const engine::Ref<engine::Object>& o : qian) EXPECT_TRUE(o.IsDestroyed());
    EXPECT_EQ(m->meirirenwucontent->ChildCount(), 8);
    EXPECT_EQ(Xianshi(m->renwuobjliebiao).size(), 8u);
    EXPECT_EQ(m->libaocontent->ChildCount(), 3);
    EXPECT_EQ(m->Huoyuedutext->text, "活跃度\n5");
}

// What box i pays: 2^i of the world's crystal, and on every third box i / 3 + 1 divine
// crystals; the tip names both. Each claim is made with exactly the activity it needs.
TEST(MeirirenwuTest, EachBoxPaysItsCrystalsAtExactlyItsActivity) {
    struct Case {
        int32_t index;
        int64_t shuijing;
        int64_t jingshi;
    };
    const std::vector<Case> cases = {{0, 1, 0}, {1, 2, 0}, {2, 4, 1}, {3, 8, 0}, {4, 16, 0}, {5, 32, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        Changjing cj;
        const Tupian tupian;
        GameData& cundang = cj.Cundang();
        cundang.Libaoshuliang = 3;
        Meirirenwu* m = Meirirenwu::Instance();
        m->Jianchalibao();
        ASSERT_EQ(cundang.libaolingqu.size(), 6u);
        const ShijieLiebiao* shijie = ShijieLiebiao::Instance();
        const int32_t crystal = shijie->Shijiecrystal();
        ASSERT_NE(crystal, Wupinid::Shenxingjingshi);
        ASSERT_FALSE(shijie->Shijiecrystalwenben().empty());
        Wupin* wupin = Wupin::Instance();
        const int64_t crystal0 = wupin->Zongshuliang(crystal);
        const int64_t jingshi0 = wupin->Zongshuliang(Wupinid::Shenxingjingshi);

        // One point short: the tip, and nothing changes.
        cundang.renwujindu.huoyuedu = 20 * c.index + 19;
        m->Lingqulibao(c.index);
        EXPECT_EQ(Tishi(), "当前活跃度不足");
        EXPECT_EQ(cundang.libaolingqu, std::vector<bool>(6, false));
        EXPECT_EQ(wupin->Zongshuliang(crystal), crystal0);

        cundang.renwujindu.huoyuedu = 20 * c.index + 20;
        m->Lingqulibao(c.index);
        std::vector<bool> lingqu(6, false);
        lingqu[static_cast<std::size_t>(c.index)] = true;
        EXPECT_EQ(cundang.libaolingqu, lingqu);
        EXPECT_EQ(wupin->Zongshuliang(crystal) - crystal0, c.shuijing);
        EXPECT_EQ(wupin->Zongshuliang(Wupinid::Shenxingjingshi) - jingshi0, c.jingshi);
        std::string xiaoxi =
            "获得" + std::to_string(c.shuijing) + "[" + shijie->Shijiecrystalwenben() + "]\n";
        if (c.jingshi > 0) xiaoxi += "获得" + std::to_string(c.jingshi) + "[神性晶石]";
        EXPECT_EQ(Tishi(), xiaoxi);
        EXPECT_EQ(cundang.renwujindu.huoyuedu, 20 * c.index + 20);  // claiming spends nothing
    }
}

// The boxes as built: 3 and one per research level, each anchored at the left middle,
// 120 apart; an open box shows the closed sprite and its threshold in red, a claimed one
// the open sprite faded, no label and a button that does nothing. A claimed box is never
// paid again, whichever way it is asked.
TEST(MeirirenwuTest, AClaimedBoxIsDisabledAndNeverPaidTwice) {
    Changjing cj;
    const Tupian tupian;
    GameData& cundang = cj.Cundang();
    cundang.Libaoshuliang = 1;
    cundang.renwujindu.huoyuedu = 100;
    Meirirenwu* m = Meirirenwu::Instance();
    m->Dakaimeirenrenwu();
    std::vector<engine::Object*> he = Xianshi(m->libaoobjlist);
    ASSERT_EQ(he.size(), 4u);
    ASSERT_TRUE(Zujian<engine::Button>(he[1], "按钮Button")->Click());
    Wupin* wupin = Wupin::Instance();
    const int32_t crystal = ShijieLiebiao::Instance()->Shijiecrystal();
    const int64_t crystal1 = wupin->Zongshuliang(crystal);
    const std::string tishi1 = Tishi();

    he = Xianshi(m->libaoobjlist);
    ASSERT_EQ(he.size(), 4u);
    for (int32_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        engine::Object* b = he[static_cast<std::size_t>(i)];
        const float n = static_cast<float>(i + 1);
        EXPECT_EQ(b->name, "奖励" + std::to_string(i));
        EXPECT_EQ(b->GetParent(), m->libaocontent.Get());
        const engine::Transform& t = b->GetTransform();
        EXPECT_EQ(t.AnchorMin(), (engine::Vec2{0.0f, 0.5f}));
        EXPECT_EQ(t.AnchorMax(), (engine::Vec2{0.0f, 0.5f}));
        EXPECT_EQ(t.AnchoredPosition(), (engine::Vec2{120.0f * n - 50.0f, 25.0f}));
        const engine::Image* tu = Zujian<engine::Image>(b, "图片Image");
        const engine::Text* label = Zujian<engine::Text>(b, "按钮Button/名称Text");
        const engine::Button* anniu = Zujian<engine::Button>(b, "按钮Button");
        if (i == 1) {
            EXPECT_EQ(tu->sprite, tupian.kaiqi);
            EXPECT_EQ(tu->color, (engine::Color{1.0f, 1.0f, 1.0f, 0.3f}));
            EXPECT_EQ(label->text, "");
            EXPECT_FALSE(anniu->interactable);
        } else {
            EXPECT_EQ(tu->sprite, tupian.libaohe);
            EXPECT_EQ(label->text, std::to_string(20 * (i + 1)));
            EXPECT_EQ(label->color, (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
            EXPECT_EQ(label->fontSizeMax, 75.0f);
            const engine::Transform& lt = label->GetObject()->GetTransform();
            EXPECT_EQ(lt.OffsetMin(), (engine::Vec2{0.0f, -50.0f}));
            EXPECT_EQ(lt.OffsetMax(), (engine::Vec2{0.0f, -100.0f}));
            EXPECT_TRUE(anniu->interactable);
        }
    }
    EXPECT_EQ(m->libaocontent->GetTransform().SizeDelta().x, 730.0f);

    // The disabled button, a direct call, and a box that is not in the day: nothing.
    EXPECT_FALSE(Zujian<engine::Button>(he[1], "按钮Button")->Click());
    for (int32_t index :
         {1, -1, 4, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()}) {
        SCOPED_TRACE(index);
        m->Lingqulibao(index);
        EXPECT_EQ(cundang.libaolingqu, (std::vector<bool>{false, true, false, false}));
        EXPECT_EQ(wupin->Zongshuliang(crystal), crystal1);
        EXPECT_EQ(Tishi(), tishi1);
    }
}

// The day has 3 boxes and one per research level up to 3: the list is 730 wide for all of
// them. A counter outside that range (a damaged file) is read within it and kept as it is.
TEST(MeirirenwuTest, TheBoxCountFollowsTheResearchWithinItsRange) {
    struct Case {
        int32_t libaoshuliang;
        std::size_t boxes;
    };
    const std::vector<Case> cases = {{0, 3},
                                     {2, 5},
                                     {3, 6},
                                     {4, 6},
                                     {std::numeric_limits<int32_t>::max(), 6},
                                     {-1, 3},
                                     {std::numeric_limits<int32_t>::min(), 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.libaoshuliang);
        Changjing cj;
        GameData& cundang = cj.Cundang();
        cundang.Libaoshuliang = c.libaoshuliang;
        Meirirenwu* m = Meirirenwu::Instance();
        m->Jianchalibao();
        EXPECT_EQ(Xianshi(m->libaoobjlist).size(), c.boxes);
        EXPECT_EQ(cundang.libaolingqu.size(), c.boxes);
        EXPECT_EQ(m->libaocontent->GetTransform().SizeDelta().x, 730.0f);
        EXPECT_EQ(cundang.Libaoshuliang, c.libaoshuliang);
    }
}

// A slot whose counters a file set to the ends of their ranges, read back through the
// file: the panel opens with bounded lists, a claim pays, and nothing overflows.
TEST(MeirirenwuTest, ADamagedSlotOpensItsPanelAndClaimsWithinBounds) {
    constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();
    constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
    for (const int32_t shuliang : {kMax32, -1, std::numeric_limits<int32_t>::min()}) {
        SCOPED_TRACE(shuliang);
        Changjing cj;
        Jinengbiao(cj, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}, shuliang);
        Meirirenwu* m = Meirirenwu::Instance();
        m->Shuaxinmeirirenwu();
        GameData& cundang = cj.Cundang();
        cundang.Jueselist.emplace_back();
        cundang.Libaoshuliang = shuliang;
        cundang.renwujindu.huoyuedu = kMax32;
        cundang.renwulist[1].Dangqianjindu = kMax64;
        cundang.renwulist[8].Dangqianjindu = kMax64;
        // A longer claim list than the day has, with an open box far past the shown ones.
        cundang.libaolingqu = std::vector<bool>(70, true);
        cundang.libaolingqu[69] = false;
        cundang.libaolingqu[2] = false;
        Save* save = Save::Instance();
        ASSERT_TRUE(save->SaveGameData());
        save->LoadGameData(0, true);
        ASSERT_FALSE(save->saveFile.Cundanglist.empty());
        cundang.CopyFrom(save->saveFile.Cundanglist[0].get());
        GameData& du = cj.Cundang();
        ASSERT_EQ(du.Libaoshuliang, shuliang);
        ASSERT_EQ(du.renwujindu.huoyuedu, kMax32);

        m->Jisuanrenwuwanchengdu(3);
        m->Dakaimeirenrenwu();
        const std::size_t renwushu = shuliang > 0 ? 18u : 11u;
        EXPECT_EQ(Xianshi(m->renwuobjliebiao).size(), renwushu);
        EXPECT_EQ(Wenzi(Xianshi(m->renwuobjliebiao)[8], "任务进度文本"), "已完成");
        EXPECT_EQ(Xianshi(m->libaoobjlist).size(), shuliang > 0 ? 6u : 3u);
        EXPECT_EQ(du.libaolingqu.size(), 70u);
        EXPECT_EQ(m->meirirenwucontent->GetTransform().SizeDelta().y,
                  165.0f * static_cast<float>(renwushu) + 255.0f);

        Wupin* wupin = Wupin::Instance();
        const int32_t crystal = ShijieLiebiao::Instance()->Shijiecrystal();
        const int64_t crystal0 = wupin->Zongshuliang(crystal);
        m->Lingqulibao(2);
        EXPECT_EQ(wupin->Zongshuliang(crystal) - crystal0, 4);
        EXPECT_TRUE(du.libaolingqu[2]);
        m->Lingqulibao(69);
        EXPECT_TRUE(du.libaolingqu[69]);
        EXPECT_EQ(wupin->Zongshuliang(crystal), Baohejisuan::kShangxian);  // 2^69, held at the ceiling
        EXPECT_EQ(du.libaolingqu.size(), 70u);
        EXPECT_EQ(du.Libaoshuliang, shuliang);
        EXPECT_EQ(du.Renwujinengshuliang, shuliang);
    }
}

}  // namespace
