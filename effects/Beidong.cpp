#include "effects/Beidong.h"

#include "core/Shuxing.h"
#include "effects/Zhuangtaiid.h"

std::optional<Fanhuishuju> Beidong::Chufabeidong(Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                                                 const Mubiao& mubiao, bool yichujineng,
                                                 Jineng* gudingjineng) {
    (void)chufa;
    (void)mubiao;
    (void)yichujineng;
    (void)gudingjineng;
    if (jichu == nullptr) return Fanhuishuju();
    for (const auto& z : jichu->Zhuangtailist)
        if (z != nullptr && z->Id == Zhuangtaiid::Fengyin) return std::nullopt;
    // The passive effects per skill id join this dispatcher with the passives' own work.
    return Fanhuishuju();
}
