#include "core/Loadyouxizhong.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "battle/Zhandou.h"
#include "core/GameData.h"
#include "core/Jisuan.h"
#include "core/Load.h"
#include "core/Player.h"
#include "core/Playershuxing.h"
#include "core/SX.h"
#include "core/Save.h"
#include "core/Shuxing.h"
#include "core/Zengyi.h"
#include "effects/Zhuangtai.h"
#include "equipment/Zhuangbei.h"
#include "homebase/Jiayuan.h"
#include "items/Shangdian.h"
#include "items/Wupin.h"
#include "runs/Duorenzhandou.h"
#include "runs/Guaiwuliebiaoscripts.h"
#include "runs/Guaji.h"
#include "runs/Kaijushengchengguaiwuscripts.h"
#include "runs/Migongditu.h"
#include "runs/Nanduxuanze.h"
#include "runs/Shijian.h"
#include "runs/Shijieleixing.h"
#include "skills/Jineng.h"
#include "skills/SkillClass.h"

namespace {

GameData& Jilu(GameData* cundang) {
    return cundang != nullptr ? *cundang : Save::Dangqiancundang();
}

void Yincangduihuakuang(const engine::Ref<engine::Object>& beijing) {
    if (engine::Object* obj = beijing.Get()) obj->SetActive(false);
}

void Kaiqijishi() {
    if (Guaji* guaji = Guaji::Instance()) guaji->kaishijishi = true;
}

// Step 2: each unit gets a binding that holds that very unit, and its hero record.
void Bangdingdanwei(Player& player, const GameData& cundang) {
    for (const std::shared_ptr<Shuxing>& danwei : player.shuxinglist) {
        if (danwei->Wanjiazhushuxing.expired())
            player.wanjialiebiao.push_back(Playershuxing::Xinjian(danwei));
        if (danwei->sx == nullptr) {
            const auto juese =
                std::ranges::find_if(cundang.Jueselist, [&](const SX& sx) { return sx.ID == danwei->Id; });
            if (juese != cundang.Jueselist.end()) danwei->sx = std::make_shared<SX>(*juese);
        }
    }
}

// Step 3: the temporary layer that the statuses built, which the file does not hold.
void Chongjianzhuangtai(const std::vector<std::shared_ptr<Shuxing>>& dui) {
    for (const std::shared_ptr<Shuxing>& danwei : dui) {
        const std::vector<std::shared_ptr<Zhuangtai>> zhuangtai = danwei->Zhuangtailist;
        for (const std::shared_ptr<Zhuangtai>& z : zhuangtai) {
            if (z == nullptr) continue;
            for (const ::Biandongshuju& b : z->Biandongshuju) danwei->Chongjianlinshibiandong(b);
            for (const ::Biandongyuansu& b : z->Biandongyuansu) {
                if (b.Yongjiu) continue;  // the file holds it on the saved part already
                danwei->Huoquyuansu(b.Yuansu).Biandongshuxing(b.Leixing, b.Shuzhi, b.Baifenbi, false,
                                                              b.Xiuzheng, false);
            }
        }
    }
}

// Step 16: the file gives a hybrid skill a copy in each list; casts and triggers share
// one cooldown and one set of counters, so the hybrid list takes the active record back.
void Chonglianhunhejineng(Shuxing& danwei) {
    for (const std::shared_ptr<Jineng>& zhudong : danwei.Zhudongjinenglist) {
        if (zhudong == nullptr) continue;
        for (std::shared_ptr<Jineng>& hunhe : danwei.Zhudongbeidongjineng)
            if (hunhe != nullptr && hunhe->Id == zhudong->Id) hunhe = zhudong;
    }
}

// Step 17: an owned piece is worn by the party unit its first wearer id names. The
// snapshot keeps copies of the worn pieces, so each unit's entry is replaced by the owned
// record it copies: the first of its id whose first wearer id is that unit and that no
// entry took yet. The record takes what the copy applied while worn (the skills' shares,
// the clamps' books, the skills with their counters), so a take-off gives back exactly
// what reached the unit.
void Chonglianzhuangbei(GameData& cundang, const std::vector<std::shared_ptr<Shuxing>>& dui) {
    for (const std::shared_ptr<Zhuangbeishuxing>& zhuangbei : cundang.Zhuangbeilist) {
        if (zhuangbei == nullptr || zhuangbei->Zhuangbeizheid.empty()) continue;
        const int32_t id = zhuangbei->Zhuangbeizheid.front();
        const auto zhe = std::ranges::find_if(dui, [id](const auto& s) { return s->Id == id; });
        if (zhe != dui.end())
            zhuangbei->Zhuangbeizhe = *zhe;
        else
            zhuangbei->Zhuangbeizhe.reset();
    }
    std::vector<const Zhuangbeishuxing*> yiqu;
    for (const std::shared_ptr<Shuxing>& danwei : dui) {
        for (std::shared_ptr<Zhuangbeishuxing>& tiao : danwei->youxizhuangbei) {
            if (tiao == nullptr) continue;
            const auto it = std::ranges::find_if(cundang.Zhuangbeilist, [&](const auto& z) {
                return z != nullptr && z->Id == tiao->Id && !z->Zhuangbeizheid.empty() &&
                       z->Zhuangbeizheid.front() == danwei->Id &&
                       std::ranges::find(yiqu, z.get()) == yiqu.end();
            });
            if (it == cundang.Zhuangbeilist.end()) continue;
            Zhuangbeishuxing& z = **it;
            z.BfbHp = tiao->BfbHp;
            z.BfbMp = tiao->BfbMp;
            z.BfbAtk = tiao->BfbAtk;
            z.BfbMag = tiao->BfbMag;
            z.BfbDef = tiao->BfbDef;
            z.BfbRes = tiao->BfbRes;
            z.BfbHph = tiao->BfbHph;
            z.BfbMph = tiao->BfbMph;
            z.BfbHjct = tiao->BfbHjct;
            z.BfbFsct = tiao->BfbFsct;
            z.EwaiHp = tiao->EwaiHp;
            z.EwaiMp = tiao->EwaiMp;
            z.EwaiAtk = tiao->EwaiAtk;
            z.EwaiMag = tiao->EwaiMag;
            z.EwaiDef = tiao->EwaiDef;
            z.EwaiRes = tiao->EwaiRes;
            z.EwaiHph = tiao->EwaiHph;
            z.EwaiMph = tiao->EwaiMph;
            z.EwaiHjct = tiao->EwaiHjct;
            z.EwaiFsct = tiao->EwaiFsct;
            z.Kouliu = tiao->Kouliu;
            z.Zhuangbeijineng = tiao->Zhuangbeijineng;
            z.Jihuo = true;
            z.Zhuangbeizhe = danwei;
            yiqu.push_back(&z);
            tiao = *it;
        }
    }
}

}  // namespace

void Loadyouxizhong::Start() {
    if (engine::Button* button = jixubutton.Get()) {
        button->onClick.AddListener([] {
            if (Loadyouxizhong* load = Instance()) load->Jixuyouxi();
        });
    }
    if (engine::Button* button = chongxinkaishibutton.Get()) {
        button->onClick.AddListener([] {
            if (Loadyouxizhong* load = Instance()) load->Chongxinkaishi();
        });
    }
}

bool Loadyouxizhong::Dengdaixuanze() const {
    const engine::Object* beijing = jiazaibeijing.Get();
    return beijing != nullptr && beijing->activeSelf();
}

void Loadyouxizhong::Youxizhongsave(GameData* cundang) {
    // The managers hold no run until the player chooses: a snapshot now would replace the
    // waiting run with an empty one.
    if (Dengdaixuanze()) return;
    const Player* player = Player::Instance();
    const SkillClass* skill = SkillClass::Instance();
    const Duorenzhandou* duoren = Duorenzhandou::Instance();
    const Zengyi* zengyi = Zengyi::Instance();
    const Shijian* shijian = Shijian::Instance();
    const Jisuan* jisuan = Jisuan::Instance();
    const Shangdian* shangdian = Shangdian::Instance();
    const Zhandou* zhandou = Zhandou::Instance();
    const Guaiwuliebiaoscripts* guaiwu = Guaiwuliebiaoscripts::Instance();
    const Nanduxuanze* nandu = Nanduxuanze::Instance();
    const Jiayuan* jiayuan = Jiayuan::Instance();
    const Zhuangbei* zhuangbei = Zhuangbei::Instance();
    // A save late in the scene's teardown finds some managers gone: the run they held is
    // no longer there to take, and the slot keeps the snapshot it had.
    if (!player || !skill || !duoren || !zengyi || !shijian || !jisuan || !shangdian || !zhandou || !guaiwu ||
        !nandu || !jiayuan || !zhuangbei)
        return;
    Load& load = Jilu(cundang).loadcundang;

    load.shuxinglist = player->shuxinglist;
    load.Gold = player->GOLD();
    // What an ending of this run already paid into the bag travels with the run, so an
    // ending after the resume pays only the rest.
    load.yijiesuangold = player->yijiesuangold;
    load.Shuaxincishu = skill->shuaxin;
    load.Duorenzhan = duoren->Duorenzhan;
    load.Cunzaiduorenzhan = duoren->Cunzaiduorenzhan;

    load.jingyanhuoqulv = zengyi->jingyanhuoqulv;
    load.wupinzengjialv = zengyi->wupinzengjialv;
    load.wupinhuoqulv = zengyi->wupinhuoqulv;
    load.goldhuoqulv = zengyi->goldhuoqulv;
    load.shuxingchengzhanglv = zengyi->shuxingchengzhanglv;
    load.zhuangbeizengjialv = zengyi->zhuangbeizengjialv;

    load.suijiid = shijian->suijiid;
    load.teshuzhi1 = shijian->teshuzhi1;
    load.teshuzhi2 = shijian->teshuzhi2;
    load.yincangbossshijian = shijian->yincangbossshijian;
    load.wupinshijian = shijian->wupinshijian;
    load.teshuzhandoushijian = shijian->teshuzhandoushijian;
    load.shijianzidian = shijian->shijianzidian;
    load.youxishijianzidian = shijian->youxishijianzidian;

    load.floor = jisuan->floor();
    load.xinquyufloor = jisuan->xinquyufloor;
    load.xinquyushangxian = jisuan->xinquyushangxian;
    load.wujinjieduan = jisuan->wujinjieduan;

    load.Shangpinlist = shangdian->Shuaxinshangpinlist;
    load.shangdiandengji = shangdian->shangdiandengji;
    load.shuaxinshuliang = shangdian->shuaxinshuliang;
    load.jiage = shangdian->jiage;
    load.shangdianxianshi = shangdian->shangdianxianshi;
    load.yiyuceshangdian = shangdian->yiyuceshangdian;

    load.youxikaishi = zhandou->youxikaishi;
    load.boss = guaiwu->boss;
    load.gwid = guaiwu->gwid;

    load.ndxs = nandu->ndxs;
    load.jcnd = nandu->jcnd;
    load.nd = nandu->nd;
    load.nandu = nandu->nandu;
    load.tongguancengshu = zhandou->tongguancengshu;
    load.bosszhan = zhandou->bosszhan;
    load.xunlianchangshuliang = jiayuan->xunlianchangshuliang;
    load.zhuangbeishuliang = zhuangbei->zhuangbeishuliang;
    load.zhuangbeishangxian = zhuangbei->zhuangbeishangxian;
    load.moshi = nandu->dangqianmoshi;
    load.wubaocunmoshi = nandu->wubaocunmoshi;
    load.wushuxingmoshi = nandu->wushuxingmoshi;
}

void Loadyouxizhong::Youxizhongload(GameData* cundang) {
    if (Zhandou* zhandou = Zhandou::Instance()) zhandou->youxikaishi = Jilu(cundang).loadcundang.youxikaishi;
}

void Loadyouxizhong::jiazaishuju() {
    GameData& cundang = Save::Dangqiancundang();
    const Load& load = cundang.loadcundang;

    // 1. The party, the run gold, the skill refreshes and the party-fight settings. A
    // damaged file can hold empty party entries; they are no units.
    Player* player = Player::Instance();
    player->shuxinglist = load.shuxinglist;
    std::erase(player->shuxinglist, nullptr);
    player->SetGOLD(load.Gold);
    // The setter writes only a change, and the label may show another run's gold.
    player->Goldwenbengengxin();
    player->yijiesuangold = load.yijiesuangold;
    SkillClass* skill = SkillClass::Instance();
    skill->shuaxin = load.Shuaxincishu;
    Duorenzhandou* duoren = Duorenzhandou::Instance();
    duoren->Duorenzhan = load.Duorenzhan;
    duoren->Cunzaiduorenzhan = load.Cunzaiduorenzhan;

    // 2. and 3. Bindings and hero records, then the statuses' temporary layer.
    Bangdingdanwei(*player, cundang);
    const std::vector<std::shared_ptr<Shuxing>> dui = player->shuxinglist;
    Chongjianzhuangtai(dui);

    // 4. The heroes' battle panels.
    Kaijushengchengguaiwuscripts::Instance()->Chuangjianxinxi(true);

    // 5. The run's gain rates.
    Zengyi* zengyi = Zengyi::Instance();
    zengyi->jingyanhuoqulv = load.jingyanhuoqulv;
    zengyi->wupinzengjialv = load.wupinzengjialv;
    zengyi->wupinhuoqulv = load.wupinhuoqulv;
    zengyi->goldhuoqulv = load.goldhuoqulv;
    zengyi->shuxingchengzhanglv = load.shuxingchengzhanglv;
    zengyi->zhuangbeizengjialv = load.zhuangbeizengjialv;

    // 6. The event state.
    Shijian* shijian = Shijian::Instance();
    shijian->suijiid = load.suijiid;
    shijian->teshuzhi1 = load.teshuzhi1;
    shijian->teshuzhi2 = load.teshuzhi2;
    shijian->yincangbossshijian = load.yincangbossshijian;
    shijian->wupinshijian = load.wupinshijian;
    shijian->teshuzhandoushijian = load.teshuzhandoushijian;
    shijian->shijianzidian = load.shijianzidian;
    shijian->youxishijianzidian = load.youxishijianzidian;

    // 7. The floors; the floor through its clamp.
    Jisuan* jisuan = Jisuan::Instance();
    jisuan->Setfloor(load.floor);
    jisuan->xinquyufloor = load.xinquyufloor;
    jisuan->xinquyushangxian = load.xinquyushangxian;
    jisuan->wujinjieduan = load.wujinjieduan;

    // 8. The merchant.
    Shangdian* shangdian = Shangdian::Instance();
    shangdian->shangdiandengji = load.shangdiandengji;
    shangdian->Shuaxinshangpinlist = load.Shangpinlist;
    shangdian->jiage = load.jiage;
    shangdian->shuaxinshuliang = load.shuaxinshuliang;
    shangdian->shangdianxianshi = load.shangdianxianshi;
    shangdian->yiyuceshangdian = load.yiyuceshangdian;

    // 9. The run flag.
    Zhandou* zhandou = Zhandou::Instance();
    zhandou->youxikaishi = load.youxikaishi;

    // 10. The run's boss and the floor's draw.
    Guaiwuliebiaoscripts* guaiwu = Guaiwuliebiaoscripts::Instance();
    guaiwu->boss = load.boss;
    guaiwu->gwid = load.gwid;

    // 11. The difficulty.
    Nanduxuanze* nandu = Nanduxuanze::Instance();
    nandu->ndxs = load.ndxs;
    nandu->jcnd = load.jcnd;
    nandu->nd = load.nd;
    nandu->nandu = load.nandu;

    // 12. The run's length and the boss schedule.
    zhandou->tongguancengshu = load.tongguancengshu;
    zhandou->bosszhan = load.bosszhan;

    // 13. and 14. The training grounds and the equipment counts.
    Jiayuan::Instance()->xunlianchangshuliang = load.xunlianchangshuliang;
    Zhuangbei* zhuangbei = Zhuangbei::Instance();
    zhuangbei->zhuangbeishuliang = load.zhuangbeishuliang;
    zhuangbei->zhuangbeishangxian = load.zhuangbeishangxian;

    // 15. The mode.
    nandu->dangqianmoshi = load.moshi;
    nandu->wubaocunmoshi = load.wubaocunmoshi;
    nandu->wushuxingmoshi = load.wushuxingmoshi;

    // 16. The battle skill buttons, and one record per hybrid skill again.
    for (const std::shared_ptr<Shuxing>& danwei : dui) {
        skill->Chongjianjineng(danwei);
        Chonglianhunhejineng(*danwei);
    }

    // 17. The wearers of the owned equipment.
    Chonglianzhuangbei(cundang, dui);

    // 18. The bag on the item catalogue.
    Wupin::Instance()->Dingyiwupin();
}

void Loadyouxizhong::Jixuyouxi() {
    jiazaishuju();
    Yincangduihuakuang(jiazaibeijing);
    Kaiqijishi();
    jiazaiyouxi = true;
    if (Save::Dangqiancundang().DQshijie == Shijieleixing::Mojie)
        Migongditu::Instance()->Chongjianditu(true);
    else
        Shijian::Instance()->Xiayiceng(nullptr);
    Wupin::Instance()->Chongjiankuaijiewupin();
    jiazaiyouxi = false;
}

void Loadyouxizhong::Chongxinkaishi() {
    Zhandou::Instance()->youxikaishi = false;
    Yincangduihuakuang(jiazaibeijing);
    Kaiqijishi();
}
