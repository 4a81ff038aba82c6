/*
 * Drives the widget components inside a live Scene and checks what they report, from clicks, value
 * changes, typing and pointer events to images, scrolling, animators and copies made from
 * templates. Most event tests add a component, bind lambdas that record into a local vector or
 * counter, act on the widget and compare the record. Calls that stand for user input, such as
 * Click, Flip, Choose and TypeCharacter, return whether the input was accepted, while setters
 * stand for writes by code. Destroying an object takes full effect only once a frame has run, so
 * tests of destroyed widgets call RunFrame first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Utf8.h"
#include "engine/Widgets.h"

namespace engine {
namespace {

// GoogleTest builds a new fixture for each test, so objects and log counts do not carry over from
// one to the next. The scene reference is bound from ctx, so ctx has to stay declared before it:
// members are initialised in declaration order.
class WidgetTest : public testing::Test {
protected:
    Context ctx;
    Scene& scene = ctx.GetScene();
};

// --- Button ------------------------------------------------------------------------

TEST_F(WidgetTest, ButtonRunsListenersInBindOrderSceneBindingsFirst) {
    auto* button = scene.CreateObject("确定Button")->AddComponent<Button>();
    std::vector<std::string> calls;
    button->onClick.AddListener([&] { calls.push_back("code 1"); });
    // Bound after "code 1" yet expected to run before it: scene bindings form a group of their own
    // that goes first, and bind order holds only within each group.
    button->onClick.AddSceneBinding([&] { calls.push_back("scene 1"); });
    button->onClick.AddListener([&] { calls.push_back("code 2"); });
    button->onClick.AddSceneBinding([&] { calls.push_back("scene 2"); });

    EXPECT_TRUE(button->Click());
    EXPECT_EQ(calls, (std::vector<std::string>{"scene 1", "scene 2", "code 1", "code 2"}));

    // Only the listeners added by code are dropped here. The scene bindings survive, and the click
    // still counts as accepted.
    button->ClearListeners();
    calls.clear();
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(calls, (std::vector<std::string>{"scene 1", "scene 2"}));
}

TEST_F(WidgetTest, ButtonClickIsBlockedByEachOfItsStates) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture anything; whatever
        // a case changes has to arrive as an argument.
        void (*block)(Scene&, Object& parent, Button&);
    };
    const Case cases[] = {
        {"not interactable", [](Scene&, Object&, Button& b) { b.interactable = false; }},
        {"disabled", [](Scene&, Object&, Button& b) { b.enabled = false; }},
        {"object hidden", [](Scene&, Object&, Button& b) { b.GetObject()->SetActive(false); }},
        {"parent hidden", [](Scene&, Object& parent, Button&) { parent.SetActive(false); }},
        {"destroyed",
         [](Scene& s, Object&, Button& b) {
             s.Destroy(b.GetObject());
             // The frame completes the destruction, so that the click afterwards meets a button
             // that is really gone.
             s.RunFrame(0.016f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object* panel = scene.CreateObject("panel");
        // Held in a Ref because the "destroyed" case calls Click through it after the object is
        // gone, and that call must return false.
        Ref<Button> button = scene.CreateObject("button", panel)->AddComponent<Button>();
        int clicks = 0;
        button->onClick.AddListener([&] { ++clicks; });
        // This click shows that the button worked beforehand, so a later refusal can only come
        // from the state the case changed.
        ASSERT_TRUE(button->Click());
        ASSERT_EQ(clicks, 1);

        c.block(scene, *panel, *button.Raw());
        EXPECT_FALSE(button->Click());
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(WidgetTest, ButtonClickWorksOnASnapshotOfItsListeners) {
    auto* button = scene.CreateObject("button")->AddComponent<Button>();
    std::vector<std::string> calls;
    // Declared ahead of the first listener because that lambda captures it by reference. It gets
    // its real id below, before any click reads it.
    ListenerList<>::Id second = 0;
    button->onClick.AddListener([&] {
        calls.push_back("first");
        // Added and removed inside a click: both count from the next one.
        button->onClick.AddListener([&] { calls.push_back("added"); });
        // The running click keeps the list it started with, so "second" still runs this time
        // although it is removed here.
        button->onClick.RemoveListener(second);
    });
    second = button->onClick.AddListener([&] { calls.push_back("second"); });

    button->Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    // The second click finds "first" and the one "added" from the previous click. It binds another
    // "added", which would run from a third click on, and removes an id that is already gone,
    // which changes nothing.
    button->Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST_F(WidgetTest, ClearingListenersInsideAClickTakesEffectNextClick) {
    auto* button = scene.CreateObject("button")->AddComponent<Button>();
    int sound = 0, handler = 0;
    button->onClick.AddListener([&] { button->ClearListeners(); });
    button->onClick.AddListener([&] { ++sound; });
    button->onClick.AddSceneBinding([&] { ++handler; });
    button->Click();
    button->Click();
    // The first click finishes the list it started with, so sound reaches 1 even though the list
    // was cleared before that listener ran. The second click finds only the scene binding, which
    // takes handler to 2 and leaves sound at 1.
    EXPECT_EQ(sound, 1);
    EXPECT_EQ(handler, 2);
}

TEST_F(WidgetTest, AThrowingListenerIsLoggedAndTheClickGoesOn) {
    auto* button = scene.CreateObject("出战Button")->AddComponent<Button>();
    int after = 0;
    button->onClick.AddListener([] { throw std::runtime_error("boom"); });
    // An int is not a std::exception, so a handler for exceptions alone would let it escape and
    // end the click before the last listener.
    button->onClick.AddListener([] { throw 42; });
    button->onClick.AddListener([&] { ++after; });
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(after, 1);
    // Each listener that throws logs one error. The log must hold both the exception's message and
    // the object's name, so a maintainer can tell which button failed.
    EXPECT_EQ(ctx.GetLog().Count(LogLevel::Error), 2u);
    EXPECT_TRUE(ctx.GetLog().Contains("boom"));
    EXPECT_TRUE(ctx.GetLog().Contains("出战Button"));
}

TEST_F(WidgetTest, ButtonShowsItsFirstVisibleLabel) {
    Object* root = scene.CreateObject("按钮Button");
    auto* button = root->AddComponent<Button>();
    // The hidden text is created before the visible one, so taking the first text among the
    // children would give the wrong label; inactive objects have to be passed over.
    Object* hidden = scene.CreateObject("hint", root);
    hidden->AddComponent<Text>()->text = "hidden";
    hidden->SetActive(false);
    scene.CreateObject("名称Text", root)->AddComponent<Text>()->text = "<color=#FF6500>出发</color>";

    const WidgetView view = button->View();
    EXPECT_EQ(view.kind, WidgetKind::Button);
    EXPECT_TRUE(view.interactive);
    EXPECT_EQ(view.text, "出发");
    // The colour tag disappears from the plain text and comes back as a single span that carries
    // the colour.
    ASSERT_EQ(view.spans.size(), 1u);
    EXPECT_EQ(view.spans[0].color, Color::FromHex("#FF6500"));
}

// --- value widgets: notify only on a real change ---------------------------------------

TEST_F(WidgetTest, ToggleNotifiesOnlyOnARealChange) {
    struct Case {
        bool start;
        bool notify;
        bool set;
        std::vector<bool> events;
    };
    const Case cases[] = {
        {false, true, true, {true}}, {true, true, false, {false}}, {true, true, true, {}},
        {false, true, false, {}},    {false, false, true, {}},     {true, false, false, {}},
    };
    for (const Case& c : cases) {
        auto* toggle = scene.CreateObject("toggle")->AddComponent<Toggle>();
        // The start value is set silently and before the listener is bound, so only the call under
        // test can add events.
        toggle->SetIsOnWithoutNotify(c.start);
        std::vector<bool> events;
        toggle->onValueChanged.AddListener([&](bool on) { events.push_back(on); });
        if (c.notify) {
            toggle->SetIsOn(c.set);
        } else {
            toggle->SetIsOnWithoutNotify(c.set);
        }
        EXPECT_EQ(toggle->IsOn(), c.set);
        EXPECT_EQ(events, c.events) << "start " << c.start << " set " << c.set << " notify " << c.notify;
    }
}

TEST_F(WidgetTest, ToggleFlipIsInputAndIsBlockedLikeAClick) {
    auto* toggle = scene.CreateObject("toggle")->AddComponent<Toggle>();
    std::vector<bool> events;
    toggle->onValueChanged.AddListener([&](bool on) { events.push_back(on); });
    // A new toggle is off, so the two flips report true and then false. The refused flips further
    // down add no event and leave the state at "off".
    EXPECT_TRUE(toggle->Flip());
    EXPECT_TRUE(toggle->Flip());
    toggle->interactable = false;
    EXPECT_FALSE(toggle->Flip());
    toggle->interactable = true;
    toggle->GetObject()->SetActive(false);
    EXPECT_FALSE(toggle->Flip());
    EXPECT_EQ(events, (std::vector<bool>{true, false}));
    EXPECT_EQ(toggle->View().state, "off");
}

TEST_F(WidgetTest, DropdownClampsAndNotifiesOnlyWhenTheClampedValueChanges) {
    struct Case {
        int options;
        int start;
        int set;
        bool notify;
        // The value expected after clamping. The silent setter clamps as well: 7 with three
        // options ends as 2 and reports nothing.
        int value;
        std::vector<int> events;
    };
    // With three options the highest index is 2. Setting 9 from 1 gives 2 and reports it, but from
    // 2 the clamped value equals the old one, so nothing is reported. A set of -4 gives 0, and
    // without options the value stays 0.
    const Case cases[] = {
        {3, 0, 2, true, 2, {2}},  {3, 0, 0, true, 0, {}}, {3, 1, 9, true, 2, {2}}, {3, 2, 9, true, 2, {}},
        {3, 2, -4, true, 0, {0}}, {0, 0, 5, true, 0, {}}, {3, 0, 2, false, 2, {}}, {3, 0, 7, false, 2, {}},
    };
    for (const Case& c : cases) {
        auto* dropdown = scene.CreateObject("dropdown")->AddComponent<Dropdown>();
        // Options go in before the start value because values are clamped to the options present
        // at that moment. In the other order a start of 2 would end as 0.
        for (int i = 0; i < c.options; ++i) dropdown->AddOption("选项" + std::to_string(i));
        dropdown->SetValueWithoutNotify(c.start);
        std::vector<int> events;
        dropdown->onValueChanged.AddListener([&](int v) { events.push_back(v); });
        if (c.notify) {
            dropdown->SetValue(c.set);
        } else {
            dropdown->SetValueWithoutNotify(c.set);
        }
        EXPECT_EQ(dropdown->Value(), c.value) << "set " << c.set;
        EXPECT_EQ(events, c.events) << "options " << c.options << " start " << c.start << " set " << c.set;
    }
}

TEST_F(WidgetTest, DropdownListenersAccumulateAndTheCaptionFollows) {
    Object* root = scene.CreateObject("dropdown");
    auto* dropdown = root->AddComponent<Dropdown>();
    auto* caption = scene.CreateObject("Label", root)->AddComponent<Text>();
    dropdown->captionText = caption;
    dropdown->AddOptions({"简单", "困难", "地狱"});
    int calls = 0;
    auto handler = [&](int) { ++calls; };
    dropdown->onValueChanged.AddListener(handler);
    // Binding the same handler twice makes two listeners. Nothing filters duplicates, so one
    // accepted choice raises calls by 2.
    dropdown->onValueChanged.AddListener(handler);

    EXPECT_TRUE(dropdown->Choose(1));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(caption->text, "困难");
    EXPECT_EQ(dropdown->View().text, "困难");
    // The state counts from one: index 1 of three options reads "2/3".
    EXPECT_EQ(dropdown->View().state, "2/3");

    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->OptionCount(), 0);
    // An index without an option gives an empty string and a log entry instead of an exception.
    EXPECT_EQ(dropdown->OptionText(0), "");
    EXPECT_TRUE(ctx.GetLog().Contains("no option 0"));
    // Refreshing with no options left has to empty the caption, or it would go on showing the last
    // choice.
    dropdown->RefreshShownValue();
    EXPECT_EQ(caption->text, "");

    dropdown->interactable = false;
    EXPECT_FALSE(dropdown->Choose(0));
}

TEST_F(WidgetTest, InputFieldNotifiesOnlyWhenTheTextDiffers) {
    struct Case {
        const char* start;
        const char* set;
        bool notify;
        std::vector<std::string> events;
    };
    // The new text is compared with the text already held. Clearing "abc" therefore reports an
    // empty string, while setting an empty string on an empty field reports nothing.
    const Case cases[] = {
        {"", "abc", true, {"abc"}}, {"abc", "abc", true, {}}, {"abc", "", true, {""}},
        {"", "", true, {}},         {"", "abc", false, {}},
    };
    for (const Case& c : cases) {
        auto* field = scene.CreateObject("field")->AddComponent<InputField>();
        field->SetTextWithoutNotify(c.start);
        std::vector<std::string> events;
        field->onValueChanged.AddListener([&](const std::string& t) { events.push_back(t); });
        if (c.notify) {
            field->SetText(c.set);
        } else {
            field->SetTextWithoutNotify(c.set);
        }
        EXPECT_EQ(field->GetText(), c.set);
        EXPECT_EQ(events, c.events) << "start '" << c.start << "' set '" << c.set << "'";
    }
}

TEST_F(WidgetTest, InputFieldFiltersTypedCharactersOnly) {
    struct Case {
        InputContentType type;
        // Zero means no limit. Otherwise the limit counts 16-bit units: with 3, "a" takes one and
        // the first emoji two, so the second emoji is refused. A minus sign counts too, which is
        // why "-123" with a limit of 2 stops at "-1".
        int limit;
        const char* typed;
        const char* text;
    };
    // For integers a minus is accepted only as the first character, so "1-2" loses it and "--5"
    // keeps one. A refused character is skipped without ending the typing: "-12a3.4" drops the
    // letter and the point and gives "-1234".
    const Case cases[] = {
        {InputContentType::Standard, 0, "兑换码AB12", "兑换码AB12"},
        {InputContentType::IntegerNumber, 0, "-12a3.4", "-1234"},
        {InputContentType::IntegerNumber, 0, "1-2", "12"},
        {InputContentType::IntegerNumber, 0, "--5", "-5"},
        {InputContentType::Standard, 3, "abcd", "abc"},
        {InputContentType::Standard, 3, "星图计划", "星图计"},
        // A character above U+FFFF takes two 16-bit units.
        {InputContentType::Standard, 3, "a😀😀", "a😀"},
        {InputContentType::IntegerNumber, 2, "-123", "-1"},
    };
    for (const Case& c : cases) {
        auto* field = scene.CreateObject("field")->AddComponent<InputField>();
        field->contentType = c.type;
        field->characterLimit = c.limit;
        std::vector<std::string> events;
        field->onValueChanged.AddListener([&](const std::string& t) { events.push_back(t); });
        field->Type(c.typed);
        EXPECT_EQ(field->GetText(), c.text) << c.typed;
        // One event per accepted character, each with the text so far.
        ASSERT_FALSE(events.empty());
        // Calling back() on an empty vector is undefined, so the emptiness check before it is an
        // ASSERT, which leaves the test at once.
        EXPECT_EQ(events.back(), c.text);
        // Code points are counted because events come per character, not per byte: "a😀" is five
        // bytes long but yields two events.
        EXPECT_EQ(events.size(), engine::Utf8::ToCodePoints(c.text).size());
    }

    // Code may set anything.
    auto* field = scene.CreateObject("field")->AddComponent<InputField>();
    field->contentType = InputContentType::IntegerNumber;
    field->characterLimit = 2;
    field->SetText("abc-9");
    EXPECT_EQ(field->GetText(), "abc-9");
    // The text set by code is already longer than the limit of 2, so typing is refused even for a
    // digit, which the content type would allow.
    EXPECT_FALSE(field->TypeCharacter("1"));
}

TEST_F(WidgetTest, InputFieldTypingAndSubmitTakeInputOnlyWhileShowing) {
    auto* field = scene.CreateObject("field")->AddComponent<InputField>();
    std::vector<std::string> submitted;
    field->onSubmit.AddListener([&](const std::string& t) {
        // The text is copied before the field is emptied, because t is only a reference and the
        // copy must not depend on what SetText does to the field.
        submitted.push_back(t);
        field->SetText("");
    });
    EXPECT_FALSE(field->TypeCharacter("ab"));  // one character at a time
    // The byte 0xFF never occurs in UTF-8, so this is not a character and is refused.
    EXPECT_FALSE(field->TypeCharacter("\xff"));
    // Type returns how many characters were accepted, so a blocked field answers 0 below.
    EXPECT_EQ(field->Type("XT"), 2);
    EXPECT_TRUE(field->Submit());
    EXPECT_EQ(submitted, (std::vector<std::string>{"XT"}));
    EXPECT_EQ(field->GetText(), "");

    field->interactable = false;
    EXPECT_EQ(field->Type("a"), 0);
    EXPECT_FALSE(field->Submit());
    field->interactable = true;
    field->enabled = false;
    EXPECT_EQ(field->Type("a"), 0);
    EXPECT_EQ(submitted.size(), 1u);
}

// A panel torn down with a reload leaves handles behind; code writing through one must
// not run listeners bound to the gone panel.
TEST_F(WidgetTest, DestroyedWidgetsNotifyNobodyWhateverCodeWritesThroughAHandle) {
    Object* panel = scene.CreateObject("panel");
    // Ref handles are needed here because the same writes run again after the widgets are
    // destroyed, and a handle can tell that through IsDestroyed.
    Ref<Toggle> toggle = scene.CreateObject("toggle", panel)->AddComponent<Toggle>();
    Ref<Dropdown> dropdown = scene.CreateObject("dropdown", panel)->AddComponent<Dropdown>();
    Ref<InputField> field = scene.CreateObject("field", panel)->AddComponent<InputField>();
    dropdown->AddOptions({"a", "b", "c"});
    std::vector<std::string> events;
    toggle->onValueChanged.AddListener([&](bool) { events.push_back("toggle"); });
    dropdown->onValueChanged.AddListener([&](int) { events.push_back("dropdown"); });
    field->onValueChanged.AddListener([&](const std::string&) { events.push_back("field"); });
    field->onSubmit.AddListener([&](const std::string&) { events.push_back("submit"); });

    // Each value write is built to change the value whatever it was: the toggle inverts, the
    // dropdown moves between 0 and 2, the field grows by one letter. Writing an equal value would
    // notify nobody even on a live widget, and the silence after destruction would then prove
    // nothing.
    const struct {
        const char* name;
        std::function<void()> write;
    } writes[] = {
        {"toggle", [&] { toggle->SetIsOn(!toggle->IsOn()); }},
        {"dropdown", [&] { dropdown->SetValue(dropdown->Value() == 0 ? 2 : 0); }},
        {"field", [&] { field->SetText(field->GetText() + "x"); }},
        {"submit", [&] { field->Submit(); }},
    };
    // Alive, even while the frame that destroys them has not ended: every write notifies.
    for (const auto& w : writes) w.write();
    panel->Destroy();
    for (const auto& w : writes) w.write();
    EXPECT_EQ(events, (std::vector<std::string>{"toggle", "dropdown", "field", "submit", "toggle", "dropdown",
                                                "field", "submit"}));

    // The frame completes the destruction. Only the panel was destroyed, so the check on the
    // toggle's handle also shows that children go with their parent.
    scene.RunFrame(1.0f / 60);
    ASSERT_TRUE(toggle.IsDestroyed());
    events.clear();
    for (const auto& w : writes) {
        w.write();
        EXPECT_THAT(events, ::testing::IsEmpty()) << w.name;
    }
}

// --- other widgets -----------------------------------------------------------------------

TEST_F(WidgetTest, ImageFillAmountIsClamped) {
    auto* image = scene.CreateObject("bar")->AddComponent<Image>();
    struct Case {
        float set, fill;
    };
    // The cases lie inside, below and above the range 0 to 1. NaN compares false with everything,
    // so a clamp made of plain comparisons can let it through; here it has to become 0.
    for (const Case& c : {Case{0.4f, 0.4f}, Case{-1, 0}, Case{3, 1}, Case{std::nanf(""), 0}}) {
        image->SetFillAmount(c.set);
        EXPECT_EQ(image->FillAmount(), c.fill) << c.set;
    }
    const Sprite blank = Sprite::Create("空白");
    image->sprite = blank;
    image->SetFillAmount(0.5f);
    // The image is not marked as filled yet, but a partial fill is shown all the same, with two
    // decimals.
    EXPECT_EQ(image->View().state, "空白 fill 0.50");
    // A full image tells its fill only when it is a bar.
    image->SetFillAmount(1.0f);
    EXPECT_EQ(image->View().state, "空白");
    image->filled = true;
    EXPECT_EQ(image->View().state, "空白 fill 1.00");
}

// A bar the game shortens by scaling it shows as much as its scale leaves of its fill;
// other images ignore their scale.
TEST_F(WidgetTest, ABarFilledByScaleShowsItsHorizontalScale) {
    auto* image = scene.CreateObject("bar")->AddComponent<Image>();
    // A reference into the live transform, so each assignment to scale below changes the image's
    // own object.
    Vec3& scale = image->GetObject()->GetTransform().localScale;
    struct Case {
        float x, fill, shown;
    };
    // The shown fill is the fill times the size of the horizontal scale, with the scale limited to
    // 1 before multiplying. A scale of 0.5 on a fill of 0.5 shows 0.25, and 1.7 on 0.8 shows 0.8,
    // where limiting the product 1.36 instead would show 1. The sign is ignored, so -0.25 counts
    // as 0.25, and NaN counts as 0.
    for (const Case& c : {Case{0.95f, 1, 0.95f}, Case{0, 1, 0}, Case{0.5f, 0.5f, 0.25f},
                          Case{1.7f, 0.8f, 0.8f}, Case{-0.25f, 1, 0.25f}, Case{std::nanf(""), 1, 0}}) {
        scale = Vec3{c.x, 1, 0};
        image->SetFillAmount(c.fill);
        image->fillByScale = false;
        EXPECT_EQ(image->ShownFill(), c.fill) << c.x;
        image->fillByScale = true;
        // Setting fillByScale is enough to make the image a bar; filled is not touched in this
        // test.
        EXPECT_TRUE(image->IsBar());
        EXPECT_EQ(image->ShownFill(), c.shown) << c.x;
    }
    scale = Vec3{0.25f, 1, 0};
    image->SetFillAmount(1);
    // No sprite was assigned, so the name reads "(none)". The number is the shown fill, 0.25 times
    // 1, and not the fill amount that was set.
    EXPECT_EQ(image->View().state, "(none) fill 0.25");
}

TEST_F(WidgetTest, ScrollPositionIsClampedAndTopWhenNothingScrolls) {
    Object* view = scene.CreateObject("scroll");
    view->GetTransform().SetSizeDelta({600, 800});
    auto* scroll = view->AddComponent<ScrollRect>();
    Object* content = scene.CreateObject("content", view);
    content->GetTransform().SetSizeDelta({0, 700});
    scroll->content = content;

    // The content is 700 high in a view of 800, so nothing scrolls and the position reads 1, the
    // top. The written 0.3 is kept all the same and shows up once the content has grown.
    scroll->SetVerticalNormalizedPosition(0.3f);
    EXPECT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);  // shorter than the view

    content->GetTransform().SetHeight(2350);
    // The scrollable height is what sticks out of the view: 2350 - 800 = 1550.
    EXPECT_EQ(scroll->ScrollableHeight(), 1550);
    EXPECT_EQ(scroll->VerticalNormalizedPosition(), 0.3f);
    for (float bad : {-2.0f, 5.0f}) {
        scroll->SetVerticalNormalizedPosition(bad);
        EXPECT_EQ(scroll->VerticalNormalizedPosition(), bad < 0 ? 0.0f : 1.0f);
    }

    // A separate viewport is measured instead of the scroll rect's own object.
    Object* port = scene.CreateObject("viewport", view);
    port->GetTransform().SetSizeDelta({600, 2400});
    scroll->viewport = port;
    // The viewport of 2400 is taller than the content of 2350, so the position reads 1 despite the
    // 0 written here. Measured against the scroll rect's own 800 it would read 0.
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
}

TEST_F(WidgetTest, PointerReleaseReachesTheElementOnlyWhileOverIt) {
    auto* element = scene.CreateObject("长按")->AddComponent<PointerEvents>();
    std::vector<std::string> events;
    element->onPointerDown.AddListener([&](const PointerEventData&) { events.push_back("down"); });
    element->onPointerUp.AddListener([&](const PointerEventData&) { events.push_back("up"); });
    element->onPointerExit.AddListener([&](const PointerEventData&) { events.push_back("exit"); });

    EXPECT_FALSE(element->Release());  // never pressed
    EXPECT_TRUE(element->Press());
    EXPECT_TRUE(element->Release());
    // Releasing does not move the pointer away, so one Leave is still accepted afterwards. The
    // second is refused because the pointer has already left.
    EXPECT_TRUE(element->Leave());
    EXPECT_FALSE(element->Leave());
    EXPECT_TRUE(element->Press());
    EXPECT_TRUE(element->Leave());
    EXPECT_FALSE(element->Release());  // slid off first
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "exit", "down", "exit"}));

    element->enabled = false;
    EXPECT_FALSE(element->Press());
    EXPECT_EQ(events.size(), 5u);
}

TEST_F(WidgetTest, TextExposesPlainTextAndSpans) {
    auto* text = scene.CreateObject("文本text")->AddComponent<Text>();
    text->text = "攻击 <color=#3FA941>+5</color>";
    EXPECT_EQ(text->PlainText(), "攻击 +5");
    const WidgetView view = text->View();
    EXPECT_EQ(view.text, "攻击 +5");
    // The text in front of the tag forms a span of its own, which puts the coloured part at index
    // 1.
    ASSERT_EQ(view.spans.size(), 2u);
    EXPECT_EQ(view.spans[1].color, Color::FromHex("#3FA941"));
    EXPECT_FALSE(view.interactive);
}

TEST_F(WidgetTest, AnimatorPlaysWhileEnabledAndShowing) {
    Object* portal = scene.CreateObject("portal");
    const AnimatorController controller = AnimatorController::Create("Jihuochuansongmendonghua");
    auto* animator = portal->AddComponent<Animator>(controller);
    EXPECT_TRUE(animator->IsPlaying());
    EXPECT_EQ(animator->runtimeAnimatorController, controller);
    animator->enabled = false;
    EXPECT_FALSE(animator->IsPlaying());
    // Enabled again first, so that only the inactive object can be what stops the animation in the
    // next check.
    animator->enabled = true;
    portal->SetActive(false);
    EXPECT_FALSE(animator->IsPlaying());
}

TEST_F(WidgetTest, AssetsAreComparedByIdentity) {
    const Sprite fallback = Sprite::Create("空白");
    const Sprite copy = fallback;
    const Sprite sameName = Sprite::Create("空白");
    EXPECT_EQ(copy, fallback);
    // Each Create makes a new asset even under a name already used, while copying a Sprite keeps
    // its identity. Comparing names would wrongly treat the two as one.
    EXPECT_NE(sameName, fallback);
    EXPECT_EQ(sameName.Name(), fallback.Name());
    EXPECT_TRUE(Sprite{}.IsNone());
    // Empty sprites are equal to each other, unlike two sprites created under the same name.
    EXPECT_EQ(Sprite{}, Sprite{});
    EXPECT_EQ(Sprite{}.Name(), "");
}

TEST_F(WidgetTest, LineRendererKeepsItsPointsAndGuardsIndices) {
    auto* line = scene.CreateObject("line")->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(1, {1, 2, 0});
    // With two points the valid indices are 0 and 1. Index 2 is logged and dropped, and the list
    // does not grow to hold it.
    line->SetPosition(2, {9, 9, 9});
    EXPECT_TRUE(ctx.GetLog().Contains("no point 2"));
    EXPECT_EQ(line->Positions(), (std::vector<Vec3>{{0, 0, 0}, {1, 2, 0}}));
    // Reading outside the list gives a zero vector, and a negative count below is taken as zero.
    EXPECT_EQ(line->GetPosition(-1), Vec3{});
    line->SetPositionCount(-3);
    EXPECT_EQ(line->PositionCount(), 0);
}

// --- copies ------------------------------------------------------------------------------

TEST_F(WidgetTest, InstantiatedWidgetsKeepFieldsAndSceneBindingsButNoCodeListeners) {
    Object* templ = scene.CreateTemplate("按钮模板");
    auto* button = templ->AddComponent<Button>();
    button->interactable = false;
    int clicks = 0, sceneClicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    button->onClick.AddSceneBinding([&] { ++sceneClicks; });
    auto* dropdown = templ->AddComponent<Dropdown>();
    dropdown->AddOptions({"a", "b"});
    dropdown->SetValueWithoutNotify(1);
    auto* caption = scene.CreateObject("Label", templ)->AddComponent<Text>();
    dropdown->captionText = caption;
    dropdown->onValueChanged.AddListener([&](int) { ++clicks; });

    // Templates are not live: nothing clicks them.
    button->interactable = true;
    // Made interactable just before, so this refusal comes from the template not being live. The
    // flag is then turned off again because the copy is expected to inherit it.
    EXPECT_FALSE(button->Click());
    button->interactable = false;

    Object* panel = scene.CreateObject("panel");
    Object* copy = scene.Instantiate(*templ, panel);
    ASSERT_NE(copy, nullptr);
    auto* copiedButton = copy->GetComponent<Button>();
    auto* copiedDropdown = copy->GetComponent<Dropdown>();
    ASSERT_NE(copiedButton, nullptr);
    ASSERT_NE(copiedDropdown, nullptr);

    EXPECT_FALSE(copiedButton->interactable);
    // Count covers both kinds of listener. The template's button has one of each, and only the
    // scene binding is copied, so the copy has 1 while the template still has 2.
    EXPECT_EQ(copiedButton->onClick.Count(), 1);
    EXPECT_EQ(copiedButton->onClick.SceneBindingCount(), 1);
    copiedButton->interactable = true;
    EXPECT_TRUE(copiedButton->Click());
    // The copied binding runs the same lambda with the same captured counter, so a click on the
    // copy is seen here.
    EXPECT_EQ(sceneClicks, 1);
    EXPECT_EQ(copiedDropdown->Options(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(copiedDropdown->Value(), 1);
    copiedDropdown->SetValue(0);
    // Both the click and the value change on the copy would have raised this counter if the
    // template's code listeners had been copied along.
    EXPECT_EQ(clicks, 0);

    // The caption reference moved onto the copy's own label.
    Text* copiedCaption = copy->Find("Label")->GetComponent<Text>();
    EXPECT_EQ(copiedDropdown->captionText.Get(), copiedCaption);
    EXPECT_EQ(copiedCaption->text, "a");
    // The template's label stays empty, which shows that the copy's value change wrote to its own
    // caption only.
    EXPECT_EQ(caption->text, "");
    // The template keeps its own listeners.
    EXPECT_EQ(button->onClick.Count(), 2);
}

// A list row as the scene builder makes it: its button's scene bindings act on the row's
// own label (a target inside the template), on a status line outside it, and count.
// Every copy works without rebinding, once per click, on its own parts.
TEST_F(WidgetTest, ACopiedRowRunsTheBuilderBindingsOncePerClickOnItsOwnParts) {
    Object* row = scene.CreateTemplate("Row");
    auto* button = scene.CreateObject("Button", row)->AddComponent<Button>();
    auto* label = scene.CreateObject("Label", row)->AddComponent<Text>();
    auto* status = scene.CreateObject("status")->AddComponent<Text>();
    int counted = 0, coded = 0;
    button->onClick.AddSceneBinding([&] { ++counted; });
    // The label is passed as a target instead of being captured, which is what lets a copy swap in
    // its own label. A captured pointer would keep pointing at the template's label in every copy.
    button->onClick.AddSceneBinding(label, [](Text& text) { text.text += "选"; });
    // The status line lies outside the template, so every copy keeps writing to this one object.
    button->onClick.AddSceneBinding(status, [](Text& text) { text.text += "+"; });
    button->onClick.AddListener([&] { ++coded; });

    Object* list = scene.CreateObject("list");
    Object* first = scene.Instantiate(*row, list);
    Object* second = scene.Instantiate(*row, list);
    auto buttonOf = [](Object* copy) { return copy->Find("Button")->GetComponent<Button>(); };
    auto labelOf = [](Object* copy) { return copy->Find("Label")->GetComponent<Text>(); };
    EXPECT_EQ(buttonOf(first)->onClick.Count(), 3);

    EXPECT_TRUE(buttonOf(first)->Click());
    EXPECT_TRUE(buttonOf(first)->Click());
    EXPECT_TRUE(buttonOf(second)->Click());
    // Two clicks on the first copy and one on the second share this counter and the status line,
    // while each label holds only the clicks of its own row.
    EXPECT_EQ(counted, 3);
    EXPECT_EQ(coded, 0);
    EXPECT_EQ(labelOf(first)->text, "选选");
    EXPECT_EQ(labelOf(second)->text, "选");
    EXPECT_EQ(label->text, "");
    EXPECT_EQ(status->text, "+++");

    // A copy of a copy gets the builder's bindings, not the ones code added to the copy;
    // clearing a copy's listeners keeps its builder bindings.
    buttonOf(first)->onClick.AddListener([&] { ++coded; });
    Object* third = scene.Instantiate(*first, list);
    EXPECT_TRUE(buttonOf(third)->Click());
    EXPECT_EQ(coded, 0);
    // The third row was copied while the first label already read two marks, so its own single
    // click makes three. The first row keeps its two.
    EXPECT_EQ(labelOf(third)->text, "选选选");
    EXPECT_EQ(labelOf(first)->text, "选选");
    buttonOf(first)->ClearListeners();
    EXPECT_TRUE(buttonOf(first)->Click());
    // Three clicks came before, then one on the third row and one on the first after its listeners
    // were cleared, which makes five.
    EXPECT_EQ(counted, 5);
    EXPECT_EQ(coded, 0);

    // A binding whose target went does nothing; the others still run.
    scene.Destroy(labelOf(second)->GetObject());
    // The frame removes the label for good, so the binding that targets it has nothing left to act
    // on.
    scene.RunFrame(0.016f);
    EXPECT_TRUE(buttonOf(second)->Click());
    EXPECT_EQ(counted, 6);
    // The second row's click still reaches the counter and the status line, which stands at one
    // plus for each of the six clicks so far.
    EXPECT_EQ(status->text, "++++++");
}

// Every widget's events keep their builder bindings on a copy, with targets moved.
TEST_F(WidgetTest, EveryWidgetEventKeepsItsBuilderBindingsOnACopy) {
    const struct {
        const char* name;
        // Adds the widget to the template and binds the template's label to the event;
        // then fires the event on a copy.
        std::function<void(Object& owner, Text& label)> bind;
        // Returns whether the input was accepted, so a refused input stops the test at the ASSERT
        // below and is not mistaken for a lost binding.
        std::function<bool(Object& copy)> fire;
    } cases[] = {
        {"button",
         [](Object& o, Text& l) {
             o.AddComponent<Button>()->onClick.AddSceneBinding(&l, [](Text& t) { t.text += "x"; });
         },
         [](Object& c) { return c.GetComponent<Button>()->Click(); }},
        {"toggle",
         [](Object& o, Text& l) {
             // A binding with a target receives the target first and then the arguments of the
             // event, here the new toggle value.
             o.AddComponent<Toggle>()->onValueChanged.AddSceneBinding(&l,
                                                                      [](Text& t, bool) { t.text += "x"; });
         },
         [](Object& c) { return c.GetComponent<Toggle>()->Flip(); }},
        {"dropdown",
         [](Object& o, Text& l) {
             auto* d = o.AddComponent<Dropdown>();
             // Without a second option Choose(1) would be clamped back to 0, the value would not
             // change and the event would not fire.
             d->AddOptions({"a", "b"});
             d->onValueChanged.AddSceneBinding(&l, [](Text& t, int) { t.text += "x"; });
         },
         [](Object& c) { return c.GetComponent<Dropdown>()->Choose(1); }},
        {"input value",
         [](Object& o, Text& l) {
             o.AddComponent<InputField>()->onValueChanged.AddSceneBinding(
                 &l, [](Text& t, const std::string&) { t.text += "x"; });
         },
         [](Object& c) { return c.GetComponent<InputField>()->TypeCharacter("1"); }},
        {"input submit",
         [](Object& o, Text& l) {
             o.AddComponent<InputField>()->onSubmit.AddSceneBinding(
                 &l, [](Text& t, const std::string&) { t.text += "x"; });
         },
         [](Object& c) { return c.GetComponent<InputField>()->Submit(); }},
        {"pointer down",
         [](Object& o, Text& l) {
             o.AddComponent<PointerEvents>()->onPointerDown.AddSceneBinding(
                 &l, [](Text& t, const PointerEventData&) { t.text += "x"; });
         },
         [](Object& c) { return c.GetComponent<PointerEvents>()->Press(); }},
        {"pointer up",
         [](Object& o, Text& l) {
             o.AddComponent<PointerEvents>()->onPointerUp.AddSceneBinding(
                 &l, [](Text& t, const PointerEventData&) { t.text += "x"; });
         },
         [](Object& c) {
             auto* p = c.GetComponent<PointerEvents>();
             // Release is accepted only after a press, and the && stops at the first refusal, so
             // true means both steps went through.
             return p->Press() && p->Release();
         }},
        {"pointer exit",
         [](Object& o, Text& l) {
             o.AddComponent<PointerEvents>()->onPointerExit.AddSceneBinding(
                 &l, [](Text& t, const PointerEventData&) { t.text += "x"; });
         },
         [](Object& c) {
             auto* p = c.GetComponent<PointerEvents>();
             return p->Press() && p->Leave();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Object* templ = scene.CreateTemplate("模板");
        auto* label = scene.CreateObject("Label", templ)->AddComponent<Text>();
        // The label belongs to the tree that is about to be copied, which is the condition for the
        // binding's target to move with the copy.
        c.bind(*templ, *label);
        Object* copy = scene.Instantiate(*templ);
        ASSERT_TRUE(c.fire(*copy));
        // Exactly one mark on the copy's own label means the binding ran once. A mark on the
        // template's label would mean that the target had not moved.
        EXPECT_EQ(copy->Find("Label")->GetComponent<Text>()->text, "x");
        EXPECT_EQ(label->text, "");
    }
}

}  // namespace
}  // namespace engine
