#pragma once
#include "battle/Zhudongjineng.h"

// The elemental spells: fire, ice, spell, dark, poison and lightning hits that feed or spend
// the damage-over-time statuses of their targets.
namespace Fashujineng {

// Runs the case of the cast skill's id; false when the id is not of this family.
bool Fenpai(Zhudongjineng::Shifang& s);

}  // namespace Fashujineng
