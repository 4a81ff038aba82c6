/*
 * Carries a monster's numbers, races, drops and elements as one value that can be copied and
 * written as JSON. The same type serves as fixed catalogue row and as changeable slot record, so a
 * record starts as a Fuzhi copy and then holds its own weight and exclusion. Id is what links the
 * two.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Shuxingyuansu.h"
#include "engine/Json.h"
#include "runs/Diaoluowu.h"
#include "runs/Xilie.h"

// One monster: a catalogue row, the slot's record of it (with its spawn weight and
// exclusion), or an enemy's template copy.
class Guaiwushuxing {
public:
    std::string Name;
    int32_t Hp = 0;
    int32_t Mp = 0;
    int32_t Atk = 0;
    int32_t Mag = 0;
    int32_t Def = 0;
    int32_t Res = 0;
    int32_t Hph = 0;
    int32_t Mph = 0;
    int32_t Hjct = 0;
    int32_t Fsct = 0;
    float Per = 0.0f;
    float Perq = 0.0f;
    int32_t Gold = 0;
    // Slot records are looked up by this number, and the first match wins.
    int32_t Id = 0;
    std::vector<Xilie> Zhonglei;
    int32_t Texing = 0;  // level at which the race skills are given
    // The leading :: reaches the type, since the member of the same name hides it inside the
    // class.
    std::vector<::Diaoluowu> Diaoluowu;
    float Shanbilv = 0.0f;
    int32_t Speed = 0;
    std::vector<Shuxingyuansu> Yuansulist;
    // Relative to the other candidates of a draw, not a percentage: 1 beside 3 is a quarter.
    float Quanzhong = 0.0f;  // spawn weight
    float Pershangxian = 0.0f;
    float Perqshangxian = 0.0f;
    bool Yichu = false;  // excluded from draws

    Guaiwushuxing() = default;
    // The three optional lists tell "not given" from "empty". No race list becomes the single
    // entry wushuxing, while a given empty one stays empty; missing drops or elements become empty
    // lists.
    Guaiwushuxing(int32_t id, std::string name, int32_t hp, int32_t mp, int32_t atk, int32_t mag, int32_t def,
                  int32_t res, int32_t hph, int32_t mph, int32_t hjct, int32_t fsct, float per, float perq,
                  int32_t gold, std::optional<std::vector<Xilie>> zhonglei, int32_t texing,
                  std::optional<std::vector<::Diaoluowu>> diaoluowu, float shanbilv, int32_t speed,
                  std::optional<std::vector<Shuxingyuansu>> yuansulist, float quanzhong, float pershangxian,
                  float perqshangxian, bool yichu)
        : Name(std::move(name)),
          Hp(hp),
          Mp(mp),
          Atk(atk),
          Mag(mag),
          Def(def),
          Res(res),
          Hph(hph),
          Mph(mph),
          Hjct(hjct),
          Fsct(fsct),
          Per(per),
          Perq(perq),
          Gold(gold),
          Id(id),
          Zhonglei(zhonglei ? std::move(*zhonglei) : std::vector<Xilie>{Xilie::wushuxing}),
          Texing(texing),
          Diaoluowu(diaoluowu ? std::move(*diaoluowu) : std::vector<::Diaoluowu>{}),
          Shanbilv(shanbilv),
          Speed(speed),
          Yuansulist(yuansulist ? std::move(*yuansulist) : std::vector<Shuxingyuansu>{}),
          Quanzhong(quanzhong),
          Pershangxian(pershangxian),
          Perqshangxian(perqshangxian),
          Yichu(yichu) {}

    // Deep: element records are handed out through their own Fuzhi.
    Guaiwushuxing Fuzhi() const {
        // The plain copy already gives the new object its own strings and vectors.
        Guaiwushuxing copy = *this;
        // Each element is then replaced by its own Fuzhi result, so how an element is duplicated
        // stays decided in Shuxingyuansu.
        for (Shuxingyuansu& yuansu : copy.Yuansulist) yuansu = yuansu.Fuzhi();
        return copy;
    }

    ENGINE_JSON(Name, Hp, Mp, Atk, Mag, Def, Res, Hph, Mph, Hjct, Fsct, Per, Perq, Gold, Id, Zhonglei, Texing,
                Diaoluowu, Shanbilv, Speed, Yuansulist, Quanzhong, Pershangxian, Perqshangxian, Yichu)
};
