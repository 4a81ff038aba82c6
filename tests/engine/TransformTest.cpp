#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/Context.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Transform.h"

namespace engine {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(TransformRect, OffsetsFollowPivotPositionAndSize) {
    struct Case {
        Vec2 pivot, position, size, offsetMin, offsetMax;
    };
    const Case cases[] = {
        {{0.5f, 0.5f}, {0, 0}, {100, 40}, {-50, -20}, {50, 20}},
        {{0.0f, 0.5f}, {10, 5}, {100, 40}, {10, -15}, {110, 25}},
        {{1.0f, 0.0f}, {-5, 7}, {30, 10}, {-35, 7}, {-5, 17}},
    };
    for (const Case& c : cases) {
        Transform t;
        t.SetPivot(c.pivot);
        t.SetAnchoredPosition(c.position);
        t.SetSizeDelta(c.size);
        EXPECT_TRUE(t.HasRect());
        EXPECT_EQ(t.OffsetMin(), c.offsetMin);
        EXPECT_EQ(t.OffsetMax(), c.offsetMax);
    }
}

TEST(TransformRect, SettingOneCornerKeepsTheOther) {
    for (Vec2 pivot : {Vec2{0.5f, 0.5f}, Vec2{0.0f, 0.5f}, Vec2{0.25f, 1.0f}}) {
        Transform t;
        t.SetPivot(pivot);
        t.SetAnchoredPosition({20, -30});
        t.SetSizeDelta({200, 80});

        const Vec2 top = t.OffsetMax();
        t.SetOffsetMin({-100, -90});
        EXPECT_EQ(t.OffsetMin(), (Vec2{-100, -90}));
        EXPECT_EQ(t.OffsetMax(), top);
        EXPECT_EQ(t.SizeDelta(), (Vec2{top.x + 100, top.y + 90}));

        const Vec2 bottom = t.OffsetMin();
        t.SetOffsetMax({300, 50});
        EXPECT_EQ(t.OffsetMax(), (Vec2{300, 50}));
        EXPECT_EQ(t.OffsetMin(), bottom);
    }
}

TEST(TransformRect, AnchoredPositionIsTheLocalXAndYAndHeightKeepsWidth) {
    Transform t;
    EXPECT_FALSE(t.HasRect());
    t.localPosition = {3, 4, 5};
    EXPECT_EQ(t.AnchoredPosition(), (Vec2{3, 4}));
    t.SetAnchoredPosition({-260, 65});
    EXPECT_EQ(t.localPosition, (Vec3{-260, 65, 5}));

    t.SetSizeDelta({150, 50});
    t.SetHeight(830);
    EXPECT_EQ(t.SizeDelta(), (Vec2{150, 830}));
    t.SetWidth(0);
    EXPECT_EQ(t.SizeDelta(), (Vec2{0, 830}));
}

TEST(TransformRect, SizeSpansTheParentBetweenStretchedAnchors) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    Object* panel = scene.CreateObject("panel");
    panel->GetTransform().SetSizeDelta({400, 300});
    Object* content = scene.CreateObject("content", panel);
    content->GetTransform().SetAnchors({0, 0}, {1, 1});
    content->GetTransform().SetSizeDelta({-20, 0});
    Object* half = scene.CreateObject("half", content);
    half->GetTransform().SetAnchors({0, 0.5f}, {0.5f, 0.5f});

    EXPECT_EQ(Transform::RectSize(*content), (Vec2{380, 300}));
    EXPECT_EQ(Transform::RectSize(*half), (Vec2{190, 0}));

    // A root's stretched anchors span the reference screen.
    Object* screen = scene.CreateObject("screen");
    screen->GetTransform().SetAnchors({0, 0}, {1, 1});
    EXPECT_EQ(Transform::RectSize(*screen), Transform::kReferenceScreen);
}

// Rectangles on the reference screen (1080 x 1920, lower-left at 0, 0) through parents of
// every kind of placement.
TEST(TransformRect, ScreenRectComposesAnchorsPivotPositionSizeAndScaleOfEveryParent) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    // A root without a rectangle, moved: its children's anchors span the reference screen
    // centred on it.
    Object* canvas = scene.CreateObject("canvas");
    Object* screen = scene.CreateObject("screen", canvas);
    screen->GetTransform().SetAnchors({0, 0}, {1, 1});
    Object* centred = scene.CreateObject("centred", screen);
    centred->GetTransform().SetAnchoredPosition({10, 20});
    centred->GetTransform().SetSizeDelta({100, 40});

    // Held at the screen's lower-left corner by its anchors and pivot, then a child held
    // at that one's upper-right corner.
    Object* corner = scene.CreateObject("corner", screen);
    corner->GetTransform().SetAnchors({0, 0}, {0, 0});
    corner->GetTransform().SetPivot({0, 0});
    corner->GetTransform().SetAnchoredPosition({50, 60});
    corner->GetTransform().SetSizeDelta({200, 100});
    Object* topRight = scene.CreateObject("topRight", corner);
    topRight->GetTransform().SetAnchors({1, 1}, {1, 1});
    topRight->GetTransform().SetPivot({1, 1});
    topRight->GetTransform().SetSizeDelta({20, 10});
    // Stretched over the left half of its parent, less 5 on each side.
    Object* half = scene.CreateObject("half", corner);
    half->GetTransform().SetAnchors({0, 0}, {0.5f, 1});
    half->GetTransform().SetOffsetMin({5, 5});
    half->GetTransform().SetOffsetMax({-5, -5});

    // Doubled about its pivot, which doubles its child's offset and size too.
    Object* grown = scene.CreateObject("grown", screen);
    grown->GetTransform().SetSizeDelta({100, 100});
    grown->GetTransform().localScale = {2, 2, 1};
    Object* inGrown = scene.CreateObject("inGrown", grown);
    inGrown->GetTransform().SetAnchoredPosition({25, 0});
    inGrown->GetTransform().SetSizeDelta({10, 10});

    // Turned 180° about the vertical axis about a pivot at its left edge: it now reaches
    // to the left of that pivot, and so does its child.
    Object* mirrored = scene.CreateObject("mirrored", screen);
    mirrored->GetTransform().SetPivot({0, 0.5f});
    mirrored->GetTransform().SetSizeDelta({300, 80});
    mirrored->GetTransform().localEulerAngles = {0, 180, 0};
    Object* inMirrored = scene.CreateObject("inMirrored", mirrored);
    inMirrored->GetTransform().SetAnchoredPosition({100, 0});
    inMirrored->GetTransform().SetSizeDelta({20, 20});

    struct Case {
        const Object* object;
        Rect rect;
    };
    const Case cases[] = {
        {screen, {{0, 0}, {1080, 1920}}},       {centred, {{500, 960}, {600, 1000}}},
        {corner, {{50, 60}, {250, 160}}},       {topRight, {{230, 150}, {250, 160}}},
        {half, {{55, 65}, {145, 155}}},         {grown, {{440, 860}, {640, 1060}}},
        {inGrown, {{580, 950}, {600, 970}}},    {mirrored, {{240, 920}, {540, 1000}}},
        {inMirrored, {{280, 950}, {300, 970}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object->name);
        const std::optional<Rect> rect = Transform::ScreenRect(*c.object);
        ASSERT_TRUE(rect.has_value());
        EXPECT_NEAR(rect->min.x, c.rect.min.x, 1e-3f);
        EXPECT_NEAR(rect->min.y, c.rect.min.y, 1e-3f);
        EXPECT_NEAR(rect->max.x, c.rect.max.x, 1e-3f);
        EXPECT_NEAR(rect->max.y, c.rect.max.y, 1e-3f);
    }

    // Moving a parent without a rectangle moves what lies on it.
    canvas->GetTransform().localPosition = {100, -50, 0};
    EXPECT_EQ(Transform::ScreenRect(*screen), (Rect{{100, -50}, {1180, 1870}}));
    // Objects without a rectangle of their own are not on the screen.
    EXPECT_EQ(Transform::ScreenRect(*canvas), std::nullopt);
    for (const float scale : {NAN, INFINITY, 1e36f}) {
        canvas->GetTransform().localScale = {scale, 1, 1};
        EXPECT_EQ(Transform::ScreenRect(*screen), std::nullopt) << scale;
    }
}

TEST(TransformWorld, ComposesPositionRotationAndScaleOfEveryParent) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    Object* parent = scene.CreateObject("parent");
    parent->GetTransform().localPosition = {10, 0, 0};
    parent->GetTransform().localEulerAngles = {0, 180, 0};
    parent->GetTransform().localScale = {2, 1, 1};
    Object* child = scene.CreateObject("child", parent);
    child->GetTransform().localPosition = {3, 4, 5};

    // Scaled to (6, 4, 5), mirrored to (-6, 4, -5), moved by (10, 0, 0): exact at 180°.
    EXPECT_EQ(Transform::WorldPosition(*child), (Vec3{4, 4, -5}));

    // A grandparent turned 90° about the view axis turns everything below it.
    Object* root = scene.CreateObject("root");
    root->GetTransform().localEulerAngles = {0, 0, 90};
    parent->SetParent(root);
    ExpectNear(Transform::WorldPosition(*child), Vec3{-4, 4, -5});
    ExpectNear(Transform::WorldPosition(*parent), Vec3{0, 10, 0});
}

TEST(TransformWorld, EulerAnglesApplyZThenXThenY) {
    Context ctx;
    Object* parent = ctx.GetScene().CreateObject("parent");
    parent->GetTransform().localEulerAngles = {90, 90, 0};
    Object* child = ctx.GetScene().CreateObject("child", parent);
    child->GetTransform().localPosition = {0, 0, 1};
    // About x first: (0, 0, 1) goes to (0, -1, 0), which the turn about y leaves alone.
    ExpectNear(Transform::WorldPosition(*child), Vec3{0, -1, 0});

    parent->GetTransform().localEulerAngles = {0, 90, 90};
    child->GetTransform().localPosition = {1, 0, 0};
    // About z first: (1, 0, 0) goes to (0, 1, 0), which the turn about y leaves alone.
    ExpectNear(Transform::WorldPosition(*child), Vec3{0, 1, 0});

    parent->GetTransform().ResetRotation();
    EXPECT_EQ(Transform::WorldPosition(*child), (Vec3{1, 0, 0}));
}

TEST(TransformWorld, SettingWorldPositionInvertsTheParents) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    Object* root = scene.CreateObject("root");
    root->GetTransform().localPosition = {-7, 2, 1};
    root->GetTransform().localEulerAngles = {30, 45, 10};
    root->GetTransform().localScale = {0.5f, 2, 3};
    Object* child = scene.CreateObject("child", root);
    Object* leaf = scene.CreateObject("leaf", child);
    child->GetTransform().localPosition = {1, 1, 1};
    child->GetTransform().localScale = {1.5f, 1.5f, 1.5f};

    const Vec3 target{12.5f, -3, 8};
    ASSERT_TRUE(Transform::SetWorldPosition(*leaf, target));
    ExpectNear(Transform::WorldPosition(*leaf), target);

    // A root's world position is its local one.
    ASSERT_TRUE(Transform::SetWorldPosition(*root, {1, 2, 3}));
    EXPECT_EQ(root->GetTransform().localPosition, (Vec3{1, 2, 3}));

    // A flattened parent cannot be inverted: the leaf stays where it was.
    child->GetTransform().localScale = {1, 0, 1};
    const Vec3 before = leaf->GetTransform().localPosition;
    EXPECT_FALSE(Transform::SetWorldPosition(*leaf, target));
    EXPECT_EQ(leaf->GetTransform().localPosition, before);
}

}  // namespace
}  // namespace engine
