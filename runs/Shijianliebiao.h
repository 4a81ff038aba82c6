/*
 * Holds one floor event as plain data that the run snapshot stores through its JSON field list.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "runs/Shijianwancheng.h"

// One floor event of the event table, kept in the run snapshot.
class Shijianliebiao {
public:
    std::string Name;
    std::string Miaoshu;
    int32_t Id = 0;
    int32_t Teshuzhi1 = 0;
    int32_t Teshuzhi2 = 0;
    bool Jihuo = false;  // available
    Shijianwancheng Leixing = Shijianwancheng::Xunhuan;
    std::vector<std::string> Xuanzewenben;  // choice captions

    Shijianliebiao() = default;
    // A missing caption list becomes an empty one, so readers of Xuanzewenben need no separate
    // check.
    Shijianliebiao(std::string name, std::string miaoshu, int32_t id, int32_t teshuzhi1, int32_t teshuzhi2,
                   bool jihuo, Shijianwancheng leixing, std::optional<std::vector<std::string>> xuanzewenben)
        : Name(std::move(name)),
          Miaoshu(std::move(miaoshu)),
          Id(id),
          Teshuzhi1(teshuzhi1),
          Teshuzhi2(teshuzhi2),
          Jihuo(jihuo),
          Leixing(leixing),
          Xuanzewenben(xuanzewenben ? std::move(*xuanzewenben) : std::vector<std::string>{}) {}

    // Lists all the fields; a new one must be added here too, or the snapshot will not carry it.
    ENGINE_JSON(Name, Miaoshu, Id, Teshuzhi1, Teshuzhi2, Jihuo, Leixing, Xuanzewenben)
};
