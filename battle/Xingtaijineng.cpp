#include "battle/Xingtaijineng.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/Baohejisuan.h"
#include "core/Fanhuishuju.h"
#include "core/Gongjimubiao.h"
#include "core/Jisuan.h"
#include "core/Renwuid.h"
#include "core/Shanghaileixing.h"
#include "core/Shuxing.h"
#include "core/shuxingleixing.h"
#include "effects/Zhuangtai.h"
#include "effects/Zhuangtaiid.h"
#include "effects/Zhuangtaiyongjiu.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "runs/Shijieleixing.h"
#include "skills/Jihuoxingjineng.h"
#include "skills/Jineng.h"
#include "skills/Jinengid.h"

namespace {

using Shifang = Zhudongjineng::Shifang;
using Danwei = std::shared_ptr<Shuxing>;
using Jieguo = std::optional<Fanhuishuju>;
using S = Shanghaileixing;
using X = shuxingleixing;

// The witch's research that lets "魔力制作" brew the supreme potions too.
constexpr int32_t kJipinyaoshuitianfu = 38;

int64_t Zhi(float v) {
    return Shifang::Zhi(v);
}
float F(int64_t v) {
    return static_cast<float>(v);
}

bool You(const Shuxing& u, int32_t id) {
    return Shifang::Shouge(u, id) != nullptr;
}

// The refusal every form-bound skill gives; the case is done.
bool Jujue(Shifang& s) {
    s.Weixingdong("当前技能无法使用");
    return true;
}

// A form that is given up leaves at the next removal pass. Its stacks go at once: until
// that pass it still counts as present, and stacks left in it could be spent a second
// time in the same action.
void Fangqi(const std::shared_ptr<Zhuangtai>& z) {
    if (!z) return;
    z->Qingchu = true;
    Shifang::Qingling(z);
}

// 激活技能: the button switches the skill on or off; what it does while on happens at
// trigger time. Switching is free and leaves the turn with the caster.
void Jihuo(Shifang& s) {
    ::Jineng& k = *s.jineng;
    const bool kai = k.Jihuojineng == Jihuoxingjineng::Guanbi;
    k.Jihuojineng = kai ? Jihuoxingjineng::Jihuo : Jihuoxingjineng::Guanbi;
    Zhudongjineng::Anniuwenben(s.jinenganniu, kai ? "激活" : "", true);
    s.Weixingdong();
}

// A witch form: it lasts until switched and is kept from fight to fight.
void Monv(Shifang& s, int32_t id) {
    s.Tianjiabuff(*s.jichu, Zhuangtaicanshu{.id = id,
                                            .mag = 1,
                                            .time = 0,
                                            .chixu = true,
                                            .yongjiu = Zhuangtaiyongjiu::Chixu,
                                            .buxianshiwenben = true});
}

// 魔女形态: none -> white, then white <-> black. The cost is its own, not the frame's, and
// switching leaves the turn with the caster. A witch holding both forms (the twin-witch
// research) pays and keeps both.
void Monvxingtai(Shifang& s) {
    Shuxing& c = *s.jichu;
    const int64_t xiaohao = Shifang::Baifen(s.Teshuzhi(20), c.MP());
    if (c.DQMP() < xiaohao) {
        s.Weixingdong(engine::Format::Compose(
            "法力不足\n释放技能需要消耗<color=#0066FF>{0}</color>法力\n当前法力值<color=#0066FF>{1}</color>",
            xiaohao, c.DQMP()));
        return;
    }
    // Flagged forms count: the one given up last time may not have left yet.
    const std::shared_ptr<Zhuangtai> bai = Shifang::Shouge(c, Zhuangtaiid::Baimonv);
    const std::shared_ptr<Zhuangtai> hei = Shifang::Shouge(c, Zhuangtaiid::Heimonv);
    // A cost below 0 (a special-value bonus far below 0) takes nothing, as the frame's does.
    c.SetDQMP(c.DQMP() - std::max<int64_t>(xiaohao, 0));
    if (bai && !hei) {
        Fangqi(bai);
        Monv(s, Zhuangtaiid::Heimonv);
    } else if (hei && !bai) {
        Fangqi(hei);
        Monv(s, Zhuangtaiid::Baimonv);
    } else if (!bai) {
        Monv(s, Zhuangtaiid::Baimonv);
    }
    s.Weixingdong();
}

// 光暗交错: a spell hit, and a full extra hit for each witch form held (both, for the twin
// witch).
void Guanganjiaocuo(Shifang& s) {
    const Shuxing& c = *s.jichu;
    const bool bai = You(c, Zhuangtaiid::Baimonv), hei = You(c, Zhuangtaiid::Heimonv);
    const int64_t v = s.Gongshi(20 * s.jinengdengji + 50, Zhi(0.5f * F(c.DQMAG())));
    const int64_t ewai = Shifang::Baifen(s.Teshuzhi(30), v);
    s.Meiciji(v, S::Fashu, [&s, bai, hei, ewai](Shuxing& m, std::vector<Fanhuishuju>& ci) {
        if (bai) ci.push_back(s.Daji(m, ewai, S::Guangming));
        if (hei) ci.push_back(s.Daji(m, ewai, S::Heian));
    });
}

// 魔力制作: a potion into the current world's bag; each use in a fight adds one turn more
// to the cooldown than the last.
void Molizhizuo(Shifang& s) {
    Shuxing& c = *s.jichu;
    if (!You(c, Zhuangtaiid::Heimonv)) {
        Jujue(s);
        return;
    }
    std::vector<int32_t> houxuan{Wupinid::Shengmingyaoshuixiao, Wupinid::Shengmingyaoshuida,
                                 Wupinid::Faliyaoshuixiao, Wupinid::Faliyaoshuida};
    if (c.Id == Renwuid::Lilisi && c.Huoqutianfudengji(kJipinyaoshuitianfu) > 0)
        houxuan.insert(houxuan.end(), {Wupinid::Shengmingyaoshuiji, Wupinid::Faliyaoshuiji});
    // The count is saved with the skill: a 64-bit count from a file must not wrap the
    // 32-bit cooldown.
    ::Jineng& k = *s.jineng;
    k.DQcd = Baohejisuan::Int32(Baohejisuan::Jia(k.DQcd, k.Zhudongxishu1));
    k.Zhudongxishu1 = Baohejisuan::Jia(k.Zhudongxishu1, 1);
    const int i = engine::Random::Range(0, static_cast<int>(houxuan.size()));
    if (Wupin* wupin = Wupin::Instance())
        wupin->Tianjiawupin(houxuan[static_cast<std::size_t>(i)], 1, 0, Shijieleixing::Moren);
}

// 真龙形态: five stacks of 龙之力 buy the dragon form and a free action in it.
void Zhenlongxingtai(Shifang& s) {
    Shuxing& c = *s.jichu;
    if (You(c, Zhuangtaiid::Longxingtai) || !Shifang::Shouge(c, Zhuangtaiid::Longzhili, 5)) {
        Jujue(s);
        return;
    }
    s.Tianjiabuff(c, Zhuangtaicanshu{.id = Zhuangtaiid::Longxingtai,
                                     .mag = 1,
                                     .time = 1,
                                     .chixu = true,
                                     .buxianshiwenben = true,
                                     .kequsan = false});
    const int64_t L = s.jinengdengji;
    s.Tisheng(c, X::Atk, s.Gongshi(15 * L + 100, 0));
    s.Tisheng(c, X::Def, s.Gongshi(5 * L + 30, 0));
    s.Tisheng(c, X::Res, s.Gongshi(5 * L + 30, 0));
    // All the stacks pay for the form: the free action must not spend them again.
    Fangqi(Shifang::Shouge(c, Zhuangtaiid::Longzhili));
    s.jieshuhuihe = false;
}

// In dragon form the attacks reach the whole opposing side: the targets are chosen again
// with the whole side first, then the skill's own rules.
void Quantimubiao(Shifang& s) {
    std::vector<Gongjimubiao> guize{Gongjimubiao::Quanti};
    guize.insert(guize.end(), s.jineng->Gongjimubiao.begin(), s.jineng->Gongjimubiao.end());
    s.mubiaoliebiao.clear();
    for (const Danwei& m : Jisuan::Instance()->Xuandingmubiao(s.jichu, guize))
        s.mubiaoliebiao.push_back({m, {}});
}

// 龙爪/龙息: a claw that gathers 龙之力, or in dragon form a breath that spends three.
void Longzhualongxi(Shifang& s) {
    Shuxing& c = *s.jichu;
    const int64_t L = s.jinengdengji;
    if (You(c, Zhuangtaiid::Longxingtai)) {
        Quantimubiao(s);
        const std::shared_ptr<Zhuangtai> li = Shifang::Shouge(c, Zhuangtaiid::Longzhili, 3);
        if (!li) {
            Jujue(s);
            return;
        }
        li->Mag -= 3;
        const int64_t v = s.Gongshi(100 * L, Zhi(0.05f * F(c.HP()) + F(c.DQATK())));
        s.Duocigongji([&s, v, L](const Danwei& m) -> Jieguo {
            const std::vector<Fanhuishuju> ci{s.Daji(*m, v, S::Wuli), s.Daji(*m, v, S::Huo),
                                              s.Daji(*m, v, S::Zhenshi)};
            const int64_t mag = s.Gongshi(30 * L, Zhi(0.35f * F(s.jichu->DQATK())));
            s.Cengshu(*m, Zhuangtaiid::Ranshao, mag);
            s.Cengshu(*m, Zhuangtaiid::Ronghua, mag);
            return Shifang::Hebing(ci);
        });
        return;
    }
    const int64_t v = s.Gongshi(25 * L, c.DQATK()), li = s.Teshuzhi(1);
    s.Duocigongji([&s, v, L, li](const Danwei& m) -> Jieguo {
        Fanhuishuju r = s.Daji(*m, v, S::Wuli);
        s.Cengshu(*m, Zhuangtaiid::Liuxue, s.Gongshi(10 * L, Zhi(0.2f * F(s.jichu->DQATK()))));
        s.Cengshu(*m, Zhuangtaiid::Shanghen, li);
        return r;
    });
    s.Cengshu(c, Zhuangtaiid::Longzhili, li);
}

// 战意/咆哮: a war cry that raises the caster's attack and gathers 龙之力, or in dragon form
// a roar over the whole opposing side. The cry touches no target, though targets were
// chosen.
void Zhanyipaoxiao(Shifang& s) {
    Shuxing& c = *s.jichu;
    const int64_t L = s.jinengdengji;
    if (!You(c, Zhuangtaiid::Longxingtai)) {
        s.Tisheng(c, X::Atk, s.Gongshi(3 * L + 10, 0));
        s.Cengshu(c, Zhuangtaiid::Longzhili, s.Teshuzhi(2));
        return;
    }
    Quantimubiao(s);
    const int64_t v = s.Gongshi(10 * L, Zhi(0.5f * F(c.DQATK()))), jian = s.Gongshi(2 * L + 10, 0);
    const int64_t time = s.Teshuzhi(1);
    const float p = s.Gailv(0.3f);
    s.Meiciji(v, S::Wuli, [&s, v, jian, time, p](Shuxing& m, std::vector<Fanhuishuju>& ci) {
        ci.push_back(s.Daji(m, v, S::Fashu));
        s.Jiangdi(m, X::Atk, jian);
        s.Kongzhi(m, p, time);
    });
}

}  // namespace

namespace Xingtaijineng {

bool Fenpai(Shifang& s) {
    Shuxing& jichu = *s.jichu;
    const int64_t L = s.jinengdengji, MAG = jichu.DQMAG();
    switch (s.jineng->Id) {
        case Jinengid::Xuenu:           // 血怒
        case Jinengid::Qianglisheji:    // 强力射击
        case Jinengid::Huoyancaokong:   // 火焰操控
        case Jinengid::Mingjingjiejie:  // 明镜结界
        case Jinengid::Jihanlingyu:     // 极寒领域
        case Jinengid::Muyuanhudie:     // 墓园蝴蝶
            Jihuo(s);
            return true;
        case Jinengid::Monvxingtai:  // 魔女形态
            Monvxingtai(s);
            return true;
        case Jinengid::Zhenlongxingtai:  // 真龙形态
            Zhenlongxingtai(s);
            return true;
        case Jinengid::Longzhualongxi:  // 龙爪/龙息
            Longzhualongxi(s);
            return true;
        case Jinengid::Zhanyipaoxiao:  // 战意/咆哮
            Zhanyipaoxiao(s);
            return true;
        case Jinengid::Guanganjiaocuo:  // 光暗交错
            Guanganjiaocuo(s);
            return true;
        case Jinengid::Molijianci:  // 魔力尖刺
            if (!You(jichu, Zhuangtaiid::Heimonv)) return Jujue(s);
            s.Meiciji(s.Gongshi(30 * L + 60, Zhi(0.7f * F(MAG))), S::Heian);
            return true;
        case Jinengid::Zhiyupingzhang: {  // 治愈屏障
            if (!You(jichu, Zhuangtaiid::Baimonv)) return Jujue(s);
            const int64_t v = s.Gongshi(15 * L + 40, Zhi(0.4f * F(MAG))), time = s.Teshuzhi(4);
            s.Meici([&s, v, time](Shuxing&) {
                s.Zhiliao(*s.jichu, v);
                s.Hudun(v, time);
            });
            return true;
        }
        case Jinengid::Molizhizuo:  // 魔力制作
            Molizhizuo(s);
            return true;
        default:
            return false;
    }
}

}  // namespace Xingtaijineng
