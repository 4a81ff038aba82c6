#include "effects/Yingxiongbeidong.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "battle/Zhandou.h"
#include "battle/Zhudongjineng.h"
#include "core/Baohejisuan.h"
#include "core/Hudunchixu.h"
#include "core/Shanghaileixing.h"
#include "core/Shuxing.h"
#include "core/Shuxingyuansu.h"
#include "core/shuxingleixing.h"
#include "effects/EwaibiandongZhuangtai.h"
#include "effects/Zhuangtai.h"
#include "effects/Zhuangtaiid.h"
#include "engine/Random.h"
#include "skills/Jineng.h"
#include "skills/Jinengid.h"

namespace Yingxiongbeidong {

namespace {

using Bh = Baohejisuan;
using Shifang = Zhudongjineng::Shifang;
using SL = Shanghaileixing;
using SX = shuxingleixing;
using YL = Shuxingyuansu::Leixing;

// ---- Learn-time grants: learnt, raised and taken back. ----

// Percentages that change by less than this are left alone (the fight-start and round
// corrections of a kept amount).
constexpr float kXiaoyu = 0.0001f;

// A saved-layer change of `leixing` by `baifenbi`, with the sign multiplier.
void Yongjiubaifenbi(Shuxing& u, SX leixing, float baifenbi, int32_t xiuzheng) {
    u.Biandongshuxing(leixing, 0, baifenbi, true, xiuzheng, false, false);
}

// A saved-layer change of an element record.
void Yongjiuyuansu(Shuxing& u, SL yuansu, YL leixing, float baifenbi, int32_t xiuzheng) {
    u.Huoquyuansu(yuansu).Biandongshuxing(leixing, 0, baifenbi, true, xiuzheng, false);
}

// The seven percentage grants: (T + jiao) / 100 on the percentage of every listed kind,
// one kept amount for all. The damage reductions are entries of a list, so a raise
// replaces the kept entry there instead of adding a difference.
struct Baifenbizengyi {
    int32_t id;
    int64_t jiao;
    std::array<SX, 7> leixing;  // Wushuxing ends the list
};
constexpr std::array<Baifenbizengyi, 7> kBaifenbizengyi{{
    {Jinengid::Gongjiqianghua, 20, {SX::Atk}},
    {Jinengid::Fashuqianghua, 25, {SX::Mag}},
    {Jinengid::Fangyuqianghua, 15, {SX::Def, SX::Res}},
    {Jinengid::Baojiqianghua, 20, {SX::Per, SX::Perq}},
    {Jinengid::Jiangu, 15, {SX::Jianshang}},
    {Jinengid::Quannengqianghua, 5, {SX::Hp, SX::Mp, SX::Atk, SX::Mag, SX::Def, SX::Res, SX::Per}},
    {Jinengid::Huifushengti, 20, {SX::Zhiliaoxiaoguo}},
}};

bool Baifenbixuexi(Beidongzhixing& c) {
    for (const Baifenbizengyi& z : kBaifenbizengyi) {
        if (z.id != c.jineng.Id) continue;
        auto yingyong = [&](float liang, int32_t xiuzheng) {
            for (const SX x : z.leixing)
                if (x != SX::Wushuxing) Yongjiubaifenbi(*c.jichu, x, liang, xiuzheng);
        };
        const float X = Shifang::Bi(Bh::Jia(c.T(), z.jiao));
        if (z.leixing[0] == SX::Jianshang)
            c.Xuexitihuan(X, c.jineng.Shengxiaobaifenbi, yingyong);
        else
            c.Xuexizengyi(X, c.jineng.Shengxiaobaifenbi, yingyong);
        return true;
    }
    return false;
}

// A kept percentage brought to `x` at a fight start or round start: the difference,
// when it is worth applying, with +1.
template <class Yingyong>
void Baifenbixiuzheng(float x, float& baoliu, Yingyong&& yingyong) {
    const float d = x - baoliu;
    if (std::fabs(d) <= kXiaoyu) return;
    yingyong(d, 1);
    baoliu += d;
}

// A kept flat amount brought to `x` at a fight start: the difference with +1.
template <class Yingyong>
void Shuzhixiuzheng(int64_t x, int64_t& baoliu, Yingyong&& yingyong) {
    const int64_t d = Bh::Jia(x, Bh::Cheng(baoliu, -1));
    if (d == 0) return;
    yingyong(d, 1);
    baoliu = Bh::Jia(baoliu, d);
}

// A kept amount that learning grants (and a removal takes back) and that a raise or a
// fight start brings to `x`.
template <class Liang, class Yingyong>
void Xuexihuokaishi(Beidongzhixing& c, Liang x, Liang& baoliu, Yingyong&& yingyong) {
    if (c.chufa == Chufa::Xuexijineng) return c.Xuexizengyi(x, baoliu, yingyong);
    if constexpr (std::is_same_v<Liang, float>)
        Baifenbixiuzheng(x, baoliu, yingyong);
    else
        Shuzhixiuzheng(x, baoliu, yingyong);
}

// 急速: speed for good (growing with the level, kept whole), and a damage increase from
// the speed field that every fight start brings up to date (kept as a fraction).
void Jisu(Beidongzhixing& c) {
    Shuxing& u = *c.jichu;
    const int64_t X = Bh::Jia(Bh::Jia(c.T(), 20), Bh::Cheng(c.L, Bh::Jia(c.T(), 5)));
    c.Xuexizengyi(X, c.jineng.Shengxiaoshuzhi, [&u](int64_t liang, int32_t xiuzheng) {
        Yongjiubaifenbi(u, SX::Speed, Shifang::Bi(liang), xiuzheng);
    });
    if (c.chufa == Chufa::Shengjijineng) return;
    const float Y = 0.0005f * static_cast<float>(u.Speed);
    Xuexihuokaishi(c, Y, c.jineng.Shengxiaobaifenbi, [&u](float liang, int32_t xiuzheng) {
        Yongjiubaifenbi(u, SX::Zengshang, liang, xiuzheng);
    });
}

// 法力潮涌: flat spell power from the maximum mana, without the percentage bonus.
void Falichaoyong(Beidongzhixing& c) {
    Shuxing& u = *c.jichu;
    const int64_t X = Shifang::Baifen(Bh::Jia(c.T(), 3), u.MP());
    Xuexihuokaishi(c, X, c.jineng.Shengxiaoshuzhi, [&u](int64_t liang, int32_t xiuzheng) {
        u.Biandongshuxing(SX::Mag, liang, 0.0f, true, xiuzheng, false, true);
    });
}

// 雷电之躯, 霜之心 and 雪之心: a fixed element grant, corrected at fight start only when
// it drifted.
void Yuansuzengyi(Beidongzhixing& c, SL yuansu, YL leixing, float x) {
    Shuxing& u = *c.jichu;
    Xuexihuokaishi(c, x, c.jineng.Shengxiaobaifenbi, [&](float liang, int32_t xiuzheng) {
        Yongjiuyuansu(u, yuansu, leixing, liang, xiuzheng);
    });
}

// 光之力 and 光之盾 keep one stack of 圣光 when a fight ends, for as long as they are
// held. BaoliuZhudongxishu notes that the rule is in place, so that a removal takes back
// only a rule that learning gave (none under the seal).
void Shengguangguize(Beidongzhixing& c) {
    if (c.chufa != Chufa::Xuexijineng) return;
    Jineng& j = c.jineng;
    if (c.s > 0 ? j.BaoliuZhudongxishu != 0 : j.BaoliuZhudongxishu == 0) return;
    const EwaibiandongZhuangtai guize(Zhuangtaiid::Shengguang, 0, c.s);
    c.jichu->TianjiaZhuangtaiGuize(&guize);
    j.BaoliuZhudongxishu = c.s > 0 ? 1 : 0;
}

// 5 % per stack of the unit's first 圣光: what the round corrections of 光之力 and 光之盾
// bring their kept share to.
float Shengguangfen(const Shuxing& u) {
    return 0.05f * static_cast<float>(Shifang::Cengshuliang(Shifang::Shouge(u, Zhuangtaiid::Shengguang)));
}

// 光之力: flat attack from the maximum hit points (learnt, corrected at fight start), and
// a light damage increase that follows the stacks of 圣光 at every round start. A removal
// takes back both kept amounts.
void Guangzhili(Beidongzhixing& c) {
    Shuxing& u = *c.jichu;
    Jineng& j = c.jineng;
    auto guangming = [&u](float liang, int32_t xiuzheng) {
        Yongjiuyuansu(u, SL::Guangming, YL::Zengshang, liang, xiuzheng);
    };
    if (c.chufa == Chufa::Huihekaishi)
        return Baifenbixiuzheng(Shengguangfen(u), j.Shengxiaobaifenbi, guangming);
    Shengguangguize(c);
    const int64_t X = Shifang::Zhi(static_cast<float>(u.HP()) * (static_cast<float>(c.T()) + 2.5f) / 100.0f);
    Xuexihuokaishi(c, X, j.Shengxiaoshuzhi, [&u](int64_t liang, int32_t xiuzheng) {
        u.Biandongshuxing(SX::Atk, liang, 0.0f, true, xiuzheng, false, true);
    });
    if (c.s < 0) c.Xuexizengyi(0.0f, j.Shengxiaobaifenbi, guangming);
}

// 光之盾: light and dark damage reduction from learning, kept as whole points so that
// the defence correction of every round start, kept as a fraction, cannot eat into it.
void Guangzhidun(Beidongzhixing& c) {
    Shuxing& u = *c.jichu;
    Jineng& j = c.jineng;
    auto fangyu = [&u](float liang, int32_t xiuzheng) {
        Yongjiubaifenbi(u, SX::Def, liang, xiuzheng);
        Yongjiubaifenbi(u, SX::Res, liang, xiuzheng);
    };
    if (c.chufa == Chufa::Huihekaishi) return Baifenbixiuzheng(Shengguangfen(u), j.Shengxiaobaifenbi, fangyu);
    if (c.chufa != Chufa::Xuexijineng) return;
    Shengguangguize(c);
    c.Xuexizengyi(Bh::Jia(c.T(), 15), j.Shengxiaoshuzhi, [&u](int64_t liang, int32_t xiuzheng) {
        Yongjiuyuansu(u, SL::Guangming, YL::Jianshang, Shifang::Bi(liang), xiuzheng);
        Yongjiuyuansu(u, SL::Heian, YL::Jianshang, Shifang::Bi(liang), xiuzheng);
    });
    if (c.s < 0) c.Xuexizengyi(0.0f, j.Shengxiaobaifenbi, fangyu);
}

void Xuexi(Beidongzhixing& c) {
    if (Baifenbixuexi(c)) return;
    Shuxing& u = *c.jichu;
    switch (c.jineng.Id) {
        case Jinengid::Xingyun: {  // 幸运(被动)
            const int64_t X = Bh::Jia(Bh::Jia(c.T(), Bh::Cheng(c.L, Bh::Jia(c.T(), 2))), 5);
            c.Xuexizengyi(X, c.jineng.Shengxiaoshuzhi, [&u](int64_t liang, int32_t xiuzheng) {
                u.Lucky += static_cast<float>(Bh::Cheng(liang, xiuzheng));
            });
            break;
        }
        case Jinengid::Jisu:  // 急速(被动)
            Jisu(c);
            break;
        case Jinengid::Falichaoyong:  // 法力潮涌(被动)
            Falichaoyong(c);
            break;
        case Jinengid::Qiangxiejingtong:  // 枪械精通(被动)
            c.Xuexizengyi(Bh::Cheng(c.L, Bh::Jia(c.T(), 40)), c.jineng.Shengxiaoshuzhi,
                          [&u](int64_t liang, int32_t xiuzheng) {
                              u.Qiangxieshanghai = Bh::Jia(u.Qiangxieshanghai, Bh::Cheng(liang, xiuzheng));
                          });
            break;
        case Jinengid::Guangzhili:  // 光之力(被动)
            Guangzhili(c);
            break;
        case Jinengid::Guangzhidun:  // 光之盾(被动)
            Guangzhidun(c);
            break;
        case Jinengid::Shuangzhixin:  // 霜之心(被动)
            Yuansuzengyi(c, SL::Bing, YL::BFBchuantou, 0.2f);
            break;
        case Jinengid::Xuezhixin:  // 雪之心(被动)
            Yuansuzengyi(c, SL::Bing, YL::Zengshang, 0.2f);
            break;
        case Jinengid::Leidianzhiqu:  // 雷电之躯(被动)
            Yuansuzengyi(c, SL::Leidian, YL::Jianshang, 0.5f);
            break;
        default:
            break;
    }
}

// ---- Fight start, rounds, actions and fight end. ----

// A change of this fight's layer (multiplier +1), gone at the next fight start.
void Linshibiandong(Shuxing& u, SX leixing, int64_t shuzhi, float baifenbi = 0.0f) {
    u.Biandongshuxing(leixing, shuzhi, baifenbi, false, 1, false, false);
}

// A permanent flat gain on the base layer, which the percentage layer scales (multiplier +1).
void Yongjiushuzhi(Shuxing& u, SX leixing, int64_t shuzhi) {
    u.Biandongshuxing(leixing, shuzhi, 0.0f, true, 1, false, false);
}

// A real shield of the owner for `huihe` rounds, grown by its shield bonus and gone when
// the fight ends. A round count built from T comes from a 64-bit bonus: it saturates.
void Zhandouhudun(Beidongzhixing& c, int64_t shuzhi, int64_t huihe) {
    c.jichu->Tianjiahudun(shuzhi, Bh::Int32(huihe), false, Hudunchixu::Zhandoujieshuqingkong, true);
}

// A lasting, dispellable status on `mubiao` from the owner.
void Chixuzhuangtai(Beidongzhixing& c, Shuxing& mubiao, int32_t id, int64_t mag) {
    mubiao.Tianjiabuff(
        std::make_shared<Zhuangtai>(Zhuangtaicanshu{.id = id, .mag = mag, .gongjizhe = c.jichu}));
}

// Growth with the run: trunc(growth rate x k).
int64_t Chengzhang(const Shuxing& u, int64_t k) {
    return Shifang::Zhi(u.shuxingchengzhanglv * static_cast<float>(k));
}

bool Bosszhan() {
    const Zhandou* zhandou = Zhandou::Instance();
    return zhandou != nullptr && zhandou->bosszhan;
}

// The temporary fight-start grants: per kind a flat G(a x L + b, 0), a percentage
// (T + jiao) / 100 and a per-level percentage L x (T + meiji) / 100, each only when set.
struct Kaishibu {
    SX leixing = SX::Wushuxing;
    int64_t a = 0, b = 0;
    bool baifenbi = false;
    int64_t jiao = 0;
    bool dengji = false;
    int64_t meiji = 0;
};
struct Kaishizengyi {
    int32_t id;
    std::array<Kaishibu, 3> bu;
};
constexpr std::array<Kaishizengyi, 3> kKaishizengyi{{
    {Jinengid::Jingzhunsheji,
     {{{.leixing = SX::Atk, .a = 3, .b = 10, .baifenbi = true, .jiao = 10},
       {.leixing = SX::Per, .baifenbi = true, .jiao = 10, .dengji = true, .meiji = 3},
       {.leixing = SX::Perq, .baifenbi = true, .jiao = 20, .dengji = true, .meiji = 3}}}},
    {Jinengid::Wuqiqianghua,
     {{{.leixing = SX::Baifenbihjct, .baifenbi = true, .jiao = 35}, {.leixing = SX::Hjct, .a = 2, .b = 10}}}},
    {Jinengid::Fengli,
     {{{.leixing = SX::Baifenbihjct, .baifenbi = true, .jiao = 15},
       {.leixing = SX::Atk, .a = 4, .b = 10},
       {.leixing = SX::Hjct, .a = 4, .b = 10}}}},
}};

bool Kaishilinshi(Beidongzhixing& c) {
    for (const Kaishizengyi& z : kKaishizengyi) {
        if (z.id != c.jineng.Id) continue;
        for (const Kaishibu& b : z.bu) {
            if (b.leixing == SX::Wushuxing) continue;
            const int64_t shuzhi = b.a == 0 && b.b == 0 ? 0 : c.Gongshi(Bh::Jia(Bh::Cheng(b.a, c.L), b.b), 0);
            float baifenbi = b.baifenbi ? Shifang::Bi(Bh::Jia(c.T(), b.jiao)) : 0.0f;
            if (b.dengji) baifenbi += static_cast<float>(c.L) * Shifang::Bi(Bh::Jia(c.T(), b.meiji));
            Linshibiandong(*c.jichu, b.leixing, shuzhi, baifenbi);
        }
        return true;
    }
    return false;
}

// 能量调和: a shield from hit points and mana, and the defences lent to attack and spell
// power for the fight.
void Nengliangtiaohe(Beidongzhixing& c) {
    Shuxing& u = *c.jichu;
    const float hp = static_cast<float>(u.HP()), mp = static_cast<float>(u.MP());
    Zhandouhudun(c, c.Gongshi(0, Shifang::Zhi(0.05f * hp + 0.05f * mp)), Bh::Jia(c.T(), 3));
    Linshibiandong(u, SX::Atk, Shifang::Baifen(Bh::Jia(c.T(), 25), u.DEF()));
    Linshibiandong(u, SX::Mag, Shifang::Baifen(Bh::Jia(c.T(), 25), u.RES()));
}

// 精英杀手 in a boss fight: a shield, more damage with every fight won so far (capped),
// and less damage taken.
void Jingyingshashou(Beidongzhixing& c) {
    if (!Bosszhan()) return;
    Shuxing& u = *c.jichu;
    Zhandouhudun(c, Shifang::Bei(0.2f, u.HP()), 10);
    const float zeng = std::min(0.01f * static_cast<float>(c.jineng.BaoliuBeidongxishu), 2.0f) + 0.15f;
    Linshibiandong(u, SX::Zengshang, 0, zeng);
    Linshibiandong(u, SX::Jianshang, 0, 0.2f);
}

// 绝境之力, at fight start or when about to take damage (the hit points before the hit):
// once per fight, at or below a quarter of the hit points, much more damage.
void Juejingzhili(Beidongzhixing& c) {
    Shuxing& u = *c.jichu;
    if (c.jineng.Zhudongxishu1 != 0) return;
    if (static_cast<float>(u.DQHP()) > 0.25f * static_cast<float>(u.HP())) return;
    Linshibiandong(u, SX::Zengshang, 0, Shifang::Bi(Bh::Jia(c.T(), 100)));
    c.jineng.Zhudongxishu1 = 1;
}

void Zhandoukaishi(Beidongzhixing& c) {
    if (Kaishilinshi(c)) return;
    Shuxing& u = *c.jichu;
    switch (c.jineng.Id) {
        case Jinengid::Chongnengpingzhang:  // 充能屏障(被动)
            Zhandouhudun(c, c.Gongshi(Bh::Jia(Bh::Cheng(30, c.L), 100), Shifang::Bei(0.12f, u.HP())),
                         Bh::Jia(c.T(), 5));
            break;
        case Jinengid::Nengliangtiaohe:  // 能量调和(被动)
            Nengliangtiaohe(c);
            break;
        case Jinengid::Jingyingshashou:  // 精英杀手(被动)
            Jingyingshashou(c);
            break;
        case Jinengid::Juejingzhili:  // 绝境之力(被动)
            Juejingzhili(c);
            break;
        case Jinengid::Yinbi:  // 隐蔽(被动)
            if (!Bosszhan()) u.Ewaixingdong = Bh::Int32(Bh::Jia(u.Ewaixingdong, 1));
            break;
        case Jinengid::Jisu:  // 急速(被动)
            Jisu(c);
            break;
        case Jinengid::Falichaoyong:  // 法力潮涌(被动)
            Falichaoyong(c);
            break;
        case Jinengid::Guangzhili:  // 光之力(被动)
            Guangzhili(c);
            break;
        case Jinengid::Shuangzhixin:  // 霜之心(被动)
            Yuansuzengyi(c, SL::Bing, YL::BFBchuantou, 0.2f);
            break;
        case Jinengid::Xuezhixin:  // 雪之心(被动)
            Yuansuzengyi(c, SL::Bing, YL::Zengshang, 0.2f);
            break;
        case Jinengid::Leidianzhiqu:  // 雷电之躯(被动)
            Yuansuzengyi(c, SL::Leidian, YL::Jianshang, 0.5f);
            break;
        case Jinengid::Heianzhihun:  // 黑暗之魂(被动)
            u.Huoquyuansu(SL::Heian).Biandongshuxing(YL::Zengshang, 0, 0.2f, false, 1, false);
            Linshibiandong(u, SX::Atk, 0, 0.2f);
            break;
        default:
            break;
    }
}

void Huihekaishi(Beidongzhixing& c) {
    switch (c.jineng.Id) {
        case Jinengid::Guangzhili:  // 光之力(被动)
            Guangzhili(c);
            break;
        case Jinengid::Guangzhidun:  // 光之盾(被动)
            Guangzhidun(c);
            break;
        default:
            break;
    }
}

// 再生之力 after an action: a flat heal, then a share of what is missing, both through
// the healing effects.
void Zaishengzhili(Beidongzhixing& c) {
    Shuxing& u = *c.jichu;
    u.Zhiliao(c.Gongshi(Bh::Cheng(5, c.L), 0), 0.0f, true, 0.0f, false);
    const int64_t que = Bh::Jia(u.HP(), Bh::Cheng(u.DQHP(), -1));
    u.Zhiliao(Shifang::Baifen(Bh::Jia(c.T(), 1), que), 0.0f, true, 0.0f, false);
}

void Xingdongjieshu(Beidongzhixing& c) {
    Shuxing& u = *c.jichu;
    switch (c.jineng.Id) {
        case Jinengid::Pingzhang:  // 屏障(被动)
            if (c.Chenggong(0.3f))
                Zhandouhudun(
                    c, c.Gongshi(Bh::Jia(Bh::Cheng(10, c.L), 30), Shifang::Bei(0.15f, c.Shiyingjiacheng())),
                    Bh::Jia(c.T(), 3));
            break;
        case Jinengid::Faliningju:  // 法力凝聚(被动)
            u.Zhiliao(c.Gongshi(Bh::Cheng(3, c.L), 0), 0.0f, false, 0.0f, true);
            break;
        case Jinengid::Zaishengzhili:  // 再生之力(被动)
            Zaishengzhili(c);
            break;
        case Jinengid::Nuhuo:  // 怒火(被动)
            if (!c.Chenggong(0.5f)) break;
            Chixuzhuangtai(c, u, Zhuangtaiid::Longzhili, Bh::Jia(c.T(), 2));
            Chixuzhuangtai(c, u, Zhuangtaiid::Nuhuo,
                           c.Gongshi(Bh::Cheng(15, c.L), Shifang::Bei(0.2f, u.DQATK())));
            break;
        default:
            break;
    }
}

// 法力凝聚 after a won fight: a flat restore, then a share of the mana still missing.
void Faliningju(Beidongzhixing& c) {
    Shuxing& u = *c.jichu;
    u.Zhiliao(c.Gongshi(Bh::Cheng(20, c.L), 0), 0.0f, false, 0.0f, true);
    const int64_t que = Bh::Jia(u.MP(), Bh::Cheng(u.DQMP(), -1));
    u.Zhiliao(Shifang::Baifen(Bh::Jia(c.T(), 10), que), 0.0f, false, 0.0f, true);
}

// 随机成长: one of eight attributes, drawn uniformly, grows for good.
constexpr std::array<SX, 8> kSuijichengzhang{SX::Hp,  SX::Mp,  SX::Atk, SX::Mag,
                                             SX::Def, SX::Res, SX::Hph, SX::Mph};

void Suijichengzhang(Beidongzhixing& c) {
    Shuxing& u = *c.jichu;
    const SX x = kSuijichengzhang[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(kSuijichengzhang.size())))];
    Yongjiushuzhi(u, x,
                  Shifang::Zhi(u.shuxingchengzhanglv * static_cast<float>(Bh::Jia(c.T(), 1)) *
                               static_cast<float>(c.L)));
}

void Zhandoujieshu(Beidongzhixing& c) {
    Shuxing& u = *c.jichu;
    Jineng& j = c.jineng;
    switch (j.Id) {
        case Jinengid::Faliningju:  // 法力凝聚(被动)
            Faliningju(c);
            break;
        case Jinengid::Zaishengzhili:  // 再生之力(被动)
            Yongjiushuzhi(u, SX::Hp, Chengzhang(u, Bh::Jia(c.T(), 5)));
            break;
        case Jinengid::Suijichengzhang:  // 随机成长(被动)
            Suijichengzhang(c);
            break;
        case Jinengid::Jingyingshashou:  // 精英杀手(被动)
            j.BaoliuBeidongxishu = Bh::Jia(j.BaoliuBeidongxishu, 1);
            break;
        case Jinengid::Heianzhihun:  // 黑暗之魂(被动)
            Yongjiushuzhi(u, SX::Atk, Bh::Cheng(2, c.L));
            Yongjiushuzhi(u, SX::Hjct, c.L);
            break;
        default:
            break;
    }
}

// ---- Attacks, skill hits, damage taken, heals and kills. ----

void Gongji(Beidongzhixing& c) {
    switch (c.jineng.Id) {
        default:
            break;
    }
}

// 霜之心 and 雪之心 on a skill hit: frostbite on the target for every direct record, or a
// frost mark on the owner for every record.
void Shuangzhixinmingzhong(Beidongzhixing& c) {
    const Mubiao& m = c.mubiao;
    const int64_t st = c.Gongshi(0, Shifang::Bei(0.1f, c.jichu->DQMAG()));
    if (m.Danwei == nullptr || m.Jieguo == nullptr || st < 1) return;
    const std::vector<Fanhuishuju> jilu = *m.Jieguo;
    for (const Fanhuishuju& f : jilu)
        if (!f.Chixushanghai && !f.Fanshang) Chixuzhuangtai(c, *m.Danwei, Zhuangtaiid::Dongshang, st);
}

void Xuezhixinmingzhong(Beidongzhixing& c) {
    const Mubiao& m = c.mubiao;
    const int64_t st = c.Gongshi(0, Shifang::Bei(0.05f, c.jichu->DQMAG()));
    if (m.Danwei == nullptr || m.Jieguo == nullptr || m.Jieguo->empty() || st < 1) return;
    const std::size_t n = m.Jieguo->size();
    for (std::size_t i = 0; i < n; ++i) Chixuzhuangtai(c, *c.jichu, Zhuangtaiid::Bingzhiyin, st);
}

void Jinengxiaoguo(Beidongzhixing& c) {
    switch (c.jineng.Id) {
        case Jinengid::Shuangzhixin:  // 霜之心(被动)
            Shuangzhixinmingzhong(c);
            break;
        case Jinengid::Xuezhixin:  // 雪之心(被动)
            Xuezhixinmingzhong(c);
            break;
        default:
            break;
    }
}

// 战意 on every hit taken: stacks of attack for the fight up to a cap, then once per
// fight a permanent gain that also raises the cap for the rest of the run.
void Zhanyi(Beidongzhixing& c) {
    Shuxing& u = *c.jichu;
    Jineng& j = c.jineng;
    if (j.Beidongxishu1 < Bh::Jia(j.BaoliuBeidongxishu, 10)) {
        j.Beidongxishu1 = Bh::Jia(j.Beidongxishu1, 1);
        return Linshibiandong(u, SX::Atk, Bh::Jia(c.T(), Bh::Cheng(2, c.L)));
    }
    if (j.Shengxiaozhong) return;
    j.Shengxiaozhong = true;
    j.BaoliuBeidongxishu = Bh::Jia(j.BaoliuBeidongxishu, 1);
    Yongjiushuzhi(u, SX::Atk, Chengzhang(u, Bh::Jia(c.T(), 3)));
}

void Shoudaoshanghai(Beidongzhixing& c) {
    switch (c.jineng.Id) {
        case Jinengid::Juejingzhili:  // 绝境之力(被动)
            Juejingzhili(c);
            break;
        case Jinengid::Zhanyi:  // 战意(被动)
            Zhanyi(c);
            break;
        default:
            break;
    }
}

void Zhiliao(Beidongzhixing& c) {
    switch (c.jineng.Id) {
        default:
            break;
    }
}

void Jisha(Beidongzhixing& c) {
    switch (c.jineng.Id) {
        default:
            break;
    }
}

}  // namespace

void Zhixing(Beidongzhixing& c) {
    switch (c.chufa) {
        case Chufa::Xuexijineng:
        case Chufa::Shengjijineng:
            return Xuexi(c);
        case Chufa::Zhandoukaishi:
            return Zhandoukaishi(c);
        case Chufa::Huihekaishi:
            return Huihekaishi(c);
        case Chufa::Xingdongjieshu:
            return Xingdongjieshu(c);
        case Chufa::Zhandoujieshu:
            return Zhandoujieshu(c);
        case Chufa::Gongji:
            return Gongji(c);
        case Chufa::Jinengxiaoguo:
            return Jinengxiaoguo(c);
        case Chufa::Shoudaoshanghai:
            return Shoudaoshanghai(c);
        case Chufa::Zhiliao:
            return Zhiliao(c);
        case Chufa::Jisha:
            return Jisha(c);
        default:
            return;
    }
}

}  // namespace Yingxiongbeidong
