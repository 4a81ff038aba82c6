/*
 * Drives the click-sound manager, the long-press task icon, the back button and a two-button
 * switcher through scene frames and simulated input. In the sound tests Wenjian holds the sounds,
 * a dropdown choice picks one, a repeated scan binds buttons to the manager, and the audio
 * source's list of plays shows what a click sounded. The choice is also kept in the save slot, so
 * those tests need the save fixture and a first frame that enters a slot. The remaining tests use
 * a plain context and check which objects end up active.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/Zhandou.h"
#include "core/Changanrenwuwenben.h"
#include "core/Fanhui.h"
#include "core/GameData.h"
#include "core/Qidongjinyongscripts.h"
#include "core/SX.h"
#include "core/Save.h"
#include "core/SaveFile.h"
#include "core/Wenjian.h"
#include "core/Yinliang.h"
#include "engine/Assets.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Dropdown.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/PointerEvents.h"
#include "engine/Scene.h"
#include "tests/core/SaveFixture.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

// The click-sound manager on a scene with the two sounds registered and the settings
// dropdown wired; its first frame has not run yet.
class YinliangTest : public SaveFixture {
protected:
    // Sounds and dropdown have to be in place before a test runs its first frame, because that
    // frame fills the dropdown and applies the slot's choice.
    YinliangTest() {
        Wenjian* wenjian = Wenjian::Instance();
        wenjian->zaxiangYinxiaoList.push_back({.type = "音效A", .yinxiao = soundA});
        wenjian->zaxiangYinxiaoList.push_back({.type = "音效B", .yinxiao = soundB});
        xialatiao = scene().CreateObject("音效Dropdown")->AddComponent<engine::Dropdown>();
        yinliang = Yinliang::Instance();
        yinliang->yinxiaoxialatiao = xialatiao;
    }

    engine::Scene& scene() { return ctx.GetScene(); }

    // Runs whole frames until the summed time reaches seconds, so it can overshoot by a step.
    // Callers that wait for a scan add 0.05 s, about three frames, to land past the interval and
    // not on its edge.
    void RunFor(float seconds) {
        for (float t = 0.0f; t < seconds; t += kStep) scene().RunFrame(kStep);
    }

    engine::Button* NewButton(const char* name, bool active = true) {
        engine::Object* obj = scene().CreateObject(name);
        // Set before the component is added, so a hidden button is already inactive when it comes
        // into being.
        obj->SetActive(active);
        return obj->AddComponent<engine::Button>();
    }

    // The sounds played so far, by name.
    std::vector<std::string> Played() const {
        // Plays pile up over a whole test until ClearPlays, so an expected list also covers
        // earlier clicks.
        std::vector<std::string> names;
        for (const engine::AudioPlay& play : yinliang->audioSource->Plays())
            names.push_back(play.clip.Name());
        return names;
    }

    // The pointer serves as a key and is not dereferenced here, so the question can also be asked
    // about a destroyed button.
    bool Bound(const engine::Button* button) const { return yinliang->boundButtons.contains(button); }

    const engine::AudioClip soundA = engine::AudioClip::Create("音效A");
    const engine::AudioClip soundB = engine::AudioClip::Create("音效B");
    engine::Dropdown* xialatiao = nullptr;
    Yinliang* yinliang = nullptr;
};

// Builds its own context instead of using the fixture, because the start order and the save file
// must be set before the manager exists.
TEST(Yinliang, TheFirstFrameFillsTheDropdownAndAppliesTheSlotsChoiceInEitherStartOrder) {
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "reversed start pass" : "creation order");
        engine::Context local;
        SaveFixture::Configure(local);
        local.GetScene().SetReverseStartOrder(reversed);
        const engine::AudioClip soundB = engine::AudioClip::Create("音效B");
        // The choice of the slot the start-up enters.
        SaveFile file;
        // The slot stores choice 2, which should come back as dropdown value 2 and as 音效B.
        auto slot = std::make_unique<GameData>();
        slot->banben = Save::dangqianbanben;
        slot->Yinxiao = 2;
        file.Cundanglist.push_back(std::move(slot));
        ASSERT_TRUE(local.GetFiles()
                        .WriteAllText(Save::Zhucundang, Save::Encrypt(engine::Json::ToText(file),
                                                                      SaveFixture::kKey, SaveFixture::kIv)
                                                            .value.value_or(""))
                        .ok);
        // Only 音效B is registered, yet the dropdown must offer 音效A as well: its options do not
        // depend on which sounds Wenjian holds.
        Wenjian::Instance()->zaxiangYinxiaoList.push_back({.type = "音效B", .yinxiao = soundB});
        auto* dropdown = local.GetScene().CreateObject("音效Dropdown")->AddComponent<engine::Dropdown>();
        // A leftover option. The count of 3 below shows that the options are replaced; appending
        // would give 4.
        dropdown->AddOption("旧选项");
        Yinliang* y = Yinliang::Instance();
        y->yinxiaoxialatiao = dropdown;
        ASSERT_NE(y->audioSource.Get(), nullptr);
        EXPECT_EQ(y->audioSource->GetObject(), y->GetObject());
        EXPECT_FALSE(y->audioSource->playOnAwake);
        // This single frame must both fill the dropdown and apply the stored choice, whichever end
        // the start pass begins from.
        local.GetScene().RunFrame(kStep);

        ASSERT_EQ(dropdown->OptionCount(), 3);
        EXPECT_EQ(dropdown->OptionText(0), "无音效");
        EXPECT_EQ(dropdown->OptionText(1), "音效A");
        EXPECT_EQ(dropdown->OptionText(2), "音效B");
        EXPECT_EQ(dropdown->Value(), 2);
        EXPECT_EQ(y->buttonClickSound, soundB);
    }
}

TEST_F(YinliangTest, AButtonMadeAfterAScanSoundsFromTheNextScanOnInactiveOnesIncluded) {
    engine::Button* early = NewButton("早Button");
    scene().RunFrame(kStep);
    // Option 0 is 无音效, so 1 selects 音效A.
    ASSERT_TRUE(xialatiao->Choose(1));

    engine::Button* late = NewButton("晚Button");
    engine::Button* hidden = NewButton("隐藏Button", false);
    ASSERT_TRUE(late->Click());
    EXPECT_TRUE(Played().empty());  // not bound before the next scan
    EXPECT_FALSE(Bound(late));

    RunFor(yinliang->scanInterval + 0.05f);
    EXPECT_TRUE(Bound(late));
    EXPECT_TRUE(Bound(hidden));
    ASSERT_TRUE(late->Click());
    ASSERT_TRUE(late->Click());
    // Overlapping one-shots, one per click; the early button was bound at creation.
    ASSERT_TRUE(early->Click());
    // Two clicks on the late button and one on the early one. The late button's first click,
    // before the scan, left nothing in the list.
    EXPECT_EQ(Played(), (std::vector<std::string>{"音效A", "音效A", "音效A"}));
    // Another scan never binds a button twice.
    RunFor(2.0f);
    // Cleared so that the size below counts one click; a button bound twice would give 2.
    yinliang->audioSource->ClearPlays();
    ASSERT_TRUE(late->Click());
    EXPECT_EQ(Played().size(), 1u);
}

TEST_F(YinliangTest, ADestroyedButtonLeavesTheSetAndOneMadeInItsPlaceIsBound) {
    engine::Button* old = NewButton("确定Button");
    RunFor(yinliang->scanInterval + 0.05f);
    ASSERT_TRUE(Bound(old));
    // Taken before Destroy, so the destruction can be checked without going through the dead
    // object.
    const engine::Ref<engine::Button> oldRef = old;
    old->GetObject()->Destroy();
    scene().RunFrame(kStep);  // the destroy takes effect at the frame's end
    scene().RunFrame(kStep);  // and the watch sees it on the next
    EXPECT_TRUE(oldRef.IsDestroyed());
    EXPECT_FALSE(Bound(oldRef.Raw()));

    xialatiao->Choose(2);
    // The new button may receive the old one's address. A stale entry in boundButtons could then
    // pass for this button, and the scan would leave it silent.
    engine::Button* fresh = NewButton("确定Button");
    RunFor(yinliang->scanInterval + 0.05f);
    ASSERT_TRUE(Bound(fresh));
    ASSERT_TRUE(fresh->Click());
    EXPECT_EQ(Played(), (std::vector<std::string>{"音效B"}));
}

TEST_F(YinliangTest, AChoiceSavesOutsideARunOnly) {
    scene().RunFrame(kStep);  // the start-up makes the file and enters its empty slot
    save->gameData.Jueselist.push_back(SX{});
    // Taken when the live slot already differs from the file, so a write during the run would show
    // up in the comparison.
    const std::string before = Raw(Save::Zhucundang);
    // While a run is going, a choice changes the live value and the sound at once but leaves the
    // file alone.
    Zhandou::Instance()->youxikaishi = true;
    ASSERT_TRUE(xialatiao->Choose(1));
    EXPECT_EQ(save->gameData.Yinxiao, 1);
    EXPECT_EQ(yinliang->buttonClickSound, soundA);
    EXPECT_EQ(Raw(Save::Zhucundang), before);

    Zhandou::Instance()->youxikaishi = false;
    ASSERT_TRUE(xialatiao->Choose(2));
    // Read back from the file, so the 2 is known to have been written and not just held in memory.
    const std::optional<SaveFile> file = Parsed(Save::Zhucundang);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->Cundanglist[0]->Yinxiao, 2);
}

TEST_F(YinliangTest, NoSoundSilencesWithoutUnbindingAndAnUnknownChoiceKeepsTheSound) {
    engine::Button* button = NewButton("Button");
    RunFor(yinliang->scanInterval + 0.05f);
    xialatiao->Choose(1);
    ASSERT_TRUE(Bound(button));

    // Choosing no sound clears the clip but keeps the binding, which is why the later choice of
    // 音效B is heard on the next click without another scan.
    xialatiao->Choose(0);
    ASSERT_TRUE(button->Click());
    EXPECT_TRUE(Played().empty());
    EXPECT_TRUE(Bound(button));
    EXPECT_TRUE(yinliang->buttonClickSound.IsNone());

    xialatiao->Choose(2);
    // Called directly because the dropdown has no option 7. The number is stored in the slot,
    // while the sound stays the one chosen before.
    yinliang->Gaibianyinxiao(7);
    EXPECT_EQ(save->gameData.Yinxiao, 7);
    ASSERT_TRUE(button->Click());
    EXPECT_EQ(Played(), (std::vector<std::string>{"音效B"}));
}

// Kept as the game has it: a screen that clears a button's listeners drops the click
// sound too, and the scan never binds that button again.
TEST_F(YinliangTest, AButtonWhoseListenersAreClearedStaysSilent) {
    engine::Button* button = NewButton("Button");
    RunFor(yinliang->scanInterval + 0.05f);
    xialatiao->Choose(1);
    button->ClearListeners();
    // Long enough for further scans; if one of them bound the button again, the click below would
    // be heard.
    RunFor(2.0f);
    ASSERT_TRUE(button->Click());
    EXPECT_TRUE(Played().empty());
}

// A task icon with its hidden target.
class ChangananTest : public ::testing::Test {
protected:
    ChangananTest() {
        engine::Object* icon = ctx.GetScene().CreateObject("长按任务图标Image");
        icon->AddComponent<engine::PointerEvents>();
        changan = icon->AddComponent<Changanrenwuwenben>();
        events = icon->GetComponent<engine::PointerEvents>();
        target = ctx.GetScene().CreateObject("任务目标Image");
        // Hidden at the start, so a visible target can only come from the hold.
        target->SetActive(false);
        changan->obj = target;
    }

    // Frames of 1/8 s, which add up exactly.
    void Hold(int frames) {
        for (int i = 0; i < frames; ++i) ctx.GetScene().RunFrame(0.125f);
    }

    engine::Context ctx;
    Changanrenwuwenben* changan = nullptr;
    engine::PointerEvents* events = nullptr;
    engine::Object* target = nullptr;
};

TEST_F(ChangananTest, AShortPressShowsNothingAndAHoldShowsTheTargetUntilRelease) {
    ASSERT_TRUE(events->Press());
    // Three frames of 0.1 s make 0.3 s, short of the 0.5 s a hold needs.
    for (int i = 0; i < 3; ++i) ctx.GetScene().RunFrame(0.1f);
    ASSERT_TRUE(events->Release());
    EXPECT_FALSE(target->activeSelf());
    EXPECT_FALSE(changan->hasTriggered);

    ASSERT_TRUE(events->Press());
    // 3 x 0.125 = 0.375 s, still too short. The 0.3 s of the first press must not carry over, or
    // the sum of 0.675 s would already show the target.
    Hold(3);
    EXPECT_FALSE(target->activeSelf());
    Hold(1);  // 0.5 s
    EXPECT_TRUE(target->activeSelf());
    EXPECT_TRUE(ctx.GetLog().Contains("长按触发，显示：任务目标Image"));
    // Holding on for another 0.5 s must not toggle the target off again.
    Hold(4);
    EXPECT_TRUE(target->activeSelf());
    ASSERT_TRUE(events->Release());
    EXPECT_FALSE(target->activeSelf());
}

TEST_F(ChangananTest, SlidingOffKeepsAShownTargetAndAbandonsAPendingPress) {
    ASSERT_TRUE(events->Press());
    Hold(4);
    ASSERT_TRUE(target->activeSelf());
    ASSERT_TRUE(events->Leave());
    EXPECT_FALSE(events->Release());  // released elsewhere: the icon hears nothing
    Hold(2);
    EXPECT_TRUE(target->activeSelf());

    // Hidden by hand, because leaving the icon kept it shown and the second half has to start from
    // a hidden target.
    target->SetActive(false);
    ASSERT_TRUE(events->Press());
    Hold(2);
    ASSERT_TRUE(events->Leave());
    // One more second after leaving at 0.25 s. If the timer kept running, the target would appear
    // in this time.
    Hold(8);
    EXPECT_FALSE(target->activeSelf());
    EXPECT_FALSE(changan->hasTriggered);
}

TEST_F(ChangananTest, AHoldWithoutATargetWarns) {
    changan->obj = nullptr;
    ASSERT_TRUE(events->Press());
    Hold(4);
    // The hold still counts as triggered; the missing target only turns showing it into a warning.
    EXPECT_TRUE(changan->hasTriggered);
    EXPECT_TRUE(ctx.GetLog().Contains("LongPressHandler: 未指定目标物体！"));
}

TEST(Fanhui, ABackButtonAndItsCopiesHideTheirOwnParentOnly) {
    engine::Context ctx;
    engine::Scene& scene = ctx.GetScene();
    engine::Object* muban = scene.CreateTemplate("返回按钮");
    muban->AddComponent<engine::Button>();
    muban->AddComponent<Fanhui>();
    engine::Object* first = scene.CreateObject("甲背景");
    engine::Object* second = scene.CreateObject("乙背景");
    // Nested under 甲背景, so the test can tell hiding the direct parent from hiding the whole
    // screen.
    engine::Object* inner = scene.CreateObject("内层", first);
    engine::Object* back = scene.Instantiate(*muban, inner);
    // This copy is not clicked. Its parent staying active shows that a click on one copy does not
    // reach the others.
    scene.Instantiate(*muban, second);

    ASSERT_TRUE(back->GetComponent<engine::Button>()->Click());
    EXPECT_FALSE(inner->activeSelf());
    EXPECT_TRUE(first->activeSelf());
    EXPECT_TRUE(second->activeSelf());
}

TEST(Qidongjinyongscripts, EachButtonShowsOneObjectAndHidesTheOther) {
    engine::Context ctx;
    engine::Scene& scene = ctx.GetScene();
    engine::Object* host = scene.CreateObject("切换");
    auto* qiyong = host->AddComponent<Qidongjinyongscripts>();
    engine::Object* shown = scene.CreateObject("甲");
    engine::Object* hidden = scene.CreateObject("乙");
    // Starting with 甲 hidden and 乙 visible means one click on b has to change both.
    shown->SetActive(false);
    auto* a = scene.CreateObject("甲Button")->AddComponent<engine::Button>();
    auto* b = scene.CreateObject("乙Button")->AddComponent<engine::Button>();
    qiyong->obj1 = shown;
    qiyong->obj2 = hidden;
    qiyong->b = {a, b};
    // The component gets a frame to start before its buttons are clicked.
    scene.RunFrame(kStep);

    ASSERT_TRUE(b->Click());
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_FALSE(hidden->activeSelf());
    // Hidden again by hand, so that its return can only be the work of button a.
    shown->SetActive(false);
    ASSERT_TRUE(a->Click());
    EXPECT_TRUE(shown->activeSelf());
}

}  // namespace
