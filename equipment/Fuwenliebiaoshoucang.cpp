// PLACEHOLDER of the rune collection's operations that the rune panel calls, so that the
// panel builds and runs on its own. The collection's own implementation replaces this
// whole file (and the blocks marked "Built by the collection" in Fuwenliebiao.h and
// Fuwen.h); merging, keep the collection's versions and delete these.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/Format.h"
#include "equipment/Fuwen.h"
#include "equipment/Fuwenliebiao.h"

std::string Fuwen::Zhanweimiaoshu() const {
    if (Leixing != Fuwenleixing::HuangsefuwenC) return Miaoshu;
    const int64_t zhouqi = std::max<int64_t>(1, 6 - static_cast<int64_t>(Level));
    return engine::Format::Compose(Miaoshu, zhouqi);
}

int64_t Fuwen::Dengjixishu() const {
    const int32_t level = Level;
    if (level <= 0) return 1;
    switch (Yanse) {
        case Fuwenyanse::Hong:
        case Fuwenyanse::Lv:
        case Fuwenyanse::Lan:
            return level - 1 >= 63 ? std::numeric_limits<int64_t>::max() : int64_t{1} << (level - 1);
        case Fuwenyanse::Huang:
        case Fuwenyanse::Zi:
            return level;
        default:
            return 1;
    }
}

int32_t Fuwenliebiao::Rongliang(Fuwenyanse yanse) {
    return yanse == Fuwenyanse::Huang || yanse == Fuwenyanse::Zi ? 1 : 10;
}

void Fuwenliebiao::Shengjifuwen(Fuwenleixing /*leixing*/, int32_t /*level*/, Fuwenyanse /*yanse*/,
                                bool /*yijianshengji*/) {}

void Fuwenliebiao::Jihuofuwen(Fuwenleixing /*leixing*/, int32_t /*level*/, Fuwenyanse /*yanse*/,
                              bool /*yichu*/) {}

void Fuwenliebiao::Dingyifuwen() {}
