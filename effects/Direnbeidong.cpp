#include "effects/Direnbeidong.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "battle/Zhandou.h"
#include "core/Baohejisuan.h"
#include "core/Hudunchixu.h"
#include "core/Jisuan.h"
#include "core/Kongzhileixing.h"
#include "core/Shanghaileixing.h"
#include "core/Shuxing.h"
#include "core/Shuxingyuansu.h"
#include "core/shuxingleixing.h"
#include "effects/Debuffliebiao.h"
#include "effects/Wenbenxianshi.h"
#include "effects/Zhuangtai.h"
#include "effects/Zhuangtaiid.h"
#include "engine/Num.h"
#include "engine/Random.h"
#include "skills/Jineng.h"

namespace Direnbeidong {

const char* const Huozhihuoligaojimiaoshu =
    "每回合提升(5*技能等级)的临时生命值上限和(技能等级)的火焰抗性\n"
    "并恢复(5*技能等级)+<color=#3FA941>(1%最大生命值)</color>的生命值";

namespace {

namespace id = Direnbeidongid;
using SL = Shanghaileixing;
using SX = shuxingleixing;
using YL = Shuxingyuansu::Leixing;

// The floor from which 1055 "火之活力" grows its hit points and fire resistance.
constexpr int32_t kHuozhihuoligaojiceng = 75;

int64_t Trunc(float v) {
    return engine::TruncToInt64(v);
}

// ---- The shared arithmetic of the cases. ----

// (T + k) / 100, the rate most cases grow with the special-value bonus.
float Bili(const Beidongzhixing& c, int64_t k) {
    return static_cast<float>(Baohejisuan::Jia(c.T(), k)) / 100.0f;
}

// k x level, saturating.
int64_t KL(const Beidongzhixing& c, int64_t k) {
    return Baohejisuan::Cheng(k, c.L);
}

// A roll against p alone.
bool Chungailvchenggong(float p) {
    return engine::Random::Value() < p;
}

// The enemy's strength multiplier grown with the endless stage: beilv x (sqrt(stage) + 1).
float E(const Shuxing& jichu) {
    const Jisuan* jisuan = Jisuan::Instance();
    const int32_t jieduan = jisuan != nullptr ? jisuan->wujinjieduan : 0;
    return jichu.beilv * (std::sqrt(static_cast<float>(std::max(jieduan, 0))) + 1.0f);
}

// The run's current floor; 0 with no run counters.
int32_t Cengshu() {
    const Jisuan* jisuan = Jisuan::Instance();
    return jisuan != nullptr ? jisuan->floor() : 0;
}

// An integer drawn in [a, b) times E, truncated.
int64_t RE(const Shuxing& jichu, int32_t a, int32_t b) {
    const int32_t r = engine::Random::Range(a, b);
    return Trunc(static_cast<float>(r) * E(jichu));
}

// Changes of a fight: the temporary layer, applied once (s = +1 on every trigger these
// skills hear). A lowering is passed as a negative amount, so that a unit immune to
// lowering that attribute keeps it.
void Linshi(Shuxing& danwei, SX leixing, int64_t shuzhi, float baifenbi = 0.0f) {
    danwei.Biandongshuxing(leixing, shuzhi, baifenbi, false, 1, false, false);
}

void Linshiyuansu(Shuxing& danwei, SL yuansu, YL leixing, int64_t shuzhi, float baifenbi = 0.0f) {
    danwei.Huoquyuansu(yuansu).Biandongshuxing(leixing, shuzhi, baifenbi, false, 1, false);
}

void Mianyi(Shuxing& danwei, std::initializer_list<int32_t> ids) {
    for (const int32_t z : ids)
        if (std::find(danwei.Mianyizhuangtai.begin(), danwei.Mianyizhuangtai.end(), z) ==
            danwei.Mianyizhuangtai.end())
            danwei.Mianyizhuangtai.push_back(z);
}

// A status from the skill's owner; the fields not named come from the catalogue.
void Zhuangtaigei(Beidongzhixing& c, Shuxing& mubiao, Zhuangtaicanshu canshu) {
    canshu.gongjizhe = c.jichu;
    mubiao.Tianjiabuff(std::make_shared<Zhuangtai>(canshu));
}

// A shield of the owner, grown by its shield bonus and gone when the fight ends.
void Hudun(Beidongzhixing& c, int64_t shuzhi, int32_t time, bool xuhuan) {
    c.jichu->Tianjiahudun(shuzhi, time, xuhuan, Hudunchixu::Zhandoujieshuqingkong, true);
}

// A damage step on `mubiao` from the owner, with the skill's own critical and
// attack-effect flags.
Fanhuishuju Shanghai(Beidongzhixing& c, Shuxing& mubiao, int64_t shuzhi, SL leixing) {
    return mubiao.Zaochengshanghai(shuzhi, leixing, c.jichu, c.jineng.Per, false, 0.0f, 0.0f,
                                   c.jineng.Gongjixiaoguo);
}

// A damage step with neither flag.
Fanhuishuju Chunshanghai(Beidongzhixing& c, Shuxing& mubiao, int64_t shuzhi, SL leixing) {
    return mubiao.Zaochengshanghai(shuzhi, leixing, c.jichu, false, false, 0.0f, 0.0f, false);
}

// The records of the firing as they stood when the case began: handlers further down
// the chain may change the borrowed list.
std::vector<Fanhuishuju> Jilu(Beidongzhixing& c) {
    return c.mubiao.Jieguo != nullptr ? *c.mubiao.Jieguo : std::vector<Fanhuishuju>{};
}

// Missing hit points over the maximum; 0 for a unit without hit points.
float Queshi(const Shuxing& danwei) {
    const int64_t hp = danwei.HP();
    if (hp <= 0) return 0.0f;
    return static_cast<float>(hp - danwei.DQHP()) / static_cast<float>(hp);
}

// ---- Fight start. ----

// 1017 to 1024: defence or spell resistance, flat and growing with T.
struct Dikang {
    int32_t id;
    SX leixing;
    int64_t k;     // flat G(k x L, 0)
    int64_t jiao;  // percentage (T + jiao) / 100
};
constexpr std::array<Dikang, 8> kDikang{{
    {id::Wulidikangxiao, SX::Def, 1, 20},
    {id::Wulidikangzhong, SX::Def, 2, 50},
    {id::Wulidikangda, SX::Def, 3, 125},
    {id::Wulidikangji, SX::Def, 4, 200},
    {id::Fashudikangxiao, SX::Res, 1, 20},
    {id::Fashudikangzhong, SX::Res, 2, 50},
    {id::Fashudikangda, SX::Res, 3, 125},
    {id::Fashudikangji, SX::Res, 4, 200},
}};

// A flat gain R[a, b) x E of one attribute: the draws of 1038 and 1039 to 1045.
struct Qianghua {
    SX leixing;
    int32_t a, b;
};
constexpr std::array<Qianghua, 8> kShoulingqianghua{{
    {SX::Hp, 200, 300},
    {SX::Mp, 30, 100},
    {SX::Atk, 5, 15},
    {SX::Mag, 10, 20},
    {SX::Def, 2, 6},
    {SX::Res, 2, 6},
    {SX::Hph, 1, 4},
    {SX::Mph, 1, 4},
}};
struct Danqianghua {
    int32_t id;
    Qianghua qianghua;
};
constexpr std::array<Danqianghua, 6> kDanqianghua{{
    {id::Gongjiqianghua, {SX::Atk, 5, 15}},
    {id::Fashuqiangduqianghua, {SX::Mag, 10, 20}},
    {id::Fangyuqianghua, {SX::Def, 2, 5}},
    {id::Fashukangxingqianghua, {SX::Res, 2, 5}},
    {id::Hujiachuantouqianghua, {SX::Hjct, 2, 6}},
    {id::Fashuchuantouqianghua, {SX::Fsct, 2, 6}},
}};

void Qianghuagei(Shuxing& jichu, const Qianghua& q) {
    Linshi(jichu, q.leixing, RE(jichu, q.a, q.b));
}

// 1051: the attack and spell power of the saved layers become a store that feeds the
// illusory shield and statuses of every attack; the attributes themselves are gone for
// the rest of this enemy's life.
void Yueguangchucun(Beidongzhixing& c) {
    Shuxing& u = *c.jichu;
    const float k = Bili(c, 100);
    const int64_t gongji =
        Trunc(k * (static_cast<float>(u.JCATK()) + static_cast<float>(u.GDATK()) * (1.0f + u.BFBATK())));
    const int64_t fashu =
        Trunc(k * (static_cast<float>(u.JCMAG()) + static_cast<float>(u.GDMAG()) * (1.0f + u.BFBMAG())));
    c.jineng.Zhudongxishu1 = Baohejisuan::Jia(c.jineng.Zhudongxishu1, Baohejisuan::Jia(gongji, fashu));
    u.SetGDATK(0);
    u.SetBFBATK(0.0f);
    u.SetJCATK(0);
    u.SetGDMAG(0);
    u.SetBFBMAG(0.0f);
    u.SetJCMAG(0);
}

void Zhandoukaishi(Beidongzhixing& c) {
    Shuxing& u = *c.jichu;
    const int32_t jid = c.jineng.Id;
    for (const Dikang& d : kDikang)
        if (d.id == jid) return Linshi(u, d.leixing, c.Gongshi(KL(c, d.k), 0), Bili(c, d.jiao));
    for (const Danqianghua& d : kDanqianghua)
        if (d.id == jid) return Qianghuagei(u, d.qianghua);

    switch (jid) {
        case id::Wangling:
            Zhuangtaigei(
                c, u, {.id = Zhuangtaiid::Busi, .mag = Baohejisuan::Cheng(c.L, Baohejisuan::Jia(c.T(), 1))});
            break;
        case id::Bingdongmianyi:
            Mianyi(u, {Zhuangtaiid::Dongshang});
            break;
        case id::Jixiehua:
            Mianyi(u, {Zhuangtaiid::Liuxue, Zhuangtaiid::Shanghen});
            break;
        case id::Fuhuo:
            Zhuangtaigei(c, u, {.id = Zhuangtaiid::Fuhuo, .mag = Baohejisuan::Jia(KL(c, 5), 20)});
            break;
        case id::Fangyupingzhang:
            Hudun(c, Trunc(0.5f * static_cast<float>(u.HP())), 3, false);
            break;
        case id::Shikong:
            Zhuangtaigei(c, u,
                         {.id = Zhuangtaiid::Shikong, .mag = 1, .buxianshiwenben = true, .kequsan = false});
            break;
        case id::Shoulingqianghua:
            Zhuangtaigei(
                c, u,
                {.id = Zhuangtaiid::Shoulingqianghua, .mag = 1, .buxianshiwenben = true, .kequsan = false});
            // Each gain is drawn on its own, in this order.
            for (const Qianghua& q : kShoulingqianghua) Qianghuagei(u, q);
            break;
        case id::Baojiqianghua:
            Linshi(u, SX::Per, 0, engine::Random::Range(0.05f, 0.35f));
            break;
        case id::Bati:
            Mianyi(u,
                   {Zhuangtaiid::Chenmo, Zhuangtaiid::Jiaoxie, Zhuangtaiid::Xuanyun, Zhuangtaiid::Bingdong});
            break;
        case id::Bingyuansu:
            Linshiyuansu(u, SL::Bing, YL::Jianshang, 0, Bili(c, 10));
            break;
        case id::Huoyuansu:
            Linshiyuansu(u, SL::Huo, YL::Jianshang, 0, Bili(c, 10));
            break;
        case id::Yueguangnengliang:
            Yueguangchucun(c);
            break;
        case id::Mohua:
            Mianyi(u, {Zhuangtaiid::Moqiqinshi});
            break;
        case id::Huozhihuoli:
            if (Cengshu() >= kHuozhihuoligaojiceng) c.jineng.Miaoshu = Huozhihuoligaojimiaoshu;
            break;
        case id::Bingshuanghujia:
            Linshiyuansu(u, SL::Bing, YL::Kangxing, c.Gongshi(Baohejisuan::Jia(KL(c, 10), 30), 0));
            break;
        case id::Dianchang:
            Linshiyuansu(u, SL::Leidian, YL::Kangxing, c.Gongshi(Baohejisuan::Jia(KL(c, 10), 30), 0));
            break;
        case id::Anyingzhiqu:
            Linshiyuansu(u, SL::Heian, YL::Kangxing, c.Gongshi(Baohejisuan::Jia(KL(c, 8), 20), 0));
            break;
        case id::Guangyaohudun:
            Linshiyuansu(u, SL::Guangming, YL::Kangxing, c.Gongshi(Baohejisuan::Jia(KL(c, 2), 5), 0));
            Hudun(c, Trunc(static_cast<float>(u.HP()) * Bili(c, 30)),
                  Baohejisuan::Int32(Baohejisuan::Jia(c.T(), 5)), false);
            break;
        case id::Xukonghudun:
            Hudun(c, Trunc(static_cast<float>(u.HP()) * Bili(c, 20)),
                  Baohejisuan::Int32(Baohejisuan::Jia(c.T(), 10)), false);
            Linshiyuansu(u, SL::Heian, YL::Kangxing, c.Gongshi(Baohejisuan::Jia(KL(c, 15), 50), 0));
            break;
        // The two bosses' resistances carry no effect bonus.
        case id::Guozaileishu:
            Linshiyuansu(u, SL::Leidian, YL::Kangxing, Baohejisuan::Jia(KL(c, 5), 10));
            break;
        case id::Guiwumiman:
            Linshiyuansu(u, SL::Heian, YL::Kangxing, Baohejisuan::Jia(KL(c, 5), 10));
            break;
        default:
            break;
    }
}

// ---- Attacks: the target and the records of its hits. ----

// 1047: the drain comes when the counter has already reached 6, so on every seventh
// record of the fight.
constexpr int64_t kNengliangxishoujiange = 6;

constexpr std::array<int32_t, 10> kMohuacengshu{
    Zhuangtaiid::Zhongdu,      Zhuangtaiid::Dongshang,   Zhuangtaiid::Ranshao,        Zhuangtaiid::Liuxue,
    Zhuangtaiid::Ronghua,      Zhuangtaiid::Zhongshang,  Zhuangtaiid::Xuhuanshanghai, Zhuangtaiid::Cuiruo,
    Zhuangtaiid::Zhiliaoyizhi, Zhuangtaiid::Manxingdusu,
};
constexpr std::array<int32_t, 6> kMohuashijian{
    Zhuangtaiid::Zuzhou,  Zhuangtaiid::Fengyin, Zhuangtaiid::Chenmo,
    Zhuangtaiid::Jiaoxie, Zhuangtaiid::Kongju,  Zhuangtaiid::Shanghen,
};

// 1054: half the hits put on a stacking affliction, the others a timed one.
void Mohua(Beidongzhixing& c, Shuxing& mubiao) {
    if (Chungailvchenggong(0.5f)) {
        const int32_t z = kMohuacengshu[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(kMohuacengshu.size())))];
        const int64_t mag = c.Gongshi(0, Trunc(0.25f * static_cast<float>(c.jichu->DQMAG())));
        Zhuangtaigei(c, mubiao, {.id = z, .mag = mag});
        return;
    }
    const int32_t z = kMohuashijian[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(kMohuashijian.size())))];
    const Debuffliebiao* liebiao = Debuffliebiao::Instance();
    const Zhuangtai* hang = liebiao != nullptr ? liebiao->Zhuangtaihang(z) : nullptr;
    Zhuangtaigei(c, mubiao,
                 {.id = z,
                  .time = Baohejisuan::Int32(Baohejisuan::Jia(c.T(), 2)),
                  .chixu = hang != nullptr && hang->Chixu,
                  .wenbenxianshi = Wenbenxianshi::Time});
}

void Gongji(Beidongzhixing& c) {
    // 1051's shield comes once per firing and needs no target; every other part does.
    if (c.jineng.Id == id::Yueguangnengliang) Hudun(c, c.jineng.Zhudongxishu1, 3, true);
    if (c.mubiao.Danwei == nullptr || c.mubiao.Jieguo == nullptr) return;
    Shuxing& u = *c.jichu;
    Shuxing& m = *c.mubiao.Danwei;
    const std::vector<Fanhuishuju> jilu = Jilu(c);
    std::vector<Fanhuishuju> chansheng;

    switch (c.jineng.Id) {
        case id::Kongjugongji:
            for (const Fanhuishuju& r : jilu) {
                if (!r.Gongjixiaoguo) continue;
                if (!c.Chenggong(0.05f + 0.5f * Queshi(m))) continue;
                chansheng.push_back(Shanghai(
                    c, m, c.Gongshi(KL(c, 5), Trunc(0.5f * static_cast<float>(u.DQMAG()))), SL::Heian));
                Zhuangtaigei(c, m,
                             {.id = Zhuangtaiid::Kongju,
                              .time = Baohejisuan::Int32(Baohejisuan::Jia(c.T(), 3)),
                              .chixu = false,
                              .wenbenxianshi = Wenbenxianshi::Time});
                const int64_t jian = c.Gongshi(KL(c, 2), 0);
                Linshi(m, SX::Atk, -jian, -Bili(c, 5));
                Linshi(m, SX::Mag, -jian, -Bili(c, 5));
            }
            c.Zuihoudaan(chansheng);
            break;
        case id::Xixuegongji:
            for (const Fanhuishuju& r : jilu) {
                if (!r.Gongjixiaoguo) continue;
                const Fanhuishuju d = Shanghai(c, m, c.Gongshi(KL(c, 5), 0), SL::Heian);
                chansheng.push_back(d);
                // A target whose death has completed takes nothing, and nothing is drunk.
                u.Zhiliao(d.Shiji, 0.0f, true, 0.0f, false);
            }
            c.Hebingdaan(chansheng);
            break;
        case id::Chire:
            for (std::size_t i = 0; i < jilu.size(); ++i)
                Zhuangtaigei(c, m, {.id = Zhuangtaiid::Ronghua, .mag = c.Gongshi(c.L, 0)});
            break;
        case id::Guizepohuaizhe: {
            for (std::size_t i = 0; i < jilu.size(); ++i) {
                const float f = (1.0f + 0.2f * static_cast<float>(c.jineng.Jieduan)) *
                                static_cast<float>(m.HP()) * static_cast<float>(Baohejisuan::Jia(c.T(), 1)) /
                                100.0f;
                chansheng.push_back(Shanghai(c, m, Trunc(f), SL::Zhenshi));
            }
            // Once per firing, however many records it held.
            c.jineng.Jieduan = Baohejisuan::Int32(static_cast<int64_t>(c.jineng.Jieduan) + 1);
            c.Zuihoudaan(chansheng);
            break;
        }
        case id::Nengliangxishou:
            for (std::size_t i = 0; i < jilu.size(); ++i) {
                if (c.jineng.Zhudongxishu1 < kNengliangxishoujiange) {
                    ++c.jineng.Zhudongxishu1;
                    continue;
                }
                c.jineng.Zhudongxishu1 = 0;
                const int64_t a =
                    Baohejisuan::Jia(c.Gongshi(KL(c, 3), 0), Trunc(static_cast<float>(m.MP()) * Bili(c, 20)));
                m.Zhiliao(Baohejisuan::Cheng(a, -1), 0.0f, false, 0.0f, true);
                chansheng.push_back(Shanghai(c, m, a, SL::Zhenshi));
            }
            c.Zuihoudaan(chansheng);
            break;
        case id::Bingyuansu:
        case id::Huoyuansu: {
            const int32_t z = c.jineng.Id == id::Bingyuansu ? Zhuangtaiid::Dongshang : Zhuangtaiid::Ranshao;
            for (std::size_t i = 0; i < jilu.size(); ++i)
                Zhuangtaigei(
                    c, m, {.id = z, .mag = c.Gongshi(KL(c, 5), Trunc(0.1f * static_cast<float>(u.DQMAG())))});
            break;
        }
        case id::Zhongshanggongji:
            for (std::size_t i = 0; i < jilu.size(); ++i)
                Zhuangtaigei(c, m, {.id = Zhuangtaiid::Zhongshang, .mag = c.Gongshi(KL(c, 15), 0)});
            break;
        case id::Yueguangnengliang: {
            const int64_t chucun = c.jineng.Zhudongxishu1;
            for (std::size_t i = 0; i < jilu.size(); ++i)
                Zhuangtaigei(c, m, {.id = Zhuangtaiid::Xuhuanshanghai, .mag = chucun, .kequsan = false});
            break;
        }
        case id::Heianzhichu: {
            const int64_t d = c.Gongshi(KL(c, 5), Trunc(0.2f * static_cast<float>(u.DQMAG())));
            for (const Fanhuishuju& r : jilu)
                if (r.Gongjixiaoguo) chansheng.push_back(Shanghai(c, m, d, SL::Heian));
            c.Hebingdaan(chansheng);
            break;
        }
        case id::Mohua:
            for (const Fanhuishuju& r : jilu)
                if (r.Gongjixiaoguo) Mohua(c, m);
            break;
        case id::Chongji: {
            const float gailv = 0.01f * static_cast<float>(c.L);
            for (const Fanhuishuju& r : jilu) {
                if (!r.Gongjixiaoguo) continue;
                m.Tianjiakongzhi(c.Gailv(gailv), Baohejisuan::Int32(Baohejisuan::Jia(c.T(), 1)),
                                 Kongzhileixing::Xuanyun);
                if (c.Chenggong(gailv)) Linshi(m, SX::Def, -Trunc(0.1f * static_cast<float>(m.DQDEF())));
            }
            break;
        }
        case id::Guozaileishu:
            for (const Fanhuishuju& r : jilu)
                if (r.Gongjixiaoguo && c.Chenggong(0.25f))
                    Zhuangtaigei(c, m, {.id = Zhuangtaiid::Dianliao, .mag = Baohejisuan::Jia(KL(c, 8), 8)});
            break;
        default:
            break;
    }
}

// ---- Damage taken: the attacker, when there is one, and the record of the hit. ----

// The hits of one attack reach the damaged unit as damage steps of their own, so 1086
// marks an attacker once per action: the action is the round, the attacker's place in the
// order of action and its extra actions still to come (an extra action keeps the place).
// 0 stands for a hit from outside its own action; each such firing counts on its own.
int64_t Xingdongbiaoji(const Shuxing& gongjizhe) {
    const Zhandou* zhandou = Zhandou::Instance();
    const Jisuan* jisuan = Jisuan::Instance();
    if (zhandou == nullptr || jisuan == nullptr) return 0;
    const int32_t i = zhandou->DQxingdong;
    if (i < 0 || static_cast<std::size_t>(i) >= zhandou->xingdongshuxinglist.size()) return 0;
    if (zhandou->xingdongshuxinglist[static_cast<std::size_t>(i)].get() != &gongjizhe) return 0;
    const int64_t ewai = std::clamp<int64_t>(gongjizhe.Ewaixingdong, 0, 1023);
    const int64_t weizhi = std::min<int64_t>(i, 1022) + 1;
    return (static_cast<int64_t>(jisuan->huiheshu()) * 1024 + ewai) * 1024 + weizhi;
}

// 1028: the line is tested before the hit lands, so the rage comes with the hit after
// the one that crosses it; once per fight.
void Kuangbao(Beidongzhixing& c) {
    Shuxing& u = *c.jichu;
    const float xian = static_cast<float>(u.HP()) * static_cast<float>(Baohejisuan::Jia(50, c.T())) / 100.0f;
    if (static_cast<float>(u.DQHP()) <= xian) {
        if (c.jineng.Shengxiaozhong) return;
        Zhuangtaigei(
            c, u, {.id = Zhuangtaiid::Kuangbao, .mag = Baohejisuan::Jia(c.T(), 1), .buxianshiwenben = true});
        c.jineng.Shengxiaozhong = true;
        return;
    }
    for (const auto& z : std::vector<std::shared_ptr<Zhuangtai>>(u.Zhuangtailist))
        if (z != nullptr && z->Id == Zhuangtaiid::Kuangbao) z->Mag = 0;
}

void Shoudaoshanghai(Beidongzhixing& c) {
    Shuxing& u = *c.jichu;
    switch (c.jineng.Id) {
        case id::Kuangbao:
            Kuangbao(c);
            return;
        case id::Bumiezhihun:
            Linshi(u, SX::Atk, c.Gongshi(c.L, 0));
            Linshi(u, SX::Mag, c.Gongshi(c.L, 0));
            Linshi(u, SX::Zengshang, 0, Bili(c, 1));
            return;
        case id::Jinu:
            Linshi(u, SX::Atk, c.Gongshi(c.L, 0));
            return;
        default:
            break;
    }

    if (c.mubiao.Danwei == nullptr || c.mubiao.Jieguo == nullptr) return;
    Shuxing& a = *c.mubiao.Danwei;
    const std::vector<Fanhuishuju> jilu = Jilu(c);
    switch (c.jineng.Id) {
        case id::Jingtihudun: {
            // Judged on the damage so far, before any shield takes its share.
            const float xian = 0.1f * static_cast<float>(u.HP());
            for (const Fanhuishuju& r : jilu)
                if (static_cast<float>(r.Yuanshi) >= xian)
                    Zhuangtaigei(c, a,
                                 {.id = Zhuangtaiid::Xuhuanshanghai,
                                  .mag = c.Gongshi(0, u.DQMAG()),
                                  .kequsan = false});
            break;
        }
        case id::Bingshuanghujia:
            for (const Fanhuishuju& r : jilu)
                if (r.Shanghaileixing == SL::Wuli)
                    Zhuangtaigei(c, a, {.id = Zhuangtaiid::Dongshang, .mag = c.Gongshi(KL(c, 5), 0)});
            break;
        case id::Dianchang:
            // Plain damage: not an attack effect, so it sets off no reaction of this kind.
            for (const Fanhuishuju& r : jilu)
                if (r.Gongjixiaoguo) Chunshanghai(c, a, c.Gongshi(KL(c, 5), 0), SL::Leidian);
            break;
        case id::Anyingzhiqu:
            for (const Fanhuishuju& r : jilu) {
                if (!r.Gongjixiaoguo || !c.Chenggong(0.5f)) continue;
                const int64_t jian = c.Gongshi(KL(c, 3), 0);
                Linshi(a, SX::Atk, -jian);
                Linshi(a, SX::Mag, -jian);
            }
            break;
        case id::Guiwumiman: {
            const int64_t biaoji = Xingdongbiaoji(a);
            if (biaoji != 0 && c.jineng.Zhudongxishu1 == biaoji) break;
            for (const Fanhuishuju& r : jilu) {
                if (r.Yuanshi < 1 || r.Fanshang) continue;
                Zhuangtaigei(c, a, {.id = Zhuangtaiid::Manxingdusu, .mag = KL(c, 5)});
                Linshi(a, SX::Zengshang, 0, -0.3f);
                c.jineng.Zhudongxishu1 = biaoji;
                break;
            }
            break;
        }
        default:
            break;
    }
}

// ---- The end of the owner's action. ----

// 1055: a heal, and from floor 75 more hit points, fire resistance and a heal of the
// maximum; below it a heal of what is missing.
void Huozhihuoli(Beidongzhixing& c) {
    Shuxing& u = *c.jichu;
    u.Zhiliao(c.Gongshi(KL(c, 5), 0), 0.0f, true, 0.0f, false);
    const float bili = Bili(c, 1);
    if (Cengshu() >= kHuozhihuoligaojiceng) {
        u.SetJCHP(Baohejisuan::Jia(u.JCHP(), KL(c, 5)));
        Linshiyuansu(u, SL::Huo, YL::Kangxing, c.L);
        u.Zhiliao(Trunc(static_cast<float>(u.HP()) * bili), 0.0f, true, 0.0f, false);
    } else {
        u.Zhiliao(Trunc(static_cast<float>(u.HP() - u.DQHP()) * bili), 0.0f, true, 0.0f, false);
    }
}

}  // namespace

bool Youxiaoguo(int32_t jid) {
    // 1017 to 1056 are passives without a gap; past 1056 they lie among the active skills.
    if (jid >= id::Wulidikangxiao && jid <= id::Chongji) return true;
    switch (jid) {
        case id::Jinu:
        case id::Bingshuanghujia:
        case id::Zhangqiqinshi:
        case id::Dianchang:
        case id::Anyingzhiqu:
        case id::Guangyaohudun:
        case id::Xukonghudun:
        case id::Guozaileishu:
        case id::Guiwumiman:
            return true;
        default:
            return false;
    }
}

void Zhixing(Beidongzhixing& c) {
    if (c.jichu == nullptr) return;
    switch (c.chufa) {
        case Chufa::Zhandoukaishi:
            Zhandoukaishi(c);
            break;
        case Chufa::Gongji:
            Gongji(c);
            break;
        case Chufa::Shoudaoshanghai:
            Shoudaoshanghai(c);
            break;
        case Chufa::Xingdongjieshu:
            // 1026 "冰冻领域" and 1067 "瘴气侵蚀" hear only this trigger, which names no
            // target, while their effects need one; they never act.
            if (c.jineng.Id == id::Huozhihuoli) Huozhihuoli(c);
            break;
        default:
            break;
    }
}

}  // namespace Direnbeidong
