#include "core/Baowuzidian.h"

#include <cmath>
#include <utility>

Baowuzidian::Baowuzidian(int32_t id, int32_t shuliang, std::string name, std::string miaoshu, int64_t shuzhi,
                         float baifenbi)
    : Id(id),
      Shuliang(shuliang),
      Name(std::move(name)),
      Miaoshu(std::move(miaoshu)),
      Shuzhi(shuzhi),
      Baifenbi(baifenbi) {}

// Counts are not clamped anywhere, so a damaged slot could hand in a negative one; the
// power and the root of a negative number are NaN, which would poison every rate it is
// added to. No treasures give no bonus.
float Baowuzidian::Chengzhanggongshi(int64_t shuliang) {
    if (shuliang <= 0) return 0.0f;
    const float n = static_cast<float>(shuliang);
    return std::pow(n, 0.74036f) * 0.01818f;
}

float Baowuzidian::Shuaijiangongshi(int64_t shuliang) {
    if (shuliang <= 0) return 0.0f;
    const float n = static_cast<float>(shuliang);
    return std::sqrt(n) * 0.055f;
}
