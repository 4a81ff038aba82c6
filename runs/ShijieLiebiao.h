#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Manager.h"
#include "engine/OrderedMap.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "runs/Shijie.h"
#include "runs/Shijieleixing.h"

class GameData;

// The world table, built on creation, and the accessors of the current world's currency
// items. Each slot keeps its own progress per world in GameData::Shijielist; unlocking a
// world there starts from a copy of its row.
class ShijieLiebiao : public engine::Manager<ShijieLiebiao> {
public:
    static constexpr const char* HostName = "GameManager";

    // Read-only: the ten worlds in table order. Take copies (Fuzhi) for a slot.
    engine::OrderedMap<Shijieleixing, Shijie> shijiezidian;

    // The town caption, set in the scene: the current world's name once the rocket is
    // unlocked, else "城镇".
    engine::Ref<engine::Text> chengzhentext;

    ShijieLiebiao();

    // The row of a world; nullptr for a tag or any value without a row (no warning: the
    // accessors below ask for tags on purpose).
    const Shijie* Chaxun(Shijieleixing leixing) const;

    // Unlocks a world in `cundang` (none: the live slot). An existing record is marked
    // unlocked and stamped for the idle clock when it never was; otherwise a copy of the
    // row is appended, unlocked and stamped. A value without a row does nothing. No save.
    void Jiesuoshijie(Shijieleixing leixing, GameData* cundang = nullptr);

    // The current world's currency items; 0 when the current world has no row.
    int32_t Shijiegold() const;
    int32_t Shijiecrystal() const;
    int32_t Jiayuancrystal() const;
    int32_t Jiayuanjingshi() const;
    // Their names in the item catalogue; empty when the current world has no row.
    std::string Shijiegoldwenben() const;
    std::string Shijiecrystalwenben() const;
    std::string Jiayuancrystalwenben() const;
    std::string Jiayuanjingshiwenben() const;

    void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(chengzhentext); }

protected:
    // Hands the lottery its way of asking for a world's row.
    void Awake() override;

private:
    const Shijie* Dangqianhang() const;
    std::string Wupinming(int32_t id) const;
};
