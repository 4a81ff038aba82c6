#include "effects/Yingxiongbeidong.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/Baohejisuan.h"
#include "core/Jisuan.h"
#include "core/Player.h"
#include "core/Shanghaileixing.h"
#include "core/Shuxing.h"
#include "core/Shuxingyuansu.h"
#include "core/shuxingleixing.h"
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

namespace id = Jinengid;
using SL = Shanghaileixing;
using SX = shuxingleixing;
using YL = Shuxingyuansu::Leixing;

// ---- Learn-time grants: learnt, raised and taken back. ----

void Xuexi(Beidongzhixing& c) {
    switch (c.jineng.Id) {
        default:
            break;
    }
}

// ---- Fight start, rounds, actions and fight end. ----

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

void Zhandoukaishi(Beidongzhixing& c) {
    Shuxing& u = *c.jichu;
    switch (c.jineng.Id) {
        case id::Qiangxiaobaoji:  // 强效暴击(被动)
        case id::Molibaofa:       // 魔力爆发(被动)
            Linshi(u, SX::Per, 0, Tbili(c, 10));
            break;
        case id::Fashujingtong:  // 法术精通(被动)
            Linshi(u, SX::Mag, 0, Tbili(c, 20));
            Linshi(u, SX::Fsct, 0, Tbili(c, 20));
            break;
        case id::Fashuchuanci:  // 法术穿刺(被动)
            Linshi(u, SX::Baifenbifsct, 0, Tbili(c, 25));
            Linshi(u, SX::Fsct, c.Gongshi(KL(c, 2, 10), 0));
            break;
        case id::Duxingshenqu:  // 毒性身躯(被动)
            u.Huoquyuansu(SL::Du).Biandongshuxing(YL::Kangxing, c.Gongshi(KL(c, 3, 10), 0), 0.0f, false, 1,
                                                  false);
            break;
        // 12 "摧毁武器" hears the fight start too, but its effect is per record of a hit
        // on a target, and this firing names neither: it does nothing here.
        default:
            break;
    }
}

void Huihekaishi(Beidongzhixing& c) {
    switch (c.jineng.Id) {
        case id::Juneng:  // 聚能(被动)
            c.jichu->Tigaowendu(Baohejisuan::Jia(c.L, c.T()));
            break;
        default:
            break;
    }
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
    switch (c.jineng.Id) {
        case id::Duwu:  // 毒雾(被动)
            Duwu(c);
            break;
        default:
            break;
    }
}

void Zhandoujieshu(Beidongzhixing& c) {
    switch (c.jineng.Id) {
        case id::Lveduo: {  // 掠夺(被动)
            const int64_t t = c.T();
            Jiajinbi(
                Baohejisuan::Jia(Baohejisuan::Jia(t, Baohejisuan::Cheng(c.L, Baohejisuan::Jia(t, 3))), 10));
            break;
        }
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
            for (const Fanhuishuju& r : jilu) {
                if (r.Shiji < 1) continue;
                const int64_t k = r.Shanghaileixing == SL::Huo ? 2 : 1;
                const int64_t mag3 = c.Gongshi(Baohejisuan::Cheng(k, KL(c, 10, 10)),
                                               Zhi(static_cast<float>(k) * 0.08f * static_cast<float>(sj)));
                Zhuangtaigei(c, m, {.id = Zhuangtaiid::Ranshao, .mag = mag3});
            }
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
            for (const Fanhuishuju& r : jilu)
                if (r.Shiji >= 1 && !r.Chixushanghai && !r.Fanshang)
                    Zhuangtaigei(c, m,
                                 {.id = Zhuangtaiid::Moliqinshi,
                                  .mag = 0,
                                  .time = Baohejisuan::Int32(Baohejisuan::Jia(c.T(), 3)),
                                  .chixu = false,
                                  .wenbenxianshi = Wenbenxianshi::Time});
            break;
        case id::Menghuanshijie:  // 梦幻世界(被动)
            Menghuanshijie(c, m, jilu);
            break;
        default:
            break;
    }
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
    if (c.mubiao.Danwei == nullptr || c.mubiao.Jieguo == nullptr) return;
    Shuxing& u = *c.jichu;
    Shuxing& a = *c.mubiao.Danwei;
    const std::vector<Fanhuishuju> jilu = Jilu(c);
    switch (c.jineng.Id) {
        case id::Duxingshenqu:  // 毒性身躯(被动)
            for (const Fanhuishuju& r : jilu)
                if (r.Gongjixiaoguo)
                    Zhuangtaigei(
                        c, a,
                        {.id = Zhuangtaiid::Zhongdu, .mag = c.Gongshi(KL(c, 5, 10), Bei(0.01f, u.HP()))});
            break;
        case id::Jiancifangyu:  // 尖刺防御(被动)
            for (const Fanhuishuju& r : jilu) {
                if (!Wuli(r) || r.Fanshang) continue;
                const int64_t e = r.Gongjixiaoguo ? Zhi(static_cast<float>(r.Yuanshi) * Tbili(c, 20)) : 0;
                Shanghai(c, a, Baohejisuan::Jia(e, c.Gongshi(KL(c, 15, 30), Bei(0.4f, u.DQDEF()))), SL::Wuli,
                         true);
            }
            break;
        case id::Kongjianzhuanyi:  // 空间转移(被动)
            Kongjianzhuanyi(c, a, jilu);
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
