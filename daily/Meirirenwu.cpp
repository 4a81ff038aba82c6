#include "daily/Meirirenwu.h"

#include <algorithm>

#include "core/Baohejisuan.h"
#include "core/GameData.h"
#include "core/Save.h"
#include "skills/Jineng.h"

void Meirirenwu::Teshujinengjiance(const Jineng& jineng, bool shengjijineng, int32_t index) {
    for (Renwu& renwu : Save::Dangqiancundang().renwulist) {
        if (renwu.Leixing != Meirirenwuleixing::Teshuzhan) continue;
        if (renwu.Jineng == nullptr || renwu.Jineng->Id != jineng.Id) continue;
        if (shengjijineng && renwu.Zuidadengji) {
            renwu.Dangqianjindu = std::max<int64_t>(renwu.Dangqianjindu, jineng.Level);
        } else {
            renwu.Dangqianjindu = Baohejisuan::Jia(renwu.Dangqianjindu, index);
        }
    }
}
