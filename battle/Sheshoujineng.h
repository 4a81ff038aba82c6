#pragma once
#include "battle/Zhudongjineng.h"

// The gunner's skills: changing the magazine, making simple rounds and the shots that
// spend the loaded ammunition.
namespace Sheshoujineng {

// Runs the case of the cast skill's id; false when the id is not of this family.
bool Fenpai(Zhudongjineng::Shifang& s);

}  // namespace Sheshoujineng
