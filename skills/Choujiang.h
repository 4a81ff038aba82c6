#pragma once
#include <cstdint>
#include <optional>

#include "engine/Manager.h"
#include "engine/OrderedMap.h"
#include "skills/Jineng.h"

// The lottery manager. It also holds the skill catalogue, built when the component is
// created, which the whole game reads: rows are prototypes, consumers take copies.
class Choujiang : public engine::Manager<Choujiang> {
  public:
    // Every skill by id, in ascending id order; empty until the component is created.
    // Names do not identify skills (two rows may share one), so there is no lookup by
    // name. Read rows, never change them: take a copy to give, offer or store a skill.
    engine::OrderedMap<int32_t, Jineng> quanjineng;

    // A copy of the row, or nothing (with a warning) for an id the catalogue lacks.
    std::optional<Jineng> Huoqujineng(int32_t id) const;
    // The row itself, for reading (a level cap, a draw mode); nullptr with a warning
    // for an id the catalogue lacks.
    const Jineng* Chazhaojineng(int32_t id) const;

  protected:
    void Awake() override;
};
