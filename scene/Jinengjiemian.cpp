#include "scene/Jinengjiemian.h"

#include "core/Changanrenwuwenben.h"
#include "engine/Image.h"
#include "engine/PointerEvents.h"
#include "engine/Scene.h"
#include "engine/Toggle.h"
#include "scene/Jiemiangongju.h"
#include "skills/SkillClass.h"

namespace {

using jiemian::Anniu;
using jiemian::Wenben;
using jiemian::Wuti;

// One offer: the skill's name, its learn button, its info button and the task marker,
// hidden, whose long press shows the task's text.
engine::Object* Xuexijinengmuban(engine::Scene& scene) {
    engine::Object* muban = scene.CreateTemplate("技能条目");
    muban->GetTransform().EnsureRect();
    Wenben(scene, muban, "技能文本text");
    Anniu(scene, muban, "选择button", "学习技能");
    Anniu(scene, muban, "技能说明button", "说明");
    engine::Object* tubiao = Wuti(scene, muban, "长按任务图标Image", false);
    tubiao->AddComponent<engine::Image>();
    tubiao->AddComponent<engine::PointerEvents>();
    auto* changan = tubiao->AddComponent<Changanrenwuwenben>();
    engine::Object* mubiao = Wuti(scene, tubiao, "任务目标Image", false);
    mubiao->AddComponent<engine::Image>();
    changan->obj = mubiao;
    changan->renwumubiao = Wenben(scene, mubiao, "任务目标text");
    return muban;
}

// One skill the new one may take the place of.
engine::Object* Tihuanjinengmuban(engine::Scene& scene) {
    engine::Object* muban = scene.CreateTemplate("替换条目");
    muban->GetTransform().EnsureRect();
    Anniu(scene, muban, "替换技能button", "", "名称Text");
    return muban;
}

}  // namespace

void Jinengjiemian::Jianli(engine::Scene& scene, engine::Object* canvas) {
    auto* skill = scene.CreateObject("GameManager")->AddComponent<SkillClass>();

    // The battle's skill buttons; the run start puts the normal attack first.
    skill->shifangjinengncontent = Wuti(scene, Wuti(scene, canvas, "释放技能ScrollView"), "释放技能Content");

    // The learn window: the offers and the one-click toggle. Each hero's refresh and back
    // buttons are made by the window itself when it first opens for that hero.
    engine::Object* xuanze = Wuti(scene, canvas, "选择技能背景", false);
    skill->Xuanzejinengbeijing = xuanze;
    skill->xuexijinengcontent = Wuti(scene, Wuti(scene, xuanze, "技能ScrollView"), "技能Content");
    skill->xuexijinengmuban = Xuexijinengmuban(scene);
    engine::Object* yijian = Wuti(scene, xuanze, "一键学习Toggle", false);
    skill->yijianxuexitoggle = yijian->AddComponent<engine::Toggle>();
    skill->yijianxuexitext = Wenben(scene, yijian, "一键学习Text");

    // The replace window. Its back button closes the window as well: the game itself
    // only clears the entries on that press, and an empty window must not stay up.
    engine::Object* tihuan = Wuti(scene, canvas, "替换技能背景", false);
    skill->tihuanbeijing = tihuan;
    skill->content = Wuti(scene, Wuti(scene, tihuan, "替换ScrollView"), "替换Content");
    skill->tihuanjinengmuban = Tihuanjinengmuban(scene);
    engine::Button* fanhui = Anniu(scene, tihuan, "替换返回Button", "返回");
    jiemian::Guanbi(fanhui, tihuan);
    skill->tihuanfanhuibutton = fanhui;

    // The info popup of one skill.
    engine::Object* shuoming = Wuti(scene, canvas, "技能说明背景", false);
    skill->jinengshuomingbeijing = shuoming;
    skill->jinengshuomingtext = Wenben(scene, shuoming, "技能说明text");
    jiemian::Guanbi(Anniu(scene, shuoming, "关闭Button", "关闭"), shuoming);

    // The special choice panel, which the casts fill.
    engine::Object* teshu = Wuti(scene, canvas, "特殊技能背景", false);
    skill->Teshujinengbeijing = teshu;
    skill->Teshujinengcontent = Wuti(scene, Wuti(scene, teshu, "特殊技能ScrollView"), "特殊技能Content");
}
