#include "scene/Waichujiemian.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "homebase/Diaoyu.h"
#include "runs/Kaijujinyongscripts.h"
#include "runs/Waichu.h"
#include "scene/Jiemiangongju.h"

void Waichujiemian::Jianli(engine::Scene& scene, engine::Object* canvas) {
    using jiemian::Anniu;
    using jiemian::Wenben;
    using jiemian::Wuti;
    Waichu* waichu = Waichu::Instance();

    // Its click is bound by the component on its first frame.
    engine::Object* chengzhen = jiemian::Zhaohuozao(scene, canvas, "城镇");
    waichu->waichubutton = Anniu(scene, chengzhen, "外出Button", "外出");

    // The panels are built showing, as they are laid out, and hidden when the game
    // starts. The menu's entries are placed before its back button; the panels the
    // entries show come after the menu, to lie in front of it.
    engine::Object* caidan = Wuti(scene, canvas, "外出背景");
    waichu->waichubeijing = caidan;
    jiemian::Guanbi(Anniu(scene, caidan, "外出返回Button", "返回"), caidan);

    engine::Object* shenxiang = Wuti(scene, canvas, "神像背景");
    waichu->shenxiangbeijing = shenxiang;
    Wenben(scene, shenxiang, "神像Text", "神像");
    jiemian::Guanbi(Anniu(scene, shenxiang, "神像关闭Button", "关闭"), shenxiang);

    engine::Object* chitang = Wuti(scene, canvas, "池塘背景");
    waichu->chitangbeijing = chitang;
    Wenben(scene, chitang, "池塘Text", "池塘");
    Diaoyu* diaoyu = Diaoyu::Instance();
    diaoyu->diaoyubutton = Anniu(scene, chitang, "钓鱼Button", "钓鱼");
    diaoyu->dashuibutton = Anniu(scene, chitang, "打水Button", "打水");
    diaoyu->chitangshouhuotext = Wenben(scene, chitang, "收获Text");
    engine::Button* chitangfanhui = Anniu(scene, chitang, "池塘返回Button", "返回");
    jiemian::Guanbi(chitangfanhui, chitang);
    diaoyu->chitangfanhuibutton = chitangfanhui;

    auto* jinyong = scene.CreateObject("开局禁用")->AddComponent<Kaijujinyongscripts>();
    jinyong->obj = {caidan, shenxiang, chitang};
}
