#include "battle/Shengguangjineng.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Baohejisuan.h"
#include "core/Fanhuishuju.h"
#include "core/Shanghaileixing.h"
#include "core/Shuxing.h"
#include "effects/Zhuangtai.h"
#include "effects/Zhuangtaiid.h"
#include "skills/Jineng.h"
#include "skills/Jinengid.h"

namespace {

using Shifang = Zhudongjineng::Shifang;
using S = Shanghaileixing;

// The light attacks that build 圣光: the hits, then one stack addition for the whole cast,
// however many targets and hits there were. Its strength is read before the first hit.
void Jiguang(Shifang& s, int64_t shuzhi, S leixing) {
    const int64_t ceng = s.Teshuzhi(1);
    s.Meiciji(shuzhi, leixing);
    s.Cengshu(*s.jichu, Zhuangtaiid::Shengguang, ceng);
}

// 闪击: at every hit, a light hit while the first 圣光 has stacks, and a lightning hit on
// a target slower than the caster. Each hit uses up a stack, but a spent 圣光 stays at 0:
// below 0 it would swallow the next stack added to it.
void Shanji(Shifang& s, int64_t shuzhi) {
    const int64_t ewai = Shifang::Baifen(s.Teshuzhi(50), shuzhi);
    s.Meiciji(shuzhi, S::Wuli, [&s, ewai](Shuxing& m, std::vector<Fanhuishuju>& ci) {
        // Held across the light hit, which may reorder the caster's statuses.
        const std::shared_ptr<Zhuangtai> shengguang = Shifang::Shouge(*s.jichu, Zhuangtaiid::Shengguang);
        if (shengguang) {
            if (shengguang->Mag > 0) ci.push_back(s.Pudaji(m, ewai, S::Guangming));
            shengguang->Mag = std::max<int64_t>(Baohejisuan::Jia(shengguang->Mag, -1), 0);
        }
        if (m.DQspeed() < s.jichu->DQspeed()) ci.push_back(s.Pudaji(m, ewai, S::Leidian));
    });
}

// 圣光裁决: the first 圣光 of more than 4 stacks is spent before the first hit, and
// raises every hit of the cast alike; without one the hits are plain.
float Caijuebeilv(const Shifang& s) {
    const std::shared_ptr<Zhuangtai> z = Shifang::Shouge(*s.jichu, Zhuangtaiid::Shengguang, 5);
    if (!z) return 1.0f;
    const float j = 1.0f + Shifang::Bi(s.Teshuzhi(50)) * static_cast<float>(z->Mag);
    Shifang::Qingling(z);
    return j;
}

void Shengguangcaijue(Shifang& s, int64_t L) {
    const float j = Caijuebeilv(s);
    const int64_t v = s.Gongshi(15 * L + 40, Shifang::Bei(0.6f, s.Shiyingjiacheng()));
    s.Meiciji(Shifang::Zhi(j * static_cast<float>(v)), S::Guangming);
}

}  // namespace

namespace Shengguangjineng {

bool Fenpai(Shifang& s) {
    const int64_t L = s.jinengdengji;
    Shuxing& jichu = *s.jichu;
    const int64_t ATK = jichu.DQATK(), MAG = jichu.DQMAG();
    switch (s.jineng->Id) {
        case Jinengid::Shengguangmofa:  // 圣光魔法
            Jiguang(s, s.Gongshi(15 * L + 50, Shifang::Bei(0.6f, s.Shiyingjiacheng())), S::Guangming);
            return true;
        case Jinengid::Shengguangdan:  // 圣光弹
            Jiguang(s, s.Gongshi(12 * L + 40, ATK), S::Wuli);
            return true;
        case Jinengid::Shanji:  // 闪击
            Shanji(s, s.Gongshi(15 * L + 50, Shifang::Bei(0.7f, ATK)));
            return true;
        case Jinengid::Shengguangdun:  // 圣光盾: the shield first, then the stack
            s.Hudun(s.Gongshi(12 * L + 40, Shifang::Bei(0.4f, MAG)), s.Teshuzhi(4));
            s.Cengshu(jichu, Zhuangtaiid::Shengguang, s.Teshuzhi(1));
            return true;
        case Jinengid::Shengguangcaijue:  // 圣光裁决
            Shengguangcaijue(s, L);
            return true;
        case Jinengid::Yaoyang:  // 耀阳: a light hit that 圣光 does not change
            s.Meiciji(s.Gongshi(20 * L + 50, Shifang::Bei(0.7f, MAG)), S::Guangming);
            return true;
        default:
            return false;
    }
}

}  // namespace Shengguangjineng
