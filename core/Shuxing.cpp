#include "core/Shuxing.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "battle/Zhandou.h"
#include "battle/Zhudongjineng.h"
#include "core/GameData.h"
#include "core/ListExtensions.h"
#include "core/Player.h"
#include "core/Playershuxing.h"
#include "core/Renwuid.h"
#include "core/Renwujichushuxingscripts.h"
#include "core/Save.h"
#include "core/Shuxingxianshi.h"
#include "core/Wenjian.h"
#include "effects/Beidong.h"
#include "effects/Debuffliebiao.h"
#include "effects/Enemy.h"
#include "effects/Kaijubuff.h"
#include "effects/Zhuangtaiid.h"
#include "engine/Button.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Num.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "equipment/Fuwenliebiao.h"
#include "equipment/Zhuangbei.h"
#include "items/Wupin.h"
#include "items/Wupinshuxing.h"
#include "runs/Nanduxuanze.h"
#include "skills/Jinengid.h"

namespace {

int64_t Trunc(double v) {
    return engine::TruncToInt64(v);
}

// clamp((1 + bfb) x gd + jc + linshi, lo, 10^15) in double precision, truncated.
int64_t Zhi(float bfb, int64_t gd, int64_t jc, int64_t linshi, double lo) {
    const double v = (1.0 + static_cast<double>(bfb)) * static_cast<double>(gd) + static_cast<double>(jc) +
                     static_cast<double>(linshi);
    return Trunc(Baohejisuan::Xianzhi(v, lo, static_cast<double>(Baohejisuan::kShangxian)));
}

// The value accessors clamp to [0, 10^15] and the temporary layer stays within
// [-10^15, 10^15], so this sum cannot overflow.
int64_t Dangqian(int64_t zhi, int64_t linshi) {
    return Baohejisuan::Xianzhi<int64_t>(zhi + linshi, 0, Baohejisuan::kShangxian);
}

// Where one plain amount keeps its base, flat, percentage and temporary layers, and
// its value accessor.
struct Shuliangxiang {
    shuxingleixing leixing;
    int64_t Shuxing::*gd;
    int64_t Shuxing::*jc;
    float Shuxing::*bfb;
    int64_t Shuxing::*linshi;
    int64_t (Shuxing::*zhi)() const;
};

// Where one plain rate keeps its permanent field, and the accessors of its temporary one.
struct Bilvxiang {
    shuxingleixing leixing;
    float Shuxing::*yongjiu;
    float (Shuxing::*linshi)() const;
    void (Shuxing::*shezhilinshi)(float);
};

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
void Shuxing::UIgengxin() {
    Shuxingxianshi::UIgengxin(*this);
}
void Shuxing::Goldwenbengengxin() {
    Shuxingxianshi::Goldwenbengengxin(*this);
}
void Shuxing::Shuxinggengxin() {
    Shuxingxianshi::Shuxinggengxin(*this);
}

void Shuxing::OnJsonRead() {
    for (auto* list : {&Zhudongjinenglist, &Beidongjinenglist, &Zhudongbeidongjineng, &jinengzidian})
        std::erase(*list, nullptr);
    // The file holds a hybrid once in each list; read back, the two copies would keep
    // apart the cooldown and counters that casts and triggers share.
    for (std::shared_ptr<Jineng>& hunhe : Zhudongbeidongjineng) {
        for (const std::shared_ptr<Jineng>& zhudong : Zhudongjinenglist) {
            if (zhudong->Id == hunhe->Id) {
                hunhe = zhudong;
                break;
            }
        }
    }
}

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
    return Baohejisuan::Xianzhi<int64_t>(HPH() + _linshiHPH, -Baohejisuan::kShangxian,
                                         Baohejisuan::kShangxian);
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
    return std::max<int64_t>(std::min(Trunc(v), Baohejisuan::kShangxian), 1);
}

float Shuxing::DQJinengxishujiacheng() const {
    return Baohejisuan::Xianzhi(Jinengxishujiacheng + _linshiJinengxishujiacheng, -1e4f, 1e4f);
}
float Shuxing::DQGailvjiacheng() const {
    return Baohejisuan::Xianzhi(Lucky * Xingyungailvjiacheng + (Gailvjiacheng + _linshiGailvjiacheng), -1e4f,
                                1e4f);
}
int64_t Shuxing::DQTeshuzhijiacheng() const {
    return Baohejisuan::Xianzhi<int64_t>(Baohejisuan::Jia(Teshuzhijiacheng, _linshiTeshuzhijiacheng),
                                         -Baohejisuan::kShangxian, Baohejisuan::kShangxian);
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

    // What the statuses recorded on the temporary layer is gone with it: a later removal
    // must not take it back again. Their lasting changes stay recorded.
    for (const std::shared_ptr<Zhuangtai>& z : Zhuangtailist) {
        if (z == nullptr) continue;
        std::erase_if(z->Biandongshuju, [](const ::Biandongshuju& b) { return !b.Yongjiu; });
        std::erase_if(z->Biandongyuansu, [](const ::Biandongyuansu& b) { return !b.Yongjiu; });
    }
}

Shuxingyuansu& Shuxing::Huoquyuansu(::Shanghaileixing leixing) {
    for (Shuxingyuansu& yuansu : yuansulist)
        if (yuansu.Shanghaileixing == leixing) return yuansu;
    yuansulist.emplace_back(leixing, 0, 0.0f, 0.0f, 0, 0.0f, 0);
    return yuansulist.back();
}

int32_t Shuxing::Huoqutianfudengji(int32_t tianfuId) const {
    const Nanduxuanze* nanduxuanze = Nanduxuanze::Instance();
    if (nanduxuanze != nullptr && nanduxuanze->wushuxingmoshi) return 0;
    for (const Tianfu& tianfu : Save::Dangqiancundang().Tianfulist)
        if (tianfu.Renwuid == Id && tianfu.Id == tianfuId) return tianfu.Level;
    return 0;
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
    // A NaN rate (an upstream 0/0) would slip through every clamp and poison the unit
    // for the rest of the run: it changes nothing instead.
    const float p = std::isnan(baifenbi) ? 0.0f : baifenbi;
    const int32_t x = xiuzheng;

    // Immunity stops only temporary lowering, judged by the amounts as passed: a decrease
    // written as positive amounts with x = -1 is an undo in all but name and goes through.
    if (!huifushuxing && !yongjiu && (s < 0 || p < 0.0f) &&
        std::find(Mianyijiangdi.begin(), Mianyijiangdi.end(), leixing) != Mianyijiangdi.end())
        return Biandongshuju(leixing, 0, 0.0f, x, wujiacheng, yongjiu);

    const int32_t k = static_cast<int32_t>(leixing);
    if (k == 1 || k == 2)
        BiandongShengming(k == 2, s, p, yongjiu, x, wujiacheng);
    else if (k >= 3 && k <= 28)
        BiandongShuzhi(leixing, s, p, yongjiu, x, wujiacheng);

    UIgengxin();

    // A temporary growth rate does nothing, so there is nothing for a status to undo.
    if (leixing == shuxingleixing::Shuxingchengzhanglv && !yongjiu)
        return Biandongshuju(leixing, 0, 0.0f, x, wujiacheng);
    return Biandongshuju(leixing, s, p, x, wujiacheng, yongjiu);
}

void Shuxing::Chongjianlinshibiandong(const ::Biandongshuju& jilu) {
    if (jilu.Yongjiu) return;  // the file holds the saved layers with it made
    const int64_t dqhp = _dqHP;
    const int64_t dqmp = _dqMP;
    Biandongshuxing(jilu.Leixing, jilu.Shuzhi, jilu.Baifenbi, false, jilu.Xiuzheng, true, jilu.Wujiacheng);
    _dqHP = dqhp;
    _dqMP = dqmp;
    UIgengxin();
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

    // The eight plain amounts share one rule over their four layers.
    static constexpr Shuliangxiang kShuliang[] = {
        {shuxingleixing::Atk, &Shuxing::_gdatk, &Shuxing::_jcatk, &Shuxing::_bfbatk, &Shuxing::_linshiATK,
         &Shuxing::ATK},
        {shuxingleixing::Mag, &Shuxing::_gdmag, &Shuxing::_jcmag, &Shuxing::_bfbmag, &Shuxing::_linshiMAG,
         &Shuxing::MAG},
        {shuxingleixing::Def, &Shuxing::_gddef, &Shuxing::_jcdef, &Shuxing::_bfbdef, &Shuxing::_linshiDEF,
         &Shuxing::DEF},
        {shuxingleixing::Res, &Shuxing::_gdres, &Shuxing::_jcres, &Shuxing::_bfbres, &Shuxing::_linshiRES,
         &Shuxing::RES},
        {shuxingleixing::Hph, &Shuxing::_gdhph, &Shuxing::_jchph, &Shuxing::_bfbhph, &Shuxing::_linshiHPH,
         &Shuxing::HPH},
        {shuxingleixing::Mph, &Shuxing::_gdmph, &Shuxing::_jcmph, &Shuxing::_bfbmph, &Shuxing::_linshiMPH,
         &Shuxing::MPH},
        {shuxingleixing::Hjct, &Shuxing::_gdhjct, &Shuxing::_jchjct, &Shuxing::_bfbhjct,
         &Shuxing::_linshiHJCT, &Shuxing::HJCT},
        {shuxingleixing::Fsct, &Shuxing::_gdfsct, &Shuxing::_jcfsct, &Shuxing::_bfbfsct,
         &Shuxing::_linshiFSCT, &Shuxing::FSCT},
    };
    for (const Shuliangxiang& k : kShuliang) {
        if (k.leixing != leixing) continue;
        if (yongjiu) {
            if (wujiacheng)
                this->*k.jc = Liang(Baohejisuan::Jia(this->*k.jc, c));
            else
                this->*k.gd = Liang(Baohejisuan::Jia(this->*k.gd, c));
            this->*k.bfb = Bilv(this->*k.bfb + a);
        } else {
            const float ji = wujiacheng ? static_cast<float>(Baohejisuan::Jia(this->*k.gd, this->*k.jc))
                                        : static_cast<float>((this->*k.zhi)());
            const int64_t bian = Baohejisuan::Cheng(x, Baohejisuan::Jia(s, Trunc(ji * p)));
            this->*k.linshi = Linshi(Baohejisuan::Jia(this->*k.linshi, bian));
        }
        return;
    }

    // The twelve plain rates: a permanent change adds to the field, a temporary one goes
    // through the temporary layer's setter and its clamp.
    static constexpr Bilvxiang kBilv[] = {
        {shuxingleixing::Zengshang, &Shuxing::Zengshang, &Shuxing::LinshiZengshang,
         &Shuxing::SetLinshiZengshang},
        {shuxingleixing::Jinengxiaoguo, &Shuxing::Jinengxiaoguo, &Shuxing::Linshijinengxiaoguo,
         &Shuxing::SetLinshijinengxiaoguo},
        {shuxingleixing::Baifenbihjct, &Shuxing::Baifenbihujiachuantou, &Shuxing::Linshibaifenbihujiachuantou,
         &Shuxing::SetLinshibaifenbihujiachuantou},
        {shuxingleixing::Baifenbifsct, &Shuxing::Baifenbifashuchuantou, &Shuxing::Linshibaifenbifashuchuantou,
         &Shuxing::SetLinshibaifenbifashuchuantou},
        {shuxingleixing::Zhiliaoxiaoguo, &Shuxing::Zhiliaoxiaoguo, &Shuxing::LinshiZhiliaoxiaoguo,
         &Shuxing::SetLinshiZhiliaoxiaoguo},
        {shuxingleixing::Pershangxian, &Shuxing::Pershangxian, &Shuxing::LinshiPershangxian,
         &Shuxing::SetLinshiPershangxian},
        {shuxingleixing::Perqshangxian, &Shuxing::Perqshangxian, &Shuxing::LinshiPerqshangxian,
         &Shuxing::SetLinshiPerqshangxian},
        {shuxingleixing::Cdjianshao, &Shuxing::Cdjianshao, &Shuxing::LinshiCdjianshao,
         &Shuxing::SetLinshiCdjianshao},
        {shuxingleixing::Mingzhonglv, &Shuxing::Mingzhonglv, &Shuxing::Linshimingzhonglv,
         &Shuxing::SetLinshimingzhonglv},
        {shuxingleixing::Shanbilv, &Shuxing::Shanbilv, &Shuxing::Linshishanbilv, &Shuxing::SetLinshishanbilv},
        {shuxingleixing::Kongzhikangxing, &Shuxing::kongzhikangxing, &Shuxing::LinshiKongzhikangxing,
         &Shuxing::SetLinshiKongzhikangxing},
        {shuxingleixing::Xixue, &Shuxing::Xixue, &Shuxing::LinshiXixue, &Shuxing::SetLinshiXixue},
    };
    for (const Bilvxiang& b : kBilv) {
        if (b.leixing != leixing) continue;
        if (yongjiu)
            this->*b.yongjiu += a;
        else
            (this->*b.shezhilinshi)((this->*b.linshi)() + a);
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
        case shuxingleixing::Gongjicishujiacheng:
            if (yongjiu)
                Gongjicishujiacheng = Baohejisuan::Int32(Baohejisuan::Jia(Gongjicishujiacheng, c));
            else
                _linshiGongjicishujiacheng = static_cast<int32_t>(Baohejisuan::Xianzhi<int64_t>(
                    Baohejisuan::Jia(_linshiGongjicishujiacheng, c), -100, 100));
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
        default:
            break;
    }
}

// ---- Effect bus. ----

Fanhuishuju Shuxing::Chufajinengxiaoguo(Chufa chufa, const Mubiao& fanhuizhi, std::shared_ptr<Shuxing> jichu,
                                        Zhuangtai* zhuangtai) {
    if (jichu == nullptr) {
        // Damage without an attacker and a death without a killer have nobody to answer.
        if (chufa == Chufa::Zaochengshanghai || chufa == Chufa::Jisha) return Fanhuishuju();
        jichu = weak_from_this().lock();
        if (jichu == nullptr) {
            engine::Log::Warning("效果触发的单位不由共享指针持有，不询问任何来源");
            return Fanhuishuju();
        }
    }

    // Every source is asked on every call; each skips what does not listen to the trigger.
    std::vector<std::optional<Fanhuishuju>> daan;
    daan.reserve(8);
    if (Beidong* beidong = Beidong::Instance())
        daan.push_back(beidong->Chufabeidong(chufa, jichu, fanhuizhi, false, nullptr));
    if (Debuffliebiao* debuff = Debuffliebiao::Instance())
        daan.push_back(debuff->Chufazhuangtai(chufa, jichu, fanhuizhi));
    if (Zhudongjineng* zhudong = Zhudongjineng::Instance())
        daan.push_back(zhudong->Zhudongbeidong(chufa, jichu, fanhuizhi, false, nullptr));
    if (Zhuangbei* zhuangbei = Zhuangbei::Instance())
        daan.push_back(zhuangbei->Chufazhuangbeijineng(chufa, jichu, fanhuizhi, false, zhuangtai));
    if (Renwujichushuxingscripts* renwu = Renwujichushuxingscripts::Instance())
        daan.push_back(renwu->Tianfujineng(chufa, jichu, fanhuizhi));
    if (Kaijubuff* kaiju = Kaijubuff::Instance())
        daan.push_back(kaiju->Chufaquanjubuff(chufa, Save::Dangqiancundang().Bufflist, jichu));
    if (Fuwenliebiao* fuwen = Fuwenliebiao::Instance()) {
        daan.push_back(fuwen->Chufafuwen(chufa, jichu, fanhuizhi));
        daan.push_back(fuwen->ChufafuwenTaozhuang(chufa, jichu, fanhuizhi));
    }
    return Hebingfanhuizhi(daan);
}

namespace {

void Jiaru(Fanhuishuju& he, const Fanhuishuju& x) {
    he.Yuanshi = Baohejisuan::Jia(he.Yuanshi, x.Yuanshi);
    he.Shiji = Baohejisuan::Jia(he.Shiji, x.Shiji);
    if (x.Baoji) he.Baoji = true;
    he.SetJiacheng(he.Jiacheng() + x.Jiacheng());
    he.Zhiliao = Baohejisuan::Jia(he.Zhiliao, x.Zhiliao);
    he.Yuanshizhiliao = Baohejisuan::Jia(he.Yuanshizhiliao, x.Yuanshizhiliao);
}

}  // namespace

Fanhuishuju Shuxing::Hebingfanhuizhi(const std::vector<std::optional<Fanhuishuju>>& list) {
    Fanhuishuju he;
    for (const std::optional<Fanhuishuju>& x : list)
        if (x.has_value()) Jiaru(he, *x);
    return he;
}

Fanhuishuju Shuxing::Hebingfanhuizhi(const std::vector<Fanhuishuju>& list) {
    Fanhuishuju he;
    for (const Fanhuishuju& x : list) Jiaru(he, x);
    return he;
}

// ---- Statuses. ----

namespace {

bool Hanyou(const std::vector<Chufa>& list, Chufa c) {
    return std::find(list.begin(), list.end(), c) != list.end();
}

bool Hanyou(const std::vector<Zhuangtaiqingchufangshi>& list, Zhuangtaiqingchufangshi q) {
    return std::find(list.begin(), list.end(), q) != list.end();
}

int32_t JiaTime(int32_t a, int32_t b) {
    return Baohejisuan::Int32(static_cast<int64_t>(a) + static_cast<int64_t>(b));
}

// The existing status g absorbs the newcomer z by z's rule. Where a rule replaces the
// strength or the duration, the maximum becomes the newcomer's own value, as if it had
// just been put on: creators leave MaxMag and MaxTime at 0, and copying those would
// leave a live status with a maximum of 0.
void Diejia(Zhuangtai& g, const Zhuangtai& z) {
    switch (z.Zhuangtaidiejia) {
        case Zhuangtaidiejia::Qiangdudiejia:
            g.Mag = Baohejisuan::Jia(g.Mag, z.Mag);
            g.MaxMag = Baohejisuan::Jia(g.MaxMag, z.Mag);
            break;
        case Zhuangtaidiejia::Time:
            g.Time = JiaTime(g.Time, z.Time);
            g.MaxTime = JiaTime(g.MaxTime, z.Time);
            break;
        case Zhuangtaidiejia::Diejia:
            g.Mag = Baohejisuan::Jia(g.Mag, z.Mag);
            g.MaxMag = Baohejisuan::Jia(g.MaxMag, z.Mag);
            g.Time = JiaTime(g.Time, z.Time);
            g.MaxTime = JiaTime(g.MaxTime, z.Time);
            break;
        case Zhuangtaidiejia::MagZuidazhi:  // the smaller strength survives
            if (z.Mag < g.Mag) {
                g.Mag = z.Mag;
                g.MaxMag = z.Mag;
            }
            break;
        case Zhuangtaidiejia::TimeZuidazhi:  // the shorter duration survives
            if (z.Time < g.Time) {
                g.Time = z.Time;
                g.MaxTime = z.Time;
            }
            break;
        case Zhuangtaidiejia::Timechongzhi:
            g.Time = z.Time;
            g.MaxTime = z.Time;
            break;
        case Zhuangtaidiejia::Magchongzhi:
            g.Mag = z.Mag;
            g.MaxMag = z.Mag;
            break;
        case Zhuangtaidiejia::Budiejia:
        case Zhuangtaidiejia::Moren:  // resolved before any merge
            break;
    }
}

}  // namespace

void Shuxing::Tianjiabuff(std::shared_ptr<Zhuangtai> zhuangtai) {
    if (zhuangtai == nullptr) return;
    Zhuangtai& z = *zhuangtai;

    for (const EwaibiandongZhuangtai& guize : Ewaibiandongzhuangtailist) {
        if (guize.Id != z.Id) continue;
        if (guize.Baoliucengshu > 0) z.Baoliucengshu = guize.Baoliucengshu;
        if (z.Mag == 0 && guize.ChushiTime >= 0) z.Mag = guize.ChushiTime;
        if (guize.Cengshubeilv > -1.0f)
            z.Mag = Trunc((1.0f + guize.Cengshubeilv) * static_cast<float>(z.Mag));
        else
            z.Mag = 0;
    }

    if (std::find(Mianyizhuangtai.begin(), Mianyizhuangtai.end(), z.Id) != Mianyizhuangtai.end() ||
        std::find(LinshiMianyizhuangtai.begin(), LinshiMianyizhuangtai.end(), z.Id) !=
            LinshiMianyizhuangtai.end())
        return;

    Debuffliebiao* debuff = Debuffliebiao::Instance();
    if (debuff == nullptr) return;  // the scene is being torn down
    const Zhuangtai* hang = debuff->Zhuangtaihang(z.Id);
    // Without its row the status would keep unresolved rules: it is not added.
    if (hang == nullptr) return;

    if (z.Zhengfubuff == ::Zhengfubuff::Moren) z.Zhengfubuff = hang->Zhengfubuff;
    if (z.Zhengfubuff == ::Zhengfubuff::Moren) z.Zhengfubuff = ::Zhengfubuff::Pingheng;
    if (z.Zhengfubuff != ::Zhengfubuff::Pingheng) {
        const float f = z.Zhengfubuff == ::Zhengfubuff::Fumianbuff ? Fumianjianshao() : Zhengmianjianshao();
        z.Mag -= Trunc(f * static_cast<float>(z.Mag));
        z.Time -= engine::TruncToInt32(f * static_cast<float>(z.Time));
    }

    if (z.Name.empty()) z.Name = hang->Name;
    if (z.Miaoshu.empty()) z.Miaoshu = hang->Miaoshu;
    if (z.Shanghaileixing == ::Shanghaileixing::Wushuxing) z.Shanghaileixing = hang->Shanghaileixing;
    if (z.Shanghaileixing == ::Shanghaileixing::Wushuxing) z.Shanghaileixing = ::Shanghaileixing::Zhenshi;
    if (z.Wenbenxianshi == ::Wenbenxianshi::Moren) z.Wenbenxianshi = hang->Wenbenxianshi;
    if (Hanyou(z.Zhuangtaichufa, Chufa::Moren))
        z.Zhuangtaichufa.insert(z.Zhuangtaichufa.end(), hang->Zhuangtaichufa.begin(),
                                hang->Zhuangtaichufa.end());
    if (z.Zhuangtaidiejia == ::Zhuangtaidiejia::Moren) z.Zhuangtaidiejia = hang->Zhuangtaidiejia;
    if (z.Zhuangtaidiejia == ::Zhuangtaidiejia::Moren) z.Zhuangtaidiejia = ::Zhuangtaidiejia::Qiangdudiejia;
    if (z.Yongjiu == Zhuangtaiyongjiu::Moren) z.Yongjiu = hang->Yongjiu;
    if (z.Yongjiu == Zhuangtaiyongjiu::Moren) z.Yongjiu = Zhuangtaiyongjiu::Qingkong;
    if (Hanyou(z.Zhuangtaiqingchufangshi, Zhuangtaiqingchufangshi::Moren))
        z.Zhuangtaiqingchufangshi.insert(z.Zhuangtaiqingchufangshi.end(),
                                         hang->Zhuangtaiqingchufangshi.begin(),
                                         hang->Zhuangtaiqingchufangshi.end());

    const std::shared_ptr<Shuxing> self = weak_from_this().lock();
    Chufajinengxiaoguo(Chufa::Tianjiazhuangtai, {}, self, &z);

    // Looked for only now: the announcement may have changed the list. A status already
    // flagged for removal is on its way out, and what merged into it would go with it.
    std::shared_ptr<Zhuangtai> yunxing;
    for (std::size_t i = 0; i < Zhuangtailist.size(); ++i) {
        const std::shared_ptr<Zhuangtai>& g = Zhuangtailist[i];
        if (g == nullptr || g == zhuangtai || g->Qingchu || g->Id != z.Id || g->Yongjiu != z.Yongjiu)
            continue;
        Diejia(*g, z);
        g->Gongjizhe = z.Gongjizhe;
        yunxing = g;
        break;
    }
    if (yunxing == nullptr) {
        z.MaxMag = z.Mag;
        z.MaxTime = z.Time;
        if (std::find(Zhuangtailist.begin(), Zhuangtailist.end(), zhuangtai) == Zhuangtailist.end())
            Zhuangtailist.push_back(zhuangtai);
        yunxing = zhuangtai;
    }

    debuff->Chufazhuangtai(Chufa::Liji, self, {}, yunxing);
    debuff->Buffwenbengengxin(*this);
}

void Shuxing::TianjiaZhuangtaiGuize(const EwaibiandongZhuangtai* guize) {
    if (guize == nullptr) return;
    for (EwaibiandongZhuangtai& you : Ewaibiandongzhuangtailist) {
        if (you.Id != guize->Id) continue;
        you.Cengshubiandong = Baohejisuan::Jia(you.Cengshubiandong, guize->Cengshubiandong);
        you.Baoliucengshu = Baohejisuan::Jia(you.Baoliucengshu, guize->Baoliucengshu);
        you.Chushicengshu = Baohejisuan::Jia(you.Chushicengshu, guize->Chushicengshu);
        you.ChushiTime = JiaTime(you.ChushiTime, guize->ChushiTime);
        you.Cengshubeilv += guize->Cengshubeilv;
        return;
    }
    Ewaibiandongzhuangtailist.push_back(guize->Fuzhi());
}

void Shuxing::Yichubuff() {
    const std::vector<std::shared_ptr<Zhuangtai>> liebiao = Zhuangtailist;
    for (const std::shared_ptr<Zhuangtai>& z : liebiao) {
        if (z == nullptr || !z->Qingchu) continue;
        // Each change goes back on the layer it was made on: a lasting one taken back on
        // the temporary layer would come back at the next fight start's reset.
        for (const ::Biandongshuju& b : z->Biandongshuju)
            Biandongshuxing(b.Leixing, b.Shuzhi, b.Baifenbi, b.Yongjiu, -b.Xiuzheng, true, b.Wujiacheng);
        for (const ::Biandongyuansu& b : z->Biandongyuansu)
            Huoquyuansu(b.Yuansu).Biandongshuxing(b.Leixing, b.Shuzhi, b.Baifenbi, b.Yongjiu, -b.Xiuzheng,
                                                  false);
        // Undone once: a status still held elsewhere (a walk's snapshot) cannot give the
        // same changes back twice.
        z->Biandongshuju.clear();
        z->Biandongyuansu.clear();
    }
    std::erase_if(Zhuangtailist,
                  [](const std::shared_ptr<Zhuangtai>& z) { return z == nullptr || z->Qingchu; });
    if (Debuffliebiao* debuff = Debuffliebiao::Instance()) debuff->Buffwenbengengxin(*this);
}

int32_t Shuxing::Qingchubuff(int32_t shuliang, bool suiji, ::Zhengfubuff zhengfubuff, bool quanbu) {
    std::vector<std::shared_ptr<Zhuangtai>> liebiao = Zhuangtailist;
    if (suiji) ListExtensions::Shuffle(liebiao);

    int32_t shu = 0;
    bool kongzhi = false;
    for (const std::shared_ptr<Zhuangtai>& z : liebiao) {
        // One already flagged is going anyway: dispelling it again would waste the dispel.
        if (z == nullptr || z->Qingchu) continue;
        if (!Hanyou(z->Zhuangtaiqingchufangshi, Zhuangtaiqingchufangshi::Kequsan)) continue;
        if (!quanbu && z->Zhengfubuff != zhengfubuff) continue;
        if (z->Id == Zhuangtaiid::Xuanyun || z->Id == Zhuangtaiid::Bingdong) kongzhi = true;
        z->Qingchu = true;
        ++shu;
        // Tested before counting down: a count at the bottom of the range must stop the
        // walk after one, not wrap round to dispel everything.
        if (shuliang <= 1) break;
        --shuliang;
    }

    // A hero stunned and frozen at once stays controlled while either remains.
    if (kongzhi) {
        const bool rengkongzhi =
            std::any_of(Zhuangtailist.begin(), Zhuangtailist.end(), [](const std::shared_ptr<Zhuangtai>& z) {
                return z != nullptr && !z->Qingchu &&
                       (z->Id == Zhuangtaiid::Xuanyun || z->Id == Zhuangtaiid::Bingdong);
            });
        if (!rengkongzhi) Shifangkongzhi();
    }

    Yichubuff();
    return shu;
}

void Shuxing::Shifangkongzhi() {
    const std::shared_ptr<Playershuxing> wanjia = Wanjiazhushuxing.lock();
    if (wanjia == nullptr) return;  // only heroes have buttons to give back
    wanjia->ShezhiButton(false);
    wanjia->XianshiButton(true);
    wanjia->ShezhiButton(true);
    if (engine::Button* tiaoguo = wanjia->tiaoguoxingdongbutton.Get()) tiaoguo->interactable = true;
}

// ---- Damage, healing, shields and control. ----

namespace {

// The unit's record for an element, without creating one: a missing record reads as
// zeros, and a damage step has no reason to grow the list.
const Shuxingyuansu* Zhaoyuansu(const Shuxing& u, Shanghaileixing leixing) {
    for (const Shuxingyuansu& yuansu : u.yuansulist)
        if (yuansu.Shanghaileixing == leixing) return &yuansu;
    return nullptr;
}

// The chosen difficulty of the run in progress.
int32_t Nandu() {
    const Nanduxuanze* nandu = Nanduxuanze::Instance();
    return nandu != nullptr ? nandu->nandu : 0;
}

}  // namespace

// ---- Damage. ----

float Shuxing::Jisuanjianshang(::Shanghaileixing shanghaileixing,
                               const std::shared_ptr<Shuxing>& Gongjizhe) const {
    const Shuxingyuansu* yuansu = Zhaoyuansu(*this, shanghaileixing);
    const float qe = yuansu != nullptr ? yuansu->DQjianshang() : 0.0f;
    const float qu = DQjianshang();
    const bool zhenshi = shanghaileixing == ::Shanghaileixing::Zhenshi ||
                         shanghaileixing == ::Shanghaileixing::Shengmingliushi;

    float c = 1.0f;
    float a = 0.0f, b = 0.0f, p = 0.0f;
    bool fanzhuan = false;
    if (Gongjizhe != nullptr) {
        const Shuxingyuansu* gy = Zhaoyuansu(*Gongjizhe, shanghaileixing);
        const float za = gy != nullptr ? gy->DQzengshang() : 0.0f;
        if (zhenshi) return std::max((1.0f - qe) * (1.0f + za), 0.0f);
        c = 1.0f + za + Gongjizhe->DQzengshang();
        if (shanghaileixing == ::Shanghaileixing::Wuli) {
            a = static_cast<float>(DQDEF());
            b = static_cast<float>(Gongjizhe->DQHJCT());
            p = Gongjizhe->DQbaifenbihujiachuantou();
            fanzhuan = Gongjizhe->FanzhuanHJCT;
        } else if (shanghaileixing == ::Shanghaileixing::Fashu) {
            a = static_cast<float>(DQRES());
            b = static_cast<float>(Gongjizhe->DQFSCT());
            p = Gongjizhe->DQbaifenbifashuchuantou();
            fanzhuan = Gongjizhe->FanzhuanFSCT;
        } else {
            a = yuansu != nullptr ? static_cast<float>(yuansu->DQkangxing()) : 0.0f;
            b = gy != nullptr ? static_cast<float>(gy->DQCT()) : 0.0f;
            p = gy != nullptr ? gy->DQBFBCT() : 0.0f;
        }
    } else {
        if (zhenshi) return std::max(1.0f - qe, 0.0f);
        if (shanghaileixing == ::Shanghaileixing::Wuli)
            a = static_cast<float>(DQDEF());
        else if (shanghaileixing == ::Shanghaileixing::Fashu)
            a = static_cast<float>(DQRES());
        else
            a = yuansu != nullptr ? static_cast<float>(yuansu->DQkangxing()) : 0.0f;
    }
    p = Baohejisuan::Xianzhi(p, 0.0f, 1.0f);

    // The reductions combine as (1 - qe)(1 - qu). A reduction entry of 1 or more,
    // or an amplification far below zero, would make the factor negative and the
    // hit heal: the factor stops at 0.
    const float q = 1.0f - (qe + qu - qe * qu);
    if (b >= a) return std::max(q * c, 0.0f);
    const float d = fanzhuan ? std::max((1.0f - p) * a - b, 0.0f) : (1.0f - p) * (a - b);
    // A difficulty below 0 only comes from a damaged save; it must not bring the
    // denominator to 0.
    const float n = static_cast<float>(std::max(Nandu(), 0));
    return std::max(q * (c * (1.0f - d / (d + 100.0f + 10.0f * n))), 0.0f);
}

Fanhuishuju Shuxing::Zaochengshanghai(int64_t shanghai, ::Shanghaileixing shanghaileixing,
                                      const std::shared_ptr<Shuxing>& Gongjizhe, bool per, bool wushihudun,
                                      float perxiuzheng, float perqxiuzheng, bool gongjixiaoguo,
                                      bool chixushanghai, bool fanshang) {
    std::vector<Fanhuishuju> jieguo(1);
    {
        Fanhuishuju& f = jieguo.front();
        f.Yuanshi = shanghai;
        f.Shanghaileixing = shanghaileixing;
        f.Gongjixiaoguo = gongjixiaoguo;
        f.Chixushanghai = chixushanghai;
        f.Fanshang = fanshang;
    }
    // Death has completed: the unit is not hit, killed, looted or counted again.
    if (!Cunhuo) {
        jieguo.front().Yuanshi = 0;
        return jieguo.front();
    }
    const std::shared_ptr<Shuxing> self = weak_from_this().lock();
    const std::shared_ptr<Shuxing>& A = Gongjizhe;

    float r = 1.0f, v = 1.0f, m = 1.0f;
    int64_t amount = shanghai;
    bool baoji = false;
    if (A != nullptr) {
        const Shuxingyuansu* gy = Zhaoyuansu(*A, shanghaileixing);
        const int64_t e = gy != nullptr ? gy->DQShanghai() : 0;
        r = Jisuanjianshang(shanghaileixing, A);
        const float lo = std::min(A->Bodongmin, A->Bodongmax);
        const float hi = std::max(A->Bodongmin, A->Bodongmax);
        v = lo == hi ? lo : engine::Random::Range(lo, hi);
        for (const auto& z : A->Zhuangtailist)
            if (z != nullptr && z->Id == Zhuangtaiid::Kongju) v = lo;
        amount = Baohejisuan::Jia(shanghai, e);
        if (per) {
            const float u = engine::Random::Value();
            if (u < A->DQPER() + perxiuzheng) {
                baoji = true;
                m = A->DQPERQ() + perqxiuzheng;
            }
        }
    } else {
        r = Jisuanjianshang(shanghaileixing, nullptr);
    }

    const int64_t d0 = engine::TruncToInt64(r * ((v * static_cast<float>(amount)) * m));
    jieguo.front().Baoji = baoji;
    jieguo.front().Yuanshi = d0;

    const Fanhuishuju a5 = Chufajinengxiaoguo(Chufa::Shoudaoshanghai, Mubiao{A, &jieguo}, self);
    const Fanhuishuju a6 = Chufajinengxiaoguo(Chufa::Zaochengshanghai, Mubiao{self, &jieguo}, A);
    if (jieguo.empty()) jieguo.emplace_back();  // a source emptied the borrowed list
    jieguo.front().SetJiacheng(a5.Jiacheng());

    // The two bonuses add; they do not multiply.
    const int64_t zong = Baohejisuan::Jia(Baohejisuan::Jia(d0, a5.Yuanshi), a6.Yuanshi);
    int64_t H = engine::TruncToInt64(((a5.Jiacheng() + 1.0f) + a6.Jiacheng()) * static_cast<float>(zong));

    if (shanghaileixing != ::Shanghaileixing::Shengmingliushi && !wushihudun && Hudun() >= 1)
        H = Hudunxishou(H);

    if (H < 0) {
        // Both bonuses at -1 or below turn the hit into healing; it never heals
        // past the maximum (nor lowers hit points already above it).
        const int64_t zuida = std::max(_dqHP, HP());
        const int64_t xin = std::min(Baohejisuan::Jia(_dqHP, Baohejisuan::Cheng(H, -1)), zuida);
        H = _dqHP - xin;
        SetDQHP(xin);
    } else {
        SetDQHP(Baohejisuan::Jia(_dqHP, Baohejisuan::Cheng(H, -1)));
    }
    if (_dqHP <= 0) Siwang(A, true);

    jieguo.front().Shiji = H;
    UIgengxin();

    if (A != nullptr && A.get() != this) {
        const float s = Baohejisuan::Xianzhi(A->Xixue + A->LinshiXixue(), -10000.0f, 10000.0f);
        if (s > 0.0f && H >= 1) {
            const int64_t zhiliao = engine::TruncToInt64(s * static_cast<float>(H));
            if (zhiliao >= 1) A->Zhiliao(zhiliao, 0.0f, true, 0.0f, false);
        }
    }
    return jieguo.front();
}

int64_t Shuxing::Hudunxishou(int64_t H) {
    Bianhaohudun();
    for (const uint64_t bianhao : Hudunshunxu(false)) {
        if (H < 1) break;
        const std::ptrdiff_t i = Zhaohudun(bianhao);
        if (i < 0) continue;  // a callback already removed it
        Hudunlei& hudun = Hudunlist[static_cast<size_t>(i)];
        // Broken by an outer hit whose break callback hit this unit again: it waits in
        // the list for that hit's removal, and breaking it again would rerun its
        // callback (endlessly, if the callback deals damage).
        if (hudun.Yijipo) continue;
        bool jipo = false;
        if (hudun.Shuzhi < H) {
            // A shield holding 0 still breaks; one below 0 absorbs nothing and must
            // not add to the hit.
            H -= std::max<int64_t>(hudun.Shuzhi, 0);
            hudun.Shuzhi = 0;
            jipo = true;
        } else {
            hudun.Shuzhi -= H;
            H = 0;
            jipo = hudun.Shuzhi <= 0;
        }
        hudun.Yijipo = jipo;
        // A copy: the callback may change the list and with it this shield.
        const Hudunlei::Weituo weituo = hudun.JipoWeituo;
        if (jipo && weituo) weituo(*this);
    }
    Yichukonghudun();

    Bianhaohudun();
    for (const uint64_t bianhao : Hudunshunxu(true)) {
        if (H < 1) break;
        std::ptrdiff_t i = Zhaohudun(bianhao);
        if (i < 0) continue;
        Hudunlei& hudun = Hudunlist[static_cast<size_t>(i)];
        const int64_t l = std::min(hudun.Shuzhi, H);
        if (l < 1) continue;
        hudun.Shuzhi -= l;
        H -= l;
        // Absorbed amounts become illusory life; the catalogue fills the rest and
        // repeated absorptions add up.
        Tianjiabuff(std::make_shared<Zhuangtai>(
            Zhuangtaicanshu{.id = Zhuangtaiid::Xuhuanshengming, .mag = l, .kequsan = false}));
        i = Zhaohudun(bianhao);
        if (i < 0) continue;
        const Hudunlei& after = Hudunlist[static_cast<size_t>(i)];
        const Hudunlei::Weituo weituo = after.JipoWeituo;
        if (after.Shuzhi <= 0 && weituo) weituo(*this);
    }
    Yichukonghudun();
    return H;
}

void Shuxing::Siwang(const std::shared_ptr<Shuxing>& Gongjizhe, bool chufaxiaoguo) {
    // Drops and kill triggers happen once per death.
    if (!Cunhuo) return;
    const std::shared_ptr<Shuxing> self = weak_from_this().lock();

    _dqHP = 0;
    Cunhuo = false;
    if (chufaxiaoguo) {
        Chufajinengxiaoguo(Chufa::Siwang);
        if (_dqHP >= 1 && Cunhuo) {
            if (engine::Button* button = Juesebutton.Get()) button->interactable = true;
            return;
        }
    }
    if (Gongjizhe != nullptr) {
        std::vector<Fanhuishuju> kong;
        Gongjizhe->Chufajinengxiaoguo(Chufa::Jisha, Mubiao{self, &kong}, Gongjizhe);
    }
    Zhandou* zhandou = Zhandou::Instance();
    if (zhandou != nullptr) zhandou->Zhandoudiaoluo(self, Gongjizhe);
    if (!Chufacunhuowenben) {
        if (zhandou != nullptr) zhandou->Wenbengengxin(Name + (Wanjia ? "已经撤离" : "被击败了"));
        Chufacunhuowenben = true;
    }
    Cunhuo = false;
    if (engine::Button* button = Juesebutton.Get()) button->interactable = false;

    auto likai = [this](std::vector<std::shared_ptr<Shuxing>>& list) {
        const auto it = std::find_if(list.begin(), list.end(),
                                     [this](const std::shared_ptr<Shuxing>& s) { return s.get() == this; });
        if (it == list.end() || ListExtensions::Feikongshuliang(list) <= 1) return false;
        if (engine::Object* panel = Jibenxinxi.Get()) panel->SetActive(false);
        list.erase(it);
        return true;
    };
    if (Player* player = Player::Instance()) likai(player->shuxinglist);
    if (Enemy* enemy = Enemy::Instance();
        enemy != nullptr && likai(enemy->shuxinglist) && enemy->chuansongmenzhandou)
        std::erase_if(Save::Dangqiancundang().Chuansongmen.Enemylist,
                      [this](const std::shared_ptr<Shuxing>& s) { return s.get() == this; });
    if (zhandou != nullptr) zhandou->Paixu();
}

// ---- Healing. ----

Fanhuishuju Shuxing::Zhiliao(int64_t shuzhi, float baifenbi, bool zhiliaoxiaoguo, float zhiliaoxiuzheng,
                             bool huifump) {
    const std::shared_ptr<Shuxing> self = weak_from_this().lock();
    if (huifump) zhiliaoxiaoguo = false;
    const int64_t ji = huifump ? MP() : HP();
    const int64_t raw = Baohejisuan::Jia(shuzhi, engine::TruncToInt64(static_cast<float>(ji) * baifenbi));

    int64_t b = raw;
    if (!huifump && zhiliaoxiaoguo) {
        std::vector<Fanhuishuju> jieguo(1);
        jieguo.front().Yuanshizhiliao = raw;
        const Fanhuishuju R = Chufajinengxiaoguo(Chufa::Zhiliao, Mubiao{self, &jieguo});
        const float k = Zhiliaoxiaoguo + _linshiZhiliaoxiaoguo + zhiliaoxiuzheng;
        if (k <= 0.0f)
            b = raw < 0 ? raw : 0;
        else
            b = engine::TruncToInt64(((k * static_cast<float>(raw)) + static_cast<float>(R.Zhiliao)) *
                                     (1.0f + R.Jiacheng()));
    }

    int64_t yichu = 0;
    if (huifump) {
        std::vector<Fanhuishuju> jieguo(1);
        jieguo.front().Yuanshi = raw;
        Chufajinengxiaoguo(Chufa::Huifufali, Mubiao{self, &jieguo});
        const int64_t t = Baohejisuan::Jia(_dqMP, b);
        SetDQMP(t);
        const int64_t mp = MP();
        if (_dqMP >= mp) SetDQMP(std::max<int64_t>(mp, 0));
        yichu = b <= 0 ? 0 : std::max<int64_t>(0, t - _dqMP);
    } else if (b >= 0 || _dqHP > Baohejisuan::Cheng(b, -1)) {
        const int64_t jiu = _dqHP;
        SetDQHP(Baohejisuan::Jia(_dqHP, b));
        const int64_t hp = HP();
        if (_dqHP >= hp) SetDQHP(hp);
        yichu = b <= 0 ? 0 : std::max<int64_t>(0, Baohejisuan::Jia(jiu, b) - _dqHP);
    } else {
        Zaochengshanghai(Baohejisuan::Cheng(b, -1), ::Shanghaileixing::Shengmingliushi, nullptr);
    }

    UIgengxin();
    Fanhuishuju out;
    out.Yuanshi = raw;
    out.Shiji = b;
    out.Zhiliaoyichu = yichu;
    return out;
}

// ---- Shields. ----

int64_t Shuxing::Hudun() const {
    int64_t zong = 0;
    for (const Hudunlei& hudun : Hudunlist) zong = Baohejisuan::Jia(zong, hudun.Shuzhi);
    return zong;
}

void Shuxing::Tianjiahudun(int64_t shuzhi, int32_t time, bool xuhuanhudun, ::Hudunchixu chixu,
                           bool hudunjiacheng, Hudunlei::Weituo tianjiaweituo, Hudunlei::Weituo yichuweituo,
                           Hudunlei::Weituo jipoweituo) {
    if (hudunjiacheng) shuzhi = engine::TruncToInt64(Hudunjiacheng * static_cast<float>(shuzhi));
    Hudunlist.emplace_back(shuzhi, time, xuhuanhudun, chixu, tianjiaweituo, std::move(yichuweituo),
                           std::move(jipoweituo));
    Hudunlist.back().Bianhao = ++_hudunbianhao;
    if (tianjiaweituo) tianjiaweituo(*this);
    UIgengxin();
}

void Shuxing::Yichuhudun(const Hudunlei& hudun) {
    // A copy: the callback may change the list that holds the shield.
    const Hudunlei::Weituo weituo = hudun.Yichuweituo;
    if (weituo) weituo(*this);
}

void Shuxing::Gengxinhudun(bool zhandoujieshu) {
    Bianhaohudun();
    std::vector<uint64_t> daoxu;
    for (auto it = Hudunlist.rbegin(); it != Hudunlist.rend(); ++it) daoxu.push_back(it->Bianhao);
    for (const uint64_t bianhao : daoxu) {
        const std::ptrdiff_t i = Zhaohudun(bianhao);
        if (i < 0) continue;
        Hudunlei& hudun = Hudunlist[static_cast<size_t>(i)];
        bool yichu = false;
        switch (hudun.Chixu) {
            case ::Hudunchixu::Wu:
                hudun.Time = Baohejisuan::Int32(static_cast<int64_t>(hudun.Time) - 1);
                yichu = hudun.Time < 1;
                break;
            case ::Hudunchixu::Zhandoujieshuqingkong:
                hudun.Time = Baohejisuan::Int32(static_cast<int64_t>(hudun.Time) - 1);
                yichu = hudun.Time < 1 || zhandoujieshu;
                break;
            case ::Hudunchixu::Baoliu:
                if (zhandoujieshu) hudun.Time = Baohejisuan::Int32(static_cast<int64_t>(hudun.Time) - 1);
                yichu = hudun.Time <= 0;
                break;
            default:  // permanent, and any rule this build does not know
                break;
        }
        if (!yichu) continue;
        Yichuhudun(hudun);
        const std::ptrdiff_t j = Zhaohudun(bianhao);
        if (j >= 0) Hudunlist.erase(Hudunlist.begin() + j);
    }

    // Illusory life lasts only while an illusory shield holds something.
    for (const Hudunlei& hudun : Hudunlist)
        if (hudun.Xuhuanhudun && hudun.Shuzhi > 0) return;
    for (auto it = Zhuangtailist.rbegin(); it != Zhuangtailist.rend(); ++it) {
        if (*it == nullptr || (*it)->Id != Zhuangtaiid::Xuhuanshengming) continue;
        (*it)->Mag = 0;
        (*it)->Qingchu = true;
        Yichubuff();
        return;
    }
}

void Shuxing::Bianhaohudun() {
    for (Hudunlei& hudun : Hudunlist)
        if (hudun.Bianhao == 0) hudun.Bianhao = ++_hudunbianhao;
}

std::ptrdiff_t Shuxing::Zhaohudun(uint64_t bianhao) const {
    for (size_t i = 0; i < Hudunlist.size(); ++i)
        if (Hudunlist[i].Bianhao == bianhao) return static_cast<std::ptrdiff_t>(i);
    return -1;
}

std::vector<uint64_t> Shuxing::Hudunshunxu(bool xuhuan) const {
    std::vector<const Hudunlei*> shunxu;
    for (const Hudunlei& hudun : Hudunlist)
        if (hudun.Xuhuanhudun == xuhuan) shunxu.push_back(&hudun);
    std::stable_sort(shunxu.begin(), shunxu.end(),
                     [](const Hudunlei* a, const Hudunlei* b) { return a->Time < b->Time; });
    std::vector<uint64_t> out;
    out.reserve(shunxu.size());
    for (const Hudunlei* hudun : shunxu) out.push_back(hudun->Bianhao);
    return out;
}

void Shuxing::Yichukonghudun() {
    Bianhaohudun();
    std::vector<uint64_t> kong;
    for (auto it = Hudunlist.rbegin(); it != Hudunlist.rend(); ++it)
        if (it->Shuzhi <= 0) kong.push_back(it->Bianhao);
    for (const uint64_t bianhao : kong) {
        std::ptrdiff_t i = Zhaohudun(bianhao);
        if (i < 0) continue;
        Yichuhudun(Hudunlist[static_cast<size_t>(i)]);
        i = Zhaohudun(bianhao);
        if (i >= 0) Hudunlist.erase(Hudunlist.begin() + i);
    }
}

// ---- Control. ----

void Shuxing::Tianjiakongzhi(float jilv, int32_t time, ::Kongzhileixing kongzhileixing) {
    // Resistance below 0 counts as none: at -100 the chance would divide by zero,
    // and below it the chance would turn negative.
    const float r = std::max(kongzhikangxing + _linshiKongzhikangxing, 0.0f);
    const float p = 100.0f / (r + 100.0f) * jilv;
    const float u = engine::Random::Value();
    if (!(u < p)) return;

    SetLinshiKongzhikangxing(_linshiKongzhikangxing + 50.0f * static_cast<float>(time));
    int32_t id = -1;
    switch (kongzhileixing) {
        case ::Kongzhileixing::Xuanyun:
            id = Zhuangtaiid::Xuanyun;
            break;
        case ::Kongzhileixing::Bingdong:
            id = Zhuangtaiid::Bingdong;
            break;
        default:
            return;
    }
    Tianjiabuff(std::make_shared<Zhuangtai>(
        Zhuangtaicanshu{.id = id, .time = time, .chixu = false, .wenbenxianshi = ::Wenbenxianshi::Time}));
}

// ---- Ammunition. ----

void Shuxing::SetShengyuzidan(int32_t v) {
    _shengyuzidan = std::max(v, 0);
    if (_shengyuzidan == 0) Zidanid = -1;
}

void Shuxing::SetZidanshangxian(int32_t v) {
    // Only the gunner has a magazine.
    if (Id == Renwuid::Xialuo) _zidanshangxian = v;
}

namespace {

// The first stack of `id` in the current world's bag with at least 1 left.
Wupinshuxing* Diyiduizidan(int32_t id) {
    if (id < 0) return nullptr;
    Wupin* wupin = Wupin::Instance();
    if (wupin == nullptr) return nullptr;
    for (Wupinshuxing& entry : wupin->Wupinlist())
        if (entry.Id == id && entry.Shuliang.Value() >= 1) return &entry;
    return nullptr;
}

}  // namespace

Wupinshuxing* Shuxing::Dangqianzidan() {
    Wupinshuxing* zidan = Diyiduizidan(Zidanid);
    if (zidan == nullptr) Zidanid = -1;
    return zidan;
}

void Shuxing::Zhuangtianzidan(int32_t id, bool jieshuhuihe, bool xianshiwenben) {
    // Held to the end: the hand-on may end the fight and drop the unit's side.
    const std::shared_ptr<Shuxing> zishen = weak_from_this().lock();
    if (Zhudongjineng* zhudong = Zhudongjineng::Instance()) zhudong->Guanbiteshujineng();
    Zhandou* zhandou = Zhandou::Instance();
    // Asked to load nothing with nothing loaded: the player is told and keeps the turn.
    const bool tishi = id == -1 && Zidanid == -1 && xianshiwenben;
    if (tishi && zhandou != nullptr) zhandou->Xianshitishi("无子弹", nullptr);

    const Wupinshuxing* zidan = tishi ? nullptr : Diyiduizidan(id);
    // A unit without a magazine loads nothing, and an empty gun leaves the slot nothing
    // to remember.
    const int64_t fa = zidan != nullptr ? std::min<int64_t>(zidan->Shuliang.Value(), _zidanshangxian) : 0;
    if (fa >= 1) {
        Zidanid = id;
        Save::Dangqiancundang().Zidanid = id;
        SetShengyuzidan(static_cast<int32_t>(fa));
    } else {
        SetShengyuzidan(0);
        Save::Dangqiancundang().Zidanid = -1;
    }
    if (jieshuhuihe && !tishi) {
        if (zhandou != nullptr && zishen) zhandou->Xiayibuxingdong(zishen);
        UIgengxin();
    }
    Zidangengxin();
}

int64_t Shuxing::Xiaohaozidan(Wupinshuxing* zidan, int32_t index) {
    if (zidan == nullptr) return 0;
    const int64_t you = zidan->Shuliang.Value();
    const int64_t n = std::max<int64_t>(0, std::min<int64_t>({index, _shengyuzidan, you}));
    const int32_t id = zidan->Id;

    // The bag takes stack after stack in its order, so the stacks of this id ahead of
    // the given one are spent first; what the given stack keeps is known now, before
    // the bag changes.
    int64_t qianmian = 0;
    if (Wupin* wupin = Wupin::Instance()) {
        for (const Wupinshuxing& entry : wupin->Wupinlist()) {
            if (&entry == zidan) break;
            if (entry.Id == id)
                qianmian = Baohejisuan::Jia(qianmian, std::max<int64_t>(entry.Shuliang.Value(), 0));
        }
    }
    const int64_t shengyu = you - std::max<int64_t>(0, n - qianmian);

    SetShengyuzidan(static_cast<int32_t>(_shengyuzidan - n));
    if (shengyu <= 0) Zidanid = -1;
    // `zidan` may leave the bag here: it is not read again.
    if (n > 0) {
        if (Wupin* wupin = Wupin::Instance()) wupin->Xiaohaowupin(id, n, -1);
    }
    Zidangengxin();
    return n;
}

void Shuxing::Zidangengxin() {
    engine::Text* text = Teshutext.Get();
    if (text == nullptr) return;
    if (Zidanid == -1) {
        text->text = engine::Format::Compose("子弹:0/{0}", _zidanshangxian);
        return;
    }
    std::string name;
    if (Wupin* wupin = Wupin::Instance())
        if (const Wupinshuxing* row = wupin->Chaxun(Zidanid)) name = row->Name;
    text->text = engine::Format::Compose("{0}:{1}/{2}", name, _shengyuzidan, _zidanshangxian);
}

void Shuxing::SetWendushangxian(int64_t v) {
    if (Id != Renwuid::Jin) return;
    _wendushangxian = v;
    Wendugengxin();
}

void Shuxing::Tigaowendu(int64_t shuzhi) {
    const int64_t shangxian = _wendushangxian;
    if (shangxian <= 0) return;
    if (shuzhi > 0) shuzhi = Trunc(Wenduxiaolv * static_cast<float>(shuzhi));
    const int64_t he = Baohejisuan::Jia(Wendu, shuzhi);
    const int64_t fu = Baohejisuan::Cheng(Wendu, -1);
    const int64_t d = he > shangxian ? Baohejisuan::Jia(shangxian, fu) : he < 0 ? fu : shuzhi;

    // Talent 42 makes each point of heat worth more.
    constexpr int32_t kReliangtianfu = 42;
    const int32_t L = Huoqutianfudengji(kReliangtianfu);
    const float lv = L <= 0 ? 0.00005f : 0.00001f * static_cast<float>(L) + 0.00005f;
    const float p = lv * static_cast<float>(d);
    for (const shuxingleixing leixing :
         {shuxingleixing::Atk, shuxingleixing::Mag, shuxingleixing::Def, shuxingleixing::Res,
          shuxingleixing::Hph, shuxingleixing::Mph, shuxingleixing::Hjct, shuxingleixing::Fsct})
        Biandongshuxing(leixing, 0, p, false, 1, false, false);
    // 火魂强化 adds the same share to the damage amplification.
    const bool huohun = std::any_of(
        Beidongjinenglist.begin(), Beidongjinenglist.end(),
        [](const std::shared_ptr<Jineng>& j) { return j != nullptr && j->Id == Jinengid::Huohunqianghua; });
    if (huohun) Biandongshuxing(shuxingleixing::Zengshang, 0, p, false, 1, false, false);

    Wendu = Baohejisuan::Jia(Wendu, d);
    Wendugengxin();
}

void Shuxing::Wendugengxin() {
    if (_wendushangxian <= 0) return;
    if (engine::Text* text = Teshutext.Get())
        text->text = engine::Format::Compose("热能:{0}/{1}", Wendu, _wendushangxian);
}

// ---- Card suits. ----

namespace {

constexpr int32_t kHuase[] = {Zhuangtaiid::Hongtao, Zhuangtaiid::Heitao, Zhuangtaiid::Fangkuai,
                              Zhuangtaiid::Meihua};
// Talent 75 makes a new suit set off the other three.
constexpr int32_t kHuasetianfu = 75;

bool Shihuase(int32_t id) {
    return std::find(std::begin(kHuase), std::end(kHuase), id) != std::end(kHuase);
}

// The enemies alive now, as a snapshot: an effect may kill one, and a dying enemy leaves
// the live list.
std::vector<std::shared_ptr<Shuxing>> Cunhuodiren() {
    std::vector<std::shared_ptr<Shuxing>> out;
    const Enemy* enemy = Enemy::Instance();
    if (enemy == nullptr) return out;
    for (const std::shared_ptr<Shuxing>& d : enemy->shuxinglist)
        if (d != nullptr && d->Cunhuo) out.push_back(d);
    return out;
}

}  // namespace

int32_t Shuxing::Dangqianhuase() const {
    for (const std::shared_ptr<Zhuangtai>& z : Zhuangtailist)
        if (z != nullptr && !z->Qingchu && Shihuase(z->Id)) return z->Id;
    return 0;
}

void Shuxing::Chouhuase() {
    const int32_t dangqian = Dangqianhuase();
    std::vector<int32_t> houxuan;
    for (const int32_t id : kHuase)
        if (id != dangqian) houxuan.push_back(id);

    for (const std::shared_ptr<Zhuangtai>& z : Zhuangtailist)
        if (z != nullptr && Shihuase(z->Id)) z->Qingchu = true;
    Yichubuff();

    const int32_t xin =
        houxuan[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(houxuan.size())))];
    // The card hero keeps its suit from fight to fight; anyone else loses it.
    const Zhuangtaiyongjiu yongjiu =
        Id == Renwuid::Huanqi ? Zhuangtaiyongjiu::Chixu : Zhuangtaiyongjiu::Qingkong;
    Tianjiabuff(std::make_shared<Zhuangtai>(Zhuangtaicanshu{.id = xin,
                                                            .mag = 0,
                                                            .time = 1,
                                                            .chixu = true,
                                                            .yongjiu = yongjiu,
                                                            .buxianshiwenben = true,
                                                            .kequsan = true,
                                                            .gongjizhe = weak_from_this()}));
    if (Huoqutianfudengji(kHuasetianfu) > 0) Chufahuasequanbu(xin);
}

void Shuxing::Chufahuasequanbu(int32_t dangqianhuase) {
    using Xiaoguo = void (Shuxing::*)();
    struct Hang {
        int32_t id;
        Xiaoguo xiaoguo;
    };
    static constexpr Hang kXiaoguo[] = {{Zhuangtaiid::Hongtao, &Shuxing::Hongtao},
                                        {Zhuangtaiid::Heitao, &Shuxing::Heitao},
                                        {Zhuangtaiid::Fangkuai, &Shuxing::Fangkuai},
                                        {Zhuangtaiid::Meihua, &Shuxing::Meihua}};
    for (const Hang& h : kXiaoguo)
        if (h.id != dangqianhuase) (this->*h.xiaoguo)();
}

void Shuxing::Hongtao() {
    const int64_t shanghai = Trunc(0.2f * static_cast<float>(HP()));
    if (shanghai < 1) return;
    const std::shared_ptr<Shuxing> self = weak_from_this().lock();
    for (const std::shared_ptr<Shuxing>& d : Cunhuodiren())
        if (d->Cunhuo) d->Zaochengshanghai(shanghai, ::Shanghaileixing::Zhenshi, self);
}

void Shuxing::Heitao() {
    for (const std::shared_ptr<Shuxing>& d : Cunhuodiren())
        if (d->Cunhuo)
            d->Tianjiabuff(
                std::make_shared<Zhuangtai>(Zhuangtaicanshu{.id = Zhuangtaiid::Mianshangxiajiang,
                                                            .mag = 50,
                                                            .time = 1,
                                                            .chixu = true,
                                                            .zhuangtaidiejia = Zhuangtaidiejia::Qiangdudiejia,
                                                            .kequsan = true,
                                                            .wenbenxianshi = Wenbenxianshi::Mag,
                                                            .gongjizhe = weak_from_this()}));
}

void Shuxing::Fangkuai() {
    const int64_t queshi = Baohejisuan::Jia(HP(), Baohejisuan::Cheng(_dqHP, -1));
    if (queshi >= 1) Tianjiahudun(queshi, 6, false, ::Hudunchixu::Zhandoujieshuqingkong, true);
}

void Shuxing::Meihua() {
    for (const std::shared_ptr<Shuxing>& d : Cunhuodiren())
        if (d->Cunhuo) d->Tianjiakongzhi(1.0f, 3, ::Kongzhileixing::Xuanyun);
}
