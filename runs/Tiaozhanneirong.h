#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Json.h"
#include "runs/Shijieleixing.h"
#include "runs/Tiaozhanchufa.h"
#include "runs/Tiaozhanjiangli.h"
#include "runs/Tiaozhanleixing.h"

// One challenge: a row of the challenge table, or the slot's copy with its state.
class Tiaozhanneirong {
public:
    // The text of one reward kind: a format ({0} the amount, {1} the level text), and
    // whether the reward is unique, which the screens show and announce differently.
    class Jianglilei {
    public:
        std::string Miaoshu;
        bool Dute = false;

        Jianglilei() = default;
        // The third value is part of the table's rows but read by nothing.
        Jianglilei(std::string miaoshu, bool dute, int32_t /*weiyong*/)
            : Miaoshu(std::move(miaoshu)), Dute(dute) {}
    };

    int32_t Id = 0;
    Tiaozhanleixing Leixing = Tiaozhanleixing::Wu;
    std::string Name;
    std::string Miaoshu;
    bool Jihuo = false;      // switched on by the player
    bool Chenggong = false;  // cleared at least once while active
    bool Jiesuo = false;
    std::vector<Tiaozhanjiangli> Jianglilist;
    std::vector<Tiaozhanchufa> Chufa;
    int32_t Level = 0;
    std::vector<Shijieleixing> Kejianzaoshijie{Shijieleixing::Yuanshishijie};

    Tiaozhanneirong() = default;
    Tiaozhanneirong(int32_t id, Tiaozhanleixing leixing, std::string name, std::string miaoshu, bool jihuo,
                    bool chenggong, bool jiesuo, std::optional<std::vector<Tiaozhanjiangli>> jianglilist,
                    std::optional<std::vector<Tiaozhanchufa>> chufa, int32_t level,
                    std::optional<std::vector<Shijieleixing>> kejianzaoshijie)
        : Id(id),
          Leixing(leixing),
          Name(std::move(name)),
          Miaoshu(std::move(miaoshu)),
          Jihuo(jihuo),
          Chenggong(chenggong),
          Jiesuo(jiesuo),
          Jianglilist(jianglilist ? std::move(*jianglilist) : std::vector<Tiaozhanjiangli>{}),
          Chufa(chufa ? std::move(*chufa) : std::vector<Tiaozhanchufa>{}),
          Level(level),
          Kejianzaoshijie(kejianzaoshijie ? std::move(*kejianzaoshijie)
                                          : std::vector<Shijieleixing>{Shijieleixing::Yuanshishijie}) {}

    Tiaozhanneirong Fuzhi() const { return *this; }

    ENGINE_JSON(Id, Leixing, Name, Miaoshu, Jihuo, Chenggong, Jiesuo, Jianglilist, Chufa, Level,
                Kejianzaoshijie)
};
