/*
 * Checks the panels, buttons and labels made for the units of a fight, and the character view that
 * opens from them. A test puts heroes and enemies into the shared battle fixture, calls
 * Chuangjianxinxi with true for the heroes' side or false for the enemies', and reads what the
 * build wrote back into each Shuxing and its record. Units, lists and flags have to be set before
 * the build that reads them. Removed objects are gone only after a further frame, so checks of
 * IsDestroyed follow a Zhen.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/Zhandou.h"
#include "core/Player.h"
#include "core/Playershuxing.h"
#include "core/Shuxing.h"
#include "core/Wenjian.h"
#include "core/Zengyi.h"
#include "effects/Enemy.h"
#include "effects/Enemyshuxing.h"
#include "engine/Assets.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "runs/Duorenzhandou.h"
#include "runs/Kaijushengchengguaiwuscripts.h"
#include "runs/Xuanren.h"
#include "skills/Jinenganniu.h"
#include "skills/SkillClass.h"
#include "tests/battle/Zhandoujiaju.h"

namespace {

class Xinximianban : public Zhandoujiaju {
protected:
    Xinximianban()
        : kaiju(Kaijushengchengguaiwuscripts::Instance()),
          xuanren(Xuanren::Instance()),
          skill(SkillClass::Instance()) {}

    void Zhen() { ctx.GetScene().RunFrame(kZhen); }

    // An empty ref gives (-1, -1, -1), a place where no panel is expected, so a missing panel
    // fails the comparison instead of being dereferenced.
    static engine::Vec3 Weizhi(const engine::Ref<engine::Object>& obj) {
        return obj ? obj->GetTransform().localPosition : engine::Vec3{-1.0f, -1.0f, -1.0f};
    }

    static std::string Wenzi(engine::Object* obj, const char* path) {
        engine::Object* child = obj != nullptr ? obj->Find(path) : nullptr;
        engine::Text* text = child != nullptr ? child->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->text : "<none>";
    }

    // The unit refers to its record through a weak pointer, so the result is null when none was
    // bound or its last owner has let go.
    static std::shared_ptr<Playershuxing> Bangding(const std::shared_ptr<Shuxing>& u) {
        return u->Wanjiazhushuxing.lock();
    }

    // The live panels under the battle background, by name, in sibling order.
    std::vector<std::string> Mianban() const {
        std::vector<std::string> out;
        for (engine::Object* obj : kaiju->kaishiyouxibeijing->GetChildren()) {
            // Panels are told by the end of their name, as in "甲基本信息". One already marked for
            // removal may still be listed until a frame has run, so it is skipped and a rebuild
            // can be checked at once.
            const std::string& n = obj->name;
            if (!obj->IsDestroyed() && !obj->IsPendingDestroy() && n.ends_with("基本信息")) out.push_back(n);
        }
        return out;
    }

    // The menu of the character view: names and anchored places.
    std::vector<std::string> Caidan() const {
        std::vector<std::string> out;
        for (const auto& obj : xuanren->chakananniulist) out.push_back(obj ? obj->name : "<none>");
        return out;
    }

    Kaijushengchengguaiwuscripts* kaiju;
    Xuanren* xuanren;
    SkillClass* skill;
};

// Slots follow the place in the heroes' list, 90 units apart from y 200 upwards, and a dead hero
// keeps his slot: 甲 at index 0 stands at 200 and 丙 at index 2 at 200 + 2 * 90 = 380.
TEST_F(Xinximianban, ThreeHeroesWithTheSecondDeadGetTwoPanelsAndTheDeadOneNoButtons) {
    const auto a = Yingxiong("甲", 100, 10);
    const auto b = Yingxiong("乙", 100, 10);
    const auto c = Yingxiong("丙", 100, 10);
    b->Cunhuo = false;
    // A unit on the field without a binding is given one.
    c->Wanjiazhushuxing.reset();
    // Drops the last record in the list, the one made for 丙. With the weak pointer reset too, the
    // build has to make a new record, bind it and append it.
    player->wanjialiebiao.pop_back();

    kaiju->Chuangjianxinxi(true);

    EXPECT_EQ(Mianban(), (std::vector<std::string>{"丙基本信息", "甲基本信息"}));
    EXPECT_EQ(Weizhi(a->Jibenxinxi), (engine::Vec3{-325.0f, 200.0f, 0.0f}));
    EXPECT_EQ(Weizhi(c->Jibenxinxi), (engine::Vec3{-325.0f, 380.0f, 0.0f}));
    EXPECT_FALSE(b->Jibenxinxi);
    EXPECT_TRUE(Bangding(b)->anniuobjlist.empty());
    ASSERT_NE(Bangding(c), nullptr);
    EXPECT_EQ(Bangding(c)->shuxing, c);
    EXPECT_EQ(player->wanjialiebiao.back(), Bangding(c));

    for (const auto& u : {a, c}) {
        SCOPED_TRACE(u->Name);
        engine::Object* panel = u->Jibenxinxi.Get();
        EXPECT_EQ(u->Mingchengbutton->text, u->Name);
        EXPECT_NE(u->Mingchengyanse.Get(), nullptr);
        EXPECT_EQ(u->xuetiao.Get(), panel->Find("属性空物体/血条Image"));
        EXPECT_EQ(u->falitiao.Get(), panel->Find("属性空物体/法力mage"));
        EXPECT_EQ(u->huduntiao->GetTransform().localScale, (engine::Vec3{0.0f, 1.0f, 0.0f}));
        EXPECT_EQ(u->xuetiao->GetTransform().localScale, (engine::Vec3{1.0f, 1.0f, 0.0f}));
        EXPECT_EQ(panel->Find("属性空物体")->GetTransform().localEulerAngles, (engine::Vec3{}));

        // The attack button in the skill bar, the skip button in the info frame, both
        // hidden until the hero acts and both without a skill.
        const auto& anniu = Bangding(u)->anniuobjlist;
        ASSERT_EQ(anniu.size(), 2u);
        const Jinenganniu& gongji = *anniu[0];
        EXPECT_EQ(gongji.Buttontext->text, "普通攻击");
        EXPECT_EQ(gongji.Button->GetParent(), skill->shifangjinengncontent.Get());
        EXPECT_EQ(gongji.Button->GetTransform().AnchoredPosition(), (engine::Vec2{-260.0f, 65.0f}));
        const Jinenganniu& tiaoguo = *anniu[1];
        EXPECT_EQ(tiaoguo.Buttontext->text, "跳过行动");
        EXPECT_EQ(tiaoguo.Button->GetParent(), kaiju->zhandouxinxikuangbeijing.Get());
        EXPECT_EQ(tiaoguo.Button->GetTransform().localPosition, (engine::Vec3{330.0f, -200.0f, 0.0f}));
        EXPECT_EQ(Bangding(u)->tiaoguoxingdongbutton.Get(), tiaoguo.Button->GetComponent<engine::Button>());
        for (const auto& r : anniu) {
            EXPECT_EQ(r->Jineng, nullptr);
            EXPECT_TRUE(r->BaoliuChongnengwenben);
            EXPECT_NE(r->Cdzhezhao.Get(), nullptr);
            EXPECT_NE(r->Chongnengtupian.Get(), nullptr);
            EXPECT_FALSE(r->Button->activeSelf());
        }
        // The special text, empty for a hero without heat or ammunition.
        ASSERT_NE(u->Teshutext.Get(), nullptr);
        EXPECT_EQ(u->Teshutext->text, "");
        EXPECT_EQ(u->Teshutext->alignment, engine::TextAlignment::Center);
        EXPECT_EQ(u->Teshutext->fontSizeMax, 45.0f);
        const engine::Transform& t = u->Teshutext->GetObject()->GetTransform();
        EXPECT_EQ(t.AnchoredPosition(), (engine::Vec2{-200.0f, -350.0f}));
        EXPECT_EQ(t.SizeDelta(), (engine::Vec2{300.0f, 80.0f}));
    }
    // Made last, placed first.
    EXPECT_EQ(Bangding(c)->anniuobjlist[0]->Button->GetSiblingIndex(), 0);

    // The next build takes the last one's panels, buttons and special texts away.
    const engine::Ref<engine::Object> jiu = a->Jibenxinxi;
    const engine::Ref<engine::Object> jiuanniu = Bangding(a)->anniuobjlist[0]->Button;
    const engine::Ref<engine::Text> jiuwenben = a->Teshutext;
    kaiju->Chuangjianxinxi(true);
    Zhen();
    EXPECT_TRUE(jiu.IsDestroyed());
    EXPECT_TRUE(jiuanniu.IsDestroyed());
    EXPECT_TRUE(jiuwenben.IsDestroyed());
    EXPECT_EQ(Mianban().size(), 2u);
    EXPECT_EQ(Bangding(a)->anniuobjlist.size(), 2u);
}

// Both sides are built before Kaishi, since the buttons shown for the acting hero come from that
// build. The attack takes the enemy from 100 to 90, the skip leaves it at 90, and the hero stands
// at 98 once the skip returns.
TEST_F(Xinximianban, TheAttackAndSkipButtonsActForTheirHero) {
    const auto h = Yingxiong("甲", 100, 10, 5);
    const auto e = Diren("敌", 100, 1);
    kaiju->Chuangjianxinxi(true);
    kaiju->Chuangjianxinxi(false);
    Kaishi();
    ASSERT_EQ(Dangqian(), h);
    const auto& anniu = Bangding(h)->anniuobjlist;
    ASSERT_EQ(anniu.size(), 2u);
    EXPECT_TRUE(anniu[0]->Button->activeSelf());
    ASSERT_TRUE(anniu[0]->Button->GetComponent<engine::Button>()->Click());
    EXPECT_EQ(e->DQHP(), 90);
    // It must be the hero's turn here, or a skip that did nothing could pass the check on the
    // enemy's health.
    ASSERT_EQ(Dangqian(), h);
    const int64_t hp = e->DQHP();
    ASSERT_TRUE(Bangding(h)->tiaoguoxingdongbutton->Click());
    EXPECT_EQ(e->DQHP(), hp);
    EXPECT_EQ(h->DQHP(), 98);
}

TEST_F(Xinximianban, OldStyleSinglePanelsOfBothSides) {
    player->yuanbanxinxibool = true;
    const auto h = Yingxiong("甲", 100, 10);
    const auto e = Diren("敌", 200, 1);
    // A fallen hero's binding stays in the run's list; it loses its buttons and gets none.
    const auto dead = Yingxiong("乙", 100, 10);
    dead->Cunhuo = false;
    // Takes 乙 out of the heroes' list, leaving 甲 alone as the single layout needs. The record of 乙
    // is still in wanjialiebiao, so the build can reach its buttons.
    player->shuxinglist.pop_back();

    kaiju->Chuangjianxinxi(true);
    kaiju->Chuangjianxinxi(false);

    engine::Object* kuang = kaiju->zhandouxinxikuangbeijing.Get();
    for (const auto& u : {h, e}) {
        SCOPED_TRACE(u->Name);
        engine::Object* panel = u->Jibenxinxi.Get();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->GetParent(), kuang);
        EXPECT_EQ(panel->name, "基本信息");
        EXPECT_EQ(panel->GetTransform().SizeDelta(), (engine::Vec2{150.0f, 50.0f}));
        EXPECT_EQ(panel->GetTransform().localScale, (engine::Vec3{1.0f, 1.0f, 1.0f}));
        EXPECT_EQ(Wenzi(panel, "单人战角色/名称"), u->Name);
        EXPECT_EQ(u->Shuzhixinxitext.Get(), panel->Find("文本text")->GetComponent<engine::Text>());
    }
    EXPECT_EQ(h->Jibenxinxi->GetTransform().AnchoredPosition(), (engine::Vec2{-325.0f, 315.0f}));
    EXPECT_EQ(h->Shuzhixinxitext->alignment, engine::TextAlignment::Left);
    EXPECT_EQ(h->Shuzhixinxitext->text, "生命值100/100\n法力值0/0\n金币0");
    EXPECT_EQ(e->Jibenxinxi->GetTransform().AnchoredPosition(), (engine::Vec2{325.0f, 315.0f}));
    EXPECT_EQ(e->Shuzhixinxitext->alignment, engine::TextAlignment::Right);
    EXPECT_EQ(e->Shuzhixinxitext->GetObject()->GetTransform().localPosition,
              (engine::Vec3{-176.0f, -100.0f, 0.0f}));
    EXPECT_EQ(e->Shuzhixinxitext->text, "200/200生命值\n0/0法力值\n0金币");
    EXPECT_EQ(Bangding(h)->anniuobjlist.size(), 2u);
    EXPECT_TRUE(Bangding(dead)->anniuobjlist.empty());
    // These names would pass the suffix test in Mianban. The list is empty because the panels hang
    // under the info frame, not directly under the battle background.
    EXPECT_TRUE(Mianban().empty());

    // The name button opens the character view of its unit.
    ASSERT_TRUE(e->Jibenxinxi->Find("单人战角色")->GetComponent<engine::Button>()->Click());
    EXPECT_TRUE(xuanren->Chakanshuxingjiemian->activeSelf());
    EXPECT_EQ(Caidan().size(), 4u);

    // With a second hero the heroes' side takes the party panels whatever the toggle.
    Yingxiong("丙", 100, 10);
    kaiju->Chuangjianxinxi(true);
    EXPECT_EQ(Mianban(), (std::vector<std::string>{"丙基本信息", "甲基本信息"}));
}

// 敌乙 is made by hand and pushed into shuxinglist without a record, so the build must supply one.
// Unlike a dead hero, the dead 敌甲 still gets a panel, at y 200, with 敌乙 at 200 + 90 = 290.
TEST_F(Xinximianban, EnemyPartyPanelsAreMirroredAndEveryEnemyGetsARecord) {
    const auto a = Diren("敌甲", 100, 1);
    auto b = std::make_shared<Shuxing>();
    b->Name = "敌乙";
    b->SetGDHP(100);
    enemy->shuxinglist.push_back(b);
    a->Cunhuo = false;
    // Counted before the build, so that the last check shows that enemies add nothing to the bar
    // that takes the heroes' attack buttons.
    const int32_t anniushu = skill->shifangjinengncontent->ChildCount();

    kaiju->Chuangjianxinxi(false);

    EXPECT_EQ(Mianban(), (std::vector<std::string>{"敌乙基本信息", "敌甲基本信息"}));
    EXPECT_EQ(Weizhi(a->Jibenxinxi), (engine::Vec3{325.0f, 200.0f, 0.0f}));
    EXPECT_EQ(Weizhi(b->Jibenxinxi), (engine::Vec3{325.0f, 290.0f, 0.0f}));
    for (const auto& u : {a, b}) {
        EXPECT_EQ(u->Jibenxinxi->Find("属性空物体")->GetTransform().localEulerAngles,
                  (engine::Vec3{0.0f, 180.0f, 0.0f}));
        EXPECT_EQ(u->Mingchengyanse.Get(), nullptr);
        EXPECT_NE(u->Juesebutton.Get(), nullptr);
        EXPECT_EQ(u->Teshutext.Get(), nullptr);
    }
    const auto jilu = b->Enemyzhushuxing.lock();
    ASSERT_NE(jilu, nullptr);
    EXPECT_EQ(jilu->shuxing, b);
    EXPECT_EQ(enemy->direnliebiao.back(), jilu);
    EXPECT_EQ(enemy->direnliebiao.size(), 2u);
    EXPECT_EQ(skill->shifangjinengncontent->ChildCount(), anniushu);
}

TEST_F(Xinximianban, AnEmptyEnemySideLosesItsOldPanelsAndGetsNone) {
    Diren("敌", 100, 1);
    kaiju->Chuangjianxinxi(false);
    // Held apart from the unit, because the draw below empties shuxinglist and the unit may go
    // with it.
    const engine::Ref<engine::Object> jiu = enemy->shuxinglist.front()->Jibenxinxi;
    ASSERT_TRUE(jiu);

    // A draw that builds no enemy (an id that is no monster).
    const std::vector<int32_t> kong = {424242};
    // The old panels must go with the draw: no Chuangjianxinxi runs between here and the checks
    // that find them destroyed.
    enemy->Direnshengcheng(&kong, 1.0f);
    Zhen();
    EXPECT_TRUE(enemy->shuxinglist.empty());
    EXPECT_TRUE(jiu.IsDestroyed());
    EXPECT_TRUE(Mianban().empty());

    kaiju->Chuangjianxinxi(false);
    Zhen();
    EXPECT_TRUE(Mianban().empty());
}

// Id picks the label: 9 shows heat and 8 ammunition, each as current over cap. The ammunition
// count is never set here and reads 0, hence "子弹:0/6".
TEST_F(Xinximianban, HeatAndAmmunitionShowInTheSpecialText) {
    const auto re = Yingxiong("烬", 100, 10);
    re->Id = 9;
    re->Wendu = 120;
    re->SetWendushangxian(500);
    const auto qiang = Yingxiong("夏洛", 100, 10);
    qiang->Id = 8;
    qiang->SetZidanshangxian(6);
    kaiju->Chuangjianxinxi(true);
    EXPECT_EQ(re->Teshutext->text, "热能:120/500");
    EXPECT_EQ(qiang->Teshutext->text, "子弹:0/6");
    re->SetWendushangxian(600);
    EXPECT_EQ(re->Teshutext->text, "热能:120/600");
    // Only the heat hero's cap redraws the label, and no cap shows nothing.
    qiang->SetWendushangxian(300);
    EXPECT_EQ(qiang->Wendushangxian(), 0);
    EXPECT_EQ(qiang->Teshutext->text, "子弹:0/6");
    re->SetWendushangxian(0);
    // Emptied by hand so that the check sees only what Wendugengxin writes: with a cap of 0 it
    // must leave the label blank, not write "热能:120/0".
    re->Teshutext->text.clear();
    re->Wendugengxin();
    EXPECT_EQ(re->Teshutext->text, "");
}

// The menu is a leading part of quanbu: 4 entries for an enemy, 6 for a hero in a fight, 7 without
// skill points, and all 8 for a hero between fights with a point. Points alone do not bring
// "选择技能": the fighting hero has 3 and the enemy 5.
TEST_F(Xinximianban, TheCharacterViewMenuDependsOnTheUnitTheFightAndTheSkillPoints) {
    const engine::Sprite kongbai = engine::Sprite::Create("空白");
    const engine::Sprite jia = engine::Sprite::Create("甲");
    // The portrait is found by the unit's name. 甲 has a picture here; 敌 has none, so the view
    // falls back to "空白".
    Wenjian::Instance()->zaxiangTupianList = {{"空白", kongbai}, {"甲", jia}};
    const auto h = Yingxiong("甲", 100, 10);
    const auto e = Diren("敌", 100, 1);
    const std::vector<std::string> quanbu = {"查看属性", "主动技能", "被动技能", "状态",
                                             "全局增益", "背包",     "装备",     "选择技能"};
    struct Hang {
        const char* what;
        std::shared_ptr<Shuxing> u;
        bool zhandou;
        int32_t jinengdian;
        std::vector<std::string> caidan;
        engine::Sprite lihui;
    };
    const std::vector<Hang> biao = {
        {"a hero between fights with a skill point", h, false, 1, quanbu, jia},
        {"a hero without skill points", h, false, 0, {quanbu.begin(), quanbu.end() - 1}, jia},
        {"a hero during a fight", h, true, 3, {quanbu.begin(), quanbu.end() - 2}, jia},
        {"an enemy", e, false, 5, {quanbu.begin(), quanbu.begin() + 4}, kongbai},
    };
    for (const Hang& c : biao) {
        SCOPED_TRACE(c.what);
        // Copied before the call, which replaces the list. From the second row on it holds the
        // previous row's entries, which must be destroyed.
        const std::vector<engine::Ref<engine::Object>> jiu = xuanren->chakananniulist;
        zhandou->zhandoukaishi = c.zhandou;
        c.u->Jinengdian = c.jinengdian;
        // Three rows share the same hero, so the pointer is cleared to keep the first row's button
        // from counting for a later one.
        c.u->Xuanjinengbutton = nullptr;
        xuanren->wenbentext->text = "旧";
        xuanren->Chakanjueseshuxing(c.u);
        Zhen();
        for (const auto& obj : jiu) EXPECT_TRUE(obj.IsDestroyed());
        EXPECT_TRUE(xuanren->Chakanshuxingjiemian->activeSelf());
        EXPECT_NE(xuanren->wenbentext->text, "旧");
        EXPECT_EQ(xuanren->Lihuiobj->sprite, c.lihui);
        EXPECT_EQ(Caidan(), c.caidan);
        for (std::size_t k = 0; k < xuanren->chakananniulist.size(); ++k) {
            const auto& obj = xuanren->chakananniulist[k];
            const int32_t i = static_cast<int32_t>(k);
            EXPECT_EQ(Wenzi(obj.Get(), "按钮Button/名称Text"), c.caidan[k]);
            EXPECT_EQ(obj->GetParent(), xuanren->Chakanshuxingjiemian.Get());
            // Four entries to a row, 200 apart, with rows 95 apart downwards. Entry 5 is in column
            // 1 of row 1: x = 200 - 300 = -100 and y = -95 - 1175 = -1270.
            EXPECT_EQ(obj->GetTransform().AnchoredPosition(),
                      (engine::Vec2{static_cast<float>((i % 4) * 200 - 300),
                                    static_cast<float>(-(i / 4) * 95 - 1175)}))
                << c.caidan[k];
        }
        const bool xuanjineng = c.caidan.back() == "选择技能";
        EXPECT_EQ(c.u->Xuanjinengbutton.Get() != nullptr, xuanjineng);
    }
}

TEST_F(Xinximianban, TheCharacterViewsEntriesAndBackButton) {
    const auto h = Yingxiong("甲", 100, 10);
    // The point has to be there before the view opens, since the menu is made at that moment and
    // would otherwise lack "选择技能".
    h->Jinengdian = 1;
    Zengyi::Instance()->jingyanhuoqulv = 1.5f;
    Zhen();
    xuanren->Chakanjueseshuxing(h);
    // Gives false when no entry has the name. It returns right after the click, so the loop does
    // not go on over a list that the click may have changed.
    auto dianji = [this](const std::string& name) {
        for (const auto& obj : xuanren->chakananniulist)
            if (obj && obj->name == name) return Dianji(obj.Get());
        return false;
    };

    ASSERT_TRUE(dianji("全局增益"));
    EXPECT_EQ(xuanren->wenbentext->text, "经验获取率150%\n");
    ASSERT_TRUE(dianji("查看属性"));
    EXPECT_NE(xuanren->wenbentext->text, "经验获取率150%\n");
    EXPECT_TRUE(dianji("状态"));
    EXPECT_TRUE(dianji("背包"));

    ASSERT_TRUE(dianji("选择技能"));
    EXPECT_TRUE(skill->Xuanzejinengbeijing->activeSelf());
    EXPECT_FALSE(h->Xuanjinengbutton->enabled);

    // Back closes the view and the learn window with it.
    ASSERT_TRUE(xuanren->chakanshuxingfanhuibutton->Click());
    EXPECT_FALSE(skill->Xuanzejinengbeijing->activeSelf());
    EXPECT_FALSE(xuanren->Chakanshuxingjiemian->activeSelf());
}

}  // namespace
