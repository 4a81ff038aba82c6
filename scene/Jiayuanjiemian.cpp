#include "scene/Jiayuanjiemian.h"

#include <string>

#include "core/Wenjian.h"
#include "engine/Button.h"
#include "engine/InputField.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "equipment/Zhuangbeigongchang.h"
#include "equipment/Zhuzaochang.h"
#include "homebase/Caikuangchang.h"
#include "homebase/Huojian.h"
#include "homebase/Jiayuan.h"
#include "homebase/Kongbaijiayuan.h"
#include "homebase/Nongtian.h"
#include "homebase/Shuijing.h"
#include "homebase/Xunlianchang.h"
#include "homebase/Zhihuijinengliebiao.h"
#include "items/Zhizuogongchang.h"
#include "runs/ShijieLiebiao.h"
#include "scene/Jiemiangongju.h"

namespace {

using jiemian::Anniu;
using jiemian::Wenben;
using jiemian::Wuti;

// A window or panel of the home screen, hidden, with its own close button: the game's
// back handlers only clear rows, closing is the scene's.
engine::Object* Chuangkou(engine::Scene& scene, engine::Object* parent, const char* name) {
    engine::Object* chuangkou = Wuti(scene, parent, name, false);
    jiemian::Guanbi(Anniu(scene, chuangkou, "关闭Button", "关闭"), chuangkou);
    return chuangkou;
}

// A list area: its scroll view and the content the rows go in.
engine::Object* Liebiao(engine::Scene& scene, engine::Object* parent, const char* name) {
    return Wuti(scene, Wuti(scene, parent, (std::string(name) + "ScrollView").c_str()),
                (std::string(name) + "Content").c_str());
}

// One plot of the grid: its button and the button's label.
engine::Object* Kongdimuban(engine::Scene& scene) {
    engine::Object* muban = scene.CreateTemplate("空地");
    muban->GetTransform().EnsureRect();
    Anniu(scene, muban, "空地Button", "", "空地Text");
    return muban;
}

// One kind of the build list: its button and the kind's name.
engine::Object* Xinjianzhumuban(engine::Scene& scene) {
    engine::Object* muban = scene.CreateTemplate("新建建筑");
    muban->GetTransform().EnsureRect();
    Anniu(scene, muban, "查看建筑说明Button", "", "新建建筑说明名称Text");
    return muban;
}

// The training ground inside its panel: the title, the button that opens the hero list,
// and the hero list, one hero's ability list and one ability's detail, each in front of
// the one before.
void Xunlianchangmianban(engine::Scene& scene, engine::Object* xunlianchang) {
    Xunlianchang* x = Xunlianchang::Instance();
    x->xunlianchangdengjitext = Wenben(scene, xunlianchang, "训练场等级Text");
    x->xunlianbutton = Anniu(scene, xunlianchang, "训练Button", "训练");

    engine::Object* renwu = Chuangkou(scene, xunlianchang, "训练角色背景");
    x->xinjianobj = renwu;
    x->fanhuibutton = renwu->Find("关闭Button")->GetComponent<engine::Button>();
    x->renwucontent = Liebiao(scene, renwu, "训练角色");
    engine::Object* renwumuban = scene.CreateTemplate("训练角色");
    renwumuban->GetTransform().EnsureRect();
    Anniu(scene, renwumuban, "按钮Button", "", "名称Text");
    x->renwumuban = renwumuban;

    engine::Object* jineng = Chuangkou(scene, xunlianchang, "训练能力背景");
    x->xinjianjinengobj = jineng;
    x->qianlibaoshitext = Wenben(scene, jineng, "潜力宝石Text");
    x->jinengcontent = Liebiao(scene, jineng, "训练能力");
    // The use button has no caption: the row's name, level and price label it.
    engine::Object* jinengmuban = scene.CreateTemplate("训练能力");
    jinengmuban->GetTransform().EnsureRect();
    for (const char* name : {"名称Text", "数量Text", "数值Text"}) Wenben(scene, jinengmuban, name);
    Wuti(scene, jinengmuban, "使用Button")->AddComponent<engine::Button>();
    x->jinengmuban = jinengmuban;

    engine::Object* xuanze = Chuangkou(scene, xunlianchang, "选择能力背景");
    x->xuanzejinengobj = xuanze;
    engine::Object* shuoming = Wuti(scene, xuanze, "能力说明背景", false);
    x->shuomingobj = shuoming;
    x->shuomingt = Wenben(scene, shuoming, "能力说明Text");
    x->quedingxunlianbutton = Anniu(scene, xuanze, "确定训练Button", "确定训练");
}

}  // namespace

void Jiayuanjiemian::Jianli(engine::Scene& scene, engine::Object* canvas) {
    Jiayuan* jiayuan = Jiayuan::Instance();
    engine::Object* chengzhen = jiemian::Zhaohuozao(scene, canvas, "城镇");

    // The home screen, opened from the town; its windows and panels are its children.
    engine::Object* jiayuanbeijing = Chuangkou(scene, canvas, "家园背景");
    jiemian::Quanping(jiayuanbeijing);
    jiayuan->jiayuanbeijing = jiayuanbeijing;
    // The town's entry shows while a game is in play.
    engine::Button* jiayuanbutton = Anniu(scene, chengzhen, "家园Button", "家园");
    jiayuanbutton->GetObject()->SetActive(false);
    jiayuan->jiayuanbutton = jiayuanbutton;
    jiayuan->jiasushijiantext = Wenben(scene, jiayuanbeijing, "加速时间Text");
    jiayuan->kongdicontent = Liebiao(scene, jiayuanbeijing, "空地");
    jiayuan->kongdimuban = Kongdimuban(scene);
    jiayuan->jiesuoxinquyu = Anniu(scene, jiayuanbeijing, "解锁新区域Button", "解锁新区域");
    // Shown once the slot has unlocked it.
    jiayuan->yijianshouhuobutton = Anniu(scene, jiayuanbeijing, "一键收获Button", "一键收获")->GetObject();
    jiayuan->yijianshouhuobutton->SetActive(false);

    // The build list and the build detail.
    engine::Object* xinjian = Wuti(scene, jiayuanbeijing, "新建背景", false);
    jiayuan->xinjianobj = xinjian;
    jiayuan->xinjianzhucontent = Liebiao(scene, xinjian, "新建");
    jiayuan->xinjianzhumuban = Xinjianzhumuban(scene);
    jiayuan->xinjianfanhui = Anniu(scene, xinjian, "返回Button", "返回");
    engine::Object* shuoming = Chuangkou(scene, jiayuanbeijing, "建筑说明背景");
    jiayuan->shuomingobj = shuoming;
    jiayuan->shuomingtext = Wenben(scene, shuoming, "建筑说明Text");

    // Demolish, upgrade and new-plot windows; their confirm buttons are made by the code.
    engine::Object* chaichu = Chuangkou(scene, jiayuanbeijing, "拆除背景");
    jiayuan->chaichubeijing = chaichu;
    jiayuan->chaichutext = Wenben(scene, chaichu, "拆除Text");
    engine::Object* shengji = Chuangkou(scene, jiayuanbeijing, "升级背景");
    jiayuan->shengjibeijing = shengji;
    jiayuan->shengjitext = Wenben(scene, shengji, "升级Text");
    engine::Object* jiesuo = Chuangkou(scene, jiayuanbeijing, "解锁新区域背景");
    jiayuan->jiesuoxinquyuobj = jiesuo;
    jiayuan->jiesuoxinquyutext = Wenben(scene, jiesuo, "解锁新区域Text");
    jiayuan->jiesuoxinquyubutton = Anniu(scene, jiesuo, "确定Button", "确定");

    // The module list and the module detail.
    engine::Object* gaizao = Wuti(scene, jiayuanbeijing, "改造背景", false);
    jiayuan->jiayuangaizaobeijing = gaizao;
    jiayuan->jiayuangaizaocontent = Liebiao(scene, gaizao, "改造");
    engine::Button* gaizaofanhui = Anniu(scene, gaizao, "返回Button", "返回");
    jiemian::Guanbi(gaizaofanhui, gaizao);
    jiayuan->gaizaofanhuibutton = gaizaofanhui;
    engine::Object* gaizaoshuoming = Chuangkou(scene, jiayuanbeijing, "改造说明背景");
    jiayuan->jiayuangaizaoshuomingbeijing = gaizaoshuoming;
    jiayuan->jiayuangaizaoshuomingtext = Wenben(scene, gaizaoshuoming, "改造说明Text");
    engine::Button* gaizaobutton = Anniu(scene, gaizaoshuoming, "改造Button", "改造", "改造Text");
    jiayuan->jiayuangaizaobutton = gaizaobutton;
    jiayuan->jiayuangaizaobuttontext =
        gaizaobutton->GetObject()->Find("改造Text")->GetComponent<engine::Text>();
    jiayuan->jiayuangaizaochaichubutton = Anniu(scene, gaizaoshuoming, "拆除改造Button", "拆除改造");

    // The shared list and detail windows the building panels fill.
    engine::Object* zhizuo = Wuti(scene, jiayuanbeijing, "制作背景", false);
    jiayuan->jiayuanxinjianbeijing = zhizuo;
    jiayuan->jiayuanxinjiancontent = Liebiao(scene, zhizuo, "制作");
    engine::Button* zhizuofanhui = Anniu(scene, zhizuo, "返回Button", "返回");
    jiemian::Guanbi(zhizuofanhui, zhizuo);
    jiayuan->zhizuofanhuibutton = zhizuofanhui;
    engine::Object* zhizuoshuoming = Chuangkou(scene, jiayuanbeijing, "制作说明背景");
    jiayuan->jiayuanxinjianshuomingbeijing = zhizuoshuoming;
    jiayuan->jiayuanxinjianshuomingtext = Wenben(scene, zhizuoshuoming, "制作说明Text");
    engine::Button* zhizuobutton = Anniu(scene, zhizuoshuoming, "制作Button", "制作", "制作Text");
    jiayuan->jiayuanxinjianbutton = zhizuobutton;
    jiayuan->jiayuanxinjianbuttontext =
        zhizuobutton->GetObject()->Find("制作Text")->GetComponent<engine::Text>();
    jiayuan->jiayuanxinjianshurukuang =
        Wuti(scene, zhizuoshuoming, "数量InputField")->AddComponent<engine::InputField>();

    // The building panels; their own contents come with each building's work.
    engine::Object* nongtian = Chuangkou(scene, jiayuanbeijing, "农田背景");
    jiayuan->nongtianobj = nongtian;
    engine::Object* caikuang = Chuangkou(scene, jiayuanbeijing, "采矿场背景");
    jiayuan->caikuangchangobj = caikuang;
    engine::Object* xunlianchang = Chuangkou(scene, jiayuanbeijing, "训练场背景");
    jiayuan->xunlianchangobj = xunlianchang;
    Xunlianchangmianban(scene, xunlianchang);
    engine::Object* zhuangbeigongchang = Chuangkou(scene, jiayuanbeijing, "装备工厂背景");
    jiayuan->zhuangbeigongchangobj = zhuangbeigongchang;
    engine::Object* zhizuogongchang = Chuangkou(scene, jiayuanbeijing, "制作工厂背景");
    jiayuan->zhizuogongchangobj = zhizuogongchang;
    engine::Object* shuijing = Chuangkou(scene, jiayuanbeijing, "水井背景");
    jiayuan->shuijingobj = shuijing;
    jiayuan->chuansongmenobj = Chuangkou(scene, jiayuanbeijing, "传送门背景");
    engine::Object* huojian = Chuangkou(scene, jiayuanbeijing, "火箭背景");
    jiayuan->huojianobj = huojian;
    Kongbaijiayuan::Instance()->Kongbaijiemian = Chuangkou(scene, jiayuanbeijing, "空白背景");

    // The farm: level, crop, growth, the last harvest, and one of its three buttons.
    Nongtian* nongtianguanli = Nongtian::Instance();
    nongtianguanli->nongtiandengjit = Wenben(scene, nongtian, "农田等级Text");
    nongtianguanli->zuowumingcheng = Wenben(scene, nongtian, "作物名称Text");
    nongtianguanli->shengzhangjindu = Wenben(scene, nongtian, "生长进度Text");
    nongtianguanli->shouhuot = Wenben(scene, nongtian, "收获Text");
    nongtianguanli->zhongzhiobj = Anniu(scene, nongtian, "种植Button", "种植")->GetObject();
    nongtianguanli->chanchuobj = Anniu(scene, nongtian, "铲除Button", "铲除")->GetObject();
    nongtianguanli->shouhuoobj = Anniu(scene, nongtian, "收获Button", "收获")->GetObject();

    // The mine and the well each have their own texts and collect button.
    Caikuangchang* caikuangguanli = Caikuangchang::Instance();
    caikuangguanli->caikuangdengjit = Wenben(scene, caikuang, "采矿场等级Text");
    caikuangguanli->caijijindu = Wenben(scene, caikuang, "开采进度Text");
    caikuangguanli->shouhuot = Wenben(scene, caikuang, "收获Text");
    caikuangguanli->caijiobj = Anniu(scene, caikuang, "采集Button", "采集")->GetObject();
    Shuijing* shuijingguanli = Shuijing::Instance();
    shuijingguanli->shuijingdengjit = Wenben(scene, shuijing, "水井等级Text");
    shuijingguanli->caijijindu = Wenben(scene, shuijing, "收集进度Text");
    shuijingguanli->caijishuomingtext = Wenben(scene, shuijing, "收集说明Text");
    shuijingguanli->shouhuot = Wenben(scene, shuijing, "收获Text");
    shuijingguanli->caijiobj = Anniu(scene, shuijing, "采集Button", "采集")->GetObject();

    // The crafting panel: title, description, energy line and the choose button.
    Zhizuogongchang* zhizuoguanli = Zhizuogongchang::Instance();
    zhizuoguanli->zhizuogongchangdengjitext = Wenben(scene, zhizuogongchang, "制作工厂等级Text");
    zhizuoguanli->zhizuogongchangmiaoshutext = Wenben(scene, zhizuogongchang, "制作工厂说明Text");
    zhizuoguanli->nengliangtext = Wenben(scene, zhizuogongchang, "能量Text");
    engine::Button* xuanze = Anniu(scene, zhizuogongchang, "选择配方Button", "选择配方");
    zhizuoguanli->xuanzepeifangobj = xuanze->GetObject();
    zhizuoguanli->xuanzepeifangbutton = xuanze;

    // The equipment factory: its title and the button that lists its recipes.
    Zhuangbeigongchang* zhuangbeiguanli = Zhuangbeigongchang::Instance();
    zhuangbeiguanli->zhizuogongchangdengjitext = Wenben(scene, zhuangbeigongchang, "装备工厂等级Text");
    engine::Button* peifang = Anniu(scene, zhuangbeigongchang, "选择配方Button", "选择配方");
    zhuangbeiguanli->xuanzepeifangobj = peifang->GetObject();
    zhuangbeiguanli->xuanzepeifangbutton = peifang;

    // The foundry's reforge window, in front of the crafting panel it is opened from; a
    // reforge trains the crafting mastery.
    Zhuzaochang* zhuzao = Zhuzaochang::Instance();
    zhuzao->Zhuzaozhuangbeibeijing = Chuangkou(scene, jiayuanbeijing, "铸造装备背景");
    zhuzao->Nenglileixing = Zhihuileixing::Zhizuojingtong;

    // The rocket: title, fuel and cargo line, and its buttons.
    Huojian* huojianguanli = Huojian::Instance();
    huojianguanli->zhizuogongchangdengjitext = Wenben(scene, huojian, "火箭等级Text");
    huojianguanli->nengliangtext = Wenben(scene, huojian, "燃料Text");
    huojianguanli->xuanzepeifangobj = Anniu(scene, huojian, "填充燃料Button", "填充燃料")->GetObject();
    huojianguanli->xiedaiwupinobj = Anniu(scene, huojian, "携带物品Button", "携带物品")->GetObject();
    huojianguanli->chakanxingtuobj = Anniu(scene, huojian, "查看星图Button", "查看星图")->GetObject();
    huojianguanli->quchuwupinbutton = Anniu(scene, huojian, "取出物品Button", "取出物品");
    // The star map covers the home screen; the planets and the planet information are made
    // in it by the code.
    engine::Object* xingtu = Chuangkou(scene, jiayuanbeijing, "星图背景");
    jiemian::Quanping(xingtu);
    huojianguanli->Xingtubeijing = xingtu;
    huojianguanli->Xingtutupian = Wuti(scene, xingtu, "星图图片");
    // No planet art exists: each world's picture is a plain sprite under its name.
    Wenjian* wenjian = Wenjian::Instance();
    for (const auto& [leixing, shijie] : ShijieLiebiao::Instance()->shijiezidian)
        wenjian->zaxiangTupianList.push_back(
            {.type = shijie.Name, .tupian = engine::Sprite::Create(shijie.Name)});

    // The mastery list borrows the lottery panel's list area: the button shows it.
    Zhihuijinengliebiao* zhihui = Zhihuijinengliebiao::Instance();
    engine::Button* zhihuibutton = Anniu(scene, chengzhen, "精通Button", "精通");
    zhihuibutton->GetObject()->SetActive(false);
    zhihui->zhihuibuttonobj = zhihuibutton->GetObject();
    if (engine::Object* choujiang = canvas->Find("抽奖背景")) jiemian::Dakai(zhihuibutton, choujiang);
}
