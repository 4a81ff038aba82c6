#include "scene/SceneBuilder.h"

#include "engine/Scene.h"
#include "engine/Text.h"
#include "scene/Beibaojiemian.h"
#include "scene/Choujiangjiemian.h"
#include "scene/Duihuanmajiemian.h"
#include "scene/Fuwenjiemian.h"
#include "scene/Gonghuijiemian.h"
#include "scene/Jiayuanjiemian.h"
#include "scene/Jiazaijiemian.h"
#include "scene/Jiemiangongju.h"
#include "scene/Jiesuanjiemian.h"
#include "scene/Jinengjiemian.h"
#include "scene/Juwaishangdianjiemian.h"
#include "scene/Maoxianjiemian.h"
#include "scene/Meirirenwujiemian.h"
#include "scene/Pingtaijiemian.h"
#include "scene/Qidongjiemian.h"
#include "scene/Tiaozhanjiemian.h"
#include "scene/Waichujiemian.h"
#include "scene/Wenjianmuban.h"
#include "scene/Zhandoujiemian.h"
#include "scene/Zhandouxinxi.h"
#include "scene/Zhuangbeijiemian.h"
#include "scene/Ziyuanjiemian.h"

void SceneBuilder::BuildGameScene(engine::Scene& scene) {
    engine::Object* canvas = scene.CreateObject("Canvas");
    auto* title = scene.CreateObject("Title", canvas)->AddComponent<engine::Text>();
    title->text = "星途";
    // Later siblings lie in front. The town lies behind everything else, so it comes
    // first; every other full screen is built after it, by its own file, and covers it.
    jiemian::Quanping(jiemian::Wuti(scene, canvas, "城镇"));
    Wenjianmuban::Jianli(scene);
    Zhandoujiemian::Jianli(scene, canvas);
    Jinengjiemian::Jianli(scene, canvas);
    Maoxianjiemian::Jianli(scene, canvas);
    Zhandouxinxi::Jianli(scene, canvas);
    Jiazaijiemian::Jianli(scene, canvas);
    Jiesuanjiemian::Jianli(scene, canvas);
    Beibaojiemian::Jianli(scene, canvas);
    Gonghuijiemian::Jianli(scene, canvas);
    Choujiangjiemian::Jianli(scene, canvas);
    Jiayuanjiemian::Jianli(scene, canvas);
    Ziyuanjiemian::Jianli(scene, canvas);
    Meirirenwujiemian::Jianli(scene, canvas);
    Qidongjiemian::Jianli(scene, canvas);
    Duihuanmajiemian::Jianli(scene, canvas);
    Waichujiemian::Jianli(scene, canvas);
    // The out-of-run shop opens from the outing menu and lies in front of it.
    Juwaishangdianjiemian::Jianli(scene, canvas);
    // The challenge button follows the outing button; the user button stays the town's last.
    Tiaozhanjiemian::Jianli(scene, canvas);
    Pingtaijiemian::Jianli(scene, canvas);
    Fuwenjiemian::Jianli(scene, canvas);
    Zhuangbeijiemian::Jianli(scene, canvas);
    // The home screen covers every panel the town opens, those built after it too; any
    // screen may raise the tip popup or the save toast, which lie in front of all. A new
    // item is announced over the home screen, whose factory makes it.
    for (const char* name : {"家园背景", "装备获得背景", "提示背景", "保存提示"}) {
        if (engine::Object* obj = canvas->Find(name)) obj->SetAsLastSibling();
    }
}

void SceneBuilder::Install(engine::Scene& scene) {
    scene.SetBuilder(&SceneBuilder::BuildGameScene);
    scene.Build();
}
