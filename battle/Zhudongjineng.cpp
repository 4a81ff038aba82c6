#include "battle/Zhudongjineng.h"

bool Zhudongjineng::Jineng(const std::shared_ptr<Jinenganniu>& /*jinenganniu*/,
                           const std::shared_ptr<Shuxing>& /*jichu*/,
                           const std::shared_ptr<::Jineng>& /*chuanrujineng*/, bool /*Zhudongshiyong*/) {
    return false;
}

Fanhuishuju Zhudongjineng::Zhudongbeidong(Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                                          const Mubiao& mubiao, bool yichujineng, ::Jineng* gudingjineng) {
    (void)chufa;
    (void)jichu;
    (void)mubiao;
    (void)yichujineng;
    (void)gudingjineng;
    // The hybrid skills' trigger-time cases join this handler with the casts' own work.
    return Fanhuishuju();
}
