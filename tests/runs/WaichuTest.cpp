// The town's outing menu and the start-up hiding, through the built scene.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/GameData.h"
#include "core/Save.h"
#include "engine/Button.h"
#include "engine/Context.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "runs/Kaijujinyongscripts.h"
#include "runs/Migongditu.h"
#include "runs/Shijieleixing.h"
#include "runs/Waichu.h"
#include "scene/SceneBuilder.h"
#include "tests/core/SaveFixture.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

// The built game scene after its first frame, on a fresh data folder; the first frames
// run in creation order and reversed.
class WaichuTest : public ::testing::TestWithParam<bool> {
protected:
    WaichuTest() {
        SaveFixture::Configure(ctx);
        scene.SetReverseStartOrder(GetParam());
        SceneBuilder::Install(scene);
        scene.RunFrame(kStep);
        waichu = Waichu::Instance();
    }

    static GameData& Slot() { return Save::Dangqiancundang(); }

    engine::Object* Canvas(const char* path) {
        engine::Object* canvas = scene.FindByName("Canvas");
        return canvas != nullptr ? canvas->Find(path) : nullptr;
    }
    // The host's click: false when the button is hidden, disabled or missing.
    static bool Click(engine::Object* root, const char* path = "") {
        engine::Object* o = root != nullptr && *path != '\0' ? root->Find(path) : root;
        engine::Button* b = o != nullptr ? o->GetComponent<engine::Button>() : nullptr;
        return b != nullptr && b->Click();
    }
    bool OpenMenu() { return Click(Canvas("城镇/外出Button")); }

    // The menu panel's children that are not yet destroyed, in sibling order.
    std::vector<std::string> MenuChildren() {
        std::vector<std::string> names;
        if (engine::Object* menu = Canvas("外出背景"))
            for (const engine::Object* child : menu->GetChildren())
                if (!child->IsDestroyed()) names.push_back(child->name);
        return names;
    }
    // The built entries in the order they were made: their names, labels and heights.
    struct Rukou {
        std::string name, label;
        float x, y;
        bool operator==(const Rukou&) const = default;
    };
    std::vector<Rukou> Entries() const {
        std::vector<Rukou> out;
        for (const engine::Ref<engine::Object>& ref : waichu->anniuobjlist) {
            engine::Object* o = ref.Get();
            if (o == nullptr) continue;
            const auto* text = o->FindComponent<engine::Text>("按钮Button/名称Text");
            const engine::Vec2 at = o->GetTransform().AnchoredPosition();
            out.push_back({o->name, text != nullptr ? text->text : "<none>", at.x, at.y});
        }
        return out;
    }

    engine::Context ctx;
    engine::Scene& scene = ctx.GetScene();
    Waichu* waichu = nullptr;
};

// The entries each world offers, with and without the out-of-run shop, in table order,
// placed one under another from y = -500 and each first among the panel's children.
TEST_P(WaichuTest, TheMenuListsTheEntriesOfTheCurrentWorld) {
    using S = Shijieleixing;
    struct Hang {
        Shijieleixing shijie;
        bool shangdian;
        std::vector<std::string> rukou;
    };
    const std::vector<Hang> biao = {
        {S::Yuanshishijie, true, {"神像", "池塘", "商店"}},
        {S::Yuanshishijie, false, {"神像", "池塘"}},
        {S::Chihunxing, false, {"神像"}},
        {S::Guanghuixing, true, {"神像", "商店"}},
        {S::Xujingxing, true, {"商店"}},
        {S::Mojie, false, {}},
        {S::Mojie, true, {"商店"}},
        {S::Shenjie, true, {"商店"}},
    };
    for (const Hang& hang : biao) {
        SCOPED_TRACE(testing::Message()
                     << "world " << static_cast<int>(hang.shijie) << " shop " << hang.shangdian);
        Slot().DQshijie = hang.shijie;
        Slot().Jiesuojuwaishangdian = hang.shangdian;
        ASSERT_TRUE(OpenMenu());
        EXPECT_TRUE(Canvas("外出背景")->activeSelf());
        std::vector<Rukou> expected;
        for (std::size_t i = 0; i < hang.rukou.size(); ++i)
            expected.push_back(
                {hang.rukou[i], hang.rukou[i], 0.0f, -100.0f * static_cast<float>(i + 1) - 400.0f});
        EXPECT_EQ(Entries(), expected);
        scene.RunFrame(kStep);
        // Each new entry went first: the last made leads, the back button stays last.
        std::vector<std::string> children(hang.rukou.rbegin(), hang.rukou.rend());
        children.push_back("外出返回Button");
        EXPECT_EQ(MenuChildren(), children);
        ASSERT_TRUE(Click(Canvas("外出背景/外出返回Button")));
        EXPECT_FALSE(Canvas("外出背景")->activeSelf());
    }
}

// Opened again, the menu holds one set of entries: the old ones and the maze's movement
// arrows go, whether the frame between the openings has run or not.
TEST_P(WaichuTest, OpeningTheMenuAgainLeavesOneSetOfEntries) {
    Slot().DQshijie = Shijieleixing::Yuanshishijie;
    Slot().Jiesuojuwaishangdian = true;
    ASSERT_TRUE(OpenMenu());
    const engine::Ref<engine::Object> first = waichu->anniuobjlist.front();
    engine::Object* jiantou = scene.CreateObject("↑");
    Migongditu::Instance()->yidongobjlist.emplace_back(jiantou);
    const engine::Ref<engine::Object> arrow = jiantou;

    ASSERT_TRUE(OpenMenu());
    ASSERT_TRUE(OpenMenu());
    EXPECT_EQ(waichu->anniuobjlist.size(), 3u);
    EXPECT_TRUE(Migongditu::Instance()->yidongobjlist.empty());
    scene.RunFrame(kStep);
    EXPECT_TRUE(first.IsDestroyed());
    EXPECT_TRUE(arrow.IsDestroyed());
    EXPECT_EQ(MenuChildren(), (std::vector<std::string>{"商店", "池塘", "神像", "外出返回Button"}));

    ASSERT_TRUE(OpenMenu());
    scene.RunFrame(kStep);
    EXPECT_EQ(MenuChildren(), (std::vector<std::string>{"商店", "池塘", "神像", "外出返回Button"}));
    EXPECT_EQ(Entries().back().y, -700.0f);
}

// The statue and pond entries show their panels, which their own buttons close.
TEST_P(WaichuTest, TheStatueAndPondEntriesShowTheirPanels) {
    Slot().DQshijie = Shijieleixing::Yuanshishijie;
    engine::Object* shenxiang = Canvas("神像背景");
    engine::Object* chitang = Canvas("池塘背景");
    ASSERT_NE(shenxiang, nullptr);
    ASSERT_NE(chitang, nullptr);
    EXPECT_EQ(waichu->shenxiangbeijing.Get(), shenxiang);
    EXPECT_EQ(waichu->chitangbeijing.Get(), chitang);
    ASSERT_TRUE(OpenMenu());

    ASSERT_TRUE(Click(Canvas("外出背景/神像/按钮Button")));
    EXPECT_TRUE(shenxiang->activeSelf());
    EXPECT_FALSE(chitang->activeSelf());
    ASSERT_TRUE(Click(shenxiang, "神像关闭Button"));
    EXPECT_FALSE(shenxiang->activeSelf());

    ASSERT_TRUE(Click(Canvas("外出背景/池塘/按钮Button")));
    EXPECT_TRUE(chitang->activeSelf());
    EXPECT_FALSE(shenxiang->activeSelf());
    ASSERT_TRUE(Click(chitang, "池塘返回Button"));
    EXPECT_FALSE(chitang->activeSelf());
    // The menu stays open behind the panels.
    EXPECT_TRUE(Canvas("外出背景")->activeSelf());
}

// The panels are built showing and the first frame hides them, themselves only: what
// lies in them keeps its own state for when they show.
TEST_P(WaichuTest, TheStartHidesTheListedPanels) {
    for (const char* name : {"外出背景", "神像背景", "池塘背景"}) {
        SCOPED_TRACE(name);
        engine::Object* mianban = Canvas(name);
        ASSERT_NE(mianban, nullptr);
        EXPECT_FALSE(mianban->activeSelf());
        ASSERT_FALSE(mianban->GetChildren().empty());
        for (const engine::Object* child : mianban->GetChildren()) EXPECT_TRUE(child->activeSelf());
    }
    EXPECT_TRUE(Canvas("城镇/外出Button")->ActiveInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(StartOrder, WaichuTest, ::testing::Bool());

// Jinyong hides the object and everything below it, and nothing beside it.
TEST(KaijujinyongscriptsTest, JinyongHidesTheObjectAndEveryDescendant) {
    engine::Context ctx;
    engine::Scene& scene = ctx.GetScene();
    engine::Object* root = scene.CreateObject("root");
    engine::Object* g = scene.CreateObject("g", root);
    engine::Object* child = scene.CreateObject("child", g);
    engine::Object* grandchild = scene.CreateObject("grandchild", child);
    engine::Object* second = scene.CreateObject("second", g);
    engine::Object* beside = scene.CreateObject("beside", root);
    auto* jinyong = scene.CreateObject("host")->AddComponent<Kaijujinyongscripts>();

    jinyong->Jinyong(*g);
    for (const engine::Object* o : {g, child, grandchild, second}) EXPECT_FALSE(o->activeSelf()) << o->name;
    EXPECT_TRUE(root->activeSelf());
    EXPECT_TRUE(beside->activeSelf());
}

}  // namespace
