/*
 * Builds the run merchant's catalogue as a vector in which the position of a good is its key. The
 * rows are written in a short form, Hang, which leaves out the one value they share, and a loop
 * turns them into Shangpin objects. Nothing is kept between calls, so each caller gets a list of
 * its own.
 */
#include "items/Shangpinbiao.h"

#include <cstdint>
#include <string>

namespace {

// One good as its row names it; the rest as every good has it.
struct Hang {
    // The members stand in the order in which the rows name them: designated initializers must
    // follow declaration order, so moving a member here breaks the rows below.
    shuxingleixing Leixing = shuxingleixing::Wushuxing;
    std::string Name;
    int64_t Gold = 0;
    int64_t Shuzhi = 0;
    // Used by the growth rows 26 to 28 in place of Shuzhi: key 27 has 0.33 here and a Shuzhi of 0.
    float Baifenbi = 0.0f;
    int32_t Xuqiudengji = 0;
    // Stays -1 for the attribute goods; the last row alone sets it, to 31, its own key.
    int32_t Teshuwupin = -1;
};

}  // namespace

// A new row belongs at the end, since inserting one would shift the key of every later good.
// Larger sizes give more per gold but ask for a higher level: Hp gives 80 / 20 = 4 at level 1 and
// 1500 / 300 = 5 at level 3.
std::vector<Shangpin> Shangpinbiao::Jianli() {
    using L = shuxingleixing;
    // clang-format off
    const Hang hang[] = {
        {.Leixing = L::Hp, .Name = "生命(小)", .Gold = 20, .Shuzhi = 80, .Xuqiudengji = 1},  // 0
        {.Leixing = L::Hp, .Name = "生命(中)", .Gold = 100, .Shuzhi = 450, .Xuqiudengji = 2},  // 1
        {.Leixing = L::Hp, .Name = "生命(大)", .Gold = 300, .Shuzhi = 1500, .Xuqiudengji = 3},  // 2
        {.Leixing = L::Mp, .Name = "法力(小)", .Gold = 20, .Shuzhi = 80, .Xuqiudengji = 1},  // 3
        {.Leixing = L::Mp, .Name = "法力(中)", .Gold = 100, .Shuzhi = 450, .Xuqiudengji = 2},  // 4
        {.Leixing = L::Mp, .Name = "法力(大)", .Gold = 300, .Shuzhi = 1500, .Xuqiudengji = 3},  // 5
        {.Leixing = L::Atk, .Name = "攻击力(小)", .Gold = 20, .Shuzhi = 8, .Xuqiudengji = 1},  // 6
        {.Leixing = L::Atk, .Name = "攻击力(中)", .Gold = 100, .Shuzhi = 45, .Xuqiudengji = 2},  // 7
        {.Leixing = L::Atk, .Name = "攻击力(大)", .Gold = 300, .Shuzhi = 150, .Xuqiudengji = 3},  // 8
        {.Leixing = L::Mag, .Name = "法术强度(小)", .Gold = 20, .Shuzhi = 10, .Xuqiudengji = 1},  // 9
        {.Leixing = L::Mag, .Name = "法术强度(中)", .Gold = 100, .Shuzhi = 60, .Xuqiudengji = 2},  // 10
        {.Leixing = L::Mag, .Name = "法术强度(大)", .Gold = 300, .Shuzhi = 200, .Xuqiudengji = 3},  // 11
        {.Leixing = L::Def, .Name = "防御(小)", .Gold = 20, .Shuzhi = 4, .Xuqiudengji = 1},  // 12
        {.Leixing = L::Def, .Name = "防御(中)", .Gold = 100, .Shuzhi = 25, .Xuqiudengji = 2},  // 13
        {.Leixing = L::Def, .Name = "防御(大)", .Gold = 300, .Shuzhi = 80, .Xuqiudengji = 3},  // 14
        {.Leixing = L::Res, .Name = "法术抗性(小)", .Gold = 20, .Shuzhi = 4, .Xuqiudengji = 1},  // 15
        {.Leixing = L::Res, .Name = "法术抗性(中)", .Gold = 100, .Shuzhi = 25, .Xuqiudengji = 2},  // 16
        {.Leixing = L::Res, .Name = "法术抗性(大)", .Gold = 300, .Shuzhi = 80, .Xuqiudengji = 3},  // 17
        {.Leixing = L::Hph, .Name = "生命恢复(小)", .Gold = 20, .Shuzhi = 2, .Xuqiudengji = 1},  // 18
        {.Leixing = L::Hph, .Name = "生命恢复(中)", .Gold = 100, .Shuzhi = 12, .Xuqiudengji = 2},  // 19
        {.Leixing = L::Hph, .Name = "生命恢复(大)", .Gold = 300, .Shuzhi = 40, .Xuqiudengji = 3},  // 20
        {.Leixing = L::Mph, .Name = "法力恢复(小)", .Gold = 20, .Shuzhi = 2, .Xuqiudengji = 1},  // 21
        {.Leixing = L::Mph, .Name = "法力恢复(中)", .Gold = 100, .Shuzhi = 10, .Xuqiudengji = 2},  // 22
        {.Leixing = L::Mph, .Name = "法力恢复(大)", .Gold = 300, .Shuzhi = 35, .Xuqiudengji = 3},  // 23
        {.Leixing = L::Hjct, .Name = "护甲穿透(大)", .Gold = 500, .Shuzhi = 100, .Xuqiudengji = 4},  // 24
        {.Leixing = L::Fsct, .Name = "法术穿透(大)", .Gold = 500, .Shuzhi = 100, .Xuqiudengji = 4},  // 25
        {.Leixing = L::Shuxingchengzhanglv, .Name = "属性成长率(小)", .Gold = 25, .Baifenbi = 0.08f, .Xuqiudengji = 1},  // 26
        {.Leixing = L::Shuxingchengzhanglv, .Name = "属性成长率(中)", .Gold = 100, .Baifenbi = 0.33f, .Xuqiudengji = 2},  // 27
        {.Leixing = L::Shuxingchengzhanglv, .Name = "属性成长率(大)", .Gold = 300, .Baifenbi = 1.0f, .Xuqiudengji = 3},  // 28
        {.Leixing = L::Hjct, .Name = "护甲穿透(小)", .Gold = 120, .Shuzhi = 20, .Xuqiudengji = 2},  // 29
        {.Leixing = L::Fsct, .Name = "法术穿透(小)", .Gold = 120, .Shuzhi = 20, .Xuqiudengji = 2},  // 30
        {.Leixing = L::Wushuxing, .Name = "技能刷新", .Gold = 100, .Shuzhi = 10, .Xuqiudengji = 1, .Teshuwupin = 31},  // 31
    };
    // clang-format on
    std::vector<Shangpin> out;
    // The arguments are matched by position, and Gold and Shuzhi have the same type, so swapping
    // them would still compile. The closing 1 becomes Kegoumaicishu.
    for (const Hang& h : hang)
        out.emplace_back(h.Leixing, h.Name, h.Gold, h.Shuzhi, h.Baifenbi, h.Xuqiudengji, h.Teshuwupin, 1);
    return out;
}
