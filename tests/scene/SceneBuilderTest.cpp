#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "scene/SceneBuilder.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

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
    const int roots = scene.RootCount();

    const engine::Ref<engine::Text> before = Title(scene);
    scene.RunFrame(kStep);
    scene.Reload();
    scene.RunFrame(kStep);
    // The old scene went and the builder made a fresh one, not a second copy.
    EXPECT_TRUE(before.IsDestroyed());
    ASSERT_NE(Title(scene), nullptr);
    EXPECT_NE(Title(scene), before.Raw());
    EXPECT_EQ(Title(scene)->text, "星途");
    EXPECT_EQ(scene.RootCount(), roots);
}

}  // namespace
