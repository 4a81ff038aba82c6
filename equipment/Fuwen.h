#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Tigongshuxing.h"
#include "effects/Chufa.h"
#include "engine/Json.h"
#include "equipment/Fuwenleixing.h"
#include "equipment/Fuwentaozhuangleixing.h"
#include "equipment/Fuwenxiyoudu.h"
#include "equipment/Fuwenyanse.h"

// One rune: a catalogue row, an owned stack, or a slotted run-time copy.
class Fuwen {
public:
    Fuwenyanse Yanse = Fuwenyanse::Wuse;
    Fuwenleixing Leixing = Fuwenleixing::Jichu;
    std::string Name;
    std::string Miaoshu;
    std::string Biaoji;  // the letter label, also the mark's sprite name
    int32_t Level = 0;
    std::vector<Tigongshuxing> Shuxingleixing;  // bonus of one copy at level 1
    int32_t Shuliang = 0;                       // copies owned and not slotted
    int32_t Dengjishangxian = 0;
    int32_t Jihuoshu = 0;  // copies slotted
    std::vector<Fuwentaozhuangleixing> Taozhuang;
    Fuwenxiyoudu Xiyoudu = Fuwenxiyoudu::Putong;
    std::vector<::Chufa> Chufa;
    int32_t Fuwenjishu = 0;
    bool Weiyi = false;

    Fuwen() = default;
    // A level cap of -1 means the cap of the colour: 5 for red, green and blue, 10 for
    // yellow and purple, 0 for any other colour.
    Fuwen(Fuwenyanse yanse, Fuwenleixing leixing, std::string name, std::string miaoshu, std::string biaoji,
          int32_t level, std::optional<std::vector<Tigongshuxing>> shuxingleixing, int32_t shuliang,
          int32_t dengjishangxian, int32_t jihuoshu,
          std::optional<std::vector<Fuwentaozhuangleixing>> taozhuang, Fuwenxiyoudu xiyoudu,
          std::optional<std::vector<::Chufa>> chufa, int32_t fuwenjishu, bool weiyi)
        : Yanse(yanse),
          Leixing(leixing),
          Name(std::move(name)),
          Miaoshu(std::move(miaoshu)),
          Biaoji(std::move(biaoji)),
          Level(level),
          Shuxingleixing(shuxingleixing ? std::move(*shuxingleixing) : std::vector<Tigongshuxing>{}),
          Shuliang(shuliang),
          Dengjishangxian(dengjishangxian == -1 ? Yansedengjishangxian(yanse) : dengjishangxian),
          Jihuoshu(jihuoshu),
          Taozhuang(taozhuang ? std::move(*taozhuang) : std::vector<Fuwentaozhuangleixing>{}),
          Xiyoudu(xiyoudu),
          Chufa(chufa ? std::move(*chufa) : std::vector<::Chufa>{}),
          Fuwenjishu(fuwenjishu),
          Weiyi(weiyi) {}

    Fuwen Fuzhi() const { return *this; }

    // ---- Built by the collection ----
    // What one copy's bonus is multiplied by at this level: 2^(L - 1) for red, green and
    // blue, L for yellow and purple, 1 at level 0 or below; saturating.
    int64_t Dengjixishu() const;
    // The description as shown: for the rune that acts every few actions, its period
    // filled in; for every other type, Miaoshu as it is.
    std::string Zhanweimiaoshu() const;
    // ---- End of the collection's part ----

    ENGINE_JSON(Yanse, Leixing, Name, Miaoshu, Biaoji, Level, Shuxingleixing, Shuliang, Dengjishangxian,
                Jihuoshu, Taozhuang, Xiyoudu, Chufa, Fuwenjishu, Weiyi)

private:
    static int32_t Yansedengjishangxian(Fuwenyanse yanse) {
        switch (yanse) {
            case Fuwenyanse::Hong:
            case Fuwenyanse::Lv:
            case Fuwenyanse::Lan:
                return 5;
            case Fuwenyanse::Huang:
            case Fuwenyanse::Zi:
                return 10;
            default:
                return 0;
        }
    }
};
