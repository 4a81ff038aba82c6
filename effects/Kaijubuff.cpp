#include "effects/Kaijubuff.h"

Fanhuishuju Kaijubuff::Chufaquanjubuff(Chufa chufa, const std::vector<Buff>& bufflist,
                                       const std::shared_ptr<Shuxing>& jichu,
                                       const std::shared_ptr<Shuxing>& mubiao) {
    (void)chufa;
    (void)bufflist;
    (void)jichu;
    (void)mubiao;
    // The buff effects per id join this handler with the start buffs' own work.
    return Fanhuishuju();
}
