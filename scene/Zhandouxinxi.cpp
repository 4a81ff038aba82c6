#include "scene/Zhandouxinxi.h"

#include "core/Wenjian.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "runs/Duorenzhandou.h"
#include "runs/Kaijushengchengguaiwuscripts.h"
#include "runs/Xuanren.h"
#include "scene/Jiemiangongju.h"

namespace {

using jiemian::Anniu;
using jiemian::Wenben;
using jiemian::Wuti;

// A unit's panel: the bars (shortened by their scale) under one holder (turned for
// enemies), and the name button, whose image the formation tints.
engine::Object* Duorenxinximuban(engine::Scene& scene) {
    engine::Object* muban = scene.CreateTemplate("角色信息模板");
    muban->GetTransform().EnsureRect();
    muban->GetTransform().SetSizeDelta({300.0f, 80.0f});
    engine::Object* shuxing = Wuti(scene, muban, "属性空物体");
    for (const char* tiao : {"血条Image", "法力mage", "护盾Image"}) {
        auto* image = Wuti(scene, shuxing, tiao)->AddComponent<engine::Image>();
        image->fillByScale = true;
    }
    engine::Button* juese = Anniu(scene, muban, "角色按钮", "", "名称");
    juese->GetObject()->AddComponent<engine::Image>();
    return muban;
}

// The old-style panel of a side's only unit: its name button and its text block.
engine::Object* Danrenxinximuban(engine::Scene& scene) {
    engine::Object* muban = scene.CreateTemplate("单人战信息模板");
    muban->GetTransform().EnsureRect();
    Anniu(scene, muban, "单人战角色", "", "名称");
    Wenben(scene, muban, "文本text");
    return muban;
}

engine::Object* Wenbenmuban(engine::Scene& scene) {
    engine::Object* muban = scene.CreateTemplate("文本");
    muban->GetTransform().EnsureRect();
    Wenben(scene, muban, "文本text");
    return muban;
}

// The character view: portrait, attribute text and back button; the menu buttons are
// made by the view itself for the unit it shows.
void Chakanshuxing(engine::Scene& scene, engine::Object* canvas, Xuanren& xuanren) {
    engine::Object* jiemian = Wuti(scene, canvas, "查看属性界面", false);
    xuanren.Chakanshuxingjiemian = jiemian;
    xuanren.Lihuiobj = Wuti(scene, jiemian, "立绘Image")->AddComponent<engine::Image>();
    engine::Object* content = Wuti(scene, Wuti(scene, jiemian, "属性ScrollView"), "属性Content");
    xuanren.wenbencontent = content;
    xuanren.wenbentext = Wenben(scene, content, "属性Text");
    engine::Button* fanhui = Anniu(scene, jiemian, "查看属性返回Button", "返回");
    jiemian::Guanbi(fanhui, jiemian);
    xuanren.chakanshuxingfanhuibutton = fanhui;
}

}  // namespace

void Zhandouxinxi::Jianli(engine::Scene& scene, engine::Object* canvas) {
    auto* kaiju = scene.CreateObject("GameManager")->AddComponent<Kaijushengchengguaiwuscripts>();
    engine::Object* beijing = scene.FindByName("战斗界面");
    if (beijing == nullptr) beijing = Wuti(scene, canvas, "战斗界面", false);
    kaiju->kaishiyouxibeijing = beijing;
    kaiju->zhandouxinxikuangbeijing = Wuti(scene, beijing, "战斗信息框");

    // The start-battle button stands outside the battle screen, which it opens.
    engine::Object* kaishi = Wuti(scene, canvas, "开始战斗", false);
    auto* button = kaishi->AddComponent<engine::Button>();
    Wenben(scene, kaishi, "名称Text", "开始战斗");
    button->onClick.AddSceneBinding(beijing, [](engine::Object& obj) { obj.SetActive(true); });
    kaiju->Kaishizhandouobj = kaishi;

    if (Duorenzhandou* duoren = Duorenzhandou::Instance()) {
        duoren->duorenxinximuban = Duorenxinximuban(scene);
        duoren->danrenxinximuban = Danrenxinximuban(scene);
    }
    if (Wenjian* wenjian = Wenjian::Instance()) wenjian->wenben = Wenbenmuban(scene);
    // Found or made: the hero choice's screens wire the same component.
    if (Xuanren* xuanren = Xuanren::Instance()) Chakanshuxing(scene, canvas, *xuanren);
}
