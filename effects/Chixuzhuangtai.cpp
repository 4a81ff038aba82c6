/*
 * Carries out one run of one status on its owner: damage, heals or attribute changes, worked out
 * from the status's Mag and the owner's figures. Where several ids share a handler, a table row,
 * the id itself or the status's damage type tells them apart. Each handler gets a
 * Zhuangtaizhixing, whose operations deliver the result; state that must last to the next run is
 * written back into the status z. Much of the damage is scaled by zx.k, the owner's
 * damage-over-time factor, and a hit is sent before the stacks are halved.
 */
#include "effects/Chixuzhuangtai.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/Baohejisuan.h"
#include "core/GameData.h"
#include "core/Jisuan.h"
#include "core/Renwuid.h"
#include "core/Save.h"
#include "core/Shuxing.h"
#include "effects/Zhuangtaiid.h"
#include "effects/Zhuangtaizhixing.h"
#include "engine/Log.h"
#include "skills/Jinengjisuan.h"

namespace Chixuzhuangtai {
namespace {

using L = shuxingleixing;

// The white and the black witch forms spare their drawback for this talent of this hero.
constexpr int32_t kMonvtianfu = 39;

int64_t Quzheng(float x) {
    return Zhuangtaizhixing::Quzheng(x);
}

float F(int64_t x) {
    return static_cast<float>(x);
}

// Gongjizhe is a weak link: once the source unit is gone this gives null, and the hit goes out
// without an attacker.
std::shared_ptr<Shuxing> Laiyuan(const Zhuangtaizhixing& zx) {
    return zx.z.Gongjizhe.lock();
}

// The first status `id` of the owner's live list (a status added during this walk
// counts) that is not flagged, or none.
std::shared_ptr<Zhuangtai> Diyige(const Shuxing& jichu, int32_t id, bool hanbiaoji) {
    // hanbiaoji lets a flagged entry match too. Liuxue asks for that; Chixushanghai does not, so a
    // protecting status that has lost its last stack no longer protects.
    for (const std::shared_ptr<Zhuangtai>& z : jichu.Zhuangtailist)
        if (z != nullptr && z->Id == id && (hanbiaoji || !z->Qingchu)) return z;
    return nullptr;
}

// Damage of the stacks each action: whether the damage-over-time factor applies, whether
// shields are passed, the status that spares the halving by losing a stack of its own,
// and whether the stacks halve at all.
struct Chixushanghaihang {
    int32_t id;
    bool yinzi;
    bool wushihudun;
    int32_t baoceng;  // -1: none
    bool jianban;
};
constexpr Chixushanghaihang kChixushanghai[] = {
    {.id = Zhuangtaiid::Zhongdu, .yinzi = true, .wushihudun = true, .baoceng = -1, .jianban = true},
    {.id = Zhuangtaiid::Dongshang,
     .yinzi = true,
     .wushihudun = false,
     .baoceng = Zhuangtaiid::Hanshuang,
     .jianban = true},
    {.id = Zhuangtaiid::Ranshao,
     .yinzi = true,
     .wushihudun = false,
     .baoceng = Zhuangtaiid::Chiyan,
     .jianban = true},
    {.id = Zhuangtaiid::Ronghua, .yinzi = true, .wushihudun = false, .baoceng = -1, .jianban = false},
    {.id = Zhuangtaiid::Dianliao, .yinzi = false, .wushihudun = true, .baoceng = -1, .jianban = true},
};

// One attribute moved by D: the kind, flat or D x yinzi as a fraction, and the sign.
struct Shuxinghang {
    int32_t id;
    Dbiandong biandong;
};
// Xuruo with D 10 gives 10 x 0.01 = 0.1, taken off Zengshang by the sign. Mianshangxiajiang
// carries its minus in yinzi instead.
constexpr Shuxinghang kShuxing[] = {
    {Zhuangtaiid::Mofadun, {.leixing = L::Res}},
    {Zhuangtaiid::Longzhili, {.leixing = L::Zengshang, .baifenbi = true, .yinzi = 0.05f}},
    {Zhuangtaiid::Xuruo, {.leixing = L::Zengshang, .baifenbi = true, .yinzi = 0.01f, .xiuzheng = -1}},
    {Zhuangtaiid::Gongjixiajiang, {.leixing = L::Atk, .xiuzheng = -1}},
    {Zhuangtaiid::Gongjishangsheng, {.leixing = L::Atk}},
    {Zhuangtaiid::Fashuqiangduxiajiang, {.leixing = L::Mag, .xiuzheng = -1}},
    {Zhuangtaiid::Fashuqiangdushangsheng, {.leixing = L::Mag}},
    {Zhuangtaiid::Fangyuxiajiang, {.leixing = L::Def, .xiuzheng = -1}},
    {Zhuangtaiid::Fangyushangsheng, {.leixing = L::Def}},
    {Zhuangtaiid::Fashukangxingxiajiang, {.leixing = L::Res, .xiuzheng = -1}},
    {Zhuangtaiid::Fashukangxingshangsheng, {.leixing = L::Res}},
    {Zhuangtaiid::Shanghaixiajiang,
     {.leixing = L::Zengshang, .baifenbi = true, .yinzi = 0.01f, .xiuzheng = -1}},
    {Zhuangtaiid::Shanghaishangsheng, {.leixing = L::Zengshang, .baifenbi = true, .yinzi = 0.01f}},
    {Zhuangtaiid::Mianshangxiajiang, {.leixing = L::Jianshang, .baifenbi = true, .yinzi = -0.01f}},
    {Zhuangtaiid::Mianshangshangsheng, {.leixing = L::Jianshang, .baifenbi = true, .yinzi = 0.01f}},
    {Zhuangtaiid::Jiasu, {.leixing = L::Speed}},
    {Zhuangtaiid::Chihuan, {.leixing = L::Speed, .xiuzheng = -1}},
};

// Fixed fractions made on every run, each guding + Mag x 0.01 x magbeilv, sign +1.
struct Gudinghang {
    int32_t id;
    L leixing;
    float guding;
    float magbeilv;
};
// An id may have several rows, and Gudingshuzhi applies each of them. Qianghua with Mag 20 gives
// 0.2 to Jianshang and 0.2 to Zengshang; Shikong has magbeilv 0, so its changes ignore Mag.
constexpr Gudinghang kGuding[] = {
    {Zhuangtaiid::Gedangfanji, L::Jianshang, 0.0f, 1.0f},
    {Zhuangtaiid::Qianghua, L::Jianshang, 0.0f, 1.0f},
    {Zhuangtaiid::Qianghua, L::Zengshang, 0.0f, 1.0f},
    {Zhuangtaiid::Shikong, L::Zengshang, 1.0f, 0.0f},
    {Zhuangtaiid::Shikong, L::Jianshang, -1.0f, 0.0f},
    {Zhuangtaiid::Shikong, L::Per, 0.4f, 0.0f},
    {Zhuangtaiid::Shengminghuiliu, L::Jianshang, 0.25f, 0.0f},
};

// Returns the first match, so it suits the tables that hold one row per id. On null the callers
// change nothing.
template <typename Hang, std::size_t N>
const Hang* Zhaohang(const Hang (&biao)[N], int32_t id) {
    for (const Hang& h : biao)
        if (h.id == id) return &h;
    engine::Log::Warning("Chixuzhuangtai: no row for status " + std::to_string(id));
    return nullptr;
}

// The heal of 74 and 75 and the loss of 76: a share of what the status first held, at
// least 1, and never more than it still holds.
int64_t Fene(Zhuangtai& z, float bili) {
    // Based on MaxMag, so the share stays level while Mag runs down: 50 at 0.2 gives 10 a run, and
    // a last rest of 7 gives 7 and leaves 0. The minimum of 1 lets a small status run out too.
    const int64_t x = std::max<int64_t>(1, Quzheng(F(z.MaxMag) * bili));
    const int64_t liang = z.Mag < x ? z.Mag : x;
    z.Mag = z.Mag < x ? 0 : Baohejisuan::Jia(z.Mag, -x);
    return liang;
}

}  // namespace

// ---- Periodic. ----

void Zhandoupilao(Zhuangtaizhixing& zx) {
    // With Mag 5 this takes 5 from Hph and 0.05 from Jianshang, then 1% of full HP, 20 of 2000,
    // without k or an attacker.
    zx.Yingyongyici({.leixing = L::Hph, .shuzhi = zx.z.Mag, .xiuzheng = -1});
    zx.Yingyongyici({.leixing = L::Jianshang, .baifenbi = -F(zx.z.Mag) * 0.01f});
    zx.Shanghai(zx.jichu, {.shuzhi = Quzheng(F(zx.jichu->HP()) * 0.01f),
                           .leixing = Shanghaileixing::Shengmingliushi,
                           .wushihudun = true,
                           .chixushanghai = true});
}

void Chixushanghai(Zhuangtaizhixing& zx) {
    const Chixushanghaihang* h = Zhaohang(kChixushanghai, zx.z.Id);
    if (h == nullptr) return;
    // With Mag 40 and k 0.75, Zhongdu deals 30 and Dianliao, whose yinzi is false, the full 40.
    const int64_t shuzhi = h->yinzi ? Quzheng(zx.k * F(zx.z.Mag)) : zx.z.Mag;
    zx.Shanghai(zx.jichu, {.shuzhi = shuzhi,
                           .leixing = zx.z.Shanghaileixing,
                           .gongjizhe = Laiyuan(zx),
                           .wushihudun = h->wushihudun,
                           .chixushanghai = true});
    // A protecting status pays one of its own stacks, and the early return then skips the halving
    // for this run. At 0 it is only flagged; the walk's closing removal takes it off the list.
    if (h->baoceng >= 0) {
        if (const std::shared_ptr<Zhuangtai> bao = Diyige(*zx.jichu, h->baoceng, false)) {
            bao->Mag = Baohejisuan::Jia(bao->Mag, -1);
            if (bao->Mag <= 0) bao->Qingchu = true;
            return;
        }
    }
    if (h->jianban) zx.Jianban();
}

void Liuxue(Zhuangtaizhixing& zx) {
    const Shuxing& u = *zx.jichu;
    // A unit without hit points has none missing.
    const float r = u.HP() > 0 ? 1.0f + F(Baohejisuan::Jia(u.HP(), -u.DQHP())) / F(u.HP()) : 1.0f;
    const std::shared_ptr<Zhuangtai> shanghen = Diyige(u, Zhuangtaiid::Shanghen, true);
    const float s = shanghen != nullptr ? 1.0f + 0.02f * F(shanghen->Mag) : 1.0f;
    // A Shanghen that is already flagged still counts. Mag 40 at half HP (r 1.5) with Shanghen 25
    // (s 1.5) and k 1 gives 90.
    zx.Shanghai(zx.jichu, {.shuzhi = Quzheng(((s * F(zx.z.Mag)) * r) * zx.k),
                           .leixing = zx.z.Shanghaileixing,
                           .gongjizhe = Laiyuan(zx),
                           .wushihudun = true,
                           .chixushanghai = true});
    zx.Jianban();
}

void Zaisheng(Zhuangtaizhixing& zx) {
    zx.Zhiliao({.shuzhi = zx.z.Mag, .zhiliaoxiaoguo = true});
    zx.Jianban();
}

void Longxingtai(Zhuangtaizhixing& zx) {
    zx.Paidui({.id = Zhuangtaiid::Longzhili, .mag = 1});
}

void Moqiqinshi(Zhuangtaizhixing& zx) {
    const Jisuan* jisuan = Jisuan::Instance();
    // No Jisuan counts as round 0. In round 5 a unit with 1000 HP takes 1000 x 0.02 x 1.5 = 30 at
    // k 1.
    const float huihe = jisuan != nullptr ? F(jisuan->huiheshu()) : 0.0f;
    zx.Shanghai(zx.jichu, {.shuzhi = Quzheng(zx.k * (F(zx.jichu->HP()) * 0.02f * (1.0f + 0.1f * huihe))),
                           .leixing = Shanghaileixing::Zhenshi,
                           .chixushanghai = true});
}

// Shengxiaoshuzhi is the dose reached in this fight, MaxMag its ceiling. It is reset at the start
// and raised before each hit: with MaxMag 100 the hits go 10, 20 and so on to 100 at the tenth
// action, and stay there.
void Manxingdusu(Zhuangtaizhixing& zx) {
    Zhuangtai& z = zx.z;
    switch (zx.chufa) {
        case Chufa::Zhandoukaishi:
            z.Shengxiaoshuzhi = 0;
            break;
        case Chufa::Xingdongjieshu:
            z.Shengxiaoshuzhi =
                std::min(Baohejisuan::Jia(z.Shengxiaoshuzhi, Quzheng(F(z.MaxMag) * 0.1f)), z.MaxMag);
            zx.Shanghai(zx.jichu, {.shuzhi = Quzheng(zx.k * F(z.Shengxiaoshuzhi)),
                                   .leixing = z.Shanghaileixing,
                                   .gongjizhe = Laiyuan(zx),
                                   .chixushanghai = true});
            break;
        case Chufa::Zhandoujieshu:
            // Both values shrink together, so the next fight's step and ceiling drop too: 100
            // becomes 95.
            z.Mag = z.MaxMag = Quzheng(F(z.Mag) * 0.95f);
            if (z.Mag <= 0) z.Qingchu = true;
            break;
        default:
            break;
    }
}

void Zhiyu(Zhuangtaizhixing& zx) {
    zx.Zhiliao({.shuzhi = zx.z.Mag, .zhiliaoxiaoguo = true});
}

void Huifu(Zhuangtaizhixing& zx) {
    // 75 sets the healing-effect flag too, which a heal of mana does not read.
    const bool mp = zx.z.Id == Zhuangtaiid::Falihuifu;
    // Fene also takes the amount out of z.Mag, so it must run once per heal: MaxMag 100 gives five
    // heals of 20.
    zx.Zhiliao({.shuzhi = Fene(zx.z, 0.2f), .zhiliaoxiaoguo = mp, .huifump = mp});
}

void Yanchishanghai(Zhuangtaizhixing& zx) {
    zx.Shanghai(
        zx.jichu,
        {.shuzhi = Fene(zx.z, 0.1f), .leixing = Shanghaileixing::Shengmingliushi, .chixushanghai = true});
}

void Guangnengqinshi(Zhuangtaizhixing& zx) {
    Zhuangtai& z = zx.z;
    // A source whose death has completed acts no more: no attacker for the hit, no 圣光.
    std::shared_ptr<Shuxing> laiyuan = Laiyuan(zx);
    if (laiyuan != nullptr && !laiyuan->Cunhuo) laiyuan = nullptr;
    // The source's bonus is read once and kept, so later hits do not need the source. While the
    // kept value is 0 it is read again on each run with a live source.
    if (z.Shengxiaoshuzhi == 0 && laiyuan != nullptr)
        z.Shengxiaoshuzhi = Jinengjisuan::Shiyingjiacheng(*laiyuan);
    // Teshuzhi2 counts earlier runs and is raised only after the hit: from 0, a kept value of 200
    // deals 50, then 60, then 70 at k 1.
    zx.Shanghai(zx.jichu,
                {.shuzhi = Quzheng(zx.k * (F(z.Shengxiaoshuzhi) * 0.25f * (1.0f + 0.2f * F(z.Teshuzhi2)))),
                 .leixing = Shanghaileixing::Guangming,
                 .gongjizhe = laiyuan,
                 .chixushanghai = true});
    if (laiyuan != nullptr)
        laiyuan->Tianjiabuff(std::make_shared<Zhuangtai>(
            Zhuangtaicanshu{.id = Zhuangtaiid::Shengguang, .mag = 1, .gongjizhe = laiyuan}));
    z.Teshuzhi2 = Baohejisuan::Jia(z.Teshuzhi2, 1);
}

void Moliqinshi(Zhuangtaizhixing& zx) {
    zx.Shanghai(zx.jichu, {.shuzhi = Quzheng(zx.k * F(zx.jichu->MP()) * 0.05f),
                           .leixing = zx.z.Shanghaileixing,
                           .gongjizhe = Laiyuan(zx),
                           .chixushanghai = true});
}

void Xingshi(Zhuangtaizhixing& zx) {
    if (zx.chufa != Chufa::Xingdongjieshu) return;
    const int64_t fangyu = zx.jichu->DQDEF();
    // Current defence is dealt as it stands, without k. Stopping below 1 keeps a negative defence
    // from becoming a negative hit.
    if (fangyu < 1) return;
    zx.Shanghai(zx.jichu, {.shuzhi = fangyu,
                           .leixing = Shanghaileixing::Heian,
                           .gongjizhe = Laiyuan(zx),
                           .chixushanghai = true});
}

// ---- Attributes. ----

void Shuxingbiandong(Zhuangtaizhixing& zx) {
    if (const Shuxinghang* h = Zhaohang(kShuxing, zx.z.Id)) zx.YingyongD(h->biandong);
}

void Yuansuzhiyin(Zhuangtaizhixing& zx) {
    zx.YingyongDyuansu(zx.z.Shanghaileixing, Shuxingyuansu::Leixing::Shanghai);
}

void Kuangbao(Zhuangtaizhixing& zx) {
    // Mag 1 gives 0.01 + 0.49 = 0.5 more Zengshang, 0.5 less Jianshang and 0.2 more Per; each
    // further point adds 0.01 to all three sizes.
    const float m = F(zx.z.Mag) / 100.0f;
    zx.Yingyongyici({.leixing = L::Zengshang, .baifenbi = m + 0.49f});
    zx.Yingyongyici({.leixing = L::Jianshang, .baifenbi = -(m + 0.49f)});
    zx.Yingyongyici({.leixing = L::Per, .baifenbi = m + 0.19f});
}

void Gudingshuzhi(Zhuangtaizhixing& zx) {
    const float mag = F(zx.z.Mag) * 0.01f;
    for (const Gudinghang& h : kGuding)
        if (h.id == zx.z.Id) zx.Yingyongyici({.leixing = h.leixing, .baifenbi = h.guding + mag * h.magbeilv});
}

void Baimonv(Zhuangtaizhixing& zx) {
    const Shuxing& u = *zx.jichu;
    zx.Yingyongyici({.leixing = L::Zhiliaoxiaoguo, .baifenbi = 0.4f, .yongjiu = true});
    // Read from the slot's talent list itself, so it holds in the attribute-less mode too.
    const std::vector<Tianfu>& tianfu = Save::Dangqiancundang().Tianfulist;
    // The talent row must belong to this same hero, and a talent listed at level 0 does not lift
    // the drawback.
    const bool mianchu =
        u.Id == Renwuid::Lilisi && std::any_of(tianfu.begin(), tianfu.end(), [&](const Tianfu& t) {
            return t.Renwuid == u.Id && t.Id == kMonvtianfu && t.Level > 0;
        });
    if (!mianchu)
        zx.Yingyongyici({.leixing = L::Zengshang, .baifenbi = 0.2f, .xiuzheng = -1, .yongjiu = true});
}

void Heimonv(Zhuangtaizhixing& zx) {
    const Shuxing& u = *zx.jichu;
    zx.Yingyongyici({.leixing = L::Zengshang, .baifenbi = 0.4f, .yongjiu = true});
    if (!(u.Id == Renwuid::Lilisi && u.Huoqutianfudengji(kMonvtianfu) > 0))
        zx.Yingyongyici({.leixing = L::Jianshang, .baifenbi = -0.2f, .yongjiu = true});
}

}  // namespace Chixuzhuangtai
