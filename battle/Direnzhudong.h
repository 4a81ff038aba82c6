#pragma once
#include "battle/Zhudongjineng.h"

// The active skills only enemies hold (ids 1000 to 1084): each case computes its values
// once per cast with the cast's shared operations and applies its step to every target,
// once per hit, unless it acts once on the caster.
namespace Direnzhudong {

// Runs the case of the cast skill's id; false when the id is no enemy active skill.
bool Fenpai(Zhudongjineng::Shifang& s);

}  // namespace Direnzhudong
