#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "daily/Meirirenwuleixing.h"
#include "engine/Json.h"
#include "items/Wupinziyuan.h"
#include "skills/Jineng.h"

// One daily task of the slot.
class Renwu {
public:
    Meirirenwuleixing Leixing = Meirirenwuleixing::Denglu;
    // For a skill task a format text: {0} the skill's name, {1} the target.
    std::string Name;
    bool Yijiesuo = false;
    bool Yiwancheng = false;  // done
    bool Yilingqu = false;
    int32_t Huoyuedu = 0;  // activity points paid on completion
    std::vector<Wupinziyuan> Jianglilist;
    int64_t Dangqianjindu = 0;
    int64_t Jindushangxian = 0;
    // A skill task's skill, a copy of its catalogue row; none for the other kinds.
    std::unique_ptr<::Jineng> Jineng;
    bool Zuidadengji = false;  // reach a level rather than count uses

    Renwu() = default;
    Renwu(Meirirenwuleixing leixing, std::string name, bool yijiesuo, bool yiwancheng, bool yilingqu,
          int32_t huoyuedu, std::optional<std::vector<Wupinziyuan>> jianglilist, int64_t dangqianjindu,
          int64_t jindushangxian, std::unique_ptr<::Jineng> jineng, bool zuidadengji);

    // The skill is copied with its own Fuzhi.
    Renwu(const Renwu& other);
    Renwu& operator=(const Renwu& other);
    Renwu(Renwu&&) noexcept = default;
    Renwu& operator=(Renwu&&) noexcept = default;
    ~Renwu() = default;

    Renwu Fuzhi() const { return Renwu(*this); }

    ENGINE_JSON(Leixing, Name, Yijiesuo, Yiwancheng, Yilingqu, Huoyuedu, Jianglilist, Dangqianjindu,
                Jindushangxian, Jineng, Zuidadengji)
};
