#pragma once
#include "battle/Zhudongjineng.h"

// The holy light skills: attacks and a shield that add 圣光 to the caster, and attacks that
// spend it.
namespace Shengguangjineng {

// Runs the case of the cast skill's id; false when the id is not of this family.
bool Fenpai(Zhudongjineng::Shifang& s);

}  // namespace Shengguangjineng
