#include "battle/Fuzhujineng.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>

#include "core/Baohejisuan.h"
#include "core/Fanhuishuju.h"
#include "core/Shanghaileixing.h"
#include "core/Shuxing.h"
#include "core/shuxingleixing.h"
#include "effects/Wenbenxianshi.h"
#include "effects/Zhuangtai.h"
#include "effects/Zhuangtaiid.h"
#include "skills/Jineng.h"
#include "skills/Jinengid.h"

namespace {

using Shifang = Zhudongjineng::Shifang;
using S = Shanghaileixing;
using X = shuxingleixing;

// 冥想: mana back, capped at the maximum; a restoration is no healing effect.
void Mingxiang(Shifang& s, int64_t L) {
    Shuxing& jichu = *s.jichu;
    const int64_t v = s.Gongshi(15 * L + 25, Shifang::Baifen(s.Teshuzhi(3), jichu.MP()));
    jichu.Zhiliao(v, 0.0f, true, 0.0f, true);
}

// 血爆: half the caster's hit points, lost before the first target is struck, dealt to
// every target as true damage that is no attack and cannot be critical.
void Xuebao(Shifang& s) {
    Shuxing& jichu = *s.jichu;
    const int64_t d = Shifang::Bei(0.5f, jichu.DQHP());
    jichu.Zaochengshanghai(d, S::Shengmingliushi, nullptr);
    s.Duocigongji([&s, d](const std::shared_ptr<Shuxing>& m) -> std::optional<Fanhuishuju> {
        return m->Zaochengshanghai(d, S::Zhenshi, s.jichu);
    });
    // Each from the spell power as it is when that status is added.
    s.Cengshu(jichu, Zhuangtaiid::Zaisheng, s.Gongshi(0, Shifang::Bei(0.3f, jichu.DQMAG())));
    s.Cengshu(jichu, Zhuangtaiid::Nuhuo, s.Gongshi(0, Shifang::Bei(0.3f, jichu.DQMAG())));
}

// 魔力强化, in this order: the charged spell from the spell power before the raise, then
// the raises.
void Moliqianghua(Shifang& s, int64_t L) {
    Shuxing& jichu = *s.jichu;
    s.Tianjiabuff(jichu, Zhuangtaicanshu{.id = Zhuangtaiid::Fashugongji,
                                         .mag = s.Gongshi(0, Shifang::Bei(0.7f, jichu.DQMAG())),
                                         .wenbenxianshi = Wenbenxianshi::Mag});
    s.Tisheng(jichu, X::Mag, s.Gongshi(3 * L + 15, 0));
    s.Tisheng(jichu, X::Fsct, s.Gongshi(L + 5, 0));
    s.Tisheng(jichu, X::Zengshang, 0, Shifang::Bi(s.Teshuzhi(5)));
}

// 生命回流: a share of the hit points lost and given straight back, so each fires its own
// triggers while the hit points end where they were; the heal is no healing effect.
void Shengminghuiliu(Shifang& s) {
    Shuxing& jichu = *s.jichu;
    const int64_t d = Shifang::Baifen(s.Teshuzhi(20), jichu.DQHP());
    jichu.Zaochengshanghai(d, S::Shengmingliushi, nullptr);
    jichu.Zhiliao(d, 0.0f, false, 0.0f, false);
    s.Huihe(jichu, Zhuangtaiid::Shengminghuiliu, 0, s.Teshuzhi(3));
}

// 法力格挡: the mana is taken before the shield is worked out from it.
void Faligedang(Shifang& s, int64_t L) {
    Shuxing& jichu = *s.jichu;
    const int64_t p = s.Kequfali(Shifang::Baifen(s.Teshuzhi(15), jichu.DQMP()));
    jichu.SetDQMP(jichu.DQMP() - p);
    const int64_t v = Baohejisuan::Jia(s.Gongshi(15 * L + 30, 0), Shifang::Baifen(s.Teshuzhi(200), p));
    s.Hudun(v, s.Teshuzhi(4));
}

}  // namespace

namespace Fuzhujineng {

bool Fenpai(Shifang& s) {
    const int64_t L = s.jinengdengji;
    Shuxing& jichu = *s.jichu;
    const int64_t ATK = jichu.DQATK(), MAG = jichu.DQMAG(), DEF = jichu.DQDEF();
    switch (s.jineng->Id) {
        case Jinengid::Zhiliaoshu: {  // 治疗术: the caster is healed at every hit on every target
            const int64_t v = s.Gongshi(25 * L + 50, Shifang::Bei(0.55f, MAG));
            s.Meici([&s, v](Shuxing&) { s.Zhiliao(*s.jichu, v); });
            return true;
        }
        case Jinengid::Mingxiang:  // 冥想
            Mingxiang(s, L);
            return true;
        case Jinengid::Xuebao:  // 血爆
            Xuebao(s);
            return true;
        case Jinengid::Fashuhudun: {  // 法术护盾: a shield of its own for every target and hit
            const int64_t v = s.Gongshi(15 * L + 60, Shifang::Bei(0.6f, MAG)), t = s.Teshuzhi(5);
            s.Meici([&s, v, t](Shuxing&) { s.Hudun(v, t); });
            return true;
        }
        case Jinengid::Moliqianghua:  // 魔力强化
            Moliqianghua(s, L);
            return true;
        case Jinengid::Shengminghuiliu:  // 生命回流
            Shengminghuiliu(s);
            return true;
        case Jinengid::Wulihudun: {  // 物理护盾: on the caster, whatever the front row holds
            const int64_t x = Shifang::Zhi(0.6f * static_cast<float>(ATK) + 0.5f * static_cast<float>(DEF));
            s.Hudun(s.Gongshi(20 * L + 60, x), s.Teshuzhi(4));
            return true;
        }
        case Jinengid::Shengminggedang:  // 生命格挡
            s.Hudun(s.Gongshi(20 * L + 60, Shifang::Bei(0.1f, jichu.HP())), s.Teshuzhi(4));
            return true;
        case Jinengid::Faligedang:  // 法力格挡
            Faligedang(s, L);
            return true;
        case Jinengid::Cuiruofashu: {  // 脆弱法术
            const int64_t v = s.Gongshi(30 * L + 20, Shifang::Bei(0.5f, MAG)), c = s.Teshuzhi(1);
            s.Meici([&s, v, c](Shuxing& m) {
                s.Cengshu(m, Zhuangtaiid::Cuiruo, v);
                s.Cengshu(m, Zhuangtaiid::Qiangxiaocuiruo, c);
            });
            return true;
        }
        case Jinengid::Zhiyuzhifeng: {  // 治愈之风: the caster's side but the caster
            const int64_t v = s.Gongshi(10 * L + 10, Shifang::Bei(0.1f, MAG));
            s.Meici([&s, v](Shuxing& m) { s.Cengshu(m, Zhuangtaiid::Zhiyu, v); });
            return true;
        }
        case Jinengid::Pojiashu: {  // 破甲术
            const int64_t v = s.Gongshi(15 * L, 0);
            s.Meici([&s, v](Shuxing& m) {
                s.Jiangdi(m, X::Def, v);
                s.Jiangdi(m, X::Res, v);
            });
            return true;
        }
        default:
            return false;
    }
}

}  // namespace Fuzhujineng
