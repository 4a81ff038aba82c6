#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Fanhuishuju.h"
#include "core/Mubiao.h"
#include "core/Shanghaileixing.h"
#include "core/Shuxingyuansu.h"
#include "core/shuxingleixing.h"
#include "effects/Chufa.h"
#include "effects/Zhuangtai.h"

class Shuxing;

// How D enters one attribute change: as the flat amount, or (baifenbi) as the fraction
// D x yinzi. A negative yinzi with sign +1 is how a lowered reduction is written.
struct Dbiandong {
    shuxingleixing leixing = shuxingleixing::Wushuxing;
    bool baifenbi = false;
    float yinzi = 1.0f;
    int32_t xiuzheng = 1;
};

// One fixed attribute change, made again on every run of the handler. yongjiu: the
// saved layers instead of the temporary one.
struct Gudingbiandong {
    shuxingleixing leixing = shuxingleixing::Wushuxing;
    int64_t shuzhi = 0;
    float baifenbi = 0.0f;
    int32_t xiuzheng = 1;
    bool yongjiu = false;
};

// A damage step of a status: the amount, the type, the attacker (none unless named) and
// the flags named; every other flag is off, the crit corrections are 0 and the hit does
// not count as an attack.
struct Zhuangtaishanghai {
    int64_t shuzhi = 0;
    Shanghaileixing leixing = Shanghaileixing::Wuli;
    std::shared_ptr<Shuxing> gongjizhe = nullptr;
    bool per = false;
    bool wushihudun = false;
    bool chixushanghai = false;
    bool fanshang = false;
};

// A heal step of a status on its owner: flat amount plus a fraction of the maximum,
// whether healing effects apply, and whether mana is restored; the correction is 0.
struct Zhuangtaizhiliao {
    int64_t shuzhi = 0;
    float baifenbi = 0.0f;
    bool zhiliaoxiaoguo = false;
    bool huifump = false;
};

// One run of one status's effect inside a walk of the status engine: the status, its
// owner, the firing and the damage-over-time factor, with the walk's answer and pending
// lists. The operations are the words every status effect is written in.
struct Zhuangtaizhixing {
    Zhuangtai& z;
    Chufa chufa;
    const std::shared_ptr<Shuxing>& jichu;  // never none inside a walk
    const Mubiao& mubiao;
    // min(1 - owner's Chixujianmian, 1), deliberately not floored: a reduction above
    // 100 % makes damage over time negative, and the damage step decides what that does.
    float k;
    std::vector<Fanhuishuju>& daan;                    // merged into the walk's answer
    std::vector<std::shared_ptr<Zhuangtai>>& dengdai;  // added to the owner after the walk

    // A single-precision amount as a 64-bit one: toward zero, saturating.
    static int64_t Quzheng(float x);

    // D: the stacks not yet put into effect, Mag - Shengxiaoshuzhi.
    int64_t D() const;
    // Puts D into effect on the owner's temporary layer and records the change for the
    // removal; then Shengxiaoshuzhi = Mag, so a later merge applies only its increase.
    // Nothing at all when D is 0.
    void YingyongD(const Dbiandong& biandong);
    // The same on the owner's element record of `yuansu`: flat D, sign +1.
    void YingyongDyuansu(Shanghaileixing yuansu, Shuxingyuansu::Leixing leixing);
    // Makes the fixed change and records it; Shengxiaoshuzhi is left alone.
    void Yingyongyici(const Gudingbiandong& biandong);
    // Mag = truncate(Mag x 0.5): one stack goes to 0, which the clear test after the run
    // flags.
    void Jianban();

    // A damage step on `shoushang` (the owner, its target or its attacker).
    Fanhuishuju Shanghai(const std::shared_ptr<Shuxing>& shoushang, const Zhuangtaishanghai& bu) const;
    // A heal step on the owner.
    Fanhuishuju Zhiliao(const Zhuangtaizhiliao& bu) const;
    // A new status, the values named and the rest at the creators' defaults, added to the
    // owner once the walk is over: it does not act on the trigger of this walk.
    void Paidui(const Zhuangtaicanshu& canshu);
    // Hands a record back to the operation that fired the trigger.
    void Fanhui(const Fanhuishuju& jilu);

    // The owner's skill value, with no out-of-run level term: DQjinengxiaoguo x shuzhi x
    // ewaijinengxiaoguo + (DQJinengxishujiacheng + 1) x xishushuzhi x ewaixishujiacheng.
    int64_t Gongshi(int64_t shuzhi, int64_t xishushuzhi, float ewaijinengxiaoguo = 1.0f,
                    float ewaixishujiacheng = 1.0f) const;
    // The owner's adaptive value: truncate(1.25 x DQATK) when DQATK > DQMAG, else DQMAG.
    int64_t Shiyingjiacheng() const;
};
