/*
 * Builds one fixed scene under a single canvas, with a sample of each kind of widget and the texts
 * that show what it did. Build runs once through from top to bottom: it creates an object, adds
 * its component, then binds a handler that writes to a text or changes another component. The
 * handlers outlive Build, so they hold copies of references and test them before use.
 */
#include "app/ProbeScene.h"

#include <string>
#include <vector>

#include "app/ProbeMonitor.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Widgets.h"

namespace {

// Returns the text component, not the object that was made for it; a null parent is not used in
// this file.
engine::Text* AddText(engine::Scene& scene, engine::Object* parent, std::string name, std::string text) {
    auto* field = scene.CreateObject(std::move(name), parent)->AddComponent<engine::Text>();
    field->text = std::move(text);
    return field;
}

// A widget of type T on its own object, with a child label text.
template <class T>
T* AddLabelled(engine::Scene& scene, engine::Object* parent, std::string name, std::string label) {
    engine::Object* object = scene.CreateObject(std::move(name), parent);
    T* widget = object->AddComponent<T>();
    AddText(scene, object, "Label", std::move(label));
    return widget;
}

}  // namespace

void ProbeScene::Build(engine::Scene& scene) {
    engine::Object* canvas = scene.CreateObject("Canvas");
    AddText(scene, canvas, "Title", "<color=#FFCC00>探针</color>");

    engine::Ref<engine::Text> status = AddText(scene, canvas, "Status", "按钮: 未点击");
    auto* button = AddLabelled<engine::Button>(scene, canvas, "Button", "点我");
    // The count is shared through a pointer because captured copies are const inside a lambda. It
    // lives as long as the handler, and copies of the handler go on with the same count.
    auto clicks = std::make_shared<int>(0);
    button->onClick.AddSceneBinding([status, clicks] {
        ++*clicks;
        if (status) status->text = "按钮: 点击 " + std::to_string(*clicks) + " 次";
    });
    AddLabelled<engine::Button>(scene, canvas, "Locked", "锁定")->interactable = false;

    AddLabelled<engine::Toggle>(scene, canvas, "Sound", "声音");

    engine::Object* levelObject = scene.CreateObject("Level", canvas);
    auto* level = levelObject->AddComponent<engine::Dropdown>();
    level->AddOptions({"简单", "普通", "困难"});
    // The caption starts out empty and is attached before RefreshShownValue, so that the refresh
    // finds it in place.
    level->captionText = AddText(scene, levelObject, "Caption", "");
    level->RefreshShownValue();

    engine::Ref<engine::Text> echo = AddText(scene, canvas, "Echo", "提交: (无)");
    auto* name = scene.CreateObject("Name", canvas)->AddComponent<engine::InputField>();
    // Text longer than ten characters is there to meet this limit; the echo text shows what the
    // submit handler was given.
    name->characterLimit = 10;
    name->onSubmit.AddSceneBinding([echo](const std::string& text) {
        if (echo) echo->text = "提交: " + text;
    });

    engine::Ref<engine::Text> pointer = AddText(scene, canvas, "Pointer", "指针: 无");
    auto* hold = AddLabelled<engine::PointerEvents>(scene, canvas, "Hold", "长按");
    // Makes one handler per pointer event. The word is kept as a bare pointer, which holds only
    // because the callers pass string literals; the characters of a temporary string would be gone
    // by the time the event comes.
    auto show = [pointer](const char* what) {
        return [pointer, what](const engine::PointerEventData&) {
            if (pointer) pointer->text = std::string("指针: ") + what;
        };
    };
    hold->onPointerDown.AddSceneBinding(show("按下"));
    hold->onPointerUp.AddSceneBinding(show("松开"));
    hold->onPointerExit.AddSceneBinding(show("离开"));

    // The references are filled in after the component is added. Its methods check each one for
    // null, so an unfilled reference only leaves its text unchanged.
    auto* monitor = canvas->AddComponent<ProbeMonitor>();
    monitor->timerText = AddText(scene, canvas, "Timer", "计时: 等待中");
    monitor->clockText = AddText(scene, canvas, "Clock", "时钟: -");
    monitor->dateText = AddText(scene, canvas, "Date", "日期: -");
    monitor->frameText = AddText(scene, canvas, "Frames", "帧: -");
    monitor->stateText = AddText(scene, canvas, "State", "状态: 运行中");
    // Seeded runs must draw the same number.
    AddText(scene, canvas, "Dice", "随机: " + std::to_string(engine::Random::Range(0, 1000000)));

    // Containers, which draw nothing of their own: a panel over a nested row, a
    // multi-line text, a label on the button's own object, an icon button, a button with
    // neither label nor picture, and a container that shows nothing.
    engine::Object* panel = scene.CreateObject("Panel", canvas);
    panel->AddComponent<engine::Image>();
    engine::Object* row = scene.CreateObject("Row", panel);
    AddText(scene, row, "Lines", "第一行\n第二行");
    engine::Object* bell = scene.CreateObject("Bell", panel);
    bell->AddComponent<engine::Text>()->text = "铃";
    // The audio source sits on the canvas, not on the bell, and the handler keeps its own copy of
    // the clip.
    engine::Ref<engine::AudioSource> audio = canvas->AddComponent<engine::AudioSource>();
    const engine::AudioClip ring = engine::AudioClip::Create("音效A");
    bell->AddComponent<engine::Button>()->onClick.AddSceneBinding([audio, ring] {
        if (audio) audio->PlayOneShot(ring);
    });
    engine::Object* icon = scene.CreateObject("Icon", panel);
    icon->AddComponent<engine::Button>();
    scene.CreateObject("Picture", icon)->AddComponent<engine::Image>()->sprite =
        engine::Sprite::Create("钥匙");
    scene.CreateObject("Blank", panel)->AddComponent<engine::Button>();
    scene.CreateObject("Empty", canvas)->AddComponent<engine::Image>();

    // Bars: a health bar that each 受伤 takes half of, and fixed ones at the rounding
    // edges, the last recognised by its fill alone.
    AddText(scene, canvas, "HealthName", "生命");
    engine::Ref<engine::Image> health = scene.CreateObject("Health", canvas)->AddComponent<engine::Image>();
    health->filled = true;
    // Each click takes half of the whole bar, not half of what is left: 1.0 goes to 0.5 and then
    // to 0.0.
    AddLabelled<engine::Button>(scene, canvas, "Hurt", "受伤")->onClick.AddSceneBinding([health] {
        if (health) health->SetFillAmount(health->FillAmount() - 0.5f);
    });
    engine::Object* marks = scene.CreateObject("Marks", canvas);
    // These are 12.5, 0.4 and 99.6 percent. Plain rounding to whole percents would turn the second
    // into 0 and the third into 100, although neither bar is quite empty or full.
    for (const float fill : {0.125f, 0.004f, 0.996f}) {
        auto* mark = scene.CreateObject("Mark", marks)->AddComponent<engine::Image>();
        // Comparing floats for equality works here because both sides come from the same literal.
        // If the last value in the list changes, this one must change with it.
        mark->filled = fill != 0.996f;
        mark->SetFillAmount(fill);
    }

    // Scroll areas: a list three times as tall as its view, which 下移 scrolls down by
    // 40% at a time, and a short one that fits.
    auto scrollArea = [&scene, canvas](std::string objectName, float contentHeight,
                                       std::vector<std::string> rows) {
        // The lambda holds the scene by reference, which is fine as it is called only inside
        // Build. The rows come in by value so that each line can be moved into its text.
        engine::Object* view = scene.CreateObject(std::move(objectName), canvas);
        view->GetTransform().EnsureRect();
        // The view is 200 high. "List" has content 600 high, which leaves 400 out of view; the
        // content of "Short" is 100 high and fits whole.
        view->GetTransform().SetSizeDelta({600.0f, 200.0f});
        auto* scroll = view->AddComponent<engine::ScrollRect>();
        engine::Object* content = scene.CreateObject("Content", view);
        content->GetTransform().EnsureRect();
        content->GetTransform().SetSizeDelta({600.0f, contentHeight});
        scroll->content = content;
        for (std::string& line : rows) AddText(scene, content, "Row", std::move(line));
        return scroll;
    };
    engine::Ref<engine::ScrollRect> list =
        scrollArea("List", 600.0f, {"条目 1", "条目 2", "条目 3", "条目 4", "条目 5", "条目 6"});
    AddLabelled<engine::Button>(scene, canvas, "Down", "下移")->onClick.AddSceneBinding([list] {
        // From 1.0 the clicks ask for 0.6, then 0.2, then -0.2; nothing on this side keeps the
        // value within its range.
        if (list) list->SetVerticalNormalizedPosition(list->VerticalNormalizedPosition() - 0.4f);
    });
    scrollArea("Short", 100.0f, {"唯一条目"});

    engine::Object* hidden = scene.CreateObject("Hidden", canvas);
    AddLabelled<engine::Button>(scene, hidden, "Secret", "隐藏按钮");
    // The parent is switched off, not the button, so this covers a widget that is hidden only
    // through the object above it.
    hidden->SetActive(false);
}
