/*
 * Turns a picked hero into a unit of the player's party and then takes one of two paths. A portal
 * pick loads the portal's saved enemies and rebinds the start-battle button; a normal pick marks
 * the hero's button, or opens the difficulty choice once the party is full. Both paths share the
 * pick counter in Duorenzhandou and the unit lists in Player, which are filled before the paths
 * part.
 */
#include "runs/Xuanren.h"

#include <memory>
#include <string>
#include <vector>

#include "core/Expleixing.h"
#include "core/GameData.h"
#include "core/Player.h"
#include "core/Playershuxing.h"
#include "core/Renwujichushuxingscripts.h"
#include "core/SX.h"
#include "core/Save.h"
#include "core/Shuxing.h"
#include "effects/Enemy.h"
#include "runs/Chuansongmen.h"
#include "runs/Duorenzhandou.h"
#include "runs/Kaijushengchengguaiwuscripts.h"
#include "runs/Nanduxuanze.h"

void Xuanren::Huoqushuju(int32_t id, bool chuansongmen, engine::Button* renwubutton) {
    Duorenzhandou* duoren = Duorenzhandou::Instance();
    // Raised first, so the comparisons below count this hero too.
    ++duoren->DQchuzhanshuliang;

    const std::shared_ptr<Playershuxing> wanjia = Playershuxing::Xinjian();
    // The same shared unit goes into both of the player's lists, as part of wanjia and on its own,
    // so a change made through one shows in the other.
    const std::shared_ptr<Shuxing> danwei = wanjia->shuxing;
    Player* player = Player::Instance();
    player->wanjialiebiao.push_back(wanjia);
    player->shuxinglist.push_back(danwei);
    danwei->Wanjia = true;
    danwei->Cunhuo = true;
    danwei->Id = id;
    // Saved stats first, so that the full bars and the fixed values are those of the hero
    // as saved; the speed stays the hero's computed one.
    Huoquzuizhongshuju(*danwei);
    danwei->SetDQHP(danwei->HP());
    danwei->SetDQMP(danwei->MP());
    danwei->beidongshangxian = 5;
    danwei->Jinengxiaoguo = 1.0f;
    danwei->Hudunjiacheng = 1.0f;
    danwei->Zhiliaoxiaoguo = 1.0f;
    danwei->Pershangxian = 1.0f;
    danwei->Perqshangxian = 4.0f;
    danwei->Dancishuaxinjinengshu = 3;
    danwei->Jinengdian = 1;

    if (chuansongmen) {
        // The portal's enemies keep their wounds between its fights: the fight works on
        // the saved units themselves. A saved list can hold empty entries.
        std::vector<std::shared_ptr<Shuxing>>& baocun = Save::Dangqiancundang().Chuansongmen.Enemylist;
        // Erases in the save's own list. The assignment below then copies the pointers but not the
        // units: wounds reach the save, while adding or removing an entry in the fight's list
        // doesn't.
        std::erase(baocun, nullptr);
        Enemy::Instance()->shuxinglist = baocun;
        Enemy::Instance()->chuansongmenzhandou = true;
        Kaijushengchengguaiwuscripts* kaiju = Kaijushengchengguaiwuscripts::Instance();
        kaiju->Chuangjianxinxi(true);
        kaiju->Chuangjianxinxi(false);
        kaiju->Xianshi();
        Chuansongmenkaishi(id);
        return;
    }

    // With a party of three, picks 1 and 2 get a row caption, while pick 3 opens the difficulty
    // choice and returns before its button is touched.
    if (duoren->DQchuzhanshuliang >= duoren->Chuzhanshuliang) {
        Nanduxuanze::Instance()->Xianshinandu();
        return;
    }
    // Without a button the hero has still joined; just the marking is skipped.
    if (renwubutton == nullptr) return;
    renwubutton->interactable = false;
    const char* pai = nullptr;
    switch (duoren->DQchuzhanshuliang) {
        case 1:
            pai = "\n(前排)";
            break;
        case 2:
            pai = "\n(中排)";
            break;
        case 3:
            pai = "\n(后排)";
            break;
        // From the fourth pick on, the button is disabled but its caption stays as it was.
        default:
            return;
    }
    if (engine::Object* o = renwubutton->GetObject()->Find("名称Text")) {
        if (auto* t = o->GetComponent<engine::Text>()) t->text = danwei->Name + pai;
    }
}

void Xuanren::Huoquzuizhongshuju(Shuxing& jichu) {
    const SX* sx = nullptr;
    // There is no break, so a later match replaces an earlier one: with IDs 3, 7, 3 and Id 3, the
    // third record is used.
    for (const SX& jilu : Save::Dangqiancundang().Jueselist) {
        if (jilu.ID == jichu.Id) sx = &jilu;
    }
    if (sx == nullptr) return;
    // The unit gets its own copy of the record, so a change to jichu.sx leaves the save's roster
    // untouched.
    jichu.sx = std::make_shared<SX>(*sx);
    jichu.Name = sx->NAME;
    const Renwujichushuxingscripts* renwu = Renwujichushuxingscripts::Instance();
    // The values are computed from the saved record itself. The lambda holds raw pointers, which
    // is enough because it doesn't outlive this call.
    const auto zhi = [renwu, sx](Expleixing leixing) { return renwu->Shuxingzhi(*sx, leixing); };
    jichu.SetGDHP(zhi(Expleixing::Hp));
    jichu.SetGDMP(zhi(Expleixing::Mp));
    jichu.SetGDATK(zhi(Expleixing::Atk));
    jichu.SetGDMAG(zhi(Expleixing::Mag));
    jichu.SetGDDEF(zhi(Expleixing::Def));
    jichu.SetGDRES(zhi(Expleixing::Res));
    jichu.SetGDHPH(zhi(Expleixing::Hph));
    jichu.SetGDMPH(zhi(Expleixing::Mph));
    jichu.SetGDHJCT(zhi(Expleixing::Hjct));
    jichu.SetGDFSCT(zhi(Expleixing::Fsct));
    jichu.Speed = zhi(Expleixing::Speed);
}

void Xuanren::Chuansongmenkaishi(int32_t id) {
    Kaijushengchengguaiwuscripts* kaiju = Kaijushengchengguaiwuscripts::Instance();
    if (engine::Object* obj = kaiju->Kaishizhandouobj.Get()) {
        if (auto* button = obj->GetComponent<engine::Button>()) {
            // The old listeners go first: otherwise each portal pick would add one more, and a
            // single click would also start the fight for heroes picked earlier.
            button->ClearListeners();
            button->onClick.AddListener([id] { Chuansongmen::Instance()->Kaishizhandou(id); });
        }
    }
    if (engine::Object* beijing = kaiju->kaishiyouxibeijing.Get()) beijing->SetActive(true);
}

void Xuanren::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(wenbentext);
    visitor(wenbencontent);
    visitor(tiaozhuanxuanrenobj);
    visitor(xuanrenlist);
    visitor(Chuzhantextlist);
    visitor(Chakanshuxingjiemian);
    visitor(Lihuiobj);
    visitor(chakanshuxingfanhuibutton);
    visitor(chakananniulist);
}
