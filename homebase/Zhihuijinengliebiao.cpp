#include "homebase/Zhihuijinengliebiao.h"

#include <cstdint>
#include <utility>

#include "core/Baohejisuan.h"
#include "core/GameData.h"
#include "core/Save.h"
#include "homebase/Zhihuibiao.h"

Zhihuijinengliebiao::Zhihuijinengliebiao() : zhihuizidian(Zhihuibiao::Jianli()) {}

void Zhihuijinengliebiao::Zengjiajingyan(Zhihuijineng* jineng, int64_t shuzhi) {
    if (jineng == nullptr || jineng->Leixing == Zhihuileixing::Wu) return;
    jineng->Exp = Baohejisuan::Jia(jineng->Exp, shuzhi);
    // Below the cap of 10000 the need stays within 32 bits; a damaged cap above it still
    // computes the need in 64 bits rather than wrapping.
    while (jineng->Level < jineng->Dengjishangxian) {
        const int64_t xuyao = static_cast<int64_t>(jineng->Level) * Meijijingyan;
        if (jineng->Exp < xuyao) break;
        jineng->Exp -= xuyao;
        ++jineng->Level;
    }
}

Zhihuijineng* Zhihuijinengliebiao::Tianjiajineng(Zhihuileixing leixing, GameData* cundang) {
    GameData& slot = cundang != nullptr ? *cundang : Save::Dangqiancundang();
    for (Zhihuijineng& jineng : slot.Zhihuilist) {
        if (jineng.Leixing != leixing) continue;
        const int64_t xuyao = static_cast<int64_t>(jineng.Level) * Meijijingyan;
        int64_t shuzhi = 500;
        if (jineng.Exp < xuyao) {
            // A tenth of the missing experience, in single precision and cut toward zero.
            const float bufen = static_cast<float>(xuyao - jineng.Exp) * 0.1f;
            shuzhi = Baohejisuan::Xianzhi<int64_t>(500 + static_cast<int64_t>(bufen), 500, 10000);
        }
        Zengjiajingyan(&jineng, shuzhi);
        return &jineng;
    }
    const Zhihuijineng* hang = zhihuizidian.Find(leixing);
    if (hang == nullptr) return nullptr;
    Zhihuijineng xin = hang->Fuzhi();
    xin.Level = 1;
    slot.Zhihuilist.push_back(std::move(xin));
    return &slot.Zhihuilist.back();
}
