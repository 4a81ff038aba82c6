#include "equipment/Fuwenliebiao.h"

// The rune and rune-set effects join these handlers with the runes' own work.

Fanhuishuju Fuwenliebiao::Chufafuwen(Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                                     const Mubiao& mubiao) {
    (void)chufa;
    (void)jichu;
    (void)mubiao;
    return Fanhuishuju();
}

Fanhuishuju Fuwenliebiao::ChufafuwenTaozhuang(Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                                              const Mubiao& mubiao) {
    (void)chufa;
    (void)jichu;
    (void)mubiao;
    return Fanhuishuju();
}

void Fuwenliebiao::Chushihuafuwen(const std::shared_ptr<Shuxing>& /*jichu*/) {}
