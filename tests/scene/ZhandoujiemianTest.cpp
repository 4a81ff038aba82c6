/*
 * Builds the scene and checks that the battle screen's widgets are bound to the managers that
 * write to them, then uses two of its buttons to show that the binding works. The screen starts
 * hidden, so each test activates 战斗界面 and runs a frame before clicking: the frame binds the
 * handlers. The first test follows the settings button to the maze map, the second follows a
 * status from a unit into the short text and the full panel.
 */
#include <gtest/gtest.h>

#include "battle/Zhandou.h"
#include "core/Jisuan.h"
#include "core/Shuxing.h"
#include "core/Wenjian.h"
#include "effects/Debuffliebiao.h"
#include "effects/Zhuangtaiid.h"
#include "engine/Button.h"
#include "engine/Context.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "runs/Migongditu.h"
#include "runs/Nanduxuanze.h"
#include "scene/SceneBuilder.h"

namespace {

// Counts the requests to hide the map instead of carrying them out; requests to show it are
// ignored.
class Cejiaomigong : public Migongditu {
public:
    int32_t yincang = 0;
    void Xianshiditu(bool xianshi) override {
        if (!xianshi) ++yincang;
    }
};

TEST(Zhandoujiemian, WiresTheBattleScreenIntoItsManagers) {
    engine::Context ctx;
    engine::Scene& scene = ctx.GetScene();
    // The counting maze is placed before the builder runs, so it is already there when the rest of
    // the scene is put together. The count at the end proves that the settings button reaches this
    // very object.
    auto* migong = scene.CreateObject("GameManager")->AddComponent<Cejiaomigong>();
    SceneBuilder::Install(scene);
    Zhandou* zhandou = Zhandou::Instance();
    ASSERT_NE(zhandou, nullptr);
    EXPECT_TRUE(zhandou->zhandoutext);
    EXPECT_TRUE(zhandou->wanjiagoldtext);
    EXPECT_TRUE(zhandou->enemygoldtext);
    ASSERT_TRUE(zhandou->zhandoujieshubeijing);
    EXPECT_FALSE(zhandou->zhandoujieshubeijing->activeSelf());
    ASSERT_TRUE(zhandou->tongzhiobj);
    EXPECT_FALSE(zhandou->tongzhiobj->activeSelf());
    EXPECT_TRUE(zhandou->tongzhitext);
    EXPECT_TRUE(zhandou->gushiobj);
    EXPECT_TRUE(zhandou->gushi);
    EXPECT_TRUE(Jisuan::Instance()->huihe);
    EXPECT_TRUE(Jisuan::Instance()->cengshu);
    EXPECT_TRUE(Nanduxuanze::Instance()->youxizhongnandutext);
    EXPECT_NE(scene.FindByName("角色信息"), nullptr);
    ASSERT_NE(Wenjian::Instance()->anniu.Get(), nullptr);
    EXPECT_NE(Wenjian::Instance()->anniu->Find("按钮Button/名称Text"), nullptr);

    // The screen waits hidden for a run; its settings button hides the maze map once
    // the first frame has bound it.
    engine::Object* jiemian = scene.FindByName("战斗界面");
    ASSERT_NE(jiemian, nullptr);
    EXPECT_FALSE(jiemian->activeSelf());
    jiemian->SetActive(true);
    ASSERT_TRUE(zhandou->shezhibutton);
    scene.RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(zhandou->shezhibutton->Click());
    // Exactly one also means that neither building the scene nor its first frame had asked to hide
    // the map before the click.
    EXPECT_EQ(migong->yincang, 1);
}

// The short texts and the status panel are the status engine's; the panel opens on a
// unit's statuses and its back button, bound on the first frame, closes it.
TEST(Zhandoujiemian, WiresTheStatusTextsAndPanel) {
    engine::Context ctx;
    engine::Scene& scene = ctx.GetScene();
    SceneBuilder::Install(scene);
    Debuffliebiao* debuff = Debuffliebiao::Instance();
    ASSERT_NE(debuff, nullptr);
    ASSERT_TRUE(debuff->playerbufftext);
    ASSERT_TRUE(debuff->enemybufftext);
    // The two sides need separate texts, otherwise updating one would overwrite the other.
    EXPECT_NE(debuff->playerbufftext.Get(), debuff->enemybufftext.Get());
    ASSERT_TRUE(debuff->Chakanbuffbeijing);
    ASSERT_TRUE(debuff->Chakanbufftext);
    ASSERT_TRUE(debuff->Chakanbufffanhuibutton);
    EXPECT_FALSE(debuff->Chakanbuffbeijing->activeSelf());
    // The panel is later checked with `ActiveInHierarchy`, which is true only when every parent is
    // active as well.
    scene.FindByName("战斗界面")->SetActive(true);
    scene.RunFrame(1.0f / 60.0f);

    auto u = std::make_shared<Shuxing>();
    u->Tianjiabuff(std::make_shared<Zhuangtai>(Zhuangtaicanshu{.id = Zhuangtaiid::Zhongdu, .mag = 10}));
    // This flag makes the unit one of the player's, so its short text goes to `playerbufftext`. It
    // has to be set before the update that reads it.
    u->Wanjia = true;
    debuff->Buffwenbengengxin(*u);
    EXPECT_EQ(debuff->playerbufftext->text, "中毒10\n");
    debuff->Chakanzhuangtai(u);
    EXPECT_TRUE(debuff->Chakanbuffbeijing->ActiveInHierarchy());
    // `rfind` with position 0 can match only at the very start, so a result of 0 means that the
    // text begins with the status. The panel puts name and amount in brackets, and whatever
    // follows is left open.
    EXPECT_EQ(debuff->Chakanbufftext->text.rfind("[中毒10]", 0), 0u);
    EXPECT_TRUE(debuff->Chakanbufffanhuibutton->Click());
    EXPECT_FALSE(debuff->Chakanbuffbeijing->activeSelf());
}

}  // namespace
