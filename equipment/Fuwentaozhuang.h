#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Tigongshuxing.h"
#include "effects/Chufa.h"
#include "engine/Json.h"
#include "equipment/Fuwentaozhuangleixing.h"
#include "equipment/Fuwenyanse.h"

// One rune set: a catalogue row, or a copy among the slot's active sets.
class Fuwentaozhuang {
public:
    Fuwentaozhuangleixing Leixing = Fuwentaozhuangleixing::Wu;
    int32_t Xuqiu = 0;  // slotted copies that switch the bonus on
    std::string Name;
    std::string Miaoshu;                                                // "{0}" takes the amount
    Tigongshuxing JiaChengShuxing{shuxingleixing::Wushuxing, 0, 0.0f};  // bonus per set point
    Fuwenyanse Yanse = Fuwenyanse::Wuse;
    std::vector<::Chufa> Chufa;

    Fuwentaozhuang() = default;
    Fuwentaozhuang(Fuwentaozhuangleixing leixing, int32_t xuqiu, std::string name, std::string miaoshu,
                   std::optional<Tigongshuxing> jiachengshuxing, Fuwenyanse yanse,
                   std::optional<std::vector<::Chufa>> chufa)
        : Leixing(leixing),
          Xuqiu(xuqiu),
          Name(std::move(name)),
          Miaoshu(std::move(miaoshu)),
          JiaChengShuxing(jiachengshuxing ? *jiachengshuxing
                                          : Tigongshuxing{shuxingleixing::Wushuxing, 0, 0.0f}),
          Yanse(yanse),
          Chufa(chufa ? std::move(*chufa) : std::vector<::Chufa>{}) {}

    Fuwentaozhuang Fuzhi() const { return *this; }

    ENGINE_JSON(Leixing, Xuqiu, Name, Miaoshu, JiaChengShuxing, Yanse, Chufa)
};
