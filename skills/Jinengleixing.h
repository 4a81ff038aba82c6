#pragma once
#include <cstdint>

// Categories of a skill. Only Gongjijineng changes behaviour: after such a cast the
// attack triggers fire for each target. The others classify.
enum class Jinengleixing : int32_t {
    Gongjijineng = 0,
    Zengyijineng = 1,
    Jianyijineng = 2,
    Teshujineng = 3,
};
