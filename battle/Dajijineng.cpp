#include "battle/Dajijineng.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "core/Baohejisuan.h"
#include "core/Fanhuishuju.h"
#include "core/Hudunchixu.h"
#include "core/Hudunlei.h"
#include "core/ListExtensions.h"
#include "core/Shanghaileixing.h"
#include "core/Shuxing.h"
#include "core/shuxingleixing.h"
#include "effects/Wenbenxianshi.h"
#include "effects/Zhengfubuff.h"
#include "effects/Zhuangtai.h"
#include "effects/Zhuangtaiid.h"
#include "effects/Zhuangtaiqingchufangshi.h"
#include "engine/Random.h"
#include "runs/Xilie.h"
#include "skills/Jineng.h"
#include "skills/Jinengid.h"

namespace {

using Shifang = Zhudongjineng::Shifang;
using Danwei = std::shared_ptr<Shuxing>;
using Jieguo = std::optional<Fanhuishuju>;
using Ci = std::vector<Fanhuishuju>;
using S = Shanghaileixing;
using X = shuxingleixing;
using Bh = Baohejisuan;

int64_t Bei(float k, int64_t x) {
    return Shifang::Bei(k, x);
}

// Any status of the id, one already flagged for removal included: a flagged status is
// still on the unit until the status engine takes it off.
bool Youzhuangtai(const Shuxing& u, int32_t id) {
    return std::any_of(u.Zhuangtailist.begin(), u.Zhuangtailist.end(),
                       [id](const std::shared_ptr<Zhuangtai>& z) { return z && z->Id == id; });
}

// A status that runs out after `time` turns, its text as its catalogue row shows it.
void Chixuhuihe(const Shifang& s, Shuxing& u, int32_t id, int32_t time) {
    s.Tianjiabuff(u, Zhuangtaicanshu{.id = id, .time = time, .chixu = false});
}

// 破空斩: the strike, then a hit from the target's own armour, read at every hit, that can
// never be critical. A special-value bonus below -100 gives a hit of 0: a hit never heals.
void Pokongzhan(Shifang& s, int64_t v) {
    const int64_t k = Bh::Jia(s.jichu->DQTeshuzhijiacheng(), 100);
    s.Meiciji(v, S::Wuli, [&s, k](Shuxing& m, Ci& ci) {
        const int64_t hujia = std::max<int64_t>(Bh::Cheng(m.DQDEF(), k) / 100, 0);
        ci.push_back(s.Pudaji(m, hujia, S::Wuli));
    });
}

// 雷霆审判: the lightning strike, and a true hit that cannot be critical on a target that
// carries 电疗. The target is read before the strike: a status flagged for removal counts,
// and the strike's own status walk would take it off the unit first.
void Leitingshenpan(Shifang& s, int64_t v, int64_t zhen) {
    s.Duocigongji([&s, v, zhen](const Danwei& m) -> Jieguo {
        const bool dianliao = Youzhuangtai(*m, Zhuangtaiid::Dianliao);
        Ci ci{s.Daji(*m, v, S::Leidian)};
        if (dianliao) ci.push_back(s.Pudaji(*m, zhen, S::Zhenshi));
        return Shifang::Hebing(ci);
    });
}

// 陨火: a fire hit, then 炽焰 (which keeps 燃烧 from wearing off) before the 燃烧 itself.
// This 炽焰 counts turns and holds no stacks, so it ends when its turns run out: cleared
// by its stacks, as the stacked kind is, it would leave the moment it was added.
void Yunhuo(Shifang& s, int64_t L) {
    const int64_t shiying = s.Shiyingjiacheng();
    const int64_t v = s.Gongshi(15 * L + 80, Bei(0.4f, shiying));
    const int64_t ceng = s.Gongshi(5 * L + 10, Bei(0.2f, shiying)), t = s.Teshuzhi(3);
    s.Meiciji(v, S::Huo, [&s, ceng, t](Shuxing& m, Ci&) {
        s.Tianjiabuff(m, Zhuangtaicanshu{.id = Zhuangtaiid::Chiyan,
                                         .time = Bh::Int32(t),
                                         .chixu = false,
                                         .wenbenxianshi = Wenbenxianshi::Time,
                                         .zhuangtaiqingchufangshi = {Zhuangtaiqingchufangshi::Time,
                                                                     Zhuangtaiqingchufangshi::Kequsan}});
        s.Cengshu(m, Zhuangtaiid::Ranshao, ceng);
    });
}

// 注能光剑: a true hit, then armour and resistance lowered, 免伤下降, 流血 and 光能侵蚀.
void Zhunengguangjian(Shifang& s, int64_t L) {
    const int64_t T = s.jichu->DQTeshuzhijiacheng();
    const int64_t v = s.Gongshi(5 * L + 25, Bei(0.2f, s.Shiyingjiacheng()));
    const int64_t d = s.Gongshi(2 * L + 10, 0), q = s.Gongshi(10 * L + 25, Bei(0.3f, s.jichu->DQATK()));
    const int64_t mianshang = Bh::Jia(T, 15), huihe = Bh::Jia(T, 3), qinshi = s.Teshuzhi(5);
    s.Meiciji(v, S::Zhenshi, [&](Shuxing& m, Ci&) {
        s.Jiangdi(m, X::Def, d);
        s.Jiangdi(m, X::Res, d);
        s.Huihe(m, Zhuangtaiid::Mianshangxiajiang, mianshang, huihe);
        s.Cengshu(m, Zhuangtaiid::Liuxue, q);
        s.Huihe(m, Zhuangtaiid::Guangnengqinshi, 0, qinshi);
    });
}

// 净化: true damage to the undead; any other target is healed instead, which is no result
// of the cast. Either way one of its positive statuses is dispelled.
void Jinghua(Shifang& s, int64_t v) {
    s.Duocigongji([&s, v](const Danwei& m) -> Jieguo {
        Jieguo r;
        if (std::find(m->Zhonglei.begin(), m->Zhonglei.end(), Xilie::wangling) != m->Zhonglei.end())
            r = s.Daji(*m, v, S::Zhenshi);
        else
            s.Zhiliao(*m, v);
        m->Qingchubuff(1, true, Zhengfubuff::Zhengmianbuff, false);
        return r;
    });
}

// 光之赠礼: once a run, three different attributes rise for good by the growth rate times
// the fights counted plus 5. A spent gift refuses and stops there: the refusal must not
// raise the attributes again.
void Guangzhizengli(Shifang& s) {
    ::Jineng& k = *s.jineng;
    if (k.BaoliuZhudongxishu != 0) {
        s.Weixingdong("当前技能无法使用");
        return;
    }
    std::vector<X> zhonglei = {X::Hp, X::Mp, X::Atk, X::Mag, X::Def, X::Res, X::Hph, X::Mph};
    ListExtensions::Shuffle(zhonglei);
    Shuxing& jichu = *s.jichu;
    const int64_t g =
        Shifang::Zhi(jichu.shuxingchengzhanglv * static_cast<float>(Bh::Jia(k.BaoliuBeidongxishu, 5)));
    for (std::size_t i = 0; i < 3; ++i) jichu.Biandongshuxing(zhonglei[i], g, 0.0f, true, 1, false, false);
    k.BaoliuZhudongxishu = 1;
    Zhudongjineng::Anniuwenben(s.jinenganniu, "已使用", true);
}

// 封魔咒术: a spell hit, then two draws of their own: silence and seal may both come.
void Fengmozhoushu(Shifang& s, int64_t v) {
    const float p = s.Gailv(0.15f);
    s.Meiciji(v, S::Fashu, [&s, p](Shuxing& m, Ci&) {
        if (engine::Random::Value() < p) Chixuhuihe(s, m, Zhuangtaiid::Chenmo, 2);
        if (engine::Random::Value() < p) Chixuhuihe(s, m, Zhuangtaiid::Fengyin, 2);
    });
}

// 封魔人偶: every target gets an illusory doll shield once; breaking it seals the unit for 5
// turns and deals the cast's spell damage to it, once, never critical. Both amounts are
// fixed at the cast. The shield lasts until the fight ends and may outlive its caster's
// unit, so the caster is held weakly: without it the seal has no source and the hit no
// attacker.
void Fengmorenou(Shifang& s, int64_t L) {
    const int64_t K = s.Gongshi(20 * L + 50, Bei(0.9f, s.jichu->DQMAG()));
    const int64_t A = s.Gongshi(20 * L + 50, 0);
    const std::weak_ptr<Shuxing> laiyuan = s.jichu;
    const Hudunlei::Weituo jipo = [laiyuan, K](Shuxing& u) {
        const Danwei jichu = laiyuan.lock();
        u.Tianjiabuff(std::make_shared<Zhuangtai>(
            Zhuangtaicanshu{.id = Zhuangtaiid::Fengyin, .time = 5, .chixu = false, .gongjizhe = jichu}));
        u.Zaochengshanghai(K, S::Fashu, jichu);
    };
    s.Meigemubiao([A, &jipo](Shuxing& m) {
        const int64_t liang = Bh::Jia(A, Bei(0.2f, m.HP()));
        if (liang >= 1) m.Tianjiahudun(liang, 5, true, Hudunchixu::Zhandoujieshuqingkong, true, {}, {}, jipo);
    });
}

}  // namespace

namespace Dajijineng {

bool Fenpai(Shifang& s) {
    const int64_t L = s.jinengdengji;
    Shuxing& jichu = *s.jichu;
    const int64_t ATK = jichu.DQATK(), MAG = jichu.DQMAG();
    switch (s.jineng->Id) {
        case Jinengid::Pokongzhan:  // 破空斩
            Pokongzhan(s, s.Gongshi(20 * L + 50, Bei(1.05f, ATK)));
            return true;
        case Jinengid::Leitingshenpan:  // 雷霆审判
            Leitingshenpan(s, s.Gongshi(25 * L + 60, Bei(0.9f, MAG)), s.Gongshi(0, Bei(0.9f, MAG)));
            return true;
        case Jinengid::Yunhuo:  // 陨火
            Yunhuo(s, L);
            return true;
        case Jinengid::Zhunengguangjian:  // 注能光剑
            Zhunengguangjian(s, L);
            return true;
        case Jinengid::Yuhe:  // 愈合: on the caster once, healing from the spell power the dispel left
            jichu.Qingchubuff(1, true, Zhengfubuff::Fumianbuff, false);
            s.Zhiliao(jichu, s.Gongshi(20 * L + 20, Bei(0.4f, jichu.DQMAG())));
            s.Cengshu(jichu, Zhuangtaiid::Shengguang, s.Teshuzhi(1));
            return true;
        case Jinengid::Shengliaoshu:  // 圣疗术: full hit points whatever heals the caster, no healing trigger
            jichu.Qingchubuff(std::numeric_limits<int32_t>::max(), false, Zhengfubuff::Fumianbuff, false);
            jichu.Zhiliao(0, 1.0f, false, 0.0f, false);
            s.Cengshu(jichu, Zhuangtaiid::Fuhuo, s.Teshuzhi(20));
            return true;
        case Jinengid::Jinghua:  // 净化
            Jinghua(s, s.Gongshi(20 * L + 20, Bei(0.4f, MAG)));
            return true;
        case Jinengid::Guangzhizengli:  // 光之赠礼
            Guangzhizengli(s);
            return true;
        case Jinengid::Fengmozhoushu:  // 封魔咒术
            Fengmozhoushu(s, s.Gongshi(20 * L + 50, Bei(0.65f, MAG)));
            return true;
        case Jinengid::Fengmorenou:  // 封魔人偶
            Fengmorenou(s, L);
            return true;
        case Jinengid::Huanxiangzhidun: {  // 幻想之盾: one illusory shield per target, whatever the hits
            const int64_t v = s.Gongshi(60 * L + 100, Bei(2.0f, MAG));
            s.Meigemubiao(
                [v](Shuxing& m) { m.Tianjiahudun(v, 8, true, Hudunchixu::Zhandoujieshuqingkong, true); });
            return true;
        }
        default:
            return false;
    }
}

}  // namespace Dajijineng
