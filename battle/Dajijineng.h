#pragma once
#include "battle/Zhudongjineng.h"

// The strike, holy and illusion skills: strikes, judgements and purges against the
// undead, the gift of light, and the seals and shields of illusion.
namespace Dajijineng {

// Runs the case of the cast skill's id; false when the id is not of this family.
bool Fenpai(Zhudongjineng::Shifang& s);

}  // namespace Dajijineng
