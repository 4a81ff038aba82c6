#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "runs/Shijieleixing.h"

// One trainable ability of the training ground: a catalogue row, read in place. A hero's
// trained level in it lives in the slot as a Tianfu.
class Nengli {
public:
    static constexpr int32_t Wushangxian = 1000000;  // a cap of this means uncapped
    static constexpr int32_t Suoyourenwu = -1;       // in Kexuexilist: every hero

    int32_t Id = 0;
    std::string Name;
    std::string Miaoshu;  // also the value line of a fixed-text row
    int32_t Level = 0;    // 0 in every row
    int32_t Levelshangxian = 0;
    int32_t Xiaohao = 0;  // base cost in potential gems
    std::vector<int32_t> Kexuexilist;
    bool Zhuanshujineng = false;  // the cost grows with the square of the next level
    int32_t Juexingxuqiu = 0;     // awakening level the slot needs
    std::string Jutimiaoshu;      // value format with {0}; empty in fixed-text rows
    float Zengliang = 0.0f;       // amount per level
    bool Gudingwenben = false;
    std::vector<Shijieleixing> Kejianzaoshijie;

    Nengli() = default;
    // No hero list means every hero, no world list every world.
    Nengli(int32_t id, std::string name, std::string miaoshu, int32_t level, int32_t levelshangxian,
           int32_t xiaohao, std::optional<std::vector<int32_t>> kexuexilist, bool zhuanshujineng,
           int32_t juexingxuqiu, std::string jutimiaoshu, float zengliang, bool gudingwenben,
           std::optional<std::vector<Shijieleixing>> kejianzaoshijie);

    // The value line for a hero at `level` of `levelShangxian`: the fixed text, or the
    // format filled with Zengliang × level; brighter once the cap is reached.
    std::string Shuzhimiaoshu(int32_t level, int32_t levelShangxian) const;

    // The price of the level after `level` in potential gems. A level below 0, which
    // only a damaged file holds, prices as 0.
    int64_t Xiayijixiaohao(int32_t level) const;

    // Never saved: the JSON form is the catalogue's checked-in dump.
    ENGINE_JSON(Id, Name, Miaoshu, Level, Levelshangxian, Xiaohao, Kexuexilist, Zhuanshujineng, Juexingxuqiu,
                Jutimiaoshu, Zengliang, Gudingwenben, Kejianzaoshijie)
};
