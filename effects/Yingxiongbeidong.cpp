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
#include "core/Jisuan.h"
#include "core/Player.h"
#include "core/Shanghaileixing.h"
#include "core/Shuxing.h"
#include "core/Shuxingyuansu.h"
#include "core/shuxingleixing.h"
#include "effects/EwaibiandongZhuangtai.h"
#include "effects/Wenbenxianshi.h"
#include "effects/Zhuangtai.h"
#include "effects/Zhuangtaiid.h"
#include "engine/Num.h"
#include "engine/Random.h"
#include "runs/Nanduxuanze.h"
#include "skills/Jineng.h"
#include "skills/Jinengid.h"

namespace Yingxiongbeidong {

namespace {

using Bh = Baohejisuan;
namespace id = Jinengid;
using Shifang = Zhudongjineng::Shifang;
using SL = Shanghaileixing;
using SX = shuxingleixing;
using YL = Shuxingyuansu::Leixing;

// ---- The arithmetic and steps every case uses. ----

int64_t Zhi(float v) {
    return engine::TruncToInt64(v);
}

// k x an amount, truncated: the scaling terms of the formulas.
int64_t Bei(float k, int64_t x) {
    return Zhi(k * static_cast<float>(x));
}

// (T + k) / 100, the rate the passives grow with the special-value bonus.
float Tbili(const Beidongzhixing& c, int64_t k) {
    return static_cast<float>(Baohejisuan::Jia(c.T(), k)) / 100.0f;
}

// k x level + b, saturating.
int64_t KL(const Beidongzhixing& c, int64_t k, int64_t b = 0) {
    return Baohejisuan::Jia(Baohejisuan::Cheng(k, c.L), b);
}

// A change of this fight: the temporary layer, applied once. A lowering is passed as a
// negative amount, so that a unit immune to lowering that attribute keeps it.
void Linshi(Shuxing& danwei, SX leixing, int64_t shuzhi, float baifenbi = 0.0f) {
    danwei.Biandongshuxing(leixing, shuzhi, baifenbi, false, 1, false, false);
}

// A status from the skill's owner; the fields not named come from the catalogue.
void Zhuangtaigei(const Beidongzhixing& c, Shuxing& mubiao, Zhuangtaicanshu canshu) {
    canshu.gongjizhe = c.jichu;
    mubiao.Tianjiabuff(std::make_shared<Zhuangtai>(canshu));
}

// The run's gold, which the party shares.
void Jiajinbi(int64_t shuzhi) {
    if (Player* player = Player::Instance()) player->SetGOLD(Baohejisuan::Jia(player->GOLD(), shuzhi));
}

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
    {id::Gongjiqianghua, 20, {SX::Atk}},
    {id::Fashuqianghua, 25, {SX::Mag}},
    {id::Fangyuqianghua, 15, {SX::Def, SX::Res}},
    {id::Baojiqianghua, 20, {SX::Per, SX::Perq}},
    {id::Jiangu, 15, {SX::Jianshang}},
    {id::Quannengqianghua, 5, {SX::Hp, SX::Mp, SX::Atk, SX::Mag, SX::Def, SX::Res, SX::Per}},
    {id::Huifushengti, 20, {SX::Zhiliaoxiaoguo}},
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
    const int64_t X = Zhi(static_cast<float>(u.HP()) * (static_cast<float>(c.T()) + 2.5f) / 100.0f);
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
        case id::Xingyun: {  // 幸运(被动)
            const int64_t X = Bh::Jia(Bh::Jia(c.T(), Bh::Cheng(c.L, Bh::Jia(c.T(), 2))), 5);
            c.Xuexizengyi(X, c.jineng.Shengxiaoshuzhi, [&u](int64_t liang, int32_t xiuzheng) {
                u.Lucky += static_cast<float>(Bh::Cheng(liang, xiuzheng));
            });
            break;
        }
        case id::Jisu:  // 急速(被动)
            Jisu(c);
            break;
        case id::Falichaoyong:  // 法力潮涌(被动)
            Falichaoyong(c);
            break;
        case id::Qiangxiejingtong:  // 枪械精通(被动)
            c.Xuexizengyi(Bh::Cheng(c.L, Bh::Jia(c.T(), 40)), c.jineng.Shengxiaoshuzhi,
                          [&u](int64_t liang, int32_t xiuzheng) {
                              u.Qiangxieshanghai = Bh::Jia(u.Qiangxieshanghai, Bh::Cheng(liang, xiuzheng));
                          });
            break;
        case id::Guangzhili:  // 光之力(被动)
            Guangzhili(c);
            break;
        case id::Guangzhidun:  // 光之盾(被动)
            Guangzhidun(c);
            break;
        case id::Shuangzhixin:  // 霜之心(被动)
            Yuansuzengyi(c, SL::Bing, YL::BFBchuantou, 0.2f);
            break;
        case id::Xuezhixin:  // 雪之心(被动)
            Yuansuzengyi(c, SL::Bing, YL::Zengshang, 0.2f);
            break;
        case id::Leidianzhiqu:  // 雷电之躯(被动)
            Yuansuzengyi(c, SL::Leidian, YL::Jianshang, 0.5f);
            break;
        default:
            break;
    }
}

// ---- Fight start, rounds, actions and fight end. ----

// A permanent flat gain on the base layer, which the percentage layer scales (multiplier +1).
void Yongjiushuzhi(Shuxing& u, SX leixing, int64_t shuzhi) {
    u.Biandongshuxing(leixing, shuzhi, 0.0f, true, 1, false, false);
}

// A real shield of the owner for `huihe` rounds, grown by its shield bonus and gone when
// the fight ends. A round count built from T comes from a 64-bit bonus: it saturates.
void Zhandouhudun(Beidongzhixing& c, int64_t shuzhi, int64_t huihe) {
    c.jichu->Tianjiahudun(shuzhi, Bh::Int32(huihe), false, Hudunchixu::Zhandoujieshuqingkong, true);
}

// Growth with the run: trunc(growth rate x k).
int64_t Chengzhang(const Shuxing& u, int64_t k) {
    return Zhi(u.shuxingchengzhanglv * static_cast<float>(k));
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
    {id::Jingzhunsheji,
     {{{.leixing = SX::Atk, .a = 3, .b = 10, .baifenbi = true, .jiao = 10},
       {.leixing = SX::Per, .baifenbi = true, .jiao = 10, .dengji = true, .meiji = 3},
       {.leixing = SX::Perq, .baifenbi = true, .jiao = 20, .dengji = true, .meiji = 3}}}},
    {id::Wuqiqianghua,
     {{{.leixing = SX::Baifenbihjct, .baifenbi = true, .jiao = 35}, {.leixing = SX::Hjct, .a = 2, .b = 10}}}},
    {id::Fengli,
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
            Linshi(*c.jichu, b.leixing, shuzhi, baifenbi);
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
    Zhandouhudun(c, c.Gongshi(0, Zhi(0.05f * hp + 0.05f * mp)), Bh::Jia(c.T(), 3));
    Linshi(u, SX::Atk, Shifang::Baifen(Bh::Jia(c.T(), 25), u.DEF()));
    Linshi(u, SX::Mag, Shifang::Baifen(Bh::Jia(c.T(), 25), u.RES()));
}

// 精英杀手 in a boss fight: a shield, more damage with every fight won so far (capped),
// and less damage taken.
void Jingyingshashou(Beidongzhixing& c) {
    if (!Bosszhan()) return;
    Shuxing& u = *c.jichu;
    Zhandouhudun(c, Bei(0.2f, u.HP()), 10);
    const float zeng = std::min(0.01f * static_cast<float>(c.jineng.BaoliuBeidongxishu), 2.0f) + 0.15f;
    Linshi(u, SX::Zengshang, 0, zeng);
    Linshi(u, SX::Jianshang, 0, 0.2f);
}

// 绝境之力, at fight start or when about to take damage (the hit points before the hit):
// once per fight, at or below a quarter of the hit points, much more damage.
void Juejingzhili(Beidongzhixing& c) {
    Shuxing& u = *c.jichu;
    if (c.jineng.Zhudongxishu1 != 0) return;
    if (static_cast<float>(u.DQHP()) > 0.25f * static_cast<float>(u.HP())) return;
    Linshi(u, SX::Zengshang, 0, Shifang::Bi(Bh::Jia(c.T(), 100)));
    c.jineng.Zhudongxishu1 = 1;
}

void Zhandoukaishi(Beidongzhixing& c) {
    if (Kaishilinshi(c)) return;
    Shuxing& u = *c.jichu;
    switch (c.jineng.Id) {
        case id::Qiangxiaobaoji:  // 强效暴击(被动)
        case id::Molibaofa:       // 魔力爆发(被动)
            Linshi(u, SX::Per, 0, Tbili(c, 10));
            break;
        // 12 "摧毁武器" hears the fight start too, but its effect is per record of a hit
        // on a target, and this firing names neither: it does nothing here.
        case id::Fashujingtong:  // 法术精通(被动)
            Linshi(u, SX::Mag, 0, Tbili(c, 20));
            Linshi(u, SX::Fsct, 0, Tbili(c, 20));
            break;
        case id::Chongnengpingzhang:  // 充能屏障(被动)
            Zhandouhudun(c, c.Gongshi(Bh::Jia(Bh::Cheng(30, c.L), 100), Bei(0.12f, u.HP())),
                         Bh::Jia(c.T(), 5));
            break;
        case id::Fashuchuanci:  // 法术穿刺(被动)
            Linshi(u, SX::Baifenbifsct, 0, Tbili(c, 25));
            Linshi(u, SX::Fsct, c.Gongshi(KL(c, 2, 10), 0));
            break;
        case id::Nengliangtiaohe:  // 能量调和(被动)
            Nengliangtiaohe(c);
            break;
        case id::Jingyingshashou:  // 精英杀手(被动)
            Jingyingshashou(c);
            break;
        case id::Juejingzhili:  // 绝境之力(被动)
            Juejingzhili(c);
            break;
        case id::Yinbi:  // 隐蔽(被动)
            if (!Bosszhan()) u.Ewaixingdong = Bh::Int32(Bh::Jia(u.Ewaixingdong, 1));
            break;
        case id::Duxingshenqu:  // 毒性身躯(被动)
            u.Huoquyuansu(SL::Du).Biandongshuxing(YL::Kangxing, c.Gongshi(KL(c, 3, 10), 0), 0.0f, false, 1,
                                                  false);
            break;
        case id::Jisu:  // 急速(被动)
            Jisu(c);
            break;
        case id::Falichaoyong:  // 法力潮涌(被动)
            Falichaoyong(c);
            break;
        case id::Guangzhili:  // 光之力(被动)
            Guangzhili(c);
            break;
        case id::Shuangzhixin:  // 霜之心(被动)
            Yuansuzengyi(c, SL::Bing, YL::BFBchuantou, 0.2f);
            break;
        case id::Xuezhixin:  // 雪之心(被动)
            Yuansuzengyi(c, SL::Bing, YL::Zengshang, 0.2f);
            break;
        case id::Leidianzhiqu:  // 雷电之躯(被动)
            Yuansuzengyi(c, SL::Leidian, YL::Jianshang, 0.5f);
            break;
        case id::Heianzhihun:  // 黑暗之魂(被动)
            u.Huoquyuansu(SL::Heian).Biandongshuxing(YL::Zengshang, 0, 0.2f, false, 1, false);
            Linshi(u, SX::Atk, 0, 0.2f);
            break;
        default:
            break;
    }
}

void Huihekaishi(Beidongzhixing& c) {
    switch (c.jineng.Id) {
        case id::Juneng:  // 聚能(被动)
            c.jichu->Tigaowendu(Baohejisuan::Jia(c.L, c.T()));
            break;
        case id::Guangzhili:  // 光之力(被动)
            Guangzhili(c);
            break;
        case id::Guangzhidun:  // 光之盾(被动)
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

// 107: the trigger names no target, so the skill picks its own by its targeting rule
// (every enemy), each living one poisoned once.
void Duwu(Beidongzhixing& c) {
    Jisuan* jisuan = Jisuan::Instance();
    if (jisuan == nullptr) return;
    const int64_t mag = c.Gongshi(KL(c, 10, 10), Bei(0.1f, c.jichu->DQMAG()));
    for (const auto& m : jisuan->Xuandingmubiao(c.jichu, c.jineng.Gongjimubiao))
        if (m != nullptr && m->Cunhuo) Zhuangtaigei(c, *m, {.id = Zhuangtaiid::Zhongdu, .mag = mag});
}

void Xingdongjieshu(Beidongzhixing& c) {
    Shuxing& u = *c.jichu;
    switch (c.jineng.Id) {
        case id::Pingzhang:  // 屏障(被动)
            if (c.Chenggong(0.3f))
                Zhandouhudun(c, c.Gongshi(Bh::Jia(Bh::Cheng(10, c.L), 30), Bei(0.15f, c.Shiyingjiacheng())),
                             Bh::Jia(c.T(), 3));
            break;
        case id::Faliningju:  // 法力凝聚(被动)
            u.Zhiliao(c.Gongshi(Bh::Cheng(3, c.L), 0), 0.0f, false, 0.0f, true);
            break;
        case id::Zaishengzhili:  // 再生之力(被动)
            Zaishengzhili(c);
            break;
        case id::Nuhuo:  // 怒火(被动)
            if (!c.Chenggong(0.5f)) break;
            Zhuangtaigei(c, u, {.id = Zhuangtaiid::Longzhili, .mag = Bh::Jia(c.T(), 2)});
            Zhuangtaigei(
                c, u, {.id = Zhuangtaiid::Nuhuo, .mag = c.Gongshi(Bh::Cheng(15, c.L), Bei(0.2f, u.DQATK()))});
            break;
        case id::Duwu:  // 毒雾(被动)
            Duwu(c);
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
    Yongjiushuzhi(
        u, x, Zhi(u.shuxingchengzhanglv * static_cast<float>(Bh::Jia(c.T(), 1)) * static_cast<float>(c.L)));
}

void Zhandoujieshu(Beidongzhixing& c) {
    Shuxing& u = *c.jichu;
    Jineng& j = c.jineng;
    switch (j.Id) {
        case id::Faliningju:  // 法力凝聚(被动)
            Faliningju(c);
            break;
        case id::Zaishengzhili:  // 再生之力(被动)
            Yongjiushuzhi(u, SX::Hp, Chengzhang(u, Bh::Jia(c.T(), 5)));
            break;
        case id::Lveduo: {  // 掠夺(被动)
            const int64_t t = c.T();
            Jiajinbi(
                Baohejisuan::Jia(Baohejisuan::Jia(t, Baohejisuan::Cheng(c.L, Baohejisuan::Jia(t, 3))), 10));
            break;
        }
        case id::Suijichengzhang:  // 随机成长(被动)
            Suijichengzhang(c);
            break;
        case id::Jingyingshashou:  // 精英杀手(被动)
            j.BaoliuBeidongxishu = Bh::Jia(j.BaoliuBeidongxishu, 1);
            break;
        case id::Heianzhihun:  // 黑暗之魂(被动)
            Yongjiushuzhi(u, SX::Atk, Bh::Cheng(2, c.L));
            Yongjiushuzhi(u, SX::Hjct, c.L);
            break;
        default:
            break;
    }
}

// ---- Attacks, skill hits, damage taken, heals and kills. ----

// The records of the firing as they stood when the case began: handlers further down
// the chain may change the borrowed list.
std::vector<Fanhuishuju> Jilu(const Beidongzhixing& c) {
    return c.mubiao.Jieguo != nullptr ? *c.mubiao.Jieguo : std::vector<Fanhuishuju>{};
}

// A damage step on `mubiao` from the owner, with the skill's own critical and
// attack-effect flags.
Fanhuishuju Shanghai(const Beidongzhixing& c, Shuxing& mubiao, int64_t shuzhi, SL leixing,
                     bool fanshang = false) {
    return mubiao.Zaochengshanghai(shuzhi, leixing, c.jichu, c.jineng.Per, false, 0.0f, 0.0f,
                                   c.jineng.Gongjixiaoguo, false, fanshang);
}

// A damage step with neither flag.
Fanhuishuju Chunshanghai(const Beidongzhixing& c, Shuxing& mubiao, int64_t shuzhi, SL leixing,
                         bool fanshang = false) {
    return mubiao.Zaochengshanghai(shuzhi, leixing, c.jichu, false, false, 0.0f, 0.0f, false, false,
                                   fanshang);
}

// One hit of `shuzhi` for every record that passes `tiaojian`; the answer is their merge.
template <class Tiaojian>
void Meijilu(Beidongzhixing& c, Shuxing& m, const std::vector<Fanhuishuju>& jilu, Tiaojian tiaojian,
             int64_t shuzhi, SL leixing) {
    std::vector<Fanhuishuju> chansheng;
    for (const Fanhuishuju& r : jilu)
        if (tiaojian(r)) chansheng.push_back(Shanghai(c, m, shuzhi, leixing));
    c.Hebingdaan(chansheng);
}

bool Gongjixiaoguo(const Fanhuishuju& r) {
    return r.Gongjixiaoguo;
}

bool Wuli(const Fanhuishuju& r) {
    return r.Shanghaileixing == SL::Wuli;
}

// The cooldown a case starts itself. Reductions can make the addition zero or negative,
// and a banked negative cooldown would let the skill act several times running later.
void Kaishilengque(Beidongzhixing& c) {
    const int64_t cd = static_cast<int64_t>(c.jineng.DQcd) + c.C;
    c.jineng.DQcd = Baohejisuan::Int32(std::max<int64_t>(cd, 0));
}

// 16: the party gains twice what the target loses.
void Lveduo(Beidongzhixing& c, Shuxing& m, const std::vector<Fanhuishuju>& jilu) {
    const int64_t v = c.Gongshi(c.L, 0);
    for (const Fanhuishuju& r : jilu) {
        if (!r.Gongjixiaoguo) continue;
        const int64_t qu = v < m.GOLD() ? v : m.GOLD();
        Jiajinbi(Baohejisuan::Cheng(qu, 2));
        m.SetGOLD(m.GOLD() - qu);
    }
}

// 29: the factor grows with the target's shield against the run's difficulty and the
// endless stage; no shield gives 1, a divisor that is not positive 3, and it stops at 30.
float Chuancibeishu(const Shuxing& m) {
    const int64_t hudun = m.Hudun();
    if (hudun < 1) return 1.0f;
    const Nanduxuanze* nanduxuanze = Nanduxuanze::Instance();
    const Jisuan* jisuan = Jisuan::Instance();
    const float nd = nanduxuanze != nullptr ? nanduxuanze->nd : 0.0f;
    const int32_t jieduan = jisuan != nullptr ? jisuan->wujinjieduan : 0;
    const float chushu = nd * 100.0f * (static_cast<float>(jieduan) + 1.0f);
    if (!(chushu > 0.0f)) return 3.0f;
    return std::min(static_cast<float>(hudun) / chushu + 3.0f, 30.0f);
}

// 60: a physical, a spell and a true hit for every attack-effect record; the answer is
// the merge of the last record's three.
void Mofajian(Beidongzhixing& c, Shuxing& m, const std::vector<Fanhuishuju>& jilu) {
    const int64_t d = c.Gongshi(KL(c, 5), Bei(0.06f, c.Shiyingjiacheng()));
    std::vector<Fanhuishuju> san;
    for (const Fanhuishuju& r : jilu) {
        if (!r.Gongjixiaoguo) continue;
        san.clear();
        for (const SL leixing : {SL::Wuli, SL::Fashu, SL::Zhenshi}) san.push_back(Shanghai(c, m, d, leixing));
    }
    c.Hebingdaan(san);
}

// 93: one torn hit per cooldown, harder the more the target has lost, and a scar.
void Silie(Beidongzhixing& c, Shuxing& m, const std::vector<Fanhuishuju>& jilu) {
    std::vector<Fanhuishuju> chansheng;
    for (const Fanhuishuju& r : jilu) {
        // The hit that killed the target leaves nothing to tear: no cooldown is spent.
        if (c.jineng.DQcd >= 1 || !m.Cunhuo) break;
        if (!Wuli(r)) continue;
        Kaishilengque(c);
        const int64_t hp = m.HP();
        const float queshi = hp > 0 ? static_cast<float>(hp - m.DQHP()) / static_cast<float>(hp) : 0.0f;
        const float k = 1.0f + queshi * static_cast<float>(Baohejisuan::Jia(c.T(), 10));
        const int64_t d =
            c.Gongshi(Bei(k, KL(c, 5, 15)), Zhi(0.1f * static_cast<float>(c.jichu->DQATK()) * k));
        chansheng.push_back(Shanghai(c, m, d, SL::Wuli));
        Zhuangtaigei(c, m, {.id = Zhuangtaiid::Shanghen, .mag = Baohejisuan::Jia(c.T(), 3)});
    }
    c.Zuihoudaan(chansheng);
}

// 181: the stacks of the target's first scar still in force; 0 without one.
int64_t Shanghencengshu(const Shuxing& m) {
    for (const auto& z : m.Zhuangtailist)
        if (z != nullptr && z->Id == Zhuangtaiid::Shanghen && !z->Qingchu) return z->Mag;
    return 0;
}

// 灼烧: burning on the target for every record that dealt damage, twice as much after a
// fire hit.
void Zhuoshao(Beidongzhixing& c, Shuxing& m, const std::vector<Fanhuishuju>& jilu, int64_t sj) {
    for (const Fanhuishuju& r : jilu) {
        if (r.Shiji < 1) continue;
        const int64_t k = r.Shanghaileixing == SL::Huo ? 2 : 1;
        const int64_t mag = c.Gongshi(Baohejisuan::Cheng(k, KL(c, 10, 10)),
                                      Zhi(static_cast<float>(k) * 0.08f * static_cast<float>(sj)));
        Zhuangtaigei(c, m, {.id = Zhuangtaiid::Ranshao, .mag = mag});
    }
}

void Gongji(Beidongzhixing& c) {
    if (c.mubiao.Danwei == nullptr || c.mubiao.Jieguo == nullptr) return;
    Shuxing& u = *c.jichu;
    Shuxing& m = *c.mubiao.Danwei;
    const std::vector<Fanhuishuju> jilu = Jilu(c);
    const int64_t atk = u.DQATK(), mag = u.DQMAG(), sj = c.Shiyingjiacheng();
    auto baoji = [](const Fanhuishuju& r) { return r.Baoji; };
    auto meige = [](const Fanhuishuju&) { return true; };

    switch (c.jineng.Id) {
        case id::Qiangxiaobaoji:  // 强效暴击(被动)
            Meijilu(c, m, jilu, baoji, c.Gongshi(KL(c, 15, 20), Bei(0.2f, atk)), SL::Wuli);
            break;
        case id::Qiangdatipo:  // 强大体魄(被动)
            Meijilu(c, m, jilu, Gongjixiaoguo, c.Gongshi(KL(c, 5, 20), Bei(0.01f, u.HP())),
                    c.Shiyingshanghai());
            break;
        case id::Molibaofa:  // 魔力爆发(被动)
            Meijilu(c, m, jilu, baoji, c.Gongshi(KL(c, 15, 20), Bei(0.12f, sj)), SL::Fashu);
            break;
        case id::Cuihuiwuqi:  // 摧毁武器(被动)
            for (std::size_t i = 0; i < jilu.size(); ++i)
                if (c.Chenggong(0.35f))
                    Linshi(m, SX::Atk,
                           -Zhi(static_cast<float>(c.Gongshi(KL(c, 2), 0)) +
                                static_cast<float>(m.DQATK()) * Tbili(c, 3)));
            break;
        case id::Fushi:  // 腐蚀(被动)
            Meijilu(
                c, m, jilu, [](const Fanhuishuju& r) { return r.Shanghaileixing == SL::Fashu; },
                c.Gongshi(KL(c, 4, 10), Bei(0.1f, mag)), SL::Heian);
            break;
        case id::Lveduo:  // 掠夺(被动)
            Lveduo(c, m, jilu);
            break;
        case id::Chuanci: {  // 穿刺(被动)
            const float k = Chuancibeishu(m);
            Meijilu(c, m, jilu, meige,
                    c.Gongshi(Bei(k, KL(c, 2, 10)), Zhi(k * 0.02f * static_cast<float>(sj))), SL::Zhenshi);
            break;
        }
        case id::Fashuchuanci: {  // 法术穿刺(被动)
            std::vector<Fanhuishuju> chansheng;
            for (std::size_t i = 0; i < jilu.size(); ++i)
                chansheng.push_back(
                    Shanghai(c, m, Zhi(static_cast<float>(m.DQRES()) * Tbili(c, 50)), SL::Fashu));
            c.Hebingdaan(chansheng);
            break;
        }
        case id::Mofajian:  // 魔法剑(被动)
            Mofajian(c, m, jilu);
            break;
        case id::Qiege:  // 切割(被动)
            for (const Fanhuishuju& r : jilu)
                if (Wuli(r))
                    Zhuangtaigei(c, m,
                                 {.id = Zhuangtaiid::Liuxue, .mag = c.Gongshi(KL(c, 12), Bei(0.1f, atk))});
            break;
        case id::Mofagongji:  // 魔法攻击(被动)
            Meijilu(c, m, jilu, Gongjixiaoguo, c.Gongshi(0, Bei(0.01f, u.MP())), SL::Fashu);
            break;
        case id::Silie:  // 撕裂(被动)
            Silie(c, m, jilu);
            break;
        case id::Shengminghuifu:  // 生命恢复(被动)
            for (const Fanhuishuju& r : jilu)
                if (r.Gongjixiaoguo)
                    u.Zhiliao(c.Gongshi(KL(c, 3, 5), Bei(0.1f, sj)), 0.0f, true, 0.0f, false);
            break;
        case id::Dugongji:  // 毒攻击(被动)
            for (const Fanhuishuju& r : jilu)
                if (r.Gongjixiaoguo)
                    Zhuangtaigei(
                        c, m, {.id = Zhuangtaiid::Zhongdu, .mag = c.Gongshi(KL(c, 10, 10), Bei(0.1f, sj))});
            break;
        case id::Zhuoshao:  // 灼烧(被动)
            Zhuoshao(c, m, jilu, sj);
            break;
        case id::Huoliyazhi:  // 火力压制(被动)
            for (std::size_t i = 0; i < jilu.size(); ++i) Linshi(m, SX::Jianshang, 0, -Tbili(c, 2));
            break;
        case id::Kongjiansilie: {  // 空间撕裂(被动)
            const int64_t d = c.Gongshi(KL(c, 25, 10), Bei(0.1f, sj));
            if (d < 1) break;
            std::vector<Fanhuishuju> chansheng;
            for (const Fanhuishuju& r : jilu)
                if (!r.Fanshang) chansheng.push_back(Chunshanghai(c, m, d, SL::Zhenshi));
            c.Hebingdaan(chansheng);
            break;
        }
        case id::Cishang: {  // 刺伤(被动)
            const int64_t k = Shanghencengshu(m);
            if (k >= 1) Linshi(m, SX::Def, -Baohejisuan::Cheng(k, c.L));
            break;
        }
        default:
            break;
    }
}

// 霜之心 and 雪之心 on a skill hit: frostbite on the target for every direct record, or a
// frost mark on the owner for every record.
void Shuangzhixinmingzhong(Beidongzhixing& c) {
    const Mubiao& m = c.mubiao;
    const int64_t st = c.Gongshi(0, Bei(0.1f, c.jichu->DQMAG()));
    if (m.Danwei == nullptr || m.Jieguo == nullptr || st < 1) return;
    const std::vector<Fanhuishuju> jilu = *m.Jieguo;
    for (const Fanhuishuju& f : jilu)
        if (!f.Chixushanghai && !f.Fanshang)
            Zhuangtaigei(c, *m.Danwei, {.id = Zhuangtaiid::Dongshang, .mag = st});
}

void Xuezhixinmingzhong(Beidongzhixing& c) {
    const Mubiao& m = c.mubiao;
    const int64_t st = c.Gongshi(0, Bei(0.05f, c.jichu->DQMAG()));
    if (m.Danwei == nullptr || m.Jieguo == nullptr || m.Jieguo->empty() || st < 1) return;
    const std::size_t n = m.Jieguo->size();
    for (std::size_t i = 0; i < n; ++i) Zhuangtaigei(c, *c.jichu, {.id = Zhuangtaiid::Bingzhiyin, .mag = st});
}

// 魔力侵蚀: a timed mark for every direct record that dealt damage.
void Moliqinshi(Beidongzhixing& c, Shuxing& m, const std::vector<Fanhuishuju>& jilu) {
    for (const Fanhuishuju& r : jilu)
        if (r.Shiji >= 1 && !r.Chixushanghai && !r.Fanshang)
            Zhuangtaigei(c, m,
                         {.id = Zhuangtaiid::Moliqinshi,
                          .mag = 0,
                          .time = Baohejisuan::Int32(Baohejisuan::Jia(c.T(), 3)),
                          .chixu = false,
                          .wenbenxianshi = Wenbenxianshi::Time});
}

// 69 and 70: one strong hit per cooldown, on the first record of a firing.
void Chongji(Beidongzhixing& c, Shuxing& m, const std::vector<Fanhuishuju>& jilu, bool fashu) {
    std::vector<Fanhuishuju> chansheng;
    for (std::size_t i = 0; i < jilu.size(); ++i) {
        // A target whose death has completed takes no hit, so no cooldown is spent on it.
        if (c.jineng.DQcd >= 1 || !m.Cunhuo) break;
        Kaishilengque(c);
        if (fashu) {
            if (m.Hudun() >= 1 && c.jineng.DQcd >= 2) c.jineng.DQcd = 1;
            chansheng.push_back(
                Shanghai(c, m, c.Gongshi(KL(c, 30, 60), Bei(0.6f, c.jichu->DQMAG())), SL::Fashu));
            continue;
        }
        const float k = 2 * m.DQHP() >= m.HP() ? Tbili(c, 200) : 1.0f;
        chansheng.push_back(Shanghai(
            c, m, c.Gongshi(Bei(k, KL(c, 30, 60)), Zhi(k * 0.8f * static_cast<float>(c.jichu->DQATK()))),
            SL::Wuli));
    }
    c.Zuihoudaan(chansheng);
}

// 160: a share of the target's current hit points, capped by spell power, and illusory
// damage with each hit; nothing at all once the share is below 1.
void Menghuanshijie(Beidongzhixing& c, Shuxing& m, const std::vector<Fanhuishuju>& jilu) {
    const int64_t mag = c.jichu->DQMAG();
    const int64_t d = std::min(Bei(0.03f, m.DQHP()), Bei(3.0f, mag)), st = Bei(0.1f, mag);
    if (d < 1) return;
    std::vector<Fanhuishuju> chansheng;
    for (std::size_t i = 0; i < jilu.size(); ++i) {
        chansheng.push_back(Chunshanghai(c, m, d, SL::Fashu));
        if (st >= 1) Zhuangtaigei(c, m, {.id = Zhuangtaiid::Xuhuanshanghai, .mag = st, .kequsan = false});
    }
    c.Hebingdaan(chansheng);
}

void Jinengxiaoguo(Beidongzhixing& c) {
    if (c.mubiao.Danwei == nullptr || c.mubiao.Jieguo == nullptr) return;
    Shuxing& m = *c.mubiao.Danwei;
    const std::vector<Fanhuishuju> jilu = Jilu(c);
    switch (c.jineng.Id) {
        case id::Wulichongji:  // 物理冲击(被动)
            Chongji(c, m, jilu, false);
            break;
        case id::Fashuchongji:  // 法术冲击(被动)
            Chongji(c, m, jilu, true);
            break;
        case id::Moliqinshi:  // 魔力侵蚀(被动)
            Moliqinshi(c, m, jilu);
            break;
        case id::Menghuanshijie:  // 梦幻世界(被动)
            Menghuanshijie(c, m, jilu);
            break;
        case id::Shuangzhixin:  // 霜之心(被动)
            Shuangzhixinmingzhong(c);
            break;
        case id::Xuezhixin:  // 雪之心(被动)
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
        return Linshi(u, SX::Atk, Bh::Jia(c.T(), Bh::Cheng(2, c.L)));
    }
    if (j.Shengxiaozhong) return;
    j.Shengxiaozhong = true;
    j.BaoliuBeidongxishu = Bh::Jia(j.BaoliuBeidongxishu, 1);
    Yongjiushuzhi(u, SX::Atk, Chengzhang(u, Bh::Jia(c.T(), 3)));
}

// 164: a transfer sends the whole hit back and cancels it; each transfer of the fight
// makes the next less likely. The chance bonus is already inside p.
void Kongjianzhuanyi(Beidongzhixing& c, Shuxing& a, const std::vector<Fanhuishuju>& jilu) {
    for (std::size_t i = 0; i < jilu.size(); ++i) {
        const Fanhuishuju& r = jilu[i];
        if (r.Fanshang) continue;
        const float p =
            0.3f * (1.0f + c.jichu->DQGailvjiacheng()) / (1.0f + 0.3f * static_cast<float>(c.jineng.Jieduan));
        if (!(engine::Random::Value() < p) || r.Yuanshi < 1) continue;
        const int64_t d = r.Yuanshi;
        if (i < c.mubiao.Jieguo->size()) (*c.mubiao.Jieguo)[i].Yuanshi = 0;
        Fanhuishuju& A = c.Yuandidaan();
        A.Yuanshi = Baohejisuan::Jia(A.Yuanshi, -d);
        Chunshanghai(c, a, d, r.Shanghaileixing, true);
        c.jineng.Jieduan = Baohejisuan::Int32(static_cast<int64_t>(c.jineng.Jieduan) + 1);
    }
}

void Shoudaoshanghai(Beidongzhixing& c) {
    Shuxing& u = *c.jichu;
    // The attacker and the hit's records, which only the passives that answer the
    // attacker read: those of the owner alone act on a firing that names neither.
    Shuxing* a = c.mubiao.Danwei.get();
    const std::vector<Fanhuishuju> jilu = Jilu(c);
    switch (c.jineng.Id) {
        case id::Juejingzhili:  // 绝境之力(被动)
            Juejingzhili(c);
            break;
        case id::Duxingshenqu:  // 毒性身躯(被动)
            for (const Fanhuishuju& r : jilu)
                if (a != nullptr && r.Gongjixiaoguo)
                    Zhuangtaigei(
                        c, *a,
                        {.id = Zhuangtaiid::Zhongdu, .mag = c.Gongshi(KL(c, 5, 10), Bei(0.01f, u.HP()))});
            break;
        case id::Jiancifangyu:  // 尖刺防御(被动)
            for (const Fanhuishuju& r : jilu) {
                if (a == nullptr || !Wuli(r) || r.Fanshang) continue;
                const int64_t e = r.Gongjixiaoguo ? Zhi(static_cast<float>(r.Yuanshi) * Tbili(c, 20)) : 0;
                Shanghai(c, *a, Baohejisuan::Jia(e, c.Gongshi(KL(c, 15, 30), Bei(0.4f, u.DQDEF()))), SL::Wuli,
                         true);
            }
            break;
        case id::Zhanyi:  // 战意(被动)
            Zhanyi(c);
            break;
        case id::Kongjianzhuanyi:  // 空间转移(被动)
            if (a != nullptr) Kongjianzhuanyi(c, *a, jilu);
            break;
        default:
            break;
    }
}

// 154: the light sent out is 30 % of the heal that fills missing hit points and all of
// the overflow. The damage can heal the owner again through its lifesteal; the guard on
// the skill copy keeps such a heal from setting the skill off again, which with enough
// lifesteal would never end.
void Zheyuezhiguang(Beidongzhixing& c) {
    Jisuan* jisuan = Jisuan::Instance();
    if (c.mubiao.Jieguo == nullptr || jisuan == nullptr || c.jineng.Beidongchufazhong) return;
    Shuxing& u = *c.jichu;
    const std::vector<Fanhuishuju> jilu = Jilu(c);
    std::vector<Fanhuishuju> chansheng;
    c.jineng.Beidongchufazhong = true;
    for (const Fanhuishuju& r : jilu) {
        const int64_t R = r.Yuanshizhiliao;
        if (R < 1) continue;
        const int64_t M = u.HP() - u.DQHP();
        const int64_t d = R <= M || M < 0 ? Bei(0.3f, R) : Baohejisuan::Jia(R - M, Bei(0.3f, M));
        if (d < 1) continue;
        for (const auto& m : jisuan->Xuandingmubiao(c.jichu, c.jineng.Gongjimubiao))
            if (m != nullptr) chansheng.push_back(Shanghai(c, *m, d, SL::Guangming));
    }
    c.jineng.Beidongchufazhong = false;
    c.Hebingdaan(chansheng);
}

void Zhiliao(Beidongzhixing& c) {
    switch (c.jineng.Id) {
        case id::Zheyuezhiguang:  // 折跃之光(被动)
            Zheyuezhiguang(c);
            break;
        default:
            break;
    }
}

void Jisha(Beidongzhixing& c) {
    Shuxing& u = *c.jichu;
    switch (c.jineng.Id) {
        case id::Fashujingtong:  // 法术精通(被动)
            u.Biandongshuxing(SX::Mag,
                              Zhi(u.shuxingchengzhanglv * static_cast<float>(Baohejisuan::Jia(c.T(), 1))),
                              0.0f, true, 1, false, false);
            break;
        case id::Linghunhongxi:  // 灵魂虹吸(被动)
            u.Zhiliao(c.Gongshi(KL(c, 5, 5), Bei(0.05f, u.HP())), 0.0f, true, 0.0f, false);
            u.Zhiliao(c.Gongshi(KL(c, 3, 5), Bei(0.05f, u.MP())), 0.0f, true, 0.0f, true);
            break;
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
