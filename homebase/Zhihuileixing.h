#pragma once
#include <cstdint>

// Life-skill mastery kinds. Wu is the kind of buildings that train none; it has no catalogue row.
enum class Zhihuileixing : int32_t {
    Diaoyujingtong = 0,
    Dashuijingtong = 1,
    Zhongzhijingtong = 2,
    Caikuangjingtong = 3,
    Chuyijingtong = 4,
    Jiaoyijingtong = 5,
    Ronglianjingtong = 6,
    Zhizuojingtong = 7,
    Lianjinjingtong = 8,
    Shiyingjingtong = 9,
    Wu = 10,
};
