#include "scene/Zhuangbeijiemian.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "equipment/Zhuangbei.h"
#include "scene/Jiemiangongju.h"

namespace {

using jiemian::Anniu;
using jiemian::Wenben;
using jiemian::Wuti;

// One listed item: its name, its state (worn or strength) and its view button.
engine::Object* Hangmuban(engine::Scene& scene) {
    engine::Object* muban = scene.CreateTemplate("装备");
    muban->GetTransform().EnsureRect();
    Wenben(scene, muban, "装备名称Text");
    Wenben(scene, muban, "装备激活Text");
    Anniu(scene, muban, "查看Button", "查看");
    return muban;
}

// A full screen of its own, hidden, with its close button.
engine::Object* Chuangkou(engine::Scene& scene, engine::Object* parent, const char* name) {
    engine::Object* obj = Wuti(scene, parent, name, false);
    jiemian::Quanping(obj);
    return obj;
}

}  // namespace

void Zhuangbeijiemian::Jianli(engine::Scene& scene, engine::Object* canvas) {
    Zhuangbei* zhuangbei = Zhuangbei::Instance();
    engine::Object* chengzhen = jiemian::Zhaohuozao(scene, canvas, "城镇");
    // Shown by the manager once the slot owns an item.
    engine::Object* anniu = Anniu(scene, chengzhen, "装备Button", "装备")->GetObject();
    anniu->SetActive(false);
    zhuangbei->chuangjianzhuangbeibuttonobj = anniu;

    // The panel; the item view and the smelt confirmation are full screens in front of
    // it, so each covers what lies behind while it shows.
    engine::Object* mianban = Chuangkou(scene, canvas, "装备背景");
    zhuangbei->Zhuangbeibeijingobj = mianban;
    zhuangbei->zhuangbeishuliangtext = Wenben(scene, mianban, "装备数量Text");
    engine::Object* toggle = Wuti(scene, mianban, "不显示装备获取Toggle");
    zhuangbei->buxianshihuoqutoggle = toggle->AddComponent<engine::Toggle>();
    Wenben(scene, toggle, "Label", "不显示装备获取");
    engine::Object* liebiao = Wuti(scene, mianban, "装备ScrollView");
    liebiao->AddComponent<engine::ScrollRect>()->content = zhuangbei->content =
        Wuti(scene, liebiao, "装备Content");
    jiemian::Guanbi(Anniu(scene, mianban, "关闭Button", "关闭"), mianban);
    zhuangbei->zhuangbeimuban = Hangmuban(scene);

    engine::Object* chakan = Chuangkou(scene, mianban, "查看装备背景");
    zhuangbei->chakanzhuangbeiobj = chakan;
    zhuangbei->chakanzhuangbeitext = Wenben(scene, chakan, "查看装备Text");
    jiemian::Guanbi(Anniu(scene, chakan, "关闭Button", "关闭"), chakan);

    engine::Object* ronglian = Chuangkou(scene, mianban, "熔炼背景");
    zhuangbei->ronglianbeijingobj = ronglian;
    Wenben(scene, ronglian, "熔炼Text", "熔炼装备");
    jiemian::Guanbi(Anniu(scene, ronglian, "关闭Button", "关闭"), ronglian);

    // Shown over whatever screen made the item (the factory's among them).
    engine::Object* huode = Chuangkou(scene, canvas, "装备获得背景");
    zhuangbei->zhuangbeihuodeobj = huode;
    zhuangbei->zhuangbeihuodetext = Wenben(scene, huode, "装备获得Text");
    zhuangbei->zhuangbeironghuabutton = Anniu(scene, huode, "熔炼Button", "熔炼");
    jiemian::Guanbi(Anniu(scene, huode, "关闭Button", "关闭"), huode);
}
