#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "battle/Zhudongjineng.h"
#include "core/Baohejisuan.h"
#include "core/Fanhuishuju.h"
#include "core/Mubiao.h"
#include "core/Player.h"
#include "core/Shanghaileixing.h"
#include "core/Shuxing.h"
#include "core/shuxingleixing.h"
#include "effects/Beidongzhixing.h"
#include "effects/Chufa.h"
#include "effects/Enemy.h"
#include "effects/Zhuangtaiid.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "skills/Jihuoxingjineng.h"
#include "skills/Jineng.h"
#include "skills/Jinenganniu.h"
#include "skills/Jinengid.h"

// The trigger-time side of the hybrid skills: what they do by themselves on the events of
// the unit that holds them.

namespace {

using Shifang = Zhudongjineng::Shifang;
using S = Shanghaileixing;
using X = shuxingleixing;
using Bh = Baohejisuan;

int64_t Zhi(float v) {
    return Shifang::Zhi(v);
}
float F(int64_t v) {
    return static_cast<float>(v);
}
int64_t Jian(int64_t a, int64_t b) {
    return Bh::Jia(a, Bh::Cheng(b, -1));
}

// One examined skill in one firing: the cast state its formulas use (this skill, this
// unit, the cast's level and effect bonus), the firing, and the call's answer r.
struct Hunhe {
    Zhudongjineng& zhudong;
    Shifang s;
    Chufa chufa;
    const Mubiao& mubiao;
    bool yichujineng;
    int32_t fuhao;  // -1 while the skill is taken back, else +1
    Fanhuishuju& r;

    Shuxing& U() const { return *s.jichu; }
    ::Jineng& K() const { return *s.jineng; }
    int64_t L() const { return s.jinengdengji; }
    int64_t T() const { return s.jichu->DQTeshuzhijiacheng(); }
    bool Jihuo() const { return s.jineng->Jihuojineng == Jihuoxingjineng::Jihuo; }
    // The event's records; "with results" needs them, "with target and results" the
    // other unit as well.
    std::vector<Fanhuishuju>* Jieguo() const { return mubiao.Jieguo; }
    bool Youmubiao() const { return mubiao.Danwei != nullptr && mubiao.Jieguo != nullptr; }
    void Jia(int64_t x) { r.Yuanshi = Bh::Jia(r.Yuanshi, x); }
    // Each record of the event, in order, by index: the handlers of a nested event work
    // on lists of their own, but a record is read afresh after every call.
    template <class Fn>
    void Meige(Fn&& fn) const {
        std::vector<Fanhuishuju>* list = mubiao.Jieguo;
        if (list == nullptr) return;
        for (std::size_t i = 0; i < list->size(); ++i) fn(*list, i);
    }
};

// 血怒: each attack-effect hit costs c of the unit's life and deals 2c physical.
void Xuenu(Hunhe& h) {
    if (!h.Jihuo() || !h.Youmubiao()) return;
    const std::shared_ptr<Shuxing> mubiao = h.mubiao.Danwei;
    h.Meige([&](std::vector<Fanhuishuju>& list, std::size_t i) {
        if (!list[i].Gongjixiaoguo) return;
        const int64_t c = Shifang::Baifen(Bh::Jia(h.T(), 3), h.U().DQHP());
        h.U().Zaochengshanghai(c, S::Shengmingliushi, nullptr, false, true);
        mubiao->Zaochengshanghai(Bh::Cheng(c, 2), S::Wuli, nullptr);
    });
}

// 强力射击: each attack-effect hit pays mana for an attack-based bonus.
void Qianglisheji(Hunhe& h) {
    if (!h.Jihuo() || !h.Youmubiao()) return;
    h.Meige([&](std::vector<Fanhuishuju>& list, std::size_t i) {
        if (!list[i].Gongjixiaoguo) return;
        Shuxing& u = h.U();
        const int64_t jiacheng = Shifang::Baifen(Bh::Jia(h.T(), 15), u.DQATK());
        const float xiaohao = F(u.MP()) * 0.01f + 10.0f;
        if (F(u.DQMP()) < xiaohao) return;
        u.Zhiliao(Bh::Cheng(Zhi(xiaohao), -1), 0.0f, false, 0.0f, true);
        h.Jia(jiacheng);
    });
}

// 淬毒匕首: poison on the target for each physical hit.
void Cuidubishou(Hunhe& h) {
    if (!h.Youmubiao()) return;
    const std::shared_ptr<Shuxing> mubiao = h.mubiao.Danwei;
    h.Meige([&](std::vector<Fanhuishuju>& list, std::size_t i) {
        if (list[i].Shanghaileixing != S::Wuli) return;
        const int64_t mag = h.s.Gongshi(Bh::Cheng(3, h.L()), Zhi(F(h.U().DQATK()) * 0.05f));
        h.s.Cengshu(*mubiao, Zhuangtaiid::Zhongdu, mag);
    });
}

// 生命回流: a tenth of every hit goes into the store (at most the maximum HP); once the
// store holds a quarter of the maximum HP, a hit of half the current HP or more is paid
// from it.
void Shengminghuiliu(Hunhe& h) {
    if (h.Jieguo() == nullptr) return;
    Shuxing& u = h.U();
    ::Jineng& k = h.K();
    std::vector<std::pair<int64_t, int64_t>> ab;  // each record's raw amount before and after the store
    h.Meige([&](std::vector<Fanhuishuju>& list, std::size_t i) {
        const int64_t a = list[i].Yuanshi;
        const int64_t x = Shifang::Baifen(Bh::Jia(h.T(), 10), a);
        k.BaoliuBeidongxishu = Bh::Jia(k.BaoliuBeidongxishu, x);
        list[i].Yuanshi = Jian(a, x);
        h.Jia(Bh::Cheng(x, -1));
        ab.emplace_back(a, std::max<int64_t>(list[i].Yuanshi, 0));
        k.BaoliuBeidongxishu = std::min(k.BaoliuBeidongxishu, u.HP());
    });
    if (F(k.BaoliuBeidongxishu) >= 0.25f * F(u.HP())) {
        h.Meige([&](std::vector<Fanhuishuju>& list, std::size_t i) {
            if (i >= ab.size()) return;
            const auto [a, b] = ab[i];
            if (b <= 0 || F(a) < 0.5f * F(u.DQHP())) return;
            const int64_t m = std::min(k.BaoliuBeidongxishu, b);
            k.BaoliuBeidongxishu = Jian(k.BaoliuBeidongxishu, m);
            h.Jia(Bh::Cheng(m, -1));
            list[i].Yuanshi = std::max<int64_t>(b - m, 0);
        });
    }
    if (Player* player = Player::Instance())
        Zhudongjineng::Anniuwenben(k.Jinenganniu.lock(), player->Danweizhuanhuan(k.BaoliuBeidongxishu), true);
}

// 法力格挡: at full mana a hit is paid in mana down to a quarter of the maximum.
void Faligedang(Hunhe& h) {
    Shuxing& u = h.U();
    std::vector<Fanhuishuju>* list = h.Jieguo();
    if (list == nullptr) return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const int64_t mp = u.MP();
        // Without a maximum there is nothing to block with (and no quotient to take).
        if (mp <= 0 || F(u.DQMP()) < 0.25f * F(mp)) return;
        // Mana above the maximum (a fight start's reset, a save file) blocks no more than
        // the hit, and a negative hit is not paid for with mana gained.
        const int64_t q = std::min<int64_t>(u.DQMP() / mp, 1);
        const int64_t x = std::max<int64_t>(Bh::Cheng(q, (*list)[i].Yuanshi), 0);
        const int64_t y = Zhi(F(u.DQMP()) - 0.25f * F(mp));
        const int64_t m = std::min(x, y);
        u.SetDQMP(Jian(u.DQMP(), m));
        h.Jia(Bh::Cheng(m, -1));
    }
}

// 火焰操控: off, fire hits taken give heat; on, fire hits dealt spend heat for damage
// (damage over time uses the heat without spending it).
void Huoyancaokong(Hunhe& h) {
    if (!h.Youmubiao()) return;
    Shuxing& u = h.U();
    const bool jihuo = h.Jihuo();
    if (!jihuo && h.chufa == Chufa::Shoudaoshanghai) {
        h.Meige([&](std::vector<Fanhuishuju>& list, std::size_t i) {
            if (list[i].Shanghaileixing == S::Huo) u.Tigaowendu(Bh::Jia(h.T(), Bh::Cheng(3, h.L())));
        });
    } else if (jihuo && h.chufa == Chufa::Zaochengshanghai) {
        h.Meige([&](std::vector<Fanhuishuju>& list, std::size_t i) {
            const Fanhuishuju f = list[i];
            if (f.Shanghaileixing != S::Huo) return;
            const int64_t m = Zhi(F(u.Wendu) * 0.05f);
            if (f.Chixushanghai) return h.Jia(Zhi(F(f.Yuanshi) * F(m) * 0.01f));
            u.Tigaowendu(Bh::Cheng(m, -1));
            h.Jia(Zhi(F(f.Yuanshi) * F(m) * 0.1f));
        });
    }
}

// 破空斩: armour penetration for as long as the skill is held, kept through the learn-time
// bookkeeping; a kill may add more that is never taken back.
void Pokongzhan(Hunhe& h) {
    Shuxing& u = h.U();
    if (h.chufa == Chufa::Jisha) {
        if (engine::Random::Value() < h.s.Gailv(0.25f))
            u.Biandongshuxing(X::Hjct, Zhi(u.shuxingchengzhanglv * F(Bh::Jia(h.T(), 2))), 0.0f, true, 1,
                              false, false);
        return;
    }
    std::optional<Fanhuishuju> daan;
    const Beidongzhixing zhixing{.jineng = h.K(),
                                 .chufa = h.chufa,
                                 .jichu = h.s.jichu,
                                 .mubiao = h.mubiao,
                                 .yichujineng = h.yichujineng,
                                 .s = h.fuhao,
                                 .L = h.s.jinengdengji,
                                 .B = h.s.jinengxiaoguojiacheng,
                                 .C = 0,
                                 .A = daan};
    zhixing.Xuexizengyi(Bh::Jia(Bh::Cheng(2, h.L()), 25), h.K().Shengxiaoshuzhi,
                        [&u](int64_t liang, int32_t xiuzheng) {
                            u.Biandongshuxing(X::Hjct, liang, 0.0f, true, xiuzheng, false, false);
                        });
}

// 明镜结界: on, every hit taken heals by a share of the defence (twice for dark); off,
// every hit loses 15 %.
void Mingjingjiejie(Hunhe& h) {
    Shuxing& u = h.U();
    const bool jihuo = h.Jihuo();
    h.Meige([&](std::vector<Fanhuishuju>& list, std::size_t i) {
        const Fanhuishuju f = list[i];
        if (!jihuo) return h.Jia(Bh::Cheng(Zhi(F(f.Yuanshi) * 0.15f), -1));
        const int64_t v = Shifang::Baifen(Bh::Jia(h.T(), 10), u.DQDEF());
        h.s.Zhiliao(u, f.Shanghaileixing == S::Heian ? Bh::Cheng(v, 2) : v);
    });
}

// 光之赠礼: every won fight counts while the skill's active part is unspent.
void Guangzhizengli(Hunhe& h) {
    ::Jineng& k = h.K();
    if (k.BaoliuZhudongxishu != 0) return;
    k.BaoliuBeidongxishu = Bh::Jia(k.BaoliuBeidongxishu, 1);
    Zhudongjineng::Anniuwenben(k.Jinenganniu.lock(), engine::Format::Default(k.BaoliuBeidongxishu), true);
}

// 极寒领域: each round costs 5 % of the maximum mana and frosts every living enemy.
void Jihanlingyu(Hunhe& h) {
    if (!h.Jihuo()) return;
    Shuxing& u = h.U();
    const int64_t xiaohao = Zhi(F(u.MP()) * 0.05f);
    if (xiaohao < 1 || u.DQMP() < xiaohao) return;
    u.SetDQMP(u.DQMP() - xiaohao);
    Enemy* enemy = Enemy::Instance();
    if (enemy == nullptr) return;
    const std::vector<std::shared_ptr<Shuxing>> diren = enemy->shuxinglist;
    for (std::size_t i = 0; i < diren.size(); ++i) {
        if (diren[i] == nullptr || !diren[i]->Cunhuo) continue;
        h.s.Cengshu(*diren[i], Zhuangtaiid::Dongshang, Zhi(F(xiaohao) * 0.5f));
        h.s.Cengshu(*diren[i], Zhuangtaiid::Hanshuang, 1);
    }
}

// 疾风突袭: a skill hit may cast the skill once more; the recast's own hit finds the
// guard set. A unit whose death completed during the cast (a reflected hit, a
// counter-strike) does not act again.
void Jifengtuxi(Hunhe& h) {
    ::Jineng& k = h.K();
    if (k.Beidongchufazhong || !h.U().Cunhuo) return;
    if (!(engine::Random::Value() < h.s.Gailv(0.15f))) return;
    k.Beidongchufazhong = true;
    h.zhudong.Jineng(nullptr, h.s.jichu, h.s.jineng, false);
    k.Beidongchufazhong = false;
}

// 墓园蝴蝶: each won fight costs a quarter of the maximum HP (never the last point) for
// lasting attack and maximum HP.
void Muyuanhudie(Hunhe& h) {
    if (!h.Jihuo()) return;
    Shuxing& u = h.U();
    const int64_t sunshi = std::min(Zhi(F(u.HP()) * 0.25f), Bh::Jia(u.DQHP(), -1));
    if (sunshi >= 1) u.Zaochengshanghai(sunshi, S::Shengmingliushi, nullptr);
    u.Biandongshuxing(X::Atk, h.L(), 0.0f, true, 1, false, false);
    u.Biandongshuxing(X::Hp, Bh::Cheng(15, h.L()), 0.0f, true, 1, false, false);
}

void Fenpai(Hunhe& h) {
    switch (h.K().Id) {
        case Jinengid::Xuenu:  // 血怒
            return Xuenu(h);
        case Jinengid::Qianglisheji:  // 强力射击
            return Qianglisheji(h);
        case Jinengid::Cuidubishou:  // 淬毒匕首
            return Cuidubishou(h);
        case Jinengid::Shengminghuiliu:  // 生命回流
            return Shengminghuiliu(h);
        case Jinengid::Faligedang:  // 法力格挡
            return Faligedang(h);
        case Jinengid::Huoyancaokong:  // 火焰操控
            return Huoyancaokong(h);
        case Jinengid::Pokongzhan:  // 破空斩
            return Pokongzhan(h);
        case Jinengid::Mingjingjiejie:  // 明镜结界
            return Mingjingjiejie(h);
        case Jinengid::Guangzhizengli:  // 光之赠礼
            return Guangzhizengli(h);
        case Jinengid::Jihanlingyu:  // 极寒领域
            return Jihanlingyu(h);
        case Jinengid::Jifengtuxi:  // 疾风突袭
            return Jifengtuxi(h);
        case Jinengid::Muyuanhudie:  // 墓园蝴蝶
            return Muyuanhudie(h);
        default:
            return;
    }
}

// A fight start empties the charge labels of the unit's buttons, except the ones a skill
// asked to keep.
void Qingkongchongneng(const Shuxing& u) {
    const std::vector<std::shared_ptr<::Jineng>> zhudong = u.Zhudongjinenglist;
    for (const std::shared_ptr<::Jineng>& j : zhudong) {
        if (j == nullptr) continue;
        const std::shared_ptr<Jinenganniu> anniu = j->Jinenganniu.lock();
        if (anniu != nullptr && !anniu->BaoliuChongnengwenben) Zhudongjineng::Anniuwenben(anniu, "", false);
    }
}

// The unit's own shared record of a skill passed by address; a record the unit does not
// list is used for this call only, without ownership (its caller holds it).
std::shared_ptr<::Jineng> Gongxiang(const Shuxing& u, ::Jineng* jineng) {
    for (const auto* list : {&u.Zhudongbeidongjineng, &u.Zhudongjinenglist})
        for (const std::shared_ptr<::Jineng>& j : *list)
            if (j.get() == jineng) return j;
    return std::shared_ptr<::Jineng>(std::shared_ptr<::Jineng>(), jineng);
}

}  // namespace

Fanhuishuju Zhudongjineng::Zhudongbeidong(Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                                          const Mubiao& mubiao, bool yichujineng, ::Jineng* gudingjineng) {
    Fanhuishuju r;
    if (jichu == nullptr) return r;
    if (chufa == Chufa::Zhandoukaishi) Qingkongchongneng(*jichu);
    const int32_t fuhao = yichujineng && chufa == Chufa::Xuexijineng ? -1 : 1;

    // A snapshot of shared records: a case's own events (a recast, a hit) may change the
    // unit's lists while each skill stays alive and in place.
    const std::vector<std::shared_ptr<::Jineng>> jineng =
        gudingjineng != nullptr ? std::vector<std::shared_ptr<::Jineng>>{Gongxiang(*jichu, gudingjineng)}
                                : jichu->Zhudongbeidongjineng;
    for (std::size_t i = 0; i < jineng.size(); ++i) {
        const std::shared_ptr<::Jineng>& k = jineng[i];
        if (k == nullptr || k->DQcd > 0) continue;
        if (std::find(k->Chufa.begin(), k->Chufa.end(), chufa) == k->Chufa.end()) continue;
        Hunhe h{.zhudong = *this,
                .s = {},
                .chufa = chufa,
                .mubiao = mubiao,
                .yichujineng = yichujineng,
                .fuhao = fuhao,
                .r = r};
        h.s.jichu = jichu;
        h.s.jineng = k;
        h.s.Zhudongshiyong = false;
        h.s.Dengjijiacheng();
        Fenpai(h);
    }
    return r;
}
