/*
 * Checks the panels on the way from the town to a run: map, hero list, difficulty, description and
 * start button. One test looks at the wiring and the hidden start state, the others walk the road
 * forward, back and through the start. What ties the steps together is the party in
 * `Player::shuxinglist`: picking a hero fills it, going back empties it, and the start button acts
 * only when it holds someone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Player.h"
#include "core/Renwujichushuxingscripts.h"
#include "core/Shuxing.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "runs/Moshi.h"
#include "runs/Nanduxuanze.h"
#include "runs/ShijieLiebiao.h"
#include "runs/Xuanren.h"
#include "tests/runs/Maoxianchangjing.h"

namespace {

using maoxianchangjing::Changjing;

// The scene and its helpers come from `Changjing`, and the second base lets the `TEST_F` bodies
// use them directly.
class MaoxianjiemianTest : public ::testing::Test, public Changjing {};

TEST_F(MaoxianjiemianTest, TheRoadsPanelsAreWiredAndWaitHidden) {
    ASSERT_TRUE(ShijieLiebiao::Instance()->chengzhentext);
    EXPECT_EQ(ShijieLiebiao::Instance()->chengzhentext->text, "城镇");
    ASSERT_TRUE(nandu->Dakaimaoxianbutton);
    EXPECT_TRUE(nandu->Dakaimaoxianbutton->GetObject()->ActiveInHierarchy());
    EXPECT_TRUE(nandu->ditushuomingtext);
    EXPECT_TRUE(nandu->moshishuomingtext);
    EXPECT_TRUE(nandu->Zhediecontent);
    EXPECT_TRUE(nandu->youxizhongnandutext);
    // The list holds pointers to the references themselves, so each one is first checked for being
    // wired and only then asked whether its object is hidden.
    for (const engine::Ref<engine::Object>* mianban :
         {&nandu->Xuanditujiemian, &nandu->nanduxuanzebeijingobj, &nandu->Changguimoshibeijing,
          &nandu->Teshumoshibeijing, &nandu->nandushuomingbeijing,
          &Xuanren::Instance()->tiaozhuanxuanrenobj}) {
        ASSERT_TRUE(*mianban);
        EXPECT_FALSE((*mianban)->activeSelf()) << (*mianban)->name;
    }
    EXPECT_NE(nandu->Changguimoshiobj->GetComponent<engine::Button>(), nullptr);
    EXPECT_NE(nandu->Teshumoshiobj->GetComponent<engine::Button>(), nullptr);
    // The start button shows only with the description of a chosen difficulty.
    ASSERT_TRUE(nandu->kaishibuttohn);
    // Being a child of the description panel is what hides the button along with it, so no
    // separate switching is needed.
    EXPECT_EQ(nandu->kaishibuttohn->GetObject()->GetParent(), nandu->nandushuomingbeijing.Get());
    Renwujichushuxingscripts* renwu = Renwujichushuxingscripts::Instance();
    ASSERT_TRUE(renwu->hangmuban);
    EXPECT_NE(renwu->hangmuban->Find("按钮Button")->GetComponent<engine::Button>(), nullptr);
    EXPECT_NE(renwu->hangmuban->Find("按钮Button/名称Text")->GetComponent<engine::Text>(), nullptr);
    EXPECT_TRUE(
        renwu->kaishimaoxiancontent->IsSelfOrDescendantOf(Xuanren::Instance()->tiaozhuanxuanrenobj.Get()));
}

// A full trip to a chosen difficulty comes first, because only then is there a description and a
// start button that going back could leave behind.
TEST_F(MaoxianjiemianTest, LeavingTheDifficultyPanelTakesItsDescriptionAlong) {
    Juese(0, "莉薇安");
    ASSERT_TRUE(nandu->Dakaimaoxianbutton->Click());
    ASSERT_TRUE(Dian(Huode(nandu->dituanniulist).at(0)));
    ASSERT_TRUE(Dian(Huode(Renwujichushuxingscripts::Instance()->kaishimaoxianobjliebiao).at(0)));
    ASSERT_TRUE(nandu->Changguimoshiobj->GetComponent<engine::Button>()->Click());
    ASSERT_TRUE(Dian(Nanduanniu("难度0")));
    EXPECT_TRUE(Xianshizhong(nandu->nandushuomingbeijing));

    // Back: the party is gone, and so is the start button with the old coefficients;
    // the hero list stays open for a new pick.
    ASSERT_TRUE(nandu->nanduxuanzefanhuibutton->Click());
    EXPECT_TRUE(Player::Instance()->shuxinglist.empty());
    EXPECT_FALSE(nandu->nanduxuanzebeijingobj->activeSelf());
    EXPECT_FALSE(nandu->nandushuomingbeijing->activeSelf());
    EXPECT_TRUE(Xianshizhong(Xuanren::Instance()->tiaozhuanxuanrenobj));
    Zhen();
    ASSERT_TRUE(Dian(Huode(Renwujichushuxingscripts::Instance()->kaishimaoxianobjliebiao).at(0)));
    EXPECT_TRUE(Xianshizhong(nandu->nanduxuanzebeijingobj));
    EXPECT_FALSE(Xianshizhong(nandu->nandushuomingbeijing));
    // `Click` returns false while the button's panel is hidden, so the difficulty chosen before
    // going back cannot be started for the newly picked hero.
    EXPECT_FALSE(nandu->kaishibuttohn->Click());

    // The adventure button starts the road again from the map.
    ASSERT_TRUE(nandu->Dakaimaoxianbutton->Click());
    EXPECT_FALSE(nandu->nanduxuanzebeijingobj->activeSelf());
    EXPECT_FALSE(Xuanren::Instance()->tiaozhuanxuanrenobj->activeSelf());
    EXPECT_TRUE(nandu->Xuanditujiemian->activeSelf());
}

// The same clicks are made twice, first with an empty party and then with one member. `xuanbuff`
// tells the two apart: it stays at 0 and then goes to 1, while the panels close in both cases.
TEST_F(MaoxianjiemianTest, TheStartButtonStartsOnlyAPickedPartyAndLeavesTheTownsPanels) {
    nandu->Xianshinandu();
    nandu->Diyizhangxuanzenandu(Moshi::Changgui, 1);
    ASSERT_TRUE(Xianshizhong(nandu->nandushuomingbeijing));
    // No party (a reset elsewhere): the click closes the panels and starts nothing.
    ASSERT_TRUE(nandu->kaishibuttohn->Click());
    EXPECT_EQ(kaijubuff->xuanbuff, 0);
    EXPECT_FALSE(nandu->nanduxuanzebeijingobj->activeSelf());

    // The first click closed the panels, so the difficulty has to be shown and chosen again before
    // the button can take another click.
    nandu->Xianshinandu();
    nandu->Diyizhangxuanzenandu(Moshi::Changgui, 1);
    // A bare `Shuxing` is enough here, as the start depends on the party not being empty.
    Player::Instance()->shuxinglist.push_back(std::make_shared<Shuxing>());
    ASSERT_TRUE(nandu->kaishibuttohn->Click());
    EXPECT_EQ(kaijubuff->xuanbuff, 1);
    EXPECT_FALSE(nandu->nanduxuanzebeijingobj->activeSelf());
    EXPECT_FALSE(nandu->Xuanditujiemian->activeSelf());
}

}  // namespace
