#include "scene/Wenjianmuban.h"

#include "core/Wenjian.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Scene.h"
#include "scene/Jiemiangongju.h"

void Wenjianmuban::Jianli(engine::Scene& scene) {
    auto* wenjian = scene.CreateObject("GameManager")->AddComponent<Wenjian>();
    // The shared button: its clickable child and that child's label.
    engine::Object* anniu = scene.CreateTemplate("按钮");
    anniu->GetTransform().EnsureRect();
    jiemian::Anniu(scene, anniu, "按钮Button", "", "名称Text");
    wenjian->anniu = anniu;
    // The shared text input: its field in the child "输入框".
    engine::Object* shurukuang = scene.CreateTemplate("输入框");
    shurukuang->GetTransform().EnsureRect();
    jiemian::Wuti(scene, shurukuang, "输入框")->AddComponent<engine::InputField>();
    wenjian->shurukuang = shurukuang;
    // The shared picture: a clickable child with its label, and the picture itself.
    engine::Object* tupian = scene.CreateTemplate("图片");
    tupian->GetTransform().EnsureRect();
    jiemian::Anniu(scene, tupian, "按钮Button", "", "名称Text");
    jiemian::Wuti(scene, tupian, "图片Image")->AddComponent<engine::Image>();
    wenjian->tupian = tupian;
}
