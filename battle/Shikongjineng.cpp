#include "battle/Shikongjineng.h"

#include <cstddef>
#include <functional>
#include <memory>

#include "battle/Shijiancaokong.h"
#include "battle/Zhandou.h"
#include "core/Shanghaileixing.h"
#include "core/Shuxing.h"
#include "skills/Jineng.h"
#include "skills/Jinengid.h"

namespace Shikongjineng {

namespace {

using Shifang = Zhudongjineng::Shifang;

// ---- Space and time. ----

// Life loss of a fraction of what the target has left, from the caster, past its shields.
void Liushi(const Shifang& s, Shuxing& mubiao, float f) {
    mubiao.Zaochengshanghai(Shifang::Bei(f, mubiao.DQHP()), Shanghaileixing::Shengmingliushi, s.jichu);
}

// The space skills act on each target once, whatever the hits, and record nothing, so
// the log line names no damage. Each target is held while it is struck: a death takes it
// off its side's list.
void Meigemubiao(const Shifang& s, const std::function<void(Shuxing& mubiao)>& xiaoguo) {
    for (std::size_t i = 0; i < s.mubiaoliebiao.size(); ++i)
        if (const std::shared_ptr<Shuxing> m = s.mubiaoliebiao[i].mubiao) xiaoguo(*m);
}

// 空间传送: a boss keeps its place and loses half its life; anything else is gone at once,
// with its death abilities silent, so nothing brings it back. Its killer still answers
// the kill, and it still drops its loot.
void Kongjianchuansong(const Shifang& s) {
    const bool bosszhan = Zhandou::Instance()->bosszhan;
    Meigemubiao(s, [&s, bosszhan](Shuxing& m) {
        if (bosszhan)
            Liushi(s, m, 0.5f);
        else
            m.Siwang(s.jichu, false);
    });
}

// ---- Frost, thunder, cards and scythes. ----

}  // namespace

bool Fenpai(Shifang& s) {
    switch (s.jineng->Id) {
        // Space and time.
        case Jinengid::Kongjianchuansong:  // 空间传送
            Kongjianchuansong(s);
            return true;
        case Jinengid::Bufenchuansong: {  // 部分传送: a fifth of what is left in a boss fight, else half
            const float f = Zhandou::Instance()->bosszhan ? 0.2f : 0.5f;
            Meigemubiao(s, [&s, f](Shuxing& m) { Liushi(s, m, f); });
            return true;
        }
        case Jinengid::Shijiancaokong:  // 时间操控
            Shijiancaokong::Dakai(s);
            return true;

            // Frost, thunder, cards and scythes.

        default:
            return false;
    }
}

}  // namespace Shikongjineng
