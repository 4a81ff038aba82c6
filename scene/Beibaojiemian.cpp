#include "scene/Beibaojiemian.h"

#include "engine/Button.h"
#include "engine/InputField.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Toggle.h"
#include "items/Wupin.h"
#include "scene/Jiemiangongju.h"

namespace {

using jiemian::Anniu;
using jiemian::Wenben;
using jiemian::Wuti;

// One bag row: its name and count labels and the button that opens the detail.
engine::Object* Wupinhangmuban(engine::Scene& scene) {
    engine::Object* muban = scene.CreateTemplate("物品行");
    muban->GetTransform().EnsureRect();
    Wenben(scene, muban, "物品名称Text");
    Wenben(scene, muban, "物品数量Text");
    Wuti(scene, muban, "物品Button")->AddComponent<engine::Button>();
    return muban;
}

// One hero of the target list: its button and the button's caption.
engine::Object* Mubiaomuban(engine::Scene& scene) {
    engine::Object* muban = scene.CreateTemplate("目标按钮");
    muban->GetTransform().EnsureRect();
    Anniu(scene, muban, "按钮Button", "", "名称Text");
    return muban;
}

}  // namespace

void Beibaojiemian::Jianli(engine::Scene& scene, engine::Object* canvas) {
    // Found or made: the hero view opens the same bag.
    Wupin* wupin = Wupin::Instance();
    wupin->cangkubutton =
        Anniu(scene, jiemian::Zhaohuozao(scene, canvas, "城镇", false), "仓库Button", "背包");

    engine::Object* beibao = Wuti(scene, canvas, "背包背景", false);
    wupin->beibaoobj = beibao;
    wupin->gaoliangtoggle = Wuti(scene, beibao, "高亮Toggle")->AddComponent<engine::Toggle>();
    engine::Button* shezhi = Anniu(scene, beibao, "设定目标Button", "", "名称Text");
    wupin->shedingmubiaoobj = shezhi->GetObject();
    wupin->shedingmubiaotext = shezhi->GetObject()->Find("名称Text")->GetComponent<engine::Text>();
    auto* shuliang = Wuti(scene, beibao, "数量InputField")->AddComponent<engine::InputField>();
    shuliang->contentType = engine::InputContentType::IntegerNumber;
    wupin->shurukuang = shuliang;
    wupin->content = Wuti(scene, Wuti(scene, beibao, "物品ScrollView"), "物品Content");
    wupin->wupinmuban = Wupinhangmuban(scene);
    wupin->wupinfanhui = Anniu(scene, beibao, "背包返回Button", "返回");

    // The target list and the detail open over the window; a pick or a use closes them.
    engine::Object* xuanze = Wuti(scene, beibao, "选择目标背景", false);
    wupin->xuanzebeijing = xuanze;
    wupin->xuanzejiachengcontent = Wuti(scene, Wuti(scene, xuanze, "目标ScrollView"), "目标Content");
    wupin->xuanzemuban = Mubiaomuban(scene);

    engine::Object* xiangqing = Wuti(scene, beibao, "物品详情背景", false);
    wupin->dianjiwupinbeijing = xiangqing;
    wupin->dianjiwupintext = Wenben(scene, xiangqing, "物品详情Text");
    wupin->zidingyichuangkouobj = Wuti(scene, xiangqing, "自定义窗口");
    jiemian::Guanbi(Anniu(scene, xiangqing, "详情返回Button", "返回"), xiangqing);

    // The quick-use bar sits on the battle screen, where a run shows it.
    engine::Object* zhandou = jiemian::Zhaohuozao(scene, canvas, "战斗界面", false);
    wupin->kuaijiecontent = Wuti(scene, Wuti(scene, zhandou, "快捷ScrollView"), "快捷Content");
}
