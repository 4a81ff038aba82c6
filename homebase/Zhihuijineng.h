#pragma once
#include <cstdint>
#include <string>

#include "engine/Json.h"
#include "homebase/Zhihuileixing.h"

// One life-skill mastery of the slot.
class Zhihuijineng {
public:
    Zhihuileixing Leixing = Zhihuileixing::Diaoyujingtong;
    std::string Name;
    std::string Miaoshu;
    int32_t Level = 0;
    int32_t Dengjishangxian = 0;
    int64_t Exp = 0;  // experience within the current level
    // The random skill book may unlock this kind.
    bool Kaifang = false;

    Zhihuijineng() = default;
    Zhihuijineng(Zhihuileixing leixing, std::string name, std::string miaoshu, int32_t level,
                 int32_t dengjishangxian, int64_t exp, bool kaifang)
        : Leixing(leixing),
          Name(std::move(name)),
          Miaoshu(std::move(miaoshu)),
          Level(level),
          Dengjishangxian(dengjishangxian),
          Exp(exp),
          Kaifang(kaifang) {}

    Zhihuijineng Fuzhi() const { return *this; }

    ENGINE_JSON(Leixing, Name, Miaoshu, Level, Dengjishangxian, Exp, Kaifang)
};
