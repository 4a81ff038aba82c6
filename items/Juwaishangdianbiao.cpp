#include "items/Juwaishangdianbiao.h"

#include <cstdint>

#include "items/Wupinid.h"

namespace {

// What sets one template apart; every template is sold once per offer with a price
// jitter of 1 to 3 and shows its item's own name.
struct Hang {
    int32_t id;
    int64_t shuliang;
    int64_t gold;
    int64_t crystal;
    int32_t chushoucishu;
};

}  // namespace

engine::OrderedMap<int32_t, Juwaishangpin> Juwaishangdianbiao::Jianli() {
    // The books 144 to 161 (160 is not sold), then the potion, water, coal, stone, the
    // three ores and the two woods.
    // clang-format off
    static constexpr Hang kHang[] = {
        {144, 1, 50, 30, 1},
        {145, 1, 50, 30, 1},
        {146, 1, 50, 30, 1},
        {147, 1, 50, 30, 1},
        {148, 1, 50, 30, 1},
        {149, 1, 50, 30, 1},
        {150, 1, 50, 30, 1},
        {151, 1, 100, 80, 1},
        {152, 1, 50, 30, 1},
        {153, 1, 50, 30, 1},
        {154, 1, 50, 50, 1},
        {155, 1, 50, 30, 1},
        {156, 1, 50, 30, 1},
        {157, 1, 50, 30, 1},
        {158, 1, 50, 30, 1},
        {159, 1, 50, 30, 1},
        {161, 1, 50, 50, 1},
        {Wupinid::Shengmingyaoshuiji, 3, 10, 5, 1},
        {Wupinid::Shui, 10, 1, 3, 5},
        {36, 20, 5, 12, 5},                    // 煤炭
        {Wupinid::Shitou, 25, 5, 10, 5},
        {38, 10, 20, 15, 3},                   // 铜矿石
        {39, 10, 25, 20, 3},                   // 铁矿石
        {Wupinid::Jinkuangshi, 10, 30, 25, 3},
        {Wupinid::Yingmu, 5, 5, 15, 2},
        {Wupinid::Mucai, 50, 10, 25, 10},
    };
    // clang-format on
    engine::OrderedMap<int32_t, Juwaishangpin> biao;
    int32_t key = 0;
    for (const Hang& h : kHang)
        biao.Set(key++,
                 Juwaishangpin(h.id, "", h.gold, h.crystal, h.shuliang, h.chushoucishu, 1, 1.0f, 3.0f));
    return biao;
}
