#include "scene/Zhandoujiemian.h"

#include "battle/Zhandou.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "runs/Duorenzhandou.h"
#include "scene/Jiemiangongju.h"

namespace {

// A skill button of the battle: the button on its root, the name, cooldown, mana and
// charge texts, the cooldown mask and the charge frame with its bar.
engine::Object* Jinenganniumuban(engine::Scene& scene) {
    using jiemian::Wenben;
    using jiemian::Wuti;
    engine::Object* muban = scene.CreateTemplate("技能按钮");
    muban->GetTransform().EnsureRect();
    muban->GetTransform().SetSizeDelta({240.0f, 95.0f});
    muban->AddComponent<engine::Button>();
    Wenben(scene, muban, "按钮text");
    Wenben(scene, muban, "技能冷却text");
    Wenben(scene, muban, "法力消耗text");
    Wenben(scene, muban, "充能text");
    engine::Image* zhezhao = Wuti(scene, muban, "冷却遮罩")->AddComponent<engine::Image>();
    zhezhao->SetFillAmount(0.0f);
    engine::Object* kuang = Wuti(scene, muban, "充能上限Image");
    kuang->AddComponent<engine::Image>();
    Wuti(scene, kuang, "充能图片Image")->AddComponent<engine::Image>()->SetFillAmount(0.0f);
    return muban;
}

}  // namespace

void Zhandoujiemian::Jianli(engine::Scene& scene, engine::Object* canvas) {
    auto* zhandou = scene.CreateObject("GameManager")->AddComponent<Zhandou>();
    // The tip popup stays up until the player closes it.
    engine::Object* tishi = jiemian::Wuti(scene, canvas, "提示背景", false);
    zhandou->Tishibeijingobj = tishi;
    zhandou->Tishitext = jiemian::Wenben(scene, tishi, "提示Text");
    jiemian::Guanbi(jiemian::Anniu(scene, tishi, "关闭Button", "关闭"), tishi);

    auto* duoren = scene.CreateObject("GameManager")->AddComponent<Duorenzhandou>();
    duoren->jinenganniumuban = Jinenganniumuban(scene);
}
