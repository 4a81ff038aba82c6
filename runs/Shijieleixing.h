#pragma once
#include <cstdint>

// World kinds. Moren, Tongyong, Wu and Zhushijie are tags in lists of permitted worlds
// (the current world, every world, none, the save's home world), not worlds.
enum class Shijieleixing : int32_t {
    Yuanshishijie = 0,
    Moren = 1,
    Tongyong = 2,
    Chihunxing = 3,
    Shuangqixing = 4,
    Duzhangxing = 5,
    Leitingxing = 6,
    Anyingxing = 7,
    Guanghuixing = 8,
    Xujingxing = 9,
    Mojie = 10,
    Shenjie = 11,
    Wu = 12,
    Zhushijie = 13,
};
