#pragma once
#include "battle/Zhudongjineng.h"

// The healing, shield and support skills: heals and mana, shields, self-buffs paid with hit
// points or mana, and debuffs laid without damage.
namespace Fuzhujineng {

// Runs the case of the cast skill's id; false when the id is not of this family.
bool Fenpai(Zhudongjineng::Shifang& s);

}  // namespace Fuzhujineng
