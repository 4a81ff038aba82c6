#include "battle/Zhudongjineng.h"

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
