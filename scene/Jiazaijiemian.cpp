#include "scene/Jiazaijiemian.h"

#include "core/Loadyouxizhong.h"
#include "engine/Button.h"
#include "engine/Scene.h"
#include "scene/Jiemiangongju.h"

void Jiazaijiemian::Jianli(engine::Scene& scene, engine::Object* canvas) {
    auto* load = scene.CreateObject("GameManager")->AddComponent<Loadyouxizhong>();
    engine::Object* beijing = jiemian::Wuti(scene, canvas, "加载背景", false);
    load->jiazaibeijing = beijing;
    load->jixubutton = jiemian::Wuti(scene, beijing, "继续游戏按钮")->AddComponent<engine::Button>();
    load->chongxinkaishibutton =
        jiemian::Wuti(scene, beijing, "重新开始按钮")->AddComponent<engine::Button>();
}
