/*
 * Exercises Manager<T>, a component with one registered instance per scene, reached through the
 * static Instance(). Instance() answers with the registered component, else takes up one found in
 * the scene, else creates a host object with a new one; during teardown it creates nothing. Each
 * test builds a Context first, and RunFrame then carries out pending destruction. Call counters
 * and a Probe journal show which callbacks ran.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/Manager.h"
#include "engine/Ref.h"
#include "tests/engine/SceneProbe.h"

namespace engine {
namespace {

using testing::Journal;
using testing::NewJournal;
using testing::Probe;

// Declares no HostName, and the tests expect its host to be called "GameManager". The counters
// tell whether the derived hooks ran, which must not happen on a duplicate.
class GameManagerLike : public Manager<GameManagerLike> {
public:
    int awakes = 0;
    int destroys = 0;

protected:
    void Awake() override { ++awakes; }
    void OnDestroy() override { ++destroys; }
};

class GuajiLike : public Manager<GuajiLike> {
public:
    static constexpr const char* HostName = "GuajiManager";
};

int ObjectsNamed(Scene& scene, const std::string& name) {
    int count = 0;
    // Passing true takes inactive objects into the walk, which the test with a hidden host needs
    // for its count.
    scene.Walk([&](Object& object) { count += object.name == name ? 1 : 0; }, true);
    return count;
}

TEST(ManagerInstance, CreatesItsHostOnDemandOnceUnderTheHostName) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    GameManagerLike* made = GameManagerLike::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetObject()->name, "GameManager");
    EXPECT_EQ(made->GetObject()->GetParent(), nullptr);
    EXPECT_EQ(made->awakes, 1);
    EXPECT_TRUE(made->IsRegisteredInstance());
    EXPECT_EQ(GameManagerLike::Instance(), made);

    // An object of the host name that carries no manager does not count.
    scene.CreateObject("GuajiManager");
    GuajiLike* guaji = GuajiLike::Instance();
    ASSERT_NE(guaji, nullptr);
    EXPECT_EQ(guaji->GetObject()->name, "GuajiManager");
    // One is the bare object made above, the other the host that Instance() created, since the
    // search goes by component and not by object name.
    EXPECT_EQ(ObjectsNamed(scene, "GuajiManager"), 2);
    EXPECT_EQ(GuajiLike::Instance(), guaji);
    EXPECT_EQ(ObjectsNamed(scene, "GameManager"), 1);
}

TEST(ManagerInstance, FindsAnUnregisteredCopyInTheSceneEvenHidden) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    Object* host = scene.CreateObject("GameManager");
    auto* placed = host->AddComponent<GameManagerLike>();
    host->SetActive(false);
    // Emptying the slot by hand leaves Instance() only a scene search to succeed by. It must then
    // register the copy it finds instead of making a second host.
    scene.UnregisterManager(Scene::ManagerSlot<GameManagerLike>(), placed);
    ASSERT_FALSE(placed->IsRegisteredInstance());

    EXPECT_EQ(GameManagerLike::Instance(), placed);
    EXPECT_TRUE(placed->IsRegisteredInstance());
    EXPECT_EQ(ObjectsNamed(scene, "GameManager"), 1);
}

TEST(ManagerInstance, DuplicateDestroysItsWholeObjectAndNothingElse) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    Journal journal = NewJournal();
    GameManagerLike* first = GameManagerLike::Instance();
    Object* secondHost = scene.CreateObject("GameManager");
    Object* secondChild = scene.CreateObject("child", secondHost);
    // This neighbour's OnDestroy entry shows that the whole host goes, not just the surplus
    // manager.
    secondHost->AddComponent<Probe>(journal, "beside");
    // Adding the second manager marks its host for destruction at once, but the objects go only
    // with the next frame, so Refs are taken now to query them afterwards.
    Ref<GameManagerLike> second = secondHost->AddComponent<GameManagerLike>();
    Ref<Object> secondHostRef = secondHost;
    Ref<Object> childRef = secondChild;

    EXPECT_EQ(second->awakes, 0);  // the derived Awake never runs on a duplicate
    EXPECT_TRUE(secondHost->IsPendingDestroy());
    EXPECT_EQ(GameManagerLike::Instance(), first);
    scene.RunFrame(1.0f / 60);

    EXPECT_TRUE(secondHostRef.IsDestroyed());
    EXPECT_TRUE(childRef.IsDestroyed());
    EXPECT_THAT(testing::Only(journal, "OnDestroy"), ::testing::ElementsAre("beside.OnDestroy"));
    EXPECT_EQ(second->destroys, 0);  // never awoke, so never torn down as a manager
    EXPECT_FALSE(first->GetObject()->IsPendingDestroy());
    EXPECT_TRUE(first->IsRegisteredInstance());
    EXPECT_EQ(GameManagerLike::Instance(), first);
}

TEST(ManagerInstance, NeverHandsOutADestroyedInstance) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    GameManagerLike* first = GameManagerLike::Instance();
    Ref<GameManagerLike> firstRef = first;
    first->GetObject()->Destroy();
    // Until the frame ends it is still the one.
    EXPECT_EQ(GameManagerLike::Instance(), first);
    scene.RunFrame(1.0f / 60);
    // The counter is read after destruction, which works because the Ref still reaches the
    // destroyed component.
    EXPECT_EQ(firstRef->destroys, 1);
    EXPECT_TRUE(firstRef.IsDestroyed());

    GameManagerLike* second = GameManagerLike::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, firstRef.Raw());
    EXPECT_FALSE(second->IsDestroyed());
    EXPECT_EQ(ObjectsNamed(scene, "GameManager"), 1);
}

TEST(ManagerInstance, CreatesNothingDuringTeardown) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    Journal journal = NewJournal();
    std::vector<GameManagerLike*> seenInOnDestroy;
    // The builder runs for Build() and again for the reload, so two Probes are destroyed in all:
    // one by the reload, one by Quit().
    scene.SetBuilder([&](Scene& s) {
        Probe* probe = s.CreateObject("screen")->AddComponent<Probe>(journal, "screen");
        probe->onDestroy = [&](Probe&) { seenInOnDestroy.push_back(GameManagerLike::Instance()); };
    });
    scene.Build();

    // Reload teardown: no manager exists and none is made.
    scene.Reload();
    scene.RunFrame(1.0f / 60);
    // Quit: the registered one is answered while it lives, then nothing.
    GameManagerLike* manager = GameManagerLike::Instance();
    // ctx is declared before the vector and so outlives it; quitting here runs the last OnDestroy
    // while the captured vector still exists.
    scene.Quit();

    ASSERT_EQ(seenInOnDestroy.size(), 2u);
    EXPECT_EQ(seenInOnDestroy[0], nullptr);
    EXPECT_EQ(seenInOnDestroy[1], manager);
    EXPECT_EQ(GameManagerLike::Instance(), nullptr);
    EXPECT_EQ(scene.RootCount(), 0);
}

TEST(ManagerInstance, KeptManagerSurvivesReloadAndItsNewSceneCopyGoes) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    scene.SetBuilder([](Scene& s) {
        Object* host = s.CreateObject(GuajiLike::HostName);
        host->AddComponent<GuajiLike>();
        // On the first build this host is the first of its name and is kept. On the rebuild
        // FindByName meets the kept host instead, so the new one is not kept.
        if (host == s.FindByName(GuajiLike::HostName)) s.KeepAcrossLoads(host);
    });
    scene.Build();
    GuajiLike* kept = GuajiLike::Instance();
    ASSERT_NE(kept, nullptr);
    scene.Reload();
    scene.RunFrame(1.0f / 60);
    // The new copy found the kept one registered and took its own host down.
    EXPECT_EQ(GuajiLike::Instance(), kept);
    // One more frame lets the duplicate's host be destroyed before the hosts are counted.
    scene.RunFrame(1.0f / 60);
    EXPECT_EQ(ObjectsNamed(scene, GuajiLike::HostName), 1);
    EXPECT_TRUE(kept->IsRegisteredInstance());
}

}  // namespace
}  // namespace engine
