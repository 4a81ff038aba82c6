#pragma once
#include "battle/Zhudongjineng.h"

// The skills that change a mode rather than hit: the toggles, the witch forms and the
// dragon forms.
namespace Xingtaijineng {

// Runs the case of the cast skill's id; false when the id is not of this family.
bool Fenpai(Zhudongjineng::Shifang& s);

}  // namespace Xingtaijineng
