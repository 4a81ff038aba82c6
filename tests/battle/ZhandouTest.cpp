#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/Zhandou.h"
#include "core/Player.h"
#include "core/Shuxing.h"
#include "effects/Enemy.h"
#include "engine/Context.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"

namespace {

TEST(ZhandouTest, FormationGivesEachUnitItsListIndex) {
    engine::Context ctx;
    auto unit = [](int32_t staleRow) {
        auto s = std::make_shared<Shuxing>();
        s->Zhanwei = staleRow;
        return s;
    };
    Player::Instance()->shuxinglist = {unit(2), unit(2), unit(0), unit(7)};
    Enemy::Instance()->shuxinglist = {unit(3)};
    Zhandou::Instance()->Paixu();

    std::vector<int32_t> rows;
    for (const auto& s : Player::Instance()->shuxinglist) rows.push_back(s->Zhanwei);
    EXPECT_EQ(rows, (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(Enemy::Instance()->shuxinglist.front()->Zhanwei, 0);
}

TEST(ZhandouTest, CombatLogKeepsTheLast29Lines) {
    engine::Context ctx;
    Zhandou* zhandou = Zhandou::Instance();
    for (int i = 0; i < 40; ++i) zhandou->Wenbengengxin("line " + std::to_string(i));
    ASSERT_EQ(zhandou->messageQueue.size(), 29u);
    EXPECT_EQ(zhandou->messageQueue.front(), "line 11");
    EXPECT_EQ(zhandou->messageQueue.back(), "line 39");
}

// The tip speaks for no unit (messages outside a fight) and for heroes; an enemy's
// refusal shows nothing and leaves the popup as it was.
TEST(ZhandouTest, TipShowsForNoUnitAndHeroesOnly) {
    engine::Context ctx;
    Zhandou* zhandou = Zhandou::Instance();
    engine::Object* panel = ctx.GetScene().CreateObject("提示背景");
    zhandou->Tishibeijingobj = panel;
    zhandou->Tishitext = ctx.GetScene().CreateObject("提示Text", panel)->AddComponent<engine::Text>();
    auto hero = std::make_shared<Shuxing>();
    hero->Wanjia = true;
    auto enemy = std::make_shared<Shuxing>();
    struct Case {
        const char* text;
        std::shared_ptr<Shuxing> jichu;
        bool shown;
        const char* after;
    };
    const Case cases[] = {
        {"刷新次数不足", nullptr, true, "刷新次数不足"},
        {"沉默无法使用技能", enemy, false, "刷新次数不足"},
        {"数量不足", hero, true, "数量不足"},
        {"无子弹", enemy, false, "数量不足"},
    };
    panel->SetActive(false);
    for (const Case& c : cases) {
        if (!c.shown) panel->SetActive(false);
        zhandou->Xianshitishi(c.text, c.jichu);
        EXPECT_EQ(panel->activeSelf(), c.shown) << c.text;
        EXPECT_EQ(zhandou->Tishitext->text, c.after) << c.text;
    }
}

}  // namespace
