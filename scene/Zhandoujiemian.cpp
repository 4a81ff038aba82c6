#include "scene/Zhandoujiemian.h"

#include "battle/Zhandou.h"
#include "core/Jisuan.h"
#include "effects/Debuffliebiao.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "items/Shangdian.h"
#include "runs/Duorenzhandou.h"
#include "runs/Nanduxuanze.h"
#include "scene/Jiemiangongju.h"
#include "scene/Shangpinmuban.h"

namespace {

// A skill button of the battle: the button on its root, the name, cooldown, mana and
// charge texts, the cooldown mask and the charge frame with its bar.
engine::Object* Jinenganniumuban(engine::Scene& scene) {
    using jiemian::Wenben;
    using jiemian::Wuti;
    engine::Object* muban = scene.CreateTemplate("技能按钮");
    muban->GetTransform().EnsureRect();
    muban->GetTransform().SetSizeDelta({240.0f, 95.0f});
    muban->AddComponent<engine::Button>();
    Wenben(scene, muban, "按钮text");
    Wenben(scene, muban, "技能冷却text");
    Wenben(scene, muban, "法力消耗text");
    Wenben(scene, muban, "充能text");
    engine::Image* zhezhao = Wuti(scene, muban, "冷却遮罩")->AddComponent<engine::Image>();
    zhezhao->SetFillAmount(0.0f);
    engine::Object* kuang = Wuti(scene, muban, "充能上限Image");
    kuang->AddComponent<engine::Image>();
    Wuti(scene, kuang, "充能图片Image")->AddComponent<engine::Image>()->SetFillAmount(0.0f);
    return muban;
}

}  // namespace

void Zhandoujiemian::Jianli(engine::Scene& scene, engine::Object* canvas) {
    auto* zhandou = scene.CreateObject("GameManager")->AddComponent<Zhandou>();
    // The tip popup stays up until the player closes it.
    engine::Object* tishi = jiemian::Wuti(scene, canvas, "提示背景", false);
    zhandou->Tishibeijingobj = tishi;
    zhandou->Tishitext = jiemian::Wenben(scene, tishi, "提示Text");
    jiemian::Guanbi(jiemian::Anniu(scene, tishi, "关闭Button", "关闭"), tishi);

    auto* duoren = scene.CreateObject("GameManager")->AddComponent<Duorenzhandou>();
    duoren->jinenganniumuban = Jinenganniumuban(scene);

    Zhandoupingmu(scene, canvas, *zhandou);
}

void Zhandoujiemian::Zhandoupingmu(engine::Scene& scene, engine::Object* canvas, Zhandou& zhandou) {
    using jiemian::Wenben;
    using jiemian::Wuti;
    auto* jisuan = scene.CreateObject("GameManager")->AddComponent<Jisuan>();
    auto* nandu = scene.CreateObject("GameManager")->AddComponent<Nanduxuanze>();

    // Shown by the run start, over the town.
    engine::Object* jiemian = Wuti(scene, canvas, "战斗界面", false);
    jiemian::Quanping(jiemian);
    jisuan->huihe = Wenben(scene, jiemian, "回合Text");
    jisuan->cengshu = Wenben(scene, jiemian, "层数Text");
    nandu->youxizhongnandutext = Wenben(scene, jiemian, "难度Text");
    zhandou.wanjiagoldtext = Wenben(scene, jiemian, "玩家金币Text");
    zhandou.enemygoldtext = Wenben(scene, jiemian, "敌人金币Text");
    // The unit panels are laid out under this parent by the formation.
    Wuti(scene, jiemian, "角色信息");
    zhandou.zhandoutext = Wenben(scene, jiemian, "战斗信息Text");
    zhandou.shezhibutton = jiemian::Anniu(scene, jiemian, "设置Button", "设置", "名称Text");

    engine::Object* tongzhi = Wuti(scene, jiemian, "通知", false);
    zhandou.tongzhiobj = tongzhi;
    zhandou.tongzhitext = Wenben(scene, tongzhi, "通知Text");

    zhandou.zhandoujieshubeijing = Wuti(scene, jiemian, "战斗结束背景", false);
    Shangdianmianban(scene, jiemian);

    // In front of the merchant, who shows his story on the first visit.
    engine::Object* gushi = Wuti(scene, jiemian, "故事背景", false);
    jiemian::Quanping(gushi);
    zhandou.gushiobj = gushi;
    zhandou.gushi = Wenben(scene, gushi, "故事Text");
    jiemian::Guanbi(jiemian::Anniu(scene, gushi, "故事返回Button", "关闭"), gushi);

    // The short status text of each side and the status panel with its close button.
    auto* debuff = scene.CreateObject("GameManager")->AddComponent<Debuffliebiao>();
    debuff->playerbufftext = Wenben(scene, jiemian, "玩家状态Text");
    debuff->enemybufftext = Wenben(scene, jiemian, "敌人状态Text");
    engine::Object* zhuangtai = Wuti(scene, jiemian, "查看状态背景", false);
    debuff->Chakanbuffbeijing = zhuangtai;
    debuff->Chakanbufftext = Wenben(scene, zhuangtai, "查看状态Text");
    debuff->Chakanbufffanhuibutton = jiemian::Anniu(scene, zhuangtai, "查看状态返回Button", "返回");
}

void Zhandoujiemian::Shangdianmianban(engine::Scene& scene, engine::Object* jiemian) {
    using jiemian::Anniu;
    using jiemian::Wenben;
    using jiemian::Wuti;
    auto* shangdian = scene.CreateObject("GameManager")->AddComponent<Shangdian>();
    // Over the end-of-fight panel, which it hides while it shows.
    engine::Object* panel = Wuti(scene, jiemian, "商店背景", false);
    jiemian::Quanping(panel);
    shangdian->shangdianbeijing = panel;
    shangdian->shangdiangoldtext = Wenben(scene, panel, "商店金币Text");
    shangdian->shangdiancontent = Wuti(scene, Wuti(scene, panel, "商品ScrollView"), "商品Content");
    shangdian->shangpinmuban = Shangpinmuban::Jianli(scene);
    // Each button's own caption comes first, so that it labels the button; the texts
    // the merchant writes follow it.
    engine::Object* shengji = Wuti(scene, panel, "升级商店");
    shangdian->shengji = shengji->AddComponent<engine::Button>();
    Wenben(scene, shengji, "Text", "升级");
    shangdian->shengjit = Wenben(scene, shengji, "商店等级Text");
    engine::Object* suoding = Wuti(scene, panel, "锁定商店");
    shangdian->suodingshangdianbutton = suoding->AddComponent<engine::Button>();
    Wenben(scene, suoding, "Text", "锁定");
    shangdian->suodingtext = Wenben(scene, suoding, "锁定Text");
    engine::Object* shuaxin = Wuti(scene, panel, "刷新商店");
    shuaxin->AddComponent<engine::Button>();
    Wenben(scene, shuaxin, "Text", "刷新");
    shangdian->Shuaxinshangdianobj = shuaxin;
    shangdian->shuaxinxiaohaotext = Wenben(scene, shuaxin, "刷新消耗Text");
    jiemian::Guanbi(Anniu(scene, panel, "商店返回Button", "离开商店"), panel);
}
