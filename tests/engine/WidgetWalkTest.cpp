#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/WidgetWalk.h"
#include "engine/Widgets.h"

namespace engine {
namespace {

class WidgetWalkTest : public ::testing::Test {
protected:
    Context ctx;
    Scene& scene = ctx.GetScene();
    Object* canvas = scene.CreateObject("canvas");

    // A full screen stretched over the reference screen.
    Object* Screen(const std::string& name) {
        Object* screen = scene.CreateObject(name, canvas);
        screen->GetTransform().SetAnchors({0, 0}, {1, 1});
        return screen;
    }
    // An object on `parent` whose rectangle is `rect`, counted from the parent's
    // lower-left corner: on a full screen, its screen rectangle.
    Object* Box(const std::string& name, Object* parent, Rect rect) {
        Object* box = scene.CreateObject(name, parent);
        box->GetTransform().SetAnchors({0, 0}, {0, 0});
        box->GetTransform().SetPivot({0, 0});
        box->GetTransform().SetAnchoredPosition(rect.min);
        box->GetTransform().SetSizeDelta({rect.Width(), rect.Height()});
        return box;
    }
    Image* Cover(Object* object) {
        auto* image = object->AddComponent<Image>();
        image->raycastTarget = true;
        return image;
    }

    // Each showing widget's object name and whether it is covered, in draw order.
    std::vector<std::pair<std::string, bool>> Walked() {
        std::vector<std::pair<std::string, bool>> out;
        for (const WalkedWidget& w : WalkWidgets(scene))
            out.emplace_back(w.widget->GetObject()->name, w.covered);
        return out;
    }
};

// One picture that takes clicks over (100, 100)-(500, 500), drawn after most of the
// widgets of the fixture.
TEST_F(WidgetWalkTest, AnImageThatTakesClicksHidesWhatItWhollyCoversDrawnBeforeIt) {
    Object* screen = Screen("screen");
    struct Case {
        std::string name;
        Rect rect;
        bool covered;
    };
    const std::vector<Case> cases{
        {"inside", {{200, 200}, {300, 300}}, true},
        {"same edges", {{100, 100}, {500, 500}}, true},
        {"partly", {{400, 400}, {600, 600}}, false},
        {"outside", {{600, 600}, {700, 700}}, false},
        {"point inside", {{250, 250}, {250, 250}}, true},
        {"point on an edge", {{300, 100}, {300, 100}}, true},
        {"line inside", {{150, 300}, {450, 300}}, true},
        {"point outside", {{50, 50}, {50, 50}}, false},
    };
    for (const Case& c : cases) Box(c.name, screen, c.rect)->AddComponent<Button>();
    // Not laid out on the screen: no cover reaches it.
    scene.CreateObject("no rectangle", canvas)->AddComponent<Text>()->text = "title";
    Image* cover = Cover(Box("cover", screen, {{100, 100}, {500, 500}}));
    // Drawn after the cover, so in front of it.
    Box("in front", screen, {{200, 200}, {300, 300}})->AddComponent<Text>();

    const auto expected = [&](bool coverWorks) {
        std::vector<std::pair<std::string, bool>> out;
        for (const Case& c : cases) out.emplace_back(c.name, coverWorks && c.covered);
        out.emplace_back("cover", false);
        out.emplace_back("in front", false);
        out.emplace_back("no rectangle", false);
        return out;
    };
    EXPECT_EQ(Walked(), expected(true));

    // The cover hidden, disabled, not taking clicks or without area hides nothing; shown
    // again it hides the same widgets again.
    cover->GetObject()->SetActive(false);
    std::vector<std::pair<std::string, bool>> hidden = expected(false);
    hidden.erase(hidden.begin() + static_cast<std::ptrdiff_t>(cases.size()));
    EXPECT_EQ(Walked(), hidden);
    cover->GetObject()->SetActive(true);
    EXPECT_EQ(Walked(), expected(true));
    cover->raycastTarget = false;
    EXPECT_EQ(Walked(), expected(false));
    cover->raycastTarget = true;
    cover->GetObject()->GetTransform().SetHeight(0);
    EXPECT_EQ(Walked(), expected(false));
}

TEST_F(WidgetWalkTest, DrawOrderPutsAPanelsOwnControlsAndLaterSiblingsInFront) {
    // The town first, with a row of a list pushed far below the screen's edge.
    Object* town = Screen("town");
    Cover(town);
    Box("town button", town, {{100, 400}, {200, 450}})->AddComponent<Button>();
    Box("row below the screen", town, {{100, -3000}, {200, -2950}})->AddComponent<Text>();

    // A popup over the town with its own background, a widget on the same object before
    // that background, and a child control.
    Object* popup = Box("popup", town, {{0, 300}, {600, 900}});
    popup->AddComponent<Text>();
    Cover(popup);
    Box("popup button", popup, {{100, 100}, {200, 150}})->AddComponent<Button>();

    // A later full screen with a panel of its own.
    Object* fight = Screen("fight");
    Cover(fight);
    Object* panel = Box("panel", fight, {{0, 0}, {600, 600}});
    Box("fight button", panel, {{100, 100}, {200, 150}})->AddComponent<Button>();

    const std::vector<std::pair<std::string, bool>> inFight{
        {"town", true},   {"town button", true},   {"row below the screen", true},
        {"popup", true},  {"popup", true},         {"popup button", true},
        {"fight", false}, {"fight button", false},
    };
    EXPECT_EQ(Walked(), inFight);

    // Without the later screen the town shows, but not what its popup covers, the
    // popup's own text included: it comes before the background on the same object.
    fight->SetActive(false);
    const std::vector<std::pair<std::string, bool>> inTown{
        {"town", false}, {"town button", true}, {"row below the screen", false},
        {"popup", true}, {"popup", false},      {"popup button", false},
    };
    EXPECT_EQ(Walked(), inTown);

    // The popup closed, the town shows whole again.
    popup->SetActive(false);
    for (const auto& [name, covered] : Walked()) EXPECT_FALSE(covered) << name;
}

}  // namespace
}  // namespace engine
