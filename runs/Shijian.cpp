/*
 * Carries a run from one floor into the fight on it. Xiayiceng writes the difficulty label and
 * steps the floor, Shengchengdiren creates the enemies and saves, and Kaishizhandou prepares both
 * sides and hands control to Zhandou; they call one another in that order. While a save is being
 * loaded, the same path reuses the saved floor and enemy draw. The floor and round counters, the
 * units and the slot belong to other managers, which must exist before a floor starts.
 */
#include "runs/Shijian.h"

#include <memory>
#include <string>
#include <vector>

#include "battle/Zhandou.h"
#include "core/GameData.h"
#include "core/Jisuan.h"
#include "core/ListExtensions.h"
#include "core/Loadyouxizhong.h"
#include "core/Player.h"
#include "core/Save.h"
#include "core/Shuxing.h"
#include "effects/Enemy.h"
#include "effects/Zhuangtai.h"
#include "effects/Zhuangtaiid.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "runs/Duorenzhandou.h"
#include "runs/Guaiwuliebiaoscripts.h"
#include "runs/Moshi.h"
#include "runs/Nanduxuanze.h"
#include "runs/Shijieleixing.h"

namespace {

GameData& Cundang() {
    return Save::Dangqiancundang();
}

void Xiewenben(const engine::Ref<engine::Text>& text, const std::string& s) {
    if (engine::Text* t = text.Get()) t->text = s;
}

// With no loader instance the answer is false, so the floor is treated as a new one.
bool Jiazaizhong() {
    Loadyouxizhong* load = Loadyouxizhong::Instance();
    return load != nullptr && load->jiazaiyouxi;
}

struct Cengshuhang {
    Shijieleixing shijie;
    const char* qianzhui;
};
// Text put before the floor number: the first world on floor 3 shows "地下-3层". A world without a
// row gets no floor label from Kaishizhandou.
constexpr Cengshuhang kCengshubiao[] = {
    {Shijieleixing::Yuanshishijie, "地下-"},   {Shijieleixing::Chihunxing, "火山"},
    {Shijieleixing::Shuangqixing, "永冻冰原"}, {Shijieleixing::Duzhangxing, "腐毒沼泽"},
    {Shijieleixing::Leitingxing, "雷暴峡谷"},  {Shijieleixing::Anyingxing, "暗影地城"},
    {Shijieleixing::Guanghuixing, "光明遗迹"}, {Shijieleixing::Mojie, "恶魔之塔"},
};

}  // namespace

// Mojie is not accepted although it has a floor label, so Xiayiceng leaves its floor number as it
// is.
bool Shijian::Pacengshijie(Shijieleixing shijie) {
    switch (shijie) {
        case Shijieleixing::Yuanshishijie:
        case Shijieleixing::Chihunxing:
        case Shijieleixing::Shuangqixing:
        case Shijieleixing::Duzhangxing:
        case Shijieleixing::Leitingxing:
        case Shijieleixing::Anyingxing:
        case Shijieleixing::Guanghuixing:
            return true;
        default:
            return false;
    }
}

void Shijian::Xiayiceng(const std::vector<int32_t>* direnlist) {
    Nanduxuanze* nandu = Nanduxuanze::Instance();
    Jisuan* jisuan = Jisuan::Instance();
    // The order matters: the endless suffix is added to the number, as in "难度12无尽", while a
    // special mode then replaces the whole label, suffix included.
    std::string biaoqian = "难度" + std::to_string(nandu->nandu);
    if (jisuan->wujinjieduan > 0) biaoqian += "无尽";
    if (nandu->dangqianmoshi == Moshi::yuanshikongjian) biaoqian = "原始空间";
    if (nandu->dangqianmoshi == Moshi::hunluankongjian) biaoqian = "混乱空间";
    Xiewenben(nandu->youxizhongnandutext, biaoqian);

    // A resumed run fights its saved floor again.
    if (!Jiazaizhong() && Pacengshijie(Cundang().DQshijie)) jisuan->Setfloor(jisuan->floor() + 1);
    Shengchengdiren(direnlist);
}

void Shijian::Shengchengdiren(const std::vector<int32_t>* direnlist) {
    Enemy* enemy = Enemy::Instance();
    Guaiwuliebiaoscripts* guaiwu = Guaiwuliebiaoscripts::Instance();
    if (Jiazaizhong()) {
        // The saved draw again; the party-fight flag keeps its saved value.
        const std::vector<int32_t> gwid = guaiwu->gwid;
        enemy->Direnshengcheng(&gwid, -1.0f);
    } else {
        // Null alone asks for a draw; an empty list that is not null is passed on unchanged.
        const std::vector<int32_t> list =
            direnlist != nullptr ? *direnlist : guaiwu->Shengchengdirenleixing(Cundang().Lishijie ? 3 : 1);
        enemy->Direnshengcheng(&list, -1.0f);
        // Counted after the enemies are created, so this floor's enemies are included. One side
        // with more than one unit is enough: a single hero against three enemies is a party fight.
        const bool duoren = ListExtensions::Feikongshuliang(enemy->shuxinglist) > 1 ||
                            ListExtensions::Feikongshuliang(Player::Instance()->shuxinglist) > 1;
        Duorenzhandou::Instance()->Duorenzhan = duoren;
        if (duoren) Cundang().Xianshiduorenzhanbiaoqian = true;
    }
    // Saved before the fight starts, so the battle-start triggers have not yet touched what is
    // written.
    Save::Instance()->SaveGameData(nullptr, false);
    Kaishizhandou(false);
}

void Shijian::Kaishizhandou(bool chuansongmen) {
    Zhandou* zhandou = Zhandou::Instance();
    Jisuan* jisuan = Jisuan::Instance();
    zhandou->zhandoukaishi = true;
    zhandou->zhenwangdiren.clear();
    if (engine::Object* panel = zhandou->zhandoujieshubeijing.Get()) panel->SetActive(false);
    jisuan->Sethuiheshu(0);

    // A copied list of shared pointers keeps the loop valid and the units alive even if a trigger
    // changes either side. Heroes come first, then enemies, and a unit added by a trigger is not
    // visited.
    std::vector<std::shared_ptr<Shuxing>> danwei = Player::Instance()->shuxinglist;
    const auto& direnfang = Enemy::Instance()->shuxinglist;
    danwei.insert(danwei.end(), direnfang.begin(), direnfang.end());
    for (const auto& s : danwei) {
        if (!s) continue;
        s->Chongzhilinshi();
        s->Chufajinengxiaoguo(Chufa::Zhandoukaishi);
    }

    // A battle-start trigger can already decide the fight. Jiance then settles it, and neither the
    // round update nor the labels below may run.
    const auto [shengli, shibai] = zhandou->Jianceshengli();
    if (shengli || shibai) {
        zhandou->Jiance(shengli, shibai);
        return;
    }
    zhandou->Huihegengxin();

    const Shijieleixing shijie = Cundang().DQshijie;
    for (const Cengshuhang& hang : kCengshubiao)
        if (hang.shijie == shijie)
            Xiewenben(jisuan->cengshu, hang.qianzhui + std::to_string(jisuan->floor()) + "层");
    // After the round-1 chain: enemies that act before the first hero turn do so
    // without the portal's status.
    if (chuansongmen) {
        // Must follow the loop above, which would otherwise write the world's floor label over
        // this one.
        Xiewenben(jisuan->cengshu, "世界交界处");
        zhandou->bosszhan = true;
        for (const auto& s : danwei) {
            if (!s) continue;
            // A new status object is made for every unit, so no two units share one.
            s->Tianjiabuff(std::make_shared<Zhuangtai>(Zhuangtaicanshu{
                .id = Zhuangtaiid::Moqiqinshi, .mag = 1, .time = 0, .chixu = true, .buxianshiwenben = true}));
        }
    }
    Xiewenben(jisuan->huihe, "当前回合数" + std::to_string(jisuan->huiheshu()));
}

// Does nothing without a battle manager. The text is written before the panel is shown, so the
// previous story does not appear with it.
void Shijian::Gushixianshi(std::string_view s) {
    Zhandou* zhandou = Zhandou::Instance();
    if (zhandou == nullptr) return;
    if (engine::Text* text = zhandou->gushi.Get()) text->text = std::string(s);
    if (engine::Object* panel = zhandou->gushiobj.Get()) panel->SetActive(true);
}
