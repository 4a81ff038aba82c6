/*
 * Looks up rows of the world table and copies them into a slot when a world is unlocked. The
 * constructor builds the table, so lookups work before Awake has run. The currency accessors ask
 * for the live slot's world at every call and so follow a change of slot or world, and the name
 * accessors pass the resulting item id to the catalogue.
 */
#include "runs/ShijieLiebiao.h"

#include "core/GameData.h"
#include "core/Save.h"
#include "items/Wupin.h"
#include "items/Wupinshuxing.h"
#include "runs/Guaji.h"
#include "runs/Shijiebiao.h"
#include "skills/Choujiang.h"

ShijieLiebiao::ShijieLiebiao() : shijiezidian(Shijiebiao::Jianli()) {}

void ShijieLiebiao::Awake() {
    // The lottery asks the registered table at each call and keeps no pointer to it.
    if (Choujiang* choujiang = Choujiang::Instance()) {
        // Returns a copy of the row, or nothing when the manager or the row is absent, so the
        // caller holds no pointer into the table.
        choujiang->shijiechaxun = [](Shijieleixing leixing) -> std::optional<Shijie> {
            const ShijieLiebiao* biao = ShijieLiebiao::Instance();
            const Shijie* hang = biao != nullptr ? biao->Chaxun(leixing) : nullptr;
            if (hang == nullptr) return std::nullopt;
            return *hang;
        };
    }
}

const Shijie* ShijieLiebiao::Chaxun(Shijieleixing leixing) const {
    return shijiezidian.Find(leixing);
}

void ShijieLiebiao::Jiesuoshijie(Shijieleixing leixing, GameData* cundang) {
    GameData& slot = cundang != nullptr ? *cundang : Save::Dangqiancundang();
    const Shijie* hang = Chaxun(leixing);
    if (hang == nullptr) return;
    for (Shijie& jilu : slot.Shijielist) {
        if (jilu.Leixing != leixing) continue;
        jilu.Jiesuo = true;
        // Only a stamp of 0 is filled in; unlocking a world again must not restart its idle clock.
        if (jilu.lastEnterTime == 0) jilu.lastEnterTime = Guaji::Instance()->Huoqushijian();
        return;
    }
    // Fuzhi resets the stamp to 0, so it has to be set after the copy.
    Shijie xin = hang->Fuzhi();
    xin.Jiesuo = true;
    xin.lastEnterTime = Guaji::Instance()->Huoqushijian();
    slot.Shijielist.push_back(std::move(xin));
}

const Shijie* ShijieLiebiao::Dangqianhang() const {
    return Chaxun(Save::Dangqiancundang().DQshijie);
}

// A result of 0 does not prove that the row is missing, since the table's rows also carry 0 as
// their gold item.
int32_t ShijieLiebiao::Shijiegold() const {
    const Shijie* hang = Dangqianhang();
    return hang != nullptr ? hang->Shijiehuobi.first : 0;
}
int32_t ShijieLiebiao::Shijiecrystal() const {
    const Shijie* hang = Dangqianhang();
    return hang != nullptr ? hang->Shijiehuobi.second : 0;
}
int32_t ShijieLiebiao::Jiayuancrystal() const {
    const Shijie* hang = Dangqianhang();
    return hang != nullptr ? hang->Jiayuanhuobi.first : 0;
}
int32_t ShijieLiebiao::Jiayuanjingshi() const {
    const Shijie* hang = Dangqianhang();
    return hang != nullptr ? hang->Jiayuanhuobi.second : 0;
}

std::string ShijieLiebiao::Wupinming(int32_t id) const {
    // Without this check a missing row would be taken for item 0 and return that item's name.
    if (Dangqianhang() == nullptr) return {};
    const Wupinshuxing* wupin = Wupin::Instance()->Chaxun(id);
    return wupin != nullptr ? wupin->Name : std::string();
}

std::string ShijieLiebiao::Shijiegoldwenben() const {
    return Wupinming(Shijiegold());
}
std::string ShijieLiebiao::Shijiecrystalwenben() const {
    return Wupinming(Shijiecrystal());
}
std::string ShijieLiebiao::Jiayuancrystalwenben() const {
    return Wupinming(Jiayuancrystal());
}
std::string ShijieLiebiao::Jiayuanjingshiwenben() const {
    return Wupinming(Jiayuanjingshi());
}
