#pragma once
#include "battle/Zhudongjineng.h"

// The space, time, frost, thunder, card and scythe skills.
namespace Shikongjineng {

// Runs the case of the cast skill's id; false when the id is not of this family.
bool Fenpai(Zhudongjineng::Shifang& s);

}  // namespace Shikongjineng
