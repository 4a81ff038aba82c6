#include "effects/Fanyingzhuangtai.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/Zhandou.h"
#include "core/Baohejisuan.h"
#include "core/Fanhuishuju.h"
#include "core/Renwuid.h"
#include "core/Shuxing.h"
#include "effects/Zhuangtaiid.h"
#include "effects/Zhuangtaizhixing.h"

namespace Fanyingzhuangtai {

namespace {

using B = Baohejisuan;

void Rizhi(std::string_view hang) {
    if (Zhandou* zhandou = Zhandou::Instance()) zhandou->Wenbengengxin(hang);
}

// The attack's target while it can still be hit. A target whose death has completed is
// refused by the damage step, so a status that pays or spends for an extra hit on it
// would pay for nothing: for those statuses it is no target.
std::shared_ptr<Shuxing> Huomubiao(const Zhuangtaizhixing& zx) {
    const std::shared_ptr<Shuxing>& mubiao = zx.mubiao.Danwei;
    return mubiao != nullptr && mubiao->Cunhuo ? mubiao : nullptr;
}

// The pair's records, copied: the damage a handler deals fires the bus again, and the
// borrowed list must not be walked while that happens.
std::vector<Fanhuishuju> Jilu(const Zhuangtaizhixing& zx) {
    return zx.mubiao.Jieguo != nullptr ? *zx.mubiao.Jieguo : std::vector<Fanhuishuju>{};
}

// The split extra damage of 怒火 and 愤怒: Mag / n to the target per result, in each
// result's type, merged and handed back. An empty list is no list: nothing to split.
// Answers whether it dealt the split.
bool Fentan(Zhuangtaizhixing& zx) {
    const std::shared_ptr<Shuxing> mubiao = Huomubiao(zx);
    const std::vector<Fanhuishuju> jilu = Jilu(zx);
    if (mubiao == nullptr || jilu.empty()) return false;
    const int64_t fen = zx.z.Mag / static_cast<int64_t>(jilu.size());
    std::vector<Fanhuishuju> jieguo;
    for (const Fanhuishuju& r : jilu)
        jieguo.push_back(zx.Shanghai(mubiao, {.shuzhi = fen, .leixing = r.Shanghaileixing}));
    zx.Fanhui(Shuxing::Hebingfanhuizhi(jieguo));
    return true;
}

// What a heal-reducing status takes from the heal: the sum of `jian` over the records.
// Only a heal of at least 1 counts: regeneration heals by a negative amount under
// fatigue, and taking "the smaller of the two" from it would turn the life loss back.
template <class Jian>
void Jianzhiliao(Zhuangtaizhixing& zx, Jian jian) {
    if (zx.mubiao.Danwei == nullptr || zx.mubiao.Jieguo == nullptr) return;
    int64_t he = 0;
    for (const Fanhuishuju& r : *zx.mubiao.Jieguo)
        if (r.Yuanshizhiliao >= 1) he = B::Jia(he, std::min(jian(r.Yuanshizhiliao), r.Yuanshizhiliao));
    Fanhuishuju f;
    f.Zhiliao = B::Cheng(he, -1);
    zx.Fanhui(f);
}

// 不死 and 复活 act only on a death in progress; the first in the list revives and the
// second then finds the unit alive.
bool Zhengzaisiwang(const Zhuangtaizhixing& zx) {
    return zx.z.Mag >= 1 && zx.jichu->DQHP() <= 0 && !zx.jichu->Cunhuo;
}

struct Ewaigongjihang {
    int32_t id;
    Shanghaileixing leixing;
};

constexpr Ewaigongjihang kEwaigongji[] = {
    {Zhuangtaiid::Wuligongji, Shanghaileixing::Wuli},
    {Zhuangtaiid::Fashugongji, Shanghaileixing::Fashu},
    {Zhuangtaiid::Zhenshigongji, Shanghaileixing::Zhenshi},
};

struct Huasehang {
    int32_t id;
    void (Shuxing::*xiaoguo)();
};

constexpr Huasehang kHuase[] = {
    {Zhuangtaiid::Hongtao, &Shuxing::Hongtao},
    {Zhuangtaiid::Heitao, &Shuxing::Heitao},
    {Zhuangtaiid::Fangkuai, &Shuxing::Fangkuai},
    {Zhuangtaiid::Meihua, &Shuxing::Meihua},
};

}  // namespace

void Chanrao(Zhuangtaizhixing& zx) {
    // Its stacks are its Time: the longer it holds, the harder an attack pulls.
    const float f = zx.z.Time < 2 ? 1.0f : 0.2f * static_cast<float>(zx.z.Time) + 0.8f;
    const Fanhuishuju r =
        zx.Shanghai(zx.jichu, {.shuzhi = Zhuangtaizhixing::Quzheng(f * static_cast<float>(zx.z.Mag)),
                               .leixing = Shanghaileixing::Wuli});
    zx.z.Time = B::Int32(static_cast<int64_t>(zx.z.Time) - 3);
    Rizhi("缠绕造成" + std::to_string(r.Shiji) + "点伤害");
}

void Shengguang(Zhuangtaizhixing& zx) {
    const std::shared_ptr<Shuxing>& mubiao = zx.mubiao.Danwei;
    if (mubiao == nullptr || zx.mubiao.Jieguo == nullptr) return;
    const bool wangling = std::find(mubiao->Zhonglei.begin(), mubiao->Zhonglei.end(), Xilie::wangling) !=
                          mubiao->Zhonglei.end();
    std::vector<Fanhuishuju> jieguo;
    for (const Fanhuishuju& r : Jilu(zx)) {
        const float mag = static_cast<float>(zx.z.Mag);
        const float f = !wangling                                         ? 0.0f
                        : r.Shanghaileixing == Shanghaileixing::Guangming ? mag * 0.1f
                                                                          : mag * 0.01f;
        // A 0 amount still goes through the damage step, as every extra hit does.
        jieguo.push_back(
            zx.Shanghai(mubiao, {.shuzhi = Zhuangtaizhixing::Quzheng(f * static_cast<float>(r.Shiji)),
                                 .leixing = r.Shanghaileixing}));
    }
    zx.Fanhui(Shuxing::Hebingfanhuizhi(jieguo));
}

void Xuenu(Zhuangtaizhixing& zx) {
    const std::shared_ptr<Shuxing> mubiao = Huomubiao(zx);
    if (mubiao == nullptr || zx.mubiao.Jieguo == nullptr) return;
    for (const Fanhuishuju& r : Jilu(zx)) {
        if (!r.Gongjixiaoguo) continue;
        // The target may have died from the previous result's extra hit.
        if (!mubiao->Cunhuo) return;
        const int64_t xiaohao = Zhuangtaizhixing::Quzheng(static_cast<float>(zx.jichu->DQHP()) *
                                                          static_cast<float>(zx.z.Time) / 100.0f);
        zx.Shanghai(zx.jichu,
                    {.shuzhi = xiaohao, .leixing = Shanghaileixing::Shengmingliushi, .wushihudun = true});
        zx.Shanghai(mubiao, {.shuzhi = B::Cheng(zx.z.Mag, xiaohao) / 100, .leixing = Shanghaileixing::Wuli});
    }
}

void Qianglisheji(Zhuangtaizhixing& zx) {
    // Listed for arrival too, where it has nothing to shoot at.
    if (zx.chufa != Chufa::Gongji) return;
    const std::shared_ptr<Shuxing> mubiao = Huomubiao(zx);
    if (mubiao == nullptr) return;
    const float xiaohao = static_cast<float>(zx.jichu->MP()) * 0.01f + 10.0f;
    if (xiaohao > static_cast<float>(zx.jichu->DQMP())) return;
    zx.Shanghai(mubiao, {.shuzhi = Zhuangtaizhixing::Quzheng(static_cast<float>(zx.z.Mag) *
                                                             static_cast<float>(zx.jichu->DQATK()) / 100.0f),
                         .leixing = Shanghaileixing::Wuli});
    zx.Zhiliao({.shuzhi = B::Cheng(Zhuangtaizhixing::Quzheng(xiaohao), -1), .huifump = true});
}

void Ewaigongji(Zhuangtaizhixing& zx) {
    const std::shared_ptr<Shuxing> mubiao = Huomubiao(zx);
    if (mubiao == nullptr) return;
    for (const Ewaigongjihang& hang : kEwaigongji) {
        if (hang.id != zx.z.Id) continue;
        zx.Shanghai(mubiao, {.shuzhi = zx.z.Mag, .leixing = hang.leixing});
        zx.z.Mag = 0;
        return;
    }
}

void Nuhuo(Zhuangtaizhixing& zx) {
    if (Fentan(zx)) zx.Jianban();
}

void Fennu(Zhuangtaizhixing& zx) {
    Fentan(zx);
    // Fed also by an attack without a target.
    zx.Paidui(
        {.id = Zhuangtaiid::Nuhuo, .mag = Zhuangtaizhixing::Quzheng(static_cast<float>(zx.z.Mag) * 0.1f)});
}

void Xuhuanshanghai(Zhuangtaizhixing& zx) {
    if (zx.jichu->DQHP() > zx.z.Mag) return;
    // Set, not dealt: the pending hit then lands on a unit at 0 and decides its death.
    zx.jichu->SetDQHP(0);
    zx.z.Mag = 0;
}

void Cuiruo(Zhuangtaizhixing& zx) {
    float s = 1.0f;
    bool bujianban = false;
    const std::vector<std::shared_ptr<Zhuangtai>> liebiao = zx.jichu->Zhuangtailist;
    for (const std::shared_ptr<Zhuangtai>& q : liebiao) {
        if (q == nullptr) continue;
        // Only a 强效脆弱 with stacks left keeps these stacks; the one it spends to 0 is
        // flagged, so it keeps nothing more before it leaves.
        if (q->Id == Zhuangtaiid::Qiangxiaocuiruo && q->Mag >= 1 && !q->Qingchu) {
            q->Mag -= 1;
            if (q->Mag <= 0) q->Qingchu = true;
            bujianban = true;
        } else if (q->Id == Zhuangtaiid::Shanghen) {
            s = 1.0f + 0.02f * static_cast<float>(q->Mag);
            break;
        }
    }
    const std::vector<Fanhuishuju> jilu = Jilu(zx);
    if (zx.mubiao.Danwei == nullptr || jilu.empty()) return;
    const float fen = s * static_cast<float>(zx.z.Mag) / static_cast<float>(jilu.size());
    for (std::size_t i = 0; i < jilu.size(); ++i) {
        Fanhuishuju f;
        f.Yuanshi = Zhuangtaizhixing::Quzheng(fen);
        zx.Fanhui(f);
    }
    if (!bujianban) zx.Jianban();
}

void Huanguangjiandun(Zhuangtaizhixing& zx) {
    if (zx.mubiao.Jieguo == nullptr) return;
    int64_t zong = 0;
    for (Fanhuishuju& r : *zx.mubiao.Jieguo) {
        if (r.Yuanshi < 1) continue;
        const int64_t shangxian = Zhuangtaizhixing::Quzheng(static_cast<float>(zx.Shiyingjiacheng()) * 0.5f +
                                                            static_cast<float>(zx.jichu->HP()) * 0.05f);
        const int64_t jian = std::min(r.Yuanshi, shangxian);
        r.Yuanshi = B::Jia(r.Yuanshi, B::Cheng(jian, -1));
        zong = B::Jia(zong, jian);
        zx.z.Mag -= 1;
        if (zx.z.Mag <= 0) break;
    }
    if (zong < 1) return;
    Fanhuishuju f;
    f.Yuanshi = B::Cheng(zong, -1);
    zx.Fanhui(f);
}

void Shengdun(Zhuangtaizhixing& zx) {
    if (zx.mubiao.Jieguo == nullptr) return;
    int64_t he = 0;
    for (Fanhuishuju& r : *zx.mubiao.Jieguo) {
        if (r.Yuanshi < 1) continue;
        he = B::Jia(he, r.Yuanshi);
        r.Yuanshi = 0;
        zx.z.Mag -= 1;
        if (zx.z.Mag <= 0) break;
    }
    if (he < 1) return;
    Fanhuishuju f;
    f.Yuanshi = B::Cheng(he, -1);
    zx.Fanhui(f);
}

void Leidianhuti(Zhuangtaizhixing& zx) {
    if (zx.chufa == Chufa::Liji) {
        zx.Yingyongyici({.leixing = shuxingleixing::Jianshang, .baifenbi = 0.8f});
        return;
    }
    const std::shared_ptr<Shuxing> gongjizhe = zx.mubiao.Danwei;
    if (gongjizhe == nullptr || zx.mubiao.Jieguo == nullptr || zx.z.Mag < 1) return;
    for (const Fanhuishuju& r : Jilu(zx)) {
        // A reflected hit is not answered again, or two such units would shock each
        // other for ever.
        if (r.Yuanshi < 1 || r.Fanshang) continue;
        zx.Shanghai(gongjizhe, {.shuzhi = zx.z.Mag,
                                .leixing = Shanghaileixing::Leidian,
                                .gongjizhe = zx.jichu,
                                .fanshang = true});
        gongjizhe->Tianjiabuff(std::make_shared<Zhuangtai>(
            Zhuangtaicanshu{.id = Zhuangtaiid::Yinlei, .mag = 1, .gongjizhe = zx.jichu}));
    }
}

void Zuzhou(Zhuangtaizhixing& zx) {
    Jianzhiliao(
        zx, [](int64_t zhiliao) { return Zhuangtaizhixing::Quzheng(static_cast<float>(zhiliao) * 0.99f); });
}

void Zhongshang(Zhuangtaizhixing& zx) {
    if (zx.chufa == Chufa::Xingdongjieshu) {
        zx.Jianban();
        return;
    }
    const int64_t mag = zx.z.Mag;
    Jianzhiliao(zx, [mag](int64_t) { return mag; });
}

void Zhiliaoyizhi(Zhuangtaizhixing& zx) {
    const int64_t mag = zx.z.Mag;
    Jianzhiliao(zx, [mag](int64_t) { return mag; });
}

void Busi(Zhuangtaizhixing& zx) {
    if (!Zhengzaisiwang(zx)) return;
    zx.jichu->SetDQHP(1);
    zx.jichu->Cunhuo = true;
    zx.z.Mag -= 1;
    Rizhi(zx.jichu->Name + "触发不死效果");
}

void Fuhuo(Zhuangtaizhixing& zx) {
    if (!Zhengzaisiwang(zx)) return;
    if (zx.z.Mag >= 100) {
        zx.Zhiliao({.baifenbi = 1.0f});
        zx.z.Mag -= 100;
    } else {
        zx.Zhiliao({.baifenbi = static_cast<float>(zx.z.Mag) * 0.01f});
        zx.z.Mag = 0;
    }
    zx.jichu->Cunhuo = true;
    Rizhi(zx.jichu->Name + "触发复活效果");
}

void Binsi(Zhuangtaizhixing& zx) {
    if (zx.jichu->DQHP() >= 1) zx.z.Qingchu = true;
}

void Xuhuanshengming(Zhuangtaizhixing& zx) {
    if (zx.z.Mag < 1) return;
    int64_t he = 0;
    for (const Hudunlei& hudun : zx.jichu->Hudunlist)
        if (hudun.Xuhuanhudun && hudun.Shuzhi >= 1) he = B::Jia(he, hudun.Shuzhi);
    if (he != 0) return;
    // The last illusory shield is gone: the life it lent is taken back.
    const int64_t x = zx.z.Mag;
    zx.z.Mag = 0;
    zx.Shanghai(zx.jichu, {.shuzhi = x, .leixing = Shanghaileixing::Shengmingliushi});
}

void Yinlei(Zhuangtaizhixing& zx) {
    if (zx.z.Mag < 6) return;
    zx.z.Mag -= 6;
    zx.Shanghai(zx.jichu, {.shuzhi = Zhuangtaizhixing::Quzheng(static_cast<float>(zx.jichu->HP()) * 0.2f),
                           .leixing = Shanghaileixing::Leidian,
                           .gongjizhe = zx.jichu,
                           .fanshang = true});
}

void Huase(Zhuangtaizhixing& zx) {
    // The card hero's suits act the moment they arrive; everyone else's wait for the next
    // fight's start.
    if (zx.chufa == Chufa::Liji && zx.jichu->Id != Renwuid::Huanqi) return;
    for (const Huasehang& hang : kHuase)
        if (hang.id == zx.z.Id) ((*zx.jichu).*hang.xiaoguo)();
}

}  // namespace Fanyingzhuangtai
