#include "scene/Wenjianmuban.h"

#include "core/Wenjian.h"
#include "engine/Scene.h"
#include "scene/Jiemiangongju.h"

void Wenjianmuban::Jianli(engine::Scene& scene) {
    auto* wenjian = scene.CreateObject("GameManager")->AddComponent<Wenjian>();
    // The shared button: its clickable child and that child's label.
    engine::Object* anniu = scene.CreateTemplate("按钮");
    anniu->GetTransform().EnsureRect();
    jiemian::Anniu(scene, anniu, "按钮Button", "", "名称Text");
    wenjian->anniu = anniu;
}
