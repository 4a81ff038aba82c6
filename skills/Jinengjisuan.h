#pragma once
#include <cstdint>

#include "core/Shanghaileixing.h"

class Jineng;
class Shuxing;

// The arithmetic every skill effect shares: the cast, the passive dispatcher and the
// status handlers differ only in the effect bonus they pass to Gongshi, so the formula
// lives here once.
namespace Jinengjisuan {

// The standard skill value: xiaoguojiacheng x shuzhi x ewaijinengxiaoguo +
// (caster's DQJinengxishujiacheng + 1) x xishushuzhi x ewaixishujiacheng, in single
// precision, truncated toward zero (saturating). Both amounts are 64-bit: a float product
// such as 0.4 x MAG is truncated by the caller before it is passed.
int64_t Gongshi(const Shuxing& shifangzhe, float xiaoguojiacheng, int64_t shuzhi, int64_t xishushuzhi,
                float ewaijinengxiaoguo = 1.0f, float ewaixishujiacheng = 1.0f);

// A chance raised by the caster's probability bonus: (DQGailvjiacheng + 1) x baifenbi.
float Gailv(const Shuxing& shifangzhe, float baifenbi);

// shuzhi plus the caster's special-value bonus, saturating.
int64_t Teshuzhi(const Shuxing& shifangzhe, int64_t shuzhi);

// The adaptive attribute: current MAG when MAG >= ATK, else trunc(ATK x 1.25).
int64_t Shiyingjiacheng(const Shuxing& shifangzhe);

// Spell damage when current MAG >= ATK, else physical.
Shanghaileixing Shiyingshanghai(const Shuxing& shifangzhe);

// The cooldown a use adds: trunc((1 - DQcdjianshao) x (Cd - GDCdjianshao) -
// Zuizhongcdjianshao), in single precision. May be zero or negative; callers that bank it
// keep the cooldown itself at 0 or more.
int32_t Lengque(const Shuxing& shifangzhe, const Jineng& jineng);

}  // namespace Jinengjisuan
