#include <memory>

#include "battle/Zhudongjineng.h"
#include "core/Fanhuishuju.h"
#include "core/Shuxing.h"
#include "skills/Jineng.h"

// The trigger-time side of the hybrid skills: what they do by themselves on the events of
// the unit that holds them.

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
