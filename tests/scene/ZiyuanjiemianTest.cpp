/*
 * Drives the town screen through the objects that SceneBuilder installs: the calendar and currency
 * labels, the settings panel with its click sound, and the artifact catalogue. The singletons are
 * compared with objects found by path, which shows that start-up wired them to the right parts of
 * the scene. Each test runs with both start orders, so no component may depend on another one
 * having started first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Wenjian.h"
#include "core/Yinliang.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Context.h"
#include "engine/Dropdown.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "items/Juwaiziyuan.h"
#include "items/Shenqi.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "scene/SceneBuilder.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

class ZiyuanjiemianTest : public ::testing::TestWithParam<bool> {
protected:
    ZiyuanjiemianTest() {
        // The order has to be set before Install and the first frame, because the components start
        // in that frame and the tests read what their start-up left behind.
        scene.SetReverseStartOrder(GetParam());
        SceneBuilder::Install(scene);
        scene.RunFrame(kStep);
        chengzhen = scene.FindByName("Canvas")->Find("城镇");
    }

    engine::Button* Button(engine::Object* root, const char* path) {
        engine::Object* obj = root->Find(path);
        return obj != nullptr ? obj->GetComponent<engine::Button>() : nullptr;
    }

    engine::Context ctx;
    // Bound to ctx, so it must stay declared after it: members are initialized in declaration
    // order.
    engine::Scene& scene = ctx.GetScene();
    engine::Object* chengzhen = nullptr;
};

TEST_P(ZiyuanjiemianTest, TheTownShowsTheCalendarAndTheCurrencyOnceItIsHeld) {
    ASSERT_NE(chengzhen, nullptr);
    Juwaiziyuan* ziyuan = Juwaiziyuan::Instance();
    ASSERT_EQ(ziyuan->youxinianfentext.Get(), chengzhen->Find("年份Text")->GetComponent<engine::Text>());
    EXPECT_EQ(ziyuan->youxinianfentext->text, "和平月1日");
    EXPECT_EQ(ziyuan->youxitongguanshutext->text, "通关次数:0");
    EXPECT_FALSE(ziyuan->goldobj->ActiveInHierarchy());

    Wupin::Instance()->Tianjiawupin(Wupinid::Jinbi, 25);
    EXPECT_EQ(ziyuan->goldt->text, "金币:25");
    // Adding the 25 already rewrote the label, but the currency objects are checked as visible
    // only after this call. crystalobj comes on as well, though only Jinbi was added.
    ziyuan->Kaijujianchaziyuan();
    EXPECT_TRUE(ziyuan->goldobj->ActiveInHierarchy());
    EXPECT_TRUE(ziyuan->crystalobj->ActiveInHierarchy());
}

TEST_P(ZiyuanjiemianTest, TheSettingsPanelChoosesTheClickSoundAndItsBackButtonClosesIt) {
    engine::Object* shezhi = scene.FindByName("Canvas")->Find("设置背景");
    ASSERT_NE(shezhi, nullptr);
    EXPECT_FALSE(shezhi->activeSelf());
    engine::Button* open = Button(chengzhen, "设置Button");
    ASSERT_NE(open, nullptr);
    ASSERT_TRUE(open->Click());
    ASSERT_TRUE(shezhi->ActiveInHierarchy());

    auto* dropdown = shezhi->Find("音效Dropdown")->GetComponent<engine::Dropdown>();
    Yinliang* yinliang = Yinliang::Instance();
    ASSERT_EQ(yinliang->yinxiaoxialatiao.Get(), dropdown);
    ASSERT_EQ(dropdown->OptionCount(), 3);
    EXPECT_EQ(dropdown->OptionText(1), "音效A");
    ASSERT_TRUE(dropdown->Choose(1));

    // Every button the builder made carries the sound from the start.
    yinliang->audioSource->ClearPlays();
    ASSERT_TRUE(open->Click());
    ASSERT_EQ(yinliang->audioSource->Plays().size(), 1u);
    EXPECT_EQ(yinliang->audioSource->Plays()[0].clip, Wenjian::Instance()->Huoquyinxiao("音效A"));

    // One settings panel, shared with the run screens, whose back button closes it.
    int32_t panels = 0;
    for (engine::Object* child : scene.FindByName("Canvas")->GetChildren())
        if (child->name == "设置背景") ++panels;
    EXPECT_EQ(panels, 1);
    engine::Button* back = Button(shezhi, "设置返回Button");
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(back->Click());
    EXPECT_FALSE(shezhi->activeSelf());
    EXPECT_TRUE(chengzhen->ActiveInHierarchy());
    EXPECT_EQ(yinliang->audioSource->Plays().size(), 2u);
}

TEST_P(ZiyuanjiemianTest, TheArtifactCatalogueHoldsItsThreeRowsAndFindsItsButtons) {
    Shenqi* shenqi = Shenqi::Instance();
    std::vector<std::string> names;
    for (const Shenqishuxing& row : shenqi->shenqizidian) {
        names.push_back(row.Name);
        EXPECT_FALSE(row.Yijiesuo || row.Yijihuo);
        EXPECT_EQ(row.Teshuzhi1 + row.Teshuzhi2 + row.Teshuzhi3, 0);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"神枪", "鲜血圣杯", "星辰披风"}));
    EXPECT_EQ(shenqi->shenqizidian[2].Miaoshu,
              "披风内流转着微型宇宙的投影\n获得15%伤害减免\n每10回合获得(最大生命值50%)的护盾\n"
              "每承受3次攻击立即减少1回合刷新护盾冷却");
    ASSERT_NE(shenqi->Anniu1(), nullptr);
    // The button is the component on shenqiobj1 itself, not on a child.
    EXPECT_EQ(shenqi->Anniu1()->GetObject(), shenqi->shenqiobj1.Get());
    ASSERT_NE(shenqi->Anniu2(), nullptr);
    EXPECT_EQ(shenqi->Anniu2()->onClick.Count(), 1);  // the click sound only
}

// Bool() gives false and true, so each test above runs once per start order.
INSTANTIATE_TEST_SUITE_P(StartOrder, ZiyuanjiemianTest, ::testing::Bool());

}  // namespace
