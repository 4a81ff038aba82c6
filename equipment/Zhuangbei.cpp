#include "equipment/Zhuangbei.h"

Fanhuishuju Zhuangbei::Chufazhuangbeijineng(Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                                            const Mubiao& mubiao, bool yichu, Zhuangtai* zhuangtai) {
    (void)chufa;
    (void)jichu;
    (void)mubiao;
    (void)yichu;
    (void)zhuangtai;
    // The equipment skills join this handler with the equipment's own work.
    return Fanhuishuju();
}

void Zhuangbei::Zhuangbeichushihua(const std::shared_ptr<Shuxing>& /*jichu*/) {}

void Zhuangbei::Dakaizhuangbeijiemian(const std::shared_ptr<Shuxing>& /*jichu*/) {}
