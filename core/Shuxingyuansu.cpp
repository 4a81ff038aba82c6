/*
 * Keeps one element's values as separate permanent, temporary and percentage parts and combines
 * them only when they are read. Changes come in through Biandongshuxing, which picks the part by
 * its kind, applies the signed amount and returns a record of the change. The setters clamp what
 * they store, and the DQ readers clamp the combined result again, because sums and the public
 * fields can leave the range.
 */
#include "core/Shuxingyuansu.h"

#include <algorithm>
#include <cmath>

#include "core/Baohejisuan.h"
#include "core/Biandongyuansu.h"
#include "engine/Num.h"

// Resistance and extra damage pass through their setters and are clamped; the other values are
// stored as given. The percentage and temporary parts start at 0.
Shuxingyuansu::Shuxingyuansu(::Shanghaileixing shanghaileixing, int64_t kangxing, float jianshang,
                             float zengshang, int64_t ct, float bfbct, int64_t shanghai)
    : Shanghaileixing(shanghaileixing), Jianshang(jianshang), Zengshang(zengshang), CT(ct), BFBCT(bfbct) {
    SetKangxing(kangxing);
    SetShanghai(shanghai);
}

// Starts from a default record so that the temporary parts stay at 0; copying *this would carry
// them along. A newly added saved field has to be listed here too.
Shuxingyuansu Shuxingyuansu::Fuzhi() const {
    Shuxingyuansu copy;
    copy.Shanghaileixing = Shanghaileixing;
    copy.SetKangxing(_kangxing);
    copy.Jianshang = Jianshang;
    copy.Zengshang = Zengshang;
    copy.CT = CT;
    copy.BFBCT = BFBCT;
    copy.SetBFBKangxing(_bfbKangxing);
    copy.SetBFBGuChuan(_bfbGuChuan);
    copy.SetShanghai(_shanghai);
    copy.SetBFBShanghai(_bfbShanghai);
    return copy;
}

void Shuxingyuansu::SetKangxing(int64_t v) {
    _kangxing = Baohejisuan::Xianzhi<int64_t>(v, 0, Baohejisuan::kShangxian);
}
// Only the top is limited: a temporary loss must be able to go below 0 to lower the sum in
// DQkangxing.
void Shuxingyuansu::SetLinshiKangxing(int64_t v) {
    _linshiKangxing = std::min(v, Baohejisuan::kShangxian);
}
// The lower limit of -1 keeps the factor 1 + rate from turning negative, so -100% leaves nothing
// of the amount.
void Shuxingyuansu::SetBFBKangxing(float v) {
    _bfbKangxing = Baohejisuan::Xianzhi(v, -1.0f, 1e4f);
}
void Shuxingyuansu::SetShanghai(int64_t v) {
    _shanghai = Baohejisuan::Xianzhi<int64_t>(v, 0, Baohejisuan::kShangxian);
}
void Shuxingyuansu::SetLinshiShanghai(int64_t v) {
    _linshiShanghai = Baohejisuan::Xianzhi<int64_t>(v, -Baohejisuan::kShangxian, Baohejisuan::kShangxian);
}
void Shuxingyuansu::SetBFBShanghai(float v) {
    _bfbShanghai = Baohejisuan::Xianzhi(v, -1e4f, 1e4f);
}
void Shuxingyuansu::SetLinshiJianshang(float v) {
    _linshiJianshang = std::min(v, Baohejisuan::kShangxianF);
}
void Shuxingyuansu::SetLinshiZengshang(float v) {
    _linshiZengshang = std::min(v, Baohejisuan::kShangxianF);
}
void Shuxingyuansu::SetLinshiCT(int64_t v) {
    _linshiCT = std::min(v, Baohejisuan::kShangxian);
}
void Shuxingyuansu::SetBFBGuChuan(float v) {
    _bfbGuChuan = Baohejisuan::Xianzhi(v, -1.0f, 1e4f);
}
void Shuxingyuansu::SetLinshiBFBCT(float v) {
    _linshiBFBCT = std::min(v, Baohejisuan::kShangxianF);
}

namespace {
// Where one plain rate keeps its permanent field, and the accessors of its temporary part.
struct Bilvxiang {
    // Member pointers let one loop in Biandongshuxing serve three rates. The temporary part is
    // reached through its setter, so its clamp cannot be bypassed.
    Shuxingyuansu::Leixing leixing;
    float Shuxingyuansu::*yongjiu;
    float (Shuxingyuansu::*linshi)() const;
    void (Shuxingyuansu::*shezhilinshi)(float);
};

// (1 + rate) x (amount + temporary), single precision, clamped to [0, F], truncated.
int64_t Dangqian(float rate, int64_t amount, int64_t linshi) {
    // The temporary part is added first and is therefore scaled as well: rate 0.5, amount 100 and
    // temporary 20 give 1.5 × 120 = 180. Single precision holds whole numbers exactly only up to
    // 16,777,216, so larger results may be slightly off.
    const float v = (1.0f + rate) * static_cast<float>(Baohejisuan::Jia(amount, linshi));
    return engine::TruncToInt64(Baohejisuan::Xianzhi(v, 0.0f, Baohejisuan::kShangxianF));
}
}  // namespace

int64_t Shuxingyuansu::DQkangxing() const {
    return Dangqian(_bfbKangxing, _kangxing, _linshiKangxing);
}
int64_t Shuxingyuansu::DQShanghai() const {
    return Dangqian(_bfbShanghai, _shanghai, _linshiShanghai);
}
int64_t Shuxingyuansu::DQCT() const {
    return Dangqian(_bfbGuChuan, CT, _linshiCT);
}
float Shuxingyuansu::DQjianshang() const {
    // Reductions add up but stop at 0.99: 0.6 + 0.5 reads as 0.99. A negative sum is allowed.
    return Baohejisuan::Xianzhi(Jianshang + _linshiJianshang, -Baohejisuan::kShangxianF, 0.99f);
}
float Shuxingyuansu::DQzengshang() const {
    // The mirror case: the lower end stops at -0.99, so 1 + rate stays above 0.
    return Baohejisuan::Xianzhi(Zengshang + _linshiZengshang, -0.99f, Baohejisuan::kShangxianF);
}
float Shuxingyuansu::DQBFBCT() const {
    return Baohejisuan::Xianzhi(BFBCT + _linshiBFBCT, 0.0f, 1.0f);
}

Biandongyuansu Shuxingyuansu::Biandongshuxing(Leixing leixing, int64_t shuzhi, float baifenbi, bool yongjiu,
                                              int32_t xiuzheng, bool /*huifushuxing*/) {
    const int64_t s = shuzhi;
    // A NaN rate (an upstream 0/0) would slip through every clamp and poison the unit
    // for the rest of the run: it changes nothing instead.
    const float p = std::isnan(baifenbi) ? 0.0f : baifenbi;
    const int32_t x = xiuzheng;
    // Tested after the NaN replacement, so a NaN rate without an amount also ends here with
    // nothing changed.
    if (s == 0 && p == 0.0f) return Biandongyuansu(Shanghaileixing, leixing, 0, p, x, yongjiu);

    // Both products carry the sign of x, so -1 takes away what 1 added.
    const float a = static_cast<float>(x) * p;
    const int64_t c = Baohejisuan::Cheng(s, x);
    // x * (s + trunc(base * p)) with the product in single precision.
    auto bili = [&](int64_t base) {
        // The share is cut to a whole number before the sign is applied, so gains and losses round
        // alike. Base 200, p 0.25 and s 5 give 55 for x = 1 and -55 for x = -1.
        const int64_t part = engine::TruncToInt64(static_cast<float>(base) * p);
        return Baohejisuan::Cheng(x, Baohejisuan::Jia(s, part));
    };

    // The three plain rates: a permanent change adds to the field, a temporary one goes
    // through the temporary part's setter and its clamp.
    static constexpr Bilvxiang kBilv[] = {
        {Leixing::Zengshang, &Shuxingyuansu::Zengshang, &Shuxingyuansu::LinshiZengshang,
         &Shuxingyuansu::SetLinshiZengshang},
        {Leixing::Jianshang, &Shuxingyuansu::Jianshang, &Shuxingyuansu::LinshiJianshang,
         &Shuxingyuansu::SetLinshiJianshang},
        {Leixing::BFBchuantou, &Shuxingyuansu::BFBCT, &Shuxingyuansu::LinshiBFBCT,
         &Shuxingyuansu::SetLinshiBFBCT},
    };
    for (const Bilvxiang& b : kBilv) {
        if (b.leixing != leixing) continue;
        // Only the rate counts for these kinds; the amount s goes into the returned record but
        // changes no field.
        if (yongjiu)
            this->*b.yongjiu += a;
        else
            (this->*b.shezhilinshi)((this->*b.linshi)() + a);
        return Biandongyuansu(Shanghaileixing, leixing, s, p, x, yongjiu);
    }

    switch (leixing) {
        case Leixing::Kangxing:
            if (yongjiu) {
                SetKangxing(Baohejisuan::Jia(_kangxing, c));
                // A permanent percentage is kept as a rate and scales later gains too, while a
                // temporary one is turned at once into a flat amount taken from the permanent
                // resistance.
                SetBFBKangxing(_bfbKangxing + a);
            } else {
                SetLinshiKangxing(Baohejisuan::Jia(_linshiKangxing, bili(_kangxing)));
            }
            break;
        case Leixing::Chuantou:
            if (yongjiu) {
                CT = Baohejisuan::Jia(CT, c);  // may go below 0; DQCT reads at least 0
                SetBFBGuChuan(_bfbGuChuan + a);
            } else {
                SetLinshiCT(Baohejisuan::Jia(_linshiCT, bili(CT)));
            }
            break;
        case Leixing::Shanghai:
            if (yongjiu) {
                SetShanghai(Baohejisuan::Jia(_shanghai, c));
                SetBFBShanghai(_bfbShanghai + a);
            } else {
                // The temporary extra damage is flat only.
                SetLinshiShanghai(Baohejisuan::Jia(_linshiShanghai, c));
            }
            break;
        // The three rate kinds have already returned from the loop, so only values outside the
        // enumeration arrive here; they change nothing but still yield a record.
        default:
            break;
    }
    return Biandongyuansu(Shanghaileixing, leixing, s, p, x, yongjiu);
}
