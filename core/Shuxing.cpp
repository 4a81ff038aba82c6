#include "core/Shuxing.h"

#include <algorithm>

#include "core/Wenjian.h"
#include "engine/Num.h"

namespace {

constexpr int64_t kMax = Baohejisuan::kShangxian;

int64_t Trunc(double v) {
    return engine::TruncToInt64(v);
}

// clamp((1 + bfb) x gd + jc + linshi, lo, 10^15) in double precision, truncated.
int64_t Zhi(float bfb, int64_t gd, int64_t jc, int64_t linshi, double lo) {
    const double v = (1.0 + static_cast<double>(bfb)) * static_cast<double>(gd) + static_cast<double>(jc) +
                     static_cast<double>(linshi);
    return Trunc(Baohejisuan::Xianzhi(v, lo, static_cast<double>(kMax)));
}

// The value accessors clamp to [0, 10^15] and the temporary layer stays within
// [-10^15, 10^15], so this sum cannot overflow.
int64_t Dangqian(int64_t zhi, int64_t linshi) {
    return Baohejisuan::Xianzhi<int64_t>(zhi + linshi, 0, kMax);
}

}  // namespace

// ---- Setters that do more than clamp. ----

void Shuxing::SetGOLD(int64_t v) {
    v = Liang(v);
    if (v == _gold) return;
    _gold = v;
    if (Wanjia) return;
    Goldwenbengengxin();
}

void Shuxing::SetDQHP(int64_t v) {
    _dqHP = v;
    UIgengxin();
}

void Shuxing::SetDQMP(int64_t v) {
    _dqMP = std::max<int64_t>(v, 0);
    UIgengxin();
}

// The battle screen's unit panel and gold texts are drawn by the display code, which is
// bound to these two calls; a unit without a panel has nothing to redraw.
void Shuxing::UIgengxin() {}
void Shuxing::Goldwenbengengxin() {}

// ---- Value accessors. ----

int64_t Shuxing::HP() const {
    return Zhi(_bfbhp, _gdhp, _jchp, _linshiHP, 1.0);
}
int64_t Shuxing::MP() const {
    return Zhi(_bfbmp, _gdmp, _jcmp, _linshiMP, 0.0);
}
int64_t Shuxing::ATK() const {
    return Zhi(_bfbatk, _gdatk, _jcatk, 0, 0.0);
}
int64_t Shuxing::MAG() const {
    return Zhi(_bfbmag, _gdmag, _jcmag, 0, 0.0);
}
int64_t Shuxing::DEF() const {
    return Zhi(_bfbdef, _gddef, _jcdef, 0, 0.0);
}
int64_t Shuxing::RES() const {
    return Zhi(_bfbres, _gdres, _jcres, 0, 0.0);
}
int64_t Shuxing::HPH() const {
    return Zhi(_bfbhph, _gdhph, _jchph, 0, 0.0);
}
int64_t Shuxing::MPH() const {
    return Zhi(_bfbmph, _gdmph, _jcmph, 0, 0.0);
}
int64_t Shuxing::HJCT() const {
    return Zhi(_bfbhjct, _gdhjct, _jchjct, 0, 0.0);
}
int64_t Shuxing::FSCT() const {
    return Zhi(_bfbfsct, _gdfsct, _jcfsct, 0, 0.0);
}

float Shuxing::PER() const {
    return Baohejisuan::Xianzhi(_jcper + _gdper * (1.0f + _bfbper), 0.0f, 1.0f);
}
float Shuxing::PERQ() const {
    return Baohejisuan::Xianzhi(_jcperq + _gdperq * (1.0f + _bfbperq), 1.0f, 1e4f);
}

// ---- Current accessors. ----

int64_t Shuxing::DQATK() const {
    return Dangqian(ATK(), _linshiATK);
}
int64_t Shuxing::DQMAG() const {
    return Dangqian(MAG(), _linshiMAG);
}
int64_t Shuxing::DQDEF() const {
    return Dangqian(DEF(), _linshiDEF);
}
int64_t Shuxing::DQRES() const {
    return Dangqian(RES(), _linshiRES);
}
int64_t Shuxing::DQHPH() const {
    return Baohejisuan::Xianzhi<int64_t>(HPH() + _linshiHPH, -kMax, kMax);
}
int64_t Shuxing::DQMPH() const {
    return Dangqian(MPH(), _linshiMPH);
}
int64_t Shuxing::DQHJCT() const {
    return Dangqian(HJCT(), _linshiHJCT);
}
int64_t Shuxing::DQFSCT() const {
    return Dangqian(FSCT(), _linshiFSCT);
}

// The unit's caps bound the critical values: a unit whose cap is 0 never crits.
float Shuxing::DQPER() const {
    const float cap = std::max(Pershangxian + _linshiPershangxian, 0.0f);
    return Baohejisuan::Xianzhi(PER() + _linshiPER, 0.0f, cap);
}
float Shuxing::DQPERQ() const {
    const float cap = std::max(Perqshangxian + _linshiPerqshangxian, 1.0f);
    return Baohejisuan::Xianzhi(PERQ() + _linshiPERQ, 1.0f, cap);
}

float Shuxing::DQpershangxian() const {
    return Pershangxian + _linshiPershangxian;
}
float Shuxing::DQperqshangxian() const {
    return Perqshangxian + _linshiPerqshangxian;
}
float Shuxing::DQzengshang() const {
    return std::max(Zengshang + _linshiZengshang, -0.9f);
}

// Reductions multiply: each entry lets through (1 - j) of what the previous ones let
// through. An entry above 1 is not clamped and gives a total above 1.
float Shuxing::DQjianshang() const {
    float tongguo = 1.0f;
    for (const float j : Jianshang) tongguo *= 1.0f - j;
    for (const float j : LinshiJianshang) tongguo *= 1.0f - j;
    return 1.0f - tongguo;
}

float Shuxing::DQzhiliaoxiaoguo() const {
    return Zhiliaoxiaoguo + _linshiZhiliaoxiaoguo;
}
float Shuxing::DQcdjianshao() const {
    return std::min(Cdjianshao + _linshiCDJIANSHAO, 0.8f);
}
int32_t Shuxing::DQGongjicishujiacheng() const {
    return Baohejisuan::Int32(static_cast<int64_t>(Gongjicishujiacheng) + _linshiGongjicishujiacheng);
}
float Shuxing::DQbaifenbihujiachuantou() const {
    return Baohejisuan::Xianzhi(Baifenbihujiachuantou + _linshibaifenbihujiachuantou, 0.0f, 1.0f);
}
float Shuxing::DQbaifenbifashuchuantou() const {
    return Baohejisuan::Xianzhi(Baifenbifashuchuantou + _linshibaifenbifashuchuantou, 0.0f, 1.0f);
}
float Shuxing::DQmingzhonglv() const {
    return Baohejisuan::Xianzhi(Mingzhonglv + _linshimingzhonglv, 0.0f, 1e4f);
}
float Shuxing::DQshanbilv() const {
    return Baohejisuan::Xianzhi(Shanbilv + _linshishanbilv, 0.0f, 1e4f);
}
float Shuxing::DQjinengxiaoguo() const {
    return Jinengxiaoguo + _linshijinengxiaoguo;
}
float Shuxing::DQkongzhikangxing() const {
    return kongzhikangxing + _linshiKongzhikangxing;
}

// Speed is at least 1 so that the turn order always has something to divide by.
int64_t Shuxing::DQspeed() const {
    const double v =
        (1.0 + static_cast<double>(BfbSpeed)) * static_cast<double>(Baohejisuan::Jia(Speed, _linshiSudu));
    return std::max<int64_t>(std::min(Trunc(v), kMax), 1);
}

float Shuxing::DQJinengxishujiacheng() const {
    return Baohejisuan::Xianzhi(Jinengxishujiacheng + _linshiJinengxishujiacheng, -1e4f, 1e4f);
}
float Shuxing::DQGailvjiacheng() const {
    return Baohejisuan::Xianzhi(Lucky * Xingyungailvjiacheng + (Gailvjiacheng + _linshiGailvjiacheng), -1e4f,
                                1e4f);
}
int64_t Shuxing::DQTeshuzhijiacheng() const {
    return Baohejisuan::Xianzhi<int64_t>(Baohejisuan::Jia(Teshuzhijiacheng, _linshiTeshuzhijiacheng), -kMax,
                                         kMax);
}
float Shuxing::DQxixue() const {
    return Baohejisuan::Xianzhi(Xixue + _linshixixue, -1e4f, 1e4f);
}

// ---- Operations. ----

void Shuxing::Chongzhilinshi() {
    SetLinshiATK(0);
    SetLinshiMAG(0);
    SetLinshiDEF(0);
    SetLinshiRES(0);
    SetLinshiHPH(0);
    SetLinshiMPH(0);
    SetLinshiHJCT(0);
    SetLinshiFSCT(0);

    _linshiPER = 0.0f;
    _linshiPERQ = 0.0f;
    _linshiZengshang = 0.0f;
    LinshiJianshang.clear();
    _linshiPerqshangxian = 0.0f;
    _linshiCDJIANSHAO = 0.0f;
    _linshiZhiliaoxiaoguo = 0.0f;
    _linshiPershangxian = 0.0f;
    SetLinshiGongjicishujiacheng(0);
    _linshibaifenbihujiachuantou = 0.0f;
    _linshibaifenbifashuchuantou = 0.0f;
    _linshimingzhonglv = 0.0f;
    _linshishanbilv = 0.0f;
    _linshijinengxiaoguo = 0.0f;
    _linshiKongzhikangxing = 0.0f;
    SetLinshispeed(0);
    _linshiJinengxishujiacheng = 0.0f;
    _linshiGailvjiacheng = 0.0f;
    SetLinshiTeshuzhijiacheng(0);
    _linshixixue = 0.0f;
    SetLinshiHP(0);
    SetLinshiMP(0);

    Hunluan = false;

    for (Shuxingyuansu& yuansu : yuansulist) {
        yuansu.SetLinshiKangxing(0);
        yuansu.SetLinshiJianshang(0.0f);
        yuansu.SetLinshiZengshang(0.0f);
        yuansu.SetLinshiCT(0);
        yuansu.SetLinshiBFBCT(0.0f);
        yuansu.SetLinshiShanghai(0);
    }

    LinshiMianyizhuangtai.clear();
}

Shuxingyuansu& Shuxing::Huoquyuansu(::Shanghaileixing leixing) {
    for (Shuxingyuansu& yuansu : yuansulist)
        if (yuansu.Shanghaileixing == leixing) return yuansu;
    yuansulist.emplace_back(leixing, 0, 0.0f, 0.0f, 0, 0.0f, 0);
    return yuansulist.back();
}

void Shuxing::Biandonggongjifangshi() {
    switch (DQputonggongji) {
        case ::Putonggongjifangshi::Sheji:
            Putonggongjimubiao.clear();
            Putonggongjimubiao.push_back(Gongjimubiao::Houpai);
            break;
        case ::Putonggongjifangshi::Wuligongji:
        case ::Putonggongjifangshi::Fashugongji:
        case ::Putonggongjifangshi::Qiangxiesheji:
            Putonggongjimubiao.clear();
            Putonggongjimubiao.push_back(Gongjimubiao::Qianpai);
            break;
        default:  // a mode this build does not know (from a save): keep the targets
            break;
    }
}

engine::Sprite Shuxing::Huoqulihui() const {
    Wenjian* wenjian = Wenjian::Instance();
    if (wenjian == nullptr) return {};  // the scene is being torn down
    return wenjian->HuoquTupian(Name);
}

// ---- Attribute change. ----

Biandongshuju Shuxing::Biandongshuxing(shuxingleixing leixing, int64_t shuzhi, float baifenbi, bool yongjiu,
                                       int32_t xiuzheng, bool huifushuxing, bool wujiacheng) {
    const int64_t s = shuzhi;
    const float p = baifenbi;
    const int32_t x = xiuzheng;

    // Immunity stops only temporary lowering, judged by the amounts as passed: a decrease
    // written as positive amounts with x = -1 is an undo in all but name and goes through.
    if (!huifushuxing && !yongjiu && (s < 0 || p < 0.0f) &&
        std::find(Mianyijiangdi.begin(), Mianyijiangdi.end(), leixing) != Mianyijiangdi.end())
        return Biandongshuju(leixing, 0, 0.0f, x, wujiacheng);

    const int32_t k = static_cast<int32_t>(leixing);
    if (k == 1 || k == 2)
        BiandongShengming(k == 2, s, p, yongjiu, x, wujiacheng);
    else if (k >= 3 && k <= 28)
        BiandongShuzhi(leixing, s, p, yongjiu, x, wujiacheng);

    UIgengxin();

    // A temporary growth rate does nothing, so there is nothing for a status to undo.
    if (leixing == shuxingleixing::Shuxingchengzhanglv && !yongjiu)
        return Biandongshuju(leixing, 0, 0.0f, x, wujiacheng);
    return Biandongshuju(leixing, s, p, x, wujiacheng);
}

// Hit points or mana: the current value moves first, computed from the layers as they
// stood, then the layers change. A temporary change raises the maximum by its flat part
// only; a permanent one by both parts.
void Shuxing::BiandongShengming(bool mana, int64_t s, float p, bool yongjiu, int32_t x, bool wujiacheng) {
    int64_t& dq = mana ? _dqMP : _dqHP;
    int64_t& gd = mana ? _gdmp : _gdhp;
    int64_t& jc = mana ? _jcmp : _jchp;
    float& bfb = mana ? _bfbmp : _bfbhp;
    int64_t& linshi = mana ? _linshiMP : _linshiHP;

    const float a = static_cast<float>(x) * p;
    const int64_t c = Baohejisuan::Cheng(s, x);
    // The flat amount scaled by the percentage layer, in single precision.
    const int64_t suofang = Trunc((1.0f + bfb) * static_cast<float>(s));

    int64_t bian = 0;
    if (wujiacheng) {
        const int64_t part = Trunc(static_cast<float>(Baohejisuan::Jia(gd, jc)) * p);
        bian = Baohejisuan::Cheng(x, Baohejisuan::Jia(s, part));
    } else {
        const double ji =
            (1.0 + static_cast<double>(bfb)) * static_cast<double>(gd) + static_cast<double>(jc);
        const int64_t part = Trunc(ji * static_cast<double>(p));
        bian = Baohejisuan::Cheng(x, Baohejisuan::Jia(suofang, part));
    }
    dq = Baohejisuan::Jia(dq, bian);
    // Mana never goes below 0; hit points may, and death is decided by the damage step.
    if (mana && dq < 0) dq = 0;
    UIgengxin();

    if (yongjiu) {
        if (wujiacheng)
            jc = Liang(Baohejisuan::Jia(jc, c));
        else
            gd = Liang(Baohejisuan::Jia(gd, c));
        bfb = Bilv(bfb + a);
    } else if (wujiacheng) {
        linshi = Linshi(Baohejisuan::Jia(linshi, c));
    } else {
        linshi = Linshi(Baohejisuan::Jia(linshi, Baohejisuan::Cheng(x, suofang)));
    }
}

void Shuxing::BiandongShuzhi(shuxingleixing leixing, int64_t s, float p, bool yongjiu, int32_t x,
                             bool wujiacheng) {
    const float a = static_cast<float>(x) * p;
    const int64_t c = Baohejisuan::Cheng(s, x);

    // The eight plain amounts share one rule; pick the layers of the kind.
    int64_t* gd = nullptr;
    int64_t* jc = nullptr;
    float* bfb = nullptr;
    int64_t* linshi = nullptr;
    int64_t (Shuxing::*zhi)() const = nullptr;
    switch (leixing) {
        case shuxingleixing::Atk:
            gd = &_gdatk, jc = &_jcatk, bfb = &_bfbatk, linshi = &_linshiATK, zhi = &Shuxing::ATK;
            break;
        case shuxingleixing::Mag:
            gd = &_gdmag, jc = &_jcmag, bfb = &_bfbmag, linshi = &_linshiMAG, zhi = &Shuxing::MAG;
            break;
        case shuxingleixing::Def:
            gd = &_gddef, jc = &_jcdef, bfb = &_bfbdef, linshi = &_linshiDEF, zhi = &Shuxing::DEF;
            break;
        case shuxingleixing::Res:
            gd = &_gdres, jc = &_jcres, bfb = &_bfbres, linshi = &_linshiRES, zhi = &Shuxing::RES;
            break;
        case shuxingleixing::Hph:
            gd = &_gdhph, jc = &_jchph, bfb = &_bfbhph, linshi = &_linshiHPH, zhi = &Shuxing::HPH;
            break;
        case shuxingleixing::Mph:
            gd = &_gdmph, jc = &_jcmph, bfb = &_bfbmph, linshi = &_linshiMPH, zhi = &Shuxing::MPH;
            break;
        case shuxingleixing::Hjct:
            gd = &_gdhjct, jc = &_jchjct, bfb = &_bfbhjct, linshi = &_linshiHJCT, zhi = &Shuxing::HJCT;
            break;
        case shuxingleixing::Fsct:
            gd = &_gdfsct, jc = &_jcfsct, bfb = &_bfbfsct, linshi = &_linshiFSCT, zhi = &Shuxing::FSCT;
            break;
        default:
            break;
    }
    if (gd != nullptr) {
        if (yongjiu) {
            if (wujiacheng)
                *jc = Liang(Baohejisuan::Jia(*jc, c));
            else
                *gd = Liang(Baohejisuan::Jia(*gd, c));
            *bfb = Bilv(*bfb + a);
        } else {
            const float ji = wujiacheng ? static_cast<float>(Baohejisuan::Jia(*gd, *jc))
                                        : static_cast<float>((this->*zhi)());
            const int64_t bian = Baohejisuan::Cheng(x, Baohejisuan::Jia(s, Trunc(ji * p)));
            *linshi = Linshi(Baohejisuan::Jia(*linshi, bian));
        }
        return;
    }

    switch (leixing) {
        case shuxingleixing::Per:
            if (yongjiu)
                _gdper = Baohejisuan::Xianzhi(_gdper + a, 0.0f, 1e4f);
            else
                _linshiPER = Bilv(_linshiPER + a);
            break;
        case shuxingleixing::Perq:
            if (yongjiu)
                _gdperq = Baohejisuan::Xianzhi(_gdperq + a, 1.0f, 1e4f);
            else
                _linshiPERQ = Bilv(_linshiPERQ + a);
            break;
        case shuxingleixing::Zengshang:
            if (yongjiu)
                Zengshang += a;
            else
                _linshiZengshang = Bilv(_linshiZengshang + a);
            break;
        case shuxingleixing::Jianshang: {
            // Reductions are entries of a list, so an undo removes one equal entry rather
            // than subtracting: the product in DQjianshang comes back exactly.
            std::vector<float>& liebiao = yongjiu ? Jianshang : LinshiJianshang;
            if (x >= 1) {
                liebiao.push_back(p);
            } else if (x < 0 && !liebiao.empty()) {
                const auto it = std::find(liebiao.begin(), liebiao.end(), p);
                if (it != liebiao.end()) liebiao.erase(it);
            }
            break;
        }
        case shuxingleixing::Jinengxiaoguo:
            if (yongjiu)
                Jinengxiaoguo += a;
            else
                _linshijinengxiaoguo = Bilv(_linshijinengxiaoguo + a);
            break;
        case shuxingleixing::Baifenbihjct:
            if (yongjiu)
                Baifenbihujiachuantou += a;
            else
                SetLinshibaifenbihujiachuantou(_linshibaifenbihujiachuantou + a);
            break;
        case shuxingleixing::Baifenbifsct:
            if (yongjiu)
                Baifenbifashuchuantou += a;
            else
                SetLinshibaifenbifashuchuantou(_linshibaifenbifashuchuantou + a);
            break;
        case shuxingleixing::Zhiliaoxiaoguo:
            if (yongjiu)
                Zhiliaoxiaoguo += a;
            else
                _linshiZhiliaoxiaoguo = Bilv(_linshiZhiliaoxiaoguo + a);
            break;
        case shuxingleixing::Pershangxian:
            if (yongjiu)
                Pershangxian += a;
            else
                _linshiPershangxian = Bilv(_linshiPershangxian + a);
            break;
        case shuxingleixing::Perqshangxian:
            if (yongjiu)
                Perqshangxian += a;
            else
                _linshiPerqshangxian = Bilv(_linshiPerqshangxian + a);
            break;
        case shuxingleixing::Cdjianshao:
            if (yongjiu)
                Cdjianshao += a;
            else
                SetLinshiCdjianshao(_linshiCDJIANSHAO + a);
            break;
        case shuxingleixing::Gongjicishujiacheng:
            if (yongjiu)
                Gongjicishujiacheng = Baohejisuan::Int32(Baohejisuan::Jia(Gongjicishujiacheng, c));
            else
                _linshiGongjicishujiacheng = static_cast<int32_t>(Baohejisuan::Xianzhi<int64_t>(
                    Baohejisuan::Jia(_linshiGongjicishujiacheng, c), -100, 100));
            break;
        case shuxingleixing::Mingzhonglv:
            if (yongjiu)
                Mingzhonglv += a;
            else
                _linshimingzhonglv += a;
            break;
        case shuxingleixing::Shanbilv:
            if (yongjiu)
                Shanbilv += a;
            else
                _linshishanbilv += a;
            break;
        case shuxingleixing::Kongzhikangxing:
            if (yongjiu)
                kongzhikangxing += a;
            else
                SetLinshiKongzhikangxing(_linshiKongzhikangxing + a);
            break;
        case shuxingleixing::Speed:
            if (yongjiu) {
                Speed = Baohejisuan::Jia(Speed, c);
                BfbSpeed += a;
            } else if (wujiacheng) {
                SetLinshispeed(Baohejisuan::Jia(_linshiSudu, c));
            } else {
                const int64_t part = Trunc(static_cast<float>(Speed) * p);
                SetLinshispeed(
                    Baohejisuan::Jia(_linshiSudu, Baohejisuan::Cheng(x, Baohejisuan::Jia(s, part))));
            }
            break;
        case shuxingleixing::Shuxingchengzhanglv:
            if (yongjiu) shuxingchengzhanglv += a;
            break;
        case shuxingleixing::Xixue:
            if (yongjiu)
                Xixue += a;
            else
                _linshixixue = Bilv(_linshixixue + a);
            break;
        default:
            break;
    }
}
