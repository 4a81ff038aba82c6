/*
 * Builds the guild's entry button in the town and its initially hidden panel, handing the widgets
 * to the shared Renwujichushuxingscripts component. The only clicks bound here show and hide that
 * panel.
 */
#include "scene/Gonghuijiemian.h"

#include "core/Renwujichushuxingscripts.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "scene/Jiemiangongju.h"

namespace {

using jiemian::Anniu;
using jiemian::Wenben;
using jiemian::Wuti;

}  // namespace

void Gonghuijiemian::Jianli(engine::Scene& scene, engine::Object* canvas) {
    // Found or made: the start-adventure list of the same component is wired elsewhere,
    // and its row template serves the roster too.
    Renwujichushuxingscripts* renwu = Renwujichushuxingscripts::Instance();
    // Reuses the town object if an earlier screen made it, otherwise creates it, so either may be
    // built first.
    engine::Object* chengzhen = jiemian::Zhaohuozao(scene, canvas, "城镇");
    engine::Button* gonghui = Anniu(scene, chengzhen, "冒险者工会Button", "冒险者工会");
    renwu->maoxianzhegonghuibutton = gonghui;

    engine::Object* mianban = Wuti(scene, canvas, "冒险者工会背景", false);
    renwu->xuanzecontent = Wuti(scene, Wuti(scene, mianban, "人物ScrollView"), "人物Content");
    renwu->tp = Wuti(scene, mianban, "人物图标")->AddComponent<engine::Image>();
    renwu->chakanshuxingtext = Wenben(scene, mianban, "属性Text");
    engine::Object* miaoshu = Wuti(scene, mianban, "技能描述ScrollView");
    // Unlike the roster's field, this one holds the scroll view itself, with the text directly
    // under it.
    renwu->content = miaoshu;
    renwu->miaoshutext = Wenben(scene, miaoshu, "技能描述Text");
    engine::Button* fanhui = Anniu(scene, mianban, "查看人物返回Button", "返回");
    renwu->fanhuibutton = fanhui;
    // Found only if that screen is already on the canvas; otherwise the field keeps its previous
    // value.
    if (engine::Object* o = canvas->Find("选择人物背景/开始冒险返回Button"))
        renwu->kaishimaoxianfanhuibutton = o->GetComponent<engine::Button>();

    jiemian::Dakai(gonghui, mianban);
    jiemian::Guanbi(fanhui, mianban);
}
