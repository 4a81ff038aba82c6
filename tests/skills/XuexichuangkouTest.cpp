#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/Zhandou.h"
#include "core/Changanrenwuwenben.h"
#include "core/GameData.h"
#include "core/Shuxing.h"
#include "daily/Renwu.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "skills/Choujiang.h"
#include "skills/Jineng.h"
#include "skills/SkillClass.h"
#include "tests/skills/Jinengchangjing.h"

namespace {

using jinengchangjing::Changjing;
using jinengchangjing::Jinengjilu;

std::string Wenzi(engine::Object* obj, std::string_view path) {
    engine::Object* child = obj->Find(path);
    return child == nullptr ? std::string("<none>") : child->GetComponent<engine::Text>()->text;
}

std::set<int32_t> Ids(const SkillClass::Jinengliebiao& list) {
    std::set<int32_t> out;
    for (const auto& j : list) out.insert(j->Id);
    return out;
}

// Owned skills at their cap are never offered; owned ones below it are, as upgrades, and
// skills not owned always are, whatever level they carry. A draw gives at most the unit's
// offers per draw, the pool's own records.
TEST(XuexichuangkouTest, OffersLeaveOutOwnedSkillsAtTheirCap) {
    Changjing cj;
    std::shared_ptr<Shuxing> u = cj.Yingxiong();
    auto manji = Jinengjilu(1, Jinengzhudongbeidong::Zhudong, 5);
    manji->Level = 5;
    auto shengji = Jinengjilu(2, Jinengzhudongbeidong::Zhudong, 5);
    shengji->Level = 4;
    auto beidong = Jinengjilu(3, Jinengzhudongbeidong::Beidong, 2);
    beidong->Level = 2;
    auto weiyongyou = Jinengjilu(4, Jinengzhudongbeidong::Zhudong, 5);
    weiyongyou->Level = 5;  // a skill replaced away keeps its level
    u->Zhudongjinenglist = {manji, shengji};
    u->Beidongjinenglist = {beidong};
    u->jinengzidian = {manji, shengji, beidong, weiyongyou, Jinengjilu(5), Jinengjilu(6)};
    u->Dancishuaxinjinengshu = 10;
    cj.skill->Shuaxinjineng(u, false);
    EXPECT_EQ(Ids(cj.skill->kexuexijineng), (std::set<int32_t>{2, 4, 5, 6}));
    EXPECT_FALSE(manji->Kexuexi);
    EXPECT_FALSE(beidong->Kexuexi);
    EXPECT_TRUE(weiyongyou->Kexuexi);
    for (const auto& j : cj.skill->kexuexijineng)
        EXPECT_NE(std::find(u->jinengzidian.begin(), u->jinengzidian.end(), j), u->jinengzidian.end());
    EXPECT_EQ(Changjing::Biaoqian(cj.Tiaomu(*u, *shengji)), "<color=#AE22B0>升级技能</color>");

    // Three a draw: three of the four, in the order of a shuffle of the candidates.
    u->Dancishuaxinjinengshu = 3;
    cj.ctx.GetRandom().SetShuffleScript({3, 2, 1});  // leaves the pool order as it is
    cj.skill->Shuaxinjineng(u, false);
    EXPECT_EQ(cj.skill->kexuexijineng, (SkillClass::Jinengliebiao{shengji, weiyongyou, u->jinengzidian[4]}));
    EXPECT_EQ(Changjing::Tiaomu(*u).size(), 3u);
    // None a draw, or an empty pool: an empty window.
    u->Dancishuaxinjinengshu = 0;
    cj.skill->Shuaxinjineng(u, false);
    EXPECT_TRUE(cj.skill->kexuexijineng.empty());
}

// The learn button of an entry: its label and what its click learns. One-click learning
// needs 2 skill points; its count is bounded by the points, the refreshes at 2 a level
// here (a pool of 3 at 3 offers a draw) and the cap, counted for a skill not owned from
// the level it already carries.
TEST(XuexichuangkouTest, LabelsAndOneClickCounts) {
    struct Case {
        const char* name;
        bool yijian;
        int32_t jinengdian;
        bool yongyou;  // the skill is in the active list
        bool man;      // the active list is full
        int32_t level, dengjishangxian, shuaxin;
        const char* biaoqian;
        // After the click.
        int32_t dengji, jinengdianhou, shuaxinhou;
        bool tihuan;
    };
    const Case cases[] = {
        {"learn", false, 1, false, false, 0, 1000000, 5, "学习技能", 1, 0, 5, false},
        {"upgrade", false, 2, true, false, 2, 1000000, 5, "<color=#AE22B0>升级技能</color>", 3, 1, 5, false},
        {"upgrade on a full list", false, 2, true, true, 2, 1000000, 5, "<color=#AE22B0>升级技能</color>", 3,
         1, 5, false},
        {"replace", false, 2, false, true, 0, 1000000, 5, "替换技能", 0, 2, 5, true},
        {"one point: the normal button", true, 1, false, false, 0, 1000000, 5, "学习技能", 1, 0, 5, false},
        {"one click learns 2 (refreshes)", true, 3, false, false, 0, 1000000, 5, "一键学习", 2, 1, 1, false},
        {"one click upgrades 2 (cap)", true, 5, true, false, 2, 4, 20, "<color=#AE22B0>一键升级</color>", 4,
         3, 16, false},
        {"one click on a full list", true, 3, true, true, 1, 1000000, 4, "<color=#AE22B0>一键升级</color>", 3,
         1, 0, false},
        {"one-click replace", true, 3, false, true, 0, 1000000, 5, "一键替换", 0, 3, 5, true},
        // A skill replaced away at level 3 of 5 rises by 3, to its cap, not by 5.
        {"one click from a carried level", true, 5, false, false, 3, 5, 20, "一键学习", 5, 2, 14, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Changjing cj;
        cj.Cundang().Jiesuoyijianxuexi = true;
        std::shared_ptr<Shuxing> u = cj.Yingxiong();
        u->Jinengdian = c.jinengdian;
        cj.skill->shuaxin = c.shuaxin;
        auto s = Jinengjilu(7, Jinengzhudongbeidong::Zhudong, c.dengjishangxian);
        s->Level = c.level;
        u->jinengzidian = {s, Jinengjilu(8), Jinengjilu(9)};
        if (c.yongyou) u->Zhudongjinenglist.push_back(s);
        while (c.man && u->Zhudongjinenglist.size() < 5)
            u->Zhudongjinenglist.push_back(
                Jinengjilu(20 + static_cast<int32_t>(u->Zhudongjinenglist.size())));

        cj.skill->Dakaichuangkou(u);
        if (c.yijian) {
            ASSERT_TRUE(cj.skill->yijianxuexitoggle->Flip());
        }
        engine::Object* tiaomu = cj.Tiaomu(*u, *s);
        ASSERT_NE(tiaomu, nullptr);
        EXPECT_EQ(Changjing::Biaoqian(tiaomu), c.biaoqian);
        ASSERT_TRUE(Changjing::Dian(tiaomu, "选择button"));
        EXPECT_EQ(cj.skill->tihuanbeijing->activeSelf(), c.tihuan);
        if (!c.tihuan) {
            EXPECT_EQ(s->Level, c.dengji);
        }
        EXPECT_EQ(u->Jinengdian, c.jinengdianhou);
        EXPECT_EQ(cj.skill->shuaxin, c.shuaxinhou);
    }
}

TEST(XuexichuangkouTest, DancixiaohaoIsThePoolOverTheDrawPlusOne) {
    Changjing cj;
    struct Case {
        std::size_t chi;
        int32_t dancishu, xiaohao;
    };
    for (const Case& c :
         {Case{0, 3, 1}, Case{2, 3, 1}, Case{3, 3, 2}, Case{100, 3, 34}, Case{5, 0, 1}, Case{5, -2, 1}}) {
        Shuxing u;
        u.jinengzidian.resize(c.chi);
        u.Dancishuaxinjinengshu = c.dancishu;
        EXPECT_EQ(SkillClass::dancixiaohao(u), c.xiaohao) << c.chi << " / " << c.dancishu;
    }
}

// A manual refresh costs one refresh even when the unit has no skill point and draws
// nothing; without refreshes it only tells the player so.
TEST(XuexichuangkouTest, AManualRefreshCostsARefreshEvenWhenItDrawsNothing) {
    Changjing cj;
    std::shared_ptr<Shuxing> u = cj.Yingxiong();
    u->jinengzidian = {Jinengjilu(1), Jinengjilu(2), Jinengjilu(3), Jinengjilu(4)};
    u->Jinengdian = 0;
    cj.skill->shuaxin = 1;
    cj.skill->Dakaichuangkou(u);
    const auto entries = Changjing::Tiaomu(*u);
    ASSERT_EQ(entries.size(), 3u);
    const std::vector<engine::Ref<engine::Object>> handles(entries.begin(), entries.end());
    engine::Object* shuaxin = u->Shuaxincishuobj.Get();
    ASSERT_NE(shuaxin, nullptr);
    EXPECT_EQ(shuaxin->name, "刷新");
    EXPECT_EQ(Wenzi(shuaxin, "按钮Button/名称Text"), "刷新1");

    ASSERT_TRUE(Changjing::Dian(shuaxin, "按钮Button"));
    EXPECT_EQ(cj.skill->shuaxin, 0);
    EXPECT_EQ(Wenzi(shuaxin, "按钮Button/名称Text"), "刷新0");
    EXPECT_EQ(Changjing::Tiaomu(*u), entries);

    engine::Object* tishi = Zhandou::Instance()->Tishibeijingobj.Get();
    EXPECT_FALSE(tishi->activeSelf());
    ASSERT_TRUE(Changjing::Dian(shuaxin, "按钮Button"));
    EXPECT_TRUE(tishi->activeSelf());
    EXPECT_EQ(Zhandou::Instance()->Tishitext->text, "刷新次数不足");
    EXPECT_EQ(cj.skill->shuaxin, 0);

    // With a point and a refresh, the refresh draws anew.
    u->Jinengdian = 1;
    cj.skill->shuaxin = 2;
    ASSERT_TRUE(Changjing::Dian(shuaxin, "按钮Button"));
    cj.Zhen();
    EXPECT_EQ(cj.skill->shuaxin, 1);
    for (const auto& old : handles) EXPECT_TRUE(old.IsDestroyed());
    EXPECT_EQ(Changjing::Tiaomu(*u).size(), 3u);
}

// Entries are 100 high and 140 apart for up to four offers, 60 high and 80 apart from five
// on; the container keeps 560 until the entries outgrow it.
TEST(XuexichuangkouTest, EntriesStandInOneColumn) {
    struct Case {
        int32_t shu;
        float h, buchang, gao;
    };
    for (const Case& c :
         {Case{4, 100, 140, 560}, Case{3, 100, 140, 560}, Case{5, 60, 80, 560}, Case{7, 60, 80, 640}}) {
        SCOPED_TRACE(c.shu);
        Changjing cj;
        std::shared_ptr<Shuxing> u = cj.Yingxiong();
        for (int32_t i = 0; i < c.shu; ++i) u->jinengzidian.push_back(Jinengjilu(i));
        u->Dancishuaxinjinengshu = c.shu;
        cj.skill->Dakaichuangkou(u);
        const auto entries = Changjing::Tiaomu(*u);
        ASSERT_EQ(entries.size(), static_cast<std::size_t>(c.shu));
        for (std::size_t n = 0; n < entries.size(); ++n) {
            const engine::Transform& t = entries[n]->GetTransform();
            EXPECT_EQ(t.AnchoredPosition().x, 0.0f);
            EXPECT_EQ(t.AnchoredPosition().y, -c.buchang * static_cast<float>(n) - 80.0f) << n;
            EXPECT_EQ(entries[n]->Find("技能文本text")->GetTransform().SizeDelta(), (engine::Vec2{375, c.h}));
            EXPECT_EQ(entries[n]->Find("选择button")->GetTransform().SizeDelta(), (engine::Vec2{120, c.h}));
            EXPECT_EQ(entries[n]->Find("技能说明button")->GetTransform().SizeDelta(),
                      (engine::Vec2{120, c.h}));
            EXPECT_EQ(Wenzi(entries[n], "技能文本text"), entries[n]->name);
        }
        EXPECT_EQ(cj.skill->xuexijinengcontent->GetTransform().SizeDelta(), (engine::Vec2{0, c.gao}));
    }
}

// With two heroes each keeps its offers, its entries and its refresh and back buttons in
// the one window; only the opened hero's show, and the toggle rebuilds that hero's own.
TEST(XuexichuangkouTest, TwoHeroesKeepTheirOwnOffersAndButtons) {
    Changjing cj;
    cj.Cundang().Jiesuoyijianxuexi = true;
    std::shared_ptr<Shuxing> a = cj.Yingxiong(0);
    std::shared_ptr<Shuxing> b = cj.Yingxiong(1);
    a->jinengzidian = {Jinengjilu(1), Jinengjilu(2), Jinengjilu(3)};
    b->jinengzidian = {Jinengjilu(11), Jinengjilu(12), Jinengjilu(13)};

    cj.skill->Dakaichuangkou(a);
    ASSERT_TRUE(Changjing::Dian(a->Tiaoguoxuanzeobj.Get(), "按钮Button"));  // "返回"
    EXPECT_FALSE(cj.skill->Xuanzejinengbeijing->activeSelf());
    cj.skill->Dakaichuangkou(b);
    EXPECT_TRUE(cj.skill->Xuanzejinengbeijing->activeSelf());
    EXPECT_EQ(Wenzi(b->Tiaoguoxuanzeobj.Get(), "按钮Button/名称Text"), "返回");
    EXPECT_EQ(b->Tiaoguoxuanzeobj->GetTransform().AnchoredPosition(), (engine::Vec2{-260, -710}));
    EXPECT_EQ(b->Shuaxincishuobj->GetTransform().AnchoredPosition(), (engine::Vec2{260, -710}));
    for (const engine::Ref<engine::Object>& obj : {a->Shuaxincishuobj, a->Tiaoguoxuanzeobj})
        EXPECT_FALSE(obj->activeSelf());
    for (const engine::Ref<engine::Object>& obj : {b->Shuaxincishuobj, b->Tiaoguoxuanzeobj})
        EXPECT_TRUE(obj->activeSelf());
    for (engine::Object* e : Changjing::Tiaomu(*a)) EXPECT_FALSE(e->activeSelf());
    for (engine::Object* e : Changjing::Tiaomu(*b)) EXPECT_TRUE(e->activeSelf());
    // Only the shown buttons take presses.
    EXPECT_FALSE(Changjing::Dian(a->Shuaxincishuobj.Get(), "按钮Button"));

    // A won fight draws for every hero; the last draw is the first hero's.
    cj.skill->Shuaxinjineng(b, false);
    cj.skill->Shuaxinjineng(a, false);
    EXPECT_EQ(Ids(cj.skill->kexuexijineng), (std::set<int32_t>{1, 2, 3}));
    ASSERT_TRUE(cj.skill->yijianxuexitoggle->Flip());
    std::set<std::string> names;
    for (engine::Object* e : Changjing::Tiaomu(*b)) names.insert(e->name);
    EXPECT_EQ(names, (std::set<std::string>{"技能11", "技能12", "技能13"}));
    EXPECT_EQ(a->Zhudongjinenglist.size(), 0u);
    EXPECT_EQ(b->Zhudongjinenglist.size(), 0u);
}

// The end panel's "选择技能" is locked while the last point may be spent and unlocked when
// the window closes with the point still there; the hero's own button is off while the
// window is open and takes no clicks once the points are gone. The toggle shows once
// one-click learning is unlocked.
TEST(XuexichuangkouTest, OpeningAndClosingLockTheButtonsThatOpenTheWindow) {
    Changjing cj;
    std::shared_ptr<Shuxing> u = cj.Yingxiong();
    u->jinengzidian = {Jinengjilu(1)};
    engine::Button* jieshu = cj.ctx.GetScene().CreateObject("选择技能")->AddComponent<engine::Button>();
    engine::Button* ziji = cj.ctx.GetScene().CreateObject("选择技能")->AddComponent<engine::Button>();
    Zhandou::Instance()->Xuanjinengbutton = jieshu;
    u->Xuanjinengbutton = ziji;

    cj.skill->Dakaichuangkou(u);
    EXPECT_FALSE(jieshu->interactable);
    EXPECT_FALSE(ziji->enabled);
    EXPECT_FALSE(cj.skill->yijianxuexitoggle->GetObject()->activeSelf());
    ASSERT_TRUE(Changjing::Dian(u->Tiaoguoxuanzeobj.Get(), "按钮Button"));
    EXPECT_TRUE(jieshu->interactable);
    EXPECT_TRUE(ziji->enabled);
    EXPECT_TRUE(ziji->interactable);

    cj.Cundang().Jiesuoyijianxuexi = true;
    cj.skill->Dakaichuangkou(u);
    EXPECT_TRUE(cj.skill->yijianxuexitoggle->GetObject()->activeSelf());
    ASSERT_TRUE(Changjing::Dian(cj.Tiaomu(*u, *u->jinengzidian[0]), "选择button"));
    EXPECT_EQ(u->Jinengdian, 0);
    EXPECT_FALSE(cj.skill->Xuanzejinengbeijing->activeSelf());
    EXPECT_FALSE(jieshu->interactable);
    EXPECT_TRUE(ziji->enabled);
    EXPECT_FALSE(ziji->interactable);

    // With two points the end panel's button stays usable.
    u->Jinengdian = 2;
    jieshu->interactable = true;
    cj.skill->Dakaichuangkou(u);
    EXPECT_TRUE(jieshu->interactable);
}

// An offer whose skill has an open skill task shows the task icon, and its long press
// shows the task's text with the skill's name as the task names it.
TEST(XuexichuangkouTest, AnOfferWithAnOpenSkillTaskShowsTheTask) {
    Changjing cj;
    std::shared_ptr<Shuxing> u = cj.Yingxiong();
    auto pingzhang =
        std::make_shared<Jineng>(Choujiang::Instance()->quanjineng.Find(4)->Fuzhi());  // "屏障(被动)"
    u->jinengzidian = {pingzhang, Jinengjilu(7)};
    GameData& cundang = cj.Cundang();
    cundang.Jiesuomeirirenwu = true;
    auto renwu = [](int32_t id, bool yiwancheng, Meirirenwuleixing leixing) {
        return Renwu(leixing, "学习或升级[{0}]技能{1}次", true, yiwancheng, false, 10, std::nullopt, 2, 15,
                     std::make_unique<Jineng>(Jinengcanshu{.id = id}), false);
    };
    cundang.renwulist.push_back(renwu(4, true, Meirirenwuleixing::Teshuzhan));   // done: not shown
    cundang.renwulist.push_back(renwu(7, false, Meirirenwuleixing::Denglu));     // not a skill task
    cundang.renwulist.push_back(renwu(4, false, Meirirenwuleixing::Teshuzhan));  // this one
    cundang.renwulist.back().Dangqianjindu = 4;

    cj.skill->Dakaichuangkou(u);
    engine::Object* tubiao = cj.Tiaomu(*u, *pingzhang)->Find("长按任务图标Image");
    EXPECT_TRUE(tubiao->activeSelf());
    const auto* changan = tubiao->GetComponent<Changanrenwuwenben>();
    EXPECT_EQ(changan->renwumubiao->text, "学习或升级[屏障]技能15次\n已完成4/15");
    EXPECT_EQ(Choujiang::Instance()->quanjineng.Find(4)->Name, "屏障(被动)");
    EXPECT_FALSE(cj.Tiaomu(*u, *u->jinengzidian[1])->Find("长按任务图标Image")->activeSelf());

    // Locked daily tasks show no marker.
    cundang.Jiesuomeirirenwu = false;
    cj.skill->Shuaxinjineng(u, false);
    EXPECT_FALSE(cj.Tiaomu(*u, *pingzhang)->Find("长按任务图标Image")->activeSelf());
}

// The info button shows the skill's tag line and description; a skill without a
// description shows an empty one.
TEST(XuexichuangkouTest, TheInfoButtonShowsTheTagLineAndTheDescription) {
    Changjing cj;
    std::shared_ptr<Shuxing> u = cj.Yingxiong();
    const Choujiang* choujiang = Choujiang::Instance();
    auto huoqiu = std::make_shared<Jineng>(choujiang->quanjineng.Find(0)->Fuzhi());
    auto feidan = std::make_shared<Jineng>(choujiang->quanjineng.Find(1)->Fuzhi());
    feidan->Miaoshu.clear();
    u->jinengzidian = {huoqiu, feidan};
    cj.skill->Dakaichuangkou(u);
    ASSERT_TRUE(Changjing::Dian(cj.Tiaomu(*u, *huoqiu), "技能说明button"));
    EXPECT_TRUE(cj.skill->jinengshuomingbeijing->activeSelf());
    EXPECT_EQ(cj.skill->jinengshuomingtext->text, "[冷却2回合]\n" + huoqiu->Miaoshu);
    ASSERT_TRUE(Changjing::Dian(cj.Tiaomu(*u, *feidan), "技能说明button"));
    EXPECT_EQ(cj.skill->jinengshuomingtext->text, "[冷却1回合]\n");
    // The popup closes with its own button.
    ASSERT_TRUE(Changjing::Dian(cj.skill->jinengshuomingbeijing.Get(), "关闭Button"));
    EXPECT_FALSE(cj.skill->jinengshuomingbeijing->activeSelf());
}

}  // namespace
