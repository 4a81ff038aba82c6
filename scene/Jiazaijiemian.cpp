#include "scene/Jiazaijiemian.h"

#include "core/Loadyouxizhong.h"
#include "engine/Button.h"
#include "engine/Scene.h"
#include "scene/Jiemiangongju.h"

void Jiazaijiemian::Jianli(engine::Scene& scene, engine::Object* canvas) {
    auto* load = scene.CreateObject("GameManager")->AddComponent<Loadyouxizhong>();
    engine::Object* beijing = jiemian::Wuti(scene, canvas, "加载背景", false);
    load->jiazaibeijing = beijing;
    // Labelled, so that the console shows which is which.
    load->jixubutton = jiemian::Anniu(scene, beijing, "继续游戏按钮", "继续游戏");
    load->chongxinkaishibutton = jiemian::Anniu(scene, beijing, "重新开始按钮", "重新开始");
    // The run resumes on the battle screen, which the start-battle button opens for a new
    // run; the rebuilt floor lies on it.
    if (engine::Object* zhandou = scene.FindByName("战斗界面"))
        load->jixubutton->onClick.AddSceneBinding(zhandou, [](engine::Object& obj) { obj.SetActive(true); });
}
