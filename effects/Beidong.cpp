#include "effects/Beidong.h"

#include "core/Shuxing.h"

namespace {
constexpr int32_t kFengyin = 19;
}

std::optional<Fanhuishuju> Beidong::Chufabeidong(Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                                                 const Mubiao& mubiao, bool yichujineng,
                                                 Jineng* gudingjineng) {
    (void)chufa;
    (void)mubiao;
    (void)yichujineng;
    (void)gudingjineng;
    if (jichu == nullptr) return Fanhuishuju();
    for (const auto& z : jichu->Zhuangtailist)
        if (z != nullptr && z->Id == kFengyin) return std::nullopt;
    // The passive effects per skill id join this dispatcher with the passives' own work.
    return Fanhuishuju();
}
