/*
 * Checks the text and bars that a unit's battle panel and attribute page show. Battle panel cases
 * hang text and bar objects on a unit, change it and compare exact strings and scales after
 * UIgengxin or a setter. Page cases either read the result of Shuxingyewenben directly or let
 * Shuxinggengxin write it through the Xuanren singleton. Since Player, Xuanren, Enemy and Zhandou
 * are reached as singletons, a case that uses them first creates its own Context and then sets the
 * state it needs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/Zhandou.h"
#include "core/Player.h"
#include "core/Shuxing.h"
#include "core/Shuxingxianshi.h"
#include "effects/Enemy.h"
#include "engine/Color.h"
#include "engine/Context.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "runs/Guaiwuliebiaoscripts.h"
#include "runs/Xuanren.h"

namespace {

// Expected on the shield bar as soon as one real shield has points, and also when there is no
// shield at all.
const engine::Color kHuang{1.0f, 0.9f, 0.2f, 1.0f};
// Expected when the shield points come from illusory shields alone. It is close to the text colour
// #6514DB but not equal: that is 101, 20, 219 while this is about 99, 18, 217, so neither constant
// can be computed from the other.
const engine::Color kZi{0.39f, 0.07f, 0.85f, 1.0f};

// A unit with its battle panel: text and three bars, the shield bar with an
// image.
struct Mianban {
    std::shared_ptr<Shuxing> u = std::make_shared<Shuxing>();
    // The text and bars are plain pointers to things created in the Context's scene, so a Mianban
    // must not be used after its Context has gone.
    engine::Text* text = nullptr;
    engine::Object* xue = nullptr;
    engine::Object* fali = nullptr;
    engine::Object* hudun = nullptr;
    engine::Image* hudunImage = nullptr;
};

// Builds a linked unit with everything else at its defaults, which is why the cases expect 0/0
// mana and 0 gold unless they set more.
Mianban NewPanel(engine::Context& ctx, bool wanjia, int64_t hp, int64_t dqhp) {
    Mianban m;
    m.u->Wanjia = wanjia;
    m.u->SetGDHP(hp);
    m.u->SetDQHP(dqhp);
    m.text = ctx.GetScene().CreateObject("text")->AddComponent<engine::Text>();
    m.xue = ctx.GetScene().CreateObject("xuetiao");
    m.fali = ctx.GetScene().CreateObject("falitiao");
    m.hudun = ctx.GetScene().CreateObject("huduntiao");
    m.hudunImage = m.hudun->AddComponent<engine::Image>();
    // The links are attached after the hit points are set, so those setters have no panel to draw
    // on and the first text comes from the caller's redraw.
    m.u->Shuzhixinxitext = m.text;
    m.u->xuetiao = m.xue;
    m.u->falitiao = m.fali;
    m.u->huduntiao = m.hudun;
    return m;
}

struct Xuetiao {
    bool wanjia;
    int64_t hp, dqhp;
    const char* text;
    // Expected x scale: dqhp / hp held between 0 and 1, so 24 of 100 gives 0.24 and 150 of 100
    // gives 1.
    float bar;
};

// The pair 24 and 25 of 100 brackets the low-health limit: 24 is red, 25 is not. The enemy at 24
// stays uncoloured and puts numbers before labels. A negative value is printed as it is, while the
// bar stops at 0.
TEST(ShuxingxianshiTest, HitPointTextAndBar) {
    const Xuetiao cases[] = {
        {true, 100, 24, "生命值<color=#FF0000>24</color>/100\n法力值0/0\n金币0", 0.24f},
        {true, 100, 25, "生命值25/100\n法力值0/0\n金币0", 0.25f},
        {false, 100, 24, "24/100生命值\n0/0法力值\n0金币", 0.24f},
        // Above the maximum (after the temporary layer was reset) the bar is
        // full, not more.
        {true, 100, 150, "生命值150/100\n法力值0/0\n金币0", 1.0f},
        {false, 100, -30, "-30/100生命值\n0/0法力值\n0金币", 0.0f},
    };
    for (const Xuetiao& c : cases) {
        engine::Context ctx;
        Mianban m = NewPanel(ctx, c.wanjia, c.hp, c.dqhp);
        m.u->UIgengxin();
        EXPECT_EQ(m.text->text, c.text) << c.dqhp;
        EXPECT_EQ(m.xue->GetTransform().localScale, (engine::Vec3{c.bar, 1.0f, 0.0f})) << c.dqhp;
        // No mana at all: the mana bar is empty.
        EXPECT_EQ(m.fali->GetTransform().localScale, (engine::Vec3{0.0f, 1.0f, 0.0f}));
    }
}

TEST(ShuxingxianshiTest, PlayerShowsThePartyGoldEnemyItsOwn) {
    engine::Context ctx;
    // The party's gold is set to differ from the hero's own 5, so the text reveals which of the
    // two was read.
    Player::Instance()->SetGOLD(777);
    Mianban hero = NewPanel(ctx, true, 50, 50);
    hero.u->SetGOLD(5);
    hero.u->SetGDMP(40);
    hero.u->SetDQMP(10);
    hero.u->UIgengxin();
    EXPECT_EQ(hero.text->text, "生命值50/50\n法力值10/40\n金币777");
    EXPECT_EQ(hero.fali->GetTransform().localScale, (engine::Vec3{0.25f, 1.0f, 0.0f}));

    Mianban enemy = NewPanel(ctx, false, 50, 50);
    enemy.u->SetGOLD(12);
    enemy.u->UIgengxin();
    EXPECT_EQ(enemy.text->text, "50/50生命值\n0/0法力值\n12金币");
}

struct Hudunxianshi {
    const char* name;
    std::vector<std::pair<int64_t, bool>> shields;  // amount, illusory
    const char* hpline;
    // Total shield over maximum hit points, at most 1: 50 of 200 gives 0.25, and 500 of 200 would
    // give 2.5 but fills the bar.
    float bar;
    engine::Color colour;
};

// Real and illusory points are added into one number, 30 + 20 = 50. The colour depends on whether
// a real shield still has points: one with 0 left does not count, so the text and the bar turn
// violet.
TEST(ShuxingxianshiTest, ShieldTextAndBarColour) {
    const Hudunxianshi cases[] = {
        {"none", {}, "200/200生命值", 0.0f, kHuang},
        {"real", {{50, false}}, "200/200+<color=#FFFFFF>50</color>生命值", 0.25f, kHuang},
        {"illusory only", {{50, true}}, "200/200+<color=#6514DB>50</color>生命值", 0.25f, kZi},
        {"empty real and illusory",
         {{0, false}, {50, true}},
         "200/200+<color=#6514DB>50</color>生命值",
         0.25f,
         kZi},
        {"real and illusory",
         {{30, false}, {20, true}},
         "200/200+<color=#FFFFFF>50</color>生命值",
         0.25f,
         kHuang},
        {"more than the hit points",
         {{500, false}},
         "200/200+<color=#FFFFFF>500</color>生命值",
         1.0f,
         kHuang},
    };
    for (const Hudunxianshi& c : cases) {
        engine::Context ctx;
        Mianban m = NewPanel(ctx, false, 200, 200);
        for (const auto& [shuzhi, xuhuan] : c.shields)
            m.u->Hudunlist.emplace_back(shuzhi, 1, xuhuan, Hudunchixu::Wu);
        m.u->UIgengxin();
        // Cuts the text at its first line break, so the mana and gold lines play no part in this
        // comparison.
        EXPECT_EQ(m.text->text.substr(0, m.text->text.find('\n')), c.hpline) << c.name;
        EXPECT_EQ(m.hudun->GetTransform().localScale, (engine::Vec3{c.bar, 1.0f, 0.0f})) << c.name;
        EXPECT_EQ(m.hudunImage->color, c.colour) << c.name;
    }
}

// Covers two kinds of absent link, one set to null and one whose object was destroyed. A frame
// runs after Destroy so that the redraw meets the link once the scene has handled the destruction;
// the text must still be updated.
TEST(ShuxingxianshiTest, MissingOrDestroyedLinksAreSkipped) {
    engine::Context ctx;
    Mianban m = NewPanel(ctx, true, 100, 50);
    m.u->huduntiao = nullptr;
    ctx.GetScene().Destroy(m.xue);
    ctx.GetScene().RunFrame(0.016f);
    m.u->SetDQHP(40);  // redraws
    EXPECT_EQ(m.text->text, "生命值40/100\n法力值0/0\n金币0");
    // A unit without a single link: there is no value to compare, the calls just have to return.
    auto bare = std::make_shared<Shuxing>();
    bare->SetDQHP(3);
    bare->UIgengxin();
}

// The hero view's attribute page for one unit.
struct Ye {
    engine::Text* text = nullptr;
    engine::Object* content = nullptr;
};

Ye NewPage(engine::Context& ctx) {
    Ye ye;
    Xuanren* xuanren = Xuanren::Instance();
    ye.text = ctx.GetScene().CreateObject("wenben")->AddComponent<engine::Text>();
    ye.content = ctx.GetScene().CreateObject("content");
    // Shuxinggengxin takes its targets from Xuanren, so both links have to be in place before it
    // is called.
    xuanren->wenbentext = ye.text;
    xuanren->wenbencontent = ye.content;
    return ye;
}

TEST(ShuxingxianshiTest, FreshUnitPage) {
    engine::Context ctx;
    Ye ye = NewPage(ctx);
    auto u = std::make_shared<Shuxing>();
    u->Shuxinggengxin();
    EXPECT_EQ(ye.text->text, "当前生命值0\n生命值上限1\n当前法力值0\n法力值上限0\n速度1\n");
    EXPECT_EQ(Shuxingxianshi::Shuxingyewenben(*u).hangshu, 5);
    // Five lines would need 5 * 42 - 10 = 200, which is below the minimum height of 830.
    EXPECT_EQ(ye.content->GetTransform().SizeDelta(), (engine::Vec2{0.0f, 830.0f}));
}

struct Baoji {
    const char* name;
    float per, pershangxian, perq, perqshangxian;
    const char* lines;
};

// The chance shows its cap only if that is below 1, and without a percent sign inside the
// brackets; the multiplier shows its cap even at 100%, with the sign.
TEST(ShuxingxianshiTest, CriticalLines) {
    const Baoji cases[] = {
        {"cap below 1 in brackets", 0.5f, 0.8f, 1.5f, 4.0f, "暴击率50%(上限80)\n暴击倍率150%(上限400%)\n"},
        {"cap of 1", 0.5f, 1.0f, 2.0f, 3.0f, "暴击率50%\n暴击倍率200%(上限300%)\n"},
        {"cap above 1", 0.25f, 1.5f, 1.0f, 1.0f, "暴击率25%\n暴击倍率100%(上限100%)\n"},
        // Without a crit chance neither line is shown, whatever the multiplier.
        {"no chance", 0.0f, 0.8f, 3.0f, 4.0f, ""},
    };
    for (const Baoji& c : cases) {
        engine::Context ctx;
        auto u = std::make_shared<Shuxing>();
        u->SetGDPER(c.per);
        u->Pershangxian = c.pershangxian;
        u->SetGDPERQ(c.perq);
        u->Perqshangxian = c.perqshangxian;
        const std::string page = Shuxingxianshi::Shuxingyewenben(*u).wenben;
        const std::string fixed = "当前生命值0\n生命值上限1\n当前法力值0\n法力值上限0\n";
        // Comparing the whole page also fixes the position of the critical lines, between the mana
        // maximum and the speed.
        EXPECT_EQ(page, fixed + c.lines + "速度1\n") << c.name;
    }
}

struct Baifen {
    float v;
    const char* line;
};

// 0.125 becomes 12.5 and rounds to the even 12, while 13.5 goes to 14. For 0.005 the line appears
// although it rounds to 0%, so the raw value decides whether a line is shown, not the rounded one.
TEST(ShuxingxianshiTest, PercentagesRoundHalfToEvenInSinglePrecision) {
    const Baifen cases[] = {
        {0.125f, "伤害增幅12%\n"}, {0.115f, "伤害增幅12%\n"}, {0.135f, "伤害增幅14%\n"},
        {0.005f, "伤害增幅0%\n"},  {-0.5f, "伤害增幅-50%\n"},
    };
    for (const Baifen& c : cases) {
        engine::Context ctx;
        auto u = std::make_shared<Shuxing>();
        u->Zengshang = c.v;
        const std::string page = Shuxingxianshi::Shuxingyewenben(*u).wenben;
        EXPECT_NE(page.find(c.line), std::string::npos) << c.v << ": " << page;
    }
}

TEST(ShuxingxianshiTest, ElementLinesAndLongPageHeight) {
    engine::Context ctx;
    Ye ye = NewPage(ctx);
    auto u = std::make_shared<Shuxing>();
    u->Wanjia = true;
    u->SetGDATK(10);
    u->SetGDMAG(11);
    u->SetGDDEF(12);
    u->SetGDRES(13);
    u->SetGDHPH(14);
    u->SetGDMPH(15);
    u->SetGDHJCT(16);
    // Luck is cut, not rounded: 2.9 is shown as 2.
    u->Lucky = 2.9f;
    u->Jinengdian = 2;
    for (const Shanghaileixing leixing : {Shanghaileixing::Huo, Shanghaileixing::Bing}) {
        Shuxingyuansu& y = u->Huoquyuansu(leixing);
        y.SetShanghai(5);
        y.SetKangxing(6);
        y.Jianshang = 0.125f;
        y.Zengshang = 0.135f;
        y.CT = 7;
        y.BFBCT = 0.2f;
    }
    // Life loss and the untyped damage never show, whatever their records hold.
    for (const Shanghaileixing leixing : {Shanghaileixing::Shengmingliushi, Shanghaileixing::Wushuxing}) {
        Shuxingyuansu& y = u->Huoquyuansu(leixing);
        y.SetShanghai(99);
        y.Jianshang = 0.5f;
    }
    u->Shuxinggengxin();
    const std::string expected =
        "当前生命值0\n生命值上限1\n当前法力值0\n法力值上限0\n"
        "攻击力10\n法术强度11\n防御12\n法术抗性13\n生命恢复14\n法力恢复15\n护甲穿"
        "透16\n"
        "速度1\n幸运2\n"
        "火焰伤害5\n火焰抗性6\n火焰减免12%\n火焰增幅14%\n火焰穿透7\n火焰穿透20%\n"
        "冰冻伤害5\n冰冻抗性6\n冰冻减免12%\n冰冻增幅14%\n冰冻穿透7\n冰冻穿透20%\n"
        "技能点2\n";
    EXPECT_EQ(ye.text->text, expected);
    // 4 fixed lines and 22 optional ones.
    EXPECT_EQ(Shuxingxianshi::Shuxingyewenben(*u).hangshu, 26);
    EXPECT_EQ(ye.content->GetTransform().SizeDelta(), (engine::Vec2{0.0f, 26 * 42 - 10}));
    // Every element the page reads now has a record.
    EXPECT_EQ(u->yuansulist.size(), 11u);
}

// The height is 42 per line less 10, but at least 830. Nineteen lines would give 788 and are
// raised, 20 give exactly 830, and 25 give 1040.
TEST(ShuxingxianshiTest, PageHeightFollowsTheLineCount) {
    for (const auto& [hangshu, gao] : {std::pair{5, 830.0f}, {19, 830.0f}, {20, 830.0f}, {25, 1040.0f}})
        EXPECT_EQ(Shuxingxianshi::Neirongaodu(hangshu), gao) << hangshu;
}

TEST(ShuxingxianshiTest, EnemyRaceTagsCountAsLines) {
    engine::Context ctx;
    Guaiwuliebiaoscripts::Instance()->zhongzuzidian.Set(Xilie::Longzu, "龙族");
    Guaiwuliebiaoscripts::Instance()->zhongzuzidian.Set(Xilie::jixie, "机械");
    auto u = std::make_shared<Shuxing>();
    u->Zhonglei = {Xilie::Longzu, Xilie::jixie};
    u->Jinengdian = 3;  // skill points are a hero's line only
    const Shuxingxianshi::Shuxingye ye = Shuxingxianshi::Shuxingyewenben(*u);
    EXPECT_EQ(ye.wenben,
              "当前生命值0\n生命值上限1\n当前法力值0\n法力值上限0\n速"
              "度1\n[龙族][机械]");
    // Four fixed lines, the speed and two tags make 7, although both tags stand on one text line.
    EXPECT_EQ(ye.hangshu, 7);
}

struct Goldwenben {
    const char* name;
    int enemies;
    bool classic;
    bool wanjia;
    const char* text;
};

// SetGOLD alone must update the text. A lone enemy gets the amount with thousands separators; a
// second enemy or the classic layout clears the text.
TEST(ShuxingxianshiTest, EnemyGoldChangeRewritesTheEnemyGoldText) {
    const Goldwenben cases[] = {
        {"lone enemy", 1, false, false, "12,345:金币"},
        {"two enemies", 2, false, false, ""},
        {"classic layout", 1, true, false, ""},
        {"player unit writes nothing", 1, false, true, "旧"},
    };
    for (const Goldwenben& c : cases) {
        engine::Context ctx;
        Zhandou* zhandou = Zhandou::Instance();
        zhandou->enemygoldtext = ctx.GetScene().CreateObject("enemygold")->AddComponent<engine::Text>();
        // A starting text that no enemy case expects, so that a cleared text can be told from an
        // untouched one.
        zhandou->enemygoldtext->text = "旧";
        Player::Instance()->yuanbanxinxibool = c.classic;
        auto u = std::make_shared<Shuxing>();
        u->Wanjia = c.wanjia;
        // The unit under test goes first into the enemy list, even in the player case, so it is
        // the Wanjia flag and not list membership that keeps the text unchanged there.
        for (int i = 0; i < c.enemies; ++i)
            Enemy::Instance()->shuxinglist.push_back(i == 0 ? u : std::make_shared<Shuxing>());
        u->SetGOLD(12345);
        EXPECT_EQ(zhandou->enemygoldtext->text, c.text) << c.name;
    }
}

}  // namespace
