/*
 * Runs a real scene frame by frame and checks the order of what it calls and what can still be
 * reached afterwards. Probes write their hooks into a shared journal, and a test clears it between
 * steps so that the next comparison covers just the frames since then. A frame goes through Start,
 * Update, posted jobs, delays, routines and destroys, with a requested reload carried out at its
 * end, and many expected lists rest on that order. Destroyed things are held through Ref, which
 * tells that they are gone while their memory can still be read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Context.h"
#include "engine/Log.h"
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

constexpr float kStep = 1.0f / 60.0f;

TEST(SceneLifecycle, AwakeAtOnceStartBeforeFirstUpdateThenUpdateEveryFrame) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    Journal journal = NewJournal();
    // Created before a, but its component comes later, and the Update order follows the
    // components: a before h.
    Object* hidden = scene.CreateObject("hidden");
    hidden->SetActive(false);

    scene.CreateObject("a")->AddComponent<Probe>(journal, "a");
    // Awake runs inside AddComponent, whatever the active flag.
    Probe* h = hidden->AddComponent<Probe>(journal, "h");
    EXPECT_THAT(*journal, ElementsAre("a.Awake", "h.Awake"));

    journal->clear();
    scene.RunFrame(kStep);
    scene.RunFrame(kStep);
    EXPECT_THAT(*journal, ElementsAre("a.Start", "a.Update", "a.Update"));

    // Shown later: Start in the first frame it is active, before its first Update.
    journal->clear();
    hidden->SetActive(true);
    scene.RunFrame(kStep);
    EXPECT_THAT(*journal, ElementsAre("h.Start", "a.Update", "h.Update"));

    // Disabled or hidden: no Update, state kept; back on: updates again, no second Start.
    journal->clear();
    h->enabled = false;
    scene.RunFrame(kStep);
    h->enabled = true;
    hidden->SetActive(false);
    scene.RunFrame(kStep);
    hidden->SetActive(true);
    scene.RunFrame(kStep);
    // Three frames: h misses the first through its own flag and the second through its object's,
    // so it updates only in the third.
    EXPECT_THAT(*journal, ElementsAre("a.Update", "a.Update", "a.Update", "h.Update"));
    EXPECT_EQ(h->updates, 2);
}

TEST(SceneLifecycle, ComponentsMadeDuringAFrameUpdateFromTheNextOne) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    Journal journal = NewJournal();
    Probe* maker = scene.CreateObject("maker")->AddComponent<Probe>(journal, "maker");
    // Runs while the scene is inside its Start pass, which therefore has to reach components that
    // are added to it on the way.
    maker->onStart = [&](Probe& self) { self.GetObject()->AddComponent<Probe>(journal, "fromStart"); };
    maker->onUpdate = [&](Probe& self) {
        // The probe counts before it calls the hook, so 1 means the first frame; without the test
        // each frame would add another component.
        if (self.updates == 1) self.GetObject()->AddComponent<Probe>(journal, "fromUpdate");
    };

    scene.RunFrame(kStep);
    // Made in the Start pass: starts in it, but first updates next frame. Made in
    // Update: Awake at once, Start and Update next frame.
    EXPECT_THAT(*journal, ElementsAre("maker.Awake", "maker.Start", "fromStart.Awake", "fromStart.Start",
                                      "maker.Update", "fromUpdate.Awake"));
    journal->clear();
    scene.RunFrame(kStep);
    EXPECT_THAT(*journal,
                ElementsAre("fromUpdate.Start", "maker.Update", "fromStart.Update", "fromUpdate.Update"));
}

TEST(SceneLifecycle, ReversedStartPassRunsStartsBackwards) {
    // Start runs once per component, so each direction needs a scene of its own, with the order
    // set before the first frame.
    for (bool reversed : {false, true}) {
        Context ctx;
        Scene& scene = ctx.GetScene();
        scene.SetReverseStartOrder(reversed);
        Journal journal = NewJournal();
        for (const char* id : {"a", "b", "c"}) scene.CreateObject(id)->AddComponent<Probe>(journal, id);
        scene.RunFrame(kStep);
        if (reversed) {
            EXPECT_THAT(Only(journal, "Start"), ElementsAre("c.Start", "b.Start", "a.Start"));
        } else {
            EXPECT_THAT(Only(journal, "Start"), ElementsAre("a.Start", "b.Start", "c.Start"));
        }
        // Update keeps creation order either way.
        EXPECT_THAT(Only(journal, "Update"), ElementsAre("a.Update", "b.Update", "c.Update"));
    }
}

TEST(SceneLifecycle, ExceptionsFromHooksAreLoggedAndTheFrameGoesOn) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    Journal journal = NewJournal();
    Probe* bad = scene.CreateObject("bad")->AddComponent<Probe>(journal, "bad");
    Probe* good = scene.CreateObject("good")->AddComponent<Probe>(journal, "good");
    bad->onStart = [](Probe&) { throw std::runtime_error("start broke"); };
    bad->onUpdate = [](Probe&) { throw std::runtime_error("update broke"); };
    // Posted jobs are guarded like hooks, and for logic_error as well as runtime_error.
    scene.Post([] { throw std::logic_error("posted broke"); });

    scene.RunFrame(kStep);
    scene.RunFrame(kStep);
    EXPECT_EQ(good->updates, 2);
    EXPECT_EQ(bad->updates, 2);  // a throwing Update is still called next frame
    // One Start from each probe: the journal entry is written before the throw, so a second try at
    // bad's Start would show up as a third.
    EXPECT_EQ(Only(journal, "Start").size(), 2u);
    const LogBook& log = ctx.GetLog();
    EXPECT_TRUE(log.Contains("start broke"));
    EXPECT_TRUE(log.Contains("update broke"));
    EXPECT_TRUE(log.Contains("posted broke"));
    EXPECT_EQ(log.Count(LogLevel::Error, "update broke"), 2u);
}

TEST(SceneDestroy, DeferredToTheFrameEndThenDetachedAndInert) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    Journal journal = NewJournal();
    Object* panel = scene.CreateObject("panel");
    Object* row = scene.CreateObject("row", panel);
    Object* cell = scene.CreateObject("cell", row);
    row->tag = "Row";
    row->AddComponent<Probe>(journal, "row");
    cell->AddComponent<Probe>(journal, "cell");
    // Sits on panel, outside the subtree it destroys, so it survives and is the one probe found
    // afterwards.
    Probe* killer = panel->AddComponent<Probe>(journal, "panel");
    Ref<Object> rowRef = row;
    Ref<Probe> cellProbe = cell->GetComponent<Probe>();

    bool seenDuringFrame = false;
    killer->onUpdate = [&](Probe& self) {
        if (self.updates != 1) return;
        scene.Destroy(row);
        scene.Destroy(row);  // twice is harmless
        // Still there until the frame ends.
        seenDuringFrame = panel->Find("row/cell") == cell && panel->ChildCount() == 1 &&
                          scene.FindAll<Probe>().size() == 3 && scene.FindWithTag("Row").size() == 1 &&
                          !rowRef.IsDestroyed() && row->IsPendingDestroy() && cell->IsPendingDestroy();
    };
    scene.RunFrame(kStep);
    EXPECT_TRUE(seenDuringFrame);
    // Subtree goes in order, once.
    EXPECT_THAT(Only(journal, "OnDestroy"), ElementsAre("row.OnDestroy", "cell.OnDestroy"));

    EXPECT_TRUE(rowRef.IsDestroyed());
    EXPECT_EQ(rowRef.Get(), nullptr);
    EXPECT_TRUE(cellProbe.IsDestroyed());
    EXPECT_EQ(panel->ChildCount(), 0);
    EXPECT_EQ(panel->Find("row"), nullptr);
    EXPECT_EQ(scene.FindAll<Probe>(true).size(), 1u);
    EXPECT_THAT(scene.FindWithTag("Row"), IsEmpty());
    EXPECT_EQ(scene.FindByName("cell"), nullptr);

    // Writes through the handles reach nothing anyone sees; nothing is called again.
    rowRef->SetActive(false);
    rowRef->name = "renamed";
    rowRef->SetParent(panel);
    EXPECT_EQ(panel->ChildCount(), 0);
    EXPECT_EQ(rowRef->GetParent(), nullptr);
    EXPECT_EQ(rowRef->ChildCount(), 0);
    EXPECT_EQ(cellProbe->GetObject()->name, "cell");  // memory stays valid
    // Raw gives the old pointer where Get gives null, so this hands a destroyed object back to the
    // scene; it must be ignored, without a second OnDestroy.
    scene.Destroy(rowRef.Raw());
    scene.RunFrame(kStep);
    EXPECT_EQ(Only(journal, "OnDestroy").size(), 2u);
    // The one update is from the first frame: row and cell got their probes before panel did, so
    // theirs ran before the destroy was asked for.
    EXPECT_EQ(cellProbe->updates, 1);
}

// Start comes before the destroy step in a frame, so a pending destroy has to keep the component
// out of the Start pass. OnDestroy is still owed, since Awake has run.
TEST(SceneDestroy, StartNeverRunsForAComponentDestroyedFirst) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    Journal journal = NewJournal();
    Object* doomed = scene.CreateObject("doomed");
    doomed->AddComponent<Probe>(journal, "d");
    doomed->Destroy();
    scene.RunFrame(kStep);
    EXPECT_THAT(*journal, ElementsAre("d.Awake", "d.OnDestroy"));
}

TEST(SceneDestroy, SingleComponentGoesAndItsObjectStays) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    Journal journal = NewJournal();
    Object* object = scene.CreateObject("o");
    Probe* first = object->AddComponent<Probe>(journal, "first");
    object->AddComponent<Probe>(journal, "second");
    Ref<Probe> firstRef = first;
    scene.Destroy(first);
    EXPECT_EQ(object->GetComponent<Probe>(), first);  // still there this frame
    scene.RunFrame(kStep);
    EXPECT_TRUE(firstRef.IsDestroyed());
    EXPECT_FALSE(object->IsDestroyed());
    // An ASSERT, as the next line would dereference null if both components had gone.
    ASSERT_EQ(object->ComponentCount(), 1);
    EXPECT_EQ(object->GetComponent<Probe>()->Id(), "second");
    EXPECT_EQ(firstRef->GetObject(), object);
    EXPECT_THAT(Only(journal, "OnDestroy"), ElementsAre("first.OnDestroy"));
}

TEST(SceneDestroy, DestroysAskedInOnDestroyHappenInTheSameStep) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    Journal journal = NewJournal();
    Probe* a = scene.CreateObject("a")->AddComponent<Probe>(journal, "a");
    Ref<Object> b = scene.CreateObject("b");
    b->AddComponent<Probe>(journal, "b");
    // The destroy step goes on until no requests are left; if b waited for another frame, the
    // single RunFrame here would leave it alive.
    a->onDestroy = [&](Probe&) { scene.Destroy(b.Get()); };
    a->GetObject()->Destroy();
    scene.RunFrame(kStep);
    EXPECT_THAT(Only(journal, "OnDestroy"), ElementsAre("a.OnDestroy", "b.OnDestroy"));
    EXPECT_TRUE(b->IsDestroyed());
}

TEST(SceneDestroy, TheSubtreeIsFixedWhenItsOnDestroyHooksStart) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    Journal journal = NewJournal();
    Object* safe = scene.CreateObject("safe");
    Object* panel = scene.CreateObject("panel");
    Ref<Object> early = scene.CreateObject("early", panel);
    Ref<Object> late = scene.CreateObject("late", panel);
    Ref<Object> made;
    Probe* probe = panel->AddComponent<Probe>(journal, "panel");
    // By now the frame has settled which objects go. Moving late out is refused and logged, while
    // made joins a parent that is already going and is destroyed in the same step.
    probe->onDestroy = [&](Probe&) {
        late->SetParent(safe);                           // too late: refused
        made = scene.CreateObject("made", early.Get());  // goes with the rest
    };

    // Destroy does not fix the subtree yet: early and late each leave and come back before the
    // frame ends, so both go with panel.
    panel->Destroy();
    early->SetParent(safe);  // moved out before the frame ends: it is no longer part of it
    early->SetParent(panel);
    late->SetParent(nullptr);
    late->SetParent(panel);
    scene.RunFrame(kStep);

    EXPECT_TRUE(late.IsDestroyed());
    EXPECT_TRUE(early.IsDestroyed());
    EXPECT_TRUE(made.IsDestroyed());
    EXPECT_EQ(safe->ChildCount(), 0);
    EXPECT_EQ(safe->Find("late"), nullptr);
    EXPECT_TRUE(ctx.GetLog().Contains("\"late\" is being destroyed"));

    // Before the frame's end a child can still leave a parent whose destroy is pending.
    Object* list = scene.CreateObject("list");
    Ref<Object> row = scene.CreateObject("row", list);
    list->Destroy();
    // The same kind of move as in the hook, but made before the frame ends, so it works and row
    // outlives list.
    row->SetParent(safe);
    scene.RunFrame(kStep);
    EXPECT_FALSE(row.IsDestroyed());
    EXPECT_EQ(safe->Find("row"), row.Get());
}

TEST(SceneQueries, CreationOrderInactiveOnRequestTemplatesNever) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    Journal journal = NewJournal();
    Object* root = scene.CreateObject("root");
    Object* hiddenParent = scene.CreateObject("hiddenParent");
    hiddenParent->SetActive(false);
    // Its component is made before root's although root is the older object; FindAll orders by
    // component, so inner comes first.
    Probe* inHidden = scene.CreateObject("inner", hiddenParent)->AddComponent<Probe>(journal, "inner");
    Probe* first = root->AddComponent<Probe>(journal, "root");
    Object* tmpl = scene.CreateTemplate("Template");
    tmpl->tag = "Back";
    tmpl->AddComponent<Probe>(journal, "template");
    // Shares its tag with the template, so the tag query shows two things: inactive objects are
    // found and templates are not.
    hiddenParent->tag = "Back";

    EXPECT_THAT(scene.FindAll<Probe>(), ElementsAre(first));
    EXPECT_THAT(scene.FindAll<Probe>(true), ElementsAre(inHidden, first));
    EXPECT_EQ(scene.FindFirst<Probe>(), first);
    EXPECT_EQ(scene.FindFirst<Probe>(true), inHidden);
    EXPECT_THAT(scene.FindWithTag("Back"), ElementsAre(hiddenParent));
    EXPECT_EQ(scene.FindByName("inner"), inHidden->GetObject());
    // FindByName looks at inactive objects unless told not to, the reverse of FindAll and
    // FindFirst.
    EXPECT_EQ(scene.FindByName("inner", false), nullptr);
    EXPECT_EQ(scene.FindByName("Template"), nullptr);
    EXPECT_EQ(scene.FindTemplate("Template"), tmpl);

    // No hook ever runs on a template.
    scene.RunFrame(kStep);
    // inner is hidden, so it gets Awake but no Start; the template's probe did not even get Awake
    // when it was added.
    EXPECT_THAT(*journal, ElementsAre("inner.Awake", "root.Awake", "root.Start", "root.Update"));
}

TEST(SceneQueries, WalkIsDepthFirstInSiblingOrderAndSkipsHiddenSubtrees) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    Object* a = scene.CreateObject("a");
    Object* b = scene.CreateObject("b");
    // a2 is made before a1 and then overtaken by SetAsFirstSibling, so a walk in creation order
    // would give the wrong list.
    scene.CreateObject("a2", a);
    Object* a1 = scene.CreateObject("a1", a);
    scene.CreateObject("a1x", a1);
    Object* hidden = scene.CreateObject("hidden", b);
    scene.CreateObject("underHidden", hidden);
    scene.CreateTemplate("template");
    a1->SetAsFirstSibling();
    hidden->SetActive(false);

    std::vector<std::string> visible;
    std::vector<std::string> all;
    scene.Walk([&](Object& o) { visible.push_back(o.Path()); });
    scene.Walk([&](Object& o) { all.push_back(o.name); }, true);
    EXPECT_THAT(visible, ElementsAre("a", "a/a1", "a/a1/a1x", "a/a2", "b"));
    EXPECT_THAT(all, ElementsAre("a", "a1", "a1x", "a2", "b", "hidden", "underHidden"));
}

TEST(SceneFrame, StepOrderUpdateQueueDelaysRoutinesDestroys) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    Journal journal = NewJournal();
    Probe* p = scene.CreateObject("p")->AddComponent<Probe>(journal, "p");
    scene.Post([&] { journal->push_back("posted"); });
    // A delay of 0 is due in the very next frame, but only after the posted jobs.
    p->Delay("d", 0.0, [&] { journal->push_back("delayed"); });
    // The journal is passed by value, so the coroutine frame keeps its own share of it across the
    // wait.
    p->StartRoutine([](Journal j) -> Routine {
        co_await NextFrame{};
        j->push_back("routine");
    }(journal));
    Probe* doomed = scene.CreateObject("doomed")->AddComponent<Probe>(journal, "doomed");
    doomed->GetObject()->Destroy();
    // Drops the Awake entries, so the list below holds just the one frame. doomed adds only
    // OnDestroy, at the end.
    journal->clear();

    scene.RunFrame(kStep);
    EXPECT_THAT(*journal,
                ElementsAre("p.Start", "p.Update", "posted", "delayed", "routine", "doomed.OnDestroy"));

    // Posted while a frame runs: next frame.
    journal->clear();
    // Posted jobs run after Update, so a queue that took new entries during the frame would run
    // this one at once; it has to wait for the next frame.
    p->onUpdate = [&](Probe&) { scene.Post([&] { journal->push_back("posted late"); }); };
    scene.RunFrame(kStep);
    EXPECT_THAT(*journal, ElementsAre("p.Update"));
    p->onUpdate = nullptr;
    scene.RunFrame(kStep);
    EXPECT_THAT(*journal, ElementsAre("p.Update", "p.Update", "posted late"));
}

TEST(SceneFrame, PauseAndQuitReachComponentsActiveInHierarchy) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    Journal journal = NewJournal();
    Object* shown = scene.CreateObject("shown");
    Object* hidden = scene.CreateObject("hidden");
    hidden->SetActive(false);
    shown->AddComponent<Probe>(journal, "s");
    hidden->AddComponent<Probe>(journal, "h");
    scene.RunFrame(kStep);
    journal->clear();

    scene.Pause(true);
    scene.Pause(false);
    scene.Quit();
    // Pause and quit skip the hidden h, but the teardown in Quit calls OnDestroy on it as well.
    EXPECT_THAT(*journal, ElementsAre("s.Pause", "s.Resume", "s.Quit", "s.OnDestroy", "h.OnDestroy"));
    EXPECT_EQ(scene.RootCount(), 0);
    EXPECT_TRUE(scene.IsTearingDown());
}

// A component kept across reloads that points into the scene the builder makes.
class Keeper : public ComponentOf<Keeper> {
public:
    Ref<Object> hud;
    int rewired = 0;
    void AfterReload() override {
        // Read before hud is replaced, as it records what the old handle says once the scene it
        // pointed into is gone.
        hudWasDestroyed = hud.IsDestroyed();
        hud = GetScene()->FindByName("hud");
        ++rewired;
    }
    bool hudWasDestroyed = false;
};

TEST(SceneReload, AtFrameEndKeepsKeptObjectsRebuildsTheRestAndRewires) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    Journal journal = NewJournal();
    int builds = 0;
    // Run by Build and again by the reload; the counter in the id tells hud1 from hud2 in the
    // journal.
    scene.SetBuilder([&](Scene& s) {
        ++builds;
        s.CreateObject("hud")->AddComponent<Probe>(journal, "hud" + std::to_string(builds));
        s.CreateTemplate("row");
    });
    scene.Build();
    // Made outside the builder, so a rebuild does not make a second one.
    Object* keptRoot = scene.CreateObject("kept");
    scene.KeepAcrossLoads(keptRoot);
    keptRoot->AddComponent<Probe>(journal, "kept");
    Keeper* keeper = keptRoot->AddComponent<Keeper>();
    keeper->hud = scene.FindByName("hud");
    Ref<Object> oldHud = scene.FindByName("hud");
    Ref<Object> oldTemplate = scene.FindTemplate("row");
    Probe* caller = oldHud->GetComponent<Probe>();
    // Gets the Starts out of the way, so the journal of the reload frame begins with an Update.
    scene.RunFrame(kStep);

    bool oldSceneAfterCall = false;
    caller->onUpdate = [&](Probe&) {
        scene.Reload();
        scene.Reload();  // ignored
        // Code after the call still runs on the old scene.
        oldSceneAfterCall = !oldHud.IsDestroyed() && scene.FindByName("hud") == oldHud.Raw();
    };
    journal->clear();
    EXPECT_EQ(scene.ReloadCount(), 0);
    scene.RunFrame(kStep);

    EXPECT_TRUE(oldSceneAfterCall);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(scene.ReloadCount(), 1);
    // The request only marks the scene: kept still updates in that frame. Then the old hud goes,
    // the builder makes the new one, and AfterReload comes last, when there is something to find.
    EXPECT_THAT(*journal, ElementsAre("hud1.Update", "kept.Update", "hud1.OnDestroy", "hud2.Awake",
                                      "kept.AfterReload"));
    EXPECT_TRUE(oldHud.IsDestroyed());
    EXPECT_TRUE(oldTemplate.IsDestroyed());
    ASSERT_NE(scene.FindTemplate("row"), nullptr);
    EXPECT_NE(scene.FindTemplate("row"), oldTemplate.Raw());
    EXPECT_FALSE(keptRoot->IsDestroyed());
    EXPECT_EQ(keeper->rewired, 1);
    EXPECT_TRUE(keeper->hudWasDestroyed);
    EXPECT_EQ(keeper->hud.Get(), scene.FindByName("hud"));
    EXPECT_FALSE(scene.IsReloadRequested());

    // Kept components go on without a new Awake or Start; the new scene starts next frame.
    journal->clear();
    scene.RunFrame(kStep);
    EXPECT_THAT(*journal, ElementsAre("hud2.Start", "kept.Update", "hud2.Update"));
    EXPECT_EQ(scene.ReloadCount(), 1);
}

TEST(SceneReload, AKeptObjectTakenDownByTheTeardownGetsNoAfterReload) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    Journal journal = NewJournal();
    Object* keptRoot = scene.CreateObject("kept");
    scene.KeepAcrossLoads(keptRoot);
    keptRoot->AddComponent<Probe>(journal, "kept");
    Ref<Object> keptRef = keptRoot;
    scene.SetBuilder([&](Scene& s) {
        Probe* screen = s.CreateObject("screen")->AddComponent<Probe>(journal, "screen");
        // Runs inside the reload's teardown and takes down an object that was meant to survive it;
        // AfterReload must therefore be sent only to what is still alive.
        screen->onDestroy = [&](Probe&) { scene.Destroy(keptRef.Get()); };
    });
    scene.Build();
    scene.Reload();
    scene.RunFrame(1.0f / 60);
    EXPECT_TRUE(keptRef.IsDestroyed());
    EXPECT_THAT(Only(journal, "AfterReload"), IsEmpty());
    EXPECT_THAT(Only(journal, "OnDestroy"), ElementsAre("screen.OnDestroy", "kept.OnDestroy"));
}

TEST(SceneReload, RoutinesAndDelaysOfTheOldSceneEndKeptOnesGoOn) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    scene.SetBuilder([](Scene& s) { s.CreateObject("screen"); });
    scene.Build();
    Journal journal = NewJournal();
    Probe* old = scene.FindByName("screen")->AddComponent<Probe>(journal, "old");
    Object* keptRoot = scene.CreateObject("kept");
    scene.KeepAcrossLoads(keptRoot);
    Probe* kept = keptRoot->AddComponent<Probe>(journal, "kept");
    int oldTicks = 0;
    int keptTicks = 0;
    auto ticker = [](int& ticks) -> Routine {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    };
    RoutineHandle oldRoutine = old->StartRoutine(ticker(oldTicks));
    kept->StartRoutine(ticker(keptTicks));
    bool oldDelayRan = false;
    old->Delay("x", 0.5, [&] { oldDelayRan = true; });

    scene.Reload();  // between frames: at the end of the next one
    scene.RunFrame(kStep);
    EXPECT_FALSE(oldRoutine.IsRunning());
    scene.RunFrame(kStep);
    // A whole second goes past the 0.5 s delay, so it would have run by now if it had survived.
    scene.RunFrame(1.0f);
    // One tick at the start and one in the reload frame, as routines run before the reload. The
    // kept one gets three frames and reaches 4.
    EXPECT_EQ(oldTicks, 2);
    EXPECT_EQ(keptTicks, 4);
    EXPECT_FALSE(oldDelayRan);
}

}  // namespace
}  // namespace engine
