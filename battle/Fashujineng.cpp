#include "battle/Fashujineng.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/Baohejisuan.h"
#include "core/Fanhuishuju.h"
#include "core/Shanghaileixing.h"
#include "core/Shuxing.h"
#include "effects/Zhuangtai.h"
#include "effects/Zhuangtaiid.h"
#include "runs/Xilie.h"
#include "skills/Jineng.h"
#include "skills/Jinengid.h"

namespace {

using Shifang = Zhudongjineng::Shifang;
using Danwei = std::shared_ptr<Shuxing>;
using Jieguo = std::optional<Fanhuishuju>;
using Ci = std::vector<Fanhuishuju>;
using S = Shanghaileixing;

// ⌊(T + k) / 100 × m⌋.
int64_t Baifen(int64_t T, int64_t k, int64_t m) {
    return Shifang::Baifen(Baohejisuan::Jia(T, k), m);
}

using Liang = Shifang::Liang;

// A hit, with critical modifiers where the row gives them, then, where it names a status,
// stacks of it on the target. The stacks are worked out at every hit (per target) unless
// the row fixes them once for the cast.
struct Dajihang {
    int32_t id;
    S leixing;
    Liang shang = {};
    // Crit chance +(T + bao) / 100 and crit damage +(T + baoshang) / 100, where given.
    std::optional<int64_t> bao = {}, baoshang = {};
    std::optional<int32_t> zhuangtai = {};
    Liang ceng = {};
    bool meici = true;
};
// clang-format off
constexpr Dajihang kDaji[] = {
    {.id = Jinengid::Huoqiushu, .leixing = S::Huo, .shang = {20, 90, 0.75f}, .zhuangtai = Zhuangtaiid::Ranshao, .ceng = {12, 0, 0.2f}, .meici = false},
    {.id = Jinengid::Mofafeidan, .leixing = S::Fashu, .shang = {20, 50, 0.5f}},
    {.id = Jinengid::Fashubaopo, .leixing = S::Fashu, .shang = {20, 80, 1.0f}, .bao = 25},
    {.id = Jinengid::Lieyanfengbao, .leixing = S::Huo, .shang = {30, 100, 1.2f}, .zhuangtai = Zhuangtaiid::Ranshao, .ceng = {20, 20, 0.4f}},
    {.id = Jinengid::Bingshi, .leixing = S::Bing, .shang = {20, 75, 0.55f}, .zhuangtai = Zhuangtaiid::Dongshang, .ceng = {20, 0, 0.35f}},
    {.id = Jinengid::Chiyanbaopo, .leixing = S::Huo, .shang = {25, 50, 0.75f}, .bao = 20, .baoshang = 100, .zhuangtai = Zhuangtaiid::Ronghua, .ceng = {10, 20, 0.2f}},
    {.id = Jinengid::Duci, .leixing = S::Du, .shang = {20, 60, 0.8f, true}, .zhuangtai = Zhuangtaiid::Zhongdu, .ceng = {10, 0, 0.3f, true}},
    {.id = Jinengid::Shandianqiu, .leixing = S::Leidian, .shang = {15, 30, 0.7f}, .zhuangtai = Zhuangtaiid::Dianliao, .ceng = {0, 0, 0.3f}},
};
// clang-format on

void Zhixing(Shifang& s, const Dajihang& h) {
    const int64_t T = s.jichu->DQTeshuzhijiacheng();
    const int64_t v = s.Suan(h.shang);
    const int64_t ceng = s.Suan(h.ceng);
    const float bao = h.bao ? Shifang::Bi(Baohejisuan::Jia(T, *h.bao)) : 0.0f;
    const float baoshang = h.baoshang ? Shifang::Bi(Baohejisuan::Jia(T, *h.baoshang)) : 0.0f;
    s.Duocigongji([&](const Danwei& m) -> Jieguo {
        Fanhuishuju r = s.Daji(*m, v, h.leixing, bao, baoshang);
        if (h.zhuangtai) s.Cengshu(*m, *h.zhuangtai, h.meici ? s.Suan(h.ceng) : ceng);
        return r;
    });
}

// A spell hit (none for 毒爆术), then, when the target carries the status `du`, a plain
// hit of ⌊(T + k) / 100 × its stacks⌋; a status of ⌊(T + fujiak) / 100 × those stacks⌋ may
// follow, and the status read may be emptied last. The status is read at every hit, after
// the spell hit: an earlier hit may have emptied it.
struct Zhuijihang {
    int32_t id;
    std::optional<S> leixing = {};
    Liang shang = {};
    int32_t du;
    int64_t k;
    S zhuiji;
    std::optional<int32_t> fujia = {};
    int64_t fujiak = 0;
    bool qingling = false;
};
// clang-format off
constexpr Zhuijihang kZhuiji[] = {
    {.id = Jinengid::Bingqiangshu, .leixing = S::Bing, .shang = {20, 90, 0.7f}, .du = Zhuangtaiid::Dongshang, .k = 20, .zhuiji = S::Bing},
    {.id = Jinengid::Baoran, .leixing = S::Fashu, .shang = {20, 50, 0.65f}, .du = Zhuangtaiid::Ranshao, .k = 200, .zhuiji = S::Huo, .fujia = Zhuangtaiid::Ronghua, .fujiak = 20, .qingling = true},
    {.id = Jinengid::Suibing, .leixing = S::Bing, .shang = {20, 50, 0.55f}, .du = Zhuangtaiid::Dongshang, .k = 100, .zhuiji = S::Zhenshi, .fujia = Zhuangtaiid::Cuiruo, .fujiak = 100, .qingling = true},
    {.id = Jinengid::Dubaoshu, .du = Zhuangtaiid::Zhongdu, .k = 300, .zhuiji = S::Du},
    {.id = Jinengid::Jiguangshan, .leixing = S::Zhenshi, .shang = {40, 0, 0.0f}, .du = Zhuangtaiid::Dianliao, .k = 100, .zhuiji = S::Zhenshi, .qingling = true},
};
// clang-format on

void Zhixing(Shifang& s, const Zhuijihang& h) {
    const int64_t T = s.jichu->DQTeshuzhijiacheng();
    const int64_t v = s.Suan(h.shang);
    s.Duocigongji([&](const Danwei& m) -> Jieguo {
        Ci ci;
        if (h.leixing) ci.push_back(s.Daji(*m, v, *h.leixing));
        // Held, not indexed: the hit below may add to or reorder the target's statuses.
        if (const std::shared_ptr<Zhuangtai> z = Shifang::Shouge(*m, h.du)) {
            const int64_t c = Shifang::Cengshuliang(z);
            ci.push_back(s.Pudaji(*m, Baifen(T, h.k, c), h.zhuiji));
            if (h.fujia) s.Cengshu(*m, *h.fujia, Baifen(T, h.fujiak, c));
            if (h.qingling) Shifang::Qingling(z);
        }
        return Shifang::Hebing(ci);
    });
}

// 能量球's extra mana, taken before the hits besides the skill's cost.
int64_t Nengliang(Shifang& s) {
    Shuxing& u = *s.jichu;
    const int64_t p = s.Kequfali(Shifang::Baifen(s.Teshuzhi(15), u.DQMP()));
    u.SetDQMP(u.DQMP() - p);
    return p;
}

}  // namespace

namespace Fashujineng {

bool Fenpai(Shifang& s) {
    const int32_t id = s.jineng->Id;
    for (const Dajihang& h : kDaji)
        if (h.id == id) {
            Zhixing(s, h);
            return true;
        }
    for (const Zhuijihang& h : kZhuiji)
        if (h.id == id) {
            Zhixing(s, h);
            return true;
        }

    Shuxing& jichu = *s.jichu;
    const int64_t L = s.jinengdengji, T = jichu.DQTeshuzhijiacheng(), MAG = jichu.DQMAG();
    switch (id) {
        case Jinengid::Mopao: {  // 魔炮: a share of what the first hit left, capped by spell power
            s.Meiciji(
                s.Gongshi(45 * L + 160, Shifang::Bei(1.2f, MAG)), S::Fashu, [&s, T](Shuxing& m, Ci& ci) {
                    const int64_t e = std::min(Baifen(T, 6, m.DQHP()), Baifen(T, 600, s.jichu->DQMAG()));
                    ci.push_back(s.Pudaji(m, m.Mianyibaifenbishanghai ? 0 : e, S::Fashu));
                });
            return true;
        }
        case Jinengid::Nengliangqiu: {  // 能量球
            const int64_t p = Nengliang(s);
            s.Meiciji(
                s.Gongshi(5 * L + 15, Shifang::Bei(0.1f, MAG)), S::Fashu,
                [&s, p, T](Shuxing& m, Ci& ci) { ci.push_back(s.Pudaji(m, Baifen(T, 200, p), S::Fashu)); });
            return true;
        }
        case Jinengid::Shengminghongxi: {  // 生命虹吸: the caster heals by what the hit really took
            s.Meiciji(s.Gongshi(15 * L + 60, Shifang::Bei(0.6f, MAG)), S::Heian,
                      [&s, T](Shuxing&, Ci& ci) { s.Zhiliao(*s.jichu, Baifen(T, 50, ci.front().Shiji)); });
            return true;
        }
        case Jinengid::Baoliemofa:  // 爆裂魔法: the caster is spent once the blast is over
            s.Meiciji(s.Gongshi(150 * L + 300, Shifang::Bei(8.0f, MAG)), S::Fashu);
            s.Huihe(jichu, Zhuangtaiid::Shanghaixiajiang, s.Teshuzhi(50), s.Teshuzhi(5));
            return true;
        case Jinengid::Baofengxue: {  // 暴风雪
            const int64_t mag = Baohejisuan::Jia(T, 30), time = Baohejisuan::Jia(T, 2);
            s.Meiciji(s.Gongshi(20 * L + 70, Shifang::Bei(0.5f, MAG)), S::Bing,
                      [&s, mag, time](Shuxing& m, Ci&) {
                          s.Cengshu(m, Zhuangtaiid::Dongshang, s.Suan({20, 0, 0.8f}));
                          s.Huihe(m, Zhuangtaiid::Shanghaixiajiang, mag, time);
                      });
            return true;
        }
        case Jinengid::Dianji:  // 电击: 电疗 takes only on machines
            s.Meiciji(s.Gongshi(15 * L + 50, Shifang::Bei(0.85f, MAG)), S::Leidian, [&s](Shuxing& m, Ci&) {
                if (std::find(m.Zhonglei.begin(), m.Zhonglei.end(), Xilie::jixie) != m.Zhonglei.end())
                    s.Cengshu(m, Zhuangtaiid::Dianliao, s.Suan({10, 20, 0.4f}));
            });
            return true;
        case Jinengid::Heianqinshi: {  // 黑暗侵蚀
            const int64_t time = Baohejisuan::Jia(T, 2);
            s.Meiciji(s.Gongshi(20 * L + 45, MAG), S::Heian,
                      [&s, time](Shuxing& m, Ci&) { s.Huihe(m, Zhuangtaiid::Zuzhou, 0, time); });
            return true;
        }
        default:
            return false;
    }
}

}  // namespace Fashujineng
