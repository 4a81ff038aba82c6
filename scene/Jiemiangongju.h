#pragma once
#include <string>
#include <utility>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Text.h"

// The few building steps every screen file of the scene repeats.
namespace jiemian {

// A screen object (with a screen rectangle) under `parent`, shown or hidden; under a
// template it belongs to that template.
inline engine::Object* Wuti(engine::Scene& scene, engine::Object* parent, std::string name,
                            bool xianshi = true) {
    engine::Object* obj = scene.CreateObject(std::move(name), parent);
    obj->GetTransform().EnsureRect();
    obj->SetActive(xianshi);
    return obj;
}

// The child `name` of `canvas`, or a new screen object of that name there when the
// screens built so far have not made it.
inline engine::Object* Zhaohuozao(engine::Scene& scene, engine::Object* canvas, const char* name,
                                  bool xianshi = true) {
    engine::Object* obj = canvas->Find(name);
    return obj != nullptr ? obj : Wuti(scene, canvas, name, xianshi);
}

// Makes `screen` a full screen: stretched over the whole screen, with a background that
// takes clicks, so that while it shows it hides and blocks everything drawn before it.
// Its own panels are its children, or siblings after it, to lie in front of it.
inline void Quanping(engine::Object* screen) {
    screen->GetTransform().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    screen->GetTransform().SetSizeDelta({0.0f, 0.0f});
    screen->AddComponent<engine::Image>()->raycastTarget = true;
}

inline engine::Text* Wenben(engine::Scene& scene, engine::Object* parent, std::string name,
                            std::string text = {}) {
    engine::Text* field = Wuti(scene, parent, std::move(name))->AddComponent<engine::Text>();
    field->text = std::move(text);
    return field;
}

// A button with its label in a child text named `labelName`.
inline engine::Button* Anniu(engine::Scene& scene, engine::Object* parent, std::string name,
                             std::string label, std::string labelName = "Text") {
    engine::Object* obj = Wuti(scene, parent, std::move(name));
    auto* button = obj->AddComponent<engine::Button>();
    Wenben(scene, obj, std::move(labelName), std::move(label));
    return button;
}

// Every click of `button` shows `panel`.
inline void Dakai(engine::Button* button, engine::Object* panel) {
    const engine::Ref<engine::Object> mianban = panel;
    button->onClick.AddSceneBinding([mianban] {
        if (engine::Object* obj = mianban.Get()) obj->SetActive(true);
    });
}

// The panel's own close control: every click of `button` hides `panel`.
inline void Guanbi(engine::Button* button, engine::Object* panel) {
    const engine::Ref<engine::Object> mianban = panel;
    button->onClick.AddSceneBinding([mianban] {
        if (engine::Object* obj = mianban.Get()) obj->SetActive(false);
    });
}

}  // namespace jiemian
