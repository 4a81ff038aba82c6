/*
 * Creates the object hosting Wenjian and registers a button template with it, a chain of root,
 * clickable child and label.
 */
#include "scene/Gongyongmuban.h"

#include "core/Wenjian.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"

void Gongyongmuban::Build(engine::Scene& scene) {
    auto* wenjian = scene.CreateObject(Wenjian::HostName)->AddComponent<Wenjian>();

    // The button template: the clickable child "按钮Button" and its label "名称Text".
    engine::Object* anniu = scene.CreateTemplate("按钮");
    // The root gets only a rectangle; the Button component sits on its child, so click bindings
    // must go there.
    anniu->GetTransform().EnsureRect();
    engine::Object* button = scene.CreateTemplate("按钮Button", anniu);
    button->GetTransform().EnsureRect();
    button->AddComponent<engine::Button>();
    engine::Object* label = scene.CreateTemplate("名称Text", button);
    label->GetTransform().EnsureRect();
    label->AddComponent<engine::Text>();
    wenjian->anniu = anniu;
}
