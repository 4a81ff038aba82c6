#include "scene/Ziyuanjiemian.h"

#include "core/Dianjigengxinscripts.h"
#include "core/Fanhui.h"
#include "core/Wenjian.h"
#include "core/Yinliang.h"
#include "engine/Assets.h"
#include "engine/Button.h"
#include "engine/Dropdown.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "items/Juwaiziyuan.h"
#include "items/Shenqi.h"
#include "scene/Jiemiangongju.h"

namespace {

using jiemian::Anniu;
using jiemian::Wenben;
using jiemian::Wuti;

// The shared back button: its Fanhui binds each copy to close the panel it is put in.
engine::Object* Fanhuimuban(engine::Scene& scene) {
    engine::Object* muban = scene.CreateTemplate("返回按钮");
    muban->GetTransform().EnsureRect();
    muban->AddComponent<engine::Button>();
    muban->AddComponent<Fanhui>();
    Wenben(scene, muban, "Text", "返回");
    return muban;
}

}  // namespace

void Ziyuanjiemian::Jianli(engine::Scene& scene, engine::Object* canvas) {
    Wenjian* wenjian = Wenjian::Instance();
    for (const char* name : {"音效A", "音效B"})
        wenjian->zaxiangYinxiaoList.push_back({.type = name, .yinxiao = engine::AudioClip::Create(name)});
    wenjian->fanhuianniu = Fanhuimuban(scene);

    // The currency shows once a positive count has been seen; the calendar always.
    engine::Object* chengzhen = jiemian::Zhaohuozao(scene, canvas, "城镇");
    Juwaiziyuan* ziyuan = Juwaiziyuan::Instance();
    engine::Object* goldobj = Wuti(scene, chengzhen, "金币", false);
    engine::Object* crystalobj = Wuti(scene, chengzhen, "水晶", false);
    ziyuan->goldobj = goldobj;
    ziyuan->crystalobj = crystalobj;
    ziyuan->goldt = Wenben(scene, goldobj, "金币Text");
    ziyuan->crystalt = Wenben(scene, crystalobj, "水晶Text");
    ziyuan->youxinianfentext = Wenben(scene, chengzhen, "年份Text", "和平月1日");
    ziyuan->youxitongguanshutext = Wenben(scene, chengzhen, "通关次数Text", "通关次数:0");

    Shenqi* shenqi = Shenqi::Instance();
    engine::Object* shenqimianban = Wuti(scene, canvas, "神器背景", false);
    shenqi->shenqiobj1 = Anniu(scene, shenqimianban, "神器1Button", "神器")->GetObject();
    shenqi->shenqiobj2 = Anniu(scene, shenqimianban, "神器2Button", "神器")->GetObject();

    // The settings panel, opened from the town and closed by its back button. The run
    // screens made it already (with its back button) when they are built first.
    engine::Object* shezhi = canvas->Find("设置背景");
    const bool xinjian = shezhi == nullptr;
    if (xinjian) shezhi = Wuti(scene, canvas, "设置背景", false);
    jiemian::Dakai(Anniu(scene, chengzhen, "设置Button", "设置"), shezhi);
    Wenben(scene, shezhi, "音效Text", "点击音效");
    auto* xialatiao = Wuti(scene, shezhi, "音效Dropdown")->AddComponent<engine::Dropdown>();
    if (xinjian) scene.Instantiate(*wenjian->fanhuianniu.Get(), shezhi);

    Dianjigengxinscripts::Instance();
    Yinliang* yinliang = Yinliang::Instance();
    yinliang->yinxiaoxialatiao = xialatiao;
}
