#include "scene/Fuwenjiemian.h"

#include "core/Fanhui.h"
#include "core/Wenjian.h"
#include "engine/Assets.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/ScrollRect.h"
#include "equipment/Fuwenliebiao.h"
#include "scene/Jiemiangongju.h"

namespace {

using jiemian::Anniu;
using jiemian::Wenben;
using jiemian::Wuti;

// One rune tile: the clickable part with the name (or letter) and the mark, the count
// and the gem. The list, the colour buttons and the slots all use it.
engine::Object* Fuwenmuban(engine::Scene& scene) {
    engine::Object* muban = scene.CreateTemplate("符文");
    muban->GetTransform().EnsureRect();
    engine::Object* anniu = Anniu(scene, muban, "按钮Button", "", "名称Text")->GetObject();
    Wuti(scene, anniu, "标记图片Image")->AddComponent<engine::Image>();
    Wenben(scene, muban, "数量Text");
    Wuti(scene, muban, "图片Image")->AddComponent<engine::Image>();
    return muban;
}

// The detail of one stack: its two merge buttons, the slot button, the values and the
// gem. Each copy closes itself through its back button.
engine::Object* Xiangqingmuban(engine::Scene& scene) {
    engine::Object* muban = scene.CreateTemplate("符文详情");
    muban->GetTransform().EnsureRect();
    Anniu(scene, muban, "升级按钮Button", "升级", "名称Text");
    Anniu(scene, muban, "一键升级按钮Button", "一键升级", "名称Text");
    Anniu(scene, muban, "激活按钮Button", "装备", "名称Text");
    Wenben(scene, muban, "属性Text");
    Wuti(scene, muban, "图片Image")->AddComponent<engine::Image>();
    Anniu(scene, muban, "关闭Button", "关闭")->GetObject()->AddComponent<Fanhui>();
    return muban;
}

}  // namespace

void Fuwenjiemian::Jianli(engine::Scene& scene, engine::Object* canvas) {
    // The gems by level; the letters have no sprites, so the tiles write them out.
    Wenjian* wenjian = Wenjian::Instance();
    for (const char* name : {"无色符文宝石A", "无色符文宝石B", "无色符文宝石F", "无色符文宝石H",
                             "无色符文宝石I", "无色符文宝石J"})
        wenjian->zaxiangTupianList.push_back({.type = name, .tupian = engine::Sprite::Create(name)});

    Fuwenliebiao* fuwen = Fuwenliebiao::Instance();
    engine::Object* chengzhen = jiemian::Zhaohuozao(scene, canvas, "城镇");
    fuwen->fuwenbuttonobj = Anniu(scene, chengzhen, "符文Button", "符文")->GetObject();
    fuwen->fuwenbuttonobj->SetActive(false);

    // A full screen of its own; the colour buttons, the slots and the detail are made
    // in it and lie in front of its background.
    engine::Object* mianban = Wuti(scene, canvas, "符文背景", false);
    jiemian::Quanping(mianban);
    fuwen->fuwenjiemian = mianban;
    fuwen->fuwenshuxingtext = Wenben(scene, mianban, "符文属性Text");
    engine::Object* liebiao = Wuti(scene, mianban, "符文ScrollView");
    auto* gundong = liebiao->AddComponent<engine::ScrollRect>();
    gundong->content = fuwen->fuwenbeibaocontent = Wuti(scene, liebiao, "符文Content");
    engine::Object* shuxing = Wuti(scene, mianban, "符文属性ScrollView");
    shuxing->AddComponent<engine::ScrollRect>()->content = fuwen->fuwenshuxingcontent =
        Wuti(scene, shuxing, "符文属性Content");
    jiemian::Guanbi(Anniu(scene, mianban, "关闭Button", "关闭"), mianban);

    fuwen->fuwenmuban = Fuwenmuban(scene);
    fuwen->fuwenxiangqingmuban = Xiangqingmuban(scene);
}
