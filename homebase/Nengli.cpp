/*
 * Builds ability rows and works out, for a level passed in by the caller, the coloured value line
 * and the next level's price. Both calculations leave the row unchanged and ignore its own Level.
 */
#include "homebase/Nengli.h"

#include <algorithm>
#include <utility>

#include "core/Baohejisuan.h"
#include "engine/Format.h"

// Only an absent list gets the default; a list passed in empty stays empty.
Nengli::Nengli(int32_t id, std::string name, std::string miaoshu, int32_t level, int32_t levelshangxian,
               int32_t xiaohao, std::optional<std::vector<int32_t>> kexuexilist, bool zhuanshujineng,
               int32_t juexingxuqiu, std::string jutimiaoshu, float zengliang, bool gudingwenben,
               std::optional<std::vector<Shijieleixing>> kejianzaoshijie)
    : Id(id),
      Name(std::move(name)),
      Miaoshu(std::move(miaoshu)),
      Level(level),
      Levelshangxian(levelshangxian),
      Xiaohao(xiaohao),
      Kexuexilist(kexuexilist ? std::move(*kexuexilist) : std::vector<int32_t>{Suoyourenwu}),
      Zhuanshujineng(zhuanshujineng),
      Juexingxuqiu(juexingxuqiu),
      Jutimiaoshu(std::move(jutimiaoshu)),
      Zengliang(zengliang),
      Gudingwenben(gudingwenben),
      Kejianzaoshijie(kejianzaoshijie ? std::move(*kejianzaoshijie)
                                      : std::vector<Shijieleixing>{Shijieleixing::Tongyong}) {}

std::string Nengli::Shuzhimiaoshu(int32_t level, int32_t levelShangxian) const {
    // Returns before the level is looked at, so a fixed text has the at-cap colour even at level
    // 0.
    if (Gudingwenben) return "<color=#D66321>" + Miaoshu + "</color>\n";
    // Single precision, as the talents compute it: 3 × 0.2 shows as 0.6.
    const float zhi = Zengliang * static_cast<float>(level);
    const char* yanse = level < levelShangxian ? "#B01F0E" : "#D66321";
    return std::string("<color=") + yanse + ">" +
           engine::Format::ReplaceAll(Jutimiaoshu, "{0}", engine::Format::Default(zhi)) + "</color>\n";
}

int64_t Nengli::Xiayijixiaohao(int32_t level) const {
    // Widened before the 1 is added, so the highest int32_t level does not overflow.
    const int64_t n = static_cast<int64_t>(std::max(level, 0)) + 1;
    // With Xiaohao 10 and level 2, n is 3: the price is 30, or 10 × 9 = 90 when Zhuanshujineng is
    // set.
    return Baohejisuan::Cheng(Xiaohao, Zhuanshujineng ? Baohejisuan::Cheng(n, n) : n);
}
