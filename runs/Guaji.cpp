#include "runs/Guaji.h"

#include <cstdint>

#include "core/Baohejisuan.h"
#include "core/Save.h"
#include "engine/Time.h"

void Guaji::Jiasushijianbiandong(int32_t shuzhi) {
    int32_t& jiasu = Save::Dangqiancundang().Jiasushijian;
    const int64_t xin = static_cast<int64_t>(jiasu) + shuzhi;
    jiasu = static_cast<int32_t>(Baohejisuan::Xianzhi<int64_t>(xin, 0, kJiasushijianshangxian));
}

int64_t Guaji::Huoqushijian() const {
    return engine::Time::UtcNow();
}
