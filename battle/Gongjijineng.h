#pragma once
#include "battle/Zhudongjineng.h"

// The weapon attacks: physical, adaptive and lightning hits, some paid with gold, stages
// or the round they are cast in.
namespace Gongjijineng {

// Runs the case of the cast skill's id; false when the id is not of this family.
bool Fenpai(Zhudongjineng::Shifang& s);

}  // namespace Gongjijineng
