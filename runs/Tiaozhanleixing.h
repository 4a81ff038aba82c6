#pragma once
#include <cstdint>

// Challenge kinds; unlocking a challenge works by kind.
enum class Tiaozhanleixing : int32_t {
    Wu = 0,
    Heianruqin = 1,
    Yinbi = 2,
    ZhizhiHujia = 3,
    Mimishiyan = 4,
};
