#pragma once
#include <string>
#include <utility>

#include "engine/Button.h"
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
