#include "items/Zhizuogongchang.h"

#include "core/Baohejisuan.h"
#include "core/Baowuid.h"
#include "core/GameData.h"
#include "core/Save.h"
#include "homebase/Kongdi.h"
#include "homebase/Zengzhang.h"

int64_t Zhizuogongchang::Nengliangshangxian(const Kongdi& kongdi, const GameData& cundang) {
    int64_t baowu = 0;
    for (const Baowuliebiao& b : cundang.resourceData.baowulist) {
        if (b.Id == Baowuid::Nengyuanbaowu) {
            baowu = b.Shuliang;
            break;
        }
    }
    return Baohejisuan::Jia(static_cast<int64_t>(kongdi.Level) * 1000, baowu);
}

void Zhizuogongchang::Shijianbiandong(Kongdi& kongdi, int32_t index) {
    const int64_t meici = static_cast<int64_t>(static_cast<float>(kongdi.Level) * 0.1f) + 1;
    kongdi.Nengliang =
        Zengzhang(kongdi.Nengliang, index, meici, Nengliangshangxian(kongdi, Save::Dangqiancundang()));
}
