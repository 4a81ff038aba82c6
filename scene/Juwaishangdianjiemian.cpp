#include "scene/Juwaishangdianjiemian.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "items/Juwaishangdian.h"
#include "scene/Jiemiangongju.h"

namespace {

using jiemian::Anniu;
using jiemian::Wenben;
using jiemian::Wuti;

// One offer: its name and what is left of it, and the buy button labelled with the price.
engine::Object* Shangpinmuban(engine::Scene& scene) {
    engine::Object* muban = scene.CreateTemplate("局外商品");
    muban->GetTransform().EnsureRect();
    Anniu(scene, muban, "商品购买button", "购买", "商品按钮名称");
    Wenben(scene, muban, "商品名称text")->enableWordWrapping = true;
    return muban;
}

}  // namespace

void Juwaishangdianjiemian::Jianli(engine::Scene& scene, engine::Object* canvas) {
    Juwaishangdian* shangdian = Juwaishangdian::Instance();
    engine::Object* mianban = Wuti(scene, canvas, "局外商店背景", false);
    shangdian->Shangdianjiemian = mianban;
    shangdian->shuaxintext = Wenben(scene, mianban, "刷新时间Text");
    shangdian->shangpinliebiaocontent =
        Wuti(scene, Wuti(scene, mianban, "局外商品ScrollView"), "局外商品Content");
    shangdian->shangpinmuban = Shangpinmuban(scene);
    // The shop never closes itself: its close button does.
    jiemian::Guanbi(Anniu(scene, mianban, "局外商店关闭Button", "关闭"), mianban);
}
