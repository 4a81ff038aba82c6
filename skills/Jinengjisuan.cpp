/*
 * Works out skill amounts, chances, adaptive damage kinds and cooldowns from the caster's
 * attributes, changing neither caster nor skill. The functions keep no state and do not call one
 * another, so a caller may use them singly and in any order.
 */
#include "skills/Jinengjisuan.h"

#include "core/Shuxing.h"
#include "core/Zidan.h"
#include "engine/Num.h"
#include "skills/Jineng.h"

namespace Jinengjisuan {

int64_t Gongshi(const Shuxing& shifangzhe, float xiaoguojiacheng, int64_t shuzhi, int64_t xishushuzhi,
                float ewaijinengxiaoguo, float ewaixishujiacheng) {
    const float jichu = xiaoguojiacheng * static_cast<float>(shuzhi) * ewaijinengxiaoguo;
    const float xishu =
        (shifangzhe.DQJinengxishujiacheng() + 1.0f) * static_cast<float>(xishushuzhi) * ewaixishujiacheng;
    return engine::TruncToInt64(jichu + xishu);
}

float Gailv(const Shuxing& shifangzhe, float baifenbi) {
    return (shifangzhe.DQGailvjiacheng() + 1.0f) * baifenbi;
}

int64_t Teshuzhi(const Shuxing& shifangzhe, int64_t shuzhi) {
    return shuzhi + shifangzhe.DQTeshuzhijiacheng();
}

int64_t Shiyingjiacheng(const Shuxing& shifangzhe) {
    return Zidan::Shiyingjiacheng(shifangzhe);
}

Shanghaileixing Shiyingshanghai(const Shuxing& shifangzhe) {
    return shifangzhe.DQMAG() >= shifangzhe.DQATK() ? Shanghaileixing::Fashu : Shanghaileixing::Wuli;
}

int32_t Lengque(const Shuxing& shifangzhe, const Jineng& jineng) {
    // The flat cut comes before the rate: Cd 6, GDCdjianshao 1, DQcdjianshao 0.5 and
    // Zuizhongcdjianshao 1 give 0.5 x 5 - 1 = 1.5, truncated to 1.
    const float cd =
        (1.0f - shifangzhe.DQcdjianshao()) * static_cast<float>(jineng.Cd - shifangzhe.GDCdjianshao) -
        static_cast<float>(shifangzhe.Zuizhongcdjianshao);
    return engine::TruncToInt32(cd);
}

}  // namespace Jinengjisuan
