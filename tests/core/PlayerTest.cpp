/*
 * Checks how gold, health and rates become text, and how the classic layout switch and the turn
 * state affect a hero's panel and buttons. Values go in through setters, toggles or Jiubanxinxi,
 * and the results are read from text components that the tests bind to the singletons. Player,
 * Zhandou, Enemy, Zengyi and Xuanren are reached through Instance(), so each test, and each pass
 * of a loop that needs fresh state, creates an engine::Context before touching them. NewHero
 * builds the common hero setup.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "battle/Zhandou.h"
#include "core/Baohejisuan.h"
#include "core/Player.h"
#include "core/Playershuxing.h"
#include "core/Shuxing.h"
#include "core/Zengyi.h"
#include "effects/Enemy.h"
#include "engine/Button.h"
#include "engine/Context.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "runs/Xuanren.h"
#include "scene/SceneBuilder.h"
#include "skills/Jinenganniu.h"

namespace {

// Returns a plain pointer to a component on an object of ctx's scene, so the caller must not
// delete it or use it after ctx is gone.
engine::Text* NewText(engine::Context& ctx, const char* name) {
    return ctx.GetScene().CreateObject(name)->AddComponent<engine::Text>();
}

struct Zhuanhuan {
    int64_t n;
    const char* text;
};

TEST(PlayerTest, DanweizhuanhuanShortForms) {
    engine::Context ctx;
    Player* player = Player::Instance();
    player->danweixianshibool = true;
    // The unit is chosen from the unrounded value and the number is rounded afterwards, so 999999
    // gives 1000K and not 1.00M. Below 100000 the digits stay plain. M has two decimals below ten
    // million and none from there; B has two below ten billion and then one; T has one. Negative
    // numbers are never shortened, whatever their size.
    const Zhuanhuan cases[] = {
        {99999, "99999"},
        {100000, "100K"},
        {123456, "123K"},
        {999499, "999K"},
        {999999, "1000K"},
        {1000000, "1.00M"},
        {1234567, "1.23M"},
        {9999999, "10.00M"},
        {10000000, "10M"},
        {12345678, "12M"},
        {999999999, "1000M"},
        {1000000000, "1.00B"},
        {1234567890, "1.23B"},
        {9999999999, "10.00B"},
        {10000000000, "10.0B"},
        {12345678901, "12.3B"},
        {999999999999, "1000.0B"},
        {1000000000000, "1.0T"},
        {1234567890123, "1.2T"},
        {std::numeric_limits<int64_t>::max(), "9223372.0T"},
        {0, "0"},
        {-5, "-5"},
        {-123456789, "-123456789"},
        {std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
    };
    for (const Zhuanhuan& c : cases) EXPECT_EQ(player->Danweizhuanhuan(c.n), c.text) << c.n;

    player->danweixianshibool = false;
    for (const Zhuanhuan& c : {Zhuanhuan{123456789012, "123456789012"}, Zhuanhuan{100000, "100000"},
                               Zhuanhuan{std::numeric_limits<int64_t>::max(), "9223372036854775807"}})
        EXPECT_EQ(player->Danweizhuanhuan(c.n), c.text) << c.n;
}

TEST(PlayerTest, GoldIsClampedAndWritesThePartyGoldText) {
    engine::Context ctx;
    Player* player = Player::Instance();
    Zhandou* zhandou = Zhandou::Instance();
    engine::Text* text = NewText(ctx, "wanjiagold");
    // The text is bound before the first SetGOLD because the setter itself writes it.
    zhandou->wanjiagoldtext = text;

    player->SetGOLD(1234567);
    EXPECT_EQ(player->GOLD(), 1234567);
    EXPECT_EQ(text->text, "金币:1,234,567");

    // Gold is held between 0 and kShangxian: -7 is stored as 0, and the largest int64_t is stored
    // as the upper limit.
    player->SetGOLD(-7);
    EXPECT_EQ(player->GOLD(), 0);
    EXPECT_EQ(text->text, "金币:0");

    player->SetGOLD(std::numeric_limits<int64_t>::max());
    EXPECT_EQ(player->GOLD(), Baohejisuan::kShangxian);

    // Writing the stored value again touches nothing, even a text that shows otherwise.
    text->text = "别的";
    player->SetGOLD(Baohejisuan::kShangxian);
    EXPECT_EQ(text->text, "别的");

    // With this flag on, the amount is still stored but the text is emptied. The new amount must
    // differ from the stored one, since an equal value leaves the text untouched.
    player->yuanbanxinxibool = true;
    player->SetGOLD(5);
    EXPECT_EQ(player->GOLD(), 5);
    EXPECT_EQ(text->text, "");
}

struct Jiuban {
    const char* name;
    bool on;
    int enemies;
    const char* wanjia;
    const char* enemy;
};

TEST(PlayerTest, ClassicLayoutRewritesBothGoldTexts) {
    const Jiuban cases[] = {
        {"on empties both", true, 1, "", ""},
        {"off, one enemy shows its gold", false, 1, "金币:2,500", "1,500:金币"},
        {"off, two enemies", false, 2, "金币:2,500", ""},
        {"off, no enemy", false, 0, "金币:2,500", ""},
    };
    // Each case needs its own Context so that the enemy list starts empty. If the enemy of the
    // first case stayed, the second would see two enemies and its gold text would be empty.
    for (const Jiuban& c : cases) {
        engine::Context ctx;
        Player* player = Player::Instance();
        Zhandou* zhandou = Zhandou::Instance();
        zhandou->wanjiagoldtext = NewText(ctx, "wanjiagold");
        zhandou->enemygoldtext = NewText(ctx, "enemygold");
        zhandou->wanjiagoldtext->text = "旧";
        // Starting from old text shows that an expected empty string was really written. Enemy
        // gold appears for exactly one enemy, with the number before the label.
        zhandou->enemygoldtext->text = "旧";
        player->SetGOLD(2500);
        for (int i = 0; i < c.enemies; ++i) {
            auto enemy = std::make_shared<Shuxing>();
            enemy->SetGOLD(1500);
            Enemy::Instance()->shuxinglist.push_back(enemy);
        }
        player->Jiubanxinxi(c.on);
        EXPECT_EQ(player->yuanbanxinxibool, c.on) << c.name;
        EXPECT_EQ(zhandou->wanjiagoldtext->text, c.wanjia) << c.name;
        EXPECT_EQ(zhandou->enemygoldtext->text, c.enemy) << c.name;
    }
}

// A hero on the field with a panel text, a binding, two skill buttons and a skip button.
struct Yingxiong {
    // The binding is shared with Player's list, while the members below are plain pointers to
    // scene objects and dangle once those are destroyed.
    std::shared_ptr<Playershuxing> binding;
    engine::Text* panel = nullptr;
    engine::Object* anniu1 = nullptr;
    engine::Object* anniu2 = nullptr;
    engine::Button* skip = nullptr;
};

// The buttons start inactive and not interactable, so a later true in a test can only come from
// the code under test.
Yingxiong NewHero(engine::Context& ctx) {
    Yingxiong y;
    y.binding = Playershuxing::Xinjian();
    Shuxing& u = *y.binding->shuxing;
    u.Wanjia = true;
    u.SetGDHP(100);
    u.SetDQHP(100);
    y.panel = NewText(ctx, "panel");
    u.Shuzhixinxitext = y.panel;
    y.anniu1 = ctx.GetScene().CreateObject("anniu1");
    y.anniu1->AddComponent<engine::Button>()->interactable = false;
    y.anniu1->SetActive(false);
    y.anniu2 = ctx.GetScene().CreateObject("anniu2");
    y.anniu2->AddComponent<engine::Button>()->interactable = false;
    y.anniu2->SetActive(false);
    for (engine::Object* obj : {y.anniu1, y.anniu2}) {
        auto anniu = std::make_shared<Jinenganniu>();
        anniu->Button = obj;
        y.binding->anniuobjlist.push_back(anniu);
    }
    y.skip = ctx.GetScene().CreateObject("skip")->AddComponent<engine::Button>();
    y.skip->interactable = false;
    // In this setup the skip button is bound on its own and is not in anniuobjlist, so that list
    // holds just the two skill buttons.
    y.binding->tiaoguoxingdongbutton = y.skip;
    // The hero is registered twice: the binding in wanjialiebiao and its Shuxing in shuxinglist,
    // both referring to the same unit.
    Player::Instance()->wanjialiebiao.push_back(y.binding);
    Player::Instance()->shuxinglist.push_back(y.binding->shuxing);
    return y;
}

TEST(PlayerTest, ClassicLayoutOutsideARunRedrawsNoUnit) {
    engine::Context ctx;
    Yingxiong y = NewHero(ctx);
    y.panel->text = "旧";
    // youxikaishi is not set in this test, so the call leaves the old panel text and the hidden
    // buttons as they are.
    Player::Instance()->Jiubanxinxi(false);
    EXPECT_EQ(y.panel->text, "旧");
    EXPECT_FALSE(y.anniu1->activeSelf());
}

TEST(PlayerTest, ClassicLayoutInARunRebuildsPanelsAndHandsTheActingHeroItsButtons) {
    for (const bool kongzhi : {false, true}) {
        engine::Context ctx;
        SceneBuilder::Install(ctx.GetScene());
        Yingxiong y = NewHero(ctx);
        y.binding->shuxing->Cunhuo = true;
        y.binding->shuxing->Shoudaokongzhi = kongzhi;
        y.panel->text = "旧";
        Zhandou* zhandou = Zhandou::Instance();
        zhandou->youxikaishi = true;
        auto enemy = std::make_shared<Shuxing>();
        // The hero stands at index 1 behind an enemy, so DQxingdong = 1 makes him the acting unit.
        zhandou->xingdongshuxinglist = {enemy, y.binding->shuxing};
        zhandou->DQxingdong = 1;

        // The Ref can still be asked about the object after its destruction, which the plain
        // pointer in y cannot. It is taken before the call because the rebuild replaces the
        // buttons.
        const engine::Ref<engine::Object> jiu = y.anniu1;
        Player::Instance()->Jiubanxinxi(false);
        EXPECT_NE(y.panel->text, "旧");
        // The old buttons went with the old panel; the new panel's attack and skip buttons
        // are the acting hero's now.
        ctx.GetScene().RunFrame(0.016f);
        EXPECT_TRUE(jiu.IsDestroyed());
        // Two means the list was replaced: had the new attack and skip buttons been appended to
        // the old pair, there would be four.
        ASSERT_EQ(y.binding->anniuobjlist.size(), 2u);
        for (const auto& anniu : y.binding->anniuobjlist) EXPECT_TRUE(anniu->Button->activeSelf());
        const auto& gongji = y.binding->anniuobjlist.front();
        EXPECT_EQ(gongji->Buttontext->text, "普通攻击");
        // Control blocks the attack button only, so its state is the opposite of kongzhi in both
        // passes.
        EXPECT_EQ(gongji->Button->GetComponent<engine::Button>()->interactable, !kongzhi);
        // Skipping stays possible under control.
        EXPECT_EQ(y.binding->anniuobjlist.back()->Button->GetComponent<engine::Button>(),
                  y.binding->tiaoguoxingdongbutton.Get());
        EXPECT_TRUE(y.binding->tiaoguoxingdongbutton->interactable);
        EXPECT_NE(y.binding->shuxing->Jibenxinxi.Get(), nullptr);
    }
}

TEST(PlayerTest, ClassicLayoutLeavesButtonsAloneWhenTheTurnIndexIsOutside) {
    // The list has two entries, so -1 and 2 lie just outside the valid indices 0 and 1.
    for (const int32_t index : {-1, 2}) {
        engine::Context ctx;
        Yingxiong y = NewHero(ctx);
        Zhandou* zhandou = Zhandou::Instance();
        zhandou->youxikaishi = true;
        // Both entries are the hero, so an index that was clamped or wrapped into range would
        // still pick him and show up as an active button.
        zhandou->xingdongshuxinglist = {y.binding->shuxing, y.binding->shuxing};
        zhandou->DQxingdong = index;
        Player::Instance()->Jiubanxinxi(true);
        EXPECT_FALSE(y.anniu1->activeSelf()) << index;
        EXPECT_FALSE(y.skip->interactable) << index;
    }
}

TEST(PlayerTest, ShortNumberToggleRedrawsBothSidesAndIsBoundOnTheFirstFrame) {
    engine::Context ctx;
    Yingxiong y = NewHero(ctx);
    Player* player = Player::Instance();
    // The hero's panel shows the player's gold, so 250000 appears there as 250K; the enemy's panel
    // shows the enemy's own gold, which stays 0.
    player->SetGOLD(250000);
    auto enemy = std::make_shared<Shuxing>();
    enemy->SetGDHP(200000);
    enemy->SetDQHP(200000);
    engine::Text* enemyPanel = NewText(ctx, "enemypanel");
    enemy->Shuzhixinxitext = enemyPanel;
    Enemy::Instance()->shuxinglist.push_back(enemy);

    engine::Toggle* toggle = ctx.GetScene().CreateObject("toggle")->AddComponent<engine::Toggle>();
    // The state is set without notifying, so the flag and the panels can only follow once the
    // first frame has bound the toggle.
    toggle->SetIsOnWithoutNotify(true);
    player->danweixianshitoggle = toggle;
    y.panel->text = "旧";
    enemyPanel->text = "旧";

    ctx.GetScene().RunFrame(0.016f);
    EXPECT_TRUE(player->danweixianshibool);
    EXPECT_EQ(y.panel->text, "生命值100/100\n法力值0/0\n金币250K");
    EXPECT_EQ(enemyPanel->text, "200K/200K生命值\n0/0法力值\n0金币");

    // After binding, a change takes effect at once and needs no further frame. 100/100 reads the
    // same in both modes because it is below the 100000 threshold.
    toggle->SetIsOn(false);
    EXPECT_FALSE(player->danweixianshibool);
    EXPECT_EQ(y.panel->text, "生命值100/100\n法力值0/0\n金币250000");
    EXPECT_EQ(enemyPanel->text, "200000/200000生命值\n0/0法力值\n0金币");
}

struct Zengyilv {
    float wupinhuoqulv, wupinzengjialv, jingyanhuoqulv;
    const char* text;
};

TEST(PlayerTest, GlobalRateText) {
    // A rate is multiplied by 100 and cut to a whole number, so 0.999 gives 99%. The product for
    // 1.03f rounds to exactly 103 in float; in double it would be about 102.999997 and be cut to
    // 102. Only a zero rate drops its line, a negative one is shown. 2000 becomes 200000 and then
    // 200K, which is why short numbers are switched on in the loop.
    const Zengyilv cases[] = {
        {0.0f, 0.0f, 0.0f, ""},
        {1.0f, 0.0f, 0.0f, "物品掉落概率100%\n"},
        {0.0f, 0.999f, 0.0f, "物品掉落数量99%\n"},
        {1.5f, 1.25f, 1.03f, "物品掉落概率150%\n物品掉落数量125%\n经验获取率103%\n"},
        {-0.5f, 0.0f, 2000.0f, "物品掉落概率-50%\n经验获取率200K%\n"},
    };
    for (const Zengyilv& c : cases) {
        engine::Context ctx;
        Player::Instance()->danweixianshibool = true;
        Zengyi* zengyi = Zengyi::Instance();
        zengyi->wupinhuoqulv = c.wupinhuoqulv;
        zengyi->wupinzengjialv = c.wupinzengjialv;
        zengyi->jingyanhuoqulv = c.jingyanhuoqulv;
        Xuanren* xuanren = Xuanren::Instance();
        xuanren->wenbentext = NewText(ctx, "wenben");
        xuanren->wenbentext->text = "旧";
        xuanren->wenbencontent = ctx.GetScene().CreateObject("content");

        Player::Instance()->Xianshiquanjuzengyi();
        EXPECT_EQ(xuanren->wenbentext->text, c.text);
        // The content height is the same 830 for no lines and for three, so it does not depend on
        // the text.
        EXPECT_EQ(xuanren->wenbencontent->GetTransform().SizeDelta(), (engine::Vec2{0.0f, 830.0f}));
    }
}

TEST(PlayershuxingTest, ButtonsShowEnableAndClear) {
    engine::Context ctx;
    Yingxiong y = NewHero(ctx);
    // A record without a scene object and one whose object has no button are skipped.
    y.binding->anniuobjlist.push_back(std::make_shared<Jinenganniu>());
    auto bare = std::make_shared<Jinenganniu>();
    engine::Object* bareObj = ctx.GetScene().CreateObject("bare");
    bare->Button = bareObj;
    y.binding->anniuobjlist.push_back(bare);

    y.binding->XianshiButton(true);
    EXPECT_TRUE(y.anniu1->activeSelf());
    EXPECT_TRUE(y.anniu2->activeSelf());
    y.binding->ShezhiButton(true);
    EXPECT_TRUE(y.anniu1->GetComponent<engine::Button>()->interactable);
    y.binding->XianshiButton(false);
    y.binding->ShezhiButton(false);
    EXPECT_FALSE(y.anniu2->activeSelf());
    EXPECT_FALSE(y.anniu2->GetComponent<engine::Button>()->interactable);

    // The Refs are taken before the list is cleared. The object without a button component must be
    // destroyed too, although showing and enabling skipped it.
    engine::Ref<engine::Object> ref1 = y.anniu1, refBare = bareObj;
    y.binding->QingchuAnnius();
    EXPECT_TRUE(y.binding->anniuobjlist.empty());
    ctx.GetScene().RunFrame(0.016f);
    EXPECT_TRUE(ref1.IsDestroyed());
    EXPECT_TRUE(refBare.IsDestroyed());
    // Clearing the buttons leaves the unit's link back to its binding intact. The link is locked
    // before use because it does not keep the binding alive.
    EXPECT_EQ(y.binding->shuxing->Wanjiazhushuxing.lock(), y.binding);
}

}  // namespace
