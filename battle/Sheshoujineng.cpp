#include "battle/Sheshoujineng.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Baohejisuan.h"
#include "core/Player.h"
#include "core/Shuxing.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "items/Wupinshuxing.h"
#include "runs/Shijieleixing.h"
#include "skills/Jineng.h"
#include "skills/Jinengid.h"
#include "skills/SkillClass.h"

namespace Sheshoujineng {

namespace {

using Shifang = Zhudongjineng::Shifang;

// ---- The magazine and simple rounds. ----

// The families of an ammunition row as its button names them, "[制式子弹]" each.
std::string Zidanleixingwenben(const Wupin& wupin, const Wupinshuxing& hang) {
    std::string out;
    for (const Zidanmeiju leixing : hang.Zidanleixing) {
        if (leixing == Zidanmeiju::Wu) continue;
        const std::string* ming = wupin.zidanzidian().Find(leixing);
        out += "[" + (ming != nullptr ? *ming : std::string()) + "]";
    }
    return out;
}

// One choice of the magazine panel: the n-th button (from 1), three to a row.
void Danjiaanniu(Zhudongjineng& zhudong, const Shifang& s, const Wupin& wupin, const Wupinshuxing& zidan,
                 const Wupinshuxing& hang) {
    const Zhudongjineng::Teshuanniu anniu = zhudong.Chuangjianteshujineng();
    if (engine::Object* obj = anniu.obj.Get()) obj->name = zidan.Name;
    if (engine::Text* text = anniu.wenben.Get()) {
        const Player* player = Player::Instance();
        const int64_t shuliang = zidan.Shuliang.Value();
        text->text = zidan.Name + "\n" +
                     (player != nullptr ? player->Danweizhuanhuan(shuliang) : std::to_string(shuliang)) +
                     "\n" + Zidanleixingwenben(wupin, hang);
    }
    const SkillClass* skill = SkillClass::Instance();
    const auto n = static_cast<int32_t>(skill != nullptr ? skill->Teshuobjlist.size() : 1);
    if (anniu.juxing != nullptr) {
        anniu.juxing->SetSizeDelta({150.0f, 100.0f});
        anniu.juxing->SetAnchoredPosition(
            {static_cast<float>((n - 1) % 3 * 200 - 200), static_cast<float>((n - 1) / 3 * -100 - 50)});
    }
    // The press names the item by id: the bag entry may have moved or gone by then.
    zhudong.Bangdingxuanze(anniu, s.jichu, [id = zidan.Id](const std::shared_ptr<Shuxing>& jichu) {
        jichu->Zhuangtianzidan(id, true, true);
    });
}

// The magazine panel: a button for every entry of the bag that is ammunition, in bag
// order. Opening it costs nothing and keeps the turn until a choice is pressed.
void Genghuandanjia(Shifang& s) {
    Zhudongjineng* zhudong = Zhudongjineng::Instance();
    zhudong->Dakaiteshujineng();
    if (Wupin* wupin = Wupin::Instance()) {
        // Making buttons adds nothing to the bag, so the walk may hold its entries.
        for (const Wupinshuxing& zidan : wupin->Wupinlist()) {
            const Wupinshuxing* hang = wupin->Chaxun(zidan.Id);
            if (hang == nullptr) continue;
            const auto& leixing = hang->Zidanleixing;
            if (std::find(leixing.begin(), leixing.end(), Zidanmeiju::Wu) != leixing.end()) continue;
            Danjiaanniu(*zhudong, s, *wupin, zidan, *hang);
        }
    }
    zhudong->Shezhicontent();
    s.Weixingdong();
}

// 1 to 4 simple rounds, both ends moved by the special value. The ends go to 32 bits
// saturating: a huge bonus from a save file must not wrap into an empty range.
void Jianyizhizuo(const Shifang& s) {
    const int32_t n =
        engine::Random::Range(Baohejisuan::Int32(s.Teshuzhi(1)), Baohejisuan::Int32(s.Teshuzhi(5)));
    if (Wupin* wupin = Wupin::Instance())
        wupin->Tianjiawupin(Wupinid::Jianyizidan, n, 0, Shijieleixing::Moren);
}

// ---- Shots. ----

}  // namespace

bool Fenpai(Shifang& s) {
    switch (s.jineng->Id) {
        // The magazine and simple rounds.
        case Jinengid::Genghuandanjia:  // 更换弹夹
            Genghuandanjia(s);
            return true;
        case Jinengid::Jianyizhizuo:  // 简易制作
            Jianyizhizuo(s);
            return true;

            // Shots.

        default:
            return false;
    }
}

}  // namespace Sheshoujineng
