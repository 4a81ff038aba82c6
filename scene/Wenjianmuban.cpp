#include "scene/Wenjianmuban.h"

#include "core/Wenjian.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Scene.h"
#include "engine/ScrollRect.h"
#include "scene/Jiemiangongju.h"

namespace {

// Stretched over its parent: its height follows the parent's, less its own offsets.
void Tianchong(engine::Object* obj) {
    obj->GetTransform().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    obj->GetTransform().SetSizeDelta({0.0f, 0.0f});
}

}  // namespace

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
    // The shared panel: a picture behind whatever is made in it.
    engine::Object* beijing = scene.CreateTemplate("背景");
    beijing->GetTransform().EnsureRect();
    beijing->AddComponent<engine::Image>();
    wenjian->beijing = beijing;
    // The shared scroll view: the rows go in "Viewport/Content".
    engine::Object* gundong = scene.CreateTemplate("滚动视图");
    gundong->GetTransform().EnsureRect();
    auto* rect = gundong->AddComponent<engine::ScrollRect>();
    engine::Object* viewport = jiemian::Wuti(scene, gundong, "Viewport");
    rect->viewport = viewport;
    rect->content = jiemian::Wuti(scene, viewport, "Content");
    wenjian->gundongshitu = gundong;
    // The shared stepper: a name, a whole-number field between a plus and a minus button.
    engine::Object* jiajianshuru = scene.CreateTemplate("加减输入");
    jiajianshuru->GetTransform().EnsureRect();
    jiemian::Wenben(scene, jiajianshuru, "名称text");
    jiemian::Anniu(scene, jiajianshuru, "减少button", "-");
    auto* shuru = jiemian::Wuti(scene, jiajianshuru, "自定义数量")->AddComponent<engine::InputField>();
    shuru->contentType = engine::InputContentType::IntegerNumber;
    shuru->characterLimit = 6;
    jiemian::Anniu(scene, jiajianshuru, "增加button", "+");
    wenjian->jiajianshuru = jiajianshuru;
    // The shared scrolling text: a scroll view filling the root, its text in the content.
    engine::Object* gundongwenben = scene.CreateTemplate("滚动文本");
    gundongwenben->GetTransform().EnsureRect();
    engine::Object* view = jiemian::Wuti(scene, gundongwenben, "Scroll View");
    Tianchong(view);
    auto* wenbenrect = view->AddComponent<engine::ScrollRect>();
    engine::Object* wenbenviewport = jiemian::Wuti(scene, view, "Viewport");
    Tianchong(wenbenviewport);
    engine::Object* wenbencontent = jiemian::Wuti(scene, wenbenviewport, "Content");
    Tianchong(wenbencontent);
    wenbenrect->viewport = wenbenviewport;
    wenbenrect->content = wenbencontent;
    jiemian::Wenben(scene, wenbencontent, "文本text");
    wenjian->gundongwenben = gundongwenben;
    // The shared stepper: a name and a shown value between a minus and a plus button.
    engine::Object* jiajian = scene.CreateTemplate("加减");
    jiajian->GetTransform().EnsureRect();
    jiemian::Wenben(scene, jiajian, "名称text");
    jiemian::Anniu(scene, jiajian, "减少button", "-");
    jiemian::Wenben(scene, jiajian, "数值text");
    jiemian::Anniu(scene, jiajian, "增加button", "+");
    wenjian->jiajian = jiajian;
}
