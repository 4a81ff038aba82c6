/*
 * Checks the object tree of a scene and the component lookups on it. The hierarchy tests build
 * small trees to verify path lookup, sibling order, reparenting and inherited activity, and the
 * component test checks which Probe each lookup returns. Sibling order links them: Find takes the
 * first name match in it, and the depth-first component search follows it. Raw pointers are held
 * throughout, as no test here destroys an object.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "tests/engine/SceneProbe.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::Journal;
using testing::NewJournal;
using testing::Probe;

std::vector<std::string> Names(const std::vector<Object*>& objects) {
    std::vector<std::string> names;
    for (const Object* object : objects) names.push_back(object->name);
    return names;
}

TEST(ObjectHierarchy, FindFollowsChildNamesExactlyFirstMatchInactiveIncluded) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    Object* root = scene.CreateObject("root");
    Object* panel = scene.CreateObject("Panel", root);
    // Two siblings share this name and only the second owns the label, which tells a plain
    // first-match lookup from one that would backtrack.
    Object* firstButton = scene.CreateObject("Button", panel);
    Object* secondButton = scene.CreateObject("Button", panel);
    Object* label = scene.CreateObject("文字", secondButton);
    Object* hidden = scene.CreateObject("Hidden", root);
    hidden->SetActive(false);
    Object* deep = scene.CreateObject("Deep", hidden);

    // Paths start at a child of the object asked. An empty segment matches nothing, so a leading,
    // trailing or doubled slash gives null, as does the empty path.
    const struct {
        const char* path;
        Object* expected;
    } cases[] = {
        {"Panel", panel},
        {"Panel/Button", firstButton},   // first in sibling order
        {"Panel/Button/文字", nullptr},  // the first "Button" has no such child
        {"Hidden/Deep", deep},           // inactive included
        {"panel", nullptr},              // case-sensitive
        {"Panel/", nullptr},
        {"/Panel", nullptr},
        {"Panel//Button", nullptr},
        {"", nullptr},
        {"Missing/Button", nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(root->Find(c.path), c.expected) << c.path;
    EXPECT_EQ(secondButton->Find("文字"), label);

    // With the second Button in front, the path that gave null above now leads to the label.
    secondButton->SetAsFirstSibling();
    EXPECT_EQ(root->Find("Panel/Button/文字"), label);
    // Path() includes the root's own name, whereas a path for root->Find() leaves it out, so the
    // two forms are not interchangeable.
    EXPECT_EQ(label->Path(), "root/Panel/Button/文字");
}

TEST(ObjectHierarchy, SiblingOrderAndReparenting) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    Object* list = scene.CreateObject("list");
    Object* a = scene.CreateObject("a", list);
    Object* b = scene.CreateObject("b", list);
    Object* c = scene.CreateObject("c", list);
    Object* other = scene.CreateObject("other");

    c->SetSiblingIndex(0);
    EXPECT_THAT(Names(list->GetChildren()), ElementsAre("c", "a", "b"));
    // This restores a, b, c; the clamped move of b to index 2 then gives a, c, b.
    c->SetAsLastSibling();
    b->SetSiblingIndex(99);  // clamped: last
    EXPECT_THAT(Names(list->GetChildren()), ElementsAre("a", "c", "b"));
    EXPECT_EQ(b->GetSiblingIndex(), 2);
    // Three children have indices 0 to 2, so both 3 and -1 are out of range and answer null.
    EXPECT_EQ(list->GetChild(3), nullptr);
    EXPECT_EQ(list->GetChild(-1), nullptr);

    // A new parent takes the child last and keeps its placement.
    a->GetTransform().localPosition = Vec3{3, 4, 0};
    // The new parent needs an earlier child, as first and last place would otherwise look the
    // same.
    scene.CreateObject("x", other);
    a->SetParent(other);
    EXPECT_THAT(Names(other->GetChildren()), ElementsAre("x", "a"));
    EXPECT_EQ(a->GetParent(), other);
    EXPECT_EQ(a->GetTransform().localPosition, (Vec3{3, 4, 0}));
    EXPECT_EQ(list->ChildCount(), 2);

    // Nothing moves under itself; to root and back.
    other->SetParent(a);
    // The object a is already a child of other, so the move would close a cycle; it is ignored and
    // other stays at root level.
    EXPECT_EQ(other->GetParent(), nullptr);
    a->SetParent(nullptr);
    EXPECT_EQ(a->GetParent(), nullptr);
    EXPECT_EQ(scene.GetRoot(scene.RootCount() - 1), a);
}

TEST(ObjectHierarchy, ActiveInHierarchyNeedsEveryAncestor) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    Object* top = scene.CreateObject("top");
    Object* mid = scene.CreateObject("mid", top);
    Object* leaf = scene.CreateObject("leaf", mid);
    const struct {
        bool top, mid, leaf, expected;
    } cases[] = {
        {true, true, true, true},   {false, true, true, false},   {true, false, true, false},
        {true, true, false, false}, {false, false, false, false},
    };
    for (const auto& c : cases) {
        // The same three objects serve all cases, so every flag is set each time to keep one case
        // from leaking into the next.
        top->SetActive(c.top);
        mid->SetActive(c.mid);
        leaf->SetActive(c.leaf);
        // The result is the AND of the three flags: with mid off, the leaf is inactive in the
        // hierarchy while activeSelf() still reports its own true.
        EXPECT_EQ(leaf->ActiveInHierarchy(), c.expected) << c.top << c.mid << c.leaf;
        EXPECT_EQ(leaf->activeSelf(), c.leaf);
    }
}

TEST(ObjectComponents, LookupsOwnObjectFirstThenDepthFirst) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    Journal journal = NewJournal();
    Object* root = scene.CreateObject("root");
    Object* first = scene.CreateObject("first", root);
    Object* firstChild = scene.CreateObject("firstChild", first);
    Object* second = scene.CreateObject("second", root);
    // This Probe is added before the deeper one, so tree order and order of creation give
    // different answers.
    Probe* inSecond = second->AddComponent<Probe>(journal, "second");
    Probe* inFirstChild = firstChild->AddComponent<Probe>(journal, "firstChild");

    // Depth-first in sibling order, not creation order.
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), inFirstChild);
    EXPECT_THAT(root->GetComponentsInChildren<Probe>(), ElementsAre(inFirstChild, inSecond));
    // Switching off the parent hides firstChild's Probe from the default lookup even though
    // firstChild itself stays on; passing true finds it again.
    first->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), inSecond);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(true), inFirstChild);

    // Components on the object itself come before those of descendants, and several on one object
    // are listed in the order they were added.
    Probe* own = root->AddComponent<Probe>(journal, "own");
    Probe* own2 = root->AddComponent<Probe>(journal, "own2");
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), own);
    EXPECT_THAT(root->GetComponents<Probe>(), ElementsAre(own, own2));
    EXPECT_EQ(own->GetComponent<Probe>(), own);
    // Base types match derived components.
    EXPECT_EQ(root->GetComponent<Component>(), own);
    // GetComponent looks only at the object itself, so the Probe on its child is not found.
    EXPECT_EQ(first->GetComponent<Probe>(), nullptr);
}

}  // namespace
}  // namespace engine
