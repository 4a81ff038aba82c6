/*
 * Builds the real scene with `SceneBuilder::Install` and checks that the objects the game later
 * looks up exist, carry the right components and start shown or hidden as they should. The first
 * test concerns the life of the scene: a reload must replace everything and double nothing. The
 * second goes through the skill screens, the button templates and the tip popup after one frame,
 * since some of the state is applied only then. Templates are checked by child path, because code
 * that copies them finds their parts by these names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/Zhandou.h"
#include "core/Changanrenwuwenben.h"
#include "core/Wenjian.h"
#include "engine/Button.h"
#include "engine/Context.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "runs/Duorenzhandou.h"
#include "scene/SceneBuilder.h"
#include "skills/SkillClass.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

// Looks the title up afresh on every call, as a reload destroys the earlier object. A missing
// canvas, child or component gives null, which the callers assert on before they read the text.
engine::Text* Title(engine::Scene& scene) {
    engine::Object* canvas = scene.FindByName("Canvas");
    if (canvas == nullptr) return nullptr;
    engine::Object* title = canvas->Find("Title");
    return title == nullptr ? nullptr : title->GetComponent<engine::Text>();
}

TEST(SceneBuilder, BuildsTheCanvasWithTheTitleAndRebuildsItOnReload) {
    engine::Context ctx;
    engine::Scene& scene = ctx.GetScene();
    SceneBuilder::Install(scene);
    ASSERT_NE(Title(scene), nullptr);
    EXPECT_EQ(Title(scene)->text, "星途");
    // The number of root objects is the measure for the reload: a builder that added its objects
    // to the old ones would raise it, even with a correct title.
    const int roots = scene.RootCount();

    // A reference is kept and not a plain pointer, since it can still be asked after the reload
    // whether its target was destroyed.
    const engine::Ref<engine::Text> before = Title(scene);
    scene.RunFrame(kStep);
    scene.Reload();
    // The reload is followed by a frame before anything is checked, because the exchange of the
    // scene happens in the frame and not in `Reload` itself.
    scene.RunFrame(kStep);
    // The old scene went and the builder made a fresh one, not a second copy.
    EXPECT_TRUE(before.IsDestroyed());
    ASSERT_NE(Title(scene), nullptr);
    EXPECT_NE(Title(scene), before.Raw());
    EXPECT_EQ(Title(scene)->text, "星途");
    EXPECT_EQ(scene.RootCount(), roots);
}

// Each path names a child the game looks up, with the widget it must carry.
template <class T>
void Has(const engine::Object* root, const std::string& path) {
    // All failures in this helper report the same lines, so the trace adds the root and path that
    // were being checked.
    SCOPED_TRACE(root->name + "/" + path);
    // An empty path stands for the root itself, which is needed for a template whose button sits
    // on its top object.
    const engine::Object* child = path.empty() ? root : root->Find(path);
    // In a helper the assertion leaves only the helper, so one missing child does not keep the
    // test from going on to the next path.
    ASSERT_NE(child, nullptr);
    EXPECT_NE(child->GetComponent<T>(), nullptr);
}

// The skill screens, the tip popup and the templates are wired as the game reads them,
// and only what the player should see at the start shows.
TEST(SceneBuilder, WiresTheSkillScreensTheTipAndTheirTemplates) {
    engine::Context ctx;
    engine::Scene& scene = ctx.GetScene();
    // With the order of the first frame's Start calls reversed, wiring that works only when one
    // particular component starts first would show up here.
    scene.SetReverseStartOrder(true);
    SceneBuilder::Install(scene);
    scene.RunFrame(kStep);

    SkillClass* skill = SkillClass::Instance();
    for (const engine::Ref<engine::Object>* panel :
         {&skill->Xuanzejinengbeijing, &skill->tihuanbeijing, &skill->jinengshuomingbeijing,
          &skill->Teshujinengbeijing}) {
        ASSERT_NE(panel->Get(), nullptr);
        EXPECT_FALSE((*panel)->activeSelf()) << (*panel)->name;
    }
    for (const engine::Ref<engine::Object>* obj : {&skill->xuexijinengcontent, &skill->content,
                                                   &skill->shifangjinengncontent, &skill->Teshujinengcontent})
        ASSERT_NE(obj->Get(), nullptr);
    // Existing is not enough for this container: it has to be visible from the start, together
    // with all its parents, while the panels above wait hidden.
    EXPECT_TRUE(skill->shifangjinengncontent->ActiveInHierarchy());
    ASSERT_NE(skill->yijianxuexitoggle.Get(), nullptr);
    ASSERT_NE(skill->tihuanfanhuibutton.Get(), nullptr);
    ASSERT_NE(skill->jinengshuomingtext.Get(), nullptr);
    // The toggle's first-frame state is applied to its label.
    EXPECT_EQ(skill->yijianxuexitext->text, "消耗刷新次数\n一键学习技能");

    const engine::Object* xuexi = skill->xuexijinengmuban.Get();
    ASSERT_NE(xuexi, nullptr);
    EXPECT_TRUE(xuexi->IsTemplate());
    Has<engine::Text>(xuexi, "技能文本text");
    Has<engine::Button>(xuexi, "选择button");
    Has<engine::Text>(xuexi, "选择button/Text");
    Has<engine::Button>(xuexi, "技能说明button");
    Has<Changanrenwuwenben>(xuexi, "长按任务图标Image");
    // The long-press mark is present in the template but hidden, so a copy does not show it from
    // the beginning.
    EXPECT_FALSE(xuexi->Find("长按任务图标Image")->activeSelf());
    const auto* changan = xuexi->Find("长按任务图标Image")->GetComponent<Changanrenwuwenben>();
    EXPECT_NE(changan->obj.Get(), nullptr);
    EXPECT_NE(changan->renwumubiao.Get(), nullptr);
    // 0.5 has an exact binary form, so the exact comparison holds without a tolerance.
    EXPECT_EQ(changan->changanshijian, 0.5f);

    const engine::Object* tihuan = skill->tihuanjinengmuban.Get();
    ASSERT_NE(tihuan, nullptr);
    Has<engine::Button>(tihuan, "替换技能button");
    Has<engine::Text>(tihuan, "替换技能button/名称Text");

    const engine::Object* anniu = Duorenzhandou::Instance()->jinenganniumuban.Get();
    ASSERT_NE(anniu, nullptr);
    // The skill button's template carries its `Button` on the root, unlike the general button
    // template below, where it sits on the child 按钮Button.
    Has<engine::Button>(anniu, "");
    for (const char* text : {"按钮text", "技能冷却text", "法力消耗text", "充能text"})
        Has<engine::Text>(anniu, text);
    for (const char* image : {"冷却遮罩", "充能上限Image", "充能上限Image/充能图片Image"})
        Has<engine::Image>(anniu, image);

    const engine::Object* button = Wenjian::Instance()->anniu.Get();
    ASSERT_NE(button, nullptr);
    Has<engine::Button>(button, "按钮Button");
    Has<engine::Text>(button, "按钮Button/名称Text");

    // The tip shows on request and closes with its own button.
    Zhandou* zhandou = Zhandou::Instance();
    ASSERT_NE(zhandou->Tishibeijingobj.Get(), nullptr);
    EXPECT_FALSE(zhandou->Tishibeijingobj->activeSelf());
    zhandou->Xianshitishi("刷新次数不足", nullptr);
    EXPECT_TRUE(zhandou->Tishibeijingobj->ActiveInHierarchy());
    EXPECT_EQ(zhandou->Tishitext->text, "刷新次数不足");
    // `Click` also reports whether the button took the click, so a close button that is present
    // but not usable fails here and not at the check after it.
    ASSERT_TRUE(zhandou->Tishibeijingobj->Find("关闭Button")->GetComponent<engine::Button>()->Click());
    EXPECT_FALSE(zhandou->Tishibeijingobj->activeSelf());
}

}  // namespace
