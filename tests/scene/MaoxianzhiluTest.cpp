#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/Zhandou.h"
#include "core/Jisuan.h"
#include "core/Player.h"
#include "core/Playershuxing.h"
#include "core/Renwuid.h"
#include "core/Renwujichushuxingscripts.h"
#include "core/Save.h"
#include "core/Shuxing.h"
#include "effects/Enemy.h"
#include "engine/Button.h"
#include "engine/Context.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/WidgetWalk.h"
#include "runs/Kaijushengchengguaiwuscripts.h"
#include "runs/Moshi.h"
#include "runs/Nanduxuanze.h"
#include "scene/SceneBuilder.h"
#include "skills/Jinenganniu.h"
#include "tests/core/SaveFixture.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

// The whole game scene on a fresh data folder and a slot of the first world holding one
// unlocked hero, played the way the console host plays it: by the labels of the buttons
// that show. Run with the first frames' Start pass in both orders, since no component
// may rely on another's first frame.
class MaoxianzhiluTest : public ::testing::TestWithParam<bool> {
protected:
    MaoxianzhiluTest() {
        SaveFixture::Configure(ctx);
        ctx.GetRandom().Seed(18);
        ctx.GetScene().SetReverseStartOrder(GetParam());
        SceneBuilder::Install(ctx.GetScene());
        // The first frame opens a new file on the opening, which covers the town; its
        // continue makes the empty slot 0, in which the hero is unlocked.
        Zhen();
        EXPECT_TRUE(Anniu("冒险").empty());
        EXPECT_TRUE(Dian("继续"));
        Renwujichushuxingscripts::Instance()->Jiesuojuese(Renwuid::Liweian);
    }

    void Zhen() { ctx.GetScene().RunFrame(kStep); }

    // The showing buttons labelled `label` that no later screen covers.
    std::vector<engine::Button*> Anniu(std::string_view label) {
        std::vector<engine::Button*> out;
        for (const engine::WalkedWidget& w : engine::WalkWidgets(ctx.GetScene())) {
            auto* b = dynamic_cast<engine::Button*>(w.widget);
            if (b != nullptr && !w.covered && b->View().text == label) out.push_back(b);
        }
        return out;
    }
    // Clicks the one showing button of that label, then lets a frame pass.
    ::testing::AssertionResult Dian(std::string_view label) {
        const std::vector<engine::Button*> found = Anniu(label);
        if (found.size() != 1)
            return ::testing::AssertionFailure() << found.size() << " showing buttons \"" << label << "\"";
        if (!found[0]->Click()) return ::testing::AssertionFailure() << "\"" << label << "\" took no click";
        Zhen();
        return ::testing::AssertionSuccess();
    }

    engine::Context ctx;
};

TEST_P(MaoxianzhiluTest, FromTheAdventureButtonToTheFirstFight) {
    ASSERT_TRUE(Dian("冒险"));
    ASSERT_TRUE(Dian("地下迷宫"));
    ASSERT_TRUE(Dian("莉薇安"));
    // One hero fills the party of the first world: the difficulty panel is up, with no
    // start button before a difficulty is chosen.
    EXPECT_TRUE(Anniu("开始").empty());
    ASSERT_TRUE(Dian("常规模式"));
    ASSERT_TRUE(Dian("难度0"));
    Nanduxuanze* nandu = Nanduxuanze::Instance();
    EXPECT_EQ(nandu->moshishuomingtext->text,
              "通关层数:50\n难度:60%\n通关奖励:水晶,经验\n首通奖励:水晶,活性水晶,技能\n");
    ASSERT_TRUE(Dian("开始"));

    // The run is prepared: the town's panels are gone and the start-battle button waits.
    EXPECT_TRUE(Zhandou::Instance()->youxikaishi);
    EXPECT_FALSE(nandu->nanduxuanzebeijingobj->activeSelf());
    ASSERT_EQ(Player::Instance()->shuxinglist.size(), 1u);
    const std::shared_ptr<Shuxing> hero = Player::Instance()->shuxinglist[0];
    EXPECT_EQ(hero->Name, "莉薇安");
    EXPECT_EQ(nandu->dangqianmoshi, Moshi::Changgui);
    EXPECT_FLOAT_EQ(nandu->nd, 0.6f);
    ASSERT_TRUE(Dian("开始战斗"));

    // The first floor's fight, with the hero's panel and its two battle buttons showing.
    EXPECT_EQ(Jisuan::Instance()->floor(), 1);
    EXPECT_TRUE(Zhandou::Instance()->zhandoukaishi);
    EXPECT_FALSE(Enemy::Instance()->shuxinglist.empty());
    ASSERT_TRUE(hero->Jibenxinxi);
    EXPECT_TRUE(hero->Jibenxinxi->ActiveInHierarchy());
    const std::vector<engine::Button*> gongji = Anniu("普通攻击");
    const std::vector<engine::Button*> tiaoguo = Anniu("跳过行动");
    ASSERT_EQ(gongji.size(), 1u);
    ASSERT_EQ(tiaoguo.size(), 1u);
    const std::shared_ptr<Playershuxing> bangding = hero->Wanjiazhushuxing.lock();
    ASSERT_NE(bangding, nullptr);
    EXPECT_EQ(bangding->tiaoguoxingdongbutton.Get(), tiaoguo[0]);
    bool yougongji = false;
    for (const auto& anniu : bangding->anniuobjlist)
        yougongji = yougongji || (anniu && anniu->Button.Get() == gongji[0]->GetObject());
    EXPECT_TRUE(yougongji);
    // The battle screen covers the town: a second run cannot be started from it.
    EXPECT_TRUE(Anniu("冒险").empty());
}

INSTANTIATE_TEST_SUITE_P(StartOrder, MaoxianzhiluTest, ::testing::Bool());

}  // namespace
