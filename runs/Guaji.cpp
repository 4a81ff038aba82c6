#include "runs/Guaji.h"

#include <cstdint>

#include "core/Baohejisuan.h"
#include "core/GameData.h"
#include "core/Save.h"
#include "engine/Time.h"
#include "runs/Shijie.h"

void Guaji::Jiasushijianbiandong(int32_t shuzhi) {
    int32_t& jiasu = Save::Dangqiancundang().Jiasushijian;
    const int64_t xin = static_cast<int64_t>(jiasu) + shuzhi;
    jiasu = static_cast<int32_t>(Baohejisuan::Xianzhi<int64_t>(xin, 0, kJiasushijianshangxian));
}

int64_t Guaji::Huoqushijian() const {
    return engine::Time::UtcNow();
}

void Guaji::Chushihua() {
    GameData& slot = Save::Dangqiancundang();
    const int64_t xianzai = Huoqushijian();
    slot.zuihoutuichu = xianzai;
    slot.fabushijian = fabushijian;
    for (Shijie& shijie : slot.Shijielist) {
        if (shijie.Leixing != slot.DQshijie) continue;
        if (shijie.lastEnterTime != 0 || slot.zuihoutuichu <= 0) {
            shijie.lastEnterTime = xianzai;
        } else {
            shijie.lastEnterTime = slot.zuihoutuichu;
            shijie.chengfashijian = slot.chengfashijian;
            slot.zuihoutuichu = 0;
            slot.chengfashijian = 0;
        }
        return;
    }
}
