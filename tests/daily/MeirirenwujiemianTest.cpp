/*
 * Plays the daily-task panel through the fully built scene, clicking buttons and reading texts as
 * a player would, and compares what is shown with the save slot and the item counts. The fixture
 * builds the scene and runs one frame, then small helpers find objects by path, read their text
 * and click them. The single test is one sequence, locked, unlocked, opened, claim refused, claim
 * granted, closed and reopened, and each stage relies on the state left by the one before.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "battle/Zhandou.h"
#include "core/GameData.h"
#include "core/Save.h"
#include "daily/Meirirenwu.h"
#include "engine/Button.h"
#include "engine/Context.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "items/Wupin.h"
#include "runs/ShijieLiebiao.h"
#include "scene/SceneBuilder.h"
#include "tests/core/SaveFixture.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

// The built game scene after its first frame, on a fresh data folder; the first frames
// run in creation order and reversed.
class MeirirenwujiemianTest : public ::testing::TestWithParam<bool> {
protected:
    // Save settings, random seed and start order are all set before the first frame, so that frame
    // already runs under them; the instance is fetched only afterwards.
    MeirirenwujiemianTest() {
        SaveFixture::Configure(ctx);
        ctx.GetRandom().Seed(7);
        scene.SetReverseStartOrder(GetParam());
        SceneBuilder::Install(scene);
        scene.RunFrame(kStep);
        renwu = Meirirenwu::Instance();
    }

    static GameData& Slot() { return Save::Dangqiancundang(); }

    engine::Object* Canvas(const char* path) {
        engine::Object* canvas = scene.FindByName("Canvas");
        return canvas != nullptr ? canvas->Find(path) : nullptr;
    }
    static std::string TextAt(engine::Object* root, const char* path) {
        engine::Object* o = root != nullptr ? root->Find(path) : nullptr;
        engine::Text* t = o != nullptr ? o->GetComponent<engine::Text>() : nullptr;
        return t != nullptr ? t->text : "<none>";
    }
    // The host's click: false when the button is hidden, disabled or missing.
    static bool Click(engine::Object* root, const char* path = "") {
        // An empty path clicks the root itself; a null root ends as false with either kind of
        // path.
        engine::Object* o = root != nullptr && *path != '\0' ? root->Find(path) : root;
        engine::Button* b = o != nullptr ? o->GetComponent<engine::Button>() : nullptr;
        return b != nullptr && b->Click();
    }
    // Dead references are dropped, so sizes and indexes count only the objects still alive.
    static std::vector<engine::Object*> Shown(const std::vector<engine::Ref<engine::Object>>& list) {
        std::vector<engine::Object*> out;
        for (const auto& o : list)
            if (engine::Object* obj = o.Get()) out.push_back(obj);
        return out;
    }

    engine::Context ctx;
    // Bound from ctx, so it must stay declared after it: members are initialised in declaration
    // order.
    engine::Scene& scene = ctx.GetScene();
    Meirirenwu* renwu = nullptr;
};

// The town's button stays hidden until the slot has the tasks unlocked; its click opens
// the panel with the day's rows and boxes; a box claimed there comes back disabled, and
// the back button closes the panel.
TEST_P(MeirirenwujiemianTest, TheUnlockedSlotOpensThePanelAndClaimsABox) {
    engine::Object* anniu = Canvas("城镇/每日任务Button");
    ASSERT_NE(anniu, nullptr);
    EXPECT_EQ(renwu->meirirenwuobj.Get(), anniu);
    EXPECT_EQ(TextAt(anniu, "Text"), "每日任务");
    engine::Object* mianban = Canvas("每日任务背景");
    ASSERT_NE(mianban, nullptr);
    EXPECT_EQ(renwu->meirirenwujiemian.Get(), mianban);
    EXPECT_EQ(renwu->meirirenwucontent.Get(), mianban->Find("任务ScrollView/任务Content"));
    EXPECT_EQ(renwu->libaocontent.Get(), mianban->Find("礼包ScrollView/礼包Content"));
    EXPECT_EQ(renwu->Huoyuedutext.Get(), mianban->Find("活跃度Text")->GetComponent<engine::Text>());
    ASSERT_NE(renwu->renwumuban.Get(), nullptr);
    EXPECT_TRUE(renwu->renwumuban->IsTemplate());
    EXPECT_EQ(TextAt(renwu->renwumuban.Get(), "任务进度文本"), "未开始");

    Save* save = Save::Instance();
    save->Chongxinchushihua();
    EXPECT_FALSE(anniu->activeSelf());
    EXPECT_FALSE(Click(anniu));
    EXPECT_FALSE(mianban->activeSelf());

    Slot().Jiesuomeirirenwu = true;
    renwu->Shuaxinmeirirenwu();
    // The same call that left the button hidden above must show it now that the flag is set.
    save->Chongxinchushihua();
    ASSERT_TRUE(anniu->ActiveInHierarchy());
    ASSERT_TRUE(Click(anniu));
    EXPECT_TRUE(mianban->activeSelf());
    EXPECT_EQ(TextAt(mianban, "活跃度Text"), "活跃度\n5");
    const std::vector<engine::Object*> hang = Shown(renwu->renwuobjliebiao);
    ASSERT_EQ(hang.size(), Slot().renwulist.size());
    EXPECT_EQ(hang[0]->name, "每日登录");
    EXPECT_EQ(TextAt(hang[0], "任务进度文本"), "已完成");
    EXPECT_EQ(TextAt(hang[1], "任务进度文本"), "未开始");
    EXPECT_EQ(Shown(renwu->libaoobjlist).size(), 3u);

    // The boxes are copies of the shared picture: each copy's click is bound anew.
    Wupin* wupin = Wupin::Instance();
    const int32_t crystal = ShijieLiebiao::Instance()->Shijiecrystal();
    const int64_t before = wupin->Zongshuliang(crystal);
    // Held as a Ref, not a raw pointer, so it can still be asked about the box once that is
    // destroyed.
    const engine::Ref<engine::Object> he0 = Shown(renwu->libaoobjlist)[0];
    // The click itself succeeds because the button is enabled; the refusal shows only in the toast
    // and in the unchanged flags. Activity is 5 here, too little for the first box, and 20 below
    // is enough.
    ASSERT_TRUE(Click(he0.Get(), "按钮Button"));
    EXPECT_EQ(TextAt(Zhandou::Instance()->Tishibeijingobj.Get(), "提示Text"), "当前活跃度不足");
    EXPECT_EQ(Slot().libaolingqu, (std::vector<bool>{false, false, false}));
    Slot().renwujindu.huoyuedu = 20;
    ASSERT_TRUE(Click(Shown(renwu->libaoobjlist)[0], "按钮Button"));
    EXPECT_EQ(wupin->Zongshuliang(crystal) - before, 1);
    EXPECT_EQ(Slot().libaolingqu, (std::vector<bool>{true, false, false}));
    // After this frame the box from before the claim must be gone, and the first live entry is its
    // replacement.
    scene.RunFrame(kStep);
    EXPECT_TRUE(he0.IsDestroyed());
    engine::Object* yilingqu = Shown(renwu->libaoobjlist)[0];
    EXPECT_EQ(yilingqu->name, "奖励0");
    EXPECT_EQ(TextAt(yilingqu, "按钮Button/名称Text"), "");
    EXPECT_FALSE(yilingqu->Find("按钮Button")->GetComponent<engine::Button>()->interactable);
    EXPECT_FALSE(Click(yilingqu, "按钮Button"));
    // Still one more than at the start, so the second click paid nothing.
    EXPECT_EQ(wupin->Zongshuliang(crystal) - before, 1);
    EXPECT_EQ(TextAt(Shown(renwu->libaoobjlist)[1], "按钮Button/名称Text"), "40");

    ASSERT_TRUE(Click(mianban, "每日任务返回Button"));
    EXPECT_FALSE(mianban->activeSelf());
    // Reopened, the claim still shows.
    ASSERT_TRUE(Click(anniu));
    EXPECT_FALSE(Click(Shown(renwu->libaoobjlist)[0], "按钮Button"));
}

// Bool() yields false and true, so the whole sequence runs twice, each time with a new fixture and
// context.
INSTANTIATE_TEST_SUITE_P(StartOrder, MeirirenwujiemianTest, ::testing::Bool());

}  // namespace
