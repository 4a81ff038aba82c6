#include "scene/Maoxianjiemian.h"

#include <initializer_list>

#include "core/Renwujichushuxingscripts.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "runs/Nanduxuanze.h"
#include "runs/ShijieLiebiao.h"
#include "runs/Xuanren.h"
#include "scene/Jiemiangongju.h"

namespace {

using jiemian::Anniu;
using jiemian::Wenben;
using jiemian::Wuti;

// Every click of `button` hides each of `mianban`: the road's panels close the way the
// player leaves them, so that no stale panel stays clickable.
void Guanbiquanbu(engine::Button* button, std::initializer_list<engine::Object*> mianban) {
    for (engine::Object* m : mianban) jiemian::Guanbi(button, m);
}

// One hero of the hero-select list: its button and the button's caption.
engine::Object* Renwuhangmuban(engine::Scene& scene) {
    engine::Object* muban = scene.CreateTemplate("人物按钮");
    muban->GetTransform().EnsureRect();
    Anniu(scene, muban, "按钮Button", "", "名称Text");
    return muban;
}

}  // namespace

void Maoxianjiemian::Jianli(engine::Scene& scene, engine::Object* canvas) {
    // Found or made: the character view's screens wire the same hero-choice component.
    Xuanren* xuanren = Xuanren::Instance();
    Nanduxuanze* nandu = Nanduxuanze::Instance();
    Renwujichushuxingscripts* renwu = Renwujichushuxingscripts::Instance();
    ShijieLiebiao* shijie = ShijieLiebiao::Instance();

    engine::Object* chengzhen = jiemian::Zhaohuozao(scene, canvas, "城镇");
    shijie->chengzhentext = Wenben(scene, chengzhen, "城镇Text", "城镇");
    engine::Button* maoxian = Anniu(scene, chengzhen, "冒险Button", "冒险");
    nandu->Dakaimaoxianbutton = maoxian;

    // The map panel, whose one map button the run choice makes.
    engine::Object* ditu = Wuti(scene, canvas, "选择地图背景", false);
    nandu->Xuanditujiemian = ditu;
    nandu->ditushuomingtext = Wenben(scene, ditu, "地图说明Text");
    jiemian::Guanbi(Anniu(scene, ditu, "地图返回Button", "返回"), ditu);

    // The hero-select panel: one row per unlocked hero, rebuilt at every party reset.
    engine::Object* xuanrenmianban = Wuti(scene, canvas, "选择人物背景", false);
    xuanren->tiaozhuanxuanrenobj = xuanrenmianban;
    renwu->kaishimaoxiancontent =
        Wuti(scene, Wuti(scene, xuanrenmianban, "开始冒险ScrollView"), "开始冒险Content");
    renwu->hangmuban = Renwuhangmuban(scene);
    jiemian::Guanbi(Anniu(scene, xuanrenmianban, "开始冒险返回Button", "返回"), xuanrenmianban);

    // The difficulty panel: the normal mode's list, the special modes, the description
    // of the chosen difficulty and its start button.
    engine::Object* nanduxuanze = Wuti(scene, canvas, "难度选择背景", false);
    nandu->nanduxuanzebeijingobj = nanduxuanze;
    nandu->Changguimoshiobj = Anniu(scene, nanduxuanze, "常规模式Button", "常规模式")->GetObject();
    nandu->Teshumoshiobj = Anniu(scene, nanduxuanze, "特殊模式Button", "特殊模式")->GetObject();
    engine::Object* changgui = Wuti(scene, nanduxuanze, "常规模式背景", false);
    nandu->Changguimoshibeijing = changgui;
    nandu->Zhediecontent = Wuti(scene, Wuti(scene, changgui, "难度ScrollView"), "难度Content");
    nandu->Teshumoshibeijing = Wuti(scene, nanduxuanze, "特殊模式背景", false);
    // The start button sits in the description, so it shows only once a difficulty has
    // set the coefficients it starts the run with.
    engine::Object* shuoming = Wuti(scene, nanduxuanze, "难度说明背景", false);
    nandu->nandushuomingbeijing = shuoming;
    nandu->moshishuomingtext = Wenben(scene, shuoming, "模式说明Text");
    engine::Button* kaishi = Anniu(scene, shuoming, "开始Button", "开始");
    nandu->kaishibuttohn = kaishi;
    // The back button empties the party: the difficulty chosen for it goes with its
    // description.
    engine::Button* fanhui = Anniu(scene, nanduxuanze, "难度返回Button", "返回");
    nandu->nanduxuanzefanhuibutton = fanhui;
    Guanbiquanbu(fanhui, {shuoming, nanduxuanze});

    // A new road starts from the town; a run that starts leaves the town's panels.
    Guanbiquanbu(maoxian, {shuoming, nanduxuanze, xuanrenmianban});
    Guanbiquanbu(kaishi, {shuoming, nanduxuanze, xuanrenmianban, ditu});
}
