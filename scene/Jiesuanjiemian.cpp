#include "scene/Jiesuanjiemian.h"

#include "engine/Dropdown.h"
#include "engine/Scene.h"
#include "engine/ScrollRect.h"
#include "runs/Zhukongscripts.h"
#include "scene/Jiemiangongju.h"

namespace {

// A generic back button: the tag lets Zhukongscripts bind it to hide its panel.
engine::Object* Fanhuianniu(engine::Scene& scene, engine::Object* panel, std::string name) {
    engine::Button* button = jiemian::Anniu(scene, panel, std::move(name), "返回");
    button->GetObject()->tag = "fanhui";
    return button->GetObject();
}

}  // namespace

void Jiesuanjiemian::Jianli(engine::Scene& scene, engine::Object* canvas) {
    using jiemian::Anniu;
    using jiemian::Wenben;
    using jiemian::Wuti;
    auto* zhukong = scene.CreateObject("GameManager")->AddComponent<Zhukongscripts>();

    // Shown by an ending, over the battle screen.
    engine::Object* jiesuan = Wuti(scene, canvas, "结算背景", false);
    jiemian::Quanping(jiesuan);
    zhukong->jiesuanjiemianobj = jiesuan;
    zhukong->biaotitext = Wenben(scene, jiesuan, "标题Text");
    zhukong->jiesuantext = Wenben(scene, jiesuan, "结算Text");
    zhukong->ewaijiesuantext = Wenben(scene, jiesuan, "额外结算Text");
    zhukong->kaiqiwujinobj = Anniu(scene, jiesuan, "开启无尽Button", "无尽模式")->GetObject();
    zhukong->fanhui = Anniu(scene, jiesuan, "返回城镇Button", "返回城镇");

    // The leave button sits on the battle screen, which the battle's own file builds.
    engine::Object* zhandoujiemian = scene.FindByName("战斗界面");
    zhukong->zhucaidan =
        Anniu(scene, zhandoujiemian != nullptr ? zhandoujiemian : canvas, "主菜单Button", "离开");

    engine::Object* shezhi = Wuti(scene, canvas, "设置背景", false);
    zhukong->shezhibeijing = shezhi;
    zhukong->youxizhongshuomingbutton = Anniu(scene, shezhi, "游戏中说明Button", "说明");
    zhukong->fanhuiobj = Fanhuianniu(scene, shezhi, "设置返回Button");

    engine::Object* shuoming = Wuti(scene, canvas, "说明背景", false);
    zhukong->shuomingbeijing = shuoming;
    Wenben(scene, shuoming, "说明Text");
    Fanhuianniu(scene, shuoming, "说明返回Button");

    // The slot screen, filled by the start-up.
    engine::Object* duocundang = Wuti(scene, canvas, "多存档背景", false);
    jiemian::Quanping(duocundang);
    zhukong->duocundangbeijing = duocundang;
    zhukong->xuancundangbiaotitext = Wenben(scene, duocundang, "选存档标题Text");
    // The rows scroll inside the list panel; the new-slot button stays below them.
    engine::Object* liebiao = Wuti(scene, duocundang, "存档ScrollView");
    auto* gundong = liebiao->AddComponent<engine::ScrollRect>();
    gundong->content = zhukong->xinjiancundangcontent = Wuti(scene, liebiao, "存档Content");
    // Opened from the list, the slot's panel and the new-slot panel go with it: a load
    // that hides the list leaves neither behind (the new-slot button would then build a
    // slot from the loaded slot's resources).
    engine::Object* xinxi = Wuti(scene, duocundang, "存档信息背景", false);
    zhukong->cundangxinxibeijing = xinxi;
    zhukong->cundangxinxitext = Wenben(scene, xinxi, "存档信息Text");
    Fanhuianniu(scene, xinxi, "存档信息返回Button");
    engine::Object* xinjian = Wuti(scene, duocundang, "新建存档背景", false);
    zhukong->xinjiancundangbeijing = xinjian;
    zhukong->kaijuxingqiuxialatiao =
        Wuti(scene, xinjian, "开局星球Dropdown")->AddComponent<engine::Dropdown>();
    Fanhuianniu(scene, xinjian, "新建存档返回Button");
}
