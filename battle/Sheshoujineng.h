#pragma once
#include <cstdint>

#include "battle/Zhudongjineng.h"

// The gunner's skills: changing the magazine, making simple rounds and the shots that
// spend the loaded ammunition.
namespace Sheshoujineng {

// Runs the case of the cast skill's id; false when the id is not of this family.
bool Fenpai(Zhudongjineng::Shifang& s);

// ---- Shots; the gun skills filed with the heat skills fire them too. ----
// The two checks every shot makes before anything else, in this order: ammunition loaded
// with at least `zuishao` rounds ("无子弹"), then of the family the skill fires
// ("子弹类型不匹配"). A refusal gives the cast up with its tip and answers false.
bool Zidanjiancha(Zhudongjineng::Shifang& s, int32_t zuishao);
// At every hit on every target, the loaded ammunition's lines for the factors x and y,
// each a hit of its own type of Gongshi(flat + k × the flat firearm damage, scaled),
// merged; then `xiaohao` rounds spent once, after all targets and hits.
void Sheji(Zhudongjineng::Shifang& s, float x, float y, int64_t k, int32_t xiaohao);

}  // namespace Sheshoujineng
