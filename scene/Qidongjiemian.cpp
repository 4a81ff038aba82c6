#include "scene/Qidongjiemian.h"

#include "core/Save.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "runs/Kaijuzhuanpanscripts.h"
#include "scene/Jiemiangongju.h"

void Qidongjiemian::Jianli(engine::Scene& scene, engine::Object* canvas) {
    using jiemian::Anniu;
    using jiemian::Wenben;
    using jiemian::Wuti;
    Save* save = Save::Instance();

    // Found or made: the screens built before this one made them when they came first.
    save->banbentext = Wenben(scene, jiemian::Zhaohuozao(scene, canvas, "城镇"), "版本Text");
    save->youxizhongbanbentext =
        Wenben(scene, jiemian::Zhaohuozao(scene, canvas, "战斗界面", false), "版本Text");

    // The settings panel opens from the town and from a fight, so the save button there
    // serves both screens.
    engine::Object* shezhi = jiemian::Zhaohuozao(scene, canvas, "设置背景", false);
    save->baocunbutton = Anniu(scene, shezhi, "保存Button", "保存");
    // Nothing in the game unlocks several slots: this switch is the one way to the slot
    // screens.
    Anniu(scene, shezhi, "多存档Button", "开启多存档")->onClick.AddSceneBinding([] {
        if (Save* s = Save::Instance()) s->Juesuoduocundang();
    });

    engine::Object* tishi = Wuti(scene, canvas, "保存提示", false);
    save->baocuntishiobj = tishi;
    save->baocuntishitext = Wenben(scene, tishi, "保存提示Text");

    // After the other full screens, so it covers the town it hides.
    Kaijuzhuanpanscripts* kaiju = Kaijuzhuanpanscripts::Instance();
    engine::Object* beijing = Wuti(scene, canvas, "开局转盘背景", false);
    jiemian::Quanping(beijing);
    kaiju->beijing = beijing;
    engine::Button* jixu = Anniu(scene, beijing, "继续Button", "继续");
    jixu->GetObject()->SetActive(false);
    kaiju->jixuobj = jixu->GetObject();
    kaiju->jixubutton = jixu;
}
