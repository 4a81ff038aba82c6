#pragma once
#include "battle/Zhudongjineng.h"

// The heat skills, which spend and feed the unit's heat, and the gun skills that fire the
// loaded ammunition with heat and energy behind it.
namespace Renengjineng {

// Runs the case of the cast skill's id; false when the id is not of this family.
bool Fenpai(Zhudongjineng::Shifang& s);

}  // namespace Renengjineng
