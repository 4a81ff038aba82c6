/*
 * Builds small object trees, instantiates them and checks what the copies hold and which hooks
 * run. The template tests share RowFixture, whose row refers both into its own subtree and to an
 * object outside it, so that moved and unmoved references show side by side. Linker and Probe
 * record their hook calls in one shared journal, which the tests clear between steps to see only
 * what the next step caused. The live test copies an object that has already run a frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "tests/engine/SceneProbe.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::Journal;
using testing::NewJournal;
using testing::Only;
using testing::Probe;

// A component with plain fields and every kind of reference field.
class Linker : public ComponentOf<Linker> {
public:
    // The journal is a handle to a shared list: a copied Linker carries the same handle, so its
    // hooks land in the list the test holds.
    explicit Linker(Journal journal) : journal_(std::move(journal)) {}

    int value = 0;
    std::string label;
    Ref<Object> inner;
    Ref<Object> outer;
    Ref<Probe> innerProbe;
    Probe* rawProbe = nullptr;
    std::vector<Ref<Object>> rows;

    // Hands over the reference fields, raw pointer and list included, so that a copy's can be
    // pointed at copied objects. Plain fields such as value stay out; a new reference field has to
    // be visited here too.
    void VisitReferences(ReferenceVisitor& visit) override {
        visit(inner);
        visit(outer);
        visit(innerProbe);
        visit(rawProbe);
        visit(rows);
    }

protected:
    void Awake() override { journal_->push_back("linker.Awake"); }
    void Start() override { journal_->push_back("linker.Start"); }

private:
    Journal journal_;
};

// Members are initialised in declaration order and build on earlier ones: ctx before scene, row
// before icon, journal before the components. Moving one up would use a pointer that is not set
// yet.
struct RowFixture {
    Context ctx;
    Scene& scene = ctx.GetScene();
    Journal journal = NewJournal();
    Object* list = scene.CreateObject("list");
    Object* elsewhere = scene.CreateObject("elsewhere");
    Object* row = scene.CreateTemplate("Row");
    Object* icon = scene.CreateObject("Icon", row);
    Object* caption = scene.CreateObject("Caption", icon);
    Linker* linker = row->AddComponent<Linker>(journal);
    Probe* iconProbe = icon->AddComponent<Probe>(journal, "icon");

    RowFixture() {
        row->tag = "RowTag";
        icon->SetActive(false);
        caption->GetTransform().localPosition = Vec3{1, 2, 3};
        caption->GetTransform().localScale = Vec3{2, 0, 1};
        linker->value = 7;
        linker->label = "第一行";
        linker->inner = icon;
        linker->outer = elsewhere;
        linker->innerProbe = iconProbe;
        linker->rawProbe = iconProbe;
        // Two targets inside the row and one outside, so a single list shows both outcomes.
        linker->rows = {icon, caption, elsewhere};
        iconProbe->enabled = false;
        // Takes index 0 in the list, so a copy added last is recognised by index 1.
        scene.CreateObject("existing", list);
    }
};

TEST(InstantiateTemplate, CopiesTheTreeAndItsFieldsAsTheLastChild) {
    RowFixture f;
    Object* copy = f.scene.Instantiate(*f.row, f.list);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetParent(), f.list);
    EXPECT_EQ(copy->GetSiblingIndex(), 1);
    EXPECT_FALSE(copy->IsTemplate());
    EXPECT_EQ(copy->name, "Row");
    EXPECT_EQ(copy->tag, "RowTag");

    Object* icon = copy->Find("Icon");
    Object* caption = copy->Find("Icon/Caption");
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(caption, nullptr);
    EXPECT_NE(icon, f.icon);
    EXPECT_FALSE(icon->activeSelf());  // hidden in the template, hidden in the copy
    // The flag is the caption's own, so the hidden Icon above it does not clear it.
    EXPECT_TRUE(caption->activeSelf());
    EXPECT_EQ(caption->GetTransform().localPosition, (Vec3{1, 2, 3}));
    EXPECT_EQ(caption->GetTransform().localScale, (Vec3{2, 0, 1}));

    auto* linker = copy->GetComponent<Linker>();
    auto* probe = icon->GetComponent<Probe>();
    ASSERT_NE(linker, nullptr);
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(linker->value, 7);
    EXPECT_EQ(linker->label, "第一行");
    EXPECT_FALSE(probe->enabled);
    EXPECT_EQ(probe->Id(), "icon");

    // References into the copied tree move onto the copies; others stay.
    EXPECT_EQ(linker->inner.Get(), icon);
    EXPECT_EQ(linker->innerProbe.Get(), probe);
    EXPECT_EQ(linker->rawProbe, probe);
    ASSERT_EQ(linker->rows.size(), 3u);
    EXPECT_EQ(linker->rows[0].Get(), icon);
    EXPECT_EQ(linker->rows[1].Get(), caption);
    EXPECT_EQ(linker->rows[2].Get(), f.elsewhere);
    EXPECT_EQ(linker->outer.Get(), f.elsewhere);
    // The template keeps its own.
    EXPECT_EQ(f.linker->inner.Get(), f.icon);
    EXPECT_EQ(f.linker->rawProbe, f.iconProbe);

    // Changing the copy leaves the template alone.
    copy->name = "changed";
    linker->value = 9;
    EXPECT_EQ(f.row->name, "Row");
    EXPECT_EQ(f.linker->value, 7);
}

TEST(InstantiateTemplate, CopiesAwakeParentsFirstTemplatesNeverHookedOrListed) {
    RowFixture f;
    EXPECT_THAT(*f.journal, IsEmpty());  // nothing ran on the template
    f.scene.Instantiate(*f.row, f.list);
    // Awake runs even though Icon is inactive and its probe disabled. Both entries come from the
    // copy, since the journal was empty before.
    EXPECT_THAT(*f.journal, ElementsAre("linker.Awake", "icon.Awake"));
    // The template holds a Linker too, so listing it would give 2.
    EXPECT_EQ(f.scene.FindAll<Linker>(true).size(), 1u);
    EXPECT_THAT(f.scene.FindWithTag("RowTag"), ElementsAre(f.list->GetChild(1)));

    f.journal->clear();
    f.scene.RunFrame(1.0f / 60);
    // The copy's probe is disabled and hidden: only the linker starts.
    EXPECT_THAT(*f.journal, ElementsAre("linker.Start"));
    EXPECT_THAT(f.scene.FindAll<Probe>(true),
                ElementsAre(f.list->GetChild(1)->Find("Icon")->GetComponent<Probe>()));
}

TEST(InstantiateLive, CopyOfARunningObjectStartsAfreshAndCanGoUnderItsSource) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    Journal journal = NewJournal();
    Object* source = scene.CreateObject("source");
    Object* child = scene.CreateObject("child", source);
    Probe* probe = source->AddComponent<Probe>(journal, "p");
    child->AddComponent<Probe>(journal, "c");
    scene.RunFrame(1.0f / 60);
    // Set after the frame, so the value to look for in the copy does not depend on what the frame
    // counted.
    probe->updates = 5;

    // A copy nested under its own source: the subtree is copied before it is attached.
    Probe* copied = scene.Instantiate(*probe, source);
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, probe);
    Object* copy = copied->GetObject();
    EXPECT_EQ(copy->GetParent(), source);
    // One child, the copy of "child": had the copy been attached first, it would have found itself
    // among the source's children.
    EXPECT_EQ(copy->ChildCount(), 1);
    EXPECT_EQ(source->ChildCount(), 2);
    EXPECT_EQ(copied->updates, 5);

    journal->clear();
    scene.RunFrame(1.0f / 60);
    // Copies start in creation order, parents first (backwards when the whole run is
    // repeated with the reversed Start pass).
    const std::vector<std::string> starts = Only(journal, "Start");
    if (scene.IsReverseStartOrder()) {
        EXPECT_THAT(starts, ElementsAre("c.Start", "p.Start"));
    } else {
        EXPECT_THAT(starts, ElementsAre("p.Start", "c.Start"));
    }
    // Two probes in the source tree and two in the copy, each updating once in this frame; the
    // first frame's entries were cleared.
    EXPECT_EQ(Only(journal, "Update").size(), 4u);

    // A root copy without a parent.
    Object* root = scene.Instantiate(*child);
    EXPECT_EQ(root->GetParent(), nullptr);
    EXPECT_EQ(scene.GetRoot(scene.RootCount() - 1), root);
}

}  // namespace
}  // namespace engine
