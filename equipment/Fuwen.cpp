/*
 * Derives from a rune's level its bonus multiplier, the period of its fight effect and the
 * description that shows this period.
 */
#include "equipment/Fuwen.h"

#include <algorithm>
#include <limits>

#include "core/Baohejisuan.h"
#include "engine/Format.h"

int64_t Fuwen::Dengjixishu() const {
    if (Level <= 0) return 1;
    switch (Yanse) {
        case Fuwenyanse::Hong:
        case Fuwenyanse::Lv:
        case Fuwenyanse::Lan:
            // 2^62 is the last power of two below the top of the range.
            return Level - 1 >= 63 ? std::numeric_limits<int64_t>::max() : int64_t{1} << (Level - 1);
        case Fuwenyanse::Huang:
        case Fuwenyanse::Zi:
            return Level;
        default:
            return 1;
    }
}

int32_t Fuwen::Zhouqi() const {
    // Level 1 gives 5, level 3 gives 3, level 5 and above 1. Subtracting in 64 bits keeps a hugely
    // negative level from overflowing.
    return Baohejisuan::Int32(std::max<int64_t>(1, 6 - static_cast<int64_t>(Level)));
}

std::string Fuwen::Zhanweimiaoshu() const {
    if (Leixing != Fuwenleixing::HuangsefuwenC) return Miaoshu;
    return engine::Format::Compose(Miaoshu, Zhouqi());
}
