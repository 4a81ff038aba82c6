#include "scene/Meirirenwujiemian.h"

#include "daily/Meirirenwu.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "scene/Jiemiangongju.h"

namespace {

using jiemian::Anniu;
using jiemian::Wenben;
using jiemian::Wuti;

// One task of the day: its background, its progress, its description and the activity it
// pays. The progress keeps the template's text until the task has some.
engine::Object* Renwumuban(engine::Scene& scene) {
    engine::Object* muban = scene.CreateTemplate("每日任务行");
    muban->GetTransform().EnsureRect();
    Wuti(scene, muban, "任务背景")->AddComponent<engine::Image>();
    Wenben(scene, muban, "任务进度文本", "未开始");
    Wenben(scene, muban, "任务描述文本")->enableWordWrapping = true;
    engine::Object* tubiao = Wuti(scene, muban, "奖励活跃度图标");
    tubiao->AddComponent<engine::Image>();
    Wenben(scene, tubiao, "数量文本");
    return muban;
}

}  // namespace

void Meirirenwujiemian::Jianli(engine::Scene& scene, engine::Object* canvas) {
    Meirirenwu* renwu = Meirirenwu::Instance();
    engine::Object* chengzhen = jiemian::Zhaohuozao(scene, canvas, "城镇");

    // The town's entry: the slot switch shows it while the slot has the tasks unlocked.
    // Its click is bound by the component on its first frame.
    engine::Object* anniu = Anniu(scene, chengzhen, "每日任务Button", "每日任务")->GetObject();
    anniu->SetActive(false);
    renwu->meirirenwuobj = anniu;

    engine::Object* mianban = Wuti(scene, canvas, "每日任务背景", false);
    renwu->meirirenwujiemian = mianban;
    renwu->Huoyuedutext = Wenben(scene, mianban, "活跃度Text");
    renwu->meirirenwucontent = Wuti(scene, Wuti(scene, mianban, "任务ScrollView"), "任务Content");
    renwu->libaocontent = Wuti(scene, Wuti(scene, mianban, "礼包ScrollView"), "礼包Content");
    renwu->renwumuban = Renwumuban(scene);
    // The game code never closes the panel: its back button does.
    jiemian::Guanbi(Anniu(scene, mianban, "每日任务返回Button", "返回"), mianban);
}
